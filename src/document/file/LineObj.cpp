/*
 * Gives LineObj's single field and builds one from a parsed element.
 */
#include "document/file/LineObj.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> LineObj::fields()
{
    return {
        RECORD_FIELD(string),
    };
}

std::shared_ptr<LineObj> LineObj::initWithElement(const DzXMLElement &element)
{
    auto line = std::make_shared<LineObj>();
    // With several string children the last wins; with none, string stays unset.
    for (const auto &child : element.children())
        if (child && child->name() == u"string")
            line->string = child->text();
    return line;
}

} // namespace Records
