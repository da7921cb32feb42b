/*
 * Cleans, completes and validates one-dimensional barcode contents per symbology. dealBarCodeText
 * is the entry point: it screens the input and runs the symbology's completion, which truncates,
 * pads with zeros or appends a computed check digit. For modes 2 to 7 it then passes the result
 * through chechBarCode_yd and returns the empty text when that reports an error. Check digits come
 * from weighted digit sums read with digitAt and turned back into characters with digitChar. UPC-E
 * is first expanded to its UPC-A form through the upcaFor functions; the other helpers are plain
 * QString utilities.
 */
#include "elements/BarcodeString.h"

#include "util/StringExt.h"

#include <algorithm>

namespace {

// Upper bound on the length of Code 39, Code 128 and ITF contents, both when completing and when
// checking.
constexpr qsizetype kMaxLinearLength = 80;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Value of a digit character; digits of other scripts count with their own
// value (the check rejects them later anyway).
int digitAt(const QString &s, qsizetype i)
{
    // An index out of range, or a character without a digit value, counts as 0.
    if (i < 0 || i >= s.size())
        return 0;
    const int v = s.at(i).digitValue();
    return v < 0 ? 0 : v;
}

QChar digitChar(int v)
{
    // Any integer, negative ones included, maps to one digit: -3 gives 7 and 13 gives 3.
    return QChar(u'0' + (v % 10 + 10) % 10);
}

QString padFront(const QString &s, qsizetype length)
{
    // Pads with zeros in front, e.g. "123" to 7 gives "0000123"; for a length of 1 or less
    // appendingString_yd is absent and the text comes back unchanged.
    return String::appendingString_yd(s, QStringLiteral("0"), true, length).value_or(s);
}

bool isCode39Char(QChar c)
{
    if (isAsciiDigit(c) || (c >= u'A' && c <= u'Z'))
        return true;
    return QStringView(u"-. *$/+%").contains(c);
}

bool isCodabarBody(QChar c)
{
    return isAsciiDigit(c) || QStringView(u"-$/:+.").contains(c);
}

bool isCodabarStart(QChar c)
{
    return QStringView(u"ABCD").contains(c);
}

bool isCodabarAlternative(QChar c)
{
    return QStringView(u"TN*E").contains(c);
}

bool isCode128Char(QChar c)
{
    const char16_t u = c.unicode();
    // Printable ASCII plus the four characters U+00F1 to U+00F4.
    return (u >= 32 && u <= 126) || (u >= 0x00F1 && u <= 0x00F4);
}

QString checkCodabar(const QString &text)
{
    const QStringList chars = String::splitSignleString_yd(text);
    const qsizetype n = chars.size();
    // An empty text, or one holding only line feeds, returns a non-empty error text, so it counts
    // as invalid.
    if (n == 0)
        return QStringLiteral("Bad contents: ");
    if (n != 1 && n != 2) {
        // Only the characters between the first and the last are checked against the body set; the
        // two ends are checked as guards below.
        for (qsizetype i = 1; i < n - 1; ++i) {
            if (!isCodabarBody(chars.at(i).at(0)))
                return QStringLiteral("Bad contents: %1").arg(chars.at(i));
        }
    }
    // A single character needs no guard match; the size counted is that of the raw text, line
    // feeds included.
    if (text.size() <= 1)
        return {};
    const QString upper = text.toUpper();
    const QChar first = upper.front();
    const QChar last = upper.back();
    bool ok;
    // Guards are compared in upper case: a start from ABCD needs an end from ABCD, one from TN*E
    // needs an end from TN*E, and a text with no start guard may not end in one. "A123B" and "123"
    // pass; "A123" fails.
    if (isCodabarStart(first))
        ok = isCodabarStart(last);
    else if (isCodabarAlternative(first))
        ok = isCodabarAlternative(last);
    else
        ok = !isCodabarStart(last) && !isCodabarAlternative(last);
    return ok ? QString() : QStringLiteral("Invalid start/end guards: %1").arg(text);
}

QString checkGtin(const QString &text, qsizetype wanted, qsizetype alsoAllowed, bool checksum)
{
    if (!String::checkAllNumbersString(text))
        return QStringLiteral("Bad character in input");
    // The error text names 11 digits for UPC-A, whose check allows 11 or 12; an empty text passes
    // the digit test but fails here.
    if (text.size() != wanted && text.size() != alsoAllowed)
        return QStringLiteral("Requested contents should be %1 digits long, but got %2")
            .arg(wanted == 12 ? 11 : wanted)
            .arg(text.size());
    if (checksum && !String::checkStandardUPCEANChecksum(text))
        return QStringLiteral("Contents do not pass checksum");
    return {};
}

} // namespace

namespace String {

QString dealBarCodeText(const QString &text, qint64 mode)
{
    QString result;
    switch (mode) {
    // Modes 0 and 1 return straight away and skip the chechBarCode_yd pass at the end of the
    // function.
    case 0:
        // Letters, digits and the symbols of the Code 39 table ("*" is its
        // start and stop mark, never data).
        return std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c != u'*' && (isCode39Char(c) || (c >= u'a' && c <= u'z')); })
                   ? code39OrCode93Code128String_yd(text)
                   : QString();
    case 1:
        // Code 128 takes letters and digits only, without the check.
        return mh_isValidCharacterOrNumber(text) ? code39OrCode93Code128String_yd(text) : QString();
    case 2:
        // A text the screen rejects leaves result empty, and the final check then makes the return
        // empty as well.
        result = mh_isPureDigitCharacters(text) ? ITFString_yd(text) : QString();
        break;
    case 3:
        // An empty text stays empty, and checkCodabar reports an error for it.
        result = text.isEmpty() ? QString() : codaBarEString_yd(text);
        break;
    case 4:
        result = mh_isPureDigitCharacters(text) ? ean13String_yd(text) : QString();
        break;
    case 5:
        result = mh_isPureDigitCharacters(text) ? ean8String_yd(text) : QString();
        break;
    case 6:
        result = mh_isPureDigitCharacters(text) ? UPCAString_yd(text) : QString();
        break;
    case 7:
        result = mh_isPureDigitCharacters(text) ? UPCEString_yd(text) : QString();
        break;
    default:
        break;
    }
    // Only modes 2 to 7 and unknown modes reach this point; an unknown mode leaves result empty,
    // and the default branch's error text makes the return empty.
    if (!chechBarCode_yd(result, mode).isEmpty())
        return {};
    return result;
}

QString chechBarCode_yd(const QString &text, qint64 mode)
{
    switch (mode) {
    case 0: {
        // Line feeds are dropped by splitSignleString_yd before the test; the asterisk is accepted
        // and lower-case letters are not.
        if (text.size() > kMaxLinearLength)
            return QStringLiteral("Requested contents should be less than 80 digits long, but got %1")
                .arg(text.size());
        for (const QString &c : splitSignleString_yd(text)) {
            if (!isCode39Char(c.at(0)))
                return QStringLiteral("Bad contents: %1").arg(c);
        }
        return {};
    }
    case 1: {
        if (text.isEmpty() || text.size() > kMaxLinearLength)
            return QStringLiteral("Contents length should be between 1 and 80 characters, but got %1")
                .arg(text.size());
        for (QChar c : text) {
            if (!isCode128Char(c))
                return QStringLiteral("Bad character in input: %1").arg(c);
        }
        return {};
    }
    case 2:
        if (!checkAllNumbersString(text))
            return QStringLiteral("Bad character in input");
        if (text.size() % 2 != 0)
            return QStringLiteral("The length of the input should be even");
        if (text.size() > kMaxLinearLength)
            return QStringLiteral("Requested contents should be 80 digits long, but got %1").arg(text.size());
        return {};
    case 3:
        return checkCodabar(text);
    case 4:
        // EAN-13 and EAN-8 need their exact length and a valid check digit, and UPC-A allows 12 or
        // 11 digits; UPC-E needs 8 digits and gets no checksum test, since its check digit is
        // computed over the expanded UPC-A form.
        return checkGtin(text, 13, 13, true);
    case 5:
        return checkGtin(text, 8, 8, true);
    case 6:
        return checkGtin(text, 12, 11, true);
    case 7:
        return checkGtin(text, 8, 8, false);
    default:
        return QStringLiteral("不支持类型");
    }
}

QString code39OrCode93Code128String_yd(const QString &text)
{
    return text.left(kMaxLinearLength);
}

QString ITFString_yd(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Interleaved 2 of 5 encodes digit pairs: pad an odd count with a leading
    // zero, leave an even count as it is.
    const QString even = text.size() % 2 ? QLatin1Char('0') + text : text;
    // Padding comes first and truncation after: 81 digits become 82, then the first 80 are kept.
    return even.left(kMaxLinearLength);
}

QString codaBarEString_yd(const QString &text)
{
    return text;
}

QString ean13String_yd(const QString &text)
{
    if (text.isEmpty())
        return {};
    // Longer texts lose everything past 12 digits, a given check digit included, and shorter ones
    // are zero-padded in front; the check digit is always recomputed.
    QString s = text.size() < 12 ? padFront(text, 12) : text.left(12);
    int odd = 0, even = 0;
    // Even indices weigh 1 and odd ones 3: "123456789012" sums to 26 + 3 × 22 = 92, which gives
    // check digit 8 and "1234567890128".
    for (qsizetype i = 0; i < 12; ++i)
        (i % 2 == 0 ? odd : even) += digitAt(s, i);
    const int sum = odd + 3 * even;
    return s + digitChar((10 - sum % 10) % 10);
}

QString ean8String_yd(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString s = text.size() < 7 ? padFront(text, 7) : text.left(7);
    int odd = 0, even = 0;
    // EAN-8 weighs even indices 3 and odd ones 1: "1234567" sums to 3 × 16 + 12 = 60, which gives
    // check digit 0 and "12345670".
    for (qsizetype i = 0; i < 7; ++i)
        (i % 2 == 0 ? odd : even) += digitAt(s, i);
    const int sum = 3 * odd + even;
    return s + digitChar((10 - sum % 10) % 10);
}

namespace {
// Check digit of an eleven-digit UPC-A text.
QChar upcaCheckDigit(const QString &eleven)
{
    int odd = 0, even = 0;
    for (qsizetype i = 0; i < 11; ++i)
        (i % 2 == 0 ? odd : even) += digitAt(eleven, i);
    // Subtracting from 1000 keeps the value positive, since the sum is at most 207. For
    // "69012345678": 3 × 26 + 25 = 103, and (1000 − 103) % 10 = 7.
    return digitChar((1000 - (3 * odd + even)) % 10);
}
} // namespace

QString UPCAString_yd(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString s = text;
    // Twelve or more digits keep the first 11, ten or fewer are zero-padded to 11, and exactly 11
    // stay as they are; the check digit is then appended.
    if (s.size() >= 12)
        s = s.left(11);
    else if (s.size() <= 10)
        s = padFront(s, 11);
    return s + upcaCheckDigit(s);
}

QString UPCEString_yd(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString s = text;
    // A text that does not start with number system 0 or 1 gets a leading 0 before its length is
    // adjusted.
    if (!s.startsWith(u'0') && !s.startsWith(u'1'))
        s.prepend(u'0');
    if (s.size() >= 8)
        s = s.left(7);
    // Short texts are forced to number system 0: "1234" becomes "01234", then "0001234".
    if (s.size() <= 6) {
        if (!s.startsWith(u'0'))
            s.prepend(u'0');
        s = padFront(s, 7);
    }
    const QString seven = s.left(7);
    const QString six = seven.mid(1, 6);
    QString expanded;
    // The sixth data digit picks the expansion, and the check digit is computed over the number
    // system digit plus the ten expanded digits. For "1234567", six "234567" expands to
    // "2345600007", and "12345600007" gives check digit 0, so the result is "12345670".
    switch (digitAt(six, 5)) {
    case 0: case 1: case 2: expanded = upcaForZeroOneAndTwo(six); break;
    case 3: expanded = upcaForThree(six); break;
    case 4: expanded = upcaForFour(six); break;
    default: expanded = upcaForFiveSixSevenEightAndNine(six); break;
    }
    return seven + upcaCheckDigit(seven.left(1) + expanded);
}

bool checkAllNumbersString(const QString &text)
{
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            return false;
    }
    return true;
}

bool checkStandardUPCEANChecksum(const QString &text)
{
    if (text.isEmpty() || !checkAllNumbersString(text))
        return false;
    int sum = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Weights run from the right, 1 on the last digit and 3 on the one before, alternating, so
        // the check digit itself is summed: "1234567890128" sums to 100.
        const int weight = ((n - 1 - i) % 2 == 0) ? 1 : 3;
        sum += weight * (text.at(i).unicode() - u'0');
    }
    return sum % 10 == 0;
}

QStringList splitSignleString_yd(const QString &text)
{
    QStringList out;
    // Each UTF-16 unit becomes its own entry, so a character outside the Basic Multilingual Plane
    // gives two.
    out.reserve(text.size());
    for (QChar c : text) {
        if (c != u'\n')
            out.append(QString(c));
    }
    return out;
}

std::optional<QString> appendingString_yd(const QString &text, const QString &pad, bool atHead,
                                          qsizetype length)
{
    // With a one-character pad and a length of 1 or less, the result is absent.
    if (pad.size() >= length)
        return std::nullopt;
    // Texts that already reach the length come back unchanged, not truncated.
    if (text.size() >= length)
        return text;
    // One copy of pad is added per missing character, so the result reaches exactly `length` only
    // with a one-character pad.
    const QString padding = pad.repeated(length - text.size());
    return atHead ? padding + text : text + padding;
}

QString stringByReplaceOnIndex(const QString &text, qsizetype index, const std::optional<QString> &with)
{
    if (!with)
        return {};
    // A negative index counts as 0.
    index = std::max<qsizetype>(index, 0);
    if (index >= text.size())
        return text + *with;
    QString out = text;
    // At most the characters up to the end are replaced, so a longer `with` lengthens the text:
    // ("12345", 4, "ab") gives "1234ab".
    out.replace(index, std::min(with->size(), text.size() - index), *with);
    return out;
}

QString barcodeTextWithString(const std::optional<QString> &text, qint64 encodeMode)
{
    // A content that is present but empty also falls back to the sample.
    if (text && !text->isEmpty())
        return *text;
    switch (encodeMode) {
    case 0: return QStringLiteral("123456789");
    case 1: return QStringLiteral("12345678");
    case 2: return QStringLiteral("0123456789");
    case 3: return QStringLiteral("123456789");
    case 4: return QStringLiteral("1234567890005");
    case 5: return QStringLiteral("12345670");
    case 6: return QStringLiteral("690123456787");
    case 7: return QStringLiteral("12345670");
    default: return QStringLiteral("1234567890");
    }
}

QString stringWithCode39(const QString &text)
{
    if (text.isEmpty())
        return text;
    QString s = text.toUpper();
    const char16_t first = s.front().unicode();
    // Only the first character is tested: anything below ':' or in A to Z stays, anything else
    // becomes '0'; the rest of the text is only upper-cased.
    if (!(first < u':' || (first >= u'A' && first <= u'Z')))
        s[0] = u'0';
    return s;
}

QString stringByCheckingZero(const QString &text)
{
    QString s = text;
    for (QChar &c : s) {
        // Every character above '9' becomes '0' while characters below '0' are kept: "1a2" gives
        // "102".
        if (c.unicode() > u'9')
            c = u'0';
    }
    return s;
}

QString stringByCheckLength(const QString &text, qsizetype length)
{
    // Truncates to `length` or zero-pads in front: ("42", 5) gives "00042".
    if (text.size() >= length)
        return text.left(length);
    return QString(length - text.size(), u'0') + text;
}

QString upcaCode(const QString &upce)
{
    // Any length other than 8, or a sixth middle character that is not a digit, returns the input
    // unchanged.
    if (upce.size() != 8)
        return upce;
    const QString six = subStringToBeConvertToUPCA(upce);
    const QChar d6 = six.at(5);
    if (!isAsciiDigit(d6))
        return upce;
    QString expanded;
    switch (d6.unicode() - u'0') {
    case 0: case 1: case 2: expanded = upcaForZeroOneAndTwo(six); break;
    case 3: expanded = upcaForThree(six); break;
    case 4: expanded = upcaForFour(six); break;
    default: expanded = upcaForFiveSixSevenEightAndNine(six); break;
    }
    // Keeps the given number system and check digit around the ten expanded digits: "01234565"
    // gives "012345000065".
    return upce.left(1) + expanded + upce.right(1);
}

char firstChar(const QString &text)
{
    // Only the low byte of the UTF-16 unit is kept; an empty text gives 0.
    return text.isEmpty() ? 0 : char(text.front().unicode() & 0xFF);
}

char lastChar(const QString &text)
{
    return text.isEmpty() ? 0 : char(text.back().unicode() & 0xFF);
}

bool isLastChar(const QString &text, char c)
{
    return lastChar(text) == c;
}

QString subStringToBeConvertToUPCA(const QString &text)
{
    // Drops the first and last characters; a text shorter than two gives the empty text.
    if (text.size() < 2)
        return {};
    return text.mid(1, text.size() - 2);
}

// The four rows of the UPC-E to UPC-A expansion, by the last of six digits.
QString upcaForZeroOneAndTwo(const QString &six)
{
    // Six or more characters give ten, shorter input comes back unchanged: "123452" gives
    // "1220000345".
    if (six.size() < 6)
        return six;
    return six.mid(0, 2) + six.at(5) + QStringLiteral("0000") + six.mid(2, 3);
}

QString upcaForThree(const QString &six)
{
    if (six.size() < 6)
        return six;
    // "123453" gives "1230000045".
    return six.mid(0, 3) + QStringLiteral("00000") + six.mid(3, 2);
}

QString upcaForFour(const QString &six)
{
    if (six.size() < 6)
        return six;
    // "123454" gives "1234000005".
    return six.mid(0, 4) + QStringLiteral("00000") + six.at(4);
}

QString upcaForFiveSixSevenEightAndNine(const QString &six)
{
    if (six.size() < 6)
        return six;
    // "123456" gives "1234500006".
    return six.mid(0, 5) + QStringLiteral("0000") + six.at(5);
}

} // namespace String
