/*
 * Plugs a desktop printer that matches a one-product catalogue onto the fake bus. The shared
 * watcher gets the catalogue and starts listening before the device is added, so it is already
 * listening when addDevice reports the arrival. The device's vendor and product ids equal the
 * model's vid and pid.
 */
#include "support/usb/CataloguePrinter.h"

#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "support/usb/FakeUsbBackend.h"

std::shared_ptr<Product> plugCataloguePrinter(FakeUsbBackend &bus, quint32 location)
{
    auto model = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("Z9")},
                                              {QStringLiteral("vid"), QStringLiteral("2e3c")},
                                              {QStringLiteral("pid"), QStringLiteral("5750")}});
    model->setDriverName(QStringLiteral("LABEL PRINTER."));
    UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
    watcher.services().productsArray = [model] { return QList<std::shared_ptr<Product>>{model}; };
    // No print-queue check in the middle of a test.
    watcher.driverCheckDelayMs = 1000000;
    watcher.ListenUsbConnectEvent();

    UsbDeviceInfo info;
    info.vendorId = 0x2E3C;
    info.productId = 0x5750;
    info.locationID = location;
    info.name = QStringLiteral("Label Printer");
    auto device = std::make_shared<FakeUsbDevice>(info);
    device->setDeviceIdReply(QByteArray("MFG:Tabrino;MDL:Z9;CMD:SSS;"));
    bus.addDevice(device);
    return model;
}
