#pragma once

#include "print/system/CupsPrintSystem.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Reads the model name of a USB printer from its IEEE-1284 device id, found
// by the printer's USB location id. When the printer reports no model, the
// print server's queue for the same USB serial number gives it.
class UsbModelLookup {
public:
    // The device id text of the printer at a location id (GET_DEVICE_ID).
    using DeviceIdReader = std::function<std::optional<QByteArray>(quint32 locationId)>;
    // The USB serial-number string of the device at a location id.
    using SerialReader = std::function<QString(quint32 locationId)>;

    // Replace the USB layer's GET_DEVICE_ID and serial number (an empty
    // function goes back to it).
    static void setDeviceIdReader(DeviceIdReader reader);
    static void setSerialReader(SerialReader reader);
    // The waits before the first read and before the second try.
    static void setDelays(int firstMs, int retryMs);

    // The whole lookup on the calling thread (it waits): the device id, a
    // second read after the retry wait, then the print server's queues.
    static QString modelName(quint32 locationId, const CupsPrintSystem &server = CupsPrintSystem());
    // Runs the lookup in the background and calls `callBack` once on the
    // main thread with the model name or empty text.
    static void lookUp(quint32 locationId, std::function<void(const QString &)> callBack);
    // The model of the queue whose USB device address has this serial number.
    static QString modelFromQueues(const QString &serial, const CupsPrintSystem &server);
};
