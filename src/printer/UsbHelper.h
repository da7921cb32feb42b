#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <memory>

class UsbDevice;

// One device as the caller holds it: filled by the list (bus, address) and
// the open (handle, endpoints, interfaces).
struct bulkusbdev {
    std::shared_ptr<UsbDevice> handle;
    quint8 ep_in = 0;
    quint8 ep_out = 0;
    quint8 bus = 0;
    quint8 addr = 0;
    qint32 nr_interfaces = 0;
};

struct bulkusbid {
    quint16 vendor = 0;
    quint16 product = 0;
};

// Short status queries straight to a USB printer, without the print server
// (the usage reporter's type, version, serial number and MAC questions).
// Every call blocks its caller for its transfers (each bounded), so it is
// made from a worker thread, never the interface thread. A device is only
// claimed while nothing prints, and the kernel driver gets it back on close.
class UsbHelper {
public:
    static UsbHelper &shared();

    int bulkusb_init();
    void bulkusb_exit();
    // Fills up to capacity entries (bus and address) of devices with one of
    // the ids; the number filled.
    int bulkusb_get_list(bulkusbdev *list, int capacity, const bulkusbid *ids, quint32 idCount);
    // 0, a negative error, or -99 when no IN or no OUT endpoint was found.
    // Refused (kBusy) while a label is printing.
    int bulkusb_open(bulkusbdev *dev);
    int bulkusb_close(bulkusbdev *dev);
    // Writes to endpoint 5 only, then reads a 64-byte answer into
    // response (when given). Bytes written, or -1. The factory restore is
    // never sent from here.
    int bulkusb_write(bulkusbdev *dev, const char *buffer, int length, int timeoutMs, char *response);
    // Reads up to 64 bytes from IN endpoint 0x81 or 0x84, waiting 1000 ms.
    int bulkusb_read(bulkusbdev *dev, char *buffer, int length, int timeoutMs);

    static constexpr int kNoEndpoint = -99;
    static constexpr int kBusy = -6;
    static constexpr int kReadTimeoutMs = 1000;
    static constexpr int kAnswerSize = 64;
};
