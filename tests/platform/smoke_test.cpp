#include <gtest/gtest.h>

#include "platform/message_service.h"

TEST(PlatformBuild, MessageResultCodes) { EXPECT_EQ(korvi::msg::ResultYes, 6); }
