#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

#include <algorithm>

// The text a QTextLayout is given, made so that laying it out costs time in
// proportion to the lines laid out and not to the square of the text:
// - QTextLayout looks for the next break opportunity before it breaks a
//   word that does not fit, so a run without one is scanned again for every
//   line it fills. Runs longer than `kLongRun` get a zero-width break
//   opportunity every `kLongRun` characters (at a character boundary);
//   word wrapping breaks such a run at any character anyway.
// - Only a prefix of the text is handed over; `layOutGrowing` lengthens it
//   until the lines asked for no longer depend on what was cut off.
// - No more than `kMaxLines` lines and `kMaxCharacters` characters of one
//   text are laid out; the rest of a longer text is not drawn.
namespace BoundedTextLayout {

constexpr qsizetype kLongRun = 256;
constexpr int kMaxLines = 1000;
constexpr qsizetype kMaxCharacters = qsizetype(1) << 18;
// The first prefix tried; shorter texts are laid out whole at once.
constexpr qsizetype kFirstPrefix = 8192;
// QTextLayout splits its script items at every format boundary, and each
// split moves the items after it: a text with a format every few characters
// (spread alignment) costs its items times its boundaries. Such a text
// starts with a shorter prefix, grown only as far as the lines need.
constexpr qsizetype kManyFormats = 256;
constexpr qsizetype kFirstPrefixWithManyFormats = 1024;

class Text {
public:
    // The first `prefix` characters of `source` (not splitting a surrogate
    // pair), line feeds, returns and paragraph separators as U+2028 (the
    // only break QTextLayout takes inside a paragraph; offsets unchanged).
    Text(const QString &source, qsizetype prefix);

    const QString &string() const { return m_string; }
    // Source characters covered, and whether that is all of the source.
    qsizetype sourceLength() const { return m_sourceLength; }
    bool whole() const { return m_whole; }
    // Positions between the source and the layout string.
    qsizetype toSource(qsizetype layoutPosition) const;
    qsizetype toLayout(qsizetype sourcePosition) const;
    // Format runs over the source moved onto the layout string.
    QList<QTextLayout::FormatRange> formats(const QList<QTextLayout::FormatRange> &source) const;

private:
    QString m_string;
    QList<qsizetype> m_sourceBreaks; // source positions with a break put before them
    QList<qsizetype> m_layoutBreaks; // where those breaks stand in the layout string
    qsizetype m_sourceLength = 0;
    bool m_whole = true;
};

// What one layout pass reports: whether it stopped before the end of its
// text (box full or line cap), the source position its last line ends at,
// and how far it got towards what would stop it (lines of the cap, height of
// the box; 0 when not known).
struct Pass {
    bool stopped = false;
    qsizetype end = 0;
    double reached = 0;
    // Sets `reached` from the lines laid out, and for a pass bounded by a box
    // from the height they take of the box's `maxHeight` too.
    void reach(qsizetype lines, double height = 0, double maxHeight = 0)
    {
        reached = double(lines) / kMaxLines;
        if (maxHeight != 0)
            reached = std::max(reached, height / maxHeight);
    }
};

// The prefix the pass after `report` (on `prefix` characters) is given, so
// that it is the last one: a pass that ran out of text tells from how far it
// got how much text its lines take.
qsizetype nextPrefix(qsizetype prefix, const Pass &report);

// Runs `pass(const Text &, Pass &)` on longer and longer prefixes of
// `source` and answers its last result: the text is whole (or as long as
// is ever laid out), or the pass stopped within the first half of the
// prefix, so the lines it laid out are the ones the whole text gives.
// `formatCount`: how many format runs the pass gives its layouts.
template <class F>
auto layOutGrowing(const QString &source, F pass, qsizetype formatCount = 0)
{
    const qsizetype limit = std::min<qsizetype>(source.size(), kMaxCharacters);
    qsizetype prefix = std::min<qsizetype>(
        limit, formatCount > kManyFormats ? kFirstPrefixWithManyFormats : kFirstPrefix);
    for (;;) {
        const Text text(source, prefix);
        Pass report;
        auto result = pass(text, report);
        if (prefix >= limit || (report.stopped && report.end <= text.sourceLength() / 2))
            return result;
        prefix = std::min<qsizetype>(limit, nextPrefix(text.sourceLength(), report));
    }
}

} // namespace BoundedTextLayout
