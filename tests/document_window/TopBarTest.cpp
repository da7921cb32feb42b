/*
 * These tests build a top bar beside a label editor on one window and drive the bar's buttons and
 * popovers the way a user does: the zoom list, save, undo and redo, the align and arrange lists,
 * printer fitting, usage tags, the data buttons and the dark theme. The fixture gives the label
 * two rectangles, empties its undo history and collects every tag the bar reports and every
 * arrange code it hands on. The label is also set on the shared MenuHelper, so each test runs
 * against it, and TearDown clears that shared state again.
 */
#include "document_window/topbar/SLTopBarView.h"
#include "document_window/topbar/TopBarPopovers.h"

#include "canvas/widgets/WdLabelEditor.h"
#include "context/MenuHelper.h"
#include "document/DzUndo.h"
#include "label/WdLabel.h"
#include "document/WdRectObject.h"
#include "document/settings/SLRectangle.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "printer/Product.h"
#include "support/UiTest.h"
#include "datasource/DzExcel.h"
#include "ui/COLWindowHelper.h"
#include "ui/Popover.h"
#include "ui/UsageTag.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <QAbstractButton>
#include <QDialog>
#include <QTimer>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The bar's callbacks append to `tags` and `sortCodes`, so a test reads what a click reported by
// comparing those lists.
class TopBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The shared MenuHelper points at this label for the whole test; TearDown sets it back to
        // null before the label is destroyed.
        label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 50, 30, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
        window.resize(1000, 600);
        editor = new WdLabelEditor(&window);
        editor->setEditMode(2);
        editor->setGeometry(0, 48, 1000, 552);
        editor->setLabel(label.get());
        bar = new SLTopBarView([this](int tag) { tags << tag; }, &window);
        bar->setGeometry(0, 0, 1000, 48);
        bar->setLabelEditor(editor);
        bar->setSortLayerCallBack([this](int code) { sortCodes << code; });
        window.show();
        // Waiting until the window is exposed, up to TestEnv::kPatienceMs, means clicks and grabs
        // land on widgets that are already laid out and drawn.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        SLRectangle shape;
        // Both rectangles come from the same SLRectangle settings; first sits at x 5 and second at
        // x 20, so aligning second's left edge to first's moves it from 20 to 5.
        first = label->createChild(0x1000, &shape);
        first->setRect(WdRect::rectWithX(5, 5, 10, 6));
        second = label->createChild(0x1000, &shape);
        second->setRect(WdRect::rectWithX(20, 12, 10, 6));
        // Deselecting, ending the open event and removing every action leaves no selection and
        // nothing to undo, which the undo and redo checks depend on.
        label->deselectAllChildren();
        history().endEvent();
        history().removeAllActions();
    }
    void TearDown() override
    {
        // Clearing the shared device and edit label keeps the next test from finding this label
        // once the fixture has destroyed it.
        MenuHelper::shared().setConnectDevice(nullptr);
        MenuHelper::shared().setEditLabel(nullptr);
    }
    UndoManager &history() { return *label->undoManagerMain(); }
    // A click on row `row` of a popover list.
    static void clickRow(PopoverRows *rows, int row)
    {
        // rowRect is in the rows widget's own coordinates, so its centre can be passed to
        // mouseClick on that widget unchanged.
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(row).center());
    }

    // Members are destroyed in reverse order, so the window, and with it the editor and bar that
    // point at the label, goes before `label` does.
    std::unique_ptr<WdLabel> label;
    QWidget window;
    // `editor` and `bar` are children of `window`, which deletes them; the fixture only keeps the
    // pointers.
    WdLabelEditor *editor;
    SLTopBarView *bar;
    std::shared_ptr<WdRectObject> first, second;
    QList<int> tags, sortCodes;
};

} // namespace

TEST_F(TopBarTest, ZoomTextAndStepMarks)
{
    struct Case {
        double factor;
        const char *text;
        int marked;
    };
    // 1.374 shows 137% and marks no step (-1); 0.1 and 1.0 are exact steps, at list index 0 and 3.
    for (const Case &c : QList<Case>{{1.374, "137%", -1}, {0.1, "10%", 0}, {1.0, "100%", 3}}) {
        SCOPED_TRACE(c.text);
        bar->reloadWithScalTime(c.factor);
        EXPECT_EQ(bar->sizelabel()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(bar->reSizeVC()->markedIndex(), c.marked);
    }

    QTest::mouseClick(bar->sizebtnBtn(), Qt::LeftButton);
    ASSERT_TRUE(bar->reSizePopover()->isVisible());
    // The arrow image name changes while the list is open and changes back once it closes.
    EXPECT_EQ(bar->downImageName(), QStringLiteral("上三角"));
    clickRow(bar->reSizeVC()->tableView(), 5);
    EXPECT_FALSE(bar->reSizePopover()->isVisible());
    EXPECT_EQ(bar->sizelabel()->text(), QStringLiteral("200%"));
    // Row 5 is the 200% step: choosing it sets the editor's scale to 2.0, the label text and the
    // marked row together.
    EXPECT_EQ(editor->scaleTimes(), 2.0);
    EXPECT_EQ(bar->reSizeVC()->markedIndex(), 5);

    // Zoomed elsewhere, then the list opened and closed without a choice: the zoom stays.
    editor->setScaleTimes(1.3);
    QTest::mouseClick(bar->sizebtnBtn(), Qt::LeftButton);
    bar->reSizePopover()->close();
    EXPECT_EQ(editor->scaleTimes(), 1.3);
    EXPECT_EQ(bar->downImageName(), QStringLiteral("下三角"));
    // The step chosen last acts again.
    QTest::mouseClick(bar->sizebtnBtn(), Qt::LeftButton);
    // Row 5 is already marked here, yet choosing it again still sets the scale back to 2.0 from
    // 1.3.
    clickRow(bar->reSizeVC()->tableView(), 5);
    EXPECT_EQ(editor->scaleTimes(), 2.0);
}

TEST_F(TopBarTest, SaveUndoAndRedoFollowTheHistory)
{
    EXPECT_FALSE(bar->undoBtn()->isEnabled());
    // Redo starts dimmed, with its icon drawn at half opacity.
    EXPECT_EQ(SLTopBarView::iconAlpha(bar->redoBtn()), 0.5);
    bar->reloadSaveStatus();
    // setValueWithUndo records the move on the history, and endEvent closes it as one step, so a
    // single undo takes x back from 6 to 5.
    first->setValueWithUndo(QVariant::fromValue(WdRect::rectWithX(6, 5, 10, 6)), QStringLiteral("rect"));
    history().endEvent();
    EXPECT_TRUE(bar->saveBtn()->isEnabled());
    EXPECT_TRUE(bar->undoBtn()->isEnabled());
    EXPECT_FALSE(bar->redoBtn()->isEnabled());
    EXPECT_TRUE(label->needSave());
    QTest::mouseClick(bar->undoBtn(), Qt::LeftButton);
    EXPECT_EQ(first->rect()->x(), 5);
    // Save stays enabled after the undo, even though the rectangle is back at its starting place.
    EXPECT_TRUE(bar->saveBtn()->isEnabled());
    EXPECT_FALSE(bar->undoBtn()->isEnabled());
    EXPECT_TRUE(bar->redoBtn()->isEnabled());
    QTest::mouseClick(bar->redoBtn(), Qt::LeftButton);
    EXPECT_EQ(first->rect()->x(), 6);
    EXPECT_TRUE(bar->undoBtn()->isEnabled());
    EXPECT_FALSE(bar->redoBtn()->isEnabled());
}

TEST_F(TopBarTest, AlignPopoversSizesEnablingAndActions)
{
    QTest::mouseClick(bar->alignLabelBtn(), Qt::LeftButton);
    AlignVC *toLabel = bar->alignLabelVC();
    // Opening the align-to-label list reports tag 5 through the bar's callback.
    EXPECT_EQ(tags, (QList<int>{5}));
    EXPECT_EQ(toLabel->size(), QSize(156, 216));
    EXPECT_EQ(toLabel->tableView()->rows().size(), 7);
    // Row 3 is only 9 high; the theme test skips rows under 10 high to find a row with text.
    EXPECT_EQ(toLabel->tableView()->rows().at(3).height, 9);
    bar->alignLabelPopover()->close();

    label->selectChild(first, false);
    QTest::mouseClick(bar->alignObjectBtn(), Qt::LeftButton);
    AlignVC *objects = bar->alignObjectVC();
    EXPECT_EQ(objects->size(), QSize(156, 276));
    EXPECT_EQ(objects->tableView()->rows().size(), 10);
    // With one rectangle selected, every row that isn't a separator is disabled, so the click on
    // row 0 leaves the popover open and second where it was.
    for (const auto &row : objects->tableView()->rows())
        EXPECT_FALSE(!row.separator && row.enabled);
    clickRow(objects->tableView(), 0);
    EXPECT_TRUE(bar->alignObjectPopover()->isVisible());
    EXPECT_EQ(second->rect()->x(), 20);

    label->selectChild(second, false);
    objects->reloadData();
    // Once second is selected, row 0 becomes enabled and moves second to x 5, the left edge of
    // first, while row 8 stays disabled.
    EXPECT_TRUE(objects->tableView()->rows().at(0).enabled);
    EXPECT_FALSE(objects->tableView()->rows().at(8).enabled);
    clickRow(objects->tableView(), 0);
    EXPECT_FALSE(bar->alignObjectPopover()->isVisible());
    EXPECT_EQ(second->rect()->x(), 5);

    // "左对齐" to the label, twice: each click acts.
    for (int i = 0; i < 2; ++i) {
        // second is put back at x 20 on each pass, so the check at x 1 proves that both the first
        // and the repeated choice of row 0 moved it.
        second->setRect(WdRect::rectWithX(20, 12, 10, 6));
        QTest::mouseClick(bar->alignLabelBtn(), Qt::LeftButton);
        clickRow(bar->alignLabelVC()->tableView(), 0);
        EXPECT_EQ(second->rect()->x(), 1) << i;
        EXPECT_FALSE(bar->alignLabelPopover()->isVisible());
    }
}

TEST_F(TopBarTest, AlignTitlesShowWholeInLongerLanguages)
{
    // English keeps the 156-point popover; longer titles widen it.
    for (const char *language : {"en", "de", "es", "ru"}) {
        // The language changes before each AlignVC is made, so its title is laid out in that
        // language's text.
        DzLanguage::setLanguage(QString::fromLatin1(language));
        for (qint64 type : {0, 1}) {
            AlignVC vc;
            vc.setAlignType(type);
            const QLabel *title = vc.titleLabel();
            EXPECT_LE(title->sizeHint().width(), title->width()) << language << " " << title->text().toStdString();
            EXPECT_LE(title->geometry().right(), vc.width() - 1) << language;
            EXPECT_EQ(vc.tableView()->width(), vc.width()) << language;
            // language is a const char *, so it is wrapped in QByteArray; == on two raw pointers
            // would compare addresses, not text.
            if (QByteArray(language) == "en")
                EXPECT_EQ(vc.width(), 156);
            if (QByteArray(language) == "de" && type == 0)
                EXPECT_GT(vc.width(), 156) << "\"" << title->text().toStdString() << "\" needs more than 156";
        }
    }
    // The language is set back after the loop so that later tests don't run in the last language
    // of the list.
    DzLanguage::setLanguage(QString());
}

TEST_F(TopBarTest, ArrangeRowsFollowTheSelectionAndHandTheCodeOn)
{
    label->selectChild(first, false);
    QTest::mouseClick(bar->layerBtn(), Qt::LeftButton);
    SelectedLayerVC *arrange = bar->selectedLayerVC();
    for (const auto &row : arrange->tableView()->rows())
        EXPECT_TRUE(row.enabled);
    label->selectChild(second, false);
    arrange->reloadData();
    const auto rows = arrange->tableView()->rows();
    // With second selected, rows 0 and 3 stay enabled while rows 1 and 2 are disabled.
    EXPECT_TRUE(rows[0].enabled && rows[3].enabled);
    EXPECT_FALSE(rows[1].enabled || rows[2].enabled);
    clickRow(arrange->tableView(), 2);
    EXPECT_EQ(sortCodes, (QList<int>{2}));
    EXPECT_FALSE(bar->layerPopover()->isVisible());
}

TEST_F(TopBarTest, PrintersOfCommandSetTwoFitTheLabelAndTagsAreRecorded)
{
    editor->setScaleTimes(1.0);
    auto printer = std::make_shared<Product>();
    printer->setInstructionType(QStringLiteral("2"));
    // A Product whose instruction type is "2" becomes the connected device, and the notification
    // makes the bar react to it; the editor then takes its auto-fit scale instead of the 1.0 set
    // just before.
    MenuHelper::shared().setConnectDevice(printer);
    NotificationCenter::shared().post(QStringLiteral("SLAttachedDeviceListNotic"));
    EXPECT_EQ(editor->scaleTimes(), editor->autoWHScaleTimes());
    EXPECT_NE(editor->scaleTimes(), 1.0);

    QList<int> recorded;
    // The recorder collects each usage tag, and the 10 ms delay lets waitFor see all three tags
    // soon.
    UsageTag::setRecorder([&](int tag) { recorded << tag; });
    UsageTag::setDelayMs(10);
    bar->setSaveCallBack([] {});
    for (QAbstractButton *b : {bar->saveBtn(), bar->openBtn(), bar->undoBtn()}) {
        // Qt ignores mouse clicks on disabled buttons, so each button is enabled first; undo would
        // otherwise have nothing to do and stay off.
        b->setEnabled(true);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    ASSERT_TRUE(UiTest::waitFor([&] { return recorded.size() == 3; }));
    // Save, open and undo record 2, 104 and 118, in the order of the clicks.
    EXPECT_EQ(recorded, (QList<int>{2, 104, 118}));
    UsageTag::setRecorder({});
    // The recorder is cleared and the delay set back to 1000 ms, so later tests don't write into
    // `recorded` after it is gone.
    UsageTag::setDelayMs(1000);
}

// View data and Import data open their windows: enabled only while those
// windows exist (View data also needs the label's data).
TEST_F(TopBarTest, DataButtonsAreEnabledOnlyWhileTheirWindowsExist)
{
    // With both windows unregistered, both buttons stay off even though the label has data, so
    // their enabling depends on registration.
    const QString book = SLTopBarView::kDataStoryboard;
    COLWindowHelper::unregisterWindow(book, SLTopBarView::kImportDataWindow);
    COLWindowHelper::unregisterWindow(book, SLTopBarView::kViewDataWindow);
    label->setExcel(std::make_shared<DzExcel>());
    bar->reloadSaveStatus();
    EXPECT_FALSE(bar->importDataBtn()->isEnabled());
    EXPECT_FALSE(bar->checkDataBtn()->isEnabled());

    QStringList opened;
    for (const QString &id : {SLTopBarView::kImportDataWindow, SLTopBarView::kViewDataWindow})
        COLWindowHelper::registerWindow(book, id, [&opened, id](QWidget *parent) {
            opened << id;
            auto *d = new QDialog(parent);
            QTimer::singleShot(0, d, [d] { d->reject(); });
            return d;
        });
    bar->reloadSaveStatus();
    ASSERT_TRUE(bar->importDataBtn()->isEnabled());
    ASSERT_TRUE(bar->checkDataBtn()->isEnabled());
    QTest::mouseClick(bar->importDataBtn(), Qt::LeftButton);
    QTest::mouseClick(bar->checkDataBtn(), Qt::LeftButton);
    // The order of `opened` shows that each button opened its own window.
    EXPECT_EQ(opened, (QStringList{SLTopBarView::kImportDataWindow, SLTopBarView::kViewDataWindow}));

    // No data on the label: nothing to view.
    label->setExcel(nullptr);
    bar->reloadSaveStatus();
    EXPECT_FALSE(bar->checkDataBtn()->isEnabled());
    // The factories capture `opened` by reference, so they are removed before it goes out of
    // scope.
    COLWindowHelper::unregisterWindow(book, SLTopBarView::kImportDataWindow);
    COLWindowHelper::unregisterWindow(book, SLTopBarView::kViewDataWindow);
}

// Under the dark theme the top bar's popovers and the zoom list are panels of
// the theme, with light text, as the side panels are.
TEST_F(TopBarTest, PopoversAndTheZoomListTakeThePanelColour)
{
    // Theme::apply changes the whole application, so its style sheet, palette and style name are
    // kept here and restored at the end.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QString sheet = app->styleSheet();
    const QPalette palette = app->palette();
    const QString style = app->style()->name();
    Theme::apply(*app);

    struct Case {
        const char *name;
        std::function<Popover *()> open;
        std::function<PopoverRows *()> rows;
    };
    const Case cases[] = {
        {"zoom list",
         [&] {
             QTest::mouseClick(bar->sizebtnBtn(), Qt::LeftButton);
             return bar->reSizePopover();
         },
         [&] { return bar->reSizeVC()->tableView(); }},
        {"align to label",
         [&] {
             bar->alignLabelPopover()->showRelativeTo(bar);
             return bar->alignLabelPopover();
         },
         [&] { return bar->alignLabelVC()->tableView(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Popover *popover = c.open();
        ASSERT_TRUE(popover && popover->isVisible());
        // Pending events run first, so the popover is laid out and painted before the grab.
        QApplication::processEvents();
        const QImage shot = popover->grab().toImage();
        PopoverRows *rows = c.rows();
        ASSERT_TRUE(rows);
        // Beside the text of the first real row, and at the popover's middle.
        int row = 0;
        // The loop skips rows between 1 and 9 high and stops at the first row at least 10 high, or
        // at a row of zero height.
        while (rows->rowRect(row).height() > 0 && rows->rowRect(row).height() < 10)
            ++row;
        // The point lies 4 pixels in from the rows' left edge, at the centre of that row; it is
        // mapped into popover coordinates and then scaled by devicePixelRatio, because the grabbed
        // image is in device pixels.
        const QPoint inRows = rows->mapTo(popover, QPoint(4, rows->rowRect(row).center().y()));
        const qreal dpr = shot.devicePixelRatio();
        EXPECT_EQ(shot.pixelColor((QPointF(inRows) * dpr).toPoint()), Theme::Panel.color());
        // The second sample is at the middle of the top edge, 3 logical pixels down.
        EXPECT_EQ(shot.pixelColor(QPoint(shot.width() / 2, int(3 * dpr))), Theme::Panel.color());
        // Some pixels are the text colour: the titles show on the panel.
        bool light = false;
        for (int y = 0; y < shot.height() && !light; ++y)
            for (int x = 0; x < shot.width() && !light; ++x)
                light = qGray(shot.pixel(x, y)) > 200;
        EXPECT_TRUE(light);
        popover->close();
    }

    // Style sheet, style and palette are put back after the theme checks, so later tests see the
    // application as it was before.
    app->setStyleSheet(sheet);
    app->setStyle(QStyleFactory::create(style));
    app->setPalette(palette);
}
