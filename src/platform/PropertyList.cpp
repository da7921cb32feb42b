/*
 * Reads and writes XML property lists as nested QVariants. parse skips the prolog, insists on a
 * single plist root, then descends recursively through readValue, readDict and readArray, turning
 * each element into a QVariant; any unknown element, bad text or reader error fails the whole
 * document, and kMaxDepth bounds the recursion. serialize walks a QVariant the other way through
 * writeValue and wraps it in the plist root with its DOCTYPE. readFile and writeFile only add the
 * file on either side, writeFile handing the finished bytes to AtomicFile.
 */
#include "platform/PropertyList.h"

#include "platform/AtomicFile.h"

#include <QDateTime>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QTimeZone>

namespace {

// The deepest nesting readValue accepts. The root value sits at depth 0 and each dict or array
// adds one, so a value at depth 257 fails the document instead of growing the call stack further.
constexpr int kMaxDepth = 256;

// Declared ahead because readDict and readArray call it and it calls them back.
std::optional<QVariant> readValue(QXmlStreamReader &r, int depth);

std::optional<QVariant> readDict(QXmlStreamReader &r, int depth)
{
    QVariantMap map;
    // Each child must be a key element followed by exactly one value element; the loop ends when
    // readNextStartElement reaches the dict's closing tag.
    while (r.readNextStartElement()) {
        if (r.name() != u"key")
            return std::nullopt;
        const QString key = r.readElementText();
        // A key with no value after it, where the dict closes right after the key, fails the
        // document.
        if (r.hasError() || !r.readNextStartElement())
            return std::nullopt;
        auto v = readValue(r, depth + 1);
        if (!v)
            return std::nullopt;
        // A repeated key overwrites the earlier value, so the last one wins.
        map.insert(key, *v);
    }
    if (r.hasError())
        return std::nullopt;
    return QVariant(map);
}

std::optional<QVariant> readArray(QXmlStreamReader &r, int depth)
{
    QVariantList list;
    while (r.readNextStartElement()) {
        auto v = readValue(r, depth + 1);
        if (!v)
            return std::nullopt;
        list.append(*v);
    }
    if (r.hasError())
        return std::nullopt;
    return QVariant(list);
}

// Called with the reader on a start element; leaves it on the matching end.
std::optional<QVariant> readValue(QXmlStreamReader &r, int depth)
{
    if (depth > kMaxDepth)
        return std::nullopt;
    const auto name = r.name();
    if (name == u"dict")
        return readDict(r, depth);
    if (name == u"array")
        return readArray(r, depth);
    if (name == u"true" || name == u"false") {
        const bool v = name == u"true";
        // Skips to the end element, ignoring any content, so the reader ends where every other
        // branch leaves it.
        r.skipCurrentElement();
        return r.hasError() ? std::nullopt : std::optional<QVariant>(QVariant(v));
    }
    // readElementText fails on child elements, so a string or number holding nested markup sets
    // the reader's error.
    const QString text = r.readElementText();
    if (r.hasError())
        return std::nullopt;
    if (name == u"string")
        return QVariant(text);
    if (name == u"integer") {
        bool ok = false;
        // Base 10 with surrounding white space allowed: " 42 " gives 42, while "0x10" or "4.5"
        // fails the document.
        const qlonglong v = text.trimmed().toLongLong(&ok);
        return ok ? std::optional<QVariant>(QVariant(v)) : std::nullopt;
    }
    if (name == u"real") {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok); // QString::toDouble is locale-free
        return ok ? std::optional<QVariant>(QVariant(v)) : std::nullopt;
    }
    if (name == u"date") {
        QDateTime dt = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        if (!dt.isValid())
            return std::nullopt;
        // Stored converted to UTC, so a value read back compares equal whatever zone the text
        // used.
        return QVariant(dt.toUTC());
    }
    if (name == u"data") {
        QByteArray raw = text.toLatin1();
        // Base64 in property lists is often wrapped and indented, so all white space is removed
        // first; any other stray character aborts decoding and fails the document.
        raw.replace(' ', "").replace('\n', "").replace('\t', "").replace('\r', "");
        auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        return QVariant(*decoded);
    }
    return std::nullopt;
}

void writeValue(QXmlStreamWriter &w, const QVariant &v)
{
    // Each branch writes an element that readValue reads back, with all integer types widened to
    // qlonglong and float to double on the way back.
    switch (v.typeId()) {
    case QMetaType::QVariantMap: {
        w.writeStartElement(QStringLiteral("dict"));
        const QVariantMap map = v.toMap();
        // QVariantMap iterates in key order, so dict keys come out sorted.
        for (auto it = map.begin(); it != map.end(); ++it) {
            w.writeTextElement(QStringLiteral("key"), it.key());
            writeValue(w, it.value());
        }
        w.writeEndElement();
        break;
    }
    case QMetaType::QVariantHash: {
        // Copied into a QVariantMap so a hash is written as a dict in the same sorted, repeatable
        // key order.
        QVariantMap map;
        const QVariantHash h = v.toHash();
        for (auto it = h.begin(); it != h.end(); ++it)
            map.insert(it.key(), it.value());
        writeValue(w, map);
        break;
    }
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        w.writeStartElement(QStringLiteral("array"));
        for (const QVariant &item : v.toList())
            writeValue(w, item);
        w.writeEndElement();
        break;
    }
    case QMetaType::Bool:
        w.writeEmptyElement(v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        w.writeTextElement(QStringLiteral("integer"), QString::number(v.toLongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        // 17 significant digits let every double read back exactly: 0.1 is written as
        // 0.10000000000000001.
        w.writeTextElement(QStringLiteral("real"), QString::number(v.toDouble(), 'g', 17));
        break;
    case QMetaType::QDateTime:
        w.writeTextElement(QStringLiteral("date"),
                           v.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")));
        break;
    case QMetaType::QByteArray:
        w.writeTextElement(QStringLiteral("data"), QString::fromLatin1(v.toByteArray().toBase64()));
        break;
    default:
        // Anything not matched above, QString included, goes out as its toString() text.
        w.writeTextElement(QStringLiteral("string"), v.toString());
        break;
    }
}

} // namespace

namespace PropertyList {

std::optional<QVariant> parse(const QByteArray &xml, QString *error)
{
    QXmlStreamReader r(xml);
    // Element names are compared exactly as written, prefixes included.
    r.setNamespaceProcessing(false);
    std::optional<QVariant> result;
    // Skips the declaration, DOCTYPE and comments; only the first start element is examined.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() != u"plist") {
                if (error)
                    *error = QStringLiteral("root element is not plist");
                return std::nullopt;
            }
            if (!r.readNextStartElement()) {
                // An empty <plist/> holds nothing.
                if (error)
                    *error = QStringLiteral("empty property list");
                return std::nullopt;
            }
            // readValue leaves the reader on the value's closing tag, so the next start element,
            // if any, is a second value.
            result = readValue(r, 0);
            if (!result)
                break;
            // Only white space may follow the value.
            while (r.readNextStartElement()) {
                // A second value inside plist drops the result, which ends in the generic failure
                // below.
                result.reset();
                break;
            }
            if (result) {
                // Reading on to the end makes content after the closing plist tag, or a missing
                // closing tag, show up as a reader error.
                while (!r.atEnd())
                    r.readNext();
            }
            break;
        }
    }
    if (r.hasError() || !result) {
        if (error)
            *error = r.hasError() ? r.errorString() : QStringLiteral("not a property list");
        return std::nullopt;
    }
    return result;
}

std::optional<QVariant> readFile(const QString &path, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return std::nullopt;
    }
    // The whole file is read into memory; an empty file fails in parse.
    return parse(f.readAll(), error);
}

QByteArray serialize(const QVariant &root)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(-1); // tabs, as property lists are usually written
    w.writeStartDocument();
    // The standard property-list DOCTYPE, written between the declaration and the root.
    w.writeDTD(QStringLiteral(
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    w.writeStartElement(QStringLiteral("plist"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeValue(w, root);
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool writeFile(const QString &path, const QVariant &root, QString *error)
{
    // The document is built completely in memory before the file is touched.
    return AtomicFile::write(path, serialize(root), error);
}

} // namespace PropertyList
