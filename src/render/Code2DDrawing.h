#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <optional>

class QPainter;

// Draws two-dimensional codes (QR Code, Han Xin, PDF417, Data Matrix) into a
// painter from a module image (one pixel a module), fitted into the box with
// its own proportions and centred, scaled without smoothing.
namespace Code2DDrawing {

// Requested side of code images: 0 asks the generator for one pixel a
// module, the smallest exact picture of the symbol (a few hundred bytes).
constexpr double kGenerationSide = 0;

// The code image of a text: through CodeImageCache::shared() normally; made
// afresh in black for covers, which neither use nor fill the cache. Null when
// the text is empty or the symbology cannot hold it.
QImage codeImage(const QString &text, qint64 encodingType, bool isCover,
                 const std::optional<QColor> &contentColor);

// The code of `text` (encodingType 0 QR, 1 Han Xin, 2 PDF417, 3 Data Matrix)
// in the box (x, y, width, height). contentColor: dark modules (the label
// roll's print colour), black when absent or for covers. minWidth and
// minHeight are accepted for callers that pass them. Module images are
// enlarged without smoothing, so print rasters get sharp module edges instead
// of gray ones that a threshold would turn into uneven modules; only a code
// drawn smaller than its modules with `crisp` false (a zoomed-out canvas) is
// smoothed.
// Answers false, having drawn nothing, when there is no code to draw.
bool drawQRCodeWithText(QPainter &painter, const QString &text, double x, double y, double width, double height,
                        double minWidth, double minHeight, qint64 encodingType, bool isCover,
                        const std::optional<QColor> &contentColor = std::nullopt, bool crisp = true,
                        bool wholeDots = false);

// The image fitted into the box, proportions kept, centred. `wholeDots`
// (print pages): the code's edges land on whole device pixels and modules
// are sampled without antialiasing, so each module is whole printer dots.
void drawFitted(QPainter &painter, const QImage &image, double x, double y, double width, double height,
                bool crisp, bool wholeDots = false);

} // namespace Code2DDrawing
