#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QStringList>
#include <functional>
#include <memory>

class PrintPageSource;
class WDMultiLineColumnInfo;
class WdLabel;

// Print images of a sheet label, one per row of labels at 300 dpi: the
// paper's width by one cell's height, the margins and gaps white, each cell
// holding the printed image of its record. Records beyond one sheet go on
// further sheets (record k on sheet (k - 1) ÷ cells), so rows are counted
// across sheets from 0.
namespace SheetRowComposer {

constexpr double kDotsPerMM = 300.0 / 25.4;

// The size of every row image (each side rounded to the nearest pixel).
QSize rowSize(const WDMultiLineColumnInfo &layout);
// Rows that carry `records` records: whole sheets; none for an unusable layout.
int rowCount(const WDMultiLineColumnInfo &layout, int records);
// Row `row`: asks `recordImage` for each of its records (1-based, only those
// up to `records`), one after another, and draws it into its cell.
QImage composeRow(const WDMultiLineColumnInfo &layout, int row, int records,
                  const std::function<QImage(int record)> &recordImage);
// Rows of every sheet from the images of records 1, 2, …
QList<QImage> makePrintImage(const WDMultiLineColumnInfo &layout, const QList<QImage> &records);

// The sheet preview of a label (main thread): a copy of the label taken now
// renders, on a serial queue of its own, the records of the first sheet;
// then, on the main thread and exactly once, the completion gets that
// sheet's row images and its record images (for the preview's cells). The app context's
// printing flag is set for the run. The label itself is not touched, so it
// stays on its record. False (and no completion) for a label without a
// usable sheet layout or without a render copy.
using Completion = std::function<void(const QList<QImage> &rows, const QList<QImage> &firstSheetRecords)>;
bool getPrintImage(WdLabel &label, Completion completion);

// Rows a sheet label prints (its record count over whole sheets); 0 for a
// label that is not one.
int printRowCount(const WdLabel &label);
// Rows of one sheet of such a label (its row count); 0 for other labels.
int rowsPerSheet(const WdLabel &label);
// The print files of such a label grouped by sheet, as they print: sheet s
// (from 1) is made of rows (s − 1) × rows per sheet + 1 … s × rows per sheet.
QList<QStringList> sheetsOfRows(const QStringList &rowFiles, int rowsPerSheet);
// The print road's pages of a sheet label (main thread): page n is sheet row
// n, composed on the rendering queue from a copy of the label. Null for a
// label that is not a sheet label.
std::unique_ptr<PrintPageSource> makePageSource(WdLabel &label);

} // namespace SheetRowComposer
