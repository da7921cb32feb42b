/*
 * These tests drive the real InputTextView and ActionTextView with simulated keys and clicks. They
 * check what text each field ends up showing and which values reach its two callbacks: one for
 * typed content and one for stepper changes. The fixture gives each test a fresh home and
 * millimetre units. Some tests also point the shared MenuHelper at a label, because row limits and
 * unit conversion depend on it. Bounding happens at different moments: while typing for border
 * sizes, and on Return, a click or a stepper otherwise.
 */
#include "util/DzLanguage.h"
#include "label/WdLabel.h"
#include "document/settings/SLTable.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/InputTextView.h"
#include "platform/NotificationCenter.h"
#include "context/MenuHelper.h"
#include "support/TestEnv.h"
#include "support/UiTest.h"
#include "ui/ArrowView.h"
#include "ui/SLTextField.h"

#include <QLabel>

namespace {
// Fixture shared by every test here; it resets units and the edited label around each test.
class NumberFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestEnv::freshHome();
        MenuHelper::shared().setIsMmUnit(true);
    }
    void TearDown() override
    {
        // The tests set the edit label from a label that is freed when the test ends, so the
        // shared helper is cleared here. The unit goes back to millimetres for tests that switched
        // to inches.
        MenuHelper::shared().setEditLabel(nullptr);
        MenuHelper::shared().setIsMmUnit(true);
    }
    // Types into the field as a user and ends the edit with Return.
    static void type(InputTextView &view, const QString &text, bool finish = false)
    {
        SLTextField *field = view.inputTextFiled();
        // The field needs focus before the key events in this helper are sent to it.
        field->setFocus();
        QTest::keyClicks(field, text);
        if (finish)
            QTest::keyClick(field, Qt::Key_Return);
    }
    static void clear(InputTextView &view) { view.inputTextFiled()->clear(); }
};
} // namespace

TEST_F(NumberFields, TypingFiltersAndReportsEveryKeystroke)
{
    InputTextView view;
    QList<double> reported;
    view.setDidChanegContentCallBack([&](double v) { reported << v; });
    view.resize(180, 30);
    view.show();
    type(view, "12345");
    EXPECT_EQ(view.inputTextFiled()->text(), "1234");
    // Five keys give five reports, even though the fifth is dropped from the text.
    EXPECT_EQ(reported.size(), 5);
    clear(view);
    type(view, "12a");
    EXPECT_EQ(view.inputTextFiled()->text(), "12.0");
    EXPECT_EQ(reported.last(), 12.0);
}

TEST_F(NumberFields, EndOfEditingBoundsTheTextWithoutTellingTheOwner)
{
    InputTextView view;
    // The "15-300" placeholder sets the minimum and maximum as well as the placeholder text.
    view.setPlaceholder("15-300");
    EXPECT_EQ(view.minValue(), 15);
    EXPECT_EQ(view.maxValue(), 300);
    EXPECT_EQ(view.placolderLabel()->text(), "15-300");
    QList<double> reported;
    view.setDidChanegContentCallBack([&](double v) { reported << v; });
    view.resize(180, 30);
    view.show();
    type(view, "500");
    // While typing, the value is reported unbounded: 500 arrives even though the maximum is 300.
    EXPECT_EQ(reported.last(), 500); // passed on unbounded while typing
    const qsizetype before = reported.size();
    // Return bounds the text to "300.0" but does not call the content callback again.
    QTest::keyClick(view.inputTextFiled(), Qt::Key_Return);
    EXPECT_EQ(view.inputTextFiled()->text(), "300.0");
    EXPECT_EQ(reported.size(), before);

    clear(view);
    type(view, "5", true);
    EXPECT_EQ(view.inputTextFiled()->text(), "15.0");
    clear(view);
    // Return on an empty field leaves it empty and brings back the placeholder. The view may be
    // hidden instead, which is why the check allows either.
    QTest::keyClick(view.inputTextFiled(), Qt::Key_Return);
    EXPECT_TRUE(view.placolderLabel()->isVisible() || !view.isVisible());
    EXPECT_EQ(view.inputTextFiled()->text(), "");
}

TEST_F(NumberFields, BorderSizeIsBoundedWhileTyping)
{
    InputTextView view;
    view.setIsBorderSize(true);
    view.setPlaceholder("0.1-1.5");
    QList<double> reported;
    view.setDidChanegContentCallBack([&](double v) { reported << v; });
    view.show();
    // In border mode, the callback gets the value already clamped (1.5 as a float) while the text
    // still shows "3". Return then rewrites the text as "1.50".
    type(view, "3");
    EXPECT_EQ(reported.last(), double(1.5f));
    EXPECT_EQ(view.inputTextFiled()->text(), "3");
    QTest::keyClick(view.inputTextFiled(), Qt::Key_Return);
    EXPECT_EQ(view.inputTextFiled()->text(), "1.50");
}

TEST_F(NumberFields, ClickOnTheViewRewritesAndReportsOnlyWhenEnabled)
{
    InputTextView view;
    view.setPlaceholder("15-300");
    int calls = 0;
    view.setDidChanegContentCallBack([&](double) { ++calls; });
    view.resize(240, 30);
    view.show();
    view.inputTextFiled()->setText("900");
    // A click on the view outside the field rewrites "900" as "300.0" and reports once. With the
    // field disabled, the same click changes nothing and reports nothing.
    QTest::mouseClick(&view, Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(view.inputTextFiled()->text(), "300.0");
    EXPECT_EQ(calls, 1);
    view.inputTextFiled()->setEnabled(false);
    view.inputTextFiled()->setText("900");
    QTest::mouseClick(&view, Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(view.inputTextFiled()->text(), "900");
    EXPECT_EQ(calls, 1);
}

TEST_F(NumberFields, StepperShowsItsStartInTheUnit)
{
    for (bool mm : {true, false}) {
        MenuHelper::shared().setIsMmUnit(mm);
        ActionTextView view;
        // The stepper starts at 1, shown as "1" in millimetres and "0.04" in inches.
        EXPECT_EQ(view.inputTextFiled()->text(), mm ? "1" : "0.04");
    }
}

TEST_F(NumberFields, SpacingFieldShowsPointsUpTo200)
{
    ActionTextView view;
    // A spacing field with bounds 0–200 shows its value with a "pt" suffix. Clicking into it
    // removes the suffix for editing.
    view.setIsStretchMargin(true);
    view.setMinValue(0);
    view.setMaxValue(200);
    view.layoutActionSubViewInStretchMargin();
    QList<double> typed;
    view.setDidChanegContentCallBack([&](double v) { typed << v; });
    view.resize(160, 30);
    view.show();
    view.setDefaultCounter(12);
    EXPECT_EQ(view.inputTextFiled()->text(), "12pt");

    QTest::mouseClick(view.inputTextFiled(), Qt::LeftButton);
    EXPECT_EQ(view.inputTextFiled()->text(), "12");
    view.inputTextFiled()->selectAll();
    QTest::keyClicks(view.inputTextFiled(), "250");
    // Typing "250" reports the bounded 200. Return then sets the counter to 200 and puts the
    // suffix back.
    EXPECT_EQ(typed.last(), 200);
    view.setCounter(250); // the owner stored what it accepted
    QTest::keyClick(view.inputTextFiled(), Qt::Key_Return);
    EXPECT_EQ(view.counter(), 200);
    EXPECT_EQ(view.inputTextFiled()->text(), "200pt");

    // At the maximum the plus step leaves 200; at 0 the minus step leaves 0.
    view.addAction();
    EXPECT_EQ(view.counter(), 200);
    view.setDefaultCounter(0);
    view.subAction();
    EXPECT_EQ(view.counter(), 0);
}

TEST_F(NumberFields, BorderSteppersStayBetweenTheirBounds)
{
    ActionTextView view;
    view.setIsBorderSize(true);
    view.setMinValue(0.1);
    view.setMaxValue(1.5);
    view.layoutActionSubViewInStretchMargin();
    QList<float> stepped;
    view.setDidChangeCounterCallBack([&](float v) { stepped << v; });
    // Border steppers stop at 0.1 and 1.5, and the text uses two decimals. The counter callback
    // still fires for each click even when the value does not move.
    view.setCounter(0.1f);
    view.subAction();
    EXPECT_FLOAT_EQ(view.counter(), 0.1f);
    EXPECT_EQ(view.inputTextFiled()->text(), "0.10");
    view.setCounter(1.5f);
    view.addAction();
    EXPECT_FLOAT_EQ(view.counter(), 1.5f);
    EXPECT_EQ(stepped.size(), 2); // both clicks still tell the owner
}

TEST_F(NumberFields, IndentStepsInWholeNumbersDownToZero)
{
    ActionTextView view;
    view.setIsIndentation(true);
    view.layoutActionSubViewInStretchMargin();
    // Indent steps by one from 2 down to "0"; a third step keeps the counter at 0.
    view.setDefaultCounter(2);
    view.subAction();
    view.subAction();
    EXPECT_EQ(view.inputTextFiled()->text(), "0");
    view.subAction();
    EXPECT_EQ(view.counter(), 0);
}

TEST_F(NumberFields, RowCountStopsAtTheLabelsLimitAndAppliesTypedCountsAtTheEnd)
{
    auto label = WdLabel::initWithName("N", "S", 50, 100, 0, 0, false);
    MenuHelper::shared().setEditLabel(label.get());
    // The row limit comes from the label height of 100 through SLTable. More than two rows are
    // needed so that stepping down from the limit still leaves a valid count.
    const int limit = SLTable::makeTableRowsWithLabelHeight(100);
    ASSERT_GT(limit, 2);

    ActionTextView view;
    view.setIsRowColumCount(true);
    view.setTitle(DzLanguage::stringForKey(QString::fromUtf8("行数")));
    view.layoutActionSubViewInTableProperty();
    QList<double> typed;
    QList<float> stepped;
    view.setDidChanegContentCallBack([&](double v) { typed << v; });
    view.setDidChangeCounterCallBack([&](float v) { stepped << v; });
    view.resize(200, 30);
    view.show();

    // At the limit the plus button is disabled and drawn at half opacity, and clicking it changes
    // nothing. One minus step enables it again and sends limit−1 to the counter callback exactly
    // once.
    view.setDefaultCounter(limit);
    view.reloadRowColumCount();
    EXPECT_FALSE(view.addBtn()->enabled());
    EXPECT_EQ(view.addBtn()->alphaValue(), 0.5);
    view.addAction();
    EXPECT_EQ(view.counter(), limit);
    view.subAction();
    EXPECT_TRUE(view.addBtn()->enabled());
    EXPECT_EQ(view.inputTextFiled()->text(), QString::number(limit - 1));
    EXPECT_EQ(stepped, QList<float>{float(limit - 1)});

    // A half-typed count never reaches the table; the whole one does, bounded.
    view.inputTextFiled()->clear();
    // A typed count is not reported while typing. Return reports it once, bounded to the limit,
    // and the text shows the same value.
    type(view, "50");
    EXPECT_TRUE(typed.isEmpty());
    QTest::keyClick(view.inputTextFiled(), Qt::Key_Return);
    ASSERT_EQ(typed.size(), 1);
    EXPECT_EQ(typed.last(), std::min(50, limit));
    EXPECT_EQ(view.inputTextFiled()->text(), QString::number(std::min(50, limit)));
}

TEST_F(NumberFields, NewLabelResetsCountFieldsWithoutTouchingTables)
{
    ActionTextView rows, plain;
    rows.setIsRowColumCount(true);
    rows.setTitle(DzLanguage::stringForKey(QString::fromUtf8("行数")));
    plain.setTitle("x");
    int stepped = 0;
    rows.setDidChangeCounterCallBack([&](float) { ++stepped; });
    rows.setDefaultCounter(7);
    plain.setDefaultCounter(7);
    // The notification resets only the row-count field, to 2, and does so without calling its
    // counter callback. The plain field keeps 7.
    NotificationCenter::shared().post("SLCreateLabelNotic");
    EXPECT_EQ(rows.inputTextFiled()->text(), "2");
    EXPECT_EQ(rows.counter(), 2);
    EXPECT_EQ(plain.inputTextFiled()->text(), "7");
    EXPECT_EQ(stepped, 0);
}

TEST_F(NumberFields, InchRowHeightIsHandedOnInMillimetres)
{
    MenuHelper::shared().setIsMmUnit(false);
    auto label = WdLabel::initWithName("N", "S", 100, 100, 0, 1, false); // continuous, no row limit
    MenuHelper::shared().setEditLabel(label.get());
    ActionTextView view;
    view.setIsChangeRowHeightColumWidth(true);
    view.setTitle(DzLanguage::stringForKey(QString::fromUtf8("行高")));
    view.layoutActionSubViewInTableProperty();
    QList<double> typed;
    view.setDidChanegContentCallBack([&](double v) { typed << v; });
    view.show();
    view.inputTextFiled()->clear();
    // In inches, 0.5 is handed on as 0.5 × 25.4 = 12.7 millimetres, computed as a float, which
    // gives 12.699999809265137.
    type(view, "0.5");
    ASSERT_FALSE(typed.isEmpty());
    EXPECT_EQ(typed.last(), 12.699999809265137);

    ActionTextView count;
    count.setIsRowColumCount(true);
    count.setTitle("x");
    QList<double> counts;
    count.setDidChanegContentCallBack([&](double v) { counts << v; });
    count.show();
    count.inputTextFiled()->clear();
    // A row count is not a length, so "3" is handed on unchanged in inch mode.
    type(count, "3");
    EXPECT_EQ(counts.last(), 3);
}
