#pragma once

#include "document/file/Record.h"

namespace Records {

// An address element.
class Address final : public Record {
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
    OptText contactGroupId;
    OptText contacts;

    const char *recordName() const override { return "Address"; }
    std::vector<Field> fields() override;
};

} // namespace Records
