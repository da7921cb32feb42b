#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

// Reading colours out of pictures.
namespace View {

// The premultiplied colour of the pixel at `point`, measured from the
// picture's bottom-left corner; a point off the picture or a transparent
// pixel reads as black with alpha 0.
QColor mostColor(const QImage &image, const QPointF &point);
// Whether every pixel from one quarter to one half of the width and of the
// height (from the bottom-left corner) is white. Used to tell empty cells of
// a cut page.
bool isBlankImage(const QImage &image);

} // namespace View
