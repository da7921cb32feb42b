#pragma once

#include "printer/usb/UsbMonitor.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class BLEHelper;
class DeviceObject;

// Reads the roll code of the "J27" small-label printer (1F 11 31) over USB
// or the Bluetooth LE link that is up, and looks up the label template made
// for that roll in the cloud catalogue, remembering each answer for the run.
// Everything is called and answered on the main thread; USB transfers run on
// the USB worker.
class J27UsbTool : public QObject, public UsbMonitorDelegate {
    Q_OBJECT
public:
    using ReplyCallBack = std::function<void(const std::optional<QByteArray> &)>;
    // One template record of the catalogue (the reply's entry), or nullopt.
    using TemplateCallBack = std::function<void(const std::optional<QVariantMap> &)>;
    // The catalogue request for one roll code: hands on the decoded reply
    // object, or nullopt when the request failed. Filled by the cloud layer
    // at launch; unset (no cloud layer) every lookup answers none at once.
    using TemplateRequest =
        std::function<void(const QString &rfid, std::function<void(const std::optional<QVariantMap> &)>)>;

    static J27UsbTool &shared();
    explicit J27UsbTool(QObject *parent = nullptr);
    ~J27UsbTool() override;

    static constexpr quint16 kVendorId = 0x0483;
    static constexpr quint16 kProductId = 0x5740;

    void connectJ27(std::function<void()> block);
    void disConnectJ27();
    void getRFID(ReplyCallBack block);
    void getUSBRFID(ReplyCallBack block);
    void getBLERFID(ReplyCallBack block);
    void fetchTemplateRecordWithRFID(const QString &rfid, TemplateCallBack callBack);

    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &device) override;
    void usbDidRemove(const std::shared_ptr<DeviceObject> &) override {}
    void openFaildNotification();

    const QHash<QString, QVariantMap> &rfidDict() const { return m_rfidDict; }
    void setRfidDict(const QHash<QString, QVariantMap> &d) { m_rfidDict = d; }

    void setBleLink(BLEHelper *link) { m_ble = link; }
    // One hook for every instance: the lookup belongs to the cloud layer.
    static void setTemplateRequest(TemplateRequest request);
    // The USB read's time-out.
    int readTimeoutMs = 2000;

    // The reply's "data"."records" when "message" is "success"; nullopt otherwise.
    static std::optional<QList<QVariantMap>> recordsOfReply(const QVariantMap &reply);

private:
    std::function<void()> m_connectBlock;
    std::shared_ptr<DeviceObject> m_device;
    QHash<QString, QVariantMap> m_rfidDict;
    BLEHelper *m_ble = nullptr;
};
