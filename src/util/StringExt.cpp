/*
 * Implements the shared text helpers: hexadecimal readers built on readHex, JSON and XML
 * conversion, spreadsheet column letters, input checks, and the expansion of data placeholders and
 * embedded picture names. Placeholder expansion reads cells through a CellLookup kept in a
 * mutex-guarded global. setCurrentDataTableLookup installs that lookup, and the two-argument
 * stringWithImageString copies it for each call.
 */
#include "util/StringExt.h"

#include "util/ImageExt.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUuid>

#include <limits>

namespace {

// Leading hexadecimal digits as an unsigned 64-bit number, saturating.
quint64 readHex(QStringView s, bool *anyDigit = nullptr)
{
    quint64 v = 0;
    bool any = false;
    bool saturated = false;
    for (QChar c : s) {
        const int d = String::hexDigit(c);
        if (d < 0)
            break;
        any = true;
        if (!saturated) {
            // One more shift would push bits past 64. From then on the value stays at the maximum,
            // while the loop still consumes the remaining digits.
            if (v > (std::numeric_limits<quint64>::max() >> 4)) {
                saturated = true;
                v = std::numeric_limits<quint64>::max();
            } else {
                v = (v << 4) | quint64(d);
            }
        }
    }
    // Lets a caller tell "no digits" apart from a genuine 0.
    if (anyDigit)
        *anyDigit = any;
    return v;
}

bool isBlankChar(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v';
}

// Shared by setCurrentDataTableLookup and the two-argument stringWithImageString. The mutex guards
// only the swap and the copy, never a call to the lookup.
QMutex g_lookupMutex;
String::CellLookup g_lookup;

} // namespace

namespace String {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString stringWithBool(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

QString UUID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString MD5(const QString &s)
{
    return QString::fromLatin1(QCryptographicHash::hash(s.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

qint64 hex(QStringView s)
{
    // "0x1F" gives 31, while "0X1F" and "0x" give 0.
    if (s.size() < 3 || s[0] != u'0' || s[1] != u'x')
        return 0;
    return qint64(readHex(s.mid(2)));
}

quint64 slHex(QStringView s)
{
    const qsizetype skip = s.size() < 8 ? 1 : 3;
    // An empty or one-character text leaves nothing to read and gives 0.
    if (s.size() <= skip)
        return 0;
    return readHex(s.mid(skip));
}

qint64 numberWithHexString(const std::optional<QString> &s)
{
    if (!s)
        return 0;
    QStringView v(*s);
    qsizetype i = 0;
    while (i < v.size() && isBlankChar(v[i]))
        ++i;
    v = v.mid(i);
    if (v.size() >= 2 && v[0] == u'0' && (v[1] == u'x' || v[1] == u'X'))
        v = v.mid(2);
    const quint64 wide = readHex(v);
    // Values above 32 bits clamp to 0xFFFFFFFF before the sign is taken. So "1ffffffff" also gives
    // -1, and "80000000" gives -2147483648.
    const quint32 narrow = wide > 0xFFFFFFFFull ? 0xFFFFFFFFu : quint32(wide);
    return qint64(qint32(narrow));
}

QString add(const QString &s, const std::optional<QString> &other)
{
    if (!other || other->isEmpty())
        return s;
    return s + *other;
}

QString stringAddString(const QString &s, const std::optional<QString> &other)
{
    return add(s, other);
}

bool hasString(const QString &s, const QString &other)
{
    return s.contains(other, Qt::CaseSensitive);
}

bool isEqualIgnoreCase(const QString &a, const QString &b)
{
    return a.toUpper() == b.toUpper();
}

QVariant dictionaryValue(const QString &s)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(s.toUtf8(), &error);
    // A parse error, or text that yields no document, gives an empty map rather than an invalid
    // QVariant.
    if (error.error != QJsonParseError::NoError || doc.isNull())
        return QVariantMap();
    if (doc.isArray())
        return doc.array().toVariantList();
    return doc.object().toVariantMap();
}

QString convertToJsonData(const QVariant &object)
{
    // Compact JSON instead of the pretty layout with line feeds and escapes
    // stripped by hand: stripping backslashes broke quotes inside strings
    // and let a value close its string and add keys of its own.
    const QJsonDocument doc = QJsonDocument::fromVariant(object);
    if (doc.isNull())
        return QString();
    return QString::fromUtf8(doc.toJson(QJsonDocument::Compact));
}

float toFloat(QStringView s)
{
    // Copies only when a comma has to become a point, so "1,5" reads as 1.5.
    if (s.contains(u',')) {
        QString copy = s.toString();
        copy.replace(u',', u'.');
        return String::floatValue(copy);
    }
    return String::floatValue(s);
}

QString decimalText(QString numberText, bool decimalComma)
{
    if (decimalComma)
        numberText.replace(u'.', u',');
    return numberText;
}

QString typedDecimal(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    bool separator = false;
    for (const QChar c : text) {
        // "1.2.3" keeps "1.23". A minus sign is dropped like any other non-digit.
        if (c >= u'0' && c <= u'9') {
            kept.append(c);
        } else if ((c == u'.' || c == u',') && !separator) {
            separator = true;
            kept.append(c);
        }
    }
    return kept;
}

QString stringWithExcelColumn(int n)
{
    // Bijective base 26: A..Z, AA..ZZ, AAA..; the first column for anything below 1.
    if (n < 1)
        return QStringLiteral("A");
    QChar letters[8];
    int count = 0;
    while (n > 0 && count < 8) {
        // For 28, r is 1 ('B') and n becomes 1, which then gives r 0 ('A'). The letters come out
        // last first and are reversed into "AB". An int never needs more than seven letters, so
        // the cap of 8 is never reached.
        const int r = (n - 1) % 26;
        letters[count++] = QChar(u'A' + r);
        n = (n - 1) / 26;
    }
    QString out(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        out[i] = letters[count - 1 - i];
    return out;
}

QString xmlValue(QStringView s)
{
    QString out;
    // Leaves room for a few entities beyond the plain length.
    out.reserve(s.size() + s.size() / 8);
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i].unicode();
        switch (u) {
        case u'&': out += QLatin1String("&amp;"); continue;
        case u'<': out += QLatin1String("&lt;"); continue;
        case u'>': out += QLatin1String("&gt;"); continue;
        case u'"': out += QLatin1String("&quot;"); continue;
        case u'\'': out += QLatin1String("&apos;"); continue;
        case u'\t': case u'\n': case u'\r': out += QChar(u); continue;
        default: break;
        }
        // XML 1.0 has no way to write these, not even as references.
        if (u < 0x20 || u == 0xFFFE || u == 0xFFFF)
            continue;
        // A high surrogate is written only together with the low one after it. The pair is copied
        // and the index moves past both.
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode())) {
                out += QChar(u);
                out += s[++i];
            }
            continue;
        }
        // A low surrogate reached here has no high partner before it, so it is dropped.
        if (QChar::isLowSurrogate(u))
            continue;
        out += QChar(u);
    }
    return out;
}

bool mh_isContainChinese(const QString &s)
{
    for (QChar c : s) {
        // Compares single UTF-16 units, so characters outside the Basic Multilingual Plane never
        // count.
        if (c.unicode() >= 0x4E01 && c.unicode() <= 0x9FFE)
            return true;
    }
    return false;
}

bool mh_isPureDigitCharacters(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t cp = s[i].unicode();
        // Pairs are joined first, so digits beyond U+FFFF are checked as one code point. A lone
        // surrogate is not a digit and fails the test.
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(s[i], s[i + 1]);
            ++i;
        }
        if (QChar::category(cp) != QChar::Number_DecimalDigit)
            return false;
    }
    return true;
}

bool mh_isValidCharacterOrNumber(const QString &s)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}

bool mh_isValidMobile(const QString &s)
{
    static const QRegularExpression patterns[] = {
        QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(R"(^1(3[0-9]|5[0-35-9]|8[025-9])\d{8}$)"))),
        QRegularExpression(QRegularExpression::anchoredPattern(
            QStringLiteral(R"(^1(34[0-8]|3[5-9]|47|5[0127-9]|8[23478]|198)\d{8}$)"))),
        QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(R"(^1((99|33|49|53|7[37]|8[019]|199))\d{8}$)"))),
        QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(R"(^1((3[0-2]|45|5[56]|166|7[56]|8[56]))\d{8}$)"))),
    };
    // The patterns are tried first. Failing them, any text of exactly eleven ASCII digits still
    // passes.
    for (const QRegularExpression &re : patterns) {
        if (re.match(s).hasMatch())
            return true;
    }
    // Other numbering plans: eleven ASCII digits. Letters are not a number.
    if (s.size() != 11)
        return false;
    for (QChar c : s) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

bool mh_isValidateEmail(const QString &s)
{
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral(R"([A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})")));
    return re.match(s).hasMatch();
}

QString dataPlaceholder(int column)
{
    // Column 3 gives "$[([*data_3*])]", the form that the pattern in stringWithImageString looks
    // for.
    return QStringLiteral("$[([*data_%1*])]").arg(column);
}

void setCurrentDataTableLookup(CellLookup lookup)
{
    QMutexLocker lock(&g_lookupMutex);
    g_lookup = std::move(lookup);
}

QString stringWithImageString(const QString &text, int rowIndex)
{
    CellLookup lookup;
    {
        QMutexLocker lock(&g_lookupMutex);
        // The lookup is copied under the lock and called only after the lock is released. A slow
        // lookup therefore never holds the mutex, and a table swapped in meanwhile does not affect
        // this call.
        lookup = g_lookup;
    }
    return stringWithImageString(text, rowIndex, lookup);
}

QString stringWithImageString(const QString &text, int rowIndex, const CellLookup &lookup)
{
    static const QRegularExpression re(QStringLiteral(R"(\$\[\(\[\*data_(?<index>\d+)\*\]\)\])"),
                                       QRegularExpression::CaseInsensitiveOption);
    // One pass over the original text: a cell value that itself looks like a
    // placeholder is copied as it is, never expanded again.
    QString out;
    qsizetype copied = 0;
    bool replacedAny = false;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString matched = m.captured(0);
        // "$[([*data_3*])]" splits at '*' into "$[([", "data_3" and "])]". Dropping the five
        // characters of "data_" leaves column 3.
        const QString word = matched.split(u'*').value(1);
        const int column = String::intValue(QStringView(word).mid(5));
        std::optional<QString> value;
        // With no lookup installed, every placeholder behaves as if its value were missing.
        if (lookup)
            value = lookup(column, rowIndex);
        if (!value) {
            if (!replacedAny)
                return text.contains(QLatin1String("data_")) ? QStringLiteral(" ") : text;
            out += QStringView(text).mid(copied);
            return out;
        }
        // Copies the text between the previous match and this one, then the value. copied marks
        // where the next unmatched stretch begins.
        out += QStringView(text).mid(copied, m.capturedStart(0) - copied);
        out += *value;
        copied = m.capturedEnd(0);
        replacedAny = true;
    }
    if (!replacedAny)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

QString replaceBase64WithString(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("<content[^>]*>([^<]*)</content>"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QString folder = fullDocumentPath(QStringLiteral("PdfTempImagePath"));
    QString out;
    qsizetype copied = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Other content elements are skipped here and copied unchanged later, along with the text
        // around them.
        if (!m.captured(0).contains(QLatin1String("PDF TEMP IMAGE")))
            continue;
        QString name = m.captured(0);
        name.remove(QLatin1String("<content>"));
        name.remove(QLatin1String("</content>"));
        QString base64;
        // The name comes from the label text: it must stay a plain file name.
        if (!name.contains(u'/') && name != QLatin1String("..") && name != QLatin1String("."))
            base64 = Image::toBase64(Image::imageWithName(pathAddExtension(name, QStringLiteral("png")), folder));
        if (base64.isEmpty())
            base64 = QStringLiteral("NULL");
        out += QStringView(text).mid(copied, m.capturedStart(0) - copied);
        out += QLatin1String("<content>") + base64 + QLatin1String("</content>");
        copied = m.capturedEnd(0);
    }
    // copied is still 0 only when no element was replaced, because any replacement ends past
    // position 0.
    if (copied == 0)
        return text;
    out += QStringView(text).mid(copied);
    return out;
}

std::optional<QString> getAntiHexColorByBG(const QString &hex, const QString &bg, const QString &fg)
{
    // Both comparisons are exact and case-sensitive. When bg and fg are the same text, a match
    // returns fg.
    if (hex == bg)
        return fg;
    if (hex == fg)
        return bg;
    return std::nullopt;
}

} // namespace String
