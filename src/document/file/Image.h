#pragma once

#include "document/file/Record.h"

namespace Records {

// A picture element; `content` is the PNG as Base64 text, or "NULL".
class Image final : public Record {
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
    qint64 imageEffect = 0;
    bool antiColor = false;
    qint32 imageType = 0;

    const char *recordName() const override { return "Image"; }
    std::vector<Field> fields() override;
};

} // namespace Records
