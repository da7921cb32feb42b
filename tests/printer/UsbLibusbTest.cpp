// The libusb backend on a machine without the printer: everything answers
// "no device" at once and nothing waits.
#include "UsbTestFixture.h"

#include "printer/CMDTools.h"
#include "printer/USB976ProjectTool.h"
#include "printer/usb/IOTools.h"
#include "printer/usb/LibusbBackend.h"

#include <QElapsedTimer>

#include <libusb.h>

namespace {

// Vendor and product ids no real device has.
constexpr qint64 kNoVendor = 0xFFFE;
constexpr qint64 kNoProduct = 0xFFFD;

// Each test starts from the default backend with no connected printer. TearDown first runs an
// empty sync on the monitor queue and processes pending events, so queued work and main-thread
// callbacks finish before the connected printer is cleared.
class LibusbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UsbBackend::setShared(nullptr);
        MenuHelper::shared().setConnectDevice(nullptr);
    }
    void TearDown() override
    {
        UsbMonitor::queue().sync([] {});
        QCoreApplication::processEvents();
        MenuHelper::shared().setConnectDevice(nullptr);
    }
};

} // namespace

// SetUp reset the shared backend, so this is the default one, and it must be LibusbBackend.
TEST_F(LibusbTest, TheProgramUsesLibusbUnlessATestSaysOtherwise)
{
    EXPECT_NE(dynamic_cast<LibusbBackend *>(UsbBackend::shared().get()), nullptr);
}

TEST_F(LibusbTest, AbsentPrinterIsReportedAtOnce)
{
    RecordingDelegate delegate;
    UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
    // No device has these ids, so the delegate gets nothing. It is detached right away because it
    // is a local that goes out of scope.
    monitor.initWithVID(kNoVendor, kNoProduct, &delegate);
    monitor.setDelegate(nullptr);
    EXPECT_TRUE(delegate.received.empty());
    EXPECT_TRUE(monitor.getDeviceArray().empty());
    EXPECT_TRUE(UsbBackend::shared()->devices(kNoVendor, kNoProduct).empty());
    EXPECT_FALSE(UsbBackend::shared()->deviceId(0x01100000).has_value());

    // Every operation on the printer that is not there.
    auto printer = std::make_shared<Product>();
    // The hex strings "0xFFFE" and "0xFFFD" equal kNoVendor and kNoProduct, so connect976Usb finds
    // no device and leaves usbObject null.
    printer->setVid(QStringLiteral("0xFFFE"));
    printer->setPid(QStringLiteral("0xFFFD"));
    MenuHelper::shared().setConnectDevice(printer);
    USB976ProjectTool::shared().connect976Usb();
    EXPECT_EQ(printer->usbObject(), nullptr);

    // A null record: every direct operation must give kIOReturnNoDevice or a failed state without
    // touching a device.
    const std::shared_ptr<DeviceObject> none = printer->usbObject();
    QByteArray data;
    EXPECT_EQ(monitor.ReadSyncOnce(none, &data), kIOReturnNoDevice);
    EXPECT_EQ(monitor.WriteSyncOnce(none, QByteArray("SSSCOMMTEST\r\n")), kIOReturnNoDevice);
    EXPECT_EQ(monitor.WriteSync(none, QByteArray(1000, 'x')), kIOReturnNoDevice);
    EXPECT_EQ(IOTools::defaultQueryInfoWithDeviceObject(none, CMDInfo::textCommand("SSSGETSN")).innerState(),
              ReceiveDataInfo::kFailState);
    EXPECT_FALSE(CMDTools::paperShortAgeByDeviceObject(none));
    std::optional<bool> connection;
    CMDTools::checkConnectionByDeviceObject(none, [&](bool ok) { connection = ok; });
    std::optional<std::optional<QByteArray>> sn;
    USB976ProjectTool::shared().getSN([&](std::optional<QByteArray> bytes) { sn = bytes; });
    // Both answers come through callbacks, so the test waits up to 2000 ms for them and then
    // expects failure and no serial.
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection.has_value() && sn.has_value(); }, 2000));
    EXPECT_FALSE(*connection);
    EXPECT_FALSE(sn->has_value());
    monitor.closeDevice();
}

TEST(UsbIds, LocationIdFromBusAndPorts)
{
    // The bus takes the top byte and each port one nibble from the high end. For example, bus 3
    // with ports 1, 4, 2 gives 0x03 then 1, 4, 2, which is 0x03142000. Only six nibbles fit, so a
    // seventh port is dropped.
    EXPECT_EQ(Usb::locationID(1, {}), 0x01000000u);
    EXPECT_EQ(Usb::locationID(1, {2}), 0x01200000u);
    EXPECT_EQ(Usb::locationID(3, {1, 4, 2}), 0x03142000u);
    EXPECT_EQ(Usb::locationID(2, {1, 2, 3, 4, 5, 6, 7}), 0x02123456u) << "deeper ports do not fit";
}

TEST(UsbIds, DeviceIdReplies)
{
    const QByteArray id = "MFG:Maker;MDL:Model 1;CMD:TSPL;";
    // be and le build the two-byte length prefix in big- or little-endian order. The length counts
    // itself, so it is the id size plus 2.
    const auto be = [](int n) { return QByteArray(1, char(n >> 8)) + char(n & 0xFF); };
    const auto le = [](int n) { return QByteArray(1, char(n & 0xFF)) + char(n >> 8); };
    // Either byte order is accepted and trailing zeros are cut. A length of 12 gives 10 id bytes.
    // A length of 4000 gives only what came. A length of 2 (an empty id), a single byte, or
    // nothing at all gives nullopt.
    const std::pair<QByteArray, std::optional<QByteArray>> cases[] = {
        {be(int(id.size()) + 2) + id, id},
        {le(int(id.size()) + 2) + id, id},
        {be(int(id.size()) + 2) + id + QByteArray(10, '\0'), id},
        {be(12) + id, id.left(10)},
        {be(4000) + id, id}, // longer than what came: never read past it
        {be(2), std::nullopt},
        {QByteArray("\x00", 1), std::nullopt},
        {QByteArray(), std::nullopt},
    };
    for (const auto &[reply, expected] : cases)
        EXPECT_EQ(Usb::deviceIdFromReply(reply), expected) << reply.toHex().constData();
}

TEST(UsbIds, LibusbErrorsBecomeStatusCodes)
{
    // Both LIBUSB_ERROR_NO_DEVICE and LIBUSB_ERROR_NOT_FOUND map to kIOReturnNoDevice, and
    // LIBUSB_ERROR_OTHER maps to the generic kIOReturnError.
    const std::pair<int, IOReturn> cases[] = {
        {LIBUSB_SUCCESS, kIOReturnSuccess},
        {LIBUSB_ERROR_TIMEOUT, kIOReturnTimeout},
        {LIBUSB_ERROR_NO_DEVICE, kIOReturnNoDevice},
        {LIBUSB_ERROR_NOT_FOUND, kIOReturnNoDevice},
        {LIBUSB_ERROR_PIPE, kIOUSBPipeStalled},
        {LIBUSB_ERROR_ACCESS, kIOReturnNotPermitted},
        {LIBUSB_ERROR_BUSY, kIOReturnExclusiveAccess},
        {LIBUSB_ERROR_IO, kIOReturnIOError},
        {LIBUSB_ERROR_OTHER, kIOReturnError},
    };
    for (const auto &[error, status] : cases)
        EXPECT_EQ(Usb::fromLibusbError(error), status) << error;
    // The status codes have these fixed numbers, and statusText writes them as lowercase hex
    // without a prefix.
    EXPECT_EQ(quint32(kIOReturnNoDevice), 0xE00002C0u);
    EXPECT_EQ(quint32(kIOReturnError), 0xE00002BCu);
    EXPECT_EQ(Usb::statusText(kIOReturnNoDevice), QStringLiteral("e00002c0"));
}
