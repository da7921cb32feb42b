#pragma once

#include "document/file/Record.h"

namespace Records {

// The contacts block of a label with an address element; `Contacts` is
// always present.
class DzAddress final : public Record {
public:
    OptList Contacts = List{};

    const char *recordName() const override { return "DzAddress"; }
    std::vector<Field> fields() override;
    // Reads a contacts block: its first group only.
    static std::shared_ptr<DzAddress> initWithElement(const DzXMLElement &element);
};

} // namespace Records
