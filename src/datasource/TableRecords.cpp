/*
 * Gives table records a single interface, backed either by maps (RecordArray) or by a shared
 * DzExcel table (ExcelRecords). record() builds a map by asking value() for each identifier.
 * ExcelRecords maps each identifier to a 1-based column, reads cells only when asked, and lays
 * per-row edits over the table values. distinct() makes unique identifiers from column titles.
 */
#include "datasource/TableRecords.h"

#include "datasource/DzExcel.h"

#include <QSet>

QVariantMap TableRecords::record(qsizetype row) const
{
    QVariantMap map;
    // A row out of range gives an empty map, and invalid values are left out of the map.
    if (row < 0 || row >= count())
        return map;
    for (const QString &id : identifiers()) {
        const QVariant v = value(row, id);
        if (v.isValid())
            map.insert(id, v);
    }
    return map;
}

RecordArray::RecordArray(QList<QVariantMap> records)
    : m_records(std::move(records))
{
}

QVariant RecordArray::value(qsizetype row, const QString &identifier) const
{
    if (row < 0 || row >= m_records.size())
        return {};
    return m_records.at(row).value(identifier);
}

void RecordArray::setValue(qsizetype row, const QString &identifier, const QVariant &value)
{
    if (row >= 0 && row < m_records.size())
        m_records[row].insert(identifier, value);
}

QStringList RecordArray::identifiers() const
{
    QStringList ids;
    QSet<QString> seen;
    // Identifiers appear in the order they are first seen across records. Within one record,
    // QVariantMap yields its keys sorted.
    for (const QVariantMap &r : m_records) {
        for (auto it = r.keyBegin(); it != r.keyEnd(); ++it) {
            if (!seen.contains(*it)) {
                seen.insert(*it);
                ids.append(*it);
            }
        }
    }
    return ids;
}

ExcelRecords::ExcelRecords(std::shared_ptr<const DzExcel> excel, QStringList identifiers)
    : m_excel(std::move(excel))
    , m_identifiers(std::move(identifiers))
{
    // Identifiers beyond the table's column count are dropped. A null table has no columns, so it
    // keeps none.
    const int cols = m_excel ? m_excel->colCount() : 0;
    if (m_identifiers.size() > cols)
        m_identifiers.resize(cols);
    // If an identifier appears twice, the later insert wins and the identifier maps to the later
    // column.
    for (int c = 0; c < m_identifiers.size(); ++c)
        m_columns.insert(m_identifiers.at(c), c + 1);
    // Rows are 0-based here and 1-based in the table: record row 0 is table row 1.
    m_count = m_columns.isEmpty() ? 0 : std::max(0, m_excel->rowCount());
}

QVariant ExcelRecords::value(qsizetype row, const QString &identifier) const
{
    if (row < 0 || row >= m_count)
        return {};
    // An edit made through setValue takes precedence over the table cell.
    const auto edit = m_edits.constFind(row);
    if (edit != m_edits.constEnd()) {
        const auto v = edit->constFind(identifier);
        if (v != edit->constEnd())
            return *v;
    }
    const int col = m_columns.value(identifier, 0);
    if (col < 1)
        return {};
    return m_excel->stringWithCol(col, int(row + 1));
}

void ExcelRecords::setValue(qsizetype row, const QString &identifier, const QVariant &value)
{
    if (row < 0 || row >= m_count)
        return;
    // Rows out of range are ignored. An identifier with no column is still kept and read back by
    // value().
    m_edits[row].insert(identifier, value);
}

QStringList TableRecordIds::distinct(const QStringList &titles)
{
    // `taken` holds every original title, so a generated identifier never collides with a title
    // that comes later. For example, ["A", "A", "A#2"] gives "A", then "A#2#" (since "A#2" is
    // taken), then "A#2".
    QSet<QString> taken(titles.cbegin(), titles.cend());
    QSet<QString> used;
    QStringList ids;
    ids.reserve(titles.size());
    for (int c = 0; c < titles.size(); ++c) {
        QString id = titles.at(c);
        if (used.contains(id)) {
            id += QStringLiteral("#%1").arg(c + 1);
            while (used.contains(id) || taken.contains(id))
                id += QLatin1Char('#');
        }
        used.insert(id);
        ids.append(id);
    }
    return ids;
}
