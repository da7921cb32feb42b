/*
 * Checks the text side of pages and selections. It covers the page's stored rotation and the
 * reading directions its language implies, and the sort keys that put bounds in reading order. It
 * also covers the rectangles of text lines, which pages and character indexes a selection covers,
 * and the strings, context strings and destinations made from selections. Pages are written with
 * MiniPdf, mostly as text pages whose lines sit at given page-space points. They are opened from
 * memory through the fixture's open helper, so no files are involved.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"

#include "pdf/PageBoxes.h"
#include "pdf/PageText.h"
#include "pdf/PdfDoc.h"
#include "pdf/PdfFile.h"
#include "pdf/PdfSelection.h"
#include "platform/UserDefaults.h"

#include <gtest/gtest.h>

namespace {

class PageTextTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }

    std::shared_ptr<PdfDoc> open(const MiniPdf::Document &document)
    {
        auto opened = PdfDoc::openData(MiniPdf::write(document));
        EXPECT_TRUE(opened.document);
        return opened.document;
    }

    // A letter page of text lines, each (x, y, text) in page space.
    static MiniPdf::Page textPage(const QList<std::tuple<double, double, QByteArray>> &lines)
    {
        MiniPdf::Page page;
        page.text = true;
        // All lines go into one content stream in the order given, so a test can write them out of
        // reading order.
        for (const auto &[x, y, text] : lines)
            page.content += MiniPdf::textLine(x, y, 20, text);
        return page;
    }
};

TEST_F(PageTextTest, DirectionsFollowStoredRotationAndLanguage)
{
    // The expected angles are the language's own angles turned by the page rotation, modulo 360.
    // Without a language, or for en-GB, characters run at 0 and lines at 270; for ar and he,
    // characters run at 180. So he on a page turned 180 gives 180 + 180 = 0 for characters and 270
    // + 180 = 90 for lines.
    struct Case {
        int rotate;
        QString language;
        int rotation, characters, lines;
    } cases[] = {
        {0, "", 0, 0, 270},
        {90, "", 90, 90, 0},
        {0, "ar", 0, 180, 270},
        {180, "he-IL", 180, 0, 90},
        {270, "en-GB", 270, 270, 180},
        // Values outside 0..359 are read as turns of the page.
        {-90, "", 270, 270, 180},
        {450, "", 90, 90, 0},
    };
    for (const Case &c : cases) {
        MiniPdf::Document doc;
        MiniPdf::Page page;
        page.rotate = c.rotate;
        doc.pages << page;
        doc.language = c.language;
        const auto pdf = open(doc);
        ASSERT_TRUE(pdf);
        const PdfPage p = pdf->page(0);
        EXPECT_EQ(PDFPage::intrinsicRotation(p), c.rotation) << c.rotate;
        EXPECT_EQ(PDFPage::characterDirectionAngle(p), c.characters) << c.rotate << " " << c.language.toStdString();
        EXPECT_EQ(PDFPage::lineDirectionAngle(p), c.lines) << c.rotate << " " << c.language.toStdString();
    }
}

TEST(LanguageDirections, LocaleDirectionsAreCompleted)
{
    // A 0 on one side is completed from the other, and 0 on both gives {1, 3}, the same as en-US
    // below.
    struct Case {
        int characters, lines;
        LanguageDirections result;
    } cases[] = {
        {0, 0, {1, 3}}, {2, 0, {2, 3}}, {3, 0, {3, 1}}, {4, 0, {4, 1}},
        {0, 1, {3, 1}}, {0, 2, {3, 2}}, {0, 3, {1, 3}},
        // Both known: kept as reported, even vertical characters on lines
        // running right to left.
        {3, 2, {3, 2}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LanguageDirections::completed(c.characters, c.lines), c.result) << c.characters << "," << c.lines;

    // Empty, unknown and malformed tags all fall back to {1, 3}, as ja does. Only ar and he
    // differ, with characters 2.
    struct Tag {
        QString tag;
        LanguageDirections result;
    } tags[] = {
        {"", {1, 3}}, {"en-US", {1, 3}}, {"ar", {2, 3}}, {"he", {2, 3}}, {"ja", {1, 3}},
        {"qqq", {1, 3}}, {"not a language tag!", {1, 3}},
    };
    for (const Tag &t : tags)
        EXPECT_EQ(LanguageDirections::forLanguage(t.tag), t.result) << t.tag.toStdString();
}

TEST_F(PageTextTest, SortOrderKeysReadLinesThenCharacters)
{
    MiniPdf::Document doc;
    MiniPdf::Page plain;
    MiniPdf::Page turned;
    turned.rotate = 90;
    MiniPdf::Page moved;
    moved.mediaBox = "[20 30 632 822]";
    doc.pages << plain << turned << moved;
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    // Pages are 612 x 792 points. A key weights the whole-point distance across lines by the
    // page's extent along a line, 612 upright or 792 turned, so one line further outweighs any
    // position along a line. Both parts are cut to whole points: 100.7 to 100 and 91.3 to 91.
    const QRectF r(100.7, 690.2, 50, 10.5); // top 700.7
    // Distance of the top from the page top (91 whole points), then the left edge.
    EXPECT_EQ(PDFPage::sortOrderForBounds(pdf->page(0), r), 100 + 612.0 * 91);
    // Lines run left to right: by left edge, then by bottom.
    EXPECT_EQ(PDFPage::sortOrderForBounds(pdf->page(1), r), 690 + 792.0 * 100);
    // The moved page measures from its own top edge 822. The left edge is still taken as 100, with
    // no shift for the media box's x of 20, and the weight stays the 612-point width.
    EXPECT_EQ(PDFPage::sortOrderForBounds(pdf->page(2), r), 100 + 612.0 * 121); // 822 - 700.7

    // rightOfFirst shares r's top, and so its line; lower's top 610 lies 182 points down.
    const QRectF lower(50, 600, 300, 10), rightOfFirst(300, 690.2, 50, 10.5);
    EXPECT_LT(PDFPage::sortOrderForBounds(pdf->page(0), r), PDFPage::sortOrderForBounds(pdf->page(0), rightOfFirst));
    EXPECT_LT(PDFPage::sortOrderForBounds(pdf->page(0), rightOfFirst), PDFPage::sortOrderForBounds(pdf->page(0), lower));
}

TEST_F(PageTextTest, LineRectsMergeSplitLinesAndSkipBlankOnes)
{
    MiniPdf::Document doc;
    // Written out of reading order; "Hello" and "World" are two runs of one
    // line; a line of spaces; a line outside the crop box.
    MiniPdf::Page page = textPage({{100, 550, "Last"},
                                   {100, 700, "Hello"},
                                   {160, 700, "World"},
                                   {100, 650, "Second line"},
                                   {100, 600, "     "},
                                   {100, 760, "Cut away"}});
    // The crop box stops at 740, so the line at 760 falls outside it.
    page.entries = "/CropBox [0 0 612 740]";
    doc.pages << page;
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    const QList<QRectF> lines = PDFPage::lineRects(pdf->page(0));
    // Hello and World merge into one rect, while the spaces and the cut-away line give none: 3
    // rects from 6 runs.
    ASSERT_EQ(lines.size(), 3);
    // Top to bottom, in page space (bottom-up).
    EXPECT_NEAR(lines[0].left(), 100, 2);
    // The merged line runs from Hello's left edge to past World, which starts at 160.
    EXPECT_NEAR(lines[0].right(), 210, 4);
    EXPECT_NEAR(lines[0].top(), 700, 5);
    EXPECT_GT(lines[0].bottom(), 710);
    EXPECT_NEAR(lines[1].top(), 650, 5);
    EXPECT_NEAR(lines[2].top(), 550, 5);
    EXPECT_LT(lines[2].right(), 150);
    for (const QRectF &r : lines)
        EXPECT_LT(r.height(), 25);
    // A default-constructed page has no lines.
    EXPECT_TRUE(PDFPage::lineRects(PdfPage()).isEmpty());
}

TEST_F(PageTextTest, SelectionsKnowTheirPagesAndCharacters)
{
    MiniPdf::Document doc;
    doc.pages << textPage({{100, 700, "First page text"}}) << MiniPdf::Page() << textPage({{100, 700, "Third"}});
    doc.labels = {{0, "D", "A-", 1}};
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    const PdfPage first = pdf->page(0), blank = pdf->page(1), third = pdf->page(2);
    ASSERT_EQ(PDFPage::text(first), "First page text");

    // Kept inside the page's text.
    const PdfSelection clipped = PdfSelection::forRange(first, 6, 1000);
    ASSERT_EQ(clipped.ranges().size(), 1);
    EXPECT_EQ(clipped.ranges()[0].length, 9);
    EXPECT_EQ(clipped.string(), "page text");

    // Ranges are listed blank, third, first, first. The empty range on the blank page is passed
    // over, so the first page is third, and the last range makes first the last page. The third
    // page's label is A- in decimal from 1, so A-3. On first, ranges 0+5 and 11+4 give indexes 0
    // and 11 + 4 - 1 = 14.
    const PdfSelection spread({{blank, 0, 0}, {third, 1, 3}, {first, 0, 5}, {first, 11, 4}});
    EXPECT_EQ(PDFSelection::safeFirstPage(spread), third);
    EXPECT_EQ(PDFSelection::safeLastPage(spread), first);
    EXPECT_EQ(PDFSelection::firstPageLabel(spread), "A-3");
    EXPECT_EQ(PDFSelection::safeIndexOfFirstCharacterOnPage(spread, first), 0);
    EXPECT_EQ(PDFSelection::safeIndexOfLastCharacterOnPage(spread, first), 14);
    EXPECT_FALSE(PDFSelection::hasCharactersOnPage(spread, blank));

    // Every case must give no index at all, rather than 0 or -1.
    struct Nothing {
        const char *what;
        PdfSelection selection;
        PdfPage page;
    } nothing[] = {
        {"no text on the page", spread, blank},
        {"a page it does not touch", PdfSelection::forRange(first, 0, 3), third},
        {"an empty range", PdfSelection({{first, 3, 0}}), first},
        {"a range past the text", PdfSelection({{first, 40, 5}}), first},
        {"a negative length", PdfSelection({{first, 5, -3}}), first},
        {"no page", PdfSelection({{PdfPage(), 0, 5}}), PdfPage()},
    };
    for (const Nothing &n : nothing) {
        EXPECT_FALSE(PDFSelection::safeIndexOfFirstCharacterOnPage(n.selection, n.page)) << n.what;
        EXPECT_FALSE(PDFSelection::safeIndexOfLastCharacterOnPage(n.selection, n.page)) << n.what;
    }
    // A length of 4 on a page with no text counts as no characters, so there is no first page, no
    // label and no destination.
    const PdfSelection none({{blank, 0, 4}});
    EXPECT_FALSE(PDFSelection::hasCharacters(none));
    EXPECT_FALSE(PDFSelection::safeFirstPage(none));
    EXPECT_FALSE(PDFSelection::firstPageLabel(none));
    EXPECT_FALSE(PDFSelection::destination(none));

    // Joining nothing gives no selection; text from different pages is joined with a newline.
    EXPECT_FALSE(PDFSelection::selectionByAddingSelections({}));
    const auto joined = PDFSelection::selectionByAddingSelections(
        {PdfSelection::forRange(first, 0, 5), PdfSelection::forRange(third, 0, 5)});
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->string(), "First\nThird");
}

TEST_F(PageTextTest, CleanedStringsJoinOrKeepLines)
{
    MiniPdf::Document doc;
    // Leading and trailing spaces on the lines check the trimming.
    doc.pages << textPage({{100, 700, " Hello World"}, {100, 650, "next line "}});
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    const QString all = PDFPage::text(pdf->page(0));
    const PdfSelection both = PdfSelection::forRange(pdf->page(0), 0, int(all.size()));
    // By default both strings trim the ends and join the two lines with one space; with
    // SKIncludeNewlinesFromEnclosedText set, cleanedString keeps the line break.
    EXPECT_EQ(PDFSelection::compactedCleanedString(both), "Hello World next line");
    EXPECT_EQ(PDFSelection::cleanedString(both), "Hello World next line");
    UserDefaults::standard().setObject(true, QStringLiteral("SKIncludeNewlinesFromEnclosedText"));
    EXPECT_EQ(PDFSelection::cleanedString(both), "Hello World\nnext line");
    UserDefaults::standard().removeObjectForKey(QStringLiteral("SKIncludeNewlinesFromEnclosedText"));
}

TEST_F(PageTextTest, ContextStringsShowTheSelectionInItsText)
{
    MiniPdf::Document doc;
    const QByteArray line1 = "The quick brown fox jumps over the lazy dog and runs far away";
    const QByteArray line2 = "into the woods where nobody can find the little animal again today";
    doc.pages << textPage({{20, 700, line1}, {20, 650, line2}});
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    const PdfPage page = pdf->page(0);
    const QString text = PDFPage::text(page);
    // A stored table font size of 14 is expected to give a 12-point context font.
    UserDefaults::standard().setObject(14, QStringLiteral("SKTableFontSize"));

    struct Case {
        const char *what;
        QString word;
        QString expected;
    } cases[] = {
        // Starts at character 4: the context starts at the page's start.
        {"near the start", "quick", "The quick brown fox jumps over the lazy dog and runs far away\u2026"},
        // In the middle: cut after a space at least 5 before it, and at a
        // space 45 to 55 characters after its end.
        {"in the middle", "lazy",
         "\u2026over the lazy dog and runs far away into the woods where nobody\u2026"},
        {"at the end", "again", "\u2026little animal again today"},
    };
    for (const Case &c : cases) {
        const int at = int(text.indexOf(c.word));
        ASSERT_GE(at, 0) << c.what;
        const ContextString context =
            PDFSelection::contextString(PdfSelection::forRange(page, at, int(c.word.size())));
        EXPECT_EQ(context.text, c.expected) << c.what;
        // boldStart and boldLength mark the selected word inside the context text, ellipses
        // included.
        ASSERT_GE(context.boldStart, 0) << c.what;
        EXPECT_EQ(context.text.mid(context.boldStart, context.boldLength), c.word) << c.what;
        EXPECT_EQ(context.font.pointSizeF(), 12) << c.what;
        EXPECT_EQ(context.elide, Qt::ElideRight);
        EXPECT_TRUE(context.boldFont().bold());
    }
    UserDefaults::standard().removeObjectForKey(QStringLiteral("SKTableFontSize"));
    // An empty selection gives empty context text.
    EXPECT_TRUE(PDFSelection::contextString(PdfSelection()).text.isEmpty());
}

TEST_F(PageTextTest, DestinationsAndOrderOfSelections)
{
    MiniPdf::Document doc;
    doc.pages << textPage({{100, 700, "Upper"}, {300, 500, "Lower"}});
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    const PdfPage page = pdf->page(0);
    const QString text = PDFPage::text(page);
    const PdfSelection upper = PdfSelection::forRange(page, int(text.indexOf("Upper")), 5);
    const PdfSelection lower = PdfSelection::forRange(page, int(text.indexOf("Lower")), 5);
    // The destination is the lower word's page, at a point near its left edge 300 and about 15
    // points above the line's y of 500.
    const auto d = PDFSelection::destination(lower);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->page, page);
    EXPECT_NEAR(d->point.x(), 300, 2);
    EXPECT_NEAR(d->point.y(), 515, 3);
    // boundsOrderForPage is the page's sort key for the selection's bounds there, so the upper
    // word, on a higher line, comes first.
    EXPECT_LT(PDFSelection::boundsOrderForPage(upper, page), PDFSelection::boundsOrderForPage(lower, page));
    EXPECT_EQ(PDFSelection::boundsOrderForPage(upper, page),
              PDFPage::sortOrderForBounds(page, upper.boundsForPage(page)));
}

} // namespace
