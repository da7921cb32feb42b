#pragma once

#include "document/file/Record.h"

namespace Records {

// One cell text of the data table block.
class Value final : public Record {
public:
    OptText name;

    const char *recordName() const override { return "Value"; }
    std::vector<Field> fields() override;
    static std::shared_ptr<Value> initWithElement(const DzXMLElement &element);
};

} // namespace Records
