/*
 * Lays out and drives the bottom bar of a document window: the printer list, a Bluetooth cell, the
 * label info, the page navigator and the print area with its copy count and spinner. setUPView
 * builds the parts once and subscribes to notifications. layoutParts places the parts by fixed
 * widths taken from the parent's width, and it runs again on resizes and on window state changes
 * seen through an event filter. A print press goes through PrintActionFlow, whose hooks call back
 * into detailPrint; detailPrint renders the print images, then handOver prints on the main queue.
 * stopBeforeDispatcher ends the spinner and re-enables the print button when a road ends. The
 * readers the flow uses are taken when the bar is set up.
 */
#include "document_window/SLBottomBarView.h"

#include "ui/ClearButton.h"

#include "util/DzLanguage.h"
#include "cloud/TemplateRecord.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "devices/widgets/WdDeviceListView.h"
#include "document_window/WdLabelInfoView.h"
#include "platform/NotificationCenter.h"
#include "platform/NumberText.h"
#include "platform/SerialQueue.h"
#include "print/system/widgets/AddPrinterWarning.h"
#include "printer/ConsumableInfo.h"
#include "printer/J27UsbTool.h"
#include "printer/J917btUsbTool.h"
#include "printer/Product.h"
#include "printer/ble/BLEHelper.h"
#include "ui/COLUIHelper.h"
#include "ui/COLWindowHelper.h"
#include "ui/ImageButton.h"
#include "ui/LoadingIndicator.h"
#include "ui/Theme.h"
#include "ui/WdHorverView.h"
#include "ui/WdImageView.h"
#include "ui/WdPageSelectedView.h"

#include <QAbstractButton>
#include <algorithm>
#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {

// Bar geometry in points. The list takes the parent's width minus kListInset, but never less than
// kMinListW.
constexpr double kBottomBarHeight = 48;
constexpr double kListX = 42;
constexpr double kListInset = 952.5;
constexpr double kPrintW = 234;
constexpr double kInfoW = 375;
// A window narrower than the bar's design (a small or scaled screen) keeps
// these: the printer's name, the page navigator's arrows and count, and the
// label's name and size.
constexpr double kMinListW = 160;
constexpr double kMinPagesW = 120;
constexpr double kMinInfoW = 200;
// Everything but the list, the label info and the navigator: the list's
// inset, the Bluetooth cell and the gaps, the print area.
constexpr double kFixedW = kListX + 3 + 39 + 2.25 + 3 + 3 + kPrintW;
constexpr double kSquare = 48;

// One default print action shared by every bar. pushPrintAction uses it when the bar has no print
// callback of its own.
std::function<void()> &defaultPrintCallBack()
{
    static std::function<void()> callBack;
    return callBack;
}

// Readers installed by setReaders. A bar reads them once, in setUPView, and any empty member falls
// back to defaultReaders().
SLBottomBarView::Readers &installedReaders()
{
    static SLBottomBarView::Readers readers;
    return readers;
}

// Connected only when a Bluetooth printer is selected and reports itself connected.
bool blePrinterConnected()
{
    const auto &printer = BLEHelper::shared().selectedDeviceObj();
    return printer && printer->deviceIsConnected();
}

// A small, centred text label that lets clicks pass through to the button underneath it.
QLabel *whiteText(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setPixelSize(12);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Theme::Text.name()));
    return label;
}

} // namespace

SLBottomBarView::Readers SLBottomBarView::defaultReaders()
{
    Readers r;
    // Consumable info is asked of J917btUsbTool, over Bluetooth or USB as the flag says.
    r.readConsumable = [](bool isBle, std::function<void(std::shared_ptr<ConsumableInfo>)> done) {
        J917btUsbTool::getConsumableInfo(isBle, [done](const std::shared_ptr<ConsumableInfo> &info) { done(info); });
    };
    r.readRfid = [](std::function<void(QByteArray)> done) {
        J27UsbTool &tool = J27UsbTool::shared();
        // The RFID is read only after the connect completes. The tool is disconnected before done
        // is called. A failed read reports empty bytes.
        tool.connectJ27([done] {
            J27UsbTool::shared().getRFID([done](const std::optional<QByteArray> &bytes) {
                J27UsbTool::shared().disConnectJ27();
                done(bytes.value_or(QByteArray()));
            });
        });
    };
    r.fetchTemplate = [](const QString &code, std::function<void(std::optional<PrintChecks::RfidTemplate>)> done) {
        J27UsbTool::shared().fetchTemplateRecordWithRFID(code, [done](const std::optional<QVariantMap> &map) {
            // No record reported for the code gives nullopt. A record without a photo address
            // gives an empty string.
            if (!map) {
                done(std::nullopt);
                return;
            }
            const auto record = TemplateRecord::initWithDictionary(*map);
            PrintChecks::RfidTemplate t;
            t.mmWideSize = double(record->mmWideSize);
            t.mmHighSize = double(record->mmHighSize);
            t.templatePhotoUrl = record->templatePhotoUrl.value_or(QString());
            done(t);
        });
    };
    return r;
}

void SLBottomBarView::setReaders(Readers readers)
{
    installedReaders() = std::move(readers);
}

SLBottomBarView::SLBottomBarView(QWidget *parent)
    : SLBaseView(parent)
{
    // The constructor only styles the bar; every part is made by setUPView.
    setObjectName(QStringLiteral("bottomToolView"));
    layer().background = Theme::ToolBar.color();
}

SLBottomBarView::~SLBottomBarView() = default;

void SLBottomBarView::setUPView()
{
    // m_leftView doubles as the "built" flag. A second call returns here, and layoutParts,
    // watchWindow, windowDidResize and reloadLabelInfo also do nothing before setup.
    if (m_leftView)
        return;
    NotificationCenter &center = NotificationCenter::shared();
    center.addObserver(this, QStringLiteral("SLPreferencesSaveNotic"), [this](const Notification &) { refreshCopyCount(); });

    m_leftView = new WdDeviceListView(this);
    m_leftView->setReloadConnectStatusCallBack([this](const std::shared_ptr<Product> &) { reloadConnectStatus(); });

    m_bleView = new WdHorverView(this);
    m_bleView->setObjectName(QStringLiteral("bleView"));
    m_bleView->setType(1);
    m_bleIcon = new ImageButton(m_bleView);
    m_bleIcon->setObjectName(QStringLiteral("bleIcon"));
    m_bleIcon->setImageName(QStringLiteral("蓝牙设备列表"));
    m_bleIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_bleIcon->setFocusPolicy(Qt::NoFocus);
    m_bleHit = new ClearButton(m_bleView);
    m_bleHit->setObjectName(QStringLiteral("bleBtn"));
    m_bleHit->setToolTip(DzLanguage::stringForKey("蓝牙设备列表"));
    connect(m_bleHit, &QAbstractButton::clicked, this, &SLBottomBarView::showBLEConnect);

    m_centerView = new WdLabelInfoView(this);

    m_rightView = new SLBaseView(this);
    m_rightView->setObjectName(QStringLiteral("rightView"));
    m_rightView->layer().background = Theme::RowHover.color();
    m_pageSelectedView = new WdPageSelectedView(m_rightView);
    // The navigator takes the page callbacks the bar holds when it is set up.
    m_pageSelectedView->setPreCallBack(m_preCallBack);
    m_pageSelectedView->setNextCallBack(m_nextCallBack);
    m_pageSelectedView->setPageIndexChangeCallBack(m_pageIndexChangeCallBack);

    m_printView = new SLBaseView(this);
    m_printView->setObjectName(QStringLiteral("printView"));
    m_printView->layer().background = Theme::RowHover.color();
    m_settingSquare = new SLBaseView(m_printView);
    m_settingSquare->setObjectName(QStringLiteral("settingSquare"));
    m_settingSquare->layer().background = Theme::PrimaryHover.color();
    m_settingBtn = new ClearButton(m_printView);
    m_settingBtn->setObjectName(QStringLiteral("settingBtn"));
    m_settingBtn->setToolTip(DzLanguage::stringForKey("打印设置"));
    connect(m_settingBtn, &QAbstractButton::clicked, this, &SLBottomBarView::pushPrintAction);
    m_settingIcon = new WdImageView(m_printView);
    m_settingIcon->setObjectName(QStringLiteral("settingIcon"));
    m_settingIcon->setImageName(QStringLiteral("打印设置"));

    m_settingLeftView = new WdHorverView(m_printView);
    m_settingLeftView->setObjectName(QStringLiteral("settingLeftView"));
    m_settingLeftView->setType(2);
    m_titleLabel = whiteText(m_settingLeftView, QStringLiteral("printTitle"));
    m_titleLabel->setText(DzLanguage::stringForKey("打印"));
    m_tagLabel = whiteText(m_settingLeftView, QStringLiteral("tagLabel"));
    m_settingLeftBtn = new ClearButton(m_printView);
    m_settingLeftBtn->setObjectName(QStringLiteral("settingLeftBtn"));
    m_settingLeftBtn->setToolTip(DzLanguage::stringForKey("打印"));
    connect(m_settingLeftBtn, &QAbstractButton::clicked, this, &SLBottomBarView::printAction);
    // The print face starts disabled. The device list's connection callback re-enables it through
    // reloadConnectStatus.
    setFaceEnabled(false);

    PrintActionFlow::Hooks hooks;
    hooks.alert = [this](const QString &text, const QStringList &buttons, std::function<void(int)> answer) {
        const int index = COLUIHelper::col_askForWindow(window(), QString(), text, buttons);
        // A closed question counts as its second button ("取消").
        answer(index < 0 ? 1001 : 1000 + index);
    };
    hooks.detailPrint = [this] { detailPrint(); };
    hooks.showLoading = [this] { showLoading(); };
    // The flow's stops all come here: the press ends and the button works again.
    hooks.dismissLoading = [this] { stopBeforeDispatcher(); };
    hooks.refreshPreview = [this] { reloadLabelInfo(); };
    // The bar has done the busy-printer step itself.
    hooks.blePrinterConnected = [] { return false; };
    const Readers defaults = defaultReaders();
    const Readers &chosen = installedReaders();
    // Each reader is chosen on its own, installed if set and default otherwise. They are read only
    // here, so a later setReaders does not reach a bar that is already set up.
    hooks.readConsumable = chosen.readConsumable ? chosen.readConsumable : defaults.readConsumable;
    hooks.readRfid = chosen.readRfid ? chosen.readRfid : defaults.readRfid;
    hooks.fetchTemplate = chosen.fetchTemplate ? chosen.fetchTemplate : defaults.fetchTemplate;
    m_flow = std::make_unique<PrintActionFlow>(std::move(hooks));

    layoutParts();
    // Parts made after the bar was shown appear with it.
    for (QWidget *part : {static_cast<QWidget *>(m_leftView), static_cast<QWidget *>(m_bleView),
                          static_cast<QWidget *>(m_centerView), static_cast<QWidget *>(m_rightView),
                          static_cast<QWidget *>(m_printView)})
        part->show();
    reloadLabelInfo();

    // While a Bluetooth print runs, the spinner shows and the print button refuses presses. When
    // the print ends, both are restored.
    center.addObserver(this, QStringLiteral("SLBLEPrintStatusChangeNotic"), [this](const Notification &) {
        if (BLEHelper::shared().isPrinting()) {
            showLoading();
            m_settingLeftBtn->setEnabled(false);
        } else {
            disMissLoading();
            m_settingLeftBtn->setEnabled(true);
        }
    });
    center.addObserver(this, QStringLiteral("SLPrintCountChangeNotic"), [this](const Notification &) { refreshCopyCount(); });
    // setFaceEnabled only changes the face's colour and hover, not whether the button takes
    // presses.
    center.addObserver(this, QStringLiteral("SLBLELockSendDataChangeNotic"),
                       [this](const Notification &) { setFaceEnabled(!BLEHelper::shared().lockSendData()); });
    watchWindow();
    m_leftView->reloadConnectStatus();
}

// Moves the event filter to the current top-level window. It is skipped before setup, while the
// bar is still its own window, or when the window is unchanged, so each window gets one filter.
void SLBottomBarView::watchWindow()
{
    QWidget *w = window();
    if (!m_leftView || w == this || w == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = w;
    w->installEventFilter(this);
}

void SLBottomBarView::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    // The bar may be placed into a window after setup, so the watch is checked again each time it
    // is shown.
    watchWindow();
}

bool SLBottomBarView::eventFilter(QObject *watched, QEvent *event)
{
    // Window resizes and full-screen changes.
    if (watched == m_watchedWindow && (event->type() == QEvent::Resize || event->type() == QEvent::WindowStateChange))
        windowDidResize();
    return SLBaseView::eventFilter(watched, event);
}

void SLBottomBarView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    layoutParts();
}

QRectF SLBottomBarView::deviceListFrame() const
{
    // Without a window around it the bar is laid out empty.
    if (!parentWidget())
        return QRectF(kListX, 0, -kListInset, kBottomBarHeight);
    // Example: a parent 1400 wide gives a list of 1400 − 952.5 = 447.5; a parent 1000 wide gives
    // 47.5, which rises to 160.
    return QRectF(kListX, 0, std::max(kMinListW, parentWidget()->width() - kListInset), kBottomBarHeight);
}

QRectF SLBottomBarView::bleCellFrame() const
{
    // The Bluetooth cell is 39 wide and sits 3 points right of the list.
    return QRectF(deviceListFrame().right() + 3, 0, 39, kBottomBarHeight);
}

QRectF SLBottomBarView::labelInfoFrame() const
{
    // The navigator takes what is left; in a narrow window the label info
    // gives up room before the navigator goes below its least.
    const QRectF list = deviceListFrame();
    const double W = parentWidget() ? parentWidget()->width() : 0.0;
    // Example: with a parent 900 wide the list is 160, and room = 900 − 326.25 − 160 − 120 =
    // 293.75, which lies inside [200, 375]. At 1400 wide, room is 506.25 and is held to 375.
    const double room = W - kFixedW - std::max(0.0, list.width()) - kMinPagesW;
    // 44.25 is the gap of 3, the 39-point Bluetooth cell and the gap of 2.25 after it.
    return QRectF(list.right() + 44.25, 0, std::clamp(room, kMinInfoW, kInfoW), kBottomBarHeight);
}

void SLBottomBarView::layoutParts()
{
    if (!m_leftView)
        return;
    auto place = [](QWidget *w, const QRectF &r) {
        w->setGeometry(qRound(r.x()), qRound(r.y()), qMax(0, qRound(r.width())), qMax(0, qRound(r.height())));
    };
    place(m_leftView, deviceListFrame());
    m_leftView->layoutSubView();
    place(m_bleView, bleCellFrame());
    place(m_bleIcon, QRectF((39 - 24) / 2.0, (kBottomBarHeight - 24) / 2, 24, 24));
    place(m_bleHit, QRectF((39 - 48) / 2.0, 0, 48, 48));
    place(m_centerView, labelInfoFrame());
    m_centerView->layoutSubView();

    // The print area is measured from the bar's own width. The navigator fills from 3 points after
    // the label info to 3 points before the print area, never below zero. Example at width 900:
    // the info ends at 540, so the navigator runs from 543 with width 666 − 3 − 543 = 120.
    const double W = width();
    const QRectF print(W - kPrintW, 0, kPrintW, kBottomBarHeight);
    place(m_printView, print);
    const double pageLeft = labelInfoFrame().right() + 3;
    place(m_rightView, QRectF(pageLeft, 0, qMax(0.0, print.left() - 3 - pageLeft), kBottomBarHeight));
    m_pageSelectedView->setGeometry(m_rightView->rect());

    // A 48-point settings square sits at the print area's right end, with its icon inset 3 points
    // to 42. The print face takes the remaining 186 points.
    place(m_settingSquare, QRectF(kPrintW - kSquare, 0, kSquare, kSquare));
    place(m_settingBtn, QRectF(kPrintW - kSquare, 0, kSquare, kSquare));
    place(m_settingIcon, QRectF(kPrintW - kSquare + 3, 3, 42, 42));
    const QRectF face(0, 0, kPrintW - kSquare, kBottomBarHeight);
    place(m_settingLeftView, face);
    place(m_settingLeftBtn, face);
    const int titleH = m_titleLabel->sizeHint().height();
    place(m_titleLabel, QRectF(0, 6, face.width(), titleH));
    // The copy count sits 3 points below the title.
    place(m_tagLabel, QRectF(0, 6 + titleH + 9 - 6, face.width(), m_tagLabel->sizeHint().height()));
    if (m_indicator)
        place(m_indicator, QRectF((face.width() - 32) / 2, (face.height() - 32) / 2, 32, 32));
    // The buttons are raised above the icon and texts so that presses reach them, and the settings
    // button goes last.
    m_settingIcon->raise();
    m_settingLeftBtn->raise();
    m_settingBtn->raise();
}

void SLBottomBarView::setFaceEnabled(bool enabled)
{
    m_faceEnabled = enabled;
    if (!m_settingLeftView)
        return;
    if (enabled) {
        m_settingLeftView->setDisableHorver(false);
        m_settingLeftView->setLayerBackground(Theme::Primary.color());
        m_settingLeftView->createTrackingArea();
    } else {
        m_settingLeftView->setDisableHorver(true);
        m_settingLeftView->setLayerBackground(Theme::Control.color());
    }
}

void SLBottomBarView::reloadConnectStatus()
{
    // The face follows the printer selected in the list. A connected Bluetooth printer in BLE mode
    // with sending locked turns it back off.
    const auto printer = m_leftView ? m_leftView->selectedDeviceObj() : nullptr;
    const bool connected = printer && printer->deviceIsConnected();
    setFaceEnabled(connected);
    MenuHelper::shared().setIsConnectAnyDevice(connected);
    const auto &ble = BLEHelper::shared().selectedDeviceObj();
    if (ble && ble->deviceIsConnected() && ble->isBLEMode() && BLEHelper::shared().lockSendData())
        setFaceEnabled(false);
}

void SLBottomBarView::windowDidResize()
{
    if (!m_leftView)
        return;
    layoutParts();
    m_leftView->reloadConnectStatus();
}

QString SLBottomBarView::copyCountText(const WdLabel *label)
{
    const int copies = String::intValue(WdConfigHelper::defaultCopies());
    // Every record prints its copies, on a sheet label too (one cell each).
    const qint64 n = label ? qint64(std::max(1, label->maxPageNumber())) * copies : copies;
    // One label reads in the singular; other counts take their language's form.
    static const DzLanguage::CountKeys labelWord{QStringLiteral("个标签"), QStringLiteral("个标签#one"),
                                                 QStringLiteral("个标签#few"), QStringLiteral("个标签#many")};
    // A count of 1 uses its own key. Any other count shows the number followed by the counted word
    // in its language's form.
    return n == 1 ? DzLanguage::stringForKey("1 个标签")
                  : QStringLiteral("%1 %2").arg(n).arg(DzLanguage::stringForCount(n, labelWord));
}

void SLBottomBarView::refreshCopyCount()
{
    if (m_tagLabel)
        m_tagLabel->setText(copyCountText(MenuHelper::shared().editLabel()));
}

QString SLBottomBarView::tagText() const
{
    return m_tagLabel ? m_tagLabel->text() : QString();
}

bool SLBottomBarView::printButtonEnabled() const
{
    return m_settingLeftBtn && m_settingLeftBtn->isEnabled();
}

bool SLBottomBarView::shouldCheckJ917btPaper() const
{
    return !m_flow || m_flow->shouldCheckJ917btPaper();
}

bool SLBottomBarView::isLoading() const
{
    return m_indicator && m_indicator->isVisible() && m_indicator->isAnimating();
}

void SLBottomBarView::reloadLabelInfo()
{
    if (!m_leftView)
        return;
    const WdLabel *label = MenuHelper::shared().editLabel();
    // Skipped while the label prints, so the info and the navigator do not change under a running
    // print. Page numbers below zero show as 0.
    if (label && label->isPrinting())
        return;
    m_centerView->reloadLabelInfo();
    m_pageSelectedView->reloadViewWithCurrentIndex(label ? quint64(qMax(0, label->currentPageNumber())) : 0,
                                                   label ? quint64(qMax(0, label->maxPageNumber())) : 0);
    refreshCopyCount();
    m_leftView->reloadConnectStatus();
}

void SLBottomBarView::doneAction()
{
    // Only ends a page number being typed in the navigator.
    if (m_pageSelectedView && m_pageSelectedView->isTyping())
        m_pageSelectedView->doneAction();
}

void SLBottomBarView::setDefaultPrintCallBack(std::function<void()> b)
{
    defaultPrintCallBack() = std::move(b);
}

void SLBottomBarView::pushPrintAction()
{
    // The bar's own callback wins over the shared default. With neither set, the press does
    // nothing.
    if (m_printCallBack)
        m_printCallBack();
    else if (defaultPrintCallBack())
        defaultPrintCallBack()();
}

void SLBottomBarView::showBLEConnect()
{
    // The Bluetooth window opens only when the state check returns 0.
    if (BLEHelper::shared().checkConnctState() != 0)
        return;
    COLWindowHelper::col_showWindowByStoryboardName(QStringLiteral("BLEConnectSB"), QStringLiteral("BLEConnectVC"));
}

void SLBottomBarView::printAction()
{
    if (!m_flow)
        return;
    // A Bluetooth LE printer takes one print at a time.
    if (blePrinterConnected()) {
        const auto &ble = BLEHelper::shared().selectedDeviceObj();
        // A locked BLE send, or a button already off from an earlier press, ends the press here.
        if (BLEHelper::shared().lockSendData() && ble->isBLEMode())
            return;
        if (!m_settingLeftBtn->isEnabled())
            return;
        // Turned off before the flow runs, so a second press is ignored until stopBeforeDispatcher
        // turns it back on. For a non-Bluetooth printer the button stays on.
        m_settingLeftBtn->setEnabled(false);
    }
    m_flow->printAction();
}

void SLBottomBarView::stopBeforeDispatcher()
{
    disMissLoading();
    if (m_settingLeftBtn && !BLEHelper::shared().isPrinting())
        m_settingLeftBtn->setEnabled(true);
}

void SLBottomBarView::detailPrint()
{
    const auto printer = m_leftView ? m_leftView->selectedDeviceObj() : nullptr;
    // There are three roads: no connected printer ends with an alert; a USB printer without a
    // print queue ends with a warning; otherwise the images are rendered and handed over.
    if (!printer || !printer->deviceIsConnected()) {
        stopBeforeDispatcher();
        // Nothing to print on: say how to get a printer.
        COLUIHelper::col_showAlertForWindow(
            window(), QString(),
            DzLanguage::stringForKey("未连接打印机。请用USB线连接标签打印机，或点击打印机列表旁的蓝牙按钮连接蓝牙打印机，然后再打印。"),
            DzLanguage::stringForKey("确定"));
        return;
    }
    const bool hasQueue = MenuHelper::shared().checkIsInstallDriver();
    if (!hasQueue && !blePrinterConnected()) {
        // A USB printer the print server has no queue for: say how to add it.
        AddPrinterWarning::showWaringTipsInWidows(window());
        stopBeforeDispatcher();
        return;
    }
    WdLabel *label = MenuHelper::shared().editLabel();
    // A gap type of 2 is treated as a sheet label.
    const bool sheet = label && label->gapType() == 2;
    savePrintImages([this, sheet] { handOver(sheet); });
}

void SLBottomBarView::savePrintImages(std::function<void()> block)
{
    WdLabel *label = MenuHelper::shared().editLabel();
    const bool mirror = WdConfigHelper::isMirror();
    const bool verMirror = WdConfigHelper::isVerMirror();
    showLoading();
    QPointer<SLBottomBarView> self(this);
    // No preview here: a print made from the kept pages needs no page files.
    MenuHelper::shared().setPageFilesWanted(false);
    // A sheet label's pages are its sheet rows, every sheet's, drawn off the main thread.
    MenuHelper::shared().savePdfPrintImages(label ? label->isPrintHorizontal() : false,
                                            label ? label->masksToBoundsType() : 0, mirror, verMirror,
                                            [self, block] {
                                                // The spinner stays on into the hand-over: a print
                                                // shows it to its end, the other roads end it there.
                                                if (self)
                                                    block();
                                            });
}

void SLBottomBarView::handOver(bool sheet)
{
    const bool mirror = WdConfigHelper::isMirror();
    const bool verMirror = WdConfigHelper::isVerMirror();
    // A sheet label never prints one by one.
    const bool oneByOne = sheet ? false : WdConfigHelper::isOneByOne();
    const int copies = String::intValue(WdConfigHelper::defaultCopies());
    QPointer<SLBottomBarView> self(this);
    // Printing runs later on the main queue, after the current call has returned. The signal goes
    // out before printing. printImageWithCount runs even if the bar is gone; only the signal and
    // the stop need the bar.
    MainQueue::async([self, copies, oneByOne, mirror, verMirror] {
        if (self)
            emit self->handingOver(copies, oneByOne);
        MenuHelper::shared().printImageWithCount(copies, 0, oneByOne, 1, QString(), mirror, verMirror);
        // A road that printed nothing, or a USB road that is done, leaves no
        // Bluetooth job behind: the button works again.
        if (self && !BLEHelper::shared().isPrinting())
            self->stopBeforeDispatcher();
    });
}

void SLBottomBarView::showLoading()
{
    if (!m_settingLeftView)
        return;
    // The spinner is made on first use, and layoutParts centres it in the face. For the 186×48
    // face it lands at (77, 8), 32 points square.
    if (!m_indicator) {
        m_indicator = new LoadingIndicator(m_settingLeftView);
        m_indicator->setObjectName(QStringLiteral("indicator"));
        // The spinner only shows: presses and drops go to what is under it.
        m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_indicator->setAcceptDrops(false);
        m_indicator->setFocusPolicy(Qt::NoFocus);
        layoutParts();
    }
    // The title and copy count are hidden while the spinner turns in their place.
    m_titleLabel->hide();
    m_tagLabel->hide();
    m_indicator->show();
    m_indicator->raise();
    m_indicator->startAnimation();
}

void SLBottomBarView::disMissLoading()
{
    // Does nothing when no spinner was ever made; otherwise it restores the title and copy count.
    if (!m_indicator)
        return;
    m_indicator->stopAnimation();
    m_indicator->hide();
    m_titleLabel->show();
    m_tagLabel->show();
}
