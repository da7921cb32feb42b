/*
 * Tests that labels, whether built with WdLabel::initWithName or read by LabelFileReader, come out
 * of infoText() as CRLF-terminated XML with the expected fields in the expected order. The tests
 * also cover which elements are written and in what stacking order, the escaping of text, and the
 * DataTable and DzAddress blocks that close the document. Further cases check that a gap height
 * read from a file stays with that label only, and how a sheet layout splits sheet size from
 * template size. Round trips read the written text back and require the second write to match the
 * first exactly.
 */
#include "datasource/DzExcel.h"
#include "label/WdLabel.h"
#include "document/file/Contact.h"
#include "document/file/ContactGroup.h"
#include "document/file/DzAddress.h"
#include "label/LabelFileReader.h"
#include "elements/WdLine.h"
#include "elements/WdText.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

// Builds a label named "N" whose width and height come out as 60 and 40 mm; only gapType varies,
// and the last test below shows a gapType of 5 drops the paperType line.
std::unique_ptr<WdLabel> newLabel(qint64 gapType = 0)
{
    return WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("60x40"), 60, 40, 0, gapType, false);
}

// Positions of lines in the text, in order; -1 where a line is missing.
void expectInOrder(const QString &text, const QStringList &lines)
{
    // Each search starts at the previous match plus that line's length, so a line placed before
    // its predecessor fails; the search key ends in CRLF, so each line must end exactly there.
    qsizetype from = 0;
    for (const QString &line : lines) {
        const qsizetype at = text.indexOf(line + QStringLiteral("\r\n"), from);
        ASSERT_GE(at, 0) << "missing or out of order: " << line.toStdString();
        from = at + line.size();
    }
}

// The line's group ID is what the writer emits as <id>, which the order tests look up; the rect is
// fixed because only the ID matters here.
std::shared_ptr<WdLine> lineWithId(const QString &id)
{
    auto line = std::make_shared<WdLine>();
    line->setIsCreated(true);
    line->setRect(WdRect::rectWithX(1, 1, 10, 2));
    line->setGroupID(id);
    return line;
}

} // namespace

// The valid bounds are the label inset by 1 on each side: 60 − 2 = 58 and 40 − 2 = 38. The inch
// sizes are millimetres over 25.4, so 60 / 25.4 ≈ 2.362 and 40 / 25.4 ≈ 1.575.
TEST(WriterLabel, NewLabelWritesItsSizePaperAndEmptyPage)
{
    TestEnv::freshHome();
    auto label = newLabel();
    const QString text = label->infoText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                               "<KVLabel version=\"1.6\">\r\n")));
    expectInOrder(text, {
                            QStringLiteral("    <labelHeight>40.000</labelHeight>"),
                            QStringLiteral("    <labelWidth>60.000</labelWidth>"),
                            QStringLiteral("    <validBoundsX>1</validBoundsX>"),
                            QStringLiteral("    <validBoundsY>1</validBoundsY>"),
                            QStringLiteral("    <validBoundsWidth>58</validBoundsWidth>"),
                            QStringLiteral("    <validBoundsHeight>38</validBoundsHeight>"),
                            QStringLiteral("    <paperType>0</paperType>"),
                            QStringLiteral("    <DisplaySize_mm>60.00mm * 40.00mm</DisplaySize_mm>"),
                            QStringLiteral("    <DisplaySize_in>2.362inch * 1.575inch</DisplaySize_in>"),
                            QStringLiteral("    <leftBlank>1.5</leftBlank>"),
                            QStringLiteral("        <WdPage>"),
                            QStringLiteral("            <borderWidth>1.058333317438761</borderWidth>"),
                            QStringLiteral("            <lockMovement>0</lockMovement>"),
                            QStringLiteral("            <contents>"),
                            QStringLiteral("            </contents>"),
                            QStringLiteral("            <columnCount>0</columnCount>"),
                            QStringLiteral("            <templateWidth>0</templateWidth>"),
                            QStringLiteral("</KVLabel>"),
                        });
    // An empty page still writes its contents element, as an opening and a closing tag on adjacent
    // lines.
    EXPECT_TRUE(text.contains(QStringLiteral("            <contents>\r\n            </contents>\r\n")));
    // A fresh label has no gap height or background image, so neither tag may appear.
    EXPECT_FALSE(text.contains(QStringLiteral("<GapHeight>")));
    EXPECT_FALSE(text.contains(QStringLiteral("<bgImage>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</KVLabel>\r\n")));

    // With gapType 5 the paperType line is left out entirely rather than written with another
    // value.
    auto odd = newLabel(5);
    EXPECT_FALSE(odd->infoText().contains(QStringLiteral("<paperType>")));
}

// Output order A, B, C from a list held as C, B, A means the writer walks the children from last
// to first.
TEST(WriterLabel, ElementsGoOutLastFirstAndOnlyWhenCreated)
{
    auto label = newLabel();
    // The label puts each adopted element in front: the list ends C, B, A.
    for (const char *id : {"A", "B", "C"})
        label->addChild(lineWithId(QString::fromLatin1(id)));
    auto hidden = lineWithId(QStringLiteral("D"));
    hidden->setIsCreated(false);
    label->addChild(hidden);
    const QString text = label->infoText();
    const qsizetype a = text.indexOf(QStringLiteral("<id>A</id>"));
    const qsizetype b = text.indexOf(QStringLiteral("<id>B</id>"));
    const qsizetype c = text.indexOf(QStringLiteral("<id>C</id>"));
    ASSERT_GE(a, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_FALSE(text.contains(QStringLiteral("<id>D</id>")));
    // The group ID is written only under the <id> tag, never under its own name.
    EXPECT_FALSE(text.contains(QStringLiteral("groupID")));

    // Read back and written again: the same order, so saving never flips
    // the stacking of elements.
    QString error;
    auto read = LabelFileReader::labelWithData(text.toUtf8(), QStringLiteral("x"), &error);
    ASSERT_TRUE(read) << error.toStdString();
    // Only three children come back because D, which was not created, was never written.
    ASSERT_EQ(read->children_().size(), 3);
    // The reader rebuilds the list with C first, which matches the list before saving, so a second
    // write reproduces the text exactly.
    EXPECT_EQ(read->children_().first()->groupID(), QStringLiteral("C"));
    EXPECT_EQ(read->infoText(), text);
}

// Checks that element text is escaped and that the Excel sheet and the address book follow the
// page, in that order, inside the root.
TEST(WriterLabel, BlocksStandBeforeTheRootCloses)
{
    TestEnv::freshHome();
    auto label = newLabel();
    auto text = std::make_shared<WdText>();
    text->setIsCreated(true);
    text->setRect(WdRect::rectWithX(2, 2, 20, 5));
    // The content holds a literal "<groupID>", so the check on the following lines proves both
    // that text is escaped and that the ID is written as <id>.
    text->setContent(QStringLiteral("my groupID <groupID>"));
    text->setGroupID(QStringLiteral("77"));
    label->addChild(text);

    auto excel = std::make_shared<DzExcel>();
    excel->setSheetRows({{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("1"), QString()}});
    label->setExcel(excel);
    auto address = std::make_shared<Records::DzAddress>();
    auto group = std::make_shared<Records::ContactGroup>();
    group->ID = 4;
    group->Name = QStringLiteral("G");
    auto contact = std::make_shared<Records::Contact>();
    contact->idField = 9;
    contact->Name = QStringLiteral("Ann & Bob");
    group->List = Records::List{Records::item(contact)};
    // Records::item wraps the contact into the group's list and the group into the address book's
    // contact list, giving the nesting checked at the end.
    address->Contacts->append(Records::item(group));
    label->setAddress(address);

    const QString doc = label->infoText();
    EXPECT_TRUE(doc.contains(QStringLiteral("<id>77</id>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("my groupID &lt;groupID&gt;")));
    EXPECT_FALSE(doc.contains(QStringLiteral("<groupID>")));
    // The sheet block is followed directly by the address block, with nothing between them.
    const qsizetype table = doc.indexOf(QStringLiteral("</DataTable>\r\n<DzAddress>\r\n"));
    ASSERT_GE(table, 0);
    // The address block is the last thing before the root closes, and the "&" in the contact name
    // is written as &amp;.
    EXPECT_TRUE(doc.endsWith(QStringLiteral("                <Contact>\r\n"
                                            "                    <idField>9</idField>\r\n"
                                            "                    <Name>Ann &amp; Bob</Name>\r\n"
                                            "                </Contact>\r\n"
                                            "            </List>\r\n"
                                            "        </ContactGroup>\r\n"
                                            "    </Contacts>\r\n"
                                            "</DzAddress>\r\n"
                                            "</KVLabel>\r\n")));
    // The data blocks must not add a second closing root tag.
    EXPECT_EQ(doc.count(QStringLiteral("</KVLabel>")), 1);
    // An empty cell keeps its place in the row.
    EXPECT_TRUE(doc.contains(QStringLiteral("                <Value>1</Value>\r\n"
                                            "                <Value></Value>\r\n")));
}

// The gap height is read into the label it belongs to, so a label made later does not pick it up.
TEST(WriterLabel, GapHeightStaysWithTheLabelItCameFrom)
{
    const QByteArray file = "<?xml version=\"1.0\"?><KVLabel version=\"1.6\"><GapHeight>5</GapHeight>"
                            "<labelWidth>50</labelWidth><labelHeight>30</labelHeight></KVLabel>";
    auto read = LabelFileReader::labelWithData(file, QStringLiteral("g"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gapHeight(), 5);
    EXPECT_TRUE(read->infoText().contains(QStringLiteral("    <GapHeight>5</GapHeight>\r\n")));
    // Another label, made after the file was read, carries no gap height.
    auto other = newLabel();
    EXPECT_FALSE(other->infoText().contains(QStringLiteral("GapHeight")));
}

// With paperType 2 and a page of 3 columns and 7 rows, the label reports the 63.5 × 38.1 template
// as its size and 3 × 7 = 21 pages. The written labelWidth keeps the 210 mm sheet, while
// DisplaySize shows the template.
TEST(WriterLabel, SheetLayoutWritesTheSheetSizeAndItsOwnDisplaySize)
{
    const QByteArray file = "<KVLabel version=\"1.6\"><labelWidth>210</labelWidth><labelHeight>297</labelHeight>"
                            "<paperType>2</paperType><contents><WdPage><columnCount>3</columnCount>"
                            "<rowCount>7</rowCount><templateWidth>63.5</templateWidth>"
                            "<templateHeight>38.1</templateHeight></WdPage></contents></KVLabel>";
    auto label = LabelFileReader::labelWithData(file, QStringLiteral("s"));
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->labelWidth(), double(63.5f));
    // The height is compared with a 1e-5 tolerance because 38.1 has no exact binary form.
    EXPECT_NEAR(label->labelHeight(), 38.1, 1e-5);
    EXPECT_EQ(label->maxPageNumber(), 21);
    EXPECT_EQ(label->currentPageNumber(), 1);
    const QString text = label->infoText();
    EXPECT_TRUE(text.contains(QStringLiteral("    <labelWidth>210.000</labelWidth>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("    <DisplaySize_mm>63.50mm * 38.10mm</DisplaySize_mm>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("            <rowCount>7</rowCount>\r\n")));
}
