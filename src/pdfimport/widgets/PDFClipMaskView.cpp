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
                                                 if (const auto r = CropNotices::clipBounds(n))
                                                     clipBoundsChanged(*r);
                                             });
}

PDFClipMaskView::~PDFClipMaskView()
{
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
    const QRect covering(QPoint(int(std::floor(frame.x())), int(std::floor(frame.y()))),
                         QPoint(int(std::ceil(frame.right())) - 1, int(std::ceil(frame.bottom())) - 1));
    m_offset = frame.topLeft() - QPointF(covering.topLeft());
    setGeometry(covering);
    const QRectF reported = MenuHelper::shared().selectionImageRect();
    if (reported.width() != 0) {
        const double s = scale();
        m_selectionRect = QRectF(reported.x() * s, reported.y() * s, reported.width() * s,
                                 reported.height() * s);
    } else {
        m_selectionRect = QRectF(0, 0, frame.width(), frame.height());
    }
    update();
}

void PDFClipMaskView::clipBoundsChanged(const QRectF &r)
{
    const double s = scale();
    m_selectionRect = QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s);
    update();
}

void PDFClipMaskView::paintEvent(QPaintEvent *event)
{
    SLBaseView::paintEvent(event);
    QPainter p(this);
    p.translate(m_offset);
    const QColor ink = Color::colorWithHex(QStringLiteral("#67DCFF"));
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    // A 1-point frame inside the rectangle's edge.
    p.drawRect(m_selectionRect.adjusted(0.5, 0.5, -0.5, -0.5));
    const QRectF inner = m_selectionRect.adjusted(1, 1, -1, -1);
    if (inner.width() > 0 && inner.height() > 0)
        p.fillRect(inner, Color::colorWithHex(QStringLiteral("#67DCFF"), 0.2));
}
