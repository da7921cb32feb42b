#include "label/WdLabel.h"
#include "platform/SerialQueue.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    QString pdfList;
    bool hasPdfPages() const override { return true; }
    void getPdfListInfo(std::function<void(const QString &)> block) override
    {
        MainQueue::async([block, list = pdfList] { block(list); });
    }
};

// Writes are refused beyond a file size (also for root, who ignores modes).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        WdFileLabel::setDocumentWriter([this](const WdFileLabel &label) -> std::optional<QString> {
            if (!writerWorks)
                return std::nullopt;
            return documentHead + label.fileName() + QStringLiteral("</fileName>\r\n</KVLabel>\r\n");
        });
    }
    void TearDown() override { WdFileLabel::setDocumentWriter({}); }

    template <class Pred>
    static bool waitFor(Pred pred)
    {
        QElapsedTimer t;
        t.start();
        while (!pred() && t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return pred();
    }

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
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(readAll(path), label->documentText()->toUtf8());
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
    for (const Case &c : {Case{"no document text", false, 0}, Case{"disk full", true, 20}}) {
        SCOPED_TRACE(c.name);
        writerWorks = c.writerWorks;
        documentHead = QString(4000, QLatin1Char('x'));
        bool reported = false, success = true;
        QString reason;
        {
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
        EXPECT_EQ(readAll(path), QByteArray("old content"));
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
        EXPECT_TRUE(readAll(path).endsWith("</PDFList>\r\n</KVLabel>\r\n"));
    });
    EXPECT_TRUE(MenuHelper::shared().isPrinting()); // until the page list arrives
    ASSERT_TRUE(waitFor([&] { return calls > 0; }));
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onMain);
    EXPECT_EQ(QString::fromUtf8(readAll(path)),
              documentHead + QStringLiteral("F</fileName>\r\n") + label.pdfList);

    // The same list added to the file as it is now.
    const QString path2 = home + QStringLiteral("/pdf2.kvl");
    writeFile(path2, "HEAD\r\n");
    calls = 0;
    label.savePdfByPdfInfo(QStringLiteral("<a/></PDFObj><b/></PDFObj><c/></PDFObj>END"), path2,
                           [&](bool ok, const QString &) {
                               ++calls;
                               EXPECT_TRUE(ok);
                           });
    ASSERT_TRUE(waitFor([&] { return calls > 0; }));
    EXPECT_EQ(readAll(path2), QByteArray("HEAD\r\n<a/></PDFObj><b/></PDFObj><c/></PDFObj>END"));
}

TEST_F(SaveTest, AFailedPageListSaveLeavesTheOldFile)
{
    PdfLabel label;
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
        ASSERT_TRUE(waitFor([&] { return reported; }));
    }
    EXPECT_FALSE(success);
    EXPECT_EQ(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(readAll(path), QByteArray("old content"));
    EXPECT_FALSE(MenuHelper::shared().isPrinting());
}
