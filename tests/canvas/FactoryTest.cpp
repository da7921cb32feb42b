/*
 * Checks how the label creates, adopts, deletes and selects elements. Each kind code with its
 * settings object must yield the matching element class. That element must be created, placed on
 * top, selected alone, tagged with a group id in a fixed range and recorded as one undo step.
 * Tests create through label->createChild, flush pending work with endEvent, and read the
 * fixture's posted notification names and history to see what was announced and recorded. Further
 * tests cover rejected input, text defaults, counter pages, attached borders, group id reuse,
 * deletion with undo and selection callbacks.
 */
#include "CanvasFixture.h"

#include "datasource/DzExcel.h"
#include "context/DzCache.h"
#include "document/file/DateTime.h"
#include "document/settings/SLAddress.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLCounter.h"
#include "document/settings/SLLine.h"
#include "document/settings/SLQRCode.h"
#include "document/settings/SLRectangle.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "document/settings/SLTime.h"
#include "elements/WdBorderObject.h"
#include "elements/WdCounter.h"
#include "elements/WdLine.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "elements/WdTime.h"
#include "materials/LogoModel.h"

#include <QDate>
#include <any>

namespace {

using FactoryTest = CanvasFixture;

// True only when id parses as a number, has exactly ten characters and lies between 2147493647 and
// 2157483647 inclusive; a missing id becomes empty text and fails.
bool inGroupIdRange(const std::optional<QString> &id)
{
    bool ok = false;
    const qint64 v = id.value_or(QString()).toLongLong(&ok);
    return ok && id->size() == 10 && v >= 2147493647LL && v <= 2157483647LL;
}

} // namespace

TEST_F(FactoryTest, EveryKindIsMadeFromItsSettingsSelectedOnTopAndUndoable)
{
    SLText text;
    SLCounter counter;
    SLTime time;
    SLBarcode barcode;
    SLQRCode code;
    SLLine line;
    SLRectangle shape;
    SLTable table;
    SLBorder border;
    SLAddress address;
    struct Case {
        quint64 kind;
        QVariant content;
        const char *className;
    };
    // Kind codes are single bits. The image kind takes its picture as text, while every other kind
    // takes its settings object wrapped as a QObject pointer.
    const QList<Case> cases = {
        {0x20, QVariant::fromValue<QObject *>(&text), "WdText"},
        {0x40, QVariant::fromValue<QObject *>(&barcode), "WdBarcode"},
        {0x80, QVariant::fromValue<QObject *>(&code), "WdQRCode"},
        {0x100, QVariant(QStringLiteral("iVBORw0KGgo=")), "WdImage"},
        {0x800, QVariant::fromValue<QObject *>(&line), "WdLine"},
        {0x1000, QVariant::fromValue<QObject *>(&shape), "WdRectangle"},
        {0x2000, QVariant::fromValue<QObject *>(&time), "WdTime"},
        {0x4000, QVariant::fromValue<QObject *>(&counter), "WdCounter"},
        {0x8000, QVariant::fromValue<QObject *>(&table), "WdTable"},
        {0x10000, QVariant::fromValue<QObject *>(&address), "WdAddress"},
        {0x20000, QVariant::fromValue<QObject *>(&border), "WdBorderObject"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.className);
        posted.clear();
        // Clearing history per case makes the undo count below refer to this creation alone.
        history().removeAllActions();
        const auto e = label->createChild(c.kind, c.content);
        endEvent();
        ASSERT_TRUE(e);
        EXPECT_STREQ(e->metaObject()->className(), c.className);
        EXPECT_TRUE(e->isCreated());
        EXPECT_TRUE(e->rect());
        EXPECT_EQ(label->children_().last(), e);
        EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{e}));
        EXPECT_TRUE(inGroupIdRange(e->groupID())) << e->groupID().value_or("none").toStdString();
        // Creation first clears the old selection and then announces the new one, in that order.
        EXPECT_EQ(posted, (QStringList{"SLDeselectAllChildrenNotic", "DidRevicedSelectChildNotification"}));
        EXPECT_EQ(history().undoStepCount(), 1);
        // Undo must both hide the element and drop it from the selection; redo is checked for the
        // created state.
        history().undo();
        EXPECT_FALSE(e->isCreated());
        EXPECT_FALSE(e->isSelected());
        EXPECT_TRUE(label->selectedChildren().isEmpty());
        history().redo();
        EXPECT_TRUE(e->isCreated());
    }
    // addChild puts an adopted element at the bottom.
    auto bottom = std::make_shared<WdText>();
    label->addChild(bottom);
    EXPECT_EQ(label->children_().first(), bottom);
}

TEST_F(FactoryTest, WrongSettingsOrUnknownKindMakesAndPostsNothing)
{
    SLBarcode barcode;
    SLText text;
    // Each pair is refused. Some give settings of another kind: barcode settings for a text, text
    // settings for a barcode or the 0x10000 kind. 0x200 and 0x3 are absent from the kinds above.
    // The table comes without settings.
    const QList<std::pair<quint64, QObject *>> cases = {
        {0x20, &barcode}, {0x40, &text}, {0x200, &text}, {0x10000, &text}, {0x3, &text}, {0x8000, nullptr},
    };
    for (const auto &[kind, settings] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_FALSE(label->createChild(kind, settings));
        EXPECT_TRUE(label->children_().isEmpty());
        EXPECT_TRUE(posted.isEmpty());
        endEvent();
        EXPECT_EQ(history().undoStepCount(), 0);
    }
}

TEST_F(FactoryTest, TextTakesItsSettingsRectangleOnlyWithALeftEdgeAndEndsEmpty)
{
    SLText settings;
    settings.setContent(QStringLiteral("Hello"));
    // A left edge of 0 counts as none, so the element keeps the default rectangle a fresh WdText
    // gets from resetRect.
    settings.setRect(WdRect::rectWithX(0, 5, 20, 8));
    const auto byDefault = label->createChild(0x20, &settings);
    WdText fresh;
    fresh.resetRect();
    ASSERT_TRUE(byDefault->rect() && fresh.rect());
    EXPECT_EQ(byDefault->rect()->bounds(), fresh.rect()->bounds());
    // The created text starts empty, while oldContent keeps the settings' content.
    EXPECT_EQ(qobject_cast<WdText *>(byDefault.get())->content(), QString());
    EXPECT_EQ(qobject_cast<WdText *>(byDefault.get())->oldContent(), QStringLiteral("Hello"));

    // With x = 3 the settings' rectangle is used for both the rectangle and its transformed copy.
    settings.setRect(WdRect::rectWithX(3, 5, 20, 8));
    const auto placed = label->createChild(0x20, &settings);
    EXPECT_EQ(placed->rect()->bounds(), QRectF(3, 5, 20, 8));
    EXPECT_EQ(placed->tranRect()->bounds(), QRectF(3, 5, 20, 8));

    // Kinds derived from texts keep their content.
    SLCounter counting;
    const auto counter = label->createChild(0x4000, &counting);
    // A counter's content starts at 1 instead of being emptied like a plain text.
    EXPECT_EQ(qobject_cast<WdCounter *>(counter.get())->content(), QStringLiteral("1"));
}

TEST_F(FactoryTest, CounterWithAnEarlierPageTakesTheLabelBackToIt)
{
    auto table = std::make_shared<DzExcel>();
    // Six sheet rows let the label jump to page 5 before the counter is created.
    table->setSheetRows({{"a"}, {"b"}, {"c"}, {"d"}, {"e"}, {"f"}});
    label->setExcel(table);
    label->checkMaxPage();
    label->jumpToPage(5, {});
    ASSERT_EQ(label->currentPageNumber(), 5);
    SLCounter settings;
    // A counter set to page 3, earlier than the current page, moves the label back to page 3.
    settings.setPage(QStringLiteral("3"));
    label->createChild(0x4000, &settings);
    EXPECT_EQ(label->currentPageNumber(), 3);
}

TEST_F(FactoryTest, AttachedBorderCoversTheLabelIsLockedAndScaledForSmallPrinters)
{
    auto record = std::make_shared<BorderObj>();
    record->frameUrl = QStringLiteral("http://example.invalid/frame.png"); // plain http: never fetched
    record->initialScale = QStringLiteral("2.5");
    record->frameType = 3;
    auto model = std::make_shared<LogoModel>();
    model->setBorderObj(record);
    SLBorder settings;
    settings.setLogoModel(model);
    settings.setIsAttachLabelEdge(true);

    // An attached border is locked and covers the label's true width and height from the origin.
    // It takes its item, scale (parsed from "2.5") and type from the border record, and its
    // content stays empty.
    const auto e = std::dynamic_pointer_cast<WdBorderObject>(label->createChild(0x20000, &settings));
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isLocked());
    EXPECT_EQ(e->rect()->bounds(), QRectF(0, 0, label->trueLabelWidth(), label->trueLabelHeight()));
    EXPECT_EQ(e->item(), record->frameUrl);
    EXPECT_DOUBLE_EQ(e->scale(), 2.5);
    EXPECT_EQ(e->type(), 3);
    EXPECT_FALSE(e->content());
    // fetchBorderPicture refuses both the http URL and a file URL.
    EXPECT_FALSE(label->fetchBorderPicture(e, *record->frameUrl));
    EXPECT_FALSE(label->fetchBorderPicture(e, QStringLiteral("file:///etc/passwd")));
}

TEST_F(FactoryTest, GroupIdsAreDrawnAgainWhileTheLabelOrClipboardUsesThem)
{
    SLLine settings;
    const auto first = label->createChild(0x800, &settings);
    first->setGroupID(QStringLiteral("2150000001"));
    label->setGroup(QStringLiteral("2150000002,2150000001;"));
    auto copy = std::make_shared<WdLine>();
    copy->setGroupID(QStringLiteral("2150000003"));
    // The clipboard copy's id counts as used too, through the temporary object stored under
    // SLPasteBoard.
    DzCache::addTempObject(std::any(QList<std::shared_ptr<WdRectObject>>{copy}), QStringLiteral("SLPasteBoard"));

    QStringList sequence = {"2150000001", "2150000002", "2150000003", "2150000004"};
    // The injected source hands out ids in order. 1 is taken by the first element, 2 by the
    // label's group text and 3 by the clipboard, so the new element must get the fourth. Resetting
    // the source and the cache afterwards keeps the injection out of other tests.
    WdHandleChildLabel::setGroupIDSource([&sequence] { return sequence.takeFirst(); });
    const auto second = label->createChild(0x800, &settings);
    WdHandleChildLabel::setGroupIDSource({});
    DzCache::cleanAllTempObjects();
    EXPECT_EQ(second->groupID(), QStringLiteral("2150000004"));
}

TEST_F(FactoryTest, DeleteKeepsElementsForUndoAndSelectsTheFirstLiveOne)
{
    SLLine line;
    SLRectangle shape;
    SLTable tableSettings;
    // Creation order puts the table at position 0, then a, b and c.
    const auto table = label->createChild(0x8000, &tableSettings);
    const auto a = label->createChild(0x800, &line);
    const auto b = label->createChild(0x1000, &shape);
    const auto c = label->createChild(0x800, &line);
    endEvent();
    history().removeAllActions();

    label->deselectAllChildren();
    label->selectChild(table, false);
    label->selectChild(b, false);
    posted.clear();
    postedObjects.clear();
    // Deleting keeps all four entries, marks table and b as not created, and selects a as the
    // first live element. The row and column reload notice comes before the selection notice.
    label->deleteSelectedChildren();
    endEvent();
    EXPECT_EQ(label->children_().size(), 4);
    EXPECT_FALSE(table->isCreated());
    EXPECT_FALSE(b->isCreated());
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{a}));
    EXPECT_EQ(posted, (QStringList{"SLReloadRowColumCountNotic", "DidRevicedSelectChildNotification"}));
    EXPECT_EQ(postedObjects.last(), a.get());

    // The deleted table sits at position 0: index 1 counts live elements only.
    label->deselectAllChildren();
    // Live elements are a and c, so index 1 picks c; index 2 is past them and still leaves one
    // element selected.
    label->selectChildAtIndex(1);
    EXPECT_EQ(label->selectedChildren(), (QList<std::shared_ptr<WdRectObject>>{c}));
    label->selectChildAtIndex(2);
    EXPECT_EQ(label->selectedChildren().size(), 1);

    label->selectChild(a, false);
    posted.clear();
    // Adding a to the selected c deletes the last two live elements, and the label reports that
    // all are gone.
    label->deleteSelectedChildren();
    endEvent();
    EXPECT_TRUE(label->selectedChildren().isEmpty());
    EXPECT_TRUE(posted.contains("SLDeleteAllNotic"));

    // Each delete is one undo step, undone newest first.
    history().undo();
    EXPECT_TRUE(a->isCreated());
    EXPECT_TRUE(c->isCreated());
    history().undo();
    EXPECT_TRUE(table->isCreated());
    EXPECT_TRUE(b->isCreated());
}

TEST_F(FactoryTest, SelectingAgainPostsNothingButStillAsksForTheChangedBlock)
{
    SLLine line;
    const auto e = label->createChild(0x800, &line);
    int changed = 0;
    // The handler counts change callbacks; selecting the already selected new element posts no
    // notification yet still calls it once.
    label->didChangedLabelHandler([&changed](bool) { ++changed; });
    posted.clear();
    label->selectChild(e);
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(changed, 1);

    // While printing, deselecting still works but the change callback is not called.
    label->setIsPrinting(true);
    label->deselectChild(e.get());
    EXPECT_TRUE(label->selectedChildren().isEmpty());
    EXPECT_EQ(changed, 1);
    label->setIsPrinting(false);
}

TEST_F(FactoryTest, DateElementShowsPrintsAndSavesTodaysDate)
{
    SLTime settings; // as the side bar hands it over: no pattern chosen yet
    const auto e = std::dynamic_pointer_cast<WdTime>(
        label->createChild(0x2000, QVariant::fromValue<QObject *>(&settings)));
    endEvent();
    ASSERT_TRUE(e);
    // Empty formats are replaced with defaults, so today's date, formatted with the element's own
    // pattern, must begin the drawn text.
    ASSERT_TRUE(e->dateFormat() && !e->dateFormat()->isEmpty());
    ASSERT_TRUE(e->timeFormat() && !e->timeFormat()->isEmpty());
    const QString today = QDate::currentDate().toString(*e->dateFormat());
    EXPECT_TRUE(e->drawContent().startsWith(today)) << e->drawContent().toStdString();
    // The saved record must hold the same content as the element.
    const auto record = std::dynamic_pointer_cast<Records::DateTime>(e->info());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->content.value_or(QString()), e->content().value_or(QString()));
    EXPECT_TRUE(record->content.value_or(QString()).startsWith(today));
}
