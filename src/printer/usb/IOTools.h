#pragma once

#include "printer/CMDInfo.h"
#include "printer/ReceiveDataInfo.h"
#include "printer/usb/IOReturn.h"

#include <functional>
#include <memory>

class DeviceObject;

// Command and reply over a printer's bulk pipes: write a command, read the
// reply into a reply record. These block the calling thread for their
// transfers (each bounded by its time-out); queryInfoAsync runs the whole
// exchange on the USB worker and answers on the main thread.
//
// The factory restore command is refused here (kIOReturnNotPermitted, or a
// failure record): it only goes out through CMDTools' confirmed restore.
class IOTools {
public:

    // One write, then the reply: when the first read does not end with
    // CR LF, a second read follows and the record holds both parts.
    static void queryInfoWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                          const CMDInfo &cmd,
                                          const std::function<void(ReceiveDataInfo)> &responseCallBack);
    static ReceiveDataInfo queryInfo(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd);
    static void queryInfoAsync(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd,
                               std::function<void(ReceiveDataInfo)> responseCallBack);

    // One write, then exactly one read.
    static ReceiveDataInfo defaultQueryInfoWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                            const CMDInfo &cmd);
    // One single write.
    static IOReturn r_sendCMDWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                              const CMDInfo &cmd);
    // One read; *state 0 after a successful read, 1 after a failed one.
    static ReceiveDataInfo readCmdWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                   int *state);
    // A command of any length, in packet-sized writes.
    static IOReturn sendCMDLongDataSupportWithDeviceObject(const std::shared_ptr<DeviceObject> &device,
                                                           const CMDInfo &cmd);

    static bool isFactoryRestore(const CMDInfo &cmd);

private:
    friend class CMDTools;
    static ReceiveDataInfo exchange(const std::shared_ptr<DeviceObject> &device, const CMDInfo &cmd);
};
