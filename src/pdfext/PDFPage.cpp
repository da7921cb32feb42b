/*
 * Draws one page of a QPdfDocument scaled to fit a requested size and lays it onto an opaque white
 * image.
 */
#include "pdfext/PDFPage.h"

#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <cmath>

namespace PDFPage {

QImage thumbnailWithSize(QPdfDocument &document, int page, const QSizeF &size)
{
    if (page < 0 || page >= document.pageCount())
        return {};
    const QSizeF pageSize = document.pagePointSize(page);
    if (pageSize.width() <= 0 || pageSize.height() <= 0 || !(size.width() > 0) || !(size.height() > 0))
        return {};
    // Example: a 612 x 792 page fitted into 200 x 200: scale = min(0.327, 0.2525) = 0.2525, giving
    // 155 x 200.
    const double scale = std::min(size.width() / pageSize.width(), size.height() / pageSize.height());
    // Bounded: a size from a broken label must not allocate without limit.
    const int w = int(std::clamp(std::round(pageSize.width() * scale), 1.0, 20000.0));
    const int h = int(std::clamp(std::round(pageSize.height() * scale), 1.0, 20000.0));
    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    const QImage drawn = document.render(page, QSize(w, h), options);
    if (drawn.isNull())
        return {};
    // The drawn page may hold transparency; painting it onto a filled white RGB32 image gives
    // those parts a white background.
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, drawn);
    painter.end();
    return out;
}

} // namespace PDFPage
