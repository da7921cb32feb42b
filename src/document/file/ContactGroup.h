#pragma once

#include "document/file/Record.h"

namespace Records {

// One contact group of the contacts block.
class ContactGroup final : public Record {
public:
    qint64 ID = 0;
    OptText Name;
    OptList List;

    const char *recordName() const override { return "ContactGroup"; }
    std::vector<Field> fields() override;
};

} // namespace Records
