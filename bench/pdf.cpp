/*
 * Both benchmarks write their PDF inputs with writeLetter into one temporary folder shared through
 * folder(), then open them with PdfDoc. The thumbnail benchmark writes and opens a one-page letter
 * once and draws its page 0 at each size argument; the merge benchmark writes ten 50-page letters
 * before timing and merges them every round, stopping with an error when the result lacks 500
 * pages.
 */
#include "pdf/PDFPageExt.h"
#include "pdf/PdfDoc.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Page pictures of a letter page with text and shapes at the sizes the
// program asks for (overview 128, previews 568, crop 2480), and opening a
// merge of 10 files of 50 pages each (no page drawn).
namespace {

QString writeLetter(const QString &path, int pages)
{
    QPdfWriter writer(path);
    // Resolution 72 with zero margins makes painter units PDF points, so the bar, the 40 lines at
    // 15-point spacing from y 130 and the box at y 740 are placed in page points.
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    QPainter p(&writer);
    QFont font;
    font.setPixelSize(14);
    p.setFont(font);
    for (int i = 0; i < pages; ++i) {
        // The first page exists once the painter starts; only later pages need newPage.
        if (i > 0)
            writer.newPage();
        p.fillRect(QRectF(36, 36, 540, 60), Qt::black);
        for (int line = 0; line < 40; ++line)
            p.drawText(QPointF(40, 130 + line * 15), QStringLiteral("Shipment %1 line %2 ABCDEFGHIJ 0123456789").arg(i).arg(line));
        p.drawRect(QRectF(36, 740, 200, 30));
    }
    p.end();
    return path;
}

QTemporaryDir &folder()
{
    // Static, so the folder and every file written into it outlive each benchmark run.
    static QTemporaryDir dir;
    return dir;
}

void BM_LetterThumbnail(benchmark::State &state)
{
    // Static: the letter is written and opened on the first call only and reused for all three
    // size arguments.
    static const auto doc = PdfDoc::open(writeLetter(folder().filePath(QStringLiteral("letter.pdf")), 1)).document;
    const double size = double(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(PDFPage::thumbnailWithSize(doc->page(0), size, 0));
    state.SetLabel("ms per page");
}
BENCHMARK(BM_LetterThumbnail)->Arg(128)->Arg(568)->Arg(2480)->Unit(benchmark::kMillisecond);

void BM_MergeTenFiles(benchmark::State &state)
{
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << writeLetter(folder().filePath(QStringLiteral("part%1.pdf").arg(i)), 50);
    for (auto _ : state) {
        const auto merged = PdfDoc::merge(paths);
        if (!merged.document || merged.document->pageCount() != 500) {
            state.SkipWithError("merge lost pages");
            break;
        }
        benchmark::DoNotOptimize(merged.document->pageLabels());
    }
}
BENCHMARK(BM_MergeTenFiles)->Unit(benchmark::kMillisecond);

} // namespace
