/*
 * Measures text with QTextLayout: its width and height within a size limit, the text of each
 * wrapped line, and a line count with a height built from the caller's line spacing. Each
 * measurement lays out text inside a callback given to BoundedTextLayout::layOutGrowing, which
 * hands it a Text t whose positions map back to the source through toSource. The callback records
 * in the Pass where its last line ended, whether it stopped at a limit and how far it reached.
 * startLayout prepares every layout the same way.
 */
#include "util/MutableAttributedStringExt.h"
#include "util/StringExt.h"
#include "util/BoundedTextLayout.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <limits>

namespace {

using BoundedTextLayout::Pass;
using BoundedTextLayout::Text;

void startLayout(QTextLayout &layout, const Text &text, const QFont &font,
                 const MutableAttributedString::Formats &formats)
{
    layout.setText(text.string());
    layout.setFont(font);
    QTextOption option;
    // Words wrap first, and a word longer than the line breaks anywhere instead of overflowing.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(text.formats(formats));
    layout.beginLayout();
}

struct Laid {
    qreal width = 0;
    qreal height = 0;
};

// Lays out the text at `maxWidth` and measures the lines that fit in
// `maxHeight`, each line as high as the font's line spacing (leading
// included) or its own ascent + descent + leading when larger.
Laid layOut(const QString &text, const QFont &font, const MutableAttributedString::Formats &formats,
            const QSizeF &maxSize)
{
    if (text.isEmpty())
        return {};
    // A size of zero or less means no limit. A quarter of the largest qreal stays finite when y
    // and line heights are summed.
    const qreal maxWidth = maxSize.width() > 0 ? maxSize.width() : std::numeric_limits<qreal>::max() / 4;
    const qreal maxHeight = maxSize.height() > 0 ? maxSize.height() : std::numeric_limits<qreal>::max() / 4;
    const qreal leading = QFontMetricsF(font).leading();
    return BoundedTextLayout::layOutGrowing(text, [&](const Text &t, Pass &pass) {
        Laid laid;
        QTextLayout layout;
        startLayout(layout, t, font, formats);
        qreal y = 0;
        int lines = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(maxWidth);
            const qreal h = line.ascent() + line.descent() + std::max<qreal>(leading, line.leading());
            if ((lines > 0 && y + h > maxHeight) || lines >= BoundedTextLayout::kMaxLines) {
                pass.stopped = true;
                break;
            }
            line.setPosition(QPointF(0, y));
            y += h;
            laid.width = std::max(laid.width, line.naturalTextWidth());
            pass.end = t.toSource(line.textStart() + line.textLength());
            ++lines;
        }
        layout.endLayout();
        laid.height = y;
        pass.reach(lines, y, maxHeight);
        return laid;
    }, formats.size());
}

} // namespace

namespace String {

QSizeF sizeWithFont(const QString &text, const QFont &font, const QSizeF &maxSize)
{
    // The empty text measures 0 by 0.
    const Laid laid = layOut(text, font, {}, maxSize);
    return QSizeF(laid.width, laid.height);
}

} // namespace String

namespace MutableAttributedString {

QSizeF sizeWithMaxSize(const QString &text, const QFont &font, const Formats &formats, const QSizeF &maxSize)
{
    const Laid laid = layOut(text, font, formats, maxSize);
    return QSizeF(laid.width, laid.height);
}

QStringList stringLinesArrayWith(const QString &text, const QFont &font, const Formats &formats, qreal width)
{
    if (text.isEmpty())
        return {};
    return BoundedTextLayout::layOutGrowing(text, [&](const Text &t, Pass &pass) {
        QStringList lines;
        QTextLayout layout;
        startLayout(layout, t, font, formats);
        for (;;) {
            // The line limit is checked before the next line is made, so at most kMaxLines lines
            // come back.
            if (lines.size() >= BoundedTextLayout::kMaxLines) {
                pass.stopped = true;
                break;
            }
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width > 0 ? width : std::numeric_limits<qreal>::max() / 4);
            // Each line's text is cut from the source text using positions mapped back through
            // toSource.
            const qsizetype start = t.toSource(line.textStart());
            pass.end = t.toSource(line.textStart() + line.textLength());
            lines.append(text.mid(start, pass.end - start));
        }
        layout.endLayout();
        pass.reach(lines.size());
        return lines;
    }, formats.size());
}

qreal getTrueMaxHeight(const QString &text, const QFont &font, const Formats &formats, qreal width,
                       int *lineCount, bool verDisplay, qreal lineSpace, qreal dynamicLineSpace)
{
    Q_UNUSED(verDisplay);
    struct Counted {
        int count = 0;
        qreal height = 0;
    };
    Counted counted;
    if (!text.isEmpty()) {
        counted = BoundedTextLayout::layOutGrowing(text, [&](const Text &t, Pass &pass) {
            Counted c;
            QTextLayout layout;
            startLayout(layout, t, font, formats);
            for (;;) {
                if (c.count >= BoundedTextLayout::kMaxLines) {
                    pass.stopped = true;
                    break;
                }
                QTextLine line = layout.createLine();
                if (!line.isValid())
                    break;
                line.setLineWidth(width > 0 ? width : std::numeric_limits<qreal>::max() / 4);
                pass.end = t.toSource(line.textStart() + line.textLength());
                // The font's line height is not used here; each line adds only dynamicLineSpace +
                // lineSpace.
                c.height += dynamicLineSpace + lineSpace;
                if (c.count > 0 && lineSpace < 0 && dynamicLineSpace != 0)
                    c.height += 2 * line.descent() * (lineSpace + dynamicLineSpace) / dynamicLineSpace;
                ++c.count;
            }
            layout.endLayout();
            pass.reach(c.count);
            return c;
        });
    }
    const int count = counted.count;
    const qreal height = counted.height;
    // lineCount is optional; the empty text gives 0 lines and height 0.
    if (lineCount)
        *lineCount = count;
    return height;
}

qreal getALLDescent(const QString &text)
{
    Q_UNUSED(text);
    return 0;
}

QString &hideBlankLines(QString &text)
{
    // Replacing pairs repeatedly collapses any run of newlines: "a\n\n\nb" becomes "a\n\nb" on the
    // first pass and "a\nb" on the second. The text is changed in place and returned.
    while (text.contains(QLatin1String("\n\n")))
        text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    return text;
}

} // namespace MutableAttributedString
