// The label printers' driver in a real print server: the installed printer
// description and the real filter program in front of the capture backend.
#include "PrintJobTestSupport.h"
#include "context/MenuHelper.h"
#include "context/SystemPrintHooks.h"
#include "elements/WdQRCode.h"
#include "elements/WdRectangle.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/Paths.h"
#include "print/dispatch/PrintImageFiles.h"
#include "print/dispatch/TextCommandJob.h"
#include "printer/Product.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "support/RecordLabel.h"
#include "support/TestEnv.h"
#include "support/cups/CupsTestServer.h"
#include "support/sim/SimBleCentral.h"
#include "support/sim/SimJobParser.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <bit>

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
        ASSERT_TRUE(server.installFilter(QStringLiteral(TABRINO_LABEL_FILTER), &error)) << error.toStdString();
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
        m.setEditLabel(nullptr);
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

    // Draws every record's page file, as the Print button does first.
    static void renderPages(WdLabel &label)
    {
        MenuHelper::shared().setEditLabel(&label);
        bool rendered = false;
        MenuHelper::shared().savePdfPrintImages(false, 0, false, false, [&] { rendered = true; });
        ASSERT_TRUE(sim::runUntil([&] { return rendered; }, 20000));
        ASSERT_EQ(MenuHelper::shared().printImageNames().size(), label.maxPageNumber());
    }

    // Prints what the Print button prints: every page, `copies` copies.
    void printAll(int copies, bool oneByOne = true)
    {
        MenuHelper::shared().printImageWithCount(copies, 0, oneByOne, 1, QString(), false, false);
        ASSERT_TRUE(sim::runUntil([] { return !MenuHelper::shared().isJoiningPages(); }, 20000));
        ASSERT_TRUE(alerts.isEmpty()) << alerts.join(' ').toStdString();
    }

    // The label's own raster at the printer's dots: a render copy showing
    // `record`, drawn straight onto the dots as the Bluetooth road prints it.
    static QByteArray ownRaster(const WdLabel &label, int record, QSize dots)
    {
        std::unique_ptr<WdLabel> copy = label.copyForRendering();
        copy->setPrintDotSize(dots);
        copy->jumpToPage(record, {});
        return TextCommandJob::raster(PrintImageFiles::atDots(copy->printedImage(), dots));
    }

    CupsTestServer server;
    DriverOptionSettings settings;
    QStringList alerts;
};

int inkDots(const QByteArray &raster)
{
    int ink = 0;
    for (const char byte : raster)
        ink += 8 - std::popcount(uchar(byte)); // bit 1 is paper
    return ink;
}

template<typename T>
std::shared_ptr<T> place(WdLabel &label, std::shared_ptr<T> element, double x, double y, double w, double h)
{
    const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
    element->setRect(r);
    element->setTranRect(r);
    label.addChild(element, true);
    element->setIsCreated(true);
    return element;
}

// A 40 x 30 mm label with a frame, a QR code, a text and a filled bar:
// straight edges, fine modules and letters.
std::unique_ptr<WdLabel> shippingLabel()
{
    auto label = WdLabel::initWithName(QStringLiteral("Road"), QStringLiteral("S"), 40, 30, 0, 0, false);
    auto frame = std::make_shared<WdRectangle>();
    frame->setRectangleType(WdRectangle::Box);
    frame->setLineWidth(0.8);
    place(*label, frame, 1, 1, 38, 28);
    auto code = std::make_shared<WdQRCode>();
    code->setTextContent(QStringLiteral("https://example.com/parcel/0042"));
    place(*label, code, 3, 3, 16, 16);
    auto text = std::make_shared<WdText>();
    text->setFontName(QStringLiteral("DejaVu Sans"));
    text->setFontHeight(4);
    text->setIsAutoSize(false);
    text->setContent(QStringLiteral("PARCEL 42"));
    place(*label, text, 3, 21, 34, 6);
    auto bar = std::make_shared<WdRectangle>();
    bar->setRectangleType(WdRectangle::Box);
    bar->setFillColor(QStringLiteral("#000000"));
    bar->setBgAlpha(1);
    place(*label, bar, 22, 5, 14, 10);
    return label;
}

} // namespace

// A label printed as the Print button prints it: its page file, the print
// server with the installed description, the filter, the printer's link.
// The printer gets the label's own raster with the header of the job's
// driver options.
TEST_F(LabelDriverCups, LabelReachesThePrinterAsItsOwnRaster)
{
    struct Case {
        int gapType;
        QString darkness;
        QStringList header;
    };
    // 40 x 30 mm at 7.9 dots a millimetre: 316 x 237 dots, 39 bytes a row.
    const QList<Case> cases{
        {0, "12", {"SIZE 39 mm,29 mm", "DENSITY 12", "GAP 4.6 mm,0 mm"}},
        {3, "3", {"SIZE 39 mm,29 mm", "DENSITY 3", "BLINE 5 mm,0 mm"}},
        {1, "", {"SIZE 39 mm,29 mm", "DENSITY 11", "GAP 0.0 mm,0.0 mm"}},
        // Not one of the description's choices: the printer's default darkness.
        {0, "45", {"SIZE 39 mm,29 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}},
    };
    std::unique_ptr<WdLabel> label = shippingLabel();
    ASSERT_NO_FATAL_FAILURE(renderPages(*label));
    const QSize dots(316, 237);
    const QByteArray own = ownRaster(*label, 1, dots);
    // Frame, code, letters and bar: a good part of the label is ink.
    ASSERT_GT(inkDots(own), 39 * 8 * 237 / 5);
    int jobId = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.darkness.toStdString());
        settings.gapType = c.gapType;
        settings.systemDarkness = c.darkness;
        ASSERT_NO_FATAL_FAILURE(printAll(2));
        const QList<sim::SimPage> pages = printedPages(++jobId);
        ASSERT_EQ(pages.size(), 1) << server.logTail().toStdString();
        EXPECT_EQ(pages[0].header.mid(0, 3), c.header);
        EXPECT_EQ(pages[0].copies, 2);
        ASSERT_EQ(QSize(pages[0].width(), pages[0].height), QSize(312, 237));
        EXPECT_EQ(printtest::dotsOffEdges(pages[0].rows, own, pages[0].widthBytes, pages[0].height), 0);
    }
}

// Five records joined into one document: every record is its own page, in
// order, each the record's own raster; whole copies one after another, or
// each page repeated by the printer.
TEST_F(LabelDriverCups, FiveRecordLabelPrintsEachRecordAsItsOwnRaster)
{
    std::unique_ptr<WdLabel> label =
        RecordLabel::make(5, 50, 25, QRectF(3, 4, 44, 14), 8, QStringLiteral("No. "));
    ASSERT_EQ(label->maxPageNumber(), 5);
    ASSERT_NO_FATAL_FAILURE(renderPages(*label));
    // 50 x 25 mm: 395 x 197 dots, 49 bytes a row.
    const QSize dots(395, 197);
    QList<QByteArray> own;
    for (int record = 1; record <= 5; ++record)
        own << ownRaster(*label, record, dots);
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            ASSERT_NE(own[a], own[b]);

    struct Case {
        bool oneByOne;
        QList<int> records;
        int printCount;
    };
    const QList<Case> cases{
        {true, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}, 1},
        {false, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5}, 1},
    };
    int jobId = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.oneByOne);
        ASSERT_NO_FATAL_FAILURE(printAll(2, c.oneByOne));
        const QList<sim::SimPage> pages = printedPages(++jobId);
        ASSERT_EQ(pages.size(), c.records.size()) << server.logTail().toStdString();
        for (int i = 0; i < pages.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(pages[i].header.mid(0, 3),
                      QStringList({"SIZE 49 mm,24 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}));
            EXPECT_EQ(pages[i].copies, c.printCount);
            ASSERT_EQ(QSize(pages[i].width(), pages[i].height), QSize(392, 197));
            EXPECT_EQ(printtest::dotsOffEdges(pages[i].rows, own[c.records[i] - 1], pages[i].widthBytes,
                                              pages[i].height),
                      0);
        }
    }
    // The filter's spool and Qt's runtime folder went with the filter.
    EXPECT_EQ(QDir(server.root() + "/tmp")
                  .entryList({"tabrino-label-*", "runtime-*"}, QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList());
}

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
        {1, "", "无", {"SIZE 50 mm,25 mm", "DENSITY 11", "GAP 0.0 mm,0.0 mm"}},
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
        QSizeF paper = QSizeF(144, 72);
    };
    const QList<Case> cases{
        {"junk.jpg", "\xFF\xD8\xFF not really a picture", "not a readable JPEG file"},
        {"cut.jpg", jpeg.left(jpeg.size() / 2), "cut short"},
        {"cut.pdf", "%PDF-1.4\n1 0 obj\n", "not a readable PDF file"},
        {"text.jpg", "just words, no picture\n", "not a readable JPEG, PNG or PDF file"},
        // 320 x 105.8 mm: wider than the printers' 304.8 mm.
        {"wide.jpg", jpeg, "larger than the printer's maximum", QSizeF(907, 300)},
        {"long.jpg", jpeg, "larger than the printer's maximum", QSizeF(288, 3000)},
    };
    int jobId = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        write(c.name, c.bytes);
        MenuHelper::shared().setPageSize(c.paper);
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
        // The filter's "ERROR:" line is in the server's log, with the job.
        const QStringList logLines = server.logTail(400).split('\n');
        EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [&](const QString &line) {
            return line.contains(QStringLiteral("[Job %1] ").arg(jobId)) && line.contains(c.reason);
        })) << server.logTail().toStdString();
    }
    // The printer's link got not one byte of any of them.
    for (const CupsTestServer::Job &job : server.capturedJobs())
        EXPECT_TRUE(job.data.isEmpty()) << job.id;
}
