// Sheet formats and the two cuts of PDF import, on PDF files made here with
// black squares in chosen places.
#include "pdf/PdfDoc.h"
#include "pdfimport/PDFFormatModel.h"
#include "pdfimport/PdfCutJobs.h"
#include "support/TestEnv.h"
#include "util/DzLanguage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Page size in points and squares given by their centre in page points.
struct SquarePage {
    QSizeF points;
    QList<QPointF> squares;
};

// side is the square's edge in points. The document is written to memory and opened back through
// PdfDoc.
std::shared_ptr<PdfDoc> squaresDocument(const QList<SquarePage> &pages, double side = 40)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        // At 72 dpi with no margins, painter coordinates are page points, so square centres are
        // page positions.
        writer.setPageMargins(QMarginsF());
        // The first page's size must be set before the painter begins. Later sizes are set just
        // before newPage so they apply to the new page.
        writer.setPageSize(QPageSize(pages.first().points, QPageSize::Point));
        QPainter p(&writer);
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                writer.setPageSize(QPageSize(pages[i].points, QPageSize::Point));
                writer.newPage();
            }
            for (const QPointF &c : pages[i].squares)
                p.fillRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side), Qt::black);
        }
    }
    // The inner scope has ended the painter and writer, which completes the PDF in the buffer
    // before it is read.
    auto opened = PdfDoc::openData(buffer.data());
    // A failed open reports PdfDoc's message and returns a null document.
    EXPECT_TRUE(opened.document) << opened.error.message().toStdString();
    return opened.document;
}

// A 3 × 7 grid that fits an A4 page drawn 2479 px wide.
PDFFormatModel grid3x7()
{
    // Columns start at 110, 870 and 1630 px (step x + width + offsetX = 760), and rows at 110,
    // 550, … 2750 (step 440). The last cell ends at 2330 × 3150, inside 2479 × 3508.
    PDFFormatModel f;
    f.mmName = QStringLiteral("test");
    f.pageOffsetX = 100;
    f.x = 10;
    f.width = 700;
    f.offsetX = 50;
    f.pageOffsetY = 100;
    f.y = 10;
    f.height = 400;
    f.offsetY = 30;
    f.horizontalCount = 3;
    f.verticalCount = 7;
    f.paperWidth = 59.3f;
    f.paperHeight = 33.9f;
    return f;
}

const QSizeF kA4(595, 842);

// The centre of a cell of grid3x7() in page points of an A4 page.
QPointF cellCentre(int column, int row)
{
    const QRect r = PdfCut::cellRect(grid3x7(), column, row);
    // 2479 px across 595 points is the 300 ppi scale. Cell (0, 0) has its QRect centre at (459,
    // 309), which lies at about (110.2, 74.2) points.
    const double scale = 2479.0 / 595.0;
    return QPointF(r.center().x() / scale, r.center().y() / scale);
}

QImage picture(const QString &name)
{
    QImageReader reader(PdfCut::pathForName(name));
    return reader.read();
}

bool centreIsBlack(const QImage &image)
{
    // Only the middle pixel is sampled; a grey value below 64 counts as black.
    return qGray(image.pixel(image.width() / 2, image.height() / 2)) < 64;
}

} // namespace

TEST(PdfCutJobs, CellRectanglesFollowTheFormat)
{
    PDFFormatModel f;
    f.pageOffsetX = 10;
    f.x = 5;
    f.width = 700;
    f.offsetX = 20;
    f.pageOffsetY = 0;
    f.y = 3;
    f.height = 300;
    f.offsetY = 0;
    struct Case {
        int column, row;
        QRect rect;
    };
    // The cases fit left = pageOffsetX + x + column × (x + width + offsetX) and top = pageOffsetY
    // + y + row × (y + height + offsetY). For column 2, row 1 that is 10 + 5 + 2 × 725 = 1465 and
    // 0 + 3 + 1 × 303 = 306.
    const Case cases[] = {
        {0, 0, QRect(15, 3, 700, 300)},
        {2, 1, QRect(1465, 306, 700, 300)},
        {1, 4, QRect(740, 1215, 700, 300)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PdfCut::cellRect(f, c.column, c.row), c.rect) << c.column << "," << c.row;

    // Hostile values are held instead of wrapping into the page.
    f.pageOffsetX = INT_MAX;
    f.offsetX = INT_MAX;
    // Column 3 adds three INT_MAX steps to INT_MAX, far past int range, and the left edge must
    // still come out large and positive.
    EXPECT_GT(PdfCut::cellRect(f, 3, 0).left(), 100000);
}

TEST(PdfCutJobs, PagesAreDrawnAt300PpiOfTheFirstPageWidth)
{
    struct Case {
        QSizeF first, page;
        QSize pixels;
    };
    // Width is the first page's width × 300 / 72: 612 points give 2550 px and 595 give 2479. A 792
    // × 612 page after a 612-wide first page is scaled to 2550 wide, so its height is 612 × 2550 /
    // 792 ≈ 1970. A zero page gives an empty size.
    const Case cases[] = {
        {{612, 792}, {612, 792}, {2550, 3300}},
        {{792, 612}, {792, 612}, {3300, 2550}},
        {{595, 842}, {595, 842}, {2479, 3508}},
        // A later page of another size is drawn as wide as the first.
        {{612, 792}, {792, 612}, {2550, 1970}},
        {{612, 792}, {0, 0}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PdfCut::gridPageSize(c.first, c.page), c.pixels) << c.first.width() << "x" << c.first.height();

    // The cells come from a picture of exactly that size: a cell reaching
    // past 2550 px on a letter page is cut off there, not scaled.
    TestEnv::freshHome();
    PDFFormatModel f;
    f.width = 1000;
    f.height = 1000;
    f.pageOffsetX = 2000;
    f.horizontalCount = 1;
    f.verticalCount = 1;
    // The cell starts at 2000 px, which is 480 points, so the square's centre sits 60 points
    // inside the 550 px of page that the cell covers.
    auto doc = squaresDocument({{{612, 792}, {{2000 * 72.0 / 300 + 60, 120}}}});
    const PdfCut::Result r = PdfCut::gridCut(*doc, f);
    ASSERT_EQ(r.names.size(), 1);
    const QImage cell = picture(r.names.first());
    ASSERT_EQ(cell.size(), QSize(1000, 1000));
    // Column 549 is still on the page (2000 + 549 < 2550) and opaque; column 551 lies past the
    // page and is transparent.
    EXPECT_EQ(qAlpha(cell.pixel(549, 10)), 255);
    EXPECT_EQ(qAlpha(cell.pixel(551, 10)), 0);
}

TEST(PdfCutJobs, LastPageEndsEachColumnAtItsFirstBlankCell)
{
    TestEnv::freshHome();
    QList<QPointF> secondPage;
    for (int i = 0; i < 10; ++i)
        secondPage << cellCentre(i % 3, i / 3); // row by row
    auto doc = squaresDocument({{kA4, {cellCentre(1, 2)}}, {kA4, secondPage}});
    const PdfCut::Result r = PdfCut::gridCut(*doc, grid3x7());
    ASSERT_FALSE(r.failed);
    // 31 = the 21 cells of the first page, kept even when blank, plus 4 + 3 + 3 from the last
    // page's columns, each ending at its first blank cell.
    ASSERT_EQ(r.names.size(), 31);

    // Names end in page-column-row after a numeric index, and only those three parts are compared.
    const QRegularExpression pattern(QStringLiteral("^PDF TEMP IMAGE INDEX(\\d+(\\.\\d+)?):(\\d+)-(\\d+)-(\\d+)$"));
    QStringList order;
    for (const QString &name : r.names) {
        const auto m = pattern.match(name);
        ASSERT_TRUE(m.hasMatch()) << name.toStdString();
        order << QStringLiteral("%1-%2-%3").arg(m.captured(3), m.captured(4), m.captured(5));
    }
    QStringList expected;
    // The expected order runs column by column, rows top to bottom, pages in order.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 7; ++row)
            expected << QStringLiteral("0-%1-%2").arg(c).arg(row);
    expected << QStringLiteral("1-0-0") << QStringLiteral("1-0-1") << QStringLiteral("1-0-2")
             << QStringLiteral("1-0-3") << QStringLiteral("1-1-0") << QStringLiteral("1-1-1")
             << QStringLiteral("1-1-2") << QStringLiteral("1-2-0") << QStringLiteral("1-2-1")
             << QStringLiteral("1-2-2");
    EXPECT_EQ(order, expected);

    // Each picture is a real PNG of one cell, the square where the PDF has it;
    // blank cells of a page before the last stay as blank labels.
    for (int i = 0; i < r.names.size(); ++i) {
        QImageReader reader(PdfCut::pathForName(r.names[i]));
        EXPECT_EQ(reader.format(), "png");
        const QImage cell = reader.read();
        ASSERT_EQ(cell.size(), QSize(700, 400)) << order[i].toStdString();
        // Only the first page's cell (1, 2) and every last-page cell hold a square.
        const bool square = order[i] == QLatin1String("0-1-2") || order[i].startsWith(QLatin1String("1-"));
        EXPECT_EQ(centreIsBlack(cell), square) << order[i].toStdString();
    }
    EXPECT_EQ(r.pictureSize, QSize(700, 400));
    EXPECT_GT(r.bytesWritten, 0);
}

TEST(PdfCutJobs, EveryCutGetsNewNamesAndLeavesTheOldFiles)
{
    TestEnv::freshHome();
    auto doc = squaresDocument({{kA4, {cellCentre(0, 0), cellCentre(1, 0)}}});
    PDFFormatModel f = grid3x7();
    const PdfCut::Result first = PdfCut::gridCut(*doc, f);
    const PdfCut::Result second = PdfCut::gridCut(*doc, f);
    ASSERT_EQ(first.names.size(), 2);
    ASSERT_EQ(second.names.size(), 2);
    // A second cut with the same format writes new names and does not delete the first cut's
    // files.
    for (const QString &name : first.names) {
        EXPECT_FALSE(second.names.contains(name));
        EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(name)));
    }

    const PdfCut::Result crop1 = PdfCut::cropCut(*doc, QRectF(0, 0, 100, 100), 200);
    const PdfCut::Result crop2 = PdfCut::cropCut(*doc, QRectF(0, 0, 100, 100), 200);
    ASSERT_EQ(crop1.names.size(), 1);
    // Crop cuts also take new names each time.
    EXPECT_NE(crop1.names, crop2.names);
}

TEST(PdfCutJobs, UnusableFormatsAndCancelledCutsWriteNothing)
{
    TestEnv::freshHome();
    auto doc = squaresDocument({{kA4, {cellCentre(0, 0)}}});
    struct Case {
        const char *what;
        void (*spoil)(PDFFormatModel &);
    };
    const Case cases[] = {
        {"no rows", [](PDFFormatModel &f) { f.verticalCount = 0; }},
        {"no columns", [](PDFFormatModel &f) { f.horizontalCount = 0; }},
        {"no width", [](PDFFormatModel &f) { f.width = 0; }},
        {"negative height", [](PDFFormatModel &f) { f.height = -5; }},
    };
    for (const Case &c : cases) {
        PDFFormatModel f = grid3x7();
        c.spoil(f);
        // Each spoiled field makes canCut false, and the cut then fails without naming any
        // picture.
        EXPECT_FALSE(f.canCut()) << c.what;
        const PdfCut::Result r = PdfCut::gridCut(*doc, f);
        EXPECT_TRUE(r.failed) << c.what;
        EXPECT_TRUE(r.names.isEmpty()) << c.what;
    }
    // The cancel flag is already set when the cut starts.
    auto cancel = std::make_shared<std::atomic_bool>(true);
    const PdfCut::Result r = PdfCut::gridCut(*doc, grid3x7(), cancel);
    EXPECT_TRUE(r.cancelled);
    EXPECT_TRUE(r.names.isEmpty());
    // The folder is empty, so neither the failed cuts above nor the cancelled one left files
    // behind.
    EXPECT_TRUE(QDir(PdfCut::tempFolder()).isEmpty());
}

TEST(PdfCutJobs, UntouchedCropRectangleKeepsWholePages)
{
    TestEnv::freshHome();
    // Portrait and landscape A4, US letter and 4 × 6 inch pages.
    const QSizeF sizes[] = {{595, 842}, {842, 595}, {612, 792}, {792, 612}, {288, 432}, {432, 288}};
    for (const QSizeF &size : sizes) {
        // The crop view shows the first page fitted into its frame and
        // reports the untouched rectangle one point outside the picture.
        const QSize shown = (QSizeF(size) * qMin(236.0 / size.width(), 306.5 / size.height())).toSize();
        const QRectF untouched(-1, -1, shown.width() + 1, shown.height() + 1);
        auto doc = squaresDocument({{size, {QPointF(20, 20)}}, {size, {}}});
        // The shown width tells the cut how rectangle units scale to each page.
        const PdfCut::Result r = PdfCut::cropCut(*doc, untouched, shown.width());
        ASSERT_EQ(r.names.size(), 2) << size.width();
        const QSize page = PdfCut::cropPageSize(size);
        // The cut page's longer side is kCropSide.
        EXPECT_EQ(qMax(page.width(), page.height()), PdfCut::kCropSide);
        for (const QString &name : r.names)
            EXPECT_EQ(picture(name).size(), page) << size.width() << "x" << size.height();
    }
}

TEST(PdfCutJobs, CropCutsTheSameRelativePartOfEveryPage)
{
    TestEnv::freshHome();
    // Shown 200 wide: the left half, top quarter of a 4 × 6 page.
    const QSizeF size(288, 432);
    // The 20-point squares sit at x = 36 on the first page and x = 108 on the second: one quarter
    // and three quarters across the cut. Both are a quarter down (27 of 108).
    auto doc = squaresDocument({{size, {QPointF(36, 27)}}, {size, {QPointF(108, 27)}}}, 20);
    const PdfCut::Result r = PdfCut::cropCut(*doc, QRectF(0, 0, 100, 75), 200);
    ASSERT_EQ(r.names.size(), 2);
    const QImage first = picture(r.names[0]);
    const QImage second = picture(r.names[1]);
    const QSize expected(827, 620); // 100 and 75 × 1653/200
    EXPECT_LE(qAbs(first.width() - expected.width()), 1);
    EXPECT_LE(qAbs(first.height() - expected.height()), 1);
    EXPECT_TRUE(centreIsBlack(first.copy(QRect(first.width() / 4 - 20, first.height() / 4 - 20, 40, 40))));
    // Both pages share a size, so the first picture's width also places the check on the second.
    EXPECT_TRUE(centreIsBlack(second.copy(QRect(first.width() * 3 / 4 - 20, first.height() / 4 - 20, 40, 40))));
    // The reported picture size matches the pictures written.
    EXPECT_EQ(r.pictureSize, second.size());
}

TEST(PdfCutJobs, DefaultLabelSizeFollowsTheCut)
{
    struct Case {
        QSizeF chosen;
        QSize cut;
        QSizeF label;
    };
    // With no chosen size, the label is 150 × 100 for a wide or square cut and 100 × 150 for a
    // tall one. A chosen width or height replaces only that side.
    const Case cases[] = {
        {{0, 0}, {2480, 1754}, {150, 100}},
        {{0, 0}, {1754, 2480}, {100, 150}},
        {{0, 0}, {500, 500}, {150, 100}},
        {{60, 0}, {1754, 2480}, {60, 150}},
        {{60, 40}, {1754, 2480}, {60, 40}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PdfCut::defaultLabelSize(c.chosen, c.cut), c.label) << c.cut.width() << "x" << c.cut.height();
}

TEST(PdfCutJobs, RotatedCopiesAreWrittenOnce)
{
    TestEnv::freshHome();
    auto doc = squaresDocument({{kA4, {QPointF(40, 40)}}, {kA4, {}}});
    const PdfCut::Result r = PdfCut::cropCut(*doc, QRectF(0, 0, 100, 50), 200);
    ASSERT_EQ(r.names.size(), 2);
    // The first call writes one turned copy per picture. Repeating it writes none, and degrees 0
    // and 4 write none.
    EXPECT_EQ(PdfCut::writeRotatedCopies(r.names, 1), 2);
    EXPECT_EQ(PdfCut::writeRotatedCopies(r.names, 1), 0);
    EXPECT_EQ(PdfCut::writeRotatedCopies(r.names, 0), 0);
    EXPECT_EQ(PdfCut::writeRotatedCopies(r.names, 4), 0);
    const QImage original = picture(r.names[0]);
    // The turned copy's name adds -degree=1 to the original's name.
    QImageReader reader(PdfCut::pathForName(r.names[0] + QStringLiteral("-degree=1")));
    EXPECT_EQ(reader.format(), "png");
    const QImage turned = reader.read();
    // A quarter turn swaps width and height.
    EXPECT_EQ(turned.size(), original.size().transposed());
    // A quarter turn clockwise puts the top-left square at the top right.
    EXPECT_LT(qGray(turned.pixel(turned.width() - 119, 118)), 64);
    EXPECT_GT(qGray(turned.pixel(119, 118)), 192);
}

TEST(PdfCutJobs, StalePicturesGoUnlessInUse)
{
    TestEnv::freshHome();
    auto doc = squaresDocument({{kA4, {}}, {kA4, {}}, {kA4, {}}});
    const PdfCut::Result r = PdfCut::cropCut(*doc, QRectF(0, 0, 50, 50), 200);
    ASSERT_EQ(r.names.size(), 3);
    // Three pictures plus three turned copies make six files, all backdated ten days below.
    PdfCut::writeRotatedCopies(r.names, 2);
    const QDateTime old = QDateTime::currentDateTime().addDays(-10);
    for (const QFileInfo &info : QDir(PdfCut::tempFolder()).entryInfoList(QDir::Files)) {
        QFile f(info.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // This cut is written after the backdating, so its files are new.
    const PdfCut::Result fresh = PdfCut::cropCut(*doc, QRectF(0, 0, 50, 50), 200);
    // The first page belongs to an open label: it and its turned copy stay.
    EXPECT_EQ(PdfCut::removeStalePictures(3, {r.names[0]}), 4);
    EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(r.names[0])));
    EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(PdfCut::rotatedName(r.names[0], 2))));
    EXPECT_FALSE(QFileInfo::exists(PdfCut::pathForName(r.names[1])));
    for (const QString &name : fresh.names)
        EXPECT_TRUE(QFileInfo::exists(PdfCut::pathForName(name)));
}

TEST(PDFFormatReader, ReadsFieldsByExactNameInFileOrder)
{
    const QByteArray xml = R"(<?xml version="1.0"?>
<Root><List>
  <A><Name>A</Name><Width>10</Width><HorizontalCount>1</HorizontalCount></A>
  <B><Name>B</Name><mmName>Sheet B</mmName><Width>600.9</Width><width>5</width>
     <PaperWidth>63.5</PaperWidth><PaperHeight> 38.1mm</PaperHeight><Height>-12abc</Height>
     <X>x</X><Unknown>9</Unknown><VerticalCount>7</VerticalCount><HorizontalCount>3</HorizontalCount></B>
  <C><Name> C </Name><mmName>Sheet C</mmName><PageOffsetX>1e3</PageOffsetX><PaperHeight>2.5e1</PaperHeight></C>
</List><Ignored><F><mmName>never</mmName></F></Ignored></Root>)";
    // Formats are the children of the root's first child, and the sibling Ignored branch gives
    // none.
    const PDFFormatList list = PDFFormatReader::parse(xml);
    EXPECT_FALSE(list.damaged);
    ASSERT_EQ(list.formats.size(), 3);
    // Only formats with an mmName are entries, and the first of them is selected.
    EXPECT_EQ(list.entries, (QList<int>{1, 2}));
    ASSERT_EQ(list.selected, 1);
    const PDFFormatModel &b = *list.selectedFormat();
    EXPECT_EQ(b.name, QStringLiteral("B"));
    EXPECT_EQ(b.mmName, QStringLiteral("Sheet B"));
    // Field names match exactly, so lower-case width is skipped. Integer fields keep their leading
    // digits (600.9 gives 600, -12abc gives -12, x gives 0), while paper sizes read past a leading
    // space and a trailing unit.
    EXPECT_EQ(b.width, 600);
    EXPECT_EQ(b.height, -12);
    EXPECT_EQ(b.x, 0);
    EXPECT_FLOAT_EQ(b.paperWidth, 63.5f);
    EXPECT_FLOAT_EQ(b.paperHeight, 38.1f);
    EXPECT_TRUE(list.formats[0].mmName.isEmpty());
    // Names keep their spaces. PageOffsetX 1e3 reads as the integer 1, while the float 2.5e1 reads
    // as 25.
    EXPECT_EQ(list.formats[2].name, QStringLiteral(" C "));
    EXPECT_EQ(list.formats[2].pageOffsetX, 1);
    EXPECT_FLOAT_EQ(list.formats[2].paperHeight, 25.0f);
}

TEST(PDFFormatReader, SelectingByTitleTakesTheLastMatch)
{
    const QByteArray xml = "<r><l><a><Name>1</Name><mmName>Same</mmName></a><b><Name>2</Name><mmName>Other</mmName></b>"
                           "<c><Name>3</Name><mmName>Same</mmName></c></l></r>";
    PDFFormatList list = PDFFormatReader::parse(xml);
    ASSERT_EQ(list.selected, 0);
    // Two formats share the title, and the later one is chosen.
    EXPECT_TRUE(list.selectByTitle(QStringLiteral("Same")));
    EXPECT_EQ(list.selectedFormat()->name, QStringLiteral("3"));
    // A title that matches nothing returns false and leaves the selection as it was.
    EXPECT_FALSE(list.selectByTitle(QStringLiteral("Missing")));
    EXPECT_EQ(list.selectedFormat()->name, QStringLiteral("3"));
}

TEST(PDFFormatReader, DamagedFilesGiveNoFormats)
{
    struct Case {
        const char *what;
        QByteArray xml;
        bool damaged;
    };
    // Truncated XML, plain text and a DTD entity all count as damaged; an empty root is valid but
    // has no formats.
    const Case cases[] = {
        {"cut off", "<r><l><a><mmName>x</mmName>", true},
        {"not xml", "just text, no tags", true},
        {"entity", "<!DOCTYPE r [<!ENTITY e \"x\">]><r><l><a><mmName>&e;</mmName></a></l></r>", true},
        {"empty list", "<r/>", false},
    };
    for (const Case &c : cases) {
        const PDFFormatList list = PDFFormatReader::parse(c.xml);
        EXPECT_EQ(list.damaged, c.damaged) << c.what;
        EXPECT_TRUE(list.formats.isEmpty()) << c.what;
        EXPECT_EQ(list.selectedFormat(), nullptr) << c.what;
    }
    // A file that cannot be read also counts as damaged.
    EXPECT_TRUE(PDFFormatReader::read(QStringLiteral("/nonexistent/PDFImportConfig.xml")).damaged);
}

TEST(PDFFormatReader, BundledSheetsFitTheirPages)
{
    DzLanguage::setLanguage(QStringLiteral("en"));
    // read() with no path loads the bundled format file.
    const PDFFormatList list = PDFFormatReader::read();
    ASSERT_FALSE(list.damaged);
    ASSERT_GE(list.entries.size(), 2);
    struct Sheet {
        const char *key;
        QSizeF page;
        int labels;
    };
    const Sheet sheets[] = {
        {"每页A4纸最多21个标签(63.5*38.1毫米)", kA4, 21},
        {"每张US信纸最多30个标签(1英寸x2-5/8英寸)", QSizeF(612, 792), 30},
    };
    for (const Sheet &s : sheets) {
        const QString title = DzLanguage::stringForKey(QString::fromUtf8(s.key));
        EXPECT_FALSE(title.contains(QChar(0x6807))) << s.key; // no Chinese in English mode
        PDFFormatList copy = list;
        ASSERT_TRUE(copy.selectByTitle(title)) << s.key;
        const PDFFormatModel &f = *copy.selectedFormat();
        ASSERT_TRUE(f.canCut());
        // Columns times rows gives 21 for the A4 sheet and 30 for the letter sheet.
        EXPECT_EQ(f.horizontalCount * f.verticalCount, s.labels);
        const QRect page(QPoint(0, 0), PdfCut::gridPageSize(s.page, s.page));
        // The last cell must lie inside the page picture: 2479 × 3508 for A4 and 2550 × 3300 for
        // letter.
        EXPECT_TRUE(page.contains(PdfCut::cellRect(f, f.horizontalCount - 1, f.verticalCount - 1))) << s.key;
    }
    for (const PDFFormatModel &f : list.formats)
        EXPECT_TRUE(f.canCut() && f.paperWidth > 0 && f.paperHeight > 0) << f.name.toStdString();
}

TEST(PdfCutJobs, WholePageRuleComparesShapesOnly)
{
    struct Case {
        const char *what;
        QRectF selection;
        QSize picture;
        bool whole;
    };
    // Only width-to-height ratios are compared: 100 × 141.5 is about 0.707, as is 1753 × 2480, and
    // 237 × 306 is about 0.775 against 1916 × 2480's 0.773. A square selection, a landscape one,
    // an empty one or a missing picture keep nothing whole.
    const Case cases[] = {
        {"smaller, same shape", QRectF(30, 40, 100, 141.5), QSize(1753, 2480), true},
        {"untouched letter", QRectF(-1, -1, 237, 306), QSize(1916, 2480), true},
        {"wider", QRectF(0, 0, 100, 100), QSize(1753, 2480), false},
        {"landscape on portrait", QRectF(0, 0, 141, 100), QSize(1753, 2480), false},
        {"empty selection", QRectF(0, 0, 0, 0), QSize(1753, 2480), false},
        {"no page", QRectF(0, 0, 10, 10), QSize(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PdfCut::cropKeepsWholePage(c.selection, c.picture), c.whole) << c.what;
}
