#pragma once

#include "document/file/Record.h"

namespace Records {

// A table element: its cells as `Text` records, row by row;
// `unknownPropertys` is never written.
class Table final : public Record {
public:
    OptList unknownPropertys;
    OptList Cells;
    OptText group;
    OptText colWidth;
    OptText rowHeight;
    OptText cols;
    OptText rows;
    OptText lineWidth;
    OptText height;
    OptText width;
    OptText y;
    OptText x;
    OptText orientation;
    OptText lockMovement;
    OptText borderColor;
    qint64 lineType = 0;
    OptText groupID;

    const char *recordName() const override { return "Table"; }
    std::vector<Field> fields() override;
};

} // namespace Records
