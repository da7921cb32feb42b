/*
 * Drives WdLabel on its own, with ProbeElement children and no canvas. It covers the values set on
 * creation, how size and orientation changes notify, the print area and page fitting, group boxes
 * parsed from the group text, layer order and redraw counting, undo of edits, adoption of
 * children, and when consumable info is visible. The fixture counts each
 * kDidChangeLabelHeightNotic posted through NotificationCenter's shared instance, and every such
 * note must carry a null object. Tests that need an editing context register the label as
 * MenuHelper's edit label, and TearDown clears it again.
 */
#include "support/ProbeElements.h"

#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/KVPaperInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // sizeNotes is a running count over the whole test. Each step either resets it or compares
        // it with a saved value.
        NotificationCenter::shared().addObserver(&owner, QStringLiteral("kDidChangeLabelHeightNotic"),
                                                 [this](const Notification &n) {
                                                     ++sizeNotes;
                                                     EXPECT_EQ(n.object, nullptr);
                                                 });
    }
    // The edit label is a raw pointer to a label that each test destroys when it ends, so it is
    // cleared here.
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }

    // Every label is 60 by 40 mm, named N, with size name S. Only the gap type and the orientation
    // vary.
    std::unique_ptr<WdLabel> make(qint64 gapType = 0, bool horizontal = false)
    {
        return WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), 60, 40, 0, gapType, horizontal);
    }

    // Adds a probe with its model and laid-out rect set from the given rect and its group id set,
    // then marks it created after addChild. Because a rect is already present, addChild does not
    // reset it, as AdoptionSetsUpTheElementAndPlacesIt shows.
    std::shared_ptr<ProbeElement> adopt(WdLabel &label, const QString &groupID, WdRectPtr rect,
                                        quint32 extraBits = 0)
    {
        auto e = std::make_shared<ProbeElement>(extraBits);
        e->setRect(rect);
        e->setTranRect(rect);
        e->setGroupID(groupID);
        label.addChild(e, true);
        e->setIsCreated(true);
        return e;
    }

    QObject owner;
    int sizeNotes = 0;
};

// A null rect never matches, so a missing group box fails the check instead of being dereferenced.
bool sameRect(const WdRectPtr &r, double x, double y, double w, double h)
{
    return r && r->x() == x && r->y() == y && r->width() == w && r->height() == h;
}

} // namespace

TEST_F(LabelTest, CreationSetsItsValuesWithoutRunningHandlers)
{
    // Each of the four gap types is created. Only gap type 1 turns on auto height.
    for (qint64 gap : {0, 1, 2, 3}) {
        SCOPED_TRACE(gap);
        const int before = sizeNotes;
        auto label = make(gap);
        EXPECT_EQ(sizeNotes, before); // set before the set-up: no handler ran
        EXPECT_EQ(label->classType(), 0x8u);
        EXPECT_EQ(label->isAutoHeight(), gap == 1);
        EXPECT_EQ(label->version(), QStringLiteral("1.0"));
        EXPECT_EQ(label->fileDire(), QStringLiteral("Local"));
        // The file name is an uppercase UUID string, and the object id has the same 36-character
        // length.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                        .match(label->fileName())
                        .hasMatch());
        EXPECT_EQ(label->objectId().size(), 36);
        EXPECT_EQ(label->borderWidth(), 1.0583333174387615);
        EXPECT_EQ(label->borderColor(), std::optional<QString>(QStringLiteral("#000000")));
        EXPECT_EQ(label->paperBackground(), std::optional<QString>(QStringLiteral("#ffffff")));
        EXPECT_EQ(label->paperForeground(), std::optional<QString>(QStringLiteral("#000000")));
        EXPECT_EQ(label->labelName(), std::optional<QString>(QStringLiteral("N")));
        // The paper name is taken from the label name, not from the size name.
        EXPECT_EQ(label->paperName(), std::optional<QString>(QStringLiteral("N")));
        EXPECT_EQ(label->sizeName(), std::optional<QString>(QStringLiteral("S")));
        EXPECT_EQ(label->tranLabelWidth(), 60.0);
        EXPECT_EQ(label->tranLabelHeight(), 40.0);
        EXPECT_TRUE(label->isRepeatRemind());
        EXPECT_FALSE(label->systemDire().has_value());
        ASSERT_TRUE(label->paperInfo());
        EXPECT_EQ(label->paperInfo()->leftBlank(), 1.5);
        EXPECT_EQ(label->paperInfo()->rightBlank(), 1.5);
        EXPECT_TRUE(label->children_().isEmpty());
        // A new label works at DPI 100. ConsumableInfoIsHiddenWhilePrinting shows it at 300 while
        // printing.
        EXPECT_EQ(label->DPI(), 100);
    }
}

TEST_F(LabelTest, SizeKeysKeepTheLaidOutSizeAndTellTheCanvas)
{
    auto label = make();
    int willChange = 0;
    // Counts the runs of the block given to willChangedLabelWHHandler.
    label->willChangedLabelWHHandler([&] { ++willChange; });

    label->setLabelWidth(70);
    EXPECT_EQ(label->tranLabelWidth(), 70.0);
    EXPECT_EQ(willChange, 1);
    EXPECT_EQ(sizeNotes, 1);

    struct Case {
        double height;
        int blockRuns;
    };
    // Heights are set in turn: 40 to 8, 8 to 10, then 10 to 10.5. Only the last change runs the
    // block, yet every height change posts exactly one note.
    for (const Case &c : {Case{8, 0}, Case{10, 0}, Case{10.5, 1}}) {
        SCOPED_TRACE(c.height);
        willChange = 0;
        sizeNotes = 0;
        label->setLabelHeight(c.height);
        EXPECT_EQ(label->tranLabelHeight(), c.height);
        EXPECT_EQ(willChange, c.blockRuns);
        EXPECT_EQ(sizeNotes, 1);
    }
    willChange = 0;
    sizeNotes = 0;
    // Turning the label by 180 degrees counts as a size change, with one block run and one note.
    label->setIsRotate180(true);
    EXPECT_EQ(willChange, 1);
    EXPECT_EQ(sizeNotes, 1);
}

TEST_F(LabelTest, PrintAreaAndPdfFrames)
{
    // A horizontal label swaps its sides, so the 60 by 40 label lays out 40 wide and 60 tall. The
    // print area leaves 1 mm on each side.
    auto label = make(0, true);
    MenuHelper::shared().setEditLabel(label.get());
    EXPECT_EQ(label->trueLabelWidth(), 40.0);
    EXPECT_EQ(label->trueLabelHeight(), 60.0);
    EXPECT_EQ(label->printWidth(), 38.0);
    EXPECT_EQ(label->printHeight(), 58.0);
    EXPECT_EQ(label->printX(), 1.0);
    EXPECT_EQ(label->printY(), 1.0);

    // The probe with extra bits 0x200 is refitted to the print area when the size changes. The
    // plain probe is not.
    auto page = adopt(*label, QStringLiteral("1"), WdRect::rectWithX(5, 5, 5, 5), 0x200);
    auto text = adopt(*label, QStringLiteral("2"), WdRect::rectWithX(5, 5, 5, 5));
    label->setLabelHeight(50);
    // Height 50 on a horizontal label becomes the width, so the page becomes 50 - 2 by 60 - 2 at
    // (1, 1).
    EXPECT_TRUE(sameRect(page->tranRect(), 1, 1, 50 - 2, 60 - 2));
    // The model follows, so a later edit of the page keeps the fit.
    EXPECT_TRUE(sameRect(page->rect(), 1, 1, 50 - 2, 60 - 2));
    EXPECT_TRUE(sameRect(text->tranRect(), 5, 5, 5, 5));
}

TEST_F(LabelTest, GroupTextRecomputesGroupBoxesInOrder)
{
    auto label = make();
    MenuHelper::shared().setEditLabel(label.get());
    auto a = adopt(*label, "a", WdRect::rectWithX(1, 2, 3, 4));
    auto b = adopt(*label, "b", WdRect::rectWithX(10, 20, 5, 5));
    auto c = adopt(*label, "c", WdRect::rectWithX(7, 7, 1, 1));
    auto d = adopt(*label, "d", WdRect::rectWithX(0, 0, 1, 1));

    // A lone separator and an empty text both name no groups.
    for (const char *nothing : {";", ""}) {
        label->setGroup(QString::fromLatin1(nothing));
        EXPECT_FALSE(a->groupRect());
        EXPECT_FALSE(c->groupRect());
    }
    // Semicolons separate groups and commas separate members: a with b, c alone, and d in none. a
    // spans (1, 2)-(4, 6) and b spans (10, 20)-(15, 25), so their box starts at (1, 2) and is 14
    // by 23.
    label->setGroup(QStringLiteral("a,b;c"));
    EXPECT_TRUE(sameRect(a->groupRect(), 1, 2, 14, 23));
    EXPECT_TRUE(sameRect(b->tranGroupRect(), 1, 2, 14, 23));
    // groupRect and tranGroupRect are separate objects, and different members hold separate boxes.
    EXPECT_NE(a->groupRect(), a->tranGroupRect()); // two objects
    EXPECT_NE(a->groupRect(), b->groupRect());
    // b's position relative to the box is (10 - 1, 20 - 2).
    EXPECT_TRUE(sameRect(b->groupRelativeRect(), 9, 18, 5, 5));
    // A group of one gets its own rect as its box.
    EXPECT_TRUE(sameRect(c->groupRect(), 7, 7, 1, 1));
    EXPECT_FALSE(d->groupRect());

    // Locked members are left out of the box: the zero box, positions kept.
    a->setIsLocked(true);
    b->setIsLocked(true);
    label->setGroup(QStringLiteral("a,b"));
    EXPECT_TRUE(sameRect(a->groupRect(), 0, 0, 0, 0));
    EXPECT_TRUE(sameRect(b->groupRelativeRect(), 10, 20, 5, 5));
}

TEST_F(LabelTest, TopLayerHandlesLayerOrderRecordsAndRedraws)
{
    auto label = make();
    RedrawCounter view;
    label->setLabelContentView(&view);
    int sortCalls = 0, changed = 0;
    label->setChangeSortArrCallBack([&] { ++sortCalls; });
    label->didChangedLabelHandler([&](bool editing) {
        EXPECT_FALSE(editing);
        ++changed;
    });
    auto e1 = std::make_shared<ProbeElement>();
    auto e2 = std::make_shared<ProbeElement>();
    label->addChild(e1, true);
    label->addChild(e2, true);
    view.updates = 0;
    changed = 0;

    // An empty order leaves the children as they are, but it still calls the sort callback and
    // redraws.
    label->setSortArray({});
    EXPECT_EQ(label->children_().size(), 2); // unchanged
    EXPECT_EQ(sortCalls, 1);
    EXPECT_EQ(view.updates, 1);
    // A full order replaces the stacking order, front first.
    label->setSortArray({e2, e1});
    EXPECT_EQ(label->children_().first(), e2);
    EXPECT_EQ(view.updates, 2);

    label->setDataSheet(2);
    EXPECT_EQ(view.updates, 2); // the record count, no redraw here
    label->setNeedSave(true);
    label->setBorderDisplay(true);
    EXPECT_EQ(view.updates, 4);
    // Five changes are reported for the five calls since the reset: two sort arrays, the data
    // sheet, the save flag and border display. None of them is reported as editing.
    EXPECT_EQ(changed, 5);

    // Without an overlay view a redraw does nothing, not even its completion.
    label->setLabelContentView(nullptr);
    bool completed = false;
    label->reloadDraw([&] { completed = true; });
    EXPECT_FALSE(completed);
}

TEST_F(LabelTest, EditLabelWithValueIsUndoableOnlyInTheEditingCanvas)
{
    auto label = make();
    MenuHelper::shared().setEditLabel(label.get());
    // With no editor attached the edit is applied, but nothing undoable is recorded.
    label->editLabelWithValue(QStringLiteral("#ff0000"), QStringLiteral("borderColor"));
    EXPECT_EQ(label->borderColor(), std::optional<QString>(QStringLiteral("#ff0000")));
    label->undoManagerMain()->endEvent();
    EXPECT_FALSE(DzUndo::canUndo());

    FakeEditor editor;
    label->setLabelEditor(&editor);
    // Attaching an editor switches the edit mode to 2, and in that mode edits are recorded.
    EXPECT_EQ(label->editMode(), 2);
    label->editLabelWithValue(QStringLiteral("12"), QStringLiteral("labelWidth"));
    // The edit sets the model width and the laid-out width together, and undo restores both to 60.
    EXPECT_EQ(label->labelWidth(), 12.0);
    EXPECT_EQ(label->tranLabelWidth(), 12.0);
    label->undoManagerMain()->endEvent();
    DzUndo::undo();
    EXPECT_EQ(label->labelWidth(), 60.0);
    EXPECT_EQ(label->tranLabelWidth(), 60.0);
}

TEST_F(LabelTest, AdoptionSetsUpTheElementAndPlacesIt)
{
    auto label = make();
    auto first = std::make_shared<ProbeElement>();
    auto front = std::make_shared<ProbeElement>();
    label->addChild(first, true);
    label->addChild(front); // not "first child": goes to the front
    // A null child is ignored, which leaves two children.
    label->addChild(nullptr, true);
    ASSERT_EQ(label->children_().size(), 2);
    EXPECT_EQ(label->children_().first(), front);
    EXPECT_EQ(first->label(), label.get());
    // Adoption sets the child's label back-pointer and class type. It also resets the rect of a
    // child that has none, once.
    EXPECT_EQ(first->classType(), 0x1Eu);
    EXPECT_EQ(first->resetRectCalls, 1);

    auto placed = std::make_shared<ProbeElement>();
    placed->setRect(WdRect::rectWithX(0, 0, 1, 1));
    label->addChild(placed, true);
    EXPECT_EQ(placed->resetRectCalls, 0);

    // The element does not keep its label alive.
    label.reset();
    EXPECT_EQ(first->label(), nullptr);
}

TEST_F(LabelTest, ConsumableInfoIsHiddenWhilePrinting)
{
    auto label = make();
    label->setConsumableInfo(std::make_shared<ConsumableInfo>());
    EXPECT_TRUE(label->consumableInfo());
    // Printing raises the DPI to 300 and hides consumable info. Setting preview shows it again
    // while printing stays on.
    label->setIsPrinting(true);
    EXPECT_EQ(label->DPI(), 300);
    EXPECT_FALSE(label->consumableInfo());
    label->setPreview(true);
    EXPECT_TRUE(label->consumableInfo());
}
