/*
 * Builds a one-field page record from a parsed "content" element, copying its text, whether absent
 * or empty, into content.
 */
#include "document/file/PDFObj.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> PDFObj::fields()
{
    return {
        RECORD_FIELD(content),
    };
}

std::shared_ptr<PDFObj> PDFObj::initWithElement(const DzXMLElement &element)
{
    auto page = std::make_shared<PDFObj>();
    if (element.name() == u"content")
        page->content = element.text();
    return page;
}

} // namespace Records
