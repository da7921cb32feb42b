/*
 * Lists the picture record's fields: each member declared for Image appears once, in the order it
 * is declared.
 */
#include "document/file/Image.h"

namespace Records {

std::vector<Field> Image::fields()
{
    // The list is built anew on each call, so a member left out here is not among the record's
    // fields.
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
        RECORD_FIELD(imageEffect),
        RECORD_FIELD(antiColor),
        RECORD_FIELD(imageType),
    };
}

} // namespace Records
