// The roll-code reader of the "J27" printer over USB (the simulated printer
// on the fake bus) and Bluetooth LE. Its template lookup goes through the
// cloud layer and is tested there.
#include "BleTestFixture.h"
#include "UsbTestFixture.h"

#include "printer/J27UsbTool.h"
#include "printer/SmallLabelQuery.h"
#include "support/ByteList.h"
#include "support/sim/SmallLabelPeer.h"

using TestBytes::bytes;

// One reply and the code text expected from it, or nullopt when no text can be read from the
// reply.
TEST(RollCode, CodeTextOfTheReply)
{
    struct Case {
        QByteArray reply;
        std::optional<QString> text;
    };
    // Reading the bytes after 0x1A 0x31 big-endian, 0x00 0x01 0x2C is 300, shown zero-padded to
    // five digits as "00300". The trailing 0x00 in the third case leaves 65535 unchanged, and the
    // four-byte reply is too short to give any text.
    const Case cases[] = {
        {bytes({0x1A, 0x31, 0x00, 0x01, 0x2C}), QStringLiteral("00300")},
        {bytes({0x1A, 0x31, 0x00, 0x00, 0x07}), QStringLiteral("00007")},
        {bytes({0x1A, 0x31, 0x00, 0xFF, 0xFF, 0x00}), QStringLiteral("65535")},
        {bytes({0x1A, 0x31, 0x00, 0x01}), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SmallLabelQuery::rollCodeText(c.reply), c.text) << c.reply.toHex().constData();
}

class RollCodeUsbTest : public UsbTest {
protected:
    void SetUp() override
    {
        UsbTest::SetUp();
        // 0x02200000 is the same location that MissingDeviceOrSilentPrinterGiveNone removes to
        // take the printer away.
        device = usb.backend().addDevice(J27UsbTool::kVendorId, J27UsbTool::kProductId, 0x02200000,
                                         QStringLiteral("J27"));
        device->setResponder(peer.usbResponder());
        // A plain Product as the connected device. The Bluetooth test below sets one in BLE mode
        // instead, so here the reader talks over USB.
        MenuHelper::shared().setConnectDevice(std::make_shared<Product>());
    }
    void TearDown() override
    {
        // Closes the link even when a test already did, so no device stays open for the next test.
        tool.disConnectJ27();
        UsbTest::TearDown();
    }

    // Connects, then asks for the code from inside the connect callback. The reply is handed back
    // only after exactly one answer has come, with nullopt meaning no code.
    std::optional<QByteArray> readCode()
    {
        std::optional<QByteArray> reply;
        int calls = 0;
        tool.connectJ27([&] {
            tool.getRFID([&](const std::optional<QByteArray> &r) {
                reply = r;
                ++calls;
            });
        });
        // runUntil pumps events until the answer has come; failing here means the reader never
        // answered.
        EXPECT_TRUE(sim::runUntil([&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        return reply;
    }

    sim::SmallLabelPeer peer;
    J27UsbTool tool;
};

TEST_F(RollCodeUsbTest, ReadsTheCodeOverUsb)
{
    peer.rollCode = 300;
    const auto reply = readCode();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(SmallLabelQuery::rollCodeText(*reply), QStringLiteral("00300"));
    EXPECT_EQ(device->writes().value(0), bytes({0x1F, 0x11, 0x31}));
    tool.disConnectJ27();
    // The close finishes as queued work, so it is drained before the device is checked.
    drainWorker();
    EXPECT_FALSE(device->isOpen());
}

TEST_F(RollCodeUsbTest, MissingDeviceOrSilentPrinterGiveNone)
{
    peer.silent = true;
    EXPECT_FALSE(readCode().has_value());
    // Disconnected so that the next read has to find the device again, which by then is gone.
    tool.disConnectJ27();
    usb.backend().removeDevice(0x02200000);
    EXPECT_FALSE(readCode().has_value());
}

TEST_F(BleLinkTest, RollCodeOverBluetooth)
{
    sim::SimBlePrinter &printer = addPrinter(Personality::SmallLabel, QStringLiteral("SL-1"));
    ASSERT_TRUE(connectAndUnlock(printer));
    printer.rollCode = 7;
    auto bleModePrinter = std::make_shared<Product>();
    bleModePrinter->setIsBLEMode(true);
    MenuHelper::shared().setConnectDevice(bleModePrinter);
    J27UsbTool tool;
    tool.setBleLink(link.get());
    int connected = 0;
    tool.connectJ27([&] { ++connected; });
    EXPECT_EQ(connected, 1); // at once
    std::optional<QString> code;
    tool.getRFID([&](const std::optional<QByteArray> &r) {
        // Only replies starting with 0x1A are read. Any other reply leaves code empty, so the wait
        // goes on.
        if (r && r->startsWith('\x1A'))
            code = SmallLabelQuery::rollCodeText(*r);
    });
    ASSERT_TRUE(sim::runUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, QStringLiteral("00007"));
    // Cleared so that the BLE-mode device does not reach later tests.
    MenuHelper::shared().setConnectDevice(nullptr);
}
