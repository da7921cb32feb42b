#pragma once

#include "document/file/Record.h"

namespace Records {

// A PDF page element; the pages themselves travel in the PDFList block.
class PDF final : public Record {
public:
    qint64 lineType = 0;
    OptText contentType;
    OptText content;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText orientation;
    OptText lockMovement;
    bool borderDisplay = false;
    double borderHeight = 0.0;
    OptText borderColor;
    OptText groupID;
    bool antiColor = false;

    const char *recordName() const override { return "PDF"; }
    std::vector<Field> fields() override;
};

} // namespace Records
