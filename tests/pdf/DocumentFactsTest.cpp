/*
 * Checks the facts read from PDF documents: file identifiers, initial view settings from the
 * catalogue, language directions, and outline trees with their pages, labels and depth. It also
 * covers outlines that loop or run on without end, files that cannot be read, permissions that
 * rise with passwords, and text search across pages. Most documents are built in memory with
 * MiniPdf and opened through open, while the hostile and unreadable cases go through PdfFile with
 * raw bytes. The fixture resets the test home before every test, so files and settings saved by
 * one test are not seen by the next.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"

#include "pdf/DocumentFacts.h"
#include "pdf/PageText.h"
#include "pdf/PdfDoc.h"
#include "pdf/PdfFile.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// Writes the in-memory document to bytes and opens them. A failed open is recorded as a failure,
// but a null pointer is still returned, so callers assert on it or dereference it directly.
std::shared_ptr<PdfDoc> open(const MiniPdf::Document &document)
{
    auto opened = PdfDoc::openData(MiniPdf::write(document));
    EXPECT_TRUE(opened.document);
    return opened.document;
}

// Builds a document of count blank pages; zero gives a document with no pages.
MiniPdf::Document pages(int count)
{
    MiniPdf::Document doc;
    for (int i = 0; i < count; ++i)
        doc.pages << MiniPdf::Page();
    return doc;
}

class DocumentFactsTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }
};

TEST_F(DocumentFactsTest, FileIdentifiersAreLowerCaseHex)
{
    // Each case pairs a raw /ID array with the expected list. Hex strings are lower-cased, literal
    // strings become the hex of their bytes, and numbers and names are skipped, so a list of only
    // numbers is empty but present. A missing or non-array value gives no list at all.
    struct Case {
        QByteArray ids;
        std::optional<QStringList> expected;
    } cases[] = {
        {"[<00FF10> <abcdef>]", QStringList{"00ff10", "abcdef"}},
        {"[(A\\001) 5 /Name]", QStringList{"4101"}},
        {"[5 6]", QStringList{}},
        {"", std::nullopt},
        {"(not an array)", std::nullopt},
    };
    for (const Case &c : cases) {
        MiniPdf::Document doc = pages(1);
        doc.idArray = c.ids;
        const auto pdf = open(doc);
        ASSERT_TRUE(pdf);
        EXPECT_EQ(PDFDocument::fileIDStrings(*pdf), c.expected) << c.ids.toStdString();
    }
    const QString path = PdfFiles::save("ids.pdf", [] {
        MiniPdf::Document doc = pages(1);
        doc.idArray = "[<01> <02>]";
        return MiniPdf::write(doc);
    }());
    // A file merged from two copies carries no identifiers, even though each source had some.
    const auto merged = PdfDoc::merge({path, path}).document;
    ASSERT_TRUE(merged);
    EXPECT_FALSE(PDFDocument::fileIDStrings(*merged));
}

TEST_F(DocumentFactsTest, InitialSettingsFromLayoutAndViewerPreferences)
{
    using Map = QVariantMap;
    // The page layout sets displayMode, and for the two two-column layouts whether pages pair as a
    // book. Viewer preferences set fitWindow and displayBox. A case holding unsupported values,
    // such as TwoPageLeft, or TrimBox alongside FitWindow 1, expects no settings rather than a
    // partial map.
    struct Case {
        QByteArray catalogue;
        std::optional<Map> expected;
    } cases[] = {
        {"/PageLayout /TwoColumnRight", Map{{"displayMode", 3}, {"displaysAsBook", true}}},
        {"/PageLayout /TwoColumnLeft", Map{{"displayMode", 3}, {"displaysAsBook", false}}},
        {"/PageLayout /SinglePage", Map{{"displayMode", 0}}},
        {"/PageLayout /OneColumn", Map{{"displayMode", 1}}},
        {"/PageLayout /TwoPageLeft", std::nullopt},
        {"/ViewerPreferences << /FitWindow false >>", Map{{"fitWindow", false}}},
        {"/ViewerPreferences << /ViewArea /CropBox >>", Map{{"displayBox", 1}}},
        {"/PageLayout /OneColumn /ViewerPreferences << /ViewArea /MediaBox /FitWindow true >>",
         Map{{"displayMode", 1}, {"displayBox", 0}, {"fitWindow", true}}},
        {"/ViewerPreferences << /ViewArea /TrimBox /FitWindow 1 >>", std::nullopt},
        // Outside the viewer preferences these mean nothing.
        {"/ViewArea /CropBox /FitWindow true", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        MiniPdf::Document doc = pages(1);
        doc.catalogue = c.catalogue;
        const auto pdf = open(doc);
        ASSERT_TRUE(pdf);
        EXPECT_EQ(PDFDocument::initialSettings(*pdf), c.expected) << c.catalogue.toStdString();
    }
}

TEST_F(DocumentFactsTest, LanguageDirectionsOfTheCatalogue)
{
    MiniPdf::Document doc = pages(1);
    // Without a language the directions are {1, 3}; an Arabic language tag changes the first value
    // to 2.
    EXPECT_EQ(PDFDocument::languageDirections(*open(doc)), (LanguageDirections{1, 3}));
    doc.language = QStringLiteral("ar-EG");
    EXPECT_EQ(PDFDocument::languageDirections(*open(doc)), (LanguageDirections{2, 3}));
}

TEST_F(DocumentFactsTest, OutlinesGivePagesLabelsAndDepth)
{
    MiniPdf::Document doc = pages(4);
    // One label range starting at page 0 in lower-case roman style, so index 1 reads ii and index
    // 3 reads iv.
    doc.labels = {{0, "r", {}, 0}};
    // A, B and C nest three deep with destinations on pages 1, 2 and 3. Remote jumps into another
    // file, and Bare has no destination.
    MiniPdf::OutlineItem c{"C", 3, {}, {}};
    MiniPdf::OutlineItem b{"B", 2, {}, {c}};
    MiniPdf::OutlineItem a{"A", 1, {}, {b}};
    MiniPdf::OutlineItem remote{"Remote", -1, "<< /S /GoToR /F (other.pdf) /D [4 /Fit] >>", {}};
    MiniPdf::OutlineItem bare{"Bare", -1, {}, {}};
    doc.outline = {a, remote, bare};
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    const auto root = PDFDocument::outlineRoot(*pdf);
    ASSERT_TRUE(root);
    ASSERT_EQ(root->children.size(), 3);
    // Depth counts the levels under the given item. The root has three, A has two (B and C), and
    // the leaf C has none.
    EXPECT_EQ(PDFOutline::deepestLevel(*root), 3);
    const PdfOutline &itemA = root->children[0];
    EXPECT_EQ(itemA.title, "A");
    EXPECT_EQ(PDFOutline::deepestLevel(itemA), 2);
    EXPECT_EQ(PDFOutline::deepestLevel(itemA.children[0].children[0]), 0);

    // Each case gives an item's expected page index, -1 for none, and its expected label. The
    // remote item finds no local page yet is still labelled 5 from its destination's page 4. The
    // bare item has neither.
    struct Case {
        const PdfOutline &item;
        int page;
        std::optional<QString> label;
    } cases[] = {
        {itemA, 1, QString("ii")},
        {itemA.children[0].children[0], 3, QString("iv")},
        {root->children[1], -1, QString("5")},
        {root->children[2], -1, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto page = PDFOutline::page(*pdf, c.item);
        EXPECT_EQ(page.has_value(), c.page >= 0) << c.item.title.toStdString();
        if (page)
            EXPECT_EQ(page->pageIndex(), c.page);
        EXPECT_EQ(PDFOutline::pageLabel(*pdf, c.item), c.label) << c.item.title.toStdString();
    }
    // A document without an outline gives no root.
    EXPECT_FALSE(PDFDocument::outlineRoot(*open(pages(1))));
}

// Outlines whose links lead back into themselves, or on and on: each is
// read to where it loops or to its bounds, and the file's other facts stand.
TEST_F(DocumentFactsTest, HostileOutlinesAreCutWhereTheyLoop)
{
    // Objects 1 to 4: catalogue (naming the outline 5 and `more`), page
    // tree, one page, its content.
    const auto file = [](const QByteArray &more, const QList<QByteArray> &outline) {
        // The outline objects follow the four fixed ones, so the first entry of outline is object
        // 5 and later entries are 6, 7 and on.
        QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R /Outlines 5 0 R /PageLayout /SinglePage " + more
                                      + " >>",
                                  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R >>",
                                  "<< /Length 0 >>\nstream\n\nendstream"};
        return MiniPdf::writeObjects(objects + outline);
    };
    // The root is object 5, then objects 6 to 105 each name the next as first child, ending with
    // Bottom at 106. That makes 101 levels, far past the 64 the reader is expected to keep.
    QList<QByteArray> chain{"<< /First 6 0 R >>"};
    for (int n = 6; n < 6 + 100; ++n)
        chain << "<< /Title (Deep) /First " + QByteArray::number(n + 1) + " 0 R >>";
    chain << "<< /Title (Bottom) >>";
    // The root, then 25,000 items chained by /Next from 6 to 25005, and Last at 25006. That makes
    // 25,001 siblings, more than the 20,000 items kept.
    QList<QByteArray> longList{"<< /First 6 0 R >>"};
    for (int n = 6; n < 6 + 25000; ++n)
        longList << "<< /Title (Next) /Next " + QByteArray::number(n + 1) + " 0 R >>";
    longList << "<< /Title (Last) >>";
    // firstPage is -1 where the first top item has no destination.
    struct Case {
        const char *name;
        QByteArray bytes;
        QStringList top;   // the top items' titles
        int deepest;       // levels under the root
        int firstPage;     // the first item's page
    };
    const QList<Case> cases{
        // As the fuzz corpus's file: libqpdf's outline helper never returns from it.
        {"an item whose first child and next item are itself", file({}, {"<< /First 6 0 R /Last 6 0 R /Count 1 >>",
                  "<< /Title (Loop) /Parent 5 0 R /Dest [3 0 R /Fit] /First 6 0 R /Last 6 0 R /Next 6 0 R >>"}),
         {"Loop"}, 1, 0},
        {"two items each other's next",
         file({}, {"<< /First 6 0 R >>", "<< /Title (A) /Next 7 0 R /Dest [3 0 R /Fit] >>",
                   "<< /Title (B) /Next 6 0 R >>"}),
         {"A", "B"}, 1, 0},
        {"a child whose next is its parent",
         file({}, {"<< /First 6 0 R >>", "<< /Title (Parent) /First 7 0 R >>", "<< /Title (Child) /Next 6 0 R >>"}),
         {"Parent"}, 2, -1},
        {"a child whose first child is the outline's root",
         file({}, {"<< /First 6 0 R >>", "<< /Title (Item) /First 5 0 R >>"}), {"Item"}, 1, -1},
        {"named destinations: a name, and a string in a name tree that holds itself",
         file("/Dests << /There [3 0 R /Fit] >> /Names << /Dests 8 0 R >>",
              {"<< /First 6 0 R >>", "<< /Title (Named) /Dest /There /Next 7 0 R >>",
               "<< /Title (InTree) /Dest (there) >>", "<< /Kids [8 0 R] >>"}),
         {"Named", "InTree"}, 1, 0},
        {"a chain of first children 100 deep", file({}, chain), {"Deep"}, 64, -1},
        {"a list of 25,001 items", file({}, longList), QStringList(), 1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The expected page count of 1 matches the file's single page, so page facts must survive
        // whatever the outline does.
        PdfFile pdf(c.bytes, {}, 1);
        const auto facts = pdf.facts();
        ASSERT_TRUE(facts->readable);
        EXPECT_EQ(facts->pages.size(), 1);
        ASSERT_TRUE(facts->outline);
        const PdfOutline &root = *facts->outline;
        ASSERT_FALSE(root.children.isEmpty());
        if (!c.top.isEmpty()) {
            QStringList titles;
            for (const PdfOutline &item : root.children)
                titles << item.title;
            EXPECT_EQ(titles, c.top);
        } else {
            EXPECT_EQ(root.children.size(), 20000); // the bound on items
        }
        // Loops are cut without dropping the items seen so far. A child whose next is its parent
        // still gives depth 2, while a child pointing back at the root adds no level.
        EXPECT_EQ(PDFOutline::deepestLevel(root), c.deepest);
        // Both named cases resolve to page 0, one through /Dests and one through the name tree
        // that lists itself as a kid.
        EXPECT_EQ(root.children.first().pageIndex, c.firstPage);
    }
}

TEST_F(DocumentFactsTest, FilesLibqpdfCannotReadGiveNoFacts)
{
    // Empty bytes, text that is not a PDF, and a damaged file are all unreadable. Each falls back
    // to no pages, no IDs, directions {1, 3}, no single-page extraction and User permission.
    for (const QByteArray &bytes : {QByteArray(), QByteArray("not a PDF at all"), MiniPdf::unrepairable()}) {
        PdfFile file(bytes, {}, 1);
        const auto facts = file.facts();
        EXPECT_FALSE(facts->readable);
        EXPECT_TRUE(facts->pages.isEmpty());
        EXPECT_FALSE(facts->fileIDs);
        EXPECT_EQ(facts->languageDirections, (LanguageDirections{1, 3}));
        EXPECT_TRUE(file.onePageFile(0).isEmpty());
        EXPECT_EQ(file.permission(), PdfPermission::User);
    }
    // libqpdf sees another page count than the page library: no page facts.
    PdfFile off(MiniPdf::write(pages(2)), {}, 3);
    EXPECT_TRUE(off.facts()->readable);
    EXPECT_TRUE(off.facts()->pages.isEmpty());
}

TEST_F(DocumentFactsTest, PermissionsRiseWithTheOwnerPassword)
{
    const auto pdf = PdfDoc::openData(PdfFiles::fixture("no-print.pdf")).document;
    ASSERT_TRUE(pdf);
    QStringList told;
    // The handler records each password that raised access, so the list shows which unlocks
    // counted.
    pdf->setUnlockHandler([&](const QString &password) { told << password; });
    EXPECT_FALSE(pdf->isLocked());
    EXPECT_FALSE(PDFDocument::allowsPrinting(*pdf));
    EXPECT_TRUE(PDFDocument::allowsNotes(*pdf));
    // A wrong password fails, leaves the rights unchanged and is not reported.
    EXPECT_FALSE(pdf->unlockWithPassword(QStringLiteral("wrong")));
    EXPECT_FALSE(PDFDocument::allowsPrinting(*pdf));
    EXPECT_TRUE(pdf->unlockWithPassword(QStringLiteral("owner")));
    EXPECT_TRUE(PDFDocument::allowsPrinting(*pdf));
    // Already the owner's: nothing rises, nobody is told again.
    EXPECT_TRUE(pdf->unlockWithPassword(QStringLiteral("owner")));
    EXPECT_EQ(told, QStringList{"owner"});

    // An unlocked file already allows printing. Any password succeeds, and the handler is not
    // called, so the list stays as it was.
    const auto plain = open(pages(1));
    plain->setUnlockHandler([&](const QString &password) { told << password; });
    EXPECT_TRUE(PDFDocument::allowsPrinting(*plain));
    EXPECT_TRUE(plain->unlockWithPassword(QStringLiteral("anything")));
    EXPECT_EQ(told, QStringList{"owner"});
}

TEST_F(DocumentFactsTest, LockedDocumentsOpenWithTheirPassword)
{
    const auto locked = PdfDoc::openLocked(PdfFiles::fixture("locked.pdf"), QStringLiteral("locked.pdf"));
    ASSERT_TRUE(locked);
    QStringList told;
    locked->setUnlockHandler([&](const QString &password) { told << password; });
    EXPECT_TRUE(locked->isLocked());
    // While locked, the document shows no pages and allows neither notes nor printing.
    EXPECT_EQ(locked->pageCount(), 0);
    EXPECT_FALSE(PDFDocument::allowsNotes(*locked));
    EXPECT_FALSE(PDFDocument::allowsPrinting(*locked));
    EXPECT_FALSE(locked->unlockWithPassword(QStringLiteral("wrong")));
    EXPECT_TRUE(locked->isLocked());

    // The user password opens all three pages and allows notes but not printing. Only the owner
    // password adds printing, and both unlocks reach the handler in order.
    EXPECT_TRUE(locked->unlockWithPassword(QStringLiteral("user")));
    EXPECT_FALSE(locked->isLocked());
    EXPECT_EQ(locked->pageCount(), 3);
    EXPECT_FALSE(locked->page(2).render(QSize(20, 30)).isNull());
    EXPECT_TRUE(PDFDocument::allowsNotes(*locked));
    EXPECT_FALSE(PDFDocument::allowsPrinting(*locked));
    EXPECT_TRUE(locked->unlockWithPassword(QStringLiteral("owner")));
    EXPECT_TRUE(PDFDocument::allowsPrinting(*locked));
    EXPECT_EQ(told, (QStringList{"user", "owner"}));

    // Files that need no password open as usual; damaged ones not at all.
    EXPECT_EQ(PdfDoc::openLocked(MiniPdf::write(pages(2)))->pageCount(), 2);
    EXPECT_FALSE(PdfDoc::openLocked(MiniPdf::unrepairable()));
}

TEST_F(DocumentFactsTest, FindingTextPageByPage)
{
    MiniPdf::Document doc;
    // Page 0 holds apple at offset 0 and Apple at 13, page 1 has none, and page 2 holds apple at
    // 3.
    for (const QByteArray &words : {QByteArray("apple banana Apple"), QByteArray("cherry"), QByteArray("an apple")}) {
        MiniPdf::Page page;
        page.text = true;
        page.content = MiniPdf::textLine(50, 700, 12, words);
        doc.pages << page;
    }
    const auto pdf = open(doc);
    ASSERT_TRUE(pdf);
    using PDFDocument::FindOption;
    // Reduces a result to the page index and start offset of its first range, or (-1, -1) when
    // nothing was found.
    const auto where = [](const std::optional<PdfSelection> &s) {
        return s ? std::pair{s->ranges()[0].page.pageIndex(), s->ranges()[0].start} : std::pair{-1, -1};
    };

    const QList<PdfSelection> exact = PDFDocument::findString(*pdf, QStringLiteral("apple"));
    ASSERT_EQ(exact.size(), 2);
    EXPECT_EQ(where(exact[0]), std::pair(0, 0));
    EXPECT_EQ(where(exact[1]), std::pair(2, 3));
    EXPECT_EQ(PDFDocument::findString(*pdf, QStringLiteral("apple"), FindOption::CaseInsensitive).size(), 3);
    // An empty search string finds nothing.
    EXPECT_TRUE(PDFDocument::findString(*pdf, QString()).isEmpty());

    // Searching from a selection continues after it, or before it when going backwards, and
    // crosses pages but does not wrap. From an empty selection the search starts at the first
    // page, or at the last when going backwards. A case-sensitive search skips Apple, so backwards
    // from page 2 lands on offset 0.
    struct Case {
        const char *what;
        PdfSelection from;
        PDFDocument::FindOptions options;
        std::pair<int, int> expected;
    } cases[] = {
        {"from nothing", PdfSelection(), {}, {0, 0}},
        {"after the first", exact[0], {}, {2, 3}},
        {"after the first, any case", exact[0], FindOption::CaseInsensitive, {0, 13}},
        {"after the last", exact[1], {}, {-1, -1}},
        {"backwards from nothing", PdfSelection(), FindOption::Backwards, {2, 3}},
        {"backwards from the last", exact[1], FindOption::Backwards, {0, 0}},
        {"backwards from the first", exact[0], FindOption::Backwards, {-1, -1}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(where(PDFDocument::findString(*pdf, QStringLiteral("apple"), c.from, c.options)), c.expected) << c.what;
}

} // namespace
