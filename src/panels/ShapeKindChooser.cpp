/*
 * Supplies the shape and line kinds with their names, draws the thumbnails, and builds the palette
 * rows that choose a kind. Each palette item shows a thumbnail widget and defers a single click
 * with a timer, so a double click can insert instead of choose. A chooser row covers a contiguous
 * range of kinds with one grid row and one item per kind, keeps the chosen kind, and marks the
 * matching item. Choosing reports the kind through a callback, while filling from a label or from
 * defaults only moves the mark.
 */
#include "panels/ShapeKindChooser.h"

#include "document/WdRectObject.h"
#include "label/WdLabel.h"
#include "ui/RecatanlyUseScrollView.h"
#include "panels/PanelRowPieces.h"
#include "platform/NotificationCenter.h"
#include "ui/RectangleCollectionView.h"
#include "ui/SLCollectionView.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStandardItemModel>
#include <algorithm>

namespace ShapeKind {

QString name(qint64 kind)
{
    static const char *const keys[] = {"椭圆", "矩形", "圆角矩形", "等边三角形", "直角三角形",
                                       "菱形", "横线", "竖线",     "上升斜线",   "下降斜线"};
    // The table has ten entries, one for each kind 0..9; any other kind gives an empty string.
    if (kind < 0 || kind > kLastLine)
        return {};
    return DzLanguage::stringForKey(QString::fromUtf8(keys[kind]));
}

std::optional<qint64> fromNotice(const Notification &notice)
{
    bool ok = false;
    // Reads the "object" entry that onDoubleClick posts. A non-numeric value or a kind outside
    // 0..9 gives no kind, and shapes and lines are both accepted.
    const qint64 kind = notice.userInfo.value(QStringLiteral("object")).toLongLong(&ok);
    if (!ok || kind < 0 || kind > kLastLine)
        return std::nullopt;
    return kind;
}

} // namespace ShapeKind

// ---- thumbnail ----

SLRectangleView::SLRectangleView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SLRectangleView"));
    // Mouse events pass through to the palette item underneath, which handles clicks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SLRectangleView::setRectangleType(qint64 kind)
{
    m_rectangleType = kind;
    update();
}

void SLRectangleView::drawKind(QPainter &p, qint64 kind, double W, double H)
{
    constexpr double lw = 1.5;
    // Saved and restored so the caller's painter keeps its pen, brush and hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Theme::Black.color(), lw, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // A one-point margin keeps the stroke inside the box.
    const double x = 1, y = 1, w = W - 2, h = H - 2;
    QPainterPath path;
    // A straight line from its box: along the longer side, inset by half the pen.
    const auto line = [&](double lx, double ly, double lwid, double lhei) {
        path.moveTo(lx + lw / 2, ly + lw / 2);
        // A box narrower than tall draws vertically; otherwise horizontally, so the kind 6 and 7
        // boxes, which are one pen width thin, pick their direction.
        if (lwid < lhei)
            path.lineTo(lx + lw / 2, ly + lhei - lw / 2);
        else
            path.lineTo(lx + lwid - lw / 2, ly + lw / 2);
    };
    const auto oblique = [&](double sx, double sy, double ex, double ey) {
        path.moveTo(sx + lw / 2, sy + lw / 2);
        path.lineTo(ex + lw / 2, ey - lw / 2);
    };
    switch (kind) {
    case 0: {
        // Circle fitted to the shorter side: a 51 × 51 box gives w = 49 and r = 22.5, centred at
        // 25.5.
        const double r = std::min(w, h) / 2 - 2;
        path.addEllipse(QPointF(x + w / 2, y + h / 2), r, r);
        break;
    }
    case 1:
        path.addRect(QRectF(x, y, w, h));
        break;
    case 2: {
        const float left = float(x + 2), top = float(y + 2), right = float(x + w), bottom = float(y + h);
        path.addRoundedRect(QRectF(left, top, right - left, bottom - top), 7.5, 7.5);
        break;
    }
    case 3: // the width is also the base line's height: the drawing of the shape element
        path.moveTo(w / 2, y);
        path.lineTo(x, w);
        path.lineTo(w, w);
        path.closeSubpath();
        break;
    case 4:
        path.moveTo(x, y);
        path.lineTo(x, h);
        path.lineTo(w, h);
        path.closeSubpath();
        break;
    case 5:
        path.moveTo(w / 2, y);
        path.lineTo(x, h / 2);
        path.lineTo(w / 2, h);
        path.lineTo(w, h / 2);
        path.closeSubpath();
        break;
    case 6:
        // For W = 51 this runs from x 1.75 to 49.25 at y = H / 2 + 1.75.
        line(1, H / 2 + 1, W - 2, lw);
        break;
    case 7:
        line(W / 2 + 1, 1, lw, H - 2);
        break;
    case 8:
        oblique(W + 1, 2, 1, H - 1);
        break;
    case 9:
        oblique(1, 1, W - 1, H - 1);
        break;
    // Unknown kinds, including the view's initial -1, leave the path empty, so nothing is drawn.
    default:
        break;
    }
    p.drawPath(path);
    p.restore();
}

void SLRectangleView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    drawKind(p, m_rectangleType, width(), height());
}

// ---- palette item ----

RectangleCollectionItem::RectangleCollectionItem(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RectangleCollectionItem"));
    // The thumbnail covers the whole fixed 51-point item. Strong focus lets Space and Return reach
    // keyPressEvent.
    setFixedSize(51, 51);
    setFocusPolicy(Qt::StrongFocus);
    m_containerView = new SLRectangleView(this);
    m_containerView->setGeometry(0, 0, 51, 51);
    // Single shot: a click calls onClick once, kClickDelayMs after the last press.
    m_doubleClickTimer.setSingleShot(true);
    m_doubleClickTimer.setInterval(kClickDelayMs);
    connect(&m_doubleClickTimer, &QTimer::timeout, this, &RectangleCollectionItem::onClick);
}

void RectangleCollectionItem::setRectangleType(qint64 kind)
{
    m_rectangleType = kind;
    m_containerView->setRectangleType(kind);
    // The tooltip repeats the localized kind name, which is empty for an unknown kind.
    setAccessibleName(ShapeKind::name(kind));
    setToolTip(accessibleName());
}

void RectangleCollectionItem::setSelected(bool selected)
{
    // Skips the repaint when the mark does not change.
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void RectangleCollectionItem::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setFocus(Qt::MouseFocusReason);
    // Restarts: only the last of quick single clicks chooses.
    m_doubleClickTimer.start();
}

void RectangleCollectionItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The press that started the double click left the timer running; stopping it keeps a double
    // click from also choosing.
    m_doubleClickTimer.stop();
    onDoubleClick();
}

void RectangleCollectionItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        onClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        onDoubleClick();
        break;
    default:
        // Other keys go to QWidget's handling.
        QWidget::keyPressEvent(event);
    }
}

void RectangleCollectionItem::onClick()
{
    if (didSelectedCallBack)
        didSelectedCallBack(m_rectangleType);
}

void RectangleCollectionItem::onDoubleClick()
{
    // The kind goes under "object", which is where ShapeKind::fromNotice reads it.
    NotificationCenter::shared().post(QStringLiteral("SLInsertRectangleNotic"), nullptr,
                                      {{QStringLiteral("object"), m_rectangleType}});
}

void RectangleCollectionItem::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // Background box with 2-point corners in the well colour.
    box.addRoundedRect(QRectF(rect()), 2, 2);
    p.fillPath(box, Theme::Well.color());
    if (m_selected) {
        // A 1.5-point frame inside the item's rounded edge.
        QPainterPath inner;
        inner.addRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 1, 1);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Subtracting the inset box from the outer box leaves a ring 1.5 points wide. It is filled
        // without antialiasing.
        p.fillPath(box.subtracted(inner), Theme::Accent.color());
    }
    if (hasFocus()) {
        // Dotted focus mark 3.5 points inside the edge, drawn only while the item has focus.
        p.setPen(QPen(Theme::focusMark(), 1, Qt::DotLine));
        p.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
    }
}

void RectangleCollectionItem::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // Repaint so the focus mark appears or disappears.
    update();
}

void RectangleCollectionItem::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// ---- chooser rows ----

RectanglePropertyOptionCell::RectanglePropertyOptionCell(QWidget *parent)
    : RectanglePropertyOptionCell(0, ShapeKind::kLastShape, "WdRectangle", QStringLiteral("RectanglePropertyOptionCell"),
                                  parent)
{
}

RectanglePropertyOptionCell::RectanglePropertyOptionCell(qint64 firstKind, qint64 lastKind, const char *elementClass,
                                                         const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_firstKind(firstKind)
    , m_elementClass(elementClass)
    , m_lastKind(lastKind)
    , m_rectangleType(firstKind)
{
    setObjectName(name);
    setMinimumWidth(234);
    // The header's expand callback forwards to this row's own expandCllBack, checked at call time
    // so it can be set after construction.
    m_header = new PanelRowHeader(DzLanguage::stringForKey(QStringLiteral("选项")), 210, this);
    m_header->button()->setObjectName(name + QStringLiteral("Expand"));
    m_header->expandCllBack = [this](bool open) {
        if (expandCllBack)
            expandCllBack(open);
    };

    m_groupCollectionView = new RectangleCollectionView(this);
    m_groupCollectionView->setGeometry(24, 36, 204, 145);
    SLCollectionView *grid = m_groupCollectionView->collectionView();
    grid->setBgColor(Theme::Panel);
    grid->setSpacing(6);
    grid->setGridSize(QSize(63, 63));
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setFocusPolicy(Qt::NoFocus);
    m_model = new QStandardItemModel(this);
    // One empty model row per kind; each row only hosts an index widget of 51 points in a 63-point
    // grid cell.
    for (qint64 kind = firstKind; kind <= lastKind; ++kind) {
        auto *entry = new QStandardItem;
        entry->setSizeHint(QSize(51, 51));
        entry->setEditable(false);
        m_model->appendRow(entry);
    }
    grid->setModel(m_model);
    for (qint64 kind = firstKind; kind <= lastKind; ++kind) {
        auto *item = new RectangleCollectionItem;
        item->setObjectName(QStringLiteral("RectangleCollectionItem%1").arg(kind));
        item->setRectangleType(kind);
        item->didSelectedCallBack = [this](qint64 k) { choose(k); };
        // The model row is the kind minus the first kind: in the line row, kind 8 sits in row 2.
        grid->setIndexWidget(m_model->index(int(kind - firstKind), 0), item);
        m_items.append(item);
    }
    // The grid takes the container's width, so three thumbnails share a line.
    grid->setFixedWidth(204);
    // Scroll bars are off, so the whole palette is shown within the row's fixed geometry.
    m_groupCollectionView->scrollview()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_groupCollectionView->scrollview()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_groupCollectionView->scrollview()->setFrameShape(QFrame::NoFrame);
    m_groupCollectionView->scrollview()->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }").arg(Theme::Panel.name()));
    m_groupCollectionView->reloadLayout();
    // Marks the first kind, the initial m_rectangleType.
    reloadMarks();
}

void RectanglePropertyOptionCell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The grid is laid out again each time the row is shown.
    m_groupCollectionView->reloadLayout();
}

bool RectanglePropertyOptionCell::isExpand() const { return m_header->isExpand(); }

QPushButton *RectanglePropertyOptionCell::expandButton() const { return m_header->button(); }

RectangleCollectionItem *RectanglePropertyOptionCell::itemForKind(qint64 kind) const
{
    // The range check guards the index arithmetic; QList::value also returns nullptr past the end.
    return ownsKind(kind) ? m_items.value(int(kind - m_firstKind)) : nullptr;
}

void RectanglePropertyOptionCell::choose(qint64 kind)
{
    m_rectangleType = kind;
    // Marks are moved before the callback runs, so it sees the row already updated.
    reloadMarks();
    if (editRectangleTypeCallBack)
        editRectangleTypeCallBack(kind);
}

void RectanglePropertyOptionCell::reloadMarks()
{
    for (RectangleCollectionItem *item : std::as_const(m_items))
        item->setSelected(item->rectangleType() == m_rectangleType);
}

void RectanglePropertyOptionCell::setupObjPropertyWithEditLabel(WdLabel *label)
{
    if (!label || label->selectedChildren().isEmpty())
        return;
    const auto &last = label->selectedChildren().last();
    // The class check uses the element's class name, so the rectangle row ignores lines and the
    // line row ignores shapes.
    if (!last || !last->inherits(m_elementClass))
        return;
    const qint64 kind = last->property("rectangleType").toLongLong();
    if (!ownsKind(kind))
        return;
    // Only the mark moves; editRectangleTypeCallBack is not called, so filling from a label makes
    // no edit.
    m_rectangleType = kind;
    reloadMarks();
}

void RectanglePropertyOptionCell::setupObjPropertyWithKind(qint64 kind)
{
    if (!ownsKind(kind))
        return;
    m_rectangleType = kind;
    reloadMarks();
}

void RectanglePropertyOptionCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The whole row is painted in the panel colour under the grid.
    p.fillRect(rect(), Theme::Panel.color());
}

// Kinds 6..9, matched against elements of class "WdLine".
LinePropertyOptionCell::LinePropertyOptionCell(QWidget *parent)
    : RectanglePropertyOptionCell(ShapeKind::kFirstLine, ShapeKind::kLastLine, "WdLine",
                                  QStringLiteral("LinePropertyOptionCell"), parent)
{
}
