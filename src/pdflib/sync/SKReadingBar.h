#pragma once

#include "pdf/PDFPageExt.h"
#include "pdf/PdfFile.h"
#include "pdf/PdfPage.h"

#include <QList>
#include <QMutex>
#include <QPointF>
#include <QRectF>

class QPainter;

// A band over one or more text lines of a page, moved line by line and page
// by page through the page's document; drawn as a tinted band or, inverted,
// by dimming everything else. Rectangles are in page space (points,
// bottom-up). The page and the band's bounds may be read while drawing on
// another thread; the moves belong to one thread.
//
// User defaults: "SKReadingBarNumberOfLines" (the band's height in lines),
// "SKReadingBarColor" (nothing is drawn without one), "SKReadingBarInvert".
class SKReadingBar : public PDFPage::Highlight {
public:
    explicit SKReadingBar(const PdfPage &page = {});

    PdfPage page() const;
    // Another page takes its lines and the bar loses its line; the same
    // page keeps it.
    void setPage(const PdfPage &page);

    // -1: no line.
    qint64 currentLine() const { return m_currentLine; }
    void setCurrentLine(qint64 line);
    qint64 numberOfLines() const { return m_numberOfLines; }
    // Also kept as the default for the next bar; 0 or less is 1.
    void setNumberOfLines(qint64 count);
    // The highest first line a full band can have; -1 without lines.
    qint64 maxLine() const;
    const QList<QRectF> &lineRects() const { return m_lineRects; }

    // The union of the band's lines; empty without a line or a page.
    QRectF currentBounds() const;
    void updateCurrentBounds();
    // The band stretched across the page's box (across its width when lines
    // follow each other up or down, its height when sideways).
    QRectF currentBoundsForBox(PdfBox box) const;

    // Each answers whether the bar moved.
    bool goToNextLine();
    bool goToPreviousLine();
    bool goToNextPage() { return goToNextPageAtTop(true); }
    bool goToPreviousPage() { return goToPreviousPageAtTop(true); }
    // The next (previous) page of the document that has lines, at its first
    // line, or with `atTop` false at its last full band.
    bool goToNextPageAtTop(bool atTop);
    bool goToPreviousPageAtTop(bool atTop);
    // The band onto the line at `point`; false on a page without lines.
    bool goToLineForPoint(QPointF point);

    // Draws for `page` with the painter in page space: on the bar's page the
    // band (or, inverted, the box around it); on other pages nothing (or,
    // inverted, the whole box).
    void drawForPage(const PdfPage &page, PdfBox box, QPainter &painter) const;
    // As a thumbnail's highlight: the painter in the points of the box the
    // thumbnail shows, turned upright, top down; `active` is not used.
    void drawForPage(QPainter &painter, const PdfPage &page, PdfBox box, bool active) override;

private:
    void takePage(const PdfPage &page);
    // The first page with lines from the current one on in steps of `step`.
    bool goToPageWithLines(int step, bool atTop);

    mutable QMutex m_lock; // m_page and m_currentBounds
    PdfPage m_page;
    QRectF m_currentBounds;
    QList<QRectF> m_lineRects;
    qint64 m_currentLine = -1;
    qint64 m_numberOfLines = 1;
};
