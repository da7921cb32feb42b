#pragma once

#include "printer/usb/DeviceObject.h"
#include "printer/usb/IOReturn.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class SerialQueue;

// Receivers of opened devices. A delegate that goes away unregisters itself.
class UsbMonitorDelegate {
public:
    virtual ~UsbMonitorDelegate();
    virtual void usbDidPlunIn(const std::shared_ptr<DeviceObject> &device) = 0;
    virtual void usbDidRemove(const std::shared_ptr<DeviceObject> &device) = 0;
};

// Opens USB printers by vendor and product id and moves bytes over their bulk
// pipes. Set-up looks at the devices attached now, opens the matching ones,
// hands each to the delegate and returns; it never waits for a device. The
// delegate also hears of opened devices that leave the bus.
//
// Every transfer has a finite time-out and runs on the one USB worker thread;
// the synchronous operations block their caller until the transfer ended,
// the asynchronous ones hand the result back on the main thread. Operations
// that find no usable open device answer kIOReturnNoDevice at once, without
// touching the device. A failed single read, single write or asynchronous
// write is latched in the record, which then refuses later reads or writes.
class UsbMonitor {
public:
    static UsbMonitor &sharedUsbMonitorManager();
    ~UsbMonitor();
    UsbMonitor(const UsbMonitor &) = delete;
    UsbMonitor &operator=(const UsbMonitor &) = delete;

    UsbMonitor &initWithVID(qint64 vendorId, qint64 productId, UsbMonitorDelegate *delegate);
    UsbMonitor &initWithVID(qint64 vendorId, qint64 productId, UsbMonitorDelegate *delegate,
                            bool shouldPauseRunLoop);
    UsbMonitor &initWithVID(qint64 vendorId, qint64 productId);
    void setUpInitUsb(qint64 vendorId, qint64 productId, UsbMonitorDelegate *delegate);
    // Like set-up, and the block gets every device handed over. While isUpdate
    // is set the printer in its firmware loader is looked for instead: ids
    // 0x2E3C/0x5750 and product name "Label Printer ".
    void connect(qint64 vendorId, qint64 productId,
                 std::function<void(const std::shared_ptr<DeviceObject> &)> connectBlock);
    // A device left the bus (told by the USB watcher, also during a firmware
    // update): the record opened at that location id, listed or held by the
    // connected printer, leaves the list, is closed on the USB worker behind
    // any transfer still running, and goes to the delegate's usbDidRemove.
    // A location without a record changes nothing.
    void deviceRemoved(quint32 locationID);
    // Set-up no longer runs a loop, so there is nothing to stop.
    static void stop() {}

    bool isUpdate() const { return m_isUpdate; }
    void setIsUpdate(bool v) { m_isUpdate = v; }
    bool shouldPauseRunLoop() const { return m_shouldPauseRunLoop; }
    void setShouldPauseRunLoop(bool v) { m_shouldPauseRunLoop = v; }
    UsbMonitorDelegate *delegate() const;
    void setDelegate(UsbMonitorDelegate *delegate);

    // Devices whose interface was found, one per location id.
    std::vector<std::shared_ptr<DeviceObject>> getDeviceArray() const;
    std::shared_ptr<DeviceObject> getObjectByID(quint32 locationID) const;

    IOReturn FindUSBInterface(const std::shared_ptr<DeviceObject> &device);

    // One read of at most one packet (maxPacketSizeIn) into `data`.
    IOReturn ReadSyncOnce(const std::shared_ptr<DeviceObject> &device, QByteArray *data);
    IOReturn ReadSyncOnce(const std::shared_ptr<DeviceObject> &device, QByteArray *data,
                          int timeoutMs);
    // One write of the whole buffer.
    IOReturn WriteSyncOnce(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                           quint32 size);
    // A buffer longer than one packet goes out in packet-sized writes, in
    // order; the first error ends it (and is not latched). A shorter one is
    // one asynchronous write.
    IOReturn WriteSync(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                       quint32 size);
    // Starts the write on the worker and waits for its completion; the
    // completion's status is the result, and a failure is latched.
    IOReturn WriteAsync(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                        quint32 size);

    IOReturn WriteSyncOnce(const std::shared_ptr<DeviceObject> &device, const QByteArray &bytes);
    IOReturn WriteSync(const std::shared_ptr<DeviceObject> &device, const QByteArray &bytes);

    // Non-blocking forms: the completion runs on the main thread (also when
    // the operation is refused).
    void writeAsync(const std::shared_ptr<DeviceObject> &device, const QByteArray &bytes,
                    std::function<void(IOReturn)> completion);
    void readAsync(const std::shared_ptr<DeviceObject> &device, int timeoutMs,
                   std::function<void(IOReturn, const QByteArray &)> completion);

    // Close or reopen the connected printer's device.
    void closeDevice();
    void closeInterface();
    void openInterface();
    // Closes one record: interface released, device closed, isOpen cleared.
    void closeDeviceObject(const std::shared_ptr<DeviceObject> &device);

    // The worker thread every USB transfer runs on.
    static SerialQueue &queue();

    // Notification posted (on the main thread) when a device cannot be opened.
    static constexpr const char *kUSBOpenFaildNotification = "kUSBOpenFaildNotification";
    // A printer in its firmware loader: these ids and this product name.
    static constexpr const char *kUpdateDeviceName = "Label Printer ";
    static constexpr quint16 kBootLoaderVendorId = 0x2E3C;
    static constexpr quint16 kBootLoaderProductId = 0x5750;

private:
    UsbMonitor() = default;
    void setUp(qint64 vendorId, qint64 productId);
    void deviceAdded(const std::shared_ptr<UsbDevice> &usbDevice);
    IOReturn readOnce(const std::shared_ptr<DeviceObject> &device, QByteArray *data, int timeoutMs);
    IOReturn writeChunk(const std::shared_ptr<DeviceObject> &device, const char *buffer,
                        quint32 size);

    mutable std::mutex m_mutex;
    bool m_isUpdate = false;
    bool m_shouldPauseRunLoop = false;
    UsbMonitorDelegate *m_delegate = nullptr;
    std::function<void(const std::shared_ptr<DeviceObject> &)> m_connectBlock;
    std::vector<std::shared_ptr<DeviceObject>> m_arrayDevices;
};
