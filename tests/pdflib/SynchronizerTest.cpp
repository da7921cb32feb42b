/*
 * Tests the synchroniser that maps source lines to PDF page positions and back, for both pdfsync
 * and SyncTeX files. The fixture makes a folder, writes a PDF and its sync file there, points the
 * synchroniser at the PDF and records every delegate call. The parsing and lookup methods are
 * called directly inside the synchroniser's worker queue through onQueue, because that is where
 * its loaded data lives. The public find methods run on that worker and report to the delegate on
 * the main thread, so tests wait with UiTest::waitFor, or call settle before checking that nothing
 * arrived. Several cases push past the limits on line length, records and source files to check
 * that such loads fail.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include "pdflib/sync/SKPDFSynchronizer.h"
#include "platform/SerialQueue.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// One backward-search report: the source line and the file path the synchroniser resolved.
struct FoundLine {
    qint64 line;
    QString file;
};
// One forward-search report; options is the flag word handed back, which the tests compare bit by
// bit against what the caller passed.
struct FoundLocation {
    QPointF point;
    qint64 pageIndex;
    quint32 options;
};

// Keeps every delegate call in arrival order; each callback fails the test if it runs off the main
// thread, since the searches run on the worker.
class Recorder : public SKPDFSynchronizerDelegate {
public:
    void synchronizerFoundLine(SKPDFSynchronizer *, qint64 line, const QString &file) override
    {
        EXPECT_TRUE(MainQueue::isMainThread());
        lines.append({line, file});
    }
    void synchronizerFoundLocation(SKPDFSynchronizer *, QPointF point, qint64 pageIndex, quint32 options) override
    {
        EXPECT_TRUE(MainQueue::isMainThread());
        locations.append({point, pageIndex, options});
    }
    // Read by the test only after waitFor or settle, and only appended to on the main thread, so
    // the test reads them from the same thread that writes them.
    QList<FoundLine> lines;
    QList<FoundLocation> locations;
};

class SynchronizerTest : public ::testing::Test {
protected:
    // The delegate is set before any search is started so that no result is lost; the sub folder
    // is needed by the included-file and oversized cases.
    void SetUp() override
    {
        m_dir = TestEnv::freshHome() + QStringLiteral("/tex");
        QDir().mkpath(m_dir + QStringLiteral("/sub"));
        sync.setDelegate(&recorder);
    }

    QString path(const QString &name) const { return m_dir + u'/' + name; }
    // ASSERT_TRUE in a void helper only returns from the helper, so a failed open records a
    // failure while the test goes on.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A two-page PDF and its pdfsync file.
    void usePdfsync(const QByteArray &pdfsync, const QString &base = QStringLiteral("doc"))
    {
        // Two pages of 612 by 792 points, which is why the tests use the page rectangle (0, 0,
        // 612, 792) and page indices 0 and 1.
        write(base + QStringLiteral(".pdf"), PdfFiles::numberedPages(2, QSizeF(612, 792)));
        write(base + QStringLiteral(".pdfsync"), pdfsync);
        // The job name "doc" in the sync file resolves to this existing .tex, which the backward
        // searches report as the file.
        write(base + QStringLiteral(".tex"), "\\relax\n");
        // Set last, once every file exists, so the next load finds the new sync file.
        sync.setFileName(path(base + QStringLiteral(".pdf")));
    }
    // Waits until the worker is idle and everything it sent the main thread
    // has been delivered.
    void settle()
    {
        // The worker queue is serial, so an empty sync call returns only after every search queued
        // before it has finished.
        sync.queue().sync([] {});
        bool delivered = false;
        // The marker is posted after anything the worker already sent, so once it has run those
        // earlier deliveries have run too, given the main queue keeps order.
        MainQueue::async([&] { delivered = true; });
        ASSERT_TRUE(UiTest::waitFor([&] { return delivered; }, 60000));
    }
    // Runs `work` on the synchroniser's worker, where its data lives.
    void onQueue(const std::function<void()> &work) { sync.queue().sync(work); }

    SKPDFSynchronizer sync;
    Recorder recorder;

private:
    QString m_dir;
};

// Record n at (x, y) points on the current page, line `line` of the current file.
QByteArray rec(int n, int line, double x, double y)
{
    // pdfsync positions are fixed point with 65536 units per point: rec(1, 5, 100, 700) gives "l 1
    // 5" and "p 1 6553600 45875200".
    return QStringLiteral("l %1 %2\np %1 %3 %4\n")
        .arg(n)
        .arg(line)
        .arg(qint64(x * 65536))
        .arg(qint64(y * 65536))
        .toUtf8();
}

// Each case loads one sync file and checks forward searches and the count of pages the load
// produced.
TEST_F(SynchronizerTest, PdfsyncFilesNamePagesAndSources)
{
    write(QStringLiteral("main.tex"), "x");
    write(QStringLiteral("quoted.tex"), "x");
    write(QStringLiteral("sub/part.ltx"), "x");
    struct Case {
        const char *name;
        QByteArray pdfsync;
        // Forward searches: file (relative to the folder), line -> page index
        // (-2: none).
        QList<std::tuple<QString, int, qint64>> forward;
        // Pages the load should make; 0 means loadPdfsyncFile must return false.
        int pages;
    } cases[] = {
        {"job name without extension maps to the existing .tex",
         "main\nversion 1\ns 1\n" + rec(1, 5, 100, 700), {{"main.tex", 5, 0}}, 1},
        {"quoted job name",
         "\"quoted\"\nversion 1\ns\n" + rec(1, 5, 100, 700), {{"quoted.tex", 5, 0}}, 1},
        {"included file without extension, then popped",
         "main\nversion 1\ns 1\n(sub/part\n" + rec(1, 7, 100, 700) + ")\n" + rec(2, 9, 100, 600),
         {{"sub/part.ltx", 7, 0}, {"main.tex", 9, 0}, {"main.tex", 7, 0}}, 1},
        {"s without a number starts the next page",
         "main\nversion 1\ns\n" + rec(1, 1, 100, 700) + "s\n" + rec(2, 2, 100, 700) + "s\n",
         {{"main.tex", 1, 0}, {"main.tex", 2, 1}}, 3},
        {"s with a lower number adds no page: later records go to the last page",
         "main\nversion 1\ns 2\ns 1\n" + rec(1, 3, 100, 700), {{"main.tex", 3, 1}}, 2},
        {"records before the first page belong to none",
         "main\nversion 1\n" + rec(1, 3, 100, 700) + "s 1\n", {{"main.tex", 3, -2}}, 1},
        {"l after every file is popped names no file",
         "main\nversion 1\ns 1\n)\n" + rec(1, 4, 100, 700), {{"main.tex", 4, -2}}, 1},
        {"marks after p, columns after l, unknown letters and blank lines",
         "main\r\nversion 3\r\n\r\ns 1\nl 1 6 12\np* 1 6553600 45875200\nq what\n\n\tl 2 8\np+ 2 6553600 13107200\n",
         {{"main.tex", 6, 0}, {"main.tex", 8, 0}}, 1},
        {"entries missing their numbers are skipped",
         "main\nversion 1\ns 1\nl 1\np 2 100\nl 3 4\np 3 6553600 6553600\n", {{"main.tex", 4, 0}}, 1},
        {"second line not version: nothing loads", "main\nrevision 1\ns 1\n" + rec(1, 5, 100, 700),
         {{"main.tex", 5, -2}}, 0},
        {"no job name line: nothing loads", "main", {{"main.tex", 5, -2}}, 0},
        {"one file opened and closed more often than the limits on open and named files",
         "main\nversion 1\ns 1\n" + QByteArray("(sub/part\n)\n").repeated(SKPDFSynchronizer::kMaxSourceFiles + 1)
             + rec(1, 5, 100, 700),
         {{"main.tex", 5, 0}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        usePdfsync(c.pdfsync);
        onQueue([&] {
            // Called on the worker queue because the parsed records are kept there.
            const bool loaded = sync.loadPdfsyncFile(path(QStringLiteral("doc.pdfsync")));
            EXPECT_EQ(loaded, c.pages > 0);
            for (const auto &[file, line, page] : c.forward) {
                SCOPED_TRACE(file.toStdString() + ":" + std::to_string(line));
                // A sentinel that is only compared when the search reports success.
                qint64 found = -7;
                QPointF point;
                const bool ok = sync.pdfsyncFindPage(&found, &point, line, path(file));
                EXPECT_EQ(ok, page != -2);
                if (ok)
                    EXPECT_EQ(found, page);
            }
            // One past the last page has no records.
            qint64 line = 0;
            QString file;
            // c.pages is one past the last page the case loads, so no record lies there and the
            // backward search must fail, including the empty loads with page 0.
            EXPECT_FALSE(sync.pdfsyncFindFileLine(&line, &file, {100, 700}, {0, 0, 612, 792}, {0, 0, 612, 792},
                                                  c.pages));
        });
    }
}

// Checks which record a backward search picks inside and around the rectangle given with the
// point.
TEST_F(SynchronizerTest, PdfsyncBackwardSearchPicksTheNearestRecord)
{
    // One page, in page space (up from the bottom): a row of three records
    // at y 500, one above at 600, one below at 400, and a record of line 0.
    usePdfsync("doc\nversion 1\ns 1\n" + rec(1, 10, 100, 600) + rec(2, 20, 100, 500) + rec(3, 21, 200, 500) +
               rec(4, 22, 300, 500) + rec(5, 30, 100, 400) + rec(6, 0, 250, 500));
    struct Case {
        const char *name;
        QPointF point;
        QRectF rect;
        qint64 line;
    } cases[] = {
        {"two inside: horizontally nearest", {180, 500}, {90, 490, 130, 20}, 21},
        {"two inside, the other one nearer", {120, 500}, {90, 490, 130, 20}, 20},
        {"line 0 is never picked", {250, 500}, {240, 490, 20, 20}, 21},
        {"none inside: before is nearer vertically", {150, 590}, {140, 580, 5, 5}, 10},
        {"none inside: after is nearer vertically", {150, 510}, {140, 505, 5, 15}, 20},
        {"left of the rectangle is before, right of it after: nearer wins", {160, 500}, {150, 495, 20, 10}, 21},
        {"the same distance either side: before", {150, 500}, {140, 495, 20, 10}, 20},
        {"below every record: the last before", {100, 100}, {90, 90, 20, 20}, 30},
        {"above every record: the first after", {100, 700}, {90, 690, 20, 20}, 10},
    };
    onQueue([&] {
        // Finds doc.pdfsync from the PDF name set in usePdfsync and parses it on this queue.
        ASSERT_TRUE(sync.loadSyncFileIfNeeded());
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            qint64 line = -1;
            QString file;
            // Page index 0 for every case; the file must come back as the full path of doc.tex.
            ASSERT_TRUE(sync.pdfsyncFindFileLine(&line, &file, c.point, c.rect, {0, 0, 612, 792}, 0));
            EXPECT_EQ(line, c.line);
            EXPECT_EQ(file, path(QStringLiteral("doc.tex")));
        }
    });
}

// Forward search picks the record whose line is nearest the asked line, preferring the earlier one
// on a tie.
TEST_F(SynchronizerTest, PdfsyncForwardSearchPicksTheNearestLine)
{
    usePdfsync("doc\nversion 1\ns 1\n" + rec(1, 10, 100, 600) + "s 2\n" + rec(2, 20, 150, 500) +
               rec(3, 26, 250, 400) + "l 4 40\n");
    struct Case {
        qint64 line;
        qint64 page;
        QPointF point;
    } cases[] = {
        {20, 1, {150, 500}}, // exact
        {14, 0, {100, 600}}, // nearer the earlier line
        {16, 1, {150, 500}}, // nearer the later line
        {15, 0, {100, 600}}, // a tie goes to the earlier
        {23, 1, {150, 500}}, // a tie between 20 and 26
        {99, 1, {250, 400}}, // past the last placed record (line 40 has no page)
        {1, 0, {100, 600}},  // before the first
    };
    onQueue([&] {
        ASSERT_TRUE(sync.loadSyncFileIfNeeded());
        for (const auto &c : cases) {
            SCOPED_TRACE(c.line);
            qint64 page = -1;
            QPointF point;
            // The file is given in capitals and still matches doc.tex.
            ASSERT_TRUE(sync.pdfsyncFindPage(&page, &point, c.line, path(QStringLiteral("DOC.TEX"))));
            EXPECT_EQ(page, c.page);
            EXPECT_EQ(point, c.point);
        }
        qint64 page = -1;
        QPointF point;
        // No records name other.tex, so the search fails.
        EXPECT_FALSE(sync.pdfsyncFindPage(&page, &point, 10, path(QStringLiteral("other.tex"))));
    });
}

TEST_F(SynchronizerTest, PdfsyncResultsReachTheDelegateOnTheMainThread)
{
    usePdfsync("doc\nversion 1\ns 1\n" + rec(1, 10, 100, 600));
    sync.findFileAndLineForLocation({100, 600}, {90, 590, 20, 20}, {0, 0, 612, 792}, 0);
    // Bit 2 cleared for pdfsync, every other bit handed back.
    sync.findPageAndLocationForLine(10, {}, 0xF5);
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.lines.size() == 1; }, 60000));
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.locations.size() == 1; }, 60000));
    EXPECT_EQ(recorder.lines[0].line, 10);
    EXPECT_EQ(recorder.lines[0].file, path(QStringLiteral("doc.tex")));
    EXPECT_EQ(recorder.locations[0].pageIndex, 0);
    EXPECT_EQ(recorder.locations[0].point, QPointF(100, 600));
    EXPECT_EQ(recorder.locations[0].options, 0xF1u);
    // The sync file name is only known after the worker has loaded it, which the waits above
    // ensure.
    EXPECT_EQ(sync.syncFileName(), path(QStringLiteral("doc.pdfsync")));

    // Nothing found: no call.
    sync.findFileAndLineForLocation({100, 600}, {90, 590, 20, 20}, {0, 0, 612, 792}, 5);
    sync.findPageAndLocationForLine(10, path(QStringLiteral("missing.tex")), 0);
    // Lets any late delivery arrive before the counts are checked.
    settle();
    EXPECT_EQ(recorder.lines.size(), 1);
    EXPECT_EQ(recorder.locations.size(), 1);
}

// Each sync file breaks one limit, and each load must fail whole rather than keep what it read
// before the limit.
TEST_F(SynchronizerTest, OversizedPdfsyncFilesLoadNothing)
{
    const QByteArray head = "doc\nversion 1\ns 1\n";
    // In order: a line longer than kMaxLineBytes, a page number above kMaxRecords, numbers too
    // large for 64 bits, kMaxOpenFiles files open at once, and more distinct file names than
    // kMaxSourceFiles.
    const QList<QByteArray> files{
        head + "(" + QByteArray(SKPDFSynchronizer::kMaxLineBytes + 1, 'a') + "\n" + rec(1, 10, 100, 600),
        head + "s " + QByteArray::number(SKPDFSynchronizer::kMaxRecords + 1) + "\n" + rec(1, 10, 100, 600),
        head + "l 99999999999999999999999 3\n" + rec(1, 10, 100, 600) + "s 99999999999999999999\n",
        // Source files opened deeper, or more of them named, than the limits.
        head + QByteArray("(sub/a\n").repeated(SKPDFSynchronizer::kMaxOpenFiles) + rec(1, 10, 100, 600),
        [&] {
            QByteArray named = head;
            // Runs kMaxSourceFiles + 1 times with a new name each time; each file is closed at
            // once, so only the count of distinct names grows, unlike the earlier case that
            // reopens one name.
            for (qsizetype i = 0; i <= SKPDFSynchronizer::kMaxSourceFiles; ++i)
                named += "(f" + QByteArray::number(i) + "\n)\n";
            return named + rec(1, 10, 100, 600);
        }(),
    };
    for (const QByteArray &file : files) {
        usePdfsync(file);
        onQueue([&] { EXPECT_FALSE(sync.loadPdfsyncFile(path(QStringLiteral("doc.pdfsync")))); });
        // A search after the failed load, whose result must never reach the delegate.
        sync.findPageAndLocationForLine(10, {}, 0);
    }
    // More records than the limit.
    QByteArray many = head;
    // About 16 bytes for each "l" entry, so the buffer does not keep growing in the loop.
    many.reserve(16 * (SKPDFSynchronizer::kMaxRecords + 1) + 32);
    // From 0 to kMaxRecords inclusive: one record more than the limit.
    for (qint64 i = 0; i <= SKPDFSynchronizer::kMaxRecords; ++i)
        many += "l " + QByteArray::number(i) + " 1\n";
    usePdfsync(many);
    onQueue([&] { EXPECT_FALSE(sync.loadPdfsyncFile(path(QStringLiteral("doc.pdfsync")))); });
    sync.findPageAndLocationForLine(1, {}, 0);
    settle();
    EXPECT_TRUE(recorder.locations.isEmpty());
}

TEST_F(SynchronizerTest, NothingReachesTheDelegateAfterTerminate)
{
    usePdfsync("doc\nversion 1\ns 1\n" + rec(1, 10, 100, 600));
    // The result is on its way to the main thread when the synchroniser is
    // terminated.
    sync.findPageAndLocationForLine(10, {}, 0);
    // Waits until the worker has finished the search, so its result has been posted but not yet
    // delivered when terminate runs.
    sync.queue().sync([] {});
    sync.terminate();
    // terminate drops the delegate and stops the synchroniser.
    EXPECT_EQ(sync.delegate(), nullptr);
    EXPECT_FALSE(sync.shouldKeepRunning());
    // And a search started afterwards.
    sync.setDelegate(&recorder);
    sync.findPageAndLocationForLine(10, {}, 0);
    sync.findFileAndLineForLocation({100, 600}, {90, 590, 20, 20}, {0, 0, 612, 792}, 0);
    settle();
    EXPECT_TRUE(recorder.locations.isEmpty());
    EXPECT_TRUE(recorder.lines.isEmpty());
}

TEST_F(SynchronizerTest, DataReloadsWhenThePdfIsNewerOrAnotherIsSet)
{
    usePdfsync("doc\nversion 1\ns 1\n" + rec(1, 10, 100, 600));
    // Sixty seconds back, so that old.addSecs(30) is newer and still in the past.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-60);
    auto age = [&](const QString &name, const QDateTime &when) {
        QFile f(path(name));
        // The file is opened for writing so its modification time can be set.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    };
    age(QStringLiteral("doc.pdf"), old);
    age(QStringLiteral("doc.pdfsync"), old);
    sync.findPageAndLocationForLine(10, {}, 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.locations.size() == 1; }, 60000));
    EXPECT_EQ(recorder.locations[0].point, QPointF(100, 600));
    // The recorded date is the PDF's modification time at load.
    EXPECT_EQ(sync.lastModDate(), old);

    // The sync file changes, the PDF does not: the loaded data stays.
    write(QStringLiteral("doc.pdfsync"), "doc\nversion 1\ns 1\n" + rec(1, 10, 200, 300));
    age(QStringLiteral("doc.pdfsync"), old);
    // A path that names the same PDF keeps the loaded data and its date.
    sync.setFileName(path(QStringLiteral("./doc.pdf"))); // the same file
    sync.findPageAndLocationForLine(10, {}, 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.locations.size() == 2; }, 60000));
    EXPECT_EQ(recorder.locations[1].point, QPointF(100, 600));

    // A newer PDF reloads it.
    age(QStringLiteral("doc.pdf"), old.addSecs(30));
    sync.findPageAndLocationForLine(10, {}, 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.locations.size() == 3; }, 60000));
    EXPECT_EQ(recorder.locations[2].point, QPointF(200, 300));

    // Another PDF forgets the sync file and loads its own.
    usePdfsync("other\nversion 1\ns 1\n" + rec(1, 10, 50, 50), QStringLiteral("other"));
    // Setting a different PDF clears the sync file name and date at once, before any search runs.
    EXPECT_TRUE(sync.syncFileName().isEmpty());
    EXPECT_FALSE(sync.lastModDate().isValid());
    sync.findPageAndLocationForLine(10, {}, 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.locations.size() == 4; }, 60000));
    EXPECT_EQ(recorder.locations[3].point, QPointF(50, 50));
}

// Uses a prepared SyncTeX file; results come from the SyncTeX parser rather than the pdfsync
// reader.
TEST_F(SynchronizerTest, SynctexSearchesGoThroughTheLibrary)
{
    // The copied file records doc.tex and sub/chapter.tex, the paths checked below.
    QFile::copy(TestEnv::dataPath(QStringLiteral("pdflib/sync/doc.synctex")), path(QStringLiteral("doc.synctex")));
    write(QStringLiteral("doc.pdf"), PdfFiles::numberedPages(2, QSizeF(612, 792)));
    sync.setFileName(path(QStringLiteral("doc.pdf")));
    const QRectF page(0, 0, 612, 792);

    // Backward: the node of line 1 at (72, 72) from the top is line 0.
    sync.findFileAndLineForLocation({80, 792 - 75}, {}, page, 0);
    // Chapter line 3 on the same page.
    sync.findFileAndLineForLocation({80, 792 - 148}, {}, page, 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.lines.size() == 2; }, 60000));
    EXPECT_EQ(recorder.lines[0].line, 0);
    EXPECT_EQ(recorder.lines[0].file, path(QStringLiteral("doc.tex")));
    // Each reported line is one less than the line named in the comments above.
    EXPECT_EQ(recorder.lines[1].line, 2);
    EXPECT_EQ(recorder.lines[1].file, path(QStringLiteral("sub/chapter.tex")));
    // The loaded file is SyncTeX, not pdfsync.
    EXPECT_FALSE(sync.isPdfsync());
    EXPECT_EQ(sync.syncFileName(), path(QStringLiteral("doc.synctex")));

    // Forward: line 5 asks the library for line 6, which lies nearer line 10
    // (page 2) than line 1 (page 1). Bit 2 is set whatever the caller gave.
    sync.findPageAndLocationForLine(5, path(QStringLiteral("doc.tex")), 0x1);
    // The default source is the PDF's .tex.
    sync.findPageAndLocationForLine(0, {}, 0);
    // A file of that name in another folder, in other letters, is the one
    // the SyncTeX file records.
    sync.findPageAndLocationForLine(2, QStringLiteral("/elsewhere/CHAPTER.TEX"), 0);
    ASSERT_TRUE(UiTest::waitFor([&] { return recorder.locations.size() == 3; }, 60000));
    EXPECT_EQ(recorder.locations[0].pageIndex, 1);
    // The caller's 0x1 with the 0x4 bit added gives 0x5.
    EXPECT_EQ(recorder.locations[0].options, 0x5u);
    EXPECT_NEAR(recorder.locations[0].point.x(), 72, 0.01);
    EXPECT_NEAR(recorder.locations[0].point.y(), 102.4, 0.01);
    EXPECT_EQ(recorder.locations[1].pageIndex, 0);
    // y values 72 and 148 are the same figures the backward searches gave as 792 minus them, so
    // these points are measured from the top of the page.
    EXPECT_NEAR(recorder.locations[1].point.y(), 72, 0.01);
    // With no options given, the only bit returned is kFlippedMask.
    EXPECT_EQ(recorder.locations[1].options, SKPDFSynchronizer::kFlippedMask);
    EXPECT_EQ(recorder.locations[2].pageIndex, 0);
    EXPECT_NEAR(recorder.locations[2].point.y(), 148, 0.01);
}

TEST_F(SynchronizerTest, RefusedSynctexFilesGiveNothing)
{
    // Text that the SyncTeX parser refuses, so no data loads.
    write(QStringLiteral("doc.synctex"), "not a SyncTeX file\n");
    write(QStringLiteral("doc.pdf"), PdfFiles::numberedPages(1));
    sync.setFileName(path(QStringLiteral("doc.pdf")));
    sync.findPageAndLocationForLine(0, {}, 0);
    sync.findFileAndLineForLocation({80, 700}, {}, {0, 0, 300, 300}, 0);
    settle();
    EXPECT_TRUE(recorder.locations.isEmpty());
    EXPECT_TRUE(recorder.lines.isEmpty());
    // No PDF name at all.
    SKPDFSynchronizer bare;
    bare.queue().sync([&] { EXPECT_FALSE(bare.loadSyncFileIfNeeded()); });
}

} // namespace
