#include "pdflib/desktop/TypeSelectHelper.h"
#include "support/UiTest.h"

#include <gtest/gtest.h>

#include <QListView>
#include <QStringListModel>
#include <QTest>

namespace {

// A list as a user meets it: shown, focused, keys typed into it.
class TypeSelectHelperTest : public ::testing::Test {
protected:
    void open(const QStringList &items, SKTypeSelectHelper::MatchOption option)
    {
        model.setStringList(items);
        view.setModel(&model);
        helper = SKItemViewTypeSelect::install(&view, option);
        // Long enough that no pause happens between keys of one search on a
        // loaded machine; tests end searches by waiting for the time-out
        // only where they set it short.
        helper->setTimeoutInterval(60000);
        view.setCurrentIndex(model.index(0));
        view.show();
        view.setFocus();
    }
    QString current() const { return view.currentIndex().data().toString(); }
    // The pause: the time-out's own work, without waiting for the clock.
    void pause() { helper->typeSelectSearchTimeout(); }

    QStringListModel model;
    QListView view;
    SKTypeSelectHelper *helper = nullptr;
};

TEST_F(TypeSelectHelperTest, PrefixesSelectAndAPauseStartsAfresh)
{
    open({"Apple", "banana", "Cherry"}, SKTypeSelectHelper::PrefixMatch);
    QTest::keyClicks(&view, "b");
    EXPECT_EQ(current(), "banana");
    EXPECT_TRUE(helper->isProcessing());
    pause();
    EXPECT_FALSE(helper->isProcessing());
    QTest::keyClicks(&view, "ch");
    EXPECT_EQ(helper->searchString(), "ch");
    EXPECT_EQ(current(), "Cherry");
    QTest::keyClicks(&view, "x");
    EXPECT_EQ(current(), "Cherry");

    // The real time-out ends a search too.
    pause();
    helper->setTimeoutInterval(20);
    QTest::keyClicks(&view, "a");
    ASSERT_TRUE(UiTest::waitFor([&] { return !helper->isProcessing(); }));
    EXPECT_EQ(current(), "Apple");
}

TEST_F(TypeSelectHelperTest, AMatchingSelectionStaysAndANewSearchMovesOn)
{
    open({"Apple", "apricot", "Avocado", "banana"}, SKTypeSelectHelper::PrefixMatch);
    QTest::keyClicks(&view, "a");
    EXPECT_EQ(current(), "apricot");  // the first key moves on from the selection
    QTest::keyClicks(&view, "p");
    EXPECT_EQ(current(), "apricot");  // still matches: kept
    pause();
    QTest::keyClicks(&view, "av");
    EXPECT_EQ(current(), "Avocado");
    pause();
    QTest::keyClicks(&view, "a");
    EXPECT_EQ(current(), "Apple");  // wrapped to the top
}

TEST_F(TypeSelectHelperTest, WordStartsMatchOnlyWithTheWordOption)
{
    for (const auto &[option, expected] : {std::pair{SKTypeSelectHelper::WordStartMatch, "Green banana"},
                                           std::pair{SKTypeSelectHelper::PrefixMatch, "Apple"}}) {
        QListView list;
        QStringListModel items({"Apple", "Urban", "Green banana"});
        list.setModel(&items);
        SKTypeSelectHelper *select = SKItemViewTypeSelect::install(&list, option);
        select->setTimeoutInterval(60000);
        list.setCurrentIndex(items.index(0));
        QTest::keyClicks(&list, "ban");
        EXPECT_EQ(list.currentIndex().data().toString(), QString::fromUtf8(expected)) << option;
    }
}

TEST_F(TypeSelectHelperTest, WholeTextSelectsOnlyAfterThePause)
{
    open({"Apple", "banana", "Cherry"}, SKTypeSelectHelper::WholeTextMatch);
    QTest::keyClicks(&view, "CHERRY");
    EXPECT_EQ(current(), "Apple");
    pause();
    EXPECT_EQ(current(), "Cherry");
}

TEST_F(TypeSelectHelperTest, SlashRepeatsEscapeCancelsAndCommandsPassOn)
{
    open({"Apple", "banana", "Cherry", "Blueberry"}, SKTypeSelectHelper::PrefixMatch);
    QTest::keyClicks(&view, "b");
    EXPECT_EQ(current(), "banana");
    pause();
    QTest::keyClick(&view, '/');
    EXPECT_EQ(current(), "Blueberry");
    QTest::keyClick(&view, '/');
    EXPECT_EQ(current(), "banana");

    // Escape ends a search under way; the next key starts a new one.
    QTest::keyClicks(&view, "c");
    EXPECT_EQ(current(), "Cherry");
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(helper->isProcessing());
    QTest::keyClicks(&view, "a");
    EXPECT_EQ(current(), "Apple");

    // Keys the helper does not use reach the view or nobody.
    QKeyEvent ctrlB(QEvent::KeyPress, Qt::Key_B, Qt::ControlModifier, "b");
    QKeyEvent ctrlSlash(QEvent::KeyPress, Qt::Key_Slash, Qt::ControlModifier, "/");
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::NoModifier, ",");
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    pause();
    for (QKeyEvent *event : {&ctrlB, &ctrlSlash, &space, &comma, &escape})
        EXPECT_FALSE(helper->handleEvent(event)) << event->key();
    // While a search is under way a space is part of it.
    QTest::keyClicks(&view, "b");
    EXPECT_TRUE(helper->handleEvent(&space));
    EXPECT_EQ(helper->searchString(), "b ");
}

TEST(TypeSelectHelper, TimeoutsAndEmptyLists)
{
    EXPECT_EQ(SKTypeSelectHelper::timeoutForRepeatDelay(std::nullopt), 2000);
    EXPECT_EQ(SKTypeSelectHelper::timeoutForRepeatDelay(1000), 2000);
    EXPECT_EQ(SKTypeSelectHelper::timeoutForRepeatDelay(1500), 2000);
    EXPECT_EQ(SKTypeSelectHelper::timeoutForRepeatDelay(400), 800);

    struct Empty : SKTypeSelectDelegate {
        QStringList typeSelectHelperSelectionStrings(SKTypeSelectHelper *) override { return {}; }
        qsizetype typeSelectHelperCurrentlySelectedIndex(SKTypeSelectHelper *) override { return 5; }
        void typeSelectHelperSelectItemAtIndex(SKTypeSelectHelper *, qsizetype) override { ++selected; }
        void typeSelectHelperDidFailToFindMatch(SKTypeSelectHelper *, const QString &text) override { failed << text; }
        int selected = 0;
        QStringList failed;
    } empty;
    SKTypeSelectHelper helper;
    helper.setDelegate(&empty);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_TRUE(helper.handleEvent(&a));
    EXPECT_EQ(empty.selected, 0);
    EXPECT_EQ(empty.failed, QStringList{"a"});
}

} // namespace
