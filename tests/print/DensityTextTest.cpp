#include "print/dispatch/TextCommandJob.h"

#include <gtest/gtest.h>

// The stored darkness is text; "DENSITY n" only ever takes its leading whole
// number (printers have up to 30 levels), 11 when there is none, so no other
// text reaches the command line.
TEST(DensityText, OnlyTheLeadingNumberReachesTheCommand)
{
    const struct {
        const char *stored;
        int density;
    } cases[] = {{"15", 15}, {"30", 30}, {"1", 1}, {"08", 8}, {"", 11}, {"0", 11}, {"abc", 11},
                 {"15\r\nSSSRESTORE", 15}, {"12a", 12}, {" 7", 7}, {"１２", 11}};
    for (const auto &c : cases)
        EXPECT_EQ(TextCommandJob::density(QString::fromUtf8(c.stored)), c.density) << c.stored;
}
