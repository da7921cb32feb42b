#pragma once

#include <QCursor>

// The tool and note cursors, made from the cursor pictures on first request
// and kept for the life of the process (a later change to a picture does not
// reach its cursor). Hot spots are in points from the top left. Main thread
// only.
namespace Cursor {

const QCursor &zoomInCursor();
const QCursor &zoomOutCursor();
const QCursor &resizeDiagonal45Cursor();
const QCursor &resizeDiagonal135Cursor();
const QCursor &cameraCursor();
const QCursor &openHandBarCursor();
const QCursor &closedHandBarCursor();
const QCursor &textNoteCursor();
const QCursor &anchoredNoteCursor();
const QCursor &circleNoteCursor();
const QCursor &squareNoteCursor();
const QCursor &highlightNoteCursor();
const QCursor &underlineNoteCursor();
const QCursor &strikeOutNoteCursor();
const QCursor &lineNoteCursor();
const QCursor &inkNoteCursor();
// A transparent 16 × 16 cursor, its hot spot in the middle.
const QCursor &emptyCursor();

} // namespace Cursor
