/*
 * Lists a data column's one field and reads a column title from its element.
 */
#include "document/file/DataColumn.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> DataColumn::fields()
{
    return {
        RECORD_FIELD(name),
    };
}

// The element's text is taken only when the element is named DataColumn. Otherwise a column with
// no name comes back, never null.
std::shared_ptr<DataColumn> DataColumn::initWithElement(const DzXMLElement &element)
{
    auto column = std::make_shared<DataColumn>();
    if (element.name() == u"DataColumn")
        column->name = element.text();
    return column;
}

} // namespace Records
