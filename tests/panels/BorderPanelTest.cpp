// The border panel, driven through the right bar of a real page: the
// label's own frame and the selected border artwork.
#include "context/MenuHelper.h"
#include "document/settings/SLBorder.h"
#include "document/settings/SLRectangle.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "elements/WdBorderObject.h"
#include "elements/WdRectangle.h"
#include "label/WdLabel.h"
#include "panels/LabelBorderCells.h"
#include "panels/SLLabelBorderVC.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/ColorBoards.h"
#include "panels/widgets/CustomSlider.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "platform/UndoManager.h"
#include "platform/UserDefaults.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/ArrowView.h"
#include "ui/COLWindowHelper.h"
#include "ui/Popover.h"
#include "ui/SLTextField.h"
#include "ui/SwatchViews.h"
#include "ui/WdSwitch.h"
#include "util/DzLanguage.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture that opens a real home page with a 40 by 30 custom label and one rectangle shape, then
// drives the border panel through the right bar. Undo counts are measured from a mark taken at
// each selection.
class BorderPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        UserDefaults::standard().setObject(1, "WdNewbieGuideToken");
        // The label starts upright; the orientation test opens another page on top of this one.
        openPage(false);
    }
    void TearDown() override
    {
        page.reset();
        // Only one test registers the library picker; unregistering here keeps that registration
        // from reaching the next test.
        COLWindowHelper::unregisterWindow(SLLabelBorderVC::kLibraryName, SLLabelBorderVC::kLibraryID);
    }
    void openPage(bool horizontal)
    {
        // Assigning a new page destroys any page opened earlier, so a test may call this again to
        // switch orientation.
        page = std::make_unique<HomePageVC>();
        page->resize(1100, 800);
        // The label is 40 by 30 with the last flag false. With the flag true, the attach test
        // expects artwork to cover 30 by 40, so the flag swaps the printed sides.
        page->createLabelWithName("Custom Label", "", 40, 30, 0, 0, horizontal);
        page->show();
        page->activate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), TestEnv::kPatienceMs));
        SLRectangle shapeSettings;
        shape = label()->createChild(ClassType::Shape, &shapeSettings);
        // Closing the open event and dropping the history leaves the undo stack empty, so the
        // shape's creation never counts as a step in any test.
        history().endEvent();
        history().removeAllActions();
    }

    WdLabel *label() const { return page->editLabel(); }
    UndoManager &history() const { return *label()->undoManagerMain(); }
    RightSideBarVC *bar() const { return page->rightBarVC(); }
    SLLabelBorderVC *panel() const
    {
        // The panel is looked up on every call instead of being cached, so it stays correct after
        // openPage replaces the page.
        return qobject_cast<SLLabelBorderVC *>(bar()->panel(RightSideBarVC::Border)->view());
    }
    LabelOptionCell *artworkRow() const { return panel()->labelOptionCell(); }
    LabelBorderCell *frameRow() const { return panel()->labelBorderCell(); }

    // Border artwork at a rectangle; with `pieces` the locations it has cuts for.
    std::shared_ptr<WdBorderObject> addArtwork(QRectF r, QList<int> pieces = {0, 1, 2, 3, 4, 5, 6, 7})
    {
        SLBorder settings;
        auto b = std::dynamic_pointer_cast<WdBorderObject>(label()->createChild(ClassType::Border, &settings));
        EXPECT_NE(b, nullptr);
        if (!b)
            return nullptr;
        b->setRect(WdRect::rectWithX(r.x(), r.y(), r.width(), r.height()));
        // One border point is made per listed location. The default list has all eight, 0 to 7;
        // the size-row test leaves out 5 to make a partial artwork.
        WdBorderObject::BorderPoints points;
        for (int location : pieces) {
            auto p = std::make_shared<BorderPoint>();
            p->setLocation(location);
            points << p;
        }
        b->setBorderPoints(points);
        // The artwork's creation is cleared from history, like the shape's, so it adds nothing to
        // the step counts.
        history().endEvent();
        history().removeAllActions();
        return b;
    }
    void select(const QList<std::shared_ptr<WdRectObject>> &elements)
    {
        // Deselecting first makes the given list the whole selection, in that order; the attach
        // tests rely on which element is selected last.
        label()->deselectAllChildren();
        for (const auto &e : elements)
            label()->selectChild(e);
        history().endEvent();
        // The mark is taken after closing the event, so the selection itself never counts toward
        // endAction.
        mark = history().undoStepCount();
        bar()->selectIndex(RightSideBarVC::Border);
        // Refreshes the panel as the page does after a selection. The bar is opened once, and the
        // wait for a width of 234 keeps later clicks off a bar that is still opening.
        bar()->showArrayProperty(label());
        if (!page->rightBarIsOpen()) {
            page->expandRightBarView(true);
            UiTest::waitFor([&] { return page->rightBarWidth() == 234; });
        }
    }
    // Closes the pending edit, refreshes the panel and returns the undo steps added since the last
    // mark, then moves the mark. For example, a mark at 3 and a stack of 4 give 1.
    int endAction()
    {
        history().endEvent();
        bar()->showArrayProperty(label());
        const int steps = history().undoStepCount() - mark;
        mark = history().undoStepCount();
        return steps;
    }
    // The show-border switch takes clicks half a second after the row shows.
    void clickFrameSwitch()
    {
        ASSERT_TRUE(UiTest::waitFor([&] { return frameRow()->mySwitch()->isEnabled(); }));
        QTest::mouseClick(frameRow()->mySwitch(), Qt::LeftButton);
    }
    // Copies the element's rect into a QRectF so a whole rect compares with one EXPECT_EQ.
    static QRectF rectOf(const WdBorderObject &b)
    {
        return QRectF(b.rect()->x(), b.rect()->y(), b.rect()->width(), b.rect()->height());
    }
    // The test counts the first of the label's children as the back of the stack; on an empty
    // label nothing is at the back.
    bool atTheBack(const std::shared_ptr<WdRectObject> &e) const
    {
        return !label()->children_().isEmpty() && label()->children_().first() == e;
    }

    std::unique_ptr<HomePageVC> page;
    // The rectangle added by openPage, used as a selected element that is not a border.
    std::shared_ptr<WdRectObject> shape;
    // Undo step count at the last select or endAction.
    int mark = 0;
};

} // namespace

// Frame edits from the panel change only the label's own frame, each as one undo step, whether
// nothing or a shape is selected.
TEST_F(BorderPanel, FrameEditsReachTheLabelWhateverIsSelected)
{
    select({});
    // Two rows, the artwork options and the label frame. Their heights are pinned as measured with
    // both rows open and the frame hidden.
    EXPECT_EQ(panel()->rowCount(), 2);
    EXPECT_EQ(panel()->contentOneHeight(), 151.5);
    EXPECT_EQ(panel()->contentTwoHeight(), 181.5);
    EXPECT_FALSE(label()->borderDisplay());
    EXPECT_FALSE(frameRow()->dashLineview()->isVisible());

    // The switch shows the frame and its controls.
    clickFrameSwitch();
    EXPECT_EQ(endAction(), 1);
    EXPECT_TRUE(label()->borderDisplay());
    EXPECT_TRUE(frameRow()->dashLineview()->isVisible());
    EXPECT_TRUE(frameRow()->colorBox()->isVisible());

    // "5 磅" in one step, nothing selected.
    frameRow()->borderHeightMenuView()->downbtn();
    // Row 4's title reads 5 points. The stored width 1.7638888623979356 is 5 × 25.4 / 72 in single
    // precision.
    frameRow()->borderHeightMenuView()->chooseRow(4);
    EXPECT_EQ(endAction(), 1);
    EXPECT_DOUBLE_EQ(label()->borderWidth(), 1.7638888623979356);
    EXPECT_EQ(frameRow()->borderHeightMenuView()->titleText(), "5 " + DzLanguage::stringForKey(QStringLiteral("磅")));

    // With an element selected, width, dash and colour still reach the label.
    select({shape});
    frameRow()->borderHeightMenuView()->downbtn();
    // Row 9 stores 6.349999904632568, which is 18 × 25.4 / 72 in single precision, on the label
    // and not on the selected shape.
    frameRow()->borderHeightMenuView()->chooseRow(9);
    EXPECT_EQ(endAction(), 1);
    EXPECT_DOUBLE_EQ(label()->borderWidth(), 6.349999904632568);
    EXPECT_DOUBLE_EQ(qobject_cast<WdRectangle *>(shape.get())->lineWidth(),
                     SLRectangle().lineWidth()); // the shape is not the frame

    // The dash picker opens as a popover; the wait keeps chooseRow from running on a hidden list.
    QTest::mouseClick(frameRow()->dashLineview(), Qt::LeftButton);
    EditDashLineTypeVC *dashes = panel()->editDashLineTypeVC();
    ASSERT_TRUE(UiTest::waitFor([&] { return dashes->isVisible(); }));
    dashes->chooseRow(4);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(label()->lineType(), 4);
    EXPECT_EQ(frameRow()->dashLineview()->model()->dashLineType, 4);

    const QString before = label()->borderColor().value_or(QStringLiteral("#000000"));
    QTest::mouseClick(frameRow()->colorBox()->button(), Qt::LeftButton);
    ColorBoardVC *board = panel()->borderColorBoardVC();
    ASSERT_TRUE(UiTest::waitFor([&] { return board->isVisible(); }));
    // Halfway along the board's slider gives mid grey, #808080, and sliderAction applies it as one
    // step.
    board->sliderView()->setDoubleValue(0.5);
    board->sliderAction();
    const QString colour = QStringLiteral("#808080");
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(label()->borderColor().value_or(""), colour);
    EXPECT_EQ(frameRow()->borderColorView()->mColor(), QColor(colour));
    // Hides the colour popover so it does not cover the panel during the undo checks.
    board->popover()->hide();

    // Undo goes back one edit at a time; the row follows the label.
    history().undo();
    // The refresh makes the row read the label again, so its colour can be compared with the
    // label's after undo.
    bar()->showArrayProperty(label());
    EXPECT_EQ(label()->borderColor().value_or(QStringLiteral("#000000")), before);
    EXPECT_EQ(frameRow()->borderColorView()->mColor(), QColor(before));
    // The second undo takes back the dash choice, leaving line type 0.
    history().undo();
    EXPECT_EQ(label()->lineType(), 0);

    // The switch with a selection clears the selection, then hides the frame.
    select({shape});
    clickFrameSwitch();
    EXPECT_EQ(endAction(), 1);
    EXPECT_TRUE(label()->selectedChildren().isEmpty());
    EXPECT_FALSE(label()->borderDisplay());
    EXPECT_FALSE(frameRow()->dashLineview()->isVisible());
}

// Attaching artwork to the label edge, for both orientations: the rect becomes the whole label and
// the artwork is locked and moved to the back. Then one undo, or a detach, gives the old rect
// back.
TEST_F(BorderPanel, AttachCoversTheLabelAndDetachGivesTheRectangleBack)
{
    for (bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "printed across" : "printed upright");
        // A fresh page each pass means the second pass starts from a label holding only its shape.
        openPage(horizontal);
        auto art = addArtwork(QRectF(5, 5, 20, 10));
        select({art});
        EXPECT_FALSE(artworkRow()->mySwitch()->checked());
        // Artwork added after the shape sits above it, so it does not start at the back.
        ASSERT_FALSE(atTheBack(art));

        QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
        EXPECT_EQ(endAction(), 1);
        // The upright label is 40 by 30; printed across, the covering rect turns to 30 by 40.
        EXPECT_EQ(rectOf(*art), horizontal ? QRectF(0, 0, 30, 40) : QRectF(0, 0, 40, 30));
        EXPECT_TRUE(art->isLocked());
        EXPECT_TRUE(art->isAttachLabelEdge());
        EXPECT_TRUE(panel()->border().isAttachLabelEdge());
        EXPECT_TRUE(atTheBack(art));
        EXPECT_TRUE(artworkRow()->mySwitch()->checked());

        // One undo takes back the rectangle together with the flags.
        history().undo();
        EXPECT_EQ(rectOf(*art), QRectF(5, 5, 20, 10));
        EXPECT_FALSE(art->isLocked());
        // Redo attaches again, so the detach below starts from the attached state.
        history().redo();
        EXPECT_TRUE(art->isAttachLabelEdge());

        // Selecting again takes a new mark and refreshes the switch after undo and redo.
        select({art});
        QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
        EXPECT_EQ(endAction(), 1);
        EXPECT_EQ(rectOf(*art), QRectF(5, 5, 20, 10));
        EXPECT_FALSE(art->isLocked());
        EXPECT_FALSE(art->isAttachLabelEdge());
    }
}

// Two artworks, one already attached with a saved rect. Attaching both overwrites only the loose
// one's saved rect, and detaching both gives each its own rect back.
TEST_F(BorderPanel, AttachingAgainKeepsTheSavedRectangle)
{
    auto attached = addArtwork(QRectF(5, 5, 20, 10));
    auto loose = addArtwork(QRectF(2, 3, 12, 8));
    select({attached});
    QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
    endAction();
    ASSERT_TRUE(attached->isAttachLabelEdge());

    // Both selected, the loose one last: the switch shows off; on attaches both.
    select({attached, loose});
    EXPECT_FALSE(artworkRow()->mySwitch()->checked());
    QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
    endAction();
    // The loose artwork now covers the 40 by 30 label, while the one attached earlier keeps the
    // rect it saved on its first attach.
    EXPECT_EQ(rectOf(*loose), QRectF(0, 0, 40, 30));
    // Switched off again, both detach in a single step to the rects they had before attaching.
    QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(rectOf(*attached), QRectF(5, 5, 20, 10));
    EXPECT_EQ(rectOf(*loose), QRectF(2, 3, 12, 8));
}

// Detaching after the attached frame was moved keeps the moved rect, and turning an attached frame
// sets it loose.
TEST_F(BorderPanel, DetachAfterAMoveKeepsWhereItIsAndTurningSetsItLoose)
{
    auto art = addArtwork(QRectF(5, 5, 20, 10));
    select({art});
    QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
    endAction();
    // Changes the attached frame's rect directly, outside the panel.
    art->setRect(WdRect::rectWithX(3, 0, 40, 30));
    select({art});
    QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
    endAction();
    // Detaching after that change keeps the current rect rather than the one saved when attaching.
    EXPECT_EQ(rectOf(*art), QRectF(3, 0, 40, 30));
    EXPECT_FALSE(art->isLocked());
    EXPECT_FALSE(art->isAttachLabelEdge());

    // Turning an attached frame by 180 leaves it turned, unlocked and loose.
    select({art});
    QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
    endAction();
    ASSERT_TRUE(art->isLocked());
    // Segment 2 of the orientation control is the 180-degree choice, as the checks below confirm.
    QTest::mouseClick(artworkRow()->orientationSegmentView()->segments()[2], Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(art->orientation(), 180.f);
    EXPECT_FALSE(art->isLocked());
    EXPECT_FALSE(art->isAttachLabelEdge());
    EXPECT_EQ(panel()->border().orientation(), 180);
    EXPECT_EQ(artworkRow()->orientationSegmentView()->currentIndex(), 2);
}

// The artwork size field shows two decimals, steps by 0.01 and keeps typed values within its
// range.
TEST_F(BorderPanel, SizeFieldShowsTwoDecimalsAndStepsByAHundredth)
{
    auto art = addArtwork(QRectF(5, 5, 20, 10));
    // A scale of 0.456 is shown rounded to two decimals, 0.46.
    art->setScale(0.456);
    select({art});
    ActionTextView *size = artworkRow()->borderTextView();
    EXPECT_TRUE(size->isVisible());
    EXPECT_EQ(size->inputTextFiled()->text(), "0.46");

    // Plus adds 0.01 to the stored scale, not to the shown value: 0.456 becomes 0.466, which is
    // shown as 0.47.
    QTest::mouseClick(size->addBtn(), Qt::LeftButton);
    EXPECT_EQ(endAction(), 1);
    EXPECT_EQ(size->inputTextFiled()->text(), "0.47");
    EXPECT_NEAR(art->scale(), 0.466, 1e-6);

    // At the smallest size minus changes nothing.
    art->setScale(0.1);
    select({art});
    QTest::mouseClick(size->subBtn(), Qt::LeftButton);
    EXPECT_NEAR(art->scale(), 0.1, 1e-6);
    EXPECT_EQ(size->inputTextFiled()->text(), "0.10");

    // A typed size is kept within 0.1 to 1.5 and shown with two decimals.
    struct Typed {
        const char *text;
        double scale;
        const char *shown;
    };
    // Typed 2 clamps to 1.5 and typed 0 clamps to 0.1; ".75" is read as 0.75 and shown with its
    // leading zero.
    for (const Typed &t : {Typed{"2", 1.5, "1.50"}, Typed{"0", 0.1, "0.10"}, Typed{".75", 0.75, "0.75"}}) {
        SCOPED_TRACE(t.text);
        select({art});
        SLTextField *field = size->inputTextFiled();
        // Focus and select-all make the typed text replace the field, and Return commits it.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromLatin1(t.text));
        QTest::keyClick(field, Qt::Key_Return);
        endAction();
        EXPECT_NEAR(art->scale(), t.scale, 1e-6);
        EXPECT_EQ(field->text(), QString::fromLatin1(t.shown));
    }
}

// The size row shows only for artwork with cuts at all eight locations, and the artwork row's
// height follows that.
TEST_F(BorderPanel, SizeRowOnlyForArtworkOfAllEightPieces)
{
    auto whole = addArtwork(QRectF(5, 5, 20, 10));
    // Location 5 is left out, so this artwork has seven pieces.
    auto partial = addArtwork(QRectF(5, 5, 20, 10), {0, 1, 2, 3, 4, 6, 7});
    select({partial});
    EXPECT_FALSE(artworkRow()->borderTextView()->isVisible());
    // Without the size row the artwork block is 111 high; with it, 151.5.
    EXPECT_EQ(panel()->contentOneHeight(), 111.0);
    // Folded and opened again, the row keeps the height of that artwork.
    QTest::mouseClick(artworkRow()->expandButton(), Qt::LeftButton);
    // 25.5 is the height of a folded row, which shows only its header.
    EXPECT_EQ(panel()->contentOneHeight(), 25.5);
    QTest::mouseClick(artworkRow()->expandButton(), Qt::LeftButton);
    EXPECT_EQ(panel()->contentOneHeight(), 111.0);
    select({whole});
    EXPECT_TRUE(artworkRow()->borderTextView()->isVisible());
    EXPECT_EQ(panel()->contentOneHeight(), 151.5);
    // The frame row folds on its own.
    QTest::mouseClick(frameRow()->expandButton(), Qt::LeftButton);
    EXPECT_EQ(panel()->contentTwoHeight(), 25.5);
}

TEST_F(BorderPanel, SizeCaptionStaysClearOfItsFieldInEveryLanguage)
{
    for (const char *language : {"en", "es", "pt-PT", "it", "ro", "cs", "de"}) {
        DzLanguage::setLanguage(QString::fromLatin1(language));
        // A row is built on its own for each language, so its caption is laid out in that language
        // from the start.
        LabelOptionCell row;
        const QLabel *caption = row.borderSizelabel();
        const QWidget *box = row.borderTextView()->inputBGView();
        // The box's left edge in the row's coordinates; the caption's right edge must lie before
        // it.
        const int boxLeft = box->mapTo(&row, QPoint(0, 0)).x();
        EXPECT_LT(caption->geometry().right(), boxLeft) << language;
        // The whole text fits the caption's own box.
        const QRect needed = caption->fontMetrics().boundingRect(
            QRect(0, 0, caption->width(), 1000), (caption->wordWrap() ? Qt::TextWordWrap : 0), caption->text());
        // The text is measured at the caption's width, wrapping as the caption does, inside a
        // 1000-high box so that height does not limit the measure.
        EXPECT_LE(needed.width(), caption->width()) << language << " " << caption->text().toStdString();
        EXPECT_LE(needed.height(), caption->height()) << language;
        // In English the caption's font is checked to be 12 points.
        if (QByteArray(language) == "en")
            EXPECT_EQ(caption->font().pointSizeF(), 12.0);
    }
    // Puts back the language that SetUp chose.
    DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
}

// The library button stays disabled until a picker window is registered, and then hands the
// panel's border to the picker.
TEST_F(BorderPanel, LibraryButtonOpensThePickerWithTheBorderOrIsDisabled)
{
    select({});
    // No library window is registered yet, so the add button is off.
    EXPECT_FALSE(panel()->addButton()->isEnabled());

    QObject *handed = nullptr;
    // The factory builds a dialog that, once its event loop runs, reads the object in its "border"
    // property and rejects itself, so the click below returns.
    COLWindowHelper::registerWindow(SLLabelBorderVC::kLibraryName, SLLabelBorderVC::kLibraryID, [&](QWidget *parent) {
        auto *library = new QDialog(parent);
        QTimer::singleShot(0, library, [&, library] {
            handed = library->property("border").value<QObject *>();
            library->reject();
        });
        return library;
    });
    // Selecting again refreshes the panel so that it sees the registration.
    select({});
    ASSERT_TRUE(panel()->addButton()->isEnabled());
    // The attach switch with nothing selected sets only the border's flag.
    QTest::mouseClick(artworkRow()->mySwitch(), Qt::LeftButton);
    EXPECT_TRUE(panel()->border().isAttachLabelEdge());
    QTest::mouseClick(panel()->addButton(), Qt::LeftButton);
    // The picker receives the panel's own border object, the same one whose flag the switch set.
    EXPECT_EQ(handed, &panel()->border());
}
