#pragma once
// What the firmware tests hand a printer: a made-up image of a given size,
// and a USB watcher's delegate that keeps the printer it was told of.
#include "printer/usb/UsbMonitor.h"

#include <QByteArray>
#include <memory>

namespace firmwaretest {

inline QByteArray imageOf(int size, int seed = 3)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + seed) & 0xFF);
    return image;
}

class Delegate : public UsbMonitorDelegate {
public:
    void usbDidPlunIn(const std::shared_ptr<DeviceObject> &d) override { received = d; }
    void usbDidRemove(const std::shared_ptr<DeviceObject> &) override {}
    std::shared_ptr<DeviceObject> received;
};

} // namespace firmwaretest
