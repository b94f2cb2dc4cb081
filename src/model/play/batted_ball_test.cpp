#include "model/play/batted_ball_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/game/engine_settings.h"
#include "model/game/game.h"
#include "model/league/league.h"
#include "model/play/hit_locations.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

int32_t raw_for(int32_t d, int32_t n)
{
    for (int32_t r = 0; r <= DUVA_RAND_MAX; r++)
        if (1 + static_cast<int32_t>(static_cast<double>(r) / DUVA_RAND_MAX * n) == d)
            return r;
    return -1;
}

// The first raw value whose draw from 1 to n falls in low..high.
int32_t raw_within(int32_t low, int32_t high, int32_t n)
{
    for (int32_t r = 0; r <= DUVA_RAND_MAX; r++) {
        const int32_t d = 1 + static_cast<int32_t>(static_cast<double>(r) / DUVA_RAND_MAX * n);
        if (d >= low && d <= high)
            return r;
    }
    return -1;
}

constexpr int32_t SENTINEL = 31337;

class BattedBall : public ::testing::Test {
protected:
    void SetUp() override
    {
        duva_srand(20261217);
        game.auto_play = 1;
        game.batter = &hitter;
        game.pitcher = &arm;
        hitter.internal_batting_ratings_overall.power = 100;  // never short of the deep squares
        hitter.internal_running_ratings.speed = 100;
        arm.internal_pitching_ratings_misc.ground_fly = 50;
    }
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        engine_settings = ENGINE_SETTINGS();
    }
    PLAYER hitter;
    PLAYER arm;
    GAME game;
};

// The calibrated tables as transcribed: each is a run of ranges from 1 up
// to 100000 over field squares, and exactly the combinations that have a
// table have one.
TEST_F(BattedBall, EveryLocationTableRunsTo100000)
{
    int tables = 0;
    for (int32_t result = RESULT_GROUND_OUT; result <= RESULT_HOME_RUN; result++) {
        for (int32_t type = 0; type <= 3; type++) {
            for (bool left : {false, true}) {
                SCOPED_TRACE(testing::Message() << result << " " << type << " " << left);
                const BATTED_BALL_TABLE t = batted_ball_location_table(result, type, left);
                const bool expected = result == RESULT_GROUND_OUT   ? type == 0
                                      : result == RESULT_AIR_OUT    ? type != 0
                                      : result == RESULT_HOME_RUN   ? type == 1 || type == 2
                                                                    : true;
                ASSERT_EQ(t.count > 0, expected);
                if (!expected)
                    continue;
                tables++;
                int32_t previous = 0;
                for (int32_t i = 0; i < t.count; i++) {
                    EXPECT_GT(t.bounds[i], previous);
                    EXPECT_GE(t.locations[i], 0);
                    EXPECT_LE(t.locations[i], HIT_LOCATION_LAST_FIELD);
                    previous = t.bounds[i];
                }
                EXPECT_EQ(previous, BATTED_BALL_TABLE_TOTAL);
            }
        }
    }
    EXPECT_EQ(tables, 36);
    EXPECT_EQ(batted_ball_location_table(RESULT_IN_PLAY_OUT, 0, false).count, 0);
    EXPECT_EQ(batted_ball_location_table(RESULT_SINGLE, 4, false).count, 0);
    EXPECT_EQ(batted_ball_location_table(RESULT_HIT_BY_PITCH, 0, false).count, 0);
}

TEST_F(BattedBall, ADrawTakesTheFirstRangeThatReachesIt)
{
    // Ground outs batting right: 43 875, 42 679, ... 0 2686.
    const BATTED_BALL_TABLE out = batted_ball_location_table(RESULT_GROUND_OUT, 0, false);
    struct CASE {
        int32_t draw, location;
    };
    const CASE cases[] = {{1, 43}, {875, 43}, {876, 42}, {1554, 42}, {1555, 41}, {100000 - 2686, 1},
                          {100000 - 2685, 0}, {100000, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(pick_location(out, c.draw), c.location) << c.draw;
    // Singles on a line batting left list square 16 twice: both ranges
    // stand, the last one being the table's final 996.
    const BATTED_BALL_TABLE line = batted_ball_location_table(RESULT_SINGLE, 1, true);
    EXPECT_EQ(pick_location(line, 100000), 16);
    EXPECT_EQ(pick_location(line, 100000 - 996), 13);
    EXPECT_EQ(pick_location(line, 100000 - 995), 16);
    int sixteens = 0;
    for (int32_t i = 0; i < line.count; i++)
        sixteens += line.locations[i] == 16;
    EXPECT_EQ(sixteens, 2);
    EXPECT_EQ(pick_location(BATTED_BALL_TABLE{}, 1), -1);
}

// A million balls of each result: the types come out in the calibrated
// shares. Batting left keeps every pop-up short of the deep squares, where
// it would become a fly ball.
TEST_F(BattedBall, TypeSharesOverAMillionDraws)
{
    struct CASE {
        int32_t result;
        double shares[4];  // ground ball, line drive, fly ball, pop-up (percent)
    };
    const CASE cases[] = {
        {RESULT_SINGLE, {41.852, 43.830, 13.307, 1.011}},
        {RESULT_DOUBLE, {14.612, 57.870, 25.949, 1.569}},
        {RESULT_TRIPLE, {8.994, 50.414, 39.763, 0.829}},
        {RESULT_HOME_RUN, {0, 16.392, 83.608, 0}},
        {RESULT_AIR_OUT, {0, 16.316, 58.450, 25.234}},
    };
    arm.internal_pitching_ratings_misc.ground_fly = 0;  // every out in the air
    game.batter_bats_left = 1;
    constexpr int DRAWS = 1000000;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.result);
        int counts[4] = {};
        for (int i = 0; i < DRAWS; i++) {
            game.play_result = c.result;
            game.decide_batted_ball();
            ASSERT_GE(game.ball_type, 0);
            ASSERT_LE(game.ball_type, 3);
            counts[game.ball_type]++;
        }
        for (int type = 0; type < 4; type++) {
            const double p = c.shares[type] / 100.0;
            const double error = std::sqrt(p * (1 - p) / DRAWS);
            EXPECT_NEAR(static_cast<double>(counts[type]) / DRAWS, p, 4.5 * error + 1e-9) << "type " << type;
        }
    }
}

TEST_F(BattedBall, GroundOutShareFromThePitcherLeagueAndSetting)
{
    const auto ground_outs = [this](int n) {
        int ground = 0;
        for (int i = 0; i < n; i++) {
            game.play_result = i % 3 == 0 ? RESULT_IN_PLAY_OUT : i % 3 == 1 ? RESULT_GROUND_OUT : RESULT_AIR_OUT;
            game.decide_batted_ball();
            if (game.play_result == RESULT_GROUND_OUT) {
                EXPECT_EQ(game.ball_type, 0);
                ground++;
            } else {
                EXPECT_EQ(game.play_result, RESULT_AIR_OUT);
                EXPECT_NE(game.ball_type, 0);
            }
        }
        return ground;
    };
    arm.internal_pitching_ratings_misc.ground_fly = 0;
    EXPECT_EQ(ground_outs(20000), 0);
    arm.internal_pitching_ratings_misc.ground_fly = 100;
    EXPECT_EQ(ground_outs(20000), 20000);
    // A runner on third: the same pitcher gets 100 in 125.
    PLAYER runner;
    game.runner[2] = &runner;
    const int with_runner = ground_outs(20000);
    EXPECT_NEAR(with_runner / 20000.0, 0.8, 0.02);
    arm.internal_pitching_ratings_misc.ground_fly = 125;
    EXPECT_EQ(ground_outs(20000), 20000);
    game.runner[2] = nullptr;

    // g = 50 x 1.5 x 100 / 100 = 75; then the setting doubles 50 to 100.
    LEAGUE league;
    league.mod_groundball = 1.5;
    game.league = &league;
    arm.internal_pitching_ratings_misc.ground_fly = 50;
    for (int32_t roll : {75, 76}) {
        const int32_t raw = raw_for(roll, 100);
        set_random_script(&raw, 1);
        game.play_result = RESULT_IN_PLAY_OUT;
        game.decide_batted_ball();
        EXPECT_EQ(game.play_result, roll == 75 ? RESULT_GROUND_OUT : RESULT_AIR_OUT);
    }
    league.mod_groundball = 1.0;
    engine_settings.percent[GAME_GROUNDBALL_FLYBALL_FACTOR] = 200;
    EXPECT_EQ(ground_outs(5000), 5000);
    game.league = nullptr;
}

// A given square is taken as it is: no draws when its depth is fixed, the
// result and type untouched, the derived values set; a pop-up that deep
// is a fly ball.
TEST_F(BattedBall, AGivenLocationIsTakenAsItIs)
{
    hitter.internal_batting_ratings_misc.hitter_type = 2;
    hitter.internal_batting_ratings_overall.power = 10;
    game.play_result = RESULT_IN_PLAY_OUT;
    game.ball_type = 3;
    game.infield_hit = 1;
    set_random_script(&SENTINEL, 1);
    game.decide_batted_ball(44, true);
    EXPECT_EQ(duva_rand(), SENTINEL);
    EXPECT_EQ(game.play_result, RESULT_IN_PLAY_OUT);
    EXPECT_EQ(game.ball_location, 44);
    EXPECT_EQ(game.ball_type, 2);
    EXPECT_EQ(game.ball_depth, 3);
    EXPECT_EQ(game.ball_sector, 2);
    EXPECT_EQ(game.infield_sector, 0);
    EXPECT_EQ(game.infield_hit, 0);

    game.ball_type = 3;
    game.decide_batted_ball(29, true);
    EXPECT_EQ(game.ball_type, 3);
    EXPECT_EQ(game.ball_sector, 1);
    EXPECT_EQ(game.infield_sector, 3);
    EXPECT_EQ(game.infield_depth, 3);
}

// The ground-ball single that got through is moved into its hole before
// the spray hitter's tendency: 43 goes through to 39, which he pushes to
// 23 (pushed first, it would have ended at 25).
TEST_F(BattedBall, AGroundBallSingleGetsThroughBeforeTheTendency)
{
    hitter.internal_batting_ratings_misc.hitter_type = 1;
    game.batter_bats_left = 0;
    game.play_result = RESULT_SINGLE;
    const int32_t script[] = {0, 0, DUVA_RAND_MAX, 0, SENTINEL};  // ground ball, 43, no infield hit, push
    set_random_script(script, 5);
    game.decide_batted_ball();
    EXPECT_EQ(game.ball_type, 0);
    EXPECT_EQ(game.infield_hit, 0);
    EXPECT_EQ(game.ball_location, 23);
    EXPECT_EQ(game.fielding_difficulty, 4);
    EXPECT_EQ(duva_rand(), SENTINEL);

    // Kept in the infield: the drawn square stays.
    const int32_t kept[] = {0, 0, 0, raw_for(30, 100), SENTINEL};
    set_random_script(kept, 5);
    game.play_result = RESULT_SINGLE;
    game.decide_batted_ball();
    EXPECT_EQ(game.infield_hit, 1);
    EXPECT_EQ(game.ball_location, 43);
    EXPECT_EQ(duva_rand(), SENTINEL);
}

// A batter without power falls short of a deep square, but a home run
// keeps it, the roll out of 80 being made all the same.
TEST_F(BattedBall, PowerShortensEverythingButTheHomeRun)
{
    hitter.internal_batting_ratings_overall.power = 69;
    // Fly ball; square 70 first in the table; p = 80; 70's depth drawn.
    const int32_t script[] = {0, 0, DUVA_RAND_MAX, raw_for(2, 4), SENTINEL};
    set_random_script(script, 5);
    game.play_result = RESULT_HOME_RUN;
    game.decide_batted_ball();
    EXPECT_EQ(game.ball_location, 70);
    EXPECT_EQ(game.ball_depth, 4);
    EXPECT_EQ(duva_rand(), SENTINEL);

    // Air out, fly ball, square 77 (depth 1, never shortened), p = 80.
    arm.internal_pitching_ratings_misc.ground_fly = 0;
    const int32_t air[] = {0, 0, 0, DUVA_RAND_MAX, SENTINEL};
    set_random_script(air, 5);
    game.play_result = RESULT_AIR_OUT;
    game.decide_batted_ball();
    EXPECT_EQ(game.ball_location, 77);
    EXPECT_EQ(duva_rand(), SENTINEL);

    // A triple on the fly batting right in its third range, 70: shortened
    // to 72 in front of it.
    const int32_t fly = raw_within(8995, 48757, 100000);
    const int32_t at_70 = raw_within(2150 + 9140 + 1, 2150 + 2 * 9140, 100000);
    const int32_t triple[] = {fly, at_70, DUVA_RAND_MAX, SENTINEL};
    set_random_script(triple, 4);
    game.play_result = RESULT_TRIPLE;
    game.decide_batted_ball();
    EXPECT_EQ(game.ball_type, 2);
    EXPECT_EQ(game.ball_location, 72);
    EXPECT_EQ(game.ball_depth, 2);
    EXPECT_EQ(duva_rand(), SENTINEL);

    // Power of 70: no roll out of 80; the next draw is 70's depth.
    hitter.internal_batting_ratings_overall.power = 70;
    const int32_t strong[] = {fly, at_70, raw_for(1, 4), SENTINEL};
    set_random_script(strong, 4);
    game.play_result = RESULT_TRIPLE;
    game.decide_batted_ball();
    EXPECT_EQ(game.ball_location, 70);
    EXPECT_EQ(game.ball_depth, 3);
    EXPECT_EQ(duva_rand(), SENTINEL);
}

// Results that put no ball in play draw no type or square; the tendency
// and power steps still run on the ball as it stands.
TEST_F(BattedBall, OtherResultsKeepTheirBall)
{
    hitter.internal_batting_ratings_misc.hitter_type = 2;
    hitter.internal_batting_ratings_overall.power = 20;
    game.play_result = RESULT_WALK;
    game.ball_type = 1;
    game.ball_location = 22;  // right-handed: his opposite field
    const int32_t script[] = {0, DUVA_RAND_MAX, SENTINEL};  // pull; p = 80
    set_random_script(script, 3);
    game.decide_batted_ball();
    EXPECT_EQ(game.play_result, RESULT_WALK);
    EXPECT_EQ(game.ball_type, 1);
    EXPECT_EQ(game.ball_location, 38);
    EXPECT_EQ(duva_rand(), SENTINEL);
}

TEST_F(BattedBall, Hardness)
{
    struct CASE {
        int32_t type, location, depth, result, difficulty;
        int32_t raw;  // the one draw when the case makes one; -1 none
        int32_t hardness;
    };
    const int32_t one_of_three = raw_for(1, 3);
    const int32_t two_of_three = raw_for(2, 3);
    const CASE cases[] = {
        {2, 48, 4, RESULT_AIR_OUT, 2, -1, 1},
        {3, 48, 4, RESULT_AIR_OUT, 2, -1, 1},
        {3, 30, 0, RESULT_AIR_OUT, 2, -1, 0},
        {1, 30, 0, RESULT_SINGLE, 2, one_of_three, 1},
        {1, 30, 0, RESULT_SINGLE, 2, two_of_three, 2},
        {1, 48, 3, RESULT_DOUBLE, 2, one_of_three, 2},
        {0, 15, 0, RESULT_DOUBLE, 2, -1, 0},        // a soft square
        {0, 43, 0, RESULT_SINGLE, 0, -1, 0},
        {0, 30, 0, RESULT_GROUND_OUT, 2, -1, 2},    // very deep infield
        {0, 29, 0, RESULT_SINGLE, 2, 0, 2},         // deep: the coin
        {0, 29, 0, RESULT_SINGLE, 2, DUVA_RAND_MAX, 1},
        {0, 28, 0, RESULT_SINGLE, 2, -1, 2},
        {0, 28, 0, RESULT_SINGLE, 4, one_of_three, 1},
        {0, 28, 0, RESULT_SINGLE, 4, two_of_three, 2},
        {0, 28, 0, RESULT_TRIPLE, 4, -1, 2},
        {0, 28, 0, RESULT_GROUND_OUT, 0, one_of_three, 2},
        {0, 28, 0, RESULT_GROUND_OUT, 0, two_of_three, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.location << " result " << c.result);
        game.ball_type = c.type;
        game.ball_location = c.location;
        game.ball_depth = c.depth;
        game.play_result = c.result;
        game.fielding_difficulty = c.difficulty;
        game.set_infield_sector();
        const int32_t script[] = {c.raw, SENTINEL};
        if (c.raw >= 0)
            set_random_script(script, 2);
        else
            set_random_script(&SENTINEL, 1);
        game.decide_ball_hardness();
        EXPECT_EQ(game.ball_hardness, c.hardness);
        EXPECT_EQ(duva_rand(), SENTINEL);
    }
}

}  // namespace
