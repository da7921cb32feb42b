#pragma once

#include "printer/usb/UsbBackend.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A simulated USB printer behind the USB seam. It records every transfer,
// answers writes through a responder (by default a desktop printer speaking
// the "SSS" command set), hands replies out a packet at a time, and can be
// told to fail opens, claims, writes and reads.
class FakeUsbDevice : public UsbDevice {
public:
    struct Transfer {
        enum Kind { Write, Read, Control } kind;
        quint8 endpoint = 0;
        QByteArray bytes; // written, or read
        IOReturn result = kIOReturnSuccess;
        int timeoutMs = 0;
        qint64 atMs = 0; // since the device was made
        std::thread::id thread;
    };
    // Reply chunks for the bytes of one write.
    using Responder = std::function<QList<QByteArray>(const QByteArray &written)>;

    static constexpr quint8 kOut = 0x01;
    static constexpr quint8 kIn = 0x81;

    explicit FakeUsbDevice(UsbDeviceInfo info, quint16 maxPacketSize = 64);

    // ---- configuration ----
    // Default: interface 0 of class 7 with bulk OUT 0x01 and bulk IN 0x81.
    void setInterfaces(std::vector<UsbInterfaceInfo> interfaces);
    static UsbInterfaceInfo bulkPrinterInterface(int number, quint16 maxPacketSize,
                                                 quint8 out = kOut, quint8 in = kIn);
    void setConfigurationCount(int count);
    void setOpenResult(IOReturn result);
    void setClaimResult(IOReturn result);
    void setDeviceIdReply(std::optional<QByteArray> id);

    // The desktop printer's answers: command word (without CR LF) -> reply
    // line (with CR LF). An empty reply answers nothing.
    void setReply(const QByteArray &command, const QByteArray &reply);
    void setResponder(Responder responder);
    // Replies arrive in two reads: the line end only in the second.
    void setSplitReplies(bool split);
    // Queued as if the printer sent it by itself.
    void queueReply(const QByteArray &chunk);

    // ---- failures ----
    void failNextWrites(int count, IOReturn result = kIOReturnIOError);
    void failNextReads(int count, IOReturn result = kIOReturnIOError);
    // How long a read waits for data that never comes (at most its time-out).
    void setEmptyReadWaitMs(int ms);
    // While held, every read waits on entry until the hold is lifted: a read
    // in flight that the printer does not answer. A held read gives up after
    // a minute (holdOutlasted()), so a host that waits on it fails the test
    // instead of hanging it.
    void holdReads(bool hold);
    int heldReads() const;
    bool holdOutlasted() const;

    // ---- what happened ----
    std::vector<Transfer> transfers() const;
    QList<QByteArray> writes() const;
    int readCount() const;
    int writeCount() const;
    void clearTransfers();
    int openCount() const;
    bool isClaimed(int number) const;
    // The desktop personality's record of the last "SSSCW" settings.
    QByteArray lastSettingsLine() const;

    // ---- UsbDevice ----
    UsbDeviceInfo info() const override;
    IOReturn open() override;
    void close() override;
    bool isOpen() const override;
    int configurationCount() override;
    std::vector<UsbInterfaceInfo> interfaces() override;
    IOReturn claimInterface(int number) override;
    void releaseInterface(int number) override;
    IOReturn bulkWrite(quint8 endpoint, const char *data, int length, int timeoutMs,
                       int *transferred) override;
    IOReturn bulkRead(quint8 endpoint, char *data, int capacity, int timeoutMs,
                      int *transferred) override;
    IOReturn interruptRead(quint8 endpoint, char *data, int capacity, int timeoutMs,
                           int *transferred) override;
    std::optional<QByteArray> deviceId() override;

private:
    QList<QByteArray> desktopReplies(const QByteArray &written);
    qint64 nowMs() const;
    IOReturn read(quint8 endpoint, char *data, int capacity, int timeoutMs, int *transferred);

    mutable std::mutex m_mutex;
    UsbDeviceInfo m_info;
    quint16 m_maxPacketSize;
    std::vector<UsbInterfaceInfo> m_interfaces;
    int m_configurationCount = 1;
    IOReturn m_openResult = kIOReturnSuccess;
    IOReturn m_claimResult = kIOReturnSuccess;
    std::optional<QByteArray> m_deviceId;
    QMap<QByteArray, QByteArray> m_replies;
    Responder m_responder;
    bool m_split = false;
    std::deque<QByteArray> m_pending;
    int m_failWrites = 0;
    IOReturn m_writeFailure = kIOReturnIOError;
    int m_failReads = 0;
    IOReturn m_readFailure = kIOReturnIOError;
    int m_emptyReadWaitMs = 0;
    std::condition_variable m_changed; // closed, or the hold lifted
    bool m_holdReads = false;
    int m_heldReads = 0;
    bool m_holdOutlasted = false;
    std::vector<Transfer> m_transfers;
    bool m_open = false;
    int m_openCount = 0;
    std::vector<int> m_claimed;
    QByteArray m_lastSettings;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

class FakeUsbBackend : public UsbBackend {
public:
    // Makes a fake backend the shared one; UsbBackend::setShared(nullptr)
    // (or a FakeUsbScope) goes back to libusb.
    static std::shared_ptr<FakeUsbBackend> install();

    // A desktop printer 0x2E3C/0x5750 at the given location.
    std::shared_ptr<FakeUsbDevice> addDevice(quint16 vendorId = 0x2E3C, quint16 productId = 0x5750,
                                             quint32 locationID = 0x01100000,
                                             const QString &name = QStringLiteral("Label Printer"),
                                             quint16 maxPacketSize = 64);
    void addDevice(const std::shared_ptr<FakeUsbDevice> &device);
    // Adding and removing raise hot-plug events like a real bus.
    void removeDevice(quint32 locationID);
    void clear();
    bool isHotplugOn() const { return m_hotplugOn; }

    std::vector<std::shared_ptr<UsbDevice>> devices() override;

protected:
    bool startHotplug() override
    {
        m_hotplugOn = true;
        return true;
    }
    void stopHotplug() override { m_hotplugOn = false; }

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<FakeUsbDevice>> m_devices;
    std::atomic<bool> m_hotplugOn{false};
};

// Installs a fake backend for one scope (one test).
class FakeUsbScope {
public:
    FakeUsbScope();
    ~FakeUsbScope();
    FakeUsbBackend &backend() { return *m_backend; }
    std::shared_ptr<FakeUsbBackend> m_backend;
};
