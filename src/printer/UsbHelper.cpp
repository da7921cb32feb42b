/*
 * Offers a small C-style bulkusb API over the USB backend: list matching devices by id, open one
 * by bus and address, write a command and read its answer, then close. Open, close and every
 * transfer run synchronously on the shared USB worker queue, so these calls block the caller and
 * never overlap other USB work. Open fills the caller's bulkusbdev with the device, the endpoints
 * and the interface count, which close and the transfers then rely on. Init and exit do nothing.
 */
#include "printer/UsbHelper.h"

#include "document/LabelReads.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/CMDInfo.h"
#include "printer/usb/IOTools.h"
#include "printer/usb/UsbBackend.h"
#include "printer/usb/UsbMonitor.h"

#include <QLoggingCategory>

#include <cstring>

Q_LOGGING_CATEGORY(lcUsbHelper, "tabrino.usb.helper", QtWarningMsg)

namespace {

// Serialised with every other USB transfer of the program.
template <typename F>
auto onUsbWorker(F &&f)
{
    // The result starts value-initialised and is filled inside the call; capturing it by reference
    // is sound because sync returns only after f has run.
    decltype(f()) result{};
    UsbMonitor::queue().sync([&] { result = f(); });
    return result;
}

bool somethingPrints()
{
    MenuHelper &context = MenuHelper::shared();
    if (context.isPrinting())
        return true;
    WdLabel *label = nullptr;
    if (MainQueue::isMainThread())
        label = context.editLabel();
    return label && LabelReads::isPrinting(*label);
}

} // namespace

UsbHelper &UsbHelper::shared()
{
    static UsbHelper instance;
    return instance;
}

int UsbHelper::bulkusb_init()
{
    return 0; // the backend is set up on first use
}

void UsbHelper::bulkusb_exit() {}

int UsbHelper::bulkusb_get_list(bulkusbdev *list, int capacity, const bulkusbid *ids, quint32 idCount)
{
    if (!list || capacity <= 0)
        return 0;
    int filled = 0;
    for (const auto &device : UsbBackend::shared()->devices()) {
        if (filled >= capacity)
            break;
        const UsbDeviceInfo info = device->info();
        // A device that matches more than one id fills one entry per match, and the check on
        // filled stops at capacity.
        for (quint32 i = 0; i < idCount && filled < capacity; ++i) {
            if (ids[i].vendor == info.vendorId && ids[i].product == info.productId) {
                // Only bus and address are set here; the handle and endpoints stay empty until
                // open.
                list[filled] = bulkusbdev{};
                list[filled].bus = info.busNumber;
                list[filled].addr = info.deviceAddress;
                ++filled;
            }
        }
    }
    return filled;
}

int UsbHelper::bulkusb_open(bulkusbdev *dev)
{
    if (!dev)
        return -2;
    // The busy check runs before the device search, so while printing even an unknown device gives
    // kBusy.
    if (somethingPrints()) {
        // Claiming would take the printer from the print server mid-job.
        qCInfo(lcUsbHelper) << "not opened while printing";
        return kBusy;
    }
    std::shared_ptr<UsbDevice> device;
    for (const auto &candidate : UsbBackend::shared()->devices()) {
        const UsbDeviceInfo info = candidate->info();
        if (info.busNumber == dev->bus && info.deviceAddress == dev->addr) {
            device = candidate;
            break;
        }
    }
    if (!device)
        return -4; // no such device
    return onUsbWorker([&]() -> int {
        if (device->open() != kIOReturnSuccess)
            return -3;
        dev->handle = device;
        dev->ep_in = dev->ep_out = 0;
        const auto interfaces = device->interfaces();
        int count = 0;
        for (const auto &interface : interfaces)
            count = std::max(count, interface.number + 1);
        dev->nr_interfaces = count;
        for (const auto &interface : interfaces) {
            for (const auto &endpoint : interface.endpoints) {
                if (!(endpoint.transferType & 0x2))
                    continue; // bulk or interrupt only
                // The first IN endpoint and the first OUT endpoint found are kept; later ones are
                // ignored.
                if (endpoint.isIn() && !dev->ep_in)
                    dev->ep_in = endpoint.address;
                else if (!endpoint.isIn() && !dev->ep_out)
                    dev->ep_out = endpoint.address;
            }
        }
        for (int i = 0; i < count; ++i) {
            // A failed claim is only logged, and open still returns 0 when both endpoints were
            // found.
            if (device->claimInterface(i) != kIOReturnSuccess)
                qCInfo(lcUsbHelper) << "   Failed.";
        }
        // On this path the device stays open and set in dev->handle, so bulkusb_close is still
        // needed.
        if (!dev->ep_in || !dev->ep_out) {
            qCInfo(lcUsbHelper) << "*   Failed:endpoint_in or endpoint_out is NULL!";
            return kNoEndpoint;
        }
        return 0;
    });
}

int UsbHelper::bulkusb_close(bulkusbdev *dev)
{
    if (!dev || !dev->handle)
        return 0;
    // The handle is cleared before the interfaces are released, so a second close returns at once.
    const auto device = std::exchange(dev->handle, nullptr);
    const int count = dev->nr_interfaces;
    onUsbWorker([&] {
        for (int i = 0; i < count; ++i)
            device->releaseInterface(i); // gives the kernel driver back
        device->close();
        return 0;
    });
    return 0;
}

int UsbHelper::bulkusb_write(bulkusbdev *dev, const char *buffer, int length, int timeoutMs, char *response)
{
    // An ep_out other than 0x05 gives -1 without any transfer.
    if (!dev || !dev->handle || dev->ep_out != 0x05 || !buffer || length < 0)
        return -1;
    const QByteArray bytes(buffer, length);
    if (IOTools::isFactoryRestore(CMDInfo::getInfoByCMD(bytes)))
        return -1;
    int written = 0;
    const IOReturn result = onUsbWorker([&] {
        // The timeout is clamped to the range 1 to 10000 ms, so 0 becomes 1.
        return dev->handle->bulkWrite(0x05, buffer, length, std::clamp(timeoutMs, 1, 10000), &written);
    });
    if (result != kIOReturnSuccess) {
        qCInfo(lcUsbHelper) << "write:  " << Usb::statusText(result);
        return -1;
    }
    char answer[kAnswerSize];
    // The result of the read is ignored, so written is returned even when no answer arrives;
    // without a response buffer the answer goes into a local array.
    bulkusb_read(dev, response ? response : answer, kAnswerSize, kReadTimeoutMs);
    return written;
}

int UsbHelper::bulkusb_read(bulkusbdev *dev, char *buffer, int length, int)
{
    if (!buffer)
        return -1;
    // The buffer is cleared before the device is checked, so a rejected call still leaves it
    // zeroed.
    std::memset(buffer, 0, kAnswerSize);
    if (!dev || !dev->handle || (dev->ep_in != 0x84 && dev->ep_in != 0x81))
        return -1;
    int read = 0;
    const IOReturn result = onUsbWorker([&] {
        // The caller's timeout argument is ignored in favour of kReadTimeoutMs.
        return dev->handle->interruptRead(dev->ep_in, buffer, std::min(length, kAnswerSize), kReadTimeoutMs, &read);
    });
    if (result != kIOReturnSuccess) {
        qCInfo(lcUsbHelper) << "bulkusb_read:  " << Usb::statusText(result);
        return -1;
    }
    return read;
}
