/*
 * Checks how WdDrawLabel renders a label into preview, printed and cover images and onto a canvas.
 * It covers the pixel size at 300 dots per inch, the paper blanks and strip offsets a connected
 * printer adds, rotated frames, round shapes, backgrounds, the per-label drawing lock and the
 * selection frame. ScopedDrawing replaces the drawing of one element kind, usually with
 * recordInto, so a test reads back the rectangle, scales and flags the renderer passed on. Labels,
 * boxes and printers come from the RenderTest helpers. Expected pixels are millimetres times kPx,
 * rounded up for image sizes.
 */
#include "render/RenderTestSupport.h"

#include "render/AtBitmapHelper.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <atomic>
#include <cmath>
#include <thread>

using namespace RenderTest;

namespace {

// Pixels per millimetre at 300 dots per inch: 300 / 25.4.
constexpr double kPx = 11.811023622047244;

// The last context a recording draw function received; calls counts the elements that reached it.
struct Seen {
    double x = 0, y = 0, w = 0, h = 0;
    double dpiScale = 0;
    double labelDpiScale = 0;
    bool preview = false;
    bool imageMode = false;
    bool thumbnail = false;
    bool outlineFlag = false;
    double surfaceScale = 0;
    int calls = 0;
};

// Copies each context into seen, captured by reference, so seen must outlive the registration.
// With fill, the draw also paints the element's rectangle black for the pixel checks.
ElementDrawFunction recordInto(Seen &seen, bool fill = true)
{
    return [&seen, fill](ElementDrawContext &ctx) {
        seen.x = ctx.x;
        seen.y = ctx.y;
        seen.w = ctx.w;
        seen.h = ctx.h;
        seen.dpiScale = ctx.dpiScale;
        seen.labelDpiScale = ctx.label.DPIScale();
        seen.preview = ctx.label.preview();
        seen.imageMode = ctx.imageMode;
        seen.thumbnail = ctx.thumbnail;
        seen.outlineFlag = ctx.label.isDrawOutlineView();
        seen.surfaceScale = ctx.surface.scale();
        ++seen.calls;
        if (fill)
            ctx.painter.fillRect(QRectF(ctx.x, ctx.y, ctx.w, ctx.h), Qt::black);
    };
}

class DrawLabelTest : public ::testing::Test {
protected:
    // Held for the whole of each test.
    AppContextGuard guard;
};

} // namespace

TEST_F(DrawLabelTest, PreviewOfA50By30LabelIsDrawnAt300DotsPerInch)
{
    Seen seen;
    ScopedDrawing drawing(ClassType::Shape, recordInto(seen));
    auto label = makeLabel(50, 30);
    addBox(*label, 5, 5, 20, 10, ClassType::Shape);
    const QImage image = label->previewImage();
    // 590.55… × 354.33… points, made whole upwards; drawing stays unrounded.
    EXPECT_EQ(image.size(), QSize(591, 355));
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    EXPECT_EQ(seen.dpiScale, kPx);
    EXPECT_EQ(seen.labelDpiScale, kPx);
    // 5 mm × 11.811 = 59.055 for x and y; 20 mm and 10 mm give 236.22 and 118.11.
    EXPECT_DOUBLE_EQ(seen.x, 59.05511811023622);
    EXPECT_DOUBLE_EQ(seen.y, 59.05511811023622);
    EXPECT_DOUBLE_EQ(seen.w, 236.22047244094489);
    EXPECT_DOUBLE_EQ(seen.h, 118.11023622047244);
    EXPECT_TRUE(seen.preview);
    EXPECT_TRUE(seen.imageMode);
    // Between renderings the label is back at the screen resolution.
    EXPECT_FALSE(label->isPrinting());
    EXPECT_FALSE(label->preview());
    EXPECT_EQ(label->DPI(), 100);
    EXPECT_EQ(label->LabelDPIScale(), 100 / 25.4);
}

TEST_F(DrawLabelTest, PaperBlanksGrowAndShiftPrintImagesOnly)
{
    ScopedDrawing drawing(ClassType::Shape, fillBlack());
    struct Case {
        const char *name;
        QString printingMode;
        bool horizontal;
        bool rotate180;
        double left, right;
        QSize size;
        int firstDark; // along x (vertical) or y (horizontal)
    };
    // Unequal blanks of 1 and 2 mm put the first dark pixel at 11.81 → 12 or 23.62 → 24. A 53 mm
    // width gives 625.98, rounded up to 626.
    const Case cases[] = {
        // Equal blanks on a printer whose mode is 0 count as none.
        {"mode 0", "0", false, false, 1.5, 1.5, QSize(591, 355), 0},
        // 53 mm wide; the label starts 1.5 mm × 11.81… = 17.72 px in.
        {"mode 1", "1", false, false, 1.5, 1.5, QSize(626, 355), 18},
        {"mode 1 turned", "1", false, true, 1.0, 2.0, QSize(626, 355), 12},
        // Printed horizontally: 3 mm higher, shifted down by the right blank when turned.
        {"horizontal turned", "1", true, true, 1.0, 2.0, QSize(355, 626), 24},
        {"horizontal", "1", true, false, 1.0, 2.0, QSize(355, 626), 12},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The printer set in the shared MenuHelper, with its model name and printing mode, applies
        // to every label drawn afterwards.
        MenuHelper::shared().setConnectDevice(printer(QStringLiteral("J1"), c.printingMode));
        // A horizontal label's laid-out size is swapped: 50 × 30 becomes 30 × 50.
        auto label = makeLabel(50, 30, c.horizontal);
        label->setIsRotate180(c.rotate180);
        label->paperInfo()->setLeftBlank(c.left);
        label->paperInfo()->setRightBlank(c.right);
        addBox(*label, 0, 0, 10, 10, ClassType::Shape);
        const QImage printed = label->printedImage();
        EXPECT_EQ(printed.size(), c.size);
        if (c.horizontal)
            EXPECT_EQ(firstDarkY(printed, 20), c.firstDark);
        else
            EXPECT_EQ(firstDarkX(printed, 20), c.firstDark);
        // Previews never carry the blanks.
        EXPECT_EQ(label->previewImage().size(), c.horizontal ? QSize(355, 591) : QSize(591, 355));
    }
    // Without a printer, equal blanks count as none too.
    MenuHelper::shared().setConnectDevice(nullptr);
    auto label = makeLabel(50, 30);
    EXPECT_EQ(label->printedImage().size(), QSize(591, 355));
}

TEST_F(DrawLabelTest, DesktopFamilyShrinksByTheStripAndRepairsAnUnsetStrip)
{
    // The strip argument is 0, unset; printing sets it to 3, as invalidPrint then shows.
    auto p = printer(QStringLiteral("557"), QStringLiteral("0"), QStringLiteral("0"));
    MenuHelper::shared().setConnectDevice(p);
    auto label = makeLabel(60, 30);
    label->paperInfo()->setRightBlank(1.5);
    const QImage image = label->printedImage();
    EXPECT_EQ(p->invalidPrint(), QStringLiteral("3"));
    // 60 − 2 × (3 − 1.5) = 57 mm = 673.2 px.
    EXPECT_EQ(image.width(), 674);
    EXPECT_EQ(image.height(), 355);
    EXPECT_EQ(label->previewImage().width(), 674);

    // A margin wider than the strip never makes the image larger than the label.
    label->paperInfo()->setRightBlank(5);
    // A 5 mm blank leaves the full 60 mm: 708.66, rounded up to 709.
    EXPECT_EQ(label->printedImage().width(), 709);

    // Model names inside and outside the family: close names such as 5ZL2 and 55 do not belong.
    for (const char *name : {"5ZL", "5271", "527"})
        EXPECT_TRUE(WdDrawLabel::isDesktopFamily(printer(QString::fromLatin1(name), "0").get())) << name;
    for (const char *name : {"5ZL2", "55", "J27", ""})
        EXPECT_FALSE(WdDrawLabel::isDesktopFamily(printer(QString::fromLatin1(name), "0").get())) << name;
}

TEST_F(DrawLabelTest, FixedOffsetMovesElementsInImagesButNotOnTheCanvas)
{
    Seen seen;
    ScopedDrawing drawing(ClassType::Shape, recordInto(seen, false));
    // Strip 3.5 mm less the 1.5 mm left blank: a 2 mm offset.
    MenuHelper::shared().setConnectDevice(printer(QStringLiteral("5ZL"), QStringLiteral("1"), QStringLiteral("3.5")));
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal);
        auto label = makeLabel(50, 30, horizontal);
        label->paperInfo()->setLeftBlank(1.5);
        EXPECT_DOUBLE_EQ(label->familyFixedOffset(), 2.0);
        addBox(*label, 5, 5, 20, 10, ClassType::Shape);
        label->printedImage();
        // The printed image moves the element back by the 2 mm offset, along x when upright and
        // along y when horizontal: 5 − 2 = 3 mm.
        EXPECT_DOUBLE_EQ(seen.x, (horizontal ? 5 : 3) * kPx);
        EXPECT_DOUBLE_EQ(seen.y, (horizontal ? 3 : 5) * kPx);
        EXPECT_DOUBLE_EQ(seen.w, 20 * kPx);

        QImage screen(300, 300, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&screen);
        // The canvas at scale 1 uses 100 / 25.4 pixels per mm and takes no offset.
        label->drawInWidth(&painter, 0, 0, 1);
        EXPECT_DOUBLE_EQ(seen.x, 5 * 100 / 25.4);
        EXPECT_DOUBLE_EQ(seen.y, 5 * 100 / 25.4);
        EXPECT_DOUBLE_EQ(seen.w, 20 * 100 / 25.4);
        EXPECT_DOUBLE_EQ(seen.h, 10 * 100 / 25.4);
    }
}

TEST_F(DrawLabelTest, RoundLabelsAreTransparentOutsideTheEllipse)
{
    // Shapes 2 and 3 must leave both corners fully transparent in all three images; every shape
    // keeps the centre opaque.
    for (qint64 shape : {0, 1, 2, 3}) {
        auto label = makeLabel(40, 20, false, shape);
        for (const QImage &image : {label->printedImage(), label->previewImage(), label->coverImage()}) {
            const bool round = shape == 2 || shape == 3;
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), round ? 0 : 255) << shape;
            EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), round ? 0 : 255) << shape;
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255) << shape;
        }
    }
}

TEST_F(DrawLabelTest, LabelWithoutCreatedElementsGivesTheBackgroundAlone)
{
    ScopedDrawing drawing(ClassType::Shape, fillBlack());
    auto empty = makeLabel(30, 20);
    auto hidden = makeLabel(30, 20);
    auto e = addBox(*hidden, 2, 2, 10, 10, ClassType::Shape);
    // An element not marked created draws nothing, so the image equals the empty label's until it
    // is marked created.
    e->setIsCreated(false);
    EXPECT_EQ(hidden->previewImage(), empty->previewImage());
    EXPECT_EQ(hidden->printedImage(), empty->printedImage());
    e->setIsCreated(true);
    EXPECT_NE(hidden->printedImage(), empty->printedImage());
}

TEST_F(DrawLabelTest, CoverAfterPreviewHasNoPreviewFlag)
{
    Seen seen;
    ScopedDrawing drawing(ClassType::Shape, recordInto(seen));
    auto label = makeLabel(30, 20);
    addBox(*label, 2, 2, 10, 10, ClassType::Shape);
    label->previewImage();
    EXPECT_TRUE(seen.preview);
    // The cover still draws in image mode but must not keep the preview flag left by previewImage.
    label->coverImage();
    EXPECT_FALSE(seen.preview);
    EXPECT_TRUE(seen.imageMode);
}

TEST_F(DrawLabelTest, BorderIsDrawnOnTheImageInTheShiftedCoordinates)
{
    MenuHelper::shared().setConnectDevice(printer(QStringLiteral("J1"), QStringLiteral("1")));
    auto label = makeLabel(40, 20);
    label->paperInfo()->setLeftBlank(1.5);
    label->paperInfo()->setRightBlank(1.5);
    label->setBorderDisplay(true);
    label->setBorderWidth(0.5);
    label->setBorderColor(QStringLiteral("#000000"));
    const QImage image = label->printedImage();
    // Frame at 1 mm inside the label, which starts 1.5 mm in: 2.5 mm = 29.5 px.
    const int first = firstDarkX(image, image.height() / 2);
    // 29.53 px may fall on either neighbouring pixel.
    EXPECT_GE(first, 29);
    EXPECT_LE(first, 30);
}

TEST_F(DrawLabelTest, QuarterTurnsLayOutInASwappedFrameAndLandOnTheRectangle)
{
    Seen seen;
    ScopedDrawing shape(ClassType::Shape, recordInto(seen));
    struct Case {
        float orientation;
        bool swapped;
    };
    // Turns of 90 and 270 give the element a swapped 10 × 20 mm frame; 0, 180 and 45 keep 20 × 10.
    for (const Case &c : {Case{0, false}, Case{90, true}, Case{180, false}, Case{270, true}, Case{45, false}}) {
        SCOPED_TRACE(c.orientation);
        auto label = makeLabel(50, 30);
        addBox(*label, 5, 5, 20, 10, ClassType::Shape, c.orientation);
        const QImage image = label->printedImage();
        EXPECT_DOUBLE_EQ(seen.w, (c.swapped ? 10 : 20) * kPx);
        EXPECT_DOUBLE_EQ(seen.h, (c.swapped ? 20 : 10) * kPx);
        // The turned frame covers exactly the element's 20 × 10 mm rectangle.
        EXPECT_TRUE(isDark(image, 61, 61));
        EXPECT_TRUE(isDark(image, 293, 175));
        EXPECT_FALSE(isDark(image, 57, 100));
        EXPECT_FALSE(isDark(image, 100, 179));
        EXPECT_FALSE(isDark(image, 297, 100));
    }
    // Pictures and 1D barcodes turn inside their own drawing.
    for (quint32 kind : {ClassType::Image, ClassType::Barcode}) {
        Seen own;
        ScopedDrawing d(kind, recordInto(own));
        auto label = makeLabel(50, 30);
        addBox(*label, 5, 5, 20, 10, kind, 90);
        label->printedImage();
        // At 90 these kinds still get the unswapped 20 mm width.
        EXPECT_DOUBLE_EQ(own.w, 20 * kPx) << kind;
    }
}

TEST_F(DrawLabelTest, KindsAreChosenInTheFixedOrder)
{
    struct Case {
        quint32 bits;
        quint32 kind;
    };
    // Each row pairs bits with the kind kindBitFor must pick, and rows with several bits set fix
    // which kind wins; 0x1E yields no kind.
    const Case cases[] = {
        {0x20, ClassType::Text},           {0x20 | 0x4000, ClassType::Text}, {0x20 | 0x10000, ClassType::Text},
        {0x2000, ClassType::Text},         {0x80 | 0x20, ClassType::QRCode}, {0x100 | 0x40, ClassType::Image},
        {0x8000 | 0x20, ClassType::Table}, {0x40 | 0x800, ClassType::Barcode}, {0x1000, ClassType::Shape},
        {0x20000, ClassType::Border},      {0x200, ClassType::PDF},          {0x1E, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElementDrawRegistry::kindBitFor(c.bits), c.kind) << std::hex << c.bits;

    // Counter and address elements share the one text-like drawing.
    int textCalls = 0;
    // Registered only under Counter, yet the counter, address and time elements all reach it,
    // which gives three calls.
    ScopedDrawing text(ClassType::Counter, [&](ElementDrawContext &) { ++textCalls; });
    auto label = makeLabel(50, 30);
    addBox(*label, 1, 1, 5, 5, ClassType::Text | ClassType::Counter);
    addBox(*label, 1, 1, 5, 5, ClassType::Text | ClassType::Address);
    addBox(*label, 1, 1, 5, 5, ClassType::Time);
    label->printedImage();
    EXPECT_EQ(textCalls, 3);
}

TEST_F(DrawLabelTest, KindWithoutDrawingDrawsNothingAndLeavesThePainterAsItWas)
{
    QTransform before;
    QTransform after;
    int call = 0;
    // Each shape records the world transform it sees and then moves the painter by 100,100. Equal
    // transforms show the painter is restored after every element, including the undrawn, turned
    // border between them.
    ScopedDrawing shape(ClassType::Shape, [&](ElementDrawContext &ctx) {
        (call++ == 0 ? before : after) = ctx.painter.worldTransform();
        ctx.painter.translate(100, 100);
    });
    // An empty function registers Border with no drawing.
    ScopedDrawing border(ClassType::Border, {});
    auto label = makeLabel(50, 30);
    addBox(*label, 1, 1, 5, 5, ClassType::Shape);
    addBox(*label, 1, 1, 5, 5, ClassType::Border, 90);
    addBox(*label, 1, 1, 5, 5, ClassType::Shape);
    auto alone = makeLabel(50, 30);
    EXPECT_EQ(label->printedImage().size(), alone->printedImage().size());
    EXPECT_EQ(call, 2);
    EXPECT_EQ(before, after);
}

TEST_F(DrawLabelTest, DrawingHoldsTheLabelsOwnLockAndOtherLabelsDrawMeanwhile)
{
    auto label = makeLabel(20, 10);
    auto other = makeLabel(20, 10);
    addBox(*label, 1, 1, 5, 5, ClassType::Shape);
    addBox(*other, 1, 1, 5, 5, ClassType::Shape);
    std::atomic<int> lockedElsewhere{-1};
    std::atomic<bool> otherDrawn{false};
    ScopedDrawing shape(ClassType::Shape, [&](ElementDrawContext &ctx) {
        // Only the first label probes, so when the probe thread draws the other label, this
        // returns at once.
        if (&ctx.label != label.get())
            return;
        std::thread probe([&] {
            // From another thread, try_lock fails while this label draws; if it succeeded, the
            // lock is released at once.
            const bool free = label->drawLabelLock().try_lock();
            if (free)
                label->drawLabelLock().unlock();
            lockedElsewhere = free ? 0 : 1;
            // Another label is not held up by this one's drawing.
            otherDrawn = !other->printedImage().isNull();
        });
        // Joining keeps this draw, and so its lock, in place until the probe has finished.
        probe.join();
    });
    label->printedImage();
    EXPECT_EQ(lockedElsewhere, 1);
    EXPECT_TRUE(otherDrawn);
    EXPECT_STREQ(WdDrawLabel::kLockDrawLabelToken, "kLockDrawLabelToken");
}

TEST_F(DrawLabelTest, BackgroundPictureOrPaperColourInPreviewsOnly)
{
    auto label = makeLabel(20, 10);
    label->setPaperBackground(QStringLiteral("#00ff00"));
    // The paper colour shows in previews only; printing stays white.
    EXPECT_EQ(label->previewImage().pixelColor(50, 30), QColor(Qt::green));
    EXPECT_EQ(label->printedImage().pixelColor(50, 30), QColor(Qt::white));

    // A stored picture wins over the paper colour and is stretched over the label.
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    // The picture is given as base64 text. A 4 × 2 PNG is stretched over the 237 × 119 preview
    // (236.2 and 118.1 rounded up), so both 50,30 and 230,110 come out blue.
    label->setBackground(QString::fromLatin1(png.toBase64()));
    const QImage preview = label->previewImage();
    EXPECT_EQ(preview.pixelColor(50, 30), QColor(Qt::blue));
    EXPECT_EQ(preview.pixelColor(230, 110), QColor(Qt::blue));
    EXPECT_EQ(label->printedImage().pixelColor(50, 30), QColor(Qt::white));

    // A broken picture text draws nothing; the image is still made.
    label->setBackground(QStringLiteral("not a picture"));
    EXPECT_EQ(label->previewImage().size(), QSize(237, 119));
}

TEST_F(DrawLabelTest, OversizedLabelsAreBounded)
{
    // A 1e7 × 1e-9 mm label must stay at most 20000 px wide and at least 1 px high.
    auto label = makeLabel(1e7, 1e-9);
    const QImage image = label->printedImage();
    EXPECT_LE(image.width(), 20000);
    EXPECT_GE(image.height(), 1);
}

TEST_F(DrawLabelTest, SelectionFrameIsDrawnOverTheElementsAboveTheSelectedOne)
{
    Seen seen;
    ScopedDrawing drawing(ClassType::Shape, recordInto(seen, true));
    auto label = makeLabel(50, 30);
    QObject editor;
    // A plain QObject with an editMode dynamic property of 2 serves as the label's editor.
    editor.setProperty("editMode", 2);
    label->setLabelEditor(&editor);
    const auto below = addBox(*label, 5, 5, 20, 10, ClassType::Shape);
    addBox(*label, 0, 0, 40, 25, ClassType::Shape); // covers it completely
    below->setIsSelected(true);

    QImage screen(300, 300, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        label->drawInWidth(&painter, 0, 0, 1);
    }
    int framePixels = 0;
    const QColor frame(QStringLiteral("#0486FE"));
    // Counts pixels within 40 per channel of the #0486FE frame colour. More than 20 shows the
    // covered element's frame drawn over the element above it.
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QColor c = screen.pixelColor(x, y);
            if (std::abs(c.red() - frame.red()) < 40 && std::abs(c.green() - frame.green()) < 40
                && std::abs(c.blue() - frame.blue()) < 40)
                ++framePixels;
        }
    EXPECT_GT(framePixels, 20);
    // The editor is a local object, so the label drops it before the object is destroyed.
    label->setLabelEditor(nullptr);
}
