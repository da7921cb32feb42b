#include "util/BoundedTextLayout.h"

#include <QTextBoundaryFinder>

namespace BoundedTextLayout {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

bool isHardBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

// A break may stand before `i` without splitting a character: not inside a
// surrogate pair, not before a combining mark or joiner, not after a joiner.
bool canBreakBefore(const QString &s, qsizetype i)
{
    if (i <= 0 || i >= s.size())
        return false;
    const QChar c = s.at(i);
    const QChar before = s.at(i - 1);
    if (c.isLowSurrogate() || c.isMark() || c.unicode() == 0x200D || c.unicode() == 0xFE0F)
        return false;
    return before.unicode() != 0x200D;
}

} // namespace

Text::Text(const QString &source, qsizetype prefix)
{
    qsizetype n = std::clamp<qsizetype>(prefix, 0, source.size());
    if (n > 0 && n < source.size() && source.at(n - 1).isHighSurrogate())
        --n;
    m_sourceLength = n;
    m_whole = n == source.size();
    const QString cut = m_whole ? source : source.left(n);

    // Break opportunities as the line breaker sees them; a gap longer than
    // kLongRun between two gets breaks of its own.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, cut);
    qsizetype last = 0;
    auto fillGap = [&](qsizetype from, qsizetype to) {
        qsizetype at = from + kLongRun;
        while (at < to) {
            qsizetype i = at;
            while (i < to && !canBreakBefore(cut, i))
                ++i;
            if (i >= to)
                break;
            m_sourceBreaks.append(i);
            at = i + kLongRun;
        }
    };
    for (qsizetype next = finder.toNextBoundary(); next >= 0; next = finder.toNextBoundary()) {
        if (next - last > kLongRun)
            fillGap(last, next);
        last = next;
        if (next >= n)
            break;
    }
    if (n - last > kLongRun)
        fillGap(last, n);

    m_string.reserve(n + m_sourceBreaks.size());
    qsizetype from = 0;
    for (qsizetype at : std::as_const(m_sourceBreaks)) {
        m_string.append(QStringView(cut).sliced(from, at - from));
        m_layoutBreaks.append(m_string.size());
        m_string.append(kZeroWidthSpace);
        from = at;
    }
    m_string.append(QStringView(cut).sliced(from));
    for (QChar &c : m_string)
        if (isHardBreak(c))
            c = QChar::LineSeparator;
}

qsizetype Text::toSource(qsizetype layoutPosition) const
{
    const auto before = std::lower_bound(m_layoutBreaks.cbegin(), m_layoutBreaks.cend(), layoutPosition);
    return layoutPosition - (before - m_layoutBreaks.cbegin());
}

qsizetype Text::toLayout(qsizetype sourcePosition) const
{
    const auto upTo = std::upper_bound(m_sourceBreaks.cbegin(), m_sourceBreaks.cend(), sourcePosition);
    return sourcePosition + (upTo - m_sourceBreaks.cbegin());
}

QList<QTextLayout::FormatRange> Text::formats(const QList<QTextLayout::FormatRange> &source) const
{
    QList<QTextLayout::FormatRange> out;
    out.reserve(source.size());
    for (const QTextLayout::FormatRange &r : source) {
        const qsizetype start = std::clamp<qsizetype>(r.start, 0, m_sourceLength);
        const qsizetype end = std::clamp<qsizetype>(qsizetype(r.start) + r.length, start, m_sourceLength);
        if (end <= start)
            continue;
        // A break standing before the first character belongs to this run.
        const qsizetype s = start == 0 ? 0 : toLayout(start);
        const qsizetype e = end == m_sourceLength ? m_string.size() : toLayout(end);
        out.append(QTextLayout::FormatRange{int(s), int(e - s), r.format});
    }
    return out;
}

qsizetype nextPrefix(qsizetype prefix, const Pass &report)
{
    // Stopped past the half: its lines end within the first half of twice
    // the text.
    if (report.stopped)
        return 2 * prefix;
    // Ran out of text: the lines asked for take about `prefix / reached`
    // characters, and the pass after needs twice that, with a long run to
    // spare for the break the last line looks for.
    if (report.reached > 0 && report.reached < 1) {
        const double needed = std::min(2 * double(prefix) / report.reached, double(kMaxCharacters));
        return std::max(2 * prefix, qsizetype(needed) + kLongRun);
    }
    return 4 * prefix;
}

} // namespace BoundedTextLayout
