/*
 * Holds the process-wide backend and what every backend shares: lookup of devices by ids or
 * location, the IEEE-1284 id shortcut, and hot-plug delivery to the main thread, plus the Usb
 * helpers for status text, write time-outs, location ids and device-id replies. Each lookup asks
 * devices() anew and filters that list.
 */
#include "printer/usb/UsbBackend.h"

#include "platform/SerialQueue.h"
#include "printer/usb/LibusbBackend.h"

#include <mutex>

namespace {

std::mutex g_backendMutex;
std::shared_ptr<UsbBackend> g_backend;

} // namespace

std::shared_ptr<UsbBackend> UsbBackend::shared()
{
    std::lock_guard lock(g_backendMutex);
    // Created lazily under the mutex; after setShared(nullptr) the next call builds a new libusb
    // backend.
    if (!g_backend)
        g_backend = std::make_shared<LibusbBackend>();
    return g_backend;
}

void UsbBackend::setShared(std::shared_ptr<UsbBackend> backend)
{
    std::lock_guard lock(g_backendMutex);
    g_backend = std::move(backend);
}

std::vector<std::shared_ptr<UsbDevice>> UsbBackend::devices(quint16 vendorId, quint16 productId)
{
    std::vector<std::shared_ptr<UsbDevice>> matching;
    for (auto &device : devices()) {
        const UsbDeviceInfo info = device->info();
        if (info.vendorId == vendorId && info.productId == productId)
            matching.push_back(device);
    }
    return matching;
}

std::shared_ptr<UsbDevice> UsbBackend::deviceAt(quint32 locationID)
{
    for (auto &device : devices()) {
        if (device->info().locationID == locationID)
            return device;
    }
    return nullptr;
}

bool UsbBackend::setHotplugHandler(HotplugHandler handler)
{
    const bool on = bool(handler);
    {
        std::lock_guard lock(m_hotplug->mutex);
        // Each install makes a new shared pointer, so events queued for an earlier handler, even
        // an equal one, are dropped.
        m_hotplug->handler = on ? std::make_shared<HotplugHandler>(std::move(handler)) : nullptr;
    }
    if (!on) {
        stopHotplug();
        return true;
    }
    return startHotplug();
}

void UsbBackend::deviceArrived(const std::shared_ptr<UsbDevice> &device)
{
    if (device)
        deliver(device, device->info(), true);
}

void UsbBackend::deviceLeft(const UsbDeviceInfo &info)
{
    deliver(nullptr, info, false);
}

void UsbBackend::deliver(const std::shared_ptr<UsbDevice> &device, const UsbDeviceInfo &info, bool arrived)
{
    // The slot is copied so a queued event keeps it alive after the backend is gone.
    const auto slot = m_hotplug;
    std::shared_ptr<HotplugHandler> handler;
    {
        std::lock_guard lock(slot->mutex);
        handler = slot->handler;
    }
    if (!handler)
        return;
    // Always through the event loop, also from the main thread, so a handler
    // never runs inside the call that raised the event.
    MainQueue::async([slot, handler, device, info, arrived] {
        {
            std::lock_guard lock(slot->mutex);
            if (slot->handler != handler)
                return; // replaced or stopped meanwhile
        }
        (*handler)(device, info, arrived);
    });
}

std::optional<QByteArray> UsbBackend::deviceId(quint32 locationID)
{
    const auto device = deviceAt(locationID);
    if (!device)
        return std::nullopt;
    return device->deviceId();
}

QString Usb::statusText(IOReturn status)
{
    return QString::asprintf("%08x", quint32(status));
}

int Usb::writeTimeoutMs(std::size_t length)
{
    // 5 s for a command, plus 1 ms for every 64 bytes of a large job.
    const std::size_t extra = length / 64;
    // E.g. 64000 bytes give 5000 + 1000 = 6000 ms; the 120000 ms cap is reached at 7,360,000
    // bytes.
    return int(std::min<std::size_t>(5000 + extra, 120000));
}

quint32 Usb::locationID(int bus, const std::vector<int> &portPath)
{
    quint32 id = quint32(bus & 0xFF) << 24;
    // E.g. bus 1 with ports 2 and 3 gives 0x01230000; a port above 15 keeps only its low nibble,
    // and ports after the sixth are ignored.
    int shift = 20;
    for (int port : portPath) {
        if (shift < 0)
            break;
        id |= quint32(port & 0xF) << shift;
        shift -= 4;
    }
    return id;
}

std::optional<QByteArray> Usb::deviceIdFromReply(const QByteArray &reply)
{
    if (reply.size() < 2)
        return std::nullopt;
    const auto b0 = quint8(reply[0]);
    const auto b1 = quint8(reply[1]);
    int length = (b0 << 8) | b1;
    // E.g. 0x00 0x0A then eight text bytes reads as length 10; sent as 0x0A 0x00, the big-endian
    // 2560 exceeds the answer and the swapped 10 is used. When neither fits, the whole answer is
    // taken.
    if (length < 2 || length > reply.size()) {
        const int swapped = (b1 << 8) | b0;
        length = (swapped >= 2 && swapped <= reply.size()) ? swapped : int(reply.size());
    }
    QByteArray id = reply.mid(2, length - 2);
    // A printer may pad the answer with zero bytes.
    const int zero = id.indexOf('\0');
    if (zero >= 0)
        id.truncate(zero);
    if (id.isEmpty())
        return std::nullopt;
    return id;
}
