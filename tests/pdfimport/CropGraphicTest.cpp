// The crop rectangle's geometry: moving and resizing inside a content area,
// its drawing bounds, hit squares and property form, and the text graphic.
#include "pdfimport/SKTRectangle.h"
#include "pdfimport/widgets/SKTText.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares all four fields within 1e-9, because the expected values here are exact sums of the
// inputs.
void expectRect(const QRectF &actual, const QRectF &expected, const char *what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << what;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-9) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-9) << what;
}

} // namespace

TEST(CropGraphic, MoveStaysInsideTheContentWithItsMargins)
{
    struct Case {
        const char *what;
        QRectF start;
        QSizeF content;
        double dx, dy;
        QRectF expected;
    };
    // The left and top margins are 2, and the right and bottom limits lie 4 inside the content.
    // For example, 300 − 4 − 50 = 246 and 400 − 4 − 60 = 336. With 3 × 3 content the limit falls
    // below the margin, so the rectangle ends at the margin.
    const Case cases[] = {
        // Right edge 252.5 passes the limit 240.5: x = 0, raised to the margin.
        {"full-width rectangle dragged right", {2, 2, 240.5, 311}, {244.5, 315}, 10, 0, {2, 2, 240.5, 311}},
        {"free move", {20, 30, 50, 60}, {300, 400}, 15, -10, {35, 20, 50, 60}},
        {"stops at right and bottom limits", {20, 30, 50, 60}, {300, 400}, 500, 500, {246, 336, 50, 60}},
        {"stops at the left and top margins", {20, 30, 50, 60}, {300, 400}, -100, -100, {2, 2, 50, 60}},
        {"content smaller than its margins", {20, 30, 50, 60}, {3, 3}, 7, 7, {2, 2, 50, 60}},
    };
    // Every case starts from a new graphic, so no bounds carry over from the case before.
    for (const Case &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds(c.start);
        SKTGraphic::translateGraphics({&graphic}, c.dx, c.dy, c.content);
        expectRect(graphic.bounds(), c.expected, c.what);
    }
}

TEST(CropGraphic, ResizeSwapsHandlesAndKeepsTheMinimum)
{
    struct Case {
        const char *what;
        QRectF start;
        int handle;
        QPointF point;
        QSizeF content;
        int expectedHandle;
        QRectF expected;
    };
    // Handles are numbered 1, 3, 6 and 8 for the upper-left, upper-right, lower-left and
    // lower-right corners. Crossing the opposite edge flips the handle. For example, 8 dragged to
    // (30,40) past (50,60) spans (30,40)–(50,60), a 20 × 20 rectangle held by handle 1.
    const Case cases[] = {
        // The new lower-right corner is the old upper-left one.
        {"lower right past the upper left", {50, 60, 100, 80}, 8, {30, 40}, {300, 300}, 1, {30, 40, 20, 20}},
        {"upper right past the left edge", {50, 60, 100, 80}, 3, {20, 70}, {300, 300}, 1, {20, 70, 30, 70}},
        {"lower left past the right edge only", {50, 60, 100, 80}, 6, {170, 100}, {300, 300}, 8, {150, 60, 20, 40}},
        {"upper left to the content origin", {50, 60, 100, 80}, 1, {0, 0}, {300, 300}, 1, {2, 2, 150, 140}},
        {"lower right to the content origin", {50, 60, 100, 80}, 8, {0, 0}, {300, 300}, 1, {2, 2, 50, 60}},
        {"lower right beyond the content", {50, 60, 100, 80}, 8, {900, 900}, {300, 300}, 8, {50, 60, 246, 236}},
        {"onto the opposite corner", {50, 60, 100, 80}, 8, {50, 60}, {300, 300}, 8, {50, 60, 2, 2}},
        {"content smaller than its margins", {50, 60, 100, 80}, 8, {1, 1}, {3, 3}, 1, {2, 2, 2, 2}},
    };
    // Clamping to the margin moves the rectangle and keeps its size. Dragging handle 1 to (0,0)
    // gives 150 × 140 from (0,0), which is then shifted to (2,2). A zero-size result is raised to
    // 2 × 2.
    for (const Case &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds(c.start);
        EXPECT_EQ(graphic.resizeByMovingHandle(c.handle, c.point, c.content), c.expectedHandle) << c.what;
        expectRect(graphic.bounds(), c.expected, c.what);
        EXPECT_GT(graphic.width(), 0) << c.what;
        EXPECT_GT(graphic.height(), 0) << c.what;
    }
}

TEST(CropGraphic, DrawingBoundsFollowTheStroke)
{
    struct Case {
        const char *what;
        bool stroke;
        double width;
        QRectF expected;
    };
    const QRectF bounds(10, 20, 100, 50);
    // Stroke 12 is outset by half its width, 6, and stroke 1 or no stroke by 5.25. The right and
    // bottom sides get one point more: for stroke 12, 10 − 6 = 4 and 100 + 6 + 7 = 113.
    const Case cases[] = {
        {"stroke 12: half the stroke", true, 12, {4, 14, 113, 63}},
        {"stroke 1: the handle margin", true, 1, {4.75, 14.75, 111.5, 61.5}},
        {"no stroke: the handle margin", false, 12, {4.75, 14.75, 111.5, 61.5}},
    };
    for (const Case &c : cases) {
        SKTRectangle graphic;
        graphic.setBounds(bounds);
        graphic.setDrawingStroke(c.stroke);
        graphic.setStrokeWidth(c.width);
        expectRect(graphic.drawingBounds(), c.expected, c.what);
    }
}

TEST(CropGraphic, CornerHitSquaresReach21PointsFromEachCorner)
{
    SKTRectangle graphic;
    graphic.setBounds(QRectF(100, 100, 200, 150));
    struct Case {
        QPointF point;
        int handle;
    };
    // The hit squares reach 21 points out from each corner. So (320.9,270.9) still hits handle 8,
    // while (321,250) misses, and so does (122,100), 22 points along the top edge.
    const Case cases[] = {
        {{100, 100}, 1}, {{300, 100}, 3}, {{100, 250}, 6}, {{300, 250}, 8},
        {{80, 80}, 1}, {{320.9, 270.9}, 8}, {{321, 250}, 0}, {{200, 175}, 0}, {{122, 100}, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(graphic.handleUnderPoint(c.point), c.handle) << c.point.x() << "," << c.point.y();
    // 20 outside a corner: in its hit square, outside the drawing margin.
    EXPECT_EQ(graphic.handleUnderPoint(QPointF(80, 80)), 1);
    // The drawing bounds reach only 5.25 beyond the corner, so a point 20 away can be picked up
    // without ever being drawn.
    EXPECT_FALSE(graphic.drawingBounds().contains(QPointF(80, 80)));
    EXPECT_TRUE(graphic.isContentsUnderPoint(QPointF(100, 100)));
    EXPECT_FALSE(graphic.isContentsUnderPoint(QPointF(300, 175)));
}

TEST(CropGraphic, EveryBoundsChangeIsAnnouncedWithOldAndNewDrawingBounds)
{
    SKTRectangle graphic;
    QSignalSpy spy(&graphic, &SKTGraphic::drawingBoundsChanged);
    graphic.setBounds(QRectF(10, 10, 40, 40));
    ASSERT_EQ(spy.size(), 1);
    // The old value is the empty rectangle at (0,0) with the same outsets: −5.25 and 0 + 5.25 +
    // 6.25 = 11.5.
    expectRect(spy.at(0).at(0).toRectF(), QRectF(4.75, 4.75, 51.5, 51.5), "new");
    expectRect(spy.at(0).at(1).toRectF(), QRectF(-5.25, -5.25, 11.5, 11.5), "old");
    spy.clear();
    // A move past a limit sets the bounds twice, both announced.
    SKTGraphic::translateGraphics({&graphic}, 500, 0, QSizeF(100, 100));
    // From 10, a move of 500 passes the limit 100 − 4 = 96, so x becomes 96 − 40 = 56. The move
    // itself and the clamp each set the bounds, and each is announced.
    EXPECT_EQ(spy.size(), 2);
    expectRect(graphic.bounds(), QRectF(56, 10, 40, 40), "moved");
}

TEST(CropGraphic, PropertyFormReadsBackAndIgnoresWrongKinds)
{
    SKTRectangle fresh;
    const QVariantMap p = fresh.properties();
    // These are the defaults of a new rectangle. The bad-input case below must reproduce them
    // exactly.
    EXPECT_EQ(p.value("bounds").toString(), QStringLiteral("{{0, 0}, {0, 0}}"));
    EXPECT_FALSE(p.value("drawingFill").toBool());
    EXPECT_TRUE(p.value("drawingStroke").toBool());
    EXPECT_EQ(p.value("strokeWidth").toDouble(), 1.0);
    EXPECT_EQ(p.value("fillColor").toString(), QStringLiteral("#ffffffff"));
    EXPECT_EQ(p.value("strokeColor").toString(), QStringLiteral("#ff0486fe"));

    SKTRectangle changed;
    changed.setBounds(QRectF(2.5, 3, 240.25, 311));
    changed.setDrawingFill(true);
    changed.setFillColor(QColor(10, 20, 30, 40));
    changed.setStrokeWidth(3.5);
    SKTRectangle copy;
    copy.setProperties(changed.properties());
    EXPECT_EQ(copy.properties(), changed.properties());
    EXPECT_EQ(copy.bounds(), changed.bounds());

    SKTRectangle bad;
    // Every value is of the wrong kind or malformed, and each one is ignored. Nothing half-parsed
    // is kept from the three-number bounds string.
    bad.setProperties({{"bounds", QStringLiteral("{{1, 2}, {3}}")},
                       {"drawingFill", QStringLiteral("yes")},
                       {"fillColor", 12},
                       {"strokeColor", QStringLiteral("not a colour")},
                       {"strokeWidth", QStringLiteral("wide")}});
    EXPECT_EQ(bad.properties(), fresh.properties());

    // The property list carries the class name, which is what a copy is rebuilt from. copy()
    // yields the same class with equal properties.
    const QList<QVariantMap> list = SKTGraphic::propertiesWithGraphics({&changed});
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first().value("className").toString(), QStringLiteral("SKTRectangle"));
    const std::unique_ptr<SKTGraphic> twin = changed.copy();
    EXPECT_EQ(twin->className(), QStringLiteral("SKTRectangle"));
    EXPECT_EQ(twin->properties(), changed.properties());
}

TEST(CropGraphic, NaturalSizeMakesTheGraphicSquare)
{
    SKTRectangle graphic;
    graphic.setBounds(QRectF(5, 6, 80, 30));
    ASSERT_TRUE(graphic.canMakeNaturalSize());
    graphic.makeNaturalSize();
    // The width takes the height, so the graphic stays at the same corner as a 30 × 30 square.
    // Once square, it has no natural size left to make.
    expectRect(graphic.bounds(), QRectF(5, 6, 30, 30), "square");
    EXPECT_FALSE(graphic.canMakeNaturalSize());
}

TEST(CropText, BoundsKeepTheirHeightAndDrawOneOutside)
{
    SKTText text;
    text.setBounds(QRectF(10, 20, 120, 7));
    text.contents()->setPlainText(QStringLiteral("A line long enough to wrap inside the bounds' width twice over."));
    // Not within the change itself: the height follows the text after the current event.
    expectRect(text.bounds(), QRectF(10, 20, 120, 7), "as set");
    expectRect(text.drawingBounds(), QRectF(9, 19, 122, 9), "outset by 1");
    EXPECT_FALSE(text.isDrawingStroke());

    const QSizeF natural = text.naturalSize();
    // The text wraps within the set width of 120, so the natural height grows beyond the 7 that
    // was set. Making the natural size keeps the corner and takes that height.
    EXPECT_LE(natural.width(), 120);
    EXPECT_GT(natural.height(), 7);
    text.makeNaturalSize();
    EXPECT_EQ(text.bounds().topLeft(), QPointF(10, 20));
    EXPECT_EQ(text.bounds().height(), natural.height());
}

// Edited in its text view: the view lies over the bounds with all text
// selected and goes where the bounds go; typing that wraps onto more lines
// makes the graphic as tall as its text once the key's event is over, and the
// view grows with it. A finalized view edits the text no more.
TEST(CropText, AnEditThatGrowsTheTextReLaysItOut)
{
    QWidget superview;
    superview.resize(400, 300);
    SKTText text;
    text.setBounds(QRectF(10, 20, 120, 5));
    text.contents()->setPlainText(QStringLiteral("Short"));
    text.setHeightToMatchContents();
    const double oneLine = text.bounds().height();
    ASSERT_GT(oneLine, 5);

    QTextEdit *view = text.newEditingViewWithSuperviewBounds(QRectF(superview.rect()));
    ASSERT_TRUE(view);
    view->setParent(&superview);
    superview.show();
    view->show();
    EXPECT_EQ(view->geometry(), text.bounds().toAlignedRect());
    EXPECT_EQ(view->textCursor().selectedText(), QStringLiteral("Short"));
    // The view may grow only to the superview's bottom: 300 − 20 (the bounds' top) = 280.
    EXPECT_EQ(view->maximumHeight(), 280);
    // Fixing the width to the bounds' 120 leaves height as the only thing typing can change.
    EXPECT_EQ(view->minimumWidth(), 120);
    EXPECT_EQ(view->maximumWidth(), 120);
    EXPECT_TRUE(view->isUndoRedoEnabled());
    text.setBounds(QRectF(30, 40, 120, oneLine));
    EXPECT_EQ(view->pos(), QPoint(30, 40));

    QSignalSpy drawn(&text, &SKTText::drawingBoundsChanged);
    const QString typed = QStringLiteral("A good deal more text, enough to wrap over several lines of the box");
    QTest::keyClicks(view, typed);
    EXPECT_EQ(text.contents()->toPlainText(), typed);
    // The height follows only after the key events are handled, so the test waits for it instead
    // of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return text.bounds().height() > 2 * oneLine; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(text.bounds().height(), text.naturalSize().height());
    EXPECT_EQ(text.bounds().topLeft(), QPointF(30, 40));
    EXPECT_EQ(text.bounds().width(), 120);
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.last().at(0).toRectF(), text.drawingBounds());
    // The view took the text's height in place; the graphic did not move it.
    EXPECT_EQ(view->geometry(), QRect(30, 40, 120, int(std::ceil(text.bounds().height()))));

    // After finalizing, the view no longer shares the graphic's document. Typing into the view and
    // moving the bounds then leave the text and the view as they were.
    text.finalizeEditingView(view);
    EXPECT_NE(view->document(), text.contents());
    EXPECT_FALSE(text.editingView());
    QTest::keyClicks(view, QStringLiteral("x"));
    EXPECT_EQ(text.contents()->toPlainText(), typed);
    text.setBounds(QRectF(0, 0, 120, 10));
    EXPECT_EQ(view->pos(), QPoint(30, 40));
}

TEST(CropGraphic, APlainGraphicHasNoEditingView)
{
    SKTRectangle rectangle;
    QWidget superview;
    EXPECT_EQ(rectangle.newEditingViewWithSuperviewBounds(QRectF(0, 0, 100, 100)), nullptr);
    // A rectangle has no editing view, so finalizing any widget is a no-op.
    rectangle.finalizeEditingView(&superview); // nothing to end
}
