#include "datasource/DataTableFill.h"

#include "datasource/DzExcel.h"
#include "document/file/DataColumn.h"
#include "document/file/DataRow.h"
#include "document/file/Value.h"

namespace Records {

std::shared_ptr<DataTable> dataTableWithExcel(const DzExcel &excel)
{
    if (excel.dataTable())
        return excel.dataTable();
    auto table = std::make_shared<DataTable>();
    table->Columns = List{};
    table->Rows = List{};
    const int cols = excel.colCount();
    const int rows = excel.rowCount();
    // The names are stored in the label file, whose reader knows untitled
    // columns by "列1": they stay in the source language whatever the interface's.
    const QString columnWord = QStringLiteral("列");
    for (int c = 1; c <= cols; ++c) {
        auto column = std::make_shared<DataColumn>();
        if (excel.isUseFirstRowForTitle())
            column->name = excel.titleWithCol(c);
        else
            column->name = columnWord + QString::number(c);
        table->Columns->append(item(column));
    }
    for (int r = 1; r <= rows; ++r) {
        auto row = std::make_shared<DataRow>();
        row->values = List{};
        for (int c = 1; c <= cols; ++c) {
            auto cell = std::make_shared<Value>();
            cell->name = excel.stringWithCol(c, r);
            row->values->append(item(cell));
        }
        table->Rows->append(item(row));
    }
    return table;
}

} // namespace Records
