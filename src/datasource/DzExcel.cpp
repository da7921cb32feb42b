#include "datasource/DzExcel.h"

#include "document/file/DataColumn.h"
#include "document/file/DataRow.h"
#include "document/file/DataTable.h"
#include "document/file/Value.h"

#include <algorithm>

int DzExcel::colCount() const
{
    if (m_dataTable)
        return m_dataTable->Columns ? int(m_dataTable->Columns->size()) : 0;
    int n = 0;
    for (const QStringList &row : m_rows)
        n = std::max(n, int(row.size()));
    return n;
}

int DzExcel::rowCount() const
{
    if (m_dataTable)
        return m_dataTable->Rows ? int(m_dataTable->Rows->size()) : 0;
    const int n = int(m_rows.size());
    return m_isUseFirstRowForTitle ? std::max(0, n - 1) : n;
}

std::optional<QString> DzExcel::titleWithCol(int col) const
{
    if (m_dataTable) {
        if (!m_dataTable->Columns || col < 1 || col > m_dataTable->Columns->size())
            return std::nullopt;
        auto column = Records::recordAt<Records::DataColumn>(m_dataTable->Columns->at(col - 1));
        return column ? column->name : std::nullopt;
    }
    if (m_rows.isEmpty() || col < 1 || col > m_rows.first().size())
        return std::nullopt;
    return m_rows.first().at(col - 1);
}

QString DzExcel::stringWithCol(int col, int row) const
{
    return stringWithSheetIndex(1, col, row);
}

QString DzExcel::stringWithSheetIndex(int, int col, int row) const
{
    if (col < 1 || row < 1)
        return {};
    if (m_dataTable) {
        if (!m_dataTable->Rows || row > m_dataTable->Rows->size())
            return {};
        auto r = Records::recordAt<Records::DataRow>(m_dataTable->Rows->at(row - 1));
        if (!r || !r->values || col > r->values->size())
            return {};
        auto cell = Records::recordAt<Records::Value>(r->values->at(col - 1));
        return cell && cell->name ? *cell->name : QString();
    }
    const int sheetRow = m_isUseFirstRowForTitle ? row : row - 1;
    if (sheetRow >= m_rows.size() || col > m_rows.at(sheetRow).size())
        return {};
    return m_rows.at(sheetRow).at(col - 1);
}
