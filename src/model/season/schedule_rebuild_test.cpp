/*
 * Runs the rebuild on a small test league and checks both the messages shown and the games left in
 * the list. A recording handler takes the place of the message boxes and fills one shared vector,
 * which SetUp() empties before each test. The handler is global, so TearDown() takes it out again.
 */
#include "model/season/schedule_rebuild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/season/schedule_test_league.h"
#include "platform/message_boxes.h"

namespace {

std::vector<std::string> shown;

int record_box(const char*, const char* text, int, const char*, const char*, int)
{
    shown.push_back(text);
    return 0;
}

class ScheduleRebuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        shown.clear();
        set_game_message_box_handler(record_box);
    }
    void TearDown() override { set_game_message_box_handler(nullptr); }

    static int32_t live_games(SCHEDULE_TEST_LEAGUE& t)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < t.world.world->scheduled_games.count; ++i) {
            auto* game = static_cast<SCHEDULED_GAME*>(t.world.world->scheduled_games.get(i));
            // The condition adds 1 or 0, and the null test comes first because slots may be empty.
            n += game && !game->deleted && game->league_id == t.league->league_id;
        }
        return n;
    }
};

TEST_F(ScheduleRebuild, AnyPlayedGameRefusesAndKeepsTheSchedule)
{
    // A fresh league for each type holds one unplayed and one played game. Both must survive the
    // refusal, hence the count of 2.
    for (int16_t type : {GAME_TYPE_SPRING_TRAINING, GAME_TYPE_EXHIBITION, GAME_TYPE_REGULAR_SEASON}) {
        SCHEDULE_TEST_LEAGUE t("schedule_rebuild_played");
        t.add_game(1, 2, 4, 2);
        SCHEDULED_GAME* played = t.add_game(2, 3, 3, 20, 2014, type);
        played->played = 1;
        // The vector outlives a pass of the loop; without this the second pass would find two
        // messages.
        shown.clear();
        schedule_rebuild(t.league->league_id);
        EXPECT_EQ((std::vector<std::string>{"Could not rebuild schedule because games have already been played"}),
                  shown)
            << type;
        EXPECT_EQ(2, live_games(t));
    }
}

TEST_F(ScheduleRebuild, UnknownLeagueIsReported)
{
    SCHEDULE_TEST_LEAGUE t("schedule_rebuild_unknown");
    t.add_game(1, 2, 4, 2);
    schedule_rebuild(99);
    EXPECT_EQ((std::vector<std::string>{"schedule_rebuild - league id not found"}), shown);
    EXPECT_EQ(1, live_games(t));
}

TEST_F(ScheduleRebuild, UnplayedScheduleIsReplacedWithTheLeaguesSettings)
{
    SCHEDULE_TEST_LEAGUE t("schedule_rebuild_new");
    t.league->rules_schedule_games_per_team = 4;
    t.league->rules_schedule_typical_series = 2;
    // The date 30 September marks the old game, and the loop at the end looks for it among the
    // live games.
    SCHEDULED_GAME* old = t.add_game(1, 2, 9, 30);
    old->played = 0;
    schedule_rebuild(t.league->league_id);
    // The front element is read only if the expectation fails, which means the vector has one.
    EXPECT_TRUE(shown.empty()) << shown.front();
    // A new schedule from the league's settings, without the old game.
    EXPECT_GT(live_games(t), 1);
    for (int32_t i = 0; i < t.world.world->scheduled_games.count; ++i) {
        auto* game = static_cast<SCHEDULED_GAME*>(t.world.world->scheduled_games.get(i));
        if (game && !game->deleted) {
            EXPECT_FALSE(game->month == 9 && game->day == 30);
        }
    }
}

}  // namespace
