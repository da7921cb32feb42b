/*
 * One row of the preferences side menu: a label that fills the cell shows the title, and the cell
 * recolours it when the pointer enters or leaves and when the row's selection changes. Colour and
 * background go through one style sheet built by setTitleColor, and the selected row also gets the
 * Control background. A left-button release inside the cell emits clicked.
 */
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
    // The label lets mouse events through, so presses, releases and hover reach the cell and
    // clicked can fire.
    m_titleNamelabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The starting colour follows where the pointer is at construction, before any enter or leave
    // event has arrived.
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
    // Stored first because setTitleColor reads it to choose the background.
    m_isSelected = selected;
    // The page shown is marked by a lighter strip as well as by its colour,
    // which alone the pointer also gives (a bold title no longer fit).
    setTitleColor(selected || underMouse() ? selectedColor() : restColor());
}

void PreferencesTitleCell::setTitleColor(const QColor &color)
{
    // Style rules: the application's style sheet outranks a palette.
    m_titleNamelabel->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 3px;")
                                        .arg(color.name(), m_isSelected ? Theme::Control.name()
                                                                       : QStringLiteral("transparent")));
}

void PreferencesTitleCell::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setTitleColor(selectedColor());
}

void PreferencesTitleCell::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // On leave, a selected row keeps the bright colour and only an unselected one goes grey.
    setTitleColor(m_isSelected ? selectedColor() : restColor());
}

void PreferencesTitleCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a release inside the cell counts, so pressing and then dragging out before letting go
    // cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void PreferencesTitleCell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The label is stretched over the cell on every resize, so it follows the geometry that
    // setUpSideMenu gives the cell.
    m_titleNamelabel->setGeometry(rect());
}
