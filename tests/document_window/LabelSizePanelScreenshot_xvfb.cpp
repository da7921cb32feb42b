// The size panel open above the bottom bar of a document page, in English
// and in German.
#include "app/widgets/KVTabVC.h"
#include "app/widgets/MainWindow.h"
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"
#include "document_window/SLBottomBarView.h"
#include "document_window/WdLabelInfoView.h"
#include "label/WdLabel.h"
#include "new_label/widgets/WdChangeLabelPanel.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/PreNextBtn.h"
#include "ui/Theme.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>
#include <QLabel> // before the text field, whose inline accessors need it
#include "ui/SLTextField.h"

TEST(LabelSizePanelOnScreen, OpenAboveTheBarInEnglishAndGerman)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        UiTest::prepareScreenshot();
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        DzLanguage::setLanguage(QString::fromLatin1(language));
        MenuHelper::shared().setIsMmUnit(true);
        MainWindow window;
        auto *tabs = new KVTabVC;
        window.setKvTabVC(tabs);
        window.resize(1100, 700);
        window.move(20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
        WdConfigHelper::setDefaultLabelWidth(50);
        WdConfigHelper::setDefaultLabelHeight(30);
        tabs->createDefaultLabel();
        HomePageVC *page = tabs->pageAt(1);
        ASSERT_TRUE(page);
        // Continuous paper shows every row of the panel.
        page->editLabel()->setGapType(1);
        WdLabelInfoView *bar = page->bottomToolView()->centerView();
        bar->reloadLabelInfo();
        QTest::mouseClick(bar->infoButton(), Qt::LeftButton);
        ASSERT_TRUE(bar->isShowSelectView());
        ASSERT_TRUE(UiTest::waitForAnimations());
        WdChangeLabelPanel *panel = bar->changeLabelPanel();
        panel->printWTextFiled()->selectAll();
        QTest::keyClicks(panel->printWTextFiled(), QStringLiteral("60"));

        const QImage shot = UiTest::grabScreen(QStringLiteral("label-size-panel-%1.png").arg(QLatin1String(language)));
        auto at = [&](QWidget *w, QPoint p) { return shot.pixelColor(w->mapToGlobal(p)); };
        // The panel sits on the bar, its own colour; the page behind it is dimmed.
        EXPECT_EQ(bar->contentView()->geometry().bottom() + 1, bar->mapTo(bar->contentView()->parentWidget(), QPoint()).y());
        EXPECT_EQ(at(panel, {panel->width() - 4, panel->height() - 4}).name(), Theme::ToolBar.name().toLower());
        EXPECT_LT(at(page->canvasView(), {30, 30}).lightness(), Theme::Divider.color().lightness());
        // The typed width made a change to apply: the button is blue.
        EXPECT_EQ(panel->printWTextFiled()->text(), "60");
        EXPECT_EQ(at(panel->doneBtn(), {panel->doneBtn()->width() / 2, 2}).name(), Theme::Primary.name().toLower());
        EXPECT_EQ(UiTest::clippedTexts(panel), QStringList());
        EXPECT_EQ(UiTest::chineseTexts(panel), QStringList());
    }
    MenuHelper::shared().setAppLanguage(QStringLiteral("en"));
    DzLanguage::setLanguage(QStringLiteral("en"));
}
