/*
 * Tests UsbModelLookup, which takes the MDL field of the device id read at a USB location. When
 * that field is missing, it reads once more after a delay, then looks for a print-server queue
 * whose URI carries the device's serial number. The readers and delays are static hooks, so each
 * test installs fakes. TearDown clears the readers so the USB layer answers by default, and
 * restores the 1000 and 2000 delays. SetUp zeroes both delays unless a test sets its own wait.
 */
#include "context/MenuHelper.h"
#include "support/UiTest.h"
#include "context/SystemPrintHooks.h"
#include "print/system/UsbModelLookup.h"
#include "support/cups/CupsTestServer.h"
#include "support/usb/FakeUsbBackend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

class UsbModelLookupTest : public ::testing::Test {
protected:
    void SetUp() override { UsbModelLookup::setDelays(0, 0); }
    void TearDown() override
    {
        UsbModelLookup::setDeviceIdReader({});
        UsbModelLookup::setSerialReader({});
        UsbModelLookup::setDelays(1000, 2000);
        SystemPrintHooks::shared() = SystemPrintHooks();
    }
};

} // namespace

TEST_F(UsbModelLookupTest, ReadsTheModelOfThePrinterAtTheLocation)
{
    std::atomic<int> reads{0};
    UsbModelLookup::setDeviceIdReader([&](quint32 location) -> std::optional<QByteArray> {
        ++reads;
        if (location == 0x00140000)
            return QByteArray("MFG:X;CMD:Y;MDL:J237;CLS:PRINTER;");
        return std::nullopt;
    });
    UsbModelLookup::setSerialReader([](quint32) { return QString(); });
    // The first read already has MDL, so no second read happens.
    EXPECT_EQ(UsbModelLookup::modelName(0x00140000, CupsPrintSystem("127.0.0.1:1")), "J237");
    EXPECT_EQ(reads, 1);
    // Nothing at another location: a second read, then the (unreachable) server.
    EXPECT_EQ(UsbModelLookup::modelName(0x14100000, CupsPrintSystem("127.0.0.1:1")), "");
    // Three reads in all: one from the first call plus two for the location that answers nothing.
    EXPECT_EQ(reads, 3);
}

TEST_F(UsbModelLookupTest, SecondReadAfterTheWaitWhenTheFirstHasNoModel)
{
    std::atomic<int> reads{0};
    // Only the second read carries MDL. The elapsed time shows that this read waits for the second
    // delay, 200 ms here.
    UsbModelLookup::setDelays(0, 200);
    UsbModelLookup::setDeviceIdReader([&](quint32) -> std::optional<QByteArray> {
        return ++reads == 1 ? QByteArray("MFG:X;CMD:Y;") : QByteArray("MFG:X;MDL:HB-390;");
    });
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(UsbModelLookup::modelName(1, CupsPrintSystem("127.0.0.1:1")), "HB-390");
    EXPECT_GE(timer.elapsed(), 190);
    EXPECT_EQ(reads, 2);
}

TEST_F(UsbModelLookupTest, AnswersOnTheMainThreadAndLogsTheDeviceId)
{
    UsbModelLookup::setDeviceIdReader([](quint32) -> std::optional<QByteArray> {
        // With two MDL fields the later one is taken, "Label Printer" rather than "A".
        return QByteArray("MFG:X;MDL:A;MDL:Label Printer;");
    });
    QStringList log;
    SystemPrintHooks::shared().log = [&](const QString &line) { log << line; };
    QString model = QStringLiteral("<not called>");
    int calls = 0;
    bool onMainThread = false;
    // The answer arrives through the callback on the main thread. The extra processEvents lets any
    // second queued call show up in the count.
    MenuHelper::getUsbDeviceIDWithLocationID(0x01200000, [&](const QString &m) {
        model = m;
        ++calls;
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    UiTest::waitFor([&] { return calls != 0; });
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(model, "Label Printer");
    EXPECT_TRUE(onMainThread);
    // Lookups started by earlier tests in this process may log too: look for ours.
    EXPECT_TRUE(log.contains(
        QStringLiteral("-------mmmmmmmm----------_wddeviceID MFG:X;MDL:A;MDL:Label Printer;\n")))
        << log.join(QStringLiteral(" | ")).toStdString();
}

TEST_F(UsbModelLookupTest, FallsBackToThePrintServersQueueForTheSerialNumber)
{
    CupsTestServer server;
    QString error;
    ASSERT_TRUE(server.start(&error)) << error.toStdString();
    ASSERT_TRUE(server.addQueue("other", "usb://Maker/Other?serial=ZZ", "Other", &error))
        << error.toStdString();
    // The model comes from the URI path with %20 decoded, not from the queue's description "x";
    // the "other" queue's serial ZZ does not match.
    ASSERT_TRUE(server.addQueue("label", "usb://Maker/Label%20Printer-BT?serial=SN42", "x", &error))
        << error.toStdString();
    UsbModelLookup::setDeviceIdReader([](quint32) -> std::optional<QByteArray> {
        return QByteArray("MFG:X;CMD:Y;"); // no model in the device id
    });
    UsbModelLookup::setSerialReader([](quint32 location) {
        return location == 7 ? QStringLiteral("SN42") : QString();
    });
    server.makeDefault(); // the lookup's background thread gets the same server
    EXPECT_EQ(CupsPrintSystem().server(), server.address());
    // The lookup is given the default server's address explicitly; both name the test server after
    // makeDefault.
    const CupsPrintSystem cups(CupsPrintSystem().server());
    EXPECT_EQ(UsbModelLookup::modelName(7, cups), "Label Printer-BT");
    EXPECT_EQ(UsbModelLookup::modelName(8, cups), ""); // no serial: an empty serial matches nothing
}

TEST_F(UsbModelLookupTest, AsksTheUsbLayerByDefault)
{
    FakeUsbScope usb;
    // With the readers cleared, the fake USB backend answers. A device that gives no reply and a
    // location with no device both produce an empty model.
    auto printer = usb.backend().addDevice(0x2E3C, 0x5750, 0x01200000);
    printer->setDeviceIdReply(QByteArray("MFG:Maker;CMD:TSPL;MDL:HB-390;CLS:PRINTER;"));
    auto silent = usb.backend().addDevice(0x2E3C, 0x5750, 0x01300000);
    silent->setDeviceIdReply(std::nullopt);
    const CupsPrintSystem unreachable("127.0.0.1:1");
    EXPECT_EQ(UsbModelLookup::modelName(0x01200000, unreachable), "HB-390");
    EXPECT_EQ(UsbModelLookup::modelName(0x01300000, unreachable), "");
    EXPECT_EQ(UsbModelLookup::modelName(0x01400000, unreachable), ""); // nothing there
}
