/*
 * Writes small PDF files byte by byte for tests. build numbers objects in a fixed layout:
 * catalogue 1, page tree 2, page i at 3+2i with its content at 4+2i. After those come an optional
 * font, then the outline root and items, then an optional labels tree. fileOf then writes them out
 * with a cross-reference table, whose offsets can be shifted, and a trailer. Raw Document fields
 * such as kids, mediaBox, entries, catalogue and idArray are pasted in as given, replacing or
 * extending the generated text. The public functions are thin entry points plus helpers that make
 * content-stream snippets.
 */
#include "support/pdf/MiniPdf.h"

#include <QStringList>
#include <algorithm>

namespace MiniPdf {
namespace {

QByteArray number(double v)
{
    // Always three decimals, so 595 becomes "595.000".
    return QByteArray::number(v, 'f', 3);
}

// PDF text string: UTF-16BE with a byte-order mark, hex-encoded.
QByteArray textString(const QString &s)
{
    // The byte-order mark comes first, then each UTF-16 code unit high byte first; "A" becomes
    // <feff0041>.
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : s) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex() + '>';
}

// Writes the outline items under `parent` as objects from `next` on;
// returns the first and last child's numbers.
std::pair<int, int> outlineObjects(const QList<OutlineItem> &items, int parent, int &next,
                                   QList<std::pair<int, QByteArray>> &out)
{
    // All siblings get numbers before any child is written, so Prev and Next can point at later
    // siblings. With one page, the font is 5 and the outline root is 6; two top items take 7 and
    // 8, and the first item's children take 9 onward.
    QList<int> numbers;
    for (qsizetype i = 0; i < items.size(); ++i)
        numbers << next++;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const OutlineItem &item = items[i];
        QByteArray o = "<< /Title " + textString(item.title) + " /Parent " + QByteArray::number(parent) + " 0 R";
        if (i > 0)
            o += " /Prev " + QByteArray::number(numbers[i - 1]) + " 0 R";
        if (i + 1 < items.size())
            o += " /Next " + QByteArray::number(numbers[i + 1]) + " 0 R";
        // A page index n points at page object 3+2n; a negative index leaves out the destination.
        if (item.page >= 0)
            o += " /Dest [" + QByteArray::number(3 + 2 * item.page) + " 0 R /Fit]";
        if (!item.action.isEmpty())
            o += " /A " + item.action;
        if (!item.children.isEmpty()) {
            const auto [first, last] = outlineObjects(item.children, numbers[i], next, out);
            // Count is the number of direct children only.
            o += " /First " + QByteArray::number(first) + " 0 R /Last " + QByteArray::number(last) + " 0 R /Count " +
                 QByteArray::number(item.children.size());
        }
        // Children are appended before their parent, so the list is out of number order until
        // build sorts it.
        out << std::pair{numbers[i], o + " >>"};
    }
    // value() gives 0 for an empty list.
    return {numbers.value(0), numbers.value(numbers.size() - 1)};
}

// Object n is written from objects[n-1], and each offset is recorded just before the object.
// offsetShift changes only the table entries, not startxref.
QByteArray fileOf(const QList<QByteArray> &objects, qint64 offsetShift, const QByteArray &idArray)
{
    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qint64> offsets;
    for (int n = 0; n < objects.size(); ++n) {
        offsets << out.size();
        out += QByteArray::number(n + 1) + " 0 obj\n" + objects[n] + "\nendobj\n";
    }
    const qint64 xref = out.size();
    // Entry 0 is the required free head; every offset is padded to ten digits.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qint64 o : offsets)
        out += QByteArray::number(o + offsetShift).rightJustified(10, '0') + " 00000 n \n";
    QByteArray trailer = "<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R";
    if (!idArray.isEmpty())
        trailer += " /ID " + idArray;
    out += "trailer\n" + trailer + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

QByteArray build(const Document &document, qint64 offsetShift)
{
    QList<QByteArray> objects; // object n is objects[n - 1]
    const int pageCount = int(document.pages.size());
    // 1 catalogue, 2 page tree, then per page: page and content; then the
    // font and the outline.
    const int font = 3 + 2 * pageCount;
    QByteArray kids;
    for (int i = 0; i < pageCount; ++i)
        kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    // A raw kids string replaces the generated list, but Count still reports the real page count.
    if (!document.kids.isEmpty())
        kids = document.kids;
    QByteArray catalogue = "<< /Type /Catalog /Pages 2 0 R";
    // Self-holding labels skip this inline form and get their own object at the end.
    if (!document.labels.isEmpty() && !document.selfHoldingLabels) {
        catalogue += " /PageLabels << /Nums [";
        for (const LabelRange &r : document.labels) {
            catalogue += ' ' + QByteArray::number(r.start) + " <<";
            if (!r.style.isEmpty())
                catalogue += " /S /" + r.style;
            if (!r.prefix.isEmpty())
                catalogue += " /P " + textString(r.prefix);
            if (r.startNumber != 0)
                catalogue += " /St " + QByteArray::number(r.startNumber);
            catalogue += " >>";
        }
        catalogue += " ] >>";
    }
    if (!document.language.isEmpty())
        catalogue += " /Lang " + textString(document.language);
    // The outline root is always font+1, and the font object is written whenever an outline
    // exists, so that number stays valid.
    if (!document.outline.isEmpty())
        catalogue += " /Outlines " + QByteArray::number(font + 1) + " 0 R";
    if (!document.catalogue.isEmpty())
        catalogue += ' ' + document.catalogue;
    catalogue += " >>";
    objects << catalogue;
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>";
    bool anyText = false;
    for (int i = 0; i < pageCount; ++i) {
        const Page &p = document.pages[i];
        const QByteArray box = p.mediaBox.isEmpty()
                                   ? "[0 0 " + number(p.size.width()) + ' ' + number(p.size.height()) + ']'
                                   : p.mediaBox;
        QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox " + box;
        if (p.rotate != 0)
            page += " /Rotate " + QByteArray::number(p.rotate);
        if (!p.entries.isEmpty())
            page += ' ' + p.entries;
        const QByteArray resources =
            p.text ? "<< /Font << /F1 " + QByteArray::number(font) + " 0 R >> >>" : QByteArray("<< >>");
        anyText = anyText || p.text;
        page += " /Contents " + QByteArray::number(4 + 2 * i) + " 0 R /Resources " + resources + " >>";
        objects << page;
        // qCompress puts the length before the zlib stream.
        const QByteArray content = p.deflated ? qCompress(p.content, 9).mid(4) : p.content;
        objects << "<< /Length " + QByteArray::number(content.size()) + (p.deflated ? " /Filter /FlateDecode" : "")
                       + " >>\nstream\n" + content + "\nendstream";
    }
    if (anyText || !document.outline.isEmpty())
        objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
    if (!document.outline.isEmpty()) {
        const int root = font + 1;
        int next = root + 1;
        QList<std::pair<int, QByteArray>> items;
        const auto [first, last] = outlineObjects(document.outline, root, next, items);
        // Sorting by object number puts items where fileOf's positional numbering expects them.
        std::sort(items.begin(), items.end());
        objects << "<< /Type /Outlines /First " + QByteArray::number(first) + " 0 R /Last " +
                       QByteArray::number(last) + " 0 R /Count " + QByteArray::number(document.outline.size()) + " >>";
        for (const auto &item : items)
            objects << item.second;
    }
    if (document.selfHoldingLabels) {
        // The labels tree is the last object; the catalogue names it.
        const QByteArray labels = QByteArray::number(objects.size() + 1) + " 0 R";
        objects << "<< /Kids [" + labels + "] >>";
        // Inserts before the catalogue's closing " >>", the last three bytes.
        objects[0].insert(objects[0].size() - 3, " /PageLabels " + labels);
    }

    return fileOf(objects, offsetShift, document.idArray);
}

} // namespace

QByteArray write(const Document &document)
{
    return build(document, 0);
}

QByteArray shiftedTable(const Document &document)
{
    // Every table offset points 7 bytes past its object.
    return build(document, 7);
}

QByteArray writeObjects(const QList<QByteArray> &objects)
{
    return fileOf(objects, 0, {});
}

// Turns a top-down y into PDF's bottom-up y: x 10, y 20, side 5 on a 100-high page gives "0 g
// 10.000 75.000 5.000 5.000 re f".
QByteArray square(double x, double y, double side, double pageHeight)
{
    return "0 g " + number(x) + ' ' + number(pageHeight - y - side) + ' ' + number(side) + ' ' + number(side) +
           " re f\n";
}

// Parentheses and backslashes are escaped for a literal string. Unlike square, y is used bottom-up
// as given.
QByteArray textLine(double x, double y, double size, const QByteArray &text)
{
    QByteArray escaped;
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return "BT /F1 " + number(size) + " Tf " + number(x) + ' ' + number(y) + " Td (" + escaped + ") Tj ET\n";
}

QByteArray unrepairable()
{
    // A fixed file holding only object 4, while its table, trailer and startxref describe other
    // positions and a root object 1 that does not exist.
    return "%PDF-1.4\n"
           "4 0 obj\n<< /Length 3 >>\nstream\nabc\nendstream\nendobj\n"
           "xref\n0 2\n0000000000 65535 f \n0000099999 00000 n \n"
           "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n88888\n%%EOF\n";
}

} // namespace MiniPdf
