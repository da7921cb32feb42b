/*
 * Reads the PDF page block in two stages. initWithElement keeps the entries of the "lists" child
 * as parsed elements. pagesWithElement then turns each "content" child of every "PDFObj" entry
 * into a PDFObj page, stopping at maxPages. pages and pageCount read the resulting list.
 */
#include "document/file/PDFList.h"

#include "document/file/DzXMLElement.h"
#include "document/file/PDFObj.h"

namespace Records {

std::vector<Field> PDFList::fields()
{
    return {
        RECORD_FIELD(lists),
    };
}

std::shared_ptr<PDFList> PDFList::initWithElement(const DzXMLElement &element)
{
    auto block = std::make_shared<PDFList>();
    for (const auto &child : element.children()) {
        if (!child || child->name() != u"lists")
            continue;
        List entries;
        for (const auto &e : child->children())
            if (e)
                entries.append(ListItem(e));
        block->lists = std::move(entries);
    }
    return block;
}

std::shared_ptr<PDFList> PDFList::pagesWithElement(const DzXMLElement &element, qsizetype maxPages)
{
    const auto parsed = initWithElement(element);
    auto block = std::make_shared<PDFList>();
    for (const ListItem &entry : *parsed->lists) {
        const auto *e = std::get_if<ElementPtr>(&entry);
        if (!e || !*e || (*e)->name() != u"PDFObj")
            continue;
        for (const auto &c : (*e)->children()) {
            if (!c || c->name() != u"content")
                continue;
            // The cap is checked before each append, so maxPages 0 gives no pages, and maxPages 2
            // over three contents stops after the second.
            if (block->lists->size() >= maxPages)
                return block;
            block->lists->append(item(PDFObj::initWithElement(*c)));
        }
    }
    return block;
}

QList<std::shared_ptr<PDFObj>> PDFList::pages() const
{
    return recordsOf<PDFObj>(lists);
}

qsizetype PDFList::pageCount() const
{
    return lists ? lists->size() : 0;
}

} // namespace Records
