/*
 * Keeps one set of selection highlight colours behind a mutex. They are built from the application
 * palette and rebuilt by an event filter on the application object when the palette changes, and
 * the drawing functions read them to paint round handles. makeHighlightColors must run before the
 * getters return anything; until then they give nothing, and setSelectionHandleColors leaves the
 * painter as it is. Every drawing function saves and restores the painter, so the caller's pen,
 * brush and hints survive.
 */
#include "pdflib/display/SelectionHandles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMutex>
#include <QPainter>
#include <QPalette>

namespace {

struct HighlightColors {
    QColor activeOutline, inactiveOutline, activeInterior, inactiveInterior;
};

// Guards g_colors, which the main thread writes and any drawing thread reads.
QMutex g_colorLock;
std::optional<HighlightColors> g_colors;

HighlightColors colorsFromPalette(const QPalette &palette)
{
    const QColor highlight = palette.color(QPalette::Active, QPalette::Highlight).toRgb();
    // The interior is the highlight halfway to white, so that what lies under
    // a handle or a selected note still shows through it.
    QColor interior = QColor::fromRgbF((highlight.redF() + 1) / 2, (highlight.greenF() + 1) / 2,
                                       (highlight.blueF() + 1) / 2, 0.8f);
    // The order follows HighlightColors: the active outline is the highlight itself and the
    // inactive outline a fixed grey. For example, highlight (0.2, 0.4, 1.0) gives an active
    // interior of (0.6, 0.7, 1.0) at alpha 0.8.
    return {highlight, QColor::fromRgbF(0.5f, 0.5f, 0.5f), interior, QColor::fromRgbF(0.83f, 0.83f, 0.83f, 0.8f)};
}

void remakeColors()
{
    // The colours are built before the lock is taken, so the lock is held only for the assignment.
    const HighlightColors colors = colorsFromPalette(QGuiApplication::palette());
    QMutexLocker lock(&g_colorLock);
    g_colors = colors;
}

// Hears the application palette change (Qt sends it to the application
// object itself) and remakes the colours.
class PaletteWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
            remakeColors();
        // Returning false lets the event go on to the application as usual.
        return false;
    }
};

} // namespace

namespace Color {

void makeHighlightColors()
{
    // The filter is installed once per process, as a child of the application object, which owns
    // it. Without an application the colours are still made, but they do not follow later palette
    // changes.
    static PaletteWatch *watch = nullptr;
    if (!watch && QCoreApplication::instance()) {
        watch = new PaletteWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    remakeColors();
}

std::optional<QColor> selectionHighlightColor(bool active)
{
    QMutexLocker lock(&g_colorLock);
    if (!g_colors)
        return {};
    return active ? g_colors->activeOutline : g_colors->inactiveOutline;
}

std::optional<QColor> selectionHighlightInteriorColor(bool active)
{
    QMutexLocker lock(&g_colorLock);
    if (!g_colors)
        return {};
    return active ? g_colors->activeInterior : g_colors->inactiveInterior;
}

} // namespace Color

void setSelectionHandleColors(QPainter &painter, bool active)
{
    if (const auto fill = Color::selectionHighlightInteriorColor(active))
        painter.setBrush(*fill);
    if (const auto stroke = Color::selectionHighlightColor(active)) {
        QPen pen = painter.pen();
        // A pen with no style would draw no outline, so the style becomes solid while the pen's
        // width and other settings are kept.
        if (pen.style() == Qt::NoPen)
            pen.setStyle(Qt::SolidLine);
        pen.setColor(*stroke);
        painter.setPen(pen);
    }
}

void drawHandleCircle(QPainter &painter, QPointF point, double size)
{
    painter.save();
    QPen pen = painter.pen();
    // The pen is not cosmetic, so the outline scales with the painter's transform like the circle
    // does; e.g. size 4 gives a circle 7 across with an outline 1 wide.
    pen.setWidthF(0.25 * size);
    pen.setCosmetic(false);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing);
    const double half = 0.875 * size;
    painter.drawEllipse(QRectF(point.x() - half, point.y() - half, 1.75 * size, 1.75 * size));
    painter.restore();
}

void drawSelectionHandle(QPainter &painter, QPointF point, double size, bool active)
{
    painter.save();
    setSelectionHandleColors(painter, active);
    drawHandleCircle(painter, point, size);
    painter.restore();
}

std::array<QPointF, 8> selectionHandlePoints(const QRectF &r)
{
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    return {QPointF(x, y + h / 2), QPointF(x + w / 2, y + h), QPointF(x + w / 2, y), QPointF(x + w, y + h / 2),
            QPointF(x, y + h),     QPointF(x, y),             QPointF(x + w, y + h), QPointF(x + w, y)};
}

void drawSelectionHandles(QPainter &painter, const QRectF &rect, double size, bool active)
{
    painter.save();
    setSelectionHandleColors(painter, active);
    // The colours are set once here; each circle saves and restores around them, so all eight
    // share the same fill and outline.
    for (const QPointF &p : selectionHandlePoints(rect))
        drawHandleCircle(painter, p, size);
    painter.restore();
}
