#pragma once

#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <memory>

class QPainter;

// Pictures drawn in code. A drawing routine gets a painter in points (top
// left origin) and the rectangle (0, 0, width, height).
namespace Image {

using DrawingHandler = std::function<void(QPainter &painter, const QRectF &rect)>;

// A transparent bitmap of `size` points at `scale` pixels a point (its
// device pixel ratio), the routine run into it before returning. Null when a
// side has no whole pixel.
QImage bitmapImageWithSize(QSizeF size, double scale, const DrawingHandler &handler);
// A vector picture of `size` points holding what the routine draws (nothing
// without one); it draws sharp at any scale.
QPicture PDFImageWithSize(QSizeF size, const DrawingHandler &handler);

// The placeholder picture of a word: 256 × 256 points, the word in a 120
// point bold serif engraved into a transparent square (a soft black shadow
// inside the letters, nothing outside). Made once per word; later calls give
// the same picture.
std::shared_ptr<const QPicture> stampForType(const QString &word);
// What stands for a PDF page that cannot be drawn: white, the "PDF" stamp
// in the middle at 0.6 of the shorter side.
void drawPdfPagePlaceholder(QPainter &painter, const QRectF &page);
// A black rounded rectangle filling `size` points (one pixel a point).
QImage maskImageWithSize(QSizeF size, double cornerRadius);

} // namespace Image
