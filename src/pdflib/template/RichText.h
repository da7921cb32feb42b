#pragma once

#include <QList>
#include <algorithm>
#include <QString>
#include <QTextCharFormat>

class QTextDocument;
class QTextDocumentFragment;

// Styled text as the template engine works on it: the plain characters, line
// breaks as "\n", and character formats in runs that cover the whole text,
// neighbours always different. A link is an anchor format whose href
// (QTextFormat::AnchorHref) holds the address. Rich templates and their
// results cross the interface as QTextDocumentFragments; block formats
// (alignment, margins) are not carried.
class RichText {
public:
    struct Run {
        qsizetype start = 0;
        qsizetype length = 0;
        QTextCharFormat format;
        friend bool operator==(const Run &, const Run &) = default;
    };

    RichText() = default;
    explicit RichText(const QString &text, const QTextCharFormat &format = {});

    static RichText fromFragment(const QTextDocumentFragment &fragment);
    static RichText fromDocument(const QTextDocument &document);
    QTextDocumentFragment toFragment() const;
    // Written into `document` in place of what it held.
    void writeTo(QTextDocument &document) const;

    const QString &text() const { return m_text; }
    qsizetype length() const { return m_text.size(); }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QList<Run> &runs() const { return m_runs; }

    // The format of the character at `position`; empty outside the text.
    QTextCharFormat formatAt(qsizetype position) const;
    // `length` characters from `start`, kept inside the text.
    RichText mid(qsizetype start, qsizetype length) const;
    void append(const RichText &other);
    void append(const QString &text, const QTextCharFormat &format);
    // Every character of the range gets its format changed by `change`.
    template <class Change>
    void changeFormats(qsizetype start, qsizetype length, Change change);

    // The given formats under the text's own: each run's format merged over
    // `base` (the run's own properties win).
    RichText withBaseFormat(const QTextCharFormat &base) const;

    friend bool operator==(const RichText &, const RichText &) = default;

private:
    void appendRun(qsizetype length, const QTextCharFormat &format);
    void splitAt(qsizetype position);
    void mergeNeighbours();

    QString m_text;
    QList<Run> m_runs;
};

// Links: the anchor's href as it is stored (an address string, or a QUrl set
// by code); no value when the format is no link. A QUrl is stored as its
// encoded text.
namespace RichLink {
QVariant value(const QTextCharFormat &format);
void set(QTextCharFormat &format, const QVariant &value);
void remove(QTextCharFormat &format);
} // namespace RichLink

template <class Change>
void RichText::changeFormats(qsizetype start, qsizetype length, Change change)
{
    start = std::clamp<qsizetype>(start, 0, m_text.size());
    const qsizetype end = std::clamp<qsizetype>(start + std::max<qsizetype>(length, 0), start, m_text.size());
    if (start == end)
        return;
    splitAt(start);
    splitAt(end);
    for (Run &run : m_runs)
        if (run.start >= start && run.start + run.length <= end)
            change(run.format);
    mergeNeighbours();
}
