/*
 * Gives the label root's field list, which holds all twenty-four KVLabel members in the order they
 * are declared: texts, flags, margins, the page list and the data table.
 */
#include "document/file/KVLabel.h"

namespace Records {

std::vector<Field> KVLabel::fields()
{
    // contents and DataTable are the only entries whose members hold nested records rather than
    // text, flags or numbers, so the list must keep both for a label's pages and table to count
    // among its fields.
    return {
        RECORD_FIELD(labelName),
        RECORD_FIELD(paperName),
        RECORD_FIELD(isPrintHorizontal),
        RECORD_FIELD(labelHeight),
        RECORD_FIELD(labelWidth),
        RECORD_FIELD(GapHeight),
        RECORD_FIELD(validBoundsX),
        RECORD_FIELD(validBoundsY),
        RECORD_FIELD(validBoundsWidth),
        RECORD_FIELD(validBoundsHeight),
        RECORD_FIELD(paperType),
        RECORD_FIELD(paperBackground),
        RECORD_FIELD(paperForeground),
        RECORD_FIELD(DisplaySize_mm),
        RECORD_FIELD(DisplaySize_in),
        RECORD_FIELD(isRotate180),
        RECORD_FIELD(isCustomSize),
        RECORD_FIELD(leftBlank),
        RECORD_FIELD(rightBlank),
        RECORD_FIELD(typeName),
        RECORD_FIELD(showDisplayMm),
        RECORD_FIELD(showDisplayIn),
        RECORD_FIELD(contents),
        RECORD_FIELD(DataTable),
    };
}

} // namespace Records
