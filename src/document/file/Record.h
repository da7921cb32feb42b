#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class DzXMLElement;

// Label-file records: plain data whose fields, in declaration order, are the
// child elements of the record's element in the file. Each record type lists
// its fields in a table (name and a pointer to the storage), which the
// writer walks and which readers and writers of the model can use by name.
namespace Records {

class Record;
class DataTable;

using RecordPtr = std::shared_ptr<Record>;
using ElementPtr = std::shared_ptr<DzXMLElement>;

// One entry of a list field: a record, or a parsed element kept as it was
// read (a page read from a file holds its element records that way).
using ListItem = std::variant<RecordPtr, ElementPtr>;
using List = QList<ListItem>;
// Absent and empty are different in the file: absent is not written.
using OptText = std::optional<QString>;
using OptList = std::optional<List>;

// The kinds of field, in the order of FieldRef's alternatives.
enum class FieldKind { Text, Int32, Int64, UInt64, Flag, Double, List, Table };

using FieldRef = std::variant<OptText *, qint32 *, qint64 *, quint64 *, bool *, double *, OptList *,
                              std::shared_ptr<DataTable> *>;

struct Field {
    const char *name;
    FieldRef ref;
    FieldKind kind() const { return FieldKind(ref.index()); }
};

class Record {
public:
    virtual ~Record();
    // The element name of the record: its type name as written in the file.
    virtual const char *recordName() const = 0;
    // The fields in declaration order, pointing into this record.
    virtual std::vector<Field> fields() = 0;

    // The field of that exact name, or nullopt.
    std::optional<Field> field(QStringView name);
};

// An element record kept as it was read (a kind this program does not read,
// or one over the reader's limit), and how many of the label's own records
// are written before it.
struct KeptRecord {
    int position = 0;
    ElementPtr record;
};

// A run of kept element records that stand together in a list, written back
// as they came, indented like the records beside them. It shares the
// label's list of them (a file may keep a million): taking it copies nothing.
class KeptElements final : public Record {
public:
    KeptElements(QList<KeptRecord> all, qsizetype from, qsizetype to)
        : all(std::move(all)), from(from), to(to)
    {
    }
    QList<KeptRecord> all;
    qsizetype from = 0;
    qsizetype to = 0;
    const char *recordName() const override { return "KeptElements"; }
    std::vector<Field> fields() override { return {}; }
};

// Wraps records and parsed elements as list entries.
template <class R>
ListItem item(std::shared_ptr<R> r)
{
    if constexpr (std::is_base_of_v<Record, R>)
        return ListItem(RecordPtr(std::move(r)));
    else
        return ListItem(ElementPtr(std::move(r)));
}

// The record of type R at an entry, or null when the entry holds something else.
template <class R>
std::shared_ptr<R> recordAt(const ListItem &entry)
{
    if (const auto *r = std::get_if<RecordPtr>(&entry))
        return std::dynamic_pointer_cast<R>(*r);
    return nullptr;
}

// The records of type R in a list, in order; other entries are skipped.
template <class R>
QList<std::shared_ptr<R>> recordsOf(const OptList &list)
{
    QList<std::shared_ptr<R>> out;
    if (!list)
        return out;
    for (const ListItem &entry : *list)
        if (auto r = recordAt<R>(entry))
            out.append(std::move(r));
    return out;
}

// Text forms the element kinds write into text fields.
QString dec3(double v);      // "%.3f"
QString degrees(double v);   // "%f"
QString lockFlag(bool locked);     // "1" / "0"
QString lockYesNo(bool locked);    // "yes" / "no"

// Conversions of a child's text (absent reads as 0 or false).
qint32 intOf(const OptText &t);
qint64 integerOf(const OptText &t);
double doubleOf(const OptText &t);
double floatOf(const OptText &t);   // single precision, widened
bool flagOf(const OptText &t);

} // namespace Records

// Declares one field-table entry: the member's name and its address.
#define RECORD_FIELD(member) Records::Field{#member, &member}
