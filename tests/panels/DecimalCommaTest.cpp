// Number fields follow the interface: a language that writes a decimal comma
// (German, French, Russian...) shows it and both separators read back;
// English, Chinese and Japanese keep the point.
#include "context/MenuHelper.h"
#include "new_label/LabelSizeRules.h"
#include "panels/widgets/ActionTextView.h"
#include "panels/widgets/InputTextView.h"
#include "support/TestEnv.h"
#include "ui/SLTextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test starts from a fresh home. Afterwards the test restores the language it found and sets
// the unit back to millimetres.
class DecimalComma : public ::testing::Test {
protected:
    void SetUp() override { TestEnv::freshHome(); }
    void TearDown() override
    {
        MenuHelper::shared().setAppLanguage(m_language);
        // This always resets to millimetres, not to whatever unit was in use before the test.
        MenuHelper::shared().setIsMmUnit(true);
    }
    // Read when the fixture is constructed, before SetUp and the test body, so it holds the
    // language in force before any case changed it.
    QString m_language = MenuHelper::shared().appLanguage();
};

} // namespace

TEST_F(DecimalComma, TypedNumbersShowTheInterfaceSeparatorAndReadBack)
{
    struct Case {
        const char *language;
        bool mm;
        const char *typed;
        const char *shown; // after Return
        double value;
        bool paste = false;
    };
    // Either separator is accepted when typed, and the field shows the interface's one after
    // Return. Inch fields show two decimals ("7,5" becomes "7,50", "12" becomes "12,00"), while
    // millimetre fields keep what was typed, such as "12,5".
    const Case cases[] = {
        {"de-DE", true, "12,5", "12,5", 12.5},
        {"de-DE", true, "12.5", "12,5", 12.5},
        {"de-DE", false, "1,25", "1,25", 1.25},
        // A paste keeps its first four characters, then drops the letter.
        {"de-DE", true, "a12,5x", "12,0", 12.0, true},
        {"de-DE", false, "7,5", "7,50", 7.5, true},
        {"de", false, "12", "12,00", 12.0},
        {"en", true, "12.5", "12.5", 12.5},
        {"en", true, "12,5", "12.5", 12.5},
        {"en", false, "1.25", "1.25", 1.25},
        {"fr-FR", true, "7,5", "7,5", 7.5},
        {"ru", true, "7.5", "7,5", 7.5},
        {"pl", false, "1.25", "1,25", 1.25},
        {"ja", true, "7,5", "7.5", 7.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.typed);
        // Language and unit are set before the view is constructed, so each fresh view starts
        // under this case's rule.
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.language));
        MenuHelper::shared().setIsMmUnit(c.mm);
        // A new view per case keeps text and callbacks from carrying over between cases.
        InputTextView view;
        view.setPlaceholder(QStringLiteral("0-300"));
        QList<double> reported;
        // Every reported value is kept. Only the last one, reported after Return, is checked.
        view.setDidChanegContentCallBack([&](double v) { reported << v; });
        view.resize(180, 30);
        view.show();
        SLTextField *field = view.inputTextFiled();
        field->setFocus();
        // A paste goes through the clipboard and Ctrl+V rather than single key presses, so the
        // field's paste handling is what gets exercised.
        if (c.paste) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.typed));
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field, QString::fromLatin1(c.typed));
        }
        // Return commits the text. The field then shows its reformatted value, and a value is
        // reported.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), QString::fromUtf8(c.shown));
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_FLOAT_EQ(reported.last(), c.value);
    }
}

TEST_F(DecimalComma, SteppersAndTheWizardShareTheRule)
{
    struct Case {
        const char *language;
        bool mm;
        const char *inchField; // 25.4 mm in an inch field
        const char *wizard;    // the wizard's size field for 12.5
    };
    // 25.4 mm shows as "1,00" or "1.00" in an inch field and as "25" in a millimetre field. The
    // wizard keeps two decimals only in inches.
    const Case cases[] = {
        {"de-DE", false, "1,00", "12,50"},
        {"de-DE", true, "25", "12,5"},
        {"en", false, "1.00", "12.50"},
        {"en", true, "25", "12.5"},
        {"ru", false, "1,00", "12,50"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.mm ? " mm" : " in"));
        MenuHelper::shared().setAppLanguage(QString::fromLatin1(c.language));
        MenuHelper::shared().setIsMmUnit(c.mm);
        ActionTextView view;
        view.setDefaultCounter(25.4);
        EXPECT_EQ(view.inputTextFiled()->text(), QString::fromLatin1(c.inchField));
        // The wizard's formatter is given the same decimal-comma flag the fields use, so both must
        // agree for each language.
        EXPECT_EQ(LabelSizeRules::format(12.5, c.mm, MenuHelper::usesDecimalComma()), QString::fromLatin1(c.wizard));
        // A stepper click reads the shown text back whatever its separator.
        QList<double> typed;
        view.setDidChanegContentCallBack([&](double v) { typed << v; });
        // In millimetres the shown "25" reads back as 25.0. In inches "1,00" reads back as one
        // inch, reported as 25.4.
        view.calculatWH();
        ASSERT_FALSE(typed.isEmpty());
        EXPECT_NEAR(typed.last(), c.mm ? 25.0 : 25.4, 1e-4);
    }
}
