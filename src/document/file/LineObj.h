#pragma once

#include "document/file/Record.h"

namespace Records {

// One laid-out line of a text element.
class LineObj final : public Record {
public:
    OptText string;

    const char *recordName() const override { return "LineObj"; }
    std::vector<Field> fields() override;
    static std::shared_ptr<LineObj> initWithElement(const DzXMLElement &element);
};

} // namespace Records
