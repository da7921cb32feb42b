/*
 * Paints one element as a thumbnail over the transparency pattern. The widget's own paint and
 * other callers share the static painter, which hands the drawing to the label being edited, so
 * only the pattern shows when no label is edited or no element is given.
 */
#include "document_window/outline/SLOutlineLabelView.h"

#include "context/MenuHelper.h"
#include "document/WdRectObject.h"
#include "label/WdLabel.h"
#include "ui/SwatchViews.h"

#include <QPainter>

SLOutlineLabelView::SLOutlineLabelView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SLOutlineLabelView"));
}

void SLOutlineLabelView::paintThumbnail(QPainter &painter, const QRectF &rect, WdRectObject *element)
{
    painter.save();
    // Moves the origin to the rect's corner so the pattern fill and the label's drawing both work
    // in coordinates local to the thumbnail.
    painter.translate(rect.topLeft());
    painter.fillRect(QRectF(QPointF(), rect.size()), Swatch::transparencyPattern());
    WdLabel *label = MenuHelper::shared().editLabel();
    if (label && element)
        label->drawOutlineViewWithObj(&painter, element);
    painter.restore();
}

void SLOutlineLabelView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintThumbnail(p, rect(), m_rectObj.get());
}
