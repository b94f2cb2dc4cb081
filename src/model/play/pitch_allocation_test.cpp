#include <gtest/gtest.h>

#include "model/allocation_count_test.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"

namespace {

// A pitch that ends no plate appearance, in a game nobody watches and that
// keeps no detail, takes nothing from the heap: the pitch, the count and the
// kept pitches live in the game.
TEST(PitchAllocation, APitchThatEndsNoPlateAppearanceAllocatesNothing)
{
    SCHEDULED_GAME scheduled;
    scheduled.innings = 3;
    LEAGUE league;
    PLAYER hitter;
    PLAYER arm;
    PLAYER on_first;
    hitter.internal_batting_ratings_overall.contact = 120;
    hitter.internal_batting_ratings_overall.power = 110;
    arm.internal_pitching_ratings_overall.control = 90;
    arm.internal_pitching_ratings_misc.velocity = 12;
    arm.internal_pitching_ratings_pitches.fastball = 80;
    arm.internal_pitching_ratings_pitches.slider = 60;
    arm.internal_pitching_ratings_pitches.changeup = 50;
    GAME game;
    game.scheduled_game = &scheduled;
    game.league = &league;
    game.auto_play = 1;
    game.stats_detail = 0;
    game.batter = &hitter;
    game.pitcher = &arm;
    game.runner[0] = &on_first;
    duva_srand(777);

    // No balks and no pickoff throws the computer would order, so that
    // every step throws its pitch.
    league.mod_balk = 0.0;
    game.human_defence_intents[0] = game.human_defence_intents[1] = 1;
    game.screen_step_human = 1;

    const int32_t intents[] = {OFFENCE_SWING_AWAY, OFFENCE_TAKE_PITCH, OFFENCE_SEND_FORCED, OFFENCE_STEAL_SECOND};
    auto pitches = [&](int count) {
        for (int pitch = 0; pitch < count; pitch++) {
            // A planned walk at no balls cannot end on this pitch; the
            // runner is back on first for each, whatever the last did.
            game.balls = 0;
            game.strikes = static_cast<int16_t>(pitch % 2);
            game.outs = 0;
            game.runner[0] = &on_first;
            game.runner[1] = game.runner[2] = nullptr;
            game.play_result = RESULT_WALK;
            game.new_at_bat = 0;
            game.chosen_offence_intent = intents[pitch % 4];
            game.keep_orders = 1;
            game.sim_one_pitch(0);
            EXPECT_EQ(game.at_bat_over, 0);
        }
    };
    // A real game opens its players' season lines before the first pitch;
    // here the first steals, outs and wild pitches open them.
    pitches(400);
    allocations = 0;
    counting_allocations = true;
    pitches(400);
    counting_allocations = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(game.pitches_thrown, 800);

    // The count sees the pitch that ends one: the batter's record is his own.
    game.balls = 3;
    game.strikes = 0;
    game.play_result = RESULT_WALK;
    game.chosen_offence_intent = -1;
    game.chosen_defence_intent = DEFENCE_INTENTIONAL_WALK;
    // The walk is a human's order, which the computer leaves alone.
    game.human_defence_intents[1] = 1;
    game.screen_step_human = 1;
    counting_allocations = true;
    EXPECT_TRUE(game.sim_one_pitch(0));
    counting_allocations = false;
    EXPECT_GT(allocations, 0);
    EXPECT_EQ(hitter.game_plate_appearances.count, 1);
}

}  // namespace
