#pragma once

#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cmath>

// Print pages put bars, code modules and straight lines on whole printer
// dots: edges rounded to device pixels and filled without antialiasing, so
// the threshold finds no gray edge to widen or thin.
namespace WholeDots {

// Whether the painter is turned by no free angle (quarter turns and mirrors
// keep edges on the pixel grid).
inline bool axisAligned(const QTransform &t)
{
    constexpr double e = 1e-9;
    return (std::abs(t.m12()) < e && std::abs(t.m21()) < e) || (std::abs(t.m11()) < e && std::abs(t.m22()) < e);
}

inline int dot(double v)
{
    return int(std::lround(v));
}

// A rectangle of the painter's coordinates on the device, its edges moved
// to the nearest whole pixels; shared edges of neighbours stay shared.
inline QRect onDevice(const QTransform &t, const QRectF &r)
{
    const QRectF d = t.mapRect(r);
    const int left = dot(d.left());
    const int top = dot(d.top());
    return QRect(left, top, dot(d.right()) - left, dot(d.bottom()) - top);
}

} // namespace WholeDots
