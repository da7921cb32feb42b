#pragma once

#include "pdflib/pageview/PdfView.h"

#include <QMutex>
#include <QRectF>
#include <memory>
#include <optional>

// The arithmetic of dragging a selection rectangle, in page space
// (bottom-up: y is the bottom edge, y + height the top edge).
namespace SelectionDrag {

enum Edge { Left = 1, Bottom = 2, Right = 4, Top = 8 };

// The edges a press grabs: ResizeHandleForPointInRect with the margin as
// the handle size.
int edgesAtPoint(QPointF point, const QRectF &rect, double margin);
// The rectangle `start` after the pointer moved by `delta` from the press:
// moved when no edge is grabbed, else the grabbed edges moved (turning
// over the fixed edges); `square` keeps width and height equal, the side
// limited to what fits in the box on the side it grows to. The result is
// cut to the box.
QRectF draggedRect(const QRectF &start, int edges, QPointF delta, bool square, const QRectF &box);

} // namespace SelectionDrag

// A page view on which the user drags out a selection rectangle on a page,
// then moves it or resizes it by its edges and corners (Shift keeps it
// square). Every page shown is dimmed outside the rectangle, and the
// rectangle carries its eight handles; on pages other than the one it
// belongs to, it is shaded too. The rectangle and its page are kept under
// a lock, so other threads may read them.
class SKPDFView : public PdfView {
    Q_OBJECT
public:
    explicit SKPDFView(QWidget *parent = nullptr);

    // In page points; empty when there is no selection.
    QRectF currentSelectionRect() const;
    // An empty rectangle drops the selection; another one becomes the
    // selection, on the current page when it had none.
    void setCurrentSelectionRect(const QRectF &rect);
    // -1 when there is no selection.
    int currentSelectionPageIndex() const;
    PdfPage currentSelectionPage() const;
    // Moves the selection to the page (its whole crop box when the
    // selection was empty); -1 drops it.
    void setCurrentSelectionPage(int index);

    // Whether the view goes back to the page it shows now a quarter of a
    // second after setNeedsRewind(true) (unless it shows it then).
    bool needsRewind() const { return m_rewindPage >= 0; }
    void setNeedsRewind(bool rewind);

    // The note being dragged, outlined by drawDragHighlightInContext; may be
    // read and set from any thread.
    std::shared_ptr<Note> highlightAnnotation() const;
    void setHighlightAnnotation(std::shared_ptr<Note> note);
    // With the painter on the viewport: a black outline, one view point
    // wide, along the inside of the highlighted note's bounds, its edges on
    // the screen's pixels. Nothing without a note on a page shown.
    void drawDragHighlightInContext(QPainter &painter) const;

protected:
    void drawPage(QPainter &painter, int index) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Drag {
        int page;
        QPointF press;
        QRectF start;
        QRectF current;
        int edges;
        bool changed;
    };

    void doSelectWithEvent(const QMouseEvent &press);
    void drawPageHighlights(QPainter &painter, int index);
    void drawSelectionForPage(QPainter &painter, int index);
    void storeSelection(const QRectF &rect, int index);
    double margin() const { return 4 / scaleFactor(); }

    mutable QMutex m_lock;
    QRectF m_selectionRect;
    int m_selectionPageIndex = -1;
    std::optional<Drag> m_drag;
    int m_rewindPage = -1;
    std::shared_ptr<Note> m_highlightAnnotation;
};
