#include "DataFiles.h"

#include "datasource/XlsReader.h"
#include "support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

QString fixture(const char *name)
{
    return TestEnv::dataPath(QStringLiteral("datasource/") + QString::fromLatin1(name));
}

} // namespace

TEST(XlsReader, TypedCellsHiddenAndWideSheets)
{
    TestEnv::freshHome();
    const DzExcel excel = DataFiles::load(fixture("workbook.xls"));
    ASSERT_TRUE(excel.errorText().isEmpty()) << excel.errorText().toStdString();
    struct Case {
        const char *key;
        const char *value;
    };
    for (const Case &c : {Case{"sheetCount", "3"}, Case{"Sheet:1", "Data"}, Case{"Sheet:2", "Hidden"},
                          Case{"Sheet:3", "Wide"}, Case{"cell:1_A1", "Name"}, Case{"cell:1_A2", "Tea"},
                          Case{"cell:1_B2", "7"}, Case{"cell:1_C2", "10.05"}, Case{"cell:1_D2", "2023-01-01"},
                          Case{"cell:1_E2", "v1.0"}, Case{"cell:1_F2", "12"}, Case{"cell:1_A3", "茶"},
                          Case{"cell:1_B3", "-3"}, Case{"cell:1_C3", "0.3"}, Case{"cell:1_D3", "2024-02-29 13:45:30"},
                          Case{"cell:1_E3", "release 2.0"}, Case{"cell:1_F3", "42.5"}, Case{"cell:2_A1", "secret"},
                          Case{"col:3", "28"}, Case{"cell:3_Z1", "c26"}, Case{"cell:3_AA1", "c27"},
                          Case{"cell:3_AB1", "c28"}})
        EXPECT_EQ(excel.valueForKey(QString::fromLatin1(c.key)).value_or(QStringLiteral("<none>")), QString::fromUtf8(c.value))
            << c.key;
}

TEST(XlsReader, ProtectedAndBrokenWorkbooksGiveAReason)
{
    TestEnv::freshHome();
    QFile plain(fixture("workbook.xls"));
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    QByteArray cut = plain.readAll();
    cut.truncate(cut.size() / 3);
    struct Case {
        const char *name;
        QString path;
        const char *reason;
    };
    for (const Case &c : {Case{"password", fixture("protected.xls"), "password"},
                          Case{"truncated", DataFiles::write(QStringLiteral("cut.xls"), cut), ""},
                          Case{"text named xls", DataFiles::write(QStringLiteral("text.xls"), "a,b\n"), ""}}) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        const DzExcel excel = DataFiles::load(c.path, &completions);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(excel.errorText().isEmpty());
        EXPECT_TRUE(excel.errorText().contains(QString::fromLatin1(c.reason))) << excel.errorText().toStdString();
        EXPECT_EQ(excel.sheetCount(), 0);
    }
}

TEST(XlsReader, NumberText)
{
    struct Case {
        double value;
        const char *text;
    };
    for (const Case &c : {Case{42.0, "42"}, Case{10.05, "10.05"}, Case{0.1 + 0.2, "0.3"}, Case{-0.0, "0"},
                          Case{1234567.125, "1234567.125"}, Case{1e20, "1e+20"}})
        EXPECT_EQ(XlsReader::numberText(c.value), QByteArray(c.text)) << c.value;
}
