#pragma once

#include "document/file/Record.h"

namespace Records {

// One contact of a group; `Addr` and `Info` are never set.
class Contact final : public Record {
public:
    qint64 idField = 0;
    OptText Name;
    OptText Addr;
    OptText Info;

    const char *recordName() const override { return "Contact"; }
    std::vector<Field> fields() override;
    static std::shared_ptr<Contact> initWithElement(const DzXMLElement &element);
};

} // namespace Records
