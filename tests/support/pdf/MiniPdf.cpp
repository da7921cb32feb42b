#include "support/pdf/MiniPdf.h"

#include <QStringList>

namespace MiniPdf {
namespace {

QByteArray number(double v)
{
    return QByteArray::number(v, 'f', 3);
}

// PDF text string: UTF-16BE with a byte-order mark, hex-encoded.
QByteArray textString(const QString &s)
{
    QByteArray bytes("\xFE\xFF", 2);
    for (QChar c : s) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xFF));
    }
    return '<' + bytes.toHex() + '>';
}

QByteArray build(const Document &document, qint64 offsetShift)
{
    QList<QByteArray> objects; // object n is objects[n - 1]
    const int pageCount = int(document.pages.size());
    // 1 catalogue, 2 page tree, then per page: page and content.
    QByteArray kids;
    for (int i = 0; i < pageCount; ++i)
        kids += QByteArray::number(3 + 2 * i) + " 0 R ";
    if (!document.kids.isEmpty())
        kids = document.kids;
    QByteArray catalogue = "<< /Type /Catalog /Pages 2 0 R";
    // The labels tree, when it holds itself, is the last object.
    const int labelsObject = 3 + 2 * pageCount;
    if (document.selfHoldingLabels) {
        catalogue += " /PageLabels " + QByteArray::number(labelsObject) + " 0 R";
    } else if (!document.labels.isEmpty()) {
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
    catalogue += " >>";
    objects << catalogue;
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>";
    for (int i = 0; i < pageCount; ++i) {
        const Page &p = document.pages[i];
        const QByteArray box = p.mediaBox.isEmpty()
                                   ? "[0 0 " + number(p.size.width()) + ' ' + number(p.size.height()) + ']'
                                   : p.mediaBox;
        QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox " + box;
        if (p.rotate != 0)
            page += " /Rotate " + QByteArray::number(p.rotate);
        page += " /Contents " + QByteArray::number(4 + 2 * i) + " 0 R /Resources << >> >>";
        objects << page;
        // qCompress puts the length before the zlib stream.
        const QByteArray content = p.deflated ? qCompress(p.content, 9).mid(4) : p.content;
        objects << "<< /Length " + QByteArray::number(content.size()) + (p.deflated ? " /Filter /FlateDecode" : "")
                       + " >>\nstream\n" + content + "\nendstream";
    }
    if (document.selfHoldingLabels)
        objects << "<< /Kids [" + QByteArray::number(labelsObject) + " 0 R] >>";

    QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qint64> offsets;
    for (int n = 0; n < objects.size(); ++n) {
        offsets << out.size();
        out += QByteArray::number(n + 1) + " 0 obj\n" + objects[n] + "\nendobj\n";
    }
    const qint64 xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qint64 o : offsets)
        out += QByteArray::number(o + offsetShift).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

QByteArray write(const Document &document)
{
    return build(document, 0);
}

QByteArray shiftedTable(const Document &document)
{
    return build(document, 7);
}

QByteArray square(double x, double y, double side, double pageHeight)
{
    return "0 g " + number(x) + ' ' + number(pageHeight - y - side) + ' ' + number(side) + ' ' + number(side) +
           " re f\n";
}

QByteArray unrepairable()
{
    return "%PDF-1.4\n"
           "4 0 obj\n<< /Length 3 >>\nstream\nabc\nendstream\nendobj\n"
           "xref\n0 2\n0000000000 65535 f \n0000099999 00000 n \n"
           "trailer\n<< /Size 2 /Root 1 0 R >>\nstartxref\n88888\n%%EOF\n";
}

} // namespace MiniPdf
