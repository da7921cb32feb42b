/*
 * Draws label content (shapes, lines, borders and pictures) with the QPainter held in m_context.
 * The painter's pen is the shared state: setStrokeAndFill and setPenWidthKeepingDash set width and
 * colour, and drawLineType sets the dash. Dash lengths are kept in user units by converting
 * between Qt's width-relative patterns and absolute lengths. Closed shapes build a path inset by
 * half the line width and end in finishClosedShape. Horizontal and vertical lines can instead be
 * snapped to whole device pixels by strokeOnDots. Most drawing calls return early when no painter
 * is set, and the dash they set stays on the pen for later calls.
 */
#include "render/AtBitmapHelper.h"

#include "document/LabelReads.h"
#include "render/WholeDots.h"
#include "util/ColorExt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

QColor colorFromText(const QString &text)
{
    return Color::colorWithHex(text);
}

} // namespace

AtBitmapHelper::AtBitmapHelper() = default;

AtBitmapHelper::AtBitmapHelper(bool usingOldFont)
    : m_usingOldFont(usingOldFont)
{
}

AtBitmapHelper::~AtBitmapHelper() = default;

// ---- painter state ----

void AtBitmapHelper::setStrokeAndFill(const QColor &color, std::optional<double> lineWidth)
{
    if (!m_context)
        return;
    if (lineWidth)
        setPenWidthKeepingDash(*lineWidth);
    if (!color.isValid())
        return;
    QPen pen = m_context->pen();
    pen.setColor(color);
    m_context->setPen(pen);
    m_context->setBrush(color);
}

// Qt measures dash patterns in pen widths. A width of 0 is treated as 1, so dividing by it never
// fails.
static double dashUnit(const QPen &pen)
{
    return pen.widthF() > 0 ? pen.widthF() : 1.0;
}

// Converts the dash pattern to absolute lengths, changes the width, and converts back, so dashes
// keep their length. For example, width 2 and pattern {3,3} give {6,6} absolute; at width 3 that
// becomes {2,2}.
void AtBitmapHelper::setPenWidthKeepingDash(double width)
{
    QPen pen = m_context->pen();
    const bool dashed = pen.style() == Qt::CustomDashLine;
    QList<qreal> absolute;
    if (dashed) {
        const double unit = dashUnit(pen);
        for (qreal v : pen.dashPattern())
            absolute.append(v * unit);
    }
    pen.setWidthF(std::max(0.0, width));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (dashed) {
        const double unit = dashUnit(pen);
        QList<qreal> relative;
        for (qreal v : absolute)
            relative.append(v / unit);
        pen.setDashPattern(relative);
        pen.setDashOffset(0);
    }
    m_context->setPen(pen);
}

// An empty list gives a solid line. Otherwise the lengths, given in user units, are divided by the
// current width, so set the width first.
void AtBitmapHelper::setDashInUserUnits(const QList<double> &lengths)
{
    QPen pen = m_context->pen();
    pen.setCapStyle(Qt::FlatCap);
    if (lengths.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
    } else {
        const double unit = dashUnit(pen);
        QList<qreal> relative;
        for (double v : lengths)
            relative.append(v / unit);
        pen.setDashPattern(relative);
        pen.setDashOffset(0);
    }
    m_context->setPen(pen);
}

// Type 0 gives an empty list, which means a solid line. Types 1 to 7 give dash and gap lengths in
// user units. Any other type gives nullopt, and drawLineType then leaves the pen unchanged.
std::optional<QList<double>> AtBitmapHelper::dashLengths(qint64 type)
{
    switch (type) {
    case 0:
        return QList<double>{};
    case 1:
        return QList<double>{3, 3};
    case 2:
        return QList<double>{6, 3};
    case 3:
        return QList<double>{12, 6};
    case 4:
        return QList<double>{6, 3, 18, 3};
    case 5:
        return QList<double>{18, 6};
    case 6:
        return QList<double>{6, 3, 36, 3};
    case 7:
        return QList<double>{36, 3, 6, 3, 6, 3};
    default:
        return std::nullopt;
    }
}

void AtBitmapHelper::drawLineType(qint64 type)
{
    if (!m_context)
        return;
    auto lengths = dashLengths(type);
    if (!lengths)
        return;
    // Images are drawn at 300 dpi: keep dashes as long in millimetres as on screen.
    const double k = labelIsPrinting() ? 300.0 / double(LabelReads::lastPrinterDPI()) : 1.0;
    for (double &v : *lengths)
        v *= k;
    setDashInUserUnits(*lengths);
}

// ---- pictures ----

void AtBitmapHelper::drawImage(const QImage &image, double x, double y, double width, double height)
{
    if (!m_context || image.isNull() || image.width() <= 0 || image.height() <= 0)
        return;
    const double iw = image.width();
    const double ih = image.height();
    // For a 200×100 image in a 50×40 box, fitted is 25, which is at most 40. The image is drawn
    // 50×25, starting 7.5 below y.
    const double fitted = ih * width / iw;
    double dw = width;
    double dh = fitted;
    if (fitted > height) {
        dw = iw * height / ih;
        dh = height;
    }
    m_context->drawImage(QRectF(x + (width - dw) / 2, y + (height - dh) / 2, dw, dh), image);
}

// Returns a 64×64 fully transparent image.
QImage AtBitmapHelper::printedImage()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// ---- closed shapes ----

void AtBitmapHelper::finishClosedShape(const QPainterPath &path, qint64 dashLineType, bool isFilled)
{
    if (isFilled) {
        // The outline keeps whatever dash the painter holds.
        m_context->fillPath(path, m_context->brush());
        m_context->strokePath(path, m_context->pen());
        return;
    }
    drawLineType(dashLineType);
    m_context->strokePath(path, m_context->pen());
}

void AtBitmapHelper::drawCircleWithX(double x, double y, double w, double h, double lw, qint64 dashLineType,
                                     bool isFilled, const QString &borderColor)
{
    if (!m_context)
        return;
    setStrokeAndFill(colorFromText(borderColor), lw);
    QPainterPath path;
    // Inset by half the line width, so the stroke's outer edge stays on the w×h box. With w 20 and
    // lw 2, the ellipse is 18 wide starting at x+1.
    path.addEllipse(QRectF(x + lw / 2, y + lw / 2, w - lw, h - lw));
    finishClosedShape(path, dashLineType, isFilled);
}

void AtBitmapHelper::drawRoundRectangleWithX(double x, double y, double w, double h, double lw,
                                             qint64 dashLineType, double radius, bool isFilled,
                                             const QString &borderColor)
{
    // A box no wider or taller than two line widths is skipped; w 4 with lw 2 draws nothing.
    if (!m_context || w <= 2 * lw || h <= 2 * lw)
        return;
    setStrokeAndFill(colorFromText(borderColor), lw);
    const double x1 = x + lw / 2;
    const double y1 = y + lw / 2;
    const double x2 = x + w - lw / 2;
    const double y2 = y + h - lw / 2;
    // A radius past half the shorter side would fold the corners over each other.
    const double r = std::clamp(radius, 0.0, std::min(x2 - x1, y2 - y1) / 2);
    QPainterPath path;
    if (r <= 0) {
        path.addRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    } else {
        const double d = 2 * r;
        // Traced clockwise on screen, starting on the left edge. Each arc turns 90° through a
        // corner square of side 2r.
        path.moveTo(x1, y1 + r);
        path.arcTo(QRectF(x1, y1, d, d), 180, -90);
        path.lineTo(x2 - r, y1);
        path.arcTo(QRectF(x2 - d, y1, d, d), 90, -90);
        path.lineTo(x2, y2 - r);
        path.arcTo(QRectF(x2 - d, y2 - d, d, d), 0, -90);
        path.lineTo(x1 + r, y2);
        path.arcTo(QRectF(x1, y2 - d, d, d), -90, -90);
        path.closeSubpath();
    }
    finishClosedShape(path, dashLineType, isFilled);
}

void AtBitmapHelper::drawEquilateralTriangleWithX(double x, double y, double w, double h, double lw,
                                                  qint64 dashLineType, bool isFilled, const QString &borderColor)
{
    if (!m_context)
        return;
    setStrokeAndFill(colorFromText(borderColor), lw);
    QPainterPath path;
    // The apex sits one line width below the top and the base half a line width above the bottom.
    // The base corners are one line width in from the sides.
    path.moveTo(x + w / 2, y + lw);
    path.lineTo(x + lw, y + h - lw / 2);
    path.lineTo(x + w - lw, y + h - lw / 2);
    path.closeSubpath();
    finishClosedShape(path, dashLineType, isFilled);
}

void AtBitmapHelper::drawRightAngledTriangleWithX(double x, double y, double w, double h, double lw,
                                                  qint64 dashLineType, bool isFilled, const QString &borderColor)
{
    if (!m_context)
        return;
    setStrokeAndFill(colorFromText(borderColor), lw);
    QPainterPath path;
    // The right angle sits at the bottom-left, with the vertical side half a line width in from x.
    path.moveTo(x + lw / 2, y + lw);
    path.lineTo(x + lw / 2, y + h - lw / 2);
    path.lineTo(x + w - lw, y + h - lw / 2);
    path.closeSubpath();
    finishClosedShape(path, dashLineType, isFilled);
}

void AtBitmapHelper::drawDiamondWithX(double x, double y, double w, double h, double lw, qint64 dashLineType,
                                      bool isFilled, const QString &borderColor)
{
    if (!m_context)
        return;
    setStrokeAndFill(colorFromText(borderColor), lw);
    // With w 20 and lw 2: X is x+2 and W is 17, so the right vertex is at x+19.
    const double X = x + lw;
    const double Y = y + lw;
    const double W = w - 1.5 * lw;
    const double H = h - 1.5 * lw;
    QPainterPath path;
    path.moveTo(X + W / 2, Y);
    path.lineTo(X, Y + H / 2);
    path.lineTo(X + W / 2, Y + H);
    path.lineTo(X + W, Y + H / 2);
    path.closeSubpath();
    finishClosedShape(path, dashLineType, isFilled);
}

void AtBitmapHelper::drawRectangleWithX(double x, double y, double w, double h, double lw, qint64 dashLineType,
                                        bool isFilled, const QString &color)
{
    // Skipped like the rounded rectangle when the box is not wider and taller than two line
    // widths.
    if (!m_context || w <= 2 * lw || h <= 2 * lw)
        return;
    setStrokeAndFill(colorFromText(color), lw);
    QPainterPath path;
    path.addRect(QRectF(x + lw / 2, y + lw / 2, w - lw, h - lw));
    finishClosedShape(path, dashLineType, isFilled);
}

// ---- lines and frames ----

void AtBitmapHelper::drawLineWithX(double x, double y, double w, double h, double lw, qint64 rectangleType,
                                   qint64 dashLineType, const QString &borderColor, bool wholeDots)
{
    if (!m_context)
        return;
    const QColor color = colorFromText(borderColor);
    setPenWidthKeepingDash(lw);
    if (color.isValid()) {
        QPen pen = m_context->pen();
        pen.setColor(color);
        m_context->setPen(pen);
    }
    // The whole-dot path is taken only for type 6 (horizontal) or 7 (vertical), a positive width,
    // and a transform WholeDots::axisAligned accepts. The stroke then becomes a rectangle lw
    // thick, centred on the middle of the box.
    if (wholeDots && (rectangleType == 6 || rectangleType == 7) && lw > 0
        && WholeDots::axisAligned(m_context->worldTransform())) {
        drawLineType(dashLineType);
        strokeOnDots(rectangleType == 6 ? QRectF(x, y + h / 2 - lw / 2, w, lw)
                                        : QRectF(x + w / 2 - lw / 2, y, lw, h),
                     rectangleType == 6);
        return;
    }
    QPainterPath path;
    // Type 6 runs through the middle of the box horizontally, and type 7 vertically. Type 8 runs
    // from the top right to the bottom left and type 9 from the top left to the bottom right, both
    // inset by half to one line width. Any other type draws nothing.
    switch (rectangleType) {
    case 6:
        path.moveTo(x, y + h / 2);
        path.lineTo(x + w, y + h / 2);
        break;
    case 7:
        path.moveTo(x + w / 2, y);
        path.lineTo(x + w / 2, y + h);
        break;
    case 8:
        path.moveTo(x + w - lw / 2, y + lw);
        path.lineTo(x + lw / 2, y + h - lw / 2);
        break;
    case 9:
        path.moveTo(x + lw / 2, y + lw / 2);
        path.lineTo(x + w - lw / 2, y + h - lw / 2);
        break;
    default:
        break;
    }
    drawLineType(dashLineType);
    if (!path.isEmpty())
        m_context->strokePath(path, m_context->pen());
}

// Draws a horizontal or vertical stroke on the device rectangle WholeDots::onDevice gives for it,
// without antialiasing and with the identity transform. The painter state is saved and restored
// around this.
void AtBitmapHelper::strokeOnDots(const QRectF &stroke, bool horizontal)
{
    const QTransform toDevice = m_context->worldTransform();
    QRect onDots = WholeDots::onDevice(toDevice, stroke);
    // Whether the line runs along the device's rows (a quarter turn swaps them).
    const bool alongRows = horizontal == (std::abs(toDevice.m11()) > std::abs(toDevice.m21()));
    // A hairline still prints: one dot across at the least.
    if (alongRows && onDots.height() < 1)
        onDots.setHeight(1);
    if (!alongRows && onDots.width() < 1)
        onDots.setWidth(1);
    if (onDots.isEmpty())
        return;
    const QPen pen = m_context->pen();
    m_context->save();
    m_context->resetTransform();
    m_context->setRenderHint(QPainter::Antialiasing, false);
    // A solid line is just the dot rectangle filled with the pen's brush.
    if (pen.style() == Qt::SolidLine) {
        m_context->fillRect(onDots, pen.brush());
    } else {
        // Dashes as long on the device as they were asked, in units of the
        // width the line now has.
        const double across = alongRows ? onDots.height() : onDots.width();
        const double along = horizontal ? std::hypot(toDevice.m11(), toDevice.m12())
                                        : std::hypot(toDevice.m21(), toDevice.m22());
        const double asked = (horizontal ? stroke.height() : stroke.width()) * along;
        QPen onGrid = pen;
        onGrid.setWidthF(across);
        onGrid.setCapStyle(Qt::FlatCap);
        if (pen.style() == Qt::CustomDashLine) {
            QList<qreal> relative;
            for (qreal v : pen.dashPattern())
                relative.append(v * asked / across);
            onGrid.setDashPattern(relative);
            onGrid.setDashOffset(0);
        }
        // Along the middle of the dots the line covers: its edges fall on
        // whole pixels. Drawn from where the line starts in painter terms.
        const QPointF start = toDevice.map(horizontal ? QPointF(stroke.left(), stroke.center().y())
                                                      : QPointF(stroke.center().x(), stroke.top()));
        QPainterPath path;
        if (alongRows) {
            const double mid = onDots.top() + across / 2;
            // The path starts from the end nearer the line's mapped start point, so the dash
            // pattern begins where it would without snapping.
            const bool forward = start.x() <= onDots.center().x();
            path.moveTo(forward ? onDots.left() : onDots.left() + onDots.width(), mid);
            path.lineTo(forward ? onDots.left() + onDots.width() : onDots.left(), mid);
        } else {
            const double mid = onDots.left() + across / 2;
            const bool forward = start.y() <= onDots.center().y();
            path.moveTo(mid, forward ? onDots.top() : onDots.top() + onDots.height());
            path.lineTo(mid, forward ? onDots.top() + onDots.height() : onDots.top());
        }
        m_context->strokePath(path, onGrid);
    }
    m_context->restore();
}

void AtBitmapHelper::drawBorderWithXPixel(double x, double y, double w, double h, const QColor &color,
                                          double lw, qint64 dashLineType)
{
    if (!m_context)
        return;
    setStrokeAndFill(color, lw);
    QPainterPath path;
    // The extra 0.5 and the shrink by lw+1 place the stroke on pixel centres inside the box. For a
    // box 10 wide with lw 1, the rectangle is 8 wide starting at x+1.
    path.addRect(QRectF(x + lw / 2 + 0.5, y + lw / 2 + 0.5, w - lw - 1, h - lw - 1));
    drawLineType(dashLineType);
    m_context->strokePath(path, m_context->pen());
    // Resets the pen to solid, so the border's dash does not carry into the next drawing.
    drawLineType(0);
}

void AtBitmapHelper::drawSelectedRangeWithXPixel(double x, double y, double w, double h, double lw)
{
    // Drawn as an unfilled, solid rectangle in a fixed selection colour.
    drawRectangleWithX(x, y, w, h, lw, 0, false, QStringLiteral("#0486FE"));
}

void AtBitmapHelper::drawDashLineWithX(double x, double y, double w, double h, bool isVer, const QColor &color)
{
    if (!m_context)
        return;
    QPen pen = m_context->pen();
    if (color.isValid())
        pen.setColor(color);
    m_context->setPen(pen);
    // The width comes from w for a vertical line and from h for a horizontal one, and is set
    // before the {3,3} dash, which is measured in that width.
    setPenWidthKeepingDash(isVer ? w : h);
    QPainterPath path;
    path.moveTo(x, y);
    if (isVer)
        path.lineTo(x, y + h);
    else
        path.lineTo(x + w, y);
    setDashInUserUnits({3, 3});
    m_context->strokePath(path, m_context->pen());
}

void AtBitmapHelper::drawDashLineWithX(double x, double y, double w, double h, bool isVer)
{
    // Same dashed guide, always in red.
    drawDashLineWithX(x, y, w, h, isVer, QColor(Qt::red));
}

void AtBitmapHelper::drawBackgroundWithXPixel(double x, double y, double w, double h, const QColor &color)
{
    if (!m_context || !color.isValid())
        return;
    // Fills the rectangle, then outlines it with a 1-unit pen in the same colour, so the colour
    // reaches half a unit past each edge.
    setStrokeAndFill(color, 1.0);
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    m_context->fillPath(path, m_context->brush());
    m_context->strokePath(path, m_context->pen());
}
