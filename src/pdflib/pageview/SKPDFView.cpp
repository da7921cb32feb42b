/*
 * Turns a left press and drag into a selection rectangle in page space. The press picks or starts
 * the rectangle, each move recomputes it through SelectionDrag::draggedRect, and the release drops
 * it when it came out empty. The rectangle and its page index sit under m_lock and are written
 * only through storeSelection. Each change repaints either the whole view or the margin-grown
 * union of the old and new rectangles on every page shown. Drawing adds the dimming and handles on
 * top of PdfView::drawPage, and a lock-guarded note feeds drawDragHighlightInContext.
 */
#include "pdflib/pageview/SKPDFView.h"

#include "pdflib/notes/Note.h"
#include "pdf/PageBoxes.h"
#include "pdf/PdfDoc.h"
#include "pdflib/display/EventExt.h"
#include "pdflib/display/NoteGeometry.h"
#include "pdflib/display/SelectionHandles.h"
#include "pdflib/desktop/ViewEventExt.h"
#include "ui/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace SelectionDrag {

// Returns 0 both inside and outside the rectangle when no handle is grabbed; callers tell the two
// apart with contains.
int edgesAtPoint(QPointF p, const QRectF &r, double m)
{
    return ResizeHandleForPointInRect(p, r, m);
}

// Example without square, in a large box: start (10,10,20,20), edges Right, delta (-30,0) gives w
// = -10, so the rectangle turns over to (0,10,10,20).
QRectF draggedRect(const QRectF &start, int edges, QPointF d, bool square, const QRectF &box)
{
    const double x0 = start.x(), y0 = start.y(), w0 = start.width(), h0 = start.height();
    double x = x0, y = y0, w = w0, h = h0;
    // A moved rectangle is not stopped at the box: the clamp below shrinks it instead.
    if (edges == 0) {
        x = x0 + d.x();
        y = y0 + d.y();
    } else if (!square) {
        // Right wins over Left and Top over Bottom, so a value holding both bits moves only the
        // right or top edge.
        if (edges & Right) {
            w = w0 + d.x();
        } else if (edges & Left) {
            x = x0 + d.x();
            w = w0 - d.x();
        }
        if (edges & Top) {
            h = h0 + d.y();
        } else if (edges & Bottom) {
            y = y0 + d.y();
            h = h0 - d.y();
        }
        // Past the fixed edge the rectangle turns over.
        if (w < 0) {
            x += w;
            w = -w;
        }
        if (h < 0) {
            y += h;
            h = -h;
        }
    } else {
        // c and e are the signed sizes the grabbed edges ask for. With both axes grabbed, the side
        // is the larger of the two in size: Right|Top with delta (5,12) on a 10x10 start gives
        // c=15, e=22, so g=22.
        const bool horizontal = edges & (Left | Right), vertical = edges & (Bottom | Top);
        const double c = (edges & Right) ? w0 + d.x() : (edges & Left) ? w0 - d.x() : w0;
        const double e = (edges & Top) ? h0 + d.y() : (edges & Bottom) ? h0 - d.y() : h0;
        double g = !horizontal || (vertical && std::abs(e) > std::abs(c)) ? std::abs(e) : std::abs(c);
        // The square may grow only as far as the box on the side it grows to.
        const double left = box.x(), right = box.x() + box.width(), bottom = box.y(), top = box.y() + box.height();
        // The limit depends on the side the square grows to. For example, in a box 0..100 with
        // x0=20, w0=10, a Left grab with c=40 grows leftwards from the fixed edge 30, so g is
        // capped at 30; with c<0 it turns over and is capped by the room to the right.
        if (edges & Left)
            g = std::min(g, c >= 0 ? x0 + w0 - left : right - (x0 + w0));
        else
            g = std::min(g, c >= 0 ? right - x0 : x0 - left);
        if (edges & Bottom)
            g = std::min(g, e >= 0 ? y0 + h0 - bottom : top - (y0 + h0));
        else
            g = std::min(g, e >= 0 ? top - y0 : y0 - bottom);
        // Kept at 0 so that a start lying outside the box cannot give a negative side.
        g = std::max(g, 0.0);
        // When the grabbed side turned over (c<0), the square begins at the formerly fixed edge;
        // otherwise it ends there. With no horizontal grab, x stays x0 and the square grows
        // rightwards.
        if (edges & Left)
            x = c < 0 ? x0 + w0 : x0 + w0 - g;
        else if (c < 0 && (edges & Right))
            x = x0 - g;
        if (edges & Bottom)
            y = e < 0 ? y0 + h0 : y0 + h0 - g;
        else if (e < 0 && (edges & Top))
            y = y0 - g;
        w = h = g;
    }
    // Kept on the page: both corners are brought into the box.
    const double right = box.x() + box.width(), top = box.y() + box.height();
    // Each corner is clamped on its own, so a rectangle wholly outside the box collapses to zero
    // size on the nearest edge.
    const double x1 = std::clamp(x, box.x(), right), y1 = std::clamp(y, box.y(), top);
    const double x2 = std::clamp(x + w, box.x(), right), y2 = std::clamp(y + h, box.y(), top);
    return QRectF(x1, y1, std::max(0.0, x2 - x1), std::max(0.0, y2 - y1));
}

} // namespace SelectionDrag

SKPDFView::SKPDFView(QWidget *parent) : PdfView(parent) {}

QRectF SKPDFView::currentSelectionRect() const
{
    QMutexLocker lock(&m_lock);
    return m_selectionRect;
}

int SKPDFView::currentSelectionPageIndex() const
{
    QMutexLocker lock(&m_lock);
    return m_selectionPageIndex;
}

PdfPage SKPDFView::currentSelectionPage() const
{
    return page(currentSelectionPageIndex());
}

void SKPDFView::storeSelection(const QRectF &rect, int index)
{
    QMutexLocker lock(&m_lock);
    m_selectionRect = rect;
    m_selectionPageIndex = index;
}

void SKPDFView::setCurrentSelectionRect(const QRectF &rect)
{
    QRectF old;
    int index;
    {
        QMutexLocker lock(&m_lock);
        old = m_selectionRect;
        index = m_selectionPageIndex;
    }
    if (rect != old)
        requiresDisplay();
    // An empty rectangle drops the page as well. A non-empty one keeps the selection's page or
    // takes the current page, which is -1 when there are no pages.
    if (rect.isEmpty())
        storeSelection({}, -1);
    else
        storeSelection(rect, index < 0 ? currentPageIndex() : index);
}

void SKPDFView::setCurrentSelectionPage(int index)
{
    // Indexes past the last page become -1. Negative ones pass unchanged, and either way the
    // selection is dropped below.
    if (index >= pageCount())
        index = -1;
    QRectF rect;
    int old;
    {
        QMutexLocker lock(&m_lock);
        rect = m_selectionRect;
        old = m_selectionPageIndex;
    }
    // Also repaints when an index that was already -1 is set while a rectangle is still stored, so
    // that the stale dimming goes away.
    if (index != old || (index < 0 && !rect.isEmpty()))
        requiresDisplay();
    if (index < 0)
        storeSelection({}, -1);
    else
        storeSelection(rect.isEmpty() ? PDFPage::boundsForBox(page(index), PdfBox::Crop) : rect, index);
}

// false does not cancel a pending rewind. A second call within 250 ms overwrites m_rewindPage; the
// first timer then goes to the newer page and sets -1, so the second timer does nothing. The timer
// is tied to this view as its context.
void SKPDFView::setNeedsRewind(bool rewind)
{
    if (!rewind)
        return;
    m_rewindPage = currentPageIndex();
    QTimer::singleShot(250, this, [this] {
        if (m_rewindPage >= 0 && m_rewindPage != currentPageIndex())
            goToPage(m_rewindPage);
        // The rewind is done: it is not needed any more.
        m_rewindPage = -1;
    });
}

std::shared_ptr<Note> SKPDFView::highlightAnnotation() const
{
    QMutexLocker lock(&m_lock);
    return m_highlightAnnotation;
}

void SKPDFView::setHighlightAnnotation(std::shared_ptr<Note> note)
{
    QMutexLocker lock(&m_lock);
    m_highlightAnnotation = std::move(note);
}

void SKPDFView::drawDragHighlightInContext(QPainter &painter) const
{
    const std::shared_ptr<Note> note = highlightAnnotation();
    if (!note)
        return;
    const int index = pageIndexForAnnotation(*note);
    if (index < 0 || pageRectInView(index).isEmpty())
        return;
    // The outline is inset by half a unit so that the one-unit pen, centred on the path, stays
    // inside the aligned bounds.
    const double unit = unitWidthOnPage(index);
    const double half = unit / 2;
    const QRectF outline = backingAlignedRect(note->bounds(), index).adjusted(half, half, -half, -half);
    painter.save();
    // On whole pixels already: smoothing would only spill rounding errors.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setTransform(pageTransform(index), true);
    QPen pen(Qt::black, unit);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outline);
    painter.restore();
}

void SKPDFView::drawPage(QPainter &painter, int index)
{
    // The base drawing goes first, so the dimming and handles cover the picture, the selected text
    // and the notes.
    PdfView::drawPage(painter, index);
    drawPageHighlights(painter, index);
}

void SKPDFView::drawPageHighlights(QPainter &painter, int index)
{
    painter.save();
    painter.setTransform(pageTransform(index), true);
    drawSelectionForPage(painter, index);
    painter.restore();
}

// Copies the values under the lock and draws without holding it. The odd-even path fills the page
// outside the rectangle at the same page coordinates on every page shown. The handle size is 4
// view points converted to page points.
void SKPDFView::drawSelectionForPage(QPainter &painter, int index)
{
    QRectF rect;
    int selected;
    {
        QMutexLocker lock(&m_lock);
        rect = m_selectionRect;
        selected = m_selectionPageIndex;
    }
    if (selected < 0 || rect.isEmpty())
        return;
    const QRectF bounds = pageBounds(index);
    QColor dim = Theme::Black.color();
    // The page is dimmed around the selection.
    QPainterPath outside;
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(bounds);
    outside.addRect(rect);
    dim.setAlphaF(0.6f);
    painter.fillPath(outside, dim);
    if (index != selected) {
        dim.setAlphaF(0.3f);
        painter.fillRect(rect, dim);
    }
    drawSelectionHandles(painter, rect, 4 * unitWidthOnPage(index), true);
}

// A left press clears the text selection and starts a rectangle drag; the base view's left-press
// handling is never reached for that button.
void SKPDFView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        PdfView::mousePressEvent(event);
        return;
    }
    setCurrentSelection({});
    doSelectWithEvent(*event);
    event->accept();
}

// A press off every page leaves m_drag unset, so later moves and releases go to PdfView. Otherwise
// the selection moves at once to the pressed page. An empty selection, or a press outside both the
// rectangle and its handles, starts a zero-size rectangle at the press point with Right|Bottom
// grabbed, so dragging down-right grows it without turning it over.
void SKPDFView::doSelectWithEvent(const QMouseEvent &press)
{
    QPointF p0;
    const std::optional<int> index = pageAndPoint(&p0, press, false);
    if (!index)
        return;
    // Four view points in page points: at scale 2, that is 2.
    const double m = margin();
    QRectF rect;
    int old;
    {
        QMutexLocker lock(&m_lock);
        rect = m_selectionRect;
        old = m_selectionPageIndex;
    }
    if (old >= 0 && old != *index) {
        const QRectF shown = rect.adjusted(-m, -m, m, m);
        setNeedsDisplayInRect(shown, old);
        setNeedsDisplayInRect(shown, *index);
    }
    storeSelection(rect, *index);
    int edges;
    if (rect.isEmpty()) {
        rect = QRectF(p0, QSizeF(0, 0));
        edges = SelectionDrag::Right | SelectionDrag::Bottom;
    } else {
        edges = SelectionDrag::edgesAtPoint(p0, rect, m);
        if (edges == 0 && !rect.contains(p0)) {
            rect = QRectF(p0, QSizeF(0, 0));
            edges = SelectionDrag::Right | SelectionDrag::Bottom;
            requiresDisplay();
        }
    }
    m_drag = Drag{*index, p0, rect, rect, edges, false};
}

void SKPDFView::mouseMoveEvent(QMouseEvent *event)
{
    // Buttons are not checked: while a drag exists every move updates it until the left release.
    if (!m_drag) {
        PdfView::mouseMoveEvent(event);
        return;
    }
    Drag &drag = *m_drag;
    // The delta is measured in the drag page's space even over another page, and the result is
    // clamped to that page's bounds.
    const QPointF p = convertPointToPage(Event::locationInView(*event, viewport()), drag.page);
    const bool square = Event::standardModifierFlags(*event) & Qt::ShiftModifier;
    const QRectF next =
        SelectionDrag::draggedRect(drag.start, drag.edges, p - drag.press, square, pageBounds(drag.page));
    // The first move repaints everything so that the dimming appears on all pages. Later moves
    // repaint only the grown union of the previous and new rectangles, on every page shown,
    // because each page draws at those coordinates.
    if (!drag.changed) {
        requiresDisplay();
        drag.changed = true;
    } else {
        const double m = margin();
        const QRectF changed = drag.current.united(next).adjusted(-m, -m, m, m);
        const PDFView::PageRange range = displayedPageIndexRange();
        for (int i = range.first; i < range.first + range.count; ++i)
            setNeedsDisplayInRect(changed, i);
    }
    drag.current = next;
    storeSelection(next, drag.page);
}

void SKPDFView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_drag || event->button() != Qt::LeftButton) {
        PdfView::mouseReleaseEvent(event);
        return;
    }
    const Drag drag = *m_drag;
    m_drag.reset();
    // A click without a move leaves a zero-size rectangle, which is dropped here. A pure move
    // needs no final repaint; a resize repaints only on the drag page.
    if (drag.current.isEmpty()) {
        storeSelection({}, -1);
        requiresDisplay();
    } else if (drag.edges != 0) {
        const double m = margin();
        setNeedsDisplayInRect(drag.current.adjusted(-m, -m, m, m), drag.page);
    }
}
