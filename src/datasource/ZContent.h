#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// One spreadsheet cell as a reader produced it.
struct ZContent {
    QString sheetName;
    // A1-style reference: column letters and the 1-based row number.
    QString keyName;
    // Absent for an xlsx cell without a value; empty for an empty csv field.
    std::optional<QString> value;
};

// Position and text of one cell inside a ZSheet's text buffer.
struct ZCell {
    static constexpr uint32_t kAbsent = UINT32_MAX;
    uint32_t row = 0;
    uint32_t col = 0;
    uint32_t offset = 0;
    uint32_t length = kAbsent;
};

// The cells of one sheet in reading order. Large sheets hold a million cells,
// so the texts live in one UTF-8 buffer instead of one string object each;
// at() gives the cell as a ZContent.
class ZSheet {
public:
    // Highest column and row a reader keeps (the xlsx limits).
    static constexpr uint32_t kMaxColumn = 16384;
    static constexpr uint32_t kMaxRow = 1048576;

    QString name;

    void append(uint32_t row, uint32_t col, const char *utf8, size_t length);
    void append(uint32_t row, uint32_t col, const QByteArray &utf8) { append(row, col, utf8.constData(), size_t(utf8.size())); }
    void appendAbsent(uint32_t row, uint32_t col);

    qsizetype size() const { return qsizetype(m_cells.size()); }
    bool isEmpty() const { return m_cells.empty(); }
    ZContent at(qsizetype i) const;
    // The text of cell i as UTF-8 (empty when absent).
    QByteArray utf8At(qsizetype i) const;

    const std::vector<ZCell> &cells() const { return m_cells; }
    const QByteArray &text() const { return m_text; }
    std::vector<ZCell> &cells() { return m_cells; }
    QByteArray &text() { return m_text; }
    void reserve(size_t cells, qsizetype textBytes);
    // Bytes held by the cell records and texts.
    qsizetype memoryUse() const;

private:
    std::vector<ZCell> m_cells;
    QByteArray m_text;
};
