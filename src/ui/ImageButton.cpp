/*
 * Image button whose hover colouring can be switched on and off by a flag.
 */
#include "ui/ImageButton.h"

#include "ui/Theme.h"

ImageButton::ImageButton(QWidget *parent)
    : SLImageView(parent)
{
}

void ImageButton::setEnableHorver(bool enable)
{
    m_enableHorver = enable;
    // syncHover is called only when hover is turned on for a visible button; turning it off leaves
    // the current colour.
    if (enable && isVisible())
        syncHover();
}

void ImageButton::mouseEntered()
{
    if (m_enableHorver)
        setLayerBackground(Theme::ToolBar.color());
}

void ImageButton::mouseExited()
{
    if (m_enableHorver)
        setLayerBackground(Theme::Control.color());
}
