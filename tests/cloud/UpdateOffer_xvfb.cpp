// Screenshot of the update question over the main window, in English.
#include "CloudTestFixture.h"

#include "cloud/widgets/UpdateOffer.h"
#include "platform/UserDefaults.h"
#include "support/UiTest.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

TEST(UpdateOfferOnScreen, QuestionOverTheMainWindow)
{
    // The screenshot needs an X display through the xcb plugin; under any other platform the test
    // stops here.
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    UiTest::prepareScreenshot();
    // English, so that any key left in Chinese on screen fails the check below.
    MenuHelper::shared().setAppLanguage(QStringLiteral("en-GB"));
    QMainWindow window;
    window.setStyleSheet(QStringLiteral("QMainWindow { background: #484852; }"));
    window.setGeometry(100, 100, 900, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, TestEnv::kPatienceMs));
    MenuHelper::shared().setMainWindow(&window);
    UserDefaults::standard().setObject(QStringLiteral("https://example.org/download"), UpdateOffer::kDownloadPageKey);
    // Called directly with 9.9.9 and an https page set, with no lookup; true means the question
    // was raised.
    ASSERT_TRUE(UpdateOffer::offerUpdate(QStringLiteral("9.9.9")));
    auto *box = window.findChild<QMessageBox *>(QStringLiteral("COLUIHelperSheet"));
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box, TestEnv::kPatienceMs));
    BackgroundWork::runQueued(); // its pending layout
    // Any clipped or Chinese texts are listed in the failure message.
    EXPECT_TRUE(UiTest::clippedTexts(box).isEmpty()) << UiTest::clippedTexts(box).join(' ').toStdString();
    EXPECT_TRUE(UiTest::chineseTexts(box).isEmpty()) << UiTest::chineseTexts(box).join(' ').toStdString();
    UiTest::grabScreen(QStringLiteral("update-question-en.png"));
    // Closed before the window on the stack goes out of scope.
    box->close();
    MenuHelper::shared().setMainWindow(nullptr);
}
