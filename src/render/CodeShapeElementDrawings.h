#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

struct ElementDrawContext;
class ElementDrawRegistry;
class WdDrawLabel;

// The element drawings of 1D barcodes, 2D codes, lines, shapes and border
// artwork, run by the element drawing frame with the element's pixel
// rectangle, paper colours and pass flags.
namespace CodeShapeElementDrawings {

void drawBarcode(ElementDrawContext &ctx);
void drawQRCode(ElementDrawContext &ctx);
void drawLine(ElementDrawContext &ctx);
void drawShape(ElementDrawContext &ctx);
void drawBorder(ElementDrawContext &ctx);

// Registers the five drawings under their class-type bits.
void registerDrawings(ElementDrawRegistry &registry);

// The print colour of codes on the label's roll; none without a roll
// record. A change of a label's roll empties the code image cache.
std::optional<QColor> rollContentColor(const WdDrawLabel &label);

// The picture shown instead of a code that cannot be made: "barcodeErr" or
// "qrcodeErr". Never anything a scanner could read as a code.
QImage errorPicture(const QString &name);

} // namespace CodeShapeElementDrawings
