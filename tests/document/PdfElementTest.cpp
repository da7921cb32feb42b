/*
 * Tests the PDF element's record and reader, its placement and copying, and its paging. A turned
 * element's box is written in its unturned form and restored on reading. The reader starts from
 * different defaults than a freshly made element. An element added to the edit label is sized to
 * it, and a copy is moved and loses its group. Showing a page number copies that page's content or
 * hides the element, and the page list block has a fixed text layout.
 */
#include "DocumentTestSupport.h"

#include "label/WdLabel.h"
#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "document/file/DzXML.h"
#include "document/file/PDF.h"
#include "document/file/PDFList.h"
#include "document/file/PDFObj.h"
#include "document/file/WdXML.h"
#include "context/MenuHelper.h"

#include <gtest/gtest.h>

namespace {

using documenttest::parse;

} // namespace

TEST(PdfElement, QuarterTurnedBoxIsStoredTurnedBackAndReadAgain)
{
    // A 10 by 30 box at 10, -10 turned 90 degrees is stored as 30 by 10 at 0, 0. Both boxes share
    // the centre (15, 5). Lengths are written with three decimals and the orientation with six.
    WdPDF pdf;
    pdf.setOrientation(90);
    pdf.setRect(WdRect::rectWithX(10, -10, 10, 30));
    const auto record = std::dynamic_pointer_cast<Records::PDF>(pdf.info());
    ASSERT_TRUE(record);
    EXPECT_EQ(*record->x, QStringLiteral("0.000"));
    EXPECT_EQ(*record->y, QStringLiteral("0.000"));
    EXPECT_EQ(*record->width, QStringLiteral("30.000"));
    EXPECT_EQ(*record->height, QStringLiteral("10.000"));
    EXPECT_EQ(*record->orientation, QStringLiteral("90.000000"));
    EXPECT_EQ(*record->lockMovement, QStringLiteral("0"));
    // Content and its type stay absent in the record when never set.
    EXPECT_FALSE(record->content.has_value());
    EXPECT_FALSE(record->contentType.has_value());

    // Round trip through the record's XML text, read back under the name "f".
    const auto element = parse(WdXML::stringWithObject(*record, 0).toUtf8());
    ASSERT_TRUE(element);
    const auto read = WdPDF::initWithElement(*element, QStringLiteral("f"));
    EXPECT_EQ(read->orientation(), 90.0f);
    ASSERT_TRUE(read->rect());
    EXPECT_DOUBLE_EQ(read->rect()->x(), 10);
    EXPECT_DOUBLE_EQ(read->rect()->y(), -10);
    EXPECT_DOUBLE_EQ(read->rect()->width(), 10);
    EXPECT_DOUBLE_EQ(read->rect()->height(), 30);
    // After reading, the box and the turned box are the same object, not two equal ones.
    EXPECT_EQ(read->rect().get(), read->tranRect().get());
    EXPECT_TRUE(read->isCreated());
}

TEST(PdfElement, ReaderStartsFromTheBaseDefaults)
{
    struct Case {
        const char *xml;
        double w, h;
    };
    // With only x given, the size is 40 by 28. Orientation 270 swaps it to 28 by 40. A zero height
    // is not taken and stays 28 while the given width 12 is used.
    for (const Case &c : {Case{"<PDF><x>1</x></PDF>", 40, 28}, Case{"<PDF><orientation>270</orientation></PDF>", 28, 40},
                          Case{"<PDF><width>12</width><height>0</height></PDF>", 12, 28}}) {
        const auto read = WdPDF::initWithElement(*parse(c.xml), QString());
        EXPECT_DOUBLE_EQ(read->rect()->width(), c.w) << c.xml;
        EXPECT_DOUBLE_EQ(read->rect()->height(), c.h) << c.xml;
    }
    // A bare record reads with no border colour and width 0, unlike a default-made element, which
    // has a black border of nonzero width.
    const auto bare = WdPDF::initWithElement(*parse("<PDF/>"), QString());
    EXPECT_FALSE(bare->borderColor().has_value());
    EXPECT_EQ(bare->borderHeight(), 0.0);
    WdPDF fresh;
    EXPECT_EQ(fresh.borderColor(), QStringLiteral("#000000"));
    EXPECT_DOUBLE_EQ(fresh.borderHeight(), 0.7055555449591742);
    EXPECT_FALSE(fresh.borderDisplay());
    EXPECT_FALSE(fresh.antiColor());

    // Both groupID and id are given: the element's groupID ends up "second", the id value.
    const auto full = WdPDF::initWithElement(
        *parse("<PDF><lockMovement>1</lockMovement><lineType>2</lineType><borderColor>#ff0000</borderColor>"
               "<borderHeight>0.1</borderHeight><borderDisplay>1</borderDisplay><antiColor>1</antiColor>"
               "<content>c</content><groupID>first</groupID><id>second</id></PDF>"),
        QString());
    EXPECT_TRUE(full->isLocked());
    EXPECT_EQ(full->lineType(), 2);
    EXPECT_EQ(full->borderColor(), QStringLiteral("#ff0000"));
    // The text is read as a float and widened, so 0.1 becomes double(0.1f).
    EXPECT_EQ(full->borderHeight(), double(0.1f));
    // Border widths are single-precision values in the file, as for the other kinds.
    const struct {
        const char *text;
        float value;
    } widths[] = {{"0.7055555", 0.7055555f}, {"0.70555555820465088", 0.70555555820465088f}, {"1.5", 1.5f},
                  {"3.3333333333", 3.3333333333f}};
    for (const auto &w : widths) {
        const QByteArray xml = QByteArray("<PDF><borderHeight>") + w.text + "</borderHeight></PDF>";
        // Each expected value is the float rounding of its text, so long texts equal the rounding
        // of their shorter forms.
        EXPECT_EQ(WdPDF::initWithElement(*parse(xml), QString())->borderHeight(), double(w.value)) << w.text;
    }
    EXPECT_TRUE(full->borderDisplay());
    EXPECT_TRUE(full->antiColor());
    EXPECT_EQ(full->content(), QStringLiteral("c"));
    EXPECT_EQ(full->groupID(), QStringLiteral("second"));

    // Without an identifier every read makes a new one.
    const auto a = WdPDF::initWithElement(*parse("<PDF/>"), QString());
    const auto b = WdPDF::initWithElement(*parse("<PDF/>"), QString());
    ASSERT_TRUE(a->groupID() && b->groupID());
    EXPECT_NE(*a->groupID(), *b->groupID());
}

TEST(PdfElement, AdoptionPlacementAndCopy)
{
    auto label = WdLabel::initWithName(QStringLiteral("P"), QString(), 60, 40, 0, 0, false);
    // The shared edit label is set before adding and reset to null at the end, so later tests
    // start without one.
    MenuHelper::shared().setEditLabel(label.get());
    auto pdf = std::make_shared<WdPDF>();
    label->addChild(pdf);
    EXPECT_EQ(pdf->classType(), 0x20Eu);
    // In the 60 by 40 label a new element starts at x 1 as 40 by 28. In the 30 by 20 label it is
    // shrunk to 2 less on each side: 28 by 18.
    EXPECT_DOUBLE_EQ(pdf->rect()->x(), 1);
    EXPECT_DOUBLE_EQ(pdf->rect()->width(), 40);
    EXPECT_DOUBLE_EQ(pdf->rect()->height(), 28);

    auto small = WdLabel::initWithName(QStringLiteral("S"), QString(), 30, 20, 0, 0, false);
    MenuHelper::shared().setEditLabel(small.get());
    auto fitted = std::make_shared<WdPDF>();
    small->addChild(fitted);
    EXPECT_DOUBLE_EQ(fitted->rect()->width(), 28);
    EXPECT_DOUBLE_EQ(fitted->rect()->height(), 18);

    MenuHelper::shared().setEditLabel(label.get());
    pdf->setGroupID(QStringLiteral("g1"));
    pdf->setContent(QStringLiteral("page"));
    pdf->setAntiColor(true);
    pdf->setRect(WdRect::rectWithX(1, 0.5, 10, 10));
    auto copy = pdf->copy();
    EXPECT_DOUBLE_EQ(copy->rect()->x(), 2);   // at printX: moves right
    EXPECT_DOUBLE_EQ(copy->rect()->y(), 0.5); // above printY - 0.001: stays
    // The copy drops its group ID but keeps it as oldCopyGroupID, carries content and antiColor,
    // and is not marked created.
    EXPECT_FALSE(copy->groupID().has_value());
    EXPECT_EQ(copy->oldCopyGroupID(), QStringLiteral("g1"));
    EXPECT_EQ(copy->content(), QStringLiteral("page"));
    EXPECT_TRUE(copy->antiColor());
    EXPECT_FALSE(copy->isCreated());
    pdf->setRect(WdRect::rectWithX(50, 1, 10, 10)); // 50 is not < 58 - 10
    // A copy at x 50 keeps its x.
    EXPECT_DOUBLE_EQ(pdf->copy()->rect()->x(), 50);
    MenuHelper::shared().setEditLabel(nullptr);
}

TEST(PdfElement, PagingPastTheLastPageHidesTheElement)
{
    DzPDF pages;
    auto list = std::make_shared<Records::PDFList>();
    for (const char *c : {"one", "two"}) {
        auto page = std::make_shared<Records::PDFObj>();
        page->content = QString::fromLatin1(c);
        list->lists->append(Records::item(page));
    }
    pages.setPdfList(list);
    WdPDF pdf;
    // Pages count from 1: page 2 shows "two", page 3 of a two-page list empties the content and
    // hides the element, and page 1 shows it again.
    pdf.showPage(pages, 2);
    EXPECT_EQ(pdf.content(), QStringLiteral("two"));
    EXPECT_FALSE(pdf.isHidden());
    pdf.showPage(pages, 3);
    EXPECT_EQ(pdf.content(), QString());
    EXPECT_TRUE(pdf.isHidden());
    pdf.showPage(pages, 1);
    EXPECT_EQ(pdf.content(), QStringLiteral("one"));
    EXPECT_FALSE(pdf.isHidden());
}

TEST(PdfElement, PageBlockText)
{
    Records::PDFList list;
    for (const char *c : {"AAAA", "BBBB"}) {
        auto page = std::make_shared<Records::PDFObj>();
        page->content = QString::fromLatin1(c);
        list.lists->append(Records::item(page));
    }
    // Each nesting level is indented four spaces and every line ends in CRLF. An empty list still
    // writes the opening and closing lists lines.
    EXPECT_EQ(WdXML::stringWithData(list, 0), QStringLiteral("<PDFList>\r\n"
                                                             "    <lists>\r\n"
                                                             "        <PDFObj>\r\n"
                                                             "            <content>AAAA</content>\r\n"
                                                             "        </PDFObj>\r\n"
                                                             "        <PDFObj>\r\n"
                                                             "            <content>BBBB</content>\r\n"
                                                             "        </PDFObj>\r\n"
                                                             "    </lists>\r\n"
                                                             "</PDFList>\r\n"));
    Records::PDFList empty;
    EXPECT_EQ(WdXML::stringWithData(empty, 0), QStringLiteral("<PDFList>\r\n    <lists>\r\n    </lists>\r\n</PDFList>\r\n"));
}
