#pragma once

#include "ui/SLBaseView.h"

#include <QRectF>

class QPainter;

// The crop rectangle repeated over a page preview at the preview's scale: a
// "#67DCFF" frame with a light fill. Takes no mouse events.
class PDFClipMaskView : public SLBaseView {
    Q_OBJECT
public:
    explicit PDFClipMaskView(QWidget *parent = nullptr);
    ~PDFClipMaskView() override;

    // Places the overlay and takes the last reported rectangle, or frames the
    // whole preview before any report.
    void setFrame(const QRectF &frame);
    QRectF frame() const { return m_frame; }
    QRectF selectionRect() const { return m_selectionRect; }

    // The crop rectangle `reported` (in the crop panel's picture points; an
    // empty one frames everything) over a preview of `previewSize`.
    static QRectF selectionInPreview(const QRectF &reported, QSizeF previewSize);
    // The frame and light fill of `selection`, as the overlay draws them.
    static void drawSelection(QPainter &painter, const QRectF &selection);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Preview width over the width of the page picture the rectangle lives on.
    double scale() const;
    void clipBoundsChanged(const QRectF &rect);

    QRectF m_frame;
    QPointF m_offset;
    QRectF m_selectionRect;
};
