/*
 * Picks the print queue for the connected printer out of the server's queue list.
 * connectedPrinterOf flattens the product record into a ConnectedPrinter, and that record is the
 * only printer data the other functions read. candidates first keeps the queues at the printer's
 * USB serial number made with one of our models; failing that, it matches by the generic driver's
 * per-model table or white list, else by driver name, model, hardware id, serial or device-id
 * model. choose takes the last candidate after narrowing by the attached device addresses, and
 * passedOver returns the queues that the first pass skips for their foreign model.
 */
#include "print/system/PrintQueueChooser.h"

#include "printer/Product.h"

#include <QSet>

namespace {

// How a rule's model is compared with a queue's model: Exactly needs equal text, Contains only a
// substring.
enum class Match { Exactly, Contains };

// One generic-driver product: the model its queues carry, how that model is compared, and takeAll,
// which keeps every matching queue instead of stopping at the first.
struct ModelRule {
    const char *productName;
    const char *model;
    Match match;
    bool takeAll;
};

// Generic-driver printers whose queues carry their own model names.
constexpr ModelRule kModelRules[] = {
    {"HB-395S", "Presko HB-395S", Match::Exactly, false},
    {"HB390-BT", "HB-390-BT", Match::Contains, true},
    {"LabelPrinter393BT", "Label Printer393-BT", Match::Contains, false},
    {"HB390", "HB-390", Match::Contains, false},
    {"LabelPrinter393", "Label Printer393", Match::Contains, false},
    {"KSWW034", "Brenyx-KSWW034", Match::Contains, false},
};

QString beforeQuery(const QString &uri, bool *hasQuery)
{
    const int q = uri.indexOf(QLatin1Char('?'));
    *hasQuery = q >= 0;
    return q >= 0 ? uri.left(q) : uri;
}

// The text that choose compares when it tells candidate addresses apart.
QString uriText(const PrinterInfo &info)
{
    return info.uri();
}

// The attached printer's USB serial number when it has one: "(null)" stands
// for none, and some printers carry their device id's model in its place.
QString trueSerial(const ConnectedPrinter &printer)
{
    // The tests use the trimmed text, but the value returned is the serial as stored, untrimmed.
    const QString serial = printer.serialNumber.trimmed();
    if (serial.isEmpty() || serial == QLatin1String("(null)") || serial == printer.deviceIdModel.trimmed())
        return {};
    return printer.serialNumber;
}

// A device address that carries a serial number names that printer.
bool namesAnotherPrinter(const PrinterInfo &info, const QString &serial)
{
    // False when either serial is unknown, so a queue whose address carries no serial is never
    // excluded by this test.
    return !serial.isEmpty() && !info.serial().isEmpty() && info.serial() != serial;
}

} // namespace

namespace PrintQueueChooser {

// Each absent optional of the product becomes an empty string, which the matching in candidates
// treats as not known.
ConnectedPrinter connectedPrinterOf(const Product &product)
{
    ConnectedPrinter printer;
    printer.productName = product.productName().value_or(QString());
    printer.driverName = product.driverName().value_or(QString());
    printer.trueDriverName = product.getTrueDriverName().value_or(QString());
    printer.hardwareId = product.hardwareId().value_or(QString());
    printer.serialNumber = product.serialNumber().value_or(QString());
    printer.deviceIdModel = product.deviceIdModel().value_or(QString());
    return printer;
}

// Order matters: driverModelFor falls back to the first entry.
QStringList driverWhiteList()
{
    return {QStringLiteral("Label Printer"), QStringLiteral("J237"),
            QStringLiteral("Label Printer-BT"), QStringLiteral("HB-395S")};
}

// White list first, then each table model not already present, in table order; "HB-395S" and
// "Presko HB-395S" differ as text, so both are kept.
QStringList ourModels()
{
    QStringList models = driverWhiteList();
    for (const ModelRule &r : kModelRules) {
        if (!models.contains(QLatin1String(r.model)))
            models << QString::fromLatin1(r.model);
    }
    return models;
}

QString driverModelFor(const ConnectedPrinter &printer)
{
    // Only a generic-driver printer whose product name is in the table gets its own model; product
    // "HB390" yields "HB-390", and any other printer gets "Label Printer".
    if (printer.trueDriverName == kGenericDriverName) {
        for (const ModelRule &r : kModelRules) {
            if (printer.productName == QLatin1String(r.productName))
                return QString::fromLatin1(r.model);
        }
    }
    return driverWhiteList().constFirst();
}

QList<PrinterInfo> candidates(const QList<PrinterInfo> &queues, const ConnectedPrinter &printer,
                              const Log &log)
{
    QList<PrinterInfo> found;
    // The queues at the attached printer's own address, made with one of our
    // descriptions (another model's description prints on it all the same).
    if (!printer.serialNumber.isEmpty()) {
        // First pass: exact stored serial plus a trimmed model found in ourModels; when any queue
        // passes, the later rules are not consulted at all.
        const QStringList ours = ourModels();
        for (const PrinterInfo &info : queues) {
            if (info.serial() == printer.serialNumber && ours.contains(info.model().trimmed())) {
                found.append(info);
                if (log)
                    log(QStringLiteral("[marr addObject:info];:printerID %1").arg(info.printerID()));
            }
        }
        if (!found.isEmpty())
            return found;
    }
    // From here on the cleaned serial is used, so "(null)" or a serial equal to the device-id
    // model excludes no queue.
    const QString serial = trueSerial(printer);
    if (printer.trueDriverName == kGenericDriverName) {
        // Null when the product is on the generic driver but not in the table; then any
        // white-listed model matches and only the first such queue is taken.
        const ModelRule *rule = nullptr;
        for (const ModelRule &r : kModelRules) {
            if (printer.productName == QLatin1String(r.productName)) {
                rule = &r;
                break;
            }
        }
        const QStringList whiteList = driverWhiteList();
        for (const PrinterInfo &info : queues) {
            if (namesAnotherPrinter(info, serial))
                continue;
            bool matches;
            if (rule) {
                const QString model = QString::fromUtf8(rule->model);
                matches = rule->match == Match::Exactly ? info.model() == model
                                                        : info.model().contains(model);
            } else {
                matches = whiteList.contains(info.model());
            }
            if (!matches)
                continue;
            found.append(info);
            // Stops at the first match unless the rule has takeAll: HB390-BT keeps every queue
            // whose model contains "HB-390-BT", while HB390 keeps only the first containing
            // "HB-390".
            if (!rule || !rule->takeAll)
                break;
        }
        return found;
    }

    // An empty name or serial would match every queue: such a rule is skipped.
    const bool noDriver = printer.driverName.isEmpty();
    const QString deviceModel = printer.deviceIdModel.trimmed();
    for (const PrinterInfo &info : queues) {
        if (namesAnotherPrinter(info, serial))
            continue;
        // Any one of these tests adds the queue, and each queue is visited once, so a queue
        // passing several tests is still added once.
        const bool byName = !printer.driverName.isEmpty() && info.printerID() == printer.driverName;
        const bool byModel =
            !printer.trueDriverName.isEmpty() && info.model().contains(printer.trueDriverName);
        const bool bySerial = !printer.hardwareId.isEmpty() && info.serial() == printer.hardwareId;
        // Without a driver name, what the print server knows of the printer.
        const bool byAddress = noDriver && !printer.serialNumber.isEmpty() && info.serial() == printer.serialNumber;
        // Trimmed and case-insensitive: a queue model " label printer" matches the device-id model
        // "Label Printer".
        const bool byDeviceId = noDriver && !deviceModel.isEmpty()
                                && info.model().trimmed().compare(deviceModel, Qt::CaseInsensitive) == 0;
        if (byName || byModel || bySerial || byAddress || byDeviceId) {
            found.append(info);
            if (log)
                log(QStringLiteral("[marr addObject:info];:printerID %1").arg(info.printerID()));
        }
    }
    return found;
}

QList<PrinterInfo> passedOver(const QList<PrinterInfo> &queues, const ConnectedPrinter &printer)
{
    QList<PrinterInfo> passed;
    // Without a serial there is no own address, so nothing is passed over.
    if (printer.serialNumber.isEmpty())
        return passed;
    const QStringList ours = ourModels();
    for (const PrinterInfo &info : queues) {
        // The complement of the first pass in candidates: same serial, model not in ourModels.
        if (info.serial() == printer.serialNumber && !ours.contains(info.model().trimmed()))
            passed.append(info);
    }
    return passed;
}

std::optional<PrinterInfo> choose(const QList<PrinterInfo> &queues,
                                  const ConnectedPrinter &printer,
                                  const QStringList &attachedUris, const Log &log)
{
    // Empty candidates give no queue, and no choice is logged then.
    const QList<PrinterInfo> all = candidates(queues, printer, log);
    if (all.isEmpty())
        return std::nullopt;

    QList<PrinterInfo> remaining = all;
    QSet<QString> addresses;
    for (const PrinterInfo &info : all)
        addresses.insert(uriText(info));
    // Narrowing happens only when the candidates sit at two or more distinct addresses; with one
    // address the last candidate is taken as is.
    if (addresses.size() >= 2) {
        for (const QString &attached : attachedUris) {
            if (attached.isEmpty())
                continue;
            bool attachedHasQuery = false;
            const QString attachedBase = beforeQuery(attached, &attachedHasQuery);
            remaining.removeIf([&](const PrinterInfo &info) {
                const QString uri = uriText(info);
                bool hasQuery = false;
                const QString base = beforeQuery(uri, &hasQuery);
                return hasQuery && attachedHasQuery && base == attachedBase
                       && !attached.contains(uri);
            });
        }
    }
    // When every candidate was dropped, the last of all candidates is taken instead, so a
    // non-empty candidate list always yields a queue.
    const PrinterInfo chosen = remaining.isEmpty() ? all.last() : remaining.last();
    if (log)
        log(QStringLiteral("_currentPrintInfo:printerID %1").arg(chosen.printerID()));
    return chosen;
}

} // namespace PrintQueueChooser
