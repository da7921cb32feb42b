// A USB roll read that the printer holds open does not hold the window: its
// loop keeps turning (the serial link, which works through that loop, is
// asked and answers meanwhile), and the read completes once the printer
// answers. A read waited on from the window's thread would stop the loop at
// the held read, and nothing after it would happen.
#include "UsbTestFixture.h"

#include "printer/ConsumableInfo.h"
#include "printer/FirmwareUpdateHelper.h"
#include "printer/J917btUsbTool.h"
#include "printer/SerialPortManager.h"
#include "printer/W817BTUSBTool.h"
#include "support/sim/SimSerialPrinter.h"
#include "support/sim/SmallLabelPeer.h"
#include "support/UiTest.h"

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
    // The printer's answer is held as long as the test needs: the tool waits for it.
    tool.replyWaitMs = 600000;
    J917btUsbTool::reset();
    J917btUsbTool::setUsbTool(&tool);

    sim::SimSerialPrinter serialPrinter;
    ASSERT_TRUE(serialPrinter.isValid());
    serialPrinter.peer.replyPieces = 3;
    SerialPortManager manager;
    manager.setPortLister([&] { return QStringList{serialPrinter.slavePath()}; });
    FirmwareUpdateHelper link(&manager);

    device->holdReads(true);
    bool rollAnswered = false;
    std::shared_ptr<ConsumableInfo> roll;
    J917btUsbTool::getUSBConsumableInfo([&](const std::shared_ptr<ConsumableInfo> &info) {
        roll = info;
        rollAnswered = true;
    });
    ASSERT_TRUE(UiTest::waitFor([&] { return device->heldReads() == 1; }, 30000));

    // While the read is held, the serial query's bytes go out and its
    // answer comes back, piece by piece, through the window's loop.
    std::optional<QByteArray> version;
    bool versionAnswered = false;
    link.query(SmallLabelQuery::Kind::Version, 30000, [&](const std::optional<QByteArray> &r) {
        version = r;
        versionAnswered = true;
    });
    ASSERT_TRUE(UiTest::waitFor([&] { return versionAnswered; }, 30000));
    EXPECT_TRUE(version.has_value());
    EXPECT_EQ(device->heldReads(), 1) << "the USB read was still held";
    EXPECT_FALSE(rollAnswered);

    device->holdReads(false);
    ASSERT_TRUE(UiTest::waitFor([&] { return rollAnswered; }, 30000));
    ASSERT_NE(roll, nullptr);
    EXPECT_EQ(roll->paperSizeWidth(), 40u);
    EXPECT_FALSE(device->holdOutlasted());

    tool.disConnectW817BT();
    // The close is queued behind the reader's last slice.
    EXPECT_TRUE(UiTest::waitFor([&] { return !device->isOpen(); }, 10000));
    J917btUsbTool::setUsbTool(nullptr);
    J917btUsbTool::reset();
}
