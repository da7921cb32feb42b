#pragma once

#include <QtGlobal>
#include <memory>

class FakeUsbBackend;
class Product;

// A desktop label printer of a one-model catalogue ("Z9", driver
// "LABEL PRINTER.") plugged on the fake bus at `location`, answering its
// IEEE-1284 id. The shared USB watcher gets that catalogue and listens, so it
// connects the printer by itself; the model it should connect is returned.
std::shared_ptr<Product> plugCataloguePrinter(FakeUsbBackend &bus, quint32 location);
