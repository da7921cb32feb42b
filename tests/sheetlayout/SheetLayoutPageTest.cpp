/*
 * Drives the sheet-layout page the way a user does, typing into its fields through the fixture,
 * and checks what it shows, enables and hands on. open() builds a MultiLineColumnVC at the host's
 * size and shows it. The opened page reflects whatever layout is stored at that moment, so a test
 * that stores one does so before open(), and loops that open several pages call
 * TestEnv::freshHome() per case. nextStepWithBlock() reports through a CreateLabelCallBack, which
 * recorder() turns into a Handed value, so a test can see both whether anything was handed and
 * what.
 */
#include "SheetFixture.h"

#include "document/WDMultiLineColumnInfo.h"
#include "sheetlayout/widgets/WdPaperView.h"
#include "ui/ImageButton.h"
#include "util/CBArchiver.h"

#include <QLabel>
#include <cmath>
#include <memory>

namespace {

// Holds the parts of one callback call that the tests look at; shape and gap start at -1 so a
// value the callback never set cannot pass for 0.
struct Handed {
    QString name;
    double width = 0, height = 0;
    qint64 shape = -1, gap = -1;
    std::shared_ptr<WDMultiLineColumnInfo> info;
};

CreateLabelCallBack recorder(std::optional<Handed> &out)
{
    // The lambda keeps a reference to out, so the optional must outlive every call of the
    // callback; each call overwrites the previous value, and the arguments not stored are ignored.
    return [&out](const QString &name, const QString &, double w, double h, qint64 shape, qint64 gap, bool,
                  const QString &, const std::shared_ptr<WDMultiLineColumnInfo> &info,
                  const std::shared_ptr<KVPaperInfo> &) { out = Handed{name, w, h, shape, gap, info}; };
}

// The page as a host shows it.
class Page : public SheetPageTest {
protected:
    // editMode goes to setIsChangeLabelWH before the page is shown. The 780 × 527 size is the
    // host's, and the preview position checked below depends on it; viewDidAppear() follows show()
    // as a host calls it.
    std::unique_ptr<MultiLineColumnVC> open(bool editMode = false)
    {
        auto page = std::make_unique<MultiLineColumnVC>();
        page->setIsChangeLabelWH(editMode);
        page->resize(780, 527);
        page->show();
        page->viewDidAppear();
        return page;
    }
};

} // namespace

TEST_F(Page, FirstVisitShowsTheDefaultsAndWaitsForThePaper)
{
    // The language is switched before open() so the page's info labels are built in it.
    setLanguage(QStringLiteral("zh-Hans"));
    auto page = open();
    EXPECT_TRUE(text(page->widthView()).isEmpty());
    EXPECT_TRUE(text(page->heightView()).isEmpty());
    // Empty fields show their allowed ranges in millimetres: width 5 to 500, height 5 to 2046.
    EXPECT_EQ(page->widthView()->placolderLabel()->text(), "5-500");
    EXPECT_EQ(page->heightView()->placolderLabel()->text(), "5-2046");
    EXPECT_TRUE(page->widthView()->placolderLabel()->isVisibleTo(page.get()));
    EXPECT_EQ(text(page->columView()), "1");
    EXPECT_EQ(text(page->rowView()), "1");
    EXPECT_EQ(text(page->leftMarginView()), "2.0");
    EXPECT_EQ(text(page->rightMarginView()), "2.0");
    for (auto *field : {page->topMarginView(), page->bottomMarginView(), page->horMarginView(), page->verMarginView(),
                        page->tempWidthView(), page->tempHeightView()})
        EXPECT_EQ(text(field), "0") << field->objectName().toStdString();
    // The default preview is 200 × 300 pixels, centred in the preview area: (339 − 200) / 2 = 69.5
    // across and (312 − 300) / 2 = 6 down, while width() and height() report the paper in
    // millimetres, 100 × 150.
    EXPECT_NEAR(page->paperView()->x(), 69.5, 0.5);
    EXPECT_EQ(page->paperView()->y(), 6);
    EXPECT_EQ(page->paperView()->size(), QSize(200, 300));
    EXPECT_EQ(page->paperView()->width(), 100);
    EXPECT_EQ(page->paperView()->height(), 150);
    // No size line stands over empty fields.
    EXPECT_FALSE(page->paperInfoLabel()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->tempInfoLabel()->isVisibleTo(page.get()));
    // With one column and no custom template size, the column gap and template width fields start
    // disabled.
    EXPECT_FALSE(page->verMarginView()->enable());
    EXPECT_FALSE(page->tempWidthView()->enable());
    EXPECT_FALSE(page->canNext());
    // Next waits for both paper fields to hold a number of at least 1.
    type(page->widthView(), "100");
    EXPECT_FALSE(page->canNext());
    EXPECT_FALSE(page->paperInfoLabel()->isVisibleTo(page.get())) << "the height is still empty";
    // 0.5 is a number but below 1, so Next stays off.
    type(page->heightView(), "0.5");
    EXPECT_FALSE(page->canNext());
    type(page->heightView(), "150");
    EXPECT_TRUE(page->canNext());
    // 96.0 is the 100 mm width minus the 2 mm left and right margins; one row takes the whole 150
    // mm height.
    EXPECT_EQ(page->tempInfoLabel()->text(), QStringLiteral("模板大小：96.0mm×150.0mm"));
    EXPECT_EQ(page->paperInfoLabel()->text(), QStringLiteral("纸张大小：100.0mm×150.0mm"));
    EXPECT_TRUE(page->paperInfoLabel()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->tempInfoLabel()->isVisibleTo(page.get()));
}

TEST_F(Page, TheTemplateFollowsTheSheet)
{
    // Each case types a sheet and its expected computed template, as shown text and as the
    // stepper's counter.
    struct Case { const char *paperW, *paperH, *cols, *rows, *gap, *left, *right; const char *shownW, *shownH; float stepperW; };
    const Case cases[] = {
        {"100", "150", "1", "1", "", "2", "2", "96.0", "150.0", 96},
        {"100", "150", "3", "1", "2", "2", "2", "30.7", "150.0", 30},
        {"100", "150", "3", "2", "0", "0", "0", "33.3", "75.0", 33},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.cols) + " x " + c.rows);
        TestEnv::freshHome();
        auto page = open();
        type(page->widthView(), c.paperW);
        type(page->heightView(), c.paperH);
        type(page->columView(), c.cols);
        type(page->rowView(), c.rows);
        // The first case leaves the gap empty: with one column the gap field is disabled, so
        // nothing is typed into it.
        if (*c.gap)
            type(page->verMarginView(), c.gap);
        type(page->leftMarginView(), c.left);
        type(page->rightMarginView(), c.right);
        // Worked: 3 columns with a 2 mm gap and 2 mm margins give (100 − 2 − 2 − 2 × 2) / 3 =
        // 30.67, shown as 30.7; with no margins or gap, 100 / 3 = 33.3 and 150 / 2 = 75.0.
        EXPECT_EQ(text(page->tempWidthView()), c.shownW);
        EXPECT_EQ(text(page->tempHeightView()), c.shownH);
        // In these cases the counter holds the whole millimetres of the shown width: 30 for 30.7,
        // 33 for 33.3.
        EXPECT_FLOAT_EQ(page->tempWidthView()->counter(), c.stepperW);
        // The preview draws one cell per column and row.
        EXPECT_EQ(page->paperView()->cells().size(), QString(c.cols).toInt() * QString(c.rows).toInt());
        EXPECT_TRUE(page->canNext());
    }
}

TEST_F(Page, ATemplateThatDoesNotFitShowsTheRulesAndKeepsNextOff)
{
    auto page = open();
    type(page->widthView(), "100");
    type(page->heightView(), "60");
    type(page->columView(), "3");
    type(page->leftMarginView(), "5");
    type(page->rightMarginView(), "5");
    // Ticking the second checkbox makes the template size custom, which enables the template width
    // field; the assert stops the test there if it did not.
    QTest::mouseClick(page->checkboxTwo(), Qt::LeftButton);
    ASSERT_TRUE(page->tempWidthView()->enable());
    // 3 × 30 + 5 + 5 is the paper exactly; 0.1 mm more does not fit.
    struct Case { const char *width; bool fits; };
    for (const Case &c : {Case{"30", true}, Case{"30.1", false}, Case{"29", true}}) {
        SCOPED_TRACE(c.width);
        type(page->tempWidthView(), c.width);
        // An overflowing template sets isWrong, swaps the preview for the error view and turns
        // Next off, all together.
        EXPECT_EQ(page->isWrong(), !c.fits);
        EXPECT_EQ(page->paperWrongView()->isVisibleTo(page.get()), !c.fits);
        EXPECT_EQ(page->paperView()->isVisibleTo(page.get()), c.fits);
        EXPECT_EQ(page->canNext(), c.fits);
    }
    // A wrong layout hands nothing over.
    type(page->tempWidthView(), "30.1");
    std::optional<Handed> handed;
    page->nextStepWithBlock(recorder(handed));
    EXPECT_FALSE(handed);
    // Unticking lets the template follow the sheet again.
    QTest::mouseClick(page->checkboxTwo(), Qt::LeftButton);
    EXPECT_FALSE(page->isWrong());
    // 30.0 is the computed width again, (100 − 5 − 5) / 3.
    EXPECT_EQ(text(page->tempWidthView()), "30.0");
}

TEST_F(Page, InchesBelowOneWholeInchCannotBeHandedOver)
{
    // Inches are chosen before open() so the page is built in them.
    MenuHelper::shared().setIsMmUnit(false);
    auto page = open();
    EXPECT_EQ(page->widthView()->placolderLabel()->text(), "0-20");
    // The default 2 mm margin shows as 0.08 in.
    EXPECT_EQ(text(page->leftMarginView()), "0.08");
    // Opened in inches, nothing is said in millimetres nor of a default sheet.
    EXPECT_FALSE(page->paperInfoLabel()->isVisibleTo(page.get()));
    EXPECT_FALSE(page->tempInfoLabel()->isVisibleTo(page.get()));
    type(page->heightView(), "5");
    // 0.8 in is below one whole inch, so Next stays off until 1 is typed.
    type(page->widthView(), "0.8");
    EXPECT_FALSE(page->canNext());
    type(page->widthView(), "1");
    EXPECT_TRUE(page->canNext());
    // The preview keeps millimetres: 1 in becomes 25.4.
    EXPECT_NEAR(page->paperView()->width(), 25.4, 1e-4);
    EXPECT_EQ(page->paperInfoLabel()->text(), "Paper size: 1.00in × 5.00in");
    EXPECT_TRUE(page->paperInfoLabel()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->tempInfoLabel()->text().endsWith(QStringLiteral("in")));
}

TEST_F(Page, NextHandsACustomSheetLabelAndRemembersItForTheNextOne)
{
    struct Case { qint64 shape; double w, h; };
    // Shape 0 hands the 40 × 30 cell as typed; shape 3 hands 30 × 30, both sides equal to the
    // shorter one.
    for (const Case &c : {Case{0, 40, 30}, Case{3, 30, 30}}) {
        SCOPED_TRACE(c.shape);
        TestEnv::freshHome();
        auto page = open();
        page->setType(c.shape);
        type(page->widthView(), "40");
        type(page->heightView(), "30");
        // Zero margins make the single cell the whole 40 × 30 paper.
        type(page->leftMarginView(), "0");
        type(page->rightMarginView(), "0");
        std::optional<Handed> handed;
        page->nextStepWithBlock(recorder(handed));
        ASSERT_TRUE(handed);
        EXPECT_EQ(handed->name, "Custom Label");
        // Both cases expect the English name Custom Label and gap 2.
        EXPECT_EQ(handed->gap, 2);
        EXPECT_EQ(handed->shape, c.shape);
        EXPECT_NEAR(handed->width, c.w, 1e-6);
        EXPECT_NEAR(handed->height, c.h, 1e-6);
        ASSERT_TRUE(handed->info);
        EXPECT_EQ(handed->info->type(), c.shape);
        EXPECT_NEAR(handed->info->templateWidth(), c.w, 1e-6);
        EXPECT_NEAR(handed->info->templateHeight(), c.h, 1e-6);
        EXPECT_TRUE(handed->info->multiLineColumnPaperView());
        // The next visit starts from it.
        auto stored = WDMultiLineColumnInfo::unarchive();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->width(), 40);
        auto again = open();
        EXPECT_EQ(text(again->widthView()), "40.0");
        EXPECT_EQ(text(again->leftMarginView()), "0.0");
        EXPECT_TRUE(again->canNext());
    }
}

TEST_F(Page, AStoredLayoutIsCheckedBeforeItIsShown)
{
    // Counts out of range and lengths that are no numbers come from outside.
    CBArchiver::shared().writeObj(QVariantMap{{"columnCount", 0}, {"rowCount", 100000}, {"width", qQNaN()},
                                              {"height", 150}, {"marginLeft", 1e9}, {"type", 0}},
                                  QString::fromLatin1(WDMultiLineColumnInfo::kArchiveName));
    // Opening clamps the stored values: 0 columns show as 1 and 100000 rows as 20, while the NaN
    // width and the huge margin must leave finite preview sizes, at most 20 cells, and Next off.
    auto page = open();
    EXPECT_EQ(text(page->columView()), "1");
    EXPECT_EQ(text(page->rowView()), "20");
    EXPECT_TRUE(std::isfinite(page->paperView()->columWidth()));
    EXPECT_TRUE(std::isfinite(page->paperView()->rowHeight()));
    EXPECT_LE(page->paperView()->cells().size(), 20);
    EXPECT_FALSE(page->canNext());
}

TEST_F(Page, AClickedFieldMarksItsPartOfTheSheet)
{
    auto page = open();
    type(page->widthView(), "100");
    type(page->heightView(), "150");
    type(page->columView(), "2");
    type(page->rowView(), "2");
    struct Case { MultiLineActionTextView *field; qint64 focus; };
    const Case cases[] = {
        {page->topMarginView(), 0}, {page->bottomMarginView(), 1}, {page->leftMarginView(), 2},
        {page->rightMarginView(), 3}, {page->horMarginView(), 5}, {page->verMarginView(), 6},
        {page->widthView(), -1}, {page->columView(), -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString());
        QTest::mouseClick(c.field->inputTextFiled(), Qt::LeftButton);
        // Margin fields mark parts 0 to 3 and the two gaps 5 and 6; paper-size and count fields
        // mark nothing, -1.
        EXPECT_EQ(page->paperView()->focusingType(), c.focus);
    }
}

TEST_F(Page, OneColumnKeepsItsSpacingInTheHandedLayout)
{
    auto page = open();
    type(page->widthView(), "100");
    type(page->heightView(), "150");
    type(page->columView(), "2");
    ASSERT_TRUE(page->verMarginView()->enable());
    type(page->verMarginView(), "4");
    // Going back to one column disables the gap field but keeps the typed 4, which the handed
    // layout carries, while the width stays 100 − 2 − 2 = 96 with no gap taken off.
    type(page->columView(), "1");
    EXPECT_FALSE(page->verMarginView()->enable());
    EXPECT_EQ(text(page->verMarginView()), "4");
    std::optional<Handed> handed;
    page->nextStepWithBlock(recorder(handed));
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->info->columnCount(), 1);
    EXPECT_EQ(handed->info->paddingWidth(), 4);
    EXPECT_NEAR(handed->width, 96, 1e-6);
}
