#include "prefs/PreferencesTitleCell.h"

#include "ui/LayerLook.h"
#include "ui/Theme.h"

#include <QLabel>
#include <QMouseEvent>

PreferencesTitleCell::PreferencesTitleCell(const QString &title, QWidget *parent)
    : QWidget(parent), m_titleNamelabel(new QLabel(title, this))
{
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    QFont f = m_titleNamelabel->font();
    f.setPointSizeF(12);
    m_titleNamelabel->setFont(f);
    m_titleNamelabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_titleNamelabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    setTitleColor(Hover::pointerInside(this) ? selectedColor() : restColor());
}

QColor PreferencesTitleCell::selectedColor()
{
    return Theme::Text;
}

QColor PreferencesTitleCell::restColor()
{
    return QColor(QStringLiteral("#B3B3B3"));
}

void PreferencesTitleCell::setIsSelected(bool selected)
{
    m_isSelected = selected;
    setTitleColor(selected || underMouse() ? selectedColor() : restColor());
}

void PreferencesTitleCell::setTitleColor(const QColor &color)
{
    QPalette p = m_titleNamelabel->palette();
    p.setColor(QPalette::WindowText, color);
    m_titleNamelabel->setPalette(p);
}

void PreferencesTitleCell::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setTitleColor(selectedColor());
}

void PreferencesTitleCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setTitleColor(m_isSelected ? selectedColor() : restColor());
}

void PreferencesTitleCell::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PreferencesTitleCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleNamelabel->setGeometry(rect());
}
