/*
 * A bar that shows the chosen printer's picture, name, state and Bluetooth mark, or a hint sized
 * to fit when there is no printer. A transparent button over the bar opens a list that drops down
 * inside the owner view. kStartDelayMs after construction, firstFill picks the printer, tells the
 * callback and starts watching the transports. From then on, attached and removed replace
 * m_dataArr and m_selected. The list container, scroll area and dismiss button are built lazily by
 * setUpContentView. reloadTable keeps one cell per product in m_dataArr, and reloadConnectStatus
 * leaves only m_selected flagged as selected.
 */
#include "new_label/widgets/DeviceDownMenuView.h"

#include "cloud/TemplateNetWorkTool.h"
#include "context/MenuHelper.h"
#include "devices/widgets/PrinterRows.h"
#include "devices/widgets/SLBottomBarCell.h"
#include "platform/AppDelay.h"
#include "printer/PrinterListNotices.h"
#include "printer/Product.h"
#include "printer/UsbMonitoringTool.h"
#include "printer/ble/BLEHelper.h"
#include "ui/ClearButton.h"
#include "ui/SLScrollview.h"
#include "ui/Theme.h"
#include "ui/ViewExt.h"
#include "util/DzLanguage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <cmath>

DeviceDownMenuView::DeviceDownMenuView(QWidget *parent)
    : SLBaseView(parent)
    , m_picture(new DevicePicture(this))
    , m_name(PrinterRows::whiteLabel(this, 15, PrinterRows::Size::Points))
    , m_bleMark(new DevicePicture(this))
    , m_state(PrinterRows::whiteLabel(this, 10.5, PrinterRows::Size::Points))
    , m_arrow(new DevicePicture(this))
    , m_noPrinter(PrinterRows::whiteLabel(this, noPrinterFontSize(), PrinterRows::Size::Points))
    , m_hit(new ClearButton(this))
{
    setObjectName(QStringLiteral("deviceDownMenuView"));
    m_name->setObjectName(QStringLiteral("deviceName"));
    m_state->setObjectName(QStringLiteral("deviceState"));
    m_noPrinter->setObjectName(QStringLiteral("noPrinter"));
    m_noPrinter->setText(DzLanguage::stringForKey("请安装驱动/连接打印机..."));
    m_noPrinter->setTextFormat(Qt::PlainText);
    m_bleMark->setPlaceholder(QStringLiteral("蓝牙"));
    m_bleMark->hide();
    m_arrow->setPlaceholder(QStringLiteral("右箭头-白-20"));
    m_hit->setObjectName(QStringLiteral("deviceBtn"));
    m_hit->setToolTip(DzLanguage::stringForKey("选择打印机"));
    connect(m_hit, &QAbstractButton::clicked, this, &DeviceDownMenuView::clickDeviceBtn);
    // Before any transport data arrives, the hint and the arrow follow only whether a recently
    // connected device is stored.
    const bool noRecent = MenuHelper::shared().getRecentlyConnectedDevice().isEmpty();
    m_noPrinter->setVisible(noRecent);
    m_arrow->setVisible(!noRecent);
    layoutParts();
    // The transports settle first; then the owner hears the printer once.
    AppDelay::after(kStartDelayMs, this, [this] { firstFill(); });
}

DeviceDownMenuView::~DeviceDownMenuView()
{
    // The container is a child of the owner, not of this view, so it is deleted here. Being a
    // QPointer, it is already null if the owner went first.
    delete m_container;
    // Only a dismiss button this view made itself is deleted; a button passed in by the owner is
    // left to the owner.
    if (m_ownDismiss)
        delete m_disMissBtn;
}

double DeviceDownMenuView::noPrinterFontSize()
{
    // The checks run in order, so a language string containing "en" gets 16.5 before the
    // German/Spanish (10.5) or Czech (13.5) tests. Any other language gets 21.
    if (MenuHelper::shared().appLanguage().contains(QLatin1String("en")))
        return 16.5;
    if (MenuHelper::isDEOrSPLanguage())
        return 10.5;
    if (MenuHelper::isCzechLanguage())
        return 13.5;
    return 21;
}

bool DeviceDownMenuView::isOpen() const { return m_container && m_container->isVisible(); }
QWidget *DeviceDownMenuView::listContainer() const { return m_container; }
bool DeviceDownMenuView::noPrinterShown() const { return !m_noPrinter->isHidden(); }
bool DeviceDownMenuView::bleMarkShown() const { return !m_bleMark->isHidden(); }

QString DeviceDownMenuView::shownText() const
{
    if (noPrinterShown())
        return DzLanguage::stringForKey("请安装驱动/连接打印机...");
    return m_name->text() + QLatin1Char(' ') + m_state->text();
}

QWidget *DeviceDownMenuView::owner() const
{
    // The owner is the grandparent when there is one, else the parent, else null.
    QWidget *back = parentWidget();
    QWidget *o = back ? back->parentWidget() : nullptr;
    return o ? o : back;
}

void DeviceDownMenuView::setDisMissBtn(QAbstractButton *button)
{
    // Only a button this view created is deleted on replacement. The flag is then reset, because
    // the new button is taken as the owner's.
    if (m_ownDismiss)
        delete m_disMissBtn;
    m_ownDismiss = false;
    m_disMissBtn = button;
    if (button) {
        button->hide();
        // The button stays hidden until the list opens. UniqueConnection stops a second dismiss
        // connection if the same button is passed again.
        connect(button, &QAbstractButton::clicked, this, &DeviceDownMenuView::dismiss, Qt::UniqueConnection);
    }
}

void DeviceDownMenuView::setUpContentView()
{
    QWidget *o = owner();
    // Without an owner there is nowhere to place the list; once built, later calls do nothing, so
    // calling twice is harmless.
    if (!o || m_container)
        return;
    m_container = new SLBaseView(o);
    m_container->setObjectName(QStringLiteral("deviceDownList"));
    m_container->hide();
    m_scroll = new SLScrollview(m_container);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setStyleSheet(QStringLiteral("background:%1;").arg(Theme::Panel.name()));
    m_rows = new QWidget;
    m_rows->setObjectName(QStringLiteral("deviceRows"));
    m_scroll->setWidget(m_rows);
    // The rows widget is not stretched: layoutParts sizes it to cells × kRowHeight, so the scroll
    // area scrolls past 6.2 rows.
    m_scroll->setWidgetResizable(false);
    if (!m_disMissBtn) {
        auto *b = new QPushButton(o);
        b->setObjectName(QStringLiteral("deviceDownDismiss"));
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
        // m_ownDismiss is set after setDisMissBtn, because that call resets it to false.
        setDisMissBtn(b);
        m_ownDismiss = true;
    }
    reloadTable();
}

void DeviceDownMenuView::firstFill()
{
    // The printer the program works with (chosen in the bottom bar, or the
    // last one linked) stays the one shown; else the transports' choice.
    // Read first: the watcher made on first use may change it.
    m_selected = MenuHelper::shared().connectDevice();
    // The current printer is read first. Only when there is none does the connected BLE device or,
    // failing that, the USB selection take its place.
    const auto &ble = BLEHelper::shared().selectedDeviceObj();
    const UsbMonitoringTool &usb = UsbMonitoringTool::shareInstance();
    m_dataArr = usb.dataArr();
    if (!m_selected)
        m_selected = (ble && ble->deviceIsConnected()) ? ble : usb.selectedDeviceObj();
    // The callback runs exactly once here, possibly with a null printer, before transport changes
    // are observed.
    reloadConnectStatusByName(m_selected ? m_selected->productName() : std::nullopt);
    reloadConnectStatus();
    if (m_callBack)
        m_callBack(m_selected);
    // Watching starts only after the first fill, so attached and removed never race with
    // firstFill.
    observeTransports();
}

void DeviceDownMenuView::observeTransports()
{
    observePrinterLists(
        this,
        [this](const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection) { attached(rows, selection); },
        [this](const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection) { removed(rows, selection); });
}

void DeviceDownMenuView::attached(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection)
{
    m_dataArr = rows;
    m_selected = selection;
    // Unlike removed, a new device re-matches the selection by name, which may merge recent models
    // into the list.
    reloadConnectStatusByName(selection ? selection->productName() : std::nullopt);
    reloadConnectStatus();
    reloadTable();
}

void DeviceDownMenuView::removed(const QList<std::shared_ptr<Product>> &rows, const std::shared_ptr<Product> &selection)
{
    m_dataArr = rows;
    m_selected = selection;
    reloadTable();
    reloadConnectStatus();
}

void DeviceDownMenuView::recomputeHeight()
{
    // For example, 3 printers give 3.2 rows, which opens to lround(3.2 × 42) = 134 points. Ten
    // printers are capped at 6.2 rows, which is 260 points.
    m_contentHeight = m_dataArr.size() <= 6 ? m_dataArr.size() + 0.2 : 6.2;
}

void DeviceDownMenuView::reloadConnectStatusByName(const std::optional<QString> &name)
{
    // Only when PrinterRows::addRecent returns true are the height and flags redone. The last
    // product whose name matches becomes m_selected.
    if (PrinterRows::addRecent(m_dataArr)) {
        recomputeHeight();
        for (const auto &p : m_dataArr) {
            const bool named = name && p->productName() == name;
            p->setIsSelected(named);
            if (named)
                m_selected = p;
        }
        reloadTable();
    }
    // The hint shows exactly when the list is empty, and the arrow exactly when it is not.
    m_noPrinter->setVisible(m_dataArr.isEmpty());
    m_arrow->setVisible(!m_dataArr.isEmpty());
    reloadConnectStatus();
}

void DeviceDownMenuView::reloadConnectStatus()
{
    recomputeHeight();
    const std::shared_ptr<Product> &printer = m_selected;
    if (printer) {
        PrinterRows::show(*printer, m_state, m_bleMark, m_name, m_picture);
    }
    // The app-wide "any device connected" flag follows only the selected printer.
    MenuHelper::shared().setIsConnectAnyDevice(printer && printer->deviceIsConnected());
    // All flags are cleared and then only m_selected is flagged, so at most one product is marked.
    // m_selected may also lie outside m_dataArr.
    for (const auto &p : m_dataArr)
        p->setIsSelected(false);
    if (printer)
        printer->setIsSelected(true);
    setAccessibleName(shownText());
    layoutParts();
}

void DeviceDownMenuView::reloadTable()
{
    // Until setUpContentView has built the rows widget there are no cells to sync.
    if (!m_rows)
        return;
    // Cells are reused: surplus ones are deleted from the end and missing ones appended. Each
    // cell's row is looked up with indexOf at click time, so it stays correct after the list
    // shrinks.
    while (m_cells.size() > m_dataArr.size())
        delete m_cells.takeLast();
    while (m_cells.size() < m_dataArr.size()) {
        auto *cell = new SLBottomBarCell(m_rows);
        cell->setCellColor(Theme::Panel.color());
        connect(cell, &SLBottomBarCell::chosen, this, [this, cell] { chooseRow(int(m_cells.indexOf(cell))); });
        connect(cell, &SLBottomBarCell::dismissRequested, this, &DeviceDownMenuView::dismiss);
        cell->show();
        m_cells << cell;
    }
    for (qsizetype i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setProduct(m_dataArr[i]);
    layoutParts();
}

void DeviceDownMenuView::clickDeviceBtn()
{
    // With the hint showing or no printers, a click does nothing.
    if (noPrinterShown() || m_dataArr.isEmpty())
        return;
    setUpContentView();
    QWidget *o = owner();
    if (!m_container || !o)
        return;
    // A second click on the bar closes an open list.
    if (isOpen()) {
        dismiss();
        return;
    }
    m_arrow->setPlaceholder(QStringLiteral("下箭头-白-20"));
    // The bar's rectangle in owner coordinates, so the list appears right under it.
    const QRect b(mapTo(o, QPoint(0, 0)), size());
    reloadTable();
    if (m_disMissBtn) {
        // The dismiss button is moved onto the owner and covers all of it, so a click outside the
        // list closes the list. It is raised before the container so the list stays above it.
        m_disMissBtn->setParent(o);
        m_disMissBtn->setGeometry(o->rect());
        m_disMissBtn->show();
        m_disMissBtn->raise();
    }
    // The list starts with zero height at the bar's bottom edge and is animated to its open height
    // over 0.2.
    m_container->setGeometry(b.x(), b.y() + b.height(), b.width(), 0);
    m_container->show();
    m_container->raise();
    const QRect open(b.x(), b.y() + b.height(), b.width(), int(std::lround(m_contentHeight * kRowHeight)));
    View::moveAnimationWithView(m_container, open, 0.2);
    layoutParts();
    // Focus goes to the last flagged row, else row 0. After reloadTable, m_cells matches m_dataArr
    // in size, so focusRow is in range.
    int focusRow = 0;
    for (qsizetype i = 0; i < m_dataArr.size(); ++i)
        if (m_dataArr[i]->isSelected())
            focusRow = int(i);
    if (!m_cells.isEmpty())
        m_cells[focusRow]->setFocus();
}

void DeviceDownMenuView::dismiss()
{
    m_arrow->setPlaceholder(QStringLiteral("右箭头-白-20"));
    if (m_container)
        m_container->hide();
    if (m_disMissBtn)
        m_disMissBtn->hide();
}

void DeviceDownMenuView::chooseRow(int row)
{
    // Out-of-range rows are ignored.
    if (row < 0 || row >= m_dataArr.size())
        return;
    const std::shared_ptr<Product> chosen = m_dataArr[row];
    m_selected = chosen;
    for (const auto &p : m_dataArr)
        p->setIsSelected(false);
    chosen->setIsSelected(true);
    // The list closes and the bar and cells refresh before the owner's callback runs. Focus then
    // returns to the bar's button.
    dismiss();
    reloadConnectStatus();
    reloadTable();
    if (m_callBack)
        m_callBack(chosen);
    m_hit->setFocus();
}

void DeviceDownMenuView::layoutParts()
{
    m_picture->setGeometry(6, 6, 30, 30);
    // The text starts at 42: a 6-point margin, the 30-point picture and a 6-point gap.
    const int left = 6 + 30 + 6;
    const int nameH = m_name->fontMetrics().height();
    const int stateH = m_state->fontMetrics().height();
    const int textW = qMax(0, width() - left - 30);
    // The two lines share the 42-point button: name at the top, state at the bottom.
    m_name->setGeometry(left, 2, textW, nameH);
    const int stateTop = height() - 2 - stateH;
    // The 12-point Bluetooth mark is centred on the state line. While it shows, the state text
    // moves 15 points to the right.
    m_bleMark->setGeometry(left, stateTop + (stateH - 12) / 2, 12, 12);
    const int stateLeft = m_bleMark->isHidden() ? left : left + 12 + 3;
    m_state->setGeometry(stateLeft, stateTop, qMax(0, width() - stateLeft - 30), stateH);
    // The bar's width is the window's: a narrow window shows the hint's
    // start, and the whole hint as a tip.
    // A smaller size first, so the hint is read whole wherever it can be.
    const QString hint = DzLanguage::stringForKey("请安装驱动/连接打印机...");
    // Without a printer there is no arrow: the hint has the bar's width.
    const int hintW = qMax(0, width() - 8 - (m_arrow->isHidden() ? 8 : 30));
    // The hint's font drops in 0.5-point steps from the language size down to 9 until the hint
    // fits. If nothing fits, the loop exits with the font still at 9.
    QFont hintFont = m_noPrinter->font();
    for (double points = noPrinterFontSize(); points >= 9; points -= 0.5) {
        hintFont.setPointSizeF(points);
        if (QFontMetrics(hintFont).horizontalAdvance(hint) <= hintW)
            break;
    }
    m_noPrinter->setFont(hintFont);
    const int noH = m_noPrinter->fontMetrics().height();
    m_noPrinter->setGeometry(8, (height() - noH) / 2, hintW, noH);
    // At 9 points a hint that still does not fit is elided, and the full hint becomes the label's
    // tooltip.
    const bool fits = m_noPrinter->fontMetrics().horizontalAdvance(hint) <= m_noPrinter->width();
    m_noPrinter->setText(fits ? hint : m_noPrinter->fontMetrics().elidedText(hint, Qt::ElideRight, m_noPrinter->width()));
    m_noPrinter->setToolTip(fits ? QString() : hint);
    // The button over the bar is what the pointer meets: its tip says what
    // the bar says, and what a click does.
    m_hit->setToolTip(m_noPrinter->isHidden()
                          ? DzLanguage::stringForKey("选择打印机")
                          : QStringLiteral("%1\n%2").arg(hint, DzLanguage::stringForKey("选择打印机")));
    m_arrow->setGeometry(width() - 8 - 15, (height() - 15) / 2, 15, 15);
    // The hit button covers the whole bar and is raised, so it receives every click.
    m_hit->setGeometry(rect());
    m_hit->raise();

    // Everything below lays out the list, which exists only after setUpContentView.
    if (!m_container || !m_scroll)
        return;
    // The list body has its open size while the container grows over it.
    const int w = m_container->width();
    // The scroll area always has its full open height; the animation grows the container over it.
    m_scroll->setGeometry(0, 0, w, int(std::lround(m_contentHeight * kRowHeight)));
    m_rows->resize(w, int(m_cells.size() * kRowHeight));
    // The check mark sits 22 points from the right of the bar. The container has the bar's width,
    // so a 300-point bar puts it at x 278 in every cell.
    const QRect check(width() - 22, (height() - 15) / 2, 15, 15);
    for (qsizetype i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->setGeometry(0, int(i * kRowHeight), w, int(kRowHeight));
        m_cells[i]->setCheckMarkFrame(check);
    }
}

void DeviceDownMenuView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // Every resize redoes the hint fitting and the list geometry.
    layoutParts();
}
