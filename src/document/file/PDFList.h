#pragma once

#include "document/file/Record.h"

namespace Records {

class PDFObj;

// The PDF page block: one PDFObj per page, in page order. `lists` is always
// present.
class PDFList final : public Record {
public:
    OptList lists = List{};

    const char *recordName() const override { return "PDFList"; }
    std::vector<Field> fields() override;
    // The block as parsed: `lists` holds the parsed entries of its "lists"
    // child (the later one when there are two), not yet converted.
    static std::shared_ptr<PDFList> initWithElement(const DzXMLElement &element);
    // The block read into pages: for every "PDFObj" entry, one page per
    // "content" child, in order; at most `maxPages` pages.
    static std::shared_ptr<PDFList> pagesWithElement(const DzXMLElement &element, qsizetype maxPages);

    // The pages, in order.
    QList<std::shared_ptr<PDFObj>> pages() const;
    qsizetype pageCount() const;
};

} // namespace Records
