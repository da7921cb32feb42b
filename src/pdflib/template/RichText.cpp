/*
 * Holds styled text as one QString plus runs of character formats, each an offset and length into
 * that string, and converts to and from QTextDocument. On the way in, each block boundary becomes
 * "\n"; on the way out, each "\n" becomes a new block. `mid`, `append` and `changeFormats`
 * (through `splitAt` and `mergeNeighbours`) keep the runs in text order and merge neighbours of
 * equal format. The RichLink helpers read, set and clear the anchor href of a single format.
 */
#include "pdflib/template/RichText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QUrl>

RichText::RichText(const QString &text, const QTextCharFormat &format) : m_text(text)
{
    // An empty text gets no run, so no zero-length run is created here.
    if (!text.isEmpty())
        m_runs.append({0, text.size(), format});
}

RichText RichText::fromDocument(const QTextDocument &document)
{
    RichText result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Blocks after the first are joined by a "\n" in the block's character format, which
        // `writeTo` turns back into a block break.
        if (block != document.begin())
            result.append(QStringLiteral("\n"), block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                result.append(fragment.text(), fragment.charFormat());
        }
    }
    return result;
}

RichText RichText::fromFragment(const QTextDocumentFragment &fragment)
{
    QTextDocument document;
    // A fragment cannot be walked by block directly, so it is first inserted into a scratch
    // document.
    QTextCursor(&document).insertFragment(fragment);
    return fromDocument(document);
}

void RichText::writeTo(QTextDocument &document) const
{
    document.clear();
    QTextCursor cursor(&document);
    for (const Run &run : m_runs) {
        // The run's own slice of the text; newlines inside it are handled piece by piece below.
        const QStringView text = QStringView(m_text).mid(run.start, run.length);
        qsizetype from = 0;
        while (true) {
            const qsizetype newline = text.indexOf(u'\n', from);
            const QStringView piece = text.mid(from, (newline < 0 ? text.size() : newline) - from);
            if (!piece.isEmpty())
                cursor.insertText(piece.toString(), run.format);
            if (newline < 0)
                break;
            // Each "\n" becomes a block break carrying the run's format, so a run "ab\ncd" inserts
            // "ab", a new block, then "cd".
            cursor.insertBlock(QTextBlockFormat(), run.format);
            from = newline + 1;
        }
    }
}

QTextDocumentFragment RichText::toFragment() const
{
    QTextDocument document;
    writeTo(document);
    return QTextDocumentFragment(&document);
}

QTextCharFormat RichText::formatAt(qsizetype position) const
{
    if (position < 0 || position >= m_text.size())
        return {};
    // upper_bound finds the first run starting after `position`; the run before it covers
    // `position`. With runs at 0 and 5, position 5 gives end(), and prev is the run at 5.
    const auto it = std::upper_bound(m_runs.begin(), m_runs.end(), position,
                                     [](qsizetype p, const Run &run) { return p < run.start; });
    return it == m_runs.begin() ? QTextCharFormat() : std::prev(it)->format;
}

RichText RichText::mid(qsizetype start, qsizetype length) const
{
    // For a 10-character text, mid(8, 5) clamps to [8, 10), and a negative length gives an empty
    // result.
    start = std::clamp<qsizetype>(start, 0, m_text.size());
    const qsizetype end = std::clamp<qsizetype>(start + std::max<qsizetype>(length, 0), start, m_text.size());
    RichText result;
    result.m_text = m_text.mid(start, end - start);
    for (const Run &run : m_runs) {
        // Each run is cut to [start, end) and shifted so the result's offsets start at 0.
        const qsizetype s = std::max(run.start, start);
        const qsizetype e = std::min(run.start + run.length, end);
        if (s < e)
            result.m_runs.append({s - start, e - s, run.format});
    }
    return result;
}

void RichText::appendRun(qsizetype length, const QTextCharFormat &format)
{
    if (length <= 0)
        return;
    // `m_text` already holds the new characters, so a new run starts at size − length; an equal
    // format extends the last run instead, keeping neighbours different.
    if (!m_runs.isEmpty() && m_runs.last().format == format)
        m_runs.last().length += length;
    else
        m_runs.append({m_text.size() - length, length, format});
}

void RichText::append(const QString &text, const QTextCharFormat &format)
{
    m_text += text;
    appendRun(text.size(), format);
}

void RichText::append(const RichText &other)
{
    if (other.isEmpty())
        return;
    // The other text's runs are shifted by this offset; only its first run can share a format with
    // this text's last run.
    const qsizetype offset = m_text.size();
    m_text += other.m_text;
    for (const Run &run : other.m_runs) {
        if (!m_runs.isEmpty() && m_runs.last().format == run.format)
            m_runs.last().length += run.length;
        else
            m_runs.append({offset + run.start, run.length, run.format});
    }
}

void RichText::splitAt(qsizetype position)
{
    for (qsizetype i = 0; i < m_runs.size(); ++i) {
        Run &run = m_runs[i];
        // A split happens only strictly inside a run; a position on a boundary or outside the text
        // changes nothing.
        if (run.start < position && position < run.start + run.length) {
            const Run tail{position, run.start + run.length - position, run.format};
            run.length = position - run.start;
            m_runs.insert(i + 1, tail);
            return;
        }
    }
}

void RichText::mergeNeighbours()
{
    QList<Run> merged;
    merged.reserve(m_runs.size());
    for (const Run &run : std::as_const(m_runs)) {
        // Empty runs are dropped before equal neighbours are joined.
        if (run.length <= 0)
            continue;
        if (!merged.isEmpty() && merged.last().format == run.format)
            merged.last().length += run.length;
        else
            merged.append(run);
    }
    m_runs = std::move(merged);
}

RichText RichText::withBaseFormat(const QTextCharFormat &base) const
{
    RichText result = *this;
    for (Run &run : result.m_runs) {
        // The run's format is merged over `base`, so the run's own properties win. Runs that
        // differed before may now be equal, which is why `mergeNeighbours` follows.
        QTextCharFormat format = base;
        format.merge(run.format);
        run.format = format;
    }
    result.mergeNeighbours();
    return result;
}

namespace RichLink {

QVariant value(const QTextCharFormat &format)
{
    return format.property(QTextFormat::AnchorHref);
}

void set(QTextCharFormat &format, const QVariant &value)
{
    // Marks the format as an anchor before the href is stored.
    format.setAnchor(true);
    // Qt's text system reads an anchor's href only as a string.
    if (value.metaType() == QMetaType::fromType<QUrl>())
        format.setProperty(QTextFormat::AnchorHref, value.toUrl().toString(QUrl::FullyEncoded));
    else
        format.setProperty(QTextFormat::AnchorHref, value);
}

void remove(QTextCharFormat &format)
{
    // Both properties are cleared so the format compares equal to one that was never a link.
    format.clearProperty(QTextFormat::AnchorHref);
    format.clearProperty(QTextFormat::IsAnchor);
}

} // namespace RichLink
