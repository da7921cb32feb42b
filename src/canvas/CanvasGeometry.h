#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <optional>

class WdLabel;

// Plain computations of the canvas views: fit zoom, data placeholders,
// merged table cells and the marquee's intersection test.
namespace CanvasGeometry {

// Room the fit leaves around the label (points).
constexpr double kFitMargin = 108;
constexpr double kMinFitScale = 0.1;
constexpr double kMaxFitScale = 5.0;

// The zoom at which a label of `labelMM` fills a canvas of `canvas` points
// less the margin, keeping its proportions, between 0.1 and 5.0; none while
// the canvas is smaller than the margin or the label has no size.
std::optional<double> fitScaleTimes(QSizeF canvas, QSizeF labelMM, double dpi);

// The 1-based column of every "$[([*data_N*])]" placeholder in the text, in
// order of appearance, duplicates kept (case is ignored).
QStringList dataColumnsOfPlaceholders(const QString &text);

// Whether (row, col) lies in a merge of a table's group text
// ("r1,c1,r2,c2;..."); the first such merge gives its top-left cell.
bool mergedBlockStart(const QString &tableGroup, int row, int col, int *firstRow, int *firstCol);

// Positions (in the created-element list) of the elements a marquee band
// (label mm) overlaps with an area, rotated ones by their rotated outline;
// a touched grouped element brings its whole group. Ascending, each once.
QList<int> indexesOfGraphicsIntersectingRect(const WdLabel &label, const QRectF &bandMM);

// Gives every selected element the selection's box as its container and
// its place in it, so a multi-selection moves as one block.
void setSelectionContainer(WdLabel &label);

} // namespace CanvasGeometry
