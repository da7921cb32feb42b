// The label printers' driver in a real print server: the installed printer
// description and the real filter program in front of the capture backend.
#include "context/MenuHelper.h"
#include "context/SystemPrintHooks.h"
#include "platform/Paths.h"
#include "printer/Product.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "support/TestEnv.h"
#include "support/cups/CupsTestServer.h"
#include "support/sim/SimJobParser.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QImage samplePicture(QSize size, int mark)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, size.width(), 6), Qt::black);
    p.fillRect(QRect(20, 30, 30 * mark, size.height() / 4), Qt::black);
    p.end();
    return image;
}

// The job's state and the reason the print server gives for it.
std::pair<int, QString> jobEnd(const QString &server, int jobId)
{
    http_t *http = httpConnect2(server.section(':', 0, 0).toUtf8().constData(), server.section(':', 1).toInt(),
                                nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr);
    if (!http)
        return {0, {}};
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(jobId);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ipp_t *response = cupsDoRequest(http, request, "/");
    int state = 0;
    QString message;
    if (response) {
        if (ipp_attribute_t *a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
            state = ippGetInteger(a, 0);
        if (ipp_attribute_t *a = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(ippGetString(a, 0, nullptr));
        ippDelete(response);
    }
    httpClose(http);
    return {state, message};
}

class LabelDriverCups : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        QString error;
        // No skip: without a print server these tests must fail loudly.
        ASSERT_TRUE(server.start(&error)) << error.toStdString();
        server.makeDefault();
        // The filter must be there before the queue is made with its description.
        const QString filter = server.root() + QStringLiteral("/bin/filter/tabrino-label-filter");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TABRINO_LABEL_FILTER), filter));
        ASSERT_EQ(::chmod(QFile::encodeName(filter).constData(), 0755), 0);
        ASSERT_TRUE(server.addQueue("Label", "usb://Tabrino/Label%20Printer?serial=LP1", "Label Printer", &error,
                                    TABRINO_DRIVER_PPD_DIR "/tabrino-label-printer.ppd"))
            << error.toStdString();
        resetContext();
        auto product = std::make_shared<Product>();
        product->setProductName(QStringLiteral("Z1"));
        product->setDriverName(QStringLiteral("LABEL PRINTER."));
        MenuHelper::shared().setConnectDevice(product);
        SystemPrintHooks::shared().driverSettings = [this] { return settings; };
        ASSERT_TRUE(MenuHelper::shared().checkIsInstallDriver());
    }

    void TearDown() override
    {
        resetContext();
        server.stop();
    }

    void resetContext()
    {
        MenuHelper &m = MenuHelper::shared();
        m.setConnectDevice(nullptr);
        m.setPrinterInfoArray({});
        m.setPageSize(QSizeF(144, 72));
        SystemPrintHooks::shared() = SystemPrintHooks();
        SystemPrintHooks::shared().showAlert = [this](const QString &t, const QString &) { alerts << t; };
    }

    static QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(QDir(Paths::temporaryFolder()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return name;
    }

    static QByteArray jpegOf(const QImage &image)
    {
        const QString path = QDir(Paths::temporaryFolder()).filePath("made.jpg");
        EXPECT_TRUE(image.save(path, "JPEG", 100));
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QList<sim::SimPage> printedPages(int jobId)
    {
        const auto job = server.waitForJob(jobId);
        EXPECT_TRUE(job) << server.logTail().toStdString();
        QList<sim::SimPage> pages;
        if (!job)
            return pages;
        sim::DesktopJobParser parser;
        parser.onPage = [&](const sim::SimPage &page) { pages << page; };
        parser.feed(job->data);
        EXPECT_TRUE(parser.errors().isEmpty()) << parser.errors().join('\n').toStdString();
        EXPECT_EQ(parser.pending(), 0) << job->data.left(16).toHex().toStdString() << '\n'
                                       << server.logTail().toStdString();
        return pages;
    }

    CupsTestServer server;
    DriverOptionSettings settings;
    QStringList alerts;
};

} // namespace

TEST_F(LabelDriverCups, OnePageLabelPrintsAsItsRaster)
{
    struct Case {
        int gapType;
        QString darkness;
        QString afterPrint;
        QStringList header;
    };
    const QList<Case> cases{
        {0, "12", "撕纸", {"SIZE 50 mm,25 mm", "DENSITY 12", "GAP 4.6 mm,0 mm"}},
        {3, "3", "剥离", {"SIZE 50 mm,25 mm", "DENSITY 3", "BLINE 5 mm,0 mm"}},
        {1, "", "无", {"SIZE 50 mm,25 mm", "DENSITY 8", "GAP 0.0 mm,0.0 mm"}},
    };
    // 144 x 72 points at 7.9 dots a millimetre.
    const QImage picture = samplePicture(QSize(401, 200), 3);
    const QString name = write("previewImage1.jpg", jpegOf(picture));
    int jobId = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gapType);
        settings.gapType = c.gapType;
        settings.systemDarkness = c.darkness;
        settings.afterPrint = c.afterPrint;
        ASSERT_TRUE(MenuHelper::shared().printPanelDidEnd(nullptr, nullptr, name, 2));
        const QList<sim::SimPage> pages = printedPages(++jobId);
        ASSERT_EQ(pages.size(), 1) << server.logTail().toStdString();
        EXPECT_EQ(pages[0].header.mid(0, 3), c.header);
        EXPECT_EQ(pages[0].copies, 2);
        ASSERT_EQ(QSize(pages[0].width(), pages[0].height), QSize(400, 200));
        QImage expected = picture.copy(0, 0, 400, 200);
        EXPECT_EQ(pages[0].rows, LLOpenCVWrapper::getForTSPLPrintWith(expected));
    }
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(LabelDriverCups, FiveRecordPdfPrintsEveryRecordInOrder)
{
    QPdfWriter writer(QDir(Paths::temporaryFolder()).filePath("records.pdf"));
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(QSizeF(144, 72), QPageSize::Point));
    QPainter p(&writer);
    for (int record = 1; record <= 5; ++record) {
        if (record > 1)
            writer.newPage();
        p.fillRect(QRect(0, 0, 10 * record, 10), Qt::black);
    }
    p.end();
    ASSERT_TRUE(MenuHelper::shared().printPanelDidEnd(nullptr, nullptr, "records.pdf", 2));
    const QList<sim::SimPage> pages = printedPages(1);
    // Collated: the five records, then the five again.
    ASSERT_EQ(pages.size(), 10);
    for (int i = 0; i < pages.size(); ++i) {
        const int record = i % 5 + 1;
        const int edge = int(10 * record * 7.9 * 25.4 / 72);
        EXPECT_EQ(pages[i].copies, 1);
        EXPECT_TRUE(pages[i].isDot(edge - 2, 3)) << i;
        EXPECT_FALSE(pages[i].isDot(edge + 2, 3)) << i;
    }
}

TEST_F(LabelDriverCups, BrokenJobsPrintNothingAndTheServerSaysWhy)
{
    const QByteArray jpeg = jpegOf(samplePicture(QSize(401, 200), 2));
    struct Case {
        QString name;
        QByteArray bytes;
        QString reason;
    };
    const QList<Case> cases{
        {"junk.jpg", "\xFF\xD8\xFF not really a picture", "not a readable JPEG file"},
        {"cut.jpg", jpeg.left(jpeg.size() / 2), "cut short"},
        {"cut.pdf", "%PDF-1.4\n1 0 obj\n", "not a readable PDF file"},
    };
    int jobId = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        write(c.name, c.bytes);
        ASSERT_TRUE(MenuHelper::shared().printPanelDidEnd(nullptr, nullptr, c.name, 1));
        ++jobId;
        std::pair<int, QString> end;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                end = jobEnd(server.address(), jobId);
                return end.first >= IPP_JSTATE_STOPPED;
            },
            30000))
            << server.logTail().toStdString();
        // The print server stops a job whose filter failed, whatever the
        // queue's error policy, and keeps the filter's reason with it.
        EXPECT_EQ(end.first, int(IPP_JSTATE_STOPPED));
        EXPECT_TRUE(end.second.contains(c.reason)) << end.second.toStdString();
    }
    // The printer's link got not one byte of any of them.
    for (const CupsTestServer::Job &job : server.capturedJobs())
        EXPECT_TRUE(job.data.isEmpty()) << job.id;
}
