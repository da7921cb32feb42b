/*
 * UsbMonitor is driven against the fake backend of the UsbTest fixture: tests add fake devices,
 * then initWithVID or connect opens, claims and hands the matching ones to a RecordingDelegate or
 * a callback. One group of tests pins down which devices are opened, covering vendor and product
 * filtering, repeated locations, open and claim failures, interface choice and the update loader.
 * Another group pins down transfers, covering packet splitting, the latches set by failed writes
 * and reads, the worker thread, timeouts and no-device answers. The fake records each transfer
 * with its thread and timeout and can be told to fail the next writes or reads. openPrinter leaves
 * its fake in the fixture's device member, which the tests then inspect.
 */
#include "UsbTestFixture.h"

#include "platform/NotificationCenter.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

using Transfer = FakeUsbDevice::Transfer;

} // namespace

// Only the 2e3c/5750 device is opened and claimed on interface 0, and it is listed by location.
// The other device's location, 0x01300000, finds nothing.
TEST_F(UsbTest, SetUpOpensMatchingPrinterAndHandsItOver)
{
    // The last argument, 512, becomes both maxPacketSizeIn and maxPacketSizeOut of the record.
    device = usb.backend().addDevice(0x2E3C, 0x5750, 0x01200000, QStringLiteral("Label Printer"), 512);
    usb.backend().addDevice(0x0483, 0x5740, 0x01300000, QStringLiteral("Other"));
    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);

    ASSERT_EQ(delegate.received.size(), 1u);
    const auto &record = delegate.received.front();
    EXPECT_TRUE(record->isOpen());
    EXPECT_EQ(record->locationID(), 0x01200000u);
    EXPECT_EQ(record->deviceName(), QStringLiteral("Label Printer"));
    EXPECT_EQ(record->pipeOut(), FakeUsbDevice::kOut);
    EXPECT_EQ(record->pipeIn(), FakeUsbDevice::kIn);
    EXPECT_EQ(record->maxPacketSizeIn(), 512);
    EXPECT_EQ(record->maxPacketSizeOut(), 512);
    EXPECT_TRUE(device->isClaimed(0));
    EXPECT_EQ(monitor().getDeviceArray().size(), 1u);
    EXPECT_EQ(monitor().getObjectByID(0x01200000), record);
    EXPECT_EQ(monitor().getObjectByID(0x01300000), nullptr);
}

TEST_F(UsbTest, SetUpWithoutMatchingDeviceReturnsAtOnceWithNothing)
{
    usb.backend().addDevice(0x0483, 0x5740);
    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);
    EXPECT_TRUE(delegate.received.empty());
    EXPECT_TRUE(monitor().getDeviceArray().empty());
}

TEST_F(UsbTest, ConnectBlockGetsTheDevice)
{
    usb.backend().addDevice();
    std::vector<std::shared_ptr<DeviceObject>> connected;
    monitor().connect(0x2E3C, 0x5750, [&](const std::shared_ptr<DeviceObject> &d) { connected.push_back(d); });
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_TRUE(connected.front()->isOpen());
}

// Both devices at 0x01100000 reach the delegate, but the device array keeps one entry per
// location.
TEST_F(UsbTest, SameLocationIsListedOnce)
{
    usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000);
    usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000);
    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);
    EXPECT_EQ(delegate.received.size(), 2u);
    EXPECT_EQ(monitor().getDeviceArray().size(), 1u);
}

// Clearing the bus and setting up again leaves an empty list, so entries from the earlier setup do
// not carry over.
TEST_F(UsbTest, EachSetUpStartsAFreshList)
{
    usb.backend().addDevice();
    monitor().initWithVID(0x2E3C, 0x5750);
    EXPECT_EQ(monitor().getDeviceArray().size(), 1u);
    usb.backend().clear();
    monitor().initWithVID(0x2E3C, 0x5750);
    EXPECT_TRUE(monitor().getDeviceArray().empty());
}

// The open fails, but its location matches the connected printer, so the delegate still gets a
// record marked isUsbOpenFail with no dev. The notice is posted once, and the record is not listed
// and cannot be written.
TEST_F(UsbTest, OpenFailurePostsNoticeAndHandsTheConnectedPrinterItsRecord)
{
    device = usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000);
    device->setOpenResult(kIOReturnNotPermitted);
    auto printer = std::make_shared<Product>();
    printer->setLocationID(0x01100000);
    MenuHelper::shared().setConnectDevice(printer);
    int notices = 0;
    QObject owner;
    NotificationCenter::shared().addObserver(&owner, UsbMonitor::kUSBOpenFaildNotification,
                                             [&](const Notification &) { ++notices; });

    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);

    EXPECT_EQ(notices, 1);
    ASSERT_EQ(delegate.received.size(), 1u);
    const auto &record = delegate.received.front();
    EXPECT_TRUE(record->isUsbOpenFail());
    EXPECT_EQ(record->dev(), nullptr);
    EXPECT_TRUE(monitor().getDeviceArray().empty());
    // Nothing can be sent through it.
    EXPECT_EQ(monitor().WriteSyncOnce(record, QByteArray("SSSCOMMTEST\r\n")), kIOReturnNoDevice);
}

// No printer was made the connected device here, so a failed open hands nothing over.
TEST_F(UsbTest, OpenFailureOfAnotherDeviceIsNotHandedOver)
{
    device = usb.backend().addDevice();
    device->setOpenResult(kIOReturnExclusiveAccess);
    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);
    EXPECT_TRUE(delegate.received.empty());
}

// Only the IN endpoint is bulk (type 2). The OUT endpoint is interrupt (type 3), so there is no
// bulk pair, nothing is handed over and the device is not left open.
TEST_F(UsbTest, InterfacesWithoutABulkPairHandNothingOver)
{
    device = usb.backend().addDevice();
    UsbInterfaceInfo onlyIn;
    onlyIn.endpoints.push_back({0x81, 2, 64});
    onlyIn.endpoints.push_back({0x02, 3, 64}); // interrupt OUT
    device->setInterfaces({onlyIn});
    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);
    EXPECT_TRUE(delegate.received.empty());
    EXPECT_FALSE(device->isOpen());
}

// Interface 0 has only an interrupt endpoint, so the monitor takes interface 1 with bulk 0x02/0x82
// and claims only that interface.
TEST_F(UsbTest, SecondInterfaceWithBulkPairIsUsed)
{
    device = usb.backend().addDevice();
    UsbInterfaceInfo control;
    control.number = 0;
    control.endpoints.push_back({0x83, 3, 8});
    device->setInterfaces({control, FakeUsbDevice::bulkPrinterInterface(1, 64, 0x02, 0x82)});
    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);
    ASSERT_EQ(delegate.received.size(), 1u);
    EXPECT_EQ(delegate.received.front()->interfaceNumber(), 1);
    EXPECT_EQ(delegate.received.front()->pipeOut(), 0x02);
    EXPECT_FALSE(device->isClaimed(0));
    EXPECT_TRUE(device->isClaimed(1));
}

// The record is opened by hand, skipping initWithVID. With no interfaces at all the answer is
// kIOReturnError, while a null record gives kIOReturnNoDevice.
TEST_F(UsbTest, FindInterfaceWithoutAnyInterfaceIsAnError)
{
    device = usb.backend().addDevice();
    device->setInterfaces({});
    auto record = std::make_shared<DeviceObject>();
    record->setDev(device);
    ASSERT_EQ(device->open(), kIOReturnSuccess);
    EXPECT_EQ(monitor().FindUSBInterface(record), kIOReturnError);
}

// The claim fails on the connected printer's device. The record is still handed over, marked
// isInterfaceOpenFail, and both the record and the fake end up closed.
TEST_F(UsbTest, ClaimFailureOfTheConnectedPrinterIsReported)
{
    device = usb.backend().addDevice();
    device->setClaimResult(kIOReturnExclusiveAccess);
    auto printer = std::make_shared<Product>();
    printer->setLocationID(0x01100000);
    MenuHelper::shared().setConnectDevice(printer);
    RecordingDelegate delegate;
    monitor().initWithVID(0x2E3C, 0x5750, &delegate);
    ASSERT_EQ(delegate.received.size(), 1u);
    EXPECT_TRUE(delegate.received.front()->isInterfaceOpenFail());
    EXPECT_FALSE(delegate.received.front()->isOpen());
    EXPECT_FALSE(device->isOpen());
}

TEST_F(UsbTest, WhileUpdatingOnlyTheLoaderIsHandled)
{
    // The loader is known by its vendor and product id and its name together.
    usb.backend().addDevice(0x2E3C, 0x5750, 0x01100000, QStringLiteral("Label Printer"));
    // Only this device has the right vid, pid and the name with a trailing space. The device at
    // 0x01100000 differs in name, the one at 0x01300000 in pid and the one at 0x01400000 in vid.
    usb.backend().addDevice(0x2E3C, 0x5750, 0x01200000, QStringLiteral("Label Printer "));
    usb.backend().addDevice(0x2E3C, 0x1234, 0x01300000, QStringLiteral("Label Printer "));
    usb.backend().addDevice(0x1111, 0x5750, 0x01400000, QStringLiteral("Label Printer "));
    monitor().setIsUpdate(true);
    std::vector<std::shared_ptr<DeviceObject>> connected;
    monitor().connect(0x2E3C, 0x5750, [&](const std::shared_ptr<DeviceObject> &d) { connected.push_back(d); });
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected.front()->locationID(), 0x01200000u);
}

TEST_F(UsbTest, WriteSyncSplitsAtThePacketSize)
{
    struct Case {
        int length;
        std::vector<int> writes;
    };
    // Each length is split into packets of 64 bytes. For example, 200 bytes go out as 64, 64, 64
    // and 8, and 65 bytes as 64 and 1.
    const Case cases[] = {{64, {64}}, {65, {64, 1}}, {1, {1}}, {200, {64, 64, 64, 8}}};
    for (const Case &c : cases) {
        usb.backend().clear();
        auto record = openPrinter(64);
        ASSERT_TRUE(record);
        const QByteArray bytes(c.length, 'x');
        EXPECT_EQ(monitor().WriteSync(record, bytes), kIOReturnSuccess) << c.length;
        std::vector<int> sizes;
        for (const QByteArray &w : device->writes())
            sizes.push_back(int(w.size()));
        EXPECT_EQ(sizes, c.writes) << c.length;
        // The chunks rejoined equal the input, so the order and content of the bytes are kept.
        EXPECT_EQ(device->writes().join(), bytes);
    }
}

// A chunked WriteSync stops at the first failed chunk (one write) and returns its error, but sets
// no latch, so the next WriteSyncOnce still goes through.
TEST_F(UsbTest, ChunkedWriteErrorIsReturnedWithoutLatching)
{
    auto record = openPrinter(64);
    ASSERT_TRUE(record);
    device->failNextWrites(1);
    EXPECT_EQ(monitor().WriteSync(record, QByteArray(100, 'x')), kIOReturnIOError);
    EXPECT_EQ(device->writeCount(), 1);
    EXPECT_FALSE(record->isWriteSyncOnceFailed());
    EXPECT_EQ(monitor().WriteSyncOnce(record, QByteArray("a")), kIOReturnSuccess);
}

// A failed WriteSyncOnce, a failed WriteAsync, or a WriteSync short enough for one packet sets the
// write latch.
TEST_F(UsbTest, FailedSingleOrAsyncWriteLatchesEveryLaterWrite)
{
    using Write = std::function<IOReturn(UsbMonitor &, const std::shared_ptr<DeviceObject> &)>;
    const std::pair<const char *, Write> failing[] = {
        {"WriteSyncOnce", [](UsbMonitor &m, const auto &d) { return m.WriteSyncOnce(d, QByteArray("x")); }},
        {"WriteAsync", [](UsbMonitor &m, const auto &d) { return m.WriteAsync(d, "x", 1); }},
        {"WriteSync short", [](UsbMonitor &m, const auto &d) { return m.WriteSync(d, QByteArray("x")); }},
    };
    for (const auto &[name, write] : failing) {
        usb.backend().clear();
        auto record = openPrinter();
        ASSERT_TRUE(record);
        device->failNextWrites(1, kIOUSBPipeStalled);
        EXPECT_EQ(write(monitor(), record), kIOUSBPipeStalled) << name;
        EXPECT_TRUE(record->isWriteSyncOnceFailed()) << name;

        // Transfers are cleared so that a write count of 0 proves the latched writes never reached
        // the fake. Reads still work afterwards.
        device->clearTransfers();
        EXPECT_EQ(monitor().WriteSyncOnce(record, QByteArray("x")), kIOReturnNoDevice) << name;
        EXPECT_EQ(monitor().WriteSync(record, QByteArray(65, 'x')), kIOReturnNoDevice) << name;
        EXPECT_EQ(monitor().WriteAsync(record, "x", 1), kIOReturnNoDevice) << name;
        EXPECT_EQ(device->writeCount(), 0) << name;
        // Reads are not affected by a failed write.
        device->queueReply("OK\r\n");
        QByteArray data;
        EXPECT_EQ(monitor().ReadSyncOnce(record, &data), kIOReturnSuccess) << name;
    }
}

// The failure of the non-blocking write is reported on the application thread, within 5000 ms, and
// it also sets the write latch.
TEST_F(UsbTest, NonBlockingWriteReportsFailureOnTheMainThreadAndLatches)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    device->failNextWrites(1, kIOReturnIOError);
    std::optional<IOReturn> result;
    bool onMain = false;
    monitor().writeAsync(record, QByteArray("SSSSELFTEST\r\n"), [&](IOReturn r) {
        result = r;
        onMain = QThread::currentThread() == qApp->thread();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_EQ(*result, kIOReturnIOError);
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(record->isWriteSyncOnceFailed());
    EXPECT_EQ(monitor().WriteSyncOnce(record, QByteArray("x")), kIOReturnNoDevice);
}

TEST_F(UsbTest, NonBlockingReadHandsBackTheBytes)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    device->queueReply("SSSGETSN:1\r\n");
    std::optional<QByteArray> got;
    monitor().readAsync(record, 500, [&](IOReturn r, const QByteArray &bytes) {
        EXPECT_EQ(r, kIOReturnSuccess);
        got = bytes;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 5000));
    EXPECT_EQ(*got, QByteArray("SSSGETSN:1\r\n"));
}

// A 10 ms read with no reply queued times out without latching. An I/O error latches reads: the
// next read answers kIOReturnNoDevice without reaching the fake, even with a reply queued, while
// writes still go through.
TEST_F(UsbTest, FailedReadLatchesReadsButAnEmptyReadDoesNot)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    QByteArray data;
    EXPECT_EQ(monitor().ReadSyncOnce(record, &data, 10), kIOReturnTimeout);
    EXPECT_FALSE(record->isReadSyncOnceFailed());

    device->failNextReads(1, kIOReturnIOError);
    EXPECT_EQ(monitor().ReadSyncOnce(record, &data), kIOReturnIOError);
    EXPECT_TRUE(record->isReadSyncOnceFailed());
    device->queueReply("late\r\n");
    const int reads = device->readCount();
    EXPECT_EQ(monitor().ReadSyncOnce(record, &data), kIOReturnNoDevice);
    EXPECT_EQ(device->readCount(), reads);
    EXPECT_EQ(monitor().WriteSyncOnce(record, QByteArray("x")), kIOReturnSuccess);
}

// One read returns at most maxPacketSizeIn bytes, so 100 queued bytes at 64 per packet come back
// as 64 and then 36.
TEST_F(UsbTest, ReadTakesAtMostOnePacket)
{
    auto record = openPrinter(64);
    ASSERT_TRUE(record);
    device->queueReply(QByteArray(100, 'r'));
    QByteArray data;
    ASSERT_EQ(monitor().ReadSyncOnce(record, &data), kIOReturnSuccess);
    EXPECT_EQ(data.size(), 64);
    ASSERT_EQ(monitor().ReadSyncOnce(record, &data), kIOReturnSuccess);
    EXPECT_EQ(data.size(), 36);
}

// Each transfer runs off the test thread with a timeout between 1 and 120000 ms.
TEST_F(UsbTest, TransfersRunOnTheWorkerWithFiniteTimeouts)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    QByteArray data;
    monitor().WriteSyncOnce(record, QByteArray("SSSCOMMTEST\r\n"));
    monitor().ReadSyncOnce(record, &data);
    monitor().ReadSyncOnce(record, &data, 100000000);
    monitor().WriteSync(record, QByteArray(1000, 'x'));
    const auto transfers = device->transfers();
    ASSERT_GE(transfers.size(), 4u);
    for (const Transfer &t : transfers) {
        EXPECT_NE(t.thread, std::this_thread::get_id());
        EXPECT_GT(t.timeoutMs, 0);
        EXPECT_LE(t.timeoutMs, 120000);
    }
    // transfers[2] is the read asked for with 100000000 ms, and its timeout is capped at
    // Usb::kMaxReadTimeoutMs.
    EXPECT_LE(transfers[2].timeoutMs, Usb::kMaxReadTimeoutMs);
}

// A null record, a never-opened record and an open record with no interface all answer
// kIOReturnNoDevice for every transfer, and ReadSyncOnce also empties the stale buffer.
TEST_F(UsbTest, OperationsWithoutAUsableDeviceAnswerNoDeviceAtOnce)
{
    auto closed = std::make_shared<DeviceObject>();
    auto noInterface = std::make_shared<DeviceObject>();
    noInterface->setIsOpen(true);
    const std::shared_ptr<DeviceObject> records[] = {nullptr, closed, noInterface};
    for (const auto &record : records) {
        QByteArray data("stale");
        EXPECT_EQ(monitor().ReadSyncOnce(record, &data), kIOReturnNoDevice);
        EXPECT_TRUE(data.isEmpty());
        EXPECT_EQ(monitor().ReadSyncOnce(record, &data, 1000), kIOReturnNoDevice);
        EXPECT_EQ(monitor().WriteSyncOnce(record, QByteArray("x")), kIOReturnNoDevice);
        EXPECT_EQ(monitor().WriteSync(record, QByteArray(100, 'x')), kIOReturnNoDevice);
        EXPECT_EQ(monitor().WriteAsync(record, "x", 1), kIOReturnNoDevice);
    }
    EXPECT_EQ(monitor().FindUSBInterface(nullptr), kIOReturnNoDevice);
}

// closeInterface and openInterface release and reclaim interface 0 of the connected printer.
// closeDevice closes both the record and the fake, and later writes answer kIOReturnNoDevice.
TEST_F(UsbTest, CloseDeviceClosesTheConnectedPrinter)
{
    auto record = openPrinter();
    ASSERT_TRUE(record);
    connectPrinter(record);
    monitor().closeInterface();
    EXPECT_FALSE(device->isClaimed(0));
    monitor().openInterface();
    EXPECT_TRUE(device->isClaimed(0));

    monitor().closeDevice();
    EXPECT_FALSE(record->isOpen());
    EXPECT_FALSE(device->isOpen());
    EXPECT_EQ(monitor().WriteSyncOnce(record, QByteArray("x")), kIOReturnNoDevice);
    monitor().closeDevice(); // a second close is harmless
}

// The delegate is destroyed at the end of the inner scope, and after that the monitor's delegate
// pointer reads null instead of dangling.
TEST_F(UsbTest, DelegateThatGoesAwayIsForgotten)
{
    {
        RecordingDelegate delegate;
        monitor().setDelegate(&delegate);
        EXPECT_EQ(monitor().delegate(), &delegate);
    }
    EXPECT_EQ(monitor().delegate(), nullptr);
}
