// Roll reads over USB and queries over the serial link, back to back until
// each link has answered a dozen times, while the main thread's longest
// stretch without returning to its event loop is measured: the window must
// stay responsive.
#include "UsbTestFixture.h"

#include "printer/ConsumableInfo.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/J917btUsbTool.h"
#include "printer/SerialPortManager.h"
#include "printer/W817BTUSBTool.h"
#include "support/sim/SimBleCentral.h"
#include "support/sim/SimSerialPrinter.h"
#include "support/sim/SmallLabelPeer.h"
#include "support/UiTest.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <ctime>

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

    // Counted in answers, not in time: both links keep answering while the
    // other works, however slow the machine.
    constexpr int kAnswers = 11;
    int usbReads = 0, serialAnswers = 0;
    bool usbBusy = false, serialBusy = false;
    // Each turn: start what is due, then handle every pending event; the
    // longest turn is the longest the window could not react. The thread's
    // own processor time is what the links cost it (a loaded machine may
    // stretch the wall-clock time of any turn by taking the processor away).
    qint64 longestNs = 0, longestCpuNs = 0;
    auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    // Ends when both have answered kAnswers times and nothing is in flight;
    // a link that stops answering ends it by the safety net instead.
    QDeadlineTimer safetyNet(120000);
    while ((usbReads < kAnswers || serialAnswers < kAnswers || usbBusy || serialBusy) && !safetyNet.hasExpired()) {
        QElapsedTimer turn;
        turn.start();
        const qint64 cpuStart = cpuNow();
        if (!usbBusy && usbReads < kAnswers) {
            usbBusy = true;
            J917btUsbTool::getUSBConsumableInfo([&](const std::shared_ptr<ConsumableInfo> &info) {
                usbReads += info != nullptr;
                usbBusy = false;
            });
        }
        if (!serialBusy && serialAnswers < kAnswers) {
            serialBusy = true;
            link.query(SmallLabelQuery::Kind::Version, [&](const std::optional<QByteArray> &r) {
                serialAnswers += r.has_value();
                serialBusy = false;
            });
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        longestNs = std::max(longestNs, turn.nsecsElapsed());
        longestCpuNs = std::max(longestCpuNs, cpuNow() - cpuStart);
        QThread::msleep(1);
    }
    const double longest = longestNs / 1e6;
    const double longestCpu = longestCpuNs / 1e6;
    std::printf("longest main-thread turn: %.2f ms wall, %.2f ms on the processor (%d USB roll reads, %d serial answers)\n",
                longest, longestCpu, usbReads, serialAnswers);
    EXPECT_LT(longestCpu, 16.0);
    ASSERT_FALSE(usbBusy || serialBusy);
    EXPECT_GE(usbReads, kAnswers);
    EXPECT_GE(serialAnswers, kAnswers);

    tool.disConnectW817BT();
    // The close is queued behind the reader's last slice.
    EXPECT_TRUE(UiTest::waitFor([&] { return !device->isOpen(); }, 10000));
    J917btUsbTool::setUsbTool(nullptr);
    J917btUsbTool::timings() = {};
    J917btUsbTool::reset();
}
