/*
 * Draws dash samples and offers them in a popover list and a button. `DashLine::pattern` maps a
 * type to dash lengths, and `drawSample` strokes one centred line with it for every row and
 * button. `EditDashLineTypeVC` builds eight rows whose index equals their type. `setDashLineType`
 * marks exactly the matching model and pushes copies to the rows; only `chooseRow` also reports to
 * the callback. `DashLineMenuView` draws its model's sample and passes itself to its callback as
 * the anchor when clicked.
 */
#include "panels/widgets/DashLinePicker.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace DashLine {

// Type 0 and any type outside 1 to 7 give an empty pattern, which `drawSample` strokes as a solid
// line.
QVector<qreal> pattern(qint64 type)
{
    switch (type) {
    case 1: return {3, 3};
    case 2: return {6, 3};
    case 3: return {12, 6};
    case 4: return {6, 3, 18, 3};
    case 5: return {18, 6};
    case 6: return {6, 3, 36, 3};
    case 7: return {36, 3, 6, 3, 6, 3};
    default: return {};
    }
}

void drawSample(QPainter &painter, const QRectF &rect, qint64 type, qreal rightInset)
{
    constexpr qreal width = 3;
    QPen pen(Theme::Text.color(), width);
    pen.setCapStyle(Qt::FlatCap);
    const QVector<qreal> points = pattern(type);
    if (!points.isEmpty()) {
        // Qt counts dash entries in pen widths.
        QVector<qreal> units;
        // Each length is divided by the 3-point width, so {6, 3} becomes {2, 1}: a 6-point dash
        // and a 3-point gap on screen.
        for (qreal p : points)
            units.append(p / width);
        pen.setDashPattern(units);
        // A zero offset starts every sample at the head of its first dash.
        pen.setDashOffset(0);
    }
    // The pen is saved and restored so the dash pen does not carry over into the caller's later
    // drawing, such as the check mark or triangle.
    painter.save();
    painter.setPen(pen);
    const qreal y = rect.top() + rect.height() / 2;
    // For a 210-wide row with inset 38, the line runs from x = 4 to 210 + 1 − 38 = 173, leaving
    // room for the check mark.
    painter.drawLine(QPointF(rect.left() + 4, y), QPointF(rect.right() + 1 - rightInset, y));
    painter.restore();
}

} // namespace DashLine

// ---- list row ----

EditDashLineCell::EditDashLineCell(QWidget *parent)
    : QAbstractButton(parent)
{
    // Hover shading comes from `m_hover`, set in the enter and leave handlers; rows take no focus
    // because the list handles the keys.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void EditDashLineCell::setModel(const DashLineTypeModel &m)
{
    m_model = m;
    // The accessible name is the type number, for example "3".
    setAccessibleName(QString::number(m.dashLineType));
    update();
}

void EditDashLineCell::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hover = true;
    update();
}

void EditDashLineCell::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hover = false;
    update();
}

void EditDashLineCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), m_hover ? Theme::RowHover.color() : Theme::Panel.color());
    DashLine::drawSample(p, QRectF(rect()), m_model.dashLineType, 38);
    if (m_model.isSelected) {
        // A 12 × 12 box whose right edge is 14 points from the row's right side, vertically
        // centred.
        const QRectF mark(width() - 26, height() / 2.0 - 6, 12, 12);
        // Without the named image, a drawn three-point tick in the primary colour stands in.
        if (UiImage::exists(QStringLiteral("选中勾")))
            UiImage::draw(p, mark, QStringLiteral("选中勾"));
        else {
            p.setPen(QPen(Theme::Primary.color(), 1.5));
            p.drawPolyline(QPolygonF({mark.topLeft() + QPointF(1, 6), mark.topLeft() + QPointF(5, 10),
                                      mark.topLeft() + QPointF(11, 2)}));
        }
    }
}

// ---- list ----

EditDashLineTypeVC::EditDashLineTypeVC(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EditDashLineTypeVC"));
    // 14-point margins above and below eight 18-point rows: 14 + 144 + 14 = 172 high.
    setFixedSize(210, 14 + 8 * 18 + 14);
    setFocusPolicy(Qt::StrongFocus);
    // Row t shows type t at y = 14 + t × 18 (row 3 at 56). Only type 0 starts marked, matching
    // `m_dashLineType`'s default.
    for (int t = 0; t < 8; ++t) {
        m_modelArr.append({t, t == 0});
        auto *cell = new EditDashLineCell(this);
        cell->setGeometry(0, 14 + t * 18, 210, 18);
        // Capturing t ties each click to its row index, which also equals its type.
        connect(cell, &QAbstractButton::clicked, this, [this, t] { chooseRow(t); });
        m_cells.append(cell);
    }
    reload();
}

void EditDashLineTypeVC::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Theme::Panel.color());
}

void EditDashLineTypeVC::reload()
{
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setModel(m_modelArr[i]);
}

void EditDashLineTypeVC::setDashLineType(qint64 type)
{
    m_dashLineType = type;
    // A type outside 0 to 7 leaves no row marked.
    for (auto &m : m_modelArr)
        m.isSelected = m.dashLineType == type;
    reload();
}

void EditDashLineTypeVC::chooseRow(int row)
{
    if (row < 0 || row >= m_modelArr.size())
        return;
    const DashLineTypeModel chosen = m_modelArr[row];
    setDashLineType(chosen.dashLineType);
    // The callback gets the row's model after it has been re-marked, so its `isSelected` is true.
    if (m_selectedDashLineTypeCallBack)
        m_selectedDashLineTypeCallBack(m_modelArr[row]);
}

void EditDashLineTypeVC::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // Up and Down only move the mark, clamped to 0 to 7, and report nothing; Return, Enter and
    // Space report the marked row, using the type as the row index.
    case Qt::Key_Up: setDashLineType(std::max<qint64>(0, m_dashLineType - 1)); break;
    case Qt::Key_Down: setDashLineType(std::min<qint64>(7, m_dashLineType + 1)); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: chooseRow(int(m_dashLineType)); break;
    default: QWidget::keyPressEvent(event);
    }
}

// ---- button view ----

DashLineMenuView::DashLineMenuView(QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("DashLineMenuView"));
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] { editDashLine(); });
}

void DashLineMenuView::setModel(std::shared_ptr<DashLineTypeModel> m)
{
    m_model = std::move(m);
    update();
}

void DashLineMenuView::setIsSelected(bool v)
{
    m_isSelected = v;
    update();
}

void DashLineMenuView::editDashLine()
{
    // A hidden button ignores clicks; otherwise it flips its triangle up and hands itself to the
    // callback as the anchor.
    if (isHidden())
        return;
    setIsSelected(true);
    if (m_editDashLineCllBack)
        m_editDashLineCllBack(this);
}

void DashLineMenuView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bg;
    bg.addRoundedRect(QRectF(rect()), 2, 2);
    p.fillPath(bg, Theme::Control.color());
    // Without a model the button shows a solid line. Inset 18 keeps the line clear of the
    // triangle, which spans x = width − 10 to width − 4.
    DashLine::drawSample(p, QRectF(rect()), m_model ? m_model->dashLineType : 0, 18);
    // The triangle: down while closed, up while the list is open.
    const QRectF tri(width() - 4 - 6, height() / 2.0 - 2.25, 6, 4.5);
    QPainterPath path;
    if (m_isSelected) {
        path.moveTo(tri.left(), tri.bottom());
        path.lineTo(tri.right(), tri.bottom());
        path.lineTo(tri.center().x(), tri.top());
    } else {
        path.moveTo(tri.left(), tri.top());
        path.lineTo(tri.right(), tri.top());
        path.lineTo(tri.center().x(), tri.bottom());
    }
    path.closeSubpath();
    p.fillPath(path, Theme::Text.color());
    if (hasFocus()) {
        p.setPen(QPen(Theme::focusMark(), 1));
        p.setBrush(Qt::NoBrush);
        // The ring is inset half a pixel so its 1-pixel line falls on whole pixels.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    }
}
