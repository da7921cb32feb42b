#pragma once

#include "document/file/Record.h"

#include <QString>
#include <optional>

// The fields a "Line" and a "Rectangle" record share, read the same way into
// either element; their boxes are named apart and stay with each kind.
namespace ShapeRecordFields {

// Reads one shared field into the shape; false for any other name.
template <class Shape>
bool read(Shape &shape, const QString &name, const std::optional<QString> &text)
{
    if (name == u"lockMovement")
        shape.setIsLocked(Records::flagOf(text));
    else if (name == u"orientation")
        shape.setOrientation(float(Records::intOf(text)));
    else if (name == u"lineType")
        shape.setLineType(Records::integerOf(text));
    else if (name == u"rectangleType")
        shape.setRectangleType(Records::integerOf(text));
    else if (name == u"lineWidth")
        shape.setLineWidth(Records::doubleOf(text));
    else if (name == u"borderColor")
        shape.setBorderColor(text);
    else if (name == u"isTemplate")
        shape.setIsTemplate(Records::flagOf(text));
    else if (name == u"groupID" || name == u"id")
        shape.setGroupID(text);
    else
        return false;
    return true;
}

} // namespace ShapeRecordFields
