#pragma once

#include <QImage>
#include <QString>
#include <memory>

struct ElementDrawContext;
class Product;
class WdDrawLabel;
class WdImage;
class WdPDF;

// The element drawings of pictures and PDF pages: the picture in the
// variant the pass asks for (inverted, gray, logo colours), the black block
// behind an inverted picture, Stucki dithering for Bluetooth printers of the
// text-command family, the free angle and the element frame.
namespace PictureDrawings {

void drawImage(ElementDrawContext &ctx);
void drawPDF(ElementDrawContext &ctx);

// Whether the picture element prints inverted in this pass: the element's
// own flag on the canvas and the cover; in preview and print only a logo
// whose flag differs from the inverted-printing preference.
bool effectiveAntiColor(const ElementDrawContext &ctx, const WdImage &image);
// The picture as this pass draws it (before the anti-colour block and frame).
QImage pictureForPass(const ElementDrawContext &ctx, const WdImage &image);
// The PDF page's picture (a hidden page has none).
QImage pictureForPage(const ElementDrawContext &ctx, const WdPDF &page);
// Whether print pictures are dithered for the printer: a print quality other
// than "文本" and a connected Bluetooth printer with an instruction type.
bool shouldDitherFor(const Product *printer);
// The folder of the label's file, in full; empty for a label not in a folder.
QString labelFolder(const WdDrawLabel &label);
// The printer the pictures are dithered for: the one fixed for a render copy
// drawn off the main thread, else the Bluetooth link's selected printer.
std::shared_ptr<Product> ditherPrinter(const WdDrawLabel &label);

} // namespace PictureDrawings
