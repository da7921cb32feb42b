/*
 * Checks WdBorderObject, the border image element, on the graphics fixture's label with its parse
 * and XML field helpers. Tests cover the square a border gets when added to a label and the turned
 * storage of its box. They also cover the XML round trip of cut rectangles, lock, scale and the
 * other fields, reader fallbacks, a stored file, and what a copy keeps. The last tests drive
 * attaching to and detaching from the label edge through the label's undo manager. Each user event
 * is closed with endEvent before undo, redo or the next step, and the stored earlier rectangle
 * decides where a detached border goes.
 */
#include "ImageLineShapeBorderSupport.h"

#include "document/DzUndo.h"
#include "document/file/ImgBorder.h"
#include "elements/WdBorderObject.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"

namespace {

class BorderElementTest : public GraphicsElementTest {
protected:
    // A parse failure gives a null border instead of reaching the reader.
    static WdBorderObjectPtr read(const QString &xml)
    {
        const DzXMLElement::Ptr root = parse(xml);
        return root ? WdBorderObject::initWithElement(*root) : nullptr;
    }

    // The rectangle and tranRect share one object, the state that reading and adding to a label
    // produce.
    static WdBorderObjectPtr borderAt(double x, double y, double w, double h)
    {
        auto border = std::make_shared<WdBorderObject>();
        const WdRectPtr r = WdRect::rectWithX(x, y, w, h);
        border->setRect(r);
        border->setTranRect(r);
        return border;
    }

    // The cut values are kept as text, so forms such as "10.50" or "1e1" can be checked to come
    // back verbatim.
    static std::shared_ptr<BorderPoint> point(const char *x, const char *y, const char *w, const char *h,
                                              qint64 location)
    {
        auto p = std::make_shared<BorderPoint>();
        p->setCutPointX(QString::fromLatin1(x));
        p->setCutPointY(QString::fromLatin1(y));
        p->setCutPointW(QString::fromLatin1(w));
        p->setCutPointH(QString::fromLatin1(h));
        p->setLocation(location);
        return p;
    }

    // Closes the user event, as the application does after each input.
    void endEvent() { label->undoManagerMain()->endEvent(); }
};

// A border without a rectangle gives an empty QRectF, so comparisons need no null check.
QRectF boundsOf(const WdRectObject &element)
{
    return element.rect() ? element.rect()->bounds() : QRectF();
}

} // namespace

TEST_F(BorderElementTest, NewBorderStartsEmptyAndGetsItsSquare)
{
    WdBorderObject plain;
    // A new border has no rectangle until it is added to a label.
    EXPECT_EQ(plain.scale(), 0.0);
    EXPECT_EQ(plain.type(), 0);
    EXPECT_EQ(plain.item(), std::nullopt);
    EXPECT_EQ(plain.content(), std::nullopt);
    EXPECT_FALSE(plain.isAttachLabelEdge());
    EXPECT_TRUE(plain.borderPoints().isEmpty());
    EXPECT_FALSE(plain.rect());

    const struct {
        double width, height, side;
    } cases[] = {{80, 100, 65}, {50, 100, 48}, {100, 65, 63}, {66, 66, 65}};
    for (const auto &c : cases) {
        useLabel(c.width, c.height);
        auto border = std::make_shared<WdBorderObject>();
        label->addChild(border);
        EXPECT_EQ(boundsOf(*border), QRectF(1, 1, c.side, c.side)) << c.width << "x" << c.height;
        EXPECT_EQ(border->rect().get(), border->tranRect().get());
        EXPECT_EQ(border->classType(), 0x20006u);
    }
    auto border = std::make_shared<WdBorderObject>();
    label->addChild(border);
    // Adding to a label also starts observing every key in observedKeys.
    for (const QString &key : WdBorderObject::observedKeys())
        EXPECT_TRUE(border->isObservingKeyPath(key)) << key.toStdString();
}

TEST_F(BorderElementTest, QuarterTurnedBoxIsStoredUnturned)
{
    const WdBorderObjectPtr border = borderAt(0, 0, 60, 40);
    // At 90 degrees the box is written as it looks turned about its centre. The 60 x 40 box with
    // centre (30,20) becomes 40 x 60 at (10,-10). Reading undoes the turn, while at 180 degrees
    // nothing swaps and x stays 0.
    border->setOrientation(90);
    const QString xml = xmlOf(*border);
    EXPECT_EQ(fieldOf(xml, u"x"_qs), u"10.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"y"_qs), u"-10.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"width"_qs), u"40.000"_qs);
    EXPECT_EQ(fieldOf(xml, u"height"_qs), u"60.000"_qs);
    const WdBorderObjectPtr back = read(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(boundsOf(*back), QRectF(0, 0, 60, 40));
    EXPECT_EQ(back->orientation(), 90.0f);

    border->setOrientation(180);
    EXPECT_EQ(fieldOf(xmlOf(*border), u"x"_qs), u"0.000"_qs);
}

TEST_F(BorderElementTest, CutRectanglesRoundTripInOrder)
{
    const WdBorderObjectPtr border = borderAt(1, 1, 50, 30);
    // The cut rectangles carry locations 0, 3 and 7, so their order is checked on reading back.
    border->setBorderPoints({point("0", "0", "10.50", "10.50", 0), point("10.50", "0", "3", "10.50", 3),
                             point("13.5", "1e1", "10.50", "10.50", 7)});
    border->setScale(0.25);
    border->setType(2);
    border->setItem(u"https://materials.invalid/b.png"_qs);
    border->setContent(u"NULL"_qs);
    border->setCategoryName(u"Lines & Dots"_qs);
    border->setIsFavorite(true);
    border->setIsAttachLabelEdge(true);
    border->setGroupID(u"2150000002"_qs);

    const QString xml = xmlOf(*border);
    // Each cut rectangle is written as one BorderClipInfo. The category name's "&" is escaped on
    // write and unescaped on read.
    EXPECT_EQ(xml.count(u"<BorderClipInfo>"_qs), 3);
    EXPECT_TRUE(xml.contains(u"<Location>7</Location>"_qs));
    EXPECT_EQ(fieldOf(xml, u"type"_qs), u"2"_qs);
    EXPECT_EQ(fieldOf(xml, u"scale"_qs), u"0.25"_qs);
    EXPECT_EQ(fieldOf(xml, u"isAttachLabelEdge"_qs), u"1"_qs);
    EXPECT_EQ(fieldOf(xml, u"categoryName"_qs), u"Lines &amp; Dots"_qs);

    const WdBorderObjectPtr back = read(xml);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->borderPoints().size(), 3);
    const qint64 locations[] = {0, 3, 7};
    for (int i = 0; i < 3; ++i) {
        const BorderPoint &a = *border->borderPoints().at(i);
        const BorderPoint &b = *back->borderPoints().at(i);
        EXPECT_EQ(b.cutPointX(), a.cutPointX()) << i; // texts as they stand
        EXPECT_EQ(b.cutPointY(), a.cutPointY()) << i;
        EXPECT_EQ(b.cutPointW(), a.cutPointW()) << i;
        EXPECT_EQ(b.cutPointH(), a.cutPointH()) << i;
        EXPECT_EQ(b.location(), locations[i]) << i;
    }
    EXPECT_EQ(back->scale(), 0.25);
    EXPECT_EQ(back->type(), 2);
    EXPECT_EQ(back->item(), border->item());
    EXPECT_EQ(back->content(), u"NULL"_qs);
    EXPECT_EQ(back->categoryName(), u"Lines & Dots"_qs);
    EXPECT_TRUE(back->isFavorite());
    EXPECT_TRUE(back->isAttachLabelEdge());
    EXPECT_EQ(back->groupID(), u"2150000002"_qs);
    EXPECT_EQ(boundsOf(*back), QRectF(1, 1, 50, 30));

    // No cut rectangles: the list field is left out and reads back unset.
    const WdBorderObjectPtr bare = borderAt(1, 1, 5, 5);
    EXPECT_FALSE(xmlOf(*bare).contains(u"clipInfos"_qs));
    EXPECT_TRUE(read(xmlOf(*bare))->borderPoints().isEmpty());
}

TEST_F(BorderElementTest, LockIsWrittenAsYesNoAndReadByTruth)
{
    const WdBorderObjectPtr border = borderAt(1, 1, 5, 5);
    border->setIsLocked(true);
    // The lock is written as yes or no. Reading accepts yes and 1 as locked, and no and 0 as
    // unlocked.
    EXPECT_EQ(fieldOf(xmlOf(*border), u"lockMovement"_qs), u"yes"_qs);
    border->setIsLocked(false);
    EXPECT_EQ(fieldOf(xmlOf(*border), u"lockMovement"_qs), u"no"_qs);
    const struct {
        const char *text;
        bool locked;
    } cases[] = {{"yes", true}, {"1", true}, {"no", false}, {"0", false}};
    for (const auto &c : cases) {
        const WdBorderObjectPtr b = read(
            record(u"ImgBorder"_qs, QStringLiteral("<lockMovement>%1</lockMovement>").arg(QLatin1String(c.text))));
        ASSERT_TRUE(b);
        EXPECT_EQ(b->isLocked(), c.locked) << c.text;
    }
}

TEST_F(BorderElementTest, ReaderFallbacks)
{
    // A zero size reads as 15 x 15 at the given position. Unlike a barcode, a border read from a
    // record, even an empty one, counts as created.
    const WdBorderObjectPtr zero =
        read(record(u"ImgBorder"_qs, u"<x>2</x><y>3</y><width>0.000</width><height>0</height>"_qs));
    ASSERT_TRUE(zero);
    EXPECT_EQ(boundsOf(*zero), QRectF(2, 3, 15, 15));
    EXPECT_TRUE(zero->isCreated());

    const WdBorderObjectPtr empty = read(u"<ImgBorder></ImgBorder>"_qs);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isCreated());
    EXPECT_EQ(boundsOf(*empty), QRectF(0, 0, 15, 15));
    EXPECT_TRUE(empty->groupID());
    // The class bits stay 0 until the border is added to a label, though a group id is generated
    // on reading.
    EXPECT_EQ(empty->classType(), 0u);

    const WdBorderObjectPtr noClips =
        read(record(u"ImgBorder"_qs, u"<clipInfos><Other><X>1</X></Other></clipInfos><scale>0.1</scale>"_qs));
    ASSERT_TRUE(noClips);
    EXPECT_TRUE(noClips->borderPoints().isEmpty());
    EXPECT_EQ(noClips->scale(), double(0.1f)); // single precision
}

TEST_F(BorderElementTest, ReadsAFileOfTheOtherPlatform)
{
    DzXML parser;
    // The stored file is read through the same reader as the round trips, then written and read
    // again.
    const DzXMLElement::Ptr root = parser.elementWithPath(TestEnv::dataPath(u"elements/graphics/ImgBorder.xml"_qs));
    ASSERT_TRUE(root);
    const WdBorderObjectPtr border = WdBorderObject::initWithElement(*root);
    EXPECT_EQ(boundsOf(*border), QRectF(0, 0, 60, 40));
    EXPECT_EQ(border->orientation(), 90.0f);
    EXPECT_TRUE(border->isLocked());
    EXPECT_TRUE(border->isFavorite());
    EXPECT_TRUE(border->isAttachLabelEdge());
    EXPECT_EQ(border->groupID(), u"2151234567"_qs);
    EXPECT_EQ(border->type(), 3);
    EXPECT_EQ(border->categoryName(), u"Flowers"_qs);
    ASSERT_EQ(border->borderPoints().size(), 2); // the comment is skipped
    EXPECT_EQ(border->borderPoints().at(1)->cutPointX(), u"120.5"_qs);
    EXPECT_EQ(border->borderPoints().at(1)->location(), 4);

    // Written again, the same record comes out.
    const WdBorderObjectPtr again = read(xmlOf(*border));
    EXPECT_EQ(boundsOf(*again), QRectF(0, 0, 60, 40));
    EXPECT_EQ(again->borderPoints().size(), 2);
}

TEST_F(BorderElementTest, CopyOfAnAttachedBorder)
{
    // Spans the printable width of the 60 x 40 label: it does not move.
    const WdBorderObjectPtr border = borderAt(0, 0, 60, 40);
    border->setIsAttachLabelEdge(true);
    border->setIsLocked(true);
    border->setOldX(3);
    border->setOldY(4);
    border->setOldW(20);
    border->setOldH(10);
    border->setScale(0.5);
    border->setType(1);
    border->setContent(u"NULL"_qs);
    border->setBorderPoints({point("0", "0", "1", "1", 2)});
    border->setGroupID(u"31"_qs);
    border->setIsTemplate(true);
    border->setLineType(3);

    // A copy keeps the attachment, the old rectangle, the scale, the type, the content and the
    // cut-rectangle objects themselves. It drops the lock and the template flag, resets the line
    // type to 0, and moves the group id into oldCopyGroupID.
    const WdBorderObjectPtr c = border->copy();
    EXPECT_TRUE(c->isAttachLabelEdge());
    EXPECT_FALSE(c->isLocked());
    EXPECT_FALSE(c->isTemplate());
    EXPECT_EQ(c->lineType(), 0);
    EXPECT_EQ(boundsOf(*c), QRectF(0, 0, 60, 40));
    EXPECT_EQ(QRectF(c->oldX(), c->oldY(), c->oldW(), c->oldH()), QRectF(3, 4, 20, 10));
    EXPECT_EQ(c->scale(), 0.5);
    EXPECT_EQ(c->type(), 1);
    EXPECT_EQ(c->content(), u"NULL"_qs);
    ASSERT_EQ(c->borderPoints().size(), 1);
    EXPECT_EQ(c->borderPoints().first().get(), border->borderPoints().first().get()); // shared
    EXPECT_EQ(c->groupID(), std::nullopt);
    EXPECT_EQ(c->oldCopyGroupID(), u"31"_qs);

    // A free border's copy moves 1 mm on each axis, from (2,2) to (3,3).
    EXPECT_EQ(boundsOf(*borderAt(2, 2, 10, 10)->copy()), QRectF(3, 3, 10, 10));
}

TEST_F(BorderElementTest, AttachAndDetachTheLabelEdge)
{
    const WdBorderObjectPtr border = borderAt(5, 6, 20, 10);
    label->addChild(border);
    int posted = 0;
    // Counts each posting of the add-border notification during attach.
    const auto token = NotificationCenter::shared().addObserver(
        u"SLAddBorderObjNotic"_qs, [&](const Notification &) { ++posted; });

    // Attaching saves the current rectangle in the old fields, covers the whole 60 x 40 label,
    // locks the border and posts once. Everything is recorded as one undo step.
    border->attachLabelEdge();
    endEvent();
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(boundsOf(*border), QRectF(0, 0, 60, 40));
    EXPECT_TRUE(border->isLocked());
    EXPECT_TRUE(border->isAttachLabelEdge());
    EXPECT_EQ(QRectF(border->oldX(), border->oldY(), border->oldW(), border->oldH()), QRectF(5, 6, 20, 10));

    // One undo step brings everything back.
    DzUndo::undo();
    EXPECT_EQ(boundsOf(*border), QRectF(5, 6, 20, 10));
    EXPECT_FALSE(border->isLocked());
    EXPECT_FALSE(border->isAttachLabelEdge());
    DzUndo::redo();
    EXPECT_EQ(boundsOf(*border), QRectF(0, 0, 60, 40));

    // Still covering the label: the earlier rectangle comes back.
    border->detachLabelEdge();
    endEvent();
    EXPECT_EQ(boundsOf(*border), QRectF(5, 6, 20, 10));
    EXPECT_FALSE(border->isLocked());
    EXPECT_FALSE(border->isAttachLabelEdge());

    // Moved in the meantime: it keeps where it was put.
    border->attachLabelEdge();
    endEvent();
    // Once the rectangle no longer covers the label, detaching keeps it instead of restoring the
    // saved one.
    border->setRect(WdRect::rectWithX(2, 2, 30, 30));
    border->detachLabelEdge();
    endEvent();
    EXPECT_EQ(boundsOf(*border), QRectF(2, 2, 30, 30));
    EXPECT_FALSE(border->isLocked());
    // The observer is removed so later tests do not count into a dead variable.
    NotificationCenter::shared().removeObserver(token);
}

TEST_F(BorderElementTest, EdgeBorderFollowsTheLabel)
{
    // A label printed across: the border covers it as it prints.
    useLabel(60, 40, true);
    // With the label printed across, the attached border covers it turned, as 40 x 60.
    const WdBorderObjectPtr border = borderAt(5, 5, 10, 10);
    label->addChild(border);
    border->attachLabelEdge();
    endEvent();
    EXPECT_EQ(boundsOf(*border), QRectF(0, 0, 40, 60));
    border->detachLabelEdge();
    endEvent();
    EXPECT_EQ(boundsOf(*border), QRectF(5, 5, 10, 10));

    // A label whose length was fitted: the border takes the drawn size, and
    // detaching still gives back the earlier rectangle.
    useLabel(60, 40);
    const WdBorderObjectPtr edge = borderAt(5, 5, 10, 10);
    label->addChild(edge);
    edge->attachLabelEdge();
    endEvent();
    // fitLabelEdge takes the label's new height of 80. followLabelDirection sets the orientation
    // to 90 but keeps the bounds.
    label->setTranLabelHeight(80);
    edge->fitLabelEdge();
    EXPECT_EQ(boundsOf(*edge), QRectF(0, 0, 60, 80));
    edge->followLabelDirection(90);
    endEvent();
    EXPECT_EQ(edge->orientation(), 90.0f);
    EXPECT_EQ(boundsOf(*edge), QRectF(0, 0, 60, 80));
    edge->detachLabelEdge();
    endEvent();
    EXPECT_EQ(boundsOf(*edge), QRectF(5, 5, 10, 10));

    // Attached in a file read back: no earlier rectangle is known, so
    // detaching keeps the whole-label rectangle instead of an empty one.
    const WdBorderObjectPtr fromFile = read(xmlOf(*edge));
    // The border read back has no earlier rectangle in its old fields, so only the whole-label
    // rectangle is known.
    fromFile->setRect(WdRect::rectWithX(0, 0, 60, 40));
    fromFile->setIsAttachLabelEdge(true);
    label->addChild(fromFile);
    fromFile->detachLabelEdge();
    endEvent();
    EXPECT_EQ(boundsOf(*fromFile), QRectF(0, 0, 60, 40));
    EXPECT_FALSE(fromFile->isAttachLabelEdge());

    // A free border does not follow.
    const WdBorderObjectPtr free = borderAt(5, 5, 10, 10);
    label->addChild(free);
    // Neither call changes a border that is not attached.
    free->fitLabelEdge();
    free->followLabelDirection(90);
    EXPECT_EQ(boundsOf(*free), QRectF(5, 5, 10, 10));
    EXPECT_EQ(free->orientation(), 0.0f);
}
