/*
 * Implements the USB layer on libusb-1.0: one shared library context, a device record per libusb
 * device, and hot-plug delivery from an event thread of its own. devices() and the hot-plug
 * callback both wrap raw libusb devices in LibusbDevice records, which hold their own device
 * reference and the shared Context, so the context ends only after the backend and every record
 * are gone. A record reads its ids and location when built, opens a handle on demand, claims
 * interfaces (borrowing them from a kernel driver when needed) and runs bulk and interrupt
 * transfers through one bounded helper. fromLibusbError turns libusb errors into the layer's
 * status codes.
 */
#include "printer/usb/LibusbBackend.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <libusb.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

Q_LOGGING_CATEGORY(lcLibusb, "tabrino.usb.libusb", QtWarningMsg)

struct LibusbBackend::Context {
    libusb_context *ctx = nullptr;
    ~Context()
    {
        if (ctx)
            libusb_exit(ctx);
    }
};

IOReturn Usb::fromLibusbError(int error)
{
    switch (error) {
    case LIBUSB_SUCCESS:
        return kIOReturnSuccess;
    case LIBUSB_ERROR_TIMEOUT:
        return kIOReturnTimeout;
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND:
        return kIOReturnNoDevice;
    case LIBUSB_ERROR_PIPE:
        return kIOUSBPipeStalled;
    case LIBUSB_ERROR_ACCESS:
        return kIOReturnNotPermitted;
    case LIBUSB_ERROR_BUSY:
        return kIOReturnExclusiveAccess;
    case LIBUSB_ERROR_OVERFLOW:
        return kIOReturnOverrun;
    case LIBUSB_ERROR_NO_MEM:
        return kIOReturnNoMemory;
    case LIBUSB_ERROR_INVALID_PARAM:
        return kIOReturnBadArgument;
    case LIBUSB_ERROR_NOT_SUPPORTED:
        return kIOReturnUnsupported;
    case LIBUSB_ERROR_INTERRUPTED:
        return kIOReturnAborted;
    case LIBUSB_ERROR_IO:
        return kIOReturnIOError;
    // Every libusb code not listed, LIBUSB_ERROR_OTHER among them, becomes the general error.
    default:
        return kIOReturnError;
    }
}

namespace {

// Keeps every transfer finite: 0 or a negative value becomes 1 ms, and 300000 becomes 120000 ms.
int boundedTimeout(int timeoutMs)
{
    // libusb takes 0 as "no time-out": never hand it on.
    return std::clamp(timeoutMs, 1, 120000);
}

// Empty when the file is missing or unreadable; at most 4096 bytes are read, and the trailing
// newline is trimmed.
QString readSysfsText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).trimmed();
}

class LibusbDevice : public UsbDevice {
public:
    // Takes its own reference on the libusb device, so the record stays valid after devices()
    // frees the list it came from.
    LibusbDevice(std::shared_ptr<LibusbBackend::Context> context, libusb_device *device)
        : m_context(std::move(context))
        , m_device(libusb_ref_device(device))
    {
        libusb_device_descriptor descriptor{};
        libusb_get_device_descriptor(m_device, &descriptor);
        m_info.vendorId = descriptor.idVendor;
        m_info.productId = descriptor.idProduct;
        m_productIndex = descriptor.iProduct;
        m_serialIndex = descriptor.iSerialNumber;

        const int bus = libusb_get_bus_number(m_device);
        uint8_t ports[8];
        // count is negative on error and 0 for a root hub; the port path and sysfs name then stay
        // empty, and no sysfs path is set.
        const int count = libusb_get_port_numbers(m_device, ports, 8);
        std::vector<int> path;
        QString sysfsName = QString::number(bus) + '-';
        for (int i = 0; i < count; ++i) {
            path.push_back(ports[i]);
            // Builds the Linux sysfs device name, e.g. bus 1 with ports 2 and 3 gives "1-2.3".
            sysfsName += (i ? "." : "") + QString::number(ports[i]);
        }
        m_info.locationID = Usb::locationID(bus, path);
        m_info.busNumber = quint8(bus);
        m_info.deviceAddress = libusb_get_device_address(m_device);
        if (count > 0)
            m_sysfsPath = QStringLiteral("/sys/bus/usb/devices/") + sysfsName;
        if (!m_sysfsPath.isEmpty()) {
            m_info.name = readSysfsText(m_sysfsPath + "/product");
            m_info.serial = readSysfsText(m_sysfsPath + "/serial");
        }
    }

    ~LibusbDevice() override
    {
        // Releases claims and reattaches kernel drivers before the device reference goes.
        close();
        libusb_unref_device(m_device);
    }

    UsbDeviceInfo info() const override
    {
        std::lock_guard lock(m_mutex);
        return m_info;
    }

    IOReturn open() override
    {
        std::lock_guard lock(m_mutex);
        if (m_handle)
            return kIOReturnSuccess;
        const int rc = libusb_open(m_device, &m_handle);
        if (rc != LIBUSB_SUCCESS) {
            m_handle = nullptr;
            return Usb::fromLibusbError(rc);
        }
        // Without sysfs the strings come from the device itself.
        if (m_info.name.isEmpty())
            m_info.name = stringDescriptor(m_productIndex);
        if (m_info.serial.isEmpty())
            m_info.serial = stringDescriptor(m_serialIndex);
        return kIOReturnSuccess;
    }

    void close() override
    {
        std::lock_guard lock(m_mutex);
        if (!m_handle)
            return;
        // Each claimed interface is released before the handle closes, and a kernel driver that
        // claimInterface detached is attached again.
        for (int number : m_claimed) {
            libusb_release_interface(m_handle, number);
            if (m_detached.count(number))
                libusb_attach_kernel_driver(m_handle, number);
        }
        m_claimed.clear();
        m_detached.clear();
        libusb_close(m_handle);
        m_handle = nullptr;
    }

    bool isOpen() const override
    {
        std::lock_guard lock(m_mutex);
        return m_handle != nullptr;
    }

    int configurationCount() override
    {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(m_device, &descriptor) != LIBUSB_SUCCESS)
            return 0;
        return descriptor.bNumConfigurations;
    }

    std::vector<UsbInterfaceInfo> interfaces() override
    {
        std::vector<UsbInterfaceInfo> list;
        libusb_config_descriptor *config = nullptr;
        // When the active configuration cannot be read the first one is used instead; when neither
        // can, the list is empty and m_configValue keeps its value.
        if (libusb_get_active_config_descriptor(m_device, &config) != LIBUSB_SUCCESS) {
            if (libusb_get_config_descriptor(m_device, 0, &config) != LIBUSB_SUCCESS)
                return list;
        }
        for (int i = 0; i < config->bNumInterfaces; ++i) {
            const libusb_interface &interface = config->interface[i];
            for (int a = 0; a < interface.num_altsetting; ++a) {
                const libusb_interface_descriptor &alt = interface.altsetting[a];
                UsbInterfaceInfo info;
                info.number = alt.bInterfaceNumber;
                info.alternateSetting = alt.bAlternateSetting;
                info.interfaceClass = alt.bInterfaceClass;
                for (int e = 0; e < alt.bNumEndpoints; ++e) {
                    const libusb_endpoint_descriptor &ep = alt.endpoint[e];
                    info.endpoints.push_back(
                        {ep.bEndpointAddress, quint8(ep.bmAttributes & 0x3), ep.wMaxPacketSize});
                }
                list.push_back(std::move(info));
            }
        }
        // Remembered for deviceId, which needs the configuration value for the sysfs name and the
        // control request.
        m_configValue = config->bConfigurationValue;
        libusb_free_config_descriptor(config);
        return list;
    }

    IOReturn claimInterface(int number) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_handle)
            return kIOReturnNoDevice;
        if (m_claimed.count(number))
            return kIOReturnSuccess;
        // The kernel printer driver may hold the interface: borrow it, and
        // give it back on release.
        bool detached = false;
        if (libusb_kernel_driver_active(m_handle, number) == 1) {
            const int rc = libusb_detach_kernel_driver(m_handle, number);
            // NOT_FOUND means no driver was attached by the time of the detach, so the claim goes
            // on with no driver to give back.
            if (rc != LIBUSB_SUCCESS && rc != LIBUSB_ERROR_NOT_FOUND)
                return Usb::fromLibusbError(rc);
            detached = rc == LIBUSB_SUCCESS;
        }
        const int rc = libusb_claim_interface(m_handle, number);
        if (rc != LIBUSB_SUCCESS) {
            // A failed claim returns the borrowed interface to the kernel driver, leaving things
            // as they were.
            if (detached)
                libusb_attach_kernel_driver(m_handle, number);
            return Usb::fromLibusbError(rc);
        }
        m_claimed.insert(number);
        if (detached)
            m_detached.insert(number);
        return kIOReturnSuccess;
    }

    void releaseInterface(int number) override
    {
        std::lock_guard lock(m_mutex);
        if (!m_handle || !m_claimed.count(number))
            return;
        libusb_release_interface(m_handle, number);
        m_claimed.erase(number);
        if (m_detached.erase(number))
            libusb_attach_kernel_driver(m_handle, number);
    }

    IOReturn bulkWrite(quint8 endpoint, const char *data, int length, int timeoutMs,
                       int *transferred) override
    {
        return transfer(false, endpoint, const_cast<char *>(data), length, timeoutMs, transferred);
    }

    IOReturn bulkRead(quint8 endpoint, char *data, int capacity, int timeoutMs,
                      int *transferred) override
    {
        return transfer(false, endpoint, data, capacity, timeoutMs, transferred);
    }

    IOReturn interruptRead(quint8 endpoint, char *data, int capacity, int timeoutMs,
                           int *transferred) override
    {
        return transfer(true, endpoint, data, capacity, timeoutMs, transferred);
    }

    std::optional<QByteArray> deviceId() override
    {
        // The first printer-class (7) entry in descriptor order is used, with its alternate
        // setting.
        const auto list = interfaces();
        const auto printer = std::find_if(list.begin(), list.end(),
                                          [](const auto &i) { return i.interfaceClass == 7; });
        if (printer == list.end())
            return std::nullopt;

        // While the kernel printer driver holds the interface it has read the
        // id already, and the interface cannot be addressed through usbfs.
        if (!m_sysfsPath.isEmpty()) {
            // For example /sys/bus/usb/devices/1-2.3:1.0/ieee1284_id for configuration 1,
            // interface 0; an empty or missing file falls through to asking the device.
            const QString path = QStringLiteral("%1:%2.%3/ieee1284_id")
                                     .arg(m_sysfsPath)
                                     .arg(m_configValue.load())
                                     .arg(printer->number);
            QFile file(path);
            if (file.open(QIODevice::ReadOnly)) {
                QByteArray id = file.read(4096).trimmed();
                if (!id.isEmpty())
                    return id;
            }
        }

        // A handle opened only for this request is closed again at the end; a handle the caller
        // had open stays open.
        const bool wasOpen = isOpen();
        if (!wasOpen && open() != kIOReturnSuccess)
            return std::nullopt;
        std::optional<QByteArray> id;
        {
            std::lock_guard lock(m_mutex);
            unsigned char buffer[1024];
            // The printer-class request carries the interface number in the high byte of wIndex
            // and the alternate setting in the low byte; wValue is the configuration index, the
            // value minus one and never below 0.
            const int index = (printer->number << 8) | printer->alternateSetting;
            const int rc = libusb_control_transfer(
                m_handle, LIBUSB_ENDPOINT_IN | LIBUSB_REQUEST_TYPE_CLASS | LIBUSB_RECIPIENT_INTERFACE,
                0 /* GET_DEVICE_ID */, std::max(0, m_configValue - 1), uint16_t(index), buffer,
                sizeof buffer, Usb::kControlTimeoutMs);
            // A negative rc is an error and 0 bytes is no answer; both leave id empty.
            if (rc > 0)
                id = Usb::deviceIdFromReply(QByteArray(reinterpret_cast<char *>(buffer), rc));
            else
                qCDebug(lcLibusb) << "GET_DEVICE_ID failed" << libusb_error_name(rc);
        }
        if (!wasOpen)
            close();
        return id;
    }

private:
    IOReturn transfer(bool interrupt, quint8 endpoint, char *data, int length, int timeoutMs,
                      int *transferred)
    {
        // Zeroed first so an early failure reports no bytes; afterwards it holds what libusb
        // moved, which may be non-zero even when the status is a time-out.
        if (transferred)
            *transferred = 0;
        // The handle is copied under the mutex so the blocking transfer does not hold the lock,
        // leaving info() and the other calls free meanwhile.
        libusb_device_handle *handle;
        {
            std::lock_guard lock(m_mutex);
            handle = m_handle;
        }
        if (!handle)
            return kIOReturnNoDevice;
        if (length < 0 || (length > 0 && !data))
            return kIOReturnBadArgument;
        int done = 0;
        auto *bytes = reinterpret_cast<unsigned char *>(data);
        const int rc = interrupt
            ? libusb_interrupt_transfer(handle, endpoint, bytes, length, &done, boundedTimeout(timeoutMs))
            : libusb_bulk_transfer(handle, endpoint, bytes, length, &done, boundedTimeout(timeoutMs));
        if (transferred)
            *transferred = done;
        return Usb::fromLibusbError(rc);
    }

    QString stringDescriptor(uint8_t index)
    {
        // Index 0 means the device has no such string; it is also skipped without an open handle.
        if (!m_handle || index == 0)
            return {};
        unsigned char text[256];
        const int n = libusb_get_string_descriptor_ascii(m_handle, index, text, sizeof text);
        if (n <= 0)
            return {};
        // The returned byte count n gives the length, so no terminator is needed.
        return QString::fromLatin1(reinterpret_cast<char *>(text), n);
    }

    std::shared_ptr<LibusbBackend::Context> m_context;
    libusb_device *m_device;
    libusb_device_handle *m_handle = nullptr;
    mutable std::mutex m_mutex;
    UsbDeviceInfo m_info;
    QString m_sysfsPath;
    uint8_t m_productIndex = 0;
    uint8_t m_serialIndex = 0;
    // 1 until interfaces() reads the real configuration value; atomic because deviceId reads it
    // outside the mutex.
    std::atomic<int> m_configValue{1};
    // Interfaces this record claimed, and below them the subset whose kernel driver it detached
    // and must reattach.
    std::set<int> m_claimed;
    std::set<int> m_detached;
};

} // namespace

// When libusb_init fails the context stays null: isAvailable answers false, devices() lists
// nothing and startHotplug refuses.
LibusbBackend::LibusbBackend()
    : m_context(std::make_shared<Context>())
{
    libusb_context *ctx = nullptr;
    const int rc = libusb_init(&ctx);
    if (rc != LIBUSB_SUCCESS) {
        qCInfo(lcLibusb) << "USB is not available:" << libusb_error_name(rc);
        return;
    }
    libusb_set_option(ctx, LIBUSB_OPTION_LOG_LEVEL, LIBUSB_LOG_LEVEL_NONE);
    m_context->ctx = ctx;
}

// One hot-plug session: the registration handle, the stop flag polled by the event thread, and
// that thread.
struct LibusbBackend::Hotplug {
    LibusbBackend *owner = nullptr;
    libusb_hotplug_callback_handle handle = 0;
    std::atomic<bool> stop{false};
    std::thread events;
};

namespace {

int LIBUSB_CALL hotplugCallback(libusb_context *, libusb_device *device, libusb_hotplug_event event,
                                void *userData)
{
    // userData is the bridge pair made in startHotplug; any event other than an arrival counts as
    // a departure.
    auto *hotplug = static_cast<std::pair<LibusbBackend *, std::function<void(libusb_device *, bool)>> *>(userData);
    hotplug->second(device, event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
    return 0; // stay registered
}

} // namespace

bool LibusbBackend::startHotplug()
{
    if (!m_context->ctx || !libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG))
        return false;
    if (m_hotplugEvents)
        return true;
    auto hotplug = std::make_unique<Hotplug>();
    hotplug->owner = this;
    // The callback runs inside libusb's event handling on our event thread.
    auto *bridge = new std::pair<LibusbBackend *, std::function<void(libusb_device *, bool)>>(
        this, [this, context = m_context](libusb_device *device, bool arrived) {
            // A record is built for departures too, so the info of the device that left comes from
            // its descriptor and port path.
            auto record = std::make_shared<LibusbDevice>(context, device);
            if (arrived)
                deviceArrived(record);
            else
                deviceLeft(record->info());
        });
    const int rc = libusb_hotplug_register_callback(
        m_context->ctx,
        libusb_hotplug_event(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
        libusb_hotplug_flag(0), LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
        LIBUSB_HOTPLUG_MATCH_ANY, hotplugCallback, bridge, &hotplug->handle);
    if (rc != LIBUSB_SUCCESS) {
        // The bridge was never registered, so it is freed here; on success the event thread frees
        // it.
        delete bridge;
        qCInfo(lcLibusb) << "no hot-plug events:" << libusb_error_name(rc);
        return false;
    }
    libusb_context *ctx = m_context->ctx;
    Hotplug *h = hotplug.get();
    h->events = std::thread([ctx, h, bridge] {
        // Each pass waits at most 200 ms, so a stop request is seen within about that time;
        // hot-plug callbacks run inside these passes.
        while (!h->stop) {
            timeval tv{0, 200000};
            libusb_handle_events_timeout_completed(ctx, &tv, nullptr);
        }
        // Freed on this thread after its last event pass, when no callback of this loop can run
        // any more.
        delete bridge;
    });
    m_hotplugEvents = std::move(hotplug);
    return true;
}

void LibusbBackend::stopHotplug()
{
    if (!m_hotplugEvents)
        return;
    // Deregistering comes before the stop flag and the join, and the session is reset only after
    // the thread has ended.
    libusb_hotplug_deregister_callback(m_context->ctx, m_hotplugEvents->handle);
    m_hotplugEvents->stop = true;
    if (m_hotplugEvents->events.joinable())
        m_hotplugEvents->events.join();
    m_hotplugEvents.reset();
}

LibusbBackend::~LibusbBackend()
{
    stopHotplug();
}

bool LibusbBackend::isAvailable() const
{
    return m_context->ctx != nullptr;
}

std::vector<std::shared_ptr<UsbDevice>> LibusbBackend::devices()
{
    std::vector<std::shared_ptr<UsbDevice>> list;
    if (!m_context->ctx)
        return list;
    libusb_device **raw = nullptr;
    const ssize_t count = libusb_get_device_list(m_context->ctx, &raw);
    if (count < 0)
        return list;
    for (ssize_t i = 0; i < count; ++i)
        list.push_back(std::make_shared<LibusbDevice>(m_context, raw[i]));
    // Freeing with 1 drops the list's own references; each record took its own in its constructor.
    libusb_free_device_list(raw, 1);
    return list;
}
