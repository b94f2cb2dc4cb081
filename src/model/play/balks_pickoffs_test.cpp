/*
 * Checks the chances that arise around a pitch with runners on: balks, pickoff throws by the
 * pitcher, wild pitches, passed balls and the catcher's throw to first. The fixture puts known
 * players on the bases and in the field, and each test then scripts the random draws in the order
 * the game uses them. One call to try_balk_or_pickoff() or check_wild_pitch_or_passed_ball()
 * follows in most cases, and its effects are read from the bases, outs, clock and stat lines.
 * Table tests rebuild the whole fixture for each case, so ratings, intents and runners must be set
 * after SetUp() and before the call.
 */
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/play/handler_test_support.h"

namespace {

constexpr int32_t NEVER = DUVA_RAND_MAX;  // the top of every draw
constexpr int32_t FIRST = 0;              // 1 in every draw

// Visitors at bat. The home pitcher never balks unless a case says so (a
// balk rating of 0 and a tails coin), the catcher and the fielders who take
// a throw have game lines, the runners are lineup players.
class RunnerChances : public HandlerTest {
protected:
    // The base class has to run first because the game it provides is used right after. The league
    // is set before use_sides() so that the game is complete when a test starts.
    void SetUp() override
    {
        HandlerTest::SetUp();
        owned_league = std::make_unique<LEAGUE>();
        game->league = owned_league.get();
        use_sides(0);
    }

    // side bats; the other side's pitcher and fielders are in the field.
    void use_sides(int side)
    {
        // Side 0 is the visitors and side 1 the home team. A test may call this again after
        // SetUp() to swap them; pitcher, fielders and runners are then all taken anew, and the
        // default ratings are given to the new pitcher and catcher.
        game->batting_side = int16_t(side);
        game->fielding_side = int16_t(1 - side);
        game->pitcher = game->side_pitcher[1 - side];
        game->pitcher->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        for (int position : {2, 3, 5, 6}) {
            fielders[position] = game->get_player_at_position(position);
            ASSERT_NE(fielders[position], nullptr);
            fielders[position]->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        }
        fielders[1] = game->pitcher;
        fielders[2]->internal_fielding_ratings.catcher_ability = 100;
        fielders[2]->internal_fielding_ratings.catcher_arm = 100;
        // runners[0] belongs on first, runners[1] on second and runners[2] on third. The tests
        // compare these pointers with the bases afterwards, which shows who moved and not just
        // that a base is filled.
        for (int base = 0; base < 3; ++base)
            runners[base] = game->lineup_player(side, base + 1);
        game->pitcher->internal_pitching_ratings_overall.wild_pitch = 10;  // no coin flips
    }

    void set_class(int32_t cls) { game->current_pitch.pitch_class = game->pitch_class = cls; }
    // Adds to whoever is on base already, so two calls build up the same state as one call with
    // both bases.
    void put_on(std::initializer_list<int> bases)
    {
        for (int base : bases)
            game->runner[base] = runners[base];
    }
    // Valid only for positions 1, 2, 3, 5 and 6, the ones use_sides() fills; any other entry is
    // null and would be dereferenced.
    const BASIC_FIELDING_STATS& line(int position) const { return *fielders[position]->game_block.game_fielding_record; }
    // A pitcher without a season line reads as 0, so a case that expects no balk or wild pitch
    // holds whether or not the game has made the line.
    int32_t pitcher_line(uint8_t BASIC_PITCHING_STATS::*counter) const
    {
        const BASIC_PITCHING_STATS* season = game->pitcher->game_block.game_season_pitching_line;
        return season ? season->*counter : 0;
    }

    // The game holds only a plain pointer to this league. It is replaced in SetUp(), after
    // TearDown() has run, so it stays alive through the teardown of the game that used it.
    std::unique_ptr<LEAGUE> owned_league;
    // Indexed by position number, 1 for the pitcher and 2 for the catcher; entry 0 is unused.
    PLAYER* fielders[10] = {};
    PLAYER* runners[3] = {};
};

TEST_F(RunnerChances, ABalkMovesEveryRunnerAndChargesThePitcherWithoutAPitch)
{
    struct CASE {
        const char* name;
        int balk;
        std::vector<int32_t> draws;  // the coin, then the balk test
        bool balked;
    };
    // The first two rows pin the limit: with a rating of 10, a draw of 10 out of 2200 is a balk
    // and 11 is not. In the last row the draw of 1 would pass a test against any positive rating,
    // so no balk means a rating of 0 was left at 0.
    const CASE cases[] = {
        {"rating 10, the test passes", 10, {NEVER, raw_draw(10, 2200)}, true},
        {"rating 10, the test fails", 10, {NEVER, raw_draw(11, 2200)}, false},
        {"rating 0 raised by the coin", 0, {FIRST, FIRST}, true},
        {"rating 0 and tails: no test at all", 0, {NEVER, FIRST}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // A balk moves runners, charges the pitcher and runs the clock, so each case needs a fresh
        // game.
        TearDown();
        SetUp();
        put_on({0});
        game->pitcher->internal_pitching_ratings_overall.balk = uint8_t(c.balk);
        std::vector<int32_t> draws = c.draws;
        // A spare lowest draw, so that a further chance tested after a failed balk would come up
        // and show in the checks.
        draws.push_back(FIRST);
        script(draws);
        EXPECT_EQ(game->try_balk_or_pickoff(), c.balked);
        EXPECT_EQ(game->runner[1], c.balked ? runners[0] : nullptr);
        EXPECT_EQ(game->runner[0], c.balked ? nullptr : runners[0]);
        EXPECT_EQ(pitcher_line(&BASIC_PITCHING_STATS::bk), c.balked ? 1 : 0);
        EXPECT_EQ(game->game_seconds, c.balked ? 45 : 0);
    }
}

TEST_F(RunnerChances, NobodyBalksWithTheBasesEmpty)
{
    // A rating of 250 and draws of 1 throughout would give a balk with anyone on base; only the
    // empty bases prevent it.
    game->pitcher->internal_pitching_ratings_overall.balk = 250;
    script({FIRST, FIRST, FIRST});
    EXPECT_FALSE(game->try_balk_or_pickoff());
    EXPECT_EQ(pitcher_line(&BASIC_PITCHING_STATS::bk), 0);
}

TEST_F(RunnerChances, APickoffIsTestedAgainstTheRunnersLeadAndTheBaseThrownTo)
{
    // hold - stealing + 500 = 500 for these runners, cut by speed, by a
    // runner behind who keeps the lead short, and by the base.
    struct CASE {
        const char* name;
        int32_t intent;
        std::initializer_list<int> on;
        int speed;
        // The highest draw out of 12000 that still picks the runner off. Each row is run with v,
        // which is out, and with v + 1, which is back.
        int32_t v;
        // Position number of the fielder who takes the throw and gets the putout.
        int receiver;
    };
    // The cuts multiply and drop fractions: a runner behind turns 500 into 5, and a throw to
    // second divides by 3, so 500 gives 166 and 5 gives 1. A throw to third divides by 5, giving
    // 100.
    const CASE cases[] = {
        {"to first", DEFENCE_THROW_TO_FIRST, {0}, 0, 500, 3},
        {"to first, second occupied", DEFENCE_THROW_TO_FIRST, {0, 1}, 0, 5, 3},
        {"to first, a runner above 180", DEFENCE_THROW_TO_FIRST, {0}, 181, 50, 3},
        {"to first, a runner of 101", DEFENCE_THROW_TO_FIRST, {0}, 101, 143, 3},
        {"to second", DEFENCE_THROW_TO_SECOND, {1}, 0, 166, 6},
        {"to second, third occupied: 5 / 3", DEFENCE_THROW_TO_SECOND, {1, 2}, 0, 1, 6},
        {"to third", DEFENCE_THROW_TO_THIRD, {2}, 0, 100, 5},
    };
    for (const CASE& c : cases) {
        for (const bool out : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (out ? ", out" : ", back"));
            TearDown();
            SetUp();
            put_on(c.on);
            // Relies on the three throw orders being consecutive codes, first to third, which
            // gives base 0, 1 or 2.
            const int base = c.intent - DEFENCE_THROW_TO_FIRST;
            runners[base]->internal_running_ratings.speed = uint8_t(c.speed);
            game->defence_intent = c.intent;
            // The balk's coin, the wild throw, the pickoff.
            script({NEVER, NEVER, raw_draw(out ? c.v : c.v + 1, 12000)});
            // True for both results: here the throw takes the place of the pitch even when the
            // runner gets back.
            EXPECT_TRUE(game->try_balk_or_pickoff());
            EXPECT_EQ(game->runner[base], out ? nullptr : runners[base]);
            EXPECT_EQ(game->outs, out ? 1 : 0);
            EXPECT_EQ(line(c.receiver).po, out ? 1 : 0);
            EXPECT_EQ(line(1).a, out ? 1 : 0);
            EXPECT_EQ(game->game_seconds, out ? 45 : 25);
        }
    }
}

TEST_F(RunnerChances, AWildPickoffThrowMovesEveryRunnerOnThePitchersError)
{
    put_on({0, 2});
    game->defence_intent = DEFENCE_THROW_TO_FIRST;
    // Tails on the balk's coin, then a draw of 1 for the wild throw; the pickoff itself is not
    // reached.
    script({NEVER, FIRST});
    EXPECT_TRUE(game->try_balk_or_pickoff());
    EXPECT_EQ(game->runner[1], runners[0]);
    EXPECT_EQ(game->runner[0], nullptr);
    ASSERT_EQ(game->scored_runner_count, 1);
    // The runner from third is listed as scored, while the one from first stops at second:
    // everyone gets one base.
    EXPECT_EQ(game->scored_runners[0], runners[2]);
    EXPECT_EQ(line(1).e, 1);
    EXPECT_EQ(scheduled->errors[1], 1);
    EXPECT_EQ(game->inning_error_count, 1);
    EXPECT_EQ(game->outs, 0);
}

TEST_F(RunnerChances, APickoffOrderForAnEmptyBaseOrAnotherOrderThrowsNothing)
{
    put_on({0});
    // One game serves all four orders, since each must leave the runner, the outs and the clock
    // untouched. The draws of 1 would make a throw go wild if one were made.
    for (const int32_t intent : {DEFENCE_THROW_TO_SECOND, DEFENCE_THROW_TO_THIRD, DEFENCE_HOLD_RUNNERS, DEFENCE_PITCH}) {
        SCOPED_TRACE(intent);
        game->defence_intent = intent;
        script({NEVER, FIRST, FIRST});
        EXPECT_FALSE(game->try_balk_or_pickoff());
        EXPECT_EQ(game->runner[0], runners[0]);
        EXPECT_EQ(game->outs, 0);
        EXPECT_EQ(game->game_seconds, 0);
    }
}

TEST_F(RunnerChances, OnTheGameScreenARunnerWhoGetsBackLetsThePitchFollowWithTheRunnerHeld)
{
    put_on({0});
    // With this step set, a failed pickoff returns false so the pitch goes on, unlike the table
    // test above. The order becomes holding the runner, so the same throw is not repeated.
    game->screen_step = 1;
    game->defence_intent = DEFENCE_THROW_TO_FIRST;
    script({NEVER, NEVER, NEVER});
    EXPECT_FALSE(game->try_balk_or_pickoff());
    EXPECT_EQ(game->defence_intent, DEFENCE_HOLD_RUNNERS);
    EXPECT_EQ(game->runner[0], runners[0]);
}

TEST_F(RunnerChances, AWildPitchInTheBottomOfTheNinthStopsOnceTheGameIsWon)
{
    struct CASE {
        const char* name;
        uint8_t away_runs;
        bool first_moves;
    };
    // The home side has 2 runs. Against 3, the run from third only ties and play goes on, so the
    // runner on first moves up; against 2 it makes 3 to 2, the game is over and he stays.
    const CASE cases[] = {
        {"down one: the tying run scores, the runner on first goes to second", 3, true},
        {"tied: the winning run scores, the runner on first stays", 2, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // SetUp() has put the visitors at bat, so the sides are swapped before runners are placed;
        // otherwise put_on() would use the visitors' players.
        use_sides(1);
        scheduled->innings = 9;
        scheduled->runs[0] = c.away_runs;
        scheduled->runs[1] = 2;
        put_on({0, 2});
        set_class(PITCH_BALL);
        script({FIRST});
        EXPECT_TRUE(game->check_wild_pitch_or_passed_ball());
        ASSERT_EQ(game->scored_runner_count, 1);
        EXPECT_EQ(game->scored_runners[0], runners[2]);
        EXPECT_EQ(game->runner[2], nullptr);
        EXPECT_EQ(game->runner[1], c.first_moves ? runners[0] : nullptr);
        EXPECT_EQ(game->runner[0], c.first_moves ? nullptr : runners[0]);
        EXPECT_EQ(pitcher_line(&BASIC_PITCHING_STATS::wp), 1);
    }
}

TEST_F(RunnerChances, AFoulBallNeverGetsAwayNorDrawsTheCatchersThrow)
{
    put_on({0, 1, 2});
    set_class(PITCH_FOUL);
    script({FIRST, FIRST, FIRST, FIRST, FIRST, FIRST});
    EXPECT_FALSE(game->check_wild_pitch_or_passed_ball());
    EXPECT_EQ(game->runner[0], runners[0]);
    EXPECT_EQ(game->scored_runner_count, 0);
    // Leaves a runner alone on first, the one situation in which the catcher may throw behind him.
    game->runner[1] = game->runner[2] = nullptr;
    EXPECT_FALSE(game->check_wild_pitch_or_passed_ball());
    EXPECT_EQ(game->runner[0], runners[0]);
    EXPECT_EQ(game->outs, 0);
}

TEST_F(RunnerChances, APassedBallNeedsALiveModifierAndNoPitchOut)
{
    // A runner on second only, so the catcher never throws to first. The
    // first draw is the catcher's test (300 - 100 = 200 out of 95000), the
    // second the league's term out of 3000 / modifier.
    struct CASE {
        const char* name;
        // At 1e-300 the die 3000 / modifier is far beyond a 32-bit integer, and the case must
        // still end without a passed ball. At 0 or below, even draws of 1 give none.
        double modifier;
        int32_t cls;
        int32_t intent;
        std::vector<int32_t> draws;
        bool passed;
    };
    const CASE cases[] = {
        {"the catcher's test", 1.0, PITCH_SWINGING_STRIKE, DEFENCE_PITCH, {FIRST}, true},
        {"the league's term", 1.0, PITCH_SWINGING_STRIKE, DEFENCE_PITCH, {NEVER, FIRST}, true},
        {"neither", 1.0, PITCH_SWINGING_STRIKE, DEFENCE_PITCH, {NEVER, NEVER}, false},
        {"modifier 0: no chance and no division", 0.0, PITCH_SWINGING_STRIKE, DEFENCE_PITCH, {FIRST, FIRST}, false},
        {"a negative modifier", -1.0, PITCH_SWINGING_STRIKE, DEFENCE_PITCH, {FIRST, FIRST}, false},
        {"a tiny modifier", 1e-300, PITCH_SWINGING_STRIKE, DEFENCE_PITCH, {NEVER, NEVER}, false},
        {"a called strike is looked at 1 time in 20", 1.0, PITCH_CALLED_STRIKE, DEFENCE_PITCH, {FIRST, FIRST}, true},
        {"the other 19", 1.0, PITCH_CALLED_STRIKE, DEFENCE_PITCH, {NEVER, FIRST, FIRST}, false},
        {"a pitch-out is never a passed ball", 1.0, PITCH_BALL, DEFENCE_PITCH_OUT, {NEVER, NEVER, FIRST, FIRST}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set after SetUp(), which makes a new league for each case.
        owned_league->mod_passed_ball = c.modifier;
        put_on({1});
        set_class(c.cls);
        game->defence_intent = c.intent;
        script(c.draws);
        EXPECT_EQ(game->check_wild_pitch_or_passed_ball(), c.passed);
        EXPECT_EQ(game->runner[2], c.passed ? runners[1] : nullptr);
        EXPECT_EQ(line(2).pb, c.passed ? 1 : 0);
        EXPECT_EQ(pitcher_line(&BASIC_PITCHING_STATS::wp), 0);
    }
}

TEST_F(RunnerChances, TheCatchersThrowToFirstIsForTheUnsureCatcherAndRunner)
{
    // A quick runner alone on first, not going; a passed ball fails.
    struct CASE {
        const char* name;
        int ability, arm, baserunning;
        int32_t outcome;  // 0 back safely, 1 picked off, 2 thrown away, -1 no throw
    };
    // All draws after the failed passed ball are 1, so the ratings alone decide. At 200 a catcher
    // or runner does not fail even on a 1, while 199 does. Where the arm's chance is cut to 0, not
    // even a 1 brings a throw.
    const CASE cases[] = {
        {"a sure catcher and a sure runner", 200, 200, 200, 0},
        {"a catcher below 200 throws it away", 199, 200, 200, 2},
        {"a runner below 200 is picked off", 200, 200, 199, 1},
        {"a weak arm: 8 x 8 / 10 = 6, / 10 again = 0", 20, 2, 200, -1},
        {"an arm of 10: 10 x 10 / 10 = 10", 10, 10, 200, 2},
        {"no arm and no ability: no throw", 0, 0, 0, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        put_on({0});
        runners[0]->internal_running_ratings.speed = 200;
        runners[0]->internal_running_ratings.baserunning = uint8_t(c.baserunning);
        fielders[2]->internal_fielding_ratings.catcher_ability = uint8_t(c.ability);
        fielders[2]->internal_fielding_ratings.catcher_arm = uint8_t(c.arm);
        set_class(PITCH_SWINGING_STRIKE);
        script({NEVER, NEVER, FIRST, FIRST, FIRST, FIRST});
        // Any throw returns true, including one the runner beats back to the base.
        EXPECT_EQ(game->check_wild_pitch_or_passed_ball(), c.outcome >= 0);
        EXPECT_EQ(game->runner[0], c.outcome == 0 || c.outcome == -1 ? runners[0] : nullptr);
        EXPECT_EQ(game->runner[1], c.outcome == 2 ? runners[0] : nullptr);
        EXPECT_EQ(game->outs, c.outcome == 1 ? 1 : 0);
        EXPECT_EQ(line(2).e, c.outcome == 2 ? 1 : 0);
        EXPECT_EQ(line(2).a, c.outcome == 1 ? 1 : 0);
        EXPECT_EQ(line(3).po, c.outcome == 1 ? 1 : 0);
        EXPECT_EQ(game->game_seconds, c.outcome == 0 ? 30 : c.outcome > 0 ? 45 : 0);
    }
}

TEST_F(RunnerChances, TheCatcherThrowsOnlyBehindALoneRunnerWhoIsNotGoing)
{
    struct CASE {
        const char* name;
        bool going;
        bool second_occupied;
        int speed;
    };
    // Ability, arm and draws all favour a throw, so each row has a single reason for none. In the
    // last, a speed of 1 fails although the draw is the lowest there is.
    const CASE cases[] = {
        {"going", true, false, 200},
        {"second occupied", false, true, 200},
        {"too slow for the draw", false, false, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        put_on({0});
        if (c.second_occupied)
            put_on({1});
        game->runner_going[0] = c.going ? 1 : 0;
        runners[0]->internal_running_ratings.speed = uint8_t(c.speed);
        fielders[2]->internal_fielding_ratings.catcher_ability = 200;
        fielders[2]->internal_fielding_ratings.catcher_arm = 200;
        set_class(PITCH_SWINGING_STRIKE);
        script({NEVER, NEVER, FIRST, FIRST, FIRST, FIRST});
        EXPECT_FALSE(game->check_wild_pitch_or_passed_ball());
        EXPECT_EQ(game->game_seconds, 0);
    }
}

}  // namespace
