/*
 * Shoots the preferences window on three pages, in English and German, on a real X server, and
 * checks that each shot has no clipped text and no Chinese text left. The print page is shot with
 * a printer connected and mirror and copy settings set; the printer is dropped before the other
 * pages. Languages and settings are reset at the end.
 */
#include "context/MenuHelper.h"
#include "context/WdConfigHelper.h"
#include "prefs/PreferencesVC.h"
#include "prefs/SLHelpView.h"
#include "printer/Product.h"
#include "support/UiTest.h"
#include "util/DzLanguage.h"

#include <QGuiApplication>

namespace {

// Shows the window as the menu would, on the given page, and saves the screen.
void shoot(const QString &language, PreferencesVC::Page page, const QString &file)
{
    DzLanguage::setLanguage(language);
    MenuHelper::shared().setAppLanguage(language);
    PreferencesVC vc;
    vc.move(40, 40);
    vc.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vc, TestEnv::kPatienceMs));
    vc.selectRow(page);
    // On the language page the help view is entered before the shot, so the shot shows it in that
    // state.
    if (page == PreferencesVC::LanguagePage)
        UiTest::enter(vc.helpView());
    ASSERT_TRUE(UiTest::settle());
    const QImage shot = UiTest::grabScreen(file);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(UiTest::clippedTexts(&vc), QStringList()) << file.toStdString();
    EXPECT_EQ(UiTest::chineseTexts(&vc), QStringList()) << file.toStdString();
    // Closes this window before the next call builds a new one.
    vc.reject();
}

} // namespace

TEST(PreferencesOnScreen, PrintPageInEnglishAndLanguagePageInGerman)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    WdConfigHelper::resetForTesting();
    WdConfigHelper::setisMirror(true);
    WdConfigHelper::setDefaultCopies("3");
    auto printer = std::make_shared<Product>();
    printer->setProductName(QStringLiteral("5ZL"));
    // Three concentration levels, with Medium marked as recommended.
    printer->setConcentration(QStringLiteral(R"([{"key":"Low","val":"5"},{"key":"Medium","val":"10","recommend":true},)"
                                             R"({"key":"High","val":"15"}])"));
    MenuHelper::shared().setConnectDevice(printer);
    shoot("en", PreferencesVC::PrintPage, "prefs-print-en.png");
    MenuHelper::shared().setConnectDevice(nullptr);
    shoot("de", PreferencesVC::LanguagePage, "prefs-language-de.png");
    shoot("en", PreferencesVC::AboutPage, "prefs-about-en.png");
    DzLanguage::setLanguage("en");
    MenuHelper::shared().setAppLanguage("en");
    // Clears the mirror and copies settings set above.
    WdConfigHelper::resetForTesting();
}
