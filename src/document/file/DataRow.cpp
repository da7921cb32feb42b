/*
 * Lists a data row's one field and builds a row of Values from its element.
 */
#include "document/file/DataRow.h"

#include "document/file/Value.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> DataRow::fields()
{
    return {
        RECORD_FIELD(values),
    };
}

std::shared_ptr<DataRow> DataRow::initWithElement(const DzXMLElement &element)
{
    auto row = std::make_shared<DataRow>();
    // The list is set before the name check, so a wrongly named element still gives a row whose
    // values are present and empty.
    row->values = List{};
    if (element.name() != u"DataRow")
        return row;
    // Each non-null child becomes one Value, in document order.
    for (const auto &cell : element.children())
        if (cell)
            row->values->append(item(Value::initWithElement(*cell)));
    return row;
}

} // namespace Records
