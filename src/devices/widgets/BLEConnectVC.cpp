/*
 * Runs the Bluetooth printer picker dialog. setUpBLEView lists the already linked printer and
 * starts a scan, which is repeated once after a delay. Each discovered peripheral's advertised
 * name is matched by prefix against the product catalogue to build a row, and rows are
 * deduplicated by MAC and by peripheral identifier. Choosing a row enables the connect button,
 * which connects or disconnects through BLEHelper and then closes the dialog. closeDialog, reached
 * from done() and from the destructor, stops scanning and unhooks the BLEHelper callbacks only
 * once.
 */
#include "devices/widgets/BLEConnectVC.h"

#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/BLECell.h"
#include "devices/widgets/BLEListView.h"
#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "printer/ble/BLEModel.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

// Only warnings by default; the printer list from logMacs is debug output.
Q_LOGGING_CATEGORY(lcBleDialog, "tabrino.ble.dialog", QtWarningMsg)

namespace {

constexpr int kWidth = 414;
constexpr int kHeight = 508;
constexpr int kBLEConnectMargin = 24;

} // namespace

BLEConnectVC::BLEConnectVC(QWidget *parent)
    : QDialog(parent)
    , m_prompt(new QLabel(this))
    , m_indicator(new LoadingIndicator(this))
    , m_bleListView(new BLEListView(this))
    , m_connectBtn(new PreNextBtn(this))
    , m_cancelBtn(new PreNextBtn(this))
{
    // The object name is the storyboard id the dialog is registered under in install().
    setObjectName(QString::fromLatin1(kStoryboardID));
    setWindowTitle(DzLanguage::stringForKey("打印机"));
    setFixedSize(kWidth, kHeight);
    // buildContent runs first because setUpBLEView already uses the list view and the indicator.
    buildContent();
    setUpBLEView();
}

BLEConnectVC::~BLEConnectVC()
{
    // Covers a dialog destroyed without done(); m_closed keeps the cleanup from running twice.
    closeDialog();
}

void BLEConnectVC::install()
{
    COLWindowHelper::registerWindow(QString::fromLatin1(kStoryboardName), QString::fromLatin1(kStoryboardID),
                                    [](QWidget *parent) -> QDialog * { return new BLEConnectVC(parent); });
    // What the Bluetooth side reads of the rest of the program, unless a
    // caller wired it already.
    BLEHelper::Services &s = BLEHelper::shared().services();
    // Each service is filled only while empty, so a later install call never replaces one wired
    // earlier.
    if (!s.productsArray)
        s.productsArray = [] { return TemplateNetWorkTool::shared().productsArray(); };
    if (!s.getRecentlyConnectedDevice)
        s.getRecentlyConnectedDevice = [] { return MenuHelper::shared().getRecentlyConnectedDevice(); };
    if (!s.saveRecentlyConnectedDevice)
        s.saveRecentlyConnectedDevice = [](const QString &name) { MenuHelper::shared().saveRecentlyConnectedDevice(name); };
    if (!s.usbSelectedDeviceObj)
        s.usbSelectedDeviceObj = [] { return UsbMonitoringTool::shareInstance().selectedDeviceObj(); };
    if (!s.setUsbSelectedDeviceObj)
        s.setUsbSelectedDeviceObj = [](std::shared_ptr<Product> p) {
            UsbMonitoringTool::shareInstance().setSelectedDeviceObj(std::move(p));
        };
    if (!s.showAlert)
        s.showAlert = [](const QString &title, const QString &message, const QString &button) {
            COLUIHelper::col_showAlertForWindow(nullptr, title, message, button);
        };
}

// ---------------------------------------------------------------- matching

QList<std::shared_ptr<Product>> BLEConnectVC::sortedByBluetoothName(const QList<std::shared_ptr<Product>> &catalogue)
{
    // Sorted by the length of the whole comma-separated bluetoothName, longest first, so "AB12" is
    // tried before "AB" and "AB12X" matches the more specific model. stable_sort keeps catalogue
    // order among equal lengths, and a missing name counts as 0, so it goes last.
    QList<std::shared_ptr<Product>> sorted = catalogue;
    auto length = [](const std::shared_ptr<Product> &p) {
        return p ? p->bluetoothName().value_or(QString()).size() : 0;
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto &a, const auto &b) { return length(a) > length(b); });
    return sorted;
}

std::shared_ptr<Product> BLEConnectVC::matchModel(const QList<std::shared_ptr<Product>> &sorted,
                                                  const QString &advertisedName)
{
    if (advertisedName.isEmpty())
        return nullptr;
    // The first model in sorted order that has any prefix the name starts with wins; the
    // comparison is case-sensitive.
    for (const auto &model : sorted) {
        if (!model)
            continue;
        const QString prefixes = model->bluetoothName().value_or(QString());
        if (prefixes.isEmpty())
            continue;
        // An empty part (as in "AB,") would match every name: it matches none.
        for (const QStringView part : QStringView(prefixes).split(QLatin1Char(',')))
            if (!part.isEmpty() && advertisedName.startsWith(part))
                return model;
    }
    return nullptr;
}

const QList<std::shared_ptr<Product>> &BLEConnectVC::catalogue()
{
    // Sorted once per dialog, again only when the catalogue arrived meanwhile.
    const auto &all = TemplateNetWorkTool::shared().productsArray();
    // Size is the only change signal, so a catalogue replaced by one of equal size keeps the old
    // sort.
    if (all.size() != m_catalogueSize) {
        m_sortedCatalogue = sortedByBluetoothName(all);
        m_catalogueSize = all.size();
    }
    return m_sortedCatalogue;
}

std::optional<QString> BLEConnectVC::getPrinterName(const BlePeripheralPtr &peripheral)
{
    if (!peripheral)
        return std::nullopt;
    const auto model = matchModel(catalogue(), peripheral->name());
    // Null when no catalogue model matches the advertised name or the model has no product name.
    return model ? model->productName() : std::nullopt;
}

std::optional<QString> BLEConnectVC::getPrinterIcon(const BlePeripheralPtr &peripheral)
{
    if (!peripheral)
        return std::nullopt;
    const auto model = matchModel(catalogue(), peripheral->name());
    return model ? model->productIconUrl() : std::nullopt;
}

// ---------------------------------------------------------------- rows

std::shared_ptr<BLEModel> BLEConnectVC::rowFor(const BlePeripheralPtr &peripheral, bool connected)
{
    const auto model = peripheral ? matchModel(catalogue(), peripheral->name()) : nullptr;
    // A peripheral with no matching model or no product name gets no row, so unknown devices are
    // never listed.
    if (!model || !model->productName())
        return nullptr;
    auto row = std::make_shared<BLEModel>();
    row->setBTName(*model->productName());
    row->setPeripheral(peripheral);
    row->setMAC(BLEHelper::shared().getMacBy(peripheral));
    row->setProductIconUrl(model->productIconUrl().value_or(QString()));
    row->setIsConnected(connected);
    return row;
}

bool BLEConnectVC::addRow(const std::shared_ptr<BLEModel> &row)
{
    if (!row)
        return false;
    m_belArray << row;
    if (row->MAC())
        m_btMacArray << *row->MAC();
    // Keyed by peripheral identifier, so a later advertisement that reveals the MAC can fill in
    // this row instead of adding a new one.
    m_rowsByAddress.insert(row->peripheral()->identifier(), row);
    logMacs();
    return true;
}

void BLEConnectVC::logMacs() const
{
    qCDebug(lcBleDialog).noquote() << "Listed printers:" << m_btMacArray.join(QStringLiteral(", "));
}

void BLEConnectVC::setUpBLEView()
{
    // Starts from empty lists; the linked printer, when connected, becomes the first row and is
    // marked connected.
    m_belArray.clear();
    m_btMacArray.clear();
    m_rowsByAddress.clear();
    showLoading();

    BLEHelper &ble = BLEHelper::shared();
    const std::shared_ptr<Product> &linked = ble.selectedDeviceObj();
    if (linked && linked->deviceIsConnected() && linked->peripheral()) {
        if (addRow(rowFor(linked->peripheral(), true)))
            m_bleListView->reloadWithArray(m_belArray);
    }

    // The guarded pointer drops callbacks that arrive after the dialog is destroyed; closeDialog
    // also unhooks them.
    QPointer<BLEConnectVC> self(this);
    ble.setDidDiscoverPeripheralCallBack([self](const BlePeripheralPtr &p) {
        if (self)
            self->didDiscover(p);
    });
    ble.setScanFailedCallBack([self](BleCentralState) {
        if (self)
            self->disMissLoading();
    });
    ble.startScan();
    // The second scan is skipped once the dialog is closed, and the timer's context object cancels
    // it if the dialog is gone.
    QTimer::singleShot(kSecondScanDelayMs, this, [this] {
        if (!m_closed)
            BLEHelper::shared().startScan();
    });

    m_bleListView->setSelectedCallBack([this](const std::shared_ptr<BLEModel> &m) { rowChosen(m); });
    // A firmware update owns the printer: choosing changes nothing meanwhile.
    m_bleListView->setChoosable([] { return !MenuHelper::shared().isUpdateing(); });
    // The removal notification drops the row of the printer BLEHelper has just released.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLBLERemoveDeviceListNotic"),
                                             [this](const Notification &) { bleRemoveDeviceListNotic(); });
}

void BLEConnectVC::didDiscover(const BlePeripheralPtr &peripheral)
{
    if (m_closed || !peripheral)
        return;
    // A model in use over USB is not offered over Bluetooth meanwhile.
    const auto usb = UsbMonitoringTool::shareInstance().selectedDeviceObj();
    // For example, a printer of model X connected over USB, not in BLE mode, hides every Bluetooth
    // peripheral that matches model X.
    if (usb && usb->deviceIsConnected() && !usb->isBLEMode() && usb->productName()
        && usb->productName() == getPrinterName(peripheral))
        return;

    const std::optional<QString> mac = BLEHelper::shared().getMacBy(peripheral);
    const auto known = m_rowsByAddress.constFind(peripheral->identifier());
    // With a MAC: an already listed MAC is skipped; otherwise the MAC fills a row known only by
    // identifier, or a new row is added. Without a MAC, a row is added only for a new identifier.
    if (mac) {
        if (!m_btMacArray.contains(*mac)) {
            if (known != m_rowsByAddress.constEnd() && !(*known)->MAC()) {
                // Listed by its address before an advertisement named its MAC.
                (*known)->setMAC(mac);
                m_btMacArray << *mac;
                logMacs();
            } else {
                addRow(rowFor(peripheral, false));
            }
        }
    } else if (known == m_rowsByAddress.constEnd()) {
        addRow(rowFor(peripheral, false));
    }
    // Reloads after every discovery, even when nothing was added.
    m_bleListView->reloadWithArray(m_belArray);
}

void BLEConnectVC::rowChosen(const std::shared_ptr<BLEModel> &model)
{
    // Only a selected model becomes the connect target; an unselected one keeps the previous
    // target and enabled state but still retitles the button.
    if (model && model->isSelected()) {
        m_connectBtn->setEnable(true);
        m_bleSelectedModel = model;
    }
    m_connectBtn->setTitle(DzLanguage::stringForKey(model && model->isConnected() ? "断开连接" : "连接"));
}

void BLEConnectVC::bleRemoveDeviceListNotic()
{
    const std::shared_ptr<Product> &dropped = BLEHelper::shared().selectedDeviceObj();
    if (!dropped)
        return;
    const std::optional<QString> mac = dropped->MAC();
    const QString address = dropped->peripheral() ? dropped->peripheral()->identifier() : QString();
    // Matched by MAC when the dropped printer has one. Otherwise it is matched by identifier, only
    // among rows without a MAC and only when the address is known.
    auto gone = [&](const std::shared_ptr<BLEModel> &row) {
        if (mac)
            return row->MAC() == mac;
        return !row->MAC() && !address.isEmpty() && row->peripheral()->identifier() == address;
    };
    const qsizetype before = m_belArray.size();
    m_belArray.removeIf(gone);
    // When nothing was removed, the button and the selection stay as they were.
    if (m_belArray.size() == before)
        return;
    // The printer stays known (by MAC or address), so it is not listed again.
    m_connectBtn->setEnable(false);
    m_bleSelectedModel.reset();
    m_connectBtn->setTitle(DzLanguage::stringForKey("连接"));
    m_bleListView->reloadWithArray(m_belArray);
}

// ---------------------------------------------------------------- buttons

void BLEConnectVC::clickConnectBtn()
{
    const std::shared_ptr<BLEModel> model = m_bleSelectedModel;
    // During a firmware update nothing is connected or disconnected, but the dialog still closes
    // as accepted.
    if (model && !MenuHelper::shared().isUpdateing()) {
        BLEHelper &ble = BLEHelper::shared();
        if (model->isConnected())
            ble.disConnectToPeripheral(model->peripheral());
        else
            ble.connectToPeripheral(model->peripheral());
        // The row's flag is flipped at once, before the connection outcome is known.
        model->setIsConnected(!model->isConnected());
    }
    accept();
}

void BLEConnectVC::clickCancleBtn()
{
    reject();
}

void BLEConnectVC::closeDialog()
{
    if (m_closed)
        return;
    // Set before the calls below so that re-entry, such as done() followed by the destructor,
    // returns at once.
    m_closed = true;
    BLEHelper &ble = BLEHelper::shared();
    ble.stopScan();
    ble.setDidDiscoverPeripheralCallBack({});
    ble.setScanFailedCallBack({});
    disMissLoading();
}

void BLEConnectVC::done(int result)
{
    closeDialog();
    QDialog::done(result);
}

// ---------------------------------------------------------------- looks

void BLEConnectVC::buildContent()
{
    auto *root = new SLBaseView(this);
    root->setObjectName(QStringLiteral("bleRoot"));
    root->setLayerBackground(Theme::ToolBar.color());
    root->setGeometry(rect());
    // Lowered so this background lies beneath every other child.
    root->lower();

    m_prompt->setObjectName(QStringLiteral("blePrompt"));
    m_prompt->setText(DzLanguage::stringForKey("请选择需要连接的打印机"));
    QFont f = m_prompt->font();
    f.setPixelSize(15);
    m_prompt->setFont(f);
    m_prompt->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Theme::Text.name()));

    m_indicator->setObjectName(QStringLiteral("bleSearching"));
    m_indicator->hide();

    m_connectBtn->setHasEnableColor(true);
    for (PreNextBtn *b : {m_connectBtn, m_cancelBtn})
        b->setFocusPolicy(Qt::StrongFocus);
    m_connectBtn->setObjectName(QStringLiteral("bleConnect"));
    m_connectBtn->setTitle(DzLanguage::stringForKey("连接"));
    m_connectBtn->setEnable(false);
    connect(m_connectBtn, &PreNextBtn::clicked, this, &BLEConnectVC::clickConnectBtn);
    m_cancelBtn->setObjectName(QStringLiteral("bleCancel"));
    m_cancelBtn->setTitle(DzLanguage::stringForKey("取消"));
    // Cancel always works, so it never wears the dimmed look of a button
    // that cannot act: the plain secondary face, as Close in the wizard.
    m_cancelBtn->setEnable(true);
    connect(m_cancelBtn, &PreNextBtn::clicked, this, &BLEConnectVC::clickCancleBtn);
    layoutContent();
}

void BLEConnectVC::layoutContent()
{
    if (auto *root = findChild<SLBaseView *>(QStringLiteral("bleRoot"), Qt::FindDirectChildrenOnly))
        root->setGeometry(rect());
    const QSize prompt = m_prompt->sizeHint();
    m_prompt->setGeometry(kBLEConnectMargin, kBLEConnectMargin, prompt.width(), prompt.height());
    // A 24 px spinner to the right of the prompt, centred vertically on it.
    m_indicator->setGeometry(kBLEConnectMargin + prompt.width() + kBLEConnectMargin, kBLEConnectMargin + (prompt.height() - 24) / 2, 24, 24);
    m_bleListView->setGeometry(kBLEConnectMargin, kBLEConnectMargin + prompt.height() + 18, 366, 342);
    // Both buttons share one width: the larger of a per-language minimum and the width measured
    // from the cancel title and the connected-row title, rounded up (60.2 gives 61). This way the
    // connect button fits its longer title.
    const double minimum = MenuHelper::isDEOrSPLanguage() ? 72 : 52.5;
    const double measured = 16 + SLBaseView::getSubViewWidthWithStrArray({DzLanguage::stringForKey("取消"), DzLanguage::stringForKey("断开连接")}, 12);
    const int w = int(std::ceil(std::max(minimum, measured)));
    const int top = height() - kBLEConnectMargin - 24;
    m_connectBtn->setGeometry(width() - kBLEConnectMargin - w, top, w, 24);
    // Cancel sits 12 px to the left of Connect, on the same baseline.
    m_cancelBtn->setGeometry(width() - kBLEConnectMargin - w - 12 - w, top, w, 24);
}

void BLEConnectVC::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    layoutContent();
}

void BLEConnectVC::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setWindowTitle(DzLanguage::stringForKey("打印机"));
}

void BLEConnectVC::showLoading()
{
    m_indicator->show();
    m_indicator->startAnimation();
}

void BLEConnectVC::disMissLoading()
{
    m_indicator->stopAnimation();
    m_indicator->hide();
}

bool BLEConnectVC::isSearching() const
{
    // True only while the indicator is both shown and animating; a scan failure or closing hides
    // it.
    return !m_indicator->isHidden() && m_indicator->isAnimating();
}
