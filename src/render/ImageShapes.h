#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;
class QPainterPath;

// Images cut to a shape, the cover thumbnail of a label of several pages,
// and the small framed shapes the cover and tag pictures are built from.
// Pixel coordinates, origin top left, y downwards.
namespace Image {

// The image with its corners cut to quarter circles of the radius
// (transparent outside); square corners for 0. The size is the image's.
QImage roundCornersImageCornerRadius(const QImage &image, int radius);
// The image cut to the ellipse inscribed in `rect`; transparent outside.
QImage circlImageWithRect(const QImage &image, const QRectF &rect);
// The cover thumbnail: the image with rounded corners at the upper left,
// a second card behind it shifted right by 2e and down by e (e = width / 15),
// drawn as an ellipse with `circle`.
QImage createPdfCoverImage(const QImage &image, bool circle);

// A gray-stroked circle (line width 1) inscribed in the box, filled white when asked.
void drawCircleWithX(QPainter &painter, double x, double y, double width, double height, bool isFilled);
// A rounded rectangle, line width 2; filled and stroked, or stroked only.
void drawRoundRectangleWithX(QPainter &painter, double x, double y, double width, double height, double radius,
                             bool isFilled, const QColor &strokeColor, const QColor &fillColor);
// A rounded rectangle half a pixel in, line width 1, dashed 3 on 3 off.
void drawDashRoundRectangleWithX(QPainter &painter, double x, double y, double width, double height,
                                 double radius, const QColor &strokeColor);
// Adds a rectangle whose corners are quarter ellipses with the two radii
// (the plain rectangle when either is 0).
void addRoundedRectToContext(QPainterPath &path, float ovalWidth, float ovalHeight, const QRectF &rect);

} // namespace Image
