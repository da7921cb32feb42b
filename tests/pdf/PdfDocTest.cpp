/*
 * Checks how PdfDoc opens, refuses, merges and draws PDF files. Each test builds files with the
 * PdfFiles and MiniPdf helpers or takes data files, then passes them to PdfDoc::open or
 * PdfDoc::merge. It then checks either the PdfError kind, path and message, or the document's page
 * count, labels and drawn pages. Pages made by numberedPages are told apart by the side of a dark
 * square that squareSide measures, so page order after a merge is checked from pixels. One test
 * gives merge its own opener, which holds back the first file so that several opens overlap across
 * threads.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"

#include "util/DzLanguage.h"
#include "pdf/PdfDoc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

class PdfDocTest : public ::testing::Test {
protected:
    // TestEnv::freshHome runs before every test; the oversized-file test calls it again only to
    // learn the home path.
    void SetUp() override { TestEnv::freshHome(); }
};

// Side of the square a page of `numberedPages` carries: its page number × 10.
int squareSide(const PdfDoc &doc, int index)
{
    // Renders at the page's point size, so a length in pixels matches a length in points.
    const QImage image = doc.render(index, doc.pagePointSize(index).toSize());
    int side = 0;
    // Walks right along row 15 from x 10 while pixels stay dark (gray below 128), stopping at the
    // image edge; page 2 gives 20 dark pixels, and callers divide by 10 to get 2.
    while (10 + side < image.width() && qGray(image.pixel(10 + side, 15)) < 128)
        ++side;
    return side;
}

TEST_F(PdfDocTest, BadFilesSayWhatIsWrong)
{
    using Kind = PdfError::Kind;
    MiniPdf::Document empty;
    MiniPdf::Document pointless;
    // A single page whose box is only 0.001 wide; the test expects it to count as Damaged.
    pointless.pages << MiniPdf::Page{{}, 0, {}, "[0 0 0.001 500]"};
    MiniPdf::Document good;
    good.pages << MiniPdf::Page{};
    // Kind::None means the file must open and show exactly one page; any other kind means no
    // document, and an error that carries the path and a message.
    struct Case {
        const char *name;
        QString path;
        Kind kind;
    } cases[] = {
        {"needs a password", TestEnv::dataPath(QStringLiteral("pdf/protected.pdf")), Kind::Protected},
        {"only printing locked", TestEnv::dataPath(QStringLiteral("pdf/owner-locked.pdf")), Kind::None},
        {"table and catalogue lost", PdfFiles::save("lost.pdf", MiniPdf::unrepairable()), Kind::Damaged},
        {"table offsets wrong", PdfFiles::save("shifted.pdf", MiniPdf::shiftedTable(good)), Kind::None},
        {"no pages", PdfFiles::save("empty.pdf", MiniPdf::write(empty)), Kind::Damaged},
        {"page without size", PdfFiles::save("flat.pdf", MiniPdf::write(pointless)), Kind::Damaged},
        {"not a PDF", PdfFiles::save("text.pdf", "just text"), Kind::Damaged},
        {"no file", QStringLiteral("/nonexistent/file.pdf"), Kind::Unreadable},
    };
    for (const Case &c : cases) {
        // Guards against an empty path, so that each case really opens a file.
        ASSERT_FALSE(c.path.isEmpty()) << c.name;
        const PdfDoc::Opened opened = PdfDoc::open(c.path);
        EXPECT_EQ(opened.error.kind, c.kind) << c.name;
        EXPECT_EQ(bool(opened.document), c.kind == Kind::None) << c.name;
        if (c.kind != Kind::None) {
            EXPECT_EQ(opened.error.path, c.path) << c.name;
            EXPECT_FALSE(opened.error.message().isEmpty()) << c.name;
        } else {
            // Files that open despite an owner lock or a shifted table must still expose their
            // single page and render it.
            EXPECT_EQ(opened.document->pageCount(), 1) << c.name;
            EXPECT_FALSE(opened.document->render(0, QSize(50, 50)).isNull()) << c.name;
        }
    }
}

TEST_F(PdfDocTest, OversizedFilesAreRefusedBeforeTheyAreReadAndReadingReportsProgress)
{
    const QString home = TestEnv::freshHome();
    const QString huge = home + QStringLiteral("/huge.pdf");
    {
        QFile f(huge); // sparse: no time or disk spent writing it
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte past kMaxFileBytes, the smallest size that must be refused.
        ASSERT_TRUE(f.resize(PdfDoc::kMaxFileBytes + 1));
    }
    QList<int> seen;
    const PdfDoc::Opened refused = PdfDoc::open(huge, [&](int percent) { seen << percent; });
    EXPECT_EQ(refused.error.kind, PdfError::Kind::TooLarge);
    EXPECT_TRUE(seen.isEmpty()); // not a byte was read
    // The message must name the limit in megabytes, kMaxFileBytes divided by 1024 × 1024.
    EXPECT_TRUE(refused.error.message().contains(QString::number(PdfDoc::kMaxFileBytes / (1024 * 1024))));

    // The same `seen` list is reused, but it was still empty, so it now holds only this open's
    // progress.
    const PdfDoc::Opened good =
        PdfDoc::open(PdfFiles::save("four.pdf", PdfFiles::numberedPages(4)), [&](int percent) { seen << percent; });
    ASSERT_TRUE(good.document);
    ASSERT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.first(), 0);
    EXPECT_EQ(seen.last(), 100);
    // is_sorted allows repeated percentages but no step backwards.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(PdfDocTest, MessagesTellTheCasesApart)
{
    // Aggregate order is kind, path, then page count; only TooManyPages uses the count here.
    PdfError protectedFile{PdfError::Kind::Protected, {}, 0};
    PdfError damaged{PdfError::Kind::Damaged, {}, 0};
    PdfError tooMany{PdfError::Kind::TooManyPages, {}, 12345};
    EXPECT_NE(protectedFile.message(), damaged.message());
    EXPECT_NE(tooMany.message(), damaged.message());
    EXPECT_TRUE(tooMany.message().contains(QStringLiteral("12345")));
    // The TooManyPages message must carry both the file's page count and the limit.
    EXPECT_TRUE(tooMany.message().contains(QString::number(PdfDoc::kMaxPages)));
    EXPECT_TRUE(PdfError().message().isEmpty());

    // English is set so the exact text can be compared; setLanguage(QString()) afterwards undoes
    // it for later tests.
    DzLanguage::setLanguage(QStringLiteral("en"));
    EXPECT_EQ(damaged.message(), QStringLiteral("The file is damaged and cannot be opened. Please import a PDF file."));
    DzLanguage::setLanguage(QString());
}

TEST_F(PdfDocTest, MorePagesThanALabelHoldsAreRefused)
{
    // One page over the limit; the error must report that page count.
    const QString path = PdfFiles::save("long.pdf", PdfFiles::numberedPages(int(PdfDoc::kMaxPages) + 1, {20, 20}));
    const PdfDoc::Opened one = PdfDoc::open(path);
    EXPECT_FALSE(one.document);
    EXPECT_EQ(one.error.kind, PdfError::Kind::TooManyPages);
    EXPECT_EQ(one.error.pages, PdfDoc::kMaxPages + 1);

    // Two files that are fine alone but too long together.
    const QString half = PdfFiles::save("half.pdf", PdfFiles::numberedPages(int(PdfDoc::kMaxPages / 2) + 1, {20, 20}));
    // Each copy has kMaxPages / 2 + 1 pages; if kMaxPages were 100 that is 51 each, 102 together,
    // which is kMaxPages + 2.
    const PdfDoc::Merged merged = PdfDoc::merge({half, half});
    EXPECT_FALSE(merged.document);
    EXPECT_EQ(merged.error.kind, PdfError::Kind::TooManyPages);
    EXPECT_EQ(merged.error.pages, PdfDoc::kMaxPages + 2);
}

TEST_F(PdfDocTest, MergedDocumentKeepsFileAndPageOrder)
{
    const QString two = PdfFiles::save("two.pdf", PdfFiles::numberedPages(2));
    const QString one = PdfFiles::save("one.pdf", PdfFiles::numberedPages(1));
    const QString three = PdfFiles::save("three.pdf", PdfFiles::numberedPages(3));
    const QString bad = PdfFiles::save("bad.pdf", "no pdf");
    // The unreadable file sits among good ones: it must be skipped and reported while the rest
    // merge in list order.
    const PdfDoc::Merged merged = PdfDoc::merge({two, bad, one, three});
    ASSERT_TRUE(merged.document);
    EXPECT_TRUE(merged.error.ok());
    ASSERT_EQ(merged.skipped.size(), 1);
    EXPECT_EQ(merged.skipped[0].path, bad);
    EXPECT_EQ(merged.skipped[0].kind, PdfError::Kind::Damaged);

    const PdfDoc &doc = *merged.document;
    ASSERT_EQ(doc.pageCount(), 6);
    QList<int> sides;
    for (int i = 0; i < doc.pageCount(); ++i)
        sides << squareSide(doc, i) / 10;
    // two gives squares 1 and 2, one gives 1, three gives 1, 2 and 3.
    EXPECT_EQ(sides, (QList<int>{1, 2, 1, 1, 2, 3}));
    EXPECT_EQ(doc.page(2).pageIndex(), 0); // the third page is the second file's first
    // Labels run 1 to 6 across the merged document instead of restarting in each file.
    EXPECT_EQ(doc.pageLabels(), (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Index 6 is one past the end, so both page and render must return null.
    EXPECT_TRUE(doc.page(6).isNull());
    EXPECT_TRUE(doc.render(6, QSize(10, 10)).isNull());
}

TEST_F(PdfDocTest, FilesOpenSideBySideAndStillMergeInTheirOrder)
{
    QStringList paths;
    for (int pages = 1; pages <= 6; ++pages)
        paths << PdfFiles::save(QStringLiteral("f%1.pdf").arg(pages), PdfFiles::numberedPages(pages));
    const QString bad = PdfFiles::save("bad.pdf", "no pdf");
    // The bad file goes in at index 2, so the list holds seven paths.
    paths.insert(2, bad);
    // The first file finishes last: its opener waits until every other file
    // is open, which another worker does meanwhile, side by side with it.
    const bool sideBySide = QThread::idealThreadCount() > 1;
    std::mutex mutex;
    std::condition_variable othersDone;
    qsizetype done = 0;
    std::atomic<int> open{0};
    std::atomic<int> most{0};
    // The opener counts how many opens run at once, and `most` keeps the peak.
    const PdfDoc::Merged merged = PdfDoc::merge(paths, [&](const QString &path) {
        const int now = ++open;
        // Raises `most` to `now` without a lock; on failure compare_exchange_weak reloads `seen`,
        // and the loop stops once `most` is already at least `now`.
        for (int seen = most; seen < now && !most.compare_exchange_weak(seen, now);) {
        }
        // Only the first file waits, for the other six to finish; with a single ideal thread the
        // wait is skipped.
        if (sideBySide && path == paths.first()) {
            std::unique_lock lock(mutex);
            // Bounded only so that a merge that never opens a second file
            // fails below instead of hanging.
            othersDone.wait_for(lock, std::chrono::minutes(2), [&] { return done == paths.size() - 1; });
        }
        PdfDoc::Opened one = PdfDoc::open(path);
        --open;
        {
            std::lock_guard lock(mutex);
            // `done` changes under the mutex so that the wait predicate reads it consistently;
            // notify_all follows after the lock is released.
            ++done;
        }
        othersDone.notify_all();
        return one;
    });
    ASSERT_TRUE(merged.document);
    ASSERT_EQ(merged.skipped.size(), 1);
    EXPECT_EQ(merged.skipped[0].path, bad);
    const PdfDoc &doc = *merged.document;
    // 1 + 2 + … + 6 = 21 pages; the bad file adds none.
    ASSERT_EQ(doc.pageCount(), 21);
    // Page i of file n shows i: the files' pages follow in the given order.
    QList<int> expected, sides;
    for (int pages = 1; pages <= 6; ++pages)
        for (int i = 1; i <= pages; ++i)
            expected << i;
    for (int i = 0; i < doc.pageCount(); ++i)
        sides << squareSide(doc, i) / 10;
    EXPECT_EQ(sides, expected);
    // A peak above one shows that opens really overlapped.
    if (sideBySide)
        EXPECT_GT(most.load(), 1);
}

TEST_F(PdfDocTest, MergeWithoutAnyPageIsRefused)
{
    const QString bad = PdfFiles::save("bad.pdf", "no pdf");
    const PdfDoc::Merged merged = PdfDoc::merge({bad, TestEnv::dataPath(QStringLiteral("pdf/protected.pdf"))});
    EXPECT_FALSE(merged.document);
    // With no page at all the error is Damaged, though one skipped file was Protected; `skipped`
    // keeps the input order.
    EXPECT_EQ(merged.error.kind, PdfError::Kind::Damaged);
    ASSERT_EQ(merged.skipped.size(), 2);
    EXPECT_EQ(merged.skipped[1].kind, PdfError::Kind::Protected);
    // An empty list also yields no document.
    EXPECT_FALSE(PdfDoc::merge({}).document);
}

TEST_F(PdfDocTest, PagesDrawFromWorkersAsOnTheMainThread)
{
    const auto doc = PdfDoc::open(PdfFiles::save("four.pdf", PdfFiles::numberedPages(4))).document;
    ASSERT_TRUE(doc);
    QList<QImage> expected;
    for (int i = 0; i < 4; ++i)
        expected << doc->render(i, QSize(150, 150));
    // Worker t fills slots t·4 to t·4+3 with pages 0 to 3, so slot k must equal page k % 4; the
    // slots never overlap, so no lock is needed.
    std::vector<QImage> drawn(16);
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&, t] {
            for (int k = 0; k < 4; ++k)
                drawn[t * 4 + k] = doc->render(k, QSize(150, 150));
        });
    }
    for (auto &w : workers)
        w.join();
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(drawn[k], expected[k % 4]) << k;
}

} // namespace
