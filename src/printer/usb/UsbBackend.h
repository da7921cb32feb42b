#pragma once

#include "printer/usb/IOReturn.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The seam between the printer tools and the USB stack. The program uses the
// libusb implementation; tests install a simulated device behind the same
// interface, so everything above this line runs unchanged against both.

struct UsbEndpointInfo {
    quint8 address = 0;      // bit 7 set: IN (device to host)
    quint8 transferType = 0; // 2 bulk, 3 interrupt (USB descriptor values)
    quint16 maxPacketSize = 0;

    bool isIn() const { return address & 0x80; }
    bool isBulk() const { return transferType == 2; }
    bool isInterrupt() const { return transferType == 3; }
};

struct UsbInterfaceInfo {
    int number = 0;
    int alternateSetting = 0;
    quint8 interfaceClass = 0; // 7: printer
    std::vector<UsbEndpointInfo> endpoints;
};

struct UsbDeviceInfo {
    quint16 vendorId = 0;
    quint16 productId = 0;
    // Bus number in the top byte, then one nibble per hub port from the top,
    // so a device keeps its id while it stays in the same socket.
    quint32 locationID = 0;
    QString name;   // the product string ("" when it cannot be read)
    QString serial; // the serial-number string ("" when none)
    quint8 busNumber = 0;
    quint8 deviceAddress = 0;
};

// One attached device. The I/O calls block the calling thread for at most
// their time-out; the USB layer runs them on a worker thread.
class UsbDevice {
public:
    virtual ~UsbDevice() = default;

    virtual UsbDeviceInfo info() const = 0;

    virtual IOReturn open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual int configurationCount() = 0;
    // Interfaces of the active configuration (every alternate setting); empty
    // when the configuration descriptor cannot be read.
    virtual std::vector<UsbInterfaceInfo> interfaces() = 0;
    // Claims an interface of the opened device, detaching a kernel driver
    // that holds it (it is given back on release).
    virtual IOReturn claimInterface(int number) = 0;
    virtual void releaseInterface(int number) = 0;

    virtual IOReturn bulkWrite(quint8 endpoint, const char *data, int length, int timeoutMs,
                               int *transferred) = 0;
    virtual IOReturn bulkRead(quint8 endpoint, char *data, int capacity, int timeoutMs,
                              int *transferred) = 0;
    virtual IOReturn interruptRead(quint8 endpoint, char *data, int capacity, int timeoutMs,
                                   int *transferred) = 0;

    // The IEEE-1284 device id of a printer-class interface (the text after
    // the two length bytes, "MFG:…;MDL:…;" as the printer sends it), through
    // the printer-class GET_DEVICE_ID request or, while the kernel printer
    // driver holds the interface, the id that driver read. Blocks for at most
    // about a second. nullopt when the device has no printer interface or
    // does not answer.
    virtual std::optional<QByteArray> deviceId() = 0;
};

class UsbBackend {
public:
    virtual ~UsbBackend() = default;

    // The backend in use: libusb unless a test installed another one.
    static std::shared_ptr<UsbBackend> shared();
    // Installs a backend (tests); nullptr goes back to libusb.
    static void setShared(std::shared_ptr<UsbBackend> backend);

    // The devices attached now. Never blocks on a device.
    virtual std::vector<std::shared_ptr<UsbDevice>> devices() = 0;

    std::vector<std::shared_ptr<UsbDevice>> devices(quint16 vendorId, quint16 productId);
    std::shared_ptr<UsbDevice> deviceAt(quint32 locationID);
    // The IEEE-1284 id of the printer at a location id (see UsbDevice::deviceId).
    std::optional<QByteArray> deviceId(quint32 locationID);

    // Hot plug: arrivals (with the device, not yet opened) and removals
    // (with what is known of the device that went), each handed to the
    // handler once on the main thread. Installing a handler starts the
    // events; an empty one stops them. Answers whether the backend can
    // report them.
    using HotplugHandler = std::function<void(const std::shared_ptr<UsbDevice> &device,
                                              const UsbDeviceInfo &info, bool arrived)>;
    bool setHotplugHandler(HotplugHandler handler);

protected:
    // Starts or stops the backend's own event source.
    virtual bool startHotplug() { return false; }
    virtual void stopHotplug() {}
    // Called by the backend from any thread.
    void deviceArrived(const std::shared_ptr<UsbDevice> &device);
    void deviceLeft(const UsbDeviceInfo &info);

private:
    void deliver(const std::shared_ptr<UsbDevice> &device, const UsbDeviceInfo &info, bool arrived);

    // Outlives the backend, so an event still queued finds it gone.
    struct HotplugSlot {
        std::mutex mutex;
        std::shared_ptr<HotplugHandler> handler;
    };
    std::shared_ptr<HotplugSlot> m_hotplug = std::make_shared<HotplugSlot>();
};

namespace Usb {

// Builds a location id from a bus number and the hub port path.
quint32 locationID(int bus, const std::vector<int> &portPath);
// Takes the id text out of a GET_DEVICE_ID answer: two length bytes (big
// endian, counting themselves; some printers send them little endian) and the
// text, which is cut at the stated length and never read past the answer.
std::optional<QByteArray> deviceIdFromReply(const QByteArray &reply);

} // namespace Usb
