#include "util/MutableAttributedStringExt.h"
#include "util/StringExt.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <limits>

namespace {

// QTextLayout breaks lines only at U+2028; line feeds keep their place in
// the text so offsets stay the same.
QString forLayout(const QString &text)
{
    QString copy = text;
    for (QChar &c : copy) {
        if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator)
            c = QChar::LineSeparator;
    }
    return copy;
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
    Laid laid;
    if (text.isEmpty())
        return laid;
    QTextLayout layout(forLayout(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(formats);
    const qreal maxWidth = maxSize.width() > 0 ? maxSize.width() : std::numeric_limits<qreal>::max() / 4;
    const qreal maxHeight = maxSize.height() > 0 ? maxSize.height() : std::numeric_limits<qreal>::max() / 4;
    const qreal leading = QFontMetricsF(font).leading();
    layout.beginLayout();
    qreal y = 0;
    int lines = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(maxWidth);
        const qreal h = line.ascent() + line.descent() + std::max<qreal>(leading, line.leading());
        if (lines > 0 && y + h > maxHeight)
            break;
        line.setPosition(QPointF(0, y));
        y += h;
        laid.width = std::max(laid.width, line.naturalTextWidth());
        ++lines;
    }
    layout.endLayout();
    laid.height = y;
    return laid;
}

} // namespace

namespace String {

QSizeF sizeWithFont(const QString &text, const QFont &font, const QSizeF &maxSize)
{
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
    QStringList lines;
    if (text.isEmpty())
        return lines;
    QTextLayout layout(forLayout(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFormats(formats);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width > 0 ? width : std::numeric_limits<qreal>::max() / 4);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

qreal getTrueMaxHeight(const QString &text, const QFont &font, const Formats &formats, qreal width,
                       int *lineCount, bool verDisplay, qreal lineSpace, qreal dynamicLineSpace)
{
    Q_UNUSED(verDisplay);
    int count = 0;
    qreal height = 0;
    if (!text.isEmpty()) {
        QTextLayout layout(forLayout(text), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setFormats(formats);
        layout.beginLayout();
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width > 0 ? width : std::numeric_limits<qreal>::max() / 4);
            height += dynamicLineSpace + lineSpace;
            if (count > 0 && lineSpace < 0 && dynamicLineSpace != 0)
                height += 2 * line.descent() * (lineSpace + dynamicLineSpace) / dynamicLineSpace;
            ++count;
        }
        layout.endLayout();
    }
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
    while (text.contains(QLatin1String("\n\n")))
        text.replace(QLatin1String("\n\n"), QLatin1String("\n"));
    return text;
}

} // namespace MutableAttributedString
