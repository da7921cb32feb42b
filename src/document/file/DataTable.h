#pragma once

#include "document/file/Record.h"

namespace Records {

// The data table block: column titles and rows of cell texts.
class DataTable final : public Record {
public:
    OptList Columns;
    OptList Rows;

    const char *recordName() const override { return "DataTable"; }
    std::vector<Field> fields() override;
    // Rebuilds the table from its parsed block.
    static std::shared_ptr<DataTable> initWithElement(const DzXMLElement &element);
};

} // namespace Records
