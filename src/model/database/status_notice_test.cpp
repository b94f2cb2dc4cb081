/*
 * Takes the global notice through setting, a refused second notice, clearing and setting again.
 */
#include <gtest/gtest.h>

#include "model/database/status_notice.h"

TEST(StatusNotice, APendingNoticeIsNotReplacedByOneOfTheSameMode)
{
    // The notice is global, so it is reset here and again at the end to keep state from passing
    // between tests.
    status_notice = STATUS_NOTICE();
    set_status_notice(1, "first", 28, 7);
    set_status_notice(1, "second", 35, 9);
    EXPECT_EQ(status_notice.mode, 1);
    EXPECT_STREQ(status_notice.text.c_str(), "first");
    EXPECT_EQ(status_notice.page_code, 28);
    EXPECT_EQ(status_notice.page_parameter, 7);

    // Clearing keeps the parameter; the next notice takes everything.
    set_status_notice(0, "", 0, 99);
    EXPECT_EQ(status_notice.mode, 0);
    // The 99 passed while clearing is ignored, so the 7 of the first notice remains.
    EXPECT_EQ(status_notice.page_parameter, 7);
    set_status_notice(1, "third", 38, 4);
    EXPECT_STREQ(status_notice.text.c_str(), "third");
    EXPECT_EQ(status_notice.page_code, 38);
    EXPECT_EQ(status_notice.page_parameter, 4);
    status_notice = STATUS_NOTICE();
}
