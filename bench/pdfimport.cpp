// PDF import's merge road: from the style step's OK with 10 files of 50
// pages to the new tab's first record painted. Pages are read for their
// sizes only; a page is drawn when it is shown.
#include "app/widgets/KVTabVC.h"
#include "document_window/HomePageVC.h"
#include "pdf/PdfIsolatedOpen.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

QString writeWaybills(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(4, 6), QPageSize::Inch));
    QPainter p(&writer);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        p.fillRect(QRectF(20, 20, 200, 40), Qt::black);
        p.drawText(QPointF(20, 100), QStringLiteral("Parcel %1").arg(i));
    }
    return path;
}

void BM_MergeRoadToFirstRecord(benchmark::State &state)
{
#ifdef TABRINO_PDF_READER
    PdfIsolatedOpen::setProgram(QStringLiteral(TABRINO_PDF_READER));
#endif
    TestEnv::freshHome();
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 10; ++i)
        paths << writeWaybills(dir.filePath(QStringLiteral("part%1.pdf").arg(i)), 50);
    double mergedMs = 0;
    double shownMs = 0;
    for (auto _ : state) {
        KVTabVC tabs;
        tabs.resize(1200, 800);
        PDFStyleVC step;
        bool painted = false;
        QElapsedTimer clock;
        step.setCreateLabelCallBack([&](const QString &name, double w, double h, qint64 shape, qint64 gap,
                                        bool horizontal, quint64 orientation, const std::shared_ptr<PdfDoc> &document,
                                        const QStringList &contents, const std::shared_ptr<KVPaperInfo> &paper) {
            mergedMs = double(clock.nsecsElapsed()) / 1e6;
            if (document && document->pageCount() == 500
                && tabs.showPdfByLabelName(name, w, h, shape, gap, horizontal, orientation, document, contents, paper)) {
                benchmark::DoNotOptimize(tabs.currentHomeVC()->grab());
                painted = true;
            }
            shownMs = double(clock.nsecsElapsed()) / 1e6 - mergedMs;
        });
        clock.start();
        step.mergeAndCreate(paths);
        // The loop sleeps until something happens, as the program's does: a
        // loop that spins takes a core from the reader programs.
        QTimer tick;
        tick.start(5);
        while (step.isMerging() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        if (!painted) {
            state.SkipWithError("no label was made");
            break;
        }
    }
    // The files read (through the reader program), then the tab made and painted.
    state.counters["files_read_ms"] = mergedMs;
    state.counters["tab_shown_ms"] = shownMs;
}
BENCHMARK(BM_MergeRoadToFirstRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
