/*
 * Parses version texts into a list of numeric components, with a negative stage marker inserted
 * where a stage word such as beta or rc appears, and orders two such lists. A small scanner skips
 * whitespace and matches words without regard to case. The parser alternates numbers with
 * separators or a single stage word, rebuilding a clean text as it goes. Comparison pads missing
 * components with 0 and weighs a stage marker as 0 against a real component; hashing skips zeros
 * so that equal versions hash alike.
 */
#include "pdflib/values/SKVersionNumber.h"

#include <QHash>
#include <limits>

namespace {

// Reads a version text the way the parser needs it: whitespace is skipped
// before every token, words match without regard to case.
class Scanner {
public:
    explicit Scanner(QStringView text) : m_text(text) {}

    bool atEnd()
    {
        skipWhitespace();
        return m_pos >= m_text.size();
    }

    bool scanString(QStringView word)
    {
        skipWhitespace();
        if (!m_text.mid(m_pos).startsWith(word, Qt::CaseInsensitive))
            return false;
        m_pos += word.size();
        return true;
    }

    // An optional sign and digits; saturates. Nothing when there are no digits.
    std::optional<qint64> scanInteger()
    {
        skipWhitespace();
        qsizetype p = m_pos;
        bool negative = false;
        if (p < m_text.size() && (m_text[p] == u'-' || m_text[p] == u'+'))
            negative = m_text[p++] == u'-';
        const qsizetype digits = p;
        qint64 v = 0;
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        for (; p < m_text.size() && m_text[p] >= u'0' && m_text[p] <= u'9'; ++p) {
            const int d = m_text[p].unicode() - u'0';
            // Saturates instead of overflowing: once another digit would pass the qint64 maximum,
            // the value stays at that maximum.
            v = v > (kMax - d) / 10 ? kMax : v * 10 + d;
        }
        if (p == digits)
            return std::nullopt;
        m_pos = p;
        return negative ? -v : v;
    }

private:
    void skipWhitespace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

struct Stage {
    const char16_t *word;
    qint64 marker;
    const char16_t *shortForm;
};

// In the order they are tried: a long word before its letter.
const Stage kStages[] = {
    {u"alpha", SKVersionNumber::Alpha, u"a"},
    {u"a", SKVersionNumber::Alpha, u"a"},
    {u"beta", SKVersionNumber::Beta, u"b"},
    {u"b", SKVersionNumber::Beta, u"b"},
    {u"development", SKVersionNumber::Development, u"d"},
    {u"d", SKVersionNumber::Development, u"d"},
    {u"final", SKVersionNumber::Final, u"f"},
    {u"f", SKVersionNumber::Final, u"f"},
    {u"release candidate", SKVersionNumber::ReleaseCandidate, u"rc"},
    {u"rc", SKVersionNumber::ReleaseCandidate, u"rc"},
};

int sign(qint64 a, qint64 b) { return a < b ? -1 : a > b ? 1 : 0; }

} // namespace

std::optional<SKVersionNumber> SKVersionNumber::fromVersionString(const QString &text)
{
    SKVersionNumber v;
    v.m_original = text;
    Scanner scanner(text);
    // A leading "version" or "v", optionally followed by "-", is dropped, so "v-2.1" parses like
    // "2.1".
    if (scanner.scanString(u"version") || scanner.scanString(u"v"))
        scanner.scanString(u"-");

    QString clean;
    QString separator;
    bool stageFound = false;
    while (!scanner.atEnd()) {
        const std::optional<qint64> number = scanner.scanInteger();
        // A negative number, or text that is not a number, ends parsing; the components read so
        // far are kept.
        if (!number || *number < 0)
            break;
        clean += separator + QString::number(*number);
        v.m_components.append(*number);
        if (scanner.atEnd())
            break;
        // After each number a separator, a stage word or both must follow, or parsing stops and
        // the rest is ignored: "2.1 (build)" yields 2 and 1.
        const bool separated = scanner.scanString(u".") || scanner.scanString(u"-") || scanner.scanString(u"version")
                            || scanner.scanString(u"v");
        separator = separated ? QStringLiteral(".") : QString();
        bool stageNow = false;
        // Only the first stage word counts; it appends its marker as a component and its short
        // form to the clean text, so "1.0-rc1" gives the components 1, 0, -1, 1 and the clean text
        // "1.0rc1".
        if (!stageFound) {
            for (const Stage &stage : kStages) {
                if (!scanner.scanString(stage.word))
                    continue;
                v.m_releaseType = stage.marker;
                clean += QString::fromUtf16(stage.shortForm);
                v.m_components.append(stage.marker);
                if (!scanner.scanString(u"."))
                    scanner.scanString(u"-");
                separator.clear();
                stageFound = stageNow = true;
                break;
            }
        }
        if (!separated && !stageNow)
            break;
    }
    // Text without a leading number, such as "beta", gives no version.
    if (v.m_components.isEmpty())
        return std::nullopt;
    v.m_clean = clean == text ? text : clean;
    return v;
}

int SKVersionNumber::compareVersionString(const QString &a, const QString &b)
{
    const std::optional<SKVersionNumber> first = fromVersionString(a);
    if (!first)
        return 0;
    return first->compare(fromVersionString(b));
}

int SKVersionNumber::compare(const std::optional<SKVersionNumber> &other) const
{
    if (!other)
        return -1;
    const QList<qint64> &mine = m_components, &theirs = other->m_components;
    qsizetype i = 0, j = 0;
    while (i < mine.size() || j < theirs.size()) {
        // Missing components read as 0. When one side holds a stage marker and the other a real
        // component, the marker is held back and weighed as 0: "1rc" (1, -1) against "1.0rc" (1,
        // 0, -1) matches 0 with 0, then -1 with -1, so they are equal. Against nothing left, the
        // marker itself is compared, so "1.0a1" is below "1.0".
        const qint64 a = mine.value(i, 0), b = theirs.value(j, 0);
        int r;
        if (a < 0 && b >= 0 && j < theirs.size()) {
            r = sign(0, b);
            ++j;
        } else if (b < 0 && a >= 0 && i < mine.size()) {
            r = sign(a, 0);
            ++i;
        } else {
            r = sign(a, b);
            ++i;
            ++j;
        }
        if (r != 0)
            return r;
    }
    return 0;
}

QString SKVersionNumber::description() const
{
    // Shows the text as given, not the cleaned one.
    return QStringLiteral("<SKVersionNumber: %1>").arg(m_original);
}

size_t qHash(const SKVersionNumber &version, size_t seed)
{
    // Equal versions ("1.0", "1.0.0", "1rc" and "1.0rc") differ only in zeros.
    QList<qint64> significant;
    // Only non-zero components are hashed, in order; stage markers are negative, so they always
    // take part.
    for (qsizetype i = 0; i < version.componentCount(); ++i)
        if (const qint64 c = version.componentAtIndex(i))
            significant.append(c);
    return qHashRange(significant.cbegin(), significant.cend(), seed);
}
