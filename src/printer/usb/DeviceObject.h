#pragma once

#include "printer/usb/UsbBackend.h"

#include <QString>
#include <atomic>
#include <memory>
#include <mutex>

// One opened USB printer: the device, the interface with its bulk pipe pair,
// and the state of the link. Made by UsbMonitor and kept by whoever received
// it (usually the printer record). The flags are read and written from the
// USB worker as well as the caller, hence atomic.
class DeviceObject {
public:
    DeviceObject() = default;
    DeviceObject(const DeviceObject &) = delete;
    DeviceObject &operator=(const DeviceObject &) = delete;

    // The claimed interface; -1 until one with a bulk pair was found.
    int interfaceNumber() const { return m_interface; }
    void setInterfaceNumber(int number) { m_interface = number; }
    bool hasInterface() const { return m_interface >= 0; }

    quint32 locationID() const { return m_locationID; }
    void setLocationID(quint32 id) { m_locationID = id; }

    // The device's product name, ASCII.
    QString deviceName() const;
    void setDeviceName(const QString &name);

    // The device; null after a failed open and after closing.
    std::shared_ptr<UsbDevice> dev() const;
    void setDev(std::shared_ptr<UsbDevice> device);

    // Endpoint addresses of the bulk pipes (0x81-style for IN).
    quint8 pipeIn() const { return m_pipeIn; }
    void setPipeIn(quint8 v) { m_pipeIn = v; }
    quint8 pipeOut() const { return m_pipeOut; }
    void setPipeOut(quint8 v) { m_pipeOut = v; }
    quint16 maxPacketSizeIn() const { return m_maxPacketSizeIn; }
    void setMaxPacketSizeIn(quint16 v) { m_maxPacketSizeIn = v; }
    quint16 maxPacketSizeOut() const { return m_maxPacketSizeOut; }
    void setMaxPacketSizeOut(quint16 v) { m_maxPacketSizeOut = v; }

    bool isOpen() const { return m_isOpen; }
    void setIsOpen(bool v) { m_isOpen = v; }
    bool isUsbOpenFail() const { return m_isUsbOpenFail; }
    void setIsUsbOpenFail(bool v) { m_isUsbOpenFail = v; }
    bool isInterfaceOpenFail() const { return m_isInterfaceOpenFail; }
    void setIsInterfaceOpenFail(bool v) { m_isInterfaceOpenFail = v; }
    // A failed read or write is latched: the record refuses later ones.
    bool isReadSyncOnceFailed() const { return m_isReadSyncOnceFailed; }
    void setIsReadSyncOnceFailed(bool v) { m_isReadSyncOnceFailed = v; }
    bool isWriteSyncOnceFailed() const { return m_isWriteSyncOnceFailed; }
    void setIsWriteSyncOnceFailed(bool v) { m_isWriteSyncOnceFailed = v; }

    // Reads and writes may go ahead: open, with an interface and a device.
    bool canTransfer() const;

    // Held while the record is closed, so a close does not interleave with
    // another close.
    std::mutex &lock() { return m_lock; }

private:
    std::atomic<int> m_interface{-1};
    std::atomic<quint32> m_locationID{0};
    mutable std::mutex m_fieldMutex;
    QString m_deviceName;
    std::shared_ptr<UsbDevice> m_dev;
    std::atomic<quint8> m_pipeIn{0};
    std::atomic<quint8> m_pipeOut{0};
    std::atomic<quint16> m_maxPacketSizeIn{0};
    std::atomic<quint16> m_maxPacketSizeOut{0};
    std::atomic<bool> m_isOpen{false};
    std::atomic<bool> m_isUsbOpenFail{false};
    std::atomic<bool> m_isInterfaceOpenFail{false};
    std::atomic<bool> m_isReadSyncOnceFailed{false};
    std::atomic<bool> m_isWriteSyncOnceFailed{false};
    std::mutex m_lock;
};
