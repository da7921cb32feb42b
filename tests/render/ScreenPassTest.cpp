/*
 * Tests what the label draws on the editing canvas and in thumbnails, not the printed output.
 * canvasPass draws a label onto a transparent 400 × 300 image through drawInWidth. Tests replace
 * the drawing of the Shape kind with ScopedDrawing, so only the label's own marks, strips and
 * guide lines show, or so the test can record the context it is drawn with. Settings kept on
 * shared objects (the connected printer, the drag button width and the guide line source) are set
 * in each test and put back by the fixture, by AppContextGuard or at the end of the test.
 */
#include "RenderTestSupport.h"

#include "render/AtBitmapHelper.h"
#include "render/InterfaceImage.h"
#include "label/WdDrawLabel.h"

#include <gtest/gtest.h>

#include <QBuffer>

using namespace RenderTest;

namespace {

QImage canvasPass(WdLabel &label, double scale, double width = 0, double height = 0, QSize size = {400, 300})
{
    // The image starts transparent, so a pixel with alpha 0 afterwards shows that nothing was
    // drawn there.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    label.drawInWidth(&painter, width, height, scale);
    return image;
}

QString tinyPictureBase64()
{
    QImage picture(2, 2, QImage::Format_ARGB32);
    // A 2 × 2 grey PNG in base64 is enough for the label to count as having a background picture.
    picture.fill(Qt::gray);
    QByteArray png;
    QBuffer buffer(&png);
    picture.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

class ScreenPassTest : public ::testing::Test {
protected:
    // The drag button width is a static setting on WdRect; it is reset in TearDown so it does not
    // reach other tests.
    void SetUp() override { WdRect::setDragButtonWidth(3); }
    void TearDown() override { WdRect::setDragButtonWidth(0); }
    AppContextGuard guard;
    // The editor object carries the editMode property that the selection test reads.
    QObject editor;
};

} // namespace

TEST_F(ScreenPassTest, OnlyTheScaleChangesTheDrawing)
{
    ScopedDrawing drawing(ClassType::Shape, fillBlack());
    auto label = makeLabel(40, 30);
    addBox(*label, 2, 2, 10, 10, ClassType::Shape);
    const QImage a = canvasPass(*label, 1, 10, 10);
    // The width and height arguments do not change the drawing, while a scale of 2 does.
    EXPECT_EQ(a, canvasPass(*label, 1, 999, 5));
    EXPECT_NE(a, canvasPass(*label, 2, 10, 10));
    // The pass leaves the canvas's painter as it found it.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    label->drawInWidth(&painter, 0, 0, 3);
    // drawInWidth must undo any transform it sets before it returns.
    EXPECT_TRUE(painter.worldTransform().isIdentity());
}

TEST_F(ScreenPassTest, DesktopFamilyShowsItsUnprintableStrips)
{
    // Strip 4 mm less the 1.5 mm left blank: a 2.5 mm fixed offset.
    MenuHelper::shared().setConnectDevice(printer(QStringLiteral("557"), QStringLiteral("1"), QStringLiteral("4")));
    auto label = makeLabel(40, 30);
    label->paperInfo()->setLeftBlank(1.5);
    // At scale 1 a millimetre is 100 / 25.4 px, so the 2.5 mm strip is 9.84 px wide.
    const double o = 2.5 * 100 / 25.4;
    const QList<QLineF> lines = label->unprintableStripLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_DOUBLE_EQ(lines[0].x1(), o); // 9.84…
    EXPECT_DOUBLE_EQ(lines[1].x1(), 40 * 100 / 25.4 - o); // 147.63…
    EXPECT_TRUE(label->unprintableStripTiles().isEmpty());
    // The dashed line shows on the canvas, black, one pixel wide.
    const QImage image = canvasPass(*label, 1);
    int dark = 0;
    // The label is 30 mm tall, which is 118 px, and x = 9.84 falls between the columns 9 and 10.
    for (int y = 0; y < 118; ++y)
        dark += isDark(image, 9, y) || isDark(image, 10, y);
    // Between 30 and 90 dark rows means the line is dashed, neither missing nor solid.
    EXPECT_GT(dark, 30);
    EXPECT_LT(dark, 90);

    // With a background picture: 13 tiles of side 9.84… down each side.
    label->setBackground(tinyPictureBase64());
    const QList<QRectF> tiles = label->unprintableStripTiles();
    EXPECT_TRUE(label->unprintableStripLines().isEmpty());
    // With a picture the strips are drawn as tiles instead of lines, 13 on each side.
    ASSERT_EQ(tiles.size(), 26);
    for (const QRectF &t : tiles) {
        EXPECT_DOUBLE_EQ(t.width(), o);
        EXPECT_TRUE(t.x() == 0 || qFuzzyCompare(t.x(), 40 * 100 / 25.4 - o));
    }
    // The last tile starts at 12 × 9.84 = 118.1 px, which is the 30 mm height of the label.
    EXPECT_DOUBLE_EQ(tiles.last().y(), 12 * o);

    // Other printers have no strips.
    MenuHelper::shared().setConnectDevice(printer(QStringLiteral("J1"), QStringLiteral("1"), QStringLiteral("4")));
    // Only the printer named 557 shows strips; the same settings under another name give none.
    EXPECT_TRUE(label->unprintableStripTiles().isEmpty());
    EXPECT_TRUE(label->unprintableStripLines().isEmpty());
}

TEST_F(ScreenPassTest, SelectionMarksOnTheCanvasHandlesOnlyWhenUnlocked)
{
    ScopedDrawing quiet(ClassType::Shape, [](ElementDrawContext &) {});
    // editMode 2 is taken as the editing canvas; mode 1, set at the end of the test, shows no
    // marks.
    editor.setProperty("editMode", 2);
    auto label = makeLabel(40, 30);
    label->setLabelEditor(&editor);
    auto e = addBox(*label, 10, 10, 20, 10, ClassType::Shape);
    // Left middle handle centre: the element's left edge at half height.
    const QPoint handle(40, 59);
    // Inside the 3.94 px wide mark along the top edge (39.37 … 43.31).
    const QPoint edge(59, 41);

    EXPECT_EQ(canvasPass(*label, 1).pixelColor(edge).alpha(), 0) << "not selected: no mark";
    e->setIsSelected(true);
    QImage image = canvasPass(*label, 1);
    EXPECT_EQ(image.pixelColor(edge), QColor(QStringLiteral("#0486FE")));
    EXPECT_EQ(image.pixelColor(handle), QColor(Qt::white));

    e->setIsLocked(true);
    image = canvasPass(*label, 1);
    EXPECT_EQ(image.pixelColor(edge), QColor(QStringLiteral("#0486FE")));
    // A locked element has no handles, so the blue mark shows where the white handle was.
    EXPECT_EQ(image.pixelColor(handle), QColor(QStringLiteral("#0486FE"))) << "no handle over the mark";

    // Images never carry selection marks.
    const QImage printed = label->printedImage();
    for (int x = 0; x < printed.width(); x += 3)
        ASSERT_NE(printed.pixelColor(x, 118), QColor(QStringLiteral("#0486FE")));

    // Outside the editing canvas nothing is marked.
    editor.setProperty("editMode", 1);
    EXPECT_EQ(canvasPass(*label, 1).pixelColor(edge).alpha(), 0);
}

TEST_F(ScreenPassTest, ThumbnailsFitThe54By33Box)
{
    struct Case {
        double w, h;
        float orientation;
        double fittedW, fittedH;
    };
    // Each element is fitted into the 54 × 33 box keeping its aspect; 100 × 10 mm limits at width
    // 54 and gives 5.4 high, and 40 × 20 gives 54 × 27, which still fits 33.
    const Case cases[] = {
        {100, 10, 0, 54, 5.4},
        {10, 100, 0, 3.3, 33},
        {40, 20, 0, 54, 27},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.w);
        double seenW = 0, seenH = 0, seenX = 0, seenY = 0, zoom = 0;
        bool outline = false;
        ScopedDrawing drawing(ClassType::Shape, [&](ElementDrawContext &ctx) {
            zoom = ctx.surface.scale();
            // The context sizes are multiplied by the surface scale to get box pixels.
            seenW = ctx.w * zoom;
            seenH = ctx.h * zoom;
            seenX = ctx.x * zoom;
            seenY = ctx.y * zoom;
            outline = ctx.label.isDrawOutlineView() && ctx.surface.isOutlineView() && ctx.thumbnail;
        });
        auto label = makeLabel(120, 120);
        auto e = addBox(*label, 3, 3, c.w, c.h, ClassType::Shape, c.orientation);
        QImage image(54, 33, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        label->drawOutlineViewWithObj(&painter, e.get());
        EXPECT_NEAR(seenW, c.fittedW, 1e-9);
        EXPECT_NEAR(seenH, c.fittedH, 1e-9);
        // The fitted element is centred; for the 100 × 10 case the offset is (0, 13.8).
        EXPECT_NEAR(seenX, (54 - c.fittedW) / 2, 1e-9);
        EXPECT_NEAR(seenY, (33 - c.fittedH) / 2, 1e-9);
        EXPECT_TRUE(outline);
        // The outline flag is on only while drawing and is cleared afterwards.
        EXPECT_FALSE(label->isDrawOutlineView());
    }
    // A quarter-turned element is scaled by its height.
    double zoom = 0;
    ScopedDrawing drawing(ClassType::Shape, [&](ElementDrawContext &ctx) { zoom = ctx.surface.scale(); });
    auto label = makeLabel(120, 120);
    auto e = addBox(*label, 3, 3, 40, 20, ClassType::Shape, 90);
    QImage image(54, 33, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    label->drawOutlineViewWithObj(&painter, e.get());
    const double H = 20 * 100 / 25.4;
    const double W = 40 * 100 / 25.4;
    // With H = 78.74 px and W = 157.48 px, 33 × H / W = 16.5 is less than 54, so zoom = 16.5 /
    // 78.74 ≈ 0.21.
    EXPECT_DOUBLE_EQ(zoom, std::min(54.0, 33 * H / W) / H);
}

TEST_F(ScreenPassTest, GuideLinesWhileDraggingSeveralElements)
{
    ScopedDrawing quiet(ClassType::Shape, [](ElementDrawContext &) {});
    auto label = makeLabel(40, 30);
    addBox(*label, 2, 2, 5, 5, ClassType::Shape);
    addBox(*label, 12, 2, 5, 5, ClassType::Shape);
    label->setIsObjMoving(true);
    const double s = 100 / 25.4;
    // The source returns canvas pixels and fills delta; the label keeps them in millimetres.
    WdDrawLabel::setGuideLineSource([](WdDrawLabel &, double &delta) {
        delta = 8;
        return QList<WdDrawLabel::GuideLine>{
            {QPointF(20, 0), QPointF(20, 100)}, // vertical
            {QPointF(0, 30), QPointF(100, 30)}, // horizontal
            {QPointF(0, 0), QPointF(50, 50)},   // neither: nothing
        };
    });
    const QImage image = canvasPass(*label, 1);
    // 20 px divided by 3.937 px per mm is 5.08 mm; the horizontal line at 30 px gives 7.62 mm.
    EXPECT_DOUBLE_EQ(label->guideLineX(), 20 / s);
    EXPECT_DOUBLE_EQ(label->guideLineY(), 30 / s);
    EXPECT_DOUBLE_EQ(label->minDelta(), 8 / s);
    int red = 0;
    for (int y = 0; y < 100; ++y)
        red += image.pixelColor(20, y).red() > 200 && image.pixelColor(20, y).green() < 80;
    EXPECT_GT(red, 20);
    // The diagonal line is not drawn; (25, 25) lies on it and must not be red.
    EXPECT_FALSE(image.pixelColor(25, 25).red() > 200 && image.pixelColor(25, 25).green() < 80);

    // When the source returns no lines, the guide line positions are cleared back to 0.
    WdDrawLabel::setGuideLineSource([](WdDrawLabel &, double &) { return QList<WdDrawLabel::GuideLine>{}; });
    canvasPass(*label, 1);
    EXPECT_EQ(label->guideLineX(), 0);
    EXPECT_EQ(label->guideLineY(), 0);
    // The empty function removes the source, so it does not reach later tests.
    WdDrawLabel::setGuideLineSource({});
}

TEST_F(ScreenPassTest, RedrawRequestNeedsAnOverlayView)
{
    auto label = makeLabel(40, 30);
    bool called = false;
    // With no overlay view set, the redraw callback is not run.
    label->reloadDraw([&] { called = true; });
    EXPECT_FALSE(called);
    QObject view;
    label->setLabelContentView(&view);
    label->reloadDraw([&] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(ScreenPassTest, InterfacePicturesAreAvailable)
{
    for (const char *name : {"wb", "旋转", "选择导入的数据", "slash2"})
        EXPECT_FALSE(InterfaceImage::named(QString::fromUtf8(name)).isNull()) << name;
    EXPECT_TRUE(InterfaceImage::named(QStringLiteral("no such picture")).isNull());
    // extendImage is the picture named wb.
    EXPECT_EQ(WdDrawLabel::extendImage(), InterfaceImage::named(QStringLiteral("wb")));
}
