/*
 * Reads the USB vendor and product ids from the connected printer record and asks the USB monitor
 * to open that device, with this object as its delegate. When the monitor reports the device
 * plugged in, the device is stored on the record and a serial-number query is queued on the USB
 * worker. disConnect closes the device and clears the record's handle. getSN sends a communication
 * test over the stored device and passes the raw read, or nullopt, to its block on the main queue.
 */
#include "printer/USB976ProjectTool.h"

#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/CMDInfo.h"
#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/ReceiveDataInfo.h"

#include <QLoggingCategory>

// The threshold is QtWarningMsg, so the qCInfo lines here stay silent unless this category is
// enabled.
Q_LOGGING_CATEGORY(lcUsb976, "tabrino.usb.identity", QtWarningMsg)

namespace {

// "0x2E3C" or "2E3C" as a number; -1 when it is not hexadecimal.
qint64 hexId(const std::optional<QString> &text)
{
    if (!text)
        return -1;
    QString digits = text->trimmed();
    // Example: " 0x2E3C " is trimmed and stripped to 2E3C, giving 11836; the prefix check ignores
    // case, so "0X" works too, and "2G" gives -1.
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok, 16);
    return ok ? value : -1;
}

} // namespace

USB976ProjectTool &USB976ProjectTool::shared()
{
    // Allocated once and never deleted, so the delegate pointer handed to the monitor stays valid
    // for the program's whole run.
    static USB976ProjectTool *instance = new USB976ProjectTool;
    return *instance;
}

void USB976ProjectTool::connect976Usb(const std::function<void()> &)
{
    const auto &printer = MenuHelper::shared().connectDevice();
    if (!printer)
        return;
    const qint64 vid = hexId(printer->vid());
    const qint64 pid = hexId(printer->pid());
    qCInfo(lcUsb976).noquote() << QString::asprintf("--vid %lld---%lld-", vid, pid);
    // A record without ids, or with ids that are not hexadecimal, leaves the monitor untouched.
    if (vid < 0 || pid < 0)
        return;
    UsbMonitor::sharedUsbMonitorManager().initWithVID(vid, pid, this);
}

void USB976ProjectTool::usbDidPlunIn(const std::shared_ptr<DeviceObject> &device)
{
    // The record keeps the device so that getSN can find it later.
    if (const auto &printer = MenuHelper::shared().connectDevice())
        printer->setUsbObject(device);
    checkConnectionByDeviceObject(device, [] {});
}

// Removal leaves the record's device in place; only disConnect clears it.
void USB976ProjectTool::usbDidRemove(const std::shared_ptr<DeviceObject> &) {}

void USB976ProjectTool::disConnect()
{
    UsbMonitor::sharedUsbMonitorManager().closeDevice();
    // Cleared after closing so that a later getSN finds no device and answers nullopt.
    if (const auto &printer = MenuHelper::shared().connectDevice())
        printer->setUsbObject(nullptr);
}

void USB976ProjectTool::checkConnectionByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                      const std::function<void()> &)
{
    if (!device || !device->canTransfer())
        return;
    // The lambda captures the shared_ptr, which keeps the device alive until the exchange ends.
    UsbMonitor::queue().async([device] {
        UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
        const CMDInfo cmd = CMDInfo::textCommand(QLatin1String(CMDTools::kGetSN));
        if (monitor.WriteSyncOnce(device, cmd.getCMD(), quint32(cmd.getLength())) != kIOReturnSuccess)
            return;
        QByteArray reply;
        if (monitor.ReadSyncOnce(device, &reply, Usb::kMaxReadTimeoutMs) != kIOReturnSuccess)
            return;
        // Shorter than a line end counts as unfinished too.
        if (!reply.endsWith("\r\n")) {
            if (monitor.ReadSyncOnce(device, &reply, Usb::kMaxReadTimeoutMs) != kIOReturnSuccess)
                return;
        }
        const ReceiveDataInfo record = ReceiveDataInfo::getInfoByData(reply);
        if (!record.data().isEmpty())
            qCInfo(lcUsb976).noquote() << "-----checkConnectionByDeviceObject----"
                                       << QString::fromUtf8(record.data());
    });
}

void USB976ProjectTool::getSN(std::function<void(std::optional<QByteArray>)> block)
{
    // Wraps the block so that every outcome, failure included, reaches it on the main queue; a
    // null block is skipped.
    auto answer = [block](std::optional<QByteArray> bytes) {
        if (block)
            MainQueue::async([block, bytes] { block(bytes); });
    };
    const auto &printer = MenuHelper::shared().connectDevice();
    const std::shared_ptr<DeviceObject> device = printer ? printer->usbObject() : nullptr;
    // These checks run before queuing, so a missing or failed device answers at once without using
    // the worker.
    if (!device || device->isUsbOpenFail() || !device->canTransfer()) {
        answer(std::nullopt);
        return;
    }
    UsbMonitor::queue().async([device, answer] {
        UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
        const CMDInfo cmd = CMDInfo::textCommand(QLatin1String(CMDTools::kCommTest));
        if (monitor.WriteSyncOnce(device, cmd.getCMD(), quint32(cmd.getLength())) != kIOReturnSuccess) {
            answer(std::nullopt);
            return;
        }
        qCInfo(lcUsb976) << "---ssstart--getSN----";
        QByteArray reply;
        // This read uses the monitor's default timeout, unlike the reads above, which pass
        // kMaxReadTimeoutMs.
        const IOReturn result = monitor.ReadSyncOnce(device, &reply);
        if (result != kIOReturnSuccess) {
            qCInfo(lcUsb976).noquote() << QString::asprintf("-----getSN--nil--%d", result);
            answer(std::nullopt);
            return;
        }
        qCInfo(lcUsb976).noquote() << "-----getSN----" << QString::fromLatin1(reply);
        answer(reply);
    });
}
