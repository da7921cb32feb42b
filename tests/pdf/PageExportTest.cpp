/*
 * Checks how a page, or a rectangle of it, leaves the program: as a vector PDF cut, as PNG or TIFF
 * pictures, as named mime data for dragging and copying, as files written to the temporary folder,
 * and as reader-scheme page URLs. The document's printing permission decides whether PDF data is
 * offered, while every case checked here still offers pictures. Locked documents offer nothing.
 * Results are read back independently: PDF bytes through QPdfDocument in pdfPages, pictures
 * through QImage, and the fixture's square through PdfFiles::darkArea.
 */
#include "support/pdf/PdfFiles.h"
#include "support/TestEnv.h"

#include "pdf/PageBoxes.h"
#include "pdf/PageExport.h"
#include "pdf/PdfDoc.h"
#include "util/UrlExt.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPdfDocument>

namespace {

// The PDF's page count and first page size; (0, empty) when it does not open.
std::pair<int, QSizeF> pdfPages(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Declared after the buffer it loads from, so the document is destroyed first and the buffer
    // stays alive while it is read.
    QPdfDocument document;
    document.load(&buffer);
    // Anything that fails to load, empty data included, gives 0 pages and an empty size, which the
    // empty-data cases below expect.
    if (document.status() != QPdfDocument::Status::Ready)
        return {0, {}};
    return {document.pageCount(), document.pagePointSize(0)};
}

class PageExportTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }

    // A 300 x 400 page, crop box [50 50 250 350], a 50-point square at
    // (100, 100) in page space.
    static std::shared_ptr<PdfDoc> squarePage(int rotate = 0, const QString &name = {})
    {
        MiniPdf::Document doc;
        MiniPdf::Page page;
        page.size = QSizeF(300, 400);
        page.rotate = rotate;
        page.entries = "/CropBox [50 50 250 350]";
        page.content = "0 g 100 100 50 50 re f";
        doc.pages << page;
        const QByteArray bytes = MiniPdf::write(doc);
        // With a name, the bytes are saved to a file and opened from that path, giving the
        // document a file name that export names are built from. Without one, the document lives
        // only in memory.
        auto opened = name.isEmpty() ? PdfDoc::openData(bytes) : PdfDoc::open(PdfFiles::save(name, bytes));
        EXPECT_TRUE(opened.document);
        return opened.document;
    }
};

TEST_F(PageExportTest, PdfOfARectangleStaysVector)
{
    const auto pdf = squarePage();
    ASSERT_TRUE(pdf);
    const PdfPage page = pdf->page(0);
    // The zero rectangle exports the page as shown, so the PDF takes the 200 x 300 crop box. A
    // rectangle becomes the media box of a one-page PDF. A rectangle with no width or no height
    // gives empty data, which pdfPages reads as 0 pages and an empty size.
    struct Case {
        const char *what;
        QRectF rect;
        int pages;
        QSizeF size;
    } cases[] = {
        {"the zero rectangle: the page as it is", QRectF(), 1, {200, 300}},
        {"a rectangle: its own media box", QRectF(90, 90, 70, 80), 1, {70, 80}},
        {"no width", QRectF(90, 90, 0, 80), 0, {}},
        {"no height", QRectF(90, 90, 70, 0), 0, {}},
    };
    for (const Case &c : cases) {
        const QByteArray data = PDFPage::PDFDataForRect(page, c.rect);
        EXPECT_EQ(data.isEmpty(), c.pages == 0) << c.what;
        const auto [count, size] = pdfPages(data);
        EXPECT_EQ(count, c.pages) << c.what;
        EXPECT_EQ(size, c.size) << c.what;
    }
    // The cut holds the square as drawing, not as a picture: it stays sharp
    // at any size.
    const auto cut = PdfDoc::openData(PDFPage::PDFDataForRect(page, QRectF(90, 90, 70, 80))).document;
    ASSERT_TRUE(cut);
    // The 70 x 80 cut rendered at 700 x 800 is ten pixels per point. The square's left edge is 100
    // - 90 = 10 points in, giving 100 pixels. Its top 150 is 170 - 150 = 20 points below the cut's
    // top, giving 200. Its 50 points give 500 pixels, and exact equality leaves no room for
    // blurred edges.
    const QImage big = cut->page(0).render(QSize(700, 800));
    EXPECT_EQ(PdfFiles::darkArea(big), QRect(100, 200, 500, 500));
}

TEST_F(PageExportTest, PicturesOfRectanglesCutTheRightBox)
{
    // Unlike the PDF cut, the zero rectangle here takes the whole 300 x 400 media box. In the
    // rectangle (20, 90, 140, 70) the square sits 100 - 20 = 80 pixels in and 160 - 150 = 10 below
    // its top edge. Turned 90 degrees, the 140 x 70 picture becomes 70 x 140, moving the square
    // from x 80..130, y 10..60 to x 70 - 60 = 10, y 80.
    struct Case {
        const char *what;
        int rotate;
        QRectF rect;
        QSize size;
        QRect square; // empty: no dark pixels
    } cases[] = {
        {"the crop box", 0, QRectF(50, 50, 200, 300), {200, 300}, {50, 200, 50, 50}},
        {"the zero rectangle: the media box", 0, QRectF(), {300, 400}, {100, 250, 50, 50}},
        {"a rectangle cut from the media box", 0, QRectF(20, 90, 140, 70), {140, 70}, {80, 10, 50, 50}},
        {"the same on a turned page", 90, QRectF(20, 90, 140, 70), {70, 140}, {10, 80, 50, 50}},
        {"an empty rectangle", 0, QRectF(20, 90, 0, 70), {0, 0}, {}},
    };
    for (const Case &c : cases) {
        const auto pdf = squarePage(c.rotate);
        ASSERT_TRUE(pdf);
        const QByteArray data = PDFPage::pictureDataForRect(pdf->page(0), c.rect, "png");
        QImage image;
        // Only cases with an expected size must decode. The empty rectangle must give no bytes,
        // which leaves image null at 0 x 0 with no dark area, matching the empty square.
        if (!c.size.isEmpty())
            ASSERT_TRUE(image.loadFromData(data, "PNG")) << c.what;
        else
            EXPECT_TRUE(data.isEmpty()) << c.what;
        EXPECT_EQ(image.size(), c.size) << c.what;
        const QRect dark = PdfFiles::darkArea(image);
        EXPECT_NEAR(dark.x(), c.square.x(), 1) << c.what;
        EXPECT_NEAR(dark.y(), c.square.y(), 1) << c.what;
        EXPECT_NEAR(dark.width(), c.square.width(), 2) << c.what;
        EXPECT_NEAR(dark.height(), c.square.height(), 2) << c.what;
    }
}

TEST_F(PageExportTest, NamesAndTypesFollowThePrintingPermission)
{
    const QString noPrint = PdfFiles::save("no-print.pdf", PdfFiles::fixture("no-print.pdf"));
    const QString printable = PdfFiles::save("Waybill 2.pdf", PdfFiles::numberedPages(3));
    // A document with no file whose one label range has the prefix a/b and a newline, in decimal
    // from 1.
    MiniPdf::Document labelled;
    labelled.pages << MiniPdf::Page();
    labelled.labels = {{0, "D", "a/b\n", 1}};
    // A name is the file's base name, or PDF without a file, then " - Page " and the page label.
    // In the label a/b, newline, 1 the slash is expected as a hyphen and the newline as a space. A
    // page that may not be printed is named as TIFF and carries no application/pdf data.
    struct Case {
        const char *what;
        std::shared_ptr<PdfDoc> document;
        int page;
        QString name;
        bool pdf;
    } cases[] = {
        {"may not be printed", PdfDoc::open(noPrint).document, 2, "no-print - Page 3.tiff", false},
        {"may be printed", PdfDoc::open(printable).document, 2, "Waybill 2 - Page 3.pdf", true},
        {"no file", PdfDoc::openData(PdfFiles::numberedPages(1)).document, 0, "PDF - Page 1.pdf", true},
        {"a label with a separator", PdfDoc::openData(MiniPdf::write(labelled)).document, 0, "PDF - Page a-b 1.pdf", true},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(c.document) << c.what;
        const PdfPage page = c.document->page(c.page);
        EXPECT_EQ(PDFPage::exportFileName(page), c.name) << c.what;
        std::unique_ptr<QMimeData> data(PDFPage::newPageMimeData(page));
        ASSERT_TRUE(data) << c.what;
        EXPECT_EQ(data->hasFormat("application/pdf"), c.pdf) << c.what;
        EXPECT_TRUE(data->hasFormat("image/png")) << c.what;
        EXPECT_TRUE(data->hasFormat("image/tiff")) << c.what;
    }
    // A locked document has no pages to offer.
    const auto locked = PdfDoc::openLocked(PdfFiles::fixture("locked.pdf"));
    ASSERT_TRUE(locked);
    EXPECT_FALSE(PDFPage::newPageMimeData(locked->page(0)));
    EXPECT_FALSE(PDFPage::filePromise(locked->page(0)));
}

TEST_F(PageExportTest, DraggedPagesAreWrittenToUniqueFiles)
{
    const auto pdf = squarePage(0, QStringLiteral("drag.pdf"));
    ASSERT_TRUE(pdf);
    QStringList written;
    // The first promise's file still exists when the second promise is made, so the second name
    // gets the -1 suffix. Each file holds exactly the PDF bytes its mime data offers.
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<QMimeData> data(PDFPage::filePromise(pdf->page(0)));
        ASSERT_TRUE(data);
        ASSERT_EQ(data->urls().size(), 1);
        const QString path = data->urls()[0].toLocalFile();
        EXPECT_TRUE(path.startsWith(Paths::temporaryFolder() + QLatin1Char('/')));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), data->data("application/pdf"));
        written << QFileInfo(path).fileName();
    }
    EXPECT_EQ(written, (QStringList{"drag - Page 1.pdf", "drag - Page 1-1.pdf"}));
}

TEST_F(PageExportTest, UniqueFilePathsNumberTheirSiblings)
{
    const QString home = TestEnv::freshHome();
    const QString base = home + QStringLiteral("/a.b.pdf");
    EXPECT_EQ(Url::uniqueFilePath(base), base);
    // Opening for writing creates an empty file; the temporary QFile closes it at the end of the
    // statement, and the file stays. The number goes before the last extension only, so a.b.pdf
    // becomes a.b-1.pdf, and once that exists too, the next free number 2 is taken.
    QFile(base).open(QIODevice::WriteOnly);
    EXPECT_EQ(Url::uniqueFilePath(base), home + QStringLiteral("/a.b-1.pdf"));
    QFile(home + QStringLiteral("/a.b-1.pdf")).open(QIODevice::WriteOnly);
    EXPECT_EQ(Url::uniqueFilePath(base), home + QStringLiteral("/a.b-2.pdf"));
}

TEST_F(PageExportTest, PageAddressesUseTheReaderScheme)
{
    // A space in the folder and a # in the file name make the path need escaping, since an
    // unescaped # would start the URL fragment.
    const QString folder = TestEnv::freshHome() + QStringLiteral("/my files");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/label #1.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PdfFiles::numberedPages(2));
    file.close();
    const auto pdf = PdfDoc::open(path).document;
    ASSERT_TRUE(pdf);
    // Page index 1 becomes the fragment page=2. path() gives the decoded local path, and the fully
    // encoded form has an empty authority, hence three slashes.
    const auto url = PDFPage::vareURL(pdf->page(1));
    ASSERT_TRUE(url);
    EXPECT_EQ(url->scheme(), "tabr");
    EXPECT_EQ(url->fragment(), "page=2");
    EXPECT_EQ(url->path(), path);
    EXPECT_TRUE(url->toString(QUrl::FullyEncoded).startsWith("tabr:///"));
    // A document opened from memory has no file and so no URL.
    EXPECT_FALSE(PDFPage::vareURL(PdfDoc::openData(PdfFiles::numberedPages(1)).document->page(0)));
}

TEST_F(PageExportTest, CopiedPagesReachTheClipboard)
{
    const auto pdf = squarePage(0, QStringLiteral("copy.pdf"));
    ASSERT_TRUE(pdf);
    PDFPage::writeToClipboard(pdf->page(0));
    // writeToClipboard replaces the clipboard's mime data, which is read back here and again after
    // the second write below.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    const auto [count, size] = pdfPages(data->data("application/pdf"));
    EXPECT_EQ(count, 1);
    // All three formats carry the 200 x 300 crop box, not the media box, so in the pictures the
    // square sits at (100 - 50, 350 - 150).
    EXPECT_EQ(size, QSizeF(200, 300));
    QImage png, tiff;
    ASSERT_TRUE(png.loadFromData(data->data("image/png"), "PNG"));
    ASSERT_TRUE(tiff.loadFromData(data->data("image/tiff"), "TIFF"));
    EXPECT_EQ(png.size(), QSize(200, 300));
    EXPECT_EQ(tiff.size(), QSize(200, 300));
    EXPECT_EQ(PdfFiles::darkArea(png), QRect(50, 200, 50, 50));

    // A page of a document that may not be printed leaves only as pictures.
    const auto noPrint = PdfDoc::openData(PdfFiles::fixture("no-print.pdf")).document;
    ASSERT_TRUE(noPrint);
    PDFPage::writeToClipboard(noPrint->page(0));
    data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->hasFormat("application/pdf"));
    EXPECT_TRUE(data->hasFormat("image/tiff"));
}

} // namespace
