// A label holding one element of every kind (but the address element), with values other than the
// defaults: written, read back and written again, it gives the same bytes.

#include "document/WdLabel.h"
#include "document/settings/SLApply.h"
#include "document/settings/SLTable.h"
#include "elements/WdBarcode.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "elements/WdImage.h"
#include "elements/WdLine.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "util/ImageExt.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Gives the element a fresh group identifier and the box in mm, with rect and tranRect as one
// object. The box is set before addChild, and the element is marked created only after adoption.
template <class T>
std::shared_ptr<T> added(WdLabel &label, std::shared_ptr<T> element, const QRectF &box)
{
    element->setGroupID(WdRectObject::makeGroupID());
    element->setRect(WdRect::rectWithX(box.x(), box.y(), box.width(), box.height()));
    element->setTranRect(element->rect());
    label.addChild(element, true);
    element->setIsCreated(true);
    return element;
}

// Elements of exactly that class (counters and dates are texts too).
template <class T>
int countOf(const WdLabel &label)
{
    int n = 0;
    for (const auto &child : label.children_())
        n += child && child->metaObject() == &T::staticMetaObject ? 1 : 0;
    return n;
}

// Writes the text as UTF-8 to path, replacing any file already there, then reads a label into
// *back. Returns the reader's error text, or an empty string without touching *back when the file
// cannot be opened.
QString writeAndRead(const QString &text, const QString &path, std::unique_ptr<WdLabel> *back)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(text.toUtf8());
    file.close();
    QString error;
    *back = WdLabel::initWithPath(path, &error);
    return error;
}

// The lines where two texts differ, for a readable failure.
std::string differences(const QString &a, const QString &b)
{
    // Splits on CRLF. QStringList::value gives an empty string past the end, so extra lines on
    // either side show up against an empty line.
    const QStringList la = a.split(u"\r\n"_qs), lb = b.split(u"\r\n"_qs);
    std::string out;
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        if (la.value(i) != lb.value(i))
            out += "line " + std::to_string(i + 1) + ": " + la.value(i).toStdString() + " | " + lb.value(i).toStdString() + "\n";
    }
    return out;
}

} // namespace

TEST(TableEveryKindRoundTrip, LabelWithEveryKindWritesTheSameBytesAfterReading)
{
    // Every run gets a fresh home directory, and both label files are written into it.
    const QString home = TestEnv::freshHome();
    std::unique_ptr<WdLabel> label
        = WdLabel::initWithName(QStringLiteral("All"), QStringLiteral("S"), 100, 80, 0, 0, false);
    // The label under edit is registered in MenuHelper before any element is added, switched to
    // each label read back, and cleared at the end.
    MenuHelper::shared().setEditLabel(label.get());

    const auto text = added(*label, std::make_shared<WdText>(), QRectF(2, 2, 30, 8));
    // The &, < and > characters and the newline exercise escaping in the written text.
    text->setContent(u"Fish & <chips>\nline two"_qs);
    text->setFontStyleIsBlod(true);
    text->setHorAlignment(WdFontObject::Right);
    text->setTextColor(u"#112233"_qs);
    text->setCharSpace(0.5);
    text->setBorderDisplay(true);

    const auto barcode = added(*label, std::make_shared<WdBarcode>(), QRectF(2, 12, 40, 12));
    barcode->setEncodeMode(1);
    barcode->setContent(u"ABC-123"_qs);
    barcode->setHidenText(true);

    const auto qr = added(*label, std::make_shared<WdQRCode>(), QRectF(50, 2, 15, 15));
    qr->setQrCodeType(1);
    qr->setPhoneContent(u"+49 30 1234"_qs);
    qr->setEncodingType(2);

    // A solid 6×4 image, stored as base64 content with an effect set.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(qRgb(200, 20, 40));
    const auto image = added(*label, std::make_shared<WdImage>(), QRectF(70, 2, 12, 8));
    image->setContent(Image::toBase64(picture));
    image->setImageEffect(1);

    const auto line = added(*label, std::make_shared<WdLine>(), QRectF(2, 30, 40, 0.5));
    line->setLineWidth(0.8);
    line->setBorderColor(u"#00ff00"_qs);
    line->setLineType(2);

    const auto shape = added(*label, std::make_shared<WdRectangle>(), QRectF(50, 30, 20, 10));
    shape->setRectangleType(WdRectangle::Diamond);
    shape->setBgAlpha(1);
    shape->setFillColor(u"#abcdef"_qs);
    shape->setIsLocked(true);

    // The table is built through SLApply from panel settings, not through added. Group 1,1,1,2 is
    // read as row, column, row, column, so it merges columns 1 to 2 of row 1.
    auto table = std::make_shared<WdTable>();
    SLTable tableSettings;
    tableSettings.setRows(2);
    tableSettings.setCols(3);
    tableSettings.setRowHeight(6);
    tableSettings.setColWidth(9.5f);
    tableSettings.setLineWidth(0.5);
    tableSettings.setBorderColor(u"#0000ff"_qs);
    SLApply::table(tableSettings, *table);
    table->setGroupID(WdRectObject::makeGroupID());
    label->addChild(table, true);
    table->setIsCreated(true);
    table->setGroup(u"1,1,1,2"_qs);
    // The merged cell and an italic cell at (2,3) must both survive the two reads.
    table->cellWithRow(1, 1)->setContent(u"merged"_qs);
    table->cellWithRow(2, 3)->setContent(u"x"_qs);
    table->cellWithRow(2, 3)->setFontStyleIsitalics(true);

    const auto counter = added(*label, std::make_shared<WdCounter>(), QRectF(2, 45, 20, 8));
    counter->setStart(u"007"_qs);
    counter->setIncrement(u"5"_qs);
    counter->setPrefix(u"No. "_qs);
    counter->setShowPrefix(true);
    counter->setShowLeadingZeros(true);
    counter->setLeadingZerosCount(u"3"_qs);

    const auto time = added(*label, std::make_shared<WdTime>(), QRectF(30, 45, 30, 8));
    time->setDateFormat(u"yyyy-MM-dd"_qs);
    time->setTimeFormat(u"HH:mm"_qs);
    time->setDisplayTime(false);
    time->setSuffix(u" h"_qs);
    time->setDisplaySuffix(true);

    // A border covering almost the whole 100×80 label, 1 mm in from each edge.
    const auto border = added(*label, std::make_shared<WdBorderObject>(), QRectF(1, 1, 98, 78));
    border->setScale(0.75);
    border->setType(2);
    border->setItem(u"frame-7"_qs);

    // The first read settles what the readers narrow (single-precision
    // fields, identifiers given to elements written without one); from then
    // on a label writes exactly what it read.
    std::unique_ptr<WdLabel> settled;
    // The settled label's text is the baseline, and the second read must reproduce it exactly.
    QString error = writeAndRead(label->infoText(), home + u"/all.kvl"_qs, &settled);
    ASSERT_TRUE(settled) << error.toStdString();
    MenuHelper::shared().setEditLabel(settled.get());
    const QString first = settled->infoText();

    std::unique_ptr<WdLabel> back;
    error = writeAndRead(first, home + u"/again.kvl"_qs, &back);
    ASSERT_TRUE(back) << error.toStdString();
    MenuHelper::shared().setEditLabel(back.get());

    EXPECT_EQ(countOf<WdBarcode>(*back), 1);
    EXPECT_EQ(countOf<WdQRCode>(*back), 1);
    EXPECT_EQ(countOf<WdImage>(*back), 1);
    EXPECT_EQ(countOf<WdLine>(*back), 1);
    EXPECT_EQ(countOf<WdRectangle>(*back), 1);
    EXPECT_EQ(countOf<WdTable>(*back), 1);
    EXPECT_EQ(countOf<WdBorderObject>(*back), 1);
    EXPECT_EQ(countOf<WdCounter>(*back), 1);
    EXPECT_EQ(countOf<WdTime>(*back), 1);
    // The table's cells are in the table's record, not separate texts.
    EXPECT_EQ(countOf<WdText>(*back), 1);
    // There are exactly the ten elements added, so the table's six cells are not listed as
    // children of their own after reading.
    EXPECT_EQ(back->children_().size(), 10);
    for (const auto &child : back->children_()) {
        // The cell content, italics, merge list and border colour of the table all come through
        // both reads.
        if (auto t = std::dynamic_pointer_cast<WdTable>(child)) {
            EXPECT_EQ(t->cellWithRow(2, 3)->content(), u"x"_qs);
            EXPECT_TRUE(t->cellWithRow(2, 3)->fontStyleIsitalics());
            EXPECT_EQ(t->group(), u"1,1,1,2"_qs);
            EXPECT_EQ(t->borderColor(), u"#0000ff"_qs);
        }
    }

    const QString second = back->infoText();
    // The texts are compared whole, and on failure only the differing lines are printed.
    EXPECT_TRUE(second == first) << differences(first, second);
    // Clearing the edit label leaves the shared MenuHelper holding no pointer to the labels freed
    // when the test ends.
    MenuHelper::shared().setEditLabel(nullptr);
}
