#include "print/dispatch/TextCommandJob.h"

#include <gtest/gtest.h>

// The stored darkness is text from the cloud catalogue: only a plain level
// of 1 to 15 reaches "DENSITY n"; anything else gives the recommended 11.
TEST(DensityText, OnlyPlainLevelsOfThePrinterPass)
{
    const struct {
        const char *stored;
        int density;
    } cases[] = {{"15", 15}, {"1", 1}, {"08", 8}, {"", 11}, {"0", 11}, {"16", 11}, {"99", 11}, {"-3", 11},
                 {"15\r\nSSSRESTORE", 11}, {"12a", 11}, {" 7", 11}, {"7 ", 11}, {"１２", 11}, {"150", 11}};
    for (const auto &c : cases)
        EXPECT_EQ(TextCommandJob::density(QString::fromUtf8(c.stored)), c.density) << c.stored;
}
