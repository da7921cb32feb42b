#pragma once

#include "document/file/Record.h"
#include "document/file/DataTable.h"

namespace Records {

// The root of a label file: the label's name, size, paper and display texts,
// and its one page in `contents`. Written with the attribute version="1.6".
class KVLabel final : public Record {
public:
    OptText labelName;
    OptText paperName;
    bool isPrintHorizontal = false;
    OptText labelHeight;
    OptText labelWidth;
    OptText GapHeight;
    OptText validBoundsX;
    OptText validBoundsY;
    OptText validBoundsWidth;
    OptText validBoundsHeight;
    OptText paperType;
    OptText paperBackground;
    OptText paperForeground;
    OptText DisplaySize_mm;
    OptText DisplaySize_in;
    bool isRotate180 = false;
    bool isCustomSize = false;
    double leftBlank = 0.0;
    double rightBlank = 0.0;
    OptText typeName;
    OptText showDisplayMm;
    OptText showDisplayIn;
    OptList contents;
    std::shared_ptr<Records::DataTable> DataTable;

    const char *recordName() const override { return "KVLabel"; }
    std::vector<Field> fields() override;
};

} // namespace Records
