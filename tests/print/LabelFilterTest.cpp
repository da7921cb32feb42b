#include "print/system/filter/LabelFilter.h"

#include "print/dispatch/TextCommandJob.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "support/sim/SimJobParser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A label picture with hard edges on whole dots: a frame, a bar and a block.
QImage samplePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, size.width(), 6), Qt::black);
    p.fillRect(QRect(20, 30, size.width() / 3, size.height() / 4), Qt::black);
    p.fillRect(QRect(size.width() / 2, size.height() / 2, 40, 40), Qt::black);
    p.end();
    return image;
}

QByteArray jpegOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// One page per size, each filled with a block whose width grows with the page
// number, so the pages can be told apart.
QByteArray pdfOf(const QList<QSizeF> &pagesMM)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(pagesMM.value(0), QPageSize::Millimeter));
    QPainter p(&writer);
    for (int i = 0; i < pagesMM.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(QPageSize(pagesMM[i], QPageSize::Millimeter));
            writer.newPage();
        }
        p.fillRect(QRect(0, 0, 20 * (i + 1), 20), Qt::black);
    }
    p.end();
    return bytes;
}

struct Decoded {
    QList<sim::SimPage> pages;
    QStringList errors;
};

Decoded decode(const QByteArray &job)
{
    Decoded d;
    sim::DesktopJobParser parser;
    parser.onPage = [&](const sim::SimPage &page) { d.pages << page; };
    parser.feed(job);
    d.errors = parser.errors();
    EXPECT_EQ(parser.pending(), 0);
    return d;
}

LabelFilter::Settings settingsFor(const QByteArray &options, int copies = 1)
{
    LabelFilter::Settings s;
    s.copies = copies;
    LabelFilter::applyJobOptions(s, options);
    return s;
}

QByteArray runFilter(const QByteArray &document, const LabelFilter::Settings &settings, LabelFilter::Result *result)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    *result = LabelFilter::run(document, settings, buffer);
    return out;
}

// Dots that differ from the expected raster may only sit next to an edge of
// the expected picture (JPEG softens edges by a dot at most).
int dotsOffEdges(const sim::SimPage &page, const QByteArray &expected)
{
    const int w = page.width(), h = page.height;
    auto dotIn = [&](const QByteArray &rows, int x, int y) {
        return (uchar(rows[y * page.widthBytes + x / 8]) & (0x80 >> (x % 8))) == 0; // bit 1 = white
    };
    int off = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (dotIn(page.rows, x, y) == dotIn(expected, x, y))
                continue;
            bool nearEdge = false;
            for (int dy = -1; dy <= 1 && !nearEdge; ++dy)
                for (int dx = -1; dx <= 1 && !nearEdge; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && dotIn(expected, nx, ny) != dotIn(expected, x, y))
                        nearEdge = true;
                }
            if (!nearEdge)
                ++off;
        }
    }
    return off;
}

} // namespace

TEST(LabelFilter, JpegPageBecomesTheBluetoothRoadsJob)
{
    // 50 x 25 mm at 203 dpi: 7.9 dots a millimetre, as the Bluetooth road draws it.
    const LabelFilter::Settings s = settingsFor("PageSize=Custom.50x25mm zeMediaTracking=Gap Darkness=12", 2);
    const QSize dots = LabelFilter::pageDots(s);
    ASSERT_EQ(dots, QSize(395, 197));
    const QImage picture = samplePicture(dots);

    LabelFilter::Result result;
    const QByteArray job = runFilter(jpegOf(picture), s, &result);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.pages, 1);

    const Decoded d = decode(job);
    EXPECT_TRUE(d.errors.isEmpty()) << d.errors.join('\n').toStdString();
    ASSERT_EQ(d.pages.size(), 1);
    const sim::SimPage &page = d.pages[0];
    EXPECT_EQ(page.header, QStringList({"SIZE 49 mm,24 mm", "DENSITY 12", "GAP 4.6 mm,0 mm", "OFFSET 0 mm",
                                        "DIRECTION 0,0", "CLS"}));
    EXPECT_EQ(page.bitmapMode, "4");
    EXPECT_EQ(page.copies, 2);
    ASSERT_EQ(page.widthBytes, dots.width() / 8);
    ASSERT_EQ(page.height, dots.height());
    EXPECT_EQ(dotsOffEdges(page, LLOpenCVWrapper::getForTSPLPrintWith(picture)), 0);
    // The very job the Bluetooth road builds for the same page and settings.
    EXPECT_EQ(job, TextCommandJob::build(picture, 2, LabelFilter::jobSettings(s)).value());
}

TEST(LabelFilter, OptionSetsGiveTheJobsHeaderLines)
{
    struct Case {
        QByteArray options;
        QStringList header;
        QStringList ignored;
    };
    const QList<Case> cases{
        {"PageSize=Custom.144x72", {"SIZE 50 mm,25 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"}, {}},
        {"PageSize=Custom.144x72 zeMediaTracking=Continuous Darkness=3",
         {"SIZE 50 mm,25 mm", "DENSITY 3", "GAP 0.0 mm,0.0 mm"}, {}},
        {"PageSize=Custom.144x72 zeMediaTracking=BLine Darkness=30",
         {"SIZE 50 mm,25 mm", "DENSITY 30", "BLINE 5 mm,0 mm"}, {}},
        // Darkness 0 is the printer's own default, as on the Bluetooth road.
        {"PageSize=Custom.144x72 Darkness=0 AfterPrint=tear", {"SIZE 50 mm,25 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}, {}},
        {"PageSize=Custom.144x72 AfterPrint=peel", {"SIZE 50 mm,25 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"}, {}},
        {"PageSize=w144h216 Resolution=300dpi", {"SIZE 50 mm,76 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"}, {}},
        {"media=Custom.50x25mm", {"SIZE 49 mm,24 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"}, {}},
        // Values outside their choices are ignored, never copied into the job.
        {"PageSize=Custom.144x72 Darkness=31 zeMediaTracking=Mark AfterPrint=cut Resolution=600dpi",
         {"SIZE 50 mm,25 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"},
         {"Darkness=31", "zeMediaTracking=Mark", "AfterPrint=cut", "Resolution=600dpi"}},
        {"PageSize=Custom.144x72 Darkness='12\r\nPRINT 1,99' zeMediaTracking='Gap\r\nCLS'",
         {"SIZE 50 mm,25 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"},
         {"Darkness=12\r\nPRINT 1,99", "zeMediaTracking=Gap\r\nCLS"}},
        {"PageSize=A4", {"SIZE 100 mm,150 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"}, {"PageSize=A4"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options.toStdString());
        const LabelFilter::Settings s = settingsFor(c.options);
        QStringList ignored = s.ignored;
        ignored.sort();
        QStringList expectedIgnored = c.ignored;
        expectedIgnored.sort();
        EXPECT_EQ(ignored, expectedIgnored);
        LabelFilter::Result result;
        const QImage picture = samplePicture(QSize(600, 300));
        const Decoded d = decode(runFilter(jpegOf(picture), s, &result));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        ASSERT_EQ(d.pages.size(), 1);
        EXPECT_EQ(d.pages[0].header.mid(0, 3), c.header);
        EXPECT_EQ(d.pages[0].copies, 1);
        EXPECT_EQ(d.pages[0].height, LabelFilter::pageDots(s).height());
    }
}

TEST(LabelFilter, DescriptionDefaultsUnderTheJobsOptions)
{
    LabelFilter::Settings s;
    LabelFilter::applyDescriptionDefaults(
        s, "*PPD-Adobe: \"4.3\"\n*DefaultPageSize: w144h72\n*DefaultDarkness: 14\n"
           "*DefaultzeMediaTracking: BLine\n*DefaultResolution: 300dpi\n*DefaultAfterPrint: sideways\n");
    EXPECT_EQ(s.pagePoints, QSizeF(144, 72));
    EXPECT_EQ(s.darkness, "14");
    EXPECT_EQ(s.gapType, 3);
    EXPECT_EQ(s.dpi, 300);
    EXPECT_EQ(s.afterPrint, "none");
    LabelFilter::applyJobOptions(s, "Darkness=5 zeMediaTracking=Gap");
    EXPECT_EQ(s.darkness, "5");
    EXPECT_EQ(s.gapType, 0);
    EXPECT_EQ(s.dpi, 300);
}

TEST(LabelFilter, PdfPagesInOrderWithCollatedAndUncollatedCopies)
{
    const QByteArray pdf = pdfOf({{50, 25}, {50, 25}, {50, 25}});
    struct Case {
        QByteArray options;
        int copies;
        QList<int> pageOrder; // by the width of each page's block
        int printCount;
    };
    const QList<Case> cases{
        {"PageSize=Custom.50x25mm", 1, {1, 2, 3}, 1},
        {"PageSize=Custom.50x25mm collate=true", 2, {1, 2, 3, 1, 2, 3}, 1},
        {"PageSize=Custom.50x25mm collate=false", 2, {1, 2, 3}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options.toStdString());
        LabelFilter::Result result;
        const Decoded d = decode(runFilter(pdf, settingsFor(c.options, c.copies), &result));
        ASSERT_TRUE(result.ok) << result.error.toStdString();
        EXPECT_EQ(result.pages, 3);
        ASSERT_EQ(d.pages.size(), c.pageOrder.size());
        for (int i = 0; i < d.pages.size(); ++i) {
            const sim::SimPage &page = d.pages[i];
            EXPECT_EQ(page.copies, c.printCount);
            EXPECT_EQ(QSize(page.width(), page.height), QSize(392, 197));
            // Block of 20 points a page number wide, 7.9 / (72 / 25.4) dots a point.
            const int blockDots = int(20 * c.pageOrder[i] * 7.9 * 25.4 / 72);
            EXPECT_TRUE(page.isDot(blockDots - 3, 5)) << i;
            EXPECT_FALSE(page.isDot(blockDots + 3, 5)) << i;
            EXPECT_FALSE(page.isDot(blockDots - 3, 100)) << i;
        }
    }
}

TEST(LabelFilter, BrokenInputsWriteNothingAndSayWhy)
{
    const QByteArray jpeg = jpegOf(samplePicture(QSize(400, 200)));
    const QByteArray pdf = pdfOf({{50, 25}, {50, 25}});
    struct Case {
        const char *name;
        QByteArray document;
        QByteArray options;
        int copies;
        QString reason;
    };
    const QList<Case> cases{
        {"empty", {}, {}, 1, "not a readable JPEG or PDF"},
        {"text", "hello printer\n", {}, 1, "not a readable JPEG or PDF"},
        {"cut JPEG", jpeg.left(40), {}, 1, "not a readable JPEG"},
        {"JPEG cut in its picture data", jpeg.left(jpeg.size() * 2 / 3), {}, 1, "JPEG file is cut short"},
        {"cut PDF", pdf.left(pdf.size() / 3), {}, 1, "not a readable PDF"},
        {"page too wide", jpeg, "PageSize=Custom.900x300", 1, "larger than the printer's maximum"},
        {"page too long", jpeg, "PageSize=Custom.300x3000", 1, "larger than the printer's maximum"},
        {"page too small", jpeg, "PageSize=Custom.10x10", 1, "smaller than the printer's minimum"},
        {"PDF page too large", pdfOf({{50, 25}, {400, 100}}), {}, 1, "page 2 of 400.0 x "},
        {"no copies", jpeg, {}, 0, "copy count 0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LabelFilter::Result result;
        const QByteArray out = runFilter(c.document, settingsFor(c.options, c.copies), &result);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(out.isEmpty());
        EXPECT_TRUE(result.error.contains(c.reason)) << result.error.toStdString();
    }
}

TEST(LabelFilter, RasterThatCannotBePackedWritesNothing)
{
    TextCommandJob::setPackers({[](const QByteArray &) { return std::optional<QByteArray>(); }, {}});
    LabelFilter::Result result;
    const QByteArray out =
        runFilter(pdfOf({{50, 25}, {50, 25}}), settingsFor("PageSize=Custom.144x72", 1), &result);
    TextCommandJob::setPackers({});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(result.error, "the raster of page 1 could not be packed");
}

// The program as the print server runs it: arguments, file or standard
// input, the description in PPD, the job on standard output.
TEST(LabelFilter, ProgramWritesTheJobOrOnlyTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QImage picture = samplePicture(QSize(395, 197));
    const QByteArray jpeg = jpegOf(picture);
    QFile file(dir.filePath("page.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PPD", TABRINO_DRIVER_PPD_DIR "/tabrino-label-printer.ppd");
    env.insert("TMPDIR", dir.path());
    auto run = [&](const QStringList &args, const QByteArray &stdinBytes = {}) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(TABRINO_LABEL_FILTER, args);
        EXPECT_TRUE(p.waitForStarted());
        p.write(stdinBytes);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(-1));
        return std::make_tuple(p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError()));
    };

    // Title and user are only words: a title that looks like a Qt option changes nothing.
    const QString options = "PageSize=Custom.50x25mm Darkness=12";
    const auto [code, out, err] = run({"7", "user", "-reverse", "3", options, file.fileName()});
    EXPECT_EQ(code, 0) << err.toStdString();
    EXPECT_EQ(out, TextCommandJob::build(picture, 3, LabelFilter::jobSettings(settingsFor(options.toUtf8()))).value());
    EXPECT_TRUE(err.contains("PAGE: 1 3"));

    const auto [code2, out2, err2] = run({"8", "user", "title", "1", options}, jpeg);
    EXPECT_EQ(code2, 0) << err2.toStdString();
    EXPECT_EQ(decode(out2).pages.size(), 1);

    const auto [code3, out3, err3] = run({"9", "user", "title", "1", options}, "not a picture");
    EXPECT_NE(code3, 0);
    EXPECT_TRUE(out3.isEmpty());
    EXPECT_TRUE(err3.contains("ERROR: the document is not a readable JPEG or PDF file")) << err3.toStdString();

    const auto [code4, out4, err4] = run({"10", "user", "title", "1", "Darkness=99", file.fileName()});
    EXPECT_EQ(code4, 0) << err4.toStdString();
    EXPECT_TRUE(err4.contains("INFO: Option Darkness=99 is not one of its choices"));
    // The installed description's defaults: 100 x 150 mm, darkness 8, gaps.
    const Decoded d = decode(out4);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(d.pages[0].header.mid(0, 3), QStringList({"SIZE 100 mm,150 mm", "DENSITY 8", "GAP 4.6 mm,0 mm"}));
    // Nothing is left behind in the temporary folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"page.jpg"}));
}
