/*
 * Gives the writer the PDF element's fields in file order. The two bools come out as 1 or 0 and
 * borderHeight as a number; absent texts are not written.
 */
#include "document/file/PDF.h"

namespace Records {

std::vector<Field> PDF::fields()
{
    return {
        RECORD_FIELD(lineType),
        RECORD_FIELD(contentType),
        RECORD_FIELD(content),
        RECORD_FIELD(height),
        RECORD_FIELD(width),
        RECORD_FIELD(y),
        RECORD_FIELD(x),
        RECORD_FIELD(orientation),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(borderDisplay),
        RECORD_FIELD(borderHeight),
        RECORD_FIELD(borderColor),
        RECORD_FIELD(groupID),
        RECORD_FIELD(antiColor),
    };
}

} // namespace Records
