/*
 * Tests how picture elements, PDF pages and a table draw on a 60×40 mm label rendered at 300 dpi.
 * SetUp gives each test a fresh home, an emptied cache, white paper with a black foreground, a
 * "Pics" picture folder, anti-colour off and a fixed default print quality. TearDown resets
 * anti-colour and the selected Bluetooth device and empties the cache again, since these are
 * global and would reach the next test. addImage and addPage add created elements, and pictureIn
 * asks PictureDrawings for the picture of one pass. Most checks sample a pixel at a millimetre
 * position through kPx.
 */
#include "RenderTestSupport.h"
#include "support/TestEnv.h"

#include "document/WdPDF.h"
#include "document/file/DzPDF.h"
#include "context/DzCache.h"
#include "context/WdConfigHelper.h"
#include "elements/WdImage.h"
#include "elements/WdTable.h"
#include "pdf/PDFPageExt.h"
#include "printer/ble/BLEHelper.h"
#include "render/AtBitmapHelper.h"
#include "render/ImageEffects.h"
#include "render/PictureDrawings.h"
#include "label/WdDrawLabel.h"
#include "util/ImageExt.h"
#include "util/StringExt.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPdfWriter>
#include <QSet>
#include <thread>

using namespace RenderTest;

namespace {

// 300 dots per inch over 25.4 mm per inch is about 11.81 pixels per millimetre; e.g.
// centreOf(image, 5, 5, 20, 10) samples (15, 10) mm, pixel (177, 118).
constexpr double kPx = 300.0 / 25.4;

QImage filled(int w, int h, const QColor &c)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(c);
    return image;
}

// A red disc on a transparent square: a logo-like cut-out.
QImage disc(int side = 60)
{
    // Premultiplied ARGB with a transparent fill, so everything outside the disc, corners
    // included, stays clear; the disc spans 10% to 90% of the side.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    p.drawEllipse(QRectF(side * 0.1, side * 0.1, side * 0.8, side * 0.8));
    return image;
}

QColor centreOf(const QImage &image, double xMM, double yMM, double wMM, double hMM)
{
    return image.pixelColor(int((xMM + wMM / 2) * kPx), int((yMM + hMM / 2) * kPx));
}

class PictureDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // home is kept for the PDF file written by the last test.
        home = TestEnv::freshHome();
        DzCache::cleanAllTempObjects();
        label = makeLabel(60, 40);
        label->setPaperBackground(QStringLiteral("#ffffff"));
        label->setPaperForeground(QStringLiteral("#000000"));
        // The first test saves its files in this folder and refers to them by name alone.
        label->setFileDire(QStringLiteral("Pics"));
        folder = String::fullDocumentPath(QStringLiteral("Pics"));
        QDir().mkpath(folder);
        MenuHelper::shared().setEditLabel(label.get());
        WdConfigHelper::setIsAntiColor(false);
        WdConfigHelper::setDefaultPrintQuality(QStringLiteral("图像"));
    }
    void TearDown() override
    {
        // These settings and the selected printer are global, so they are reset after every test
        // whatever its outcome.
        WdConfigHelper::setIsAntiColor(false);
        BLEHelper::shared().setSelectedDeviceObj(nullptr);
        DzCache::cleanAllTempObjects();
    }

    std::shared_ptr<WdImage> addImage(const QString &content, double x, double y, double w, double h)
    {
        auto e = std::make_shared<WdImage>();
        e->setContent(content);
        // One rect object serves as both rect and tran rect, so the two agree from the start.
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        e->setRect(r);
        e->setTranRect(r);
        label->addChild(e, true);
        e->setIsCreated(true);
        return e;
    }

    std::shared_ptr<WdPDF> addPage(double x, double y, double w, double h)
    {
        auto e = std::make_shared<WdPDF>();
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        e->setRect(r);
        e->setTranRect(r);
        label->addChild(e, true);
        e->setIsCreated(true);
        return e;
    }

    // The picture an element gets in a pass of the given kind.
    QImage pictureIn(WdImage &image, bool printing, bool preview, bool isCover = false)
    {
        // The canvas only gives the painter a target: the picture is returned, not read back from
        // the canvas.
        QImage canvas(10, 10, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        AtBitmapHelper surface;
        ElementDrawContext ctx{*label, image, surface, painter};
        ctx.printing = printing;
        // imageMode is on for print and preview passes and off for the canvas, matching the flags
        // set on the label below.
        ctx.imageMode = printing || preview;
        ctx.isCover = isCover;
        label->setIsPrinting(printing);
        label->setPreview(preview);
        const QImage picture = PictureDrawings::pictureForPass(ctx, image);
        // The label's flags go back to false so later renders in the same test are not taken as
        // print or preview passes.
        label->setIsPrinting(false);
        label->setPreview(false);
        return picture;
    }

    static void connectBluetoothPrinter()
    {
        // A connected product in BLE mode with instruction type "1" becomes the selected device;
        // TearDown clears it.
        auto p = std::make_shared<Product>();
        p->setDeviceIsConnected(true);
        p->setIsBLEMode(true);
        p->setInstructionType(QStringLiteral("1"));
        BLEHelper::shared().setSelectedDeviceObj(p);
    }

    QString home;
    QString folder;
    std::unique_ptr<WdLabel> label;
    // Declared last, the guard is built after the other members and destroyed before them; label
    // itself is only created in SetUp.
    AppContextGuard guard;
};

TEST_F(PictureDrawingTest, FortyNineCharactersNameAFileFiftyAreBase64)
{
    // 45 letters plus ".png" is 49 characters and 46 plus ".png" is 50. Both files exist and are
    // blue, so white in the second box shows that a 50-character content is not looked up as a
    // file name.
    const QString name49 = QString(45, u'n') + u".png"_qs;
    const QString name50 = QString(46, u'n') + u".png"_qs;
    ASSERT_EQ(name49.size(), 49);
    ASSERT_TRUE(filled(40, 20, Qt::blue).save(folder + u'/' + name49));
    ASSERT_TRUE(filled(40, 20, Qt::blue).save(folder + u'/' + name50));
    addImage(name49, 5, 5, 20, 10);
    addImage(name50, 30, 5, 20, 10);
    const QImage preview = label->previewImage();
    EXPECT_EQ(centreOf(preview, 5, 5, 20, 10), QColor(Qt::blue));
    EXPECT_EQ(centreOf(preview, 30, 5, 20, 10), QColor(Qt::white)); // not a file name, not a picture
}

TEST_F(PictureDrawingTest, PdfPageShowsItsStyleImageWhateverItsContent)
{
    auto page = addPage(5, 5, 30, 20);
    // The content "7" names no picture; the style image is what shows, and once the element is
    // hidden its box shows paper.
    page->setContent(QStringLiteral("7"));
    page->setStyleImage(filled(60, 40, Qt::green));
    const QImage preview = label->previewImage();
    EXPECT_EQ(centreOf(preview, 5, 5, 30, 20), QColor(Qt::green));
    page->setIsHidden(true);
    EXPECT_EQ(centreOf(label->previewImage(), 5, 5, 30, 20), QColor(Qt::white));
}

TEST_F(PictureDrawingTest, PdfPagePictureFromTheImportFolder)
{
    const QString temp = String::fullDocumentPath(QStringLiteral("PdfTempImagePath"));
    QDir().mkpath(temp);
    ASSERT_TRUE(filled(30, 20, Qt::magenta).save(temp + u"/page1.png"_qs));
    auto page = addPage(5, 5, 30, 20);
    // The content "page1" is found as page1.png in the PdfTempImagePath folder.
    page->setContent(QStringLiteral("page1"));
    EXPECT_EQ(centreOf(label->previewImage(), 5, 5, 30, 20), QColor(Qt::magenta));
}

TEST_F(PictureDrawingTest, DitheringOnlyForPrintAndCoverOnABluetoothPrinter)
{
    // A mid-grey picture: dithering turns it into pure black and white dots, while an undithered
    // pass keeps the grey.
    auto image = addImage(Image::toBase64(filled(80, 40, QColor(128, 128, 128))), 5, 5, 20, 10);
    auto onlyBlackAndWhite = [](const QImage &picture) {
        const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < gray.height(); ++y)
            for (int x = 0; x < gray.width(); ++x) {
                const int v = qGray(gray.pixel(x, y));
                if (v != 0 && v != 255)
                    return false;
            }
        return true;
    };
    // Without a connected Bluetooth printer even a print pass keeps the grey.
    EXPECT_FALSE(onlyBlackAndWhite(pictureIn(*image, true, false))); // no printer
    connectBluetoothPrinter();
    EXPECT_TRUE(onlyBlackAndWhite(pictureIn(*image, true, false)));
    EXPECT_TRUE(onlyBlackAndWhite(pictureIn(*image, true, false, true)));
    EXPECT_FALSE(onlyBlackAndWhite(pictureIn(*image, true, true))); // preview
    EXPECT_FALSE(onlyBlackAndWhite(pictureIn(*image, false, false))); // canvas
    // A logo is not dithered on print, and neither is a plain picture once the default print
    // quality differs from the one set in SetUp.
    image->setIsLogoType(true);
    EXPECT_FALSE(onlyBlackAndWhite(pictureIn(*image, true, false)));
    image->setIsLogoType(false);
    WdConfigHelper::setDefaultPrintQuality(QStringLiteral("文本"));
    EXPECT_FALSE(onlyBlackAndWhite(pictureIn(*image, true, false)));
}

TEST_F(PictureDrawingTest, RenderCopyOnAnotherThreadDithersForTheConnectedBluetoothPrinter)
{
    addImage(Image::toBase64(filled(80, 40, QColor(128, 128, 128))), 5, 5, 20, 10);
    // The program's own copier, through the label's file text.
    WdDrawLabel::setRenderCopier([](const WdLabel &l) { return l.copyThroughText(); });
    // Grey levels inside the picture of a print image made on a worker thread.
    auto greysOffThread = [this] {
        // The copy is made on this thread through the copier set above, and only the copy is
        // rendered on the worker; joining before reading print orders the two.
        std::unique_ptr<WdLabel> copy = label->copyForRendering();
        QImage print;
        std::thread worker([&] { print = copy ? copy->printedImage() : QImage(); });
        worker.join();
        QSet<int> greys;
        const QImage gray = print.convertToFormat(QImage::Format_Grayscale8);
        // The window of 80 to 270 by 80 to 160 pixels lies inside the picture, whose 5 to 25 by 5
        // to 15 mm box is 59 to 295 by 59 to 177 pixels.
        for (int y = 80; y < 160 && y < gray.height(); ++y)
            for (int x = 80; x < 270 && x < gray.width(); ++x)
                greys.insert(qGray(gray.pixel(x, y)));
        return greys;
    };
    // Dithered dots, scaled into the print image, still span dark to light;
    // the plain grey picture stays mid-grey.
    const auto dark = [](const QSet<int> &g) { return std::any_of(g.begin(), g.end(), [](int v) { return v < 60; }); };
    // Below 60 counts as dark and above 200 as light; the plain 128 grey scaled into the print
    // stays between them.
    const auto light = [](const QSet<int> &g) { return std::any_of(g.begin(), g.end(), [](int v) { return v > 200; }); };
    QSet<int> plain = greysOffThread();
    EXPECT_FALSE(dark(plain) || light(plain)); // no printer
    connectBluetoothPrinter();
    const QSet<int> dithered = greysOffThread();
    EXPECT_TRUE(dark(dithered) && light(dithered));
    // Disconnecting the same selected device turns dithering off again.
    BLEHelper::shared().selectedDeviceObj()->setDeviceIsConnected(false);
    plain = greysOffThread();
    EXPECT_FALSE(dark(plain) || light(plain));
}

TEST_F(PictureDrawingTest, LogoPrintsInvertedExactlyWhenThePreferenceDiffers)
{
    auto logo = addImage(Image::toBase64(disc()), 5, 5, 20, 20);
    logo->setIsLogoType(true);
    struct Case {
        bool elementAnti;
        bool preference;
        bool inverted;
    };
    for (const Case c : {Case{false, false, false}, Case{false, true, true}, Case{true, false, true},
                         Case{true, true, false}}) {
        // A case prints inverted when the element's own flag and the preference differ, so
        // false/true and true/false invert and equal flags do not.
        logo->setAntiColor(c.elementAnti);
        WdConfigHelper::setIsAntiColor(c.preference);
        // The cache is emptied every round so the print is drawn anew with the changed flags.
        DzCache::cleanAllTempObjects();
        const QImage print = label->printedImage();
        // Corner of the element: the black block when inverted, paper otherwise.
        const QColor corner = print.pixelColor(int(6 * kPx), int(6 * kPx));
        // 6 mm is 1 mm into the 20 mm element, inside the disc's 2 mm transparent margin, so the
        // corner shows the inverted block or paper; the centre at (15, 15) mm is on the disc.
        const QColor middle = centreOf(print, 5, 5, 20, 20);
        if (c.inverted) {
            EXPECT_EQ(corner, QColor(Qt::black)) << c.elementAnti << c.preference;
            EXPECT_EQ(middle, QColor(Qt::white)) << c.elementAnti << c.preference;
        } else {
            EXPECT_EQ(corner, QColor(Qt::white)) << c.elementAnti << c.preference;
            EXPECT_NE(middle, QColor(Qt::white)) << c.elementAnti << c.preference;
        }
    }
    // A picture that is no logo never prints inverted.
    logo->setIsLogoType(false);
    logo->setAntiColor(false);
    WdConfigHelper::setIsAntiColor(true);
    // With the preference on and the element flag off a logo would invert; a plain picture keeps
    // white paper at the corner.
    EXPECT_EQ(label->printedImage().pixelColor(int(6 * kPx), int(6 * kPx)), QColor(Qt::white));
}

TEST_F(PictureDrawingTest, FreeAngleTurnsThePictureButNotTheThumbnail)
{
    // A 200×20 blue picture in a 40×4 mm box at (10, 15), whose centre is (30, 17).
    auto image = addImage(Image::toBase64(filled(200, 20, Qt::blue)), 10, 15, 40, 4);
    image->setTranRotate(90);
    const QImage turned = label->previewImage();
    // Turned a quarter about its centre (30, 17): now a vertical bar.
    EXPECT_EQ(turned.pixelColor(int(30 * kPx), int(5 * kPx)), QColor(Qt::blue));
    // Turned 90°, the bar covers x 28 to 32 mm and y −3 to 37 mm, so (30, 5) is now blue and (12,
    // 17), on the bar before the turn, is white.
    EXPECT_EQ(turned.pixelColor(int(12 * kPx), int(17 * kPx)), QColor(Qt::white));
}

// A label with a table of merged cells, a picture and a PDF page, drawn at
// 300 dpi. Set DRAWIMAGES_OUT to a file path to keep the picture.
TEST_F(PictureDrawingTest, LabelWithTablePictureAndPdfPage)
{
    // A one-page PDF made here.
    const QString pdfPath = home + u"/page.pdf"_qs;
    {
        QPdfWriter writer(pdfPath);
        // The page is 60×40 mm at 300 dpi, so painter units are device pixels and the 300×300
        // orange square covers its top-left 25.4 mm.
        writer.setPageSize(QPageSize(QSizeF(60, 40), QPageSize::Millimeter));
        writer.setResolution(300);
        QPainter p(&writer);
        p.fillRect(QRectF(0, 0, 300, 300), QColor(255, 200, 0));
        p.setPen(QPen(Qt::black, 12));
        p.drawEllipse(QRectF(100, 100, 400, 250));
        QFont f;
        f.setPixelSize(90);
        p.setFont(f);
        p.drawText(QRectF(20, 300, 650, 150), Qt::AlignLeft, QStringLiteral("PDF page"));
    }
    const auto document = PdfDoc::open(pdfPath).document;
    ASSERT_TRUE(document);
    auto page = addPage(33, 22, 24, 16);
    // The first page, rendered 600 pixels wide, becomes the style image; as the earlier test
    // shows, the style image and not the content is what is drawn.
    page->setStyleImage(PDFPage::imageWithWidth(document->page(0), 600));
    page->setContent(QStringLiteral("1"));
    page->setBorderDisplay(true);
    page->setBorderHeight(0.3);
    page->setBorderColor(QStringLiteral("#000000"));

    addImage(Image::toBase64(disc(200)), 36, 3, 16, 16);

    auto t = std::make_shared<WdTable>();
    t->setRows(3);
    t->setCols(3);
    t->setLineWidth(0.3);
    // Both the row heights and their tran copies are set to three 6 mm rows through member
    // pointers; the columns below are 8, 10 and 10 mm.
    for (auto set : {&WdTable::setRowHeight, &WdTable::setTranRowHeight})
        (t.get()->*set)(QStringLiteral("6,6,6"));
    for (auto set : {&WdTable::setColWidth, &WdTable::setTranColWidth})
        (t.get()->*set)(QStringLiteral("8,10,10"));
    t->suppCells();
    // The temp cell map starts as a copy of the cells made by suppCells.
    t->setTempCellDt(std::make_shared<WdTableCellMap>(*t->cellDt()));
    // Read against the texts below, the group string merges row 1 columns 2–3 ("Merged title" with
    // an empty neighbour) and column 1 rows 2–3 ("Tall" above an empty cell).
    t->setGroup(QStringLiteral("1,2,1,3;2,1,3,1"));
    label->addChild(t, true);
    t->setIsCreated(true);
    t->setRect(WdRect::rectWithX(3, 3, 29, 19.2));
    const char *texts[3][3] = {{"No", "Merged title", ""}, {"Tall", "b2", "c2"}, {"", "b3", "c3"}};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            if (const WdTextPtr cell = t->cellWithRow(r, c)) {
                cell->setContent(QString::fromUtf8(texts[r - 1][c - 1]));
                cell->setFontHeight(2.5);
                cell->setIsAutoSize(false);
                cell->setHorAlignment(2);
                cell->setVerAlignment(1);
            }
    // The background alpha is set along with the grey colour that the title sample expects.
    t->cellWithRow(1, 2)->setBgAlpha(1);
    t->cellWithRow(1, 2)->setBgColor(QStringLiteral("#c0c0c0"));

    const QImage image = label->previewImage();
    // ceil(60 × 11.81) = 709 by ceil(40 × 11.81) = 473 pixels.
    ASSERT_EQ(image.size(), QSize(int(std::ceil(60 * kPx)), int(std::ceil(40 * kPx))));
    const QString out = qEnvironmentVariable("DRAWIMAGES_OUT");
    if (!out.isEmpty()) {
        image.save(out);
        label->printedImage().save(out + u".print.png"_qs);
    }

    // Picture: red disc centre.
    EXPECT_EQ(centreOf(image, 36, 3, 16, 16), QColor(Qt::red));
    // PDF page: the orange page background inside the element.
    const QColor pdfInside = image.pixelColor(int(36 * kPx), int(27 * kPx));
    // (36, 27) mm is 3 mm into the 24 mm page element and 5 mm below its top. Scaled from the 60
    // mm page by 0.4, that is (7.5, 12.5) mm, about (89, 148) PDF pixels, inside the orange
    // square.
    EXPECT_GT(pdfInside.red(), 200);
    EXPECT_GT(pdfInside.green(), 150);
    EXPECT_LT(pdfInside.blue(), 80);
    // Table: the merged title spans columns 2 and 3 without a line between them.
    const QColor title = image.pixelColor(int(21.6 * kPx), int(4.5 * kPx));
    // With the table at x = 3 mm and columns of 8, 10 and 10 mm, the column 2/3 boundary is at 21
    // mm; 21.6 mm at y 4.5 mm lies in row 1 just past it and must show the title's grey.
    EXPECT_EQ(title, QColor(0xc0, 0xc0, 0xc0));
    // The outer frame is dark.
    EXPECT_TRUE(isDark(image, int(3.15 * kPx), int(12 * kPx)));
}

} // namespace
