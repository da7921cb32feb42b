/*
 * Small painted widgets built on two shared helpers: a tiled transparency pattern and a fixed-size
 * colour bar with rounded right corners. RightRoundView always paints the bar. SLBgColorView
 * paints the pattern instead when its alpha field is 0, and a new alpha shows only after
 * setMColor() or another repaint. SLHightlightView switches between two fill colours on pointer
 * enter and leave. GroupViewItem keeps a pill-shaped label over its whole area and draws a border
 * only while selected.
 */
#include "ui/SwatchViews.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace Swatch {

QBrush transparencyPattern()
{
    // The 12×12 tile is drawn once, on the first call, and the brush repeats it.
    static const QImage tile = [] {
        QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        UiImage::draw(p, QRectF(0, 0, 12, 12), QStringLiteral("transparent-pattern"));
        return image;
    }();
    return QBrush(tile);
}

void paintRightRoundedBar(QPainter &painter, const QColor &color)
{
    // save() and restore() leave the caller's painter state unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(0, 0, 82.5, 24), 3, 3);
    // The rounded rectangle has four rounded corners; this square over the left 18 units squares
    // off the left two. The bar's size does not follow the widget's size.
    painter.drawRect(QRectF(0, 0, 18, 24));
    painter.restore();
}

} // namespace Swatch

RightRoundView::RightRoundView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RightRoundView"));
}

void RightRoundView::setMColor(const QColor &color)
{
    m_color = color;
    update();
}

void RightRoundView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    Swatch::paintRightRoundedBar(p, m_color);
}

SLBgColorView::SLBgColorView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("SLBgColorView"));
}

void SLBgColorView::setMColor(const QColor &color)
{
    m_color = color;
    update();
}

void SLBgColorView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    // Alpha 0 fills the whole view with the pattern, not just the bar's area.
    if (m_alpha == 0)
        p.fillRect(rect(), Swatch::transparencyPattern());
    else
        Swatch::paintRightRoundedBar(p, m_color);
}

SLHightlightView::SLHightlightView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SLHightlightView"));
    setAttribute(Qt::WA_Hover);
    // Taken at construction, so a view created under the pointer starts highlighted.
    m_hover = Hover::pointerInside(this);
}

void SLHightlightView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_hover ? Theme::RowHover.color() : Theme::Panel.color());
}

void SLHightlightView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_hover = true;
    update();
}

void SLHightlightView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hover = false;
    update();
}

GroupViewItem::GroupViewItem(QWidget *parent)
    : QWidget(parent)
    , m_bubble(new QLabel(this))
{
    setObjectName(QStringLiteral("GroupViewItem"));
    m_bubble->setObjectName(QStringLiteral("bubbleLabel"));
    m_bubble->setAlignment(Qt::AlignCenter);
}

void GroupViewItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void GroupViewItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label is kept at the item's full size on every resize; for example, a 24-high item gets
    // a 12px radius.
    m_bubble->setGeometry(rect());
    // A pill or a circle: half the height as its radius.
    m_bubble->setStyleSheet(QStringLiteral("border-radius: %1px;").arg(m_bubble->height() / 2));
}

void GroupViewItem::paintEvent(QPaintEvent *)
{
    if (!m_selected)
        return;
    QPainter p(this);
    p.setPen(QPen(Theme::Black.color(), 1.5));
    // The 0.75 inset is half of the 1.5 pen, so the whole border line stays inside the item.
    p.drawRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75));
}
