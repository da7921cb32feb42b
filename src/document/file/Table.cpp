/*
 * Gives the writer the table element's fields in file order. unknownPropertys is listed first, but
 * the writer skips it by name. Cells is written inside a "Cells" wrapper element, entry by entry.
 */
#include "document/file/Table.h"

namespace Records {

std::vector<Field> Table::fields()
{
    return {
        RECORD_FIELD(unknownPropertys),
        RECORD_FIELD(Cells),
        RECORD_FIELD(group),
        RECORD_FIELD(colWidth),
        RECORD_FIELD(rowHeight),
        RECORD_FIELD(cols),
        RECORD_FIELD(rows),
        RECORD_FIELD(lineWidth),
        RECORD_FIELD(height),
        RECORD_FIELD(width),
        RECORD_FIELD(y),
        RECORD_FIELD(x),
        RECORD_FIELD(orientation),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(borderColor),
        RECORD_FIELD(lineType),
        RECORD_FIELD(groupID),
    };
}

} // namespace Records
