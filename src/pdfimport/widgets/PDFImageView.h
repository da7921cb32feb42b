#pragma once

#include "pdflib/pageview/SKPDFView.h"

#include <QPointF>
#include <QRectF>

class SKTGraphic;
class SKTRectangle;

// The crop panel's page with the crop selection on it: the first page of
// the document shown exactly inside the frame less 2 on every side, and one
// rectangle over it, moved by its inside or resized by its corners,
// everything outside it shaded. Each change of the rectangle is reported as
// "SLPDFClipBoundsChangeNotic".
//
// The rectangle lives in view coordinates: points from the exact frame's
// top-left corner, so the page lies at (2, 2). Presses are taken through the
// page under the pointer (the nearest one) and each change repaints the
// rectangle's old and new place on the pages shown.
class PDFImageView : public SKPDFView {
    Q_OBJECT
public:
    static constexpr double kDragThreshold = 2;
    static constexpr double kPageInset = 2;

    explicit PDFImageView(QWidget *parent = nullptr);
    ~PDFImageView() override;

    // Exact frame in the parent's coordinates; the widget covers it in whole
    // pixels and draws and hit-tests in the exact coordinates. Resets the
    // rectangle to the whole frame less 2 on every side, where the first
    // page is shown (at the scale that makes it fill that room across).
    void setFrame(const QRectF &frame);
    QRectF frame() const { return m_frame; }
    QRectF bounds() const { return QRectF(QPointF(0, 0), m_frame.size()); }
    // Where the first page lies, in view coordinates; empty without one.
    QRectF pageRect() const;

    SKTRectangle *creatingGraphic() const { return m_graphic; }
    // The rectangle's bounds less 1 at the origin, plus 1 on the size.
    QRectF selectionRect() const { return m_selectionRect; }
    bool graphicIsSelected() const { return m_graphicIsSelected; }

    // The graphic when the point lies in its drawing bounds and hits a corner
    // (while selected) or its inside; `handle` gets the corner or 0.
    SKTGraphic *graphicUnderPoint(const QPointF &point, bool *isSelected, int *handle) const;

    // Exact view coordinates of a widget position.
    QPointF toView(const QPointF &widgetPoint) const { return widgetPoint - m_offset; }
    QPointF toWidget(const QPointF &viewPoint) const { return viewPoint + m_offset; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Drag { None, Move, Resize };

    void placePage();
    // The event's point in view coordinates, found through the page under
    // it; nothing while no page is shown.
    std::optional<QPointF> pointForEvent(const QMouseEvent &event) const;
    // Repaints a rectangle of view coordinates on every page shown.
    void setNeedsDisplayInViewRect(const QRectF &rect);
    void graphicDrawingBoundsChanged(const QRectF &newBounds, const QRectF &oldBounds);
    void report();
    void finishDrag();

    SKTRectangle *m_graphic;
    QRectF m_frame;
    QPointF m_offset;
    QRectF m_selectionRect;
    bool m_graphicIsSelected = false;
    Drag m_drag = Drag::None;
    int m_handle = 0;
    bool m_moveStarted = false;
    QPointF m_pressPoint;
    QPointF m_lastPoint;
};
