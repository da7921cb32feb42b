/*
 * A selectable rectangle graphic. It holds bounds plus a fill and stroke look, draws its contents
 * and four corner handles, hit-tests its body and handles, and resizes or moves itself inside a
 * content area while keeping margins. Every change of bounds goes through setBounds, which emits
 * boundsChanged and then drawingBoundsChanged with the new and old drawing bounds. Look changes
 * emit drawingContentsChanged. properties and setProperties exchange a string-keyed map, with
 * bounds stored as text by rectToText and read back by rectFromText.
 */
#include "pdfimport/SKTGraphic.h"

#include "util/ColorExt.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace {

// The same keys name the property map entries and the values returned by
// keysForValuesToObserveForUndo.
const QString kBounds = QStringLiteral("bounds");
const QString kDrawingFill = QStringLiteral("drawingFill");
const QString kFillColor = QStringLiteral("fillColor");
const QString kDrawingStroke = QStringLiteral("drawingStroke");
const QString kStrokeColor = QStringLiteral("strokeColor");
const QString kStrokeWidth = QStringLiteral("strokeWidth");

// Swaps left and right handles when a drag crosses the opposite edge; top and bottom middle
// handles and NoHandle map to themselves.
int horizontalMirror(int handle)
{
    switch (handle) {
    case SKTGraphic::UpperLeftHandle: return SKTGraphic::UpperRightHandle;
    case SKTGraphic::UpperRightHandle: return SKTGraphic::UpperLeftHandle;
    case SKTGraphic::MiddleLeftHandle: return SKTGraphic::MiddleRightHandle;
    case SKTGraphic::MiddleRightHandle: return SKTGraphic::MiddleLeftHandle;
    case SKTGraphic::LowerLeftHandle: return SKTGraphic::LowerRightHandle;
    case SKTGraphic::LowerRightHandle: return SKTGraphic::LowerLeftHandle;
    default: return handle;
    }
}

// Swaps upper and lower handles when a drag crosses the opposite edge; left and right middle
// handles and NoHandle map to themselves.
int verticalMirror(int handle)
{
    switch (handle) {
    case SKTGraphic::UpperLeftHandle: return SKTGraphic::LowerLeftHandle;
    case SKTGraphic::LowerLeftHandle: return SKTGraphic::UpperLeftHandle;
    case SKTGraphic::UpperMiddleHandle: return SKTGraphic::LowerMiddleHandle;
    case SKTGraphic::LowerMiddleHandle: return SKTGraphic::UpperMiddleHandle;
    case SKTGraphic::UpperRightHandle: return SKTGraphic::LowerRightHandle;
    case SKTGraphic::LowerRightHandle: return SKTGraphic::UpperRightHandle;
    default: return handle;
    }
}

// Creates one renderer per corner index 0–3 on first use, in the order drawHandles passes them;
// any other index gives null. The renderers are shared by every graphic and kept for the program's
// life.
QSvgRenderer *handlePicture(int type)
{
    // Parsed once; the graphics live on the main thread only.
    static const char *const names[4] = {"左上", "右上", "左下", "右下"};
    static QSvgRenderer *renderers[4] = {};
    if (type < 0 || type > 3)
        return nullptr;
    if (!renderers[type])
        renderers[type] = new QSvgRenderer(
            QStringLiteral(":/images/%1.svg").arg(QString::fromUtf8(names[type])));
    return renderers[type];
}

// 17 significant digits in 'g' form let a double's text read back to the same value, so bounds
// survive rectToText and rectFromText unchanged.
QString graphicNumber(double v)
{
    return QString::number(v, 'g', 17);
}

} // namespace

// Only the stroke colour is set here; the other look fields keep their declared defaults.
SKTGraphic::SKTGraphic(QObject *parent)
    : QObject(parent)
    , m_strokeColor(Color::colorWithHex(QStringLiteral("#0486FE")))
{
}

SKTGraphic::~SKTGraphic() = default;

// Creates a plain SKTGraphic and copies only the look and bounds; the copy has no parent.
std::unique_ptr<SKTGraphic> SKTGraphic::copy() const
{
    auto other = std::make_unique<SKTGraphic>();
    copyLookTo(*other);
    return other;
}

// Assigns the members directly, so the other graphic emits no change signals.
void SKTGraphic::copyLookTo(SKTGraphic &other) const
{
    other.m_bounds = m_bounds;
    other.m_drawingFill = m_drawingFill;
    other.m_fillColor = m_fillColor;
    other.m_drawingStroke = m_drawingStroke;
    other.m_strokeColor = m_strokeColor;
    other.m_strokeWidth = m_strokeWidth;
}

void SKTGraphic::setBounds(const QRectF &bounds)
{
    // Taken before the assignment so that the second signal can carry both the new and the old
    // drawing extent.
    const QRectF oldDrawing = drawingBounds();
    m_bounds = bounds;
    emit boundsChanged(m_bounds);
    emit drawingBoundsChanged(drawingBounds(), oldDrawing);
}

// Each setter keeps the other three values and goes through setBounds, so the signals are sent.
void SKTGraphic::setXPosition(double x) { setBounds(QRectF(x, m_bounds.y(), m_bounds.width(), m_bounds.height())); }
void SKTGraphic::setYPosition(double y) { setBounds(QRectF(m_bounds.x(), y, m_bounds.width(), m_bounds.height())); }
void SKTGraphic::setWidth(double width) { setBounds(QRectF(m_bounds.x(), m_bounds.y(), width, m_bounds.height())); }
void SKTGraphic::setHeight(double height) { setBounds(QRectF(m_bounds.x(), m_bounds.y(), m_bounds.width(), height)); }

// The fill does not change the drawing bounds, so only the contents signal is sent.
void SKTGraphic::setDrawingFill(bool on)
{
    m_drawingFill = on;
    emit drawingContentsChanged();
}

void SKTGraphic::setFillColor(const QColor &color)
{
    m_fillColor = color;
    emit drawingContentsChanged();
}

// Turning the stroke on or off changes the outset in drawingBounds, so both signals are needed.
void SKTGraphic::setDrawingStroke(bool on)
{
    const QRectF oldDrawing = drawingBounds();
    m_drawingStroke = on;
    emit drawingContentsChanged();
    emit drawingBoundsChanged(drawingBounds(), oldDrawing);
}

void SKTGraphic::setStrokeColor(const QColor &color)
{
    m_strokeColor = color;
    emit drawingContentsChanged();
}

// The width widens the drawing bounds only while a stroke is drawn; with no stroke the signal
// still goes out, carrying two equal rectangles.
void SKTGraphic::setStrokeWidth(double width)
{
    const QRectF oldDrawing = drawingBounds();
    m_strokeWidth = width;
    emit drawingBoundsChanged(drawingBounds(), oldDrawing);
}

// Does nothing for a graphic that cannot take a fill. If the fill is off it is turned on first so
// the colour shows, and that case sends drawingContentsChanged twice.
void SKTGraphic::setColor(const QColor &color)
{
    if (!canSetDrawingFill())
        return;
    if (!m_drawingFill)
        setDrawingFill(true);
    setFillColor(color);
}

QRectF SKTGraphic::drawingBounds() const
{
    // The outset is half the stroke width but at least kDrawingOutset. With a stroke of 8 and a
    // kDrawingOutset below 4, bounds (10, 10, 100, 50) give (6, 6, 109, 59), counting the extra
    // unit of width and height added below.
    const double outset = isDrawingStroke() ? std::max(m_strokeWidth * 0.5, kDrawingOutset)
                                            : kDrawingOutset;
    QRectF r = m_bounds.adjusted(-outset, -outset, outset, outset);
    r.setWidth(r.width() + 1);
    r.setHeight(r.height() + 1);
    return r;
}

std::optional<QPainterPath> SKTGraphic::bezierPathForDrawing() const
{
    // With no path, drawContents draws nothing for this class.
    return std::nullopt;
}

void SKTGraphic::drawContents(QPainter &painter, bool) const
{
    const std::optional<QPainterPath> path = bezierPathForDrawing();
    if (!path)
        return;
    painter.save();
    // The fill is painted first, so the stroke lies over its edge. save and restore keep the
    // caller's painter state.
    if (m_drawingFill)
        painter.fillPath(*path, m_fillColor);
    if (isDrawingStroke()) {
        QPen pen(m_strokeColor, m_strokeWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.strokePath(*path, pen);
    }
    painter.restore();
}

void SKTGraphic::drawHandles(QPainter &painter) const
{
    const QRectF b = m_bounds;
    // The corner order 0–3 here matches the tables in handlePicture and handleRect.
    drawHandle(painter, b.topLeft(), 0);
    drawHandle(painter, QPointF(b.x() + b.width(), b.y()), 1);
    drawHandle(painter, QPointF(b.x(), b.y() + b.height()), 2);
    drawHandle(painter, QPointF(b.x() + b.width(), b.y() + b.height()), 3);
}

QRectF SKTGraphic::handleRect(const QPointF &point, int type, double dpr)
{
    static constexpr double shiftX[4] = {2.7, -2.7, 2.7, -2.7};
    static constexpr double shiftY[4] = {3, 3, -3, -3};
    if (type < 0 || type > 3)
        return {};
    // The square is centred on the point, its corner is snapped to device pixels, and then it is
    // shifted inward by the per-corner amounts: left corners move right by 2.7, and top corners
    // move down by 3.
    const double half = kHandleSide / 2;
    // Whole device pixels for the corner, so the picture stays sharp.
    const double scale = dpr > 0 ? dpr : 1.0;
    const double x = std::round((point.x() - half) * scale) / scale;
    const double y = std::round((point.y() - half) * scale) / scale;
    return QRectF(x + shiftX[type], y + shiftY[type], kHandleSide, kHandleSide);
}

void SKTGraphic::drawHandle(QPainter &painter, const QPointF &point, int type) const
{
    QSvgRenderer *picture = handlePicture(type);
    if (!picture || !picture->isValid())
        return;
    // A painter with no device uses ratio 1.
    const double dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    picture->render(&painter, handleRect(point, type, dpr));
}

bool SKTGraphic::isContentsUnderPoint(const QPointF &point) const
{
    const QRectF b = m_bounds;
    // Half-open: the left and top edges count as inside and the right and bottom edges do not, so
    // two touching graphics never both claim a point on their shared edge.
    return point.x() >= b.left() && point.x() < b.right() && point.y() >= b.top()
        && point.y() < b.bottom();
}

bool SKTGraphic::isHandleAtPoint(const QPointF &handlePoint, const QPointF &point)
{
    // Tests a kHandleHitSide square centred on the handle point, half-open in the same way as
    // isContentsUnderPoint.
    const double half = kHandleHitSide / 2;
    return point.x() >= handlePoint.x() - half && point.x() < handlePoint.x() + half
        && point.y() >= handlePoint.y() - half && point.y() < handlePoint.y() + half;
}

int SKTGraphic::handleUnderPoint(const QPointF &point) const
{
    const QRectF b = m_bounds;
    const double right = b.x() + b.width(), bottom = b.y() + b.height();
    // Only the four corners are tested, in this order, so where hit squares overlap on a small
    // graphic the upper-left handle wins; middle handles are never returned.
    if (isHandleAtPoint(QPointF(b.x(), b.y()), point))
        return UpperLeftHandle;
    if (isHandleAtPoint(QPointF(right, b.y()), point))
        return UpperRightHandle;
    if (isHandleAtPoint(QPointF(b.x(), bottom), point))
        return LowerLeftHandle;
    if (isHandleAtPoint(QPointF(right, bottom), point))
        return LowerRightHandle;
    return NoHandle;
}

int SKTGraphic::resizeByMovingHandle(int handle, const QPointF &point, const QSizeF &contentSize)
{
    // The horizontal side is worked out first, mirrored if needed, then the vertical side, and the
    // clamps come last. The returned handle may be the mirrored one, and the drag goes on with it.
    // For example, with x = 50 and w = 100, dragging UpperRightHandle to px = 30 gives w = -20;
    // this becomes UpperLeftHandle with x = 30 and w = 20, and the graphic flips.
    double x = m_bounds.x(), y = m_bounds.y(), w = m_bounds.width(), h = m_bounds.height();
    const double px = point.x(), py = point.y();
    // A left handle moves the left edge while the right edge, x + w, stays fixed.
    if (handle == UpperLeftHandle || handle == MiddleLeftHandle || handle == LowerLeftHandle) {
        w = x + w - px;
        x = px;
    } else if (handle == UpperRightHandle || handle == MiddleRightHandle || handle == LowerRightHandle) {
        w = px - x;
    }
    // The drag crossed the opposite edge: the width is made positive, x moves to the dragged
    // point's side, and the contents flip.
    if (w < 0) {
        handle = horizontalMirror(handle);
        w = -w;
        x -= w;
        flipHorizontally();
    }
    // An upper handle moves the top edge while the bottom edge, y + h, stays fixed.
    if (handle == UpperLeftHandle || handle == UpperMiddleHandle || handle == UpperRightHandle) {
        h = y + h - py;
        y = py;
    } else if (handle == LowerLeftHandle || handle == LowerMiddleHandle || handle == LowerRightHandle) {
        h = py - y;
    }
    if (h < 0) {
        handle = verticalMirror(handle);
        h = -h;
        y -= h;
        flipVertically();
    }
    // max() last: a content smaller than its margins keeps the 2 × 2 minimum
    // at the margin instead of a negative size.
    x = std::max(kLeadingMargin, x);
    y = std::max(kLeadingMargin, y);
    // A size reaching past the far margin is shortened rather than moved.
    w = std::max(kMinSide, std::min(contentSize.width() - kTrailingMargin - x, w));
    h = std::max(kMinSide, std::min(contentSize.height() - kTrailingMargin - y, h));
    setBounds(QRectF(x, y, w, h));
    return handle;
}

void SKTGraphic::makeNaturalSize()
{
    if (!canMakeNaturalSize())
        return;
    // Makes a square of the shorter side and keeps the top-left corner.
    const double side = std::min(m_bounds.width(), m_bounds.height());
    setBounds(QRectF(m_bounds.topLeft(), QSizeF(side, side)));
}

QStringList SKTGraphic::keysForValuesToObserveForUndo()
{
    return {kDrawingFill, kFillColor, kDrawingStroke, kStrokeColor, kStrokeWidth, kBounds};
}

QVariantMap SKTGraphic::properties() const
{
    QVariantMap p;
    p.insert(kBounds, rectToText(m_bounds));
    p.insert(kDrawingFill, m_drawingFill);
    // An invalid colour is left out of the map, so setProperties keeps the current colour for that
    // key.
    if (m_fillColor.isValid())
        p.insert(kFillColor, m_fillColor.name(QColor::HexArgb));
    p.insert(kDrawingStroke, m_drawingStroke);
    if (m_strokeColor.isValid())
        p.insert(kStrokeColor, m_strokeColor.name(QColor::HexArgb));
    p.insert(kStrokeWidth, m_strokeWidth);
    return p;
}

void SKTGraphic::setProperties(const QVariantMap &p)
{
    // Bool counts as a number, so flags stored as either bool or integer are accepted, and a bool
    // stroke width reads as 0 or 1.
    auto isNumber = [](const QVariant &v) {
        const int t = v.typeId();
        return t == QMetaType::Bool || t == QMetaType::Int || t == QMetaType::LongLong
            || t == QMetaType::UInt || t == QMetaType::ULongLong || t == QMetaType::Double
            || t == QMetaType::Float;
    };
    auto color = [&](const QString &key) -> std::optional<QColor> {
        const QVariant v = p.value(key);
        if (v.typeId() != QMetaType::QString)
            return std::nullopt;
        const QString text = v.toString();
        if (!QColor::isValidColorName(text))
            return std::nullopt;
        return QColor::fromString(text);
    };
    // Each key is applied only when it is present with the expected type and a usable value;
    // otherwise the member keeps its value. The members are assigned directly, so no signals are
    // emitted.
    if (p.value(kBounds).typeId() == QMetaType::QString) {
        if (const std::optional<QRectF> r = rectFromText(p.value(kBounds).toString()))
            m_bounds = *r;
    }
    if (isNumber(p.value(kDrawingFill)))
        m_drawingFill = p.value(kDrawingFill).toBool();
    if (const auto c = color(kFillColor))
        m_fillColor = *c;
    if (isNumber(p.value(kDrawingStroke)))
        m_drawingStroke = p.value(kDrawingStroke).toBool();
    if (const auto c = color(kStrokeColor))
        m_strokeColor = *c;
    if (isNumber(p.value(kStrokeWidth))) {
        const double w = p.value(kStrokeWidth).toDouble();
        // Negative, NaN and infinite widths are rejected.
        if (std::isfinite(w) && w >= 0)
            m_strokeWidth = w;
    }
}

QString SKTGraphic::description() const
{
    QStringList parts;
    const QVariantMap p = properties();
    // Keys come in QVariantMap order, which is sorted by key, and each value is shown through
    // toString.
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        parts << QStringLiteral("%1 = %2").arg(it.key(), it.value().toString());
    return QStringLiteral("{%1}").arg(parts.join(QStringLiteral("; ")));
}

QRectF SKTGraphic::boundsOfGraphics(const QList<SKTGraphic *> &graphics)
{
    QRectF u;
    // The first graphic's bounds are taken as they are; an empty list gives a null rectangle.
    for (const SKTGraphic *g : graphics)
        u = u.isNull() ? g->bounds() : u.united(g->bounds());
    return u;
}

QRectF SKTGraphic::drawingBoundsOfGraphics(const QList<SKTGraphic *> &graphics)
{
    QRectF u;
    for (const SKTGraphic *g : graphics)
        u = u.isNull() ? g->drawingBounds() : u.united(g->drawingBounds());
    return u;
}

void SKTGraphic::translateGraphics(const QList<SKTGraphic *> &graphics, double dx, double dy,
                                   const QSizeF &contentSize)
{
    const double limitX = contentSize.width() - kTrailingMargin;
    const double limitY = contentSize.height() - kTrailingMargin;
    for (SKTGraphic *g : graphics) {
        // Each graphic is moved and then pushed back inside the margins on its own, so a group
        // pressed against an edge can lose its spacing. The left and top clamp comes last, so it
        // wins when a graphic is larger than the area. setBounds runs twice, sending two pairs of
        // signals.
        g->setBounds(g->bounds().translated(dx, dy));
        QRectF b = g->bounds();
        double x = b.x(), y = b.y();
        if (x + b.width() > limitX)
            x = limitX - b.width();
        if (y + b.height() > limitY)
            y = limitY - b.height();
        x = std::max(kLeadingMargin, x);
        y = std::max(kLeadingMargin, y);
        g->setBounds(QRectF(x, y, b.width(), b.height()));
    }
}

QList<QVariantMap> SKTGraphic::propertiesWithGraphics(const QList<SKTGraphic *> &graphics)
{
    QList<QVariantMap> list;
    for (const SKTGraphic *g : graphics) {
        QVariantMap p = g->properties();
        // className is added beside the look properties in each graphic's map.
        p.insert(QStringLiteral("className"), g->className());
        list << p;
    }
    return list;
}

QString rectToText(const QRectF &r)
{
    // Writes the form "{{x, y}, {w, h}}".
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(graphicNumber(r.x()), graphicNumber(r.y()), graphicNumber(r.width()), graphicNumber(r.height()));
}

std::optional<QRectF> rectFromText(const QString &text)
{
    // Accepts the rectToText form with any whitespace around the braces and commas.
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*\{\s*\{\s*([^,{}]+),\s*([^,{}]+)\}\s*,\s*\{\s*([^,{}]+),\s*([^,{}]+)\}\s*\}\s*$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = m.captured(i + 1).trimmed().toDouble(&ok);
        // Each of the four values must read as a finite double; otherwise the whole text is
        // rejected.
        if (!ok || !std::isfinite(v[i]))
            return std::nullopt;
    }
    return QRectF(v[0], v[1], v[2], v[3]);
}
