#pragma once

#include "document/file/Record.h"

namespace Records {

// One cut rectangle of a border artwork.
class BorderClipInfo final : public Record {
public:
    OptText X;
    OptText Y;
    OptText Width;
    OptText Height;
    OptText Location;

    const char *recordName() const override { return "BorderClipInfo"; }
    std::vector<Field> fields() override;
};

} // namespace Records
