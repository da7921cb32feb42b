/*
 * Builds the text element's field table in three parts: oldContent first, then the shared text-box
 * fields, then the text's own formats, paragraph values and the two lists. The writer emits the
 * children in exactly that order.
 */
#include "document/file/Text.h"

namespace Records {

std::vector<Field> Text::fields()
{
    std::vector<Field> fields{RECORD_FIELD(oldContent)};
    appendTextBoxFields(fields);
    fields.insert(fields.end(), {
        RECORD_FIELD(textFormat),
        RECORD_FIELD(fontSizeFormat),
        RECORD_FIELD(fontNameFormat),
        RECORD_FIELD(excelTextFormat),
        RECORD_FIELD(excelFontSizeFormat),
        RECORD_FIELD(excelFontNameFormat),
        RECORD_FIELD(paragraphStyle),
        RECORD_FIELD(indentWidth),
        RECORD_FIELD(hideBlankLines),
        RECORD_FIELD(fontInfos),
        RECORD_FIELD(Lines),
        RECORD_FIELD(antiColor),
    });
    return fields;
}

} // namespace Records
