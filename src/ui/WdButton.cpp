/*
 * Paints a push button itself: a rounded face that changes colour as the pointer enters and
 * leaves, a border while focused, and centred title text, all greyed when disabled.
 */
#include "ui/WdButton.h"

#include "ui/LayerLook.h"
#include "ui/Theme.h"

#include <QPainter>

WdButton::WdButton(QWidget *parent)
    : WdButton(QString(), parent)
{
}

WdButton::WdButton(const QString &title, QWidget *parent)
    : QPushButton(title, parent)
    , m_background(Theme::Primary)
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
}

void WdButton::syncHover()
{
    // Reads the pointer position directly, so a button that appears under the pointer starts in
    // the hover colour.
    m_background = Hover::pointerInside(this) ? Theme::PrimaryHover : Theme::Primary;
    update();
}

void WdButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    LayerLook look;
    // Disabled buttons ignore the hover colour.
    look.background = isEnabled() ? m_background : Theme::DisabledFace.color();
    look.cornerRadius = 2;
    // The 1-point border marks keyboard focus.
    if (hasFocus()) {
        look.borderColor = Theme::Text;
        look.borderWidth = 1;
    }
    look.paint(p, rect());
    p.setPen(isEnabled() ? Theme::Text.color() : Theme::DisabledInk.color());
    p.drawText(rect(), Qt::AlignCenter, text());
}

void WdButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    m_background = Theme::PrimaryHover;
    update();
}

void WdButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    m_background = Theme::Primary;
    update();
}

void WdButton::showEvent(QShowEvent *event)
{
    QPushButton::showEvent(event);
    syncHover();
}
