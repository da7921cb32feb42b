#pragma once

#include "document/file/Record.h"

namespace Records {

// A date/time element.
class DateTime final : public Record {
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
    OptText preTextColor;
    OptText preBgColor;
    qint32 preBgAlpha = 0;
    bool borderDisplay = false;
    double borderHeight = 0.0;
    OptText borderColor;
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
