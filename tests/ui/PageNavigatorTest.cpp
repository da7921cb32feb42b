// The page navigator as its owners use it: shown pages, arrows, typed numbers.
#include "ui/TouchTextFiled.h"
#include "support/TestEnv.h"
#include "ui/ImageButton.h"
#include "ui/SLTextField.h"
#include "ui/WdPageSelectedView.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The callbacks capture this and only count into the fields below. The view member is a widget, so
// the helper cannot be copied, which keeps those captures pointing at it.
struct Navigator {
    Navigator()
    {
        view.resize(300, 48);
        view.setPreCallBack([this] { ++previous; });
        view.setNextCallBack([this] { ++next; });
        view.setPageIndexChangeCallBack([this](int page) { typed << page; });
        view.show();
    }
    // Double-clicks the text, types, presses Return.
    void type(const QString &text)
    {
        QTest::mouseDClick(view.pageCountLabel(), Qt::LeftButton);
        // An ASSERT in a void helper returns only from type(), not from the test, so the caller's
        // checks still run after a failure here.
        ASSERT_TRUE(view.isTyping());
        // Selecting first makes the typed text replace the current page number instead of adding
        // to it.
        view.inputCountTextV()->selectAll();
        QTest::keyClicks(view.inputCountTextV(), text);
        QTest::keyClick(view.inputCountTextV(), Qt::Key_Return);
    }
    WdPageSelectedView view;
    int previous = 0;
    int next = 0;
    QList<int> typed;
};

} // namespace

TEST(PageNavigator, ShowsPageOfCountAndGreysTheEnds)
{
    // n is the current page, m the page count, and text the expected label. left and right are the
    // expected arrow image names.
    struct Case {
        quint64 n, m;
        const char *text, *left, *right;
    };
    Navigator nav;
    // The first page greys the left arrow, the last page greys the right, and a single page greys
    // both.
    for (const Case c : {Case{1, 5, "1/5", "左箭头-置灰", "右箭头-白-20"}, Case{3, 5, "3/5", "左箭头-白-20", "右箭头-白-20"},
                         Case{5, 5, "5/5", "左箭头-白-20", "右箭头-置灰"}, Case{1, 1, "1/1", "左箭头-置灰", "右箭头-置灰"}}) {
        nav.view.reloadViewWithCurrentIndex(c.n, c.m);
        EXPECT_EQ(nav.view.pageCountLabel()->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(nav.view.preImageV()->imageName(), QString::fromUtf8(c.left)) << c.text;
        EXPECT_EQ(nav.view.nextImageV()->imageName(), QString::fromUtf8(c.right)) << c.text;
    }
    // Grey arrows still report: the owner keeps paging within bounds.
    QTest::mouseClick(nav.view.preImageV(), Qt::LeftButton);
    QTest::mouseClick(nav.view.nextImageV(), Qt::LeftButton);
    EXPECT_EQ(nav.previous, 1);
    EXPECT_EQ(nav.next, 1);
}

TEST(PageNavigator, TypedNumbers)
{
    struct Case {
        const char *typed;
        QList<int> reported;
        const char *fieldAfter;
    };
    // On page 1 of 5.
    for (const Case c : {Case{"7", {}, "1"}, Case{"-3", {}, "1"}, Case{"0", {}, "1"}, Case{"1", {}, "1"},
                         Case{"3", {3}, "3"}, Case{"5", {5}, "5"}, Case{"abc", {}, "1"}}) {
        // A fresh navigator per case, so the typed list and the editing state start empty each
        // time.
        Navigator nav;
        nav.view.reloadViewWithCurrentIndex(1, 5);
        nav.type(QString::fromLatin1(c.typed));
        EXPECT_EQ(nav.typed, c.reported) << c.typed;
        EXPECT_FALSE(nav.view.isTyping()) << c.typed;
        EXPECT_EQ(nav.view.inputCountTextV()->text(), QString::fromLatin1(c.fieldAfter)) << c.typed;
        // The shown page changes only when the owner reloads.
        EXPECT_EQ(nav.view.pageCountLabel()->text(), QStringLiteral("1/5")) << c.typed;
    }
}

TEST(PageNavigator, EscapeLeavesTheFieldWithoutAJump)
{
    Navigator nav;
    nav.view.reloadViewWithCurrentIndex(2, 5);
    QTest::mouseClick(nav.view.pageCountLabel(), Qt::LeftButton); // one click does not open it
    EXPECT_FALSE(nav.view.isTyping());
    QTest::mouseDClick(nav.view.pageCountLabel(), Qt::LeftButton);
    ASSERT_TRUE(nav.view.isTyping());
    EXPECT_EQ(nav.view.inputCountTextV()->text(), QStringLiteral("2"));
    nav.view.inputCountTextV()->selectAll();
    QTest::keyClicks(nav.view.inputCountTextV(), QStringLiteral("4"));
    // 4 has been typed, yet Escape must close the field without reporting it and restore the shown
    // page, 2.
    QTest::keyClick(nav.view.inputCountTextV(), Qt::Key_Escape);
    EXPECT_FALSE(nav.view.isTyping());
    EXPECT_TRUE(nav.typed.isEmpty());
    EXPECT_EQ(nav.view.inputCountTextV()->text(), QStringLiteral("2"));
}
