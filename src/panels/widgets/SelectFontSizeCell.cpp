/*
 * Builds a drop-down list row as a widget made of a label and a hidden tick image. The static
 * paintRow draws the same row straight onto a painter, with the same font size, colours, text box
 * and tick position.
 */
#include "panels/widgets/SelectFontSizeCell.h"

#include "ui/Theme.h"
#include "ui/UiImage.h"

#include <QLabel>
#include <QPainter>

namespace {
class TickView : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        UiImage::draw(p, QRectF(rect()), QStringLiteral("选中勾"));
    }
};
} // namespace

// The tick child draws its image over its whole rectangle, so its geometry alone sets the tick's
// size and place.
SelectFontSizeCell::SelectFontSizeCell(QWidget *parent)
    : SLBaseCell(parent)
    , m_titleLabel(new QLabel(this))
    , m_imageV(new TickView(this))
{
    setObjectName(QStringLiteral("SelectFontSizeCell"));
    QFont f = m_titleLabel->font();
    f.setPointSizeF(10.5);
    m_titleLabel->setFont(f);
    m_titleLabel->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(Theme::Text.name()));
    setLayerBackground(Theme::ListPanel.color());
    setFocusColor(Theme::ListRowHover);
    setDefaultColor(Theme::ListPanel);
    // It stays hidden until setStatus(true), so a new row shows no tick.
    m_imageV->hide();
}

void SelectFontSizeCell::setStatus(bool status)
{
    m_status = status;
    m_imageV->setVisible(status);
}

void SelectFontSizeCell::setLeftCons(int left)
{
    m_leftCons = left;
    // The label runs from the left inset to 24 px short of the right edge, which leaves room for
    // the tick. The width is clamped at 0, so a narrow cell gets an empty label, not a negative
    // width; width 100 with inset 8 gives x 8 and width 68.
    m_titleLabel->setGeometry(m_leftCons, 0, std::max(0, width() - m_leftCons - 24), height());
}

void SelectFontSizeCell::resizeEvent(QResizeEvent *event)
{
    SLBaseCell::resizeEvent(event);
    // The label's width depends on the cell's width, so it is laid out again with the stored inset
    // on every resize.
    setLeftCons(m_leftCons);
    // The tick is 12 × 12 and ends 8 px in from the right edge; a height of 24 gives y 6.
    m_imageV->setGeometry(width() - 20, (height() - 12) / 2, 12, 12);
}

void SelectFontSizeCell::paintRow(QPainter &painter, const QRect &rect, const QString &title, bool status,
                                  bool hovered, int leftInset)
{
    painter.fillRect(rect, hovered ? Theme::ListRowHover.color() : Theme::ListPanel.color());
    QFont f = painter.font();
    f.setPointSizeF(10.5);
    painter.setFont(f);
    painter.setPen(Theme::Text.color());
    const QRect textRect = rect.adjusted(leftInset, 0, -24, 0);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(title, Qt::ElideRight, textRect.width()));
    if (status)
        UiImage::draw(painter, QRectF(rect.right() - 19, rect.center().y() - 5.5, 12, 12), QStringLiteral("选中勾"));
}
