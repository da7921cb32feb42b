#pragma once

#include "context/PrinterInfo.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

// What the queue choice needs of the connected printer. Empty texts are
// absent values.
struct ConnectedPrinter {
    QString productName;
    QString driverName;     // the queue name the driver installs
    QString trueDriverName; // the driver's model name; "LABEL PRINTER." for the generic driver
    QString hardwareId;     // serial number carried in the queue's device address
    // What the attached printer itself says, for a printer whose catalogue
    // entry names no driver: its USB serial number and the model of its
    // IEEE-1284 device id.
    QString serialNumber;
    QString deviceIdModel;
};

class Product;

// Finds the print queue that belongs to the connected printer.
namespace PrintQueueChooser {

// What the queue choice reads of the connected printer's record.
ConnectedPrinter connectedPrinterOf(const Product &product);

// Model names the generic driver is installed under.
QStringList driverWhiteList();
// The models of all our printer descriptions: the white list and the models
// of the generic driver's per-model table.
QStringList ourModels();
inline const QString kGenericDriverName = QStringLiteral("LABEL PRINTER.");

// The model name a queue of the driver must carry for `printer` to find it:
// its own name in the table of the generic driver's models, else the first of
// the white list ("Label Printer"), whose queues other printers find by the
// serial number in the device address.
QString driverModelFor(const ConnectedPrinter &printer);

using Log = std::function<void(const QString &)>;

// Every queue of `queues` that belongs to the printer, in list order. A
// queue whose device address carries the attached printer's USB serial
// number (`serialNumber`) and that was made with one of our descriptions is
// that printer's own: when there is one, those are the candidates, whatever
// description the catalogue names. Otherwise the catalogue's driver decides;
// a printer whose catalogue entry names no driver (no `driverName`) also
// owns the queues whose device address carries its USB serial number and
// those whose description's model is the model of its device id. A queue
// whose device address carries another serial number is another printer's,
// never this one's (when the attached printer's serial number is known).
QList<PrinterInfo> candidates(const QList<PrinterInfo> &queues, const ConnectedPrinter &printer,
                              const Log &log = {});
// The queues at the attached printer's own address (its USB serial number)
// made with a description that is not one of ours: what they send is
// another maker's printer language, so the choice passes them over.
QList<PrinterInfo> passedOver(const QList<PrinterInfo> &queues, const ConnectedPrinter &printer);
// The chosen queue: the last candidate, after dropping those at another
// socket of the same USB path when the candidates sit at several addresses
// and `attachedUris` (the device addresses attached now) tells them apart.
std::optional<PrinterInfo> choose(const QList<PrinterInfo> &queues,
                                  const ConnectedPrinter &printer,
                                  const QStringList &attachedUris, const Log &log = {});

} // namespace PrintQueueChooser
