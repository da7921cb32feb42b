/*
 * A frameless scroll area, registered at construction to post no scroll notification.
 */
#include "panels/widgets/PropertyScrollView.h"

#include "ui/ScrollViews.h"

PropertyScrollView::PropertyScrollView(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PropertyScrollView"));
    setFrameShape(QFrame::NoFrame);
    ScrollView::setPostsNoScrollNotic(this);
}
