#include "pdf/PdfDoc.h"
#include "pdfimport/PdfCutJobs.h"
#include "support/ProcessMemory.h"
#include "support/pdf/PaintedPdf.h"
#include "support/TestEnv.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// `pages` A4 pages, each with a few printed lines in every label cell.
std::shared_ptr<PdfDoc> sheetDocument(int pages)
{
    return paintedpdf::document(QPageSize(QPageSize::A4), pages, [](QPainter &p, int) {
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 7; ++r)
                p.fillRect(QRectF((85 + c * 780 + 150) * 0.24, (179 + r * 450 + 100) * 0.24, 90, 40), Qt::black);
    });
}

PDFFormatModel a4Sheet21()
{
    PDFFormatModel f;
    f.pageOffsetX = 85;
    f.pageOffsetY = 179;
    f.width = 750;
    f.height = 450;
    f.offsetX = 30;
    f.horizontalCount = 3;
    f.verticalCount = 7;
    return f;
}

void report(benchmark::State &state, qint64 bytes, qint64 pictures)
{
    state.counters["pictures"] = double(pictures);
    state.counters["MB written"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peak RSS MB"] = ProcessMemory::statusMB("VmHWM:");
}

} // namespace

// 50 A4 pages cut into 21 cells each (1,050 PNG files). Memory must stay at
// about one 2479 × 3508 page picture whatever the page count.
static void BM_GridCut50Pages(benchmark::State &state)
{
    auto doc = sheetDocument(50);
    qint64 bytes = 0;
    qint64 pictures = 0;
    ProcessMemory::resetPeak();
    for (auto _ : state) {
        TestEnv::freshHome();
        const PdfCut::Result r = PdfCut::gridCut(*doc, a4Sheet21());
        bytes = r.bytesWritten;
        pictures = r.names.size();
    }
    report(state, bytes, pictures);
}
BENCHMARK(BM_GridCut50Pages)->Unit(benchmark::kSecond)->Iterations(1);

// 50 A4 pages, each cut with one rectangle at 2480 px on the longer side.
static void BM_CropCut50Pages(benchmark::State &state)
{
    auto doc = sheetDocument(50);
    qint64 bytes = 0;
    qint64 pictures = 0;
    ProcessMemory::resetPeak();
    for (auto _ : state) {
        TestEnv::freshHome();
        const PdfCut::Result r = PdfCut::cropCut(*doc, QRectF(10, 10, 150, 100), 236);
        bytes = r.bytesWritten;
        pictures = r.names.size();
    }
    report(state, bytes, pictures);
}
BENCHMARK(BM_CropCut50Pages)->Unit(benchmark::kSecond)->Iterations(1);
