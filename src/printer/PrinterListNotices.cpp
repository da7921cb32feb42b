/*
 * Registers four observers on the shared notification center, for USB and BLE attach and remove
 * notices. Each notice is forwarded to the caller's attached or removed function, with that
 * transport's current list and selection.
 */
#include "printer/PrinterListNotices.h"

#include "platform/NotificationCenter.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"

void observePrinterLists(QObject *owner, const PrinterListChange &attached, const PrinterListChange &removed)
{
    NotificationCenter &center = NotificationCenter::shared();
    center.addObserver(owner, QString::fromLatin1(UsbMonitoringTool::kAttachedDeviceListNotic), [attached](const Notification &) {
        const UsbMonitoringTool &usb = UsbMonitoringTool::shareInstance();
        // The list is read when the notice arrives, not at registration, so the callback sees it
        // as it stands then.
        attached(usb.dataArr(), usb.selectedDeviceObj());
    });
    center.addObserver(owner, QString::fromLatin1(UsbMonitoringTool::kRemoveDeviceListNotic), [removed](const Notification &) {
        const UsbMonitoringTool &usb = UsbMonitoringTool::shareInstance();
        removed(usb.dataArr(), usb.selectedDeviceObj());
    });
    // The BLE notice names are literal strings here, not constants.
    center.addObserver(owner, QStringLiteral("SLBLEAttachedDeviceListNotic"), [attached](const Notification &) {
        const BLEHelper &ble = BLEHelper::shared();
        attached(ble.dataArr(), ble.selectedDeviceObj());
    });
    center.addObserver(owner, QStringLiteral("SLBLERemoveDeviceListNotic"), [removed](const Notification &) {
        const BLEHelper &ble = BLEHelper::shared();
        removed(ble.dataArr(), ble.selectedDeviceObj());
    });
}
