/*
 * Builds a 40 × 30 label whose text, barcode and QR code are placed by `place`, and installs
 * `pageRecord` as the dispatcher's record pager so each record gets its own text and barcode. The
 * simulated central registered with the shared Bluetooth link has a desktop printer added; the
 * link's services are stubbed so it sees only one product, then it connects to the printer. A
 * bottom bar in a host widget is pressed with the mouse each iteration, and timing stops when it
 * emits `handingOver`; with timing paused, the loop then runs until the printer holds every
 * record's page. At the end the link, the pager hook and the shared helper's edit label and
 * connected device are reset.
 */
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document_window/SLBottomBarView.h"
#include "elements/WdBarcode.h"
#include "elements/WdQRCode.h"
#include "elements/WdText.h"
#include "context/MenuHelper.h"
#include "platform/Paths.h"
#include "context/PrintDispatchHooks.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "support/sim/SimBleCentral.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

// One press of the bottom bar's print button on a label of 1 or 100 records
// (a text, a Code 128 barcode and a QR code each), with a desktop printer
// connected over Bluetooth LE (simulated): the time from the press to the
// call into the print dispatcher, which takes the model checks, the driver
// check and the rendering of every record's page image. The print itself
// then runs untimed.
namespace {

// Creates an element of type `T` with the same rectangle as its rect and transformed rect;
// `setIsCreated` runs after `addChild`.
template <class T>
void place(WdLabel &label, double x, double y, double w, double h, const QString &content)
{
    auto e = std::make_shared<T>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    e->setRect(r);
    e->setTranRect(r);
    e->setContent(content);
    label.addChild(e, true);
    e->setIsCreated(true);
}

// Called per record by the dispatcher: sets the page number and rewrites text and barcode
// contents, leaving the QR code as placed. Record 42 gives "Item 42" and "ITEM000042".
void pageRecord(WdLabel &copy, int record)
{
    copy.setCurrentPageNumber(record);
    for (const auto &e : copy.children_()) {
        if (auto *text = qobject_cast<WdText *>(e.get()))
            text->setContent(QStringLiteral("Item %1").arg(record));
        else if (auto *code = qobject_cast<WdBarcode *>(e.get()))
            code->setContent(QStringLiteral("ITEM%1").arg(record, 6, 10, QLatin1Char('0')));
    }
}

void BM_BottomBar_PressToDispatcher(benchmark::State &state)
{
    const int records = int(state.range(0));
    // A temporary home for this run; `Paths::resetForTesting` after it makes paths read the new
    // environment variable.
    QTemporaryDir home;
    qputenv("TABRINO_HOME", home.path().toUtf8());
    Paths::resetForTesting();
    // One copy per print, so one press yields exactly `records` pages, which the wait below counts
    // on.
    WdConfigHelper::setDefaultCopies(QStringLiteral("1"));

    auto label = WdLabel::initWithName(QStringLiteral("R"), QStringLiteral("40x30"), 40, 30, 0, 0, false);
    place<WdText>(*label, 2, 2, 36, 6, QStringLiteral("Item 1"));
    place<WdBarcode>(*label, 2, 9, 22, 18, QStringLiteral("ITEM000001"));
    place<WdQRCode>(*label, 26, 12, 12, 12, QString());
    // The page count the print walks through, calling the pager for each.
    label->setMaxPageNumber(records);
    MenuHelper::shared().setEditLabel(label.get());
    PrintDispatchHooks::shared().recordPager = pageRecord;

    auto printerModel = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("DT-100")},
                                                     {QStringLiteral("bluetoothName"), QStringLiteral("DT")},
                                                     {QStringLiteral("instructionType"), QStringLiteral("1")}});
    printerModel->setProductDpi(203);
    BLEHelper &link = BLEHelper::shared();
    auto c = std::make_unique<sim::SimBleCentral>();
    sim::SimBleCentral *central = c.get();
    link.setCentralManager(std::move(c));
    // Saved so the link's services can be put back at the end.
    const BLEHelper::Services savedServices = link.services();
    BLEHelper::Services s = savedServices;
    // The stubs give a catalogue holding only this model and no recent or USB device, so nothing
    // on disk or on USB enters the run.
    s.productsArray = [printerModel] { return QList<std::shared_ptr<Product>>{printerModel}; };
    s.getRecentlyConnectedDevice = [] { return QStringList(); };
    s.saveRecentlyConnectedDevice = [](const QString &) {};
    s.usbSelectedDeviceObj = [] { return std::shared_ptr<Product>(); };
    s.setUsbSelectedDeviceObj = [](std::shared_ptr<Product>) {};
    link.setServices(s);
    link.timings().pageDoneDelayMs = 1;
    sim::SimBlePrinter &printer = central->addPrinter(sim::SimBlePrinter::Personality::Desktop, QStringLiteral("DT-1"));
    // Starts with 100 credits and gets 100 more every 10 writes.
    printer.initialCredits = 100;
    printer.grantEvery = 10;
    printer.grantAmount = 100;
    printer.pageReportDelayMs = 1;
    link.connectToPeripheral(printer.peripheral());
    // Waits up to 3,000 ms for the send lock to clear, taken here as the link being ready.
    if (!sim::runUntil([] { return !BLEHelper::shared().lockSendData(); }, 3000)) {
        state.SkipWithError("the simulated printer did not connect");
        return;
    }
    // Drains work queued while connecting, so it does not fall into the first timed press.
    sim::runQueued();

    QWidget host;
    host.resize(1200, 48);
    // Owned by `host` as parent; deleted explicitly below, before `host` goes out of scope.
    auto *bar = new SLBottomBarView(&host);
    bar->setGeometry(0, 0, 1200, 48);
    bar->setUPView();
    host.show();
    bool handedOver = false;
    // The signal's arrival is the end of the timed part.
    QObject::connect(bar, &SLBottomBarView::handingOver, [&](int, bool) { handedOver = true; });

    bool spinnerAtOnce = true;
    for (auto _ : state) {
        handedOver = false;
        const qsizetype pagesBefore = printer.pages().size();
        QTest::mouseClick(bar->settingLeftBtn(), Qt::LeftButton);
        // Stays true only if the bar shows loading right after every press.
        spinnerAtOnce = spinnerAtOnce && bar->isLoading();
        // Each pass runs events for at most 1 ms, so the flag is checked often.
        while (!handedOver)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        state.PauseTiming();
        // The print goes on untimed: the pages are joined, then sent, until
        // the printer has every record's page.
        sim::runUntil(
            [&] {
                // Waits for `pagesBefore + records` pages: with 100 records the second press waits
                // for 200, and also until no joining or printing is under way; the 120,000 ms
                // timeout is not checked.
                return printer.pages().size() >= pagesBefore + records && !MenuHelper::shared().isJoiningPages()
                    && !BLEHelper::shared().isPrinting();
            },
            120000);
        sim::runQueued();
        state.ResumeTiming();
    }
    state.counters["spinner at once"] = spinnerAtOnce ? 1 : 0;

    delete bar;
    link.setCentralManager(std::make_unique<sim::SimBleCentral>());
    link.setSelectedDeviceObj(nullptr);
    link.setServices(savedServices);
    PrintDispatchHooks::shared().recordPager = {};
    MenuHelper::shared().setConnectDevice(nullptr);
    MenuHelper::shared().setEditLabel(nullptr);
}

} // namespace

BENCHMARK(BM_BottomBar_PressToDispatcher)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
