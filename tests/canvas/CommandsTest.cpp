/*
 * Tests the canvas commands on a 50 × 30 label. They cover copy and paste through the in-app paste
 * board and the desktop clipboard, refusal of bad clipboard payloads, alignment and nudges against
 * the printable area, and table merge, split, row deletion and insertion. The fixture gives each
 * test a fresh label, with a bare QObject as its editor whose dynamic properties editMode and
 * isMultiple the tests set and check. It also empties the paste board and the clipboard, and
 * records any picture posted for insertion. Results are counted over live children, and undo
 * counts are checked after endEvent closes the event.
 */
#include "CanvasFixture.h"

#include "canvas/CanvasCommands.h"
#include "label/LabelFileWriter.h"
#include "context/DzCache.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "elements/PictureDecoder.h"
#include "elements/WdRectangle.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtEndian>
#include <zlib.h>

namespace {

// A 50 × 30 mm label (printable area x 1–49, y 1–29) being edited.
class CommandsTest : public CanvasFixture {
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        label = WdLabel::initWithName(QStringLiteral("A"), QStringLiteral("S"), 50, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        editor.setProperty("editMode", 2);
        editor.setProperty("isMultiple", false);
        label->setLabelEditor(&editor);
        // Storing an empty ElementGroups under the paste-board key forgets a copy made by an
        // earlier test, and clearing the clipboard does the same for the desktop side.
        DzCache::addTempObject(CanvasCommands::ElementGroups(), QStringLiteral("SLPasteBoard"));
        QGuiApplication::clipboard()->clear();
        // A pasted picture adds no element but is posted; keeping its image lets a test tell
        // whether a picture paste happened.
        NotificationCenter::shared().addObserver(&owner, QStringLiteral("SLInsertPasteboardImageNotic"),
                                                 [this](const Notification &n) {
                                                     pastedImage = n.userInfo.value(QStringLiteral("image")).value<QImage>();
                                                 });
    }
    void TearDown() override
    {
        // Detaches the editor member from the label before teardown, so the label keeps no pointer
        // to a QObject destroyed with the fixture.
        label->setLabelEditor(nullptr);
        CanvasFixture::TearDown();
    }
    std::shared_ptr<WdRectObject> box(QRectF r, WdLabel *into = nullptr)
    {
        SLRectangle settings;
        auto e = (into ? into : label.get())->createChild(0x1000, &settings);
        e->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), r.height()));
        return e;
    }
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        label->deselectAllChildren();
        for (const auto &e : elements)
            label->selectChild(e, false);
    }
    // Deleted or undone elements can stay in children_ with isCreated false. Filtering them leaves
    // the elements a user sees.
    QList<std::shared_ptr<WdRectObject>> live(const WdLabel &l) const
    {
        QList<std::shared_ptr<WdRectObject>> out;
        for (const auto &e : l.children_())
            if (e && e->isCreated())
                out.append(e);
        return out;
    }
    void setClipboard(const QString &type, const QByteArray &bytes)
    {
        auto *data = new QMimeData;
        data->setData(type, bytes);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    // Builds a solid red picture of the given size, encoded as PNG in memory, so a pasted
    // picture's decoded size shows which one arrived.
    static QByteArray pngOf(QSize size)
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QObject editor;
    QImage pastedImage;
};

} // namespace

TEST_F(CommandsTest, PastesLandOffsetFromTheOriginalAndComeSelected)
{
    // A paste once landed at the printable origin, often right on the
    // original, with nothing selected.
    auto e = box({10, 10, 8, 4});
    select({e});
    CanvasCommands::copySelectedChildren(*label);
    // Each paste of the same copy lands one step further: 10 + 3 = 13, then 14, then 15. Each
    // paste also selects only the new element and sets isMultiple back to false.
    for (double at : {13.0, 14.0, 15.0}) {
        SCOPED_TRACE(at);
        editor.setProperty("isMultiple", true);
        CanvasCommands::pasteSelectedChildren(*label);
        endEvent();
        const auto pasted = live(*label).last();
        EXPECT_EQ(pasted->rect()->bounds(), QRectF(at, at, 8, 4));
        EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{pasted}));
        EXPECT_FALSE(editor.property("isMultiple").toBool());
    }
    // The original never moves; three pastes give four live elements, and one undo takes back only
    // the last paste.
    EXPECT_EQ(e->rect()->bounds(), QRectF(10, 10, 8, 4));
    EXPECT_EQ(live(*label).size(), 4);
    history().undo();
    EXPECT_EQ(live(*label).size(), 3);
    // At the printable area's far edge a copy stays put in that direction only.
    auto edge = box({40, 10, 9, 4});
    select({edge});
    CanvasCommands::copySelectedChildren(*label);
    CanvasCommands::pasteSelectedChildren(*label);
    endEvent();
    EXPECT_EQ(live(*label).last()->rect()->bounds(), QRectF(40, 13, 9, 4));
}

TEST_F(CommandsTest, AGroupIsCopiedWholeWithFreshIdsAndPastesUngroupedElsewhere)
{
    auto a = box({5, 5, 5, 5});
    auto b = box({20, 5, 5, 5});
    select({a, b});
    // Once a and b are grouped, selecting a alone is enough for the copy to take both.
    label->groupSelectedChildren();
    select({a});
    endEvent();
    // Clearing the undo stack leaves the paste as the only step counted below.
    history().removeAllActions();
    const QString before = label->group().value_or(QString());
    CanvasCommands::copySelectedChildren(*label);
    CanvasCommands::pasteSelectedChildren(*label);
    endEvent();
    const auto all = live(*label);
    ASSERT_EQ(all.size(), 4);
    // The pasted pair are the last two live children, and each gets a group id different from its
    // original's.
    const QString id1 = *all[2]->groupID(), id2 = *all[3]->groupID();
    EXPECT_NE(id1, *a->groupID());
    EXPECT_NE(id2, *b->groupID());
    // The label's group text gains one entry for the pasted pair, their ids joined by a comma and
    // ended by a semicolon, after what it held before.
    EXPECT_EQ(label->group(), before + id1 + "," + id2 + ";");
    // The pasted group comes selected, as a click on it would select it.
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{all[2], all[3]}));
    EXPECT_FALSE(editor.property("isMultiple").toBool());
    // One undo restores the whole paste, group text included.
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(label->group(), before);
    EXPECT_EQ(live(*label).size(), 2);

    // In another label the pair pastes as two plain elements: its group text stays empty, yet both
    // come selected.
    auto other = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(other.get());
    CanvasCommands::pasteSelectedChildren(*other);
    other->undoManagerMain()->endEvent();
    EXPECT_EQ(live(*other).size(), 2);
    EXPECT_TRUE(other->group().value_or(QString()).isEmpty());
    EXPECT_EQ(other->selectedChildren().size(), 2);
    MenuHelper::shared().setEditLabel(label.get());
}

TEST_F(CommandsTest, APasteOfManyTellsTheRulersTheBoxOfTheWholePastedSelection)
{
    auto a = box({5, 5, 5, 5});
    auto b = box({20, 8, 6, 4});
    auto c = box({30, 12, 4, 9});
    select({a, b, c});
    CanvasCommands::copySelectedChildren(*label);
    endEvent();
    // The observer counts move notices and keeps the last one's rect. It is removed right after
    // the paste so later notices cannot overwrite it.
    int notices = 0;
    QRectF told;
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("SLDidMovedObjectNotic"),
                                             [&](const Notification &n) {
                                                 ++notices;
                                                 told = n.userInfo.value(QStringLiteral("object")).value<WdRectPtr>()->bounds();
                                             });
    CanvasCommands::pasteSelectedChildren(*label);
    NotificationCenter::shared().removeObserver(&owner);
    endEvent();
    const auto all = live(*label);
    ASSERT_EQ(all.size(), 6);
    const QList<std::shared_ptr<WdRectObject>> pasted = all.mid(3);
    EXPECT_EQ(label->selectedChildren(), pasted);
    for (const auto &e : pasted)
        EXPECT_TRUE(e->isSelected());
    // What the rulers were told last is the box of everything pasted.
    ASSERT_GE(notices, 1);
    // Uniting the initial null QRectF with the first bounds yields those bounds, so the loop gives
    // the box around all three pasted elements.
    QRectF expected;
    for (const auto &e : pasted)
        expected |= e->rect()->bounds();
    EXPECT_EQ(told, expected);
}

TEST_F(CommandsTest, TheDesktopClipboardCarriesElementsTextAndAPicture)
{
    SLText settings;
    auto text = label->createChild(0x20, &settings);
    text->setValueForKey(QStringLiteral("Hello"), QStringLiteral("content"));
    text->setRect(WdRect::rectWithX(5, 5, 20, 6));
    select({text});
    // The copy fills the desktop clipboard with plain text, a PNG and the serialized elements
    // under their own MIME type.
    CanvasCommands::copySelectedChildren(*label);

    // What any program reads: plain text and a PNG.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Hello"));
    EXPECT_FALSE(QImage::fromData(data->data(QStringLiteral("image/png")), "PNG").isNull());
    const QByteArray payload = data->data(QString::fromLatin1(CanvasCommands::kElementsMimeType));
    ASSERT_FALSE(payload.isEmpty());

    // After a restart only the desktop clipboard knows the elements.
    DzCache::addTempObject(CanvasCommands::ElementGroups(), QStringLiteral("SLPasteBoard"));
    setClipboard(QString::fromLatin1(CanvasCommands::kElementsMimeType), payload);
    auto second = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(second.get());
    CanvasCommands::pasteSelectedChildren(*second);
    const auto pasted = live(*second);
    ASSERT_EQ(pasted.size(), 1);
    auto *copy = qobject_cast<WdText *>(pasted.first().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->content(), QStringLiteral("Hello"));
    EXPECT_EQ(copy->rect()->bounds().size(), QSizeF(20, 6));
    // No picture was on the clipboard, so nothing was posted. The pasted text keeps its content
    // and its 20 × 6 size in the new label.
    EXPECT_TRUE(pastedImage.isNull());
    MenuHelper::shared().setEditLabel(label.get());
}

TEST_F(CommandsTest, TheDesktopClipboardKeepsWhereElementsWereCopiedWhilePastesMoveOn)
{
    auto e = box({10, 10, 8, 4});
    select({e});
    CanvasCommands::copySelectedChildren(*label);
    // The two pastes land at 13, 13 and then 14, 14.
    for (int i = 0; i < 2; ++i)
        CanvasCommands::pasteSelectedChildren(*label);
    endEvent();
    EXPECT_EQ(live(*label).last()->rect()->bounds(), QRectF(14, 14, 8, 4));
    // What another program (or this one after a restart) reads is the copy
    // as it was made, not moved on by the pastes since.
    const QByteArray payload =
        QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(CanvasCommands::kElementsMimeType));
    DzCache::addTempObject(CanvasCommands::ElementGroups(), QStringLiteral("SLPasteBoard"));
    setClipboard(QString::fromLatin1(CanvasCommands::kElementsMimeType), payload);
    auto second = WdLabel::initWithName(QStringLiteral("B"), QStringLiteral("S"), 50, 30, 0, 0, false);
    MenuHelper::shared().setEditLabel(second.get());
    CanvasCommands::pasteSelectedChildren(*second);
    ASSERT_EQ(live(*second).size(), 1);
    // The payload still holds the element at 10, 10, so pasting it lands at 13, 13, as a first
    // paste would.
    EXPECT_EQ(live(*second).first()->rect()->bounds(), QRectF(13, 13, 8, 4));
    MenuHelper::shared().setEditLabel(label.get());
}

TEST_F(CommandsTest, APictureFromAnotherProgramWinsAndBadPayloadsPasteNothing)
{
    auto e = box({10, 10, 5, 5});
    select({e});
    CanvasCommands::copySelectedChildren(*label);
    // A PNG placed on the clipboard after the in-app copy takes precedence: the paste posts a 4 ×
    // 3 picture and adds no element.
    setClipboard(QStringLiteral("image/png"), pngOf({4, 3}));
    CanvasCommands::pasteSelectedChildren(*label);
    EXPECT_EQ(pastedImage.size(), QSize(4, 3));
    EXPECT_EQ(live(*label).size(), 1);

    // A 100,000-element payload of our type.
    auto big = WdLabel::initWithName(QStringLiteral("X"), QStringLiteral("S"), 50, 30, 0, 0, false);
    for (int i = 0; i < 100000; ++i) {
        auto r = std::make_shared<WdRectangle>();
        r->setRect(WdRect::rectWithX(1, 1, 2, 2));
        big->addChild(r, true);
        r->setIsCreated(true);
    }
    // The 100,000-element label is serialized as document text for the payload, then released
    // before the cases run.
    const QByteArray bigPayload = LabelFileWriter::documentText(*big).toUtf8();
    big.reset();
    // A PNG whose header claims 16384 × 16384 pixels (1 GB), with a good
    // checksum, and a truncated PNG.
    QByteArray huge = pngOf({1, 1});
    // In the PNG layout the IHDR width and height are the 8 bytes at offset 16. The chunk's CRC
    // covers the chunk type and its 13 data bytes from offset 12, 17 bytes in all. It is
    // recomputed and stored big-endian at offset 29, so the header passes its checksum.
    huge.replace(16, 8, QByteArray::fromHex("0000400000004000"));
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(huge.constData() + 12), 17));
    huge.replace(29, 4, QByteArray(reinterpret_cast<const char *>(&crc), 4));
    qToBigEndian(crc, huge.data() + 29);
    // Keeps only the first 60 bytes of a 40 × 40 PNG.
    const QByteArray truncated = pngOf({40, 40}).left(60);
    struct Case {
        const char *name;
        QString type;
        QByteArray bytes;
    };
    const QList<Case> cases = {
        {"broken xml", QString::fromLatin1(CanvasCommands::kElementsMimeType), "<KVLabel><broken"},
        {"100,000 elements", QString::fromLatin1(CanvasCommands::kElementsMimeType), bigPayload},
        {"huge picture", QStringLiteral("image/png"), huge},
        {"truncated picture", QStringLiteral("image/png"), truncated},
        {"more bytes than a picture may have", QStringLiteral("image/png"),
         pngOf({1, 1}) + QByteArray(PictureDecoder::kMaxBytes, '\0')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded picture and the paste board are reset for each case, so only the clipboard
        // could produce something. Each case must leave the single live element and post no
        // picture.
        pastedImage = QImage();
        DzCache::addTempObject(CanvasCommands::ElementGroups(), QStringLiteral("SLPasteBoard"));
        setClipboard(c.type, c.bytes);
        CanvasCommands::pasteSelectedChildren(*label);
        EXPECT_EQ(live(*label).size(), 1);
        EXPECT_TRUE(pastedImage.isNull());
    }
}

TEST_F(CommandsTest, ALockedLabelRefusesPaste)
{
    auto e = box({10, 10, 5, 5});
    select({e});
    CanvasCommands::copySelectedChildren(*label);
    label->setIsLocked(true);
    // The label is locked, so the paste adds nothing and the lock stays set.
    CanvasCommands::pasteSelectedChildren(*label);
    EXPECT_EQ(live(*label).size(), 1);
    EXPECT_TRUE(label->isLocked());
}

TEST_F(CommandsTest, AlignmentsAndDistributionOnAFiftyByThirtyLabel)
{
    struct Case {
        const char *name;
        void (*command)(WdLabel &);
        QRectF start;
        QRectF expected;
    };
    // With the printable area x 1–49, y 1–29, a 10 × 6 box aligns right at 49 − 10 = 39, centre at
    // (50 − 10) / 2 = 20, bottom at 29 − 6 = 23 and left at 1. A nudge of 1 happens only if the
    // box stays inside: 1.5 − 1 = 0.5 and 23 + 1 + 6 = 30 fall outside, so both boxes stay put.
    const QList<Case> cases = {
        {"right", CanvasCommands::aligneLabelHorAlignmentRight, {5, 5, 10, 6}, {39, 5, 10, 6}},
        {"centre", CanvasCommands::aligneLabelHorAlignmentCenter, {5, 5, 10, 6}, {20, 5, 10, 6}},
        {"bottom", CanvasCommands::aligneLabelVerAlignmentBottom, {5, 5, 10, 6}, {5, 23, 10, 6}},
        {"left", CanvasCommands::aligneLabelHorAlignmentLeft, {5, 5, 10, 6}, {1, 5, 10, 6}},
        {"nudge left at 1.5 stays", CanvasCommands::moveLeft, {1.5, 5, 10, 6}, {1.5, 5, 10, 6}},
        {"nudge right", CanvasCommands::moveRight, {5, 5, 10, 6}, {6, 5, 10, 6}},
        {"nudge down at the bottom stays", CanvasCommands::moveDown, {5, 23, 10, 6}, {5, 23, 10, 6}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the children gives each case a label holding only its own box.
        label->setChildren({});
        auto e = box(c.start);
        select({e});
        c.command(*label);
        endEvent();
        EXPECT_EQ(e->rect()->bounds(), c.expected);
    }

    // Locked elements are not aligned.
    label->setChildren({});
    auto locked = box({5, 5, 10, 6});
    locked->setIsLocked(true);
    select({locked});
    CanvasCommands::aligneLabelHorAlignmentRight(*label);
    EXPECT_EQ(locked->rect()->bounds(), QRectF(5, 5, 10, 6));

    label->setChildren({});
    // The outer boxes span 0–10 and 40–50, leaving 50 − 30 = 20 of free width, so two equal gaps
    // of 10 put inner at x 20. The selection is given in reverse x order.
    auto left = box({0, 5, 10, 5});
    auto inner = box({30, 5, 10, 5});
    auto right = box({40, 5, 10, 5});
    select({right, inner, left});
    endEvent();
    // Clearing the undo stack lets the distribution be counted as one step.
    history().removeAllActions();
    CanvasCommands::distributeHorizontal(*label);
    endEvent();
    EXPECT_EQ(inner->rect()->x(), 20);
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(inner->rect()->x(), 30);
}

// A nudge moves the whole selection in one undo step and measures the
// selection once, whatever its size: Select All and an arrow key on a
// large label cost in proportion to the label.
TEST_F(CommandsTest, ANudgeIsOneUndoStepThatMeasuresTheSelectionOnce)
{
    QList<std::shared_ptr<WdRectObject>> boxes;
    // Forty boxes in 8 columns and 5 rows at a pitch of 5 from 2, so box 9 sits at x 2 + 1 × 5 =
    // 7. The unselected box at 40, 20 must not move.
    for (int i = 0; i < 40; ++i)
        boxes << box({2.0 + i % 8 * 5, 2.0 + i / 8 * 5, 4, 4});
    auto outside = box({40, 20, 4, 4});
    select(boxes);
    endEvent();
    history().removeAllActions();
    int measured = 0, told = 0;
    NotificationCenter::shared().addObserver(&owner, QStringLiteral("SLDidMovedObjectNotic"),
                                             [&](const Notification &) { ++measured; });
    label->didChangedLabelHandler([&](bool) { ++told; });
    CanvasCommands::moveRight(*label);
    endEvent();
    // The handler is cleared so the lambda holding the local counter is not called after the test
    // returns.
    label->didChangedLabelHandler({});
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(told, 1) << "the document page is told once";
    EXPECT_EQ(history().undoStepCount(), 1);
    for (int i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->rect()->x(), 3.0 + i % 8 * 5) << i;
    EXPECT_EQ(outside->rect()->x(), 40);
    history().undo();
    for (int i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->rect()->x(), 2.0 + i % 8 * 5) << i;
    history().redo();
    // For the last box, 39 % 8 = 7, so redo puts it at 3 + 35 = 38.
    EXPECT_EQ(boxes.last()->rect()->x(), 3.0 + 39 % 8 * 5);
}

TEST_F(CommandsTest, MultiSelectionNudgesAsABlockOrNotAtAll)
{
    auto a = box({2, 5, 5, 5});
    auto b = box({20, 5, 5, 5});
    editor.setProperty("isMultiple", true);
    select({a, b});
    for (const auto &e : {a, b}) {
        // Both boxes share a container rect from x 2 to 25 and hold relative rects inside it, so
        // they move as that block.
        e->setTranContainerRect(WdRect::rectWithX(2, 5, 23, 5));
        e->setRelativeRect(WdRect::rectWithX(e->rect()->x() - 2, 0, 5, 5));
    }
    CanvasCommands::moveLeft(*label);
    // The first nudge takes the block's left from 2 to 1. The second would put a at 0, left of the
    // printable edge, so neither box moves and their spacing is kept.
    EXPECT_EQ(a->rect()->x(), 1);
    EXPECT_EQ(b->rect()->x(), 19);
    CanvasCommands::moveLeft(*label);
    EXPECT_EQ(a->rect()->x(), 1);
    EXPECT_EQ(b->rect()->x(), 19);
}

TEST_F(CommandsTest, TableMergeSplitDeleteAndInsertEachUndoInOneStep)
{
    SLTable settings;
    settings.setRows(4);
    settings.setCols(3);
    auto element = label->createChild(0x8000, &settings);
    auto *table = qobject_cast<WdTable *>(element.get());
    // Cells are cast to WdRectObject so they can be passed to select.
    const auto cell = [&](int r, int c) { return std::static_pointer_cast<WdRectObject>(table->cellWithRow(r, c)); };
    endEvent();
    history().removeAllActions();

    // Merge (1,1) with (2,2).
    table->setGroup(QStringLiteral("1,1,1,2;2,3,3,3"));
    endEvent();
    history().removeAllActions();
    select({cell(1, 1), cell(2, 2)});
    bool together = false, split = false;
    CanvasCommands::checkCellTogether(*label, &together, &split);
    EXPECT_TRUE(together);
    EXPECT_FALSE(split);
    CanvasCommands::editCellTogether(*label);
    endEvent();
    // The new area (1,1)–(2,2) absorbs the row 1 merge it covers and is written after the kept
    // entry, and only its top-left cell stays selected.
    EXPECT_EQ(table->group(), QStringLiteral("2,3,3,3;1,1,2,2"));
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{cell(1, 1)}));
    together = split = false;
    CanvasCommands::checkCellTogether(*label, &together, &split);
    EXPECT_TRUE(split);
    history().undo();
    EXPECT_EQ(table->group(), QStringLiteral("1,1,1,2;2,3,3,3"));

    // Deleting row 2 inside a merge over rows 1-3 removes all three rows.
    table->setGroup(QStringLiteral("1,1,3,1"));
    endEvent();
    history().removeAllActions();
    select({cell(2, 2)});
    CanvasCommands::deleteSelectedTableRows(*label);
    endEvent();
    EXPECT_EQ(table->rows(), 1);
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_EQ(table->rows(), 4);
    EXPECT_EQ(table->group(), QStringLiteral("1,1,3,1"));

    // Deleting every row hides the table; one undo brings it back whole.
    table->setGroup(QString());
    endEvent();
    history().removeAllActions();
    // Deleting all four rows hides the table element rather than leaving it with no rows, and
    // takes it out of the selection.
    select({cell(1, 1), cell(2, 1), cell(3, 1), cell(4, 1)});
    CanvasCommands::deleteSelectedTableRows(*label);
    endEvent();
    EXPECT_FALSE(element->isCreated());
    EXPECT_FALSE(label->selectedChildren().contains(element));
    EXPECT_EQ(history().undoStepCount(), 1);
    history().undo();
    EXPECT_TRUE(element->isCreated());
    EXPECT_EQ(table->rows(), 4);

    // Inserting above row 1 moves the cell to row 2.
    table->setGroup(QString());
    endEvent();
    auto first = table->cellWithRow(1, 1);
    select({std::static_pointer_cast<WdRectObject>(first)});
    // Inserting above moves the same cell object down, so row() now reports 2 and the table has 5
    // rows.
    CanvasCommands::addTableRowsAbove(*label);
    endEvent();
    EXPECT_EQ(table->rows(), 5);
    EXPECT_EQ(first->row(), 2);
    history().undo();
    EXPECT_EQ(table->rows(), 4);
}
