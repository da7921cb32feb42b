/*
 * Reads a roll code from the connected printer and looks up the catalogue template record for it.
 * The read goes over USB through the shared UsbMonitor, or over the Bluetooth LE helper when the
 * connected printer is in BLE mode. connectJ27 stores a pending block that is run at most once, by
 * the plug-in delegate, by the open-failure notification or straight after USB setup. getRFID then
 * writes the roll-code query and reads the reply. fetchTemplateRecordWithRFID answers from
 * m_rfidDict when it can; otherwise it goes through the process-wide template request hook and
 * caches the first record of a successful reply.
 */
#include "printer/J27UsbTool.h"

#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/SmallLabelQuery.h"
#include "printer/ble/BLEHelper.h"

#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcRollCode, "tabrino.roll.code", QtWarningMsg)

namespace {

// One request shared by every instance, set through setTemplateRequest and copied for each lookup.
J27UsbTool::TemplateRequest &templateRequest()
{
    static J27UsbTool::TemplateRequest request;
    return request;
}

bool inBleMode()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    return printer && printer->isBLEMode();
}

} // namespace

J27UsbTool &J27UsbTool::shared()
{
    // Never deleted, so the reference stays valid until the process exits.
    static J27UsbTool *instance = new J27UsbTool;
    return *instance;
}

J27UsbTool::J27UsbTool(QObject *parent)
    : QObject(parent)
{
    // The observer is tied to this object, and a USB open failure releases any pending connect
    // block.
    NotificationCenter::shared().addObserver(
        this, QString::fromLatin1(UsbMonitor::kUSBOpenFaildNotification),
        [this](const Notification &) { openFaildNotification(); });
}

J27UsbTool::~J27UsbTool() = default;

void J27UsbTool::connectJ27(std::function<void()> block)
{
    // Stored first so that usbDidPlunIn and openFaildNotification, which also run it, can find it.
    // std::exchange empties the slot before each call, so whichever path comes first runs the
    // block and the others find nothing.
    m_connectBlock = std::move(block);
    // BLE needs no USB setup, so the block runs at once.
    if (inBleMode()) {
        if (auto pending = std::exchange(m_connectBlock, nullptr))
            pending();
        return;
    }
    UsbMonitor::sharedUsbMonitorManager().initWithVID(kVendorId, kProductId, this);
    // Nothing attached: the request goes on, and its read finds no device.
    if (auto pending = std::exchange(m_connectBlock, nullptr))
        pending();
}

void J27UsbTool::usbDidPlunIn(const std::shared_ptr<DeviceObject> &device)
{
    // Kept for getUSBRFID and disConnectJ27, and also set on the connected printer.
    m_device = device;
    if (const auto &printer = MenuHelper::shared().connectDevice())
        printer->setUsbObject(device);
    if (auto pending = std::exchange(m_connectBlock, nullptr))
        pending();
}

void J27UsbTool::openFaildNotification()
{
    // Calling an empty std::function would throw std::bad_function_call, so the slot is checked
    // first.
    if (m_connectBlock)
        std::exchange(m_connectBlock, nullptr)();
}

void J27UsbTool::disConnectJ27()
{
    if (inBleMode())
        return;
    // Taking m_device out first means a second disconnect finds nothing to close. The close runs
    // on the USB queue, and the lambda holds its own shared_ptr until then.
    if (const auto device = std::exchange(m_device, nullptr)) {
        UsbMonitor::queue().async([device] {
            UsbMonitor::sharedUsbMonitorManager().closeDeviceObject(device);
        });
        if (const auto &printer = MenuHelper::shared().connectDevice()) {
            // Cleared only while the printer still points at this device, so a different USB
            // object set meanwhile is kept.
            if (printer->usbObject() == device)
                printer->setUsbObject(nullptr);
        }
    }
    // A connect that is still waiting is dropped without being called.
    m_connectBlock = nullptr;
}

void J27UsbTool::getRFID(ReplyCallBack block)
{
    if (inBleMode())
        getBLERFID(std::move(block));
    else
        getUSBRFID(std::move(block));
}

void J27UsbTool::getUSBRFID(ReplyCallBack block)
{
    // Every failure branch answers through finish with nullopt, and an empty caller block is
    // skipped.
    auto finish = [block](const std::optional<QByteArray> &reply) {
        if (block)
            block(reply);
    };
    // Copied so the async lambdas keep the device alive even if disConnectJ27 clears m_device
    // meanwhile.
    const auto device = m_device;
    if (!device || device->isUsbOpenFail() || !device->canTransfer()) {
        finish(std::nullopt);
        return;
    }
    UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
    // Read at call time, so a change to readTimeoutMs affects only later requests.
    const int timeout = readTimeoutMs;
    // Write first, then read: the read is started only after the write reports success.
    monitor.writeAsync(device, SmallLabelQuery::command(SmallLabelQuery::Kind::RollCode),
                       [device, timeout, finish](IOReturn written) {
                           if (written != kIOReturnSuccess) {
                               finish(std::nullopt);
                               return;
                           }
                           qCDebug(lcRollCode) << "---ssstart--getRFID----";
                           UsbMonitor::sharedUsbMonitorManager().readAsync(
                               device, timeout, [finish](IOReturn read, const QByteArray &bytes) {
                                   if (read != kIOReturnSuccess) {
                                       qCDebug(lcRollCode) << "------getRFID----nil---";
                                       finish(std::nullopt);
                                       return;
                                   }
                                   qCDebug(lcRollCode) << "-----getRFID----" << bytes.toHex();
                                   finish(bytes);
                               });
                       });
}

void J27UsbTool::getBLERFID(ReplyCallBack block)
{
    // Uses the injected link when one is set, else the shared helper.
    BLEHelper &link = m_ble ? *m_ble : BLEHelper::shared();
    link.writeCmdBy(SmallLabelQuery::command(SmallLabelQuery::Kind::RollCode));
    // Replaces whatever small-label response callback the link held before. No time-out is set
    // here, so the block may never be called.
    link.setBleSmallLabelResponseCallBack([block](const QByteArray &value) {
        if (block)
            block(value);
    });
}

std::optional<QList<QVariantMap>> J27UsbTool::recordsOfReply(const QVariantMap &reply)
{
    // Example: message "success" with records [{...}, 3] gives one record, because the non-map
    // entry is skipped. A missing data or records key gives an empty list, not nullopt.
    if (reply.value(QStringLiteral("message")).toString() != QLatin1String("success"))
        return std::nullopt;
    QList<QVariantMap> records;
    const QVariantMap data = reply.value(QStringLiteral("data")).toMap();
    for (const QVariant &entry : data.value(QStringLiteral("records")).toList()) {
        if (entry.canConvert<QVariantMap>())
            records.append(entry.toMap());
    }
    return records;
}

void J27UsbTool::setTemplateRequest(TemplateRequest request) { templateRequest() = std::move(request); }

void J27UsbTool::fetchTemplateRecordWithRFID(const QString &rfid, TemplateCallBack callBack)
{
    // A cache hit answers synchronously, before this call returns; a miss answers whenever the
    // request completes.
    if (const auto it = m_rfidDict.constFind(rfid); it != m_rfidDict.constEnd()) {
        if (callBack)
            callBack(*it);
        return;
    }
    // Copied, so a setTemplateRequest during the request does not destroy the function that is
    // running.
    const TemplateRequest request = templateRequest();
    if (!request) {
        // No cloud layer: nothing to ask.
        if (callBack)
            callBack(std::nullopt);
        return;
    }
    // The QPointer stops the cache write if the tool is destroyed before the reply, but the caller
    // is still answered.
    QPointer<J27UsbTool> self(this);
    request(rfid, [self, rfid, callBack](const std::optional<QVariantMap> &reply) {
        std::optional<QVariantMap> record;
        if (reply) {
            // Only the first record is used and cached. Failed or empty replies are not cached, so
            // the next lookup asks again.
            if (const auto records = recordsOfReply(*reply); records && !records->isEmpty()) {
                record = records->first();
                if (self)
                    self->m_rfidDict.insert(rfid, *record);
            }
        }
        if (callBack)
            callBack(record);
    });
}
