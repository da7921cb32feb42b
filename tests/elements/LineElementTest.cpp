/*
 * Tests WdLine, the line element: its defaults, the first rectangle it takes when added to a
 * label, its XML record in both directions, the colour a label roll imposes, copying, and which
 * keys trigger a redraw. Records are written with xmlOf and parsed back through read. lineAt
 * builds a line whose rect and tranRect are one shared object, the same sharing that the reader
 * and addChild produce.
 */
#include "ImageLineShapeBorderSupport.h"

#include "document/file/Line.h"
#include "elements/WdLine.h"

namespace {

class LineElementTest : public GraphicsElementTest {
protected:
    // Returns nullptr when the text does not parse, so a test can ASSERT on the result.
    static WdLinePtr read(const QString &xml)
    {
        const DzXMLElement::Ptr root = parse(xml);
        return root ? WdLine::initWithElement(*root) : nullptr;
    }

    static WdLinePtr lineAt(double x, double y, double w, double h)
    {
        auto line = std::make_shared<WdLine>();
        // One WdRect serves as both rect and tranRect, and the tests compare the two pointers for
        // identity.
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        line->setRect(r);
        line->setTranRect(r);
        return line;
    }
};

} // namespace

TEST_F(LineElementTest, NewLineDefaultsAndRecord)
{
    auto line = std::make_shared<WdLine>();
    EXPECT_EQ(line->rectangleType(), 6);
    EXPECT_EQ(line->lineType(), 0);
    EXPECT_EQ(line->borderColor(), u"#000000"_qs);
    EXPECT_EQ(line->lineWidth(), 0.7055555449591742);
    label->addChild(line);
    // Adding the line to the label sets its class type and gives it a rectangle, which the record
    // below shows as x1 1 and w 15.
    EXPECT_EQ(line->classType(), 0x806u);

    const QString xml = xmlOf(*line);
    EXPECT_EQ(fieldOf(xml, u"lineWidth"_qs), u"0.7055555449591742"_qs);
    EXPECT_EQ(fieldOf(xml, u"rectangleType"_qs), u"6"_qs);
    EXPECT_EQ(fieldOf(xml, u"lockMovement"_qs), u"0"_qs);
    // Orientation is written with six decimals and positions and sizes with three. The position
    // field is x1, never a bare x.
    EXPECT_EQ(fieldOf(xml, u"orientation"_qs), u"0.000000"_qs);
    EXPECT_EQ(fieldOf(xml, u"x1"_qs), u"1.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"w"_qs), u"15.000"_qs);
    EXPECT_FALSE(fieldOf(xml, u"x"_qs));
}

TEST_F(LineElementTest, FirstRectangleFollowsTheLabelSize)
{
    const struct {
        double width, height, side;
    } cases[] = {{60, 40, 15}, {12, 30, 10}, {40, 15, 13}, {16, 16, 15}, {15, 15, 13}};
    for (const auto &c : cases) {
        useLabel(c.width, c.height);
        auto line = std::make_shared<WdLine>();
        label->addChild(line);
        ASSERT_TRUE(line->rect());
        EXPECT_EQ(line->rect()->bounds(), QRectF(1, 1, c.side, c.side)) << c.width << "x" << c.height;
        EXPECT_EQ(line->rect().get(), line->tranRect().get());
    }
}

TEST_F(LineElementTest, SmallestSizeIsTheStrokeAndNoContent)
{
    WdLine line;
    line.setLineWidth(0.5);
    EXPECT_EQ(line.minWidth(), 0.5);
    EXPECT_EQ(line.minHeight(), 0.5);
    line.setContentType(2);
    // Lines carry no content, so both the setter and the key-value path leave the type at 0.
    EXPECT_EQ(line.contentType(), 0);
    line.setValueForKey(u"3"_qs, u"contentType"_qs);
    EXPECT_EQ(line.valueForKey(u"contentType"_qs).toInt(), 0);
}

TEST_F(LineElementTest, InitWithSettingsFillsGaps)
{
    const WdLinePtr given = WdLine::initWithLineWidth(1.5, 2, u"#ff0000"_qs, 8);
    EXPECT_EQ(given->lineWidth(), 1.5);
    EXPECT_EQ(given->lineType(), 2);
    EXPECT_EQ(given->borderColor(), u"#ff0000"_qs);
    EXPECT_EQ(given->rectangleType(), 8);
    // Zero widths, a missing colour and code 0 fall back to the defaults a new line has.
    const WdLinePtr blank = WdLine::initWithLineWidth(0, 0, std::nullopt, 0);
    EXPECT_EQ(blank->lineWidth(), 0.7055555449591742);
    EXPECT_EQ(blank->borderColor(), u"#000000"_qs);
    EXPECT_EQ(blank->rectangleType(), 6);
}

TEST_F(LineElementTest, ReaderRules)
{
    const WdLinePtr line = read(record(u"Line"_qs, u"<rectangleType>9</rectangleType><lineWidth>1.25</lineWidth>"
                                                   "<borderColor>#00ff00</borderColor><lineType>3</lineType>"
                                                   "<w>20.1</w><h>0.000</h><y1>2</y1><x1>3.5</x1>"
                                                   "<orientation>37.5</orientation><lockMovement>1</lockMovement>"
                                                   "<groupID>5</groupID><id>6</id><isTemplate>1</isTemplate>"_qs));
    ASSERT_TRUE(line);
    // The reader truncates the orientation to a whole number, so 37.5 becomes 37.
    EXPECT_EQ(line->orientation(), 37.0f);
    EXPECT_EQ(line->rectangleType(), 9);
    EXPECT_EQ(line->lineWidth(), 1.25);
    EXPECT_EQ(line->borderColor(), u"#00ff00"_qs);
    EXPECT_EQ(line->lineType(), 3);
    EXPECT_TRUE(line->isLocked());
    EXPECT_TRUE(line->isTemplate());
    EXPECT_TRUE(line->isCreated());
    // The group ID comes from the id field, 6, not from groupID, 5.
    EXPECT_EQ(line->groupID(), u"6"_qs);
    // Single precision, and a zero size stays zero.
    EXPECT_EQ(line->rect()->bounds(), QRectF(3.5, 2, double(20.1f), 0));
    EXPECT_EQ(line->rect().get(), line->tranRect().get());

    // Without a code or a width: code 0 (draws nothing) and width 0, written back so.
    const WdLinePtr bare = read(record(u"Line"_qs, u"<x1>1</x1>"_qs));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->rectangleType(), 0);
    EXPECT_EQ(bare->lineWidth(), 0.0);
    EXPECT_EQ(bare->borderColor(), std::nullopt);
    EXPECT_EQ(fieldOf(xmlOf(*bare), u"rectangleType"_qs), u"0"_qs);
    EXPECT_FALSE(fieldOf(xmlOf(*bare), u"borderColor"_qs));

    const WdLinePtr empty = read(u"<Line></Line>"_qs);
    ASSERT_TRUE(empty);
    // With no position fields there is no rectangle and the line is not marked created, but a
    // group ID of at least 10000 is still generated.
    EXPECT_FALSE(empty->rect());
    EXPECT_FALSE(empty->isCreated());
    ASSERT_TRUE(empty->groupID());
    EXPECT_GE(empty->groupID()->toLongLong(), 10000);
}

TEST_F(LineElementTest, RecordRoundTrip)
{
    const WdLinePtr line = lineAt(4, 5.5, 30, 0.25);
    line->setRectangleType(7);
    line->setLineType(4);
    line->setLineWidth(0.3);
    line->setBorderColor(u"#abcdef"_qs);
    line->setOrientation(90);
    line->setIsLocked(true);
    line->setGroupID(u"2150000001"_qs);
    const QString xml = xmlOf(*line);
    EXPECT_EQ(fieldOf(xml, u"lockMovement"_qs), u"1"_qs);
    EXPECT_EQ(fieldOf(xml, u"orientation"_qs), u"90.000000"_qs);
    EXPECT_EQ(fieldOf(xml, u"w"_qs), u"30.000"_qs); // no quarter-turn swap for lines
    const WdLinePtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rect()->bounds(), QRectF(4, 5.5, 30, 0.25));
    EXPECT_EQ(back->rectangleType(), 7);
    EXPECT_EQ(back->lineType(), 4);
    EXPECT_EQ(back->lineWidth(), 0.3);
    EXPECT_EQ(back->borderColor(), u"#abcdef"_qs);
    EXPECT_EQ(back->orientation(), 90.0f);
    EXPECT_TRUE(back->isLocked());
    EXPECT_EQ(back->groupID(), u"2150000001"_qs);
}

TEST_F(LineElementTest, RollColourIsShownButNotStored)
{
    const WdLinePtr line = lineAt(5, 5, 10, 10);
    useRoll(7);
    // While the label has a roll record, borderColor returns the roll's colour. The record still
    // stores the line's own black, and a copy takes the roll colour as its original colour.
    EXPECT_EQ(line->borderColor(), u"#0077CF"_qs);
    EXPECT_EQ(fieldOf(xmlOf(*line), u"borderColor"_qs), u"#000000"_qs);
    EXPECT_EQ(line->copy()->getOrginalBorderColor(), u"#0077CF"_qs);
    label->setConsumableInfo(nullptr);
    EXPECT_EQ(line->borderColor(), u"#000000"_qs);
}

TEST_F(LineElementTest, CopyPlacementAndSettings)
{
    // Printable area of the 60 x 40 label: width 58, height 38.
    const WdLinePtr line = lineAt(5, 5, 10, 10);
    line->setRectangleType(8);
    line->setLineType(5);
    line->setLineWidth(1);
    line->setIsTemplate(true);
    line->setGroupID(u"12"_qs);
    line->setOldCopyGroupID(u"9"_qs);
    line->setOrientation(90);
    const WdLinePtr c = line->copy();
    // The copy moves one unit right and down. Here 5 + 10 = 15 is within the printable width of
    // 58, so x goes from 5 to 6, and y moves the same way.
    EXPECT_EQ(c->rect()->bounds(), QRectF(6, 6, 10, 10));
    EXPECT_EQ(c->rectangleType(), 8);
    EXPECT_EQ(c->lineType(), 5);
    EXPECT_EQ(c->lineWidth(), 1.0);
    EXPECT_EQ(c->orientation(), 90.0f);
    EXPECT_FALSE(c->isTemplate());
    // The copy drops the template flag and its group ID but keeps the old copy group ID.
    EXPECT_EQ(c->groupID(), std::nullopt);
    EXPECT_EQ(c->oldCopyGroupID(), u"9"_qs);

    // Already reaching the printable width (or height): that direction stays.
    EXPECT_EQ(lineAt(48, 5, 10, 10)->copy()->rect()->bounds(), QRectF(48, 6, 10, 10));
    EXPECT_EQ(lineAt(5, 28, 10, 10)->copy()->rect()->bounds(), QRectF(6, 28, 10, 10));
    // Left of the printable origin: stays too.
    EXPECT_EQ(lineAt(0.5, 5, 10, 10)->copy()->rect()->bounds(), QRectF(0.5, 6, 10, 10));
}

TEST_F(LineElementTest, ObservedKeysRedraw)
{
    auto line = std::make_shared<WdLine>();
    label->addChild(line);
    int changes = 0;
    line->didCreatedHandler({}, {}, {}, [&] { ++changes; });
    for (const QString &key : WdLine::observedKeys())
        EXPECT_TRUE(line->isObservingKeyPath(key)) << key.toStdString();
    // Setting the width to its current value still fires the callback, so three setter calls give
    // three changes.
    line->setLineWidth(line->lineWidth());
    line->setRectangleType(7);
    line->setBorderColor(u"#111111"_qs);
    EXPECT_EQ(changes, 3);
}
