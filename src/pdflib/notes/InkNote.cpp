/*
 * Implements ink notes: freehand paths stored relative to the top-left of the note's bounds. They
 * are moved onto the page for hit testing, painting, the selection halo and FDF output. New notes
 * take their color and border from the user defaults. A path with any non-finite coordinate is
 * refused both when a note is built and when a path is added. The paths travel through the
 * property map under NoteKey::kPaths, alongside the base note's properties.
 */
#include "pdflib/notes/InkNote.h"

#include "util/Shadow.h"
#include "pdflib/notes/FdfNames.h"
#include "pdflib/notes/NoteKeys.h"
#include "pdflib/notes/NoteValues.h"
#include "pdflib/display/NoteGeometry.h"
#include "platform/UserDefaults.h"
#include "util/PathExt.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace {

bool isFinite(const QPainterPath &path)
{
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (!std::isfinite(e.x) || !std::isfinite(e.y))
            return false;
    }
    return true;
}

// The point that stands for element i: a move's or line's point, a
// curve's end point.
QPointF elementPoint(const QPainterPath &path, int i)
{
    return Path::associatedPointForElementAtIndex(path, i).value_or(QPointF());
}

} // namespace

std::unique_ptr<InkNote> InkNote::initVareNoteWithBounds(const QRectF &bounds)
{
    // The note made for the type "Ink" is taken as an InkNote. A default border width of zero or
    // below means no border at all.
    std::unique_ptr<Note> base = Note::withBounds(QStringLiteral("Ink"), bounds);
    if (!base)
        return nullptr;
    std::unique_ptr<InkNote> note(static_cast<InkNote *>(base.release()));
    note->setColor(UserDefaults::standard().colorForKey(QStringLiteral("SKInkNoteColor")));
    const NoteBorder border = borderFromDefaults(QStringLiteral("SKInkNoteLineWidth"),
                                                 QStringLiteral("SKInkNoteDashPattern"),
                                                 QStringLiteral("SKInkNoteLineStyle"));
    note->setBorder(border.lineWidth > 0 ? std::optional<NoteBorder>(border) : std::nullopt);
    return note;
}

std::unique_ptr<InkNote> InkNote::initVareNoteWithPaths(const QList<QPainterPath> &paths)
{
    QList<QPainterPath> kept;
    QRectF box;
    for (const QPainterPath &path : paths) {
        if (!isFinite(path))
            continue;
        kept << path;
        box = box.united(Path::nonEmptyBounds(path));
    }
    // Example: one path spanning (10.3,20) to (30,40.6) gives the aligned box x 10..30, y 20..41.
    // Growing it by 8 on each side gives the origin (2,12) and a size of 36 by 37.
    const QRectF bounds = QRectF(box.toAlignedRect()).adjusted(-8, -8, 8, 8);
    std::unique_ptr<InkNote> note = initVareNoteWithBounds(bounds);
    if (!note)
        return nullptr;
    for (const QPainterPath &path : kept)
        note->m_paths << path.translated(-bounds.topLeft());
    return note;
}

void InkNote::addBezierPath(const QPainterPath &path)
{
    // A path with a NaN or infinite coordinate is dropped silently, and no change is signalled.
    if (isFinite(path)) {
        m_paths << path;
        changed();
    }
}

QList<QPainterPath> InkNote::pagePaths() const
{
    QList<QPainterPath> out;
    // Each stored path moved by the top-left of the bounds into page coordinates.
    for (const QPainterPath &path : m_paths)
        out << path.translated(bounds().topLeft());
    return out;
}

QList<QList<QPointF>> InkNote::pointLists() const
{
    QList<QList<QPointF>> lists;
    for (const QPainterPath &path : m_paths) {
        QList<QPointF> points;
        for (int i = 0; i < path.elementCount(); ++i) {
            // The control points of a curve stand for nothing of their own.
            if (path.elementAt(i).type == QPainterPath::CurveToDataElement)
                continue;
            // Example: moveTo, lineTo, cubicTo gives three points: the start, the line's end and
            // the curve's end.
            points << elementPoint(path, i);
        }
        lists << points;
    }
    return lists;
}

bool InkNote::hitTest(QPointF point) const
{
    if (!Note::hitTest(point))
        return false;
    const double d = std::max(lineWidth() / 2, 4.0);
    const QPointF q = point - bounds().topLeft();
    for (const QPainterPath &path : m_paths) {
        // Paths whose bounds, grown by the tolerance, miss the point are skipped before any
        // segment test.
        if (!PointInRect(q, Path::nonEmptyBounds(path).adjusted(-d, -d, d, d)))
            continue;
        QPointF current(0, 0);
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            if (e.type == QPainterPath::MoveToElement) {
                current = e;
            } else if (e.type == QPainterPath::LineToElement) {
                if (IsPointNearLineSegment(q, current, e, d))
                    return true;
                current = e;
            } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
                const QPointF c1 = e, c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
                const double minX = std::min({current.x(), c1.x(), c2.x(), end.x()});
                const double minY = std::min({current.y(), c1.y(), c2.y(), end.y()});
                const double maxX = std::max({current.x(), c1.x(), c2.x(), end.x()});
                const double maxY = std::max({current.y(), c1.y(), c2.y(), end.y()});
                // The box of a curve's four control points contains the whole curve, so only
                // points inside it pay for flattening the curve into line segments.
                if (PointInRect(q, QRectF(minX - d, minY - d, maxX - minX + 2 * d, maxY - minY + 2 * d))) {
                    QPainterPath curve(current);
                    curve.cubicTo(c1, c2, end);
                    for (const QPolygonF &flat : curve.toSubpathPolygons()) {
                        for (qsizetype k = 1; k < flat.size(); ++k) {
                            if (IsPointNearLineSegment(q, flat[k - 1], flat[k], d))
                                return true;
                        }
                    }
                }
                current = end;
                // Skips the curve's two data elements, already read as c2 and end.
                i += 2;
            }
        }
    }
    return false;
}

QRectF InkNote::displayRectForBounds(const QRectF &b, double width) const
{
    // Widths under 1 are raised to 1. Each path's bounds, grown by that width, moved onto the page
    // and aligned outward, are united with the base note's rectangle, so the area covers strokes
    // that stick out of the bounds.
    const double w = std::max(width, 1.0);
    QRectF r;
    for (const QPainterPath &path : m_paths)
        r = r.united(Path::nonEmptyBounds(path).adjusted(-w, -w, w, w));
    if (r.isNull())
        return Note::displayRectForBounds(b, w);
    return QRectF(r.translated(b.topLeft()).toAlignedRect()).united(Note::displayRectForBounds(b, w));
}

QPainterPath InkNote::joinedPaths() const
{
    QPainterPath all;
    for (const QPainterPath &path : m_paths)
        all.addPath(path);
    return all;
}

QRectF InkNote::pictureRect() const
{
    if (!(lineWidth() > 0) || m_paths.isEmpty())
        return {};
    const double h = lineWidth() / 2;
    // The control-point rectangle contains every curve, and half the line width around it covers
    // the stroke.
    return joinedPaths().translated(bounds().topLeft()).controlPointRect().adjusted(-h, -h, h, h);
}

void InkNote::paint(QPainter &painter) const
{
    // The negated comparison is also true for NaN, so a zero, negative or NaN width draws nothing.
    if (!(lineWidth() > 0) || m_paths.isEmpty())
        return;
    drawStroke(painter, joinedPaths().translated(bounds().topLeft()), strokePen());
}

void InkNote::drawSelectionHighlight(QPainter &painter, double unitWidth, bool active) const
{
    Note::drawSelectionHighlight(painter, unitWidth, active);
    if (bounds().isEmpty() || !noteFlag() || !(unitWidth > 0) || m_paths.isEmpty())
        return;
    // The halo image is made at k pixels per unit: a unit width of 0.5 gives k = 2, and a unit
    // width of 2 still gives 1.
    const double k = std::ceil(1 / unitWidth);
    const QRectF area(bounds().toAlignedRect());
    QPen pen = strokePen();
    // The outline uses at least a one-point pen, so very thin ink still gets a visible halo.
    pen.setWidthF(std::max(lineWidth(), 1.0));
    QPainterPathStroker stroker(pen);
    const QPainterPath stroke = stroker.createStroke(joinedPaths().translated(bounds().topLeft()));
    // The stroke's shadow, then the stroke itself cleared out of it: a soft
    // dark halo along the curves.
    const double alpha = color().value_or(QColor(0, 0, 0, 0)).alphaF() * 0.33333;
    // The halo's alpha is a third of the note color's, and a note without a color gets a fully
    // transparent halo.
    QImage halo = Shadow::image(stroke, area, k, 0, alpha, 2, QPointF(0, -2));
    if (halo.isNull())
        return;
    {
        // The painter is scoped so that it has finished with the image before the image is drawn.
        // Its scale and translation match the image's resolution and the area's origin, so the
        // cleared stroke lines up with its shadow.
        QPainter p(&halo);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(k, k);
        p.translate(-area.topLeft());
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillPath(stroke, Qt::black);
    }
    painter.drawImage(area, halo);
}

bool InkNote::readProperties(const QVariantMap &map)
{
    QList<QPainterPath> paths;
    // The paths are replaced only when both the base properties and the path list are read; on
    // failure the old paths stay.
    if (!Note::readProperties(map) || !NoteValue::readPaths(map, NoteKey::kPaths, paths))
        return false;
    m_paths = paths;
    return true;
}

void InkNote::writeProperties(QVariantMap &map) const
{
    Note::writeProperties(map);
    map.insert(NoteKey::kPaths, NoteValue::fromPaths(m_paths));
}

void InkNote::appendFdfEntries(QString &out) const
{
    Fdf::appendFDFName(out, QLatin1String("InkList"));
    out += u'[';
    for (const QList<QPointF> &points : pointLists()) {
        out += u'[';
        for (QPointF p : points) {
            p += bounds().topLeft();
            // Points go out in page coordinates with six decimals and a trailing space: (1,2) with
            // bounds at (100,200) writes "101.000000 202.000000 ". Each path becomes its own inner
            // array, its curves reduced to their end points.
            out += QString::asprintf("%f %f ", p.x(), p.y());
        }
        out += u']';
    }
    out += u']';
}
