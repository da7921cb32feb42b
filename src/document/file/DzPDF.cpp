#include "document/file/DzPDF.h"

#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <algorithm>
#include <cmath>

QImage DzPDF::renderPage(QPdfDocument &document, int page, int pixelWidth)
{
    // Ample for a page picture at 300 dpi of the widest label; keeps a
    // hostile page size from asking for gigabytes.
    constexpr int kMaxSide = 12000;
    if (page < 0 || page >= document.pageCount() || pixelWidth <= 0)
        return QImage();
    const QSizeF points = document.pagePointSize(page);
    if (!(points.width() > 0) || !(points.height() > 0))
        return QImage();
    const int width = std::min(pixelWidth, kMaxSide);
    const double h = std::round(width * points.height() / points.width());
    const int height = int(std::clamp(h, 1.0, double(kMaxSide)));
    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    const QImage drawn = document.render(page, QSize(width, height), options);
    if (drawn.isNull())
        return QImage();
    // The page is drawn with transparency; the picture is on white paper.
    QImage picture(drawn.size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, drawn);
    painter.end();
    return picture;
}
