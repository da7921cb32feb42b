/*
 * Fills and reads a ZSheet. Each cell record holds an offset and a length into the sheet's one
 * UTF-8 buffer, and at() rebuilds a ZContent from that record, with an A1-style key and the value
 * taken from the buffer.
 */
#include "datasource/ZContent.h"

#include "util/StringExt.h"

void ZSheet::append(uint32_t row, uint32_t col, const char *utf8, size_t length)
{
    ZCell cell;
    cell.row = row;
    cell.col = col;
    // The offset is the buffer's size before this append. A 3-byte text added to a 10-byte buffer
    // gets offset 10 and length 3.
    cell.offset = uint32_t(m_text.size());
    cell.length = uint32_t(length);
    m_text.append(utf8, qsizetype(length));
    m_cells.push_back(cell);
}

void ZSheet::appendAbsent(uint32_t row, uint32_t col)
{
    ZCell cell;
    cell.row = row;
    cell.col = col;
    // An absent cell adds no text and keeps length kAbsent. It still records the buffer's current
    // end as its offset.
    cell.offset = uint32_t(m_text.size());
    m_cells.push_back(cell);
}

QByteArray ZSheet::utf8At(qsizetype i) const
{
    const ZCell &c = m_cells.at(size_t(i));
    if (c.length == ZCell::kAbsent)
        return {};
    return m_text.mid(c.offset, c.length);
}

ZContent ZSheet::at(qsizetype i) const
{
    const ZCell &c = m_cells.at(size_t(i));
    ZContent content;
    content.sheetName = name;
    content.keyName = String::stringWithExcelColumn(int(c.col)) + QString::number(c.row);
    if (c.length != ZCell::kAbsent)
        content.value = QString::fromUtf8(m_text.constData() + c.offset, c.length);
    return content;
}

void ZSheet::reserve(size_t cells, qsizetype textBytes)
{
    m_cells.reserve(cells);
    m_text.reserve(textBytes);
}

qsizetype ZSheet::memoryUse() const
{
    // Capacities are counted, not sizes, so space that was reserved but not yet filled counts too.
    return qsizetype(m_cells.capacity() * sizeof(ZCell)) + m_text.capacity();
}
