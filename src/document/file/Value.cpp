/*
 * Builds a data-table cell from a parsed "Value" element, copying its text into name; any other
 * element gives an empty cell.
 */
#include "document/file/Value.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> Value::fields()
{
    return {
        RECORD_FIELD(name),
    };
}

std::shared_ptr<Value> Value::initWithElement(const DzXMLElement &element)
{
    auto cell = std::make_shared<Value>();
    if (element.name() == u"Value")
        cell->name = element.text();
    return cell;
}

} // namespace Records
