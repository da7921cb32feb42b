/*
 * Draws a ruler strip (top when the direction is 0, left otherwise) whose tick spacing comes from
 * the edited label's size and the zoom, in millimetres or eighths of an inch. A child mask view
 * covers the ruler, paints the same ticks through drawTicks, then adds blue marks for the moved
 * object's edges and a yellow one for the mouse. The mask learns positions from notifications and
 * repaints only thin strips around old and new marks. Scale and unit changes are passed from the
 * ruler to the mask.
 */
#include "document_window/rulers/SLIndicatorView.h"

#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "platform/NotificationCenter.h"
#include "ui/Theme.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr double kMmPerInch = 25.399999618530273; // 25.4 in single precision

// One-pixel line in the given colour, shared by ticks and marks.
void line(QPainter &p, QPointF a, QPointF b, const QColor &colour)
{
    p.setPen(QPen(colour, 1));
    p.drawLine(a, b);
}

} // namespace

SLIndicatorView::SLIndicatorView(QWidget *parent)
    : SLBaseView(parent)
    , m_dpi(MenuHelper::shared().getDpi())
    , m_maskView(new SLIndicatorMaskView(this))
{
    setObjectName(QStringLiteral("SLIndicatorView"));
    // The ruler fills its exposed area itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_maskView->setGeometry(rect());
    // A reload notification recomputes the spacing from the current label.
    NotificationCenter::shared().addObserver(this, QStringLiteral("SLReloadIndicatorNotic"),
                                             [this](const Notification &) { reSetGap(); });
}

void SLIndicatorView::setDirection(int direction)
{
    m_direction = direction;
    m_maskView->setDirection(direction);
}

void SLIndicatorView::setIsmmUnit(bool mm)
{
    m_ismmUnit = mm;
    // The mask is repainted; its setter repaints it again once the unit is set.
    m_maskView->update();
    m_maskView->setIsmmUnit(mm);
}

void SLIndicatorView::setScale(double scale)
{
    // Repaints the mask only when the zoom really changes; reSetGap still runs and repaints it.
    if (scale != m_scale)
        m_maskView->update();
    m_scale = scale;
    m_maskView->setScale(scale);
    reSetGap();
}

// Picks the tick spacing in ruler units from the label's height H and width W and the zoom. Each
// size over 150 is looked up in bands, with an inclusive lower and upper bound, and the first band
// containing it gives the step.
double SLIndicatorView::stepFor(double H, double W, double scale, double gap)
{
    const double h = H / 150, w = W / 150;
    static const double bands[][3] = {{2, 4, 4}, {4, 6, 6}, {6, 8, 8}, {8, 10, 10}, {10, 12, 12}};
    for (const auto &b : bands)
        if (b[0] <= h && h <= b[1]) {
            gap = b[2];
            break;
        }
    // Small labels force step 2. Because the width test comes after, a width of 2 or less forces 2
    // even when the height gave more.
    if (h <= 2)
        gap = 2;
    for (const auto &b : bands)
        if (b[0] <= w && w <= b[1]) {
            // The width can only raise the step: height 900 (6) gives 6, width 1200 (8) gives 8,
            // so 8 wins.
            gap = std::max(gap, b[2]);
            break;
        }
    // Sizes above 12 match no band and keep the incoming gap.
    if (w <= 2)
        gap = 2;
    if (scale > 0) {
        // Step over zoom is snapped down to its band's lower bound: 8 at zoom 0.5 gives 16, which
        // falls in 14 to 16 first, so the step becomes 14. Values below 2 or above 33 keep the
        // step.
        const double g = gap / scale;
        static const double zoomBands[][2] = {{2, 4},   {4, 6},   {6, 8},   {8, 10},  {10, 12}, {12, 14},
                                              {14, 16}, {16, 18}, {18, 20}, {20, 22}, {22, 33}};
        for (const auto &b : zoomBands)
            if (b[0] <= g && g <= b[1]) {
                gap = b[0];
                break;
            }
    }
    return gap;
}

void SLIndicatorView::reSetGap()
{
    // With no label edited the previous gap stays, but the mask is still repainted.
    if (const WdLabel *label = MenuHelper::shared().editLabel())
        m_gap = stepFor(label->labelHeight(), label->labelWidth(), m_scale, m_gap);
    m_maskView->update();
}

double SLIndicatorView::tickDistance() const
{
    // Pixels between ticks: in millimetres gap × dpi / 25.4 (gap 2, 96 dpi, zoom 1 gives about
    // 7.56); in inches each gap counts as eighths, so gap × dpi / 8.
    return m_ismmUnit ? m_scale * m_gap * m_dpi / kMmPerInch : m_scale * m_gap * m_dpi * 0.125;
}

void SLIndicatorView::resizeEvent(QResizeEvent *event)
{
    SLBaseView::resizeEvent(event);
    m_maskView->setGeometry(rect());
}

void SLIndicatorView::paintEvent(QPaintEvent *event)
{
    // Paint count, kept for checking that repaints stay limited.
    ++m_paintCount;
    QPainter p(this);
    drawTicks(p, event->rect());
}

void SLIndicatorView::drawTicks(QPainter &p, const QRect &exposed) const
{
    // The background is filled even when no ticks are drawn.
    p.fillRect(exposed, Theme::Knob.color());
    const double d = tickDistance();
    // Also stops on NaN, so an unset zoom or dpi never loops over ticks.
    if (!(d > 0))
        return;
    // Every fifth tick is numbered in millimetres, every fourth in eighths, which puts numbers on
    // whole half inches.
    const int k = m_ismmUnit ? 5 : 4;
    const QColor ink = Theme::RulerInk.color();
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    const bool top = m_direction == 0;
    // The left ruler starts its ticks kLeftStart down from its top.
    const double start = top ? 0 : kLeftStart;
    // Only the ticks whose lines or numbers reach the exposed strip.
    const double from = (top ? exposed.left() : exposed.top()) - kNumberWidth - start;
    const double to = (top ? exposed.right() : exposed.bottom()) + kNumberWidth - start;
    // Tick indexes are clamped to 0 and m_length − 1.
    const int first = std::max(0, int(std::floor(from / d)));
    const int last = std::min(m_length - 1, int(std::ceil(to / d)));
    for (int i = first; i <= last; ++i) {
        const double pos = start + i * d;
        const bool numbered = i % k == 0;
        if (top) {
            // Numbered ticks run the full height from the top edge, others are short from 13.5 to
            // 18.
            line(p, QPointF(pos + 0.25, numbered ? 0.25 : 13.5), QPointF(pos + 0.25, 18), ink);
        } else if (numbered) {
            // On the left ruler numbered lines sit 2 lower than the plain ticks.
            line(p, QPointF(0.25, pos + 2), QPointF(18, pos + 2), ink);
        } else {
            line(p, QPointF(18, pos + 0.25), QPointF(13.5, pos + 0.25), ink);
        }
        if (!numbered)
            continue;
        // Labels are in ruler units: with gap 2, millimetre tick 5 reads 10 and inch tick 4 reads
        // 1.
        const double value = m_ismmUnit ? i * m_gap : i * m_gap * 0.125;
        const QString number = QString::asprintf("%.0f", value);
        // Numbers sit right of their line on the top ruler and just above it on the left one.
        const QRectF box = top ? QRectF(pos + 3, 1, kNumberWidth, 10.5) : QRectF(1, pos - 11.25, kNumberWidth, 10.5);
        p.setPen(ink);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop, number);
    }
}

// ---- marks ----

SLIndicatorMaskView::SLIndicatorMaskView(QWidget *parent)
    : SLBaseView(parent)
    , m_dpi(MenuHelper::shared().getDpi())
{
    setObjectName(QStringLiteral("SLIndicatorMaskView"));
    // Mouse events pass through to the ruler below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Opaque: it draws the ruler under its marks itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    NotificationCenter &nc = NotificationCenter::shared();
    // Pulls the rect carried in the notification's "object" entry; a missing entry gives a null
    // pointer.
    const auto rectOf = [](const Notification &n) {
        return n.userInfo.value(QStringLiteral("object")).value<WdRectPtr>();
    };
    nc.addObserver(this, QStringLiteral("SLDidMovedMouseNotic"), [this, rectOf](const Notification &n) {
        // Positions are taken before the change so the old marks' strips get repainted too.
        const QList<double> before = markPositions();
        clearObjectMarks();
        const WdRectPtr r = rectOf(n);
        // The mouse mark is set only while mouse drawing is on and a rect came; otherwise it is
        // cleared.
        topMouseIndicatorX = m_isDrawMouse && r ? r->x() : 0;
        lefMouseIndicatorY = m_isDrawMouse && r ? r->y() : 0;
        updateMarks(before);
    });
    nc.addObserver(this, QStringLiteral("SLDidMovedObjectNotic"), [this, rectOf](const Notification &n) {
        const QList<double> before = markPositions();
        // Moving an object hides the mouse mark.
        topMouseIndicatorX = lefMouseIndicatorY = 0;
        // Without a rect the previous object edges stay.
        if (const WdRectPtr r = rectOf(n)) {
            topObjIndicatorX1 = r->x();
            topObjIndicatorX2 = r->x() + r->width();
            lefObjIndicatorY1 = r->y();
            leftObjIndicatorY2 = r->y() + r->height();
        }
        updateMarks(before);
    });
    // End of a move and delete-all clear the object edges; the mouse mark is left as it is.
    for (const QString &name : {QStringLiteral("SLDidEndMovedObjectNotic"), QStringLiteral("SLDeleteAllNotic")})
        nc.addObserver(this, name, [this](const Notification &) {
            const QList<double> before = markPositions();
            clearObjectMarks();
            updateMarks(before);
        });
}

void SLIndicatorMaskView::setIsmmUnit(bool mm)
{
    m_ismmUnit = mm;
    update();
}

void SLIndicatorMaskView::setScale(double scale)
{
    m_scale = scale;
    update();
}

// Millimetres to pixels at the current zoom: 10 mm at 96 dpi and zoom 1 is about 37.8.
double SLIndicatorMaskView::factor() const
{
    return m_dpi / kMmPerInch * m_scale;
}

void SLIndicatorMaskView::clearObjectMarks()
{
    topObjIndicatorX1 = topObjIndicatorX2 = lefObjIndicatorY1 = leftObjIndicatorY2 = 0;
}

// Along the ruler: every line's position in points (none for absent marks).
QList<double> SLIndicatorMaskView::markPositions() const
{
    QList<double> at;
    const double c = factor();
    const bool top = m_direction == 0;
    // A mark counts only when both its x and y are above 0, so a mark at 0 on either axis is
    // treated as absent.
    if (topObjIndicatorX1 > 0 && lefObjIndicatorY1 > 0) {
        if (top)
            at << topObjIndicatorX1 * c + 0.5 << topObjIndicatorX2 * c + 0.5;
        else
            at << lefObjIndicatorY1 * c + 1 + 10.5 << leftObjIndicatorY2 * c + 1 + 10.5;
    }
    if (topMouseIndicatorX > 0 && lefMouseIndicatorY > 0)
        at << (top ? topMouseIndicatorX * c + 0.5 : lefMouseIndicatorY * c + 1 + 10.5);
    return at;
}

void SLIndicatorMaskView::updateMarks(const QList<double> &before)
{
    const bool top = m_direction == 0;
    QList<double> all = before;
    all += markPositions();
    for (double pos : all) {
        // Repaints a 5-pixel strip from 2 before the line: a line at 38.29 repaints 36 to 40.
        const int a = int(std::floor(pos)) - 2;
        update(top ? QRect(a, 0, 5, height()) : QRect(0, a, width(), 5));
    }
}

void SLIndicatorMaskView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    // The mask is opaque, so it redraws the parent's ticks under its marks.
    if (const auto *ruler = qobject_cast<const SLIndicatorView *>(parentWidget()))
        ruler->drawTicks(p, event->rect());
    const double c = factor();
    const bool top = m_direction == 0;
    // Object edges use the same presence test and offsets as markPositions, so the repainted
    // strips cover what is drawn.
    if (topObjIndicatorX1 > 0 && lefObjIndicatorY1 > 0) {
        const QColor blue = Theme::Primary.color();
        if (top) {
            for (double x : {topObjIndicatorX1 * c + 0.5, topObjIndicatorX2 * c + 0.5})
                line(p, QPointF(x, 0.5), QPointF(x, 18), blue);
        } else {
            for (double y : {lefObjIndicatorY1 * c + 1 + 10.5, leftObjIndicatorY2 * c + 1 + 10.5})
                line(p, QPointF(0.5, y), QPointF(18, y), blue);
        }
    }
    if (topMouseIndicatorX > 0 && lefMouseIndicatorY > 0) {
        const QColor yellow = Theme::MouseMark.color();
        if (top) {
            // The mouse mark is drawn last, over the object edges.
            const double x = topMouseIndicatorX * c + 0.5;
            line(p, QPointF(x, 0.5), QPointF(x, 18), yellow);
        } else {
            const double y = lefMouseIndicatorY * c + 1 + 10.5;
            line(p, QPointF(0.5, y), QPointF(18, y), yellow);
        }
    }
}
