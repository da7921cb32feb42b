#include "pdfext/widgets/TypeSelectHelper.h"

#include <gtest/gtest.h>

// On an X server the pause follows the server's key-repeat delay.
TEST(TypeSelectRepeat, ThePauseFollowsTheServersRepeatDelay)
{
    const std::optional<int> delay = SKTypeSelectHelper::systemKeyRepeatDelay();
    ASSERT_TRUE(delay.has_value());
    EXPECT_GT(*delay, 0);
    EXPECT_EQ(SKTypeSelectHelper().timeoutInterval(), std::min(2 * *delay, 2000));
}
