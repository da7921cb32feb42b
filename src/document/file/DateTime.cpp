/*
 * Lists the date/time record's fields: the font fields, then the placement fields, then its own
 * date, time, prefix, suffix and format settings ending with groupID.
 */
#include "document/file/DateTime.h"

namespace Records {

std::vector<Field> DateTime::fields()
{
    std::vector<Field> fields;
    // Unlike Counter, the font fields here are appended with Order::RollColoursFirst.
    appendFontFields(fields, Order::RollColoursFirst);
    appendPlaceFields(fields);
    fields.insert(fields.end(), {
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
    });
    return fields;
}

} // namespace Records
