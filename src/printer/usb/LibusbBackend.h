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

private:
    std::shared_ptr<Context> m_context;
};

namespace Usb {

// libusb error codes as the status codes of the USB layer.
IOReturn fromLibusbError(int error);

} // namespace Usb
