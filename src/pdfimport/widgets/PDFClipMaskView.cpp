/*
 * Draws the crop selection over a page preview as a 1-point frame with a fainter fill of the same
 * colour, and lets mouse events pass through. Selections come in page-picture coordinates, from
 * MenuHelper when the frame is set or from clip-bounds notifications. They are scaled by this
 * view's frame width over the width of MenuHelper's clip main image rect. The widget sits on whole
 * pixels that cover the fractional frame, and painting moves back by the leftover offset.
 */
#include "pdfimport/widgets/PDFClipMaskView.h"

#include "context/MenuHelper.h"
#include "pdfimport/CropNotices.h"
#include "platform/NotificationCenter.h"
#include "util/ColorExt.h"

#include <QPainter>

#include <cmath>

PDFClipMaskView::PDFClipMaskView(QWidget *parent)
    : SLBaseView(parent)
{
    setObjectName(QStringLiteral("pdfClipMaskView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    NotificationCenter::shared().addObserver(this, QString::fromLatin1(CropNotices::kClipBoundsChange),
                                             [this](const Notification &n) {
                                                 // An empty report keeps the last rectangle.
                                                 const auto r = CropNotices::clipBounds(n);
                                                 if (r && r->width() > 0 && r->height() > 0)
                                                     clipBoundsChanged(*r);
                                             });
}

PDFClipMaskView::~PDFClipMaskView()
{
    // Unregisters the observer whose callback captures this view.
    NotificationCenter::shared().removeObserver(this);
}

double PDFClipMaskView::scale() const
{
    const double pictureWidth = MenuHelper::shared().clipMainImageRect().width();
    // No page picture placed yet: nothing to scale by, keep the numbers.
    if (!(pictureWidth > 0) || !std::isfinite(pictureWidth))
        return 1.0;
    return m_frame.width() / pictureWidth;
}

void PDFClipMaskView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    // Frame (10.3, 5.6, 100, 50) gives pixels (10, 5) to (110, 55), a 101 × 51 widget with offset
    // (0.3, 0.6).
    const QRect covering(QPoint(int(std::floor(frame.x())), int(std::floor(frame.y()))),
                         QPoint(int(std::ceil(frame.right())) - 1, int(std::ceil(frame.bottom())) - 1));
    m_offset = frame.topLeft() - QPointF(covering.topLeft());
    setGeometry(covering);
    m_selectionRect = selectionInPreview(MenuHelper::shared().selectionImageRect(), frame.size());
    update();
}

void PDFClipMaskView::clipBoundsChanged(const QRectF &r)
{
    const double s = scale();
    // With a frame 200 wide and a picture 400 wide, s is 0.5, so (40, 20, 100, 60) becomes (20,
    // 10, 50, 30).
    m_selectionRect = QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
    update();
}

void PDFClipMaskView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    p.translate(m_offset);
    drawSelection(p, m_selectionRect);
}

QRectF PDFClipMaskView::selectionInPreview(const QRectF &reported, QSizeF previewSize)
{
    // A zero-width report selects the whole preview.
    if (reported.width() == 0)
        return QRectF(QPointF(0, 0), previewSize);
    const double pictureWidth = MenuHelper::shared().clipMainImageRect().width();
    // Scales by the preview size passed in rather than m_frame, with the same fallback to 1 as
    // scale().
    const double s = pictureWidth > 0 && std::isfinite(pictureWidth) ? previewSize.width() / pictureWidth : 1.0;
    return QRectF(reported.x() * s, reported.y() * s, reported.width() * s, reported.height() * s);
}

void PDFClipMaskView::drawSelection(QPainter &p, const QRectF &selection)
{
    const QColor ink = Color::colorWithHex(QStringLiteral("#67DCFF"));
    p.save();
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    // A 1-point frame inside the rectangle's edge.
    p.drawRect(selection.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF inner = selection.adjusted(1, 1, -1, -1);
    // The fill is skipped unless the selection is more than 2 points wide and high.
    if (inner.width() > 0 && inner.height() > 0)
        p.fillRect(inner, Color::colorWithHex(QStringLiteral("#67DCFF"), 0.2));
    p.restore();
}
