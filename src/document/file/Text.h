#pragma once

#include "document/file/Record.h"

namespace Records {

// A text element or a table cell, with its styled runs (`fontInfos`) and
// laid-out lines (`Lines`); both lists are always present.
class Text final : public Record {
public:
    OptText oldContent;
    OptText autoHeight;
    OptText autoReturn;
    OptText horAlignment;
    OptText verAlignment;
    OptText fontStyle;
    OptText fontHeight;
    OptText fontName;
    OptText content;
    OptText orientation;
    bool isAutoSize = false;
    OptText textColor;
    qint32 bgAlpha = 0;
    OptText bgColor;
    bool borderDisplay = false;
    double borderHeight = 0.0;
    OptText borderColor;
    OptText preTextColor;
    OptText preBgColor;
    qint32 preBgAlpha = 0;
    bool fontStyleIsBlod = false;
    bool fontStyleIsUnderLine = false;
    bool fontStyleIsitalics = false;
    double charSpace = 0.0;
    double lineSpace = 0.0;
    bool stretchHorizontal = false;
    bool stretchVertical = false;
    bool verDisplay = false;
    qint64 lineType = 0;
    OptText contentType;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText lockMovement;
    OptText textDataFormat;
    OptText selectedDataIndexs;
    OptText groupID;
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
