#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// A print page as the desktop printers take it: its size in dots and its
// 1-bit rows, floor(width / 8) bytes a row, bit 1 = white (gray >= 127).
struct PageRaster {
    QSize page;
    QByteArray rows;

    int rowBytes() const { return page.width() / 8; }
    // Rows of the right length for the page; an empty page is no raster.
    bool isValid() const
    {
        return !page.isEmpty() && rows.size() == qsizetype(rowBytes()) * page.height();
    }
    // The threshold raster of a page image; invalid when the image is refused.
    static PageRaster of(const QImage &image);
};
