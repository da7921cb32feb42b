#pragma once

#include "document/file/Record.h"

namespace Records {

// A counter element.
class Counter final : public Record {
public:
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
    bool verDisplay = false;
    qint64 lineType = 0;
    OptText contentType;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText lockMovement;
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
