/*
 * Provides small Qt widget helpers: pointer locations, rectangle conversion to and from the
 * desktop, grabbing a widget's pixels, drawing a text field frame and measuring scroll bar width.
 * Most of them accept a null widget and return an empty point, rectangle or image, or a scale of
 * 1.0.
 */
#include "pdflib/desktop/ViewEventExt.h"

#include <QApplication>
#include <QPainter>
#include <QSinglePointEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

namespace Event {

QPointF locationInView(const QSinglePointEvent &event, const QWidget *view)
{
    // Mapping the event's global position works for any widget, not only the one that received the
    // event.
    return view ? view->mapFromGlobal(event.globalPosition()) : QPointF();
}

} // namespace Event

namespace View {

double backingScale(const QWidget *view)
{
    return view ? view->devicePixelRatioF() : 1.0;
}

QRectF convertRectToScreen(const QWidget *view, const QRectF &rect)
{
    if (!view)
        return {};
    // Only the corner is mapped; the size is kept unchanged.
    return QRectF(view->mapToGlobal(rect.topLeft()), rect.size());
}

QRectF convertRectFromScreen(const QWidget *view, const QRectF &rect)
{
    if (!view)
        return {};
    return QRectF(view->mapFromGlobal(rect.topLeft()), rect.size());
}

QImage bitmapImageRepCachingDisplayInRect(QWidget *view, const QRect &rect)
{
    return view ? view->grab(rect).toImage() : QImage();
}

void drawTextFieldBezel(QPainter &painter, const QWidget *view, const QRect &rect)
{
    QStyleOptionFrame option;
    if (view)
        option.initFrom(view);
    option.rect = rect;
    option.state |= QStyle::State_Sunken | QStyle::State_Enabled;
    option.features = QStyleOptionFrame::None;
    // Without a widget, the frame uses the application style and an option not initialised from a
    // widget.
    QStyle *style = view ? view->style() : QApplication::style();
    option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, view);
    option.midLineWidth = 0;
    style->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, view);
}

} // namespace View

namespace Scroller {

int effectiveScrollerWidth(const QStyle *style)
{
    if (!style)
        style = QApplication::style();
    // Transient scroll bars lie over the content and take no width.
    if (style->styleHint(QStyle::SH_ScrollBar_Transient))
        return 0;
    return style->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace Scroller
