#pragma once

#include "document/file/Record.h"
#include "document/file/TextRecordFields.h"

namespace Records {

// An address element: a text box with its contact list.
class Address final : public Record, public TextBoxFields {
public:
    OptText contactGroupId;
    OptText contacts;

    const char *recordName() const override { return "Address"; }
    std::vector<Field> fields() override;
};

} // namespace Records
