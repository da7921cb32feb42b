/*
 * Declares the shape element record, one member per child element.
 */
#pragma once

#include "document/file/Record.h"

namespace Records {

// A shape element; `lockMovement` is "yes"/"no".
class Rectangle final : public Record {
public:
    qint64 lineType = 0;
    qint64 rectangleType = 0;
    OptText borderColor;
    OptText fillColor;
    // 32-bit, unlike the two 64-bit type numbers. The field kind follows the member type, and the
    // writer prints either kind as a plain decimal.
    qint32 bgAlpha = 0;
    OptText lineWidth;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText lockMovement;
    OptText orientation;
    OptText groupID;

    const char *recordName() const override { return "Rectangle"; }
    std::vector<Field> fields() override;
};

} // namespace Records
