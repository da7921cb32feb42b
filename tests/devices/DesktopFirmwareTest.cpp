// Firmware into a desktop printer on the fake USB bus: the wire bytes of
// every block, the reports, and an interruption at any block.
#include "FirmwareImageSupport.h"

#include "devices/CRC16Tool.h"
#include "devices/DesktopPrinterUpdateTool.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/UsbMonitor.h"
#include "support/TestEnv.h"
#include "support/sim/SimBleCentral.h"
#include "support/usb/FakeUsbBackend.h"

#include <QDir>
#include <QFile>
#include "platform/SerialQueue.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using firmwaretest::Delegate;

using firmwaretest::imageOf;

// The boot loader on the fake bus: takes blocks (they arrive in 64-byte
// packets), answers each one, and reports the end of the update.
class FakeLoader {
public:
    // Accept answers the block with 0x03, Reject with 0x05, and Silent sends nothing back.
    enum class Answer { Accept, Reject, Silent };
    // Chooses the answer by block index, counted from 0. By default every block is accepted.
    std::function<Answer(int)> answerFor = [](int) { return Answer::Accept; };
    QList<QByteArray> blocks;
    // Bytes of the block still being assembled, carried over from one write to the next.
    QByteArray pending;

    // The answer to each write the fake device receives. "SSSUPDATE\r\n" and a lone 0x10 get no
    // reply, and a lone 0x07 is answered with "S" and then 0x09. Everything else counts as block
    // data, collected until a full wire block is in.
    FakeUsbDevice::Responder responder()
    {
        return [this](const QByteArray &written) -> QList<QByteArray> {
            if (written == "SSSUPDATE\r\n")
                return {};
            if (written == QByteArray(1, '\x07'))
                return {QByteArray("S"), QByteArray("\x09", 1)};
            if (written == QByteArray(1, '\x10'))
                return {};
            pending.append(written);
            if (pending.size() < DesktopPrinterUpdateTool::kWireBlockSize)
                return {};
            // Records exactly one wire block and starts the next one empty. The answer goes to the
            // index of the block just completed, blocks.size() - 1.
            blocks.append(pending.left(DesktopPrinterUpdateTool::kWireBlockSize));
            pending.clear();
            switch (answerFor(int(blocks.size()) - 1)) {
            case Answer::Accept: return {QByteArray("\x03", 1)};
            case Answer::Reject: return {QByteArray("\x05", 1)};
            case Answer::Silent: return {};
            }
            return {};
        };
    }
};

class DesktopFirmwareTest : public ::testing::Test {
protected:
    // Runs every test as a firmware update with poll and wait times cut to tens of milliseconds. A
    // block gets its answer within 300 ms or is treated as timed out. Then it plugs in one fake
    // printer.
    void SetUp() override
    {
        TestEnv::freshHome();
        MenuHelper::shared().setIsUpdateing(true);
        CMDTools::FirmwareTimings &t = CMDTools::firmwareTimings();
        t.pollMs = 10;
        t.blockAnswerTimeoutMs = 300;
        t.statusPollMs = 20;
        t.restartDelayMs = 20;
        tool.timings() = {20, 50, 30, 40, 3000};
        plugIn();
    }
    // Ends any transfer and restores the default timings. The USB queue and pending events run out
    // before the delegate and update flags are cleared, so late work cannot see a cleared state
    // halfway.
    void TearDown() override
    {
        CMDTools::endFirmwareTransfer();
        CMDTools::firmwareTimings() = {};
        UsbMonitor::queue().sync([] {});
        QCoreApplication::processEvents();
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
        UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
        MenuHelper::shared().setIsUpdateing(false);
        MenuHelper::shared().setConnectDevice(nullptr);
    }

    // Adds a fake device that answers through the loader. initWithVID hands the found device to a
    // local Delegate, whose pointer is dropped right away because the local goes out of scope. A
    // Product holding that USB object then becomes the connected device.
    void plugIn()
    {
        device = usb.backend().addDevice();
        device->setEmptyReadWaitMs(5);
        device->setResponder(loader.responder());
        Delegate delegate;
        UsbMonitor::sharedUsbMonitorManager().initWithVID(0x2E3C, 0x5750, &delegate);
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
        auto printer = std::make_shared<Product>();
        printer->setUsbObject(delegate.received);
        MenuHelper::shared().setConnectDevice(printer);
    }

    // Creates the folder of the tool's image path and replaces its contents. The ASSERT only
    // leaves this helper, not the test.
    void writeImage(const QByteArray &image)
    {
        QDir().mkpath(QFileInfo(tool.pathOfFile()).path());
        QFile f(tool.pathOfFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(image);
    }

    // An empty synchronous task returns once all earlier USB work on the queue has run.
    static void drainUsb() { UsbMonitor::queue().sync([] {}); }

    // Starts the update and collects every progress report. It waits until the state is Done or
    // Failed (callers check which), then lets the tool's timers and queued USB work finish so late
    // reports are included.
    QList<float> run(int timeoutMs = 5000)
    {
        QList<float> reports;
        tool.update([&](float v) { reports.append(v); });
        sim::runUntil([&] {
            return tool.state() == DesktopPrinterUpdateTool::State::Done
                || tool.state() == DesktopPrinterUpdateTool::State::Failed;
        }, timeoutMs);
        // Its last reports in, its time-outs over.
        EXPECT_TRUE(sim::runUntilTimersDone(tool));
        EXPECT_TRUE(sim::runQueued(drainUsb));
        return reports;
    }

    FakeUsbScope usb;
    std::shared_ptr<FakeUsbDevice> device;
    FakeLoader loader;
    DesktopPrinterUpdateTool tool;
};

} // namespace

TEST(CRC16Tool, CheckValues)
{
    // The check value for "123456789" is 0x374B, and wireBytes sends the high byte first. An empty
    // input gives 0xFFFF. The last two vectors are a first block of zeros and a later block of
    // 0xFF fill, each 2049 bytes.
    EXPECT_EQ(CRC16Tool::wireBytes("123456789"), QByteArray("\x37\x4B", 2));
    EXPECT_EQ(CRC16Tool::CRC16("123456789", 9), 0x374B);
    EXPECT_EQ(CRC16Tool::CRC16(nullptr, 0), 0xFFFF);
    EXPECT_EQ(CRC16Tool::wireBytes(QByteArray(1, '\x01') + QByteArray(2048, '\0')), QByteArray("\x3E\xA0", 2));
    EXPECT_EQ(CRC16Tool::wireBytes(QByteArray(1, '\x55') + QByteArray(2048, '\xFF')), QByteArray("\xC1\xDF", 2));
}

TEST_F(DesktopFirmwareTest, ImagesGoOutBlockByBlock)
{
    struct Case {
        int size;
        QList<int> lastBlockData; // image bytes in the final block
        QList<float> progress;
    };
    // One report is expected per block before the last, each 60 × 2048·k / size (10000 bytes gives
    // 60 × 2048 / 10000 = 12.288 per block), followed by 65 and 70. A 100-byte image fits one
    // block and has no block reports.
    const Case cases[] = {
        {10000, {1808}, {12.288f, 24.576f, 36.864f, 49.152f}},
        {8192, {0}, {15, 30, 45, 60}},
        {3000, {952}, {40.96f}},
        {2048, {0}, {60}},
        {100, {100}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        loader.blocks.clear();
        const QByteArray image = imageOf(c.size);
        writeImage(image);
        const QList<float> reports = run();
        ASSERT_EQ(tool.state(), DesktopPrinterUpdateTool::State::Done);
        ASSERT_EQ(reports.size(), c.progress.size() + 2);
        for (int i = 0; i < c.progress.size(); ++i)
            EXPECT_NEAR(reports[i], c.progress[i], 0.001);
        EXPECT_EQ(reports.mid(c.progress.size()), (QList<float>{65, 70}));

        // size / 2048 + 1 blocks, so an exact multiple still gets an extra block: 8192 bytes gives
        // 5 blocks, the last holding no image bytes.
        ASSERT_EQ(loader.blocks.size(), c.size / 2048 + 1);
        for (int i = 0; i < loader.blocks.size(); ++i) {
            const QByteArray &block = loader.blocks[i];
            // 2051 = one header byte + 2048 data bytes + 2 CRC bytes. The header is 0x01 for the
            // first block and 0x55 after that.
            ASSERT_EQ(block.size(), 2051);
            EXPECT_EQ(uchar(block[0]), i == 0 ? 0x01 : 0x55);
            EXPECT_EQ(block.right(2), CRC16Tool::wireBytes(block.left(2049)));
            EXPECT_EQ(block, DesktopPrinterUpdateTool::blockAt(image, qint64(i) * 2048));
            const QByteArray data = block.mid(1, 2048);
            // The image bytes that fall in this block, for example 10000 − 4 × 2048 = 1808 in
            // block 4. The rest of the 2048 is filled with 0xFF.
            const int real = std::min(2048, c.size - i * 2048);
            EXPECT_EQ(data.left(real), image.mid(i * 2048, real));
            EXPECT_EQ(data.mid(real), QByteArray(2048 - real, '\xFF'));
        }
        // The final write is the single 0x10 byte, which the loader accepts without a reply.
        EXPECT_EQ(device->writes().last(), QByteArray(1, '\x10'));
        EXPECT_FALSE(UsbMonitor::sharedUsbMonitorManager().isUpdate());
        device->clearTransfers();
    }
}

TEST_F(DesktopFirmwareTest, AnEmptyImageIsRefused)
{
    writeImage({});
    // An empty image reports −100 once, and nothing is written to the device.
    EXPECT_EQ(run(), QList<float>{-100});
    EXPECT_EQ(device->writeCount(), 0);
}

TEST_F(DesktopFirmwareTest, AnInterruptionAtAnyBlockFailsOnceAndARetrySucceeds)
{
    enum class Fault { WriteError, Reject, NoAnswer, Removed, Cancel };
    const QByteArray image = imageOf(10000); // five blocks
    writeImage(image);
    // Five faults at each of five blocks. Write errors (the next three writes fail), removal and
    // cancel are injected when the tool announces it is sending that block. Reject and no answer
    // come from the loader's reply.
    for (const Fault fault : {Fault::WriteError, Fault::Reject, Fault::NoAnswer, Fault::Removed, Fault::Cancel}) {
        for (int at = 0; at < 5; ++at) {
            SCOPED_TRACE(testing::Message() << "fault " << int(fault) << " at block " << at);
            loader.blocks.clear();
            loader.answerFor = [&](int index) {
                if (index != at)
                    return FakeLoader::Answer::Accept;
                if (fault == Fault::Reject)
                    return FakeLoader::Answer::Reject;
                if (fault == Fault::NoAnswer)
                    return FakeLoader::Answer::Silent;
                return FakeLoader::Answer::Accept;
            };
            auto connection = QObject::connect(&tool, &DesktopPrinterUpdateTool::blockSending, [&](int index) {
                if (index != at)
                    return;
                if (fault == Fault::WriteError)
                    device->failNextWrites(3);
                else if (fault == Fault::Removed)
                    usb.backend().removeDevice(device->info().locationID);
                else if (fault == Fault::Cancel)
                    tool.cancel();
            });
            const QList<float> reports = run();
            QObject::disconnect(connection);
            EXPECT_EQ(tool.state(), DesktopPrinterUpdateTool::State::Failed);
            // A failure reports −100 exactly once and last, and never reaches the 65 report.
            EXPECT_EQ(std::count(reports.begin(), reports.end(), -100.0f), 1);
            EXPECT_EQ(reports.last(), -100.0f);
            EXPECT_FALSE(reports.contains(65.0f));
            // Nothing more reaches the printer.
            const int writes = device->writeCount();
            ASSERT_TRUE(sim::runUntil([] { return !CMDTools::isPolling(); }, 5000));
            ASSERT_TRUE(sim::runUntilTimersDone(tool));
            ASSERT_TRUE(sim::runQueued(drainUsb));
            EXPECT_EQ(device->writeCount(), writes);
            EXPECT_FALSE(CMDTools::isPolling());
            EXPECT_FALSE(UsbMonitor::sharedUsbMonitorManager().isUpdate());

            // A second attempt from block 0 sends the same bytes and ends.
            if (fault == Fault::Removed)
                plugIn();
            // The retry starts from block 0 with a fresh loader and must send the same five blocks
            // byte for byte.
            loader.answerFor = [](int) { return FakeLoader::Answer::Accept; };
            loader.blocks.clear();
            loader.pending.clear();
            device->clearTransfers();
            const QList<float> again = run();
            EXPECT_EQ(tool.state(), DesktopPrinterUpdateTool::State::Done);
            EXPECT_EQ(again.mid(again.size() - 2), (QList<float>{65, 70}));
            ASSERT_EQ(loader.blocks.size(), 5);
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(loader.blocks[i], DesktopPrinterUpdateTool::blockAt(image, qint64(i) * 2048));
            loader.blocks.clear();
        }
    }
}

TEST_F(DesktopFirmwareTest, BlockZeroGoesOutOnceWhateverAsksForIt)
{
    writeImage(imageOf(5000));
    QList<float> reports;
    // A 100 ms boot-loader wait, so both notices below arrive while the tool is still waiting.
    tool.timings().bootLoaderWaitMs = 100;
    tool.update([&](float v) { reports.append(v); });
    ASSERT_TRUE(sim::runUntil([&] { return tool.state() == DesktopPrinterUpdateTool::State::WaitingForBootLoader; }));
    NotificationCenter::shared().post(QString::fromLatin1(DesktopPrinterUpdateTool::kReloadConnectNotification));
    NotificationCenter::shared().post(QString::fromLatin1(DesktopPrinterUpdateTool::kReloadConnectNotification));
    ASSERT_TRUE(sim::runUntil([&] { return tool.state() == DesktopPrinterUpdateTool::State::Done; }));
    // Past the boot loader's wait: the second notice started nothing.
    ASSERT_TRUE(sim::runUntilTimersDone(tool));
    ASSERT_TRUE(sim::runQueued(drainUsb));
    int firstBlocks = 0;
    for (const QByteArray &b : loader.blocks)
        firstBlocks += uchar(b[0]) == 0x01;
    EXPECT_EQ(firstBlocks, 1);
    // 5000 / 2048 + 1 = 3 blocks, with only one carrying the 0x01 header: the second notice did
    // not restart the transfer.
    EXPECT_EQ(loader.blocks.size(), 3);
}
