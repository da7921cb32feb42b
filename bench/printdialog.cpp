#include "context/MenuHelper.h"
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "elements/WdText.h"
#include "platform/Paths.h"
#include "print/dialog/PrintPreviewPages.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/widgets/PrintVC.h"
#include "printer/Product.h"
#include "support/LoopTurns.h"
#include "support/RecordLabel.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTransform>
#include <benchmark/benchmark.h>

// The print dialog from opening to ready (every record's page file written
// and the first page shown) for a 100 × 150 mm label bound to a table, with
// the longest turn of the window's event loop meanwhile (target: 250 ms at
// most, the window answers while the pages are written), and the load of one
// preview page from its file.
namespace {

std::unique_ptr<WdLabel> boundLabel(int records)
{
    return RecordLabel::make(records, 100, 150, QRectF(5, 5, 90, 20), 8, QStringLiteral("Parcel "));
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void prepare(WdLabel &label)
{
    TestEnv::setUpProcessHome();
    TestEnv::freshHome();
    Paths::resetForTesting();
    MenuHelper &m = MenuHelper::shared();
    m.setEditLabel(&label);
    m.setIsConnectAnyDevice(true);
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("DT-100"));
    m.setConnectDevice(printer);
}

void BM_DialogOpenToReady(benchmark::State &state)
{
    const int records = int(state.range(0));
    auto label = boundLabel(records);
    prepare(*label);
    qint64 longest = 0;
    for (auto _ : state) {
        LoopTurns turns;
        turns.start();
        auto *dialog = new PrintVC;
        dialog->show();
        if (!waitFor([&] { return dialog->readyPrint() && !dialog->previewFiles().isEmpty(); }, 600000)) {
            state.SkipWithError("the dialog never became ready");
            break;
        }
        turns.stop();
        longest = std::max(longest, turns.longestMs());
        state.PauseTiming();
        dialog->done(0);
        delete dialog;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["longestTurnMs"] = double(longest);
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_DialogOpenToReady)->Arg(1)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One preview page read back as the dialog reads it: the file decoded at the
// preview's size (2 pixels a point), turned upright for a label printed across.
void BM_PreviewPageLoad(benchmark::State &state)
{
    auto label = boundLabel(3);
    label->setIsPrintHorizontal(true);
    prepare(*label);
    bool done = false;
    MenuHelper::shared().savePdfPrintImages(true, 0, false, false, [&] { done = true; });
    if (!waitFor([&] { return done; }, 60000)) {
        state.SkipWithError("pages not written");
        return;
    }
    const QString name = PrintPreviewPages::pageFileName(2, false, false);
    for (auto _ : state) {
        QImage shown = PrintPreviewPages::previewPicture(name, true, 2);
        if (shown.isNull()) {
            state.SkipWithError("no preview picture");
            break;
        }
        benchmark::DoNotOptimize(shown);
    }
    MenuHelper::shared().setEditLabel(nullptr);
}
BENCHMARK(BM_PreviewPageLoad)->Unit(benchmark::kMillisecond);

} // namespace
