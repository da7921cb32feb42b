/*
 * Keeps a string and a list of format runs in step. Every edit appends to the string or rewrites
 * the run list, then calls normalise, which drops empty runs, gives each tag character a run of
 * its own and joins equal neighbours. Range edits first clamp the range to the text. They then cut
 * runs with splitAt so the range starts and ends on run borders, and change only the runs in
 * between. Queries scan the runs in order and resolve a run's format against the base font.
 */
#include "elements/AttributedText.h"

#include <algorithm>

AttributedText::AttributedText(const QString &text, const QFont &font)
    : m_font(font)
{
    // The constructor's text gets an empty format, so a non-empty text starts as a single run.
    append(text);
}

void AttributedText::append(const QString &text, const QTextCharFormat &format)
{
    // Empty text returns early so no zero-length run is added; the new run starts at the old
    // string length, which keeps the runs contiguous.
    if (text.isEmpty())
        return;
    m_runs.append(Run{m_string.size(), text.size(), format});
    m_string += text;
    normalise();
}

void AttributedText::appendTag(const QString &title, const QTextCharFormat &format)
{
    // The title goes on a copy, so the caller's format is left unchanged; the tag run is exactly
    // one TagCharacter long.
    QTextCharFormat f = format;
    setTagTitle(f, title);
    m_runs.append(Run{m_string.size(), 1, f});
    m_string += QChar(TagCharacter);
    normalise();
}

TextRange AttributedText::clamp(TextRange range) const
{
    // Negative lengths count as zero, and the end is computed from the unclamped location: with a
    // 10-character text, {8, 5} gives {8, 2} and {-3, 5} gives {0, 2}.
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, m_string.size());
    const qsizetype end = std::clamp<qsizetype>(range.location + std::max<qsizetype>(range.length, 0),
                                                start, m_string.size());
    return {start, end - start};
}

qsizetype AttributedText::splitAt(qsizetype position)
{
    // A position on a run's start returns that run; one inside a run cuts it into head and tail
    // and returns the tail. Tags are one character long, so they are never cut. A position at the
    // text's end matches no run and gives m_runs.size().
    for (qsizetype i = 0; i < m_runs.size(); ++i) {
        Run &run = m_runs[i];
        if (run.location == position)
            return i;
        if (run.location < position && position < run.location + run.length) {
            Run tail{position, run.location + run.length - position, run.format};
            run.length = position - run.location;
            m_runs.insert(i + 1, tail);
            return i + 1;
        }
    }
    return m_runs.size();
}

void AttributedText::addAttributes(TextRange range, const QTextCharFormat &format)
{
    range = clamp(range);
    if (range.length == 0)
        return;
    // The start is split before the end: splitting the end first and then the start would insert a
    // run before the end's index and shift it by one.
    const qsizetype first = splitAt(range.location);
    const qsizetype last = splitAt(range.end());
    for (qsizetype i = first; i < last; ++i)
        m_runs[i].format.merge(format);
    normalise();
}

void AttributedText::addAttributes(const QList<FormatRange> &ranges)
{
    QList<Run> out;
    out.reserve(m_runs.size() + 2 * ranges.size());
    // Many ranges share their format and most runs theirs: merged once each.
    struct Merged {
        QTextCharFormat base, added, result;
    };
    QList<Merged> merged;
    // A small cache keyed by the pair of formats; when it holds 32 entries the oldest is dropped
    // before the new one is added.
    const auto merge = [&merged](const QTextCharFormat &base, const QTextCharFormat &added) {
        for (const Merged &m : std::as_const(merged))
            if (m.base == base && m.added == added)
                return m.result;
        QTextCharFormat result = base;
        result.merge(added);
        if (merged.size() >= 32)
            merged.removeFirst();
        merged.append({base, added, result});
        return result;
    };
    qsizetype next = 0; // the first range not wholly passed
    // With one run [0,10) of format A and the ranges {2,3} with F and {7,2} with G, the output is
    // [0,2) A, [2,5) A+F, [5,7) A, [7,9) A+G and [9,10) A, before normalising.
    for (const Run &run : std::as_const(m_runs)) {
        qsizetype at = run.location;
        const qsizetype runEnd = run.location + run.length;
        while (at < runEnd) {
            // Ranges are clamped on each use, and a range ending at or before `at` is passed for
            // good, which is why they must be ascending and must not overlap; a zero-length range
            // is passed once `at` reaches it.
            while (next < ranges.size() && clamp(ranges[next].first).end() <= at)
                ++next;
            if (next == ranges.size()) {
                out.append(Run{at, runEnd - at, run.format});
                break;
            }
            const TextRange range = clamp(ranges[next].first);
            if (range.location > at) {
                // The part before the next range keeps its format.
                const qsizetype end = std::min(runEnd, range.location);
                out.append(Run{at, end - at, run.format});
                at = end;
                continue;
            }
            const qsizetype end = std::min(runEnd, range.end());
            out.append(Run{at, end - at, merge(run.format, ranges[next].second)});
            at = end;
        }
    }
    // The pass rebuilds the runs over the same characters, so the list stays contiguous; normalise
    // then joins parts that came out equal.
    m_runs = std::move(out);
    normalise();
}

void AttributedText::setAttributes(TextRange range, const QTextCharFormat &format)
{
    range = clamp(range);
    if (range.length == 0)
        return;
    const qsizetype first = splitAt(range.location);
    const qsizetype last = splitAt(range.end());
    for (qsizetype i = first; i < last; ++i)
        m_runs[i].format = format;
    normalise();
}

void AttributedText::normalise()
{
    QList<Run> out;
    out.reserve(m_runs.size());
    for (const Run &run : std::as_const(m_runs)) {
        if (run.length <= 0)
            continue;
        if (isTag(run.format)) {
            // A tag run longer than one character, such as text appended with a format that
            // carries a title, becomes one run per character.
            for (qsizetype k = 0; k < run.length; ++k)
                out.append(Run{run.location + k, 1, run.format});
            continue;
        }
        // Joining compares formats only, not locations; it relies on the runs being contiguous and
        // in order.
        if (!out.isEmpty() && !isTag(out.last().format) && out.last().format == run.format) {
            out.last().length += run.length;
            continue;
        }
        out.append(run);
    }
    m_runs = std::move(out);
}

QTextCharFormat AttributedText::attributesAt(qsizetype position) const
{
    // Linear scan; a position outside every run, such as the text's length, gives an empty format.
    for (const Run &run : m_runs)
        if (run.range().contains(position))
            return run.format;
    return {};
}

QFont AttributedText::fontOf(const Run &run) const
{
    // QFont::resolve fills every attribute the run's font leaves unset from the base font.
    return run.format.font().resolve(m_font);
}

QFont AttributedText::fontAt(qsizetype position) const
{
    return attributesAt(position).font().resolve(m_font);
}

QString AttributedText::fontFamilyOf(const Run &run) const
{
    const QStringList families = run.format.fontFamilies().toStringList();
    // An empty first family also falls back to the base font's family.
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return m_font.family();
}

double AttributedText::fontPointSizeOf(const Run &run) const
{
    if (run.format.hasProperty(QTextFormat::FontPointSize))
        return run.format.fontPointSize();
    // Qt reports -1 here when the base font was given a pixel size.
    return m_font.pointSizeF();
}

QList<QTextLayout::FormatRange> AttributedText::formatRanges() const
{
    QList<QTextLayout::FormatRange> ranges;
    ranges.reserve(m_runs.size());
    for (const Run &run : m_runs)
        ranges.append(QTextLayout::FormatRange{int(run.location), int(run.length), run.format});
    return ranges;
}

bool AttributedText::isBold(const QTextCharFormat &format)
{
    // Only an explicitly set weight counts: a run without a weight is not bold even when the base
    // font is.
    return format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold;
}

bool AttributedText::isItalic(const QTextCharFormat &format)
{
    return format.fontItalic();
}

bool AttributedText::isUnderline(const QTextCharFormat &format)
{
    return format.fontUnderline();
}

bool AttributedText::isTag(const QTextCharFormat &format)
{
    return format.hasProperty(TagTitleProperty);
}

QString AttributedText::tagTitle(const QTextCharFormat &format)
{
    return format.stringProperty(TagTitleProperty);
}

void AttributedText::setTagTitle(QTextCharFormat &format, const QString &title)
{
    format.setProperty(TagTitleProperty, title);
}

bool operator==(const AttributedText &a, const AttributedText &b)
{
    // Cheap checks come first: string, base font, run count and paragraph, then each run's
    // location, length and format in order.
    if (a.m_string != b.m_string || !(a.m_font == b.m_font) || a.m_runs.size() != b.m_runs.size()
        || !(a.m_paragraph == b.m_paragraph))
        return false;
    for (qsizetype i = 0; i < a.m_runs.size(); ++i) {
        const auto &x = a.m_runs[i];
        const auto &y = b.m_runs[i];
        if (x.location != y.location || x.length != y.length || !(x.format == y.format))
            return false;
    }
    return true;
}
