#pragma once

#include <QString>
#include <cstdint>

// Results of the USB layer. Callers compare them with the status codes below,
// which keep the numeric values the printer tools have always seen (0 is
// success).
using IOReturn = std::int32_t;

constexpr IOReturn kIOReturnSuccess = 0;
constexpr IOReturn kIOReturnError = IOReturn(0xE00002BC);          // general error; device without interface
constexpr IOReturn kIOReturnNoMemory = IOReturn(0xE00002BD);
constexpr IOReturn kIOReturnNoDevice = IOReturn(0xE00002C0);       // no usable open device
constexpr IOReturn kIOReturnBadArgument = IOReturn(0xE00002C2);
constexpr IOReturn kIOReturnExclusiveAccess = IOReturn(0xE00002C5); // claimed by another driver or program
constexpr IOReturn kIOReturnUnsupported = IOReturn(0xE00002C7);
constexpr IOReturn kIOReturnIOError = IOReturn(0xE00002CA);
constexpr IOReturn kIOReturnTimeout = IOReturn(0xE00002D6);
constexpr IOReturn kIOReturnNotPermitted = IOReturn(0xE00002E2);
constexpr IOReturn kIOReturnOverrun = IOReturn(0xE00002E8);
constexpr IOReturn kIOReturnAborted = IOReturn(0xE00002EB);
constexpr IOReturn kIOUSBPipeStalled = IOReturn(0xE000404F);

namespace Usb {

// "e00002c0" style text for logs.
QString statusText(IOReturn status);

// Bounds every transfer of the USB layer: no read or write waits for ever.
constexpr int kDefaultReadTimeoutMs = 2000;
constexpr int kMaxReadTimeoutMs = 5000;
constexpr int kControlTimeoutMs = 1000;
// A write may move a whole print job; allow for a slow full-speed link.
int writeTimeoutMs(std::size_t length);

} // namespace Usb
