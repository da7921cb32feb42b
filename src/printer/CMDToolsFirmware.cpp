/*
 * Sends a firmware image to a printer over USB one block at a time, then watches the update and
 * restarts the printer. sendBinFileByDeviceObject writes a block on the USB queue. When the write
 * succeeds, a poll timer starts and timerAction reads the answer. It passes the answer to
 * checkDataWithBLEPrinter or checkDataWithOnlyUsbPrinter, which settle the block through
 * reportBlock. After that, checkUpdateStatusByDeviceObject, checkActionByDeviceObject and
 * restartPrinterByDeviceObject chain delayed reads and a restart write. All of them share one
 * FirmwareState, and each deferred stage carries the transfer number it began with and quits once
 * endFirmwareTransfer has bumped it.
 */
#include "printer/CMDTools.h"

#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/IOTools.h"
#include "printer/usb/UsbMonitor.h"
#include "util/DzLanguage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace {

// State shared by the whole transfer: the callback and device of the block awaiting its answer,
// the answer bytes gathered so far, and retry counters for writes, status polls and restarts.
struct FirmwareState {
    CMDTools::FirmwareTimings timings;
    QTimer *poll = nullptr;
    std::function<void(bool)> blockCallBack;
    std::shared_ptr<DeviceObject> device;
    QByteArray answers;
    int failedWrites = 0;
    bool plainAnswers = false;
    bool readInFlight = false;
    bool loneByte = false; // one byte without a line end: whole unless more follows
    qint64 pollStartedMs = 0;
    quint64 transfer = 0; // bumped when a transfer ends, so late work drops out
    std::function<void(QString)> statusCallBack;
    int statusPolls = 0;
    int restartTries = 0;
};

// A function-local static, created on first call; every caller gets the same object.
FirmwareState &fw()
{
    static FirmwareState state;
    return state;
}

// True only when a printer is connected and reports itself as Bluetooth; this chooses the answer
// parser and enables the lone-byte rule.
bool connectedPrinterIsBT()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    return printer && printer->isBT();
}

// Calls the block kept for the block in flight once.
void reportBlock(bool accepted)
{
    // std::exchange empties the stored callback before calling it, so a second report for the same
    // block, or a callback that starts the next block, finds nothing left.
    if (auto block = std::exchange(fw().blockCallBack, nullptr))
        block(accepted);
}

void reportStatus(const QString &text)
{
    if (fw().statusCallBack)
        fw().statusCallBack(text);
}

void writeBlock(const std::shared_ptr<DeviceObject> &device, const QByteArray &data,
                std::function<void(bool)> callBack, quint64 transfer)
{
    // The write runs on the USB monitor queue, and its result is handled on the main queue, where
    // FirmwareState is changed.
    UsbMonitor::queue().async([device, data, callBack, transfer] {
        const IOReturn result =
            IOTools::sendCMDLongDataSupportWithDeviceObject(device, CMDInfo::getInfoByCMD(data));
        MainQueue::async([device, data, callBack, transfer, result] {
            FirmwareState &s = fw();
            // The transfer ended while this write was under way, so the result is dropped and the
            // callback is never called.
            if (s.transfer != transfer)
                return;
            if (result == kIOReturnSuccess) {
                s.failedWrites = 0;
                s.blockCallBack = callBack;
                s.device = device;
                s.answers.clear();
                s.loneByte = false;
                CMDTools::addTimer();
                // Ask for the answer at once: the printer usually has it
                // ready, and the next block need not wait for the poll.
                CMDTools::timerAction();
                return;
            }
            // noted is the count before this failure: 0 and 1 retry the same block, so a block is
            // written at most three times before it fails.
            const int noted = s.failedWrites++;
            if (noted <= 1) {
                writeBlock(device, data, callBack, transfer);
                return;
            }
            // The third failure in a row: the block written with it hears of it.
            CMDTools::removeTimer();
            // Cleared so that a pending poll tick cannot report this block a second time.
            s.blockCallBack = nullptr;
            if (callBack)
                callBack(false);
        });
    });
}

} // namespace

CMDTools::FirmwareTimings &CMDTools::firmwareTimings()
{
    return fw().timings;
}

// Returns -1 for no bytes, otherwise the status byte. That is the first byte for plain answers or
// answers under three bytes, and otherwise the byte before the last two; for example, a five-byte
// answer gives the byte at index 2.
int CMDTools::firmwareStatusByte(const QByteArray &answer, bool plainAnswers)
{
    if (answer.isEmpty())
        return -1;
    if (plainAnswers || answer.size() == 1 || answer.size() < 3)
        return uchar(answer[0]);
    return uchar(answer[answer.size() - 3]);
}

void CMDTools::sendBinFileByDeviceObject(const std::shared_ptr<DeviceObject> &device, const QByteArray &fileData,
                                         std::function<void(bool)> callBack)
{
    // A new block replaces the poll of the one before.
    removeTimer();
    // The previous block's callback is dropped without being called.
    fw().blockCallBack = nullptr;
    // Passes the current transfer number, so endFirmwareTransfer during the write cancels it.
    writeBlock(device, fileData, std::move(callBack), fw().transfer);
}

void CMDTools::addTimer()
{
    FirmwareState &s = fw();
    // The timer is made once, parented to the application, and reused for every block.
    if (!s.poll) {
        s.poll = new QTimer(QCoreApplication::instance());
        QObject::connect(s.poll, &QTimer::timeout, [] { timerAction(); });
    }
    s.poll->stop();
    s.poll->start(s.timings.pollMs);
    // Marks the start of this block's wait; timerAction compares against it, so each addTimer
    // restarts the answer time-out.
    s.pollStartedMs = QDateTime::currentMSecsSinceEpoch();
}

void CMDTools::removeTimer()
{
    if (fw().poll)
        fw().poll->stop();
}

bool CMDTools::isPolling()
{
    return fw().poll && fw().poll->isActive();
}

void CMDTools::timerAction()
{
    FirmwareState &s = fw();
    // Checked before anything else. For example, with blockAnswerTimeoutMs 3000, the first tick
    // more than 3000 ms after addTimer fails the block even while a read is still pending.
    if (QDateTime::currentMSecsSinceEpoch() - s.pollStartedMs > s.timings.blockAnswerTimeoutMs) {
        // The printer never answered this block.
        removeTimer();
        reportBlock(false);
        return;
    }
    // There is no device until a block's write has succeeded, and a pending read blocks a second
    // one.
    if (s.readInFlight || !s.device)
        return;
    s.readInFlight = true;
    const quint64 transfer = s.transfer;
    // Keeps the read time-out under the poll interval; for example, pollMs 100 gives 80, and any
    // pollMs up to 21 gives the floor of 1.
    const int timeout = std::max(1, s.timings.pollMs - 20);
    UsbMonitor::sharedUsbMonitorManager().readAsync(s.device, timeout, [transfer](IOReturn result, const QByteArray &bytes) {
        FirmwareState &st = fw();
        st.readInFlight = false;
        // Drops answers from a cancelled transfer and answers that arrive after the block was
        // decided and the timer stopped.
        if (st.transfer != transfer || !isPolling())
            return;
        if (result != kIOReturnSuccess || bytes.isEmpty()) {
            // Nothing followed the single byte: that byte was the answer.
            if (st.loneByte && connectedPrinterIsBT()) {
                removeTimer();
                reportBlock(true);
            }
            return;
        }
        const ReceiveDataInfo info = ReceiveDataInfo::getInfoByData(bytes);
        if (connectedPrinterIsBT()) {
            checkDataWithBLEPrinter(info);
        } else {
            // Remembered for the status stage, where firmwareStatusByte then reads the first byte.
            st.plainAnswers = true;
            checkDataWithOnlyUsbPrinter(info);
        }
    });
}

void CMDTools::checkDataWithOnlyUsbPrinter(const ReceiveDataInfo &info)
{
    const QByteArray &bytes = info.data();
    // Answers are ignored unless the menu helper reports an update in progress.
    if (!MenuHelper::shared().isUpdateing() || bytes.isEmpty())
        return;
    // 0x03 accepts the block and ends the poll, 0x05 rejects it, and any other first byte is
    // ignored.
    if (uchar(bytes[0]) == 0x03) {
        removeTimer();
        reportBlock(true);
    } else if (uchar(bytes[0]) == 0x05) {
        // Rejected; the poll reads on until the panel moves on, but the
        // block has had its answer.
        reportBlock(false);
    }
}

void CMDTools::checkDataWithBLEPrinter(const ReceiveDataInfo &info)
{
    const QByteArray &bytes = info.data();
    if (!MenuHelper::shared().isUpdateing() || bytes.isEmpty())
        return;
    FirmwareState &s = fw();
    // The line end is checked on the newest chunk only, but the status is read from everything
    // gathered since the write, so a split answer still parses. For example, chunk 0x03 then chunk
    // CR LF gives three bytes with 0x03 at index 0.
    const bool endsLine = bytes.size() >= 2 && bytes.endsWith("\r\n");
    s.answers.append(bytes);
    bool accepted = false;
    if (endsLine) {
        // A bare line end with no status byte counts as accepted.
        if (s.answers.size() == 2) {
            accepted = true;
        } else {
            const int status = uchar(s.answers[s.answers.size() - 3]);
            if (status == 0x03) {
                accepted = true;
            } else if (status == 0x05 || status == 0x09) {
                // 0x05 and 0x09 reject the block but leave the timer running, as the USB path
                // does.
                reportBlock(false);
                return;
            } else {
                // Any other status keeps the poll going until a decisive line arrives or the
                // time-out passes.
                return;
            }
        }
    } else {
        // A status byte whose line end may still be on its way.
        s.loneByte = s.answers.size() == 1;
        return;
    }
    if (accepted) {
        removeTimer();
        reportBlock(true);
    }
}

void CMDTools::checkUpdateStatusByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                               std::function<void(QString)> statusCallBack)
{
    FirmwareState &s = fw();
    s.statusCallBack = std::move(statusCallBack);
    const quint64 transfer = s.transfer;
    const bool plain = s.plainAnswers;
    UsbMonitor::queue().async([device, transfer, plain] {
        const ReceiveDataInfo info =
            IOTools::defaultQueryInfoWithDeviceObject(device, CMDInfo::getInfoByCMD(QByteArray(1, '\x07')));
        MainQueue::async([device, transfer, plain, bytes = info.data()] {
            if (fw().transfer != transfer || bytes.isEmpty())
                return;
            const int status = firmwareStatusByte(bytes, plain);
            // Only these two statuses start the watch loop; any other reply ends the status stage
            // without a report.
            if (status == 'S' || status == 0x08) {
                fw().statusPolls = 0;
                checkActionByDeviceObject(device);
            }
        });
    });
}

void CMDTools::checkActionByDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    const quint64 transfer = fw().transfer;
    // Each round waits statusPollMs before reading, so the loop is a chain of delayed calls rather
    // than a timer.
    MainQueue::after(fw().timings.statusPollMs, [device, transfer] {
        FirmwareState &s = fw();
        if (s.transfer != transfer)
            return;
        // The counter is reset only when checkUpdateStatusByDeviceObject starts the loop, so with
        // statusPollLimit 10 the eleventh round reports and stops.
        if (++s.statusPolls > s.timings.statusPollLimit) {
            reportStatus(DzLanguage::stringForKey("烧录失败"));
            return;
        }
        const bool plain = s.plainAnswers;
        UsbMonitor::sharedUsbMonitorManager().readAsync(
            device, 1000, [device, transfer, plain](IOReturn result, const QByteArray &bytes) {
                if (fw().transfer != transfer)
                    return;
                if (result != kIOReturnSuccess || bytes.isEmpty()) {
                    // An empty or failed read schedules the next round without reporting.
                    checkActionByDeviceObject(device);
                    return;
                }
                const int status = firmwareStatusByte(bytes, plain);
                // 0x08 or 0x09 reports a status text, resets the restart counter and schedules the
                // restart. Any other status reports the text also used at the poll limit and polls
                // again, still counting towards that limit.
                if (status == 0x08 || status == 0x09) {
                    reportStatus(DzLanguage::stringForKey("烧录成功"));
                    fw().restartTries = 0;
                    restartPrinterByDeviceObject(device);
                } else {
                    reportStatus(DzLanguage::stringForKey("烧录失败"));
                    checkActionByDeviceObject(device);
                }
            });
    });
}

void CMDTools::restartPrinterByDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    const quint64 transfer = fw().transfer;
    // Waits restartDelayMs before each write, retries included.
    MainQueue::after(fw().timings.restartDelayMs, [device, transfer] {
        if (fw().transfer != transfer)
            return;
        UsbMonitor::sharedUsbMonitorManager().writeAsync(device, QByteArray(1, '\x10'), [device, transfer](IOReturn result) {
            FirmwareState &s = fw();
            if (s.transfer != transfer)
                return;
            if (result == kIOReturnSuccess) {
                reportStatus(DzLanguage::stringForKey("打印机重启中..."));
                return;
            }
            // restartTries was reset to 0, so with a limit of 3 the write is tried three times in
            // all; later failures are not reported.
            if (++s.restartTries < s.timings.restartTries)
                restartPrinterByDeviceObject(device);
        });
    });
}

void CMDTools::endFirmwareTransfer()
{
    FirmwareState &s = fw();
    removeTimer();
    // Bumping the number makes every queued write, read and delayed call of this transfer return
    // without effect.
    ++s.transfer;
    s.blockCallBack = nullptr;
    s.statusCallBack = nullptr;
    s.device.reset();
    s.answers.clear();
    s.loneByte = false;
    s.failedWrites = 0;
    // Cleared so the next transfer's first tick can read even if a read from this one is still
    // out; that read's result is dropped by the number check.
    s.readInFlight = false;
}
