/*
 * Screenshot test, run once per interface language, that drives two sheet-layout screens on a real
 * X server and checks each before grabbing an image of it. The first block runs the new-label
 * wizard to its layout page, types a 100 × 150 paper with 3 columns, 4 rows and gaps, then checks
 * the Next button, the 12 preview cells, cut or Chinese texts, and that no field reaches under the
 * preview. The second block binds a 2 × 3 layout to a label made in code, makes it the shared
 * MenuHelper's edited label and opens the layout window.
 */
#include "SheetFixture.h"
#include "support/TestEnv.h"

#include "document/WDMultiLineColumnInfo.h"
#include "label/RecordBinding.h"
#include "label/WdLabel.h"
#include "new_label/widgets/NewsGuideVC.h"
#include "new_label/widgets/TagModeVC.h"
#include "sheetlayout/widgets/WdPaperView.h"
#include "ui/PreNextBtn.h"

#include <QGuiApplication>

namespace {
// GetParam() yields the language code that INSTANTIATE_TEST_SUITE_P below lists.
class SheetShots : public SheetPageTest, public ::testing::WithParamInterface<const char *> {};
} // namespace

// The wizard's sheet-layout page with a typed 3 × 4 layout, and the
// sheet-layout window of an open label, on a real X server.
TEST_P(SheetShots, WizardPageAndEditorWindow)
{
    // The screenshots need a real X server, so anything but the xcb platform stops the test at
    // once.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const QString lang = QString::fromLatin1(GetParam());
    // Set before any widget below is built.
    setLanguage(lang);
    UiTest::prepareScreenshot();
    {
        NewsGuideVC wizard;
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, TestEnv::kPatienceMs));
        wizard.tagModeVC()->clickAction(2);
        wizard.nextAction();
        // The page switch animates; until it ends the layout page may not be the current one.
        ASSERT_TRUE(UiTest::waitForAnimations());
        auto *page = qobject_cast<MultiLineColumnVC *>(wizard.multiLineColumnVC());
        ASSERT_NE(page, nullptr);
        type(page->widthView(), "100");
        type(page->heightView(), "150");
        type(page->columView(), "3");
        type(page->rowView(), "4");
        type(page->verMarginView(), "3");
        type(page->horMarginView(), "4");
        page->focusingOnInputView(page->verMarginView());
        EXPECT_TRUE(wizard.nextBtn()->enable());
        // 3 columns × 4 rows give 12 cells.
        EXPECT_EQ(page->paperView()->cells().size(), 12);
        EXPECT_TRUE(UiTest::clippedTexts(&wizard).isEmpty()) << UiTest::clippedTexts(&wizard).join(" | ").toStdString();
        // Nothing of the fields' side runs under the preview.
        const int previewLeft = UiTest::find<QWidget>(page, "previewView")->x();
        // Only direct children that are visible, start left of the preview and lie above y = 400
        // are checked; each must end at or before the preview's left edge.
        for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->objectName() != "previewView" && w->objectName() != "previewTitle" && w->y() < 400 && w->x() < previewLeft
                && w->isVisible())
                EXPECT_LE(w->geometry().right(), previewLeft) << w->objectName().toStdString();
        EXPECT_TRUE(UiTest::chineseTexts(&wizard).isEmpty()) << UiTest::chineseTexts(&wizard).join(" | ").toStdString();
        // Settling first keeps the grabbed image from catching a half-drawn frame.
        ASSERT_TRUE(UiTest::settle());
        EXPECT_FALSE(UiTest::grabScreen(QStringLiteral("sheet-wizard-page-3x4-%1.png").arg(lang)).isNull());
    }
    {
        // 48 × 50 is one cell of the layout below: (100 − 2 − 2) ÷ 2 by 150 ÷ 3, the same as the
        // template size.
        auto label = WdLabel::initWithName(QStringLiteral("Sheet"), QStringLiteral("S"), 48, 50, 0, 2, false);
        auto info = std::make_shared<WDMultiLineColumnInfo>();
        info->setWidth(100);
        info->setHeight(150);
        info->setColumnCount(2);
        info->setRowCount(3);
        info->setMarginLeft(2);
        info->setMarginRight(2);
        info->setTemplateWidth(48);
        info->setTemplateHeight(50);
        RecordBinding::setMultiLineInfo(*label, info);
        MenuHelper::shared().setEditLabel(label.get());
        MultiLineColumnWindowVC window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        // The column field shows the bound layout's 2, not a default.
        EXPECT_EQ(text(window.multiLineColumnVC()->columView()), "2");
        EXPECT_TRUE(window.nextBtn()->enable());
        EXPECT_TRUE(UiTest::clippedTexts(&window).isEmpty()) << UiTest::clippedTexts(&window).join(" | ").toStdString();
        EXPECT_TRUE(UiTest::chineseTexts(&window).isEmpty()) << UiTest::chineseTexts(&window).join(" | ").toStdString();
        ASSERT_TRUE(UiTest::settle());
        EXPECT_FALSE(UiTest::grabScreen(QStringLiteral("sheet-editor-window-%1.png").arg(lang)).isNull());
        MenuHelper::shared().setEditLabel(nullptr);
    }
}

// Each language gets its own run and its own screenshot file names.
INSTANTIATE_TEST_SUITE_P(Languages, SheetShots, ::testing::Values("en", "de"));
