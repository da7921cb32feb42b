#include "print/system/filter/LabelFilter.h"

#include "PrintJobTestSupport.h"
#include "print/dispatch/TextCommandJob.h"
#include "print/system/SystemPrintRoad.h"
#include "printer/Product.h"
#include "render/raster/Data.h"
#include "render/raster/LLOpenCVWrapper.h"
#include "support/UiTest.h"
#include "support/pdf/MiniPdf.h"
#include "support/sim/SimJobParser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <algorithm>
#include <cmath>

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

// The same JPEG with its JFIF density unit set to "none": it states no size.
QByteArray withoutStatedResolution(QByteArray jpeg)
{
    const qsizetype jfif = jpeg.indexOf(QByteArray("JFIF\0", 5));
    EXPECT_GT(jfif, 0);
    jpeg[jfif + 7] = 0;
    return jpeg;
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

int dotsOffEdges(const sim::SimPage &page, const QByteArray &expected)
{
    return printtest::dotsOffEdges(page.rows, expected, page.widthBytes, page.height);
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
        {"PageSize=Custom.144x72", {"SIZE 50 mm,25 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}, {}},
        {"PageSize=Custom.144x72 zeMediaTracking=Continuous Darkness=3",
         {"SIZE 50 mm,25 mm", "DENSITY 3", "GAP 0.0 mm,0.0 mm"}, {}},
        {"PageSize=Custom.144x72 zeMediaTracking=BLine Darkness=30",
         {"SIZE 50 mm,25 mm", "DENSITY 30", "BLINE 5 mm,0 mm"}, {}},
        {"PageSize=Custom.144x72 AfterPrint=peel", {"SIZE 50 mm,25 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}, {}},
        // 2 x 3 inches: 50.8 x 76.2 mm.
        {"PageSize=w144h216 Resolution=300dpi", {"SIZE 51 mm,76 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}, {}},
        {"media=Custom.50x25mm", {"SIZE 49 mm,24 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}, {}},
        // Values outside their choices are ignored, never copied into the job.
        {"PageSize=Custom.144x72 Darkness=31 zeMediaTracking=Mark AfterPrint=cut Resolution=600dpi",
         {"SIZE 50 mm,25 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"},
         {"Darkness=31", "zeMediaTracking=Mark", "AfterPrint=cut", "Resolution=600dpi"}},
        {"PageSize=Custom.144x72 Darkness='12\r\nPRINT 1,99' zeMediaTracking='Gap\r\nCLS'",
         {"SIZE 50 mm,25 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"},
         {"Darkness=12\r\nPRINT 1,99", "zeMediaTracking=Gap\r\nCLS"}},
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
    EXPECT_EQ(s.darkness, 14);
    EXPECT_EQ(s.gapType, 3);
    EXPECT_EQ(s.dpi, 300);
    EXPECT_EQ(s.afterPrint, "none");
    LabelFilter::applyJobOptions(s, "Darkness=5 zeMediaTracking=Gap");
    EXPECT_EQ(s.darkness, 5);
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
    EXPECT_TRUE(err3.contains("ERROR: the document is not a readable JPEG, PNG or PDF file")) << err3.toStdString();

    // A picture that states no size of its own, and no usable options.
    QFile bare(dir.filePath("bare.jpg"));
    ASSERT_TRUE(bare.open(QIODevice::WriteOnly));
    bare.write(withoutStatedResolution(jpeg));
    bare.close();
    const auto [code4, out4, err4] =
        run({"10", "user", "title", "1", "Darkness=99 Resolution=600dpi", bare.fileName()});
    EXPECT_EQ(code4, 0) << err4.toStdString();
    EXPECT_TRUE(err4.contains("INFO: Option Darkness=99 is not one of its choices"));
    // The job's log says which resolution printed.
    EXPECT_TRUE(err4.contains("WARNING: the resolution the job names is not one the printer has: 203 dpi, the default of the printer "
                            "description, is used"))
        << err4.toStdString();
    EXPECT_TRUE(err.contains("WARNING: the job names no resolution: 203 dpi, the default of the printer description, is used"))
        << err.toStdString();
    // The installed description's defaults: 100 x 150 mm (790 x 1185 dots at
    // 203 dpi, whose SIZE line counts 8 dots a millimetre), darkness 11, gaps.
    const Decoded d = decode(out4);
    ASSERT_EQ(d.pages.size(), 1);
    EXPECT_EQ(d.pages[0].header.mid(0, 3), QStringList({"SIZE 98 mm,148 mm", "DENSITY 11", "GAP 4.6 mm,0 mm"}));
    EXPECT_EQ(d.pages[0].height, 1185);
    // Nothing is left behind in the temporary folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"bare.jpg", "page.jpg"}));
}

namespace {

struct FilterRun {
    int code = -1;
    QByteArray out;
    QString err;
};

FilterRun runProgram(const QStringList &args, const QString &tmpDir, const QMap<QString, QString> &more = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PPD", TABRINO_DRIVER_PPD_DIR "/tabrino-label-printer.ppd");
    env.insert("TMPDIR", tmpDir);
    for (auto it = more.begin(); it != more.end(); ++it)
        env.insert(it.key(), it.value());
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(TABRINO_LABEL_FILTER, args);
    EXPECT_TRUE(p.waitForStarted());
    EXPECT_TRUE(p.waitForFinished(-1));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// Peak resident memory of the largest child this process has waited for, in MiB.
double childrenPeakMB()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

namespace {

// A page tree whose page list holds the tree itself: the PDF library never
// returns from it.
QByteArray selfHoldingTree()
{
    MiniPdf::Document document;
    document.pages << MiniPdf::Page{};
    document.kids = "2 0 R";
    return MiniPdf::write(document);
}

// A file of a few kilobytes whose page tree lists 2,000 times a node that
// lists 1,000 times one page: two million pages.
QByteArray twoMillionPages()
{
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + QByteArray("3 0 R ").repeated(2000) + "] /Count 2000000 >>",
        "<< /Type /Pages /Parent 2 0 R /Kids [" + QByteArray("4 0 R ").repeated(1000) + "] /Count 1000 >>",
        "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 144 72] >>",
    };
    return MiniPdf::writeObjects(objects);
}

// A file of a few kilobytes whose page tree lists each node 1,000 times,
// four levels deep: 10^12 pages, more than memory holds room for.
QByteArray aTrillionPages()
{
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>"};
    for (int level = 0; level < 4; ++level) {
        const QByteArray kid = QByteArray::number(level + 3) + " 0 R ";
        objects << "<< /Type /Pages /Kids [" + kid.repeated(1000) + "] /Count 1"
                       + QByteArray(3 * (4 - level), '0') + " >>";
    }
    objects << "<< /Type /Page /MediaBox [0 0 144 72] >>";
    return MiniPdf::writeObjects(objects);
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    chunk += type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(Data::crc32(type + data)), crc.data());
    return chunk + crc;
}

// A whole PNG file whose header claims `side` x `side` pixels (one row of
// picture data follows).
QByteArray pngClaiming(quint32 side)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(side, header.data());
    qToBigEndian<quint32>(side, header.data() + 4);
    header[8] = 8; // bit depth
    header[9] = 0; // grey
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", qCompress(QByteArray(1024, '\0')).mid(4)) + pngChunk("IEND", {});
}

// A whole JPEG file whose frame header claims `side` x `side` pixels (a
// JPEG states at most 65,535 a side, the decoder reads up to 65,500).
QByteArray jpegClaiming(quint16 side, const QByteArray &jpeg)
{
    QByteArray out = jpeg;
    const qsizetype frame = out.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    qToBigEndian<quint16>(side, out.data() + frame + 5);
    qToBigEndian<quint16>(side, out.data() + frame + 7);
    return out;
}

} // namespace

// The program as the print server runs it, on documents it cannot print:
// each ends with a plain reason in the log ("ERROR: ..."), an error status
// and nothing for the printer, those the PDF library would never finish
// with included: they end at the reading's time limit, the filter's own or
// a shorter one set for the test.
TEST(LabelFilter, BrokenInputsWriteNothingAndSayWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray jpeg = jpegOf(samplePicture(QSize(400, 200)));
    const QByteArray pdf = pdfOf({{50, 25}, {50, 25}});
    struct Case {
        const char *name;
        QByteArray document;
        QString options;
        QString copies;
        QString reason;
        QString seconds = "10"; // the time limit, empty for the filter's own
    };
    const QList<Case> cases{
        {"empty", {}, {}, "1", "not a readable JPEG, PNG or PDF"},
        {"text", "hello printer\n", {}, "1", "not a readable JPEG, PNG or PDF"},
        {"cut JPEG", jpeg.left(40), {}, "1", "not a readable JPEG"},
        {"JPEG cut in its picture data", jpeg.left(jpeg.size() * 2 / 3), {}, "1", "JPEG file is cut short"},
        {"cut PDF", pdf.left(pdf.size() / 3), {}, "1", "not a readable PDF"},
        {"page too wide", jpeg, "PageSize=Custom.900x300", "1", "larger than the printer's maximum"},
        {"page too long", jpeg, "PageSize=Custom.300x3000", "1", "larger than the printer's maximum"},
        {"page too small", jpeg, "PageSize=Custom.10x10", "1", "smaller than the printer's minimum"},
        {"PDF page too large", pdfOf({{50, 25}, {400, 100}}), {}, "1", "page 2 of 400.0 x "},
        {"no copies", jpeg, {}, "0", "copy count 0"},
        {"page tree holding itself", selfHoldingTree(), {}, "1", "not read within the time limit of 10 seconds"},
        {"page tree holding itself, the filter's own limit", selfHoldingTree(), {}, "1",
         "the document was not read within the time limit of 30 seconds", {}},
        {"two million pages", twoMillionPages(), {}, "1", "has 2000000 pages, more than the 10000 a job may have"},
        {"a trillion pages", aTrillionPages(), {}, "1", "has 1000000000000 pages, more than the 10000 a job may have"},
        {"PNG of 100,000 x 100,000", pngClaiming(100000), {}, "1",
         "picture of 100000 x 100000 pixels is larger than the printer's maximum"},
        {"JPEG of 65,500 x 65,500", jpegClaiming(65500, jpeg), {}, "1",
         "picture of 65500 x 65500 pixels is larger than the printer's maximum"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath("document"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.document);
        file.close();
        QMap<QString, QString> env;
        if (!c.seconds.isEmpty())
            env.insert("TABRINO_LABEL_FILTER_SECONDS", c.seconds);
        const FilterRun run = runProgram({"1", "user", "title", c.copies, c.options, file.fileName()}, dir.path(), env);
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(run.out.isEmpty());
        const QStringList lines = run.err.split('\n');
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &line) {
            return line.startsWith("ERROR: ") && line.contains(c.reason);
        })) << run.err.toStdString();
    }
    // Nothing is left behind, the spool of the job that was stopped included.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"document"}));
}

// The print server cancels a job by ending its filter: the reading child
// ends with it, the printer gets nothing, and nothing is left in the
// server's temporary folder, Qt's runtime folder included.
TEST(LabelFilter, CancelledJobLeavesNothingBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("document.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(selfHoldingTree());
    file.close();
    const QString spool = dir.filePath("spool");
    ASSERT_TRUE(QDir().mkpath(spool));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PPD", TABRINO_DRIVER_PPD_DIR "/tabrino-label-printer.ppd");
    env.insert("TMPDIR", spool);
    env.remove("XDG_RUNTIME_DIR");
    QProcess filter;
    filter.setProcessEnvironment(env);
    filter.start(TABRINO_LABEL_FILTER, {"14", "user", "title", "1", "", file.fileName()});
    ASSERT_TRUE(filter.waitForStarted());
    // The spool is made just before the document is read: the job is under way.
    const auto inSpool = [&] {
        return QDir(spool).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(UiTest::waitFor([&] { return inSpool().size() == 2; })) << inSpool().join(' ').toStdString();
    filter.terminate();
    ASSERT_TRUE(filter.waitForFinished(-1));
    EXPECT_EQ(filter.exitStatus(), QProcess::CrashExit);
    EXPECT_TRUE(filter.readAllStandardOutput().isEmpty());
    EXPECT_EQ(inSpool(), QStringList());
}

// The filter's one file is its spool, in the temporary folder the print
// server gives it: a folder it cannot use fails the job before the printer
// gets a byte.
TEST(LabelFilter, SpoolsOnlyInTheServersTemporaryFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("page.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpegOf(samplePicture(QSize(395, 197))));
    file.close();
    const QStringList args{"11", "user", "title", "1", "PageSize=Custom.50x25mm", file.fileName()};

    const QString gone = dir.filePath("no-such-folder");
    const FilterRun refused = runProgram(args, gone);
    EXPECT_NE(refused.code, 0);
    EXPECT_TRUE(refused.out.isEmpty());
    EXPECT_TRUE(refused.err.contains("ERROR: no temporary file could be made in " + gone)) << refused.err.toStdString();

    const QString spool = dir.filePath("spool");
    ASSERT_TRUE(QDir().mkpath(spool));
    const FilterRun printed = runProgram(args, spool);
    EXPECT_EQ(printed.code, 0) << printed.err.toStdString();
    EXPECT_EQ(decode(printed.out).pages.size(), 1);
    // Nothing is left behind there, folders included.
    EXPECT_EQ(QDir(spool).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Pages are drawn and packed one at a time and wait as packed jobs in the
// spool: sixty 100 x 150 mm pages (790 x 1185 dots, 3.7 MB each as drawn)
// need hardly more memory than one.
TEST(LabelFilter, ManyPagesNeedAboutTheMemoryOfOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto writePdf = [&](const QString &name, int pages) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdfOf(QList<QSizeF>(pages, QSizeF(100, 150))));
        return f.fileName();
    };
    const QString one = writePdf("one.pdf", 1);
    const QString sixty = writePdf("sixty.pdf", 60);
    const QString options = "PageSize=w288h432";

    const FilterRun small = runProgram({"12", "user", "title", "1", options, one}, dir.path());
    ASSERT_EQ(small.code, 0) << small.err.toStdString();
    const double onePagePeak = childrenPeakMB();
    const FilterRun large = runProgram({"13", "user", "title", "1", options, sixty}, dir.path());
    ASSERT_EQ(large.code, 0) << large.err.toStdString();
    EXPECT_EQ(decode(large.out).pages.size(), 60);
    const double sixtyPagePeak = childrenPeakMB();
    ASSERT_GT(onePagePeak, 0);
    EXPECT_LT(sixtyPagePeak - onePagePeak, 64) << onePagePeak << " MB for one page, " << sixtyPagePeak << " for sixty";
}

namespace {

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

// A page all ink, stating `dpi` (0: the JPEG states none).
QByteArray inkJpeg(QSize size, int dpi)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDotsPerMeterX(int(std::lround((dpi ? dpi : 96) / 0.0254)));
    image.setDotsPerMeterY(image.dotsPerMeterX());
    const QByteArray jpeg = jpegOf(image);
    return dpi ? jpeg : withoutStatedResolution(jpeg);
}

QByteArray inkPdf(QSizeF points)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageMargins(QMarginsF());
    writer.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    QPainter p(&writer);
    p.fillRect(QRectF(QPointF(0, 0), points), Qt::black);
    p.end();
    return bytes;
}

// The smallest rectangle holding every inked dot of the page.
QRect inkBox(const sim::SimPage &page)
{
    QRect box;
    for (int y = 0; y < page.height; ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.isDot(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

sim::SimPage onlyPage(const QByteArray &document, const LabelFilter::Settings &s)
{
    LabelFilter::Result result;
    const Decoded d = decode(runFilter(document, s, &result));
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(d.pages.size(), 1);
    return d.pages.value(0);
}

} // namespace

// The page is the job's when it names one, else the document's own size
// (the description's default only for a picture that states none); the
// document is never stretched out of its proportions.
TEST(LabelFilter, PageSizeWithAndWithoutMediaKeepsTheAspect)
{
    struct Case {
        const char *name;
        QByteArray document;
        QByteArray options;
        QString size;
        QSize pageDots;
        QRect ink; // the document's place on the page
    };
    // 288 x 144 points (101.6 x 50.8 mm): 1200 x 600 dots at 300 dpi.
    const QList<Case> cases{
        {"PDF, no media", inkPdf({288, 144}), "Resolution=300dpi", "SIZE 102 mm,51 mm", {1200, 600}, {0, 0, 1200, 600}},
        {"PDF on a taller page", inkPdf({288, 144}), "Resolution=300dpi PageSize=w288h432", "SIZE 102 mm,152 mm",
         {1200, 1800}, {0, 600, 1200, 600}},
        {"picture at its resolution, no media", inkJpeg({1200, 600}, 300), "Resolution=300dpi", "SIZE 102 mm,51 mm",
         {1200, 600}, {0, 0, 1200, 600}},
        // The description's default page, 100 x 150 mm: 1181 x 1771 dots.
        {"picture of no resolution, no media", inkJpeg({1200, 600}, 0), "Resolution=300dpi", "SIZE 100 mm,150 mm",
         {1181, 1771}, {0, 590, 1181, 590}},
        {"half-size picture, by whole dots", inkJpeg({600, 300}, 150), "Resolution=300dpi PageSize=Custom.288x144",
         "SIZE 102 mm,51 mm", {1200, 600}, {0, 0, 1200, 600}},
        {"300 dpi picture at 203 dpi", inkJpeg({1200, 600}, 300), "Resolution=203dpi PageSize=Custom.288x144",
         "SIZE 100 mm,50 mm", {802, 401}, {0, 0, 802, 401}},
        // 4000 x 2000 pixels at 72 dpi, 1.4 m wide: the description's page.
        {"picture too large at its resolution", inkJpeg({4000, 2000}, 72), "Resolution=300dpi", "SIZE 100 mm,150 mm",
         {1181, 1771}, {0, 590, 1181, 590}},
        {"wide picture on a tall page", inkJpeg({1200, 300}, 300), "Resolution=300dpi PageSize=w288h432",
         "SIZE 102 mm,152 mm", {1200, 1800}, {0, 750, 1200, 300}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const sim::SimPage page = onlyPage(c.document, settingsFor(c.options));
        EXPECT_EQ(page.header.value(0), c.size);
        ASSERT_EQ(page.height, c.pageDots.height());
        ASSERT_EQ(page.widthBytes, c.pageDots.width() / 8);
        // Whole bytes of a row only: the rightmost dots of a row may not be sent.
        const QRect expected = c.ink & QRect(0, 0, page.width(), page.height);
        const QRect box = inkBox(page);
        EXPECT_LE(std::abs(box.left() - expected.left()), 1) << box.left();
        EXPECT_LE(std::abs(box.top() - expected.top()), 1) << box.top();
        EXPECT_LE(std::abs(box.right() - expected.right()), 1) << box.right();
        EXPECT_LE(std::abs(box.bottom() - expected.bottom()), 1) << box.bottom();
    }
}

// SIZE in whole millimetres, rounded (a whole-millimetre label prints its
// own size); at 203 dpi the text-command job's rule, dots divided by 8.
// DENSITY as chosen, the lightest included; unset, the description's default.
TEST(LabelFilter, SizeLineAndDarknessAsChosen)
{
    QFile installed(TABRINO_DRIVER_PPD_DIR "/tabrino-label-printer.ppd");
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QByteArray description = installed.readAll();
    struct Case {
        QByteArray options;
        QStringList header;
    };
    const QList<Case> cases{
        {"PageSize=Custom.100x50mm Resolution=300dpi", {"SIZE 100 mm,50 mm", "DENSITY 11"}},
        {"PageSize=Custom.50x25mm Resolution=300dpi Darkness=0", {"SIZE 50 mm,25 mm", "DENSITY 0"}},
        {"PageSize=Custom.40.9x30.2mm Resolution=300dpi Darkness=8", {"SIZE 41 mm,30 mm", "DENSITY 8"}},
        {"PageSize=Custom.100x50mm Resolution=203dpi Darkness=15", {"SIZE 98 mm,49 mm", "DENSITY 15"}},
        {"PageSize=Custom.50x25mm Resolution=203dpi", {"SIZE 49 mm,24 mm", "DENSITY 11"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.options.toStdString());
        LabelFilter::Settings s;
        LabelFilter::applyDescriptionDefaults(s, description);
        LabelFilter::applyJobOptions(s, c.options);
        EXPECT_TRUE(s.warnings.isEmpty()) << s.warnings.join(' ').toStdString();
        const sim::SimPage page = onlyPage(jpegOf(samplePicture(QSize(400, 200))), s);
        EXPECT_EQ(page.header.mid(0, 2), c.header);
    }
    // One default: the dialog shows, and the Bluetooth road prints, the
    // density the description prints when nothing is chosen.
    LabelFilter::Settings unset;
    LabelFilter::applyDescriptionDefaults(unset, description);
    EXPECT_EQ(unset.darkness, TextCommandJob::kDefaultDensity);
    EXPECT_EQ(TextCommandJob::density(QString()), TextCommandJob::kDefaultDensity);
}

// A page made at the printer's dots, as the program makes it for its queue,
// is taken dot for dot, at 203 and at 300 dpi: one-dot bars stay one dot.
TEST(LabelFilter, PageAtThePrintersDotsIsNeverResampled)
{
    for (const int dpi : {203, 300}) {
        SCOPED_TRACE(dpi);
        const double dotsPerMM = Product::dotsPerMM(dpi);
        const QSize dots(int(40 * dotsPerMM + 1e-6), int(30 * dotsPerMM + 1e-6));
        QImage picture(dots, QImage::Format_RGB32);
        picture.fill(Qt::white);
        for (int x = 8; x < dots.width() - 8; x += 3)
            for (int y = 10; y < dots.height() - 10; ++y)
                picture.setPixel(x, y, qRgb(0, 0, 0));
        picture.setDotsPerMeterX(int(std::lround(dotsPerMM * 1000)));
        picture.setDotsPerMeterY(picture.dotsPerMeterX());
        // The page size as the program sends it: points with four decimals.
        const QSizeF points(dots.width() * 72.0 / (dotsPerMM * 25.4), dots.height() * 72.0 / (dotsPerMM * 25.4));
        const QByteArray options = "Resolution=" + QByteArray::number(dpi) + "dpi PageSize="
                                   + SystemPrintRoad::customPageSize(points).toUtf8();
        for (const bool named : {true, false}) {
            SCOPED_TRACE(named);
            const sim::SimPage page = onlyPage(pngOf(picture), settingsFor(named ? options : options.left(options.indexOf(' '))));
            ASSERT_EQ(page.height, dots.height());
            EXPECT_EQ(page.rows, LLOpenCVWrapper::getForTSPLPrintWith(picture));
        }
    }
}

TEST(LabelFilter, PlacementOnThePage)
{
    struct Case {
        const char *name;
        QSize natural, page;
        int dpi;
        QRect where;
    };
    const QList<Case> cases{
        {"the page's own dots", {316, 237}, {316, 237}, 203, {0, 0, 316, 237}},
        // A page of whole points, a dot or two off the page: as it is.
        {"within a point", {315, 236}, {316, 237}, 203, {0, 0, 315, 236}},
        {"within a point, larger", {1183, 590}, {1181, 590}, 300, {-1, 0, 1183, 590}},
        {"twice the page", {2362, 1180}, {1181, 1180}, 300, {0, 295, 1181, 590}},
        {"a third of the page, by whole dots", {100, 50}, {300, 300}, 300, {0, 75, 300, 150}},
        {"nearly three times, by whole dots", {100, 50}, {302, 300}, 300, {1, 75, 300, 150}},
        {"a page of nothing", {0, 0}, {316, 237}, 203, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LabelFilter::placement(c.natural, c.page, c.dpi), c.where);
    }
}

TEST(LabelFilter, ResolutionAPictureStates)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    EXPECT_NEAR(LabelFilter::statedResolution(jpegOf(image)).value_or(0), 300, 0.5);
    EXPECT_NEAR(LabelFilter::statedResolution(pngOf(image)).value_or(0), 300, 0.5);
    EXPECT_FALSE(LabelFilter::statedResolution(withoutStatedResolution(jpegOf(image))));
    image.setDotsPerMeterX(100); // 2.5 dpi: no printer's
    image.setDotsPerMeterY(100);
    EXPECT_FALSE(LabelFilter::statedResolution(pngOf(image)));
    EXPECT_FALSE(LabelFilter::statedResolution("%PDF-1.4"));
}

// Every named size of the installed descriptions is the size its name says:
// at 300 dpi the SIZE line gives those millimetres and the page has their
// dots; at 203 dpi the page has 7.9 dots a millimetre and the SIZE line the
// text-command job's count of 8 dots a millimetre, as on the Bluetooth road.
// The default page (a picture that states no size of its own) is one of them.
// The descriptions pass the print server's own check with no warning.
TEST(LabelFilter, NamedSizesPrintTheSizeTheirNamesSay)
{
    const QDir descriptions(QStringLiteral(TABRINO_DRIVER_PPD_DIR));
    const QStringList files = descriptions.entryList({QStringLiteral("*.ppd")});
    ASSERT_EQ(files.size(), 10);
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QProcess check;
        check.start(QStringLiteral("cupstestppd"), {"-I", "filters", "-v", descriptions.filePath(name)});
        ASSERT_TRUE(check.waitForFinished(-1));
        const QString report = QString::fromUtf8(check.readAllStandardOutput());
        EXPECT_EQ(check.exitCode(), 0) << report.toStdString();
        EXPECT_FALSE(report.contains("WARN") || report.contains("FAIL")) << report.toStdString();
    }

    QFile installed(descriptions.filePath("tabrino-label-printer.ppd"));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    const QByteArray description = installed.readAll();
    static const QRegularExpression named(QStringLiteral("^\\*PageSize ([^/]+)/([0-9]+) x ([0-9]+) mm: \"\"$"),
                                          QRegularExpression::MultilineOption);
    struct Size {
        QString option; // PageSize=..., or none for the default page
        int width, height; // mm
    };
    QList<Size> sizes;
    for (auto it = named.globalMatch(QString::fromLatin1(description)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << Size{"PageSize=" + m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()};
    }
    ASSERT_EQ(sizes.size(), 3);
    EXPECT_TRUE(description.contains("*DefaultPageSize: 100x150mm.Fullbleed\n"));
    sizes << Size{QString(), 100, 150};

    const QByteArray picture = inkJpeg({400, 200}, 0);
    for (const Size &size : sizes) {
        for (const int dpi : {203, 300}) {
            SCOPED_TRACE((size.option + ' ' + QString::number(dpi)).toStdString());
            LabelFilter::Settings s;
            LabelFilter::applyDescriptionDefaults(s, description);
            LabelFilter::applyJobOptions(s, (size.option + " Resolution=" + QString::number(dpi) + "dpi").toUtf8());
            const double dotsPerMM = dpi == 203 ? 7.9 : 300 / 25.4;
            const QSize dots(int(size.width * dotsPerMM + 1e-6), int(size.height * dotsPerMM + 1e-6));
            const QString line = dpi == 203 ? QStringLiteral("SIZE %1 mm,%2 mm").arg(dots.width() / 8).arg(dots.height() / 8)
                                            : QStringLiteral("SIZE %1 mm,%2 mm").arg(size.width).arg(size.height);
            const sim::SimPage page = onlyPage(picture, s);
            EXPECT_EQ(page.header.value(0), line);
            EXPECT_EQ(page.widthBytes, dots.width() / 8);
            EXPECT_EQ(page.height, dots.height());
        }
    }
}

// A grey picture of 8000 x 8000 pixels is within the filter's pixel limit
// and prints, fitted to the description's page.
TEST(LabelFilter, LargeGreyPictureWithinThePixelLimitPrints)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage grey(8000, 8000, QImage::Format_Grayscale8);
    grey.fill(255);
    QPainter(&grey).fillRect(QRect(0, 0, 8000, 800), Qt::black);
    QFile file(dir.filePath("grey.png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pngOf(grey));
    file.close();
    const FilterRun run = runProgram({"15", "user", "title", "1", "PageSize=Custom.100x100mm Resolution=300dpi", file.fileName()},
                                     dir.path());
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const Decoded d = decode(run.out);
    ASSERT_EQ(d.pages.size(), 1);
    // A tenth of the picture, along its top: 118 of the page's 1181 rows.
    const QRect ink = inkBox(d.pages[0]);
    EXPECT_LE(std::abs(ink.top()), 1);
    EXPECT_LE(std::abs(ink.height() - 118), 2) << ink.height();
}
