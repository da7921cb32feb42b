/*
 * Sends whole print jobs straight over USB to the app context's connected printer. connectUsb asks
 * the USB monitor to open it, the plug-in and removal callbacks attach or detach the opened device
 * object on that printer, and sendData writes through that object.
 */
#include "printer/UsbSendTool.h"

#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/CMDInfo.h"
#include "printer/Product.h"
#include "printer/usb/DeviceObject.h"
#include "printer/usb/IOTools.h"
#include "util/StringExt.h"

UsbSendTool &UsbSendTool::shared()
{
    static UsbSendTool *instance = new UsbSendTool;
    return *instance;
}

void UsbSendTool::connectUsb()
{
    const auto &printer = MenuHelper::shared().connectDevice();
    if (!printer)
        return;
    // The vid and pid are hex text, parsed here to numbers.
    const qint64 vendorId = String::numberWithHexString(printer->vid());
    const qint64 productId = String::numberWithHexString(printer->pid());
    if (vendorId != 0x4348 && vendorId != 0x2E3C)
        return;
    UsbMonitor::sharedUsbMonitorManager().initWithVID(vendorId, productId, this);
}

void UsbSendTool::usbDidPlunIn(const std::shared_ptr<DeviceObject> &device)
{
    if (const auto &printer = MenuHelper::shared().connectDevice())
        printer->setUsbObject(device);
}

void UsbSendTool::usbDidRemove(const std::shared_ptr<DeviceObject> &device)
{
    const auto &printer = MenuHelper::shared().connectDevice();
    // The device object is detached only when the removed device sits at the printer's location.
    if (printer && device && device->locationID() == printer->locationID())
        printer->setUsbObject(nullptr);
}

void UsbSendTool::sendData(const QByteArray &bytes, std::function<void(IOReturn)> done)
{
    const auto &printer = MenuHelper::shared().connectDevice();
    const auto device = printer ? printer->usbObject() : nullptr;
    if (!device) {
        if (done)
            MainQueue::async([done] { done(kIOReturnNoDevice); });
        return;
    }
    // The write runs on UsbMonitor's queue, and done is posted to the main queue even when no
    // device is open, so callers never get it synchronously.
    UsbMonitor::queue().async([device, bytes, done] {
        const IOReturn result = IOTools::sendCMDLongDataSupportWithDeviceObject(device, CMDInfo::getInfoByCMD(bytes));
        if (done)
            MainQueue::async([done, result] { done(result); });
    });
}
