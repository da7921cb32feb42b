/*
 * Serialises records to the label file's XML text by hand. writeRecord walks a record's field
 * table. Present text fields become one-line children, and numbers and flags become decimal text.
 * Each list becomes a wrapper holding one entry per item via writeItem, which recurses into
 * records, parsed elements and kept runs. Lines end in CR LF and are indented four spaces per
 * level. The public functions differ in header, starting level and data-block mode.
 */
#include "document/file/WdXML.h"

#include "document/file/DzXML.h"
#include "platform/NumberText.h"
#include "util/StringExt.h"

namespace {

// Every emitted line ends with CR LF, including the declaration line in XMLWithObject.
constexpr QStringView kLineEnd = u"\r\n";

// Four spaces per level; a level of 0 or below adds nothing.
void indent(QString &out, int level)
{
    if (level > 0)
        out.append(QString(level * 4, QLatin1Char(' ')));
}

// The five entities, ampersand first; characters XML 1.0 cannot carry are
// dropped so that the saved file always opens again.
void appendEscaped(QString &out, QStringView text)
{
    out.append(String::xmlValue(text));
}

void startTagLine(QString &out, int level, QStringView name)
{
    indent(out, level);
    out.append(u'<');
    appendEscaped(out, name);
    out.append(u'>');
    out.append(kLineEnd);
}

void endTagLine(QString &out, int level, QStringView name)
{
    indent(out, level);
    out.append(u"</");
    appendEscaped(out, name);
    out.append(u'>');
    out.append(kLineEnd);
}

void fieldLine(QString &out, int level, QStringView name, QStringView value)
{
    indent(out, level);
    out.append(u'<');
    appendEscaped(out, name);
    out.append(u'>');
    appendEscaped(out, value);
    out.append(u"</");
    appendEscaped(out, name);
    out.append(u'>');
    out.append(kLineEnd);
}

// The record's own tags are not escaped; the root carries the file version.
void recordStartTag(QString &out, int level, const Records::Record &record)
{
    indent(out, level);
    const QLatin1String name(record.recordName());
    // Only the root record gets an attribute; every other record tag is its bare type name.
    if (name == QLatin1String("KVLabel")) {
        out.append(u"<KVLabel version=\"1.6\">");
    } else {
        out.append(u'<');
        out.append(name);
        out.append(u'>');
    }
    out.append(kLineEnd);
}

void recordEndTag(QString &out, int level, const Records::Record &record)
{
    indent(out, level);
    out.append(u"</");
    out.append(QLatin1String(record.recordName()));
    out.append(u'>');
    out.append(kLineEnd);
}

// "<name>text</name>" and the line end.
void appendTextElement(QString &out, const DzXMLElement &element)
{
    out.append(u'<');
    appendEscaped(out, element.name());
    out.append(u'>');
    appendEscaped(out, *element.text());
    out.append(u"</");
    appendEscaped(out, element.name());
    out.append(u'>');
    out.append(kLineEnd);
}

// Containers write their tags at level+1 and pass level+1 to their children. So a container called
// at level 2 has 12-space tags, and its text leaves get 4*3+16 = 28 spaces. A leaf called directly
// at level 2 gets 24. An element with no children and absent text writes nothing.
void writeElement(QString &out, const DzXMLElement &element, int level)
{
    if (!element.children().isEmpty()) {
        startTagLine(out, level + 1, element.name());
        for (const auto &child : element.children())
            if (child)
                writeElement(out, *child, level + 1);
        endTagLine(out, level + 1, element.name());
    } else if (element.text()) {
        out.append(QString(4 * level + 16, QLatin1Char(' ')));
        appendTextElement(out, element);
    }
}

// An element record kept as it was read, indented like the records beside it.
void writeKeptRecord(QString &out, const DzXMLElement &element, int level)
{
    // Raw bytes take precedence over children and text; they are decoded as UTF-8 and put on one
    // indented line without escaping.
    if (!element.raw().isEmpty()) {
        // Records the reader did not take apart go back byte for byte.
        indent(out, level);
        out.append(QString::fromUtf8(element.raw()));
        out.append(kLineEnd);
        return;
    }
    // Unlike writeElement, kept records put their tags at the given level, and leaves use the
    // ordinary indentation.
    if (!element.children().isEmpty()) {
        startTagLine(out, level, element.name());
        for (const auto &child : element.children())
            if (child)
                writeKeptRecord(out, *child, level + 1);
        endTagLine(out, level, element.name());
    } else if (element.text()) {
        indent(out, level);
        appendTextElement(out, element);
    }
}

// Formats the non-text, non-list kinds: integers in decimal, bools as 1 or 0, and doubles through
// Number::toText with 16 as its second argument. Any other kind gives an empty string.
QString xmlNumberText(const Records::FieldRef &ref)
{
    if (auto p = std::get_if<qint32 *>(&ref))
        return QString::number(**p);
    if (auto p = std::get_if<qint64 *>(&ref))
        return QString::number(**p);
    if (auto p = std::get_if<quint64 *>(&ref))
        return QString::number(**p);
    if (auto p = std::get_if<bool *>(&ref))
        return **p ? QStringLiteral("1") : QStringLiteral("0");
    if (auto p = std::get_if<double *>(&ref))
        return Number::toText(**p, 16);
    return {};
}

void writeRecord(QString &out, const Records::Record &record, int level, bool block,
                 const WdXML::Written *written = nullptr);

void writeItem(QString &out, const Records::ListItem &item, int level, bool block,
               const WdXML::Written *written = nullptr)
{
    if (const auto *r = std::get_if<Records::RecordPtr>(&item)) {
        if (const auto kept = std::dynamic_pointer_cast<Records::KeptElements>(*r)) {
            // Writes only the kept range from..to, clipped to the shared list's size, so a range
            // running past the end stops early and from >= to writes nothing.
            for (qsizetype i = kept->from; i < kept->to && i < kept->all.size(); ++i)
                if (const auto &element = kept->all.at(i).record)
                    writeKeptRecord(out, *element, level);
        } else if (*r) {
            writeRecord(out, **r, level, block, written);
        }
    } else if (const auto *e = std::get_if<Records::ElementPtr>(&item)) {
        if (*e)
            writeElement(out, **e, level);
    }
}

void writeRecord(QString &out, const Records::Record &constRecord, int level, bool block,
                 const WdXML::Written *written)
{
    // The field table hands out pointers for reading and writing alike; the
    // writer only reads.
    auto &record = const_cast<Records::Record &>(constRecord);
    const QLatin1String type(record.recordName());

    // In data-block mode, DataColumn and Value records collapse to one line holding their first
    // present text field; the record's other fields are not written.
    if (block && (type == QLatin1String("DataColumn") || type == QLatin1String("Value"))) {
        // One line: the text alone between the tags, empty when absent.
        indent(out, level);
        out.append(u'<');
        out.append(type);
        out.append(u'>');
        for (const Records::Field &f : record.fields()) {
            if (auto p = std::get_if<Records::OptText *>(&f.ref); p && **p) {
                appendEscaped(out, ***p);
                break;
            }
        }
        out.append(u"</");
        out.append(type);
        out.append(u'>');
        out.append(kLineEnd);
        return;
    }

    recordStartTag(out, level, record);
    for (const Records::Field &f : record.fields()) {
        const QLatin1String name(f.name);
        // Skipped by name in every mode, so Table's unknownPropertys never reaches the file.
        if (name == QLatin1String("unknownPropertys"))
            continue;
        switch (f.kind()) {
        case Records::FieldKind::Text: {
            const Records::OptText &t = *std::get<Records::OptText *>(f.ref);
            if (t)
                fieldLine(out, level + 1, QString(name), *t);
            break;
        }
        case Records::FieldKind::List: {
            const Records::OptList &list = *std::get<Records::OptList *>(f.ref);
            if (!list)
                break;
            // A "values" list in data-block mode is written bare, with its entries directly under
            // the record. Every other list gets a wrapper one level down and entries two levels
            // down.
            const bool wrapped = !(block && name == QLatin1String("values"));
            if (wrapped)
                startTagLine(out, level + 1, QString(name));
            for (const Records::ListItem &entry : *list) {
                writeItem(out, entry, level + 2, block, written);
                // Called after each entry with the output length so far. Nested lists report too,
                // because written is passed down through writeItem and writeRecord.
                if (written && *written)
                    (*written)(out.size());
            }
            if (wrapped)
                endTagLine(out, level + 1, QString(name));
            break;
        }
        case Records::FieldKind::Table:
            // A nested data table is never written here; it is its own block.
            break;
        default:
            // Int32, Int64, UInt64, Flag and Double fields are always written, 0 when unset, since
            // only text and list fields can be absent.
            fieldLine(out, level + 1, QString(name), xmlNumberText(f.ref));
            break;
        }
    }
    recordEndTag(out, level, record);
}

} // namespace

QString WdXML::XMLWithObject(const Records::Record &record, const Written &written)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n");
    writeRecord(out, record, 0, false, &written);
    return out;
}

QString WdXML::stringWithObject(const Records::Record &record, int level)
{
    QString out;
    writeRecord(out, record, level, false);
    return out;
}

QString WdXML::stringWithObject(const DzXMLElement &element, int level)
{
    return strWithElement(element, level);
}

QString WdXML::stringWithObject(const Records::ListItem &item, int level)
{
    QString out;
    writeItem(out, item, level, false);
    return out;
}

// The data-table form: the same walk with block mode on, so Value and DataColumn records become
// one-liners and "values" lists lose their wrapper.
QString WdXML::stringWithData(const Records::Record &record, int level)
{
    QString out;
    writeRecord(out, record, level, true);
    return out;
}

QString WdXML::strWithElement(const DzXMLElement &element, int level)
{
    QString out;
    writeElement(out, element, level);
    return out;
}

// A count of 0 or less returns the string unchanged; count 3 on "ab" gives "ab" followed by three
// spaces.
QString WdXML::stringAddSpaceAfterString(const QString &string, int count)
{
    if (count <= 0)
        return string;
    return string + QString(count, QLatin1Char(' '));
}

QString WdXML::stringAddSpaceAfterString(const QString &string)
{
    return stringAddSpaceAfterString(string, 1);
}

DzXMLElement::Ptr WdXML::elementWithPath(const QString &path) const
{
    DzXML parser;
    return parser.elementWithPath(path);
}
