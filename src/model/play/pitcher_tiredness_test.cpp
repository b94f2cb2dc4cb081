/*
 * Checks the tiredness level on both sides of each threshold for a stamina of 100, then for a
 * small stamina where the fixed pitch counts decide, and without a pitcher.
 */
#include <gtest/gtest.h>

#include "model/game/game.h"
#include "model/player/player.h"

namespace {

TEST(PitcherTiredness, LevelByPitchesAgainstTheBudget)
{
    const struct {
        int budget, count, level;
    } cases[] = {
        {0, 0, 0},     {0, 500, 0},   {-5, 10, 0},   // no budget: never tired
        {100, 84, 0},  {100, 85, 1},  {100, 99, 1},  // below the budget
        {100, 100, 2}, {100, 109, 2},                // at it, under 10 % over
        {100, 110, 3}, {100, 114, 3},                // 10 over, under 15 %
        {100, 115, 4}, {100, 119, 4},  {100, 120, 5}, {100, 134, 5}, {100, 135, 6},
        {20, 25, 2},   {20, 30, 3},   {20, 31, 6},   // small budgets: counts of 5 and 10 hold
        {20, 17, 1},   {20, 16, 0},
    };
    // One player and one game serve all rows; the rating only reads them, so no row affects the
    // next.
    PLAYER pitcher;
    GAME game;
    game.pitcher = &pitcher;
    for (const auto& c : cases) {
        pitcher.game_block.game_stamina = c.budget;
        pitcher.game_block.game_pitch_count = static_cast<int16_t>(c.count);
        EXPECT_EQ(game.get_pitcher_tiredness(), c.level) << c.count << " of " << c.budget;
    }
}

TEST(PitcherTiredness, NoPitcherIsFresh)
{
    // Relies on a new GAME having a null pitcher, which takes the first return.
    GAME game;
    EXPECT_EQ(game.get_pitcher_tiredness(), 0);
}

}  // namespace
