#include <gtest/gtest.h>

#include "model/game/game.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"

namespace {

class PlayProcessing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // How far runners go on a hit is drawn: a fixed seed makes those
        // draws the same whatever ran before.
        duva_srand(1);
        scheduled.innings = 1;
        game.scheduled_game = &scheduled;
        game.auto_play = 1;
        game.batter = &hitter;
    }
    void TearDown() override { set_random_script(nullptr, 0); }

    // The pitch of the given class thrown to a plate appearance planned as
    // result, processed.
    bool process(int32_t result, int32_t cls)
    {
        game.play_result = result;
        game.pitch_class = cls;
        game.current_pitch = PITCH{};
        game.current_pitch.pitch_class = cls;
        game.has_current_pitch = 1;
        return game.process_play();
    }

    SCHEDULED_GAME scheduled;
    GAME game;
    PLAYER hitter;
    PLAYER on_base[3];
};

// Without a pitch nothing happens: a background game only logs it.
TEST_F(PlayProcessing, NoCurrentPitchPlaysNothing)
{
    game.play_result = RESULT_HOME_RUN;
    game.pitch_class = PITCH_IN_PLAY;
    game.has_current_pitch = 0;
    game.runner[0] = &on_base[0];
    EXPECT_FALSE(game.process_play());
    EXPECT_EQ(game.at_bat_over, 0);
    EXPECT_EQ(game.game_seconds, 0);
    EXPECT_EQ(game.runner[0], &on_base[0]);
    EXPECT_EQ(scheduled.hits[0], 0);
    EXPECT_EQ(hitter.game_plate_appearances.count, 0);
}

// The clock: an ordinary pitch 18..22 seconds, a strikeout 30, other ends
// 40, a home run 60, an intentional walk or a hit batsman 45.
TEST_F(PlayProcessing, EachKindOfPitchTakesItsSeconds)
{
    struct CASE {
        int32_t result;
        int32_t cls;
        int16_t balls, strikes;
        int32_t intent;
        int32_t low, high;
        bool ends;
    };
    const CASE cases[] = {
        {RESULT_STRIKEOUT, PITCH_BALL, 0, 0, DEFENCE_PITCH, 18, 22, false},
        {RESULT_WALK, PITCH_FOUL, 0, 2, DEFENCE_PITCH, 18, 22, false},
        {RESULT_STRIKEOUT, PITCH_FOUL, 2, 2, DEFENCE_PITCH, 18, 22, false},  // a foul at two strikes goes on
        {RESULT_HOME_RUN, PITCH_CALLED_STRIKE, 0, 1, DEFENCE_PITCH, 18, 22, false},
        {RESULT_STRIKEOUT, PITCH_CALLED_STRIKE, 1, 2, DEFENCE_PITCH, 30, 30, true},
        {RESULT_WALK, PITCH_BALL, 3, 1, DEFENCE_PITCH, 40, 40, true},
        {RESULT_SINGLE, PITCH_IN_PLAY, 0, 0, DEFENCE_PITCH, 40, 40, true},
        {RESULT_GROUND_OUT, PITCH_IN_PLAY, 0, 0, DEFENCE_PITCH, 40, 40, true},
        {RESULT_HOME_RUN, PITCH_IN_PLAY, 1, 1, DEFENCE_PITCH, 60, 60, true},
        {RESULT_HIT_BY_PITCH, PITCH_IN_PLAY, 0, 0, DEFENCE_PITCH, 45, 45, true},
        {RESULT_CATCHER_INTERFERENCE, PITCH_IN_PLAY, 0, 0, DEFENCE_PITCH, 45, 45, true},
        {RESULT_HOME_RUN, PITCH_BALL, 0, 0, DEFENCE_INTENTIONAL_WALK, 45, 45, true},
        {RESULT_IN_PLAY_OUT, PITCH_IN_PLAY, 0, 0, DEFENCE_PITCH, 0, 0, true},  // no handler, still closed
        {RESULT_WALK, PITCH_BALL, 7, 0, DEFENCE_PITCH, 40, 40, true},          // an absurd count still ends
        {RESULT_STRIKEOUT, PITCH_SWINGING_STRIKE, 0, 9, DEFENCE_PITCH, 30, 30, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.result << "/" << c.cls << " at " << c.balls << "-" << c.strikes);
        for (int trial = 0; trial < 20; trial++) {
            game.game_seconds = 0;
            game.balls = c.balls;
            game.strikes = c.strikes;
            game.outs = 0;
            game.at_bat_over = 0;
            game.defence_intent = c.intent;
            EXPECT_EQ(process(c.result, c.cls), c.ends);
            EXPECT_EQ(game.at_bat_over, c.ends ? 1 : 0);
            EXPECT_GE(game.game_seconds, c.low);
            EXPECT_LE(game.game_seconds, c.high);
        }
    }
}

// The plate appearance's record keeps the planned result of an intentional
// walk's history, but the walk itself is what happens.
TEST_F(PlayProcessing, AnIntentionalWalkNeedsNoPitchClass)
{
    game.defence_intent = DEFENCE_INTENTIONAL_WALK;
    game.runner[0] = &on_base[0];
    EXPECT_TRUE(process(RESULT_GROUND_OUT, PITCH_FOUL));
    EXPECT_EQ(game.runner[0], &hitter);
    EXPECT_EQ(game.runner[1], &on_base[0]);
    EXPECT_EQ(game.recent_results[0][GAME_RECENT_RESULTS - 1], RESULT_GROUND_OUT);
    EXPECT_EQ(game.outs, 0);
}

// Who goes with the pitch, by the offence's intent and the situation.
TEST_F(PlayProcessing, RunnersGoByTheIntent)
{
    struct CASE {
        int32_t intent;
        bool on[3];
        int16_t balls, strikes, outs;
        uint8_t going[3];
        uint8_t stealing[3];
    };
    const CASE cases[] = {
        {OFFENCE_SEND_FORCED, {true, false, true}, 0, 0, 0, {1, 0, 0}, {0, 0, 0}},
        {OFFENCE_SEND_FORCED, {true, true, true}, 0, 0, 0, {1, 1, 1}, {0, 0, 0}},
        {OFFENCE_SEND_FORCED, {false, true, true}, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},
        {OFFENCE_SWING_AWAY, {true, true, false}, 3, 2, 2, {1, 1, 0}, {0, 0, 0}},
        {OFFENCE_TAKE_PITCH, {true, false, true}, 3, 2, 2, {1, 0, 0}, {0, 0, 0}},
        {OFFENCE_SWING_AWAY, {true, true, false}, 3, 2, 1, {0, 0, 0}, {0, 0, 0}},
        {OFFENCE_STEAL_SECOND, {true, false, false}, 0, 0, 0, {1, 0, 0}, {1, 0, 0}},
        {OFFENCE_STEAL_SECOND, {false, true, false}, 0, 0, 0, {0, 0, 0}, {0, 0, 0}},  // nobody on first
        {OFFENCE_DOUBLE_STEAL, {true, true, false}, 0, 0, 0, {1, 1, 0}, {1, 1, 0}},
        {OFFENCE_STEAL_HOME, {false, false, true}, 0, 0, 0, {0, 0, 1}, {0, 0, 1}},
        {OFFENCE_HIT_AND_RUN, {true, false, true}, 0, 0, 0, {1, 0, 0}, {0, 0, 0}},
        {OFFENCE_RUN_AND_HIT, {true, true, true}, 0, 0, 0, {1, 1, 1}, {0, 0, 0}},
        {OFFENCE_RUN_AND_HIT, {false, false, true}, 0, 0, 0, {0, 0, 1}, {0, 0, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "intent " << c.intent << " outs " << c.outs);
        for (int base = 0; base < 3; base++)
            game.runner[base] = c.on[base] ? &on_base[base] : nullptr;
        game.balls = c.balls;
        game.strikes = c.strikes;
        game.outs = c.outs;
        game.offence_intent = c.intent;
        game.close_pitch = 1;
        // A foul on a planned walk never ends the plate appearance.
        EXPECT_FALSE(process(RESULT_WALK, PITCH_FOUL));
        bool any = false;
        for (int base = 0; base < 3; base++) {
            EXPECT_EQ(game.runner_going[base], c.going[base]) << "base " << base;
            EXPECT_EQ(game.runner_stealing[base], c.stealing[base]) << "base " << base;
            any = any || c.going[base];
        }
        EXPECT_EQ(game.close_pitch, any ? 0 : 1);
    }
}

// The end of the plate appearance: runners left on base, the side's
// history of results, and the batter's runners on at the end less those
// who scored.
TEST_F(PlayProcessing, TheBookkeepingOfAnEndedPlateAppearance)
{
    for (int i = 0; i < GAME_RECENT_RESULTS; i++)
        game.recent_results[0][i] = i + 100;
    game.runner[0] = &on_base[0];
    game.runner[2] = &on_base[2];
    game.outs = 2;
    game.strikes = 2;
    EXPECT_TRUE(process(RESULT_STRIKEOUT, PITCH_SWINGING_STRIKE));
    EXPECT_EQ(game.outs, 3);
    EXPECT_EQ(hitter.game_block.runners_on_at_end, 2);
    EXPECT_EQ(hitter.game_block.left_on_base_total, 2);
    EXPECT_EQ(game.left_on_base[0], 2);
    EXPECT_EQ(game.inning_left_on_base, 2);
    EXPECT_EQ(game.recent_results[0][0], 101);
    EXPECT_EQ(game.recent_results[0][GAME_RECENT_RESULTS - 2], 109);
    EXPECT_EQ(game.recent_results[0][GAME_RECENT_RESULTS - 1], RESULT_STRIKEOUT);

    // A double with runners on first and third: the one from third scores,
    // the batter leaves one on (the runner from first, now on third).
    PLAYER second_hitter;
    game.batter = &second_hitter;
    game.outs = 0;
    game.balls = game.strikes = 0;
    game.scored_runner_count = 0;
    game.runner[0] = &on_base[0];
    game.runner[1] = nullptr;
    game.runner[2] = &on_base[2];
    EXPECT_TRUE(process(RESULT_DOUBLE, PITCH_IN_PLAY));
    EXPECT_EQ(game.scored_runner_count, 1);
    EXPECT_EQ(second_hitter.game_block.runners_on_at_end, 1);
    EXPECT_EQ(second_hitter.game_block.left_on_base_total, 0);
    EXPECT_EQ(game.left_on_base[0], 2);
}

}  // namespace
