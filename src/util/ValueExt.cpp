/*
 * Writes rectangles, points and ranges as "{x, y}" and "{{x, y}, {w, h}}" text, and reads the
 * first four or two numbers back from such text.
 */
#include "util/ValueExt.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

QString valueExtNumberText(double v)
{
    if (v == 0)
        v = 0; // no "-0"
    char buffer[32];
    // std::to_chars gives the shortest text that reads back to the same double, for example 1.5 as
    // "1.5" and 2 as "2".
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return QString::fromLatin1(buffer, int(r.ptr - buffer));
}

QString pair(double a, double b)
{
    return QLatin1Char('{') + valueExtNumberText(a) + QLatin1String(", ") + valueExtNumberText(b) + QLatin1Char('}');
}

// Up to N numbers read left to right; characters that start no number are
// passed over.
template<size_t N>
std::array<double, N> numbers(QStringView text)
{
    std::array<double, N> out{};
    // Characters outside Latin-1 become "?" here and are passed over.
    const QByteArray bytes = text.toLatin1();
    const char *p = bytes.constData(), *end = p + bytes.size();
    size_t found = 0;
    while (p < end && found < N) {
        // Only digits, a sign or a point start a number ("nan" in a word does not).
        if (!((*p >= '0' && *p <= '9') || *p == '-' || *p == '.')) {
            ++p;
            continue;
        }
        double v = 0;
        const auto r = std::from_chars(p, end, v);
        if (r.ec == std::errc() && std::isfinite(v))
            out[found++] = v;
        // A lone "-" or "." parses nothing, so p moves on by one character. An out-of-range or
        // infinite value is read past but not kept.
        p = r.ptr != p ? r.ptr : p + 1;
    }
    return out;
}

} // namespace

namespace Value {

QString rectString(const QRectF &rect)
{
    return QLatin1Char('{') + pair(rect.x(), rect.y()) + QLatin1String(", ") + pair(rect.width(), rect.height())
         + QLatin1Char('}');
}

QString pointString(const QPointF &point) { return pair(point.x(), point.y()); }
QString originString(const QRectF &rect) { return pair(rect.x(), rect.y()); }
QString sizeString(const QRectF &rect) { return pair(rect.width(), rect.height()); }
// The rectangle (0, 0, 10, 4) gives "{5, 2}".
QString midPointString(const QRectF &rect) { return pair(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2); }

QString rangeString(const TextRange &range)
{
    return QStringLiteral("(%1, %2)").arg(range.location).arg(range.length);
}

QRectF rectFromString(QStringView text)
{
    const auto v = numbers<4>(text);
    // Missing numbers stay 0: "{{1, 2}, {3, 4}}" gives (1, 2, 3, 4), and "{5, 6}" gives (5, 6, 0,
    // 0).
    return QRectF(v[0], v[1], v[2], v[3]);
}

QPointF pointFromString(QStringView text)
{
    const auto v = numbers<2>(text);
    return QPointF(v[0], v[1]);
}

} // namespace Value
