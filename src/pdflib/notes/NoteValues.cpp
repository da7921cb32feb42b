/*
 * Converts note values (colours, rects, points, number lists, dates, painter paths) to and from
 * the plain lists, numbers and texts of a property map. Writers build QVariantLists of doubles.
 * Readers look the key up, check the value's shape through isNumberValue and noteValuesNumbers,
 * and only then assign, so a failed read leaves the caller's field as it was.
 */
#include "pdflib/notes/NoteValues.h"

#include <cmath>

namespace NoteValue {

namespace {

// Only numeric types holding a finite value count; booleans, texts and NaN or infinite doubles
// answer false.
bool isNumberValue(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return std::isfinite(v.toDouble());
    default:
        return false;
    }
}

// A list of exactly `count` finite numbers (any count when -1).
std::optional<QList<double>> noteValuesNumbers(const QVariant &v, qsizetype count)
{
    if (v.typeId() != QMetaType::QVariantList)
        return {};
    const QVariantList list = v.toList();
    // With a count given, [1, 2, 3] read as a point of two numbers is refused outright, not cut
    // short.
    if (count >= 0 && list.size() != count)
        return {};
    QList<double> out;
    out.reserve(list.size());
    for (const QVariant &item : list) {
        if (!isNumberValue(item))
            return {};
        out << item.toDouble();
    }
    return out;
}

} // namespace

QVariant fromColor(const QColor &color)
{
    // Converting to RGB first gives RGB components even for a colour held in another model.
    const QColor c = color.toRgb();
    return QVariantList{c.redF(), c.greenF(), c.blueF(), c.alphaF()};
}

QVariant fromRect(const QRectF &rect)
{
    return QVariantList{rect.x(), rect.y(), rect.width(), rect.height()};
}

QVariant fromPoint(QPointF point)
{
    return QVariantList{point.x(), point.y()};
}

QVariant fromNumbers(const QList<qreal> &noteValuesNumbers)
{
    QVariantList list;
    for (qreal n : noteValuesNumbers)
        list << n;
    return list;
}

QVariant fromDate(const QDateTime &date)
{
    // Re-expressing the date at its own offset makes the text carry that offset rather than a
    // zone, so it reads back as the same instant.
    return date.toOffsetFromUtc(date.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

QVariant fromPaths(const QList<QPainterPath> &paths)
{
    QVariantList list;
    for (const QPainterPath &path : paths) {
        QVariantList elements;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            // Every element, including the two CurveToDataElement entries after a curve, is
            // written as one (type, x, y) triple, the shape readPaths expects.
            elements << int(e.type) << e.x << e.y;
        }
        list << QVariant(elements);
    }
    return list;
}

bool readNumber(const QVariantMap &map, QLatin1String key, double &out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return true;
    if (!isNumberValue(*it))
        return false;
    out = it->toDouble();
    return true;
}

bool readInteger(const QVariantMap &map, QLatin1String key, int &out)
{
    double d = 0;
    if (!map.contains(key))
        return true;
    // Integers arrive from JSON as doubles: 3.0 gives 3, while 2.5 or 2e9 are refused, the 1e9
    // bound keeping the value inside int.
    if (!readNumber(map, key, d) || d != std::trunc(d) || std::abs(d) > 1e9)
        return false;
    out = int(d);
    return true;
}

bool readText(const QVariantMap &map, QLatin1String key, QString &out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return true;
    if (it->typeId() != QMetaType::QString)
        return false;
    out = it->toString();
    return true;
}

bool readColor(const QVariantMap &map, QLatin1String key, std::optional<QColor> &out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return true;
    const auto n = noteValuesNumbers(*it, 4);
    if (!n)
        return false;
    for (double c : *n) {
        // Each component must lie in 0–1: [1, 0, 0, 1.2] is refused.
        if (c < 0 || c > 1)
            return false;
    }
    out = QColor::fromRgbF(float((*n)[0]), float((*n)[1]), float((*n)[2]), float((*n)[3]));
    return true;
}

bool readRect(const QVariantMap &map, QLatin1String key, QRectF &out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return true;
    const auto n = noteValuesNumbers(*it, 4);
    // Only the size must not be negative; the origin may be any finite value.
    if (!n || (*n)[2] < 0 || (*n)[3] < 0)
        return false;
    out = QRectF((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
    return true;
}

bool readPoint(const QVariantMap &map, QLatin1String key, QPointF &out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return true;
    const auto n = noteValuesNumbers(*it, 2);
    if (!n)
        return false;
    out = QPointF((*n)[0], (*n)[1]);
    return true;
}

bool readNumbers(const QVariantMap &map, QLatin1String key, QList<qreal> &out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return true;
    const auto n = noteValuesNumbers(*it, -1);
    if (!n)
        return false;
    out = *n;
    return true;
}

bool readDate(const QVariantMap &map, QLatin1String key, QDateTime &out)
{
    QString text;
    if (!map.contains(key))
        return true;
    if (!readText(map, key, text))
        return false;
    // A text that does not parse as an ISO date is refused rather than stored as an invalid date.
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return false;
    out = date;
    return true;
}

bool readPaths(const QVariantMap &map, QLatin1String key, QList<QPainterPath> &out)
{
    const auto it = map.find(key);
    if (it == map.end())
        return true;
    if (it->typeId() != QMetaType::QVariantList)
        return false;
    QList<QPainterPath> paths;
    for (const QVariant &item : it->toList()) {
        if (item.typeId() != QMetaType::QVariantList)
            return false;
        const QVariantList elements = item.toList();
        // Triples of finite numbers; a kind that breaks the path's order
        // drops the path.
        bool good = elements.size() % 3 == 0 && !elements.isEmpty();
        QPainterPath path;
        // The loop stops as soon as good turns false, so a bad triple ends only this path and the
        // following paths are still read.
        for (qsizetype i = 0; good && i < elements.size(); i += 3) {
            if (!isNumberValue(elements[i]) || !isNumberValue(elements[i + 1]) || !isNumberValue(elements[i + 2])) {
                good = false;
                break;
            }
            const double kind = elements[i].toDouble();
            const QPointF p(elements[i + 1].toDouble(), elements[i + 2].toDouble());
            // The first triple must be a move; kinds are compared as doubles, so 1.0 counts as a
            // line.
            if (i == 0 && kind != QPainterPath::MoveToElement) {
                good = false;
            } else if (kind == QPainterPath::MoveToElement) {
                path.moveTo(p);
            } else if (kind == QPainterPath::LineToElement) {
                path.lineTo(p);
            } else if (kind == QPainterPath::CurveToElement && i + 9 <= elements.size()
                       && elements[i + 3].toDouble() == QPainterPath::CurveToDataElement
                       && elements[i + 6].toDouble() == QPainterPath::CurveToDataElement
                       && isNumberValue(elements[i + 4]) && isNumberValue(elements[i + 5]) && isNumberValue(elements[i + 7])
                       && isNumberValue(elements[i + 8])) {
                // A curve takes three triples: after a move, [2, 1, 1, 3, 2, 2, 3, 3, 3] gives
                // cubicTo((1, 1), (2, 2), (3, 3)); the extra 6 plus the loop's 3 skips all nine
                // numbers.
                path.cubicTo(p, QPointF(elements[i + 4].toDouble(), elements[i + 5].toDouble()),
                             QPointF(elements[i + 7].toDouble(), elements[i + 8].toDouble()));
                i += 6;
            } else {
                // A stray control point (kind 3), an unknown kind or a curve cut short drops the
                // whole path.
                good = false;
            }
        }
        if (good)
            paths << path;
    }
    // Out is replaced by the paths that survived, possibly none, and the read still succeeds.
    out = paths;
    return true;
}

} // namespace NoteValue
