/*
 * Builds the batch-print test label and its data. csv writes a header and a number of generated
 * records, rows splits that text back into fields, make places three texts, a barcode and a QR
 * code on a 100 × 50 mm label and fills them from the first record, and showRecord writes a row's
 * values into the label's elements. showRecord walks the children in order, so the three texts
 * take fields 0, 1 and 2 in the order make added them.
 */
#include "BatchLabel.h"

#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "elements/WdBarcode.h"
#include "elements/WdQRCode.h"
#include "elements/WdText.h"

namespace BatchLabel {

namespace {

// The same rectangle goes in as rect and tranRect before the element is added and marked as
// created.
template <class T>
std::shared_ptr<T> place(WdLabel &label, double x, double y, double w, double h)
{
    auto e = std::make_shared<T>();
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    e->setRect(r);
    e->setTranRect(r);
    label.addChild(e, true);
    e->setIsCreated(true);
    return e;
}

// fontMM is the font height in millimetres; auto size is off, so the box keeps its size.
void text(WdLabel &label, double x, double y, double w, double h, double fontMM)
{
    auto t = place<WdText>(label, x, y, w, h);
    t->setFontName(QStringLiteral("DejaVu Sans"));
    t->setFontHeight(fontMM);
    t->setIsAutoSize(false);
}

} // namespace

// Record 1 begins "Customer 1,2 Long Road,Rivertown 10001,ITEM000001": street 1 + 1 % 97, town
// 10000 + 1 % 89999, item number padded to six digits.
QString csv(int records)
{
    QString out = QStringLiteral("name,street,town,item,link\n");
    for (int i = 1; i <= records; ++i)
        out += QStringLiteral("Customer %1,%2 Long Road,Rivertown %3,ITEM%4,https://example.com/o/%1\n")
                   .arg(i)
                   .arg(1 + i % 97)
                   .arg(10000 + i % 89999)
                   .arg(i, 6, 10, QLatin1Char('0'));
    return out;
}

// Empty lines are skipped and the first line, the header, is dropped; fields split at every comma,
// quotes not taken into account.
QList<QStringList> rows(const QString &csv)
{
    QList<QStringList> out;
    const QStringList lines = csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i)
        out.append(lines.at(i).split(QLatin1Char(',')));
    return out;
}

std::unique_ptr<WdLabel> make(int records)
{
    auto label = WdLabel::initWithName(QStringLiteral("Batch"), QStringLiteral("100x50"), 100, 50, 0, 0, false);
    text(*label, 3, 3, 60, 7, 5);
    text(*label, 3, 11, 60, 6, 4);
    text(*label, 3, 18, 60, 6, 4);
    auto bars = place<WdBarcode>(*label, 3, 27, 60, 20);
    bars->setEncodeMode(0);
    auto qr = place<WdQRCode>(*label, 70, 8, 26, 26);
    qr->setQrCodeType(0);
    qr->setEncodingType(0);
    label->setMaxPageNumber(records);
    const QList<QStringList> first = rows(csv(1));
    // The first record of a one-record csv is identical to the first record of any longer one.
    showRecord(*label, first.value(0));
    return label;
}

QString code39Text(const QStringList &row) { return row.value(3); }
QString qrText(const QStringList &row) { return row.value(4); }

// A missing field reads as an empty string, so a short row leaves the later texts empty; the
// barcode takes field 3 and the QR code field 4.
void showRecord(WdLabel &label, const QStringList &row)
{
    int textIndex = 0;
    for (const auto &e : label.children_()) {
        if (auto *code = qobject_cast<WdBarcode *>(e.get()))
            code->setContent(code39Text(row));
        else if (auto *qr = qobject_cast<WdQRCode *>(e.get()))
            qr->setTextContent(qrText(row));
        else if (auto *t = qobject_cast<WdText *>(e.get()))
            t->setContent(row.value(textIndex++));
    }
}

} // namespace BatchLabel
