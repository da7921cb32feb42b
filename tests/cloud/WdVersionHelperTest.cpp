// Comparing the cloud's version texts with the ones printers and the
// program report.
#include "cloud/WdVersionHelper.h"

#include <gtest/gtest.h>

TEST(WdVersionHelper, ComparesPartByPartAsNumbers)
{
    struct Case {
        const char *online;
        const char *version;
        int expected;
    };
    const Case cases[] = {
        {"1.10", "1.9", 1},          // numbers, not text
        {"1.9", "1.10", -1},
        {"1.2", "1.2.0", 0},         // a missing part counts 0
        {"1.2.0.0", "1.2", 0},
        {"1.2.1", "1.2", 1},
        {"2", "1.99.99", 1},
        {"1.3b", "1.3", 0},          // letters after the digits do not count
        {"1.x", "1.0", 0},           // a part without digits is 0
        {"", "", 0},
        {"", "0.0", 0},
        {"", "0.1", -1},
        {"1..2", "1.0.2", 0},        // an empty part is 0
        {"99999999999999999999999", "18446744073709551614", 1}, // saturates, no wrap
        {"1.2.3", "1.2.4", -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.online) + " vs " + c.version);
        EXPECT_EQ(WdVersionHelper::compareOnlineVersion(QString::fromLatin1(c.online), QString::fromLatin1(c.version)),
                  c.expected);
        // The comparison is symmetric.
        EXPECT_EQ(WdVersionHelper::compareOnlineVersion(QString::fromLatin1(c.version), QString::fromLatin1(c.online)),
                  -c.expected);
    }
}
