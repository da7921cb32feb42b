#pragma once

#include <QList>
#include <functional>
#include <memory>

class Product;
class QObject;

// The printer lists of the USB watcher and the Bluetooth link, told each
// time one of them gains or loses a printer, with that transport's list and
// its selected printer. Observers go when `owner` is destroyed.
using PrinterListChange =
    std::function<void(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection)>;
void observePrinterLists(QObject *owner, const PrinterListChange &attached, const PrinterListChange &removed);
