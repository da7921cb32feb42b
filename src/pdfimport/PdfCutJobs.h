#pragma once

#include "pdfimport/PDFFormatModel.h"

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class PdfDoc;

// The two cuts of PDF import without widgets: cutting sheet pages into label
// cells, and cutting every page with one crop rectangle. Both render one page
// at a time and write each picture as PNG into the import folder, so memory
// stays at one page picture; the editors run them on a SerialQueue.
namespace PdfCut {

// Longer side of a page picture of the crop cut.
constexpr int kCropSide = 2480;
// Pixels per inch of the grid cut's page pictures.
constexpr int kGridPpi = 300;

// Set from the window's thread to stop a running cut between pictures.
using CancelFlag = std::shared_ptr<std::atomic_bool>;

// The folder of the cut pictures.
QString tempFolder();
// A time stamp (whole seconds since 1970) no earlier cut of this program
// has used: a second cut in the same second gets ".1", ".2"... so names
// never repeat and an old picture never shows for a new cut.
QString uniqueStamp();
QString gridName(const QString &stamp, int page, int column, int row);
QString cropName(const QString &stamp, int pageNumber);
// The name of the copy turned by `quarterTurns` quarter turns.
QString rotatedName(const QString &name, int quarterTurns);
// The file of a picture name (no folder, no extension) in the import folder.
QString pathForName(const QString &name);

// ---- grid cut ----

// The cell of column `column`, row `row` in page-picture pixels.
QRect cellRect(const PDFFormatModel &format, int column, int row);
// The picture size of a page of `pageSize` points when the first page is
// `firstPageSize` points: 300 ppi of the first page's width, each page in its
// own proportions (612 pt → 2550 px, 792 pt → 3300 px).
QSize gridPageSize(const QSizeF &firstPageSize, const QSizeF &pageSize);

struct Result {
    QStringList names;   // the written pictures, in label order
    QSize pictureSize;   // a cell (grid) or the last page's cut (crop)
    qint64 bytesWritten = 0;
    bool cancelled = false;
    bool failed = false; // a page could not be drawn or a file written
    QList<int> skippedPages; // pages (from 1) left out because they could not be drawn
};

// Every page cut into cells, column by column, each column top to bottom.
// On the last page a column ends at its first blank cell. The format must
// pass canCut().
Result gridCut(const PdfDoc &document, const PDFFormatModel &format, const CancelFlag &cancel = {});

// ---- crop cut ----

// A page picture of the crop cut: 2480 px on the longer side.
QSize cropPageSize(const QSizeF &pageSize);
// Whether the selection keeps the whole page: its height/width ratio is
// within a hundredth of the page picture's (the untouched rectangle is).
bool cropKeepsWholePage(const QRectF &selection, const QSize &pagePicture);
// The part of one page picture: the selection (in the crop view, where the
// first page is `displayedWidth` wide) scaled to the picture's width.
QImage cropPage(const QImage &page, const QRectF &selection, double displayedWidth);
// Every page's part; a page that cannot be drawn is left out and listed in
// skippedPages.
Result cropCut(const PdfDoc &document, const QRectF &selection, double displayedWidth,
               const CancelFlag &cancel = {});
// Every page whole, at the crop cut's size, named as the crop cut names
// them; a page that cannot be drawn is left out and listed in skippedPages.
Result pageCut(const PdfDoc &document, const CancelFlag &cancel = {});
// The label size in mm after a crop cut: a chosen width or height stays;
// one not chosen (0) becomes 100 × 150 mm in the orientation of the cut.
QSizeF defaultLabelSize(const QSizeF &chosen, const QSize &cut);

// ---- both ----

// The copies turned by `quarterTurns` (1..3) of the named pictures, written
// where they do not exist yet; returns how many were written.
int writeRotatedCopies(const QStringList &names, int quarterTurns, const CancelFlag &cancel = {});
// Removes cut pictures older than `maxAgeDays` whose names (or whose
// unturned names) are not in `inUse`.
int removeStalePictures(int maxAgeDays, const QStringList &inUse);

} // namespace PdfCut
