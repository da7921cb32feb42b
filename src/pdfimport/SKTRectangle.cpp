/*
 * Gives the crop rectangle its drawing path, the bounds rectangle itself, and copies it as a new
 * rectangle that copyLookTo fills in.
 */
#include "pdfimport/SKTRectangle.h"

SKTRectangle::SKTRectangle(QObject *parent)
    : SKTGraphic(parent)
{
}

std::unique_ptr<SKTGraphic> SKTRectangle::copy() const
{
    auto other = std::make_unique<SKTRectangle>();
    copyLookTo(*other);
    return other;
}

std::optional<QPainterPath> SKTRectangle::bezierPathForDrawing() const
{
    QPainterPath path;
    path.addRect(bounds());
    return path;
}
