/*
 * Converts between a data-bound text with placeholders and the style run lists stored beside it.
 * The stored form is three ';'-separated run lists joined by '&': bold, underline and italic
 * flags; size with font name; and font name alone. makeTextStorageWithTextDataFormat builds an
 * AttributedText in which each placeholder becomes a tag titled with its cell value, then lays the
 * parsed lists onto it through getTextViewAttributeBy. The featch functions walk such a storage
 * back into lists, counting positions per placeholder or per shown title, and makeTextFormatWith
 * chains the two. parseTextFormat reports each placeholder's position in all three countings.
 */
#include "elements/TextStyleHelper.h"

#include "elements/DataPlaceholder.h"
#include "platform/NumberText.h"
#include "util/FontExt.h"

#include <QRegularExpression>

namespace {

// Base font sizes: kStorageFontSize for a built storage, kStylingFontSize for the styled text
// whose runs are copied onto it.
constexpr double kStorageFontSize = 93;
constexpr double kStylingFontSize = 66;

// The family the run lists write for a run's font.
QString listFontName(const QString &family)
{
    // PingFang is listed under the system font's name, so both read back as the system font.
    if (family == TextStyleHelper::pingFangFontName())
        return TextStyleHelper::systemFontName();
    return family;
}

bool isSystemFont(const QString &family)
{
    return family == TextStyleHelper::systemFontName();
}

// The three attribute-run walks share the position rule: placeholder
// positions count a tag as one character, shown positions as its title.
// (A tag's item in placeholder positions covers the tag alone; were it as
// long as the title, reapplying the list would style the characters after
// the tag as well.)
template <class Item>
QString walkRuns(bool isExcel, const AttributedText &text, Item item)
{
    QString out;
    qint64 titles = 0; // T: title lengths of the tags passed
    qint64 tags = 0;   // K: tags passed
    for (const AttributedText::Run &run : text.runs()) {
        const bool tag = AttributedText::isTag(run.format);
        const QString title = tag ? AttributedText::tagTitle(run.format) : QString();
        // In shown positions a tag spans the length of its title; in Excel positions it spans one
        // character.
        const qsizetype length = tag && !isExcel ? title.size() : run.length;
        // Shown position = storage position + T - K: after a tag titled "Alice" at storage
        // position 3, the next run, at storage position 4, sits at shown position 4 + 5 - 1 = 8.
        const qint32 location = isExcel ? qint32(run.location) : qint32(run.location + titles - tags);
        item(out, run, location, length);
        // The counters grow only after the item is written, so a tag's own location does not
        // include its own title.
        if (tag) {
            titles += title.size();
            tags += 1;
        }
    }
    return out;
}

struct Item {
    qsizetype location = 0;
    qsizetype length = 0;
    QList<QStringView> fields; // after location and length
};

// The items of one run list; items with fewer than `minFields` fields are skipped.
QList<Item> parseList(QStringView list, int minFields)
{
    QList<Item> items;
    // Empty records, such as the one after a trailing ';', are dropped.
    for (QStringView record : list.split(u';', Qt::SkipEmptyParts)) {
        const QList<QStringView> parts = record.split(u',');
        // A record that is too short is skipped whole rather than read in part; `minFields`
        // includes location and length.
        if (parts.size() < minFields)
            continue;
        Item item;
        item.location = String::intValue(parts.at(0));
        item.length = String::intValue(parts.at(1));
        item.fields = parts.mid(2);
        items.append(item);
    }
    return items;
}

// A name field may itself hold commas: everything after the fixed fields.
QString joinedTail(const QList<QStringView> &fields, qsizetype from)
{
    QStringList parts;
    for (qsizetype i = from; i < fields.size(); ++i)
        parts.append(fields.at(i).toString());
    // A font name such as "A, B", split at its comma into "A" and " B", is joined back into "A,
    // B".
    return parts.join(u',');
}

QStringList splitLists(const QString &lists)
{
    QStringList parts = lists.split(u'&');
    // Missing lists are padded as empty so that indexes 0 to 2 always exist: "x" gives "x", "",
    // "".
    while (parts.size() < 3)
        parts.append(QString());
    return parts;
}

} // namespace

QString TextStyleHelper::systemFontName()
{
    return QStringLiteral(".AppleSystemUIFont");
}

QString TextStyleHelper::pingFangFontName()
{
    return QStringLiteral(".PingFangSC-Regular");
}

QFont TextStyleHelper::defaultFont(double pointSize)
{
    QFont font(systemFontName());
    // Sizes of zero or below fall back to 1 point, since QFont needs a positive point size.
    font.setPointSizeF(pointSize > 0 ? pointSize : 1);
    return font;
}

QString TextStyleHelper::featchTextFormatByIsExcel(bool isExcel, const AttributedText &textStorage)
{
    return walkRuns(isExcel, textStorage, [](QString &out, const AttributedText::Run &run, qint32 location,
                                             qsizetype length) {
        const bool bold = AttributedText::isBold(run.format);
        const bool underline = AttributedText::isUnderline(run.format);
        const bool italic = AttributedText::isItalic(run.format);
        // Runs with no styling are left out, so a text without styling yields an empty list.
        if (!bold && !underline && !italic)
            return;
        out += QStringLiteral("%1,%2,%3,%4,%5;")
                   .arg(location)
                   .arg(length)
                   .arg(bold ? 1 : 0)
                   .arg(underline ? 1 : 0)
                   .arg(italic ? 1 : 0);
    });
}

QString TextStyleHelper::featchFontSizeFormatByIsExcel(bool isExcel, const AttributedText &textStorage)
{
    return walkRuns(isExcel, textStorage, [&](QString &out, const AttributedText::Run &run, qint32 location,
                                              qsizetype length) {
        // Every run is listed, styled or not, with its size to two decimals, as in
        // "0,5,12.00,Name;".
        out += QStringLiteral("%1,%2,%3,%4;")
                   .arg(location)
                   .arg(length)
                   .arg(QString::number(textStorage.fontPointSizeOf(run), 'f', 2))
                   .arg(listFontName(textStorage.fontFamilyOf(run)));
    });
}

QString TextStyleHelper::featchFontNameFormatByIsExcel(bool isExcel, const AttributedText &textStorage)
{
    return walkRuns(isExcel, textStorage, [&](QString &out, const AttributedText::Run &run, qint32 location,
                                              qsizetype length) {
        const QString family = textStorage.fontFamilyOf(run);
        // Runs in the system font are skipped; when the list is applied, those ranges keep the
        // base font.
        if (isSystemFont(family))
            return;
        out += QStringLiteral("%1,%2,%3;").arg(location).arg(length).arg(listFontName(family));
    });
}

QList<ExcelFormatInfo> TextStyleHelper::parseTextFormat(const QString &textDataFormat)
{
    return parseTextFormat(textDataFormat, editedLabelCells());
}

QList<ExcelFormatInfo> TextStyleHelper::parseTextFormat(const QString &textDataFormat,
                                                        const String::CellLookup &cells)
{
    QList<ExcelFormatInfo> infos;
    quint64 matchedLength = 0; // L
    quint64 passed = 0;        // K
    quint64 contentLength = 0; // C
    for (const DataPlaceholder::Match &m : DataPlaceholder::matches(textDataFormat)) {
        ExcelFormatInfo info;
        info.trueIndex = quint64(m.location);
        info.trueLen = quint64(m.length);
        // Placeholder position = true position, minus the lengths of the placeholders before it,
        // plus one for each: a second placeholder at 12, after a first of length 7, gets 12 - 7 +
        // 1 = 6.
        info.index = info.trueIndex - matchedLength + passed;
        info.len = 1;
        // Shown position = that index, minus the placeholders passed, plus the value lengths
        // passed: with "Alice" as the first value, 6 - 1 + 5 = 10.
        info.showIndex = info.index - passed + contentLength;
        // Without a lookup, or a value for the column, the content stays empty and adds nothing to
        // later shown positions.
        if (cells)
            info.content = cells(m.column, 1).value_or(QString());
        passed += 1;
        matchedLength += info.trueLen;
        contentLength += quint64(info.content.size());
        infos.append(info);
    }
    return infos;
}

AttributedText TextStyleHelper::makeTextStorageWithTextDataFormat(const QString &textDataFormat,
                                                                  const QString &excelTextFormat)
{
    return makeTextStorageWithTextDataFormat(textDataFormat, excelTextFormat, editedLabelCells(),
                                             editedLabelRow());
}

AttributedText TextStyleHelper::makeTextStorageWithTextDataFormat(const QString &textDataFormat,
                                                                  const QString &excelTextFormat,
                                                                  const String::CellLookup &cells, int row)
{
    // Format strings of three characters or fewer, such as the two bare separators of three empty
    // lists, give an empty storage without reading the text.
    if (excelTextFormat.size() <= 3)
        return AttributedText(QString(), defaultFont(kStorageFontSize));

    // One pass over the text: a value is shown by its tag, never parsed again.
    AttributedText storage(QString(), defaultFont(kStorageFontSize));
    // `copied` marks the end of the text already moved into the storage.
    qsizetype copied = 0;
    for (const DataPlaceholder::Match &m : DataPlaceholder::matches(textDataFormat)) {
        storage.append(textDataFormat.mid(copied, m.location - copied));
        // Row `row` supplies the title; a missing lookup or value gives the tag an empty title.
        const QString title = cells ? cells(m.column, row).value_or(QString()) : QString();
        storage.appendTag(title);
        // Copying resumes after the placeholder's full length, so its placeholder text never
        // reaches the storage.
        copied = m.location + m.length;
    }
    storage.append(textDataFormat.mid(copied));

    // The lists are parsed against the storage's own string, and the styled runs are copied back
    // range by range onto the same positions.
    const AttributedText styled = getTextViewAttributeBy(storage.string(), excelTextFormat);
    for (const AttributedText::Run &run : styled.runs())
        storage.addAttributes(run.range(), run.format);
    return storage;
}

QString TextStyleHelper::makeTextFormatWith(const QString &textDataFormat, const QString &excelTextDataFormat)
{
    return makeTextFormatWith(textDataFormat, excelTextDataFormat, editedLabelCells(), editedLabelRow());
}

QString TextStyleHelper::makeTextFormatWith(const QString &textDataFormat, const QString &excelTextDataFormat,
                                            const String::CellLookup &cells, int row)
{
    const QStringList in = splitLists(excelTextDataFormat);
    const AttributedText storage = makeTextStorageWithTextDataFormat(textDataFormat, excelTextDataFormat, cells, row);
    // A list that is empty in the input stays empty; a non-empty one is rebuilt from the storage
    // in shown positions (isExcel false).
    const QString style = in.at(0).isEmpty() ? QString() : featchTextFormatByIsExcel(false, storage);
    const QString size = in.at(1).isEmpty() ? QString() : featchFontSizeFormatByIsExcel(false, storage);
    const QString name = in.at(2).isEmpty() ? QString() : featchFontNameFormatByIsExcel(false, storage);
    // The result keeps the three-part shape, for example "a&&" when only the first list was
    // present.
    return style + u'&' + size + u'&' + name;
}

AttributedText TextStyleHelper::getTextViewAttributeBy(const QString &text, const QString &textFormatAndFontSizeFormat)
{
    const QFont base = defaultFont(kStylingFontSize);
    AttributedText styled(text, base);
    // Every run carries its font, as the drawn text does.
    QTextCharFormat baseFormat;
    baseFormat.setFontFamilies(QStringList{base.family()});
    baseFormat.setFontPointSize(base.pointSizeF());
    // The base family and size cover the whole text first; the lists then override parts of it.
    styled.addAttributes({0, text.size()}, baseFormat);

    const QStringList lists = splitLists(textFormatAndFontSizeFormat);
    // Style records need location, length and three flags; a non-zero flag turns the style on,
    // while zero leaves it unset rather than off.
    for (const Item &item : parseList(lists.at(0), 5)) {
        QTextCharFormat f;
        if (String::intValue(item.fields.at(0)) != 0)
            f.setFontWeight(QFont::Bold);
        if (String::intValue(item.fields.at(1)) != 0)
            f.setFontUnderline(true);
        if (String::intValue(item.fields.at(2)) != 0)
            f.setFontItalic(true);
        styled.addAttributes({item.location, item.length}, f);
    }
    // In size records, a size of 0 or below leaves the size unchanged, and an empty name leaves
    // the family unchanged.
    for (const Item &item : parseList(lists.at(1), 3)) {
        QTextCharFormat f;
        const double size = String::doubleValue(item.fields.at(0));
        if (size > 0)
            f.setFontPointSize(size);
        const QString name = joinedTail(item.fields, 1);
        if (!name.isEmpty())
            f.setFontFamilies(QStringList{name});
        styled.addAttributes({item.location, item.length}, f);
    }
    for (const Item &item : parseList(lists.at(2), 3)) {
        const QString name = joinedTail(item.fields, 0);
        if (name.isEmpty())
            continue;
        QTextCharFormat f;
        f.setFontFamilies(QStringList{name});
        styled.addAttributes({item.location, item.length}, f);
    }
    return styled;
}

AttributedText &TextStyleHelper::fixDrawIsitalicsBy(AttributedText &textStorage)
{
    // The ranges are collected before any change, so the run list is not walked while it is being
    // modified.
    QList<TextRange> ranges;
    for (const AttributedText::Run &run : textStorage.runs())
        if (AttributedText::isItalic(run.format))
            ranges.append(run.range());
    for (const TextRange &range : ranges) {
        // The italic face is chosen from the font at the start of the run and applied to the whole
        // run.
        const QFont italic = Font::getItalicFont(textStorage.fontAt(range.location));
        QTextCharFormat f;
        // FontPropertiesSpecifiedOnly carries only the properties the italic font sets, leaving
        // the run's other properties as they were.
        f.setFont(italic, QTextCharFormat::FontPropertiesSpecifiedOnly);
        // Families without an italic face are slanted when drawn.
        f.setFontItalic(true);
        textStorage.addAttributes(range, f);
    }
    return textStorage;
}
