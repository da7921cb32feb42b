#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// How a print page is turned and mirrored before it is printed, in this
// order: upside down, left to right, a quarter turn clockwise, left to right
// again (for coated rolls), a half turn.
struct PageTurn {
    bool mirrorVertical = false;
    bool mirrorHorizontal = false;
    bool quarterTurn = false;
    bool mirrorAfterTurn = false;
    bool halfTurn = false;

    bool any() const { return mirrorVertical || mirrorHorizontal || quarterTurn || mirrorAfterTurn || halfTurn; }
    // The size of a page of `size` once turned.
    QSize turnedSize(QSize size) const { return quarterTurn ? size.transposed() : size; }
};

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

    // The raster of a page of `page` dots turned by `turn`, from rows that
    // keep every column of the unturned page ((width + 7) / 8 bytes a row,
    // the bits past the width ignored): the same dots as the page image
    // turned, then thresholded. The rows are written into `into` when it is
    // not shared and of the right size.
    static PageRaster turned(QSize page, const QByteArray &allColumns, const PageTurn &turn, QByteArray into = {});
};
