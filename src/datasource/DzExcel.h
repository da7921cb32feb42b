#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Records {
class DataTable;
}

// The table model of a label's bound data: either one sheet of cell texts or
// the data table read from a label file (which then answers every accessor).
// Columns and records count from 1.
class DzExcel {
public:
    const std::shared_ptr<Records::DataTable> &dataTable() const { return m_dataTable; }
    void setDataTable(std::shared_ptr<Records::DataTable> table) { m_dataTable = std::move(table); }

    bool isUseFirstRowForTitle() const { return m_isUseFirstRowForTitle; }
    void setIsUseFirstRowForTitle(bool v) { m_isUseFirstRowForTitle = v; }

    // The current sheet, row by row (row 1 first).
    void setSheetRows(QList<QStringList> rows) { m_rows = std::move(rows); }

    int colCount() const;
    int rowCount() const;
    // Title of a column: the data table's column name, else the cell of row 1.
    std::optional<QString> titleWithCol(int col) const;
    QString stringWithCol(int col, int row) const;
    QString stringWithSheetIndex(int sheet, int col, int row) const;

private:
    std::shared_ptr<Records::DataTable> m_dataTable;
    bool m_isUseFirstRowForTitle = false;
    QList<QStringList> m_rows;
};
