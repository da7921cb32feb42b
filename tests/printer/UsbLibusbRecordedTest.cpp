// The libusb backend against a recorded printer: the test program runs itself
// again inside umockdev's emulated USB bus (sysfs, device node and the
// recorded usbfs transfers of one "SSSCOMMTEST" exchange).
#include "UsbTestFixture.h"

#include "printer/usb/LibusbBackend.h"
#include "support/TestEnv.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr const char *kRecordedUsbChildVariable = "TABRINO_RECORDED_USB";

bool insideRecordedBus()
{
    return qEnvironmentVariableIsSet(kRecordedUsbChildVariable);
}

} // namespace

// Outside the recorded bus the test starts itself inside it; inside, it
// talks to the recorded printer through the libusb backend.
TEST(LibusbRecorded, OpensClaimsAndExchangesWithTheRecordedPrinter)
{
    if (!insideRecordedBus()) {
        const QString runner = QStandardPaths::findExecutable(QStringLiteral("umockdev-run"));
        // No skip: without the emulated bus this test must fail loudly.
        ASSERT_FALSE(runner.isEmpty()) << "umockdev-run is not installed (scripts/install-deps.sh installs it)";
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRecordedUsbChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(runner,
                    {QStringLiteral("--device"), TestEnv::dataPath(QStringLiteral("usb/label-printer.umockdev")),
                     QStringLiteral("--ioctl"),
                     QStringLiteral("/dev/bus/usb/001/002=") +
                         TestEnv::dataPath(QStringLiteral("usb/label-printer.ioctl")),
                     QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                     QStringLiteral("--gtest_filter=LibusbRecorded.OpensClaimsAndExchangesWithTheRecordedPrinter")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
        return;
    }

    UsbBackend::setShared(nullptr);
    auto backend = UsbBackend::shared();
    ASSERT_NE(dynamic_cast<LibusbBackend *>(backend.get()), nullptr);
    const auto found = backend->devices(0x2E3C, 0x5750);
    ASSERT_EQ(found.size(), 1u);
    const UsbDeviceInfo info = found.front()->info();
    EXPECT_EQ(info.name, QStringLiteral("Label Printer"));
    EXPECT_EQ(info.serial, QStringLiteral("A1B2C3"));
    EXPECT_EQ(info.locationID, 0x01100000u);
    // While the kernel printer driver would hold it, the id comes from sysfs.
    EXPECT_EQ(backend->deviceId(info.locationID), QByteArray("MFG:Tabrino Test;MDL:Label Printer;CMD:TSPL;"));

    RecordingDelegate delegate;
    UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
    monitor.initWithVID(0x2E3C, 0x5750, &delegate);
    monitor.setDelegate(nullptr);
    ASSERT_EQ(delegate.received.size(), 1u);
    const auto record = delegate.received.front();
    EXPECT_EQ(record->pipeOut(), 0x01);
    EXPECT_EQ(record->pipeIn(), 0x81);
    EXPECT_EQ(record->maxPacketSizeIn(), 64);

    EXPECT_EQ(monitor.WriteSyncOnce(record, QByteArray("SSSCOMMTEST\r\n")), kIOReturnSuccess);
    QByteArray reply;
    EXPECT_EQ(monitor.ReadSyncOnce(record, &reply), kIOReturnSuccess);
    EXPECT_EQ(reply, QByteArray("SSSCOMMTEST:OK\r\n"));
    monitor.closeDeviceObject(record);
    EXPECT_FALSE(record->isOpen());
}
