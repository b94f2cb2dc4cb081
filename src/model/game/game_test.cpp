#include "model/game/game.h"

#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"

namespace {

// The team's book takes the player's count in the scheduled game: the entry
// carries the player, his team, the game and its date and start time.
TEST(GameRecords, ATeamBookTakesThePlayerAndTheScheduledGame)
{
    TEAM team("City", "CTY", "Nicks");
    PLAYER batter;
    batter.id = 12;
    batter.team_id = 3;
    SCHEDULED_GAME scheduled;
    scheduled.game_id = 44;
    scheduled.day = 9;
    scheduled.month = 6;
    scheduled.year = 2021;
    scheduled.time = 1905;
    scheduled.innings = 9;
    GAME game;
    EXPECT_FALSE(game.check_single_game_records(&batter, &team, RECORD_HITS, 5));  // no scheduled game
    game.scheduled_game = &scheduled;

    EXPECT_FALSE(game.check_single_game_records(&batter, &team, RECORD_HITS, 4));  // a record, not announced
    EXPECT_TRUE(game.check_single_game_records(&batter, &team, RECORD_HITS, 5));
    const RECORD_ENTRY* entry = team.record_book.get_entry(RECORD_HITS, RECORD_REGULAR_SEASON, 0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(team.record_book.get_list(RECORD_HITS, RECORD_REGULAR_SEASON)->count, 1);  // one entry per game
    EXPECT_EQ(entry->person_id, 12);
    EXPECT_EQ(entry->team_id, 3);
    EXPECT_EQ(entry->game_id, 44);
    EXPECT_EQ(entry->value, 5);
    EXPECT_EQ(entry->date.day, 9);
    EXPECT_EQ(entry->date.month, 6);
    EXPECT_EQ(entry->date.year, 2021);
    EXPECT_EQ(entry->date.hour, 19);
    EXPECT_EQ(entry->date.minute, 5);

    // Extra innings of a playoff game choose their own list; an exhibition
    // adds nothing.
    scheduled.game_type = GAME_TYPE_PLAYOFF;
    scheduled.innings = 11;
    EXPECT_TRUE(game.check_single_game_records(&batter, &team, RECORD_HOME_RUNS, 3));
    EXPECT_NE(team.record_book.get_entry(RECORD_HOME_RUNS, RECORD_PLAYOFFS_EXTRA_INNINGS, 0), nullptr);
    scheduled.game_type = GAME_TYPE_EXHIBITION;
    EXPECT_FALSE(game.check_single_game_records(&batter, &team, RECORD_RUNS, 6));
    int32_t total = 0;
    for (const PTRARRAY& list : team.record_book.lists)
        total += list.count;
    EXPECT_EQ(total, 2);

    bool is_record = true;
    EXPECT_FALSE(team.record_book.add_single_game_record(nullptr, RECORD_HITS, 9, &scheduled, &is_record, nullptr));
    EXPECT_FALSE(is_record);
}

}  // namespace
