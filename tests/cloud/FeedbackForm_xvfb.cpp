// The feedback form on screen, in English and German, with a picture chosen
// and the contact's hint showing.
#include "CloudTestFixture.h"

#include "cloud/CloudSettings.h"
#include "cloud/widgets/FeebackVC.h"
#include "support/UiTest.h"
#include "ui/COLUIHelper.h"
#include "ui/TextViewWithPlaceHolder.h"
#include "util/DzLanguage.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

TEST_F(CloudTest, FeedbackFormOnScreen)
{
    // The screenshots are taken from the screen, so the test needs the X11 platform (run under a
    // virtual display).
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QStringList alerts;
    // Only messages are kept; an alert in any language fails the check at the end.
    COLUIHelper::setPresenter([&](const QString &, const QString &m, const QString &) { alerts << m; });
    for (const char *language : {"en", "de"}) {
        SCOPED_TRACE(language);
        UiTest::prepareScreenshot();
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(language));
        DzLanguage::setLanguage(QString::fromLatin1(language));
        // A fresh home for each language, holding the picture drawn below.
        const QString picture = TestEnv::freshHome() + QStringLiteral("/label.png");
        {
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter p(&image);
            p.fillRect(20, 20, 260, 160, QColor(0x20, 0x60, 0xC0));
            p.fillRect(40, 60, 120, 20, Qt::white);
            p.end();
            // The format follows from the .png extension.
            ASSERT_TRUE(image.save(picture));
        }
        // Built and shown directly, not as a modal through the window registry, so the test keeps
        // control while it is on screen.
        FeebackVC form;
        form.move(40, 40);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form, TestEnv::kPatienceMs));
        form.nickNameInputTF()->setText(QStringLiteral("Ann"));
        // The comma is not an allowed contact character, so the contact's hint shows in the
        // screenshot.
        form.contactInputTF()->setText(QStringLiteral("ann, office"));
        form.feebackInputTF()->setPlainText(QStringLiteral("The second label of every batch prints blank."));
        form.dragDropViewFileList({picture});
        EXPECT_TRUE(form.contactWaringTF()->isVisible());
        EXPECT_TRUE(form.hasPicture());
        // Each helper returns the offending texts, joined into the failure message.
        EXPECT_TRUE(UiTest::clippedTexts(&form).isEmpty()) << UiTest::clippedTexts(&form).join('\n').toStdString();
        EXPECT_TRUE(UiTest::chineseTexts(&form).isEmpty()) << UiTest::chineseTexts(&form).join('\n').toStdString();
        const QImage shot = UiTest::grabScreen(QStringLiteral("feedback-form-%1.png").arg(QLatin1String(language)));
        EXPECT_FALSE(shot.isNull());

        // The empty form, with the description's grey hint.
        FeebackVC empty;
        empty.move(40, 40);
        empty.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&empty, TestEnv::kPatienceMs));
        EXPECT_TRUE(UiTest::clippedTexts(&empty).isEmpty()) << UiTest::clippedTexts(&empty).join('\n').toStdString();
        UiTest::grabScreen(QStringLiteral("feedback-form-empty-%1.png").arg(QLatin1String(language)));
    }
    // Without the service (German): the sentence under the greyed Submit.
    CloudSettings::setHost(QString());
    {
        UiTest::prepareScreenshot();
        FeebackVC offline;
        offline.move(40, 40);
        offline.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&offline, TestEnv::kPatienceMs));
        offline.nickNameInputTF()->setText(QStringLiteral("Ann"));
        offline.contactInputTF()->setText(QStringLiteral("ann@example.com"));
        offline.feebackInputTF()->setPlainText(QStringLiteral("Offline."));
        EXPECT_TRUE(offline.offlineTF()->isVisible());
        EXPECT_FALSE(offline.commintBtn()->isEnabled());
        EXPECT_TRUE(UiTest::clippedTexts(&offline).isEmpty()) << UiTest::clippedTexts(&offline).join('\n').toStdString();
        UiTest::grabScreen(QStringLiteral("feedback-form-offline-de.png"));
    }
    // No alert may have been raised in any language or state.
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join('\n').toStdString();
    COLUIHelper::setPresenter({});
    // Clears the presenter, which captures this test's local list, and returns to English.
    DzLanguage::setLanguage(QStringLiteral("en"));
}
