/*
 * Builds one Square note body with squareBody and uses it twice: wrapped as 1,000 numbered objects
 * plus a root object listing them, it forms the FDF text parsed each round; as 1,000 plain strings
 * it is handed to the writer along with a blank 50-page PDF. Both inputs are built before the
 * timed loop, so each round times only the parse or the write.
 */
#include "support/pdf/MiniPdf.h"

#include "pdflib/notes/FdfReader.h"
#include "pdflib/notes/PdfNotes.h"

#include <benchmark/benchmark.h>

// Reading an FDF file of 1,000 notes (target: under 100 ms), and writing
// 1,000 notes into a 50-page PDF file (target: under 500 ms).
namespace {

QString squareBody(int i, int page)
{
    // Note i gets a 20 by 20 square on a 25-unit grid of 20 columns and 30 rows; for i = 45, x =
    // 20 + 5*25 = 145 and y = 20 + (2 % 30)*25 = 70, giving Rect [145 70 165 90].
    const double x = 20 + (i % 20) * 25, y = 20 + (i / 20 % 30) * 25;
    return QString::asprintf("/Type/Annot/Subtype/Square/Rect[%f %f %f %f]/Page %d/F 4/C[1.000000 0.000000 0.000000]"
                             "/BS<</W 1.000000/S/D/D[3 1]>>/Contents(Note %d)/M(D:20240305143000+02'00')/T(Ann)"
                             "/IC[0.000000 1.000000 0.000000]",
                             x, y, x + 20, y + 20, page, i, i);
}

void BM_ReadFDFOf1000Notes(benchmark::State &state)
{
    QByteArray fdf = "%FDF-1.2\n";
    QByteArray refs;
    for (int i = 0; i < 1000; ++i) {
        // Objects are numbered 1 to 1000 so each reference in refs names one of them, and 1001
        // stays free for the root.
        fdf += QByteArray::number(i + 1) + " 0 obj<<" + squareBody(i, i % 50).toLatin1() + ">>\nendobj\n";
        refs += QByteArray::number(i + 1) + " 0 R ";
    }
    fdf += "1001 0 obj<</FDF<</Annots[" + refs + "]/F()>>>>\nendobj\ntrailer\n<</Root 1001 0 R>>\n%%EOF\n";
    for (auto _ : state) {
        const auto notes = SKFDFParser::noteDictionariesFromFDFData(fdf);
        // A null result and any count but 1,000 both mean notes were lost.
        if (!notes || notes->size() != 1000) {
            state.SkipWithError("notes lost");
            break;
        }
        benchmark::DoNotOptimize(notes);
    }
    state.SetLabel("ms per file of 1,000 notes");
}
BENCHMARK(BM_ReadFDFOf1000Notes)->Unit(benchmark::kMillisecond);

void BM_Write1000NotesInto50Pages(benchmark::State &state)
{
    MiniPdf::Document doc;
    for (int i = 0; i < 50; ++i)
        doc.pages << MiniPdf::Page();
    // The blank file is written once, outside the timing; note i goes to page i % 50, twenty notes
    // a page.
    const QByteArray pdf = MiniPdf::write(doc);
    QStringList notes;
    for (int i = 0; i < 1000; ++i)
        notes << squareBody(i, i % 50);
    for (auto _ : state) {
        const auto written = PdfNotes::PDFDataWithNotes(pdf, notes);
        if (!written) {
            state.SkipWithError("not written");
            break;
        }
        benchmark::DoNotOptimize(written);
    }
    state.SetLabel("ms per file");
}
BENCHMARK(BM_Write1000NotesInto50Pages)->Unit(benchmark::kMillisecond);

} // namespace
