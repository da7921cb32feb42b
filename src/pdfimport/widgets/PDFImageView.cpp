#include "pdfimport/widgets/PDFImageView.h"

#include "pdfimport/CropNotices.h"
#include "pdfimport/SKTRectangle.h"
#include "platform/NotificationCenter.h"
#include "util/ColorExt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

PDFImageView::PDFImageView(QWidget *parent)
    : SLBaseView(parent)
    , m_graphic(new SKTRectangle(this))
{
    setObjectName(QStringLiteral("pdfImageView"));
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_graphic, &SKTGraphic::drawingBoundsChanged, this,
            [this] { graphicDrawingBoundsChanged(); });
    update();
}

PDFImageView::~PDFImageView() = default;

void PDFImageView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    // Whole pixels that cover the exact frame.
    const QRect covering(QPoint(int(std::floor(frame.x())), int(std::floor(frame.y()))),
                         QPoint(int(std::ceil(frame.right())) - 1, int(std::ceil(frame.bottom())) - 1));
    m_offset = frame.topLeft() - QPointF(covering.topLeft());
    setGeometry(covering);
    const QRectF inner(2, 2, frame.width() - 4, frame.height() - 4);
    m_selectionRect = inner;
    m_graphic->setBounds(inner);
    update();
}

void PDFImageView::graphicDrawingBoundsChanged()
{
    update();
    report();
}

void PDFImageView::report()
{
    const QRectF b = m_graphic->bounds();
    m_selectionRect = QRectF(b.x() - 1, b.y() - 1, b.width() + 1, b.height() + 1);
    CropNotices::postClipBounds(m_selectionRect);
}

SKTGraphic *PDFImageView::graphicUnderPoint(const QPointF &point, bool *isSelected, int *handle) const
{
    if (!m_graphic->drawingBounds().contains(point))
        return nullptr;
    if (m_graphicIsSelected) {
        const int h = m_graphic->handleUnderPoint(point);
        if (h != 0) {
            if (handle)
                *handle = h;
            if (isSelected)
                *isSelected = m_graphicIsSelected;
            return m_graphic;
        }
    }
    if (m_graphic->isContentsUnderPoint(point)) {
        if (handle)
            *handle = 0;
        if (isSelected)
            *isSelected = m_graphicIsSelected;
        return m_graphic;
    }
    return nullptr;
}

void PDFImageView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(m_offset);
    const QRectF drawing = m_graphic->drawingBounds();
    p.save();
    p.setClipRect(drawing);
    m_graphic->drawContents(p, true);
    m_graphic->drawHandles(p);
    p.restore();

    QPainterPath shade;
    shade.setFillRule(Qt::OddEvenFill);
    shade.addRect(bounds());
    shade.addRect(m_selectionRect);
    p.fillPath(shade, Color::colorWithHex(QStringLiteral("#0486FE"), 0.2));
}

void PDFImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPointF point = toView(event->position());
    m_graphicIsSelected = true;
    bool selected = false;
    int handle = 0;
    SKTGraphic *hit = graphicUnderPoint(point, &selected, &handle);
    if (!hit) {
        m_graphicIsSelected = false;
        m_drag = Drag::None;
        return;
    }
    m_pressPoint = m_lastPoint = point;
    m_moveStarted = false;
    if (handle != 0) {
        m_drag = Drag::Resize;
        m_handle = handle;
    } else {
        m_graphicIsSelected = true;
        m_drag = Drag::Move;
    }
}

void PDFImageView::mouseMoveEvent(QMouseEvent *event)
{
    // The press started the drag; the release ends it.
    if (m_drag == Drag::None)
        return;
    const QPointF point = toView(event->position());
    if (m_drag == Drag::Resize) {
        m_handle = m_graphic->resizeByMovingHandle(m_handle, point, bounds().size());
        return;
    }
    if (!m_moveStarted) {
        if (std::abs(point.x() - m_pressPoint.x()) < kDragThreshold
            && std::abs(point.y() - m_pressPoint.y()) < kDragThreshold)
            return;
        m_moveStarted = true;
    }
    if (point != m_lastPoint) {
        SKTGraphic::translateGraphics({m_graphic}, point.x() - m_lastPoint.x(),
                                      point.y() - m_lastPoint.y(), bounds().size());
        m_lastPoint = point;
    }
}

void PDFImageView::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_drag == Drag::None || event->button() != Qt::LeftButton)
        return;
    // The release point counts as the drag's last step.
    QMouseEvent last(QEvent::MouseMove, event->position(), event->scenePosition(),
                     event->globalPosition(), Qt::NoButton, Qt::LeftButton, event->modifiers());
    mouseMoveEvent(&last);
    finishDrag();
}

void PDFImageView::finishDrag()
{
    if (m_drag == Drag::Move && m_moveStarted) {
        update();
        report();
    }
    m_drag = Drag::None;
    m_moveStarted = false;
}
