// Numbers are shown as the interface language writes them, wherever they
// appear: the bottom bar's label size, the label size panel's fields, the
// border panel's size, the text panel's spacing (which keeps its fraction
// while typed and after). What is saved keeps the point.
#include "AppFixture.h"

#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/RightSideBarVC.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/SLSideBarView.h"
#include "document_window/WdLabelInfoView.h"
#include "elements/WdText.h"
#include "label/WdLabel.h"
#include "new_label/widgets/WdChangeLabelPanel.h"
#include "panels/PropertyPanelFrame.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/StretchControls.h"
#include "ui/SLTextField.h"
#include "util/DzLanguage.h"

#include <QApplication>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One language to test: `folder` is the interface language the app is made to load, and `comma` is
// the decimal separator its numbers must be shown with.
struct NumberCase {
    const char *folder;
    const char *comma; // "," or "."
};

class NumberDisplay : public AppFixture, public ::testing::WithParamInterface<NumberCase> {
protected:
    void SetUp() override
    {
        // The language provider is installed before AppFixture::SetUp so the app starts in that
        // language; the assert after the base SetUp checks that the folder really loaded.
        const QString folder = QString::fromLatin1(GetParam().folder);
        DzLanguage::setSystemLanguagesProvider([folder] { return QStringList{folder}; });
        AppFixture::SetUp();
        ASSERT_EQ(DzLanguage::shared().loadedFolder(), folder);
        // Millimetres on both helpers and a 50.5 x 30.5 default label give every new label
        // fractional sizes, so the separator shows in every size readout.
        WdConfigHelper::setIsMmUnit(true);
        MenuHelper::shared().setIsMmUnit(true);
        WdConfigHelper::setDefaultLabelWidth(50.5);
        WdConfigHelper::setDefaultLabelHeight(30.5);
    }
    // The provider is cleared only after the base teardown, so later tests see the system's
    // languages again.
    void TearDown() override
    {
        AppFixture::TearDown();
        DzLanguage::setSystemLanguagesProvider({});
    }
    // "50.5" written with the case's separator.
    static QString n(const char *number) { return QString::fromLatin1(number).replace(u'.', QString::fromLatin1(GetParam().comma)); }

    // Clicks the tool bar cell of `row` at its centre and settles, then returns the panel the
    // right bar shows for that tool.
    QWidget *showTool(HomePageVC *page, int row)
    {
        QWidget *cell = page->leftSideBarView()->cellAt(row);
        QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
        settle();
        return page->rightBarVC()->contentView()->currentWidget();
    }
};

} // namespace

TEST_P(NumberDisplay, BottomBarAndPanelsFollowTheInterface)
{
    tabs->createDefaultLabel();
    HomePageVC *page = tabs->currentHomeVC();
    ASSERT_TRUE(page);
    settle();

    WdLabelInfoView *info = page->bottomToolView()->centerView();
    // n swaps every point for the case's separator: for "de", "50.5mm * 30.5mm" becomes "50,5mm *
    // 30,5mm"; for "en" it stays as is.
    EXPECT_EQ(info->modeText(), n("50.5mm * 30.5mm"));
    // The first click opens the label size panel; the click after the checks closes it again
    // before the tools are used.
    QTest::mouseClick(info->infoButton(), Qt::LeftButton);
    ASSERT_TRUE(UiTest::waitForAnimations());
    ASSERT_TRUE(info->changeLabelPanel());
    EXPECT_EQ(info->changeLabelPanel()->printWTextFiled()->text(), n("50.5"));
    EXPECT_EQ(info->changeLabelPanel()->printHTextFiled()->text(), n("30.5"));
    QTest::mouseClick(info->infoButton(), Qt::LeftButton);
    settle();

    // The border panel's size, before any border is chosen.
    QWidget *borders = showTool(page, 11);
    auto *size = UiTest::find<ActionTextView>(borders, QStringLiteral("borderSizeField"));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->inputTextFiled()->text(), n("0.1"));

    // Letter spacing typed with the interface's separator: the field keeps
    // the fraction while it is typed and after it is left, and so does the text.
    QWidget *texts = showTool(page, 0);
    auto *panel = qobject_cast<PropertyPanelFrame *>(texts);
    ASSERT_TRUE(panel);
    QTest::mouseClick(panel->addButton(), Qt::LeftButton);
    settle();
    // The text just added by the panel's Add is taken to be the last selected child.
    auto *text = qobject_cast<WdText *>(page->editLabel()->selectedChildren().last().get());
    ASSERT_TRUE(text);
    auto *spacing = UiTest::find<StretchMarginView>(texts, QStringLiteral("charSpaceView"));
    ASSERT_TRUE(spacing && spacing->rowHeightView());
    SLTextField *field = spacing->rowHeightView()->inputTextFiled();
    QTest::mouseClick(field, Qt::LeftButton, {}, field->rect().center());
    // Ctrl+A selects the field's current value, so the typed text replaces it rather than adding
    // to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, n("1.5"));
    settle();
    EXPECT_EQ(field->text(), n("1.5")) << "while typing";
    // The element stores a plain 1.5 whatever separator was typed, and it takes the value while
    // the field still has the focus.
    EXPECT_DOUBLE_EQ(text->charSpace(), 1.5);
    QTest::keyClick(field, Qt::Key_Tab);
    settle();
    // Leaving the field with Tab adds the "pt" unit after the number and keeps the fraction as
    // typed.
    EXPECT_EQ(field->text(), n("1.5") + QStringLiteral("pt")) << "after the field is left";
    EXPECT_DOUBLE_EQ(text->charSpace(), 1.5);

    // The file keeps the point.
    const QString path = home + QStringLiteral("/numbers.kvl");
    // The save dialog is answered at once with a fixed path in the test home, so no window opens.
    SLSavePanel::setRunner([path](const SLSavePanel::Request &, QWidget *) -> std::optional<SLSavePanel::Result> {
        return SLSavePanel::Result{{path}, QStringLiteral("numbers")};
    });
    page->saveLabelSelf();
    // The save is done once the file exists and the label no longer reports unsaved changes.
    ASSERT_TRUE(UiTest::waitFor([&] { return QFile::exists(path) && !page->editLabel()->needSave(); }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    // Even in a comma language, the file holds the width with a point and never with a comma.
    EXPECT_TRUE(saved.contains(QStringLiteral("50.5"))) << "the label's width";
    EXPECT_FALSE(saved.contains(QStringLiteral("50,5")));
}

// Three comma languages and two point languages; each test instance is named after its folder.
INSTANTIATE_TEST_SUITE_P(Languages, NumberDisplay,
                         ::testing::Values(NumberCase{"de", ","}, NumberCase{"ru", ","}, NumberCase{"pl", ","},
                                           NumberCase{"en", "."}, NumberCase{"ja", "."}),
                         [](const ::testing::TestParamInfo<NumberCase> &info) { return std::string(info.param.folder); });
