/*
 * Pure rules for the code panels' content boxes: a fixed symbology table whose position is its
 * encodeMode, limits keyed by encodingType, and rewriting of typed text. Cuts never leave half a
 * surrogate pair. excessOfEdit finds the inserted span from the common start and end of the two
 * texts, and limitedEdit removes that span's tail. The only state is the function-local table,
 * which is built on the first call.
 */
#include "elements/CodeContentRules.h"

#include "util/DzLanguage.h"
#include "util/StringExt.h"

#include <algorithm>

namespace CodeContentRules {

namespace {

bool codeContentRulesIsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

const QList<BarcodeSymbology> &barcodeSymbologies()
{
    static const QList<BarcodeSymbology> table{
        {0, QStringLiteral("Code 39"), true, 20, 172, true},  {1, QStringLiteral("Code 128"), true, 40, 173, true},
        {2, QStringLiteral("ITF14"), false, 13, 174, true},   {3, QStringLiteral("Codabar"), false, 40, 175, true},
        {4, QStringLiteral("EAN-13"), false, 12, 176, false}, {5, QStringLiteral("EAN-8"), false, 7, 177, false},
        {6, QStringLiteral("UPC-A"), false, 11, 178, false},  {7, QStringLiteral("UPC-E"), false, 7, 179, false},
    };
    return table;
}

std::optional<BarcodeSymbology> barcodeSymbology(qint64 encodeMode)
{
    // The bounds check against the table size is what makes a position equal an encodeMode; for
    // example 8 or -1 gives nullopt.
    if (encodeMode < 0 || encodeMode >= barcodeSymbologies().size())
        return std::nullopt;
    return barcodeSymbologies().at(encodeMode);
}

QString counterText(qsizetype length, int limit)
{
    return QStringLiteral("%1/%2 %3").arg(length).arg(limit).arg(DzLanguage::stringForKey(QStringLiteral("字符")));
}

std::optional<int> fixedDataLimit(qint64 encodingType)
{
    switch (encodingType) {
    case 1: return 2714;
    case 2: return 1850;
    case 3: return 777;
    default: return std::nullopt;
    }
}

std::optional<int> serialNumberLimit(qint64 encodingType)
{
    switch (encodingType) {
    case 1: return 7827;
    case 2: return 2500;
    case 3: return 3116;
    default: return std::nullopt;
    }
}

QString cutToLimit(const QString &text, int limit)
{
    if (limit < 0)
        return QString();
    if (text.size() <= limit)
        return text;
    qsizetype n = limit;
    // Example: limit 3 and text "ab" followed by a pair. Unit 2 is the high half and unit 3 the
    // low half, so n drops to 2 and the result is "ab".
    if (n > 0 && text.at(n - 1).isHighSurrogate() && text.at(n).isLowSurrogate())
        --n;
    return text.left(n);
}

QString limitedEdit(const QString &before, const QString &after, int limit)
{
    const auto excess = excessOfEdit(before, after, limit);
    // The copy is needed because QString::remove works in place and `after` is const.
    return excess ? QString(after).remove(excess->from, excess->length) : after;
}

std::optional<Excess> excessOfEdit(const QString &before, const QString &after, int limit)
{
    if (after.size() <= limit)
        return std::nullopt;
    // The unchanged start and end of the text; what lies between was inserted.
    qsizetype prefix = 0;
    const qsizetype common = std::min(before.size(), after.size());
    while (prefix < common && before.at(prefix) == after.at(prefix))
        ++prefix;
    // Backs off a prefix that ends just after a high surrogate, so a pair whose low half changed
    // counts as inserted as a whole.
    if (prefix > 0 && after.at(prefix - 1).isHighSurrogate())
        --prefix;
    qsizetype suffix = 0;
    // Bounding by common - prefix keeps prefix and suffix from overlapping in the shorter text, as
    // when "a" is inserted into "aa".
    while (suffix < common - prefix && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    if (suffix > 0 && after.at(after.size() - suffix).isLowSurrogate())
        --suffix;
    const qsizetype inserted = after.size() - prefix - suffix;
    // Example: before "abc", after "abXYZc", limit 4. The prefix is 2 and the suffix 1, so
    // inserted is 3 and kept is clamp(4-2-1, 0, 3) = 1. The result is Excess{3, 2}, which removes
    // "YZ" and leaves "abXc".
    qsizetype kept = std::clamp<qsizetype>(limit - prefix - suffix, 0, inserted);
    // Keeping a trailing high surrogate would strand it once its low half is removed, so it goes
    // with the excess.
    if (kept > 0 && after.at(prefix + kept - 1).isHighSurrogate())
        --kept;
    return Excess{prefix + kept, inserted - kept};
}

QString serialNumberText(const QString &typed, int limit)
{
    QString digits;
    digits.reserve(typed.size());
    for (QChar c : typed)
        if (codeContentRulesIsAsciiDigit(c))
            digits.append(c);
    // A negative limit becomes 0 here, which gives an empty text.
    return digits.left(std::max(limit, 0));
}

bool phoneMarked(const QString &phone) { return !String::mh_isValidMobile(phone); }
bool emailMarked(const QString &email) { return !String::mh_isValidateEmail(email); }

VcardMarks vcardMarks(const QString &firstName, const QString &lastName, const QString &phone,
                      const QString &email)
{
    // Name marks are set only for empty names; phone and e-mail marks are the negation of the
    // String validators.
    return {firstName.isEmpty(), lastName.isEmpty(), phoneMarked(phone), emailMarked(email)};
}

QString smsContent(const QString &phone, const QString &message)
{
    // Phone and message are joined with a colon after the prefix, as they stand.
    return QStringLiteral("SMSTO:") + phone + u':' + message;
}

} // namespace CodeContentRules
