/*
 * Gives the writer the shape element's fields in file order. lineType, rectangleType and bgAlpha
 * are always written as integers; the text fields are written only when present.
 */
#include "document/file/Rectangle.h"

namespace Records {

std::vector<Field> Rectangle::fields()
{
    return {
        RECORD_FIELD(lineType),
        RECORD_FIELD(rectangleType),
        RECORD_FIELD(borderColor),
        RECORD_FIELD(fillColor),
        RECORD_FIELD(bgAlpha),
        RECORD_FIELD(lineWidth),
        RECORD_FIELD(height),
        RECORD_FIELD(width),
        RECORD_FIELD(y),
        RECORD_FIELD(x),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(orientation),
        RECORD_FIELD(groupID),
    };
}

} // namespace Records
