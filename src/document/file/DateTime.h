/*
 * Declares the date/time record. It takes its font and placement members from two mixins and adds
 * date and time display flags, formats, prefix, suffix, a fixed time and a group identifier.
 */
#pragma once

#include "document/file/Record.h"
#include "document/file/TextRecordFields.h"

namespace Records {

// A date/time element.
class DateTime final : public Record, public TextFontFields, public TextPlaceFields {
public:
    bool showDate = false;
    bool showTime = false;
    bool showPrefix = false;
    bool showSuffix = false;
    bool isCustomTime = false;
    bool isCustomFormat = false;
    OptText dateFormat;
    OptText timeFormat;
    OptText prefix;
    OptText suffix;
    OptText time;
    OptText customFormat;
    OptText groupID;

    const char *recordName() const override { return "DateTime"; }
    std::vector<Field> fields() override;
};

} // namespace Records
