/*
 * Keeps a reading-bar band: a run of consecutive text lines on one page that moves line by line or
 * page by page and is painted over the page. Moves set m_currentLine and call updateCurrentBounds,
 * which unites the band's line rectangles. A page change goes through takePage, which clears the
 * band. The page and the band bounds are read under m_lock by painting and other readers, while
 * the line list, the current line and the count change outside it. The count, colour and invert
 * setting come from user defaults, and the count is saved when it changes.
 */
#include "pdflib/sync/SKReadingBar.h"

#include "pdf/PageBoxes.h"
#include "pdf/PageText.h"
#include "platform/UserDefaults.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QString kNumberOfLinesKey = QStringLiteral("SKReadingBarNumberOfLines");
const QString kColorKey = QStringLiteral("SKReadingBarColor");
const QString kInvertKey = QStringLiteral("SKReadingBarInvert");

} // namespace

SKReadingBar::SKReadingBar(const PdfPage &page)
{
    // A missing or zero setting still gives a band of at least one line.
    m_numberOfLines = std::max<qint64>(UserDefaults::standard().integerForKey(kNumberOfLinesKey), 1);
    setPage(page);
}

PdfPage SKReadingBar::page() const
{
    QMutexLocker lock(&m_lock);
    return m_page;
}

void SKReadingBar::setPage(const PdfPage &page)
{
    // Setting the same page keeps the current line.
    if (page == this->page())
        return;
    takePage(page);
}

void SKReadingBar::takePage(const PdfPage &page)
{
    m_lineRects = page.isNull() ? QList<QRectF>() : PDFPage::lineRects(page);
    // -1 marks "no band", which updateCurrentBounds turns into empty bounds.
    m_currentLine = -1;
    QMutexLocker lock(&m_lock);
    m_page = page;
    m_currentBounds = QRectF();
}

void SKReadingBar::setCurrentLine(qint64 line)
{
    m_currentLine = line;
    updateCurrentBounds();
}

void SKReadingBar::setNumberOfLines(qint64 count)
{
    m_numberOfLines = std::max<qint64>(count, 1);
    updateCurrentBounds();
    UserDefaults::standard().setObject(m_numberOfLines, kNumberOfLinesKey);
}

qint64 SKReadingBar::maxLine() const
{
    if (m_lineRects.isEmpty())
        return -1;
    // maxLine is the last start line at which the whole band fits. With 30 lines and a band of 3
    // it is 27; with fewer lines than the band it is 0; with none it is -1.
    return std::max<qint64>(m_lineRects.size() - m_numberOfLines, 0);
}

QRectF SKReadingBar::currentBounds() const
{
    QMutexLocker lock(&m_lock);
    return m_currentBounds;
}

void SKReadingBar::updateCurrentBounds()
{
    QRectF bounds;
    if (m_currentLine >= 0) {
        const qint64 end = std::min<qint64>(m_lineRects.size(), m_currentLine + m_numberOfLines);
        for (qint64 i = m_currentLine; i < end; ++i)
            bounds = bounds.isNull() ? m_lineRects[i] : bounds.united(m_lineRects[i]);
    }
    QMutexLocker lock(&m_lock);
    m_currentBounds = m_page.isNull() ? QRectF() : bounds;
}

QRectF SKReadingBar::currentBoundsForBox(PdfBox box) const
{
    QRectF band;
    PdfPage page;
    {
        QMutexLocker lock(&m_lock);
        band = m_currentBounds;
        page = m_page;
    }
    if (band.isNull() || page.isNull())
        return {};
    const QRectF bounds = PDFPage::boundsForBox(page, box);
    // When the line angle is not a multiple of 180, the band spans the box's full width; otherwise
    // it spans the box's full height.
    if (PDFPage::lineDirectionAngle(page) % 180 != 0)
        return QRectF(bounds.x(), band.y(), bounds.width(), band.height());
    return QRectF(band.x(), bounds.y(), band.width(), bounds.height());
}

bool SKReadingBar::goToNextLine()
{
    // At or past the last full position, the bar moves to the next page that has lines, at its
    // top.
    if (m_currentLine >= maxLine())
        return goToNextPageAtTop(true);
    setCurrentLine(m_currentLine + 1);
    return true;
}

bool SKReadingBar::goToPreviousLine()
{
    // From "no band" it starts one past the last line, so the step lands on the last line.
    if (m_currentLine == -1 && !m_lineRects.isEmpty())
        m_currentLine = m_lineRects.size();
    if (m_currentLine <= 0)
        return goToPreviousPageAtTop(false);
    setCurrentLine(m_currentLine - 1);
    return true;
}

bool SKReadingBar::goToNextPageAtTop(bool atTop)
{
    return goToPageWithLines(1, atTop);
}

bool SKReadingBar::goToPreviousPageAtTop(bool atTop)
{
    return goToPageWithLines(-1, atTop);
}

bool SKReadingBar::goToPageWithLines(int step, bool atTop)
{
    const PdfPage current = page();
    if (current.isNull())
        return false;
    const int count = current.documentPageCount();
    // Pages without text lines are skipped, and the walk stops at either end of the document.
    for (int i = current.pageIndex() + step; i >= 0 && i < count; i += step) {
        const PdfPage candidate = current.sibling(i);
        if (PDFPage::lineRects(candidate).isEmpty())
            continue;
        takePage(candidate);
        setCurrentLine(atTop ? 0 : maxLine());
        return true;
    }
    return false;
}

bool SKReadingBar::goToLineForPoint(QPointF point)
{
    if (m_lineRects.isEmpty())
        return false;
    const int angle = PDFPage::lineDirectionAngle(page());
    const qint64 m = maxLine();
    qint64 line = 0;
    // The band's last full position is never picked: it starts one line up.
    for (qint64 i = m - 1; i >= 0; --i) {
        const QRectF &r = m_lineRects[i];
        bool hit = false;
        switch (angle) {
        case 0:
            hit = point.x() >= r.left();
            break;
        case 90:
            hit = point.y() >= r.y();
            break;
        case 180:
            hit = point.x() <= r.x() + r.width();
            break;
        default: // 270
            hit = point.y() <= r.y() + r.height();
            break;
        }
        if (hit) {
            line = i;
            break;
        }
    }
    setCurrentLine(line);
    return true;
}

void SKReadingBar::drawForPage(const PdfPage &page, PdfBox box, QPainter &painter) const
{
    const std::optional<QColor> color = UserDefaults::standard().colorForKey(kColorKey);
    // Without a colour setting nothing is drawn.
    if (!color || page.isNull())
        return;
    const bool invert = UserDefaults::standard().boolForKey(kInvertKey);
    const QRectF bounds = PDFPage::boundsForBox(page, box);
    painter.save();
    if (page == this->page()) {
        const QRectF band = currentBoundsForBox(box);
        if (!invert) {
            if (!band.isNull()) {
                // Multiply tints the band while leaving the text under it visible.
                painter.setCompositionMode(QPainter::CompositionMode_Multiply);
                painter.fillRect(band, *color);
            }
        } else if (band.isNull()) {
            painter.fillRect(bounds, *color);
        } else {
            // Everything but the band.
            QPainterPath dim;
            // With odd-even filling the overlap of the two rectangles stays clear, and
            // intersecting keeps the clear hole inside the page.
            dim.setFillRule(Qt::OddEvenFill);
            dim.addRect(bounds);
            dim.addRect(band.intersected(bounds));
            painter.fillPath(dim, *color);
        }
    } else if (invert) {
        painter.fillRect(bounds, *color);
    }
    painter.restore();
}

void SKReadingBar::drawForPage(QPainter &painter, const PdfPage &page, PdfBox box, bool)
{
    if (page.isNull())
        return;
    // Page space to the box turned upright, then top down.
    const QTransform upright = PDFPage::affineTransformForBox(page, box);
    const QRectF bounds = PDFPage::boundsForBox(page, box);
    const int rotation = PDFPage::intrinsicRotation(page);
    // For a page turned 90 or 270 degrees, the upright height is the box's width. For example, a
    // 612 by 792 box rotated 90 gives 612.
    const double height = (rotation == 90 || rotation == 270) ? bounds.width() : bounds.height();
    painter.save();
    painter.setTransform(upright * QTransform(1, 0, 0, -1, 0, height), true);
    drawForPage(page, box, painter);
    painter.restore();
}
