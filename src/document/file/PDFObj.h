#pragma once

#include "document/file/Record.h"

namespace Records {

// One PDF page: the page picture as Base64 PNG text (in memory it may still
// name a page picture file of the PDF import), or "NULL".
class PDFObj final : public Record {
public:
    OptText content;

    const char *recordName() const override { return "PDFObj"; }
    std::vector<Field> fields() override;
    // A page from a "content" element: its text; any other element gives a
    // page without content.
    static std::shared_ptr<PDFObj> initWithElement(const DzXMLElement &element);
};

} // namespace Records
