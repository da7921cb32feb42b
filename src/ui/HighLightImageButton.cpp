/*
 * Round image button whose layer background follows hover and selection, and whose corner radius
 * is kept at half its width. Leaving the pointer restores the selected or unselected colour from
 * m_isSelected.
 */
#include "ui/HighLightImageButton.h"

#include "ui/Theme.h"

HighLightImageButton::HighLightImageButton(QWidget *parent)
    : SLImageView(parent)
{
    setLayerBackground(Theme::Panel.color());
}

void HighLightImageButton::setIsSelected(bool selected)
{
    m_isSelected = selected;
    setLayerBackground(selected ? Theme::Control.color() : Theme::Panel.color());
}

void HighLightImageButton::mouseEntered()
{
    setLayerBackground(Theme::ToolBar.color());
}

void HighLightImageButton::mouseExited()
{
    setLayerBackground(m_isSelected ? Theme::Control.color() : Theme::Panel.color());
}

void HighLightImageButton::resizeEvent(QResizeEvent *event)
{
    // Half the width makes a square button a circle: a 24-pixel-wide button gets radius 12.
    layer().cornerRadius = width() / 2.0;
    SLImageView::resizeEvent(event);
}
