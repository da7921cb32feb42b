/*
 * Simulates a USB printer and the bus it sits on. Every device method takes the one device mutex.
 * Writes are logged as transfers, turned into reply chunks by a responder or by the built-in SSS
 * table, and queued; reads then take that queue out one packet at a time. A condition variable
 * wakes blocked reads when the device closes or a read hold is lifted. The backend keeps the
 * plugged devices and raises arrival and departure on add and remove, and FakeUsbScope installs it
 * as the shared backend for one scope.
 */
#include "support/usb/FakeUsbBackend.h"

#include <algorithm>

FakeUsbDevice::FakeUsbDevice(UsbDeviceInfo info, quint16 maxPacketSize)
    : m_info(std::move(info))
    , m_maxPacketSize(maxPacketSize)
{
    // These are the default replies of the desktop personality. The serial-number reply uses the
    // device's serial, or a fixed one when none is set.
    m_interfaces.push_back(bulkPrinterInterface(0, maxPacketSize));
    m_replies["SSSCOMMTEST"] = "SSSCOMMTEST:OK\r\n";
    m_replies["SSSAUTOCHECK"] = "SSSAUTOCHECK:OK\r\n";
    m_replies["SSSGETSN"] = "SSSGETSN:" + (m_info.serial.isEmpty() ? QByteArray("A1B2C3") : m_info.serial.toLatin1()) + "\r\n";
    m_replies["SSSGETVERSION"] = "SSSGETVERSION:1.0.3\r\n";
    m_replies["SSSGETTYPE"] = "SSSGETTYPE:" + m_info.name.toLatin1() + "\r\n";
    m_replies["SSSGETMAC"] = "SSSGETMAC:00:11:22:33:44:55\r\n";
    m_replies["SSSGETSENSOR"] = "SSSGETSENSOR:120,80\r\n";
    m_replies["SSSRESTORE"] = "SSSRESTORE:OK\r\n";
}

UsbInterfaceInfo FakeUsbDevice::bulkPrinterInterface(int number, quint16 maxPacketSize, quint8 out, quint8 in)
{
    UsbInterfaceInfo interface;
    interface.number = number;
    // Both endpoints get attribute 2, bulk in USB terms, and share the same packet size.
    interface.interfaceClass = 7;
    interface.endpoints.push_back({out, 2, maxPacketSize});
    interface.endpoints.push_back({in, 2, maxPacketSize});
    return interface;
}

void FakeUsbDevice::setInterfaces(std::vector<UsbInterfaceInfo> interfaces)
{
    std::lock_guard lock(m_mutex);
    m_interfaces = std::move(interfaces);
}

void FakeUsbDevice::setConfigurationCount(int count)
{
    std::lock_guard lock(m_mutex);
    m_configurationCount = count;
}

void FakeUsbDevice::setOpenResult(IOReturn result)
{
    std::lock_guard lock(m_mutex);
    m_openResult = result;
}

void FakeUsbDevice::setClaimResult(IOReturn result)
{
    std::lock_guard lock(m_mutex);
    m_claimResult = result;
}

void FakeUsbDevice::setDeviceIdReply(std::optional<QByteArray> id)
{
    std::lock_guard lock(m_mutex);
    m_deviceId = std::move(id);
}

void FakeUsbDevice::setReply(const QByteArray &command, const QByteArray &reply)
{
    std::lock_guard lock(m_mutex);
    m_replies[command] = reply;
}

void FakeUsbDevice::setResponder(Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void FakeUsbDevice::setSplitReplies(bool split)
{
    std::lock_guard lock(m_mutex);
    m_split = split;
}

void FakeUsbDevice::queueReply(const QByteArray &chunk)
{
    std::lock_guard lock(m_mutex);
    m_pending.push_back(chunk);
}

void FakeUsbDevice::failNextWrites(int count, IOReturn result)
{
    std::lock_guard lock(m_mutex);
    m_failWrites = count;
    m_writeFailure = result;
}

void FakeUsbDevice::failNextReads(int count, IOReturn result)
{
    std::lock_guard lock(m_mutex);
    m_failReads = count;
    m_readFailure = result;
}

void FakeUsbDevice::setEmptyReadWaitMs(int ms)
{
    std::lock_guard lock(m_mutex);
    m_emptyReadWaitMs = ms;
}

void FakeUsbDevice::holdReads(bool hold)
{
    {
        std::lock_guard lock(m_mutex);
        m_holdReads = hold;
    }
    // Notified after the lock is dropped, so a woken held read can take the lock at once and go
    // on.
    m_changed.notify_all();
}

int FakeUsbDevice::heldReads() const
{
    std::lock_guard lock(m_mutex);
    return m_heldReads;
}

bool FakeUsbDevice::holdOutlasted() const
{
    std::lock_guard lock(m_mutex);
    return m_holdOutlasted;
}

std::vector<FakeUsbDevice::Transfer> FakeUsbDevice::transfers() const
{
    std::lock_guard lock(m_mutex);
    return m_transfers;
}

QList<QByteArray> FakeUsbDevice::writes() const
{
    std::lock_guard lock(m_mutex);
    QList<QByteArray> list;
    for (const auto &t : m_transfers)
        if (t.kind == Transfer::Write)
            list << t.bytes;
    return list;
}

int FakeUsbDevice::readCount() const
{
    std::lock_guard lock(m_mutex);
    return int(std::count_if(m_transfers.begin(), m_transfers.end(),
                             [](const auto &t) { return t.kind == Transfer::Read; }));
}

int FakeUsbDevice::writeCount() const
{
    std::lock_guard lock(m_mutex);
    return int(std::count_if(m_transfers.begin(), m_transfers.end(),
                             [](const auto &t) { return t.kind == Transfer::Write; }));
}

void FakeUsbDevice::clearTransfers()
{
    std::lock_guard lock(m_mutex);
    m_transfers.clear();
}

int FakeUsbDevice::openCount() const
{
    std::lock_guard lock(m_mutex);
    return m_openCount;
}

bool FakeUsbDevice::isClaimed(int number) const
{
    std::lock_guard lock(m_mutex);
    return std::find(m_claimed.begin(), m_claimed.end(), number) != m_claimed.end();
}

QByteArray FakeUsbDevice::lastSettingsLine() const
{
    std::lock_guard lock(m_mutex);
    return m_lastSettings;
}

UsbDeviceInfo FakeUsbDevice::info() const
{
    std::lock_guard lock(m_mutex);
    return m_info;
}

// Every successful open is counted, even when the device is already open. A set failure result
// leaves the device closed and uncounted.
IOReturn FakeUsbDevice::open()
{
    std::lock_guard lock(m_mutex);
    if (m_openResult != kIOReturnSuccess)
        return m_openResult;
    m_open = true;
    ++m_openCount;
    return kIOReturnSuccess;
}

void FakeUsbDevice::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_open = false;
        m_claimed.clear();
    }
    // Notifying wakes reads waiting on an empty queue, which then end early with a time-out. A
    // held read re-checks only the hold and keeps waiting.
    m_changed.notify_all();
}

bool FakeUsbDevice::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

int FakeUsbDevice::configurationCount()
{
    std::lock_guard lock(m_mutex);
    return m_configurationCount;
}

std::vector<UsbInterfaceInfo> FakeUsbDevice::interfaces()
{
    std::lock_guard lock(m_mutex);
    return m_interfaces;
}

IOReturn FakeUsbDevice::claimInterface(int number)
{
    std::lock_guard lock(m_mutex);
    // Claims need an open device. A claimed number is kept only once however often it is claimed,
    // and release removes it.
    if (!m_open)
        return kIOReturnNoDevice;
    if (m_claimResult != kIOReturnSuccess)
        return m_claimResult;
    if (std::find(m_claimed.begin(), m_claimed.end(), number) == m_claimed.end())
        m_claimed.push_back(number);
    return kIOReturnSuccess;
}

void FakeUsbDevice::releaseInterface(int number)
{
    std::lock_guard lock(m_mutex);
    m_claimed.erase(std::remove(m_claimed.begin(), m_claimed.end(), number), m_claimed.end());
}

qint64 FakeUsbDevice::nowMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start)
        .count();
}

QList<QByteArray> FakeUsbDevice::desktopReplies(const QByteArray &written)
{
    QList<QByteArray> replies;
    // Each line of the write is trimmed and handled on its own. An SSSCW line is only stored as
    // the last settings, and a line with no reply, or an empty one, in the table answers nothing.
    for (QByteArray line : written.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith("SSSCW ")) {
            m_lastSettings = line;
            continue;
        }
        const QByteArray reply = m_replies.value(line);
        if (!reply.isEmpty())
            replies << reply;
    }
    return replies;
}

IOReturn FakeUsbDevice::bulkWrite(quint8 endpoint, const char *data, int length, int timeoutMs,
                                  int *transferred)
{
    std::unique_lock lock(m_mutex);
    Transfer t{Transfer::Write, endpoint, QByteArray(data, length), kIOReturnSuccess, timeoutMs, nowMs(),
               std::this_thread::get_id()};
    if (transferred)
        *transferred = 0;
    // A write needs an open device with at least one claimed interface. Failing writes are logged
    // too, and each one uses up one of the requested failures. A write that fails for lack of a
    // device does not use one up.
    if (!m_open || m_claimed.empty())
        t.result = kIOReturnNoDevice;
    else if (m_failWrites > 0) {
        --m_failWrites;
        t.result = m_writeFailure;
    }
    m_transfers.push_back(t);
    if (t.result != kIOReturnSuccess)
        return t.result;
    if (transferred)
        *transferred = length;
    // The responder is copied and run without the lock, so it may call back into the device, for
    // example queueReply, without deadlocking on the non-recursive mutex. The table lookup runs
    // under the lock.
    Responder responder = m_responder;
    QList<QByteArray> replies;
    if (responder) {
        lock.unlock();
        replies = responder(t.bytes);
        lock.lock();
    } else {
        replies = desktopReplies(t.bytes);
    }
    for (const QByteArray &reply : replies) {
        // With split on, a 16-byte reply is queued as two 8-byte chunks and a 5-byte one as 2 and
        // 3 bytes, so the line end lands only in the second chunk. One-byte replies stay whole.
        if (m_split && reply.size() >= 2) {
            const int half = int(reply.size()) / 2;
            m_pending.push_back(reply.left(half));
            m_pending.push_back(reply.mid(half));
        } else {
            m_pending.push_back(reply);
        }
    }
    return kIOReturnSuccess;
}

IOReturn FakeUsbDevice::read(quint8 endpoint, char *data, int capacity, int timeoutMs, int *transferred)
{
    std::unique_lock lock(m_mutex);
    if (transferred)
        *transferred = 0;
    // A held read counts itself in heldReads and waits up to a minute for the hold to lift, then
    // carries on as a normal read. Running out the full minute sets holdOutlasted.
    if (m_holdReads) {
        ++m_heldReads;
        if (!m_changed.wait_for(lock, std::chrono::minutes(1), [this] { return !m_holdReads; }))
            m_holdOutlasted = true;
        --m_heldReads;
    }
    Transfer t{Transfer::Read, endpoint, {}, kIOReturnSuccess, timeoutMs, nowMs(), std::this_thread::get_id()};
    // Checked after the hold, so a device closed during the hold fails the read with no device.
    if (!m_open)
        t.result = kIOReturnNoDevice;
    else if (m_failReads > 0) {
        --m_failReads;
        t.result = m_readFailure;
    } else if (m_pending.empty()) {
        // Nothing comes: the read runs out its wait (sooner when the
        // device is closed under it).
        const int wait = std::min(m_emptyReadWaitMs, timeoutMs);
        if (wait > 0)
            m_changed.wait_for(lock, std::chrono::milliseconds(wait), [this] { return !m_open; });
        t.result = kIOReturnTimeout;
    } else {
        // At most one packet per read: a 150-byte chunk with 64-byte packets and ample capacity
        // comes out as 64, 64 and 22 bytes, with the rest staying at the front of the queue.
        const int limit = std::min<int>(capacity, m_maxPacketSize);
        QByteArray &front = m_pending.front();
        t.bytes = front.left(limit);
        front.remove(0, t.bytes.size());
        if (front.isEmpty())
            m_pending.pop_front();
        std::copy(t.bytes.begin(), t.bytes.end(), data);
        if (transferred)
            *transferred = int(t.bytes.size());
    }
    // Every read is logged with what it returned, including failures and time-outs.
    m_transfers.push_back(t);
    return t.result;
}

IOReturn FakeUsbDevice::bulkRead(quint8 endpoint, char *data, int capacity, int timeoutMs, int *transferred)
{
    return read(endpoint, data, capacity, timeoutMs, transferred);
}

IOReturn FakeUsbDevice::interruptRead(quint8 endpoint, char *data, int capacity, int timeoutMs,
                                      int *transferred)
{
    return read(endpoint, data, capacity, timeoutMs, transferred);
}

std::optional<QByteArray> FakeUsbDevice::deviceId()
{
    std::lock_guard lock(m_mutex);
    // Logged as a control transfer carrying the id, or an empty payload when none is set. A
    // missing id is returned as an empty optional.
    m_transfers.push_back({Transfer::Control, 0, m_deviceId.value_or(QByteArray()), kIOReturnSuccess,
                           Usb::kControlTimeoutMs, nowMs(), std::this_thread::get_id()});
    return m_deviceId;
}

std::shared_ptr<FakeUsbBackend> FakeUsbBackend::install()
{
    auto backend = std::make_shared<FakeUsbBackend>();
    UsbBackend::setShared(backend);
    return backend;
}

std::shared_ptr<FakeUsbDevice> FakeUsbBackend::addDevice(quint16 vendorId, quint16 productId,
                                                         quint32 locationID, const QString &name,
                                                         quint16 maxPacketSize)
{
    UsbDeviceInfo info;
    info.vendorId = vendorId;
    info.productId = productId;
    info.locationID = locationID;
    info.name = name;
    // Bus and address come from the location: the default 0x01100000 gives bus 1 and address 0x10.
    info.busNumber = quint8(locationID >> 24);
    info.deviceAddress = quint8(((locationID >> 16) & 0xFF) ^ (locationID >> 8));
    auto device = std::make_shared<FakeUsbDevice>(info, maxPacketSize);
    addDevice(device);
    return device;
}

void FakeUsbBackend::addDevice(const std::shared_ptr<FakeUsbDevice> &device)
{
    {
        std::lock_guard lock(m_mutex);
        m_devices.push_back(device);
    }
    deviceArrived(device);
}

void FakeUsbBackend::removeDevice(quint32 locationID)
{
    std::vector<std::shared_ptr<FakeUsbDevice>> gone;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_devices.begin(); it != m_devices.end();) {
            if ((*it)->info().locationID == locationID) {
                gone.push_back(*it);
                it = m_devices.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Departures are raised outside the lock, after the devices have left the list, and each
    // device is closed before its departure is reported.
    for (const auto &device : gone) {
        device->close(); // unplugged: every transfer now fails
        deviceLeft(device->info());
    }
}

void FakeUsbBackend::clear()
{
    // Drops the devices without closing them or raising departures.
    std::lock_guard lock(m_mutex);
    m_devices.clear();
}

std::vector<std::shared_ptr<UsbDevice>> FakeUsbBackend::devices()
{
    std::lock_guard lock(m_mutex);
    // Returns a copy as base-class pointers, so callers can keep it after the lock is released.
    return {m_devices.begin(), m_devices.end()};
}

FakeUsbScope::FakeUsbScope()
    : m_backend(FakeUsbBackend::install())
{
}

FakeUsbScope::~FakeUsbScope()
{
    UsbBackend::setShared(nullptr);
}
