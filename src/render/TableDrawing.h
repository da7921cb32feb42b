#pragma once

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class AtBitmapHelper;
class AttributedText;
class WdDrawLabel;
class WdText;
struct TableCellKeyLess;
using WdTableCellMap = std::map<QString, std::shared_ptr<WdText>, TableCellKeyLess>;

// Drawing of a table element: rows and columns laid out in the element's box
// from the table's millimetre lists, every cell's background and text,
// merged areas drawn as one cell, the grid lines, and on the editing canvas
// the selection tint and the data-column button of selected cells.
namespace TableDrawing {

// Rows and columns of one drawing, in pass pixels: every row and column is
// framed by gaps of the line width, in which the lines lie.
struct Layout {
    QList<double> tops;
    QList<double> heights;
    QList<double> lefts;
    QList<double> widths;
};
// Entries are read at single precision; an index beyond a list reads its
// first entry. An empty list, or one summing to 0 or less, shares the space
// equally (the proportional rule has no answer for it).
Layout layoutTable(double x, double y, double width, double height, double lineWidth, int row, int col,
                   const QStringList &rowHeightArray, const QStringList &colWidthArray);

// Merged areas from a group text: "r1,c1,r2,c2" (from 1) joined with ";".
QList<QStringList> groupsFromText(const std::optional<QString> &group);

// What the text drawing of a cell gets: the text, its font height in pixels
// and style bits (1 bold, 2 underline, 4 italic), colour, box (both already
// divided by the text scale, which the painter carries) and the joined run
// formats ("text&size&name").
struct CellText {
    WdText &cell;
    WdDrawLabel *label = nullptr; // the label being drawn
    QString text;
    double fontHeight = 0;
    quint64 fontStyle = 0;
    QString fontColor;
    QRectF box;
    double scale = 1;
    QString textFormat;
    QString excelTextFormat;
};
// Draws a cell's text with the surface's painter and answers the styled
// text it drew (null when none).
using CellTextDrawer = std::function<std::shared_ptr<AttributedText>(AtBitmapHelper &, const CellText &)>;
// Replaces the text drawing of cells (tests); null restores the text layout's.
void setCellTextDrawer(CellTextDrawer drawer);
// The cell's text through the label text layout (automatic size, alignment,
// indents, stretching, line-by-line drawing), as free texts are drawn.
std::shared_ptr<AttributedText> drawCellTextLaidOut(AtBitmapHelper &surface, const CellText &text);

// Draws a table into its box (pass pixels). `lineWidth` is in pixels;
// `printing` is set for image renderings; the paper colours are the label's.
void drawTableWithX(WdDrawLabel &label, double x, double y, double width, double height, double lineWidth, int row,
                    int col, const QStringList &rowHeightArray, const QStringList &colWidthArray,
                    const WdTableCellMap *cells, const QList<QStringList> &groups, bool printing,
                    const std::optional<QString> &borderColor, qint64 lineType, AtBitmapHelper &bitmapHelper,
                    bool isCreatePreviewOrPrintView, bool isCover);

} // namespace TableDrawing
