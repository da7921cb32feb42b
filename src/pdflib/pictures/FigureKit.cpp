/*
 * Holds the shared drawing helpers and the registry behind the named pictures. registerPicture
 * wraps each routine in a DrawnIconEngine inside a QIcon and files it by name in one process-wide
 * registry, which named and registeredNames read. Asked for a pixmap, the engine renders the
 * routine at that pixel size into its own transparent image, flipped so y grows upwards, and
 * caches the result per size. The path helpers build shapes in that upward space, with winding
 * fill, for routines to stroke and fill.
 */
#include "pdflib/pictures/FigureKit.h"

#include "pdflib/pictures/NamedImages.h"
#include "util/PathExt.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace Image {
namespace {

// Draws a figure at whatever size is asked, so the pictures stay sharp at
// every scale. Compositing modes of the figures act on a picture of its own,
// never on what the icon is painted over.
class DrawnIconEngine final : public QIconEngine {
public:
    // Keeps the picture's size in points and takes over its routine; the cache starts empty.
    DrawnIconEngine(QSizeF size, Figure::Routine routine)
        : m_size(size)
        , m_routine(std::move(routine))
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // An empty size, such as 0 × 16, yields a null pixmap without running the routine.
        if (size.isEmpty())
            return {};
        // Drawn once per size asked for.
        const quint64 key = (quint64(quint32(size.width())) << 32) | quint32(size.height());
        // The key packs width into the high 32 bits and height into the low, so 32 × 16 and 16 ×
        // 32 stay apart; each size asked for keeps its pixmap for the engine's life.
        if (const auto found = m_drawn.constFind(key); found != m_drawn.constEnd())
            return *found;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Uniform scale that fits, centred on the spare axis: a 16 × 16 picture asked at 32 × 20
        // gets scale 1.25 and moves 6 right and 20 down before the flip, so (0, 0) lands at pixel
        // (6, 20) and (16, 16) at (26, 0).
        const double scale = std::min(size.width() / m_size.width(), size.height() / m_size.height());
        p.translate((size.width() - m_size.width() * scale) / 2,
                    (size.height() - m_size.height() * scale) / 2 + m_size.height() * scale);
        p.scale(scale, -scale);
        // Every routine starts with a black 1-wide pen, flat cap and mitre join, and a black
        // brush.
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::black);
        m_routine(p);
        p.end();
        const QPixmap made = QPixmap::fromImage(std::move(image));
        m_drawn.insert(key, made);
        return made;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for device pixels: a 16 × 16 rect on a device of ratio 2 draws from a 32 × 32
        // pixmap tagged with ratio 2, so it still covers 16 × 16; with no device the ratio is 1.
        const double dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap drawn = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        drawn.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), drawn);
    }

    // A vector picture fills whatever it is given, keeping its proportions.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // A 24 × 42 picture asked for 64 × 64 gives 36 × 64.
        return m_size.toSize().scaled(size, Qt::KeepAspectRatio);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_size.toSize()}; }
    // A copy carries the size, the routine and the pixmap cache.
    QIconEngine *clone() const override { return new DrawnIconEngine(*this); }
    QString key() const override { return QStringLiteral("drawn"); }

private:
    QSizeF m_size;
    Figure::Routine m_routine;
    QHash<quint64, QPixmap> m_drawn;
};

// `icons` maps names to icons; `order` keeps names in first-registration order, which the hash
// does not.
struct Registry {
    QHash<QString, QIcon> icons;
    QStringList order;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

QIcon named(const QString &name)
{
    return registry().icons.value(name);
}

QStringList registeredNames()
{
    return registry().order;
}

namespace Figure {

void registerPicture(const QString &name, QSizeF size, bool mask, Routine routine)
{
    Registry &r = registry();
    // The first registration of a name wins: a later call keeps the old icon and drops its
    // routine, which lets makers run again.
    if (r.icons.contains(name))
        return;
    QIcon icon(new DrawnIconEngine(size, std::move(routine)));
    icon.setIsMask(mask);
    r.icons.insert(name, icon);
    r.order.append(name);
}

QColor black(double alpha)
{
    return QColor::fromRgbF(0, 0, 0, float(alpha));
}

QColor grey(double white)
{
    return QColor::fromRgbF(float(white), float(white), float(white));
}

void stroke(QPainter &p, const QPainterPath &path, const QColor &color, double width, Qt::PenCapStyle cap,
            Qt::PenJoinStyle join)
{
    p.strokePath(path, QPen(color, width, Qt::SolidLine, cap, join));
}

void fill(QPainter &p, const QPainterPath &path, const QColor &color)
{
    p.fillPath(path, color);
}

void fillCopy(QPainter &p, const QPainterPath &path, const QColor &color)
{
    p.save();
    // Source mode writes the colour with its alpha over the pixels under the shape: with
    // black(0.6) they become exactly 60% black even where an opaque figure lay; the restore keeps
    // the mode from reaching later drawing.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillPath(path, color);
    p.restore();
}

QPainterPath line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    // Winding fill, here and in the rect, oval and rounded-rect helpers, keeps overlapping pieces
    // wound the same way filled instead of cut out by Qt's default odd-even rule.
    path.setFillRule(Qt::WindingFill);
    bool first = true;
    for (const QPointF &pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

QPainterPath rect(const QRectF &r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(r);
    return path;
}

QPainterPath oval(const QRectF &r)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(r);
    return path;
}

QPainterPath roundedRect(const QRectF &r, double radius)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(r, radius, radius);
    return path;
}

void arc(QPainterPath &path, QPointF centre, double radius, double startDegrees, double endDegrees, bool clockwise)
{
    // A negative anticlockwise sweep gains 360 until it is not negative, a positive clockwise one
    // loses 360 until it is not positive: 0 to 90 clockwise gives −270, and equal angles give no
    // arc rather than a full circle.
    double sweep = endDegrees - startDegrees;
    if (clockwise) {
        while (sweep > 0)
            sweep -= 360;
    } else {
        while (sweep < 0)
            sweep += 360;
    }
    // For start 45° around (9, 8) with radius 1.8 this is about (10.27, 9.27).
    const QPointF start = centre + radius * QPointF(std::cos(qDegreesToRadians(startDegrees)),
                                                    std::sin(qDegreesToRadians(startDegrees)));
    // On an empty path the arc starts the subpath; otherwise arcTo joins it to the current point
    // by a straight line.
    if (path.elementCount() == 0)
        path.moveTo(start);
    // Qt's angles turn the other way round in the upward space.
    path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), -startDegrees, -sweep);
}

void cornerTo(QPainterPath &path, QPointF corner, QPointF towards, double radius)
{
    // Works from the current point, so the path needs one before the call.
    const QPointF from = path.currentPosition();
    const QPointF a = from - corner, b = towards - corner;
    const double la = std::hypot(a.x(), a.y()), lb = std::hypot(b.x(), b.y());
    // A zero-length leg or a non-positive radius leaves a plain line to the corner.
    if (la == 0 || lb == 0 || radius <= 0) {
        path.lineTo(corner);
        return;
    }
    const QPointF ua = a / la, ub = b / lb;
    const double cosTheta = std::clamp(ua.x() * ub.x() + ua.y() * ub.y(), -1.0, 1.0);
    const double theta = std::acos(cosTheta);
    // Legs running straight on or folding back (angle 180° or 0 within 1e-6 rad) have no tangent
    // circle, so a line to the corner is drawn.
    if (theta < 1e-6 || std::abs(theta - M_PI) < 1e-6) {
        path.lineTo(corner);
        return;
    }
    // From (12, 6.5), corner (16.5, 6.5), towards (16.5, 15.5), radius 4.5: theta is 90°, along
    // 4.5, tangent points (12, 6.5) and (16.5, 11), centre (12, 11) at 4.5 × √2 along the
    // bisector.
    const double along = radius / std::tan(theta / 2);
    const QPointF t1 = corner + ua * along, t2 = corner + ub * along;
    QPointF bisector = ua + ub;
    bisector /= std::hypot(bisector.x(), bisector.y());
    const QPointF centre = corner + bisector * (radius / std::sin(theta / 2));
    const double a1 = qRadiansToDegrees(std::atan2(t1.y() - centre.y(), t1.x() - centre.x()));
    const double a2 = qRadiansToDegrees(std::atan2(t2.y() - centre.y(), t2.x() - centre.x()));
    // The arc turns the way the corner turns: anticlockwise for a left turn.
    const double turn = (corner.x() - from.x()) * (towards.y() - corner.y())
        - (corner.y() - from.y()) * (towards.x() - corner.x());
    path.lineTo(t1);
    // `turn` is the cross product of the two legs; in that example 4.5 × 9 = 40.5, a left turn, so
    // the arc runs anticlockwise from −90° to 0° and the path ends at (16.5, 11).
    arc(path, centre, radius, a1, a2, turn < 0);
}

void halfEllipse(QPainterPath &path, QPointF middle, QPointF end)
{
    Path::halfEllipseFromPoint(path, middle, end);
}

QFont sansFont(int pixelSize)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(pixelSize);
    // QFontInfo reports the family actually matched, so a substituted font falls back to the
    // application font at the same pixel size.
    if (QFontInfo(font).family() == QLatin1String("Helvetica"))
        return font;
    QFont system = QGuiApplication::font();
    system.setPixelSize(pixelSize);
    return system;
}

QPainterPath letter(QChar ch, const QFont &font, double centreX, double baseline)
{
    QPainterPath glyph;
    glyph.addText(QPointF(0, 0), font, QString(ch));
    // addText sets the baseline at y 0 with the glyph in negative y; the transform maps y to
    // baseline − y and shifts x by centreX − box centre, so a glyph top at −10 stands 10 above
    // `baseline`.
    const QRectF box = glyph.boundingRect();
    // Text is laid out downwards: mirror it onto the baseline.
    QPainterPath placed = QTransform(1, 0, 0, -1, centreX - box.center().x(), baseline).map(glyph);
    placed.setFillRule(Qt::WindingFill);
    return placed;
}

QString noteKindName(NoteKind kind)
{
    switch (kind) {
    case NoteKind::Text: return QStringLiteral("Text");
    case NoteKind::Anchored: return QStringLiteral("Anchored");
    case NoteKind::Circle: return QStringLiteral("Circle");
    case NoteKind::Square: return QStringLiteral("Square");
    case NoteKind::Highlight: return QStringLiteral("Highlight");
    case NoteKind::Underline: return QStringLiteral("Underline");
    case NoteKind::StrikeOut: return QStringLiteral("StrikeOut");
    case NoteKind::Line: return QStringLiteral("Line");
    case NoteKind::Ink: return QStringLiteral("Ink");
    }
    // A value outside NoteKind gives an empty name.
    return {};
}

} // namespace Figure

QPicture cursorImageWithSize(QSizeF size, const DrawingHandler &handler)
{
    return PDFImageWithSize(size, handler);
}

} // namespace Image
