/*
 * Sends printer commands through the shared UsbMonitor and turns the replies into ReceiveDataInfo
 * records. Every public entry that writes screens the command with isFactoryRestore first and
 * refuses a restore before any byte goes out. exchange is the shared core: one single write, then
 * one or two single reads until the reply ends in CR LF. queryInfo and queryInfoWithDeviceObject
 * run it on the calling thread, while queryInfoAsync runs it on the UsbMonitor queue and hands the
 * record back through MainQueue. The remaining calls offer the single write, the single read and
 * the long write separately, for callers that pace the steps themselves.
 */
#include "printer/usb/IOTools.h"

#include "platform/SerialQueue.h"
#include "printer/usb/UsbMonitor.h"

namespace {

bool endsWithCrLf(const QByteArray &bytes)
{
    return bytes.size() >= 2 && bytes.endsWith("\r\n");
}

// One read of at most one packet.
IOReturn readReply(const std::shared_ptr<DeviceObject> &device, QByteArray *bytes)
{
    return UsbMonitor::sharedUsbMonitorManager().ReadSyncOnce(device, bytes);
}

} // namespace

bool IOTools::isFactoryRestore(const CMDInfo &cmd)
{
    // Any line of the bytes: a restore must not ride along behind a query.
    for (const QByteArray &line : cmd.data().split('\n')) {
        // trimmed also drops the CR of a CR LF line and any leading blanks, so the bytes
        // "QUERY\r\n  SSSRESTORE" match on their second line.
        if (line.trimmed().startsWith("SSSRESTORE"))
            return true;
    }
    return false;
}

ReceiveDataInfo IOTools::exchange(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd)
{
    UsbMonitor &monitor = UsbMonitor::sharedUsbMonitorManager();
    if (monitor.WriteSyncOnce(device, cmd.getCMD(), quint32(cmd.getLength())) != kIOReturnSuccess)
        return ReceiveDataInfo::getInfoByFailState();
    QByteArray first;
    if (readReply(device, &first) != kIOReturnSuccess)
        return ReceiveDataInfo::getInfoByFailState();
    // A reply that arrives whole ends in CR LF after one read; otherwise exactly one more read is
    // made, never a third.
    if (endsWithCrLf(first))
        return ReceiveDataInfo::getInfoByData(first);
    // The line end is still on its way: read the rest.
    QByteArray second;
    if (readReply(device, &second) != kIOReturnSuccess)
        return ReceiveDataInfo::getInfoByFailState();
    // The record is built from the second part and then given the joined bytes, e.g. "OK" plus
    // "\r\n" becomes "OK\r\n", with its state set to the data state.
    ReceiveDataInfo record = ReceiveDataInfo::getInfoByData(second);
    record.setData(first + second);
    record.setInnerState(ReceiveDataInfo::kDataState);
    return record;
}

ReceiveDataInfo IOTools::queryInfo(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd)
{
    if (isFactoryRestore(cmd))
        return ReceiveDataInfo::getInfoByFailState();
    return exchange(device, cmd);
}

void IOTools::queryInfoWithDeviceObject(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd,
                                        const std::function<void(ReceiveDataInfo)> &responseCallBack)
{
    ReceiveDataInfo record = queryInfo(device, cmd);
    if (responseCallBack)
        responseCallBack(std::move(record));
}

void IOTools::queryInfoAsync(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd,
                             std::function<void(ReceiveDataInfo)> responseCallBack)
{
    // Refusals still answer through the main queue, so the callback never runs inside this call.
    if (!device || !device->canTransfer() || isFactoryRestore(cmd)) {
        MainQueue::async([responseCallBack] {
            if (responseCallBack)
                responseCallBack(ReceiveDataInfo::getInfoByFailState());
        });
        return;
    }
    // device, cmd and the callback are captured by value, so they stay alive until the worker and
    // then the main thread have run.
    UsbMonitor::queue().async([device, cmd, responseCallBack] {
        ReceiveDataInfo record = exchange(device, cmd);
        MainQueue::async([responseCallBack, record] {
            if (responseCallBack)
                responseCallBack(record);
        });
    });
}

ReceiveDataInfo IOTools::defaultQueryInfoWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                          const CMDInfo &cmd)
{
    if (r_sendCMDWithDeviceObject(device, cmd) != kIOReturnSuccess)
        return ReceiveDataInfo::getInfoByFailState();
    int state = 0;
    return readCmdWithDeviceObject(device, &state);
}

IOReturn IOTools::r_sendCMDWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                            const CMDInfo &cmd)
{
    if (isFactoryRestore(cmd))
        return kIOReturnNotPermitted;
    return UsbMonitor::sharedUsbMonitorManager().WriteSyncOnce(device, cmd.getCMD(),
                                                               quint32(cmd.getLength()));
}

ReceiveDataInfo IOTools::readCmdWithDeviceObject(const std::shared_ptr<DeviceObject> &device, int *state)
{
    QByteArray bytes;
    const IOReturn result = readReply(device, &bytes);
    if (state)
        *state = result == kIOReturnSuccess ? 0 : 1;
    if (result != kIOReturnSuccess)
        return ReceiveDataInfo::getInfoByFailState();
    return ReceiveDataInfo::getInfoByData(bytes);
}

IOReturn IOTools::sendCMDLongDataSupportWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                         const CMDInfo &cmd)
{
    if (isFactoryRestore(cmd))
        return kIOReturnNotPermitted;
    return UsbMonitor::sharedUsbMonitorManager().WriteSync(device, cmd.getCMD(), quint32(cmd.getLength()));
}
