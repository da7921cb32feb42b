#pragma once

#include "printer/usb/IOReturn.h"
#include "printer/usb/UsbMonitor.h"

#include <QByteArray>
#include <functional>
#include <memory>

class DeviceObject;

// The direct USB road of a whole print job: opens the connected printer
// through UsbMonitor and writes the job to it on the USB worker.
class UsbSendTool : public UsbMonitorDelegate {
public:
    static UsbSendTool &shared();

    // Opens the connected printer when its vendor is 0x4348 or 0x2E3C.
    void connectUsb();
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &device) override;
    void usbDidRemove(const std::shared_ptr<DeviceObject> &device) override;
    // Writes the job in packet-sized pieces; the result comes back on the
    // main thread (kIOReturnNoDevice at once when nothing is open).
    void sendData(const QByteArray &bytes, std::function<void(IOReturn)> done = nullptr);
};
