/*
 * Tests saveInfoToPath with a document writer installed per test that returns a fixed head plus
 * the file name, or nothing while writerWorks is false. Small saves complete before the call
 * returns and clear needSave; failures keep the old file and leave needSave set. A label with PDF
 * pages waits for its page list on the main thread and appends it before replacing the file. A
 * large label is written on another thread from what it held when the save began.
 */
#include "DocumentTestSupport.h"

#include "label/WdLabel.h"
#include "document/WdRect.h"
#include "elements/WdText.h"
#include "platform/AtomicFile.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <cstring>
#include <sys/resource.h>

namespace {

// Puts known old content at a path so tests can check it survives a failed save.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A label whose page list arrives later on the main thread, as the writer
// hands it over.
class PdfLabel : public WdLabel {
public:
    // The text the page list callback receives.
    QString pdfList;
    bool hasPdfPages() const override { return true; }
    void getPdfListInfo(std::function<void(const QString &)> block) override
    {
        // Delivered through the main queue so the list arrives only after saveInfoToPath has
        // returned; the lambda holds its own copy of pdfList.
        MainQueue::async([block, list = pdfList] { block(list); });
    }
};

using documenttest::FileSizeLimit;

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        // The writer is replaced for every test and emptied again in TearDown.
        WdFileLabel::setDocumentWriter([this](const WdFileLabel &label) -> std::optional<QString> {
            if (!writerWorks)
                return std::nullopt;
            // A minimal document: head, file name, then the closing tags.
            return documentHead + label.fileName() + QStringLiteral("</fileName>\r\n</KVLabel>\r\n");
        });
    }
    void TearDown() override { WdFileLabel::setDocumentWriter({}); }

    QString home;
    bool writerWorks = true;
    QString documentHead = QStringLiteral("<?xml version=\"1.0\"?>\r\n<KVLabel version=\"1.6\">\r\n<fileName>");
};

} // namespace

TEST_F(SaveTest, WritesTheDocumentTextAndReportsSuccess)
{
    auto label = WdLabel::initWithName("N", "S", 40, 30, 0, 0, false);
    label->setNeedSave(true);
    const QString path = home + QStringLiteral("/a/b.kvl");
    int calls = 0;
    label->saveInfoToPath(path, [&](bool ok, const QString &error) {
        ++calls;
        EXPECT_TRUE(ok) << error.toStdString();
    });
    // One call already, so this save completes before saveInfoToPath returns.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TestEnv::fileBytes(path), label->documentText()->toUtf8());
    // The file holds the label's own document text, and a successful save clears needSave.
    EXPECT_FALSE(label->needSave());
}

TEST_F(SaveTest, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    auto label = WdLabel::initWithName("N", "S", 40, 30, 0, 0, false);
    const QString path = home + QStringLiteral("/old.kvl");
    writeFile(path, "old content");
    label->setNeedSave(true);

    struct Case {
        const char *name;
        bool writerWorks;
        rlim_t sizeLimit; // 0: none
    };
    // One case fails because the writer gives no text. The other fails because a 4000-character
    // head cannot be written under a 20-byte file size limit.
    for (const Case &c : {Case{"no document text", false, 0}, Case{"disk full", true, 20}}) {
        SCOPED_TRACE(c.name);
        writerWorks = c.writerWorks;
        documentHead = QString(4000, QLatin1Char('x'));
        bool reported = false, success = true;
        QString reason;
        {
            // The limit exists only for the size case and is lifted when the block ends.
            std::unique_ptr<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
            label->saveInfoToPath(path, [&](bool ok, const QString &error) {
                reported = true;
                success = ok;
                reason = error;
            });
        }
        EXPECT_TRUE(reported);
        EXPECT_FALSE(success);
        EXPECT_FALSE(reason.isEmpty());
        if (c.sizeLimit) // the system's own words reach the caller
            EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
        // Either way the old file is untouched and the label still needs saving.
        EXPECT_EQ(TestEnv::fileBytes(path), QByteArray("old content"));
        EXPECT_TRUE(label->needSave());
    }
}

TEST_F(SaveTest, PdfPagesAreAddedPieceByPieceAndTheFileReplacedWhenComplete)
{
    PdfLabel label;
    label.setFileName(QStringLiteral("F"));
    label.pdfList = QStringLiteral("<PDFList>\r\n<PDFObj>1</PDFObj>\r\n<PDFObj>2</PDFObj>\r\n"
                                   "<PDFObj>3</PDFObj>\r\n</PDFList>\r\n</KVLabel>\r\n");
    const QString path = home + QStringLiteral("/pdf.kvl");
    writeFile(path, "old content");
    int calls = 0;
    bool onMain = false;
    label.saveInfoToPath(path, [&](bool ok, const QString &error) {
        ++calls;
        onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
        EXPECT_TRUE(ok) << error.toStdString();
        // Complete when the completion runs.
        EXPECT_TRUE(TestEnv::fileBytes(path).endsWith("</PDFList>\r\n</KVLabel>\r\n"));
    });
    // While the page list is awaited the printing flag is set; it is cleared once the save
    // completes.
    EXPECT_TRUE(MenuHelper::shared().isPrinting()); // until the page list arrives
    ASSERT_TRUE(UiTest::waitFor([&] { return calls > 0; }));
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
    // The writer's closing "</KVLabel>\r\n" is dropped and the list, which brings its own closing
    // tag, is appended: head, "F</fileName>\r\n", then the list.
    EXPECT_EQ(QString::fromUtf8(TestEnv::fileBytes(path)),
              documentHead + QStringLiteral("F</fileName>\r\n") + label.pdfList);

    // The same list added to the file as it is now.
    const QString path2 = home + QStringLiteral("/pdf2.kvl");
    writeFile(path2, "HEAD\r\n");
    calls = 0;
    // Adds the given text to the end of the existing file, so the result is "HEAD\r\n" followed by
    // it.
    label.savePdfByPdfInfo(QStringLiteral("<a/></PDFObj><b/></PDFObj><c/></PDFObj>END"), path2,
                           [&](bool ok, const QString &) {
                               ++calls;
                               EXPECT_TRUE(ok);
                           });
    ASSERT_TRUE(UiTest::waitFor([&] { return calls > 0; }));
    EXPECT_EQ(TestEnv::fileBytes(path2), QByteArray("HEAD\r\n<a/></PDFObj><b/></PDFObj><c/></PDFObj>END"));
}

TEST_F(SaveTest, AFailedPageListSaveLeavesTheOldFile)
{
    PdfLabel label;
    // A list of over 5000 characters exceeds the 1000-byte limit. The wait stays inside the
    // limit's block because the writing happens only once the list arrives.
    label.pdfList = QString(5000, QLatin1Char('p')) + QStringLiteral("</PDFObj>\r\n</KVLabel>\r\n");
    const QString path = home + QStringLiteral("/pdf.kvl");
    writeFile(path, "old content");
    bool reported = false, success = true;
    QString reason;
    {
        FileSizeLimit limit(1000);
        label.saveInfoToPath(path, [&](bool ok, const QString &error) {
            reported = true;
            success = ok;
            reason = error;
        });
        ASSERT_TRUE(UiTest::waitFor([&] { return reported; }));
    }
    EXPECT_FALSE(success);
    // The write error's own text is passed to the caller.
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(TestEnv::fileBytes(path), QByteArray("old content"));
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
}

// A label whose text is long is built and written off the window's thread
// from the records taken when the save began: the window's loop turns
// while it writes, a change made meanwhile is not in the file and keeps the
// label unsaved, progress comes on the window's thread, and a save that
// fails leaves the old file whole.
TEST_F(SaveTest, ALargeLabelIsWrittenElsewhereWhileTheWindowsLoopTurns)
{
    // With no writer the label's real document text is built, so the text element's content
    // appears in the file.
    WdFileLabel::setDocumentWriter({});
    auto label = WdLabel::initWithName("N", "S", 40, 30, 0, 0, false);
    auto text = std::make_shared<WdText>();
    text->setRect(WdRect::rectWithX(1, 1, 30, 10));
    // kLargeSaveChars characters plus "first" make the label large enough for the background save.
    text->setContent(QString(WdLabel::kLargeSaveChars, u'w') + QStringLiteral("first"));
    label->addChild(text, true);
    text->setIsCreated(true);
    label->setNeedSave(true);
    const QString path = home + QStringLiteral("/large.kvl");
    writeFile(path, "old content");

    // The writing thread waits at the new file until the window's loop has
    // turned: a save on the window's thread would never get there.
    std::mutex lock;
    std::condition_variable turnedOnce;
    bool turned = false, writtenOnMain = false;
    AtomicFile::setStepObserver([&](AtomicFile::Step step, const QString &) {
        if (step != AtomicFile::Step::Opened)
            return;
        if (MainQueue::isMainThread()) {
            writtenOnMain = true;
            return;
        }
        std::unique_lock held(lock);
        // The wait is bounded so a save that never lets the loop turn fails by timeout instead of
        // hanging.
        turnedOnce.wait_for(held, std::chrono::minutes(2), [&] { return turned; });
    });
    QList<int> progress;
    bool progressOffMain = false;
    label->setSaveProgress([&](int percent) {
        progress << percent;
        // Any report from a thread other than the main one is remembered.
        progressOffMain |= !MainQueue::isMainThread();
    });
    bool done = false, ok = false;
    label->saveInfoToPath(path, [&](bool success, const QString &) {
        done = true;
        ok = success;
    });
    EXPECT_FALSE(done) << "written before the save returned";
    // A change while it writes.
    text->setContent(QStringLiteral("second"));
    label->setNeedSave(true);
    // This runs only when the event loop turns, and then it releases the waiting writer thread.
    QTimer::singleShot(0, [&] {
        std::lock_guard held(lock);
        turned = true;
        turnedOnce.notify_all();
    });
    ASSERT_TRUE(UiTest::waitFor([&] { return done; }, 120000));
    AtomicFile::setStepObserver({});
    EXPECT_FALSE(writtenOnMain);
    EXPECT_TRUE(ok);
    const QByteArray written = TestEnv::fileBytes(path);
    // The file holds the records from when the save began: "first", not the later "second".
    EXPECT_TRUE(written.contains("wwwfirst</content>"));
    EXPECT_FALSE(written.contains("second"));
    EXPECT_TRUE(label->needSave()) << "the change is not saved";
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_FALSE(progressOffMain);
    // Progress is reported only on the main thread, never goes down, and ends at 100.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.last(), 100);

    // Saved again without a change: saved.
    done = false;
    label->saveInfoToPath(path, [&](bool success, const QString &) {
        done = true;
        ok = success;
    });
    ASSERT_TRUE(UiTest::waitFor([&] { return done; }, 120000));
    EXPECT_TRUE(ok);
    // With nothing changed since this save began, success clears needSave and "second" is now
    // written.
    EXPECT_FALSE(label->needSave());
    EXPECT_TRUE(TestEnv::fileBytes(path).contains("<content>second</content>"));

    // A save that fails leaves the file as it was.
    const QByteArray before = TestEnv::fileBytes(path);
    // Large content again, so this save also writes on another thread under the 1000-byte limit.
    text->setContent(QString(WdLabel::kLargeSaveChars, u'v'));
    label->setNeedSave(true);
    done = false;
    QString reason;
    {
        FileSizeLimit limit(1000);
        label->saveInfoToPath(path, [&](bool success, const QString &error) {
            done = true;
            ok = success;
            reason = error;
        });
        ASSERT_TRUE(UiTest::waitFor([&] { return done; }, 120000));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(TestEnv::fileBytes(path), before);
    // A failed save leaves the previous file and keeps the label unsaved.
    EXPECT_TRUE(label->needSave());
}
