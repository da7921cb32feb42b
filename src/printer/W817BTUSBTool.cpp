/*
 * Runs the label-roll query over USB for one vendor/product pair. connectW817BT opens the device
 * through the USB monitor, and usbDidPlunIn stores it and may start a reader thread. getUSBRFID
 * writes the query, and the reader posts each read to deliver on the main queue. Pending blocks
 * are taken with std::exchange, so each runs at most once, whichever of success, failure, time-out
 * or disconnect comes first. m_replySerial lets late callbacks of an earlier request be ignored.
 */
#include "printer/W817BTUSBTool.h"

#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/SmallLabelQuery.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcRollUsb, "tabrino.roll.usb", QtWarningMsg)

namespace {

bool usbToolInBleMode()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    return printer && printer->isBLEMode();
}

} // namespace

W817BTUSBTool &W817BTUSBTool::shared()
{
    static W817BTUSBTool *instance = new W817BTUSBTool;
    return *instance;
}

W817BTUSBTool::W817BTUSBTool(QObject *parent)
    : QObject(parent)
{
    NotificationCenter::shared().addObserver(
        this, QString::fromLatin1(UsbMonitor::kUSBOpenFaildNotification),
        [this](const Notification &) { openFaildNotification(); });
}

W817BTUSBTool::~W817BTUSBTool()
{
    stopReader();
    if (m_reader.joinable())
        m_reader.join();
}

void W817BTUSBTool::connectW817BT(std::function<void()> block)
{
    m_connectBlock = block;
    // In BLE mode the block is answered at once, without touching USB.
    if (usbToolInBleMode()) {
        if (auto pending = std::exchange(m_connectBlock, nullptr))
            pending();
        return;
    }
    if (m_isOnConnect) {
        if (block)
            block();
        return;
    }
    UsbMonitor::sharedUsbMonitorManager().initWithVID(kVendorId, kProductId, this, true);
    // No such device attached: the request still gets its answer.
    if (!m_isOnConnect) {
        if (auto pending = std::exchange(m_connectBlock, nullptr))
            pending();
    }
}

void W817BTUSBTool::usbDidPlunIn(const std::shared_ptr<DeviceObject> &device)
{
    m_device = device;
    if (const auto &printer = MenuHelper::shared().connectDevice())
        printer->setUsbObject(device);
    // Connected only when a device came and its open did not fail; the pending block runs either
    // way.
    m_isOnConnect = device && !device->isUsbOpenFail();
    if (auto pending = std::exchange(m_connectBlock, nullptr))
        pending();
    startBackgroundThread();
}

void W817BTUSBTool::usbDidRemove(const std::shared_ptr<DeviceObject> &) {}

void W817BTUSBTool::openFaildNotification()
{
    disConnectW817BT();
    if (auto pending = std::exchange(m_connectBlock, nullptr))
        pending();
}

// Answers nullopt at once when the device cannot transfer, and a failed write also answers
// nullopt. When no reply has come after replyWaitMs, the device is disconnected, and nullopt
// follows reportDelayMs later unless the block was answered meanwhile.
void W817BTUSBTool::getUSBRFID(ReplyCallBack block)
{
    if (!m_device || m_device->isUsbOpenFail() || !m_device->canTransfer()) {
        if (block)
            block(std::nullopt);
        return;
    }
    const quint64 serial = ++m_replySerial;
    m_replyBlock = std::move(block);
    m_polling = true;
    startBackgroundThread();
    QPointer<W817BTUSBTool> self(this);
    UsbMonitor::sharedUsbMonitorManager().writeAsync(
        m_device, SmallLabelQuery::command(SmallLabelQuery::Kind::Consumable),
        [self, serial](IOReturn result) {
            if (!self || self->m_replySerial != serial || !self->m_replyBlock)
                return;
            if (result != kIOReturnSuccess) {
                auto pending = std::exchange(self->m_replyBlock, nullptr);
                pending(std::nullopt);
            }
        });
    MainQueue::after(replyWaitMs, [self, serial] {
        if (!self || self->m_replySerial != serial || !self->m_replyBlock)
            return;
        self->disConnectW817BT();
        MainQueue::after(self->reportDelayMs, [self, serial] {
            if (!self || self->m_replySerial != serial)
                return;
            if (auto pending = std::exchange(self->m_replyBlock, nullptr))
                pending(std::nullopt);
        });
    });
}

// Returns while a reader is still running, that is, when its stop flag is false. Each reader gets
// its own stop flag, so a new thread shares no flag with one that is ending.
void W817BTUSBTool::startBackgroundThread()
{
    if (!m_polling || !m_device || (m_readerStop && !*m_readerStop))
        return;
    // A stopped reader ends by itself within one read slice.
    if (m_reader.joinable())
        m_reader.detach();
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_readerStop = stop;
    QPointer<W817BTUSBTool> self(this);
    const auto device = m_device;
    const int slice = readSliceMs;
    m_reader = std::thread([self, stop, device, slice] {
        UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
        while (!*stop) {
            QByteArray data;
            // A time-out just loops, so the stop flag is checked every readSliceMs (200 by
            // default). Any other error posts a disconnect and ends the thread.
            const IOReturn result = monitor.ReadSyncOnce(device, &data, slice);
            if (*stop)
                break;
            if (result == kIOReturnTimeout)
                continue;
            if (result != kIOReturnSuccess) {
                qCInfo(lcRollUsb) << "----disConnectW817BT----";
                MainQueue::async([self] {
                    if (self)
                        self->disConnectW817BT();
                });
                break;
            }
            if (!data.isEmpty())
                MainQueue::async([self, data] {
                    if (self)
                        self->deliver(data);
                });
        }
    });
}

void W817BTUSBTool::deliver(const QByteArray &bytes)
{
    qCDebug(lcRollUsb) << "-----收到usb通知 ----" << bytes.toHex();
    // Only a read of at least 6 bytes starting 1A 40 counts as the reply, and only while a request
    // waits; other reads are logged and dropped.
    if (bytes.size() >= 6 && uchar(bytes[0]) == 0x1A && uchar(bytes[1]) == 0x40 && m_replyBlock) {
        auto pending = std::exchange(m_replyBlock, nullptr);
        pending(bytes);
    }
}

void W817BTUSBTool::stopReader()
{
    m_polling = false;
    if (m_readerStop)
        *m_readerStop = true;
}

// Does nothing in BLE mode. Otherwise the connect block is cleared without being called, and the
// printer's USB object is cleared only if it is the closed device.
void W817BTUSBTool::disConnectW817BT()
{
    if (usbToolInBleMode())
        return;
    stopReader();
    const auto device = std::exchange(m_device, nullptr);
    if (device) {
        // The reader ends after its current slice; the close is queued on the
        // USB worker behind that read, so no transfer is in flight when it runs.
        UsbMonitor::queue().async([device] {
            UsbMonitor::sharedUsbMonitorManager().closeDeviceObject(device);
        });
    }
    m_connectBlock = nullptr;
    if (const auto &printer = MenuHelper::shared().connectDevice()) {
        if (printer->usbObject() == device)
            printer->setUsbObject(nullptr);
    }
    m_isOnConnect = false;
}
