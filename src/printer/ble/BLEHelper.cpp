/*
 * Keeps the one Bluetooth LE link to a label printer and its data path, driven by the delegate
 * events the central reports. A scan reports each plain-named peripheral and records its MAC; a
 * connect resets the previous printer, finds the write characteristic, turns on notifications for
 * the others and matches the peripheral to a catalogue model. Outgoing bytes become WriteJobs in a
 * queue that pump drains one credit per write, in pieces no longer than the printer's chunk size.
 * Notifications feed credits, the chunk size, status replies and page reports back in. Each print
 * page gets a number and is reported once, through finishPage, as done or failed.
 */
#include "printer/ble/BLEHelper.h"

#include "util/DzLanguage.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "context/MenuHelper.h"
#include "printer/Product.h"
#include "printer/ble/QtBleCentral.h"

#include <QLoggingCategory>
#include <QThread>
#include <QTimer>
#include <algorithm>

// Messages below warning level are off by default in this category, so the qCDebug lines only show
// when the category is enabled.
Q_LOGGING_CATEGORY(lcBle, "tabrino.ble", QtWarningMsg)

namespace {

const char *const kAttachedNotice = "SLBLEAttachedDeviceListNotic";
const char *const kRemoveNotice = "SLBLERemoveDeviceListNotic";
const char *const kPrintStatusNotice = "SLBLEPrintStatusChangeNotic";
const char *const kLockChangeNotice = "SLBLELockSendDataChangeNotic";

const char *const kCommError = "打印机通讯错误，请重启打印机";
const char *const kNotAuthorised = "Tabrino没有经过蓝牙授权，在偏好设置-隐私安全中打开蓝牙授权";
const char *const kPoweredOff = "蓝牙没有开启，在设置中打开蓝牙";

// Used when a printer announces a chunk size of 0: the payload of the
// smallest ATT packet, which every link can carry.
constexpr int kFallbackChunk = 20;

// An empty name counts as not ASCII, so peripherals that advertise no name are never reported.
bool isAsciiName(const QString &name)
{
    if (name.isEmpty())
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Null for a null printer, and also when the printer's peripheral is not a BlePeripheral.
BlePeripheralPtr peripheralOf(const std::shared_ptr<Product> &printer)
{
    return printer ? std::dynamic_pointer_cast<BlePeripheral>(printer->peripheral()) : nullptr;
}

} // namespace

BLEHelper &BLEHelper::shared()
{
    // Never destroyed: the link outlives every window and must not be torn
    // down after the application object during exit.
    static BLEHelper *instance = new BLEHelper();
    return *instance;
}

BLEHelper::BLEHelper(std::unique_ptr<BleCentral> central, QObject *parent) : QObject(parent)
{
    // The timer must exist before setCentralManager runs below, since that call stops it.
    m_creditWait = new QTimer(this);
    m_creditWait->setSingleShot(true);
    connect(m_creditWait, &QTimer::timeout, this, [this] {
        log(QStringLiteral("No send credit from the printer; sending given up"));
        abortSends();
    });
    // The app context's connected printer until the application wires the rest.
    m_services.connectDevice = [] { return MenuHelper::shared().connectDevice(); };
    m_services.setConnectDevice = [](std::shared_ptr<Product> p) { MenuHelper::shared().setConnectDevice(std::move(p)); };
    // Without an injected central the link runs on the Qt radio.
    if (!central)
        central = std::make_unique<QtBleCentral>();
    setCentralManager(std::move(central));
}

BLEHelper::~BLEHelper()
{
    if (m_central)
        m_central->setDelegate(nullptr);
}

void BLEHelper::setCentralManager(std::unique_ptr<BleCentral> central)
{
    if (m_central)
        m_central->setDelegate(nullptr);
    // Drops every trace of the old link without calling any callback or posting a notice: the
    // queue, the pending credit wait and page timer, the peripheral and its characteristic.
    // Marking the page as reported keeps a later finishPage from firing for it. Bumping the
    // generation makes any queued linkCheck or query timer of the old link return at once.
    m_queue.clear();
    m_creditWait->stop();
    m_pageReported = true;
    m_pageTimer.setTaskCancelled(true);
    m_myPeripheral.reset();
    m_myChar.reset();
    m_chunkSize = 0;
    ++m_linkGeneration;
    resetLinkValues();
    m_central = std::move(central);
    if (m_central)
        m_central->setDelegate(this);
}

void BLEHelper::setLogView(LogSink logSink)
{
    m_logView = std::move(logSink);
    m_pageTimer.setLogView(m_logView);
}

// Each line goes both to the optional on-screen sink and to the logging category.
void BLEHelper::log(const QString &text) const
{
    if (m_logView)
        m_logView(text);
    qCDebug(lcBle).noquote() << text;
}

void BLEHelper::postNotice(const char *name)
{
    NotificationCenter::shared().post(QString::fromLatin1(name));
}

// The title, message and button text are looked up by key. Without a showAlert service the alert
// only reaches the warning log.
void BLEHelper::alert(const char *messageKey)
{
    const QString title = DzLanguage::stringForKey("失败");
    const QString message = DzLanguage::stringForKey(messageKey);
    const QString button = DzLanguage::stringForKey("确定");
    if (m_services.showAlert)
        m_services.showAlert(title, message, button);
    else
        qCWarning(lcBle).noquote() << title << message;
}

// Null while the connectDevice service is empty.
std::shared_ptr<Product> BLEHelper::connectedDevice() const
{
    return m_services.connectDevice ? m_services.connectDevice() : nullptr;
}

bool BLEHelper::isDesktopPrinter(const Product *printer)
{
    if (!printer)
        return false;
    return String::intValue(printer->instructionType().value_or(QString())) == 1
           || printer->isDesktopPrinter();
}

// ---------------------------------------------------------------- link

int BLEHelper::checkConnctState()
{
    // A missing central counts as Unknown, which passes the check and returns 0.
    const BleCentralState state = m_central ? m_central->state() : BleCentralState::Unknown;
    if (state == BleCentralState::Unauthorized) {
        alert(kNotAuthorised);
        return -1;
    }
    if (state == BleCentralState::PoweredOff) {
        alert(kPoweredOff);
        return -1;
    }
    return 0;
}

void BLEHelper::startScan()
{
    // Refreshes the recently used models first, so setUpConnectPrinter can rank them ahead of the
    // rest of the catalogue.
    setUpDataArray();
    log(QStringLiteral("Start scanning"));
    // A scan for the printers' service followed at once by an unfiltered one
    // leaves the unfiltered one in force: ask for that directly.
    if (m_central)
        m_central->scanForPeripherals({}, false);
}

void BLEHelper::stopScan()
{
    if (m_central)
        m_central->stopScan();
}

std::optional<BLEHelper::MacInfo> BLEHelper::macFromManufacturerData(const QByteArray &data)
{
    if (data.size() < 8)
        return std::nullopt;
    QStringList parts;
    // Each of bytes 2 to 7 becomes two upper-case hex digits; a byte 0x0a gives "0A".
    for (int i = 2; i <= 7; ++i)
        parts.append(QString::fromLatin1(data.mid(i, 1).toHex()).toUpper());
    // The suffix is the fifth and sixth parts joined without a colon, so a MAC ending "…:E5:F6"
    // has the suffix "E5F6".
    return MacInfo{parts.join(QLatin1Char(':')), parts[4] + parts[5]};
}

std::optional<QString> BLEHelper::getMacBy(const BlePeripheralPtr &peripheral) const
{
    if (!peripheral)
        return std::nullopt;
    auto it = m_macInfoDict.constFind(peripheral->identifier());
    if (it == m_macInfoDict.constEnd())
        return std::nullopt;
    return it.value();
}

void BLEHelper::centralDidDiscover(const BlePeripheralPtr &peripheral, const BleAdvertisement &ad)
{
    // Advertisements repeat, so the callback can fire several times for one peripheral.
    if (!peripheral || !isAsciiName(peripheral->name()))
        return;
    const auto info = macFromManufacturerData(ad.manufacturerData);
    const QString &name = peripheral->name();
    // Without a MAC the printer is still reported: it is connected by its address.
    if (!info) {
        if (m_didDiscoverPeripheralCallBack)
            m_didDiscoverPeripheralCallBack(peripheral);
        return;
    }
    bool store = true;
    // For these names the third dash-separated part must equal the MAC suffix: "VS617A-X-E5F6"
    // with suffix "E5F6" is stored, while a different third part is not. Names with fewer than
    // three parts are stored as they are.
    if (name.contains(QLatin1String("VS617A"))) {
        const QStringList parts = name.split(QLatin1Char('-'));
        store = parts.size() < 3 || parts[2] == info->suffix;
    }
    if (store)
        m_macInfoDict.insert(peripheral->identifier(), info->mac);
    log(QStringLiteral("Found device: %1---RSSI %2----mac %3-\n").arg(name).arg(ad.rssi).arg(info->mac));
    // The peripheral is reported even when its MAC was not stored.
    if (m_didDiscoverPeripheralCallBack)
        m_didDiscoverPeripheralCallBack(peripheral);
}

// The alert comes before the callback, so the callback's owner sees the failure after the user
// has.
void BLEHelper::centralDidFailToScan(BleCentralState reason, const QString &detail)
{
    log(QStringLiteral("Scan failed: %1").arg(detail));
    if (reason == BleCentralState::PoweredOff)
        alert(kPoweredOff);
    else if (reason == BleCentralState::Unauthorized)
        alert(kNotAuthorised);
    if (m_scanFailedCallBack)
        m_scanFailedCallBack(reason);
}

void BLEHelper::connectToPeripheral(const BlePeripheralPtr &peripheral)
{
    // Sending stays locked until the printer announces its chunk size. The new generation cancels
    // checks scheduled for the earlier link, and clearing the armed flag lets this link schedule
    // its own chunk-size check.
    m_lockSendData = true;
    ++m_linkGeneration;
    m_chunkNoticeArmed = false;
    stopScan();
    const std::shared_ptr<Product> previous = m_selectedDeviceObj;
    // The previous printer's mode and status are cleared in every case. Its radio link is only
    // cancelled when it is still connected in BLE mode.
    if (previous) {
        previous->setGetMode(std::nullopt);
        previous->setPinterStatus(0);
        log(QStringLiteral("self.selectedDeviceObj : %1").arg(previous->productName().value_or(QString())));
        if (previous->deviceIsConnected() && previous->isBLEMode()) {
            disConnectToPeripheral(peripheralOf(previous));
            previous->setDeviceIsConnected(false);
            previous->setIsBLEMode(false);
            previous->setPeripheral(nullptr);
        }
    }
    m_myPeripheral = peripheral;
    // With no characteristic, pump drops whatever is queued until FF02 is found again.
    m_myChar.reset();
    if (peripheral && m_central)
        m_central->connectPeripheral(peripheral);
}

void BLEHelper::disConnectToPeripheral(const BlePeripheralPtr &peripheral)
{
    // A null peripheral leaves the link values and the queue untouched.
    if (!peripheral)
        return;
    if (m_central)
        m_central->cancelPeripheralConnection(peripheral);
    resetLinkValues();
    // Whatever was still queued cannot reach the printer any more.
    abortSends();
}

void BLEHelper::resetLinkValues()
{
    // With zero credits nothing is written until the printer grants more.
    setXxCredit(0);
    m_lockSendData = true;
    m_discoveryCount = 0;
}

void BLEHelper::setUpDataArray()
{
    // An empty recent list leaves m_dataArr as it was.
    const QStringList names =
        m_services.getRecentlyConnectedDevice ? m_services.getRecentlyConnectedDevice() : QStringList();
    if (names.isEmpty())
        return;
    const auto catalogue = m_services.productsArray ? m_services.productsArray()
                                                    : QList<std::shared_ptr<Product>>();
    QList<std::shared_ptr<Product>> result;
    // The result follows catalogue order, not recent-list order. A name listed twice adds its
    // model twice.
    for (const auto &model : catalogue) {
        if (!model || !model->productName())
            continue;
        for (const QString &name : names)
            if (name == *model->productName())
                result.append(model);
    }
    m_dataArr = result;
}

void BLEHelper::setUpConnectPrinter(const BlePeripheralPtr &peripheral)
{
    if (!peripheral)
        return;
    const auto catalogue = m_services.productsArray ? m_services.productsArray()
                                                    : QList<std::shared_ptr<Product>>();
    // Recently used models come first and the rest of the catalogue follows them, so when two
    // models tie in length the recently used one wins.
    QList<std::shared_ptr<Product>> candidates = m_dataArr;
    QStringList known;
    for (const auto &p : m_dataArr)
        if (p)
            known.append(p->productName().value_or(QString()));
    for (const auto &model : catalogue)
        if (model && !known.contains(model->productName().value_or(QString())))
            candidates.append(model);
    if (candidates.isEmpty())
        candidates = catalogue;

    // The model with the longest matching beginning wins ("R73" over "R7"),
    // as in the connect dialog's list; equal lengths go by candidate order.
    const QString name = peripheral->name();
    std::shared_ptr<Product> best;
    qsizetype bestLength = 0;
    for (const auto &model : candidates) {
        if (!model)
            continue;
        const QString prefixes = model->bluetoothName().value_or(QString());
        if (prefixes.isEmpty())
            continue;
        // An empty part (as in "AB,") would match every name: skip it.
        for (const QString &prefix : prefixes.split(QLatin1Char(',')))
            if (!prefix.isEmpty() && name.startsWith(prefix) && prefixes.size() > bestLength) {
                best = model;
                bestLength = prefixes.size();
            }
    }
    // When no model matches, nothing is changed and no notice is posted.
    if (const std::shared_ptr<Product> model = best) {
        // The USB selection is cleared so that only the BLE printer counts as connected.
        if (m_services.setUsbSelectedDeviceObj)
            m_services.setUsbSelectedDeviceObj(nullptr);
        model->setDeviceIsConnected(true);
        model->setIsBLEMode(true);
        model->setPeripheral(peripheral);
        model->setMAC(getMacBy(peripheral));
        m_selectedDeviceObj = model;
        if (m_services.saveRecentlyConnectedDevice)
            m_services.saveRecentlyConnectedDevice(model->productName().value_or(QString()));
        if (m_services.setConnectDevice)
            m_services.setConnectDevice(model);
        postNotice(kAttachedNotice);
    }
}

void BLEHelper::centralDidConnect(const BlePeripheralPtr &peripheral)
{
    // Service discovery is requested before the model is matched, so the later characteristic
    // events find m_selectedDeviceObj already set.
    if (m_central)
        m_central->discoverServices(peripheral);
    setUpConnectPrinter(peripheral);
}

void BLEHelper::centralDidDisconnect(const BlePeripheralPtr &peripheral, const QString &)
{
    qCDebug(lcBle) << "didDisconnectPeripheral";
    // A late report of a link that a newer connect already replaced (and
    // whose printer it already marked) must not touch the newer link.
    if (m_myPeripheral && m_myPeripheral != peripheral) {
        postNotice(kRemoveNotice);
        return;
    }
    const auto usbSelected = m_services.usbSelectedDeviceObj ? m_services.usbSelectedDeviceObj() : nullptr;
    // When the USB watcher's connected printer uses this same peripheral, its state is left alone
    // and no removal or print-status notice is posted.
    if (!(usbSelected && usbSelected->deviceIsConnected() && peripheralOf(usbSelected) == peripheral)) {
        if (m_selectedDeviceObj)
            m_selectedDeviceObj->setDeviceIsConnected(false);
        postNotice(kRemoveNotice);
        m_isPrinting = false;
        postNotice(kPrintStatusNotice);
    }
    // The credits are zeroed and sending is locked again; abortSends then fails any page still in
    // flight.
    resetLinkValues();
    // What was still queued or in flight is lost with the link.
    abortSends();
}

void BLEHelper::peripheralDidDiscoverServices(const BlePeripheralPtr &peripheral,
                                              const QList<QString> &services)
{
    // Characteristics are requested for every service, not only for kServiceUuid.
    for (const QString &uuid : services) {
        log(QStringLiteral("Service found with UUID: %1").arg(uuid));
        if (m_central)
            m_central->discoverCharacteristics(peripheral, uuid);
    }
}

void BLEHelper::peripheralDidDiscoverCharacteristics(const BlePeripheralPtr &peripheral,
                                                     const QString &,
                                                     const QList<BleCharacteristic> &characteristics)
{
    log(QStringLiteral("--didDiscoverCharacteristicsForService--_lockDidDiscover--%1\n").arg(m_discoveryCount));
    // The count grows on each call, so at most kMaxCharacteristicDiscoveries (7) service reports
    // are handled per link until resetLinkValues clears it.
    const int count = m_discoveryCount++;
    if (count >= kMaxCharacteristicDiscoveries)
        return;
    for (const BleCharacteristic &ch : characteristics) {
        if (ch.properties == 0)
            continue;
        // Matched without regard to case. Every other characteristic that has properties gets
        // notifications, which is how credits and replies arrive.
        if (ch.uuid.compare(QLatin1String(kWriteCharacteristicUuid), Qt::CaseInsensitive) == 0) {
            m_myChar = ch;
            qCDebug(lcBle) << "Found the service+char we're looking for!";
        } else if (m_central) {
            m_central->setNotifyValue(peripheral, ch, true);
        }
    }
    // A printer that never announces its chunk size would leave the link
    // locked for good: check it like a link that stops answering.
    if (!m_chunkNoticeArmed && peripheral == m_myPeripheral) {
        m_chunkNoticeArmed = true;
        // The generation is captured now so that the check does nothing if a newer connect or a
        // replaced central comes first.
        const quint64 generation = m_linkGeneration;
        QTimer::singleShot(m_timings.chunkNoticeWaitMs, this, [this, generation] { linkCheck(generation); });
    }
}

void BLEHelper::peripheralDidUpdateValue(const BlePeripheralPtr &, const BleCharacteristic &,
                                         const QByteArray &value)
{
    printCharacteristicData(value);
}

void BLEHelper::linkCheck(quint64 generation)
{
    // Acts only for the same link and only while sending is still locked; once the chunk-size
    // notice or a status reply unlocks it, the check is a no-op.
    if (generation != m_linkGeneration || !m_lockSendData)
        return;
    log(QString::fromUtf8(kCommError));
    // The selected printer's peripheral is preferred; m_myPeripheral covers a link whose model was
    // never matched.
    BlePeripheralPtr peripheral = peripheralOf(m_selectedDeviceObj);
    if (!peripheral)
        peripheral = m_myPeripheral;
    disConnectToPeripheral(peripheral);
    alert(kCommError);
}

// ---------------------------------------------------------------- data path

int BLEHelper::xxCredit() const
{
    // The counter is shared with callers on other threads, so every read and change takes the
    // lock.
    std::lock_guard<std::mutex> hold(m_creditLock);
    return m_credits;
}

void BLEHelper::setXxCredit(int credits)
{
    {
        std::lock_guard<std::mutex> hold(m_creditLock);
        m_credits = credits;
    }
    // The pump is posted rather than called, so it runs later on the helper's own thread, after
    // the caller's current step.
    if (credits > 0 && !m_queue.empty())
        QMetaObject::invokeMethod(this, [this] { pump(); }, Qt::QueuedConnection);
}

void BLEHelper::grantCredits(int n)
{
    std::lock_guard<std::mutex> hold(m_creditLock);
    m_credits += n;
}

// Checking and decrementing happen under one lock, so two writers cannot both take the last
// credit.
bool BLEHelper::takeCredit()
{
    std::lock_guard<std::mutex> hold(m_creditLock);
    if (m_credits <= 0)
        return false;
    --m_credits;
    return true;
}

void BLEHelper::enqueue(WriteJob job)
{
    // Jobs from other threads hop to the helper's thread, so the queue is only touched there.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, job = std::move(job)]() mutable { enqueue(std::move(job)); },
                                  Qt::QueuedConnection);
        return;
    }
    m_queue.push_back(std::move(job));
    pump();
}

void BLEHelper::pump()
{
    // Guards against re-entry: a finishPage callback inside the loop may start a new page, whose
    // enqueue then only appends and leaves the draining to this loop.
    if (m_pumping)
        return;
    m_pumping = true;
    while (!m_queue.empty()) {
        // The flag is cleared before abortSends, because aborting can run callbacks that enqueue
        // again.
        if (!m_central || !m_myPeripheral || !m_myChar) {
            log(QStringLiteral("No printer to write to; queued data dropped"));
            m_pumping = false;
            abortSends();
            return;
        }
        // Without a credit the pump stops and waits. A grant in a notification calls pump again,
        // and m_creditWait gives up after creditWaitMs.
        if (!takeCredit()) {
            if (!m_creditWait->isActive())
                m_creditWait->start(m_timings.creditWaitMs);
            m_pumping = false;
            return;
        }
        m_creditWait->stop();
        WriteJob &job = m_queue.front();
        // A chunk size of 0 falls back to 20: a chunked 50-byte buffer goes out as 20, 20 and 10
        // bytes, taking three credits.
        const int chunk = m_chunkSize > 0 ? m_chunkSize : kFallbackChunk;
        const qsizetype remaining = job.data.size() - job.offset;
        // Unchunked jobs, such as commands, go out whole in one write.
        const qsizetype n = job.chunked ? std::min<qsizetype>(chunk, remaining) : remaining;
        const QByteArray piece = job.data.mid(job.offset, n);
        job.offset += n;
        const quint64 page = job.page;
        // A finished job is popped before the write, so callbacks started by that write see a
        // queue without it.
        const bool last = job.offset >= job.data.size();
        if (last)
            m_queue.pop_front();
        // Writes are sent without response, so the radio's answer here is the only synchronous
        // failure signal.
        if (!m_central->writeValue(m_myPeripheral, *m_myChar, piece, false)) {
            // Nothing went out: the credit stays, and the page fails.
            grantCredits(1);
            // A failed job of no page is dropped here. A page's remaining jobs are removed by
            // finishPage when that page is the one in flight.
            if (!last && !page)
                m_queue.pop_front();
            writeFailed(page);
            continue;
        }
        // Counts only bytes the central accepted.
        m_bytesWritten += n;
        if (last && page)
            pageWritten(page);
    }
    // Reached only with an empty queue, so no credit wait may stay running.
    m_creditWait->stop();
    m_pumping = false;
}

void BLEHelper::abortSends()
{
    m_queue.clear();
    m_creditWait->stop();
    // Fails the page in flight; this does nothing when no page is in flight or it was already
    // reported.
    finishPage(m_currentPage, -1);
}

// Writes that belong to no page are only logged.
void BLEHelper::writeFailed(quint64 page)
{
    log(QStringLiteral("A write to the printer failed"));
    if (page)
        finishPage(page, -1);
}

void BLEHelper::peripheralDidFailToWrite(const BlePeripheralPtr &peripheral, const BleCharacteristic &,
                                         const QString &error)
{
    // Reports for a replaced link are ignored.
    if (peripheral != m_myPeripheral)
        return;
    log(QStringLiteral("Write error: %1").arg(error));
    // Writes go out without response: the error belongs to the page in flight.
    if (!m_pageReported)
        finishPage(m_currentPage, -1);
}

void BLEHelper::finishPage(quint64 page, int result)
{
    // Page 0 means no page, and a page that is no longer current or was already reported is
    // ignored, so each page is reported once.
    if (page == 0 || page != m_currentPage || m_pageReported)
        return;
    m_pageReported = true;
    m_pageTimer.setTaskCancelled(true);
    if (result < 0) {
        // A failed page sends nothing more.
        m_queue.erase(std::remove_if(m_queue.begin(), m_queue.end(),
                                     [page](const WriteJob &j) { return j.page == page; }),
                      m_queue.end());
    }
    // The callback is copied before the call, so it stays alive even if it starts a new page and
    // replaces m_printDoneCallBack.
    const PrintDoneBlock block = m_printDoneCallBack;
    if (block)
        block(result, 0);
}

// Runs when the last byte of a page has been written, not when the page has printed.
void BLEHelper::pageWritten(quint64 page)
{
    if (page != m_currentPage || m_pageReported)
        return;
    const auto device = connectedDevice();
    // The instruction type is read from the app context's connected printer, not from
    // m_selectedDeviceObj; with no printer it is -1.
    const int type = device ? String::intValue(device->instructionType().value_or(QString())) : -1;
    // Desktop printers report the page themselves; the others are taken as
    // done shortly after the last write.
    if (!isDesktopPrinter(m_selectedDeviceObj.get()) || type == 0 || type == 2) {
        // The result is the page index plus one, so index 0 reports 1. The timer is skipped when
        // the page was already reported, since finishPage checks again then.
        QTimer::singleShot(m_timings.pageDoneDelayMs, this,
                           [this, page] { finishPage(page, m_printPageIndex + 1); });
    }
}

void BLEHelper::writeData(const QByteArray &bytes, bool)
{
    // Every write goes out without response, one credit each.
    enqueue(WriteJob{bytes, 0, false, 0});
}

void BLEHelper::sendData(const QByteArray &buffer)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, buffer] { sendData(buffer); }, Qt::QueuedConnection);
        return;
    }
    if (m_lockSendData) {
        // Nothing was sent: the page in flight has failed, it is not done.
        finishPage(m_currentPage, -1);
        return;
    }
    // A page that was already reported, for instance after a timeout, is not tied to these bytes
    // any more, so they are sent as page 0.
    const quint64 page = m_pageReported ? 0 : m_currentPage;
    // An empty buffer counts as fully written at once.
    if (buffer.isEmpty()) {
        if (page)
            pageWritten(page);
        return;
    }
    enqueue(WriteJob{buffer, 0, true, page});
}

void BLEHelper::sendPrintData(const QByteArray &buffer, int printPageIndex, PrintDoneBlock callBack)
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, buffer, printPageIndex, callBack = std::move(callBack)]() mutable {
                sendPrintData(buffer, printPageIndex, std::move(callBack));
            },
            Qt::QueuedConnection);
        return;
    }
    m_printDoneCallBack = std::move(callBack);
    m_printPageIndex = printPageIndex;
    // Page numbers start at 1 and only grow, so 0 stays free to mean no page.
    const quint64 page = m_nextPage++;
    m_currentPage = page;
    m_pageReported = false;
    if (isDesktopPrinter(m_selectedDeviceObj.get())) {
        m_pageTimer.setLogView(m_logView);
        m_pageTimer.setTaskCancelledCallBack([this, page] { finishPage(page, -1); });
        // The timeout is given in seconds: 10000 ms becomes 10.0.
        m_pageTimer.startTimerWithTimeout(m_timings.pageTimeoutMs / 1000.0);
    }
    sendData(buffer);
}

void BLEHelper::writeCmdBy(const QByteArray &bytes)
{
    writeData(bytes, false);
}

void BLEHelper::readSSSGETBMAPMODE()
{
    writeData(QByteArrayLiteral("SSSGETBMAPMODE\r\n"));
}

void BLEHelper::readPaperStatus()
{
    writeData(QByteArrayLiteral("SSSGETPAPER\r\n"));
}

void BLEHelper::readSSSGETCAP()
{
    writeData(QByteArrayLiteral("SSSGETCAP\r\n"));
}

void BLEHelper::feedPaper()
{
    writeData(QByteArrayLiteral("SSSGETBMAPMODE\r\n"));
}

// Nothing is written while sending is locked or before a settings model exists.
void BLEHelper::setDarkness(int darkness, int gapType)
{
    if (m_lockSendData || !m_settingInfoModel)
        return;
    const SettingInfoModel &s = *m_settingInfoModel;
    // Only plain numbers go back to the printer (see commandValue).
    QStringList values;
    // Field 0 is the gap type, field 2 the darkness, or the model's value when darkness is 0, and
    // all other fields come from the model. With gap type 1 and darkness 8 the command starts
    // "SSSCW 1,<field 1>,8,".
    values << QString::number(gapType) << s.commandValue(1)
           << (darkness != 0 ? QString::number(darkness) : s.commandValue(2));
    for (int i = 3; i < SettingInfoModel::kFieldCount; ++i)
        values << s.commandValue(i);
    // Sent as one unchunked write.
    writeCmdBy(QStringLiteral("SSSCW %1\r\n").arg(values.join(QLatin1Char(','))).toLatin1());
}

// Credit and chunk-size notices are handled before the printer-type split, so both kinds of
// printer receive them.
void BLEHelper::printCharacteristicData(const QByteArray &value)
{
    if (value.isEmpty())
        return;
    // The value as ASCII text up to its first zero byte; none when a byte
    // before that is not ASCII.
    qsizetype end = value.indexOf('\0');
    if (end < 0)
        end = value.size();
    std::optional<QString> text;
    if (std::all_of(value.begin(), value.begin() + end, [](char c) { return uchar(c) < 0x80; }))
        text = QString::fromLatin1(value.constData(), end);

    // A first byte of 0x01 or 0x02 is a flow-control notice; it needs a second byte to be acted
    // on.
    const uchar first = uchar(value[0]);
    const bool flowNotice = first == 0x01 || first == 0x02;
    // A value of 0x02 then 0xB4 sets the chunk size to 180. This notice is what unlocks sending,
    // through getDeviceInfo.
    if (first == 0x02 && value.size() >= 2) {
        m_chunkSize = uchar(value[1]);
        log(QStringLiteral("---------updatedValue----------%1\n").arg(QString::fromLatin1(value.toHex())));
        getDeviceInfo();
    } else if (first == 0x01 && value.size() >= 2) {
        log(QStringLiteral("---------updatedValue----------%1\n").arg(QString::fromLatin1(value.toHex())));
        const int n = uchar(value[1]);
        if (n != 0)
            grantCredits(n);
        pump();
    }

    // Small-label printers get the raw value and none of the text handling below.
    if (!isDesktopPrinter(m_selectedDeviceObj.get())) {
        if (m_bleSmallLabelResponseCallBack)
            m_bleSmallLabelResponseCallBack(value);
        return;
    }

    // "SSSGETPRINTING:DONE…" reports the page as done with index plus one, and "…:PAUSE…" reports
    // it as failed.
    if (text && text->startsWith(QLatin1String("SSSGETPRINTING"))) {
        log(QStringLiteral("---------response----------%1\n").arg(*text));
        const QStringList parts = text->split(QLatin1Char(':'));
        if (parts.size() >= 2) {
            if (parts[1].startsWith(QLatin1String("DONE")))
                finishPage(m_currentPage, m_printPageIndex + 1);
            else if (parts[1].startsWith(QLatin1String("PAUSE")))
                finishPage(m_currentPage, -1);
        }
    }
    // A reply to any of the three status queries unlocks sending, which also stops any pending
    // linkCheck from acting.
    if (text && (text->contains(QLatin1String("SSSGETPAPER")) || text->contains(QLatin1String("SSSGETCAP"))
                 || text->contains(QLatin1String("SSSGETBMAPMODE")))) {
        parseWithResponse(*text);
        m_lockSendData = false;
        log(QStringLiteral("---------response----------%1\n").arg(*text));
        postNotice(kLockChangeNotice);
    }
    // Bytes that are no text while printing mean a printer fault, but a
    // flow-control notice (a large grant is no ASCII) is not one.
    if (m_isPrinting && !text && !flowNotice && m_selectedDeviceObj)
        m_selectedDeviceObj->setPinterStatus(1);
    // The report replaces the whole settings model that setDarkness writes back from.
    if (text && text->startsWith(QLatin1String("SSSRT")))
        m_settingInfoModel = SettingInfoModel::fromSettingsReport(*text);
}

// Nothing happens without a matched printer.
void BLEHelper::parseWithResponse(const QString &text)
{
    const std::shared_ptr<Product> printer = m_selectedDeviceObj;
    if (!printer)
        return;
    // Each "\r\n"-separated line is split at its first colon: "SSSGETCAP:OPEN" gives the key
    // SSSGETCAP and the value OPEN. Lines without a colon are skipped.
    for (const QString &line : text.split(QLatin1String("\r\n"))) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = line.left(colon);
        const QString value = line.mid(colon + 1);
        // A paper reply never clears status 2 and a cap reply never clears status 1, so one
        // condition does not hide the other.
        if (key == QLatin1String("SSSGETPAPER")) {
            if (value.startsWith(QLatin1String("NO"))) {
                printer->setPinterStatus(1);
                if (m_bleStatusChangeCallBack)
                    m_bleStatusChangeCallBack(printer);
            } else if (printer->pinterStatus() != 2) {
                printer->setPinterStatus(0);
            }
        } else if (key == QLatin1String("SSSGETBMAPMODE")) {
            printer->setGetMode(value);
        } else if (key == QLatin1String("SSSGETCAP")) {
            if (value.startsWith(QLatin1String("OPEN"))) {
                printer->setPinterStatus(2);
                if (m_bleStatusChangeCallBack)
                    m_bleStatusChangeCallBack(printer);
            } else if (printer->pinterStatus() != 1) {
                printer->setPinterStatus(0);
            }
        }
    }
}

void BLEHelper::getDeviceInfo()
{
    m_lockSendData = false;
    // Small-label printers are ready as soon as the chunk size is known.
    if (!isDesktopPrinter(m_selectedDeviceObj.get())) {
        postNotice(kLockChangeNotice);
        return;
    }
    // Defaults stand in until an SSSRT report replaces them.
    m_settingInfoModel = SettingInfoModel::builtInDefaults();
    const quint64 generation = m_linkGeneration;
    QTimer::singleShot(m_timings.queryDelayMs, this, [this, generation] {
        if (generation != m_linkGeneration)
            return;
        // The three queries need three credits, but only one is checked here; the pump waits for
        // the others.
        if (xxCredit() > 0) {
            readSSSGETBMAPMODE();
            readPaperStatus();
            readSSSGETCAP();
        } else {
            linkCheck(generation);
        }
        // The second check runs linkCheckDelayMs after the queries, 5000 ms after unlocking with
        // the default timings.
        QTimer::singleShot(m_timings.linkCheckDelayMs, this, [this, generation] { linkCheck(generation); });
    });
}
