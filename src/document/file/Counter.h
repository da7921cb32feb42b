/*
 * Declares the counter record. It takes its font and placement members from two mixins and adds
 * its own prefix, suffix, leading-zero, start, increment, page and group settings.
 */
#pragma once

#include "document/file/Record.h"
#include "document/file/TextRecordFields.h"

namespace Records {

// A counter element.
class Counter final : public Record, public TextFontFields, public TextPlaceFields {
public:
    bool showPrefix = false;
    bool showSuffix = false;
    bool showLeadingZeros = false;
    OptText prefix;
    OptText suffix;
    OptText leadingZerosCount;
    OptText start;
    OptText increment;
    OptText page;
    OptText groupID;

    const char *recordName() const override { return "Counter"; }
    std::vector<Field> fields() override;
};

} // namespace Records
