#pragma once

#include "printer/usb/UsbMonitor.h"

#include <QByteArray>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

// Opens the connected printer over USB by the ids of its printer record and
// checks who it is: "SSSGETSN" after the device is handed over, and a
// communication test on request. The replies are logged.
//
// The exchanges run on the USB worker; getSN answers on the main thread.
class USB976ProjectTool : public UsbMonitorDelegate {
public:
    static USB976ProjectTool &shared();

    // Opens the connected printer's device (the block is not used).
    void connect976Usb(const std::function<void()> &block = {});
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &device) override;
    void usbDidRemove(const std::shared_ptr<DeviceObject> &device) override;
    void disConnect();

    // Asks for the serial number and logs the reply (the block is not
    // called). A reply without CR LF at its end is followed by one more read.
    void checkConnectionByDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                       const std::function<void()> &callBack = {});
    // Sends the communication test and hands on the bytes of one read, or
    // nullopt when the printer has no open USB device or the exchange failed.
    void getSN(std::function<void(std::optional<QByteArray>)> block);

    const QVariantMap &rfidDict() const { return m_rfidDict; }
    void setRfidDict(const QVariantMap &dict) { m_rfidDict = dict; }

private:
    USB976ProjectTool() = default;
    QVariantMap m_rfidDict;
};
