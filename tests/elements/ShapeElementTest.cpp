/*
 * Tests the shape element: the defaults of a new shape and its written record, where the first
 * shape lands on a label, how quarter-turned boxes are stored, what the reader falls back to,
 * record round trips, the roll colour replacing the outline, and copying. The fixture extends
 * GraphicsElementTest, whose label, parse, record, xmlOf, fieldOf, useLabel and useRoll helpers
 * are used here. read turns XML into a WdRectangle and yields null when parsing fails. shapeAt
 * builds a shape whose rect and tranRect are one object.
 */
#include "ImageLineShapeBorderSupport.h"

#include "document/file/Rectangle.h"
#include "context/WdConfigHelper.h"
#include "elements/WdRectangle.h"

namespace {

class ShapeElementTest : public GraphicsElementTest {
protected:
    static WdRectanglePtr read(const QString &xml)
    {
        const DzXMLElement::Ptr root = parse(xml);
        return root ? WdRectangle::initWithElement(*root) : nullptr;
    }

    // One WdRect serves as both rect and tranRect, the same sharing a shape adopted by the label
    // shows in FirstRectangleFollowsTheLabelSize.
    static WdRectanglePtr shapeAt(double x, double y, double w, double h)
    {
        auto shape = std::make_shared<WdRectangle>();
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        shape->setRect(r);
        shape->setTranRect(r);
        return shape;
    }
};

} // namespace

TEST_F(ShapeElementTest, NewShapeDefaultsAndRecord)
{
    auto shape = std::make_shared<WdRectangle>();
    EXPECT_EQ(shape->rectangleType(), WdRectangle::Ellipse);
    // The default width is compared exactly here, while the record below rounds it to three
    // decimals, 0.706.
    EXPECT_EQ(shape->lineWidth(), 0.7055555449591742);
    EXPECT_EQ(shape->borderColor(), u"#000000"_qs);
    EXPECT_EQ(shape->fillColor(), u"#ffffff"_qs);
    EXPECT_EQ(shape->bgAlpha(), 0);
    EXPECT_EQ(shape->lineType(), 0);
    // Only after adoption by the label does the shape report class type 0x1006 and observe every
    // key listed by observedKeys.
    label->addChild(shape);
    EXPECT_EQ(shape->classType(), 0x1006u);
    for (const QString &key : WdRectangle::observedKeys())
        EXPECT_TRUE(shape->isObservingKeyPath(key)) << key.toStdString();

    const QString xml = xmlOf(*shape);
    EXPECT_EQ(fieldOf(xml, u"lineWidth"_qs), u"0.706"_qs);
    EXPECT_EQ(fieldOf(xml, u"lockMovement"_qs), u"no"_qs);
    EXPECT_EQ(fieldOf(xml, u"fillColor"_qs), u"#ffffff"_qs);
    EXPECT_EQ(fieldOf(xml, u"bgAlpha"_qs), u"0"_qs);
}

TEST_F(ShapeElementTest, NewShapeTakesThePreferredFigure)
{
    // The defaults are configured before construction, so the constructor picks them up: figure 3
    // comes out as Triangle, and 1.5 replaces the default line width.
    WdConfigHelper::setDefaultRectangleType(3);
    WdConfigHelper::setDefaultRectangleLineWidth(1.5);
    WdRectangle shape;
    EXPECT_EQ(shape.rectangleType(), WdRectangle::Triangle);
    EXPECT_EQ(shape.lineWidth(), 1.5);
}

TEST_F(ShapeElementTest, FirstRectangleFollowsTheLabelSize)
{
    // The first shape is a square 1 mm in from the origin, and its side depends on the label: 15
    // on 60×40 and on 15.5×15.5, but 12 when either side is 14.
    const struct {
        double width, height, side;
        bool printHorizontal;
    } cases[] = {{60, 40, 15, false}, {50, 14, 12, false}, {14, 50, 12, false}, {15.5, 15.5, 15, false},
                 // Across: the test uses the label's size, the side its drawn size.
                 {16, 60, 15, true}};
    for (const auto &c : cases) {
        useLabel(c.width, c.height, c.printHorizontal);
        auto shape = std::make_shared<WdRectangle>();
        label->addChild(shape);
        ASSERT_TRUE(shape->rect());
        EXPECT_EQ(shape->rect()->bounds(), QRectF(1, 1, c.side, c.side)) << c.width << "x" << c.height;
        // rect and tranRect must be the same object, not two equal copies.
        EXPECT_EQ(shape->rect().get(), shape->tranRect().get());
    }
}

TEST_F(ShapeElementTest, QuarterTurnedBoxIsStoredUnturned)
{
    const WdRectanglePtr shape = shapeAt(10, 20, 30, 10);
    shape->setOrientation(90);
    const QString xml = xmlOf(*shape);
    // At 90 degrees the record holds the unturned box: the 30×10 box at (10,20) is written as
    // 10×30 at (20,10). That fits a shift of (w−h)/2 = 10 about the centre (25,25).
    EXPECT_EQ(fieldOf(xml, u"x"_qs), u"20.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"y"_qs), u"10.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"width"_qs), u"10.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"height"_qs), u"30.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"orientation"_qs), u"90.000000"_qs);
    // Reading undoes the turn, which restores the 30×10 box at (10,20) and the 90 degree
    // orientation.
    const WdRectanglePtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rect()->bounds(), QRectF(10, 20, 30, 10));
    EXPECT_EQ(back->orientation(), 90.0f);

    // Angles that are not quarter turns, and 180, write the box as it is.
    for (float angle : {0.0f, 45.0f, 180.0f}) {
        shape->setOrientation(angle);
        const QString plain = xmlOf(*shape);
        EXPECT_EQ(fieldOf(plain, u"x"_qs), u"10.000"_qs) << angle;
        EXPECT_EQ(fieldOf(plain, u"width"_qs), u"30.000"_qs) << angle;
    }
    // 270 is also a quarter turn and round-trips the same way.
    shape->setOrientation(270);
    EXPECT_EQ(read(xmlOf(*shape))->rect()->bounds(), QRectF(10, 20, 30, 10));

    // A fraction is dropped and the quarter turn applies.
    const WdRectanglePtr fraction = read(record(
        u"Rectangle"_qs, u"<x>20</x><y>10</y><width>10</width><height>30</height><orientation>90.5</orientation>"_qs));
    // 90.5 reads as 90, so the stored 10×30 at (20,10) turns back to 30×10 at (10,20).
    ASSERT_TRUE(fraction);
    EXPECT_EQ(fraction->orientation(), 90.0f);
    EXPECT_EQ(fraction->rect()->bounds(), QRectF(10, 20, 30, 10));
}

TEST_F(ShapeElementTest, ReaderFallbacks)
{
    const WdRectanglePtr thin = read(record(u"Rectangle"_qs, u"<x>2</x><width>0.000</width><height>4</height>"_qs));
    ASSERT_TRUE(thin);
    // The zero width reads as 15 and the missing y as 0. Type, line width and colours fall back to
    // 0 or no value, not to a new shape's defaults.
    EXPECT_EQ(thin->rect()->bounds(), QRectF(2, 0, 15, 4));
    EXPECT_EQ(thin->rectangleType(), 0);
    EXPECT_EQ(thin->lineWidth(), 0.0);
    EXPECT_EQ(thin->borderColor(), std::nullopt);
    EXPECT_EQ(thin->fillColor(), std::nullopt);

    const WdRectanglePtr empty = read(u"<Rectangle></Rectangle>"_qs);
    ASSERT_TRUE(empty);
    // A shape that was read counts as created and gets a 15×15 box at the origin, shared by rect
    // and tranRect. It is also given a group identifier, though none was written.
    EXPECT_TRUE(empty->isCreated());
    EXPECT_EQ(empty->rect()->bounds(), QRectF(0, 0, 15, 15));
    EXPECT_EQ(empty->rect().get(), empty->tranRect().get());
    EXPECT_TRUE(empty->groupID());

    // A quarter turn with a missing height: the shift uses the sizes as read.
    const WdRectanglePtr turned =
        read(record(u"Rectangle"_qs, u"<x>10</x><y>10</y><width>20</width><orientation>270</orientation>"_qs));
    ASSERT_TRUE(turned);
    // With w=20 and h=0 as read, the shift (w−h)/2 = 10 moves x from 10 to 20 and y from 10 to 0.
    // Only then does the missing height become 15, which is now the width.
    EXPECT_EQ(turned->rect()->bounds(), QRectF(20, 0, 15, 20));
}

TEST_F(ShapeElementTest, RecordRoundTrip)
{
    const WdRectanglePtr shape = shapeAt(3.25, 4, 12, 8);
    shape->setRectangleType(WdRectangle::Diamond);
    shape->setLineType(2);
    shape->setLineWidth(1.2346);
    shape->setBorderColor(u"#102030"_qs);
    shape->setFillColor(u"#405060"_qs);
    shape->setBgAlpha(255);
    shape->setIsLocked(true);
    shape->setGroupID(u"77"_qs);
    const QString xml = xmlOf(*shape);
    EXPECT_EQ(fieldOf(xml, u"lockMovement"_qs), u"yes"_qs);
    // Writing rounds the line width to three decimals (1.2346 → 1.235), so the read-back value is
    // 1.235, not the value that was set.
    EXPECT_EQ(fieldOf(xml, u"lineWidth"_qs), u"1.235"_qs);
    const WdRectanglePtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isLocked());
    EXPECT_EQ(back->rectangleType(), WdRectangle::Diamond);
    EXPECT_EQ(back->lineType(), 2);
    EXPECT_EQ(back->lineWidth(), 1.235);
    EXPECT_EQ(back->borderColor(), u"#102030"_qs);
    EXPECT_EQ(back->fillColor(), u"#405060"_qs);
    EXPECT_EQ(back->bgAlpha(), 255);
    EXPECT_EQ(back->groupID(), u"77"_qs);
    EXPECT_EQ(back->rect()->bounds(), QRectF(3.25, 4, 12, 8));

    // The lock reads by its truth value in either form.
    const struct {
        const char *text;
        bool locked;
    } locks[] = {{"yes", true}, {"no", false}, {"1", true}, {"0", false}, {"YES", true}, {"", false}};
    for (const auto &l : locks) {
        const WdRectanglePtr s =
            read(record(u"Rectangle"_qs, QStringLiteral("<lockMovement>%1</lockMovement>").arg(QLatin1String(l.text))));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->isLocked(), l.locked) << l.text;
    }
}

TEST_F(ShapeElementTest, RollColourAppliesToTheOutlineOnly)
{
    const WdRectanglePtr shape = shapeAt(5, 5, 10, 10);
    shape->setFillColor(u"#00ff00"_qs);
    // While roll 4 is in use the outline reads as the roll's colour and the fill keeps its own,
    // but the record still holds the stored border colour, #000000.
    useRoll(4);
    EXPECT_EQ(shape->borderColor(), u"#FDDA25"_qs);
    EXPECT_EQ(shape->fillColor(), u"#00ff00"_qs);
    const QString xml = xmlOf(*shape);
    EXPECT_EQ(fieldOf(xml, u"borderColor"_qs), u"#000000"_qs);
    EXPECT_EQ(fieldOf(xml, u"fillColor"_qs), u"#00ff00"_qs);
    // The copy is taken while the roll applies and keeps the roll colour as its own border after
    // the consumable info is cleared, while the original goes back to its stored black.
    const WdRectanglePtr c = shape->copy();
    label->setConsumableInfo(nullptr);
    EXPECT_EQ(c->borderColor(), u"#FDDA25"_qs);
    EXPECT_EQ(c->fillColor(), u"#00ff00"_qs);
    EXPECT_EQ(shape->borderColor(), u"#000000"_qs);
}

TEST_F(ShapeElementTest, CopyTakesTheFigure)
{
    const WdRectanglePtr shape = shapeAt(5, 30, 10, 10);
    shape->setRectangleType(WdRectangle::RoundedBox);
    shape->setLineType(6);
    shape->setBgAlpha(1);
    shape->setLineWidth(2);
    shape->setIsLocked(true);
    shape->setGroupID(u"4"_qs);
    const WdRectanglePtr c = shape->copy();
    EXPECT_EQ(c->rectangleType(), WdRectangle::RoundedBox);
    EXPECT_EQ(c->lineType(), 6);
    EXPECT_EQ(c->bgAlpha(), 1);
    EXPECT_EQ(c->lineWidth(), 2.0);
    // A copy is unlocked even when its source is locked.
    EXPECT_FALSE(c->isLocked());
    EXPECT_EQ(c->rect()->bounds(), QRectF(6, 30, 10, 10)); // 30 + 10 reaches past 38
    // The copy gives up the group identifier and keeps the source's in oldCopyGroupID.
    EXPECT_EQ(c->oldCopyGroupID(), u"4"_qs);
    EXPECT_EQ(c->groupID(), std::nullopt);
}
