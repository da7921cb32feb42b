#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;
class QSinglePointEvent;
class QStyle;
class QWidget;

namespace Event {
// Where a pointer event happened, in the coordinates of any widget (on the
// screen: the event's own globalPosition()).
QPointF locationInView(const QSinglePointEvent &event, const QWidget *view);
} // namespace Event

namespace View {
// Device pixels per pixel of the widget.
double backingScale(const QWidget *view);
// Rectangles between the widget's and the desktop's coordinates (points
// map with the widget's own mapToGlobal and mapFromGlobal).
QRectF convertRectToScreen(const QWidget *view, const QRectF &rect);
QRectF convertRectFromScreen(const QWidget *view, const QRectF &rect);
// What the widget shows in the rectangle, at its device pixel ratio.
QImage bitmapImageRepCachingDisplayInRect(QWidget *view, const QRect &rect);
// The frame of a text field drawn into the rectangle, in the widget's style.
void drawTextFieldBezel(QPainter &painter, const QWidget *view, const QRect &rect);
} // namespace View

namespace Scroller {
// The width a vertical scroll bar takes from the content: 0 for scroll bars
// that show only while scrolling, else the style's scroll bar extent. The
// application's style when none is given.
int effectiveScrollerWidth(const QStyle *style = nullptr);
} // namespace Scroller
