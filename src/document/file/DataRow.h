#pragma once

#include "document/file/Record.h"

namespace Records {

// One row of the data table block, one `Value` per column.
class DataRow final : public Record {
public:
    OptList values;

    const char *recordName() const override { return "DataRow"; }
    std::vector<Field> fields() override;
    static std::shared_ptr<DataRow> initWithElement(const DzXMLElement &element);
};

} // namespace Records
