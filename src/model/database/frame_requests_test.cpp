// The question and the two notices the page monitor shows: it reads their
// texts as copies, and an achievement reaches it only for the user at the
// screen who wants to hear of them.

#include "model/database/frame_requests.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"

namespace {

TEST(FrameRequests, TextsAreHandedOutAsCopies)
{
    clear_frame_requests();
    status_notice = STATUS_NOTICE();
    EXPECT_STREQ(get_pending_question_text().c_str(), "");
    EXPECT_STREQ(get_achievement_notice_text().c_str(), "");
    EXPECT_STREQ(get_status_notice_text().c_str(), "");

    set_pending_question(true, "Release him?");
    set_achievement_notice(12, "100 wins");
    set_status_notice(1, "Your contract ends", 28, 3);
    KELM_STRING question = get_pending_question_text();
    KELM_STRING achievement = get_achievement_notice_text();
    KELM_STRING notice = get_status_notice_text();
    EXPECT_EQ(frame_requests.question, 1);
    // The monitor clears the originals once shown; the copies stay.
    clear_frame_requests();
    status_notice = STATUS_NOTICE();
    EXPECT_STREQ(question.c_str(), "Release him?");
    EXPECT_STREQ(achievement.c_str(), "100 wins");
    EXPECT_STREQ(notice.c_str(), "Your contract ends");

    // The flag is stored as given; a missing text is empty.
    set_pending_question(false, nullptr);
    EXPECT_EQ(frame_requests.question, 0);
    EXPECT_STREQ(get_pending_question_text().c_str(), "");
    clear_frame_requests();
}

TEST(FrameRequests, AnAchievementNoticeIsForTheActiveManagerWhoWantsIt)
{
    clear_frame_requests();
    DATABASE database("Notices.lg");
    database.world = new WORLD(&database);
    DATABASE* const saved = current_database;
    current_database = &database;
    HUMAN_MANAGER user;
    HUMAN_MANAGER other;
    database.active_human_manager = &user;

    other.award_achievement(7, "Other's title");
    EXPECT_EQ(frame_requests.achievement, 0);

    user.notify_achievements = 0;
    user.award_achievement(7, "Quiet title");
    EXPECT_EQ(frame_requests.achievement, 0);

    user.notify_achievements = 1;
    user.award_achievement(9, "Pennant");
    EXPECT_EQ(frame_requests.achievement, 1);
    EXPECT_EQ(frame_requests.achievement_value, 9);
    EXPECT_STREQ(get_achievement_notice_text().c_str(), "Pennant");
    // The achievement itself is kept either way.
    EXPECT_EQ(user.achievements.count, 2);

    database.active_human_manager = nullptr;
    current_database = saved;
    clear_frame_requests();
}

}  // namespace
