// Start page: from showing the page to a visible grid of covers, with many
// stored recent paths; peak memory of the run.
#include "context/WdConfigHelper.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "new_label/widgets/RecentlyUsedView.h"
#include "platform/UserDefaults.h"
#include "support/ProcessMemory.h"
#include "support/TestEnv.h"
#include "util/StringExt.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Builds a fresh home holding the given number of label files, one cover file and one stored
// user-default entry per path, then registers every path as recently used, in creation order.
void fill(int paths)
{
    const QString home = TestEnv::freshHome();
    UserDefaults::standard().setObject(QString("yes"), "kRemoveWrongData");
    QDir().mkpath(home + "/labels");
    QDir().mkpath(home + "/RecentUseCover");
    // Covers as the editor writes them: a 300 dpi picture of a 50 x 30 mm label.
    QImage cover(591, 354, QImage::Format_ARGB32);
    cover.fill(Qt::white);
    // The cover is encoded once and the same bytes go into every cover file, so setup time grows
    // with the path count and not with encoding.
    QByteArray tiff;
    {
        QBuffer b(&tiff);
        b.open(QIODevice::WriteOnly);
        cover.save(&b, "TIFF");
    }
    QStringList list;
    QVariantMap defaults;
    for (int i = 0; i < paths; ++i) {
        const QString path = home + QString("/labels/L%1.kvl").arg(i);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("<KVLabel/>");
        // Each cover file is named by the MD5 of its label's full path.
        QFile c(home + "/RecentUseCover/" + String::MD5(path) + ".jpg");
        c.open(QIODevice::WriteOnly);
        c.write(tiff);
        list << path;
        // The values count up from one base, so every path gets a distinct number: with 3 paths
        // they are base, base + 1 and base + 2.
        UserDefaults::standard().setObject(QString::number(1700000000 + i), path);
    }
    for (const QString &p : list)
        WdConfigHelper::addRecentlyUseLabelPath(p);
}

void BM_StartPageToVisibleGrid(benchmark::State &state)
{
    const int paths = int(state.range(0));
    fill(paths);
    // The peak is reset after the fill, so peak_MiB covers the page runs and not the setup.
    ProcessMemory::resetPeak();
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        NewsLabelVC page;
        page.resize(1200, 800);
        page.show();
        // Polls the event loop in slices of at most 5 ms until the grid view is visible and the
        // page is no longer checking.
        while (!(page.groupCollectionView()->isVisible() && !page.isChecking()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // A synchronous paint, so the measured time includes drawing the covers.
        page.groupCollectionView()->collectionView()->viewport()->repaint();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        worst = std::max(worst, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["worst_ms"] = worst;
    // VmHWM is the process's resident-memory high-water mark in the Linux process status.
    state.counters["peak_MiB"] = ProcessMemory::statusMB("VmHWM:");
}
BENCHMARK(BM_StartPageToVisibleGrid)->Arg(24)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
