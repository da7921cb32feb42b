// PDF import's merge road: from the style step's OK with 10 files of 50
// pages to the new tab's first record painted. Pages are read for their
// sizes only; a page is drawn when it is shown.
#include "app/widgets/KVTabVC.h"
#include "document_window/HomePageVC.h"
#include "pdfext/page/PdfIsolatedOpen.h"
#include "pdfimport/widgets/PDFStyleVC.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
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
    for (auto _ : state) {
        KVTabVC tabs;
        tabs.resize(1200, 800);
        PDFStyleVC step;
        bool painted = false;
        step.setCreateLabelCallBack([&](const QString &name, double w, double h, qint64 shape, qint64 gap,
                                        bool horizontal, quint64 orientation, const std::shared_ptr<PdfDoc> &document,
                                        const QStringList &contents, const std::shared_ptr<KVPaperInfo> &paper) {
            if (document && document->pageCount() == 500
                && tabs.showPdfByLabelName(name, w, h, shape, gap, horizontal, orientation, document, contents, paper)) {
                benchmark::DoNotOptimize(tabs.currentHomeVC()->grab());
                painted = true;
            }
        });
        QElapsedTimer clock;
        clock.start();
        step.mergeAndCreate(paths);
        while (step.isMerging() && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!painted) {
            state.SkipWithError("no label was made");
            break;
        }
    }
}
BENCHMARK(BM_MergeRoadToFirstRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
