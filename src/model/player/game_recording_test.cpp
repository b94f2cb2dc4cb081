#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/stat_records.h"

// A plate-appearance record can sit in the game's list and in the kept list
// at once; each must be freed exactly once however the player goes.
TEST(GameRecording, PlateAppearanceRecordsInBothListsAreFreedOnce)
{
    auto* player = new PLAYER();
    SHORT_BATTING_STATS source;
    source.game_id = 7;
    SHORT_BATTING_STATS* kept = player->add_plate_appearance_record(source, true);
    SHORT_BATTING_STATS* passing = player->add_plate_appearance_record(source, false);
    ASSERT_NE(kept, passing);
    EXPECT_EQ(player->plate_appearances.count, 1);
    EXPECT_EQ(player->game_plate_appearances.count, 2);

    player->clear_game_plate_appearances();
    EXPECT_EQ(player->game_plate_appearances.count, 0);
    ASSERT_EQ(player->plate_appearances.count, 1);
    EXPECT_EQ(static_cast<SHORT_BATTING_STATS*>(player->plate_appearances.get(0))->game_id, 7);

    player->add_plate_appearance_record(source, true);
    player->add_plate_appearance_record(source, false);
    delete player;  // mid-game: both lists still full
}

TEST(GameRecording, APinchHitterMarksHisRecord)
{
    PLAYER player;
    SHORT_BATTING_STATS source;
    player.set_game_position(11);
    EXPECT_EQ(player.add_plate_appearance_record(source, false)->pinch, 1);
    player.set_game_position(6);
    EXPECT_EQ(player.add_plate_appearance_record(source, false)->pinch, 0);
}
