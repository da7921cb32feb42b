#pragma once

#include <QString>

// The IEEE-1284 device id a printer reports ("MFG:…;CMD:…;MDL:…;").
namespace Ieee1284DeviceId {

// The value of the last field containing "MDL" (after its first ":"), or
// empty text.
QString modelName(const QString &deviceId);
// The model part of a USB device address of the print server
// ("usb://Maker/Model%20Name?serial=…" gives "Model Name"); empty for other
// addresses.
QString modelFromDeviceUri(const QString &uri);
// The "serial" item of a device address, empty when none.
QString serialFromDeviceUri(const QString &uri);

} // namespace Ieee1284DeviceId
