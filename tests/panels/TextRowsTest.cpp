/*
 * Tests the panel's rows on their own, each built by the test rather than inside a panel: the size
 * list, the size stepper, filling from a label or from a model, in-place editing state, font
 * titles, layout row geometry, the cell row and German decimal input. The fixture makes a fresh
 * label the edit label, and addText creates a text, closes its undo event and selects it alone.
 * TearDown empties the shared TextEditSession fields and resets the language so neither leaks into
 * the next test.
 */
#include "TextElementSupport.h"

#include <QLabel>
#include "util/DzLanguage.h"
#include "context/MenuHelper.h"
#include "label/WdLabel.h"
#include "document/settings/SLTable.h"
#include "document/settings/SLText.h"
#include "elements/DzFont.h"
#include "elements/WdTable.h"
#include "elements/WdText.h"
#include "panels/text/CellOptionCell.h"
#include "panels/text/RightSideBarCell.h"
#include "panels/text/RightSideLayoutCell.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/DashLinePicker.h"
#include "panels/widgets/SLDownMenuView.h"
#include "panels/widgets/SLSegmentView.h"
#include "panels/widgets/StretchControls.h"
#include "printer/ConsumableInfo.h"
#include "render/edit/TextEditSession.h"
#include "platform/UndoManager.h"
#include "support/TestEnv.h"
#include "ui/SLTextField.h"
#include "ui/WdSwitch.h"
#include "util/SizeModel.h"

#include <QTest>

using paneltest::makeText;

namespace {

// Each test has a fresh label; rows read it through setupObjPropertyWithEditLabel.
class TextRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
        MenuHelper::shared().setIsMmUnit(true);
        label = WdLabel::initWithName(QStringLiteral("T"), QStringLiteral("S"), 60, 40, 0, 0, false);
        MenuHelper::shared().setEditLabel(label.get());
    }
    void TearDown() override
    {
        // TextEditSession is shared, and the in-place editing test fills its fields.
        TextEditSession::shared().fields() = {};
        MenuHelper::shared().setEditLabel(nullptr);
        DzLanguage::setLanguage(QStringLiteral("zh-Hans"));
    }
    std::shared_ptr<WdText> select(const std::shared_ptr<WdText> &t)
    {
        label->deselectAllChildren();
        label->selectChild(t);
        return t;
    }
    std::shared_ptr<WdText> addText()
    {
        auto t = makeText(*label, QStringLiteral("abcdefgh"));
        label->undoManagerMain()->endEvent();
        return select(t);
    }
    std::unique_ptr<WdLabel> label;
};

} // namespace

TEST_F(TextRows, SizeListHoldsAutoAndTheTableSizes)
{
    RightSideBarCell row;
    const auto &sizes = row.fontSizeArr();
    // Eighteen entries: "自动" first and preselected, then the size table ending at 200 and 288 pt.
    // Each entry after the first names a DzFont with the same point size, and "自动" names none.
    ASSERT_EQ(sizes.size(), 18);
    EXPECT_EQ(sizes[0]->titleStr(), "自动");
    EXPECT_TRUE(sizes[0]->isSelected());
    EXPECT_EQ(sizes[16]->titleStr(), "200 磅");
    EXPECT_EQ(sizes[17]->titleStr(), "288 磅");
    for (int i = 1; i < sizes.size(); ++i) {
        const DzFont::Ptr f = DzFont::fontWithKey(sizes[i]->titleStr());
        ASSERT_TRUE(f) << sizes[i]->titleStr().toStdString();
        EXPECT_EQ(f->fontPound(), sizes[i]->pointSize());
    }
    EXPECT_FALSE(DzFont::fontWithKey(sizes[0]->titleStr()));
}

TEST_F(TextRows, StepperCountsFromTheCurrentSize)
{
    const struct {
        double pound;
        bool plus;
        // A case's reported value is -1 when neither callback should fire.
        int reported; // -1: nothing
    } cases[] = {{5, false, 4}, {4, false, -1}, {288, true, 289}, {12.6, true, 13}, {12.6, false, 11}, {0, true, 1},
                 {0, false, -1}};
    for (const auto &c : cases) {
        RightSideBarCell row;
        int got = -1;
        row.addFonetSizeCallBack = [&](int p) { got = p; };
        row.subFonetSizeCallBack = [&](int p) { got = p; };
        row.setCurrentFontPound(c.pound);
        c.plus ? row.addAction() : row.subAction();
        EXPECT_EQ(got, c.reported) << c.pound << (c.plus ? " +" : " -");
    }
    RightSideBarCell row;
    row.setCurrentFontPound(12);
    // Choosing "自动" sets the current size to 0.
    row.fontSizeView()->selectedCallBack()(row.fontSizeArr()[0]); // "自动"
    EXPECT_EQ(row.currentFontPound(), 0);
}

TEST_F(TextRows, FillShowsAlignmentSpacingAndIndent)
{
    auto t = addText();
    RightSideBarCell row;
    // Code to segment item: 0 to 0, 2 to 1, 1 to 2, and code 5 also lands on item 2.
    const std::pair<qint64, int> alignments[] = {{0, 0}, {2, 1}, {1, 2}, {5, 2}};
    for (const auto &[code, item] : alignments) {
        t->setHorAlignment(code);
        row.setupObjPropertyWithEditLabel(label.get());
        EXPECT_EQ(row.textHorizontalSegment()->currentIndex(), item) << code;
    }
    // Filled from the element, spacing −10 with automatic 4 shows 0; filled from a model the same
    // values give −10 + 4 = −6. Indent 3.7 shows as "3".
    t->setLineSpace(-10);
    t->setDynamicLineSpace(4);
    t->setParagraphStyle(1);
    t->setIndentWidth(3.7);
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_EQ(row.stretchMarginVerticalmenuView()->rowHeightView()->counter(), 0);
    EXPECT_FALSE(row.retractInputView()->isHidden());
    EXPECT_EQ(row.retractInputView()->inputTextFiled()->text(), "3");
    EXPECT_EQ(row.retractMenuView()->titleText(), "首行缩进");

    SLText model;
    model.setLineSpace(-10);
    model.setDynamicLineSpace(4);
    row.setupObjPropertyWithModel(model);
    EXPECT_EQ(row.stretchMarginVerticalmenuView()->rowHeightView()->counter(), -6);
}

TEST_F(TextRows, AutoSizedTextStepsFromItsFittedSize)
{
    // The title shows "自动", yet one step up from the fitted 24 pt reports 25.
    auto t = addText();
    t->setIsAutoSize(true);
    t->setDynamicLineSpace(2);
    t->setAutoFontHeight(DzFont::fontWithKey(QStringLiteral("24 磅"))->mmValue());
    RightSideBarCell row;
    int got = -1;
    row.addFonetSizeCallBack = [&](int p) { got = p; };
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_EQ(row.fontSizeView()->titleText(), "自动");
    row.addAction();
    EXPECT_EQ(got, 25);
}

TEST_F(TextRows, InPlaceEditingShowsTheLastSelectedCharacter)
{
    auto t = addText();
    t->setIsAutoSize(false);
    t->setIsEdit(true);
    auto &f = TextEditSession::shared().fields();
    RightSideBarCell row;
    // One bold run covers characters 0 to 3 of the session's format; the style segment shows the
    // last selected character, so range {1,2} shows bold.
    f.textFormat = QStringLiteral("0,4,1,0,0;");
    t->setSelectedRange({2, 4}); // characters 2-5: character 5 is not bold
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_EQ(row.textStyleSegment()->selectedFlags(), (QList<bool>{false, false, false, false}));
    t->setSelectedRange({1, 2});
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_TRUE(row.textStyleSegment()->selectedFlags()[0]);
    t->setSelectedRange({0, 0}); // caret at the start
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_FALSE(row.textStyleSegment()->selectedFlags()[0]);

    // Session size runs are in pixels, millimetres × DPIScale; a 12 pt run shows "12 磅", and
    // PingFangSC-Regular shows as "默认".
    const double px = DzFont::fontWithKey(QStringLiteral("12 磅"))->mmValue() * label->DPIScale();
    f.fontSizeFormat = QStringLiteral("0,10,%1,PingFangSC-Regular;").arg(px);
    t->setSelectedRange({3, 1});
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_EQ(row.fontmenuView()->titleText(), "默认");
    EXPECT_EQ(row.fontSizeView()->titleText(), "12 磅");
}

TEST_F(TextRows, FontTitleRule)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", "默认"}, {".AppleSystemUIFont", "默认"}, {"PingFangSC-Regular", "默认"}, {"DejaVu Serif", "DejaVu Serif"}};
    for (const auto &[name, shown] : cases)
        EXPECT_EQ(RightSideBarCell::fontTitle(QString::fromUtf8(name)), QString::fromUtf8(shown)) << name;
}

TEST_F(TextRows, LayoutRowFollowsTheBorderSwitchAndTheRoll)
{
    auto t = addText();
    RightSideLayoutCell row;
    row.resize(234, 233);
    row.show();
    // 90 degrees selects segment 1, and 45 leaves the segment where it was.
    t->setOrientation(90);
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_EQ(row.textStyleSegment()->currentIndex(), 1);
    t->setOrientation(45);
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_EQ(row.textStyleSegment()->currentIndex(), 1) << "45 degrees leaves the segment";
    ASSERT_TRUE(row.dashLineview()->model()) << "a fill makes the dash model";

    // The hide-blank-lines switch sits 12 pixels below the bottom of what is above it, + 1 because
    // QRect's bottom is inclusive; switching the border on moves it below the size view.
    const int borderBottom = row.mySwitch()->geometry().bottom();
    EXPECT_EQ(row.hideBlankLinesSwitch()->y(), borderBottom + 1 + 12);
    QTest::mouseClick(row.mySwitch(), Qt::LeftButton);
    EXPECT_FALSE(row.sizeView()->isHidden());
    EXPECT_EQ(row.hideBlankLinesSwitch()->y(), row.sizeView()->geometry().bottom() + 1 + 12);
    EXPECT_FALSE(row.colorView()->isHidden());

    // With a roll set and the border shown, the colour view hides and the dash view shows.
    label->setConsumableInfo(std::make_shared<ConsumableInfo>());
    t->setBorderDisplay(true);
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_TRUE(row.colorView()->isHidden());
    EXPECT_FALSE(row.dashLineview()->isHidden());
}

TEST_F(TextRows, CellRowShowsItsTableSizesWithoutReporting)
{
    SLTable settings;
    settings.setRows(2);
    settings.setCols(3);
    auto table = std::dynamic_pointer_cast<WdTable>(label->createChild(0x8000, &settings));
    // Two widths for three columns: column 3 shows the first width, 10, and row 2 shows 8; filling
    // fires none of the four callbacks.
    table->setColWidth(QStringLiteral("10,12"));
    table->setRowHeight(QStringLiteral("7,8"));
    label->undoManagerMain()->endEvent();
    select(table->cellWithRow(2, 3));
    CellOptionCell row;
    int reports = 0;
    row.didChangeRowHeightCallBack = row.didCustomRowHeightCallBack = [&](float) { ++reports; };
    row.didChangeColWidthCallBack = row.didCustomColWidthCallBack = [&](float) { ++reports; };
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_FLOAT_EQ(row.columWidthView()->counter(), 10) << "column 3 of two widths shows the first";
    EXPECT_FLOAT_EQ(row.rowHeightView()->counter(), 8);
    EXPECT_EQ(reports, 0);

    auto free = addText();
    // A free text shows 0 for both.
    row.setupObjPropertyWithEditLabel(label.get());
    EXPECT_FLOAT_EQ(row.columWidthView()->counter(), 0);
    EXPECT_FLOAT_EQ(row.rowHeightView()->counter(), 0);
}

TEST_F(TextRows, CellFieldTakesTheGermanDecimalComma)
{
    // In German, typing "12,5" reports 12.5 through the custom row height callback.
    DzLanguage::setLanguage(QStringLiteral("de"));
    CellOptionCell row;
    row.show();
    QList<float> typed;
    row.didCustomRowHeightCallBack = [&](float v) { typed << v; };
    SLTextField *field = row.rowHeightView()->inputTextFiled();
    field->clear();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("12,5"));
    ASSERT_FALSE(typed.isEmpty());
    EXPECT_FLOAT_EQ(typed.last(), 12.5f);
}
