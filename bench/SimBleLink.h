#pragma once

// Opens a link to the simulated small-label printer the way the program does:
// a catalogue holding only "SL-20", then connect and wait until sending is
// allowed. Shared by the benchmarks that drive the Bluetooth LE link.
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "support/sim/SimBleCentral.h"

inline bool openSimulatedLink(BLEHelper &link, sim::SimBlePrinter &printer)
{
    auto model = Product::initWithDictionary({{QStringLiteral("productName"), QStringLiteral("SL-20")},
                                              {QStringLiteral("bluetoothName"), QStringLiteral("SL")},
                                              {QStringLiteral("instructionType"), QStringLiteral("2")}});
    BLEHelper::Services services;
    services.productsArray = [model] { return QList<std::shared_ptr<Product>>{model}; };
    link.setServices(services);
    link.connectToPeripheral(printer.peripheral());
    return sim::runUntil([&] { return !link.lockSendData(); }, 5000);
}
