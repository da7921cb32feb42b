/*
 * Tracks USB printers through the backend's hot-plug handler and through rescans, and asks for
 * each new device's model text. It matches that text against the catalogue to make one product the
 * app context's connected printer. An arrival flows deviceArrived, then the asynchronous model
 * lookup, then nameDevice, which tries usbDidPlunIn with up to three texts and, for one
 * vendor/product pair, falls back to a built-in record. m_present keeps each location id to one
 * naming per arrival, and m_dataArr and m_selectedDeviceObj hold the listed and chosen products. A
 * match or a removal also re-reads the print server's USB addresses in the background.
 */
#include "printer/UsbMonitoringTool.h"

#include "platform/NSTaskHelper.h"
#include "platform/NotificationCenter.h"
#include "platform/ThreadHandOver.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "printer/usb/UsbMonitor.h"
#include "util/StringExt.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QCoreApplication>
#include <QTimer>

#include <mutex>

Q_LOGGING_CATEGORY(lcUsbWatch, "tabrino.usb.watch", QtWarningMsg)

namespace {

// Strips only spaces and tabs from both ends, unlike QString::trimmed, which also drops newlines;
// an all-blank text gives an empty string.
QString trimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

void post(const char *name, const QVariantMap &info = {})
{
    NotificationCenter::shared().post(QString::fromLatin1(name), nullptr, info);
}

// The product keeps vid and pid as hex text, so both are parsed to numbers before they are
// compared with the device's ids.
bool idsEqual(const Product &p, quint16 vendorId, quint16 productId)
{
    return String::numberWithHexString(p.vid()) == vendorId
        && String::numberWithHexString(p.pid()) == productId;
}

// The rules are tried in order. For the two listed vendors, equal ids are enough. The two exact
// "Label Printer" spellings also need an equal hardware id. Otherwise the ids must be equal and
// the product must not be named "Label Printer". Then an empty hardware id accepts, as does a
// model equal to the hardware id or listed among the comma-separated Mac ids.
bool candidateMatches(const Product &p, quint16 vendorId, quint16 productId, const QString &model)
{
    const bool ids = idsEqual(p, vendorId, productId);
    const qint64 v = String::numberWithHexString(p.vid());
    const QString hardwareId = p.hardwareId().value_or(QString());
    if ((v == 0x2D84 || v == 0x28E9) && ids)
        return true;
    if (model == QLatin1String("Label Printer ") && ids && hardwareId == QLatin1String("Label Printer"))
        return true;
    if (model == QLatin1String("LabelPrinter") && ids && hardwareId == QLatin1String("LabelPrinter"))
        return true;
    if (!ids || p.productName() == QStringLiteral("Label Printer"))
        return false;
    if (hardwareId.isEmpty())
        return true;
    if (model == QLatin1String("J237") && model.startsWith(hardwareId))
        return true;
    if (model == hardwareId)
        return true;
    // A product with no Mac ids gives a list of one empty string, which no non-empty model text
    // matches.
    const QStringList macIds = p.hardwareIdsMac().value_or(QString()).split(QLatin1Char(','));
    return macIds.contains(model);
}

} // namespace

// The instance is created once under std::call_once and is never deleted. The recent list is
// loaded at once, while listening starts listenDelayMs (1000 by default) later on the main queue;
// the QPointer drops that call if the object is gone.
UsbMonitoringTool &UsbMonitoringTool::shareInstance()
{
    static std::once_flag once;
    static UsbMonitoringTool *instance = nullptr;
    std::call_once(once, [] {
        instance = new UsbMonitoringTool;
        instance->setUpDataArray();
        QPointer<UsbMonitoringTool> self(instance);
        MainQueue::after(instance->listenDelayMs, [self] {
            if (self)
                self->ListenUsbConnectEvent();
        });
    });
    return *instance;
}

UsbMonitoringTool::UsbMonitoringTool(QObject *parent)
    : QObject(parent)
{
}

// Detaches the handler from the backend if it is still alive, so it stops calling into this
// object.
UsbMonitoringTool::~UsbMonitoringTool()
{
    if (const auto backend = m_backend.lock())
        backend->setHotplugHandler(nullptr);
}

QList<std::shared_ptr<Product>> UsbMonitoringTool::catalogue() const
{
    return m_services.productsArray ? m_services.productsArray() : QList<std::shared_ptr<Product>>();
}

void UsbMonitoringTool::log(const QString &line) const
{
    qCDebug(lcUsbWatch).noquote() << line;
    if (m_services.log)
        m_services.log(line);
}

void UsbMonitoringTool::preparePrint() const
{
    if (m_services.preparePrint)
        m_services.preparePrint();
    else
        MenuHelper::shared().preparePrint();
}

// Rebuilds the list from the catalogue products whose names are among the recently connected
// devices, in catalogue order, and selects the first when nothing is selected. With no recent
// devices the list is kept unchanged. The selection, even when null, is always handed to the app
// context.
void UsbMonitoringTool::setUpDataArray()
{
    MenuHelper &context = MenuHelper::shared();
    const QStringList recent = context.getRecentlyConnectedDevice();
    if (!recent.isEmpty()) {
        QList<std::shared_ptr<Product>> list;
        for (const auto &product : catalogue()) {
            if (product && recent.contains(product->productName().value_or(QString())))
                list.append(product);
        }
        m_dataArr = list;
        if (!m_selectedDeviceObj && !m_dataArr.isEmpty()) {
            m_selectedDeviceObj = m_dataArr.first();
            m_selectedDeviceObj->setIsSelected(true);
        }
    }
    context.setConnectDevice(m_selectedDeviceObj);
}

// The handler is installed when not yet listening or when the shared backend has changed, and it
// is removed from the old backend first so that only one backend reports here. Calling this again
// only rescans, which picks up devices attached before the handler existed.
void UsbMonitoringTool::ListenUsbConnectEvent()
{
    const auto backend = UsbBackend::shared();
    // Listening follows the backend in use when it was replaced.
    if (!m_listening || m_backend.lock() != backend) {
        if (const auto previous = m_backend.lock())
            previous->setHotplugHandler(nullptr);
        QPointer<UsbMonitoringTool> self(this);
        m_backend = backend;
        backend->setHotplugHandler(
            [self](const std::shared_ptr<UsbDevice> &, const UsbDeviceInfo &info, bool arrived) {
                // The USB monitor's devices are told of their removal also
                // while a firmware update holds the watcher's own events.
                if (!arrived)
                    UsbMonitor::sharedUsbMonitorManager().deviceRemoved(info.locationID);
                // While an update runs, arrivals and removals are dropped here; rescan later
                // reconciles m_present with the backend's list.
                if (!self || MenuHelper::shared().isUpdateing())
                    return;
                if (arrived)
                    self->deviceArrived(info);
                else
                    self->deviceRemoved(info.locationID, info.name);
            });
        m_listening = true;
    }
    rescan();
}

// Diffs the backend's current list against m_present. New location ids go through deviceArrived,
// and vanished ones go through deviceRemoved with an empty name.
void UsbMonitoringTool::rescan()
{
    if (MenuHelper::shared().isUpdateing())
        return;
    const auto devices = UsbBackend::shared()->devices();
    QList<quint32> now;
    for (const auto &device : devices) {
        const UsbDeviceInfo info = device->info();
        now.append(info.locationID);
        if (!m_present.contains(info.locationID))
            deviceArrived(info);
    }
    // Iterates over a copy, because deviceRemoved edits m_present.
    for (const quint32 location : QList<quint32>(m_present)) {
        if (!now.contains(location))
            deviceRemoved(location, QString());
    }
}

void UsbMonitoringTool::deviceArrived(const UsbDeviceInfo &info)
{
    if (m_present.contains(info.locationID))
        return; // reported twice (listing and event): named once
    m_present.append(info.locationID);
    const QString name = info.name.left(127);
    log(QStringLiteral("--isAttached--\tName:\t\t%1\n").arg(name));
    log(QStringLiteral("\tidProduct:\t0x%1\n\tidVendor:\t0x%2\n")
            .arg(info.productId, 0, 16)
            .arg(info.vendorId, 0, 16));
    QPointer<UsbMonitoringTool> self(this);
    // The lookup answers later. The answer is dropped if this object is gone or the device has
    // left m_present meanwhile, so a late answer cannot name a device that was removed.
    auto named = [self, info](const QString &model) {
        if (self && self->m_present.contains(info.locationID))
            self->nameDevice(info, model);
    };
    if (m_services.deviceModel)
        m_services.deviceModel(info.locationID, named);
    else
        MenuHelper::getUsbDeviceIDWithLocationID(info.locationID, named);
}

// The trimmed model is always tried first. The serial text and then the untrimmed model are tried
// only while the selected product is not connected. For models starting with R, X or J917BT, but
// not X377, the trimmed model replaces the serial. For example, model "R1 " with serial "ABC"
// tries "R1", "R1", then "R1 ".
void UsbMonitoringTool::nameDevice(const UsbDeviceInfo &info, const QString &deviceModel)
{
    MenuHelper &context = MenuHelper::shared();
    // An empty serial becomes "(null)", which is then also tried as match text and stored on the
    // printer.
    QString serialText = info.serial.isEmpty() ? QStringLiteral("(null)") : info.serial;
    log(QStringLiteral("---888---deviceID %1---serialNumber-- %2 \n").arg(deviceModel, serialText));
    const bool namedBySerial = (deviceModel.startsWith(QLatin1Char('R')) || deviceModel.startsWith(QLatin1Char('X'))
                                || deviceModel.startsWith(QLatin1String("J917BT")))
        && !deviceModel.startsWith(QLatin1String("X377"));
    if (namedBySerial)
        serialText = trimBlanks(deviceModel);
    auto connected = [this] { return m_selectedDeviceObj && m_selectedDeviceObj->deviceIsConnected(); };
    if (!deviceModel.isEmpty())
        usbDidPlunIn(info.vendorId, info.productId, trimBlanks(deviceModel), info.name, info.locationID);
    if (!connected() && !serialText.isEmpty()) {
        log(QStringLiteral("-----------------serialNumber %1\n").arg(serialText));
        usbDidPlunIn(info.vendorId, info.productId, serialText, info.name, info.locationID);
    }
    if (!connected() && !deviceModel.isEmpty())
        usbDidPlunIn(info.vendorId, info.productId, deviceModel, info.name, info.locationID);
    // Whatever printer the context holds now gets these values, even when this call matched
    // nothing.
    if (const auto &printer = context.connectDevice()) {
        printer->setSerialNumber(serialText);
        // The print server's queue for it can be found by that model.
        printer->setDeviceIdModel(trimBlanks(deviceModel));
    }
    // With no catalogue match for this one vendor/product pair, a built-in record replaces the
    // whole list and becomes the selected and connected printer.
    if (!connected() && info.vendorId == 0x2E3C && info.productId == 0x5750) {
        log(QStringLiteral("---------------无--serialNumber deviceID \n"));
        auto record = std::make_shared<Product>();
        record->setDeviceIsConnected(true);
        record->setLocationID(info.locationID);
        record->setProductName(info.name);
        record->setProductIconUrl(QString::fromLatin1(kGenericPrinterIcon));
        record->setDriverName(QStringLiteral("LABEL PRINTER."));
        record->setSerialNumber(serialText);
        record->setVid(QStringLiteral("0x%1").arg(info.vendorId, 0, 16));
        record->setPid(QStringLiteral("0x%1").arg(info.productId, 0, 16));
        m_dataArr = {record};
        m_selectedDeviceObj = record;
        context.saveRecentlyConnectedDevice(info.name);
        context.setConnectDevice(record);
        if (m_attachedCallBack)
            m_attachedCallBack();
        post(kAttachedDeviceListNotic);
        preparePrint();
    }
    if (context.connectDevice() && context.connectDevice()->deviceIsConnected())
        post(kChange5ZL527Connect);
}

// The candidates are the listed products first, then the catalogue products whose name is not
// listed yet, in catalogue order. The first candidate that candidateMatches accepts wins.
std::shared_ptr<Product> UsbMonitoringTool::usbDidPlunIn(quint16 vendorId, quint16 productId,
                                                         const QString &modelText, const QString &productName,
                                                         quint32 locationID)
{
    const QList<std::shared_ptr<Product>> products = catalogue();
    QList<std::shared_ptr<Product>> candidates = m_dataArr;
    for (const auto &product : products) {
        if (!product)
            continue;
        const bool listed = std::any_of(m_dataArr.begin(), m_dataArr.end(), [&](const auto &entry) {
            return entry && entry->productName() == product->productName();
        });
        if (!listed)
            candidates.append(product);
    }
    if (candidates.isEmpty())
        candidates = products;

    std::shared_ptr<Product> match;
    for (const auto &candidate : candidates) {
        if (candidate && candidateMatches(*candidate, vendorId, productId, modelText)) {
            match = candidate;
            break;
        }
    }
    // On a match, the product is marked connected at this location and recorded as recent. It
    // becomes the context's printer, listeners are notified, and the lpinfo read is scheduled
    // driverCheckDelayMs (3000 by default) later.
    if (match) {
        match->setDeviceIsConnected(true);
        match->setLocationID(locationID);
        BLEHelper &ble = m_services.bleLink ? *m_services.bleLink : BLEHelper::shared();
        const auto &bleSelected = ble.selectedDeviceObj();
        // Products are compared by name, so a different object for the same model still counts as
        // the BLE link's printer.
        if (bleSelected && bleSelected->productName() == match->productName()) {
            // One printer, one link: USB takes over from Bluetooth LE.
            ble.disConnectToPeripheral(match->peripheral());
            bleSelected->setIsBLEMode(false);
            ble.setSelectedDeviceObj(nullptr);
            match->setDeviceIsConnected(true);
        }
        if (m_services.recordProductId)
            m_services.recordProductId(match->productId());
        match->setModeName(productName);
        m_selectedDeviceObj = match;
        MenuHelper &context = MenuHelper::shared();
        context.saveRecentlyConnectedDevice(match->productName().value_or(QString()));
        post(kUsbDidPlunInNotic, {{QStringLiteral("productName"), match->productName().value_or(QString())}});
        context.setConnectDevice(m_selectedDeviceObj);
        if (m_attachedCallBack)
            m_attachedCallBack();
        post(kAttachedDeviceListNotic);
        QPointer<UsbMonitoringTool> self(this);
        MainQueue::after(driverCheckDelayMs, [self] {
            if (self)
                self->checkUSBPrinterConnection();
        });
    }
    preparePrint();
    return match;
}

// Only entries that are connected and at this location id are forgotten, and the context's printer
// there loses its sn and version. The callbacks, notice and driver re-read run only if something
// was forgotten.
void UsbMonitoringTool::deviceRemoved(quint32 locationID, const QString &name)
{
    m_present.removeAll(locationID);
    log(QStringLiteral("---isRemoved-\tName:\t\t%1 locationID %2\n").arg(name).arg(locationID));
    MenuHelper &context = MenuHelper::shared();
    bool removed = false;
    auto forget = [&](const std::shared_ptr<Product> &entry) {
        if (!entry || !entry->deviceIsConnected() || entry->locationID() != locationID)
            return;
        entry->setDeviceIsConnected(false);
        const auto &printer = context.connectDevice();
        if (printer && printer->locationID() == locationID) {
            printer->setSn(std::nullopt);
            printer->setVersion(std::nullopt);
        }
        removed = true;
    };
    for (const auto &entry : m_dataArr)
        forget(entry);
    // The printer in use goes too, also when it is no entry of the list.
    forget(m_selectedDeviceObj);
    if (!removed)
        return;
    log(QStringLiteral("-------------remove----deviceID\n"));
    checkUSBPrinterConnection();
    if (m_removeCallBack)
        m_removeCallBack();
    post(kRemoveDeviceListNotic, {{QString::fromLatin1(kLocationIDKey), QVariant::fromValue(locationID)}});
}

QStringList UsbMonitoringTool::directUsbAddresses(const QByteArray &output)
{
    QStringList list;
    for (const QByteArray &rawLine : output.split('\n')) {
        const QByteArray line = rawLine.left(1023);
        if (!line.contains("direct usb:"))
            continue;
        // The text after the leading "direct" (the blank and the address).
        const QString address = QString::fromLatin1(line.mid(6));
        if (!list.contains(address))
            list.append(address);
    }
    return list;
}

// Each call bumps m_driverCheck, and only the latest call's result is stored, so a slow earlier
// run cannot overwrite a newer list. The list is applied on the main thread, and then
// driverListChanged is emitted.
void UsbMonitoringTool::checkUSBPrinterConnection()
{
    const quint64 check = ++m_driverCheck;
    QPointer<UsbMonitoringTool> self(this);
    // The runner blocks until lpinfo ends (or its 10 s run out): off the GUI thread.
    HandOver::startInPool([self, check] {
        // A run reported as NSTaskHelper::kFailure gives an empty list instead of being parsed.
        const QString output =
            NSTaskHelper::runTaskWithLaunchPath(QString::fromLatin1(kLpinfo), {QStringLiteral("-v")}, 10000);
        // Debian's print server usually refuses the device list to users.
        const QStringList list = output == QLatin1String(NSTaskHelper::kFailure)
                                     ? QStringList()
                                     : directUsbAddresses(output.toUtf8());
        QMetaObject::invokeMethod(qApp, [self, check, list] {
            if (!self || self->m_driverCheck != check)
                return;
            self->m_connctDriverArray = list;
            self->log(QStringLiteral("----------connctDriver %1---------").arg(list.join(QLatin1Char(','))));
            emit self->driverListChanged();
        });
    });
}

// Counts only entries of m_dataArr, not a selected product missing from it.
int UsbMonitoringTool::connectDeviceCount() const
{
    return int(std::count_if(m_dataArr.begin(), m_dataArr.end(),
                             [](const auto &p) { return p && p->deviceIsConnected(); }));
}
