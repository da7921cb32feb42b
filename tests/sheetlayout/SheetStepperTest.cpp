/*
 * Table-driven tests, run in English and German, of the sheet page's number field with plus and
 * minus buttons. For each StepCase a fresh field is built with the case's unit, kind (count or
 * size), maximum and starting counter, shown as its owner would show it, then given one action.
 * The test then checks the shown text, the counter, which value a callback last reported, and for
 * counts whether plus is still enabled. A second test checks that a disabled field ignores both
 * buttons and typed keys. inLanguage turns the table's dots into the German separator.
 */
#include "SheetFixture.h"

#include "ui/ArrowView.h"

#include <QWidget>
#include <optional>

namespace {

// EndEmpty clears the text and then calls resetTextString, as when editing ends on an empty field.
enum class Act { Type, Plus, Minus, EndEmpty };

// count selects a row or column count field, otherwise a size; mm selects millimetres over inches;
// max goes to setMaxValue.
struct StepCase {
    const char *what;
    bool count;
    bool mm;
    double max;
    float counter; // before the action
    Act act;
    const char *typed;
    const char *shown;          // "." stands for the language's separator
    float counterAfter;
    std::optional<double> told; // last value a block was told; none: no block
};

// The text as the interface language writes it.
QString inLanguage(const char *text)
{
    QString t = QString::fromUtf8(text);
    // A decimal such as "500.00" becomes "500,00" in German; counts hold no dot and stay as they
    // are.
    if (MenuHelper::isDELanguage())
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t;
}

class SheetStepper : public SheetPageTest, public ::testing::WithParamInterface<const char *> {};

} // namespace

TEST_P(SheetStepper, CountsStayWithinOneToTwentyAndSizesWithinTheirMaximum)
{
    setLanguage(QString::fromLatin1(GetParam()));
    // The counter is kept in millimetres whatever the unit: typing 30 in under a 20 in maximum
    // shows "20.00" with counter 508 = 20 × 25.4, and plus from 482.6 mm (19 in) gives 483.6 mm,
    // shown as 483.6 ÷ 25.4 ≈ "19.04". Typed sizes leave the counter alone and only report the
    // value, while a typed count moves it.
    const StepCase cases[] = {
        {"count at 20: plus does nothing", true, true, 20, 20, Act::Plus, "", "20", 20, std::nullopt},
        {"count at 1: minus stays at 1", true, true, 20, 1, Act::Minus, "", "1", 1, 1},
        {"count 25 typed shows 20", true, true, 20, 3, Act::Type, "25", "20", 20, 20},
        {"letter after a count is dropped", true, true, 20, 1, Act::Type, "3x", "3", 1, 3},
        {"pasted count keeps its digits", true, true, 20, 1, Act::Type, "1a2", "12", 1, 12},
        {"emptied count shows the count in force", true, true, 20, 4, Act::EndEmpty, "", "4", 4, std::nullopt},
        {"600 mm over a 500 maximum", false, true, 500, 0, Act::Type, "600", "500.00", 0, 500},
        {"499.5 mm plus reaches the maximum", false, true, 500, 499.5f, Act::Plus, "", "500.0", 500, 500},
        {"at the maximum plus does nothing", false, true, 500, 500, Act::Plus, "", "500.0", 500, std::nullopt},
        {"0.4 mm minus gives 0", false, true, 500, 0.4f, Act::Minus, "", "0.0", 0, 0},
        {"30 in over a 20 in maximum is 508 mm", false, false, 20, 0, Act::Type, "30", "20.00", 508, 20},
        {"plus adds one millimetre in inches", false, false, 20, 508 - 25.4f, Act::Plus, "", "19.04", 483.6f, 483.6},
        {"emptied size keeps its range hint", false, true, 500, 7, Act::EndEmpty, "", "", 0, std::nullopt},
    };
    for (const StepCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The unit is a shared setting, so each case sets it afresh.
        MenuHelper::shared().setIsMmUnit(c.mm);
        QWidget host;
        auto *field = new MultiLineActionTextView(&host);
        field->setTitle(DzLanguage::stringForKey(QStringLiteral("列数")));
        field->setIsRowColumCount(c.count);
        if (!c.count)
            field->setPlaceholder(c.mm ? QStringLiteral("5-500") : QStringLiteral("0-20"));
        field->setMaxValue(c.max);
        field->setGeometry(0, 0, 180, 24);
        field->setCounter(c.counter);
        // As the owner shows it.
        field->inputTextFiled()->setText(field->counterText());
        field->reloadStatusButton();
        host.show();
        std::optional<double> told;
        // Both callbacks write the same variable, so it holds whichever fired last; left empty,
        // neither fired.
        field->setDidChanegContentCallBack([&](double v) { told = v; });
        field->setDidChangeCounterCallBack([&](float v) { told = v; });
        switch (c.act) {
        case Act::Type: type(field, QString::fromUtf8(c.typed)); break;
        case Act::Plus: QTest::mouseClick(field->addBtn(), Qt::LeftButton); break;
        case Act::Minus: QTest::mouseClick(field->subBtn(), Qt::LeftButton); break;
        case Act::EndEmpty:
            field->inputTextFiled()->clear();
            field->resetTextString();
            break;
        }
        EXPECT_EQ(text(field), inLanguage(c.shown));
        EXPECT_NEAR(field->counter(), c.counterAfter, 1e-3);
        // ASSERT, not EXPECT, so *c.told is never read when the case expects no report.
        ASSERT_EQ(told.has_value(), c.told.has_value());
        if (told)
            EXPECT_NEAR(*told, *c.told, 1e-3);
        // For counts, plus is enabled exactly while the counter is below 20.
        if (c.count)
            EXPECT_EQ(field->addBtn()->enabled(), field->counter() < 20);
        // An emptied size field must show its placeholder again.
        if (c.act == Act::EndEmpty && !c.count)
            EXPECT_TRUE(field->placolderLabel()->isVisibleTo(field));
    }
}

TEST_P(SheetStepper, ADisabledRowTakesNeitherStepsNorText)
{
    setLanguage(QString::fromLatin1(GetParam()));
    QWidget host;
    auto *field = new MultiLineActionTextView(&host);
    field->setMaxValue(200);
    field->setCounter(5);
    field->setGeometry(0, 0, 180, 24);
    host.show();
    int told = 0;
    field->setDidChangeCounterCallBack([&](float) { ++told; });
    field->setEnable(false);
    QTest::mouseClick(field->addBtn(), Qt::LeftButton);
    QTest::mouseClick(field->subBtn(), Qt::LeftButton);
    QTest::keyClicks(field->inputTextFiled(), "9");
    EXPECT_EQ(field->counter(), 5);
    EXPECT_EQ(told, 0);
    // The typed 9 is not taken; the expected text is written in the language's separator.
    EXPECT_EQ(text(field), inLanguage("0.0"));
}

INSTANTIATE_TEST_SUITE_P(Languages, SheetStepper, ::testing::Values("en", "de"));
