/*
 * Checks that NumberFormat::kindOf classifies a format by its built-in id or, for custom id 164,
 * by its code, and that NumberFormat::text then renders a serial value. Date codes give ISO dates,
 * time codes give hh:mm:ss, bracketed elapsed codes give running totals, and numeric, colored or
 * quoted-text codes keep the plain number.
 */
#include "datasource/NumberFormat.h"

#include <gtest/gtest.h>

TEST(NumberFormat, FormatCodesShowNumbersAsASpreadsheetDoes)
{
    struct Case {
        int id;
        const char *code;
        double value;
        bool date1904;
        const char *text;
    };
    // Worked values: 0.0625 days is 90 minutes and 0.01 days is 864 seconds. The 1904 system adds
    // 1,462 days, so 44927 becomes 2027-01-02. Serial 60 is the 1900-02-29 that never existed, and
    // a negative serial under date id 14 stays a number.
    for (const Case &c : {Case{0, "General", 44927, false, "44927"},
                          Case{0, "Standard", 44927.5, false, "44927.5"},
                          Case{164, "0.00", 0.1 + 0.2, false, "0.3"},
                          Case{164, "[Red]#,##0", 1234, false, "1234"},
                          Case{164, "\"day \"0", 5, false, "5"},
                          Case{164, "yyyy-mm-dd", 44927.75, false, "2023-01-01"},
                          Case{164, "mmm-yy", 44927, true, "2027-01-02"},
                          Case{164, "[$-409]d/m/yy h:mm AM/PM", 44927.5, false, "2023-01-01 12:00:00"},
                          Case{164, "h:mm", 0.75, false, "18:00:00"},
                          Case{164, "[h]:mm:ss", 1.5104166666667, false, "36:15:00"},
                          Case{164, "[hh]:mm", 2.25, false, "54:00"},
                          Case{164, "[mm]:ss", 0.0625, false, "90:00"},
                          Case{164, "[ss]", 0.01, false, "864"},
                          Case{164, "[h]:mm:ss", -0.5, false, "-12:00:00"},
                          Case{14, "", 60, false, "1900-02-29"},
                          Case{22, "", 1.25, true, "1904-01-02 06:00:00"},
                          Case{46, "", 1.5, false, "36:00:00"},
                          Case{21, "", 0.5, false, "12:00:00"},
                          Case{14, "", -3, false, "-3"}}) {
        const uint8_t kind = NumberFormat::kindOf(c.id, QString::fromLatin1(c.code));
        EXPECT_EQ(NumberFormat::text(c.value, kind, c.date1904), QByteArray(c.text)) << c.code << " " << c.value;
    }
}
