/*
 * Declares the line record: two integer kinds, a double width, and optional texts for colour,
 * extent, position, orientation, locking and group.
 */
#pragma once

#include "document/file/Record.h"

namespace Records {

// A line element.
class Line final : public Record {
public:
    qint64 rectangleType = 0;
    double lineWidth = 0.0;
    OptText borderColor;
    qint64 lineType = 0;
    OptText w;
    OptText h;
    OptText y1;
    OptText x1;
    OptText orientation;
    OptText lockMovement;
    OptText groupID;

    const char *recordName() const override { return "Line"; }
    std::vector<Field> fields() override;
};

} // namespace Records
