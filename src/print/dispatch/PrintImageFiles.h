#pragma once

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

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
};
// The settings of the edited label and the connected printer (main thread).
WriteSettings currentWriteSettings(bool isMirror, bool isVerMirror, qint64 masksToBoundsType);

// The image after the mirror and turn steps.
QImage transformed(const QImage &image, const WriteSettings &settings);
// Transforms and writes the image atomically under `fileName`; the page
// size in points, or nothing when it could not be written.
std::optional<QSizeF> write(const QImage &image, const QString &fileName, const WriteSettings &settings);

// A print image read back, on white (transparent corners print as paper);
// null when the file is missing or is no picture.
QImage load(const QString &fileName);
// Joins the images, in order, into one PDF (one page each, of the image's
// size at its resolution) written atomically under `pdfFileName`. Missing
// images give no page. The number of pages written, or nothing on failure.
std::optional<int> join(const QStringList &imageNames, const QString &pdfFileName);

} // namespace PrintImageFiles
