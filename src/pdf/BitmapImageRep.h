#pragma once

#include <QImage>
#include <QRect>

namespace BitmapImageRep {

// The rectangle (top-down pixels) holding a picture's content: the pixels
// that differ from the background (the pixel at (2, 2)) by more than 2 in any
// sample, alpha included, and have enough differing neighbours to count.
// Lone specks are ignored; a two-pixel frame is searched last. Empty when
// there is no content or the picture is under 5 pixels on a side.
QRect foregroundRect(const QImage &image);
// Sets every byte of the picture's data (bytes per line × lines, the
// padding at the ends of lines too) to 0; nothing for a null picture.
void clear(QImage &image);

} // namespace BitmapImageRep
