// A new language restarts the program through the save questions, on a
// real X server with the real question boxes and save panel: once the
// restart question is answered it is gone, and the Save As panel that the
// save question opens has the keyboard without a click.
#include "PrefsFixture.h"

#include "label/WdLabel.h"
#include "document_window/HomePageVC.h"
#include "platform/AppRelaunch.h"
#include "prefs/PreferencesTitleCell.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class LanguageRestart : public PrefsFixture {
protected:
    void TearDown() override
    {
        AppRelaunch::setLauncher({});
        PrefsFixture::TearDown();
    }

    // The modal window in front when it is the named one.
    template <typename T>
    static T *modal(const char *name)
    {
        auto *found = qobject_cast<T *>(QApplication::activeModalWidget());
        return found && found->objectName() == QLatin1String(name) && found->isVisible() ? found : nullptr;
    }
    // A click on the question's button that reads `text`, from a timer of
    // its own: what the click opens runs its loop there, and the steps'
    // timer goes on in it.
    static void press(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *b : box->buttons())
            if (b->text() == text) {
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                return;
            }
        ADD_FAILURE() << "no button " << text.toStdString();
        box->reject();
    }
};

} // namespace

TEST_F(LanguageRestart, SavePanelOfTheSaveQuestionHasTheKeyboard)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QStringList launched;
    AppRelaunch::setLauncher([&](const QString &program, const QStringList &) {
        launched << program;
        return true;
    });
    // Two unsaved documents.
    for (int i = 0; i < 2; ++i) {
        tabs->createDefaultLabel();
        tabs->currentHomeVC()->editLabel()->setNeedSave(true);
    }
    settle();
    // The questions and the panel speak the language still running.
    const QString ok = DzLanguage::stringForKey(QStringLiteral("确定"));
    const QString save = DzLanguage::stringForKey(QStringLiteral("保存"));
    const QString dontSave = DzLanguage::stringForKey(QStringLiteral("不保存"));

    // Each question and the panel run their own loop: the steps are taken
    // by a timer, in whichever loop runs, as a user meets each window.
    enum Step { Restart, Question, Panel, Second, Done } step = Restart;
    QPointer<QMessageBox> restart;
    bool restartGone = false, keyboard = false;
    QDeadlineTimer patience(QDeadlineTimer::Forever);
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        switch (step) {
        case Restart:
            if ((restart = modal<QMessageBox>("COLUIHelperSheet"))) {
                step = Question;
                press(restart, ok);
            }
            break;
        case Question:
            if (QMessageBox *question = modal<QMessageBox>("COLUIHelperQuestion")) {
                step = Panel;
                restartGone = !restart || !restart->isVisible();
                press(question, save);
            }
            break;
        case Panel:
            if (QFileDialog *panel = modal<QFileDialog>("SLSavePanel")) {
                if (patience.isForever())
                    patience.setRemainingTime(TestEnv::kPatienceMs);
                restartGone = restartGone && (!restart || !restart->isVisible());
                // The name field takes the keys as they come, without a click.
                auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                keyboard = panel->isActiveWindow() && field && panel->isAncestorOf(field);
                if (keyboard) {
                    step = Second;
                    // Into the test's home, not the user's documents.
                    QTimer::singleShot(0, field, [this, field] {
                        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                        QTest::keyClicks(field, home + QStringLiteral("/restart"));
                        QTest::keyClick(field, Qt::Key_Return);
                    });
                } else if (patience.hasExpired()) {
                    step = Second;
                    panel->reject();
                }
            }
            break;
        case Second:
            if (QMessageBox *second = modal<QMessageBox>("COLUIHelperQuestion")) {
                step = Done;
                press(second, dontSave);
            }
            break;
        case Done:
            break;
        }
    });
    driver.start();
    openFromMenu(MainMenu::Preferences, [](PreferencesVC *vc) {
        QTest::mouseClick(vc->titleCell(1), Qt::LeftButton);
        vc->languageMenu()->downbtn();
        vc->languageMenu()->chooseRow(2);
        QTest::mouseClick(vc->languageSaveButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(UiTest::waitFor([&] { return !exits.isEmpty(); })) << "stopped at step " << step;
    EXPECT_TRUE(restartGone) << "the restart question stayed up";
    EXPECT_TRUE(keyboard) << "the Save As panel had no keyboard";
    EXPECT_EQ(launched.size(), 1);
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_TRUE(QFileInfo::exists(home + QStringLiteral("/restart.kvl")));
}
