/*
 * Both benchmarks build their input in memory with MiniPdf and keep it as bytes. The line
 * benchmark opens one 60-line text page through PdfDoc and asks PDFPage for its line rectangles
 * each round; the facts benchmark builds a PdfFile over 500 pages with catalogue extras and an
 * outline every round and reads facts() from it. Each round checks the count it expects and stops
 * the run with an error when it differs.
 */
#include "support/pdf/MiniPdf.h"

#include "pdf/DocumentFacts.h"
#include "pdf/PageText.h"
#include "pdf/PdfDoc.h"
#include "pdf/PdfFile.h"

#include <benchmark/benchmark.h>

// The text lines of a dense page (target: under 20 ms a page), and reading
// the catalogue, trailer and page facts of a 500-page file with libqpdf
// (target: under 50 ms).
namespace {

void BM_LineRectsOfADensePage(benchmark::State &state)
{
    MiniPdf::Document doc;
    MiniPdf::Page page;
    page.text = true;
    for (int line = 0; line < 60; ++line)
        page.content += MiniPdf::textLine(36, 770 - line * 12.5, 10,
                                          "Line " + QByteArray::number(line) +
                                              " of a dense page: shipment 0123456789, address and reference text");
    doc.pages << page;
    const auto pdf = PdfDoc::openData(MiniPdf::write(doc)).document;
    if (!pdf) {
        state.SkipWithError("page did not open");
        return;
    }
    PDFPage::lineRects(pdf->page(0)); // fonts load once per process
    for (auto _ : state) {
        const QList<QRectF> lines = PDFPage::lineRects(pdf->page(0));
        // Any count but 60 means lines were merged or dropped.
        if (lines.size() != 60) {
            state.SkipWithError("lines lost");
            break;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel("ms per page, 60 lines");
}
BENCHMARK(BM_LineRectsOfADensePage)->Unit(benchmark::kMillisecond);

void BM_FactsOfA500PageFile(benchmark::State &state)
{
    MiniPdf::Document doc;
    for (int i = 0; i < 500; ++i) {
        MiniPdf::Page page;
        // Every page carries crop and trim boxes, and odd pages are rotated 90 degrees, so the
        // page facts alternate between two rotations.
        page.entries = "/CropBox [10 10 600 780] /TrimBox [20 20 590 770]";
        page.rotate = i % 2 ? 90 : 0;
        doc.pages << page;
    }
    doc.language = QStringLiteral("en-GB");
    doc.catalogue = "/PageLayout /TwoColumnRight /ViewerPreferences << /FitWindow true >>";
    doc.idArray = "[<0123456789abcdef> <fedcba9876543210>]";
    for (int i = 0; i < 50; ++i)
        doc.outline << MiniPdf::OutlineItem{QStringLiteral("Part %1").arg(i), i * 10, {}, {}};
    const QByteArray bytes = MiniPdf::write(doc);
    for (auto _ : state) {
        // The PdfFile is built anew from the bytes each round, so opening the file is timed
        // together with reading its facts.
        PdfFile file(bytes, {}, 500);
        const auto facts = file.facts();
        if (facts->pages.size() != 500 || !facts->outline) {
            state.SkipWithError("facts lost");
            break;
        }
        benchmark::DoNotOptimize(facts);
    }
    state.SetLabel("ms per file");
}
BENCHMARK(BM_FactsOfA500PageFile)->Unit(benchmark::kMillisecond);

} // namespace
