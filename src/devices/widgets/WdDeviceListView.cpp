/*
 * Runs the bottom bar's printer picker. The button face shows the selected printer, or a
 * no-printer hint sized to fit, and a list of rows opens above it inside the host widget with a
 * shaded backdrop behind. The rows (m_dataArr) and the selection (m_selected) are filled first by
 * a delayed firstFill, then by the attached and removed callbacks from observePrinterLists. Each
 * refresh ends in reloadConnectStatus, which repaints the face, hands the printer to MenuHelper
 * and posts the offset notifications. The list container and backdrop are built lazily as children
 * of the host, not of the bar, and reloadTable keeps one SLBottomBarCell per row.
 */
#include "devices/widgets/WdDeviceListView.h"

#include "ui/ClickCatcher.h"
#include "ui/ClearButton.h"

#include "cloud/TemplateNetWorkTool.h"
#include "cloud/UserAnalysisTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/PrinterRows.h"
#include "devices/widgets/SLBottomBarCell.h"
#include "platform/NotificationCenter.h"
#include "printer/FiveZLTool.h"
#include "printer/PrinterListNotices.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "ui/SLScrollview.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>

WdDeviceListView::WdDeviceListView(QWidget *parent)
    : WdHorverView(parent)
    , m_picture(new DevicePicture(this))
    , m_noPrinter(PrinterRows::whiteLabel(this, 21, PrinterRows::Size::Pixels))
    , m_name(PrinterRows::whiteLabel(this, 12, PrinterRows::Size::Pixels))
    , m_bleMark(new DevicePicture(this))
    , m_state(PrinterRows::whiteLabel(this, 12, PrinterRows::Size::Pixels))
    , m_arrow(new DevicePicture(this))
    , m_hit(new ClearButton(this))
{
    setObjectName(QStringLiteral("leftView"));
    setType(1);
    layer().background = Theme::RowHover.color();
    m_name->setObjectName(QStringLiteral("deviceName"));
    m_state->setObjectName(QStringLiteral("deviceState"));
    m_noPrinter->setObjectName(QStringLiteral("noPrinter"));
    m_noPrinter->setWordWrap(true);
    m_noPrinter->setText(DzLanguage::stringForKey("未连接打印机：请通过USB或蓝牙连接"));
    m_bleMark->setPlaceholder(QStringLiteral("蓝牙"));
    m_bleMark->hide();
    m_arrow->setPlaceholder(QStringLiteral("upArrow"));
    m_hit->setObjectName(QStringLiteral("deviceBtn"));
    m_hit->setToolTip(DzLanguage::stringForKey("选择打印机"));
    connect(m_hit, &QAbstractButton::clicked, this, &WdDeviceListView::clickDeviceBtn);
    // Until a printer list arrives, the hint shows only when MenuHelper knows no recently
    // connected device; otherwise the arrow is shown instead.
    const bool noRecent = MenuHelper::shared().getRecentlyConnectedDevice().isEmpty();
    m_noPrinter->setVisible(noRecent);
    m_arrow->setVisible(!noRecent);
    // m_selected is still empty here, so the face starts from the app context's printer.
    reloadConnectStatus();
}

WdDeviceListView::~WdDeviceListView()
{
    // Both overlays are parented to the host, so they would stay in it without these deletes; a
    // QPointer the host already destroyed is null and deleting it does nothing.
    delete m_container;
    delete m_bgBtn;
}

std::shared_ptr<Product> WdDeviceListView::selectedDeviceObj() const
{
    // A null m_selected falls back to MenuHelper's printer, so the face can show a printer before
    // any list report.
    return m_selected ? m_selected : MenuHelper::shared().connectDevice();
}

QString WdDeviceListView::shownText() const
{
    // While the hint is visible it is the whole text, which becomes the accessible name.
    if (!m_noPrinter->isHidden())
        return DzLanguage::stringForKey("未连接打印机：请通过USB或蓝牙连接");
    return m_name->text() + QLatin1Char(' ') + m_state->text();
}

bool WdDeviceListView::noPrinterShown() const { return !m_noPrinter->isHidden(); }
bool WdDeviceListView::bleMarkShown() const { return !m_bleMark->isHidden(); }
QWidget *WdDeviceListView::listContainer() const { return m_container; }
QWidget *WdDeviceListView::backdrop() const { return m_bgBtn.data(); }

void WdDeviceListView::reloadConnectStatusByName(const std::optional<QString> &name)
{
    // Only when PrinterRows::addRecent returns true are the row marks redone and the cells
    // rebuilt; a nullopt name compares unequal to every row, so none stays marked.
    if (PrinterRows::addRecent(m_dataArr)) {
        for (const auto &p : m_dataArr)
            p->setIsSelected(name && p->productName() == name);
        reloadTable();
    }
    // The hint and the arrow exclude each other: an empty list leaves nothing to open.
    m_noPrinter->setVisible(m_dataArr.isEmpty());
    m_arrow->setVisible(!m_dataArr.isEmpty());
    showHitTip();
    reloadConnectStatus();
}

void WdDeviceListView::reloadConnectStatus()
{
    const std::shared_ptr<Product> printer = selectedDeviceObj();
    if (printer) {
        PrinterRows::show(*printer, m_state, m_bleMark, m_name, m_picture);
        m_noPrinter->hide();
        showHitTip();
        MenuHelper &menu = MenuHelper::shared();
        // While MenuHelper reports an update running, the context's printer is not replaced.
        if (!menu.isUpdateing())
            menu.setConnectDevice(printer);
        const QString name = PrinterRows::nameOf(printer);
        // A fixed offset is sent when the shown printer is named 5ZL or starts with 527, or the
        // context's printer is named 557; otherwise -1. Example: shown "5271" gives
        // getFixedOffset(), shown "D11" with context "D11" gives -1.
        const bool fixed = name == QLatin1String("5ZL") || name.startsWith(QLatin1String("527"))
            || PrinterRows::nameOf(menu.connectDevice()) == QLatin1String("557");
        const QVariant offset = fixed ? QVariant(FiveZLTool::getFixedOffset()) : QVariant(-1);
        NotificationCenter &center = NotificationCenter::shared();
        center.post(QString::fromLatin1(kChange5ZLPrinterNotic), nullptr, {{QStringLiteral("offset"), offset}});
        center.post(QString::fromLatin1(UsbMonitoringTool::kChange5ZL527Connect));
    }
    // Runs with or without a printer, so the accessible name and layout follow the hint too.
    setAccessibleName(shownText());
    layoutSubView();
    if (m_reloadConnectStatus)
        m_reloadConnectStatus(printer);
    if (printer)
        printer->setIsSelected(true);
}

QWidget *WdDeviceListView::host() const { return ClickCatcher::hostFor(this); }

QRectF WdDeviceListView::buttonFrameInHost() const { return ClickCatcher::frameInHost(this); }

double WdDeviceListView::listHeight() const
{
    // The extra 0.1 row adds a 4.2 px strip: 3 rows give 3.1 x 42 = 130.2.
    return (m_dataArr.size() + 0.1) * kRowHeight;
}

QRectF WdDeviceListView::openFrame() const
{
    // Same x and width as the button, ending at its top edge: a button at y 600 with 3 rows gives
    // y 469.8.
    const QRectF b = buttonFrameInHost();
    const double h = listHeight();
    return QRectF(b.x(), b.y() - h, b.width(), h);
}

QRectF WdDeviceListView::closedFrame() const
{
    // Starts at the button's top edge, so the open animation slides the list up by exactly one
    // list height.
    const QRectF b = buttonFrameInHost();
    return QRectF(b.x(), b.y(), b.width(), listHeight());
}

void WdDeviceListView::ensureList()
{
    QWidget *h = host();
    // Without a host nothing is built; callers check m_container afterwards.
    if (!h)
        return;
    if (!m_container) {
        m_container = new SLBaseView(h);
        m_container->setObjectName(QStringLiteral("deviceListContainer"));
        m_container->hide();
        m_container->installEventFilter(this);
        m_scroll = new SLScrollview(m_container);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setStyleSheet(QStringLiteral("background:%1;").arg(Theme::Control.name()));
        m_rows = new QWidget;
        m_rows->setObjectName(QStringLiteral("deviceRows"));
        m_scroll->setWidget(m_rows);
        // Not resizable: layoutSubView sizes m_rows itself to cells x 42.
        m_scroll->setWidgetResizable(false);
        reloadTable();
    } else if (m_container->parentWidget() != h) {
        m_container->setParent(h);
        m_container->hide();
        if (m_bgBtn)
            m_bgBtn->setParent(h);
    }
}

void WdDeviceListView::reloadTable()
{
    if (!m_rows)
        return;
    // Surplus cells are deleted from the end and missing ones appended, so existing cells are
    // reused; each then gets the product at its index.
    while (m_cells.size() > m_dataArr.size())
        delete m_cells.takeLast();
    while (m_cells.size() < m_dataArr.size()) {
        auto *cell = new SLBottomBarCell(m_rows);
        // The row is looked up when the cell fires, not captured, so it stays right after cells
        // are removed.
        connect(cell, &SLBottomBarCell::chosen, this, [this, cell] { chooseRow(int(m_cells.indexOf(cell))); });
        connect(cell, &SLBottomBarCell::dismissRequested, this, &WdDeviceListView::clickDismiss);
        cell->show();
        m_cells << cell;
    }
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setProduct(m_dataArr[i]);
    layoutSubView();
}

void WdDeviceListView::clickDeviceBtn()
{
    // An empty list has nothing to open; the toggle is left as it is.
    if (m_dataArr.isEmpty())
        return;
    ensureList();
    if (!m_container)
        return;
    // Each call toggles; closing only hides the list and returns focus to the button, with no
    // animation.
    m_isShowSelectView = !m_isShowSelectView;
    m_arrow->setPlaceholder(m_isShowSelectView ? QStringLiteral("下箭头-白-20") : QStringLiteral("upArrow"));
    if (!m_isShowSelectView) {
        m_container->hide();
        m_hit->setFocus();
        return;
    }
    QWidget *h = host();
    // The backdrop is made once: a flat, unfocusable button over the whole host, shaded black at
    // 20% alpha, that dismisses the list when clicked.
    if (!m_bgBtn) {
        m_bgBtn = new QPushButton(h);
        m_bgBtn->setObjectName(QStringLiteral("deviceListBackdrop"));
        m_bgBtn->setFlat(true);
        m_bgBtn->setFocusPolicy(Qt::NoFocus);
        QColor shade = Theme::Black.color();
        shade.setAlphaF(0.2);
        m_bgBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:%1;}").arg(shade.name(QColor::HexArgb)));
        connect(m_bgBtn, &QPushButton::clicked, this, &WdDeviceListView::clickDismiss);
    }
    // Rows are rebuilt before the frames are taken, since listHeight depends on the row count.
    reloadTable();
    m_container->setGeometry(closedFrame().toRect());
    m_bgBtn->setGeometry(h->rect());
    m_bgBtn->show();
    m_bgBtn->raise();
    m_container->show();
    m_container->raise();
    // The animation is a child of the container, which is how layoutSubView sees that it is
    // running; DeleteWhenStopped removes it after 300 ms.
    auto *move = new QPropertyAnimation(m_container, "geometry", m_container);
    move->setDuration(300);
    move->setEasingCurve(QEasingCurve::InQuad);
    move->setStartValue(closedFrame().toRect());
    move->setEndValue(openFrame().toRect());
    move->start(QAbstractAnimation::DeleteWhenStopped);
    // Focus goes to the last row marked selected, row 0 if none; m_cells matches m_dataArr after
    // reloadTable.
    int focusRow = 0;
    for (int i = 0; i < m_dataArr.size(); ++i) {
        if (m_dataArr[i]->isSelected())
            focusRow = i;
    }
    if (!m_cells.isEmpty())
        m_cells[focusRow]->setFocus();
}

void WdDeviceListView::clickDismiss()
{
    // The backdrop is hidden here because clickDeviceBtn's closing path hides only the container.
    if (m_bgBtn)
        m_bgBtn->hide();
    if (m_isShowSelectView)
        clickDeviceBtn();
}

void WdDeviceListView::chooseRow(int row)
{
    // An out-of-range row such as -1 changes nothing but still closes the list and asks for the
    // report.
    if (row >= 0 && row < m_dataArr.size()) {
        const std::shared_ptr<Product> chosen = m_dataArr[row];
        // Set before reloadConnectStatus so the face and MenuHelper take the chosen printer.
        m_selected = chosen;
        for (const auto &p : m_dataArr)
            p->setIsSelected(false);
        chosen->setIsSelected(true);
        reloadConnectStatus();
        // Rebuilds the cells so their check marks follow the new selection.
        reloadTable();
        NotificationCenter::shared().post(QString::fromLatin1(kChangeUSBDeviceNotic), nullptr,
                                          {{QStringLiteral("productName"), PrinterRows::nameOf(chosen)}});
    }
    clickDismiss();
    // With the user's consent only (the report checks it), and only for a
    // connected printer whose identity is not known yet.
    UserAnalysisTool::shared().reportDevice();
}

void WdDeviceListView::layoutHint()
{
    // The bar's width is the window's: the hint takes the largest type at
    // which it is read whole, on one line or two. Only a window too narrow
    // for even the smallest shows its start, with the whole hint as a tip.
    const QString hint = DzLanguage::stringForKey("未连接打印机：请通过USB或蓝牙连接");
    const QRect box(0, 0, m_noPrinter->width(), m_noPrinter->height());
    QFont font = m_noPrinter->font();
    bool fits = false;
    // Sizes are tried largest first, and the first that fits the width with 4 px of height to
    // spare stops the loop; if none fits, the 11 px font stays and the hint becomes one elided
    // line.
    for (const int pixels : {16, 14, 13, 12, 11}) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::TextWordWrap, hint);
        fits = needed.width() <= box.width() && needed.height() <= box.height() - 4;
        if (fits)
            break;
    }
    m_noPrinter->setFont(font);
    m_noPrinter->setWordWrap(fits);
    m_noPrinter->setText(fits ? hint : QFontMetrics(font).elidedText(hint, Qt::ElideRight, box.width()));
    m_noPrinter->setToolTip(fits ? QString() : hint);
    showHitTip();
}

void WdDeviceListView::showHitTip()
{
    // The button over the bar is what the pointer meets: while the hint is
    // up, its tip says the hint too.
    const QString choose = DzLanguage::stringForKey("选择打印机");
    m_hit->setToolTip(m_noPrinter->isHidden()
                          ? choose
                          : QStringLiteral("%1\n%2").arg(DzLanguage::stringForKey("未连接打印机：请通过USB或蓝牙连接"), choose));
}

void WdDeviceListView::layoutSubView()
{
    const int h = height();
    m_picture->setGeometry(6, 6, 36, 36);
    // The hint starts right of the 36 px picture, at x 49, and leaves 30 px for the arrow: a 300
    // px bar gives it 221 px.
    m_noPrinter->setGeometry(6 + 36 + 7, 0, qMax(0, width() - 49 - 30), h);
    layoutHint();
    const int left = 6 + 36 + 6;
    const int textH = m_name->fontMetrics().height();
    const int textW = qMax(0, width() - left - 30);
    m_name->setGeometry(left, 6, textW, textH);
    m_bleMark->setGeometry(left, 6 + textH + 7, 15, 15);
    // With the Bluetooth mark hidden, the state text moves into its place; with it shown, the text
    // starts 18 px further right.
    const int stateLeft = m_bleMark->isHidden() ? left : left + 15 + 3;
    // The state line's bottom is aligned to y 42, the picture's bottom edge (6 + 36).
    m_state->setGeometry(stateLeft, 42 - textH, qMax(0, width() - stateLeft - 30), textH);
    m_arrow->setGeometry(width() - 12 - 15, (h - 15) / 2, 15, 15);
    // The hit button covers the whole bar and is raised last, so it gets the bar's clicks.
    m_hit->setGeometry(rect());
    m_hit->raise();

    if (QWidget *host = this->host(); host && m_bgBtn)
        m_bgBtn->setGeometry(host->rect());
    if (!m_container || !m_scroll)
        return;
    // While the open animation runs, the container's geometry is left to it.
    const bool animating = !m_container->findChildren<QPropertyAnimation *>().isEmpty();
    if (!animating)
        m_container->setGeometry((m_isShowSelectView ? openFrame() : closedFrame()).toRect());
    m_scroll->setGeometry(m_container->rect());
    const int w = m_container->width();
    m_rows->resize(w, int(m_cells.size() * kRowHeight));
    // Taken in the bar's coordinates: 22.5 px from its right edge, centred vertically, and given
    // to every cell.
    const QRectF check(width() - 22.5, (height() - 15) / 2.0, 15, 15);
    for (int i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setGeometry(0, int(i * kRowHeight), w, int(kRowHeight));
        m_cells[i]->setCheckMarkFrame(check.toRect());
    }
}

void WdDeviceListView::setUpUsbMonitoringCallBack()
{
    // Guarded so repeated show events register the observers only once.
    if (m_observing)
        return;
    m_observing = true;
    // The first fill runs firstFillDelayMs (2000 by default) after the first show; later lists
    // come through the observer callbacks.
    QTimer::singleShot(firstFillDelayMs, this, &WdDeviceListView::firstFill);
    observePrinterLists(
        this,
        [this](const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection) { attached(rows, selection); },
        [this](const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection) { removed(rows, selection); });
}

void WdDeviceListView::attached(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection)
{
    // An attach runs the full refresh: recent models are added and the selection marked by name,
    // then the face and cells.
    m_dataArr = rows;
    m_selected = selection;
    reloadConnectStatusByName(selection ? selection->productName() : std::nullopt);
    reloadConnectStatus();
    reloadTable();
}

void WdDeviceListView::removed(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection)
{
    // A removal only replaces the rows and selection; recent models are not added back here.
    m_dataArr = rows;
    m_selected = selection;
    reloadTable();
    reloadConnectStatus();
}

void WdDeviceListView::firstFill()
{
    const auto &ble = BLEHelper::shared().selectedDeviceObj();
    const UsbMonitoringTool &usb = UsbMonitoringTool::shareInstance();
    m_dataArr = usb.dataArr();
    // A connected Bluetooth printer wins over the USB tool's selection, but the rows still come
    // from the USB tool.
    m_selected = (ble && ble->deviceIsConnected()) ? ble : usb.selectedDeviceObj();
    reloadConnectStatusByName(m_selected ? m_selected->productName() : std::nullopt);
    reloadConnectStatus();
}

void WdDeviceListView::resizeEvent(QResizeEvent *event)
{
    WdHorverView::resizeEvent(event);
    layoutSubView();
}

void WdDeviceListView::showEvent(QShowEvent *event)
{
    WdHorverView::showEvent(event);
    ensureList();
    reloadTable();
    layoutSubView();
    setUpUsbMonitoringCallBack();
}

bool WdDeviceListView::eventFilter(QObject *watched, QEvent *event)
{
    // Escape while the list has focus closes it like a click on the backdrop, and the key is
    // consumed.
    if (watched == m_container && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        clickDismiss();
        return true;
    }
    return WdHorverView::eventFilter(watched, event);
}
