#pragma once
// PDFs drawn with QPainter, for tests and benchmarks: `count` pages of one
// size, each painted by `paint(painter, page)` in points from the top left.
#include "pdf/PdfDoc.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <functional>

namespace paintedpdf {

inline PdfDoc::Opened open(const QPageSize &size, int count, const std::function<void(QPainter &, int)> &paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF());
        writer.setPageSize(size);
        QPainter painter(&writer);
        for (int page = 0; page < count; ++page) {
            if (page > 0)
                writer.newPage();
            paint(painter, page);
        }
    }
    return PdfDoc::openData(buffer.data());
}

inline std::shared_ptr<PdfDoc> document(const QPageSize &size, int count,
                                        const std::function<void(QPainter &, int)> &paint)
{
    return open(size, count, paint).document;
}

} // namespace paintedpdf
