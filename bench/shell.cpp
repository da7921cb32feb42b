#include "MainThreadSteps.h"
#include "app/widgets/AppDelegate.h"
#include "app/widgets/AppLaunchServices.h"
#include "app/widgets/KVTabBarView.h"
#include "app/widgets/KVTabVC.h"
#include "label/WdLabel.h"
#include "document_window/HomePageVC.h"
#include "document/WdRect.h"
#include "elements/WdText.h"
#include "platform/UserDefaults.h"
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "new_label/widgets/NewsLabelVC.h"
#include "print/system/UsbModelLookup.h"
#include "printer/UsbMonitoringTool.h"
#include "support/TestEnv.h"
#include "support/usb/FakeUsbBackend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QStackedWidget>
#include <benchmark/benchmark.h>

namespace {
QString labelFile(const QString &dir, const QString &name, int elements)
{
    const QString path = dir + "/" + name + ".kvl";
    auto label = WdLabel::initWithName(name, "", 80, 50, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    for (int i = 0; i < elements; ++i) {
        auto text = std::make_shared<WdText>();
        const WdRectPtr r = WdRect::rectWithX(2 + (i % 10) * 7, 2 + (i / 10) * 2, 6, 2);
        text->setRect(r);
        text->setTranRect(r);
        text->setContent(QString("Element %1").arg(i));
        text->setIsCreated(true);
        label->addChild(text);
    }
    label->saveInfoToPath(path, [](bool, const QString &) {});
    MenuHelper::shared().setEditLabel(nullptr);
    return path;
}

// Sees the first paint of one widget.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget *w) { w->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void setUpHome()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    TestEnv::setUpProcessHome();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
}
} // namespace

// Opening a 200-element label into a page and painting it; budget 150 ms.
static void BM_OpenLabelToPaintedPage(benchmark::State &state)
{
    setUpHome();
    const QString path = labelFile(TestEnv::freshHome(), "open200", 200);
    for (auto _ : state) {
        HomePageVC page;
        page.resize(1000, 700);
        page.loadLabelFromDocumentPath(path, false);
        page.show();
        page.canvasView()->repaint();
    }
}
BENCHMARK(BM_OpenLabelToPaintedPage)->Unit(benchmark::kMillisecond);

// Save of a 200-element label to its own file, with its bookkeeping; budget 100 ms.
static void BM_SaveLabel(benchmark::State &state)
{
    setUpHome();
    const QString path = labelFile(TestEnv::freshHome(), "save200", 200);
    HomePageVC page;
    page.loadLabelFromDocumentPath(path, false);
    for (auto _ : state) {
        page.editLabel()->setNeedSave(true);
        page.saveLabelSelf();
    }
}
BENCHMARK(BM_SaveLabel)->Unit(benchmark::kMillisecond);

// The app context's own cover save (drawn on the main thread), for comparison.
static void BM_SaveCover(benchmark::State &state)
{
    setUpHome();
    const QString path = labelFile(TestEnv::freshHome(), "cover200", 200);
    HomePageVC page;
    page.loadLabelFromDocumentPath(path, false);
    MenuHelper::shared().setEditLabel(page.editLabel());
    for (auto _ : state)
        MenuHelper::shared().saveCoverWithName(QStringLiteral("cover"));
}
BENCHMARK(BM_SaveCover)->Unit(benchmark::kMillisecond);

// Switching between 10 open 200-element labels; budget 50 ms.
static void BM_TabSwitch(benchmark::State &state)
{
    setUpHome();
    const QString dir = TestEnv::freshHome();
    QWidget window;
    window.resize(1200, 800);
    auto *tabs = new KVTabVC(&window);
    tabs->resize(1200, 800);
    tabs->setKvWindow(&window);
    window.show();
    for (int i = 0; i < 10; ++i)
        tabs->openDocument(labelFile(dir, QString("tab%1").arg(i), 200));
    int i = 0;
    for (auto _ : state) {
        tabs->tabBarView()->selectedByIndex(1 + (i++ % 10));
        tabs->tabView()->currentWidget()->repaint();
    }
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

// Tab-bar layout with 30 tabs while the window is resized; budget 16 ms.
static void BM_TabBarRelayout30(benchmark::State &state)
{
    setUpHome();
    QWidget window;
    window.resize(1200, 100);
    KVTabBarView bar({}, &window);
    bar.setKvWindow(&window);
    for (int i = 0; i < 30; ++i)
        bar.addObj(QString("Label %1").arg(i));
    window.show();
    int w = 600;
    for (auto _ : state) {
        w = w == 600 ? 1400 : 600;
        window.resize(w, 100);
        bar.resize(w, 30);
        bar.layoutSubViews();
        bar.reloadMoreView();
        bar.repaint();
    }
}
BENCHMARK(BM_TabBarRelayout30)->Unit(benchmark::kMillisecond);

// The launch up to the first painted start page while the USB watcher
// listens on a bus of 20 printers (each named in the background); the
// counters give the launch's longest main-thread step and the time the main
// thread spent listing the bus. Budget: 300 ms to the painted page, no step
// over 50 ms for the listing.
static void BM_LaunchToPaintedStartPageWith20UsbPrinters(benchmark::State &state)
{
    setUpHome();
    TestEnv::freshHome();
    UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
    UsbModelLookup::setDelays(0, 0);
    LaunchServices::install(std::make_unique<AppLaunchServices>());
    std::optional<FakeUsbScope> usb;
    double longestStepMs = 0;
    double listingMs = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A bus the watcher has not seen: every launch lists and names 20 printers.
        usb.reset();
        usb.emplace();
        const quint32 bus = quint32(1 + round++ % 2) << 24;
        for (int i = 0; i < 20; ++i) {
            UsbDeviceInfo info;
            info.vendorId = 0x2E3C;
            info.productId = quint16(0x5800 + i);
            info.locationID = bus | quint32(i + 1) << 20;
            info.name = QStringLiteral("Printer %1").arg(i);
            auto device = std::make_shared<FakeUsbDevice>(info);
            device->setDeviceIdReply(QStringLiteral("MFG:Tabrino;MDL:P%1;CMD:SSS;").arg(i).toLatin1());
            usb->backend().addDevice(device);
        }
        state.ResumeTiming();

        MainThreadSteps steps;
        auto app = std::make_unique<AppDelegate>();
        app->applicationDidFinishLaunching();
        FirstPaint paint(app->kvTabVC()->newsLabelVC());
        QElapsedTimer listing;
        listing.start();
        UsbMonitoringTool::shareInstance().ListenUsbConnectEvent();
        listingMs = std::max(listingMs, listing.nsecsElapsed() / 1e6);
        QElapsedTimer limit;
        limit.start();
        while (!paint.painted && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        longestStepMs = std::max(longestStepMs, steps.longestMs());

        state.PauseTiming();
        if (!paint.painted)
            state.SkipWithError("the start page was never painted");
        // The background naming ends before the next launch.
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["longestMainStepMs"] = longestStepMs;
    state.counters["busListingMs"] = listingMs;
    usb.reset();
    LaunchServices::install(nullptr);
    UsbModelLookup::setDelays(1000, 2000);
}
BENCHMARK(BM_LaunchToPaintedStartPageWith20UsbPrinters)->Unit(benchmark::kMillisecond)->Iterations(10);

// Loading the chosen language's tables, as every launch does: all area
// tables of the folder, English behind them and Qt's own table.
static void BM_LoadLanguageTables(benchmark::State &state)
{
    const QString folder = DzLanguage::folderNames().value(int(state.range(0)));
    state.SetLabel(folder.toStdString());
    TestEnv::freshHome(); // nothing stored: the system's language chooses
    DzLanguage::setSystemLanguagesProvider([folder] { return QStringList{folder}; });
    qsizetype tables = 0;
    for (auto _ : state) {
        DzLanguage::resetForTesting();
        tables = DzLanguage::shared().loadedTables().size();
        benchmark::DoNotOptimize(DzLanguage::stringForKey(QStringLiteral(" 文件 ")));
    }
    state.counters["tables"] = double(tables);
    DzLanguage::resetForTesting();
    DzLanguage::setSystemLanguagesProvider({});
}
// English, German, Russian and Japanese: folder indexes in DzLanguage::folderNames().
BENCHMARK(BM_LoadLanguageTables)->Arg(2)->Arg(1)->Arg(5)->Arg(8)->Unit(benchmark::kMicrosecond);
