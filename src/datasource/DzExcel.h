#pragma once

#include "datasource/TBWExcelTool.h"
#include "datasource/ZContent.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Records {
class DataTable;
}

// The table model of a label's bound data: the cells of a spreadsheet file,
// keyed by "cell:<sheet>_<ref>" with "row:<sheet>", "col:<sheet>",
// "Sheet:<sheet>" and "sheetCount", or the data table read from a label file
// (which then answers every accessor). Sheets, columns and records count
// from 1. Behind the keys each sheet is kept compact: cell positions sorted
// by row and column, texts in one buffer.
//
// Parsed files are cached on disk outside the preferences, keyed by path,
// size, time and content, so a changed file is read again.
class DzExcel : public TBWExcelParserDelegate {
public:
    struct Sheet {
        QString name;
        std::vector<ZCell> cells; // sorted by row, then column; non-empty texts only
        QByteArray text;
        int maxRow = 0;
        int maxCol = 0;
    };

    DzExcel() = default;
    DzExcel(const DzExcel &) = default;
    DzExcel &operator=(const DzExcel &) = default;

    const std::shared_ptr<Records::DataTable> &dataTable() const { return m_dataTable; }
    void setDataTable(std::shared_ptr<Records::DataTable> table) { m_dataTable = std::move(table); }

    bool isUseFirstRowForTitle() const { return m_isUseFirstRowForTitle; }
    void setIsUseFirstRowForTitle(bool v) { m_isUseFirstRowForTitle = v; }
    int currentSheetIndex() const { return m_currentSheetIndex; }
    void setCurrentSheetIndex(int v) { m_currentSheetIndex = v; }
    // Entry R (from 1) is the sheet row of record R.
    const QList<int> &rowSelectedIndexArray() const { return m_rowSelectedIndexArray; }
    void setRowSelectedIndexArray(QList<int> rows) { m_rowSelectedIndexArray = std::move(rows); }

    // Reads the file (or takes the cached table) on the calling thread; the
    // completion runs on the main thread once the table is ready, also when
    // the file could not be read (errorText() then says why).
    void loadExcelFromPath(const QString &path, const QString &key, std::function<void()> completion);
    // Reads the file through the shared reader dispatcher, without the cache.
    void loadExcelFromPath(const QString &path);
    // Builds the keyed table from a read.
    void parser(TBWExcelTool &reader, QList<ZSheet> sheets) override;
    // One sheet made of rows of texts (row 1 first), as if read from a csv file.
    void setSheetRows(const QList<QStringList> &rows);

    // Why the last load gave no table; empty when it read.
    const QString &errorText() const { return m_errorText; }
    // The value under a key of the keyed table, if any.
    std::optional<QString> valueForKey(const QString &key) const;

    int sheetCount() const;
    QString sheetNameWithSheetIndex(int sheet) const;
    int colCountWithSheetIndex(int sheet) const;
    int colCount() const;
    int rowCountWithSheetIndex(int sheet) const;
    int rowCount() const;
    // Title of a column: the data table's column name, else the cell of
    // row 1 of the current sheet, whatever the title flag says.
    std::optional<QString> titleWithCol(int col) const;
    QString stringWithCol(int col, int row) const;
    QString stringWithSheetIndex(int sheet, int col, int row) const;

    // Bytes held by the keyed sheets.
    qsizetype memoryUse() const;

    // The ".0" that a whole number written as a decimal carries ("12.0",
    // "-3.0") is dropped; other texts ending in ".0" stay.
    static bool isWholeDecimal(const char *text, size_t length);

    // Folder of the parse cache and the number of files kept there.
    static QString cacheFolder();
    static constexpr int kCacheFiles = 20;

private:
    const Sheet *sheetAt(int sheet) const;
    std::optional<QString> cellText(int sheet, int col, int sheetRow) const;
    bool loadCached(const QByteArray &fingerprint);
    void storeCached(const QByteArray &fingerprint) const;

    std::shared_ptr<Records::DataTable> m_dataTable;
    bool m_isUseFirstRowForTitle = false;
    int m_currentSheetIndex = 0;
    QList<int> m_rowSelectedIndexArray;
    std::shared_ptr<const QList<Sheet>> m_sheets = std::make_shared<QList<Sheet>>();
    QString m_errorText;
};
