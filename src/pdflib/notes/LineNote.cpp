/*
 * Keeps a straight line note whose two ends are stored relative to the bounds' origin, so moving
 * the bounds moves the line. The page-space setters rebuild the bounds from both ends and
 * re-express the ends against the new origin. Drawing, the picture rect, hit testing and the FDF
 * output all add the bounds' origin back to these relative ends. The ending shapes are built once
 * at the origin, then turned and placed at each end in strokedPath. Every change that takes effect
 * ends with changed().
 */
#include "pdflib/notes/LineNote.h"

#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdf/PageText.h"
#include "pdflib/display/NoteGeometry.h"
#include "pdflib/display/SelectionHandles.h"
#include "platform/UserDefaults.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace {

// True only when neither coordinate is NaN or infinite; each setter uses it to reject such points
// before they reach the stored ends.
bool finite(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

} // namespace

std::unique_ptr<LineNote> LineNote::initVareNoteWithBounds(const QRectF &bounds)
{
    std::unique_ptr<Note> base = Note::withBounds(QStringLiteral("Line"), bounds);
    if (!base)
        return nullptr;
    // Note::withBounds made the object as a LineNote, which is why the cast is valid.
    std::unique_ptr<LineNote> note(static_cast<LineNote *>(base.release()));
    const UserDefaults &defaults = UserDefaults::standard();
    note->setColor(defaults.colorForKey(QStringLiteral("SKLineNoteColor")));
    const auto interior = defaults.colorForKey(QStringLiteral("SKLineNoteInteriorColor"));
    // A missing or fully transparent default leaves the note without an interior colour.
    if (interior && interior->alphaF() > 0)
        note->m_interior = interior;
    note->m_startStyle = int(defaults.integerForKey(QStringLiteral("SKLineNoteStartLineStyle")));
    note->m_endStyle = int(defaults.integerForKey(QStringLiteral("SKLineNoteEndLineStyle")));
    note->m_start = QPointF(0, 0);
    note->m_end = QPointF(bounds.width(), bounds.height());
    const NoteBorder border = borderFromDefaults(QStringLiteral("SKLineNoteLineWidth"),
                                                 QStringLiteral("SKLineNoteDashPattern"),
                                                 QStringLiteral("SKLineNoteLineStyle"));
    note->setBorder(border.lineWidth > 0 ? std::optional<NoteBorder>(border) : std::nullopt);
    return note;
}

void LineNote::setStartPoint(QPointF point)
{
    if (finite(point)) {
        m_start = point;
        changed();
    }
}

void LineNote::setEndPoint(QPointF point)
{
    if (finite(point)) {
        m_end = point;
        changed();
    }
}

void LineNote::setStartPointOnPage(QPointF point)
{
    moveEnd(point, true);
}

void LineNote::setEndPointOnPage(QPointF point)
{
    moveEnd(point, false);
}

void LineNote::moveEnd(QPointF p, bool start)
{
    // A non-editable note or a non-finite point leaves both the bounds and the ends untouched.
    if (!isEditable() || !finite(p))
        return;
    const QPointF origin = bounds().topLeft();
    // The other end, rounded half away from zero.
    const QPointF other = origin + (start ? m_end : m_start);
    const QPointF q(std::round(other.x()), std::round(other.y()));
    // Worked case: p = (10.3, 20.7) and the other end (30.6, 22.2), which rounds to q = (31, 22).
    // Then x = 10, y = 20, w = ceil(21) = 21 and h = ceil(2) = 2.
    double x = std::floor(std::min(p.x(), q.x())), y = std::floor(std::min(p.y(), q.y()));
    double w = std::ceil(std::max(p.x(), q.x()) - x), h = std::ceil(std::max(p.y(), q.y()) - y);
    if (w < 8) {
        w = 8;
        x = std::floor((p.x() + q.x()) / 2 - 4);
    }
    // Continuing the case: h is below 8, so h = 8 and y = floor(21.35 - 4) = 17. The bounds become
    // (10, 17, 21, 8), which still holds both ends.
    if (h < 8) {
        h = 8;
        y = std::floor((p.y() + q.y()) / 2 - 4);
    }
    // When the bounds are refused, the ends stay as they were, so points and bounds never
    // disagree.
    if (!setBounds(QRectF(x, y, w, h)))
        return;
    const QPointF o(x, y);
    // The moved end keeps its exact position, while the other end takes its rounded one. In the
    // case above, start = (0.3, 3.7) and end = (21, 5).
    if (start) {
        m_start = p - o;
        m_end = q - o;
    } else {
        m_end = p - o;
        m_start = q - o;
    }
    changed();
}

bool LineNote::hitTest(QPointF point) const
{
    if (page().isNull() || !shouldDisplay())
        return false;
    const double d = std::max(lineWidth() / 2, 4.0);
    // The point is first made relative to the bounds' origin, which puts it in the same frame as
    // the stored ends.
    return IsPointNearLineSegment(point - bounds().topLeft(), m_start, m_end, d);
}

double LineNote::boundsOrder() const
{
    if (page().isNull())
        return 0;
    // Each end is given a square of side ceil(max(4 × line width, 4)), for example 6 for a width
    // of 1.5. The note sorts by whichever end comes first on the page.
    const double w = std::ceil(std::max(4 * lineWidth(), 4.0));
    const auto square = [&](QPointF c) { return QRectF(c.x() - w / 2, c.y() - w / 2, w, w); };
    const QPointF o = bounds().topLeft();
    return std::min(PDFPage::sortOrderForBounds(page(), square(o + m_start)),
                    PDFPage::sortOrderForBounds(page(), square(o + m_end)));
}

QRectF LineNote::displayRectForBounds(const QRectF &b, double width) const
{
    QRectF r = Note::displayRectForBounds(b, width);
    // With width 1, d = 3. The factor 3 × width matches the arrow length, 2 × 1.5 × width,
    // produced by endingShape.
    const double d = std::ceil(std::max(3 * width, 2.0));
    r.adjust(-d, -d, d, d);
    // When the bounds are narrower or lower than 2d, the outset on that axis is doubled.
    if (2 * d > b.width())
        r.adjust(-d, 0, d, 0);
    if (2 * d > b.height())
        r.adjust(0, -d, 0, d);
    return r;
}

int LineNote::resizeHandleForPoint(QPointF point, double scaleFactor) const
{
    // A scale of zero, a negative scale or NaN gives no handle.
    if (!isResizable() || !(scaleFactor > 0))
        return ResizeHandleNone;
    // Dividing by the scale keeps each handle 8 view units wide at any zoom.
    const double s = 8 / scaleFactor;
    const QPointF q = point - bounds().topLeft();
    const auto square = [&](QPointF c) { return QRectF(c.x() - s / 2, c.y() - s / 2, s, s); };
    // The end point is tested first, so where the two squares overlap the end handle wins.
    if (PointInRect(q, square(m_end)))
        return ResizeHandleRight;
    if (PointInRect(q, square(m_start)))
        return ResizeHandleLeft;
    return ResizeHandleNone;
}

QPainterPath LineNote::endingShape(int style, double w)
{
    QPainterPath path;
    // Squares, circles and diamonds reach 1.5 × width from the end. Arrows have their tip at the
    // origin and their wings 3 × width back along -x, 1.5 × width to each side.
    const double h = 1.5 * w;
    switch (style) {
    case Square:
        path.addRect(QRectF(-h, -h, 2 * h, 2 * h));
        break;
    case Circle:
        path.addEllipse(QRectF(-h, -h, 2 * h, 2 * h));
        break;
    case Diamond:
        path.moveTo(h, 0);
        path.lineTo(0, h);
        path.lineTo(-h, 0);
        path.lineTo(0, -h);
        path.closeSubpath();
        break;
    case OpenArrow:
    case ClosedArrow:
        path.moveTo(-2 * h, h);
        path.lineTo(0, 0);
        path.lineTo(-2 * h, -h);
        // The open arrow is left as an open polyline, so only its two wings are stroked.
        if (style == ClosedArrow)
            path.closeSubpath();
        break;
    default:
        break;
    }
    return path;
}

QPainterPath LineNote::strokedPath() const
{
    const double w = lineWidth();
    const QPointF s = bounds().topLeft() + m_start, e = bounds().topLeft() + m_end;
    // Degrees, because QTransform::rotate takes degrees.
    const double angle = std::atan2(e.y() - s.y(), e.x() - s.x()) * 180 / std::numbers::pi;
    QPainterPath path(s);
    path.lineTo(e);
    const auto addEnding = [&](int style, QPointF at, double degrees) {
        if (style == None)
            return;
        // The translation is set before the rotation, so each shape is turned about its own origin
        // and then moved to the end.
        QTransform t;
        t.translate(at.x(), at.y());
        t.rotate(degrees);
        path.addPath(t.map(endingShape(style, w)));
    };
    // The extra 180° makes the start shape point away from the line, outward, just as the end
    // shape does.
    addEnding(m_startStyle, s, angle + 180);
    addEnding(m_endStyle, e, angle);
    return path;
}

QRectF LineNote::pictureRect() const
{
    // A zero, negative or NaN width gives an empty rect, and paint draws nothing in that case.
    if (!(lineWidth() > 0))
        return {};
    const double h = lineWidth() / 2;
    // The control-point rect covers the circles' curve handles as well, and half the width covers
    // the stroke's outer edge.
    return strokedPath().controlPointRect().adjusted(-h, -h, h, h);
}

void LineNote::paint(QPainter &painter) const
{
    if (lineWidth() > 0)
        drawStroke(painter, strokedPath(), strokePen());
}

void LineNote::drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const
{
    if (bounds().isEmpty())
        return;
    drawSelectionHandle(painter, bounds().topLeft() + m_start, 4 * unitWidth, active);
    drawSelectionHandle(painter, bounds().topLeft() + m_end, 4 * unitWidth, active);
}

const QSet<QString> &LineNote::keysForValuesToObserveForUndo() const
{
    // The set is built once, on the first call, from the base keys plus the keys for the ends,
    // their styles and the interior colour.
    static const QSet<QString> keys = Note::keysForValuesToObserveForUndo()
                                      + QSet<QString>{NoteKey::kStartLineStyle, NoteKey::kEndLineStyle,
                                                      NoteKey::kObservedStartPoint, NoteKey::kObservedEndPoint,
                                                      NoteKey::kInteriorColor};
    return keys;
}

bool LineNote::readProperties(const QVariantMap &map)
{
    // Evaluation stops at the first value that fails, so fields read before that value keep their
    // new contents.
    return Note::readProperties(map) && NoteValue::readPoint(map, NoteKey::kStartPoint, m_start)
        && NoteValue::readPoint(map, NoteKey::kEndPoint, m_end)
        && NoteValue::readInteger(map, NoteKey::kStartLineStyle, m_startStyle)
        && NoteValue::readInteger(map, NoteKey::kEndLineStyle, m_endStyle)
        && NoteValue::readColor(map, NoteKey::kInteriorColor, m_interior);
}

void LineNote::writeProperties(QVariantMap &map) const
{
    Note::writeProperties(map);
    map.insert(NoteKey::kStartPoint, NoteValue::fromPoint(m_start));
    map.insert(NoteKey::kEndPoint, NoteValue::fromPoint(m_end));
    map.insert(NoteKey::kStartLineStyle, m_startStyle);
    map.insert(NoteKey::kEndLineStyle, m_endStyle);
    // With no interior colour set, the key is left out of the map entirely.
    if (m_interior)
        map.insert(NoteKey::kInteriorColor, NoteValue::fromColor(*m_interior));
}

void LineNote::appendFdfEntries(QString &out) const
{
    Fdf::appendFDFName(out, QLatin1String("LE"));
    out += u'[';
    Fdf::appendFDFName(out, Fdf::lineEndingName(m_startStyle));
    Fdf::appendFDFName(out, Fdf::lineEndingName(m_endStyle));
    out += u']';
    // The FDF output takes the ends in page space, written by %f with six decimals each.
    const QPointF s = bounds().topLeft() + m_start, e = bounds().topLeft() + m_end;
    Fdf::appendFDFName(out, QLatin1String("L"));
    out += QString::asprintf("[%f %f %f %f]", s.x(), s.y(), e.x(), e.y());
    appendFdfColor(out, QLatin1String("IC"), m_interior);
}
