/*
 * Builds each tool and note cursor from its named picture on the first call to its function and
 * returns that same QCursor afterwards. Hot spots count in pixels from the top left, while the
 * pictures are drawn with y upwards.
 */
#include "pdflib/pictures/Cursors.h"

#include "pdflib/pictures/NamedImages.h"

#include <QPixmap>

namespace Cursor {
namespace {

// Where our stand-in pictures point: the arrow's tip and the hands' middle.
constexpr QPoint kArrowHotSpot(2, 2);
constexpr QPoint kHandHotSpot(16, 16);

// One pixel a point, so the hot spot is the picture's own.
QCursor fromPicture(const char *name, QPoint hotSpot)
{
    // The pictures are drawn on first use, whether or not a maker ran before.
    Image::makeCursorImages();
    const QIcon icon = Image::named(QString::fromLatin1(name));
    // The only available size is the picture's own, so a note cursor comes out 24 × 42 pixels
    // whatever the screen's scale.
    return QCursor(icon.pixmap(icon.availableSizes().value(0), 1.0), hotSpot.x(), hotSpot.y());
}

} // namespace

// Each function keeps its cursor in a function-local static, built on the first call and returned
// by reference after.
#define TABRINO_CURSOR(function, name, x, y)                                                                       \
    const QCursor &function()                                                                                      \
    {                                                                                                              \
        static const QCursor cursor = fromPicture(name, QPoint(x, y));                                             \
        return cursor;                                                                                             \
    }

TABRINO_CURSOR(zoomInCursor, "ZoomInCursor", 7, 6)
TABRINO_CURSOR(zoomOutCursor, "ZoomOutCursor", 7, 6)
TABRINO_CURSOR(resizeDiagonal45Cursor, "ResizeDiagonal45Cursor", 8, 8)
TABRINO_CURSOR(resizeDiagonal135Cursor, "ResizeDiagonal135Cursor", 8, 8)
TABRINO_CURSOR(cameraCursor, "CameraCursor", 9, 8)
TABRINO_CURSOR(openHandBarCursor, "OpenHandBarCursor", kHandHotSpot.x(), kHandHotSpot.y())
TABRINO_CURSOR(closedHandBarCursor, "ClosedHandBarCursor", kHandHotSpot.x(), kHandHotSpot.y())
TABRINO_CURSOR(textNoteCursor, "TextNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(anchoredNoteCursor, "AnchoredNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(circleNoteCursor, "CircleNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(squareNoteCursor, "SquareNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(highlightNoteCursor, "HighlightNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(underlineNoteCursor, "UnderlineNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(strikeOutNoteCursor, "StrikeOutNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(lineNoteCursor, "LineNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())
TABRINO_CURSOR(inkNoteCursor, "InkNoteCursor", kArrowHotSpot.x(), kArrowHotSpot.y())

#undef TABRINO_CURSOR

const QCursor &emptyCursor()
{
    static const QCursor cursor = [] {
        QPixmap blank(16, 16);
        // A new QPixmap's contents are undefined, so it is cleared to transparent before use.
        blank.fill(Qt::transparent);
        return QCursor(blank, 8, 8);
    }();
    return cursor;
}

} // namespace Cursor
