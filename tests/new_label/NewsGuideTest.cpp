/*
 * Tests the new-label wizard's page flow, window sizes and keyboard handling, using WizardTest's
 * settle(), setLanguage() and the events list that it fills. Step 1 (tagModeVC) picks a paper mode
 * and a shape. Next opens the page for that mode, and Previous returns to step 1, clearing or
 * keeping settings depending on the page left. On a size page with both sizes filled, Next passes
 * the size to the create-label callback and accepts the dialog.
 */
#include "WizardFixture.h"
#include "support/TestEnv.h"

#include "new_label/widgets/LabelSizeInputMenuView.h"
#include "new_label/widgets/LabelSizeVC.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/widgets/SystemLabelVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "ui/PreNextBtn.h"
#include "ui/SLBaseView.h"
#include <QLabel> // before the field, whose inline accessors need it
#include "ui/SLTextField.h"

#include <QApplication>
#include <QSet>

TEST_F(WizardTest, NextOnStepOneOpensThePageOfTheMode)
{
    // The size pages keep the window of step 1 (an empty size here).
    struct Case { int mode; const char *title; int event; const char *page; QSize window; };
    // Each case gives a mode, the title and event id expected after Next, the page's object name
    // and the window size. An empty size means the window keeps its step-1 size; only the sheet
    // and preset pages resize it.
    const Case cases[] = {
        {0, "New gap label", 208, "labelSizeVC", {}},
        {4, "New black-mark label", 209, "labelSizeVC", {}},
        {1, "New continuous label", 210, "continuousPaperVC", {}},
        {2, "New multi-row / multi-column label", 211, "multiLineColumnVC", {780, 527}},
        {3, "Choose a preset label size", 213, "systemLabelVC", {825, 480}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        NewsGuideVC wizard;
        wizard.show();
        const QSize step1 = wizard.size();
        EXPECT_GE(step1.width(), 595);
        EXPECT_EQ(step1.height(), 405);
        // Example: mode 2 expects the window to become 780 × 527, while mode 0 expects whatever
        // size step 1 had.
        const QSize window = c.window.isEmpty() ? step1 : c.window;
        EXPECT_FALSE(wizard.preBtn()->enable());
        EXPECT_TRUE(wizard.nextBtn()->enable());
        // Mode 0 is already chosen when the wizard opens, so only the other modes need a click.
        if (c.mode != 0)
            wizard.tagModeVC()->clickAction(c.mode);
        // Cleared here so that contains() sees only the ids recorded by this Next.
        events.clear();
        QTest::mouseClick(wizard.nextBtn(), Qt::LeftButton);
        settle();
        EXPECT_EQ(wizard.currentIndex(), 1);
        EXPECT_EQ(wizard.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_TRUE(events.contains(c.event));
        EXPECT_EQ(wizard.size(), window);
        auto *page = UiTest::find<QWidget>(&wizard, QString::fromUtf8(c.page));
        // Polled rather than checked once, because the page's geometry can settle after the click
        // returns.
        EXPECT_TRUE(UiTest::waitFor([&] { return page->geometry() == QRect(QPoint(0, 0), window); }))
            << page->geometry().x();
        // Only mode 4 turns the size page into a black-mark page.
        EXPECT_EQ(wizard.labelSizeVC()->isBlackTag(), c.mode == 4);
        EXPECT_TRUE(wizard.preBtn()->enable());
        // Nothing typed, nothing picked: Next waits; the sheet page never goes on.
        EXPECT_FALSE(wizard.nextBtn()->enable());

        QTest::mouseClick(wizard.preBtn(), Qt::LeftButton);
        settle();
        EXPECT_EQ(wizard.currentIndex(), 0);
        // Previous restores the step-1 size even after the sheet or preset page resized the
        // window.
        EXPECT_EQ(wizard.size(), step1);
        EXPECT_EQ(wizard.windowTitle(), "New label");
        EXPECT_TRUE(UiTest::waitFor(
            [&] { return wizard.tagModeVC()->geometry() == QRect(QPoint(0, 0), TagModeVC::pageSize()); }));
    }
}

TEST_F(WizardTest, PreviousResetsTheSizePagesAndBlackMark)
{
    NewsGuideVC wizard;
    wizard.show();
    wizard.tagModeVC()->clickAction(4);
    wizard.tagModeVC()->ratangleStyleAction(143);
    // With the black-mark mode and shape 143, the size page reports bounds type 3.
    EXPECT_EQ(wizard.labelSizeVC()->makeToBoundsType(), 3);
    wizard.nextAction();
    settle();
    // Both size pages get text here, so the check after Previous proves that each of them is
    // emptied.
    wizard.labelSizeVC()->printWidthView()->setText("40");
    wizard.continuousPaperVC()->printWidthView()->setText("40");
    wizard.preAction();
    settle();
    // Every size page is emptied and the shape is back to a rectangle.
    EXPECT_TRUE(wizard.labelSizeVC()->printWidthView()->text().isEmpty());
    EXPECT_TRUE(wizard.continuousPaperVC()->printWidthView()->text().isEmpty());
    EXPECT_EQ(wizard.tagModeVC()->defaultMakeToBoundsType(), 0);
    EXPECT_EQ(wizard.labelSizeVC()->makeToBoundsType(), 0);
    // Gap paper after black mark makes gap labels.
    wizard.tagModeVC()->clickAction(0);
    wizard.nextAction();
    settle();
    EXPECT_FALSE(wizard.labelSizeVC()->isBlackTag());
    std::optional<qint64> gap;
    // Keeps only the sixth argument, the gap, to check what a gap label is created with.
    wizard.setCreateLabelCallBack([&](const QString &, const QString &, double, double, qint64, qint64 g, bool,
                                      const QString &, const std::shared_ptr<WDMultiLineColumnInfo> &,
                                      const std::shared_ptr<KVPaperInfo> &) { gap = g; });
    QTest::keyClicks(wizard.labelSizeVC()->printWidthView()->printWTextFiled(), "50");
    QTest::keyClicks(wizard.labelSizeVC()->printHeightView()->printWTextFiled(), "30");
    ASSERT_TRUE(wizard.nextBtn()->enable());
    wizard.nextAction();
    // The last Next creates the label and accepts the dialog at once, with no settle needed.
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    ASSERT_TRUE(gap);
    // Gap labels made after a black-mark visit still get a gap of 0.
    EXPECT_EQ(*gap, 0);
}

TEST_F(WizardTest, SheetAndPresetPagesKeepTheShapeOnPrevious)
{
    NewsGuideVC wizard;
    wizard.show();
    wizard.tagModeVC()->clickAction(2);
    wizard.tagModeVC()->ratangleStyleAction(142);
    EXPECT_EQ(wizard.multiLineColumnVC()->type(), 2);
    wizard.nextAction();
    settle();
    wizard.preAction();
    settle();
    // Unlike the size pages, leaving the sheet page keeps shape 142, read back as type 2.
    EXPECT_EQ(wizard.tagModeVC()->defaultMakeToBoundsType(), 2);
}

TEST_F(WizardTest, WindowAndButtonsFollowTheLanguage)
{
    // The language's widths are the least; where its texts need more the
    // window grows (the page test checks they then fit), else it keeps them.
    struct Case { const char *lang; int viewW; bool roomy; QSize page; QSize preset; int minButton; };
    // viewW is the least window width; roomy languages must match it exactly. page is step 1's
    // size, and preset is the window size after choosing mode 3: 780 × 480 in Chinese and 825 ×
    // 480 in the others.
    const Case cases[] = {
        {"zh-Hans", 595, false, {600, 405}, {780, 480}, 52},
        {"en", 595, false, {600, 405}, {825, 480}, 52},
        {"de", 780, true, {810, 405}, {825, 480}, 72},
        {"ja", 675, false, {675, 405}, {825, 480}, 52},
        {"it", 750, true, {750, 405}, {825, 480}, 52},
        {"pt", 750, true, {750, 405}, {825, 480}, 52},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.lang);
        setLanguage(QString::fromUtf8(c.lang));
        NewsGuideVC wizard;
        wizard.show();
        EXPECT_GE(wizard.width(), c.viewW);
        if (c.roomy)
            EXPECT_EQ(wizard.width(), c.viewW);
        // Step 1 is as wide as the larger of the page width and the window. In German, for
        // example, a 780 px window gives a page of max(810, 780) = 810 px.
        EXPECT_EQ(wizard.tagModeVC()->size(), QSize(std::max(c.page.width(), wizard.width()), c.page.height()));
        PreNextBtn *next = wizard.nextBtn(), *pre = wizard.preBtn(), *close = wizard.closeBtn();
        EXPECT_GE(next->width(), c.minButton);
        EXPECT_EQ(next->height(), 24);
        EXPECT_EQ(pre->width(), next->width());
        // Buttons run close, previous, next from left to right, with 12 px gaps, 48 px from the
        // right edge and 30 px above the bottom.
        EXPECT_EQ(wizard.width() - (next->x() + next->width()), 48);
        EXPECT_EQ(next->x() - (pre->x() + pre->width()), 12);
        EXPECT_EQ(pre->x() - (close->x() + close->width()), 12);
        EXPECT_EQ(wizard.height() - (next->y() + next->height()), 30);
        const double widest = SLBaseView::getSubViewWidthWithStrArray({close->title(), pre->title(), next->title()}, 12);
        // Next must fit the widest of the three titles at size 12 plus 16 px; a 40 px widest title
        // needs at least 56 px.
        EXPECT_GE(next->width(), int(widest + 16));
        wizard.tagModeVC()->clickAction(3);
        wizard.nextAction();
        settle();
        EXPECT_EQ(wizard.size(), c.preset);
    }
}

TEST_F(WizardTest, CloseAndEscapeCreateNothing)
{
    // The close button and the Escape key must each reject the dialog and hide it without calling
    // back.
    for (bool escape : {false, true}) {
        NewsGuideVC wizard;
        bool called = false;
        wizard.setCreateLabelCallBack([&](auto &&...) { called = true; });
        wizard.show();
        if (escape)
            QTest::keyClick(&wizard, Qt::Key_Escape);
        else
            QTest::mouseClick(wizard.closeBtn(), Qt::LeftButton);
        EXPECT_EQ(wizard.result(), QDialog::Rejected);
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_FALSE(called);
    }
}

TEST_F(WizardTest, KeysRadioGroupsAreOneTabStopAndReturnGoesOn)
{
    NewsGuideVC wizard;
    wizard.show();
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard, TestEnv::kPatienceMs));
    QList<QWidget *> modes, shapes;
    // Listed in on-screen order, so Down from mode 0 goes to mode 4, the second entry.
    for (int mode : {0, 4, 1, 2, 3})
        modes << UiTest::find<QWidget>(&wizard, QStringLiteral("mode%1").arg(mode));
    for (int code = 0; code < 4; ++code)
        shapes << UiTest::find<QWidget>(&wizard, QStringLiteral("shape%1").arg(code));
    // Tab visits each group once: its chosen button.
    modes.first()->setFocus(Qt::TabFocusReason);
    QList<QWidget *> chain;
    // Twelve Tab presses go round the window more than once, and each group's count of distinct
    // focused widgets must stay at one.
    for (int i = 0; i < 12; ++i) {
        chain << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const auto visits = [&chain](const QList<QWidget *> &group) {
        QSet<QWidget *> seen;
        for (QWidget *w : chain)
            if (group.contains(w))
                seen.insert(w);
        return seen.size();
    };
    EXPECT_EQ(visits(modes), 1);
    EXPECT_EQ(visits(shapes), 1);
    // The arrows choose within a group and take the focus along.
    modes.first()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(modes.first(), Qt::Key_Down);
    EXPECT_EQ(wizard.tagModeVC()->chooseLabelType(), 4);
    EXPECT_EQ(QApplication::focusWidget(), modes.at(1));
    QTest::keyClick(modes.at(1), Qt::Key_Up);
    EXPECT_EQ(wizard.tagModeVC()->chooseLabelType(), 0);
    shapes.first()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(shapes.first(), Qt::Key_Right);
    EXPECT_EQ(wizard.tagModeVC()->defaultMakeToBoundsType(), 1);
    EXPECT_EQ(QApplication::focusWidget(), shapes.at(1));
    // Return is Next, from a radio as from a size field.
    QTest::keyClick(shapes.at(1), Qt::Key_Return);
    settle();
    ASSERT_EQ(wizard.currentIndex(), 1);
    std::optional<QSizeF> made;
    wizard.setCreateLabelCallBack([&](const QString &, const QString &, double w, double h, qint64, qint64, bool,
                                      const QString &, const std::shared_ptr<WDMultiLineColumnInfo> &,
                                      const std::shared_ptr<KVPaperInfo> &) { made = QSizeF(w, h); });
    QTest::keyClicks(wizard.labelSizeVC()->printWidthView()->printWTextFiled(), "50");
    SLTextField *height = wizard.labelSizeVC()->printHeightView()->printWTextFiled();
    height->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(height, "30");
    // Return in a size field with both sizes filled creates the 50 × 30 label and accepts the
    // dialog.
    QTest::keyClick(height, Qt::Key_Return);
    ASSERT_TRUE(made);
    EXPECT_EQ(*made, QSizeF(50, 30));
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
}
