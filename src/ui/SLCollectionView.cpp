/*
 * Configures a QListView as a static, wrapping icon grid filled left to right, with both scroll
 * bars off. Wheel events are refused so an enclosing area scrolls.
 */
#include "ui/SLCollectionView.h"

#include "ui/Theme.h"

#include <QWheelEvent>

SLCollectionView::SLCollectionView(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("SLCollectionView"));
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    // Adjust lays the items out again when the view resizes, so rows rewrap to the new width.
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBgColor(Theme::ToolBar);
}

void SLCollectionView::setBgColor(const QColor &color)
{
    m_bgColor = color;
    // HexArgb keeps the alpha in the style sheet, so a translucent colour stays translucent.
    setStyleSheet(QStringLiteral("QListView { background: %1; border: none; }").arg(color.name(QColor::HexArgb)));
    viewport()->update();
}

void SLCollectionView::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}
