/*
 * Frameless scroll area whose style sheet paints its background in the theme's frame colour.
 */
#include "ui/KScrollView.h"

#include "ui/Theme.h"

KScrollView::KScrollView(QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("KScrollView"));
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(Theme::Frame.name()));
}
