// Roll reads over USB and queries over the serial link, back to back for
// four seconds, while the main thread's longest stretch without returning to
// its event loop is measured: the window must stay responsive.
#include "UsbTestFixture.h"

#include "printer/ConsumableInfo.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/J917btUsbTool.h"
#include "printer/SerialPortManager.h"
#include "printer/W817BTUSBTool.h"
#include "support/sim/SimBleCentral.h"
#include "support/sim/SimSerialPrinter.h"
#include "support/sim/SmallLabelPeer.h"

#include <QElapsedTimer>
#include <QThread>

TEST_F(UsbTest, LinksNeverBlockTheWindow)
{
    sim::SmallLabelPeer usbPeer;
    device = usb.backend().addDevice(W817BTUSBTool::kVendorId, W817BTUSBTool::kProductId, 0x02100000,
                                     QStringLiteral("W817BT"));
    device->setEmptyReadWaitMs(50);
    device->setResponder(usbPeer.usbResponder());
    MenuHelper::shared().setConnectDevice(std::make_shared<Product>());
    W817BTUSBTool tool;
    tool.readSliceMs = 50;
    J917btUsbTool::reset();
    J917btUsbTool::setUsbTool(&tool);
    J917btUsbTool::timings().usbGuardMs = 1;

    sim::SimSerialPrinter serialPrinter;
    ASSERT_TRUE(serialPrinter.isValid());
    serialPrinter.peer.replyPieces = 3;
    SerialPortManager manager;
    manager.setPortLister([&] { return QStringList{serialPrinter.slavePath()}; });
    FirmwareUpdateHelper link(&manager);

    int usbReads = 0, serialAnswers = 0;
    bool usbBusy = false, serialBusy = false;
    QElapsedTimer run;
    run.start();
    // Each turn: start what is due, then handle every pending event; the
    // longest turn is the longest the window could not react.
    qint64 longestNs = 0;
    while (run.elapsed() < 4000) {
        QElapsedTimer turn;
        turn.start();
        if (!usbBusy) {
            usbBusy = true;
            J917btUsbTool::getUSBConsumableInfo([&](const std::shared_ptr<ConsumableInfo> &info) {
                usbReads += info != nullptr;
                usbBusy = false;
            });
        }
        if (!serialBusy) {
            serialBusy = true;
            link.query(SmallLabelQuery::Kind::Version, [&](const std::optional<QByteArray> &r) {
                serialAnswers += r.has_value();
                serialBusy = false;
            });
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longestNs = std::max(longestNs, turn.nsecsElapsed());
        QThread::msleep(1);
    }
    const double longest = longestNs / 1e6;
    std::printf("longest main-thread stretch: %.2f ms (%d USB roll reads, %d serial answers)\n", longest,
                usbReads, serialAnswers);
    EXPECT_LT(longest, 16.0);
    EXPECT_GT(usbReads, 10);
    EXPECT_GT(serialAnswers, 10);

    tool.disConnectW817BT();
    sim::runFor(120);
    J917btUsbTool::setUsbTool(nullptr);
    J917btUsbTool::timings() = {};
    J917btUsbTool::reset();
}
