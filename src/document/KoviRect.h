#pragma once

#include <QPointF>
#include <QSizeF>

// A plain rectangle of the bounds and guide-line computations: a
// single-precision left and top and a size; the edges and corner points are
// worked out on each read.
struct KoviRect {
    float Left = 0.0f;
    float Top = 0.0f;
    QSizeF Size{0, 0};

    static KoviRect initKoviRectWithX(float x, float y, float width, float height)
    {
        return KoviRect{x, y, QSizeF(double(width), double(height))};
    }

    float Right() const { return float(double(Left) + Size.width()); }
    float Bottom() const { return float(double(Top) + Size.height()); }
    QPointF Center() const { return {double(Left) + Size.width() * 0.5, double(Top) + Size.height() * 0.5}; }
    QPointF TopLeft() const { return {double(Left), double(Top)}; }
    QPointF TopRight() const { return {double(Right()), double(Top)}; }
    QPointF BottomLeft() const { return {double(Left), double(Bottom())}; }
    QPointF BottomRight() const { return {double(Right()), double(Bottom())}; }
    QPointF BottomCenter() const { return {Center().x(), double(Bottom())}; }
    QPointF LeftCenter() const { return {double(Left), Center().y()}; }
};
