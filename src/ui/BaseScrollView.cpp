/*
 * One constructor configures the area for either kind of list. Font menus get themed scrollers
 * that show as needed over the hover-row colour. Other lists turn both scrollers off and have a
 * transparent background.
 */
#include "ui/BaseScrollView.h"

#include "ui/SLScroller.h"
#include "ui/Theme.h"

BaseScrollView::BaseScrollView(bool isFontMenu, QWidget *parent)
    : QScrollArea(parent)
    , m_isFontMenu(isFontMenu)
{
    setObjectName(QStringLiteral("BaseScrollView"));
    setFrameShape(QFrame::NoFrame);
    if (isFontMenu) {
        setVerticalScrollBar(new SLScroller(Qt::Vertical, Theme::Clear, Theme::Knob, this));
        setHorizontalScrollBar(new SLScroller(Qt::Horizontal, Theme::Clear, Theme::Knob, this));
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setStyleSheet(QStringLiteral("QScrollArea { background: %1; border: none; }").arg(Theme::ListRowHover.name()));
    } else {
        // With scrollers off, the owner of a non-font list has to size or move the content itself.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    }
}
