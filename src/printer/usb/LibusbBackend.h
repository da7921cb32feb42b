#pragma once

#include "printer/usb/UsbBackend.h"

// The USB backend of the program, on libusb-1.0. When libusb cannot start
// (no USB on the machine, no device nodes) it simply lists no devices.
class LibusbBackend : public UsbBackend {
public:
    LibusbBackend();
    ~LibusbBackend() override;

    bool isAvailable() const;
    std::vector<std::shared_ptr<UsbDevice>> devices() override;

    struct Context;

protected:
    // libusb's hot-plug callbacks on an event thread of our own; the
    // callback only records the device (it is opened later, outside it).
    bool startHotplug() override;
    void stopHotplug() override;

private:
    struct Hotplug;
    std::shared_ptr<Context> m_context;
    std::unique_ptr<Hotplug> m_hotplugEvents;
};

namespace Usb {

// libusb error codes as the status codes of the USB layer.
IOReturn fromLibusbError(int error);

} // namespace Usb
