/*
 * Builds one ICU collator for case-insensitive ordering that compares digit runs by value, and
 * percent-encodes evaluated addresses character by character. The collator lives in a
 * function-local static and is closed by its deleter when the program exits. If it cannot be
 * opened, comparisons fall back to Qt's case-insensitive compare, which orders digits as
 * characters.
 */
#include "pdflib/template/TemplateText.h"

#include "util/CharacterSet.h"

#include <QString>
#include <memory>
#include <unicode/ucol.h>

namespace TemplateText {

namespace {

struct CollatorCloser {
    void operator()(UCollator *c) const { ucol_close(c); }
};

// Opened once; comparing through a collator that is not changed any more is
// safe from every thread.
UCollator *numericCollator()
{
    static const std::unique_ptr<UCollator, CollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // The empty locale name opens ICU's root collation.
        UCollator *c = ucol_open("", &status);
        if (U_FAILURE(status))
            return std::unique_ptr<UCollator, CollatorCloser>();
        // Secondary strength: accents count, letter case does not.
        ucol_setStrength(c, UCOL_SECONDARY);
        ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
        return std::unique_ptr<UCollator, CollatorCloser>(c);
    }();
    return collator.get();
}

} // namespace

int compareCaseInsensitiveNumeric(QStringView a, QStringView b)
{
    UCollator *collator = numericCollator();
    if (!collator)
        return a.compare(b, Qt::CaseInsensitive);
    // QChar and UChar are both UTF-16 code units, so the view's buffer is passed to ICU without
    // conversion.
    static_assert(sizeof(UChar) == sizeof(QChar));
    const UCollationResult r =
        ucol_strcoll(collator, reinterpret_cast<const UChar *>(a.utf16()), int32_t(a.size()),
                     reinterpret_cast<const UChar *>(b.utf16()), int32_t(b.size()));
    // ICU's three results are mapped to -1, 0 and 1.
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

QByteArray percentEncodedAddress(QStringView s)
{
    const CharacterSet &allowed = CharacterSet::urlGenericAllowed();
    QByteArray out;
    out.reserve(s.size());
    // Iterating code points keeps a surrogate pair together as one character. An allowed character
    // is copied as UTF-8, and any other has each of its bytes escaped, so "é" becomes "%C3%A9".
    for (const char32_t c : s.toUcs4()) {
        const QByteArray bytes = QString::fromUcs4(&c, 1).toUtf8();
        out += allowed.contains(c) ? bytes : bytes.toPercentEncoding();
    }
    return out;
}

} // namespace TemplateText
