#pragma once

#include "document/file/Record.h"

namespace Records {

// One column title of the data table block.
class DataColumn final : public Record {
public:
    OptText name;

    const char *recordName() const override { return "DataColumn"; }
    std::vector<Field> fields() override;
    static std::shared_ptr<DataColumn> initWithElement(const DzXMLElement &element);
};

} // namespace Records
