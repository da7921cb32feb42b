#include "render/TextStringBuilder.h"

#include "elements/TextStyleHelper.h"
#include "platform/NumberText.h"
#include "util/FontExt.h"
#include "util/StringExt.h"

#include <QFontDatabase>
#include <QHash>
#include <QTextBoundaryFinder>

#include <cmath>

// Exported by Qt Gui: the resolution a QTextLayout without a paint device
// lays fonts out at.
Q_GUI_EXPORT int qt_defaultDpiY();

namespace {

// A size run longer than this is not applied.
constexpr qsizetype kMaxSizeRunLength = 499;
// Spread texts up to this many character clusters get each cluster's own
// spacing; longer ones one spacing (see below), far more than a label shows.
constexpr qsizetype kMaxSpreadClusters = 2048;

struct RunItem {
    qsizetype location = 0;
    qsizetype length = 0;
    QList<QStringView> fields; // after location and length
};

QList<RunItem> textStringBuilderParseList(QStringView list)
{
    QList<RunItem> items;
    for (QStringView record : list.split(u';', Qt::SkipEmptyParts)) {
        const QList<QStringView> parts = record.split(u',');
        RunItem item;
        item.location = String::intValue(parts.value(0));
        item.length = String::intValue(parts.value(1));
        item.fields = parts.mid(2);
        items.append(item);
    }
    return items;
}

// Name fields may hold commas: everything from `from` on.
QString joinTail(const QList<QStringView> &fields, qsizetype from)
{
    QStringList parts;
    for (qsizetype i = from; i < fields.size(); ++i)
        parts.append(fields.at(i).toString());
    return parts.join(u',');
}

bool flagField(const RunItem &item, qsizetype index)
{
    return index < item.fields.size() && String::intValue(item.fields.at(index)) != 0;
}

bool isInterfaceFontName(const QString &name)
{
    return name.isEmpty() || name == TextStyleHelper::systemFontName() || name == TextStyleHelper::pingFangFontName()
        || name.startsWith(QLatin1String("PingFang")) || name.startsWith(QLatin1String(".PingFang"))
        || name.startsWith(QLatin1String(".SF"));
}

// A run after the vertical mapping, clipped to the text; nothing when it
// starts past the end.
std::optional<TextRange> placeRun(qsizetype location, qsizetype length, bool mapVertical, qsizetype textLength)
{
    if (mapVertical) {
        location *= 2;
        length = 2 * length - 1;
    }
    if (location < 0 || length <= 0 || location >= textLength)
        return std::nullopt;
    if (location + length > textLength)
        length = textLength - location;
    return TextRange{location, length};
}

void setFontOnFormat(QTextCharFormat &format, const QFont &font)
{
    format.setFontFamilies(font.families().isEmpty() ? QStringList{font.family()} : font.families());
    format.setFontPointSize(font.pointSizeF());
}

} // namespace

double TextStringBuilder::pointSizeForPixels(double pixelSize)
{
    static const double dpi = qt_defaultDpiY() > 0 ? double(qt_defaultDpiY()) : 96.0;
    return pixelSize * 72.0 / dpi;
}

void TextStringBuilder::setPixelSize(QFont &font, double pixelSize)
{
    font.setPointSizeF(pointSizeForPixels(pixelSize > 0 ? pixelSize : 1));
}

double TextStringBuilder::pixelSize(const QFont &font)
{
    return font.pointSizeF() / pointSizeForPixels(1);
}

double TextStringBuilder::pixelSizeAt(const AttributedText &text, qsizetype position)
{
    if (text.isEmpty())
        return pixelSize(text.font());
    return pixelSize(text.fontAt(position));
}

QFont TextStringBuilder::fontNamed(const QString &name, double pixelSize, bool *found)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    bool known = true;
    if (!isInterfaceFontName(name)) {
        if (Font::hasFamily(name))
            font.setFamilies(QStringList{name});
        else
            known = false;
    }
    if (found)
        *found = known;
    setPixelSize(font, pixelSize);
    return font;
}

AttributedText TextStringBuilder::stringWithString(const QString &string, const QString &fontName, double fontHeight,
                                                   quint64 fontStyle, double width, double height,
                                                   qint64 horAlignment, int verAlignment, bool isAutoSize,
                                                   bool isDrawBardCode, double charSpace, double lineSpace,
                                                   const QColor &textColor, const QString &textFormat,
                                                   qint64 kvparagraphStyle, double indentWidth, bool verDisplay)
{
    return stringWithString(string, fontName, fontHeight, fontStyle, width, height, horAlignment, verAlignment,
                            isAutoSize, isDrawBardCode, charSpace, lineSpace, textColor, textFormat,
                            kvparagraphStyle, indentWidth, verDisplay, editedTextIsEditing());
}

AttributedText TextStringBuilder::stringWithString(const QString &string, const QString &fontName, double fontHeight,
                                                   quint64 fontStyle, double width, double height,
                                                   qint64 horAlignment, int verAlignment, bool isAutoSize,
                                                   bool isDrawBardCode, double charSpace, double lineSpace,
                                                   const QColor &textColor, const QString &textFormat,
                                                   qint64 kvparagraphStyle, double indentWidth, bool verDisplay,
                                                   bool editedTextIsEditing)
{
    Q_UNUSED(verAlignment);
    Q_UNUSED(isDrawBardCode);
    Q_UNUSED(textColor); // bold is the bold face here, not a stroke in the text colour

    QString styleList = textFormat;
    QString sizeList;
    QString nameList;
    if (!textFormat.isEmpty() && textFormat.contains(u'&')) {
        const QStringList parts = textFormat.split(u'&');
        styleList = parts.value(0);
        sizeList = parts.value(1);
        nameList = parts.value(2);
    }

    const QFont base = fontNamed(fontName, fontHeight);
    AttributedText out(string, base);
    const qsizetype length = string.size();

    // Vertical text has a line break after every character, so positions of
    // the unsplit text double (not while the editor shows the unsplit text).
    const bool mapVertical = verDisplay && !editedTextIsEditing && string.contains(u'\n')
        && string.split(u'\n').size() >= 4;

    for (const RunItem &item : textStringBuilderParseList(styleList)) {
        const auto range = placeRun(item.location, item.length, mapVertical, length);
        if (!range)
            continue;
        QTextCharFormat f;
        if (flagField(item, 0) && !(fontStyle & Bold))
            f.setFontWeight(QFont::Bold);
        if (flagField(item, 1) && !(fontStyle & Underline))
            f.setFontUnderline(true);
        if (flagField(item, 2) && !(fontStyle & Italic))
            f.setFontItalic(true);
        if (!f.properties().isEmpty())
            out.addAttributes(*range, f);
    }

    if (sizeList.size() >= 4 && !isAutoSize) {
        for (const RunItem &item : textStringBuilderParseList(sizeList)) {
            const auto range = placeRun(item.location, item.length, mapVertical, length);
            if (!range || range->length > kMaxSizeRunLength)
                continue;
            const double size = String::doubleValue(item.fields.value(0));
            QTextCharFormat f;
            setFontOnFormat(f, fontNamed(joinTail(item.fields, 1), size));
            out.addAttributes(*range, f);
        }
    } else if (!nameList.isEmpty()) {
        for (const RunItem &item : textStringBuilderParseList(nameList)) {
            const QString name = joinTail(item.fields, 0);
            if (name == TextStyleHelper::systemFontName())
                continue;
            const auto range = placeRun(item.location, item.length, mapVertical, length);
            if (!range || range->length > kMaxSizeRunLength)
                continue;
            QTextCharFormat f;
            setFontOnFormat(f, fontNamed(name, fontHeight));
            out.addAttributes(*range, f);
        }
    }

    if (length > 0) {
        QTextCharFormat whole;
        if (fontStyle & Bold)
            whole.setFontWeight(QFont::Bold);
        if (fontStyle & Underline)
            whole.setFontUnderline(true);
        if (fontStyle & Italic)
            whole.setFontItalic(true);
        if (fontStyle & StrikeThrough)
            whole.setFontStrikeOut(true);
        if (!whole.properties().isEmpty())
            out.addAttributes({0, length}, whole);
    }

    AttributedText::Paragraph paragraph;
    paragraph.alignment = int(horAlignment);
    const double indent = fontHeight * indentWidth * 0.5;
    if (kvparagraphStyle == 1)
        paragraph.firstLineHeadIndent = indent;
    else if (kvparagraphStyle == 2)
        paragraph.headIndent = indent;

    if (length > 0 && charSpace != 0) {
        QTextCharFormat kern;
        kern.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        kern.setFontLetterSpacing(charSpace);
        out.addAttributes({0, length - 1}, kern);
    }

    if (horAlignment == 3) {
        paragraph.alignment = 2;
        // One segment per character cluster; a line break belongs to the
        // cluster before it (as a zero-width frame breaks the lines).
        QList<TextRange> segments;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, string);
        qsizetype start = 0;
        for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
            const TextRange cluster{start, next - start};
            const bool isBreak = string.mid(start, next - start) == QLatin1String("\n");
            if (isBreak && !segments.isEmpty() && !string.mid(segments.last().location, segments.last().length).endsWith(u'\n'))
                segments.last().length += cluster.length;
            else
                segments.append(cluster);
            start = next;
        }
        const qsizetype n = segments.size();
        if (n > kMaxSpreadClusters) {
            // Each cluster's spacing is |c - w| with c = (width - 10) / n,
            // which is almost its own width w in a text this long: the
            // width itself, in one range. A range per cluster would have
            // the layout split and shape its text at every cluster.
            QTextCharFormat doubled;
            doubled.setFontLetterSpacingType(QFont::PercentageSpacing);
            doubled.setFontLetterSpacing(200);
            out.addAttributes({0, length}, doubled);
            segments.clear();
        }
        // Each distinct cluster is measured once, and neighbours with the
        // same spacing get it in one range, so a long text costs its length.
        QHash<QString, double> widths;
        TextRange pending{0, 0};
        double pendingSpacing = 0;
        QList<AttributedText::FormatRange> kerns;
        // One format per spacing, shared by its ranges.
        QHash<double, QTextCharFormat> kernOf;
        auto flush = [&] {
            if (pending.length == 0)
                return;
            auto known = kernOf.constFind(pendingSpacing);
            if (known == kernOf.cend()) {
                QTextCharFormat kern;
                kern.setFontLetterSpacingType(QFont::AbsoluteSpacing);
                kern.setFontLetterSpacing(pendingSpacing);
                known = kernOf.insert(pendingSpacing, kern);
            }
            kerns.append({pending, *known});
            pending = {0, 0};
        };
        for (const TextRange &segment : std::as_const(segments)) {
            if (segment.length == 0)
                continue;
            QString piece = string.mid(segment.location, segment.length);
            piece.remove(u'\n');
            auto known = widths.constFind(piece);
            if (known == widths.cend())
                known = widths.insert(piece, String::sizeWithFont(piece, base, QSizeF(width, height)).width());
            const double w = *known;
            if (!(w > 0 && w < width)) {
                flush();
                continue;
            }
            const double spacing = std::abs((width - w * double(n) - 10) / double(n));
            if (pending.length > 0 && (spacing != pendingSpacing || pending.end() != segment.location))
                flush();
            if (pending.length == 0) {
                pending = segment;
                pendingSpacing = spacing;
            } else {
                pending.length += segment.length;
            }
        }
        flush();
        // All at once: one range at a time would cost the text's length each.
        out.addAttributes(kerns);
    }

    if (lineSpace >= 0)
        paragraph.lineSpacing = lineSpace;
    out.setParagraph(paragraph);
    return out;
}
