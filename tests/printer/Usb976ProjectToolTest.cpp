/*
 * Tests USB976ProjectTool's identity check, connect and disconnect, and serial-number query on the
 * fake USB bus. checkConnectionByDeviceObject sends "SSSGETSN" on a worker, so each test calls
 * drainWorker before looking at writes and reads. connect976Usb opens the bus device matching the
 * connected Product's vid and pid and attaches it as the product's usbObject, and disConnect
 * detaches it and closes it. getSN answers through a callback: no value when there is no usable
 * device or reply, otherwise the communication test reply.
 */
#include "UsbTestFixture.h"

#include "printer/USB976ProjectTool.h"

TEST_F(UsbTest, IdentityCheckReadsOnceMoreForAnUnfinishedReply)
{
    // Each pair is the chunks handed out for the query and the expected read count: a whole reply
    // costs one read, and one cut after the colon or after one byte costs one more.
    const std::pair<QList<QByteArray>, int> cases[] = {
        {{"SSSGETSN:A1B2\r\n"}, 1},
        {{"SSSGETSN:", "A1B2\r\n"}, 2},
        {{"S", "SSGETSN:A1B2\r\n"}, 2},
    };
    for (const auto &[chunks, reads] : cases) {
        usb.backend().clear();
        auto record = openPrinter();
        ASSERT_TRUE(record);
        device->setResponder([chunks](const QByteArray &) { return chunks; });
        USB976ProjectTool::shared().checkConnectionByDeviceObject(record);
        drainWorker();
        EXPECT_EQ(device->writes(), QList<QByteArray>{"SSSGETSN\r\n"});
        EXPECT_EQ(device->readCount(), reads) << chunks.first().constData();
    }
}

TEST_F(UsbTest, ConnectOpensTheConnectedPrinterAndChecksIt)
{
    // The device sits at location 0x01400000, which the test later finds on the attached record.
    device = usb.backend().addDevice(0x2E3C, 0x5750, 0x01400000);
    auto printer = std::make_shared<Product>();
    printer->setVid(QStringLiteral("0x2E3C"));
    printer->setPid(QStringLiteral("0x5750"));
    MenuHelper::shared().setConnectDevice(printer);

    USB976ProjectTool::shared().connect976Usb();
    ASSERT_TRUE(printer->usbObject());
    EXPECT_EQ(printer->usbObject()->locationID(), 0x01400000u);
    drainWorker();
    EXPECT_EQ(device->writes(), QList<QByteArray>{"SSSGETSN\r\n"});

    USB976ProjectTool::shared().disConnect();
    EXPECT_EQ(printer->usbObject(), nullptr);
    EXPECT_FALSE(device->isOpen());
}

TEST_F(UsbTest, GetSNWithoutAnOpenDeviceAnswersNoneWithoutWriting)
{
    device = usb.backend().addDevice();
    // The outer optional shows the callback has run; the inner one is the answer it gave.
    std::optional<std::optional<QByteArray>> answer;
    auto ask = [&] {
        answer.reset();
        USB976ProjectTool::shared().getSN([&](std::optional<QByteArray> bytes) { answer = bytes; });
        QTest::qWaitFor([&] { return answer.has_value(); }, 5000);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->has_value());
    };
    ask(); // no connected printer
    auto printer = std::make_shared<Product>();
    MenuHelper::shared().setConnectDevice(printer);
    ask(); // printer without a USB device
    // A record flagged as open but also as failed to open still counts as unusable.
    auto failed = std::make_shared<DeviceObject>();
    failed->setIsUsbOpenFail(true);
    failed->setIsOpen(true);
    printer->setUsbObject(failed);
    ask(); // device that could not be opened
    // None of the three cases wrote anything to the device.
    EXPECT_EQ(device->writeCount(), 0);
}

TEST_F(UsbTest, GetSNHandsOnTheCommunicationTestReply)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    connectPrinter(record);
    std::optional<std::optional<QByteArray>> answer;
    USB976ProjectTool::shared().getSN([&](std::optional<QByteArray> bytes) { answer = bytes; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_EQ(answer->value_or("none"), QByteArray("SSSCOMMTEST:OK\r\n"));

    // With no reply to the communication test, getSN answers with no value.
    device->setReply("SSSCOMMTEST", {});
    answer.reset();
    USB976ProjectTool::shared().getSN([&](std::optional<QByteArray> bytes) { answer = bytes; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_FALSE(answer->has_value());
}
