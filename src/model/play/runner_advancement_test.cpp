/*
 * Drives advance_base_close with scripted random numbers, and checks the running rating, the arm
 * words and the prompt text on their own. A play test puts ball, runners and fielders on the
 * fixture's game, queues the draws in the order the play makes them, calls the function and reads
 * back bases, outs, runs and fielding lines. Where a script ends in MARK, drawing it afterwards
 * proves that the play used exactly the draws before it, so a changed number of rolls fails even
 * when the result is the same. Tests that loop over cases rebuild the fixture by calling TearDown
 * and then SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game/engine_settings.h"
#include "model/league/league.h"
#include "model/play/handler_test_support.h"
#include "model/play/runner_advancement.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"

namespace {

constexpr int32_t NEVER = DUVA_RAND_MAX;  // the top of every draw
constexpr int32_t FIRST = 0;              // 1 in every draw
constexpr int32_t MARK = 12345;           // found again when the play drew only what was scripted

int boxes_shown = 0;
// Stands in for the real message box: counts the call and answers OK at once, so a watched game
// can report without waiting for anyone.
int count_box(const char*, const char*, int, const char*, const char*, int)
{
    ++boxes_shown;
    return MESSAGE_BOX_ANSWER_OK;
}

// Gives each test an evenly matched play: arms and running ratings at 100, one out, a ball to the
// center fielder. A case then changes only what it is about. The runners' names tell the base they
// stand on when the play is handed over, not the one they started from.
class RunnerAdvancement : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // The settings are global and several tests lower a percentage, so they are kept here and
        // put back in TearDown. A test that repeats SetUp has to lower its percentage again
        // afterwards.
        saved_settings = engine_settings;
        // The league belongs to the fixture and is only attached here, not reset. What one pass of
        // a loop writes into it is still there in the next.
        game->league = &league;
        for (int position = 1; position <= 9; ++position) {
            PLAYER* fielder = game->get_player_at_position(position);
            ASSERT_NE(fielder, nullptr) << position;
            // Owned by the player from here on.
            fielder->game_block.game_fielding_record = lines[position] = new BASIC_FIELDING_STATS;
            fielder->internal_fielding_ratings.outfield_arm = 100;
            fielder->internal_fielding_ratings.infield_arm = 100;
            fielder->internal_fielding_ratings.catcher_arm = 100;
        }
        for (PLAYER* p : {&on_first, &on_second, &on_third}) {
            p->internal_running_ratings.speed = 100;
            p->internal_running_ratings.baserunning = 100;
        }
        game->fielder_position = 8;
        game->ball_sector = 3;
        game->ball_type = 2;
        game->ball_hardness = 1;
        game->outs = 1;
        // Two are counted as left on base so that a runner thrown out can be seen to lower the
        // count to one.
        game->inning_left_on_base = 2;
    }

    void TearDown() override
    {
        engine_settings = saved_settings;
        set_game_message_box_handler(nullptr);
        HandlerTest::TearDown();
    }

    // Makes the play a caught fly. It has to follow SetUp, which puts its own sector and fielder
    // on the game.
    void air_out(int32_t depth, int32_t sector, int32_t fielder)
    {
        game->play_result = RESULT_AIR_OUT;
        game->ball_depth = depth;
        game->ball_sector = sector;
        game->fielder_position = fielder;
    }

    // The play drew exactly the scripted values.
    void expect_no_more_draws() { EXPECT_EQ(duva_rand(), MARK); }

    const BASIC_FIELDING_STATS& line(int position) { return *lines[position]; }

    ENGINE_SETTINGS saved_settings;
    LEAGUE league;
    // Indexed by fielding position, 1 to 9; slot 0 stays null. The players own the records, so
    // these pointers are only for reading back, and SetUp fills them anew.
    BASIC_FIELDING_STATS* lines[10] = {};
    PLAYER on_first, on_second, on_third;
};

TEST_F(RunnerAdvancement, NothingHappensWithThreeOutsOrOnceTheHomeSideHasWonLate)
{
    const struct {
        int16_t outs;
        // In the second row the home side bats in the ninth at 2 to 2 with one run in on this
        // play: 2 + 1 beats 2, so the game is over and the runner stays. Without that run, or an
        // inning earlier, he goes.
        int16_t innings, away_runs, home_runs, scored;
        bool moves;
    } cases[] = {
        {3, 1, 0, 0, 0, false},
        {1, 9, 2, 2, 1, false},  // the run just scored wins it
        {1, 9, 2, 2, 0, true},
        {1, 8, 2, 2, 1, true},  // not late enough
    };
    for (const auto& c : cases) {
        // gtest has already run SetUp once, so each pass first closes the game it finds and then
        // opens a new one. The last game is closed by gtest's own TearDown.
        TearDown();
        SetUp();
        game->outs = c.outs;
        game->batting_side = 1;
        game->fielding_side = 0;
        scheduled->innings = c.innings;
        scheduled->runs[0] = c.away_runs;
        scheduled->runs[1] = c.home_runs;
        // Runs scored on the play in progress are counted here and are not yet part of the side's
        // runs, so the check for a finished game has to add the two.
        game->scored_runner_count = c.scored;
        game->runner[2] = &on_third;
        // At this depth the runner from third scores without a roll, so whether he moves depends
        // on the outs and the score alone.
        air_out(4, 3, 8);
        script({MARK});
        advance_base_close(2, *game);
        EXPECT_EQ(game->runner[2] == nullptr, c.moves) << c.innings << " " << c.scored;
    }
}

TEST_F(RunnerAdvancement, AVeryDeepFlyTakesTheRunnerFromSecondToThirdWithoutAThrowOnTheFarSide)
{
    // Even a slow runner against the strongest arm; no draw, no question.
    const struct {
        int32_t sector;
        bool moves;
    } cases[] = {{4, true}, {5, true}, {6, true}, {3, false}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // A watched game with a human running the bases is the setting in which the question could
        // come up; a very deep fly to sectors 4 to 6 has to settle the matter before that.
        game->auto_play = 0;
        game->human_baserunning[0] = 1;
        on_second.internal_running_ratings = {};
        game->get_player_at_position(8)->internal_fielding_ratings.outfield_arm = 255;
        game->runner[1] = &on_second;
        air_out(4, c.sector, 8);
        if (c.moves) {
            script({MARK});
            advance_base_close(1, *game);
            EXPECT_EQ(game->runner[2], &on_second) << c.sector;
            EXPECT_EQ(game->runner[1], nullptr);
            expect_no_more_draws();
        } else {
            // Sector 3 falls back to the ordinary decision, where a frequency of 0 keeps him on
            // second. Nothing is scripted on this branch; only the outcome is checked.
            engine_settings.percent[GAME_TAGUP_SECOND_FREQUENCY] = 0;
            advance_base_close(1, *game);
            EXPECT_EQ(game->runner[1], &on_second) << c.sector;
        }
        EXPECT_EQ(game->outs, 1);
    }
}

TEST_F(RunnerAdvancement, AVeryDeepFlyScoresTheRunnerFromThirdButAnInfieldersCatchNeverLetsHimTag)
{
    const struct {
        int32_t fielder;
        double sac_flies;
        bool scores;
    } cases[] = {{7, 1.0, true}, {8, 1.0, true}, {9, 0.5, true}, {6, 1.0, false}, {1, 1.0, false}, {2, 1.0, false}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // Set in each pass because the league outlives SetUp. At 0.5 the play makes one extra
        // roll, and the top draw there leaves the run standing.
        league.mod_sac_fly = c.sac_flies;
        game->runner[2] = &on_third;
        air_out(4, 3, c.fielder);
        // A weak league for sacrifice flies makes its one roll, nothing more.
        if (c.sac_flies < 0.9)
            script({NEVER, MARK});
        else
            script({MARK});
        advance_base_close(2, *game);
        expect_no_more_draws();
        if (c.scores) {
            EXPECT_EQ(game->runner[2], nullptr) << c.fielder;
            // An assertion rather than an expectation: the next line reads the first entry of the
            // list, which means nothing when no one has scored.
            ASSERT_EQ(game->scored_runner_count, 1);
            EXPECT_EQ(game->scored_runners[0], &on_third);
            EXPECT_EQ(game->sacrifice_fly, 1);
        } else {
            EXPECT_EQ(game->runner[2], &on_third) << c.fielder;
            EXPECT_EQ(game->scored_runner_count, 0);
            EXPECT_EQ(game->sacrifice_fly, 0);
        }
        EXPECT_EQ(game->outs, 1);
    }
}

TEST_F(RunnerAdvancement, TheTagUpFromFirstFrequencyOfNothingKeepsEveryRunnerThere)
{
    for (const int32_t frequency : {0, 100}) {
        TearDown();
        SetUp();
        engine_settings.percent[GAME_TAGUP_FIRST_FREQUENCY] = frequency;
        on_first.internal_running_ratings = {200, 0, 200};
        game->runner[0] = &on_first;
        air_out(4, 5, 9);
        // At a frequency of 100 both low draws are used, one to try and one to be safe. At 0 only
        // the result is checked, not how many draws were made.
        script({FIRST, FIRST, MARK});
        advance_base_close(0, *game);
        if (frequency == 0) {
            EXPECT_EQ(game->runner[0], &on_first);
        } else {
            EXPECT_EQ(game->runner[1], &on_first);
            EXPECT_EQ(game->runner[0], nullptr);
            expect_no_more_draws();
        }
    }
}

TEST_F(RunnerAdvancement, ARunnerThrownOutAfterTheCatchIsADoublePlayForBothFieldersAndTheSide)
{
    // Sector 5: the second baseman takes the throw at second.
    game->runner[0] = &on_first;
    air_out(4, 5, 9);
    // He tries on the first draw and is not safe on the second. The catch was the first out of the
    // play, so this throw completes a double play although the out count rises only from 1 to 2.
    script({FIRST, NEVER, MARK});
    advance_base_close(0, *game);
    expect_no_more_draws();
    EXPECT_EQ(game->runner[0], nullptr);
    EXPECT_EQ(game->runner[1], nullptr);
    EXPECT_EQ(game->outs, 2);
    // The side of the field picks who covers second: the second baseman for sector 5, the
    // shortstop for sector 2 further down.
    EXPECT_EQ(game->second_fielder, 4);
    EXPECT_EQ(line(9).a, 1);
    EXPECT_EQ(line(4).po, 1);
    EXPECT_EQ(line(9).dp, 1);
    EXPECT_EQ(line(4).dp, 1);
    EXPECT_EQ(game->double_plays[1], 1);
    EXPECT_EQ(game->double_plays[0], 0);
    // Not grounded into: the league's count of such double plays, not the
    // line-drive count the totals calibration reads.
    EXPECT_EQ(league.double_plays_total, 1);
    EXPECT_EQ(league.line_drive_dp_count, 0);
    EXPECT_EQ(game->inning_left_on_base, 1);

    // An exhibition's double play stays out of the league's count.
    TearDown();
    SetUp();
    scheduled->game_type = GAME_TYPE_EXHIBITION;
    // SetUp leaves the league alone, so the double play counted in the first half has to be
    // cleared by hand before the exhibition is checked.
    league.double_plays_total = 0;
    game->runner[0] = &on_first;
    air_out(4, 2, 7);
    script({FIRST, NEVER, MARK});
    advance_base_close(0, *game);
    EXPECT_EQ(game->second_fielder, 6);
    EXPECT_EQ(line(6).dp, 1);
    EXPECT_EQ(game->double_plays[1], 1);
    EXPECT_EQ(league.double_plays_total, 0);
}

TEST_F(RunnerAdvancement, ATagUpFromThirdCutDownAtThePlateIsADoublePlayAndTheOthersMoveUp)
{
    // A shallow fly: the contest, tried, thrown out at home.
    game->runner[2] = &on_third;
    game->runner[1] = &on_second;
    // With more than one runner on, a throwing error becomes possible, which is why the script
    // below holds a roll for it.
    game->runner[0] = &on_first;
    air_out(1, 3, 8);
    game->fielding_difficulty = 2;
    on_third.internal_running_ratings.speed = 120;  // base value 9000 + 2000
    script({FIRST, NEVER, NEVER, MARK});  // tries; no throwing error; not safe
    advance_base_close(2, *game);
    expect_no_more_draws();
    EXPECT_EQ(game->outs, 2);
    // The throw goes home, so the runners behind move up one base each: second to third, first to
    // second. No run came in, so there is no sacrifice fly either.
    EXPECT_EQ(game->runner[2], &on_second);
    EXPECT_EQ(game->runner[1], &on_first);
    EXPECT_EQ(game->runner[0], nullptr);
    EXPECT_EQ(game->scored_runner_count, 0);
    EXPECT_EQ(line(8).a, 1);
    EXPECT_EQ(line(2).po, 1);
    EXPECT_EQ(line(8).dp, 1);
    EXPECT_EQ(line(2).dp, 1);
    EXPECT_EQ(game->double_plays[1], 1);
    EXPECT_EQ(game->sacrifice_fly, 0);
}

TEST_F(RunnerAdvancement, WithoutSuccessFromThirdEveryContestedRunnerHeadingHomeIsOut)
{
    engine_settings.percent[GAME_EXTRA_BASE_FROM_THIRD_SUCCESS] = 0;
    // Single: safe (never), throw roll, tries, no throwing-error roll,
    // collision roll. Double: safe, throw roll, tries, error roll.
    const struct {
        int32_t result;
        std::vector<int32_t> draws;
    } cases[] = {
        {RESULT_SINGLE, {FIRST, FIRST, FIRST, NEVER, NEVER, MARK}},
        {RESULT_DOUBLE, {FIRST, FIRST, FIRST, NEVER, MARK}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // TearDown has just restored the settings, so the 0 has to be written again for this pass.
        // With it even the lowest draw fails the safe roll, which is why both scripts can open
        // with FIRST and still end in an out.
        engine_settings.percent[GAME_EXTRA_BASE_FROM_THIRD_SUCCESS] = 0;
        game->play_result = c.result;
        game->ball_depth = 2;
        game->ball_hardness = 0;
        game->runner[2] = &on_third;
        script(c.draws);
        advance_base_close(2, *game);
        expect_no_more_draws();
        EXPECT_EQ(game->runner[2], nullptr) << c.result;
        EXPECT_EQ(game->scored_runner_count, 0);
        EXPECT_EQ(game->outs, 2);
        // The center fielder's throw gets the assist and the catcher the putout, taking the outs
        // from 1 to 2.
        EXPECT_EQ(line(2).po, 1);
        EXPECT_EQ(line(8).a, 1);
    }
}

TEST_F(RunnerAdvancement, OnASingleTheRunnerFromSecondScoresOrTheTrailingRunnerPays)
{
    // One out, a soft ball: base value 72000. Draws: safe, throw roll (1:
    // no throw), tries, throwing-error roll (4: none), then the case's own.
    const struct {
        const char* name;
        // Only the draws after the shared four. With a trailing runner the first says whether he
        // is thrown out at third; if he is not, a second says whether he takes the base. With no
        // trailing runner neither roll is made.
        std::vector<int32_t> tail;
        bool trailing;
        int16_t outs;
        PLAYER* expected_third;
        int scored;
    } cases[] = {
        {"scores without a throw", {}, false, 1, nullptr, 1},
        {"trailing runner out at third", {FIRST}, true, 2, nullptr, 1},
        {"trailing runner takes third", {NEVER, FIRST}, true, 1, nullptr, 1},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        game->play_result = RESULT_SINGLE;
        game->ball_depth = 2;
        game->ball_hardness = 0;
        // The single has already moved him from second to third, so base 2 is the one to ask about
        // and his extra base is home.
        game->runner[2] = &on_third;
        if (c.trailing) {
            game->runner[1] = &on_second;
            on_second.internal_running_ratings.baserunning = 50;  // 1 in 20 thrown out
        }
        std::vector<int32_t> draws = {FIRST, FIRST, FIRST, NEVER};
        draws.insert(draws.end(), c.tail.begin(), c.tail.end());
        draws.push_back(MARK);
        script(draws);
        advance_base_close(2, *game);
        expect_no_more_draws();
        EXPECT_EQ(game->outs, c.outs) << c.name;
        ASSERT_EQ(game->scored_runner_count, c.scored) << c.name;
        EXPECT_EQ(game->scored_runners[0], &on_third);
        EXPECT_EQ(game->runner[1], nullptr) << c.name;
        // Third is filled only in the last case: when a trailing runner exists and the outs stayed
        // at 1. In the second case he was put out there, and in the first there was no one behind.
        EXPECT_EQ(game->runner[2], c.trailing && c.outs == 1 ? &on_second : nullptr) << c.name;
        if (c.outs == 2) {
            // The ball goes from the center fielder to the shortstop to the third baseman: two
            // assists and a putout. The run still counts, since this is only the second out.
            EXPECT_EQ(line(5).po, 1);
            EXPECT_EQ(line(6).a, 1);
            EXPECT_EQ(line(8).a, 1);
        }
    }
}

TEST_F(RunnerAdvancement, FromThirdADeepFlyIsAlwaysTriedWhateverTheFrequency)
{
    // Frequency 0: the uncontested roll never hits; at depth 3 he still
    // tries (no draw for it) and scores when safe; at depth 1 the frequency
    // test fails and he holds.
    engine_settings.percent[GAME_TAGUP_THIRD_FREQUENCY] = 0;
    game->runner[2] = &on_third;
    game->runner[0] = &on_first;  // a second runner: the throwing error is possible
    air_out(3, 3, 8);
    script({NEVER, NEVER, FIRST, MARK});  // uncontested roll, throwing error, safe
    advance_base_close(2, *game);
    expect_no_more_draws();
    EXPECT_EQ(game->runner[2], nullptr);
    EXPECT_EQ(game->scored_runner_count, 1);
    EXPECT_EQ(game->sacrifice_fly, 1);
    // The catcher is recorded as the second fielder even though the runner was safe.
    EXPECT_EQ(game->second_fielder, 2);

    TearDown();
    SetUp();
    // Lowered again because TearDown put the saved value back.
    engine_settings.percent[GAME_TAGUP_THIRD_FREQUENCY] = 0;
    game->runner[2] = &on_third;
    air_out(1, 3, 8);
    // One draw only, and the lowest there is: a frequency of 0 fails it, so he holds without a
    // throw or a roll for being safe.
    script({FIRST, MARK});
    advance_base_close(2, *game);
    expect_no_more_draws();
    EXPECT_EQ(game->runner[2], &on_third);
    EXPECT_EQ(game->scored_runner_count, 0);
}

TEST_F(RunnerAdvancement, ASlowRunnerWhoWasNotGoingNeverRoundsSecondOnABallToTheNearSide)
{
    // Against no arm at all every case but the slow ones has a chance to
    // try; a chance of nothing costs no draw.
    const struct {
        // The rows come in pairs around a limit. For sector 2 a rating of 100 is too slow and 130
        // is enough; for sector 1, 130 is too slow and 160 is enough. The last two show that
        // running with the pitch or a ball type of 3 lifts the limit at 100.
        int32_t sector;
        uint8_t speed;
        bool going, popup, tries;
    } cases[] = {
        {2, 100, false, false, false}, {2, 130, false, false, true}, {1, 130, false, false, false},
        {1, 160, false, false, true},  {2, 100, true, false, true},  {2, 100, false, true, true},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        game->play_result = RESULT_SINGLE;
        game->ball_sector = c.sector;
        game->ball_type = c.popup ? 3 : 2;
        game->fielder_position = 7;
        // An arm of 0 takes the fielder out of the reckoning, so a runner who stays put does so
        // because of his speed.
        game->get_player_at_position(7)->internal_fielding_ratings.outfield_arm = 0;
        // Indexed by the base he started from, first, while he himself already stands on second
        // after the single.
        game->runner_going[0] = c.going;
        // Speed and baserunning are equal, so the blended rating is the same number: (2 * 130 +
        // 130) / 3 = 130.
        on_second.internal_running_ratings = {c.speed, 0, c.speed};
        game->runner[1] = &on_second;
        if (c.tries)
            script({FIRST, FIRST, FIRST, NEVER, MARK});  // tries, safe, thrown, no error
        else
            script({FIRST, FIRST, MARK});  // safe, thrown
        advance_base_close(1, *game);
        expect_no_more_draws();
        EXPECT_EQ(game->runner[2], c.tries ? &on_second : nullptr) << c.sector << " " << int(c.speed);
    }
}

TEST_F(RunnerAdvancement, AnInfieldSingleGivesNoRunnerAnExtraBase)
{
    for (const int base : {1, 2}) {
        TearDown();
        SetUp();
        game->play_result = RESULT_SINGLE;
        game->infield_hit = 1;
        game->runner[base] = base == 1 ? &on_second : &on_third;
        // An infield hit has to end the matter before the first roll, so the marker is the only
        // value queued.
        script({MARK});
        advance_base_close(base, *game);
        expect_no_more_draws();
        EXPECT_NE(game->runner[base], nullptr);
        EXPECT_EQ(game->scored_runner_count, 0);
    }
}

TEST_F(RunnerAdvancement, RoundingSecondTheRunnerTakesThirdOrIsThrownOutAndTheBatterMayMoveUp)
{
    // A ground ball to right (sector 5, base value 106250) with one out. Draws: tries, safe, throw roll 4 (1: thrown),
    // throwing-error roll, then the case's own.
    const struct {
        const char* name;
        int32_t safe;
        // A single draw that decides the batter: low and he takes second behind the throw, high
        // and he stays on first. It is made whether the lead runner was safe or out.
        std::vector<int32_t> tail;
        int16_t outs;
        bool runner_on_third, batter_on_second;
    } cases[] = {
        {"safe, the batter takes second on the throw", FIRST, {FIRST}, 1, true, true},
        {"safe, the batter holds", FIRST, {NEVER}, 1, true, false},
        {"out, the batter takes second on the throw", NEVER, {FIRST}, 2, false, true},
        {"out, the batter holds", NEVER, {NEVER}, 2, false, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        game->play_result = RESULT_SINGLE;
        game->ball_type = 0;
        game->ball_sector = 5;
        game->fielder_position = 9;
        game->runner[1] = &on_second;  // came from first
        game->runner[0] = game->batter;
        game->batter->internal_running_ratings = {100, 0, 100};
        // In order: he tries, the case's own safe roll, the fielder throws, no throwing error.
        std::vector<int32_t> draws = {FIRST, c.safe, FIRST, NEVER};
        draws.insert(draws.end(), c.tail.begin(), c.tail.end());
        draws.push_back(MARK);
        script(draws);
        advance_base_close(1, *game);
        expect_no_more_draws();
        EXPECT_EQ(game->outs, c.outs) << c.name;
        EXPECT_EQ(game->runner[2], c.runner_on_third ? &on_second : nullptr) << c.name;
        EXPECT_EQ(game->runner[1], c.batter_on_second ? game->batter : nullptr) << c.name;
        EXPECT_EQ(game->runner[0], c.batter_on_second ? nullptr : game->batter) << c.name;
        if (c.outs == 2) {
            EXPECT_EQ(line(9).a, 1);
            EXPECT_EQ(line(5).po, 1);
        }
    }
}

TEST_F(RunnerAdvancement, TheCatchersThrowAfterTheOutAtHomeIsOneDoublePlayForEachFielder)
{
    // Double, one out, sector 1 (relay by the shortstop): safe fails, throw
    // roll, tries, error roll 4, the batter does not run (200), the
    // catcher's throw (1).
    game->play_result = RESULT_DOUBLE;
    game->ball_sector = 1;
    game->fielder_position = 7;
    game->runner[2] = &on_third;
    // After a double the batter stands on second, behind the runner who is sent home.
    game->runner[1] = game->batter;
    game->batter->internal_running_ratings = {100, 0, 100};
    script({NEVER, FIRST, FIRST, NEVER, NEVER, FIRST, MARK});
    advance_base_close(2, *game);
    expect_no_more_draws();
    // The runner is out at the plate and the batter on the catcher's throw to third, so one out
    // becomes three. The ball went from left field to shortstop to catcher to third baseman.
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(game->runner[1], nullptr);
    EXPECT_EQ(game->runner[2], nullptr);
    EXPECT_EQ(game->scored_runner_count, 0);
    // The catcher has a hand in both outs, with a putout and an assist, yet is credited with one
    // double play. The side and the league count one as well.
    EXPECT_EQ(line(2).dp, 1);
    EXPECT_EQ(line(5).dp, 1);
    EXPECT_EQ(line(6).dp, 1);
    EXPECT_EQ(line(7).a, 1);
    EXPECT_EQ(line(6).a, 1);
    EXPECT_EQ(line(2).po, 1);
    EXPECT_EQ(line(2).a, 1);
    EXPECT_EQ(line(5).po, 1);
    EXPECT_EQ(game->double_plays[1], 1);
    EXPECT_EQ(league.double_plays_total, 1);
}

TEST_F(RunnerAdvancement, AfterTheOutAtHomeTheBatterMayTakeThirdOrScoreOnTheCatchersWildThrow)
{
    // Double, one out, the runner from first out at the plate (safe fails,
    // throw roll, tries, error roll 4); then the case's own draws.
    const struct {
        const char* name;
        // A low first draw sends the batter to third, and the second then changes only how it is
        // told. After a high first draw the second asks whether the catcher's throw gets him and
        // the third whether it goes wild; only a wild throw makes the fourth roll.
        std::vector<int32_t> tail;
        bool batter_on_third, batter_scores;
        int32_t catcher_errors;
    } cases[] = {
        {"takes third", {FIRST, NEVER}, true, false, 0},
        {"takes third, told as the catcher's throw", {FIRST, FIRST}, true, false, 0},
        {"the catcher throws it away", {NEVER, NEVER, FIRST, NEVER}, false, true, 1},
        {"stays", {NEVER, NEVER, NEVER}, false, false, 0},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        game->play_result = RESULT_DOUBLE;
        game->ball_sector = 1;
        game->fielder_position = 7;
        game->runner[2] = &on_third;
        game->runner[1] = game->batter;
        game->batter->internal_running_ratings = {100, 0, 100};
        std::vector<int32_t> draws = {NEVER, FIRST, FIRST, NEVER};
        draws.insert(draws.end(), c.tail.begin(), c.tail.end());
        draws.push_back(MARK);
        script(draws);
        advance_base_close(2, *game);
        expect_no_more_draws();
        EXPECT_EQ(game->outs, 2) << c.name;
        EXPECT_EQ(game->runner[2], c.batter_on_third ? game->batter : nullptr) << c.name;
        EXPECT_EQ(game->runner[1], c.batter_on_third || c.batter_scores ? nullptr : game->batter) << c.name;
        EXPECT_EQ(game->scored_runner_count, c.batter_scores ? 1 : 0) << c.name;
        EXPECT_EQ(line(2).e, c.catcher_errors) << c.name;
        // The out at the plate is the only one on these plays, so no double play may be counted.
        EXPECT_EQ(game->double_plays[1], 0);
    }
}

TEST_F(RunnerAdvancement, TheRunnerOnSecondMayFollowARunScoringOnADeepFly)
{
    // Depth 4 scores the runner from third without a roll; depth 3 makes
    // the uncontested roll first (always enough at speed 100).
    const struct {
        int32_t depth, sector;
        // The last draw is the trailing runner's own, low to follow and high to hold. At depth 3
        // in sector 3 the script has no such draw: he stays without a roll, and the one value
        // there belongs to the runner from third.
        std::vector<int32_t> draws;
        bool follows;
    } cases[] = {
        {4, 3, {FIRST}, true},          {4, 3, {NEVER}, false},          {3, 4, {FIRST, FIRST}, true},
        {3, 4, {FIRST, NEVER}, false}, {3, 3, {FIRST}, false},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        game->runner[2] = &on_third;
        game->runner[1] = &on_second;
        air_out(c.depth, c.sector, 8);
        std::vector<int32_t> draws = c.draws;
        draws.push_back(MARK);
        script(draws);
        advance_base_close(2, *game);
        expect_no_more_draws();
        EXPECT_EQ(game->scored_runner_count, 1) << c.depth << " " << c.sector;
        EXPECT_EQ(game->runner[2], c.follows ? &on_second : nullptr) << c.depth << " " << c.sector;
        EXPECT_EQ(game->runner[1], c.follows ? nullptr : &on_second);
    }
}

TEST_F(RunnerAdvancement, AWrongBaseIsReportedInABoxOnlyWhenWatchedAndChangesNothing)
{
    const struct {
        // Bases 3 and -1 do not exist. Base 0 is refused on a single even with a runner on it, and
        // the last three rows name a base where no one stands.
        int base;
        int32_t result;
        bool occupied;
    } cases[] = {{3, RESULT_SINGLE, true}, {-1, RESULT_SINGLE, true}, {0, RESULT_SINGLE, true},
                 {1, RESULT_SINGLE, false}, {2, RESULT_DOUBLE, false}, {0, RESULT_AIR_OUT, false}};
    DEBUG_STREAM* const saved_stream = gs_trace_stream;
    for (const auto& c : cases) {
        for (const bool watched : {false, true}) {
            TearDown();
            SetUp();
            // With no trace stream open the message is looked for in the startup log, which is
            // emptied so that an earlier pass cannot satisfy the search. The saved stream goes
            // back at the end of the pass.
            gs_trace_stream = nullptr;
            gs_startup_log.set("");
            boxes_shown = 0;
            // TearDown removes the handler, so it is installed again in each pass, after the game
            // has been rebuilt.
            set_game_message_box_handler(count_box);
            game->auto_play = watched ? 0 : 1;
            game->play_result = c.result;
            game->ball_depth = 4;
            if (c.occupied) {
                game->runner[0] = &on_first;
                game->runner[1] = &on_second;
                game->runner[2] = &on_third;
            }
            script({MARK});
            advance_base_close(c.base, *game);
            expect_no_more_draws();
            // The box depends on the game being watched, while the log line is expected either
            // way.
            EXPECT_EQ(boxes_shown, watched ? 1 : 0) << c.base << " " << c.result;
            EXPECT_NE(std::string(gs_startup_log.c_str()).find("Wrong base in advance_base_close!"), std::string::npos);
            EXPECT_EQ(game->runner[0], c.occupied ? &on_first : nullptr);
            EXPECT_EQ(game->runner[1], c.occupied ? &on_second : nullptr);
            EXPECT_EQ(game->runner[2], c.occupied ? &on_third : nullptr);
            EXPECT_EQ(game->outs, 1);
            gs_trace_stream = saved_stream;
            gs_startup_log.set("");
        }
    }
}

TEST(BlendedRunningRating, SpeedCountsTwiceAndTheAverageRounds)
{
    const struct {
        // The rating is (2 * speed + baserunning) / 3, rounded to the nearest whole: 100 and 102
        // give 302 / 3 = 100.67, so 101, while 0 and 1 give 0.33, so 0. Two ratings of 255 add up
        // to 765, more than a byte holds, and still have to give 255.
        uint8_t speed, baserunning;
        int32_t rating;
    } cases[] = {{100, 100, 100}, {100, 101, 100}, {100, 102, 101}, {0, 1, 0}, {0, 2, 1}, {255, 255, 255}, {200, 50, 150}};
    GAME game;
    for (const auto& c : cases) {
        PLAYER player;
        player.internal_running_ratings.speed = c.speed;
        player.internal_running_ratings.baserunning = c.baserunning;
        player.running_ratings.speed = 1;  // the shown ratings do not count
        EXPECT_EQ(game.blended_running_rating(&player), c.rating) << int(c.speed) << " " << int(c.baserunning);
    }
    // No player is a valid argument and rates 0.
    EXPECT_EQ(game.blended_running_rating(nullptr), 0);
}

TEST(RunnerAdvancementPrompt, TheArmWordsFollowTheirThresholds)
{
    const struct {
        // Each word appears with the lowest and the highest arm that earns it, so moving a limit
        // by one fails a row: 19 is still "pathetic" and 20 already "poor".
        int32_t arm;
        const char* word;
    } cases[] = {{0, "pathetic"},        {19, "pathetic"}, {20, "poor"},   {49, "poor"},
                 {50, "below-average"}, {89, "below-average"}, {90, "normal"}, {119, "normal"},
                 {120, "good"},          {149, "good"},    {150, "great"}, {179, "great"},
                 {180, "cannon for an"}, {255, "cannon for an"}};
    for (const auto& c : cases)
        EXPECT_STREQ(arm_word(c.arm), c.word) << c.arm;
}

TEST(RunnerAdvancementPrompt, TheTokensAreFilledInOnePassAndNamesAreNeverRescanned)
{
    // The depth comes before the fielder's name here, so tokens must be matched by their letter
    // and not by their place in the text.
    const char* templ = "Do you want to signal %n to round third base and try to score? The ball is %b and %p has a %a arm.";
    EXPECT_STREQ(fill_advance_prompt(templ, "Abel Runner", "Pat Arm", "deep", "great").c_str(),
                 "Do you want to signal Abel Runner to round third base and try to score? The ball is deep and Pat "
                 "Arm has a great arm.");
    // Both names hold tokens themselves. Replacing one token after another over the whole text
    // would fill "%b" inside the runner's name; a single pass copies it as it stands.
    EXPECT_STREQ(fill_advance_prompt(templ, "Ab %b %a", "%n %p", "very deep", "poor").c_str(),
                 "Do you want to signal Ab %b %a to round third base and try to score? The ball is very deep and %n "
                 "%p has a poor arm.");
    // A token taken once stays literal after; a lone "%" is text.
    EXPECT_STREQ(fill_advance_prompt("%n and %n 100%", nullptr, "x", "y", "z").c_str(), " and %n 100%");
}

}  // namespace
