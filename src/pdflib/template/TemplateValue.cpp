/*
 * Classifies template values held in QVariants, turns them into plain or styled text, tests them
 * for emptiness and resolves dotted key paths against them. Text conversion tries fixed kinds in
 * order: strings, numbers, PDF selections, styled text, meta-objects and QObject properties. It
 * then falls back to a property-list description that recurses through collections and maps.
 * Key-path lookup runs in layers: valueForKeyPath handles the "#" and "." prefixes and splits
 * after operators that do not own their right-hand path; valueForPath walks keys one at a time;
 * valueForKey reads one key; and applyOperator evaluates "@" operators over collections. Each
 * recursion carries a depth and gives nothing once past kMaxNesting.
 */
#include "pdflib/template/TemplateValue.h"

#include "pdf/PdfSelection.h"
#include "platform/NumberText.h"
#include "util/VariantNumber.h"

#include <QMetaObject>
#include <QObject>
#include <QPdfSelection>
#include <QSequentialIterable>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QVariantHash>

namespace TemplateValue {

namespace {

bool isNull(const QVariant &v)
{
    // Only a QVariant holding nullptr counts; an invalid QVariant ("nothing") is not null here.
    return v.metaType() == QMetaType::fromType<std::nullptr_t>();
}

using VariantNumber::isNumber;

bool isString(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<QString>();
}

bool isMap(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<QVariantMap>() || v.metaType() == QMetaType::fromType<QVariantHash>();
}

QObject *object(const QVariant &v)
{
    // The type flag is tested first so value<QObject *>() is only asked of QObject-pointer
    // variants; a variant holding a null QObject pointer still yields nullptr.
    return (v.metaType().flags() & QMetaType::PointerToQObject) ? v.value<QObject *>() : nullptr;
}

// QPdfSelection has no public default constructor, so QVariant::value
// cannot hand one out.
const QPdfSelection &pdfSelection(const QVariant &v)
{
    // Both callers check that the meta type is QPdfSelection before calling; the reference points
    // into the variant's own storage, so it lives only as long as v.
    return *static_cast<const QPdfSelection *>(v.constData());
}

bool isObject(const QVariant &v)
{
    // True even when the held pointer is null, so callers that use the object still test
    // object(v).
    return v.metaType().flags() & QMetaType::PointerToQObject;
}

// Styled text held by the value, when it holds some.
std::optional<RichText> richText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<RichText>())
        return v.value<RichText>();
    if (v.metaType() == QMetaType::fromType<QTextDocumentFragment>())
        return RichText::fromFragment(v.value<QTextDocumentFragment>());
    // A QTextDocument arrives as a QObject pointer; qobject_cast gives null for other QObjects and
    // for a null pointer, so those fall through to nullopt.
    if (const auto *document = qobject_cast<const QTextDocument *>(object(v)))
        return RichText::fromDocument(*document);
    return std::nullopt;
}

QString numberText(const QVariant &v)
{
    // Picks the text by exact meta type; every type not listed here is printed through toLongLong.
    switch (v.metaType().id()) {
    case QMetaType::Bool:
        // Booleans print as digits, so true reads "1" rather than "true".
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
        return Number::toText(v.toDouble());
    case QMetaType::Float:
        return Number::toText(double(v.toFloat()), 7);
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        return QString::number(v.toULongLong());
    default:
        return QString::number(v.toLongLong());
    }
}

// Old-style property-list text of collections and maps inside a
// description: plain words bare, other texts quoted.
QString quotedIfNeeded(const QString &s)
{
    // A word is bare only if it is non-empty and made of letters, digits and _ . $ : / -; "a b" or
    // "" gets quoted.
    const bool bare = !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'$' || c == u':' || c == u'/' || c == u'-';
    });
    if (bare)
        return s;
    QString quoted = QStringLiteral("\"");
    for (QChar c : s) {
        // Each quote or backslash gets a backslash before it and each line feed is written as
        // backslash-n, keeping the quoted text on one line: a"b becomes "a\"b".
        if (c == u'"' || c == u'\\')
            quoted += u'\\';
        if (c == u'\n')
            quoted += QStringLiteral("\\n");
        else
            quoted += c;
    }
    return quoted + u'"';
}

std::optional<QString> description(const QVariant &v, int depth)
{
    // Past the nesting limit the whole description fails: the nullopt propagates up through item,
    // so templateStringValue yields an empty string rather than a truncated text.
    if (depth > kMaxNesting)
        return std::nullopt;
    // Elements are indented four spaces per level and the closing bracket one level less: at depth
    // 0 the list ["x y", 3] becomes "(", then the lines `    "x y",` and `    3`, then ")".
    const QString inner(4 * (depth + 1), u' ');
    const QString outer(4 * depth, u' ');
    // Formats one element: strings and other scalars go through quotedIfNeeded, nested containers
    // recurse one level deeper, and the null object prints as <null>.
    auto item = [&](const QVariant &element) -> std::optional<QString> {
        if (isString(element))
            return quotedIfNeeded(element.toString());
        if (isCollection(element) || isMap(element))
            return description(element, depth + 1);
        if (isNull(element))
            return QStringLiteral("<null>");
        return quotedIfNeeded(templateStringValue(element));
    };
    if (isCollection(v)) {
        QStringList lines;
        for (const QVariant &element : elements(v)) {
            const auto text = item(element);
            if (!text)
                return std::nullopt;
            lines << inner + *text;
        }
        // An empty collection prints as () on one line.
        return lines.isEmpty() ? QStringLiteral("()") : "(\n" + lines.join(QStringLiteral(",\n")) + "\n" + outer + ")";
    }
    if (isMap(v)) {
        // Hashes are copied into a QMap so keys print in sorted order, whatever the hash's
        // iteration order.
        QMap<QString, QVariant> map;
        if (v.metaType() == QMetaType::fromType<QVariantMap>())
            map = v.toMap();
        else {
            const QVariantHash hash = v.toHash();
            for (const auto &[key, value] : hash.asKeyValueRange())
                map.insert(key, value);
        }
        QString text = QStringLiteral("{\n");
        for (const auto &[key, value] : map.asKeyValueRange()) {
            const auto valueText = item(value);
            if (!valueText)
                return std::nullopt;
            // Each entry reads key = value; with the key quoted when needed, so {"a b": 1} gives
            // the line `    "a b" = 1;`.
            text += inner + quotedIfNeeded(key) + " = " + *valueText + ";\n";
        }
        return text + outer + "}";
    }
    // A QObject that reaches here is described by its class name; its stringValue and string
    // properties were tried earlier in templateStringValue.
    if (QObject *o = object(v))
        return QString::fromLatin1(o->metaObject()->className());
    // Remaining values use QVariant's own string conversion, else the type's name.
    if (v.canConvert<QString>())
        return v.toString();
    return QString::fromLatin1(v.typeName());
}

// A property the object declares (or was given at run time).
std::optional<QVariant> objectProperty(const QObject *o, const char *name)
{
    // Checks that the name is declared or dynamic first, so an absent property gives nullopt and
    // the caller can go on to its next property name.
    if (o->metaObject()->indexOfProperty(name) < 0 && !o->dynamicPropertyNames().contains(name))
        return std::nullopt;
    return o->property(name);
}

} // namespace

bool isCollection(const QVariant &value)
{
    const QMetaType type = value.metaType();
    // QVariantList and QStringList are recognised directly; QString and QByteArray are rejected
    // before the view test, so text never counts as a collection.
    if (type == QMetaType::fromType<QVariantList>() || type == QMetaType::fromType<QStringList>())
        return true;
    if (!type.isValid() || type == QMetaType::fromType<QString>() || type == QMetaType::fromType<QByteArray>())
        return false;
    return QMetaType::canView(type, QMetaType::fromType<QSequentialIterable>());
}

QVariantList elements(const QVariant &collection)
{
    const QMetaType type = collection.metaType();
    // The two common list types convert directly; any other viewable sequence is copied element by
    // element, and a non-collection gives an empty list.
    if (type == QMetaType::fromType<QVariantList>())
        return collection.toList();
    if (type == QMetaType::fromType<QStringList>()) {
        QVariantList list;
        for (const QString &s : collection.toStringList())
            list << s;
        return list;
    }
    QVariantList list;
    if (isCollection(collection))
        for (const QVariant &element : collection.value<QSequentialIterable>())
            list << element;
    return list;
}

bool isNotEmpty(const QVariant &value)
{
    if (!value.isValid() || isNull(value))
        return false;
    if (isNumber(value))
        return value.metaType().id() == QMetaType::Bool ? value.toBool() : !(value.toDouble() == 0.0);
    if (isString(value))
        return !value.toString().isEmpty();
    if (value.metaType() == QMetaType::fromType<QByteArray>())
        return !value.toByteArray().isEmpty();
    if (value.metaType() == QMetaType::fromType<QVariantMap>())
        return !value.toMap().isEmpty();
    if (value.metaType() == QMetaType::fromType<QVariantHash>())
        return !value.toHash().isEmpty();
    if (value.metaType() == QMetaType::fromType<QVariantList>())
        return !value.toList().isEmpty();
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return !value.toStringList().isEmpty();
    // Other sequential containers are sized through the iterable view.
    if (isCollection(value))
        return value.value<QSequentialIterable>().size() != 0;
    if (value.metaType() == QMetaType::fromType<PdfSelection>())
        return PDFSelection::hasCharacters(value.value<PdfSelection>());
    if (value.metaType() == QMetaType::fromType<QPdfSelection>())
        return !pdfSelection(value).text().isEmpty();
    // Styled text is tried before the QObject branch, so a QTextDocument is judged by its text
    // rather than by a count or length property.
    if (const auto text = richText(value))
        return !text->isEmpty();
    if (isObject(value)) {
        const QObject *o = object(value);
        if (!o)
            return false;
        // A QObject is empty when its count property, or failing that its length property, is 0;
        // an object with neither property counts as not empty.
        if (const auto count = objectProperty(o, "count"))
            return count->toLongLong() != 0;
        if (const auto length = objectProperty(o, "length"))
            return length->toLongLong() != 0;
    }
    return true;
}

QString templateStringValue(const QVariant &value)
{
    // Order matters: strings and numbers come first, then PDF selections and styled text, then
    // QObject properties, and only then the generic description.
    if (!value.isValid() || isNull(value))
        return {};
    if (isString(value))
        return value.toString();
    if (isNumber(value))
        return numberText(value);
    if (value.metaType() == QMetaType::fromType<PdfSelection>())
        return value.value<PdfSelection>().string();
    if (value.metaType() == QMetaType::fromType<QPdfSelection>())
        return pdfSelection(value).text();
    if (const auto text = richText(value))
        return text->text();
    // A QMetaObject pointer prints as its class name, or "" when null.
    if (value.metaType() == QMetaType::fromType<const QMetaObject *>()) {
        const QMetaObject *meta = value.value<const QMetaObject *>();
        return meta ? QString::fromLatin1(meta->className()) : QString();
    }
    if (isObject(value)) {
        const QObject *o = object(value);
        if (!o)
            return {};
        // A QObject with neither a stringValue nor a string property falls through to description,
        // which gives its class name.
        if (const auto text = objectProperty(o, "stringValue"))
            return text->toString();
        if (const auto text = objectProperty(o, "string"))
            return text->toString();
    }
    // Collections and maps land here as property-list text; a description that nests too deep
    // yields "" instead.
    return description(value, 0).value_or(QString());
}

RichText templateAttributedStringValueWithAttributes(const QVariant &value, const QTextCharFormat &attributes)
{
    if (const auto text = richText(value))
        return text->withBaseFormat(attributes);
    // Every other value, nothing included, becomes its plain templateStringValue, possibly empty,
    // formatted with attributes.
    return RichText(templateStringValue(value), attributes);
}

// ---- key paths ----

namespace {

// Declared ahead because valueForKey, valueForPath and applyOperator call one another.
QVariant valueForKey(const QVariant &receiver, QStringView key, int depth);
QVariant valueForPath(QVariant receiver, QStringView path, int depth);

// What a key of a number or a text gives; nothing for other keys.
QVariant scalarKey(const QVariant &receiver, QStringView key)
{
    // "self" returns the receiver unchanged, for texts and numbers alike.
    if (key == u"self")
        return receiver;
    // A text answers only "length", its count of UTF-16 code units as a qint64; every other key on
    // a text, "stringValue" included, gives nothing.
    if (isString(receiver))
        return key == u"length" ? QVariant(qint64(receiver.toString().size())) : QVariant();
    if (key == u"stringValue")
        return numberText(receiver);
    if (key == u"intValue" || key == u"integerValue")
        return VariantNumber::integerValue(receiver);
    if (key == u"doubleValue")
        return receiver.toDouble();
    // "boolValue" follows isNotEmpty, so 0 gives false and 2.5 gives true.
    if (key == u"boolValue")
        return isNotEmpty(receiver);
    return {};
}

QVariant valueForKey(const QVariant &receiver, QStringView key, int depth)
{
    if (depth > kMaxNesting)
        return {};
    // A missing map or hash key gives an invalid QVariant, that is, nothing.
    if (receiver.metaType() == QMetaType::fromType<QVariantMap>())
        return receiver.toMap().value(key.toString());
    if (receiver.metaType() == QMetaType::fromType<QVariantHash>())
        return receiver.toHash().value(key.toString());
    if (isObject(receiver)) {
        const QObject *o = object(receiver);
        // The key is used as a UTF-8 property name; an unknown property gives an invalid QVariant.
        return o ? o->property(key.toUtf8().constData()) : QVariant();
    }
    // On a collection the key maps over the elements, each one level deeper. Elements lacking the
    // key become the null object so positions stay aligned: [{a:1},{b:2}] with key a gives [1,
    // null].
    if (isCollection(receiver)) {
        QVariantList values;
        for (const QVariant &element : elements(receiver)) {
            const QVariant v = valueForKey(element, key, depth + 1);
            values << (v.isValid() ? v : QVariant::fromValue(nullptr));
        }
        return values;
    }
    if (isString(receiver) || isNumber(receiver))
        return scalarKey(receiver, key);
    return {};
}

std::optional<double> numberOf(const QVariant &v)
{
    if (isNumber(v))
        return v.toDouble();
    // Text is read through String::doubleValue; a value that is neither number nor text gives
    // nullopt.
    if (isString(v))
        return String::doubleValue(v.toString());
    return std::nullopt;
}

void appendDistinct(QVariantList &list, const QVariant &v)
{
    // Uses QVariant equality and a linear scan, so first-seen order is kept and the union costs
    // time quadratic in its size.
    if (!list.contains(v))
        list << v;
}

QVariant applyOperator(const QVariant &receiver, QStringView op, QStringView right, int depth)
{
    // Operators apply only to collections; on anything else, or past the nesting limit, they give
    // nothing.
    if (!isCollection(receiver) || depth > kMaxNesting)
        return {};
    const QVariantList items = elements(receiver);
    // @count ignores any right-hand path here; valueForKeyPath applies a path after it to the
    // count instead.
    if (op == u"@count")
        return qint64(items.size());
    // The right-hand path, when present, is read from each item one level deeper; without one the
    // item itself is used.
    auto valueOf = [&](const QVariant &item) { return right.isEmpty() ? item : valueForPath(item, right, depth + 1); };

    const bool unionOfCollections = op == u"@unionOfArrays" || op == u"@distinctUnionOfArrays" ||
                                    op == u"@unionOfSets" || op == u"@distinctUnionOfSets";
    if (unionOfCollections) {
        const bool distinct = op != u"@unionOfArrays";
        QVariantList result;
        for (const QVariant &item : items) {
            // Null items are skipped, but any other item that is not a collection, or a right-hand
            // path that does not yield a collection, makes the whole result nothing. With
            // [[1,2],[2,3]], @unionOfArrays gives [1,2,2,3] and the distinct forms give [1,2,3].
            if (isNull(item))
                continue;
            if (!isCollection(item))
                return {};
            const QVariant inner = valueOf(item);
            if (!isCollection(inner))
                return {};
            for (const QVariant &v : elements(inner)) {
                if (distinct)
                    appendDistinct(result, v);
                else
                    result << v;
            }
        }
        return result;
    }

    QVariantList values;
    for (const QVariant &item : items) {
        const QVariant v = valueOf(item);
        // Items whose value is nothing or the null object are dropped for every remaining
        // operator, so they neither count toward @avg nor block @max.
        if (v.isValid() && !isNull(v))
            values << v;
    }
    if (op == u"@unionOfObjects")
        return values;
    if (op == u"@distinctUnionOfObjects") {
        QVariantList result;
        for (const QVariant &v : std::as_const(values))
            appendDistinct(result, v);
        return result;
    }
    if (op == u"@sum" || op == u"@avg") {
        // Any value that is not a number or readable text makes @sum and @avg nothing. An empty
        // list sums to 0 but averages to nothing; the values 2 and 4 give a sum of 6 and an
        // average of 3.
        double sum = 0;
        for (const QVariant &v : std::as_const(values)) {
            const auto n = numberOf(v);
            if (!n)
                return {};
            sum += *n;
        }
        if (op == u"@sum")
            return sum;
        return values.isEmpty() ? QVariant() : QVariant(sum / double(values.size()));
    }
    if (op == u"@max" || op == u"@min") {
        // Values must be all numbers or all texts; a mix, or no values at all, gives nothing.
        const bool numbers = std::all_of(values.begin(), values.end(), isNumber);
        const bool strings = std::all_of(values.begin(), values.end(), isString);
        if (values.isEmpty() || !(numbers || strings))
            return {};
        const bool wantMax = op == u"@max";
        QVariant best = values.first();
        // Numbers compare as doubles and texts with case-sensitive QString::compare; only a
        // strictly better value replaces best, so the first of equal values wins.
        for (const QVariant &v : std::as_const(values)) {
            const int order = numbers ? (v.toDouble() < best.toDouble() ? -1 : v.toDouble() > best.toDouble() ? 1 : 0)
                                      : QString::compare(v.toString(), best.toString());
            if (wantMax ? order > 0 : order < 0)
                best = v;
        }
        return best;
    }
    // An unknown operator name gives nothing.
    return {};
}

QVariant valueForPath(QVariant receiver, QStringView path, int depth)
{
    while (true) {
        // A key that yields nothing ends the walk with nothing, so "a.b.c" stops as soon as a is
        // missing.
        if (!receiver.isValid() || depth > kMaxNesting)
            return {};
        const qsizetype dot = path.indexOf(u'.');
        const QStringView key = dot < 0 ? path : path.left(dot);
        if (key.startsWith(u'@'))
            return applyOperator(receiver, key, dot < 0 ? QStringView() : path.mid(dot + 1), depth);
        receiver = valueForKey(receiver, key, depth);
        if (dot < 0)
            return receiver;
        path = path.mid(dot + 1);
        // Depth grows with each key, so long paths also reach kMaxNesting.
        ++depth;
    }
}

// The operators whose right-hand path belongs to them.
bool keepsRightHandPath(QStringView op)
{
    // @count is absent, so valueForKeyPath splits the path after it and applies the rest to the
    // count.
    static const QStringList operators = {
        QStringLiteral("@avg"),           QStringLiteral("@max"),
        QStringLiteral("@min"),           QStringLiteral("@sum"),
        QStringLiteral("@distinctUnionOfArrays"), QStringLiteral("@distinctUnionOfObjects"),
        QStringLiteral("@distinctUnionOfSets"),   QStringLiteral("@unionOfArrays"),
        QStringLiteral("@unionOfObjects"),        QStringLiteral("@unionOfSets")};
    return operators.contains(op);
}

} // namespace

QVariant valueForKeyPath(const QVariant &object, QStringView keyPath, qint64 index, const QVariantMap &namedValues)
{
    QVariant receiver = object;
    QStringView path = keyPath;
    while (true) {
        if (path.startsWith(u'#')) {
            // "#" needs a 1-based index: 0 or less gives nothing and "#" alone gives the index.
            // "#.path" reads path from the index number, so index 3 with "#.stringValue" gives
            // "3"; anything else after "#" gives nothing.
            if (index < 1)
                return {};
            receiver = QVariant(index);
            if (path.size() == 1)
                return receiver;
            if (!path.startsWith(u"#.") || path.size() < 3)
                return {};
            path = path.mid(2);
        } else if (path.startsWith(u'.')) {
            // A lone dot gives nothing; otherwise the path after it is read from namedValues.
            if (path.size() == 1)
                return {};
            receiver = namedValues;
            path = path.mid(1);
        }
        if (!receiver.isValid())
            return {};
        QStringView rest;
        bool hasRest = false;
        const qsizetype at = path.indexOf(u'@');
        if (at >= 0) {
            const qsizetype dot = path.indexOf(u'.', at);
            if (dot >= 0 && !keepsRightHandPath(path.mid(at, dot - at))) {
                rest = path.mid(dot + 1);
                path = path.left(dot);
                hasRest = true;
            }
        }
        const QVariant value = valueForPath(receiver, path, 0);
        if (!hasRest)
            return value;
        receiver = value;
        path = rest;
        // The index is cleared for later passes, so a "#" in the remaining path gives nothing.
        index = 0;
    }
}

} // namespace TemplateValue
