#include "printer/usb/UsbBackend.h"

#include "printer/usb/LibusbBackend.h"

#include <mutex>

namespace {

std::mutex g_backendMutex;
std::shared_ptr<UsbBackend> g_backend;

} // namespace

std::shared_ptr<UsbBackend> UsbBackend::shared()
{
    std::lock_guard lock(g_backendMutex);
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
    return int(std::min<std::size_t>(5000 + extra, 120000));
}

quint32 Usb::locationID(int bus, const std::vector<int> &portPath)
{
    quint32 id = quint32(bus & 0xFF) << 24;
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
