/*
 * Drives the application's quit road through AppFixture: each test sets up documents, replaces the
 * save question with a scripted asker, starts a quit from the menu, the application or the
 * window's close, and checks which files were written, what was asked and in which tab. The
 * fixture's exits, events, alerts and services counters record the outcome. An answer missing from
 * the script counts as cancel. Cancelled or failed rounds must leave the window up and the
 * application not quitting, while a later quit can still finish.
 */
#include "app/AppFixture.h"
#include "util/DzLanguage.h"
#include "app/widgets/KVTabBarView.h"
#include "label/WdLabel.h"
#include "context/WdConfigHelper.h"
#include "document_window/HomePageVC.h"

#include <QDir>
#include <QFileInfo>
#include <QSessionManager>

namespace {
class Quit : public AppFixture {
protected:
    // One recorded question, with the tab index that was selected when it was asked.
    struct Question {
        QString title;
        QString message;
        int selectedTab;
    };

    // Three modified documents, each with its own file (not written yet).
    void threeModifiedDocuments(const QString &folder)
    {
        QDir().mkpath(folder);
        for (const char *name : {"Shelf", "Parcel", "Jars"}) {
            tabs->createDefaultLabel();
            WdLabel *label = tabs->currentHomeVC()->editLabel();
            // Only the path is set; nothing is written until a save on quit creates the file,
            // which written() then detects.
            label->setSystemDire(folder + "/" + name + ".kvl");
            label->setIsTemplate(false);
            label->setNeedSave(true);
            paths << folder + "/" + name + ".kvl";
        }
    }
    // Answers the questions in turn (0 save, 1 don't save, 2 cancel).
    void answer(QList<int> answers)
    {
        COLUIHelper::setAsker([this, answers](const QString &title, const QString &message, const QStringList &) {
            questions << Question{title, message, tabs->tabBarView()->selectedIndex()};
            // questions already holds this question, so size - 1 is its index; past the script's
            // end the answer is 2, cancel, which stops an unexpected extra round.
            return answers.value(questions.size() - 1, 2);
        });
    }
    QStringList written() const
    {
        // Results follow the order of paths, not the order in which the saves happened.
        QStringList out;
        for (const QString &p : paths)
            if (QFileInfo::exists(p))
                out << QFileInfo(p).completeBaseName();
        return out;
    }

    QStringList paths;
    QList<Question> questions;
};
} // namespace

TEST_F(Quit, SaveEachOfThreeDocumentsThenExit)
{
    threeModifiedDocuments(home + "/docs");
    answer({0, 0, 0});
    menu->action(MainMenu::ExitItem)->trigger();
    ASSERT_EQ(questions.size(), 3);
    // Each question shows its document: the tab is selected and named.
    for (int i = 0; i < 3; ++i) {
        // The documents sit at tabs 1 to 3, and each is selected while its own question is shown.
        EXPECT_EQ(questions[i].selectedTab, i + 1);
        EXPECT_EQ(questions[i].title, tabs->displayNameOf(i + 1));
        // The message is the localized text for that key in the current language.
        EXPECT_EQ(questions[i].message, DzLanguage::stringForKey(QString::fromUtf8("是否保存当前文件\u00A0?")));
    }
    EXPECT_EQ(written(), (QStringList{"Shelf", "Parcel", "Jars"}));
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_EQ(events.count(144), 1);
    EXPECT_EQ(services->endTimeTracks, 1);
    EXPECT_EQ(services->archives, 1);
}

TEST_F(Quit, TheQuestionAfterASaveAsNamesTheNewFile)
{
    tabs->createDefaultLabel();
    HomePageVC *page = tabs->currentHomeVC();
    const QString before = tabs->displayNameOf(1);
    const QString path = home + "/docs/tour1.kvl";
    QDir().mkpath(home + "/docs");
    // The save panel runner is replaced, so saveAs gets its path and name without a dialog.
    SLSavePanel::setRunner([path](const SLSavePanel::Request &, QWidget *) -> std::optional<SLSavePanel::Result> {
        return SLSavePanel::Result{{path}, QStringLiteral("tour1")};
    });
    bool saved = false;
    page->saveAs([&] { saved = true; });
    ASSERT_TRUE(UiTest::waitFor([&] { return saved; }));
    ASSERT_NE(before, QStringLiteral("tour1"));
    // Marked modified again after the save so the quit asks once more, now about the renamed
    // document.
    page->editLabel()->setNeedSave(true);
    answer({1});
    menu->action(MainMenu::ExitItem)->trigger();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].title, QStringLiteral("tour1"));
}

TEST_F(Quit, DontSaveSkipsOnlyThatDocument)
{
    threeModifiedDocuments(home + "/docs");
    answer({1, 0, 0});
    app->exitsAction();
    EXPECT_EQ(questions.size(), 3);
    EXPECT_EQ(written(), (QStringList{"Parcel", "Jars"}));
    EXPECT_EQ(exits, QList<int>{0});
}

TEST_F(Quit, CancelOrAFailedSaveKeepsTheApplicationRunning)
{
    threeModifiedDocuments(home + "/docs");
    answer({0, 2});
    app->exitsAction();
    // Shelf is saved on the first answer, the cancel on the second stops the road, and Jars is
    // never asked about.
    EXPECT_EQ(written(), QStringList{"Shelf"});
    EXPECT_TRUE(exits.isEmpty());
    EXPECT_EQ(events.count(144), 0);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(app->isQuitting());

    // The second document's file cannot be written: a warning, no exit.
    QFile blocker(home + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    tabs->pageAt(2)->editLabel()->setSystemDire(home + "/blocker/Parcel.kvl");
    questions.clear();
    answer({0});
    alerts.clear();
    app->exitsAction();
    // One question only: Shelf was saved in the first round, so the road reaches Parcel, whose
    // save fails and raises one alert.
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(alerts.size(), 1);
    EXPECT_TRUE(exits.isEmpty());
    // The failed save leaves the document marked modified.
    EXPECT_TRUE(tabs->pageAt(2)->editLabel()->needSave());

    // A later quit can still finish the road.
    questions.clear();
    // Parcel and Jars are both left unsaved, which lets the quit run to its end.
    answer({1, 1});
    app->exitsAction();
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_EQ(events.count(144), 1);
}

TEST_F(Quit, CloseButtonRunsTheSameCheckWithoutTheQuitEvent)
{
    threeModifiedDocuments(home + "/docs");
    answer({2});
    window->close();
    // The cancelled close is refused, so the window stays visible and no exit is recorded.
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(exits.isEmpty());
    questions.clear();
    answer({1, 1, 1});
    window->close();
    EXPECT_EQ(exits, QList<int>{0});
    // events.count(144) stays 0 for a window close, unlike the menu and application quits above.
    EXPECT_EQ(events.count(144), 0);
    // Two close attempts give two counts, the cancelled one included.
    EXPECT_EQ(services->endTimeTracks, 2);
}

TEST_F(Quit, NothingUnsavedQuitsAtOnceWithOneRecord)
{
    tabs->createDefaultLabel();
    answer({});
    app->exitsAction();
    // A second request while leaving adds nothing.
    app->exitsAction();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(exits, QList<int>{0});
    // Still one exit and one record each, although exitsAction ran twice.
    EXPECT_EQ(events.count(144), 1);
    EXPECT_EQ(services->endTimeTracks, 1);
}

TEST_F(Quit, DisplayNamesOfRecentLabelsOutliveTheQuit)
{
    tabs->createDefaultLabel();
    tabs->createDefaultLabel();
    const QString kept = tabs->pageAt(1)->editLabel()->fileName();
    const QString dropped = tabs->pageAt(2)->editLabel()->fileName();
    // Only kept is in the recent list; dropped has a saved name but no recent entry.
    WdConfigHelper::addRecentlyUseLabelPath(home + "/" + kept + ".kvl");
    WdConfigHelper::saveChangeNameByFilePath(kept, "Shelf");
    WdConfigHelper::saveChangeNameByFilePath(dropped, "Jars");
    // Only the second document is modified, so each quit asks exactly one question.
    tabs->pageAt(2)->editLabel()->setNeedSave(true);
    // A cancelled quit changes no name.
    answer({2});
    app->exitsAction();
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(dropped).value_or(""), "Jars");
    questions.clear();
    answer({1});
    app->exitsAction();
    EXPECT_EQ(exits, QList<int>{0});
    EXPECT_EQ(WdConfigHelper::getChangeNameByFilePath(kept).value_or(""), "Shelf");
    // After a finished quit the name for a path in the recent list survives, while the name for a
    // path outside it is removed.
    EXPECT_FALSE(WdConfigHelper::getChangeNameByFilePath(dropped).has_value());
}
