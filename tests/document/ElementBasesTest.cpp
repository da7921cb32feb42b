/*
 * Exercises the element base layers once they are attached to a WdLabel: class-type bits, key-path
 * observation, quarter-turn rotation, rectangle identity, groups, trailing numbers, the order of
 * handler blocks and notifications, counter and address bookkeeping, and pulling overflowing
 * elements back onto the label. Before each test the fixture builds a fresh label and makes it
 * MenuHelper's edit label; the last test clears it to take the paths without one. Elements are
 * made through adopt, which attaches them and by default marks them created, so creation side
 * effects have already run when a test starts checking. Notifications are observed through
 * NotificationCenter with the fixture's owner object as the observer.
 */
#include "support/ProbeElements.h"

#include "document/DzUndo.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own label; tests that need geometry pass a rectangle to adopt, so rect and
// tranRect start out as one object.
class ElementBasesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, 0, false);
        // Group, selection and overflow queries in these tests depend on this edit label, so it is
        // set before any element is adopted.
        MenuHelper::shared().setEditLabel(label.get());
    }
    // Cleared before the fixture's label is destroyed, so the shared MenuHelper never keeps a
    // pointer to a label from an earlier test.
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }

    // Sets the rectangle before attaching and the created flag after, so the element is already a
    // child when its creation blocks run. created=false leaves an element that group boxes treat
    // as deleted or that the test creates later. An empty groupID leaves the element's group as it
    // was.
    template <class T = ProbeElement>
    std::shared_ptr<T> adopt(const QString &groupID = {}, WdRectPtr rect = nullptr, bool created = true)
    {
        auto e = std::make_shared<T>();
        if (rect) {
            e->setRect(rect);
            e->setTranRect(rect);
        }
        if (!groupID.isEmpty())
            e->setGroupID(groupID);
        label->addChild(e, true);
        if (created)
            e->setIsCreated(true);
        return e;
    }


    // Observer identity for every NotificationCenter subscription the tests make.
    QObject owner;
    std::unique_ptr<WdLabel> label;
};

// A null rectangle never matches, so a test also fails when the element has no rectangle at all.
bool sameRect(const WdRectPtr &r, double x, double y, double w, double h)
{
    return r && r->x() == x && r->y() == y && r->width() == w && r->height() == h;
}

} // namespace

TEST_F(ElementBasesTest, ClassTypeBitsAreSetOnAdoption)
{
    auto plain = std::make_shared<ProbeElement>(0x40); // a barcode's bits
    EXPECT_EQ(plain->classType(), 0u);
    label->addChild(plain, true);
    // Adoption ors 0x1E into the given bits: 0x40 | 0x1E = 0x5E. FakeCounter and FakeAddress show
    // the same 0x1E under their own high bits, while a bare WdRectObject gets only 0x6.
    EXPECT_EQ(plain->classType(), 0x5Eu);
    auto counter = adopt<FakeCounter>();
    EXPECT_EQ(counter->classType(), 0x401Eu);
    auto address = adopt<FakeAddress>();
    EXPECT_EQ(address->classType(), 0x1001Eu);
    auto rectOnly = std::make_shared<WdRectObject>();
    label->addChild(rectOnly, true);
    EXPECT_EQ(rectOnly->classType(), 0x6u);
}

// Runs set-up on many live objects in turn, including repeated set-ups and objects that already
// observe a key of their own. Each one must end up observing every level's keys, with no key
// carried over from another object.
TEST_F(ElementBasesTest, SetUpObservesEveryLevelsKeysAndKeepsAnObjectsOwn)
{
    const QStringList levelKeys{u"isCreated"_qs, u"rect"_qs, u"content"_qs, u"fontHeight"_qs, u"textColor"_qs};
    const auto observesLevels = [&](const WdText &t) {
        for (const QString &key : levelKeys)
            if (!t.isObservingKeyPath(key))
                return false;
        return true;
    };
    // Set-ups remember what they made: objects with keys of their own, more
    // of them than are remembered, come between plain ones.
    std::vector<std::unique_ptr<WdText>> texts;
    for (int i = 0; i < 40; ++i) {
        auto plain = std::make_unique<WdText>();
        plain->initClassTypeAndAddObserver();
        plain->initClassTypeAndAddObserver(); // a cell's set-up runs twice
        EXPECT_TRUE(observesLevels(*plain)) << i;
        EXPECT_FALSE(plain->isObservingKeyPath(u"own"_qs)) << i;
        // own(i-1) belonged to the previous iteration's object, and a plain text must not inherit
        // it.
        EXPECT_FALSE(plain->isObservingKeyPath(QStringLiteral("own%1").arg(i - 1))) << i;

        auto own = std::make_unique<WdText>();
        own->addObserverForKeyPath(QStringLiteral("own%1").arg(i));
        own->initClassTypeAndAddObserver();
        EXPECT_TRUE(observesLevels(*own)) << i;
        EXPECT_TRUE(own->isObservingKeyPath(QStringLiteral("own%1").arg(i))) << i;
        auto same = std::make_unique<WdText>();
        same->addObserverForKeyPath(u"own"_qs);
        same->initClassTypeAndAddObserver();
        same->initClassTypeAndAddObserver();
        EXPECT_TRUE(observesLevels(*same)) << i;
        EXPECT_TRUE(same->isObservingKeyPath(u"own"_qs)) << i;
        // Keeping the objects alive means later set-ups run while many earlier ones still exist.
        texts.push_back(std::move(own));
        texts.push_back(std::move(same));
    }
}

TEST_F(ElementBasesTest, QuarterTurnsAreWrittenIntoTheSameRectangle)
{
    auto e = adopt({}, WdRect::rectWithX(0, 0, 30, 10));
    const WdRect *model = e->rect().get();
    struct Step {
        float orientation;
        double x, y, w, h;
    };
    // A quarter turn keeps the centre and swaps width and height. 30x10 at (0,0) has its centre at
    // (15,5), so the 10x30 result starts at x = 15 - 5 = 10 and y = 5 - 15 = -10. A turn to 270
    // gives the same box, and 0 restores the original.
    const Step steps[] = {{90, 10, -10, 10, 30}, {270, 10, -10, 10, 30}, {0, 0, 0, 30, 10}};
    for (const Step &s : steps) {
        SCOPED_TRACE(s.orientation);
        e->setOrientation(s.orientation);
        // The rectangle object is rewritten in place, not replaced.
        EXPECT_EQ(e->rect().get(), model);
        EXPECT_TRUE(sameRect(e->rect(), s.x, s.y, s.w, s.h));
        EXPECT_TRUE(sameRect(e->tranRect(), s.x, s.y, s.w, s.h));
        EXPECT_EQ(e->oldOrientation(), s.orientation);
    }
}

TEST_F(ElementBasesTest, RectangleIdentityRules)
{
    auto e = adopt({}, WdRect::rectWithX(1, 1, 5, 5));
    // A distinct object that has the same values as the element's rect.
    const WdRectPtr tran = WdRect::rectWithX(1, 1, 5, 5);
    e->setTranRect(tran);
    e->setRect(WdRect::rectWithX(1, 1, 5, 5)); // equal values: tranRect kept
    EXPECT_EQ(e->tranRect(), tran);
    const WdRectPtr moved = WdRect::rectWithX(2, 1, 5, 5);
    e->setRect(moved);
    EXPECT_EQ(e->tranRect(), moved); // the same object

    // While a rotation is in progress, setting the dash end rectangle also makes it the dash
    // transition rectangle. Ending the rotation at 0 clears the transition angle and all three
    // dash rectangles.
    e->setTranRotate(15);
    e->setRoteDashEndRect(WdRect::rectWithX(0, 0, 7, 7));
    EXPECT_EQ(e->roteDashTranRect(), e->roteDashEndRect());
    e->setEndRotate(0);
    EXPECT_EQ(e->tranRotate(), 0.0f);
    EXPECT_FALSE(e->roteDashTranRect());
    EXPECT_FALSE(e->roteDashEndRect());
    EXPECT_FALSE(e->roteDashGroupRelativeRect());
    // X and Y are the centre of the moved rect (2,1,5,5): 2 + 5/2 = 4.5 and 1 + 5/2 = 3.5.
    EXPECT_EQ(e->X(), 4.5);
    EXPECT_EQ(e->Y(), 3.5);
}

TEST_F(ElementBasesTest, GroupIdentifiersAndExactGroupMembership)
{
    // Twenty generated identifiers are sampled, and each must be a ten-digit decimal number within
    // the checked range.
    for (int i = 0; i < 20; ++i) {
        const QString id = WdRectObject::makeGroupID();
        EXPECT_EQ(id.size(), 10);
        EXPECT_GE(id.toLongLong(), 2147493647LL);
        EXPECT_LE(id.toLongLong(), 2157483647LL);
    }

    // The label's group text lists member IDs separated by commas, with groups separated by
    // semicolons.
    auto e123 = adopt("123", WdRect::rectWithX(0, 0, 1, 1));
    auto e51234 = adopt("51234", WdRect::rectWithX(2, 2, 1, 1));
    auto e777 = adopt("777", WdRect::rectWithX(4, 4, 1, 1));
    label->setGroup(QStringLiteral("51234,777"));
    EXPECT_FALSE(e123->isInGroup()); // "123" is only part of "51234"
    EXPECT_TRUE(e777->isInGroup());
    EXPECT_TRUE(e123->getSameGroupObjsBy(QStringLiteral("123")).isEmpty());
    // Members come back in the label's child order.
    EXPECT_EQ(e123->getSameGroupObjsBy(QStringLiteral("777")),
              (QList<WdRectObjectPtr>{e51234, e777}));

    label->setSelectedChildren({e123});
    // e123 on its own is not grouped; once the grouped e777 is also selected, the selection counts
    // as in a group.
    EXPECT_FALSE(e123->isSelectedChildrenInGroup());
    label->setSelectedChildren({e123, e777});
    EXPECT_TRUE(e123->isSelectedChildrenInGroup());

    // Listed twice: the later group wins. Deleted members are returned but
    // left out of the box, as are locked ones.
    auto gone = adopt("9", WdRect::rectWithX(50, 50, 1, 1), false);
    auto locked = adopt("8", WdRect::rectWithX(40, 40, 1, 1));
    locked->setIsLocked(true);
    label->setGroup(QStringLiteral("123,51234;123,9,8,777"));
    EXPECT_EQ(e123->getSameGroupObjsBy(QStringLiteral("123")),
              (QList<WdRectObjectPtr>{e123, e777, gone, locked}));
    e123->setRect(WdRect::rectWithX(1, 1, 1, 1)); // a change refreshes the group boxes
    // The second group's box leaves out the deleted and locked members. e123, now at (1,1,1,1),
    // and e777 at (4,4,1,1) span 1..5 on both axes, giving (1,1,4,4), and gone's (50,50) relative
    // to that origin is (49,49). e51234's box was set when the text changed, while e123 was still
    // at (0,0,1,1): together with (2,2,1,1) that spans 0..3.
    EXPECT_TRUE(sameRect(e777->groupRect(), 1, 1, 4, 4));
    EXPECT_TRUE(sameRect(gone->groupRelativeRect(), 49, 49, 1, 1));
    // Only in the first group: its box from the group text change.
    EXPECT_TRUE(sameRect(e51234->groupRect(), 0, 0, 3, 3));

    // Clearing the group text ends every membership.
    label->setGroup(std::nullopt);
    EXPECT_FALSE(e777->isInGroup());
    EXPECT_TRUE(e777->getSameGroupObjsBy(QStringLiteral("777")).isEmpty());
}

// numberStrValue takes the last run of ASCII digits, and the text before and after it go to prefix
// and footer. In 'X1234567890Y' the run has ten digits; only the last nine are the number, and the
// leading '1' stays in the prefix. With no ASCII digits, or no content at all, it returns nullopt
// and does not write the out-parameters.
TEST_F(ElementBasesTest, TrailingNumber)
{
    struct Case {
        std::optional<QString> content;
        std::optional<QString> number, prefix, footer;
    };
    const QString untouched = QStringLiteral("untouched");
    const Case cases[] = {
        {QStringLiteral("AB12C3"), QStringLiteral("3"), QStringLiteral("AB12C"), QString()},
        {QStringLiteral("X1234567890Y"), QStringLiteral("234567890"), QStringLiteral("X1"), QStringLiteral("Y")},
        {QStringLiteral("7"), QStringLiteral("7"), QString(), QString()},
        {QString(), std::nullopt, untouched, untouched},
        {QStringLiteral("abc"), std::nullopt, untouched, untouched},
        {QStringLiteral("\uFF11\uFF12\u4E00"), std::nullopt, untouched, untouched}, // full-width digits
        {std::nullopt, std::nullopt, untouched, untouched},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.value_or(QStringLiteral("<absent>")).toStdString());
        ProbeElement e;
        e.setContent(c.content);
        // Both start as a marker, so the cases without a number can show that the out-parameters
        // were not written.
        QString prefix = untouched, footer = untouched;
        EXPECT_EQ(e.numberStrValue(&prefix, &footer), c.number);
        EXPECT_EQ(prefix, c.prefix);
        EXPECT_EQ(footer, c.footer);
    }
    ProbeElement e;
    e.setContent(QStringLiteral("A1"));
    // Null out-parameters are accepted, and the number is still returned.
    EXPECT_EQ(e.numberStrValue(nullptr, nullptr), std::optional<QString>(QStringLiteral("1")));
}

// Logs which handler blocks and notifications run, and in what order, for each kind of change.
TEST_F(ElementBasesTest, BlocksRunInTheLayersOrder)
{
    auto e = adopt({}, WdRect::rectWithX(0, 0, 1, 1));
    QStringList log;
    e->didCreatedHandler([&] { log << "created"; }, [&] { log << "destroyed"; }, [&] { log << "moved"; },
                         [&] { log << "changed"; });
    e->didOutlineCreatedHandler([&] { log << "outlineCreated"; }, [&] { log << "outlineChanged"; },
                                [&] { log << "outlineDestroyed"; });
    e->didChangedContentTypeHandler([&] { log << "contentType"; }, [&] { log << "content"; });
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("WDChangeContentTypeNotic"),
                                             [&](const Notification &n) {
                                                 EXPECT_EQ(n.object, e.get());
                                                 log << "note";
                                             });

    // A change of selection reaches only the 'moved' block.
    e->setIsSelected(true);
    EXPECT_EQ(log, QStringList({"moved"}));
    log.clear();
    e->setIsCreated(true);
    e->setIsCreated(true); // the same value still counts
    EXPECT_EQ(log, QStringList({"created", "outlineCreated", "changed", "outlineChanged", "moved", "created",
                                "outlineCreated", "changed", "outlineChanged", "moved"}));
    log.clear();
    e->setIsCreated(false);
    // Only the first two entries are fixed: the destruction blocks run before whatever follows.
    EXPECT_EQ(log.mid(0, 2), QStringList({"destroyed", "outlineDestroyed"}));
    log.clear();
    e->setContentType(2);
    // A content-type change runs its own block, then posts the notification, then runs the same
    // change chain as creation, without the created blocks.
    EXPECT_EQ(log, QStringList({"contentType", "note", "changed", "outlineChanged", "moved"}));
    log.clear();
    e->setContent(QStringLiteral("x"));
    EXPECT_EQ(log, QStringList({"content", "changed", "outlineChanged", "moved"}));
    log.clear();
    e->setTranRect(WdRect::rectWithX(5, 5, 1, 1));
    EXPECT_EQ(log, QStringList({"moved"})); // tranRect stops at the geometry layer
    log.clear();
    // Cleared so that the next check sees only the keys handled for the font height change.
    e->handled.clear();
    // Any other change first brings tranRect back to rect (handled re-entrantly).
    e->setFontHeight(3);
    EXPECT_EQ(log, QStringList({"moved", "changed", "outlineChanged", "moved"}));
    EXPECT_EQ(e->handled, QStringList({"fontHeight", "tranRect"})); // most derived level first
    EXPECT_EQ(e->tranRect(), e->rect());
}

// With no label and no blocks, the content-type notification is still posted. This happens for the
// typed setter and for setting the key by string alike.
TEST_F(ElementBasesTest, ContentTypeIsAnnouncedWithoutBlocks)
{
    ProbeElement e;
    e.initClassTypeAndAddObserver();
    int count = 0;
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("WDChangeContentTypeNotic"),
                                             [&](const Notification &n) {
                                                 EXPECT_EQ(n.object, &e);
                                                 ++count;
                                             });
    e.setContentType(1);
    e.setValueForKey(QStringLiteral("1"), QStringLiteral("contentType"));
    EXPECT_EQ(count, 2);
}

TEST_F(ElementBasesTest, MovedElementsAreAnnouncedWithTheSelectionBox)
{
    auto a = adopt({}, WdRect::rectWithX(1, 2, 3, 4));
    auto b = adopt({}, WdRect::rectWithX(10, 10, 2, 2));
    label->setSelectedChildren({a, b});
    WdRectPtr box;
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("SLDidMovedObjectNotic"),
                                             [&](const Notification &n) {
                                                 box = n.userInfo.value(QStringLiteral("object")).value<WdRectPtr>();
                                             });
    a->setLineType(1);
    // The box is the union of both selected elements, not just the changed one. x runs from 1 to
    // 10 + 2 = 12 and y from 2 to 10 + 2 = 12, giving (1,2,11,10).
    EXPECT_TRUE(sameRect(box, 1, 2, 11, 10));
}

TEST_F(ElementBasesTest, CounterBookkeeping)
{
    // The label reports a counter only while one is among its children.
    EXPECT_FALSE(label->isCotainCounterObj());
    auto counter = adopt<FakeCounter>();
    EXPECT_TRUE(label->isCotainCounterObj());
    counter->setIsCreated(false);
    EXPECT_TRUE(label->isCotainCounterObj()); // the changed element is a counter
}

TEST_F(ElementBasesTest, AddressBookkeeping)
{
    int noAddress = 0, maxPageRuns = 0;
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("NoAddressObjNotic"),
                                             [&](const Notification &n) {
                                                 EXPECT_EQ(n.object, nullptr);
                                                 ++noAddress;
                                             });
    label->didChangedMaxPageHandler([&] { ++maxPageRuns; }, {});

    // Both addresses are attached uncreated, so the test decides which one is created first.
    auto first = adopt<FakeAddress>({}, nullptr, false);
    auto second = adopt<FakeAddress>({}, nullptr, false);
    first->setContacts(QStringLiteral("1,2"));
    second->setIsCreated(true);
    first->setIsCreated(true);
    // With no key address, the first created one in list order becomes it.
    EXPECT_TRUE(label->isCotainAddressObj());
    EXPECT_TRUE(second->isKeyAddress());
    EXPECT_FALSE(first->isKeyAddress());
    EXPECT_EQ(second->addressIdCalls, 1);
    // The key address ends with no contacts, and the other ends with no contact group id, even
    // though that one was given contacts before creation.
    EXPECT_TRUE(second->contacts().isEmpty());
    EXPECT_TRUE(first->contactGroupId().isEmpty());
    EXPECT_EQ(noAddress, 0);

    // After both are destroyed, the label resets the max page number from 7 to 1. It then posts
    // NoAddressObjNotic once with no object and runs the max-page block.
    label->setMaxPageNumber(7);
    second->setIsCreated(false);
    first->setIsCreated(false);
    EXPECT_FALSE(label->isCotainAddressObj());
    EXPECT_EQ(label->maxPageNumber(), 1);
    EXPECT_EQ(noAddress, 1);
    EXPECT_GE(maxPageRuns, 1);
}

TEST_F(ElementBasesTest, OverflowingElementsArePulledBackAsOneUndoStep)
{
    auto e = adopt({}, WdRect::rectWithX(50, 30, 20, 5));
    EXPECT_TRUE(e->objIsOverflowCanvas());
    e->resetObjInOverflowCanvas();
    // The right limit in these cases is x = 58: 50 + 20 = 70 overflows, so x becomes 58 - 20 = 38.
    EXPECT_TRUE(sameRect(e->rect(), 38, 30, 20, 5));
    EXPECT_FALSE(e->objIsOverflowCanvas());
    // endEvent closes the undo group, so the single undo restores the whole pull-back.
    label->undoManagerMain()->endEvent();
    DzUndo::undo();
    EXPECT_TRUE(sameRect(e->rect(), 50, 30, 20, 5));

    // Wider than the printable area: trimmed to it, never a negative width.
    auto wide = adopt({}, WdRect::rectWithX(30, 1, 80, 5));
    wide->resetObjInOverflowCanvas();
    // x moves to 1 and the width shrinks to 57, so the element fills 1..58.
    EXPECT_TRUE(sameRect(wide->rect(), 1, 1, 57, 5));

    // Off the label altogether: left alone.
    auto away = adopt({}, WdRect::rectWithX(100, 100, 5, 5));
    away->resetObjInOverflowCanvas();
    EXPECT_TRUE(sameRect(away->rect(), 100, 100, 5, 5));
}

// With no edit label, every query gives its empty or false result, and the rectangle conversion
// returns the rect unchanged.
TEST_F(ElementBasesTest, WithoutALabelNothingCrashes)
{
    MenuHelper::shared().setEditLabel(nullptr);
    ProbeElement e;
    e.initClassTypeAndAddObserver();
    e.setIsCreated(true);
    e.setOrientation(90); // no rectangle yet
    e.setRoteDashEndRect(WdRect::rectWithX(0, 0, 1, 1));
    e.setGroupID(QStringLiteral("1"));
    EXPECT_FALSE(e.isInGroup());
    EXPECT_FALSE(e.isSelectedChildrenInGroup());
    EXPECT_TRUE(e.getSameGroupObjsBy(QStringLiteral("1")).isEmpty());
    EXPECT_FALSE(e.objIsOverflowCanvas());
    e.resetObjInOverflowCanvas();
    FakeCounter c;
    c.initClassTypeAndAddObserver();
    c.setIsCreated(true);
    EXPECT_TRUE(e.convertToGroupSuperViewWithRect(WdRect(1, 2, 3, 4))->sameValues(WdRect(1, 2, 3, 4)));
}
