#pragma once

#include "util/TextRange.h"

#include <QFont>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <utility>

// A text with character attributes, as the in-place editor and the text
// renderer exchange it: a base font and contiguous runs of character formats
// over the whole text (runs never overlap and leave no gap).
//
// Attributes the run lists speak of:
// - bold: a font weight of DemiBold or more; italic: the italic flag;
//   underline: the underline flag;
// - the run's font: the base font overridden by the run's family and size;
// - a data tag: one object-replacement character whose format carries the
//   text the tag shows (TagTitleProperty). A tag is always a run of its own.
class AttributedText {
public:
    // The paragraph attributes, one set for the whole text (lengths in the
    // units of the fonts' sizes).
    struct Paragraph {
        // 0 left, 1 right, 2 centre.
        int alignment = 0;
        // Indent of the first line of each paragraph, and of every other line.
        double firstLineHeadIndent = 0;
        double headIndent = 0;
        // Extra space between lines.
        double lineSpacing = 0;
        friend bool operator==(const Paragraph &, const Paragraph &) = default;
    };

    struct Run {
        qsizetype location = 0;
        qsizetype length = 0;
        QTextCharFormat format;
        TextRange range() const { return {location, length}; }
    };

    // The format property holding a tag's shown text (QString).
    static constexpr int TagTitleProperty = QTextFormat::UserProperty + 0x54;
    // The character that stands for a tag in the text.
    static constexpr char16_t TagCharacter = 0xFFFC;

    AttributedText() = default;
    AttributedText(const QString &text, const QFont &font);

    const QString &string() const { return m_string; }
    qsizetype length() const { return m_string.size(); }
    bool isEmpty() const { return m_string.isEmpty(); }
    const QFont &font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    const QList<Run> &runs() const { return m_runs; }
    const Paragraph &paragraph() const { return m_paragraph; }
    void setParagraph(const Paragraph &paragraph) { m_paragraph = paragraph; }

    // Appends text with a format (a tag when the format carries a title).
    void append(const QString &text, const QTextCharFormat &format = {});
    void appendTag(const QString &title, const QTextCharFormat &format = {});
    // Merges the set properties of `format` into every run over the range
    // (clamped to the text).
    void addAttributes(TextRange range, const QTextCharFormat &format);
    // The same for many ranges at once, in ascending order and not
    // overlapping: one pass over the runs, so a format for every character
    // of a long text costs the text's length, not its square.
    using FormatRange = std::pair<TextRange, QTextCharFormat>;
    void addAttributes(const QList<FormatRange> &ranges);
    // Replaces the formats over the range.
    void setAttributes(TextRange range, const QTextCharFormat &format);

    QTextCharFormat attributesAt(qsizetype position) const;
    // The base font with the run's font properties applied.
    QFont fontAt(qsizetype position) const;
    QFont fontOf(const Run &run) const;
    QString fontFamilyOf(const Run &run) const;
    double fontPointSizeOf(const Run &run) const;

    // The runs as QTextLayout format ranges (for measuring and drawing).
    QList<QTextLayout::FormatRange> formatRanges() const;

    static bool isBold(const QTextCharFormat &format);
    static bool isItalic(const QTextCharFormat &format);
    static bool isUnderline(const QTextCharFormat &format);
    static bool isTag(const QTextCharFormat &format);
    static QString tagTitle(const QTextCharFormat &format);
    static void setTagTitle(QTextCharFormat &format, const QString &title);

    friend bool operator==(const AttributedText &a, const AttributedText &b);

private:
    // Index of the run that starts at `position`, splitting a run if needed;
    // runs.size() for the end of the text.
    qsizetype splitAt(qsizetype position);
    TextRange clamp(TextRange range) const;
    // Joins equal neighbours (never tags) and gives each tag its own run.
    void normalise();

    QString m_string;
    QFont m_font;
    QList<Run> m_runs;
    Paragraph m_paragraph;
};
