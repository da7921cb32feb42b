/*
 * Shows one PDF page fitted into a frame, with a single rectangle over it that can be moved or
 * resized and a blue tint outside it. setFrame snaps the widget to whole pixels and keeps the
 * fraction left over in m_offset; every paint, repaint and hit conversion adds or removes that
 * offset, so the page and rectangle sit on the exact frame. placePage pins the scale so the page
 * width fills the frame less kPageInset on each side. A press chooses a move or a resize, moves
 * drive the rectangle, and the release replays its point as a last move before finishDrag. Each
 * change to the rectangle repaints the old and new areas and posts the selection through
 * CropNotices.
 */
#include "pdfimport/widgets/PDFImageView.h"

#include "pdf/PdfDoc.h"
#include "pdfimport/CropNotices.h"
#include "pdfimport/SKTRectangle.h"
#include "util/ColorExt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

PDFImageView::PDFImageView(QWidget *parent)
    : SKPDFView(parent)
    , m_graphic(new SKTRectangle(this))
{
    setObjectName(QStringLiteral("pdfImageView"));
    // One page, fitted by setFrame: nothing to scroll, no keys to turn pages.
    setDisplayMode(PDFView::DisplayMode::SinglePage);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    // The panel shows around the page.
    setBackgroundColor(Qt::transparent);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(m_graphic, &SKTGraphic::drawingBoundsChanged, this,
            [this](const QRectF &newBounds, const QRectF &oldBounds) { graphicDrawingBoundsChanged(newBounds, oldBounds); });
    requiresDisplay();
}

PDFImageView::~PDFImageView() = default;

// QRect's bottom-right corner is inclusive, hence the minus one. For example, a frame at (10.4, 5)
// sized 100.2 × 50 has right 110.6, so it is covered from (10, 5) to (110, 54), which is 101 × 50
// pixels, with m_offset (0.4, 0).
void PDFImageView::setFrame(const QRectF &frame)
{
    m_frame = frame;
    // Whole pixels that cover the exact frame.
    const QRect covering(QPoint(int(std::floor(frame.x())), int(std::floor(frame.y()))),
                         QPoint(int(std::ceil(frame.right())) - 1, int(std::ceil(frame.bottom())) - 1));
    m_offset = frame.topLeft() - QPointF(covering.topLeft());
    setGeometry(covering);
    placePage();
    // The rectangle and selection start as the whole frame less the inset, in frame coordinates.
    const QRectF inner(kPageInset, kPageInset, frame.width() - 2 * kPageInset, frame.height() - 2 * kPageInset);
    m_selectionRect = inner;
    m_graphic->setBounds(inner);
    requiresDisplay();
}

void PDFImageView::placePage()
{
    // With no document or no page, the scale and margins stay as they were.
    if (!document() || pageCount() == 0)
        return;
    const QSizeF page = document()->pagePointSize(0);
    const double room = m_frame.width() - 2 * kPageInset;
    // The negated test also rejects NaN as well as zero and negative sizes.
    if (!(page.width() > 0) || !(room > 0))
        return;
    // The page fills the room inside the exact frame; the margins put it
    // there within the covering pixels.
    const double scale = room / page.width();
    // Equal minimum and maximum keep the scale from being changed by zooming.
    setMinimumScaleFactor(scale);
    setMaximumScaleFactor(scale);
    setScaleFactor(scale);
    const double left = m_offset.x() + kPageInset, top = m_offset.y() + kPageInset;
    // The right and bottom margins take up whatever space is left, so the page stays anchored at
    // the top left. They are clamped to zero when the page overflows.
    setPageBreakMargins(QMarginsF(left, top, std::max(0.0, width() - left - page.width() * scale),
                                  std::max(0.0, height() - top - page.height() * scale)));
    goToFirstPage();
}

QRectF PDFImageView::pageRect() const
{
    // Subtracting m_offset turns widget coordinates into the frame coordinates the rectangle uses.
    return pageRectInView(0).translated(-m_offset);
}

std::optional<QPointF> PDFImageView::pointForEvent(const QMouseEvent &event) const
{
    QPointF pagePoint;
    const std::optional<int> index = pageAndPoint(&pagePoint, event, true);
    // Off any page there is no point, and the mouse handlers then do nothing.
    if (!index)
        return std::nullopt;
    return toView(convertPointFromPage(pagePoint, *index));
}

void PDFImageView::setNeedsDisplayInViewRect(const QRectF &rect)
{
    // One unit more for the antialiased edges.
    const QList<PdfPage> pages = displayedPages();
    if (pages.isEmpty()) {
        // With no page shown, the viewport is repainted directly, shifted into widget pixels and
        // grown by one pixel on each side.
        viewport()->update(rect.translated(m_offset).toAlignedRect().adjusted(-1, -1, 1, 1));
        return;
    }
    for (const PdfPage &page : pages) {
        const int index = indexForPage(page);
        const double unit = unitWidthOnPage(index);
        setNeedsDisplayInRect(convertRectToPage(rect.translated(m_offset), index).adjusted(-unit, -unit, unit, unit),
                              index);
    }
}

void PDFImageView::graphicDrawingBoundsChanged(const QRectF &newBounds, const QRectF &oldBounds)
{
    // The shade outside the rectangle changes only where either one lies.
    setNeedsDisplayInViewRect(newBounds.united(oldBounds));
    report();
}

void PDFImageView::report()
{
    const QRectF b = m_graphic->bounds();
    // The rectangle grows only to the left and top. For example, bounds (10, 10, 50, 30) give (9,
    // 9, 51, 31), and the right edge stays at 60.
    m_selectionRect = QRectF(b.x() - 1, b.y() - 1, b.width() + 1, b.height() + 1);
    CropNotices::postClipBounds(m_selectionRect);
}

SKTGraphic *PDFImageView::graphicUnderPoint(const QPointF &point, bool *isSelected, int *handle) const
{
    // Anything outside the drawing bounds, which include the handles, misses at once.
    if (!m_graphic->drawingBounds().contains(point))
        return nullptr;
    // Handles count only while the rectangle is selected, and a handle wins over the contents
    // beneath it.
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

void PDFImageView::paintEvent(QPaintEvent *event)
{
    SKPDFView::paintEvent(event);
    QPainter p(viewport());
    p.setClipRegion(event->region());
    p.setRenderHint(QPainter::Antialiasing);
    // From here on, drawing is in frame coordinates.
    p.translate(m_offset);
    const QRectF drawing = m_graphic->drawingBounds();
    p.save();
    p.setClipRect(drawing, Qt::IntersectClip);
    m_graphic->drawContents(p, true);
    m_graphic->drawHandles(p);
    p.restore();

    // The tint stops on the screen's pixels, so its inner edge stays sharp.
    QRectF kept = m_selectionRect;
    if (!displayedPages().isEmpty())
        kept = convertRectFromPage(backingAlignedRect(convertRectToPage(kept.translated(m_offset), 0), 0), 0)
                   .translated(-m_offset);
    QPainterPath shade;
    // Odd-even fill leaves the kept rectangle, which is covered twice, clear. Only the rest of
    // bounds() is tinted.
    shade.setFillRule(Qt::OddEvenFill);
    shade.addRect(bounds());
    shade.addRect(kept);
    p.fillPath(shade, Color::colorWithHex(QStringLiteral("#0486FE"), 0.2));
}

void PDFImageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Other buttons pass on to the parent.
        event->ignore();
        return;
    }
    event->accept();
    const std::optional<QPointF> at = pointForEvent(*event);
    if (!at)
        return;
    const QPointF point = *at;
    // Selecting before the hit test lets the handles be found even on the first press. A miss
    // clears the selection again.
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
    event->accept();
    // The press started the drag; the release ends it.
    if (m_drag == Drag::None)
        return;
    const std::optional<QPointF> at = pointForEvent(*event);
    if (!at)
        return;
    const QPointF point = *at;
    if (m_drag == Drag::Resize) {
        // The handle the graphic returns is kept for the next step, and the size of bounds()
        // limits the resize.
        m_handle = m_graphic->resizeByMovingHandle(m_handle, point, bounds().size());
        return;
    }
    if (!m_moveStarted) {
        // A move waits until the pointer has gone kDragThreshold on either axis. Because
        // m_lastPoint is still the press point, the first step then covers the whole distance from
        // the press.
        if (std::abs(point.x() - m_pressPoint.x()) < kDragThreshold
            && std::abs(point.y() - m_pressPoint.y()) < kDragThreshold)
            return;
        m_moveStarted = true;
    }
    if (point != m_lastPoint) {
        SKTGraphic::translateGraphics({m_graphic}, point.x() - m_lastPoint.x(), point.y() - m_lastPoint.y(),
                                      bounds().size());
        m_lastPoint = point;
    }
}

void PDFImageView::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Releasing another button during a drag does not end it.
    if (m_drag == Drag::None || event->button() != Qt::LeftButton)
        return;
    // The release point counts as the drag's last step.
    QMouseEvent last(QEvent::MouseMove, event->position(), event->scenePosition(), event->globalPosition(),
                     Qt::NoButton, Qt::LeftButton, event->modifiers());
    mouseMoveEvent(&last);
    finishDrag();
}

void PDFImageView::wheelEvent(QWheelEvent *event)
{
    // The page is fitted: the wheel has nothing to scroll.
    event->ignore();
}

void PDFImageView::finishDrag()
{
    // Only a move that passed the threshold repaints and posts again, so a click without motion
    // posts nothing.
    if (m_drag == Drag::Move && m_moveStarted) {
        setNeedsDisplayInViewRect(m_graphic->drawingBounds());
        report();
    }
    m_drag = Drag::None;
    m_moveStarted = false;
}
