// A manager's hand on the bullpen: a reliever warming up takes his place's
// holder's place and sits him down, a warm reliever is not warmed twice, and
// sitting down leaves every place.

#include <gtest/gtest.h>

#include "model/game/bullpen_warm_up.h"
#include "model/game/game.h"
#include "model/team/team_test_world.h"

namespace {

// Each test gets its own GAME and two new players, so slots and flags set by one test don't reach
// the next.
class BullpenWarmUp : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        first = add_player(1);
        second = add_player(1);
    }
    GAME game;
    PLAYER* first = nullptr;
    PLAYER* second = nullptr;
};

TEST_F(BullpenWarmUp, AWarmingRelieverTakesThePlaceAndSitsItsHolderDown)
{
    ASSERT_TRUE(warm_up_reliever(*database, game, 1, 0, *first));
    EXPECT_EQ(game.bullpen_slots[1][0], first->id);
    EXPECT_EQ(first->game_block.warming_up, 1);

    // The second player asks for a place that is already taken, which must change three things
    // together: the slot's id, the old holder's flag and the newcomer's flag.
    ASSERT_TRUE(warm_up_reliever(*database, game, 1, 0, *second));
    EXPECT_EQ(game.bullpen_slots[1][0], second->id);
    EXPECT_EQ(first->game_block.warming_up, 0) << "the holder sits down";
    EXPECT_EQ(second->game_block.warming_up, 1);

    // The refusal comes from the player's own flag, not from the place, which is free. Without it
    // one reliever could hold both places.
    EXPECT_FALSE(warm_up_reliever(*database, game, 1, 1, *second)) << "warm already";
    EXPECT_EQ(game.bullpen_slots[1][1], 0);
}

TEST_F(BullpenWarmUp, APlaceOrSideOutOfRangeChangesNothing)
{
    // One step below and one above each range, with the other index valid, so each bound is tested
    // by itself.
    const struct {
        int side;
        int place;
    } cases[] = {{-1, 0}, {2, 0}, {0, -1}, {0, 2}};
    for (const auto& c : cases) {
        EXPECT_FALSE(warm_up_reliever(*database, game, c.side, c.place, *first)) << c.side << ' ' << c.place;
        // The flag must stay 0 in each case, since a later call for a valid place would be refused
        // if it had been set.
        EXPECT_EQ(first->game_block.warming_up, 0);
    }
    EXPECT_FALSE(sit_down_reliever(game, 2, *first));
    EXPECT_FALSE(leave_bullpen(game, -1, first->id));
}

TEST_F(BullpenWarmUp, SittingDownLeavesEveryPlaceAndComingInKeepsHimWarm)
{
    // The same id is put in both places of side 0 and in side 1, a state warm_up_reliever would
    // not produce, to show that clearing covers the whole side and stops there.
    game.bullpen_slots[0][0] = first->id;
    game.bullpen_slots[0][1] = first->id;
    game.bullpen_slots[1][0] = first->id;
    first->game_block.warming_up = 1;
    ASSERT_TRUE(leave_bullpen(game, 0, first->id));
    EXPECT_EQ(game.bullpen_slots[0][0], 0);
    EXPECT_EQ(game.bullpen_slots[0][1], 0);
    EXPECT_EQ(game.bullpen_slots[1][0], first->id) << "the other side's bullpen is not his";
    EXPECT_EQ(first->game_block.warming_up, 1);

    // Side 1 still holds the id after the call above, so this checks that both the slot and the
    // flag are cleared.
    ASSERT_TRUE(sit_down_reliever(game, 1, *first));
    EXPECT_EQ(game.bullpen_slots[1][0], 0);
    EXPECT_EQ(first->game_block.warming_up, 0);
}

}  // namespace

// Moving within the bullpen: to the other place, trading with its holder
// (who stops warming), onto his own place (nothing), or from outside the
// other place (refused, nothing changed).
TEST_F(BullpenWarmUp, ARelieverMovesToTheOtherPlace)
{
    struct CASE {
        const char* what;
        // Small numbers stand for the players here because their real ids are known only at run
        // time; the loop translates them through players[].
        int32_t before[2];  // 1 first, 2 second, 0 empty
        int place;
        bool result;
        int32_t after[2];
        bool second_warming;
    };
    const CASE cases[] = {
        {"to the empty place", {1, 0}, 1, true, {0, 1}, true},
        {"trading with the holder", {1, 2}, 1, true, {2, 1}, false},
        {"onto his own place", {1, 2}, 0, true, {1, 2}, true},
        {"not in the other place", {0, 2}, 1, false, {0, 2}, true},
        {"a place out of range", {1, 2}, 2, false, {1, 2}, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        PLAYER* players[3] = {nullptr, first, second};
        for (int i = 0; i < 2; ++i)
            game.bullpen_slots[0][i] = c.before[i] ? players[c.before[i]]->id : 0;
        // Slots and flags are set again for each case, since the trading case leaves the second
        // player's flag at 0.
        players[1]->game_block.warming_up = players[2]->game_block.warming_up = 1;
        EXPECT_EQ(move_in_bullpen(*database, game, 0, c.place, *players[1]), c.result);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(game.bullpen_slots[0][i], c.after[i] ? players[c.after[i]]->id : 0) << i;
        // The mover stays warm in each case, even a refused one; only a displaced holder loses the
        // flag.
        EXPECT_EQ(players[1]->game_block.warming_up, 1);
        EXPECT_EQ(players[2]->game_block.warming_up, c.second_warming ? 1 : 0);
    }
}
