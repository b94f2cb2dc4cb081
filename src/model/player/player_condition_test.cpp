/*
 * Checks that morale is worked out from stored components without altering them, and that seeds
 * are read byte by byte. Each test builds its own PLAYER, so no state passes between them, and the
 * morale test makes a fresh one for each case.
 */
#include <gtest/gtest.h>

#include "model/player/player.h"

namespace {

TEST(PlayerCondition, MoraleFromTheComponentsEachWithinItsRange)
{
    // The second case gives 50 + (100 + 50 - 30 + 20 + 100 / 10) / 10 = 65. In the fourth, a tenth
    // of -5000 is -500, which brings 50 down to 0, and the lower limit lifts it to 1.
    const struct {
        const char* what;
        int16_t morale, transactions, team, player, role;
        int32_t expected;
    } cases[] = {
        {"a new player", 0, 0, 0, 0, 0, 50},
        {"components add, the role by a tenth", 100, 50, -30, 20, 100, 65},
        {"a component beyond 500 counts 500", 0, 2000, 0, 0, 0, 100},
        {"the role beyond -5000 counts -5000", 0, 0, 0, 0, -30000, 1},
        {"limited to 100", 900, 0, 0, 0, 0, 100},
        {"limited to 1", -900, 0, 0, 0, 0, 1},
        {"cut, not rounded", 9, 0, 0, 0, 0, 50},
    };
    for (const auto& c : cases) {
        PLAYER player;
        player.morale = c.morale;
        player.morale_team_transactions = c.transactions;
        player.morale_team_performance = c.team;
        player.morale_player_performance = c.player;
        player.morale_player_role = c.role;
        const PLAYER& view = player;  // the game reads morale without changing the player
        EXPECT_EQ(view.compute_morale(), c.expected) << c.what;
        EXPECT_EQ(player.morale_team_transactions, c.transactions) << "stored values stay: " << c.what;
        EXPECT_EQ(player.morale_player_role, c.role) << "stored values stay: " << c.what;
        EXPECT_EQ(player.compute_morale(), c.expected) << c.what;
    }
}

TEST(PlayerCondition, SeedValuesAreTheSeedListsBytesLowFirst)
{
    PLAYER player;
    player.seed_list[0] = 0x00ABCDEF;
    player.seed_list[9] = 0x00987654;
    EXPECT_EQ(player.seed_value(0), 0xEF);
    EXPECT_EQ(player.seed_value(2), 0xAB);
    // Entry 9 starts at index 9 * 4 = 36, and 40 is one past its last byte.
    EXPECT_EQ(player.seed_value(36), 0x54);
    EXPECT_EQ(player.seed_value(37), 0x76);
    EXPECT_EQ(player.seed_value(39), 0x00);
    EXPECT_EQ(player.seed_value(-1), 0);
    EXPECT_EQ(player.seed_value(40), 0);
}

TEST(PlayerCondition, FormNumberIsTheFourthSeed)
{
    PLAYER player;
    player.seed4 = 4242;
    EXPECT_EQ(player.form_number(), 4242);
}

}  // namespace
