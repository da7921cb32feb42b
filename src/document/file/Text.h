#pragma once

#include "document/file/Record.h"
#include "document/file/TextRecordFields.h"

namespace Records {

// A text element or a table cell, with its styled runs (`fontInfos`) and
// laid-out lines (`Lines`); both lists are always present.
class Text final : public Record, public TextBoxFields {
public:
    OptText oldContent;
    OptText textFormat;
    OptText fontSizeFormat;
    OptText fontNameFormat;
    OptText excelTextFormat;
    OptText excelFontSizeFormat;
    OptText excelFontNameFormat;
    qint64 paragraphStyle = 0;
    double indentWidth = 0.0;
    bool hideBlankLines = false;
    OptList fontInfos = List{};
    OptList Lines = List{};
    bool antiColor = false;

    const char *recordName() const override { return "Text"; }
    std::vector<Field> fields() override;
};

} // namespace Records
