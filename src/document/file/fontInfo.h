#pragma once

#include "document/file/Record.h"

namespace Records {

// One styled run of a text: only the fields of the run list it came from
// are set; the style fields are texts "1"/"0", not flags.
class fontInfo final : public Record {
public:
    quint64 index = 0;
    quint64 len = 0;
    OptText fontStyleIsBlod;
    OptText fontStyleIsUnderLine;
    OptText fontStyleIsitalics;
    OptText fontHeight;
    OptText fontName;

    const char *recordName() const override { return "fontInfo"; }
    std::vector<Field> fields() override;
    static std::shared_ptr<fontInfo> initWithElement(const DzXMLElement &element);
};

} // namespace Records
