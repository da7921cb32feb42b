#pragma once

#include "support/pdf/MiniPdf.h"

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QString>

// PDF files made for the tests.
namespace PdfFiles {

// A page of `size` points with black squares (rectangles in points, top-left
// origin), written by QPdfWriter.
struct GeometryPage {
    QSizeF size;
    QList<QRectF> squares;
};
// Writes the pages to `path`; false when the file cannot be written.
bool writeGeometry(const QString &path, const QList<GeometryPage> &pages);
// Writes bytes to a file in the current test home.
QString save(const QString &name, const QByteArray &bytes);
// A hand-written file of `count` pages of `size`, each with one square whose
// side in points is the page number (so pages can be told apart).
QByteArray numberedPages(int count, QSizeF size = QSizeF(300, 300));
// The bytes of a checked-in file of tests/data/pdf/.
QByteArray fixture(const char *name);
// The rectangle holding a picture's dark, opaque pixels (top-down); empty
// when it has none.
QRect darkArea(const QImage &image);

} // namespace PdfFiles
