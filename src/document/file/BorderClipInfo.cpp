/*
 * Lists the five fields of a border clip rectangle: position, size, then Location.
 */
#include "document/file/BorderClipInfo.h"

namespace Records {

std::vector<Field> BorderClipInfo::fields()
{
    return {
        RECORD_FIELD(X),
        RECORD_FIELD(Y),
        RECORD_FIELD(Width),
        RECORD_FIELD(Height),
        RECORD_FIELD(Location),
    };
}

} // namespace Records
