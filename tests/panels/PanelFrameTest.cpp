/*
 * Tests the shared property panel frame through the barcode panel: its header layout per language,
 * the guard and defaults an edit passes through, which label's undo history receives an edit,
 * which panel a posted notice reaches, popovers built on first use, and row stacking. Each test
 * builds its own panel, or a Document bundling a label, a barcode, a text element and a panel. The
 * tests rely on the shared MenuHelper edit label and NotificationCenter, so the fixture's TearDown
 * resets both after every test.
 */
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLBarcode.h"
#include "document/settings/SLText.h"
#include "elements/WdBarcode.h"
#include "elements/WdText.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/SLBarCodePropertyVC.h"
#include "platform/NotificationCenter.h"
#include "platform/UndoManager.h"
#include "ui/Popover.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

// The panel frame through the barcode panel, its first user: header,
// guarded edits, whose history an edit goes to, notices of other documents,
// popovers made once.
namespace {

// Gives each test a label with one barcode and one text element, a panel sized and shown, and an
// empty undo history. Tests can then count undo steps from zero.
struct Document {
    std::unique_ptr<WdLabel> label;
    std::unique_ptr<SLBarCodePropertyVC> panel;
    // Made with dynamic_pointer_cast, so this is null if the created child is not a WdBarcode.
    std::shared_ptr<WdBarcode> barcode;
    std::shared_ptr<WdRectObject> text;

    explicit Document(const QString &name)
    {
        label = WdLabel::initWithName(name, QStringLiteral("S"), 60, 40, 0, 0, false);
        SLBarcode settings;
        SLText textSettings;
        // The shared edit label points at this label only while the children are made, then is set
        // back. Building a second Document therefore leaves whichever label was in front
        // unchanged.
        WdLabel *previous = MenuHelper::shared().editLabel();
        MenuHelper::shared().setEditLabel(label.get());
        barcode = std::dynamic_pointer_cast<WdBarcode>(label->createChild(0x40, &settings));
        text = label->createChild(0x20, &textSettings);
        // Closes the group the creation opened and then drops it, so later undo-step counts start
        // at zero.
        label->undoManagerMain()->endEvent();
        label->undoManagerMain()->removeAllActions();
        MenuHelper::shared().setEditLabel(previous);
        panel = std::make_unique<SLBarCodePropertyVC>();
        // 234 is the width the header checks below measure against, and 700 leaves room for the
        // rows.
        panel->resize(234, 700);
        panel->show();
    }
    UndoManager &history() { return *label->undoManagerMain(); }
};

class PanelFrame : public ::testing::Test {
protected:
    // Sets the text language the panels draw their titles from; HeaderTitleAndAddWidthByLanguage
    // expects Chinese titles.
    void SetUp() override { DzLanguage::setLanguage(QStringLiteral("zh-Hans")); }
    void TearDown() override
    {
        // The Documents die at the end of each test, so the shared helper must not keep pointing
        // at one of their labels.
        MenuHelper::shared().setEditLabel(nullptr);
        // HeaderTitleAndAddWidthByLanguage switches the app language; this puts it back for the
        // next test.
        MenuHelper::shared().setAppLanguage(QStringLiteral("zh-Hans"));
    }
};

} // namespace

TEST_F(PanelFrame, HeaderTitleAndAddWidthByLanguage)
{
    const struct {
        const char *language;
        int addWidth;
    } cases[] = {{"zh-Hans", 60}, {"en", 60}, {"de", 75}, {"es", 75}, {"pl", 75}};
    for (const auto &c : cases) {
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.language));
        SLBarCodePropertyVC panel;
        EXPECT_EQ(panel.addButton()->width(), c.addWidth) << c.language;
        // QRect::right() is the last pixel column, so adding 1 gives the right edge. With the 234
        // px width, the button ends 8 px short of the panel's right side, whichever width it has.
        EXPECT_EQ(panel.addButton()->geometry().right() + 1, 234 - 8) << c.language;
        // The scroll area starts directly under the fixed-height header.
        EXPECT_EQ(panel.scrollView()->geometry().top(), PropertyPanelFrame::kHeaderHeight);
    }
    MenuHelper::shared().setAppLanguage(QStringLiteral("zh-Hans"));
    SLBarCodePropertyVC panel;
    EXPECT_EQ(panel.titleLabel()->text(), QStringLiteral("条码"));
}

TEST_F(PanelFrame, GuardedEditReachesOnlyThePanelsKindAndAlwaysTheDefaults)
{
    Document doc(QStringLiteral("A"));
    MenuHelper::shared().setEditLabel(doc.label.get());
    doc.label->deselectAllChildren();
    doc.label->selectChild(doc.text);
    // Fills the panel from the label's current selection, which here is the text element alone.
    doc.panel->showArrayProperty(doc.label.get());
    // Only a text selected: the guard says no, the label keeps its history empty.
    EXPECT_FALSE(doc.panel->checkIsContent());
    // The edit goes through the panel's guard, and checkIsContent just reported false.
    doc.panel->edit(true, QStringLiteral("fontStyleIsBlod"));
    doc.history().endEvent();
    EXPECT_FALSE(std::static_pointer_cast<WdText>(doc.text)->fontStyleIsBlod());
    // The panel's default settings take the edit even though no element did.
    EXPECT_TRUE(doc.panel->defaultBarcode().fontStyleIsBlod());
    EXPECT_EQ(doc.history().undoStepCount(), 0);

    // Adds the barcode to the selection, which still holds the text element.
    doc.label->selectChild(doc.barcode);
    EXPECT_TRUE(doc.panel->checkIsContent());
    doc.panel->edit(true, QStringLiteral("fontStyleIsBlod"));
    doc.history().endEvent();
    EXPECT_TRUE(doc.barcode->fontStyleIsBlod());
    // The text element stays unbold even while selected, because the panel only edits elements of
    // its own kind.
    EXPECT_FALSE(std::static_pointer_cast<WdText>(doc.text)->fontStyleIsBlod());
    // One bold change on one barcode gives exactly one undo step.
    EXPECT_EQ(doc.history().undoStepCount(), 1);
}

TEST_F(PanelFrame, AnEditGoesToThePanelsOwnLabelWhicheverDocumentIsInFront)
{
    Document a(QStringLiteral("A")), b(QStringLiteral("B"));
    a.label->selectChild(a.barcode);
    a.panel->showArrayProperty(a.label.get());
    // Puts b's label in front while a's panel makes the edit.
    MenuHelper::shared().setEditLabel(b.label.get());
    a.panel->edit(qint64(1), QStringLiteral("textFlag"));
    a.history().endEvent();
    // Closing b's group too means a stray edit on b would show as a step in the count checked
    // below.
    b.history().endEvent();
    EXPECT_EQ(a.barcode->textFlag(), 1);
    EXPECT_EQ(a.history().undoStepCount(), 1);
    EXPECT_EQ(b.history().undoStepCount(), 0);
}

TEST_F(PanelFrame, NoticesReachOnlyThePanelOfTheDocumentBeingEdited)
{
    Document a(QStringLiteral("A")), b(QStringLiteral("B"));
    for (Document *d : {&a, &b}) {
        d->label->selectChild(d->barcode);
        d->panel->showArrayProperty(d->label.get());
    }
    // Notices below reach only the panel whose label is the shared edit label, here a's.
    MenuHelper::shared().setEditLabel(a.label.get());
    NotificationCenter::shared().post(QStringLiteral("EditTextDataFormatNotic"), nullptr,
                                      {{QStringLiteral("text"), QStringLiteral("$[([*data_1*])]")}});
    EXPECT_EQ(a.barcode->textDataFormat(), QStringLiteral("$[([*data_1*])]"));
    EXPECT_NE(b.barcode->textDataFormat(), QStringLiteral("$[([*data_1*])]"));
    // b's default settings stay unset, not just different, so b's panel ignored the notice
    // altogether.
    EXPECT_FALSE(b.panel->defaultBarcode().textDataFormat().has_value());
    // The column picker's notice carries its text as "object".
    NotificationCenter::shared().post(QStringLiteral("EditSelectedDataIndexsNotic"), nullptr,
                                      {{QStringLiteral("object"), QStringLiteral("1,2")}});
    EXPECT_EQ(a.barcode->selectedDataIndexs(), QStringLiteral("1,2"));
    EXPECT_NE(b.barcode->selectedDataIndexs(), QStringLiteral("1,2"));

    // A scope of the shown panel: a hidden panel of the edited document ignores it.
    int heard = 0;
    // With the ShownPanel scope, the handler runs only while a's panel is visible: one post before
    // hiding, none after, so heard ends at 1.
    a.panel->observe(QStringLiteral("TestShownNotic"), [&](const Notification &) { ++heard; },
                     PropertyPanelFrame::NoticeScope::ShownPanel);
    NotificationCenter::shared().post(QStringLiteral("TestShownNotic"));
    a.panel->hide();
    NotificationCenter::shared().post(QStringLiteral("TestShownNotic"));
    EXPECT_EQ(heard, 1);
}

TEST_F(PanelFrame, PopoversAreMadeOnFirstUseAndShownUnderTheirControl)
{
    SLBarCodePropertyVC panel;
    panel.resize(234, 600);
    panel.show();
    int made = 0;
    // The factory counts its calls, so the test can prove the popover is built once for a key.
    const auto make = [&](Popover *) {
        ++made;
        auto *w = new QLabel(QStringLiteral("board"));
        w->setFixedSize(120, 80);
        return static_cast<QWidget *>(w);
    };
    Popover *first = panel.popover(QStringLiteral("colour"), make);
    // A second request for the same key returns the cached popover and does not call the factory
    // again.
    Popover *again = panel.popover(QStringLiteral("colour"), make);
    EXPECT_EQ(first, again);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::Popup));
    EXPECT_FALSE(first->isVisible());
    // Showing places the popover under the given anchor widget; the check below compares its top
    // with the anchor's bottom edge in global coordinates.
    panel.showPopover(QStringLiteral("colour"), panel.addButton());
    EXPECT_TRUE(first->isVisible());
    const QPoint anchorBottom = panel.addButton()->mapToGlobal(QPoint(0, panel.addButton()->height()));
    EXPECT_GE(first->geometry().top(), anchorBottom.y());
    // Closes the popup so it does not stay open after this test.
    first->hide();
}

TEST_F(PanelFrame, RowsStackWithTheirHeightsAndHiddenRowsTakeNone)
{
    SLBarCodePropertyVC panel;
    panel.resize(234, 700);
    EXPECT_EQ(panel.rowCount(), 2);
    // Row 1 starts at the ceiling of row 0's height, so a row of 67.5 would place the next one at
    // 68.
    EXPECT_EQ(panel.rowView(1)->geometry().top(), int(std::ceil(panel.rowHeight(0))));
    panel.setRowHeight(0, PropertyPanelFrame::kFoldedHeight);
    // After folding, row 1 moves up to 26 by the same rounding.
    EXPECT_EQ(panel.rowView(1)->geometry().top(), 26);
    panel.setRowShown(0, false);
    // A hidden row takes no height, so row 1 moves to the top.
    EXPECT_EQ(panel.rowView(1)->geometry().top(), 0);
    // A swapped cell is kept, hidden, for later.
    QWidget *old = panel.rowCell(1);
    auto *other = new QWidget;
    // Swapping in a new cell hides the old one without discarding it, and swapping back shows it
    // again.
    panel.setRowCell(1, other);
    EXPECT_TRUE(old->isHidden());
    EXPECT_EQ(panel.rowCell(1), other);
    panel.setRowCell(1, old);
    EXPECT_FALSE(old->isHidden());
}
