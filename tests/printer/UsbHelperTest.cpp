// Direct status queries and the direct job road on the fake USB bus.
#include "UsbTestFixture.h"

#include "printer/UsbHelper.h"
#include "printer/UsbSendTool.h"
#include "support/sim/SimBleCentral.h"

namespace {

// An interface of class 7, the USB printer class, with an in and an out endpoint; both use
// transfer type 3, which is interrupt in USB terms, with 64-byte packets.
UsbInterfaceInfo interruptInterface(quint8 in, quint8 out)
{
    UsbInterfaceInfo i;
    i.number = 0;
    i.interfaceClass = 7;
    i.endpoints = {{in, 3, 64}, {out, 3, 64}};
    return i;
}

class UsbHelperTest : public UsbTest {
protected:
    // Closing dev and clearing the printing flag here keeps a test that stops early from leaving
    // an interface claimed or the next test busy.
    void TearDown() override
    {
        UsbHelper::shared().bulkusb_close(&dev);
        MenuHelper::shared().setIsPrinting(false);
        UsbTest::TearDown();
    }

    // Expects exactly one device with ids 2E3C:5750 on the bus and returns its entry.
    bulkusbdev listOne()
    {
        bulkusbdev list[1];
        const bulkusbid ids[] = {{0x2E3C, 0x5750}};
        EXPECT_EQ(UsbHelper::shared().bulkusb_get_list(list, 1, ids, 1), 1);
        return list[0];
    }

    bulkusbdev dev;
};

} // namespace

// Three devices match but a capacity of 2 limits the list to 2; the device with vendor 0x1234 is
// never listed.
TEST_F(UsbHelperTest, ListFillsAtMostTheCapacity)
{
    for (quint32 i = 1; i <= 3; ++i)
        usb.backend().addDevice(0x2E3C, 0x5750, 0x01000000u + (i << 20));
    usb.backend().addDevice(0x1234, 0x5750, 0x01500000);
    bulkusbdev list[4];
    const bulkusbid ids[] = {{0x2E3C, 0x5750}};
    EXPECT_EQ(UsbHelper::shared().bulkusb_get_list(list, 2, ids, 1), 2);
    EXPECT_EQ(UsbHelper::shared().bulkusb_get_list(list, 4, ids, 1), 3);
    EXPECT_NE(list[0].addr, list[1].addr);
    // Every location here begins 0x01, and the first entry reports bus 1.
    EXPECT_EQ(list[0].bus, 1);
}

TEST_F(UsbHelperTest, EndpointsDecideWhatMayBeWrittenAndRead)
{
    struct Case {
        quint8 in, out;
        int openResult;
        int writeResult; // -1 refused, else bytes written
    };
    // Each case opens and records both endpoints; with out endpoint 0x02 the write is refused with
    // -1, while with 0x05 all 13 bytes go out.
    const Case cases[] = {
        {0x81, 0x02, 0, -1},
        {0x81, 0x05, 0, 13},
        {0x82, 0x05, 0, 13},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.out);
        usb.backend().clear();
        auto d = usb.backend().addDevice();
        d->setInterfaces({interruptInterface(c.in, c.out)});
        dev = listOne();
        EXPECT_EQ(UsbHelper::shared().bulkusb_open(&dev), c.openResult);
        EXPECT_EQ(dev.ep_in, c.in);
        EXPECT_EQ(dev.ep_out, c.out);
        EXPECT_EQ(dev.nr_interfaces, 1);
        EXPECT_TRUE(d->isClaimed(0));
        char answer[64];
        EXPECT_EQ(UsbHelper::shared().bulkusb_write(&dev, "SSSGETSN\r\n\0\0\0", 13, 10000, answer), c.writeResult);
        UsbHelper::shared().bulkusb_close(&dev);
        // Closing releases the claim on interface 0.
        EXPECT_FALSE(d->isClaimed(0));
    }
}

TEST_F(UsbHelperTest, WritesAndReadsTheAnswerButNeverRestores)
{
    auto d = usb.backend().addDevice();
    d->setInterfaces({interruptInterface(0x81, 0x05)});
    d->setReply("SSSGETVERSION", "SSSGETVERSION:1.0.3\r\n");
    dev = listOne();
    ASSERT_EQ(UsbHelper::shared().bulkusb_open(&dev), 0);
    char answer[64];
    const char query[] = "SSSGETVERSION\r\n";
    EXPECT_EQ(UsbHelper::shared().bulkusb_write(&dev, query, 15, 10000, answer), 15);
    // The device's reply is copied into the answer buffer as a C string.
    EXPECT_STREQ(answer, "SSSGETVERSION:1.0.3\r\n");
    d->clearTransfers();
    // The restore command is refused with -1, and the cleared transfer record shows no write
    // reached the device.
    EXPECT_EQ(UsbHelper::shared().bulkusb_write(&dev, "SSSRESTORE\r\n", 12, 10000, answer), -1);
    EXPECT_EQ(d->writeCount(), 0);
}

TEST_F(UsbHelperTest, NoClaimWhilePrinting)
{
    auto d = usb.backend().addDevice();
    d->setInterfaces({interruptInterface(0x81, 0x05)});
    dev = listOne();
    MenuHelper::shared().setIsPrinting(true);
    // While printing, opening gives kBusy before the device is opened or claimed.
    EXPECT_EQ(UsbHelper::shared().bulkusb_open(&dev), UsbHelper::kBusy);
    EXPECT_FALSE(d->isClaimed(0));
    EXPECT_EQ(d->openCount(), 0);
}

TEST_F(UsbHelperTest, SendToolWritesTheJobToTheConnectedPrinter)
{
    std::vector<IOReturn> results;
    UsbSendTool::shared().sendData("SIZE 40 mm,30 mm\r\n", [&](IOReturn r) { results.push_back(r); });
    ASSERT_TRUE(sim::runUntil([&] { return !results.empty(); }));
    // With no connected printer, the job is answered with kIOReturnNoDevice.
    EXPECT_EQ(results.front(), kIOReturnNoDevice);

    auto d = usb.backend().addDevice();
    auto printer = std::make_shared<Product>();
    printer->setVid(QStringLiteral("0x2e3c"));
    printer->setPid(QStringLiteral("0x5750"));
    printer->setLocationID(0x01100000);
    MenuHelper::shared().setConnectDevice(printer);
    UsbSendTool::shared().connectUsb();
    ASSERT_NE(printer->usbObject(), nullptr);
    const QByteArray job = QByteArray("CLS\r\n") + QByteArray(200, 'x');
    results.clear();
    UsbSendTool::shared().sendData(job, [&](IOReturn r) { results.push_back(r); });
    ASSERT_TRUE(sim::runUntil([&] { return !results.empty(); }));
    EXPECT_EQ(results.front(), kIOReturnSuccess);
    // The whole job reaches the device, possibly over several writes, so the joined writes are
    // compared.
    EXPECT_EQ(d->writes().join(), job);
    UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
    UsbMonitor::sharedUsbMonitorManager().closeDeviceObject(printer->usbObject());

    printer->setVid(QStringLiteral("0x0483"));
    printer->setUsbObject(nullptr);
    UsbSendTool::shared().connectUsb();
    // With another vendor id, connectUsb attaches no device.
    EXPECT_EQ(printer->usbObject(), nullptr); // another maker's vendor id
}
