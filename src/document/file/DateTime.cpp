#include "document/file/DateTime.h"

namespace Records {

std::vector<Field> DateTime::fields()
{
    return {
        RECORD_FIELD(autoHeight),
        RECORD_FIELD(autoReturn),
        RECORD_FIELD(horAlignment),
        RECORD_FIELD(verAlignment),
        RECORD_FIELD(fontStyle),
        RECORD_FIELD(fontHeight),
        RECORD_FIELD(fontName),
        RECORD_FIELD(content),
        RECORD_FIELD(orientation),
        RECORD_FIELD(isAutoSize),
        RECORD_FIELD(textColor),
        RECORD_FIELD(bgAlpha),
        RECORD_FIELD(bgColor),
        RECORD_FIELD(preTextColor),
        RECORD_FIELD(preBgColor),
        RECORD_FIELD(preBgAlpha),
        RECORD_FIELD(borderDisplay),
        RECORD_FIELD(borderHeight),
        RECORD_FIELD(borderColor),
        RECORD_FIELD(fontStyleIsBlod),
        RECORD_FIELD(fontStyleIsUnderLine),
        RECORD_FIELD(fontStyleIsitalics),
        RECORD_FIELD(verDisplay),
        RECORD_FIELD(lineType),
        RECORD_FIELD(contentType),
        RECORD_FIELD(height),
        RECORD_FIELD(width),
        RECORD_FIELD(y),
        RECORD_FIELD(x),
        RECORD_FIELD(lockMovement),
        RECORD_FIELD(showDate),
        RECORD_FIELD(showTime),
        RECORD_FIELD(showPrefix),
        RECORD_FIELD(showSuffix),
        RECORD_FIELD(isCustomTime),
        RECORD_FIELD(isCustomFormat),
        RECORD_FIELD(dateFormat),
        RECORD_FIELD(timeFormat),
        RECORD_FIELD(prefix),
        RECORD_FIELD(suffix),
        RECORD_FIELD(time),
        RECORD_FIELD(customFormat),
        RECORD_FIELD(groupID),
    };
}

} // namespace Records
