/*
 * Lists all eleven Line members as the record's fields, keeping their declaration order.
 */
#include "document/file/Line.h"

namespace Records {

std::vector<Field> Line::fields()
{
    // Position and extent here are x1, y1, w and h, not the x, y, width and height used by other
    // elements.
    return {
        RECORD_FIELD(rectangleType),
        RECORD_FIELD(lineWidth),
        RECORD_FIELD(borderColor),
        RECORD_FIELD(lineType),
        RECORD_FIELD(w),
        RECORD_FIELD(h),
        RECORD_FIELD(y1),
        RECORD_FIELD(x1),
        RECORD_FIELD(orientation),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(groupID),
    };
}

} // namespace Records
