/*
 * Lists all twenty barcode fields through RECORD_FIELD. They are in the same order as declared in
 * Barcode.h, y before x.
 */
#include "document/file/Barcode.h"

namespace Records {

// A member added to Barcode is not among the listed fields until it is added here too.
std::vector<Field> Barcode::fields()
{
    return {
        RECORD_FIELD(content),
        RECORD_FIELD(textAlignment),
        RECORD_FIELD(type),
        RECORD_FIELD(fontStyleIsBlod),
        RECORD_FIELD(fontStyleIsUnderLine),
        RECORD_FIELD(fontStyleIsitalics),
        RECORD_FIELD(fontHeight),
        RECORD_FIELD(fontName),
        RECORD_FIELD(orientation),
        RECORD_FIELD(height),
        RECORD_FIELD(width),
        RECORD_FIELD(y),
        RECORD_FIELD(x),
        RECORD_FIELD(printing),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(flags),
        RECORD_FIELD(hidenText),
        RECORD_FIELD(textDataFormat),
        RECORD_FIELD(selectedDataIndexs),
        RECORD_FIELD(groupID),
    };
}

} // namespace Records
