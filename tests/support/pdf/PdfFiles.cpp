/*
 * Test helpers for PDF files: QPdfWriter or MiniPdf produce the bytes, save and fixture move them
 * to and from the test folders, and darkArea finds where a rendering came out dark.
 */
#include "support/pdf/PdfFiles.h"

#include "platform/Paths.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>

namespace PdfFiles {

bool writeGeometry(const QString &path, const QList<GeometryPage> &pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // begin() starts the first page, so its size is set first; with no pages nothing begins, and
    // end() on the idle painter returns false.
    writer.setPageSize(QPageSize(pages.value(0).size, QPageSize::Point));
    QPainter painter;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(pages[i].size, QPageSize::Point));
            writer.newPage();
        } else if (!painter.begin(&writer)) {
            return false;
        }
        for (const QRectF &r : pages[i].squares)
            painter.fillRect(r, Qt::black);
    }
    return painter.end();
}

QString save(const QString &name, const QByteArray &bytes)
{
    const QString path = Paths::documentsFolder() + QLatin1Char('/') + name;
    QFile file(path);
    // A short write counts as failure and gives an empty path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

QByteArray numberedPages(int count, QSizeF size)
{
    MiniPdf::Document doc;
    for (int i = 1; i <= count; ++i) {
        MiniPdf::Page page;
        page.size = size;
        // The side is i * 10 points, so page 3 gets a 30-point square at (10, 10).
        page.content = MiniPdf::square(10, 10, i * 10, size.height());
        doc.pages << page;
    }
    return MiniPdf::write(doc);
}

QByteArray fixture(const char *name)
{
    QFile file(TestEnv::dataPath(QStringLiteral("pdf/") + QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QRect darkArea(const QImage &image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Opaque-enough dark pixels are united as 1×1 rects, so the result is their bounding
            // box, not their shape.
            if (qAlpha(p) > 128 && qGray(p) < 128)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

} // namespace PdfFiles
