#pragma once

#include "util/TextRange.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringView>

// Rectangles, points and ranges as the texts scripting and templates show:
// a rectangle "{{x, y}, {w, h}}", a point "{x, y}", a range "(3, 4)".
// Numbers are written in their shortest exact form, locale-free. Lists of
// rectangles and ranges are QList<QRectF> and QList<TextRange>.
namespace Value {

QString rectString(const QRectF &rect);
QString pointString(const QPointF &point);
QString originString(const QRectF &rect);
QString sizeString(const QRectF &rect);
// The centre: (x + w/2, y + h/2).
QString midPointString(const QRectF &rect);
QString rangeString(const TextRange &range);

// The numbers of a rectangle or point text, read in order whatever stands
// between them ("{{1, 2}, {3, 4}}", "1 2 3 4"); missing ones are 0.
QRectF rectFromString(QStringView text);
QPointF pointFromString(QStringView text);

} // namespace Value
