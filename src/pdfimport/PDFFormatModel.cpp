/*
 * Loads a label-sheet format file into a PDFFormatList. read opens the file and hands its bytes to
 * parse. parse walks the XML tree and turns each field's text into a number with leadingInt or
 * leadingDouble, which read only the leading number and fall back to 0. parse fills formats,
 * entries and selected in the same pass, and selectByTitle later moves the selection by display
 * name.
 */
#include "pdfimport/PDFFormatModel.h"

#include "document/file/DzXML.h"
#include "util/DzLanguage.h"

#include <QFile>
#include <algorithm>
#include <climits>
#include <cmath>

bool PDFFormatList::selectByTitle(const QString &title)
{
    // The loop runs to the end instead of stopping at the first match, and that is what makes the
    // last match win: with matches at 1 and 3, selected becomes 3.
    int found = -1;
    for (int i = 0; i < formats.size(); ++i)
        if (formats.at(i).mmName == title)
            found = i;
    if (found < 0)
        return false;
    selected = found;
    return true;
}

namespace PDFFormatReader {

namespace {

// Returns the first index at or after i that is not whitespace, or text.size() when only
// whitespace is left.
qsizetype skipBlanks(const QString &text, qsizetype i)
{
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

} // namespace

// Reads whitespace, an optional sign and then digits up to the first non-digit: "  -42abc" gives
// -42, while "+" or "" gives 0.
int leadingInt(const QString &text)
{
    qsizetype i = skipBlanks(text, 0);
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        negative = text.at(i++) == u'-';
    qint64 value = 0;
    // The cap at INT_MAX + 1 keeps the qint64 from overflowing however many digits follow. After
    // negation, -(INT_MAX + 1) is exactly INT_MIN, and the clamp turns a positive INT_MAX + 1 into
    // INT_MAX. So "-99999999999" gives INT_MIN and "99999999999" gives INT_MAX.
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        // Absurd values are held at the edge instead of wrapping around.
        if (value > INT_MAX)
            value = qint64(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    return int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
}

double leadingDouble(const QString &text)
{
    const qsizetype start = skipBlanks(text, 0);
    qsizetype i = start;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    // Moves the shared index i past a run of digits and returns how many it skipped, so each call
    // continues where the last one stopped.
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9')
            ++i;
        return i - from;
    };
    qsizetype mantissa = digits();
    if (i < text.size() && text.at(i) == u'.') {
        ++i;
        mantissa += digits();
    }
    // With no digit before or after the point, as in ".", "-" or "e5", there is no number, so the
    // result is 0.
    if (mantissa == 0)
        return 0;
    qsizetype end = i;
    // The exponent counts only if at least one digit follows the e and its sign. "2e" and "2e+x"
    // therefore end at the "2" and read as 2.
    if (i < text.size() && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-'))
            ++i;
        if (digits() > 0)
            end = i;
    }
    const double value = text.mid(start, end - start).toDouble();
    // A prefix too large for a double may convert to a non-finite value, and that value is
    // reported as 0 like unreadable text.
    return std::isfinite(value) ? value : 0;
}

PDFFormatList parse(const QByteArray &xml)
{
    PDFFormatList list;
    DzXML parser;
    const DzXMLElement::Ptr root = parser.elementWithData(xml);
    // Empty or malformed data gives no root and marks the list damaged. A root with no children
    // gives an empty list that is not damaged.
    if (!root) {
        list.damaged = true;
        return list;
    }
    if (root->children().isEmpty())
        return list;
    // Only the root's first child is read as the list; any later children of the root are ignored.
    const DzXMLElement::Ptr formatList = root->children().first();
    for (const DzXMLElement::Ptr &formatElement : formatList->children()) {
        PDFFormatModel f;
        // Holds the index this format will get (formats.size() before the append below) once per
        // mmName element, so a format with two mmName elements is listed twice in entries.
        QList<int> entriesOfThis;
        // Field names not matched below are skipped, and the match is exact and case-sensitive.
        for (const DzXMLElement::Ptr &field : formatElement->children()) {
            const QString &key = field->name();
            // A field without text reads as an empty string, which leadingInt and leadingDouble
            // turn into 0.
            const QString value = field->text().value_or(QString());
            if (key == QLatin1String("Name"))
                f.name = value;
            else if (key == QLatin1String("mmName")) {
                f.mmName = DzLanguage::stringForKey(value);
                entriesOfThis << int(list.formats.size());
            } else if (key == QLatin1String("PageOffsetX"))
                f.pageOffsetX = leadingInt(value);
            else if (key == QLatin1String("PageOffsetY"))
                f.pageOffsetY = leadingInt(value);
            else if (key == QLatin1String("X"))
                f.x = leadingInt(value);
            else if (key == QLatin1String("Y"))
                f.y = leadingInt(value);
            else if (key == QLatin1String("Width"))
                f.width = leadingInt(value);
            else if (key == QLatin1String("Height"))
                f.height = leadingInt(value);
            else if (key == QLatin1String("OffsetX"))
                f.offsetX = leadingInt(value);
            else if (key == QLatin1String("OffsetY"))
                f.offsetY = leadingInt(value);
            else if (key == QLatin1String("VerticalCount"))
                f.verticalCount = leadingInt(value);
            else if (key == QLatin1String("HorizontalCount"))
                f.horizontalCount = leadingInt(value);
            else if (key == QLatin1String("PaperWidth"))
                f.paperWidth = float(leadingDouble(value));
            else if (key == QLatin1String("PaperHeight"))
                f.paperHeight = float(leadingDouble(value));
        }
        // Set only once, at the first format with any mmName. If format 0 has none and format 1
        // has one, selected is 1.
        if (list.selected < 0 && !entriesOfThis.isEmpty())
            list.selected = int(list.formats.size());
        list.entries << entriesOfThis;
        list.formats << f;
    }
    return list;
}

PDFFormatList read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened is marked damaged in the same way as bad XML.
    if (!file.open(QIODevice::ReadOnly)) {
        PDFFormatList list;
        list.damaged = true;
        return list;
    }
    return parse(file.readAll());
}

} // namespace PDFFormatReader
