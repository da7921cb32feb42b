#pragma once

// umockdev's header through glib, which names a struct member "signals",
// a keyword under Qt.
#pragma push_macro("signals")
#undef signals
#include <umockdev.h>
#pragma pop_macro("signals")

namespace UmockdevRecording {
// Where the recorded label printers (data/usb/label-printer*.umockdev) sit on the emulated bus.
inline constexpr const char *kPrinterSysPath = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1";
} // namespace UmockdevRecording
