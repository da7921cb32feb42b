#include "devices/widgets/SLFirmwareUpdatePanelView.h"

#include "cloud/CloudJson.h"
#include "cloud/UserAnalysisTool.h"
#include "cloud/CloudSettings.h"
#include "cloud/DzWeb.h"
#include "cloud/GJEndpoints.h"
#include "cloud/WdVersionHelper.h"
#include "context/MenuHelper.h"
#include "devices/FamilyFirmwareTool.h"
#include "devices/FirmwareList.h"
#include "devices/Printer0476UpdateTool.h"
#include "devices/X377PrinterUpdateTool.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "printer/CMDTools.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/usb/DeviceObject.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/LoadingIndicator.h"
#include "ui/Theme.h"
#include "ui/UiImage.h"
#include "ui/WdProgressIndicator.h"
#include "util/DzLanguage.h"
#include "platform/NumberText.h"
#include "util/StringExt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

// Runs a printer firmware update as a panel laid over the main window. openForConnectedPrinter
// raises a panel that is already open, creates one when the connected printer's serial number and
// version are known, or first asks the printer for them. The panel asks the cloud for a firmware
// record, prepares the transport and offers the update. When the user confirms, it downloads the
// image, checks its length and digest, picks an update tool by model and maps that tool's reports
// onto 30 to 100 percent. After the write it waits for the printer to answer again. m_step and
// m_generation make late callbacks from an earlier stage, or from a closed panel, do nothing.
Q_LOGGING_CATEGORY(lcFirmwarePanel, "tabrino.firmware.panel", QtInfoMsg)

namespace {

const QString kLatestKey = QStringLiteral("当前打印机程序已是最新版本");
const QString kFailedKey = QStringLiteral("更新失败，请重启打印机");
const QString kReplugKey = QStringLiteral("请重新插拔电源线并重启打印机");
const QString kOkKey = QStringLiteral("确定");

// The 0476 family by the hardware code that begins its serial number.
const char *const k0476Codes[] = {"V097", "V090", "V095", "V098", "V010", "V013", "V376",
                                  "V300", "V363", "V366", "V369", "V362", "V365", "V368",
                                  "V361", "V364", "V397", "V390", "V393", "V396"};

// An absent value gives empty text, so the panel treats absent and empty alike.
QString firmwareUpdatePanelText(const std::optional<QString> &v) { return v.value_or(QString()); }

QFont font(double px, QFont::Weight weight = QFont::Normal)
{
    QFont f = QApplication::font();
    // The pixel size is rounded and is at least 1; for example, 10.5 becomes 11.
    f.setPixelSize(qMax(1, qRound(px)));
    f.setWeight(weight);
    return f;
}

QLabel *label(QWidget *parent, const QString &key, double px, QFont::Weight weight, Qt::Alignment align)
{
    // An empty key gives an empty label without a lookup, and the caller sets the text later.
    auto *l = new QLabel(key.isEmpty() ? QString() : DzLanguage::stringForKey(key), parent);
    l->setFont(font(px, weight));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Theme::ToolBar.name()));
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

QPushButton *blueButton(QWidget *parent, const QString &key, const char *name)
{
    auto *b = new QPushButton(DzLanguage::stringForKey(key), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(font(12));
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 12px; }"
                                    "QPushButton:disabled { background: %3; }")
                         .arg(Theme::Primary.name(), Theme::Text.name(), Theme::Disabled.name()));
    return b;
}

// Upper-case MD5 as the cloud sends it; anything else never matches.
bool isDigest(const QString &s)
{
    // Exactly 32 upper-case hex characters. The cloud's value is trimmed and upper-cased when it
    // is read, so only the length and the hex alphabet decide.
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]{32}$"));
    return re.match(s).hasMatch();
}

bool startsWithLetterOf(const QString &name, const char *model)
{
    // Only the first character of model is compared, so "R73" matches any name that begins with R.
    // An empty name never matches.
    return !name.isEmpty() && name.front() == QLatin1Char(model[0]);
}

// Counts the panels made, so a closing panel's late steps skip a newer one.
quint64 &panelSerial()
{
    // Static, so it outlives every panel. close captures its value and compares it when the
    // delayed clean-up runs.
    static quint64 serial = 0;
    return serial;
}

void firmwareUpdatePanelAlert(const QString &titleKey, const QString &messageKey)
{
    // Posted to the main queue so any callback can call it. The main window is looked up when the
    // post runs, not when it is made.
    MainQueue::async([titleKey, messageKey] {
        auto *window = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
        COLUIHelper::col_showAlertForWindow(window, DzLanguage::stringForKey(titleKey), DzLanguage::stringForKey(messageKey), DzLanguage::stringForKey(kOkKey));
    });
}

QWidget *hostOf(QWidget *window)
{
    // With no window given, the main window is used. A main window hands over its central widget,
    // so the panel covers only that area.
    if (!window)
        window = qobject_cast<QWidget *>(MenuHelper::shared().mainWindow());
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget() ? main->centralWidget() : main;
    return window;
}

// Small-label printers speak the serial command set: told by the catalogue's
// instruction type, by the model letter when it has none. Serial models such
// as "W2077" or "G0777" share the set without sharing the letter.
bool smallLabelRoute(const std::shared_ptr<Product> &p)
{
    if (!p)
        return false;
    // A non-blank instruction type decides on its own: 2 takes the serial route and any other
    // value does not, whatever the name.
    if (p->instructionType() && !p->instructionType()->trimmed().isEmpty())
        return String::intValue(*p->instructionType()) == 2;
    return startsWithLetterOf(firmwareUpdatePanelText(p->productName()), "R73");
}

// Asks the printer for its serial number and version (the menu needs both),
// then opens the panel; a printer that does not tell gets the alert.
void readIdentityThenOpen(QPointer<QWidget> window)
{
    const auto printer = MenuHelper::shared().connectDevice();
    // finish stores whichever values arrived and then opens. An empty value, or an open that
    // returns null, ends in the communication alert. Once both values are set,
    // openForConnectedPrinter creates the panel instead of coming back here.
    auto finish = [window, printer](const QString &sn, const QString &version) {
        if (!sn.isEmpty())
            printer->setSn(sn);
        if (!version.isEmpty())
            printer->setVersion(version);
        if (sn.isEmpty() || version.isEmpty() || !SLFirmwareUpdatePanelView::openForConnectedPrinter(window))
            firmwareUpdatePanelAlert(QStringLiteral("失败"), QStringLiteral("打印机通讯错误，请重启打印机"));
    };
    if (!printer) {
        // Nothing is connected: no printer fault to report, only what to do.
        firmwareUpdatePanelAlert(QStringLiteral("固件升级"), QStringLiteral("固件升级需要连接打印机"));
        return;
    }
    // A printer that holds a USB device, or any model off the small-label route, is asked over
    // USB. The version is asked only once the serial number request has answered.
    if (!smallLabelRoute(printer) || printer->usbObject()) {
        const auto device = printer->usbObject();
        CMDTools::getPrinterInfoByDeviceObject(device, QString::fromLatin1(CMDTools::kGetSN), 10, [device, finish](QString sn) {
            CMDTools::getPrinterInfoByDeviceObject(device, QString::fromLatin1(CMDTools::kGetVersion), 15,
                                                   [sn, finish](QString version) { finish(sn.trimmed(), version.trimmed()); });
        });
        return;
    }
    // Small-label printers without a USB device are asked through their own tool. No serial number
    // means no version request, and the empty values raise the alert.
    SmallLabelUpdateTool::getSNNumber([finish](const std::optional<QString> &sn) {
        if (!sn) {
            finish({}, {});
            return;
        }
        const QString serial = *sn;
        SmallLabelUpdateTool::getFirmwareVersion(
            [serial, finish](const std::optional<QString> &version) { finish(serial, firmwareUpdatePanelText(version)); });
    });
}

} // namespace

SLFirmwareUpdatePanelView::Timings &SLFirmwareUpdatePanelView::timings()
{
    static Timings t;
    return t;
}

std::function<void()> &SLFirmwareUpdatePanelView::restartWatcher()
{
    // Restarts the USB watcher only while it is listening. It is kept in a static std::function
    // that can be reassigned, so callers check that it is non-empty before calling it.
    static std::function<void()> restart = [] {
        UsbMonitoringTool &watcher = UsbMonitoringTool::shareInstance();
        if (watcher.isListening())
            watcher.ListenUsbConnectEvent();
    };
    return restart;
}

QString SLFirmwareUpdatePanelView::imagePath() { return DesktopPrinterUpdateTool::defaultImagePath(); }

void SLFirmwareUpdatePanelView::install()
{
    const QString name = QString::fromLatin1(kWindowName);
    // The panel is no window of its own: it lies over the main window, so
    // the factory opens it and hands no dialog back.
    COLWindowHelper::registerWindow(name, name, [](QWidget *parent) -> QDialog * {
        openForConnectedPrinter(parent);
        return nullptr;
    });
}

SLFirmwareUpdatePanelView *SLFirmwareUpdatePanelView::openForConnectedPrinter(QWidget *window)
{
    QWidget *host = hostOf(window);
    if (!host)
        return nullptr;
    // Only a direct child of the host counts. A panel already closing is passed over, so a new one
    // can open while the old one waits for deletion.
    if (auto *open = host->findChild<SLFirmwareUpdatePanelView *>(QString(), Qt::FindDirectChildrenOnly);
        open && !open->m_closing) {
        open->raise();
        return open;
    }
    const auto &printer = MenuHelper::shared().connectDevice();
    // With both the serial number and the version known, the panel is made at once, and its
    // constructor starts the cloud lookup.
    if (printer && !firmwareUpdatePanelText(printer->sn()).isEmpty() && !firmwareUpdatePanelText(printer->version()).isEmpty()) {
        auto *panel = new SLFirmwareUpdatePanelView(host);
        panel->show();
        panel->raise();
        return panel;
    }
    // While isUpdateing is set the printer is not asked again, and null comes back.
    if (!MenuHelper::shared().isUpdateing())
        readIdentityThenOpen(window ? QPointer<QWidget>(window) : QPointer<QWidget>(host));
    return nullptr;
}

SLFirmwareUpdatePanelView::SLFirmwareUpdatePanelView(QWidget *parent)
    : QWidget(parent)
    , m_background(new QPushButton(this))
    , m_poll(new QTimer(this))
{
    setObjectName(QString::fromLatin1(kWindowName));
    // Each new panel bumps the shared serial. A closing panel's delayed clean-up then sees it is
    // no longer the newest, and leaves the USB device and the update flag alone.
    ++panelSerial();
    if (parent) {
        setGeometry(parent->rect());
        // The host is watched so that eventFilter can resize the panel to the host on every
        // resize.
        parent->installEventFilter(this);
    }
    m_background->setObjectName(QStringLiteral("firmwareBackground"));
    m_background->setFlat(true);
    m_background->setFocusPolicy(Qt::NoFocus);
    QColor shade = Theme::Black.color();
    shade.setAlphaF(0.5);
    // A black shade at alpha 0.5, written as an rgba style. Clicking it calls clickDismiss, which
    // closes the panel only when no update is running.
    m_background->setStyleSheet(QStringLiteral("QPushButton { background: rgba(%1, %2, %3, %4); border: none; }")
                                    .arg(shade.red())
                                    .arg(shade.green())
                                    .arg(shade.blue())
                                    .arg(shade.alphaF()));
    m_background->setGeometry(rect());
    connect(m_background, &QPushButton::clicked, this, &SLFirmwareUpdatePanelView::clickDismiss);
    // Without a window to lie over it only answers the routing questions.
    if (parent)
        setUPUSB();
}

SLFirmwareUpdatePanelView::~SLFirmwareUpdatePanelView()
{
    // Bumping the generation makes any callback that still holds the old value return. The USB
    // monitor's delegate is cleared only if it still points at this panel.
    ++m_generation;
    if (UsbMonitor::sharedUsbMonitorManager().delegate() == this)
        UsbMonitor::sharedUsbMonitorManager().setDelegate(nullptr);
}

std::shared_ptr<Product> SLFirmwareUpdatePanelView::printer() const { return MenuHelper::shared().connectDevice(); }

bool SLFirmwareUpdatePanelView::isRunning() const
{
    // Only these three steps count as running; Offering and LookingUp do not.
    return m_step == Step::Downloading || m_step == Step::Transferring || m_step == Step::WaitingForPrinter;
}

// ---------------------------------------------------------------- routing

bool SLFirmwareUpdatePanelView::checkIs0476() const
{
    const auto p = printer();
    const QString sn = p ? firmwareUpdatePanelText(p->sn()) : QString();
    // True when the serial number begins with one of the listed codes. An absent serial number
    // matches none of them.
    return std::any_of(std::begin(k0476Codes), std::end(k0476Codes),
                       [&](const char *code) { return sn.startsWith(QLatin1String(code)); });
}

bool SLFirmwareUpdatePanelView::checkIs527Series() const
{
    const auto p = printer();
    const QString name = p ? firmwareUpdatePanelText(p->productName()) : QString();
    // Matches names that begin with 527, or are exactly 5ZL or J237.
    return name.startsWith(QLatin1String("527")) || name == QLatin1String("5ZL") || name == QLatin1String("J237");
}

bool SLFirmwareUpdatePanelView::isSmallLabelPrinter() const { return smallLabelRoute(printer()); }

SLFirmwareUpdatePanelView::Procedure SLFirmwareUpdatePanelView::chooseProcedure() const
{
    const auto p = printer();
    if (!p)
        return Procedure::None;
    const QString name = firmwareUpdatePanelText(p->productName());
    // A printer that already shows the boot loader's USB ids takes the Desktop procedure unless it
    // is in the 0476 family. After that, startsWithLetterOf compares only the first letter, so any
    // name beginning with X, X677 included, takes X377. Then come the 0476 family and the 527
    // series, and every other model takes the small-label procedure.
    if (String::numberWithHexString(p->vid()) == UsbMonitor::kBootLoaderVendorId
        && String::numberWithHexString(p->pid()) == UsbMonitor::kBootLoaderProductId && !checkIs0476())
        return Procedure::Desktop;
    if (startsWithLetterOf(name, "X377"))
        return Procedure::X377;
    if (checkIs0476() || checkIs527Series())
        return Procedure::Family0476;
    return Procedure::SmallLabel;
}

// ---------------------------------------------------------------- lookup

void SLFirmwareUpdatePanelView::setUPUSB()
{
    const auto p = printer();
    if (!p)
        return;
    const QString sn = firmwareUpdatePanelText(p->sn());
    const QString version = firmwareUpdatePanelText(p->version());
    // With both values known, isUpdateing is set and the loading indicator shows while the cloud
    // is asked. With only a version, the kLatestKey status shows. With no version, no card
    // appears.
    if (!sn.isEmpty() && !version.isEmpty()) {
        MenuHelper::shared().setIsUpdateing(true);
        Window::showLoadingWithWindow(window());
        getFirmwareListWithsnId(sn, version);
    } else if (!version.isEmpty()) {
        updateStatus(kLatestKey);
    }
}

void SLFirmwareUpdatePanelView::getFirmwareListWithsnId(const QString &snId, const QString &version)
{
    const auto p = printer();
    m_step = Step::LookingUp;
    auto request = std::make_shared<FirmwareUpgradeRequest>();
    // productId is 0 when no printer is connected.
    request->setParam({{QStringLiteral("snId"), snId}, {QStringLiteral("productId"), p ? p->productId() : 0}});
    QPointer<SLFirmwareUpdatePanelView> self(this);
    const quint64 generation = m_generation;
    request->startWithCompletedBlock([self, generation, version](const std::shared_ptr<GJBaseRequest> &done) {
        // The reply counts only for this panel, this generation, an open panel and the LookingUp
        // step. A close or a later stage in the meantime drops it.
        if (!self || self->m_generation != generation || self->m_closing || self->m_step != Step::LookingUp)
            return;
        const QVariant reply = done->responseObject();
        if (!CloudJson::isSuccess(reply)) {
            self->updateStatus(kLatestKey);
            return;
        }
        const QVariantMap data = CloudJson::object(CloudJson::data(reply));
        const FirmwareList record = FirmwareList::initWithDictionary(data);
        // Trimmed and upper-cased here, so isDigest and the later file comparison see one form. An
        // absent digest leaves it empty, and the image is then refused after the download.
        self->m_md5Str = CloudJson::textOrNumber(data.value(QStringLiteral("md5"))).value_or(QString()).trimmed().toUpper();
        self->m_newfirmwareVersion = record.firmwareVersion();
        // Any result of compareOnlineVersion other than 1, or an empty record version, ends at the
        // kLatestKey status instead of an offer.
        if (record.firmwareVersion().isEmpty()
            || WdVersionHelper::compareOnlineVersion(record.firmwareVersion(), version) != 1) {
            self->updateStatus(kLatestKey);
            return;
        }
        Window::disMissLoading();
        self->m_firmwareUrl = record.firmwareUrl();
        // The confirmation card shows first, with its button disabled until readyUpdate has made
        // the transport ready.
        self->firstAction();
        self->readyUpdate();
    });
}

// ---------------------------------------------------------------- transport

void SLFirmwareUpdatePanelView::readyUpdate()
{
    // Once per panel: a second offer would only prepare the same printer again.
    if (m_transportReady || m_transportPreparing)
        return;
    // Set before either branch, so a second call made while preparing returns at once.
    m_transportPreparing = true;
    // Small-label printers open no USB device here. startUpdate checks the lid, the paper, the
    // serial number and the version, and then enables the button.
    if (isSmallLabelPrinter()) {
        startUpdate();
        return;
    }
    openUsbTransport();
}

void SLFirmwareUpdatePanelView::openUsbTransport()
{
    const auto p = printer();
    if (!p) {
        alertAndClose(QStringLiteral("固件升级"), QStringLiteral("固件升级需要连接打印机"));
        return;
    }
    // The device the program holds already is the one to use; opening it a
    // second time would find its interface claimed.
    if (const auto held = p->usbObject(); held && held->isOpen() && held->hasInterface()) {
        m_usbObject = held;
        // The panel hears when this device leaves the bus.
        UsbMonitor::sharedUsbMonitorManager().setDelegate(this);
        m_transportReady = true;
        if (m_updateButton)
            m_updateButton->setEnabled(true);
        return;
    }
    const QString name = firmwareUpdatePanelText(p->productName());
    qint64 vid = UsbMonitor::kBootLoaderVendorId;
    qint64 pid = UsbMonitor::kBootLoaderProductId;
    // The 527 series uses the printer's own ids, names beginning X377 or X677 use fixed ids, and
    // every other model uses the boot loader's ids.
    if (checkIs527Series()) {
        vid = String::numberWithHexString(p->vid());
        pid = String::numberWithHexString(p->pid());
    } else if (name.startsWith(QLatin1String("X377"))) {
        vid = 0x4348;
        pid = 0x5740;
    } else if (name.startsWith(QLatin1String("X677"))) {
        vid = 0x4348;
        pid = 0x5742;
    }
    UsbMonitor::sharedUsbMonitorManager().initWithVID(vid, pid, this);
    // m_transportReady is read right after the call, so only a usbDidPlunIn delivered during
    // initWithVID counts. Otherwise the panel shows the communication alert and closes.
    if (!m_transportReady && !m_closing)
        alertAndClose(QStringLiteral("失败"), QStringLiteral("打印机通讯错误，请重启打印机"));
}

void SLFirmwareUpdatePanelView::startUpdate()
{
    Window::showLoadingWithWindow(window());
    // Outside the small-label route, the stored BLE printer info is cleared and the cloud lookup
    // runs again with the stored serial number and version.
    if (!isSmallLabelPrinter()) {
        MenuHelper::shared().setIsUpdateing(true);
        MenuHelper::shared().setBlePrinterInfoData(std::nullopt);
        const auto p = printer();
        getFirmwareListWithsnId(p ? firmwareUpdatePanelText(p->sn()) : QString(), p ? firmwareUpdatePanelText(p->version()) : QString());
        return;
    }
    // The printer's own state first: an open lid or no paper would end the
    // update half way.
    QPointer<SLFirmwareUpdatePanelView> self(this);
    // Every reply in the chain checks that the panel still exists and is not closing, because the
    // chain can outlast it.
    auto alive = [self] { return self && !self->m_closing; };
    SmallLabelUpdateTool::getIsOpenLid([self, alive](bool lidOpen) {
        if (!alive())
            return;
        if (lidOpen) {
            self->updateFailedStep(QStringLiteral("更新失败,请勿开盖"));
            return;
        }
        SmallLabelUpdateTool::getIsOutOfPaper([self, alive](bool paperOut) {
            if (!alive())
                return;
            if (paperOut) {
                self->updateFailedStep(QStringLiteral("更新失败,缺纸"));
                return;
            }
            SmallLabelUpdateTool::getSNNumber([self, alive](const std::optional<QString> &sn) {
                if (!alive())
                    return;
                // A missing serial number or version ends at the kLatestKey status, not at the
                // failure card.
                if (!sn || sn->isEmpty()) {
                    self->updateStatus(kLatestKey);
                    return;
                }
                const QString serial = *sn;
                SmallLabelUpdateTool::getFirmwareVersion([self, alive, serial](const std::optional<QString> &version) {
                    if (!alive())
                        return;
                    if (!version || version->isEmpty()) {
                        self->updateStatus(kLatestKey);
                        return;
                    }
                    Window::disMissLoading();
                    // When the panel is already offering, the answers only unlock the update
                    // button. When it is reached any other way, they start the cloud lookup with
                    // the values just read.
                    if (self->m_step == Step::Offering) {
                        self->m_transportReady = true;
                        if (self->m_updateButton)
                            self->m_updateButton->setEnabled(true);
                    } else {
                        self->getFirmwareListWithsnId(serial, *version);
                    }
                });
            });
        });
    });
}

void SLFirmwareUpdatePanelView::usbDidPlunIn(const std::shared_ptr<DeviceObject> &device)
{
    // The step picks the case. During Transferring, only the loader at the printer's place is
    // kept. During WaitingForPrinter, a normal device means the printer is back. In any other
    // step, the first device that works becomes the transport.
    if (!device || m_closing)
        return;
    const auto p = printer();
    const bool isLoader = device->deviceName() == QLatin1String(UsbMonitor::kUpdateDeviceName);
    if (m_step == Step::Transferring && UsbMonitor::sharedUsbMonitorManager().isUpdate()) {
        // Only the loader at the printer's own place gets the image.
        const bool samePlace = !p || p->locationID() == 0 || p->locationID() == device->locationID();
        if (!isLoader || !samePlace || m_procedure != Procedure::Desktop) {
            // Any other device that turns up mid-transfer is closed at once rather than kept.
            UsbMonitor::sharedUsbMonitorManager().closeDeviceObject(device);
            return;
        }
        m_poll->stop();
        m_usbObject = device;
        m_ownsUsbObject = true;
        if (p)
            p->setUsbObject(device);
        // The loader has been found, so polling stops, and listeners of this notification reload
        // the connection.
        NotificationCenter::shared().post(QString::fromLatin1(kReloadConnectNotification));
        return;
    }
    if (m_step == Step::WaitingForPrinter) {
        // The loader still present, or a device that failed to open, is closed, and the wait goes
        // on until the next poll.
        if (isLoader || device->isUsbOpenFail() || device->isInterfaceOpenFail()) {
            UsbMonitor::sharedUsbMonitorManager().closeDeviceObject(device);
            return;
        }
        m_usbObject = device;
        m_ownsUsbObject = true;
        if (p) {
            p->setUsbObject(device);
            p->setDeviceIsConnected(true);
        }
        // Only the Desktop procedure confirms the return with a version request; the others finish
        // as soon as the device comes back.
        if (m_procedure != Procedure::Desktop) {
            updateFinsh();
            return;
        }
        // Back in its new firmware when it answers its version.
        m_versionAsked = true;
        QPointer<SLFirmwareUpdatePanelView> self(this);
        const quint64 generation = m_generation;
        CMDTools::getPrinterInfoByDeviceObject(device, QString::fromLatin1(CMDTools::kGetVersion), 15,
                                               [self, generation](QString version) {
                                                   if (!self || self->m_generation != generation
                                                       || self->m_step != Step::WaitingForPrinter)
                                                       return;
                                                   self->m_versionAsked = false;
                                                   if (!version.trimmed().isEmpty())
                                                       self->updateFinsh();
                                               });
        return;
    }
    // Outside the update steps, a device that failed to open ends the panel with the communication
    // alert.
    if (device->isUsbOpenFail() || device->isInterfaceOpenFail()) {
        alertAndClose(QStringLiteral("失败"), QStringLiteral("打印机通讯错误，请重启打印机"));
        return;
    }
    // Once the transport is ready, any further device is ignored.
    if (m_transportReady)
        return;
    m_usbObject = device;
    m_ownsUsbObject = true;
    if (p)
        p->setUsbObject(device);
    m_transportReady = true;
    if (m_updateButton)
        m_updateButton->setEnabled(true);
}

void SLFirmwareUpdatePanelView::usbDidRemove(const std::shared_ptr<DeviceObject> &device)
{
    const auto p = printer();
    // Only a device at the connected printer's location matters. Without a printer, or at another
    // location, nothing changes.
    if (!device || !p || device->locationID() != p->locationID())
        return;
    m_usbObject.reset();
    p->setDeviceIsConnected(false);
    // Pulled while the image was going to it: nothing can answer any more,
    // so the user is not kept waiting for the answers' time-outs. (Leaving
    // for its boot loader, or restarting after the image, is expected.)
    if (m_step == Step::Transferring && imageGoingOut())
        transferFailed();
}

bool SLFirmwareUpdatePanelView::imageGoingOut() const
{
    using Desktop = DesktopPrinterUpdateTool::State;
    // Only the write phases count. Any other state, such as waiting for the boot loader, returns
    // false, and the removal is then not treated as a failure.
    if (m_procedure == Procedure::Desktop && m_desktopTool)
        return m_desktopTool->state() == Desktop::SendingBlock || m_desktopTool->state() == Desktop::FinalBlock;
    if ((m_procedure == Procedure::X377 || m_procedure == Procedure::Family0476) && m_familyTool)
        return m_familyTool->state() == FamilyFirmwareTool::State::Writing;
    return false;
}

// ---------------------------------------------------------------- user steps

void SLFirmwareUpdatePanelView::firstAction()
{
    m_step = Step::Offering;
    showCard(Card::Confirmation);
}

void SLFirmwareUpdatePanelView::secondAction()
{
    // Clicks do nothing before the transport is ready or outside the Offering step.
    if (m_step != Step::Offering || !m_transportReady)
        return;
    const auto p = printer();
    if (p && p->deviceIsConnected()) {
        showCard(Card::Progress);
        setProgress(0);
        updating();
        return;
    }
    // A printer that lost its connection ends the panel with the kFailedKey and kReplugKey alert.
    // Its version is forgotten, so the next opening asks the printer again.
    close();
    firmwareUpdatePanelAlert(kFailedKey, kReplugKey);
    if (p)
        p->setVersion(std::nullopt);
}

void SLFirmwareUpdatePanelView::updating()
{
    m_step = Step::Downloading;
    // -1 marks the length as unknown until the first progress report arrives.
    m_expectedBytes = -1;
    m_receivedBytes = 0;
    const QUrl url(m_firmwareUrl.trimmed());
    // Code for the printer comes over a checked connection or not at all.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        qCWarning(lcFirmwarePanel) << "firmware address refused";
        updateFailedStep(kFailedKey);
        return;
    }
    auto *web = new DzWeb;
    web->setIsDownloadCouldKvl(false);
    web->setMaxBytes(timings().maxImageBytes);
    web->setTransferTimeout(timings().downloadTimeoutS);
    QPointer<SLFirmwareUpdatePanelView> self(this);
    const quint64 generation = m_generation;
    // The download is bounded by maxImageBytes and downloadTimeoutS. Both callbacks carry the
    // generation, so replies that arrive after a close or a later stage are dropped.
    web->downloadFromURL(
        url.toString(QUrl::FullyEncoded), imagePath(),
        [self, generation](qint64 received, qint64 expected, const QString &) {
            if (self && self->m_generation == generation)
                self->downloadProgress(received, expected);
        },
        [self, generation](bool ok) {
            if (self && self->m_generation == generation)
                self->downloadFinished(ok);
        });
}

void SLFirmwareUpdatePanelView::downloadProgress(qint64 received, qint64 expected)
{
    if (m_step != Step::Downloading)
        return;
    m_receivedBytes = received;
    m_expectedBytes = expected;
    // The download fills 0 to 30 percent; for example, 512 of 2048 bytes gives 7.5. An unknown or
    // zero length leaves the bar where it is.
    if (expected > 0)
        setProgress(std::clamp(float(received) * 30 / float(expected), 0.0f, 30.0f));
}

void SLFirmwareUpdatePanelView::downloadFinished(bool ok)
{
    if (m_step != Step::Downloading)
        return;
    // The check runs on the closed, complete file: an announced length, all
    // of it received, and the digest the cloud named.
    const bool complete = ok && m_expectedBytes > 0 && m_receivedBytes == m_expectedBytes
        && QFileInfo(imagePath()).size() == m_expectedBytes;
    const std::optional<QString> digest = complete ? String::file_md5(imagePath()) : std::nullopt;
    // A cloud digest that is not a 32-character upper-case hex string fails the image whatever the
    // file's digest, and so does any mismatch with the file's digest.
    if (!complete || !digest || !isDigest(m_md5Str) || *digest != m_md5Str) {
        qCWarning(lcFirmwarePanel) << "firmware image refused:" << (complete ? "digest differs" : "download incomplete");
        updateFailedStep(kFailedKey);
        return;
    }
    setProgress(30);
    startTransfer();
}

void SLFirmwareUpdatePanelView::startTransfer()
{
    m_step = Step::Transferring;
    // A new generation cuts off any download or lookup reply still pending, and every tool report
    // is checked against it through current.
    ++m_generation;
    const quint64 generation = m_generation;
    QPointer<SLFirmwareUpdatePanelView> self(this);
    auto current = [self, generation] { return self && self->m_generation == generation; };
    // The procedure is chosen only now, after the download, from the printer as it is at this
    // moment.
    m_procedure = chooseProcedure();
    qCInfo(lcFirmwarePanel) << "firmware procedure" << m_procedure;
    switch (m_procedure) {
    case Procedure::Desktop: {
        m_desktopTool = std::make_unique<DesktopPrinterUpdateTool>();
        m_desktopTool->timings() = timings().desktop;
        m_desktopTool->setPathOfFile(imagePath());
        connect(m_desktopTool.get(), &DesktopPrinterUpdateTool::stateChanged, this,
                [this, current](DesktopPrinterUpdateTool::State state) {
                    if (!current())
                        return;
                    // The boot-loader wait starts polling, and any other state stops it.
                    // Disconnecting first means the timer never drives two slots at once.
                    if (state == DesktopPrinterUpdateTool::State::WaitingForBootLoader) {
                        m_poll->disconnect();
                        connect(m_poll, &QTimer::timeout, this, &SLFirmwareUpdatePanelView::pollBootLoader);
                        m_poll->start(timings().bootLoaderPollMs);
                    } else {
                        m_poll->stop();
                    }
                });
        m_desktopTool->update([self, current](float x) {
            if (current())
                self->desktopReport(x);
        });
        break;
    }
    case Procedure::X377:
    case Procedure::Family0476: {
        if (m_procedure == Procedure::X377)
            m_familyTool = std::make_unique<X377PrinterUpdateTool>();
        else
            m_familyTool = std::make_unique<Printer0476UpdateTool>();
        m_familyTool->setPathOfFile(imagePath());
        // A tick of 0 or less leaves the tool's own tick in place.
        if (timings().familyTickMs > 0)
            m_familyTool->setTickMs(timings().familyTickMs);
        m_familyTool->update([self, current](unsigned kind, float value) {
            // Reports of the write come from the USB worker's hand-over; all
            // are applied on the main thread.
            MainQueue::async([self, current, kind, value] {
                if (current())
                    self->familyReport(kind, value);
            });
        });
        break;
    }
    case Procedure::SmallLabel:
    case Procedure::None:
        // None shares the small-label path; chooseProcedure returns None only when no printer is
        // connected.
        m_smallLabelTool = std::make_unique<SmallLabelUpdateTool>();
        m_smallLabelTool->timings() = timings().smallLabel;
        m_smallLabelTool->setPathOfFile(imagePath());
        m_smallLabelTool->update([self, current](float x) {
            if (current())
                self->smallLabelReport(x);
        });
        break;
    }
}

void SLFirmwareUpdatePanelView::pollBootLoader()
{
    // Stops itself once the transfer leaves the boot-loader wait. Otherwise it looks for the
    // loader again, and a find arrives through usbDidPlunIn.
    if (m_step != Step::Transferring || m_procedure != Procedure::Desktop || !m_desktopTool
        || m_desktopTool->state() != DesktopPrinterUpdateTool::State::WaitingForBootLoader) {
        m_poll->stop();
        return;
    }
    UsbMonitor::sharedUsbMonitorManager().initWithVID(UsbMonitor::kBootLoaderVendorId, UsbMonitor::kBootLoaderProductId,
                                                      this);
}

void SLFirmwareUpdatePanelView::desktopReport(float x)
{
    if (m_step != Step::Transferring)
        return;
    // -100 is the tool's failure report. Values from 0 add to the 30 already shown, so 70 means
    // 100 percent and ends the write.
    if (x == -100) {
        transferFailed();
        return;
    }
    setProgress(30 + x);
    if (x >= 70) {
        transferSucceeded();
        return;
    }
    // shown is the bar's value at this report. Each timer below acts only if the bar, the step and
    // the generation are all unchanged when it fires.
    const double shown = m_indicator ? m_indicator->doubleValue() : 30 + x;
    QPointer<SLFirmwareUpdatePanelView> self(this);
    const quint64 generation = m_generation;
    auto unchanged = [self, generation, shown] {
        return self && self->m_generation == generation && self->m_step == Step::Transferring && self->m_indicator
            && self->m_indicator->doubleValue() == shown;
    };
    if (x == 65) {
        // The last block was taken; a printer that says nothing more has
        // most likely restarted already.
        QTimer::singleShot(timings().finalHoldMs, Qt::PreciseTimer, this, [self, unchanged] {
            if (unchanged())
                self->transferSucceeded();
        });
    } else if (x > 2) {
        // Any other value above 2 arms a stall check: if nothing moves within stallMs and the bar
        // shows 85 or less, everything is cancelled, the USB device is closed and the update
        // fails. For example, a report of 40 shows 70, and if the bar still shows 70 when the
        // check fires, the update fails.
        QTimer::singleShot(timings().stallMs, Qt::PreciseTimer, this, [self, unchanged, shown] {
            if (!unchanged() || shown > 85)
                return;
            qCWarning(lcFirmwarePanel) << "desktop transfer stalled at" << shown;
            CMDTools::removeTimer();
            MenuHelper::shared().setIsUpdateing(false);
            if (const auto p = self->printer())
                p->setVersion(std::nullopt);
            self->stopTools();
            UsbMonitor::sharedUsbMonitorManager().closeDevice();
            self->updateFailedStep(kFailedKey);
        });
    }
}

void SLFirmwareUpdatePanelView::familyReport(unsigned kind, float value)
{
    if (m_step != Step::Transferring)
        return;
    switch (kind) {
    case FamilyFirmwareTool::Progress:
        // The family tools report 0 to 100 percent, mapped onto 30 to 100; for example, 50 gives
        // 65. Any kind other than progress or finished fails.
        setProgress(value / 100 * 70 + 30);
        break;
    case FamilyFirmwareTool::Finished:
        transferSucceeded();
        break;
    default:
        transferFailed();
        break;
    }
}

void SLFirmwareUpdatePanelView::smallLabelReport(float x)
{
    if (m_step != Step::Transferring)
        return;
    // Any negative value fails. As with the desktop tool, 70 or more completes the write.
    if (x < 0) {
        transferFailed();
        return;
    }
    setProgress(30 + x);
    if (x >= 70)
        transferSucceeded();
}

void SLFirmwareUpdatePanelView::transferFailed() { updateFailedStep(kFailedKey); }

void SLFirmwareUpdatePanelView::transferSucceeded()
{
    // Written is not yet done: the printer restarts into the new firmware
    // and has to answer before the update counts.
    ++m_generation;
    m_step = Step::WaitingForPrinter;
    waitForPrinter();
}

void SLFirmwareUpdatePanelView::waitForPrinter()
{
    // The wait is timed from here, and pollPrinter fails once returnWaitMs has passed.
    m_waitStartedMs = QDateTime::currentMSecsSinceEpoch();
    m_versionAsked = false;
    m_poll->disconnect();
    connect(m_poll, &QTimer::timeout, this, &SLFirmwareUpdatePanelView::pollPrinter);
    m_poll->start(timings().returnPollMs);
}

void SLFirmwareUpdatePanelView::pollPrinter()
{
    if (m_step != Step::WaitingForPrinter) {
        m_poll->stop();
        return;
    }
    // Checked before each poll, so a printer that never answers ends at the failure card instead
    // of waiting forever.
    if (QDateTime::currentMSecsSinceEpoch() - m_waitStartedMs > timings().returnWaitMs) {
        qCWarning(lcFirmwarePanel) << "printer did not come back after the update";
        updateFailedStep(kFailedKey);
        return;
    }
    // One question at a time: while a version request is pending, polls only watch the clock.
    if (m_versionAsked)
        return;
    if (m_procedure == Procedure::SmallLabel || m_procedure == Procedure::None) {
        m_versionAsked = true;
        QPointer<SLFirmwareUpdatePanelView> self(this);
        const quint64 generation = m_generation;
        SmallLabelUpdateTool::getFirmwareVersion([self, generation](const std::optional<QString> &version) {
            if (!self || self->m_generation != generation || self->m_step != Step::WaitingForPrinter)
                return;
            self->m_versionAsked = false;
            if (version && !version->isEmpty())
                self->updateFinsh();
        });
        return;
    }
    const auto p = printer();
    qint64 vid = p ? String::numberWithHexString(p->vid()) : 0;
    qint64 pid = p ? String::numberWithHexString(p->pid()) : 0;
    const QString name = p ? firmwareUpdatePanelText(p->productName()) : QString();
    // USB printers are looked for under their own ids again, and names beginning X377 or X677
    // under fixed ids. A find arrives through usbDidPlunIn.
    if (name.startsWith(QLatin1String("X377"))) {
        vid = 0x4348;
        pid = 0x5740;
    } else if (name.startsWith(QLatin1String("X677"))) {
        vid = 0x4348;
        pid = 0x5742;
    }
    UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
    UsbMonitor::sharedUsbMonitorManager().initWithVID(vid, pid, this);
}

void SLFirmwareUpdatePanelView::stopTools()
{
    // The generation is bumped first, so every pending tool, timer or request callback returns
    // when it fires.
    ++m_generation;
    m_poll->stop();
    if (m_desktopTool)
        m_desktopTool->cancel();
    if (m_familyTool)
        m_familyTool->cancel();
    if (m_smallLabelTool)
        m_smallLabelTool->cancel();
    UsbMonitor::sharedUsbMonitorManager().setIsUpdate(false);
}

void SLFirmwareUpdatePanelView::updateFinsh()
{
    stopTools();
    UsbMonitor::stop();
    m_step = Step::Ended;
    // The new firmware version becomes the printer's version, so a later lookup compares against
    // it.
    if (const auto p = printer())
        p->setVersion(m_newfirmwareVersion);
    MenuHelper::shared().setIsUpdateing(false);
    // The watcher held its events meanwhile; it catches up now.
    if (restartWatcher())
        restartWatcher()();
    Window::disMissLoading();
    showCard(Card::Finished);
    setProgress(100);
    // The usage report carries the new firmware version.
    UserAnalysisTool::shared().reportDevice();
}

void SLFirmwareUpdatePanelView::updateFailedStep(const QString &messageKey)
{
    stopTools();
    m_step = Step::Ended;
    // The version is cleared on failure, so the next opening asks the printer again before looking
    // anything up.
    if (const auto p = printer())
        p->setVersion(std::nullopt);
    // Nothing runs any more: the background lets the user out as well.
    MenuHelper::shared().setIsUpdateing(false);
    Window::disMissLoading();
    showCard(Card::Failure, messageKey);
}

void SLFirmwareUpdatePanelView::updateStatus(const QString &messageKey)
{
    m_step = Step::Ended;
    Window::disMissLoading();
    // Ends the flow with a message and an OK button, with no tools stopped and no version touched.
    showCard(Card::Status, messageKey);
}

void SLFirmwareUpdatePanelView::updateAction() { updateStatus(kLatestKey); }

void SLFirmwareUpdatePanelView::done()
{
    Window::disMissLoading();
    close();
}

void SLFirmwareUpdatePanelView::reUpdateAction()
{
    // Retrying does not restart here: the panel closes and the kFailedKey and kReplugKey alert
    // tells the user what to do first.
    close();
    firmwareUpdatePanelAlert(kFailedKey, kReplugKey);
}

void SLFirmwareUpdatePanelView::clickDismiss()
{
    // While an update runs, the shade ignores clicks, so the panel closes only through its outcome
    // or a card's buttons.
    if (!MenuHelper::shared().isUpdateing())
        close();
}

void SLFirmwareUpdatePanelView::close()
{
    // Runs once. m_closing also makes openForConnectedPrinter open a new panel instead of raising
    // this one.
    if (m_closing)
        return;
    m_closing = true;
    stopTools();
    m_step = Step::Ended;
    hide();
    Window::disMissLoading();
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    const int delay = timings().closeDelayMs;
    // Only a device the panel opened itself; the one the program held stays.
    const std::shared_ptr<DeviceObject> device = m_ownsUsbObject ? m_usbObject : nullptr;
    const quint64 serial = panelSerial();
    // The panel is deleted on a later event-loop turn. The timer below holds only copies of the
    // device and serial, never the panel.
    deleteLater();
    // Let a last write drain before the device goes; a panel opened in the
    // meantime owns the printer and the flag.
    QTimer::singleShot(delay, qApp, [device, serial] {
        if (serial != panelSerial())
            return;
        if (device && device->hasInterface())
            UsbMonitor::sharedUsbMonitorManager().closeDeviceObject(device);
        // The update flag and the watcher restart come after the delay, so nothing reopens the
        // device while a last write may still be draining.
        MenuHelper::shared().setIsUpdateing(false);
        if (restartWatcher())
            restartWatcher()();
    });
}

void SLFirmwareUpdatePanelView::alertAndClose(const QString &titleKey, const QString &messageKey)
{
    firmwareUpdatePanelAlert(titleKey, messageKey);
    close();
}

// ---------------------------------------------------------------- cards

QString SLFirmwareUpdatePanelView::progressText() const
{
    return m_progressLabel ? m_progressLabel->text() : QString();
}

void SLFirmwareUpdatePanelView::setProgress(double value)
{
    if (!m_indicator)
        return;
    m_indicator->setDoubleValue(value);
    // The label shows the indicator's own value truncated; for example, 37.5 shows as 37%.
    if (m_progressLabel)
        m_progressLabel->setText(QString::asprintf("%d%%", int(m_indicator->doubleValue())));
    emit progressChanged(m_indicator->doubleValue());
}

void SLFirmwareUpdatePanelView::showCard(Card card, const QString &messageKey)
{
    if (m_cardView) {
        // The old card is hidden at once and deleted later. buildCard resets the indicator, label
        // and button pointers that belonged to it.
        m_cardView->hide();
        m_cardView->deleteLater();
        m_cardView = nullptr;
    }
    m_card = card;
    m_messageKey = messageKey;
    m_cardView = buildCard(card, messageKey);
    placeCard();
    m_cardView->show();
    m_cardView->raise();
    emit cardChanged(card);
}

QWidget *SLFirmwareUpdatePanelView::buildCard(Card card, const QString &messageKey)
{
    const QFontMetrics defaultMetrics(QApplication::font());
    const int titleWidth = defaultMetrics.horizontalAdvance(DzLanguage::stringForKey(QStringLiteral("固件升级")));
    // Progress and failure cards are 173 high and the others 135. Widths start at 270 and grow
    // with the title or, on the progress card, with one of the rule lines.
    const bool tall = card == Card::Progress || card == Card::Failure;
    const int width = card == Card::Progress
        ? qMax(270, defaultMetrics.horizontalAdvance(DzLanguage::stringForKey(QStringLiteral("请勿断开打印机的电源"))) + 45)
        : qMax(270, titleWidth + 135);
    const int height = tall ? 173 : 135;

    auto *view = new QFrame(this);
    view->setObjectName(QStringLiteral("firmwareCard"));
    view->setFixedSize(width, height);
    view->setStyleSheet(QStringLiteral("QFrame#firmwareCard { background: %1; border-radius: 2px; }").arg(Theme::Well.name()));

    QLabel *title = label(view, QStringLiteral("固件升级"), 15, QFont::Medium, Qt::AlignLeft);
    title->setObjectName(QStringLiteral("firmwareTitle"));
    title->setGeometry(18, 15, width - 18 - 53, 21);
    // The progress card has no close button, so a running transfer can be left only through its
    // outcome.
    if (card != Card::Progress) {
        auto *closeButton = new QToolButton(view);
        closeButton->setObjectName(QStringLiteral("firmwareClose"));
        closeButton->setIcon(UiImage::icon(QStringLiteral("弹窗关闭")));
        closeButton->setIconSize(QSize(15, 15));
        closeButton->setAutoRaise(true);
        closeButton->setCursor(Qt::PointingHandCursor);
        closeButton->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        closeButton->setGeometry(width - 18 - 15, 15, 15, 15);
        connect(closeButton, &QToolButton::clicked, this, &SLFirmwareUpdatePanelView::close);
    }
    // Reset so that no pointer to an earlier card's widgets is used. Only the cards that create
    // these widgets set the pointers again.
    m_indicator = nullptr;
    m_progressLabel = nullptr;
    m_updateButton = nullptr;
    auto okButton = [&] {
        QPushButton *ok = blueButton(view, kOkKey, "firmwareOk");
        const int w = qMax(53, QFontMetrics(ok->font()).horizontalAdvance(ok->text()) + 24);
        ok->setGeometry(width - 18 - w, height - 12 - 24, w, 24);
        connect(ok, &QPushButton::clicked, this, &SLFirmwareUpdatePanelView::done);
    };
    auto bar = [&](int x, int y, int w) {
        m_indicator = new WdProgressIndicator(view);
        m_indicator->setObjectName(QStringLiteral("firmwareProgress"));
        m_indicator->setGeometry(x, y, w, 3);
        m_progressLabel = label(view, QString(), 9, QFont::Normal, Qt::AlignLeft);
        m_progressLabel->setObjectName(QStringLiteral("firmwarePercent"));
        m_progressLabel->setText(QStringLiteral("0%"));
        m_progressLabel->setGeometry(x + w + 12, y - 6, 34, 15);
    };
    switch (card) {
    case Card::Confirmation: {
        QLabel *message = label(view, QStringLiteral("检测到新的打印机程序，是否立即更新？"), 12, QFont::Normal, Qt::AlignLeft);
        message->setObjectName(QStringLiteral("firmwareMessage"));
        message->setWordWrap(true);
        message->setGeometry(18, 36 + 16, width - 36, 38);
        QPushButton *update = blueButton(view, QStringLiteral("更新"), "firmwareUpdate");
        const int w = qRound(QFontMetrics(update->font()).horizontalAdvance(update->text()) + 28.5);
        update->setGeometry(width - 18 - w, height - 12 - 24, w, 24);
        // Disabled until the transport is ready; the paths that make it ready enable the button
        // through m_updateButton.
        update->setEnabled(m_transportReady);
        connect(update, &QPushButton::clicked, this, &SLFirmwareUpdatePanelView::secondAction);
        m_updateButton = update;
        break;
    }
    case Card::Progress: {
        bar(18, 36 + 30, width - 18 - 48);
        QLabel *busy = label(view, QStringLiteral("更新中..."), 12, QFont::Normal, Qt::AlignHCenter);
        busy->setObjectName(QStringLiteral("firmwareBusy"));
        busy->setGeometry(0, 36 + 30 + 3 + 9, width, 17);
        QLabel *during = label(view, QStringLiteral("更新过程中:"), 10.5, QFont::Normal, Qt::AlignLeft);
        during->setGeometry(18, 113, width - 36, 15);
        const char *const rules[] = {"请勿断开与打印机的连接", "请勿断开打印机的电源"};
        int y = 113 + 15 + 6;
        for (const char *rule : rules) {
            auto *dot = new QFrame(view);
            dot->setGeometry(18, y + 6, 3, 3);
            dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 1px;").arg(Theme::Primary.name()));
            QLabel *line = label(view, QString::fromUtf8(rule), 10.5, QFont::Normal, Qt::AlignLeft);
            line->setGeometry(18 + 3 + 5, y, width - 18 - 3 - 5 - 18, 15);
            y += 15 + 3;
        }
        break;
    }
    case Card::Failure: {
        auto *icon = new QLabel(view);
        icon->setObjectName(QStringLiteral("firmwareFailedIcon"));
        icon->setPixmap(UiImage::icon(QStringLiteral("更新失败")).pixmap(QSize(29, 29), devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        icon->setGeometry((width - 29) / 2, 36 + 6, 29, 29);
        QLabel *message = label(view, messageKey, 10.5, QFont::Normal, Qt::AlignHCenter);
        message->setObjectName(QStringLiteral("firmwareMessage"));
        message->setWordWrap(true);
        message->setGeometry(18, 36 + 6 + 29 + 8, width - 36, 30);
        QPushButton *again = blueButton(view, QStringLiteral("重新更新"), "firmwareRetry");
        const int w = QFontMetrics(again->font()).horizontalAdvance(again->text()) + 18;
        again->setGeometry((width - w) / 2, 36 + 6 + 29 + 8 + 30 + 4, w, 24);
        connect(again, &QPushButton::clicked, this, &SLFirmwareUpdatePanelView::reUpdateAction);
        // Whoever runs the configured cloud service looks after its firmware.
        QString footer = DzLanguage::stringForKey(QStringLiteral("联系管理员"));
        // The host part of the configured cloud address follows the contact text. Nothing is added
        // when no host can be parsed.
        const QString host = QUrl(CloudSettings::host()).host();
        if (!host.isEmpty())
            footer += QStringLiteral("：") + host;
        QLabel *contact = label(view, QString(), 9, QFont::Normal, Qt::AlignHCenter);
        contact->setObjectName(QStringLiteral("firmwareContact"));
        contact->setText(footer);
        contact->setGeometry(18, height - 8 - 13, width - 36, 13);
        break;
    }
    case Card::Status: {
        QLabel *message = label(view, messageKey, 12, QFont::Medium, Qt::AlignLeft);
        message->setObjectName(QStringLiteral("firmwareMessage"));
        message->setWordWrap(true);
        message->setGeometry(18, 36 + 16, width - 36, 38);
        okButton();
        break;
    }
    case Card::Finished: {
        bar(18, 36 + 30, 204);
        QLabel *finished = label(view, QStringLiteral("更新完成"), 12, QFont::Normal, Qt::AlignHCenter);
        finished->setObjectName(QStringLiteral("firmwareFinished"));
        finished->setGeometry(0, 36 + 30 + 3 + 9, width, 17);
        okButton();
        break;
    }
    case Card::None:
        break;
    }
    return view;
}

void SLFirmwareUpdatePanelView::placeCard()
{
    m_background->setGeometry(rect());
    if (!m_cardView)
        return;
    // The cards share one baseline: a 135-point card sits in the middle and
    // a taller one grows upwards from the same bottom edge.
    const int bottomFromBase = (height() - 135) / 2;
    m_cardView->move((width() - m_cardView->width()) / 2, height() - bottomFromBase - m_cardView->height());
}

void SLFirmwareUpdatePanelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeCard();
}

bool SLFirmwareUpdatePanelView::eventFilter(QObject *watched, QEvent *event)
{
    // The panel keeps covering the host whenever the host resizes, and the event passes on
    // unchanged.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
