/*
 * Finds USB printers among the devices attached at set-up, opens them, and moves bytes over their
 * bulk pipes. A set-up call clears the device list and then scans the backend. Each match passes
 * through deviceAdded, which opens it, and FindUSBInterface, which claims the first alternate-0
 * interface with a bulk IN/OUT pair. That record is listed, marked open and given to the delegate
 * and connect block. Every device call runs on one serial worker queue via onWorker, and the list,
 * delegate and block share m_mutex. Read and write methods refuse a missing, closed or
 * failure-latched record.
 */
#include "printer/usb/UsbMonitor.h"

#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstdio>

// At QtWarningMsg the qCInfo messages below stay hidden until the category is enabled; only the
// qCWarning lines show by default.
Q_LOGGING_CATEGORY(lcUsb, "tabrino.usb", QtWarningMsg)

namespace {

// Blocks the caller until the closure has run on the USB worker queue and hands back its status.
// Because the call waits, the closure may capture the caller's locals by reference.
IOReturn onWorker(const std::function<IOReturn()> &transfer)
{
    IOReturn result = kIOReturnNoDevice;
    UsbMonitor::queue().sync([&] { result = transfer(); });
    return result;
}

// Posts directly when already on the main thread, and otherwise copies the name into a task for
// the main queue, so observers always hear it on the main thread.
void postOnMain(const QString &name)
{
    if (MainQueue::isMainThread())
        NotificationCenter::shared().post(name);
    else
        MainQueue::async([name] { NotificationCenter::shared().post(name); });
}

// The connected printer when it sits at this location id.
std::shared_ptr<Product> connectedPrinterAt(quint32 locationID)
{
    // With no connected printer, or one at another location id, the result is nullptr.
    const auto &printer = MenuHelper::shared().connectDevice();
    if (printer && printer->locationID() == locationID)
        return printer;
    return nullptr;
}

} // namespace

// Clears the monitor's delegate only if it still points at this object, so a delegate registered
// later is left in place.
UsbMonitorDelegate::~UsbMonitorDelegate()
{
    UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
    if (monitor.delegate() == this)
        monitor.setDelegate(nullptr);
}

// The instance is allocated once and never deleted.
UsbMonitor &UsbMonitor::sharedUsbMonitorManager()
{
    // Lives for the whole run; never torn down behind a late USB call.
    static UsbMonitor *instance = new UsbMonitor;
    return *instance;
}

UsbMonitor::~UsbMonitor()
{
    for (const auto &device : getDeviceArray())
        closeDeviceObject(device);
}

SerialQueue &UsbMonitor::queue()
{
    // Like the monitor, the worker queue is created on first use and never destroyed, so queued
    // closures always find it.
    static SerialQueue *worker = new SerialQueue(QStringLiteral("com.tabrino.usb"));
    return *worker;
}

UsbMonitorDelegate *UsbMonitor::delegate() const
{
    // Locked because the delegate is read from the worker and callback threads while set-up may
    // replace it.
    std::lock_guard lock(m_mutex);
    return m_delegate;
}

void UsbMonitor::setDelegate(UsbMonitorDelegate *delegate)
{
    std::lock_guard lock(m_mutex);
    m_delegate = delegate;
}

// All three overloads go through setUpInitUsb, so each one empties the device list and drops any
// connect block first.
UsbMonitor &UsbMonitor::initWithVID(qint64 vendorId, qint64 productId, UsbMonitorDelegate *delegate)
{
    setUpInitUsb(vendorId, productId, delegate);
    return *this;
}

UsbMonitor &UsbMonitor::initWithVID(qint64 vendorId, qint64 productId, UsbMonitorDelegate *delegate,
                                    bool shouldPauseRunLoop)
{
    // The flag is stored before the scan, but the code here only stores it and never reads it.
    setShouldPauseRunLoop(shouldPauseRunLoop);
    setUpInitUsb(vendorId, productId, delegate);
    return *this;
}

UsbMonitor &UsbMonitor::initWithVID(qint64 vendorId, qint64 productId)
{
    setUpInitUsb(vendorId, productId, nullptr);
    return *this;
}

// The list and block are reset under the lock, and setUp runs after the lock is released.
// FindUSBInterface takes the same non-recursive m_mutex while it lists a device, so scanning
// inside the lock would deadlock.
void UsbMonitor::setUpInitUsb(qint64 vendorId, qint64 productId, UsbMonitorDelegate *delegate)
{
    {
        std::lock_guard lock(m_mutex);
        m_arrayDevices.clear();
        m_delegate = delegate;
        m_connectBlock = nullptr;
    }
    setUp(vendorId, productId);
}

// Unlike setUpInitUsb, the delegate is kept, so a found device reaches both the delegate and the
// new block.
void UsbMonitor::connect(qint64 vendorId, qint64 productId,
                         std::function<void(const std::shared_ptr<DeviceObject> &)> connectBlock)
{
    {
        std::lock_guard lock(m_mutex);
        m_arrayDevices.clear();
        m_connectBlock = std::move(connectBlock);
    }
    setUp(vendorId, productId);
}

void UsbMonitor::setUp(qint64 vendorId, qint64 productId)
{
    // Ids outside 0..0xFFFF, such as -1 or 0x10000, scan nothing, and the list stays empty because
    // it was cleared before this call.
    if (vendorId < 0 || vendorId > 0xFFFF || productId < 0 || productId > 0xFFFF)
        return;
    const auto backend = UsbBackend::shared();
    std::vector<std::shared_ptr<UsbDevice>> found;
    // In update mode the ids passed in are ignored and only the boot-loader ids are matched.
    if (isUpdate()) {
        // The boot loader: its own vendor and product id, and its name.
        for (auto &device : backend->devices()) {
            const UsbDeviceInfo info = device->info();
            if (info.vendorId == kBootLoaderVendorId && info.productId == kBootLoaderProductId)
                found.push_back(device);
        }
    } else {
        // The narrowing casts are lossless because the range check above passed.
        found = backend->devices(quint16(vendorId), quint16(productId));
    }
    for (const auto &device : found)
        deviceAdded(device);
}

// Outcomes: the device cannot be opened (flagged, maybe handed over, closed, notification posted);
// it has no configuration or interface (closed silently); it has a usable interface (kept open and
// delivered by FindUSBInterface); or claiming fails (flagged for the connected printer, then
// closed). Only the usable case leaves the device open.
void UsbMonitor::deviceAdded(const std::shared_ptr<UsbDevice> &usbDevice)
{
    const UsbDeviceInfo info = usbDevice->info();
    auto record = std::make_shared<DeviceObject>();
    const QString name = QString::fromLatin1(info.name.toLatin1());
    // In update mode the product name must equal kUpdateDeviceName exactly, or the device is
    // skipped before it is opened.
    if (isUpdate() && name != QLatin1String(kUpdateDeviceName))
        return;
    record->setDeviceName(name);
    record->setDev(usbDevice);
    record->setLocationID(info.locationID);

    const IOReturn opened = onWorker([&] { return usbDevice->open(); });
    // On a failed open, the record still reaches the delegate, marked open and flagged
    // isUsbOpenFail, but only when the connected printer sits at this location and holds no USB
    // record yet. Its dev is cleared afterwards, and the notification is posted in every failure
    // case.
    if (opened != kIOReturnSuccess) {
        qCInfo(lcUsb) << "cannot open USB device" << Usb::statusText(opened);
        record->setIsUsbOpenFail(true);
        const auto printer = connectedPrinterAt(info.locationID);
        UsbMonitorDelegate *receiver = delegate();
        if (printer && !printer->usbObject() && receiver) {
            record->setIsOpen(true);
            receiver->usbDidPlunIn(record);
        }
        usbDevice->close();
        record->setDev(nullptr);
        postOnMain(QString::fromLatin1(kUSBOpenFaildNotification));
        return;
    }

    // A device with no configuration or interfaces is closed and dropped, and neither the delegate
    // nor the block hears of it.
    if (usbDevice->configurationCount() == 0 || usbDevice->interfaces().empty()) {
        onWorker([&] {
            usbDevice->close();
            return kIOReturnSuccess;
        });
        record->setDev(nullptr);
        return;
    }

    // Success covers two cases: a bulk pair was found and the record was delivered, or alternate-0
    // interfaces were examined and none had a pair.
    const IOReturn found = FindUSBInterface(record);
    if (found == kIOReturnSuccess) {
        // Interfaces without a bulk pair: nobody got the record, so nobody
        // would ever close the device.
        if (!record->hasInterface()) {
            onWorker([&] {
                usbDevice->close();
                return kIOReturnSuccess;
            });
            record->setDev(nullptr);
        }
        return;
    }
    // A claim failure, or no alternate-0 interface at all, is reported only for the connected
    // printer's location, with isInterfaceOpenFail set. The device is closed in any case.
    if (connectedPrinterAt(info.locationID)) {
        record->setIsInterfaceOpenFail(true);
        if (UsbMonitorDelegate *receiver = delegate())
            receiver->usbDidPlunIn(record);
    }
    onWorker([&] {
        usbDevice->close();
        return kIOReturnSuccess;
    });
    record->setDev(nullptr);
}

// The list is searched under the lock; the record is closed and reported after the lock is
// released.
void UsbMonitor::deviceRemoved(quint32 locationID)
{
    std::shared_ptr<DeviceObject> record;
    {
        std::lock_guard lock(m_mutex);
        const auto it = std::find_if(m_arrayDevices.begin(), m_arrayDevices.end(),
                                     [&](const auto &d) { return d->locationID() == locationID; });
        if (it != m_arrayDevices.end()) {
            record = *it;
            m_arrayDevices.erase(it);
        }
    }
    // A set-up since the printer's device was opened may have listed others.
    if (!record) {
        const auto &printer = MenuHelper::shared().connectDevice();
        const auto held = printer ? printer->usbObject() : nullptr;
        if (held && held->locationID() == locationID)
            record = held;
    }
    if (!record)
        return;
    // Closing is queued rather than waited for, so this call never blocks behind a running
    // transfer. The lambda's shared_ptr keeps the record alive until the close runs. The delegate
    // may hear usbDidRemove before the close has happened.
    queue().async([record] { sharedUsbMonitorManager().closeDeviceObject(record); });
    if (UsbMonitorDelegate *receiver = delegate())
        receiver->usbDidRemove(record);
}

// Only alternate setting 0 is tried, in the order the interfaces are listed. A claim error returns
// at once. An interface without both a bulk IN and a bulk OUT endpoint is released and the next
// one is tried.
IOReturn UsbMonitor::FindUSBInterface(const std::shared_ptr<DeviceObject> &device)
{
    if (!device)
        return kIOReturnNoDevice;
    const auto usbDevice = device->dev();
    if (!usbDevice)
        return kIOReturnNoDevice;
    const auto interfaces = usbDevice->interfaces();
    bool examined = false;
    for (const auto &interface : interfaces) {
        if (interface.alternateSetting != 0)
            continue;
        examined = true;
        const IOReturn claimed = onWorker([&] { return usbDevice->claimInterface(interface.number); });
        if (claimed != kIOReturnSuccess)
            return claimed;

        const UsbEndpointInfo *in = nullptr;
        const UsbEndpointInfo *out = nullptr;
        // A later bulk endpoint of the same direction overwrites an earlier one. With bulk IN
        // endpoints 0x81 and 0x82, pipeIn becomes 0x82.
        for (const auto &endpoint : interface.endpoints) {
            if (!endpoint.isBulk())
                continue;
            (endpoint.isIn() ? in : out) = &endpoint;
        }
        if (in && out) {
            device->setInterfaceNumber(interface.number);
            device->setPipeIn(in->address);
            device->setPipeOut(out->address);
            device->setMaxPacketSizeIn(in->maxPacketSize);
            device->setMaxPacketSizeOut(out->maxPacketSize);

            UsbMonitorDelegate *receiver;
            std::function<void(const std::shared_ptr<DeviceObject> &)> block;
            {
                std::lock_guard lock(m_mutex);
                // At most one record per location id is listed. A second record at a listed
                // location is still marked open and delivered.
                const bool listed = std::any_of(m_arrayDevices.begin(), m_arrayDevices.end(),
                                                [&](const auto &d) {
                                                    return d->locationID() == device->locationID();
                                                });
                if (!listed)
                    m_arrayDevices.push_back(device);
                // The delegate and block are copied under the lock and called after it is
                // released, so they may call back into the monitor.
                receiver = m_delegate;
                block = m_connectBlock;
            }
            // A record counts as open once the pipes are known, also for a
            // connect without a delegate.
            device->setIsOpen(true);
            if (receiver)
                receiver->usbDidPlunIn(device);
            if (block)
                block(device);
            return kIOReturnSuccess;
        }
        onWorker([&] {
            usbDevice->releaseInterface(interface.number);
            return kIOReturnSuccess;
        });
    }
    // If no interface had alternate setting 0, the result is kIOReturnError. If some were examined
    // without a bulk pair, the result is success with no interface set.
    return examined ? kIOReturnSuccess : kIOReturnError;
}

std::vector<std::shared_ptr<DeviceObject>> UsbMonitor::getDeviceArray() const
{
    std::lock_guard lock(m_mutex);
    // Returns a copy, so callers can iterate without holding the lock while the list changes.
    return m_arrayDevices;
}

std::shared_ptr<DeviceObject> UsbMonitor::getObjectByID(quint32 locationID) const
{
    std::lock_guard lock(m_mutex);
    for (const auto &device : m_arrayDevices) {
        if (device->locationID() == locationID)
            return device;
    }
    return nullptr;
}

IOReturn UsbMonitor::ReadSyncOnce(const std::shared_ptr<DeviceObject> &device, QByteArray *data)
{
    return readOnce(device, data, Usb::kDefaultReadTimeoutMs);
}

IOReturn UsbMonitor::ReadSyncOnce(const std::shared_ptr<DeviceObject> &device, QByteArray *data,
                                  int timeoutMs)
{
    // The time-out is clamped: 0 or a negative value becomes 1 ms, and anything above
    // Usb::kMaxReadTimeoutMs becomes that maximum.
    return readOnce(device, data, std::clamp(timeoutMs, 1, Usb::kMaxReadTimeoutMs));
}

IOReturn UsbMonitor::readOnce(const std::shared_ptr<DeviceObject> &device, QByteArray *data,
                              int timeoutMs)
{
    // The output is cleared first, so a refused read leaves data empty.
    if (data)
        data->clear();
    if (!device || device->isReadSyncOnceFailed() || !device->canTransfer())
        return kIOReturnNoDevice;
    // With maxPacketSizeIn of 0 the buffer is still 1 byte, so the read has somewhere to land.
    // With 64, up to 64 bytes are read.
    QByteArray buffer(std::max<int>(device->maxPacketSizeIn(), 1), '\0');
    int received = 0;
    const IOReturn result = onWorker([&] {
        const auto usbDevice = device->dev();
        // Checked again on the worker because a close queued earlier may have run after the checks
        // above.
        if (!usbDevice || !device->isOpen())
            return kIOReturnNoDevice;
        return usbDevice->bulkRead(device->pipeIn(), buffer.data(), int(buffer.size()), timeoutMs,
                                   &received);
    });
    // received is clamped to 0..buffer size before truncating, so a bad count can neither grow the
    // array nor go negative.
    buffer.truncate(std::clamp<int>(received, 0, int(buffer.size())));
    if (data)
        *data = buffer;
    if (result != kIOReturnSuccess && result != kIOReturnTimeout) {
        // A printer that has nothing to say is no broken link; everything
        // else is, and the record refuses later reads.
        qCWarning(lcUsb, "ReadSyncOnce failed, error %08x", quint32(result));
        device->setIsReadSyncOnceFailed(true);
    }
    return result;
}

// A write that reports success but sent fewer bytes counts as an I/O error: asking for 512 and
// sending 300 gives kIOReturnIOError. The time-out comes from Usb::writeTimeoutMs for this size.
IOReturn UsbMonitor::writeChunk(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                                quint32 size)
{
    return onWorker([&] {
        const auto usbDevice = device->dev();
        if (!usbDevice || !device->isOpen())
            return kIOReturnNoDevice;
        int sent = 0;
        IOReturn result = usbDevice->bulkWrite(device->pipeOut(), buffer, int(size),
                                               Usb::writeTimeoutMs(size), &sent);
        if (result == kIOReturnSuccess && quint32(sent) != size)
            result = kIOReturnIOError;
        return result;
    });
}

IOReturn UsbMonitor::WriteSyncOnce(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                                   quint32 size)
{
    // The write latch shared by WriteSyncOnce, WriteAsync and writeAsync also stops this call.
    if (!device || device->isWriteSyncOnceFailed() || !device->canTransfer())
        return kIOReturnNoDevice;
    // A null buffer is accepted only with size 0.
    if (size > 0 && !buffer)
        return kIOReturnBadArgument;
    const IOReturn result = writeChunk(device, buffer, size);
    if (result != kIOReturnSuccess) {
        qCWarning(lcUsb, "WriteSyncOnce failed, error %08x", quint32(result));
        device->setIsWriteSyncOnceFailed(true);
    }
    return result;
}

IOReturn UsbMonitor::WriteSync(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                               quint32 size)
{
    if (!device || device->isWriteSyncOnceFailed() || !device->canTransfer())
        return kIOReturnNoDevice;
    if (size > 0 && !buffer)
        return kIOReturnBadArgument;
    // With maxPacketSizeOut 0, or a buffer that fits one packet, the write goes through WriteAsync
    // and a failure is latched. Otherwise, with a 64-byte packet and 150 bytes, the chunks are 64,
    // 64 and 22.
    const quint32 packet = device->maxPacketSizeOut();
    if (packet == 0 || size <= packet)
        return WriteAsync(device, buffer, size);
    // One trip to the worker for the whole job; writeChunk runs inline there.
    return onWorker([&] {
        for (quint32 offset = 0; offset < size; offset += packet) {
            const quint32 length = std::min(packet, size - offset);
            const IOReturn result = writeChunk(device, buffer + offset, length);
            if (result != kIOReturnSuccess)
                return result;
        }
        return kIOReturnSuccess;
    });
}

IOReturn UsbMonitor::WriteAsync(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                                quint32 size)
{
    if (!device || device->isWriteSyncOnceFailed() || !device->canTransfer())
        return kIOReturnNoDevice;
    if (size > 0 && !buffer)
        return kIOReturnBadArgument;
    const IOReturn result = writeChunk(device, buffer, size);
    if (result != kIOReturnSuccess) {
        qCInfo(lcUsb) << "asynchronous write failed" << Usb::statusText(result);
        device->setIsWriteSyncOnceFailed(true);
    }
    return result;
}

IOReturn UsbMonitor::WriteSyncOnce(const std::shared_ptr<DeviceObject> &device,
                                   const QByteArray &bytes)
{
    return WriteSyncOnce(device, bytes.constData(), quint32(bytes.size()));
}

IOReturn UsbMonitor::WriteSync(const std::shared_ptr<DeviceObject> &device, const QByteArray &bytes)
{
    return WriteSync(device, bytes.constData(), quint32(bytes.size()));
}

void UsbMonitor::writeAsync(const std::shared_ptr<DeviceObject> &device, const QByteArray &bytes,
                            std::function<void(IOReturn)> completion)
{
    // The completion always runs on the main queue, even for a refusal. A null completion means
    // nothing is posted.
    auto finish = [completion](IOReturn result) {
        if (completion)
            MainQueue::async([completion, result] { completion(result); });
    };
    if (!device || device->isWriteSyncOnceFailed() || !device->canTransfer()) {
        finish(kIOReturnNoDevice);
        return;
    }
    // bytes is captured by value and device by shared_ptr, so the caller may drop both before the
    // write runs.
    queue().async([this, device, bytes, finish] {
        finish(WriteAsync(device, bytes.constData(), quint32(bytes.size())));
    });
}

void UsbMonitor::readAsync(const std::shared_ptr<DeviceObject> &device, int timeoutMs,
                           std::function<void(IOReturn, const QByteArray &)> completion)
{
    auto finish = [completion](IOReturn result, const QByteArray &data) {
        if (completion)
            MainQueue::async([completion, result, data] { completion(result, data); });
    };
    if (!device || device->isReadSyncOnceFailed() || !device->canTransfer()) {
        finish(kIOReturnNoDevice, {});
        return;
    }
    // The read reuses ReadSyncOnce, so its time-out is clamped and a non-time-out failure is
    // latched as in the blocking form.
    queue().async([this, device, timeoutMs, finish] {
        QByteArray data;
        const IOReturn result = ReadSyncOnce(device, &data, timeoutMs);
        finish(result, data);
    });
}

// The record's own lock serialises closes of the same record. A record that is not open is left
// alone, so a second close does nothing.
void UsbMonitor::closeDeviceObject(const std::shared_ptr<DeviceObject> &device)
{
    if (!device)
        return;
    std::lock_guard lock(device->lock());
    if (!device->isOpen())
        return;
    const auto usbDevice = device->dev();
    const int number = device->interfaceNumber();
    // Queued behind any transfer still running, which ends by its time-out.
    onWorker([&] {
        if (usbDevice) {
            if (number >= 0)
                usbDevice->releaseInterface(number);
            usbDevice->close();
        }
        return kIOReturnSuccess;
    });
    // -1 marks that no interface is claimed, which the release above checks.
    device->setInterfaceNumber(-1);
    device->setDev(nullptr);
    device->setIsOpen(false);
}

// Only a connected printer record whose interface was found is closed.
void UsbMonitor::closeDevice()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    if (!printer || !printer->usbObject() || !printer->usbObject()->hasInterface())
        return;
    closeDeviceObject(printer->usbObject());
}

// Releases the claimed interface but leaves the record open with its pipes, so openInterface can
// claim the same number again.
void UsbMonitor::closeInterface()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    const auto device = printer ? printer->usbObject() : nullptr;
    if (!device || !device->hasInterface())
        return;
    const auto usbDevice = device->dev();
    if (!usbDevice)
        return;
    onWorker([&] {
        usbDevice->releaseInterface(device->interfaceNumber());
        return kIOReturnSuccess;
    });
}

// The claim's status is not kept. On failure the record still looks open, and later transfers
// report their own errors.
void UsbMonitor::openInterface()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    const auto device = printer ? printer->usbObject() : nullptr;
    if (!device || !device->hasInterface())
        return;
    const auto usbDevice = device->dev();
    if (!usbDevice)
        return;
    onWorker([&] { return usbDevice->claimInterface(device->interfaceNumber()); });
}
