#pragma once

#include "ui/SLBaseView.h"

#include <QPointF>
#include <QRectF>

class SKTGraphic;
class SKTRectangle;

// The crop selection laid over a page picture: one rectangle moved by its
// inside or resized by its corners, everything outside it shaded. Each
// change of the rectangle is reported as "SLPDFClipBoundsChangeNotic".
class PDFImageView : public SLBaseView {
    Q_OBJECT
public:
    static constexpr double kDragThreshold = 2;

    explicit PDFImageView(QWidget *parent = nullptr);
    ~PDFImageView() override;

    // Exact frame in the parent's coordinates; the widget covers it in whole
    // pixels and draws and hit-tests in the exact coordinates. Resets the
    // rectangle to the whole frame less 2 on every side.
    void setFrame(const QRectF &frame);
    QRectF frame() const { return m_frame; }
    QRectF bounds() const { return QRectF(QPointF(0, 0), m_frame.size()); }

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

private:
    enum class Drag { None, Move, Resize };

    void graphicDrawingBoundsChanged();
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
