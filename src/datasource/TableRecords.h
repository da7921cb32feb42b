#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class DzExcel;

// The records a data table lists: rows of values keyed by column identifier.
// Holders share one object, so a change made through a cell is seen by all.
// Values are read when asked for; a large table costs nothing per record
// until a record is shown.
class TableRecords {
public:
    virtual ~TableRecords() = default;
    virtual qsizetype count() const = 0;
    // An invalid value for a row or identifier the records do not hold.
    virtual QVariant value(qsizetype row, const QString &identifier) const = 0;
    virtual void setValue(qsizetype row, const QString &identifier, const QVariant &value) = 0;
    // The identifiers every record answers, in column order.
    virtual QStringList identifiers() const = 0;
    // One record as a map, made on demand.
    QVariantMap record(qsizetype row) const;
};

// Records held as maps.
class RecordArray : public TableRecords {
public:
    RecordArray() = default;
    explicit RecordArray(QList<QVariantMap> records);

    qsizetype count() const override { return m_records.size(); }
    QVariant value(qsizetype row, const QString &identifier) const override;
    void setValue(qsizetype row, const QString &identifier, const QVariant &value) override;
    QStringList identifiers() const override;
    void append(QVariantMap record) { m_records.append(std::move(record)); }

private:
    QList<QVariantMap> m_records;
};

// The records of a spreadsheet table as the table model numbers them
// (selected rows only when a selection exists, the title row left out),
// one identifier per column. Cells are read from the table when asked;
// values set through a cell are kept beside it.
class ExcelRecords : public TableRecords {
public:
    // identifiers[c - 1] names column c. With no columns there are no records.
    ExcelRecords(std::shared_ptr<const DzExcel> excel, QStringList identifiers);

    qsizetype count() const override { return m_count; }
    QVariant value(qsizetype row, const QString &identifier) const override;
    void setValue(qsizetype row, const QString &identifier, const QVariant &value) override;
    QStringList identifiers() const override { return m_identifiers; }

private:
    std::shared_ptr<const DzExcel> m_excel;
    QStringList m_identifiers;
    QHash<QString, int> m_columns; // identifier -> 1-based column
    qsizetype m_count = 0;
    QHash<qsizetype, QVariantMap> m_edits;
};

namespace TableRecordIds {
// Identifiers for column titles, each told apart from the others: a title
// seen before gets "#" and its 1-based column number appended (more "#"
// until it is new).
QStringList distinct(const QStringList &titles);
} // namespace TableRecordIds
