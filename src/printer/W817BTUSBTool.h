#pragma once

#include "printer/usb/UsbMonitor.h"

#include <QByteArray>
#include <QObject>
#include <QVariantMap>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class DeviceObject;

// The USB side of the label-roll read of the small-label printers
// (0x0483/0x5740): opens the printer, writes the roll query, and runs a
// reader thread that hands the printer's reply to the waiting request on the
// main thread. The reader reads with short time-outs so that it can stop; it
// is stopped and joined before the device is closed.
class W817BTUSBTool : public QObject, public UsbMonitorDelegate {
    Q_OBJECT
public:
    using ReplyCallBack = std::function<void(const std::optional<QByteArray> &)>;

    static W817BTUSBTool &shared();
    explicit W817BTUSBTool(QObject *parent = nullptr);
    ~W817BTUSBTool() override;

    static constexpr quint16 kVendorId = 0x0483;
    static constexpr quint16 kProductId = 0x5740;

    void connectW817BT(std::function<void()> block);
    void disConnectW817BT();
    // Writes 1F 11 3F; the block gets the roll reply, or nullopt when the
    // device is missing, the write fails or no reply came in time.
    void getUSBRFID(ReplyCallBack block);
    void startBackgroundThread();

    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &device) override;
    void usbDidRemove(const std::shared_ptr<DeviceObject> &device) override;
    void openFaildNotification();

    bool isOnConnect() const { return m_isOnConnect; }
    bool isPolling() const { return m_polling; }
    const std::shared_ptr<DeviceObject> &device() const { return m_device; }
    QVariantMap &rfidDict() { return m_rfidDict; }
    void setRfidDict(const QVariantMap &d) { m_rfidDict = d; }

    // The reply wait, the pause before a missed reply is reported, and one
    // read of the reader.
    int replyWaitMs = 1000;
    int reportDelayMs = 1000;
    int readSliceMs = 200;

private:
    void stopReader();
    void deliver(const QByteArray &bytes);

    std::function<void()> m_connectBlock;
    ReplyCallBack m_replyBlock;
    quint64 m_replySerial = 0;
    bool m_isOnConnect = false;
    std::shared_ptr<DeviceObject> m_device;
    std::atomic<bool> m_polling{false};
    std::shared_ptr<std::atomic<bool>> m_readerStop;
    std::thread m_reader;
    QVariantMap m_rfidDict;
};
