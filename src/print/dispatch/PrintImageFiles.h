#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPainter;

struct PageRaster;
struct PageTurn;

// The print image files in the private temporary folder: their names by
// mirror variant, the turning and mirroring of a page image before it is
// written, and the PDF that joins several of them.
namespace PrintImageFiles {

// "previewImage%lu.jpg", "previewMirrorImage%lu.jpg",
// "previewVerMirrorImage%lu.jpg" or "previewHorVerMirrorImage%lu.jpg".
QString imageName(bool isMirror, bool isVerMirror, qint64 number);
// The variant's joined PDF: "previewImage1.pdf" and so on.
QString pdfName(bool isMirror, bool isVerMirror);
// The full path of a file name in the temporary folder.
QString path(const QString &fileName);

// How one page image is turned, mirrored and written. Taken from the live
// label and printer on the main thread, so the writing can run anywhere.
struct WriteSettings {
    int dpi = 300;                // resolution written into the file and used for pageSize
    bool isMirror = false;        // left to right
    bool isVerMirror = false;     // top to bottom
    bool labelHorizontal = false; // turn by 90 degrees
    bool coatingMirror = false;   // a further left-to-right mirror (coated rolls of two models)
    bool isRotate180 = false;
    qint64 masksToBoundsType = 0; // 2 and 3 (round labels) keep transparency: PNG data
    // Pages rendered at the printer's dots: their resolution, in dots a
    // millimetre, and written without loss (PNG data), since the printer's
    // raster is taken from them as they are. 0: a 300 dpi (or `dpi`) page.
    double dotsPerMM = 0;
};
// The settings of the edited label and the connected printer (main thread).
WriteSettings currentWriteSettings(bool isMirror, bool isVerMirror, qint64 masksToBoundsType);

// The image after the mirror and turn steps.
QImage transformed(QImage image, const WriteSettings &settings);
// The same steps for a page raster.
PageTurn turn(const WriteSettings &settings);
// Transforms and writes the image atomically under `fileName`; the page
// size in points, or nothing when it could not be written.
std::optional<QSizeF> write(QImage image, const QString &fileName, const WriteSettings &settings);

// A page picture at a printer's dots (RGB, on white): taken as it is when
// it already has that size and is opaque RGB or 1-bit (a page rendered at
// the dots), else redrawn smoothly onto that many pixels. Null for a null picture or an empty size.
QImage atDots(const QImage &source, QSize dots);
// The printer's raster of atDots(source, dots): the same dots, made a band of
// rows at a time, so no page at the dots is drawn whole. Invalid for a null
// picture or an empty size.
PageRaster rasterAtDots(const QImage &source, QSize dots);
// The same for a page that is drawn instead of held: `size` pixels on white,
// painted by `draw` (in the page's own coordinates, with its painter clipped
// to the rows asked for), mirrored as `mirrorX` and `mirrorY` say, then
// brought to `dots` as atDots brings a picture. Only a band of the page's
// rows exists at a time; the dots are those of the whole page so drawn.
PageRaster rasterAtDots(QSize size, const std::function<void(QPainter &)> &draw, bool mirrorX, bool mirrorY,
                        QSize dots);

// A page raster's printed dots as a 1-bit picture of the page's size
// (index 0 black, 1 white): columns past the last whole byte, which are not
// printed, are paper. Null for an invalid raster.
QImage picture(const PageRaster &raster);

// A print image read back, on white (transparent corners print as paper);
// null when the file is missing or is no picture.
QImage load(const QString &fileName);
// The same picture decoded at `size` pixels (a JPEG is decoded scaled down,
// which is much cheaper than decoding it whole); null as `load`.
QImage loadScaled(const QString &fileName, QSize size);
// The picture's size from the file's header, without decoding it; empty
// when the file is missing or is no picture.
QSize storedSize(const QString &fileName);
// Joins the images, in order, into one PDF (one page each, of the image's
// size at its resolution) written atomically under `pdfFileName`. The
// number of pages written, or nothing on failure: an image that is missing
// or unreadable fails the whole document (its name in `unreadable`) and
// leaves no file under that name, so no page is silently left out.
std::optional<int> join(const QStringList &imageNames, const QString &pdfFileName, QString *unreadable = nullptr);
// The same document written atomically to any path: the old file stays
// when a page is unreadable or the write fails.
std::optional<int> writePdf(const QStringList &imageNames, const QString &targetPath, QString *unreadable = nullptr,
                            QString *reason = nullptr);
// The same with each page made of several page files one above the other
// (the rows of a sheet, the page as wide as the widest row).
std::optional<int> writePdf(const QList<QStringList> &pages, const QString &targetPath,
                            QString *unreadable = nullptr, QString *reason = nullptr);
// Pictures one above the other on white; null when there is nothing to stack.
QImage stacked(const QList<QImage> &pictures);
// The page images a PDF of the temporary folder was joined from, in page
// order, while the file is still the one written then; empty otherwise.
QStringList joinedImages(const QString &pdfFileName);
// Page `index` (0-based) of such a PDF, read from its page image while that
// is still the one joined and the PDF unchanged; null otherwise.
QImage joinedPage(const QString &pdfFileName, int index);

} // namespace PrintImageFiles
