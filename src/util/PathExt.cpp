#include "util/PathExt.h"

#include <algorithm>
#include <cmath>

namespace Path {
namespace {

// Qt scales a dash by the pen's width, but never below one unit.
qreal pathExtDashUnit(const QPen &pen)
{
    return std::max<qreal>(1.0, pen.widthF());
}

} // namespace

QList<qreal> dashPattern(const QPen &pen)
{
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen)
        return {};
    QList<qreal> lengths = pen.dashPattern();
    const qreal unit = pathExtDashUnit(pen);
    for (qreal &length : lengths)
        length *= unit;
    return lengths;
}

void setDashPattern(QPen &pen, const QList<qreal> &lengths)
{
    const bool usable = std::all_of(lengths.begin(), lengths.end(),
                                    [](qreal v) { return std::isfinite(v) && v >= 0; })
                        && std::any_of(lengths.begin(), lengths.end(), [](qreal v) { return v > 0; });
    if (!usable) {
        pen.setStyle(Qt::SolidLine);
        pen.setDashOffset(0);
        return;
    }
    QList<qreal> units;
    const qreal unit = pathExtDashUnit(pen);
    for (qreal length : lengths)
        units << length / unit;
    // An odd list alternates on and off across repeats; Qt wants pairs.
    if (units.size() % 2 == 1)
        units += QList<qreal>(units);
    pen.setDashPattern(units);
    pen.setDashOffset(0);
}

std::optional<QPointF> associatedPointForElementAtIndex(const QPainterPath &path, int index)
{
    if (index < 0 || index >= path.elementCount())
        return std::nullopt;
    int at = index;
    // Control points belong to the curve element before them.
    while (at > 0 && path.elementAt(at).type == QPainterPath::CurveToDataElement)
        --at;
    if (path.elementAt(at).type == QPainterPath::CurveToElement && at + 2 < path.elementCount())
        at += 2;
    else
        at = index;
    return QPointF(path.elementAt(at));
}

QRectF nonEmptyBounds(const QPainterPath &path)
{
    const QRectF bounds = path.boundingRect();
    if (!bounds.isEmpty() || path.elementCount() == 0)
        return bounds;
    QPointF low = *associatedPointForElementAtIndex(path, 0), high = low;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QPointF p = *associatedPointForElementAtIndex(path, i);
        low = QPointF(std::min(low.x(), p.x()), std::min(low.y(), p.y()));
        high = QPointF(std::max(high.x(), p.x()), std::max(high.y(), p.y()));
    }
    return QRectF(low.x() - 0.1, low.y() - 0.1, high.x() - low.x() + 0.2, high.y() - low.y() + 0.2);
}

QPainterPath closedCopy(const QPainterPath &path)
{
    QPainterPath copy = path;
    // Qt adds the closing line only when the subpath does not already end
    // at its start, so a closed subpath or a lone move is left alone.
    copy.closeSubpath();
    return copy;
}

void halfEllipseFromPoint(QPainterPath &path, QPointF middle, QPointF end)
{
    constexpr qreal k = 0.5522847498307936;
    constexpr qreal halfK = 0.2761423749153968;
    const QPointF start = path.currentPosition();
    const QPointF f = (middle - (start + end) / 2) * k;
    const QPointF h = (end - start) * halfK;
    path.cubicTo(start + f, middle - h, middle);
    path.cubicTo(middle + h, end + f, end);
}

} // namespace Path
