/*
 * Forwards pointer enter and exit to optional callbacks; an unset callback makes the event do
 * nothing.
 */
#include "ui/HorverImageView.h"

HorverImageView::HorverImageView(QWidget *parent)
    : SLImageView(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void HorverImageView::mouseEntered()
{
    if (m_entered)
        m_entered();
}

void HorverImageView::mouseExited()
{
    if (m_exited)
        m_exited();
}
