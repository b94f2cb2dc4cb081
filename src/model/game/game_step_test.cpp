#include "model/game/game.h"

#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "platform/game_random.h"

namespace {

// Counts the decisions and post-game writers a step runs; the result
// decided is a strikeout unless a test asks for another.
class COUNTING_GAME : public GAME {
public:
    int32_t decide_pitch_result() override
    {
        decisions++;
        return next_result;
    }
    void ai_choose_positioning() override { positionings++; }
    void update_streaks() override { streaks++; }
    void write_game_news() override { news++; }

    int decisions = 0;
    int positionings = 0;
    int streaks = 0;
    int news = 0;
    int32_t next_result = RESULT_STRIKEOUT;
};

class GameStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Between the planned results the pitches still draw (pickoff
        // throws, the run of the count); a fixed seed makes those draws the
        // same whatever ran before.
        duva_srand(1);
        scheduled.innings = 1;
        game.scheduled_game = &scheduled;
        game.auto_play = 1;
        game.new_at_bat = 1;
    }
    void TearDown() override { set_random_script(nullptr, 0); }

    // Pitches until one ends a play (the planned result's plate appearance
    // runs through the count); the log lines of that last pitch alone.
    bool play_plate_appearance()
    {
        for (int pitch = 0; pitch < 100; pitch++) {
            const int32_t lines_before = game.log_lines_written;
            if (game.sim_one_pitch(0)) {
                last_pitch_log_lines = game.log_lines_written - lines_before;
                return true;
            }
        }
        return false;
    }
    int32_t last_pitch_log_lines = 0;

    SCHEDULED_GAME scheduled;
    COUNTING_GAME game;
};

// Between pitches (phase 1 alone: no pitch is thrown) the result stays
// decided unless the defence turns to 2, 3, 4 or 9 anew.
TEST_F(GameStep, OnlyAChangeToARedecidingIntentDecidesTheResultAgain)
{
    game.sim_one_pitch(1);
    EXPECT_EQ(game.decisions, 1);
    struct CASE {
        int32_t intent;
        int decisions_after;
    };
    const CASE cases[] = {{DEFENCE_INTENTIONAL_WALK, 1}, {DEFENCE_PITCH_OUT, 1}, {DEFENCE_PITCH_AROUND, 2},
                          {DEFENCE_PITCH_AROUND, 2}, {DEFENCE_PITCH_TO_CONTACT, 3}, {DEFENCE_HOLD_RUNNERS, 4},
                          {DEFENCE_HIT_BATTER, 5}, {DEFENCE_HIT_BATTER, 5}, {DEFENCE_PITCH, 5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.intent);
        game.defence_intent = c.intent;
        EXPECT_FALSE(game.sim_one_pitch(1));
        EXPECT_EQ(game.decisions, c.decisions_after);
    }
}

TEST_F(GameStep, PhaseTwoAlonePositionsOnlyAWatchedGame)
{
    game.sim_one_pitch(2);
    EXPECT_EQ(game.positionings, 0);
    game.auto_play = 0;
    game.sim_one_pitch(2);
    EXPECT_EQ(game.positionings, 1);
    game.auto_play = 1;
    game.sim_one_pitch(0);  // in phase 3 instead
    EXPECT_EQ(game.positionings, 2);
}

// The third out of the top of the ninth with the home side ahead ends the
// game: the post-game writers run once, and no game-over line is logged
// for a three-out ending.
TEST_F(GameStep, TheLastOutWritesThePostGameOnce)
{
    scheduled.innings = 9;
    scheduled.runs[1] = 1;
    game.outs = 2;
    game.write_log = 1;
    EXPECT_TRUE(play_plate_appearance());
    EXPECT_EQ(game.game_over, 1);
    EXPECT_EQ(game.streaks, 1);
    EXPECT_EQ(game.news, 1);
    // The strikeout and the side retired (the close of the plate
    // appearance has no line); no game-over line.
    EXPECT_EQ(last_pitch_log_lines, 2);
    game.sim_one_pitch(0);
    EXPECT_EQ(game.streaks, 1);
    EXPECT_EQ(game.news, 1);
}

TEST_F(GameStep, AWalkOffEndsTheGameInTheBottomHalfAndIsLogged)
{
    PLAYER on_third;
    PLAYER* const runner = &on_third;
    scheduled.innings = 10;
    scheduled.runs[0] = scheduled.runs[1] = 3;
    game.batting_side = 1;
    game.fielding_side = 0;
    game.runner[2] = runner;
    // With fewer than two out the manager would walk the batter to set up
    // the force.
    game.outs = 2;
    game.write_log = 1;
    game.next_result = RESULT_SINGLE;
    EXPECT_TRUE(play_plate_appearance());
    EXPECT_EQ(game.game_over, 1);
    EXPECT_EQ(scheduled.runs[1], 4);
    EXPECT_EQ(scheduled.line_score[1][9], 1);
    EXPECT_EQ(scheduled.hits[1], 1);
    // The single, the winning run crossing, then the game over (the close
    // of the plate appearance has no line).
    EXPECT_EQ(last_pitch_log_lines, 3);
    EXPECT_EQ(game.streaks, 1);
}

// The order turns over after the ninth batter; the home half's third out
// moves the inning counter on.
TEST_F(GameStep, SidesChangeAfterThreeOutsAndTheOrderWraps)
{
    game.order_index[1] = 8;
    game.batting_side = 1;
    game.fielding_side = 0;
    game.outs = 2;
    EXPECT_TRUE(play_plate_appearance());
    EXPECT_EQ(game.order_index[1], 0);
    EXPECT_EQ(game.batting_side, 0);
    EXPECT_EQ(game.outs, 0);
    EXPECT_EQ(game.half_inning_changed, 1);
    EXPECT_EQ(scheduled.innings, 2);
    EXPECT_EQ(game.game_over, 0);
    EXPECT_EQ(game.defence_intent, DEFENCE_PITCH);
}

TEST_F(GameStep, ForcedRunnersMoveOnAWalkAndHitsMoveEveryone)
{
    PLAYER players[4];
    PLAYER* const a = &players[0];
    PLAYER* const b = &players[1];
    PLAYER* const c = &players[2];
    PLAYER* const hitter = &players[3];
    game.batter = hitter;
    game.runner[0] = a;
    game.runner[2] = c;
    game.next_result = RESULT_WALK;
    ASSERT_TRUE(play_plate_appearance());
    EXPECT_EQ(game.runner[0], hitter);
    EXPECT_EQ(game.runner[1], a);
    EXPECT_EQ(game.runner[2], c);
    EXPECT_EQ(scheduled.runs[0], 0);

    game.runner[0] = b;
    game.runner[1] = nullptr;
    game.batter = hitter;
    game.next_result = RESULT_DOUBLE;
    game.new_at_bat = 1;
    game.balls = game.strikes = 0;
    ASSERT_TRUE(play_plate_appearance());
    EXPECT_EQ(scheduled.runs[0], 1);  // the runner on third
    EXPECT_EQ(game.runner[0], nullptr);
    EXPECT_EQ(game.runner[1], hitter);
    EXPECT_EQ(game.runner[2], b);
    EXPECT_EQ(hitter->game_block.game_has_played, 1);
}

// The pitch history holds the plate appearance under way: the second
// plate appearance's pitches are counted from its first pitch, and its end
// keeps the speed of its last pitch.
TEST_F(GameStep, ThePitchHistoryHoldsOnlyThePlateAppearanceUnderWay)
{
    ASSERT_TRUE(play_plate_appearance());  // a strikeout, three pitches or more
    EXPECT_EQ(game.at_bat_pitch_count, 0);
    game.next_result = RESULT_WALK;
    int pitches = 0;
    bool ended = false;
    while (!ended && pitches < 100) {
        ended = game.sim_one_pitch(0);
        pitches++;
        if (!ended) {
            EXPECT_EQ(game.at_bat_pitch_count, pitches);
        }
    }
    ASSERT_TRUE(ended);
    EXPECT_GE(pitches, 4) << "four balls";
    EXPECT_EQ(game.at_bat_pitch_count, 0) << "cleared for the next batter";
    EXPECT_GT(game.last_pitch_speed, 0);
    EXPECT_EQ(game.last_pitch_speed, game.current_pitch.speed);

    // The change of sides starts the history afresh and forgets the speed.
    game.outs = 2;
    game.next_result = RESULT_STRIKEOUT;
    ASSERT_TRUE(play_plate_appearance());
    EXPECT_EQ(game.half_inning_changed, 1);
    EXPECT_EQ(game.at_bat_pitch_count, 0);
    EXPECT_EQ(game.last_pitch_speed, 0);
}

// A delay shows as "Delayed" through the plate appearance it halted and
// no further: deciding the next one clears it.
TEST_F(GameStep, ADelayIsClearedWhenTheNextPlateAppearanceIsDecided)
{
    game.next_result = RESULT_WALK;
    EXPECT_FALSE(game.sim_one_pitch(0));
    game.delay_happened = 1;
    ASSERT_TRUE(play_plate_appearance());
    EXPECT_EQ(game.delay_happened, 1);
    EXPECT_EQ(game.new_at_bat, 1);
    game.sim_one_pitch(0);
    EXPECT_EQ(game.delay_happened, 0);
}

}  // namespace
