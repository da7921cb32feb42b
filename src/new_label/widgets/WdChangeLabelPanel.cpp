/*
 * Edits the size of the label being edited: width and height in the current unit, a swap button,
 * an automatic-height switch for continuous paper, the print direction and a 180-degree turn, with
 * a confirm button. setUpDefaultWidth fills m_filled and m_current from the label and the given
 * size; each edit changes m_current, and canNext asks LabelSizeRules whether the two differ
 * enough, with valid text, to enable confirm. doneAction commits the typed text, calls the host
 * and then changeLabelSize, which writes all values, the re-fit edge-attached borders and the PDF
 * pages' rectangles as one undo group. Three notifications re-read the label's shape and paper
 * type, which decide which rows show and where they sit; when a "J27" printer is connected,
 * resetJ27 lays a veil over the panel that swallows its clicks.
 */
#include "new_label/widgets/WdChangeLabelPanel.h"

#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "document/WdRect.h"
#include "elements/WdBorderObject.h"
#include "label/WdLabel.h"
#include "new_label/LabelSizeRules.h"
#include "new_label/widgets/NewLabelLook.h"
#include "platform/NotificationCenter.h"
#include "printer/Product.h"
#include "ui/ImageButton.h"
#include "ui/PreNextBtn.h"
#include "ui/SLTextField.h"
#include "ui/Theme.h"
#include "ui/UsageTag.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"
#include "util/StringExt.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Points from the panel's left edge to every row and from its top to the title.
constexpr double kChangeLabelPanelEdge = 12;
// One rectangle shared by each input's background box, its range hint and its text field.
constexpr int kBoxW = 78, kBoxH = 24;
// Room for the unit label to the right of each box.
constexpr int kUnitW = 33;
constexpr int kChangeLabelPanelImage = 33;
// The confirm button is at least this wide and sits kDoneRight points from the panel's right edge.
constexpr int kDoneW = 66, kDoneH = 24;
constexpr double kDoneRight = 21;

// Both are posted by changeLabelSize; listeners subscribe by these exact strings.
const QString kDidChangeLabelHeight = QStringLiteral("kDidChangeLabelHeightNotic");
const QString kChangeTagWidthHeight = QStringLiteral("kChangeTagWidthHeightNotic");

// The panel is laid out in points of its fixed 375-point width: its texts
// take pixel sizes, so that their heights do not depend on the screen's DPI.
QFont pixelFont(double size)
{
    QFont f;
    f.setPixelSize(qRound(size));
    return f;
}

QLabel *textLabel(QWidget *parent, const QString &value, double size, const QString &name)
{
    // NewLabelLook::text makes the label; its font is then replaced by a pixel size, and
    // adjustSize fits the label to it before any layout reads its geometry.
    QLabel *label = NewLabelLook::text(parent, value, 12, name);
    label->setFont(pixelFont(size));
    label->adjustSize();
    return label;
}

QRect rounded(double x, double y, double w, double h)
{
    // Each value is rounded alone: x 10.5 and w 20.5 give 11 and 21, so the right edge lands at 32
    // rather than 31.
    return QRect(qRound(x), qRound(y), qRound(w), qRound(h));
}

// Where an edge-attached border sits; values, so that later in-place turns
// of the element's rectangle cannot change what undo brings back.
struct Placement {
    float orientation = 0;
    bool hasRect = false;
    double x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Placement &o) const
    {
        // Exact comparison; refitBorders uses it to skip borders that already sit where they
        // should.
        return orientation == o.orientation && hasRect == o.hasRect && x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

Placement placementOf(const WdBorderObject &border)
{
    Placement p;
    p.orientation = border.orientation();
    // A border without a rectangle keeps hasRect false, and placeBorder then only turns it.
    if (const WdRectPtr &r = border.rect()) {
        p.hasRect = true;
        p.x = r->x();
        p.y = r->y();
        p.w = r->width();
        p.h = r->height();
    }
    return p;
}

// Applies `to` and records the way back on the label's history.
void placeBorder(const QPointer<WdLabel> &label, const WdObjectRef &ref, const Placement &to, const Placement &back)
{
    auto *border = qobject_cast<WdBorderObject *>(ref.get());
    if (!label || !border)
        return;
    // The scope lives until the function returns, so the step registered below falls inside it.
    DzUndo::LabelScope scope(label.data());
    // The rectangle comes whole: the old one must not be quarter-turned first.
    border->setOldOrientation(to.orientation);
    border->setOrientation(to.orientation);
    if (to.hasRect) {
        const WdRectPtr r = WdRect::rectWithX(to.x, to.y, to.w, to.h);
        border->setTranRect(r);
        border->setRect(r);
    }
    // The closure swaps its arguments, so undo runs placeBorder back to `back` and registers the
    // redo in turn. The label is held by QPointer and the border by reference, so either being
    // gone makes the step do nothing.
    DzUndo::registerStep([label, ref, to, back] { placeBorder(label, ref, back, to); });
}

// The rectangles of the label's PDF pages, which a size change re-fits.
using PageRects = QList<QPair<WdObjectRef, QRectF>>;

PageRects pageRects(const WdLabel &label)
{
    PageRects list;
    for (const auto &e : label.children_()) {
        // Only children that inherit WdPDF and have a rectangle are taken.
        if (e && e->inherits("WdPDF") && e->rect()) {
            const WdRect &r = *e->rect();
            list.append({WdObjectRef(e), QRectF(r.x(), r.y(), r.width(), r.height())});
        }
    }
    return list;
}

// Applies `to` (model and drawn rectangle) and records the way back.
void placePages(const QPointer<WdLabel> &label, const PageRects &to, const PageRects &back)
{
    if (!label)
        return;
    DzUndo::LabelScope scope(label.data());
    for (const auto &[ref, r] : to) {
        // Elements that are gone or are not WdRectObject are skipped; the others get the rectangle
        // in both the model and the drawn one.
        if (WdObject *e = ref.get(); auto *element = qobject_cast<WdRectObject *>(e)) {
            const WdRectPtr rect = WdRect::rectWithX(r.x(), r.y(), r.width(), r.height());
            element->setRect(rect);
            element->setTranRect(rect);
        }
    }
    // Same swapping pattern as placeBorder: each run registers its own reverse.
    DzUndo::registerStep([label, to, back] { placePages(label, back, to); });
}

using BorderSnapshot = QList<QPair<WdObjectRef, Placement>>;

BorderSnapshot edgeBorders(const WdLabel &label)
{
    BorderSnapshot list;
    for (const auto &e : label.children_()) {
        auto *border = qobject_cast<WdBorderObject *>(e.get());
        // Only edge-attached borders are snapshot; other borders are left alone by a size change.
        if (border && border->isAttachLabelEdge())
            list.append({WdObjectRef(e), placementOf(*border)});
    }
    return list;
}

// Every edge-attached border takes the angle and the label's drawn size;
// undo brings back where each was before `before` was taken.
void refitBorders(WdLabel &label, int angle, const BorderSnapshot &before)
{
    // Guarded so that undo steps built from it do nothing once the label is deleted.
    QPointer<WdLabel> guarded(&label);
    Placement to;
    to.orientation = float(angle);
    to.hasRect = true;
    // The target rectangle starts at 0, 0 and has the label's drawn size.
    to.w = label.trueLabelWidth();
    to.h = label.trueLabelHeight();
    for (const auto &[ref, from] : before) {
        auto *border = qobject_cast<WdBorderObject *>(ref.get());
        // A border may have been removed or detached since the snapshot.
        if (!border || !border->isAttachLabelEdge())
            continue;
        // Nothing is recorded when both the snapshot and the border now already match: a border at
        // angle 0 with the label's full size stays untouched under a vertical size change.
        if (from == to && placementOf(*border) == to)
            continue;
        // Undo returns to the snapshot, taken before the size change, not to the border's state at
        // this moment.
        placeBorder(guarded, ref, to, from);
    }
}

bool connectedIsJ27()
{
    const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
    // True only for a connected device whose product name is exactly "J27"; no device or no name
    // gives false.
    return device && device->productName().value_or(QString()) == QLatin1String("J27");
}

void setOpacity(QWidget *widget, double opacity)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    // At full opacity the effect is removed rather than left at 1.
    if (opacity >= 1.0) {
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        // Parented to the widget; the widget takes ownership once it is set as its effect.
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace

// ---- J27TouchView ----

J27TouchView::J27TouchView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("j27View"));
    // With this attribute and every press, release and double click accepted, clicks on the veil
    // never reach the panel under it, nor its own mousePressEvent that commits typed values.
    setAttribute(Qt::WA_NoMousePropagation);
}

void J27TouchView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor veil = Theme::Black.color();
    // A 30 % black tint over the whole panel.
    veil.setAlphaF(0.3);
    painter.fillRect(rect(), veil);
}

void J27TouchView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void J27TouchView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void J27TouchView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

// ---- WdChangeLabelPanel ----

WdChangeLabelPanel::WdChangeLabelPanel(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("changeLabelPanel"));
    // The shape and automatic height are read before any view is built, so the first layout
    // matches; with no label being edited the defaults stay.
    if (const WdLabel *label = MenuHelper::shared().editLabel()) {
        m_makeToBoundsType = label->masksToBoundsType();
        m_current.autoHeight = label->isAutoHeight();
    }
    NotificationCenter &center = NotificationCenter::shared();
    // Any of these three notifications makes the panel re-read the label's shape and paper type.
    for (const char *name : {"SLCreateLabelNotic", "SelectedTabIndexNotic", "SLAttachedDeviceListNotic"})
        center.addObserver(this, QString::fromLatin1(name), [this](const Notification &) { reloadData(); });
    setUpView();
}

WdChangeLabelPanel::~WdChangeLabelPanel() = default;

void WdChangeLabelPanel::setLimitsForUnit()
{
    m_isMm = MenuHelper::shared().isMmUnit();
    const LabelSizeRules::Limits lim = LabelSizeRules::limits(m_isMm);
    m_wMin = lim.wMin;
    m_wMax = lim.wMax;
    m_hMin = lim.hMin;
    m_hMax = lim.hMax;
}

void WdChangeLabelPanel::setUpView()
{
    // Limits come first: reloadContent, run at the end of setUpLabelSizeView, writes them into the
    // range hints.
    setLimitsForUnit();
    setUpLabelSizeView();
    reloadData();
}

void WdChangeLabelPanel::setUpLabelSizeView()
{
    m_labelSizeView = new SLBaseView(this);
    m_labelSizeView->setObjectName(QStringLiteral("labelSizeView"));
    m_labelSizeView->setLayerBackground(Theme::ToolBar.color());
    QWidget *v = m_labelSizeView;

    m_tagInfoLabel = textLabel(v, DzLanguage::stringForKey(QStringLiteral("标签信息")), 15,
                                        QStringLiteral("tagInfoLabel"));

    auto box = [v](const QString &name) {
        auto *b = new SLBaseView(v);
        b->setObjectName(name);
        b->layer().background = Theme::Panel.color();
        b->layer().cornerRadius = 2;
        return b;
    };
    auto hint = [v](const QString &name) {
        QLabel *label = textLabel(v, QString(), 12, name);
        NewLabelLook::setTextColor(label, Theme::Placeholder);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        return label;
    };
    auto unit = [v](const QString &name) {
        QLabel *label = textLabel(v, QStringLiteral("mm"), 12, name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    // textEdited fires only for typing, not for setText, so the rewrites in controlTextDidChange
    // do not loop; leaving a field normalises both texts, and Return confirms.
    auto field = [this, v](const QString &name, QLabel *hintLabel) {
        auto *f = new SLTextField(v);
        f->setObjectName(name);
        f->setFont(pixelFont(12));
        f->setAlignment(Qt::AlignCenter);
        f->setPlacolderLabel(hintLabel);
        connect(f, &QLineEdit::textEdited, this, [this, f] { controlTextDidChange(f); });
        connect(f, &QLineEdit::editingFinished, this, [this] { resetTextString(); });
        connect(f, &QLineEdit::returnPressed, this, [this] { doneAction(); });
        return f;
    };

    // Width row.
    m_firstTitleLabel = textLabel(v, DzLanguage::stringForKey(QStringLiteral("宽度")), 12,
                                           QStringLiteral("firstTitleLabel"));
    m_printWidthView = box(QStringLiteral("printWidthView"));
    m_mmLabel0 = unit(QStringLiteral("mmLabel0"));
    m_placolderLabelOne = hint(QStringLiteral("placolderLabelOne"));
    m_printWTextFiled = field(QStringLiteral("printWTextFiled"), m_placolderLabelOne);

    // Height row.
    m_changeWHBtn = new ImageButton(v);
    m_changeWHBtn->setObjectName(QStringLiteral("changeWHBtn"));
    m_changeWHBtn->setImageName(QStringLiteral("交换"));
    m_changeWHBtn->setToolTip(DzLanguage::stringForKey(QStringLiteral("交换标签的宽度和高度")));
    m_changeWHBtn->setAccessibleName(m_changeWHBtn->toolTip());
    connect(m_changeWHBtn, &SLImageView::clicked, this, &WdChangeLabelPanel::changeWH);
    m_printHLabel = textLabel(v, DzLanguage::stringForKey(QStringLiteral("高度")), 12,
                                       QStringLiteral("printHLabel"));
    m_printHeightView = box(QStringLiteral("printHeightView"));
    m_mmLabel1 = unit(QStringLiteral("mmLabel1"));
    m_placolderLabelTwo = hint(QStringLiteral("placolderLabelTwo"));
    m_printHTextFiled = field(QStringLiteral("printHTextFiled"), m_placolderLabelTwo);
    m_mySwitch = new WdSwitch(v);
    m_mySwitch->setObjectName(QStringLiteral("mySwitch"));
    m_mySwitch->setTintColor(Theme::Primary.color());
    m_mySwitch->setDisabledBorderColor(Theme::SwitchOff.color());
    // Hidden until reloadData finds continuous paper.
    m_mySwitch->hide();
    UsageTag::attach(m_mySwitch, 188);
    connect(m_mySwitch, &QAbstractButton::clicked, this, &WdChangeLabelPanel::switchAction);
    m_autolabel = textLabel(v, DzLanguage::stringForKey(QStringLiteral("自动高度")), 10.5,
                                     QStringLiteral("autolabel"));
    m_autolabel->hide();
    m_mySwitch->setAccessibleName(m_autolabel->text());

    // Direction row.
    m_directionLabel = textLabel(v, DzLanguage::stringForKey(QStringLiteral("方向")), 12,
                                          QStringLiteral("directionLabel"));
    m_verticalBtn = new ImageButton(v);
    m_verticalBtn->setObjectName(QStringLiteral("verticalBtn"));
    m_horizontalBtn = new ImageButton(v);
    m_horizontalBtn->setObjectName(QStringLiteral("horizontalBtn"));
    m_verticalBtn->setToolTip(DzLanguage::stringForKey(QStringLiteral("竖向标签")));
    m_verticalBtn->setAccessibleName(m_verticalBtn->toolTip());
    m_horizontalBtn->setToolTip(DzLanguage::stringForKey(QStringLiteral("横向标签")));
    m_horizontalBtn->setAccessibleName(m_horizontalBtn->toolTip());
    // The pictures count their clicks like tagged push buttons.
    connect(m_verticalBtn, &SLImageView::clicked, this, [this] {
        UsageTag::record(148);
        clickVerticalBtn();
    });
    connect(m_horizontalBtn, &SLImageView::clicked, this, [this] {
        UsageTag::record(149);
        clickHorizontalBtn();
    });
    m_rotate180Switch = new WdSwitch(v);
    m_rotate180Switch->setObjectName(QStringLiteral("rotate180Switch"));
    m_rotate180Switch->setTintColor(Theme::Primary.color());
    m_rotate180Switch->setDisabledBorderColor(Theme::SwitchOff.color());
    UsageTag::attach(m_rotate180Switch, 188);
    connect(m_rotate180Switch, &QAbstractButton::clicked, this, &WdChangeLabelPanel::rotate180Action);
    m_rotateLabel = textLabel(v, DzLanguage::stringForKey(QStringLiteral("旋转180打印")), 12,
                                       QStringLiteral("rotate180Label"));
    m_rotate180Switch->setAccessibleName(m_rotateLabel->text());
    m_doneBtn = new PreNextBtn(v);
    m_doneBtn->setObjectName(QStringLiteral("doneBtn"));
    m_doneBtn->setTitle(DzLanguage::stringForKey(QStringLiteral("确认修改")));
    m_doneBtn->setAccessibleName(m_doneBtn->title());
    m_doneBtn->setHasEnableColor(true);
    m_doneBtn->setFocusPolicy(Qt::StrongFocus);
    connect(m_doneBtn, &SLImageView::clicked, this, &WdChangeLabelPanel::doneAction);
    // The button's state is set once now from the values as constructed; later edits refresh it.
    refreshDoneBtn();

    // Tab goes width, height, auto height, the two directions, the turn, then confirm.
    setTabOrder(m_printWTextFiled, m_printHTextFiled);
    setTabOrder(m_printHTextFiled, m_mySwitch);
    setTabOrder(m_mySwitch, m_verticalBtn);
    setTabOrder(m_verticalBtn, m_horizontalBtn);
    setTabOrder(m_horizontalBtn, m_rotate180Switch);
    setTabOrder(m_rotate180Switch, m_doneBtn);

    // The panel may still be zero wide here; layoutDirectionViewBy falls back to width() and
    // resizeEvent lays everything out again.
    layoutWidthViewBy(false);
    layoutHeightViewBy(false);
    layoutDirectionViewBy(false);
    reloadContent();
}

void WdChangeLabelPanel::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    // The size view fills the panel, and a visible veil is kept over all of it.
    if (m_labelSizeView)
        m_labelSizeView->setGeometry(rect());
    if (m_j27View && !m_j27View->isHidden())
        m_j27View->setGeometry(rect());
    reLayoutSubView();
}

// ---- placement ----

void WdChangeLabelPanel::layoutWidthViewBy(bool)
{
    m_tagInfoLabel->adjustSize();
    // Title at (12, 18); the width caption 18 below it and its box 6 below the caption.
    m_tagInfoLabel->move(qRound(kChangeLabelPanelEdge), 18);
    m_firstTitleLabel->adjustSize();
    m_firstTitleLabel->move(qRound(kChangeLabelPanelEdge), m_tagInfoLabel->geometry().bottom() + 1 + 18);
    const QRect box(qRound(kChangeLabelPanelEdge), m_firstTitleLabel->geometry().bottom() + 1 + 6, kBoxW, kBoxH);
    m_printWidthView->setGeometry(box);
    m_placolderLabelOne->setGeometry(box);
    m_printWTextFiled->setGeometry(box);
    m_mmLabel0->setGeometry(box.right() + 1 + 3, box.y(), kUnitW, kBoxH);
}

void WdChangeLabelPanel::layoutHeightViewBy(bool)
{
    const QRect widthBox = m_printWidthView->geometry();
    const QRect firstTitle = m_firstTitleLabel->geometry();
    m_printHLabel->adjustSize();
    // On continuous paper the height row goes 48 below the width caption's bottom; otherwise it
    // stands beside the width row: a box at x 12 ends at 90, so the caption starts at
    // qRound(160.5) = 161.
    if (m_isContinuousPaper)
        m_printHLabel->move(firstTitle.x(), firstTitle.bottom() + 1 + 48);
    else
        m_printHLabel->move(qRound(widthBox.right() + 1 + 70.5), firstTitle.y());
    const QRect box(m_printHLabel->x(), m_printHLabel->geometry().bottom() + 1 + 6, kBoxW, kBoxH);
    m_printHeightView->setGeometry(box);
    m_placolderLabelTwo->setGeometry(box);
    m_printHTextFiled->setGeometry(box);
    m_mmLabel1->setGeometry(box.right() + 1 + 3, box.y(), kUnitW, kBoxH);
    const double boxCentre = box.y() + kBoxH / 2.0;
    if (m_isContinuousPaper) {
        // A 36 by 21 switch, 24 right of the unit label and centred on the box, with the swap
        // button 7.5 above it.
        const QRect sw = rounded(m_mmLabel1->geometry().right() + 1 + 24, boxCentre - 10.5, 36, 21);
        m_mySwitch->setGeometry(sw);
        m_autolabel->adjustSize();
        // QRect's centre of a 21-high rectangle is top + 10; adding 0.5 centres the caption on the
        // true middle, top + 10.5.
        m_autolabel->move(sw.right() + 1 + 6, qRound(sw.center().y() + 0.5 - m_autolabel->height() / 2.0));
        m_changeWHBtn->setGeometry(rounded(sw.x(), sw.y() - 7.5 - 24, 24, 24));
    } else {
        // Without the switch the swap button sits just right of the width unit label, centred on
        // the box.
        m_changeWHBtn->setGeometry(rounded(m_mmLabel0->geometry().right() + 1 + 1.5, boxCentre - 12, 24, 24));
    }
}

void WdChangeLabelPanel::layoutDirectionViewBy(bool)
{
    // The direction row goes under the lower of the two left-hand boxes: the height box on
    // continuous paper, the width box otherwise.
    const QRect above = m_isContinuousPaper ? m_printHeightView->geometry() : m_printWidthView->geometry();
    m_directionLabel->adjustSize();
    // The caption's bottom is 27 below the box; the pictures start 11.25 below that.
    const int bottom = above.bottom() + 1 + 27;
    m_directionLabel->move(above.x(), bottom - m_directionLabel->height());
    const double top = bottom + 11.25;
    m_verticalBtn->setGeometry(rounded(above.x(), top, kChangeLabelPanelImage, kChangeLabelPanelImage));
    // The pictures stand 24 points apart, measured from the 24-point artwork inside the frame.
    m_horizontalBtn->setGeometry(rounded(above.x() + 24 + 24, top, kChangeLabelPanelImage, kChangeLabelPanelImage));
    const double centre = top + kChangeLabelPanelImage / 2.0;
    // A 45 by 21 switch, 33 right of the horizontal picture's 24-point artwork, centred on the
    // pictures.
    const QRect sw = rounded(m_horizontalBtn->x() + 24 + 33, centre - 10.5, 45, 21);
    m_rotate180Switch->setGeometry(sw);
    // Reset to 12 on every layout, since the shrinking below may have left a smaller size that a
    // wider panel no longer needs.
    m_rotateLabel->setFont(pixelFont(12));
    m_rotateLabel->adjustSize();
    const int captionX = sw.right() + 1 + 6;
    m_rotateLabel->move(captionX, qRound(centre - m_rotateLabel->height() / 2.0));

    // At least 66 wide, wider when its title needs it.
    const int doneW = std::max(kDoneW, m_doneBtn->sizeHint().width());
    // Before the size view has been resized its width is 0, so the panel's own width is used.
    const int panelW = m_labelSizeView->width() > 0 ? m_labelSizeView->width() : width();
    const double doneX = panelW - kDoneRight - doneW;
    // A long caption of the rotate switch leaves no room for the button in
    // its row: the button moves up beside the title.
    if (captionX + m_rotateLabel->width() + 12 > doneX) {
        const double titleCentre = m_tagInfoLabel->y() + m_tagInfoLabel->height() / 2.0;
        m_doneBtn->setGeometry(rounded(doneX, titleCentre - kDoneH / 2.0, doneW, kDoneH));
        // With the button gone from the row, the caption may reach 21 points from the right edge.
        const int room = std::max(0, qRound(panelW - kDoneRight) - captionX);
        // Smaller type before cutting: the whole caption stays readable.
        for (int px = 11; px >= 9 && m_rotateLabel->width() > room; --px) {
            m_rotateLabel->setFont(pixelFont(px));
            m_rotateLabel->adjustSize();
        }
        // Still too wide at 9 pixels: the label is cut to the room and the full text goes into its
        // tooltip.
        if (m_rotateLabel->width() > room) {
            m_rotateLabel->setToolTip(m_rotateLabel->text());
            m_rotateLabel->resize(room, m_rotateLabel->height());
        }
    } else {
        m_doneBtn->setGeometry(rounded(doneX, centre - kDoneH / 2.0, doneW, kDoneH));
    }
}

void WdChangeLabelPanel::reLayoutSubView()
{
    // Layout runs only once the size view exists; before that there are no children to place.
    if (!m_labelSizeView)
        return;
    layoutWidthViewBy(true);
    layoutHeightViewBy(true);
    layoutDirectionViewBy(true);
}

// ---- values ----

WdLabel *WdChangeLabelPanel::filledLabel() const
{
    WdLabel *edited = MenuHelper::shared().editLabel();
    // Null when nothing is edited or when the edited label is not the one setUpDefaultWidth filled
    // the panel from.
    return edited && m_label.data() == edited ? edited : nullptr;
}

void WdChangeLabelPanel::reloadData()
{
    const WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return;
    m_makeToBoundsType = label->masksToBoundsType();
    // Shape type 3 is treated as a circle: only the width, titled as diameter, is asked for, and
    // the height row and swap button are hidden.
    const bool circle = m_makeToBoundsType == 3;
    for (QWidget *w : {static_cast<QWidget *>(m_printHLabel), static_cast<QWidget *>(m_printHeightView),
                       static_cast<QWidget *>(m_mmLabel1), static_cast<QWidget *>(m_placolderLabelTwo),
                       static_cast<QWidget *>(m_printHTextFiled), static_cast<QWidget *>(m_changeWHBtn)})
        w->setVisible(!circle);
    // The height hint shows only over an empty field.
    if (!circle)
        m_placolderLabelTwo->setVisible(m_printHTextFiled->text().isEmpty());
    m_firstTitleLabel->setText(DzLanguage::stringForKey(circle ? QStringLiteral("直径") : QStringLiteral("宽度")));
    m_isContinuousPaper = label->gapType() == WdPropertyLabel::ContinuousPaper;
    m_mySwitch->setVisible(m_isContinuousPaper);
    m_autolabel->setVisible(m_isContinuousPaper);
    reLayoutSubView();
}

void WdChangeLabelPanel::setUpDefaultWidth(double width, double height)
{
    // Runs first so that the paper type and the shape are current before the values and their
    // visibility are set.
    reloadData();
    WdLabel *label = MenuHelper::shared().editLabel();
    m_label = label;
    Values v;
    v.width = width;
    v.height = height;
    // 0 stands for horizontal and 1 for vertical; without a label the panel starts vertical.
    v.direction = label && label->isPrintHorizontal() ? 0 : 1;
    v.autoHeight = label && label->isAutoHeight();
    v.rotate180 = label && label->isRotate180();
    m_current = v;
    // Both copies start equal; canNext compares them to decide whether confirm may be pressed.
    m_filled = v;
    // Read again because the unit may have changed since construction.
    setLimitsForUnit();
    const bool comma = MenuHelper::usesDecimalComma();
    // The sizes arrive in millimetres and are converted to inches before formatting when that unit
    // is in use.
    const auto shown = [this, comma](double mm) {
        return LabelSizeRules::format(m_isMm ? mm : MenuHelper::InchesFromMM(mm), m_isMm, comma);
    };
    m_printWTextFiled->setText(shown(width));
    m_printHTextFiled->setText(shown(height));
    resetTextString();
    resetTextFiled();
    reloadLabelDirectionView();
    reloadContent();
    m_mySwitch->setVisible(m_isContinuousPaper);
    m_autolabel->setVisible(m_isContinuousPaper);
    refreshDoneBtn();
}

void WdChangeLabelPanel::resetTextString()
{
    const bool comma = MenuHelper::usesDecimalComma();
    // Empty fields stay empty; a filled one is rewritten by endEditing within its limits in the
    // current unit.
    if (!m_printWTextFiled->text().isEmpty())
        m_printWTextFiled->setText(
            LabelSizeRules::endEditing(m_printWTextFiled->text(), m_wMin, m_wMax, m_isMm, comma));
    if (!m_printHTextFiled->text().isEmpty())
        m_printHTextFiled->setText(
            LabelSizeRules::endEditing(m_printHTextFiled->text(), m_hMin, m_hMax, m_isMm, comma));
}

void WdChangeLabelPanel::resetTextFiled()
{
    m_placolderLabelOne->setVisible(m_printWTextFiled->text().isEmpty());
    // The height hint never shows for a circle, whose height row is hidden.
    m_placolderLabelTwo->setVisible(m_makeToBoundsType != 3 && m_printHTextFiled->text().isEmpty());
    m_printWTextFiled->setPlachordColor(Theme::Clear.color());
    m_printHTextFiled->setPlachordColor(Theme::Clear.color());
}

void WdChangeLabelPanel::calculatWH()
{
    // Converts both typed texts to millimetres, the circle flag deciding how the height is taken.
    const QSizeF mm = LabelSizeRules::panelSizeMM(m_printWTextFiled->text(), m_printHTextFiled->text(), m_isMm,
                                                  m_makeToBoundsType == 3);
    m_current.width = mm.width();
    m_current.height = mm.height();
    refreshDoneBtn();
}

bool WdChangeLabelPanel::canNext() const
{
    const auto state = [](const Values &v) {
        return LabelSizeRules::PanelState{v.width, v.height, v.direction, v.autoHeight, v.rotate180};
    };
    return LabelSizeRules::canConfirm(state(m_filled), state(m_current), m_printWTextFiled->text().isEmpty(),
                                      m_printHTextFiled->text().isEmpty(), m_makeToBoundsType == 3,
                                      m_isContinuousPaper);
}

void WdChangeLabelPanel::refreshDoneBtn()
{
    const bool ok = canNext();
    m_doneBtn->setEnable(ok);
    // Shown disabled is disabled: no click and no focus reach it.
    m_doneBtn->setEnabled(ok);
}

void WdChangeLabelPanel::controlTextDidChange(SLTextField *edited)
{
    for (SLTextField *f : {m_printWTextFiled, m_printHTextFiled}) {
        // filterTyping returns a text only when it must be rewritten; both fields are checked on
        // every edit.
        if (const std::optional<QString> fixed = LabelSizeRules::filterTyping(f->text()))
            f->setText(*fixed);
    }
    if (QLabel *hint = edited->placolderLabel())
        hint->setVisible(edited->text().isEmpty() && !edited->hasFocus());
    calculatWH();
    if (m_textChangeCallBack)
        m_textChangeCallBack();
}

void WdChangeLabelPanel::reloadContent()
{
    // Automatic height dims the height box and its unit to half and turns the height field off.
    const double heightAlpha = m_current.autoHeight ? 0.5 : 1.0;
    setOpacity(m_printHeightView, heightAlpha);
    setOpacity(m_mmLabel1, heightAlpha);
    m_printHTextFiled->setEnabled(!m_current.autoHeight);
    m_mySwitch->setChecked(m_current.autoHeight);

    const WdLabel *label = MenuHelper::shared().editLabel();
    const std::shared_ptr<Product> &device = MenuHelper::shared().connectDevice();
    // Continuous paper on a device of instruction type 2 and a label with consumable information:
    // the width field is locked.
    const bool rollSetsWidth = m_isContinuousPaper && device
                               && String::intValue(device->instructionType().value_or(QString())) == 2 && label
                               && label->consumableInfo();
    if (rollSetsWidth) {
        m_printWTextFiled->setEnabled(false);
    } else {
        m_printWTextFiled->setEnabled(true);
        m_printHTextFiled->setEnabled(true);
        m_mySwitch->setEnabled(true);
    }
    m_rotate180Switch->setChecked(m_current.rotate180);

    // Units and range hints follow the unit read by setLimitsForUnit.
    const QString unit = m_isMm ? QStringLiteral("mm") : QStringLiteral("in");
    m_mmLabel0->setText(unit);
    m_mmLabel1->setText(unit);
    const bool comma = MenuHelper::usesDecimalComma();
    m_placolderLabelOne->setText(LabelSizeRules::rangeText(m_wMin, m_wMax, m_isMm, comma));
    m_placolderLabelTwo->setText(LabelSizeRules::rangeText(m_hMin, m_hMax, m_isMm, comma));
    refreshDoneBtn();
}

void WdChangeLabelPanel::reloadLabelDirectionView()
{
    // Each picture swaps between its selected and unselected artwork.
    const bool vertical = m_current.direction == 1;
    m_horizontalBtn->setImageName(vertical ? QStringLiteral("标签方向-横向-未选中") : QStringLiteral("标签方向-横向-选中"));
    m_verticalBtn->setImageName(vertical ? QStringLiteral("标签方向-竖向-选中") : QStringLiteral("标签方向-竖向-未选中"));
}

// ---- actions ----

void WdChangeLabelPanel::commitTypedValues()
{
    // Normalise the texts first, so the sizes, the host and the hints all see the final values.
    resetTextString();
    calculatWH();
    if (m_textChangeCallBack)
        m_textChangeCallBack();
    resetTextFiled();
}

void WdChangeLabelPanel::changeWH()
{
    const QString w = m_printWTextFiled->text(), h = m_printHTextFiled->text();
    // Swapping needs both values; with either field empty nothing changes.
    if (w.isEmpty() || h.isEmpty())
        return;
    m_printWTextFiled->setText(h);
    m_printHTextFiled->setText(w);
    commitTypedValues();
}

void WdChangeLabelPanel::switchAction()
{
    m_current.autoHeight = m_mySwitch->checked();
    reloadContent();
    calculatWH();
    if (m_textChangeCallBack)
        m_textChangeCallBack();
}

void WdChangeLabelPanel::rotate180Action()
{
    // The turn changes no size, so only the confirm button is refreshed.
    m_current.rotate180 = m_rotate180Switch->checked();
    refreshDoneBtn();
}

void WdChangeLabelPanel::clickHorizontalBtn()
{
    // The typed width and height stay as they are; only the stored direction and the pictures
    // change.
    m_current.direction = 0;
    reloadLabelDirectionView();
    calculatWH();
    resetTextFiled();
    refreshDoneBtn();
}

void WdChangeLabelPanel::clickVerticalBtn()
{
    m_current.direction = 1;
    reloadLabelDirectionView();
    calculatWH();
    resetTextFiled();
    refreshDoneBtn();
}

void WdChangeLabelPanel::doneAction()
{
    // Typed text that was never finished counts, as if the field had been left.
    commitTypedValues();
    if (!canNext())
        return;
    // The label the values were meant for was closed or left: nothing to apply.
    const bool labelGone = !filledLabel();
    if (m_doneCallBack)
        m_doneCallBack();
    if (!labelGone)
        changeLabelSize();
}

void WdChangeLabelPanel::changeLabelSize()
{
    WdLabel *label = filledLabel();
    if (!label)
        return;
    DzUndo::LabelScope scope(label);
    // Taken before any change, so undoing the refits returns the borders to where they were.
    const BorderSnapshot borders = edgeBorders(*label);
    const double w = m_current.width, h = m_current.height;
    // The automatic height, the size, the direction, the turn and the border
    // re-fits are one step: one undo takes all of it back.
    const bool opened = !label->openGroup();
    if (opened)
        DzUndo::openGroup();
    const WdObjectRef self(label);
    // The pages' rectangles come back with the step. Recorded first, so that
    // undo puts them back after the label's size (whose change re-fits them).
    const QPointer<WdLabel> guarded(label);
    const PageRects pagesBefore = pageRects(*label);
    // Filled at the end; the step registered now reads it when undo runs, so redo gets the pages'
    // final rectangles.
    auto pagesAfter = std::make_shared<PageRects>();
    // No PDF pages, no step.
    if (!pagesBefore.isEmpty())
        DzUndo::registerStep([guarded, pagesBefore, pagesAfter] { placePages(guarded, pagesBefore, *pagesAfter); });
    DzUndo::begin();
    // One begin/end block records the seven properties; the drawn size takes the same width and
    // height as the stored one.
    DzUndo::addUndoObject(self, m_current.autoHeight, QStringLiteral("isAutoHeight"));
    DzUndo::addUndoObject(self, w, QStringLiteral("labelWidth"));
    DzUndo::addUndoObject(self, m_current.direction == 0, QStringLiteral("isPrintHorizontal"));
    DzUndo::addUndoObject(self, h, QStringLiteral("labelHeight"));
    DzUndo::addUndoObject(self, m_current.rotate180, QStringLiteral("isRotate180"));
    DzUndo::addUndoObject(self, w, QStringLiteral("tranLabelWidth"));
    DzUndo::addUndoObject(self, h, QStringLiteral("tranLabelHeight"));
    DzUndo::end();

    NotificationCenter &center = NotificationCenter::shared();
    // Posted once after the size is set, and the second name again after any height fitting.
    center.post(kDidChangeLabelHeight);
    center.post(kChangeTagWidthHeight);
    if (m_current.autoHeight) {
        label->autoChangeLabel(true);
        // The fitted length joins the step, so redo gives it back too.
        const double fitted = label->tranLabelHeight();
        // Put back to h first so the recorded change runs from h to the fitted value, e.g. h 40
        // and a fit of 55.
        if (fitted != h) {
            label->setTranLabelHeight(h);
            DzUndo::begin();
            DzUndo::addUndoObject(self, fitted, QStringLiteral("tranLabelHeight"));
            DzUndo::end();
        }
    }
    center.post(kChangeTagWidthHeight);
    // A horizontal label turns its borders by 90 degrees, a vertical one leaves them at 0.
    refitBorders(*label, m_current.direction == 0 ? 90 : 0, borders);
    *pagesAfter = pageRects(*label);
    // Closes only the group this call opened.
    if (opened)
        DzUndo::closeGroup();
}

void WdChangeLabelPanel::resetBorderObjBy(int angle)
{
    // Refits to the label's current size with no size change; undo returns each border to where it
    // is now.
    WdLabel *label = MenuHelper::shared().editLabel();
    if (!label)
        return;
    DzUndo::LabelScope scope(label);
    refitBorders(*label, angle, edgeBorders(*label));
}

// ---- the veil of the "J27" model ----

J27TouchView *WdChangeLabelPanel::j27View()
{
    // Created once, hidden, on first use.
    if (!m_j27View) {
        m_j27View = new J27TouchView(this);
        m_j27View->hide();
    }
    return m_j27View;
}

bool WdChangeLabelPanel::isVeiled() const
{
    return m_j27View && !m_j27View->isHidden();
}

void WdChangeLabelPanel::resetJ27()
{
    if (m_j27View)
        m_j27View->hide();
    // Decided again on every call from the device connected now.
    const bool veiled = connectedIsJ27();
    // Under the veil the keyboard cannot reach the panel either.
    m_labelSizeView->setEnabled(!veiled);
    if (!veiled)
        return;
    J27TouchView *veil = j27View();
    // Sized when shown; resizeEvent keeps it covering the panel while it is visible.
    veil->setGeometry(rect());
    veil->show();
    // Raised so it lies above the size view and catches its clicks.
    veil->raise();
}

// ---- events ----

void WdChangeLabelPanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // A click on the panel's bare area drops focus from a size field and commits what was typed.
    if (QWidget *focused = focusWidget(); focused == m_printWTextFiled || focused == m_printHTextFiled)
        focused->clearFocus();
    commitTypedValues();
}

void WdChangeLabelPanel::mouseMoveEvent(QMouseEvent *event)
{
    // Moves and releases stop at the panel instead of reaching its parent.
    event->accept();
}

void WdChangeLabelPanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void WdChangeLabelPanel::showEvent(QShowEvent *event)
{
    SLBaseView::showEvent(event);
    UsageTag::record(227);
}
