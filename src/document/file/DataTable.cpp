/*
 * Lists the data table's two fields and rebuilds the table from a parsed block. Each column
 * element goes to DataColumn::initWithElement and each row element to DataRow::initWithElement.
 */
#include "document/file/DataTable.h"

#include "document/file/DataColumn.h"
#include "document/file/DataRow.h"

#include "document/file/DzXMLElement.h"

namespace Records {

std::vector<Field> DataTable::fields()
{
    return {
        RECORD_FIELD(Columns),
        RECORD_FIELD(Rows),
    };
}

std::shared_ptr<DataTable> DataTable::initWithElement(const DzXMLElement &element)
{
    // When Columns or Rows appears more than once, the last one wins. When one is missing, its
    // list stays empty.
    QList<DzXMLElement::Ptr> columns, rows;
    for (const auto &child : element.children()) {
        if (!child)
            continue;
        if (child->name() == u"Columns")
            columns = child->children();
        else if (child->name() == u"Rows")
            rows = child->children();
    }
    auto table = std::make_shared<DataTable>();
    // Both lists are present even when the block held neither, so readers need no presence check.
    table->Columns = List{};
    table->Rows = List{};
    for (const auto &c : columns)
        if (c)
            table->Columns->append(item(DataColumn::initWithElement(*c)));
    for (const auto &r : rows)
        if (r)
            table->Rows->append(item(DataRow::initWithElement(*r)));
    return table;
}

} // namespace Records
