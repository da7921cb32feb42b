/*
 * Drives a desktop printer firmware update as a chain of states on the main thread. update opens
 * the image, and writeStart sends the start command on the USB worker after a timer delay. Either
 * the reload notification or the boot-loader timer then starts the blocks, and blockAnswered sends
 * each next block once the previous one is accepted. After the final block, statusText waits for
 * the printer's restart or failure text. Each asynchronous answer carries the m_generation value
 * from when it was issued. finish and fail bump that value, so late answers from an ended transfer
 * are dropped.
 */
#include "devices/DesktopPrinterUpdateTool.h"

#include "devices/CRC16Tool.h"
#include "platform/NotificationCenter.h"
#include "platform/Paths.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/IOTools.h"
#include "printer/usb/UsbMonitor.h"
#include "util/DzLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

// The default minimum level is warning, so the qCInfo message in update is hidden unless logging
// rules enable info for this category.
Q_LOGGING_CATEGORY(lcDesktopUpdate, "tabrino.firmware.desktop", QtWarningMsg)

namespace {

} // namespace

DesktopPrinterUpdateTool::DesktopPrinterUpdateTool(QObject *parent)
    : QObject(parent)
    , m_path(defaultImagePath())
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // The boot loader's notice arrives as this notification. reload ignores it outside
    // WaitingForBootLoader.
    NotificationCenter::shared().addObserver(this, QString::fromLatin1(kReloadConnectNotification),
                                             [this](const Notification &) { reload(); });
}

DesktopPrinterUpdateTool::~DesktopPrinterUpdateTool()
{
    if (isRunning()) {
        // Dropped mid-transfer: nothing more goes to the printer.
        ++m_generation;
        CMDTools::endFirmwareTransfer();
        UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
    }
}

QString DesktopPrinterUpdateTool::defaultImagePath()
{
    return QDir(Paths::documentsFolder()).filePath(QStringLiteral("BinData/xxx.bin"));
}

QByteArray DesktopPrinterUpdateTool::frame(const QByteArray &data, bool first)
{
    QByteArray block;
    block.reserve(kWireBlockSize);
    // The header byte is 0x01 for the block at offset 0 and 0x55 for every later one.
    block.append(char(first ? 0x01 : 0x55));
    block.append(data.left(kBlockSize));
    // Pads to 1 + 2048 bytes. With 904 data bytes, 1144 bytes of 0xFF are added.
    if (block.size() < 1 + kBlockSize)
        block.append(QByteArray(1 + kBlockSize - block.size(), char(0xFF)));
    // The CRC covers the header and the padded data, giving 2051 bytes in all.
    block.append(CRC16Tool::wireBytes(block));
    return block;
}

QByteArray DesktopPrinterUpdateTool::blockAt(const QByteArray &image, qint64 offset)
{
    // An offset at or past the end gives an empty, all-0xFF block.
    return frame(offset < image.size() ? image.mid(offset, kBlockSize) : QByteArray(), offset == 0);
}

bool DesktopPrinterUpdateTool::isRunning() const
{
    return m_state != State::Idle && m_state != State::Done && m_state != State::Failed;
}

void DesktopPrinterUpdateTool::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

std::shared_ptr<DeviceObject> DesktopPrinterUpdateTool::device() const
{
    const auto &printer = MenuHelper::shared().connectDevice();
    return printer ? printer->usbObject() : nullptr;
}

void DesktopPrinterUpdateTool::report(float value)
{
    if (m_callBack)
        m_callBack(value);
}

void DesktopPrinterUpdateTool::update(UpdateCallBack callBack)
{
    if (isRunning())
        return;
    m_callBack = std::move(callBack);
    ++m_generation;
    m_sendFileSize = 0;
    m_allFileSize = 0;
    m_firstBlockSent = false;
    m_timer->stop();
    m_file.close();
    m_file.setFileName(m_path);
    setState(State::Starting);
    // The size is capped at INT_MAX because m_allFileSize and m_sendFileSize are qint32.
    if (!m_file.open(QIODevice::ReadOnly) || m_file.size() <= 0 || m_file.size() > INT_MAX) {
        // No image, or an empty one: nothing to give the printer.
        qCInfo(lcDesktopUpdate) << "no usable firmware image" << m_path;
        fail();
        return;
    }
    m_allFileSize = qint32(m_file.size());
    writeStart(1);
}

void DesktopPrinterUpdateTool::writeStart(int attempt)
{
    const auto target = device();
    if (!target) {
        fail();
        return;
    }
    const quint64 generation = m_generation;
    QPointer<DesktopPrinterUpdateTool> self(this);
    auto written = [self, generation, attempt](bool ok) {
        if (!self || self->m_generation != generation || self->m_state != State::Starting)
            return;
        if (!ok) {
            // A failed start command is retried once, startRetryMs later, with attempt 2. A second
            // failure ends the transfer.
            if (attempt >= 2) {
                self->fail();
                return;
            }
            self->m_timer->disconnect();
            connect(self->m_timer, &QTimer::timeout, self, [self] { self->writeStart(2); });
            self->m_timer->start(self->m_timings.startRetryMs);
            return;
        }
        // Once the command is written, the monitor is told an update is running. The
        // bootLoaderWaitMs timer then calls reload if no notice came first.
        UsbMonitor::sharedUsbMonitorManager().setIsUpdate(true);
        self->setState(State::WaitingForBootLoader);
        self->m_timer->disconnect();
        connect(self->m_timer, &QTimer::timeout, self, [self] { self->reload(); });
        self->m_timer->start(self->m_timings.bootLoaderWaitMs);
    };
    // The pause before "SSSUPDATE" is a timer; the write runs on the USB worker.
    m_timer->disconnect();
    // Both the delay timer and the USB write capture target, so the device object lives until the
    // write ends. The result is handed back to the main thread.
    connect(m_timer, &QTimer::timeout, this, [target, written] {
        UsbMonitor::queue().async([target, written] {
            const bool ok = IOTools::r_sendCMDWithDeviceObject(target, CMDInfo::textCommand(QString::fromLatin1(CMDTools::kUpdate)))
                == kIOReturnSuccess;
            MainQueue::async([written, ok] { written(ok); });
        });
    });
    m_timer->start(m_timings.startDelayMs);
}

void DesktopPrinterUpdateTool::reload()
{
    // Block 0 goes out once per transfer, whichever comes first: the boot
    // loader's notice or the timer.
    if (m_state != State::WaitingForBootLoader || m_firstBlockSent)
        return;
    m_timer->stop();
    m_firstBlockSent = true;
    setState(State::SendingBlock);
    sendBlock();
}

void DesktopPrinterUpdateTool::sendBlock()
{
    const auto target = device();
    if (!target || !target->isOpen()) {
        fail();
        return;
    }
    const qint64 remaining = qint64(m_allFileSize) - m_sendFileSize;
    // Fewer than 2048 bytes left marks this as the last block. For a 5000-byte image, the blocks
    // start at 0, 2048 and 4096, and the third (904 bytes) is final. For a 4096-byte image, the
    // block at 4096 has no data and goes out as pure padding.
    if (remaining < kBlockSize)
        setState(State::FinalBlock);
    // Reads from the file on every block, at the offset of the first unsent byte.
    if (!m_file.seek(m_sendFileSize)) {
        fail();
        return;
    }
    const QByteArray data = remaining > 0 ? m_file.read(std::min<qint64>(remaining, kBlockSize)) : QByteArray();
    if (remaining > 0 && data.size() != std::min<qint64>(remaining, kBlockSize)) {
        fail(); // the image changed or cannot be read
        return;
    }
    emit blockSending(m_sendFileSize / kBlockSize);
    // A listener of blockSending may have called cancel.
    if (!isRunning())
        return; // ended by a listener
    const quint64 generation = m_generation;
    QPointer<DesktopPrinterUpdateTool> self(this);
    // Only the block at offset 0 gets the 0x01 header.
    CMDTools::sendBinFileByDeviceObject(target, frame(data, m_sendFileSize == 0), [self, generation](bool accepted) {
        if (self && self->m_generation == generation)
            self->blockAnswered(accepted);
    });
}

void DesktopPrinterUpdateTool::blockAnswered(bool accepted)
{
    if (!accepted) {
        fail();
        return;
    }
    if (m_state == State::FinalBlock) {
        report(65);
        setState(State::Asking);
        const quint64 generation = m_generation;
        QPointer<DesktopPrinterUpdateTool> self(this);
        m_timer->disconnect();
        // If no status text ends the wait within statusWaitMs, the transfer fails.
        connect(m_timer, &QTimer::timeout, this, [this] { fail(); });
        m_timer->start(m_timings.statusWaitMs);
        CMDTools::checkUpdateStatusByDeviceObject(device(), [self, generation](const QString &text) {
            if (self && self->m_generation == generation)
                self->statusText(text);
        });
        return;
    }
    m_sendFileSize += kBlockSize;
    // Maps the bytes sent onto 0 to 60. For 5000 bytes, the reports are 24.576 after block 0 and
    // 49.152 after block 1.
    report(float(m_sendFileSize) * 100 / m_allFileSize * 60 / 100);
    sendBlock();
}

void DesktopPrinterUpdateTool::statusText(const QString &text)
{
    if (m_state != State::Asking)
        return;
    // Compares against the localized texts. Any other text leaves the state unchanged, and the
    // status timer keeps running.
    if (text == DzLanguage::stringForKey("打印机重启中...")) {
        setState(State::Restarting);
        m_timer->disconnect();
        connect(m_timer, &QTimer::timeout, this, [this] {
            report(70);
            finish();
        });
        // The 70 report comes restartReportMs after the restart text, then the transfer ends as
        // done.
        m_timer->start(m_timings.restartReportMs);
    } else if (text == DzLanguage::stringForKey("烧录失败")) {
        fail();
    }
}

void DesktopPrinterUpdateTool::finish()
{
    ++m_generation;
    m_timer->stop();
    m_file.close();
    CMDTools::endFirmwareTransfer();
    UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
    setState(State::Done);
}

void DesktopPrinterUpdateTool::fail()
{
    // Does nothing once the transfer has ended or before it started, so -100 is reported at most
    // once per transfer.
    if (m_state == State::Failed || m_state == State::Done || m_state == State::Idle)
        return;
    ++m_generation;
    m_timer->stop();
    m_file.close();
    CMDTools::endFirmwareTransfer();
    UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
    setState(State::Failed);
    report(-100);
}

void DesktopPrinterUpdateTool::cancel()
{
    fail();
}
