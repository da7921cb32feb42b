/*
 * Checks how a settings report, "SSSRT " followed by comma-separated values, fills the model's
 * fields in order. It also checks how reports with fewer or more values are cut or left partly
 * empty, and which field values may go back into a printer command. A darkness value that is not a
 * plain number is replaced by its built-in default when the command value is built.
 */
#include "printer/SettingInfoModel.h"

#include <gtest/gtest.h>

TEST(SettingInfoModel, BuiltInReport)
{
    // Values land in order: paper type at index 0, speed 1, darkness 2, power-on location 6, width
    // 11, height 12, gap 13, black offset 14. This report equals the built-in defaults.
    const SettingInfoModel m =
        SettingInfoModel::fromSettingsReport(QStringLiteral("SSSRT 0,4,11,0,0,0,1,0,0,0,0,784,1184,40,0,"));
    EXPECT_EQ(m.paperType(), QStringLiteral("0"));
    EXPECT_EQ(m.printSpeed(), QStringLiteral("4"));
    EXPECT_EQ(m.darkness(), QStringLiteral("11"));
    EXPECT_EQ(m.powerOnLocation(), QStringLiteral("1"));
    EXPECT_EQ(m.labelWidth(), QStringLiteral("784"));
    EXPECT_EQ(m.labelHeight(), QStringLiteral("1184"));
    EXPECT_EQ(m.gapBlackHeight(), QStringLiteral("40"));
    EXPECT_EQ(m.blackOffset(), QStringLiteral("0"));
    EXPECT_EQ(m, SettingInfoModel::builtInDefaults());
}

TEST(SettingInfoModel, ReportsOfOtherLengths)
{
    struct Case {
        const char *report;
        int filled;          // fields with a value
        const char *field14; // blackOffset
    };
    // Three values fill three fields, and seventeen fill all fifteen with 99 and 98 dropped. No
    // values, or one empty piece, fill none.
    const Case cases[] = {
        {"SSSRT 1,2,3,", 3, ""},
        {"SSSRT 0,4,11,0,0,0,1,0,0,0,0,784,1184,40,7,99,98,", 15, "7"},
        {"SSSRT 0,4,11,0,0,0,1,0,0,0,0,784,1184,40,0,\r\n", 15, "0"}, // line end: cut with the last character
        {"SSSRT", 0, ""},
        {"", 0, ""},
        {"SSSRT ,", 0, ""}, // one empty piece
    };
    for (const Case &c : cases) {
        const SettingInfoModel m = SettingInfoModel::fromSettingsReport(QString::fromLatin1(c.report));
        int filled = 0;
        for (int i = 0; i < SettingInfoModel::kFieldCount; ++i)
            filled += m.field(i).isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, c.filled) << c.report;
        EXPECT_EQ(m.blackOffset(), QString::fromLatin1(c.field14)) << c.report;
    }
}

TEST(SettingInfoModel, OnlyPlainNumbersGoBackToThePrinter)
{
    struct Case {
        const char *value;
        bool plain;
    };
    // Only ASCII digit strings pass, with the limit falling between 99999 and 100000. Signs,
    // points, spaces, line ends, appended commands, the empty string and non-ASCII digits all
    // fail.
    const Case cases[] = {
        {"0", true},       {"784", true},  {"99999", true}, {"100000", false}, {"", false},
        {"-1", false},     {"1.5", false}, {" 4", false},   {"4\r\n", false},  {"4,SSSUPDATE", false},
        {"\xd9\xa3", false}, // Arabic-Indic digit three (UTF-8): not ASCII
    };
    SettingInfoModel m;
    for (const Case &c : cases) {
        const QString v = QString::fromUtf8(c.value);
        EXPECT_EQ(SettingInfoModel::isPlainDecimal(v), c.plain) << c.value;
        m.setDarkness(v);
        // Field 2 is darkness, and a value that fails the check is replaced by the default 11.
        EXPECT_EQ(m.commandValue(2), c.plain ? v : QStringLiteral("11")) << c.value;
    }
    // Indexes outside 0 to 14 read as empty.
    EXPECT_EQ(m.field(-1), QString());
    EXPECT_EQ(m.field(15), QString());
    m.setField(15, QStringLiteral("x")); // ignored
}
