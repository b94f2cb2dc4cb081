/*
 * Puts runners in motion, scripts the random draws and checks what GAME::resolve_runners_going
 * does to the bases, the outs and the statistics. The fixture prepares the game, and steal() puts
 * a runner on base with both of his marks set. A test then adjusts pitcher, catcher and orders,
 * hands script() its raw draws and makes the call. Draws are used up in sequence, so a script must
 * follow the order of the chances: a call-off or a coin where the case has one, then the throwing
 * error, then the steal itself. The tables rebuild the fixture for each row, so no row sees what
 * another left.
 */
#include <gtest/gtest.h>

#include "model/league/league.h"
#include "model/play/handler_test_support.h"

namespace {

// A chance that holds at or below a limit fails on this draw, unless the limit is the full range,
// and holds on FIRST when the limit is at least 1. The first call-off draw works the other way
// round: a high one stops the steal.
constexpr int32_t NEVER = DUVA_RAND_MAX;  // the top of every draw
constexpr int32_t FIRST = 0;              // 1 in every draw

// Visitors at bat; the home catcher has a line to count steal attempts on,
// the runners are lineup players (so their season lines exist) with no
// speed, no stealing and no jump unless a case gives them some.
class Steals : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        owned_league = std::make_unique<LEAGUE>();
        // The game gets a plain pointer while the fixture keeps ownership. A SetUp call inside a
        // test frees the old league, so the new game must be pointed at the new one.
        game->league = owned_league.get();
        catcher = game->get_player_at_position(2);
        ASSERT_NE(catcher, nullptr);
        catcher->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        // The sums below start from 410 less this arm for second base and 440 less it for third.
        // Cases that need a near certain result override it.
        catcher->internal_fielding_ratings.catcher_arm = 100;
        catcher->internal_fielding_ratings.catcher_ability = 150;
        game->current_pitch.pitch_type = 1;
        set_class(PITCH_BALL);
        for (int base = 0; base < 3; ++base)
            runners[base] = batting_player(base + 1);
    }

    // Both copies of the class change together, so a case gets the same answer whichever of them
    // is read.
    void set_class(int32_t cls) { game->current_pitch.pitch_class = game->pitch_class = cls; }

    // The runner of the base is on it and steals.
    void steal(int base, int speed, int stealing)
    {
        game->runner[base] = runners[base];
        // The ratings are bytes: arguments must stay within 0 to 255, since the cast wraps
        // anything larger.
        runners[base]->internal_running_ratings.speed = uint8_t(speed);
        runners[base]->internal_running_ratings.stealing = uint8_t(stealing);
        // Going and stealing are separate marks, and going alone is a runner who leaves with the
        // pitch. A case that wants that clears runner_stealing after this call.
        game->runner_going[base] = game->runner_stealing[base] = 1;
    }

    // A runner without a season line reads as 0, the same as one who has a line and no stolen
    // base.
    int32_t stolen(int base) const
    {
        const BASIC_BATTING_STATS* line = runners[base]->game_block.game_season_batting_line;
        return line ? line->sb : 0;
    }
    int32_t caught(int base) const
    {
        const BASIC_BATTING_STATS* line = runners[base]->game_block.game_season_batting_line;
        return line ? line->cs : 0;
    }

    std::unique_ptr<LEAGUE> owned_league;
    PLAYER* catcher = nullptr;
    PLAYER* runners[3] = {};
};

TEST_F(Steals, NothingHappensWithoutAMarkAFoulOrThreeOut)
{
    game->runner[0] = runners[0];
    script({FIRST, FIRST, FIRST});
    EXPECT_FALSE(game->resolve_runners_going(false));

    steal(0, 200, 200);
    set_class(PITCH_FOUL);
    EXPECT_FALSE(game->resolve_runners_going(false));
    // The class goes back to a ball so that the three outs are the one reason left to refuse the
    // marked runner.
    set_class(PITCH_BALL);
    game->outs = 3;
    EXPECT_FALSE(game->resolve_runners_going(false));
    EXPECT_EQ(game->runner[0], runners[0]);
    EXPECT_EQ(catcher->game_block.game_fielding_record->sba, 0);
}

// Two draws can stop this steal. The first does so at 30, the runner's jump, or more; 29 leads on
// to the second, which stops him on a 1. A held runner or a left-hander widens the range of the
// first, so the same raw value lands higher: raw_draw(30, 270) is only 24 or 25 out of 220 and
// would let him run.
TEST_F(Steals, ASingleStealIsCalledOffByEitherDrawAndOnlyAHumanOffenceMakesItAPlay)
{
    // No jump: f + h + 30 = 30 against a draw out of 220.
    struct CASE {
        const char* name;
        std::vector<int32_t> draws;
        uint8_t human;
        bool called_off;
        // True means the call counts as a play. A called-off steal does for a human offence and
        // does not otherwise, though the runner stays on first in both cases.
        bool result;
        int32_t defence = DEFENCE_PITCH;
        uint8_t throws = 1;
    };
    // A draw of 30 out of 320 is a draw of 21 out of 220: only a larger
    // range calls that steal off.
    const CASE cases[] = {
        {"the first draw reaches the jump", {raw_draw(30, 220)}, 0, true, false},
        {"the same for a human offence", {raw_draw(30, 220)}, 1, true, true},
        {"the second draw comes up 1", {raw_draw(29, 220), FIRST}, 0, true, false},
        {"both draws pass: the steal goes on", {raw_draw(29, 220), NEVER}, 0, false, true},
        {"a held runner: out of 320", {raw_draw(30, 320)}, 0, true, false, DEFENCE_HOLD_RUNNERS},
        {"a left-hander: out of 270", {raw_draw(30, 270)}, 0, true, false, DEFENCE_PITCH, 2},
        {"neither: out of 220", {raw_draw(30, 320), NEVER}, 0, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest has already run SetUp once and runs TearDown once more at the end, so this order
        // keeps the pairs even. SetUp also renews catcher and runners, which pointed into the old
        // game.
        TearDown();
        SetUp();
        steal(0, 0, 0);
        game->runner_going[1] = 1;  // a stray mark the call-off clears too
        // The call-off belongs to this order. Tests that leave the order unset script no draws for
        // it and begin with the throw.
        game->offence_intent = OFFENCE_STEAL_SECOND;
        game->human_offence_intents[0] = c.human;
        game->defence_intent = c.defence;
        game->pitcher->throws = c.throws;
        std::vector<int32_t> draws = c.draws;
        draws.insert(draws.end(), {NEVER, NEVER, NEVER, NEVER});
        script(draws);
        EXPECT_EQ(game->resolve_runners_going(false), c.result);
        EXPECT_EQ(game->steal_called_off, c.called_off ? 1 : 0);
        if (c.called_off) {
            EXPECT_EQ(game->steal_called_off_runner, runners[0]);
            EXPECT_EQ(game->runner[0], runners[0]);
            for (int base = 0; base < 3; ++base)
                EXPECT_FALSE(game->runner_going[base] || game->runner_stealing[base]) << base;
            EXPECT_EQ(catcher->game_block.game_fielding_record->sba, 0);
        } else {
            // Only the counted attempt is checked here; whether the runner was safe is left to the
            // tests below.
            EXPECT_EQ(catcher->game_block.game_fielding_record->sba, 1);
        }
    }
}

// The order is meant for the runner on first, and that base is empty. The call returns false and
// the marked runner on second stays put, even with draws that would favour him.
TEST_F(Steals, AStealOrderForAnEmptyBaseIsNoPlay)
{
    game->runner[1] = runners[1];
    game->runner_going[1] = game->runner_stealing[1] = 1;
    game->offence_intent = OFFENCE_STEAL_SECOND;
    script({FIRST, FIRST, FIRST});
    EXPECT_FALSE(game->resolve_runners_going(false));
    EXPECT_EQ(game->runner[1], runners[1]);
}

// From speed 150 up, v is speed plus stealing less the hold: 150 + 0 - 149 = 1 is safe. Below that
// it is a fifth of stealing, doubled against a left-hander, less the hold: 20 - 20 = 0 is out, 40
// - 20 = 20 is safe. The rows at 149 and 150 pin the speed limit from both sides.
TEST_F(Steals, HomeIsStolenByASlowRunnerOnlyWhenAFifthOfHisStealingBeatsTheFullHold)
{
    struct CASE {
        const char* name;
        int speed, stealing, hold, throws;
        bool safe;
    };
    // The one scripted draw is 1, so any v of 1 or more is safe: a caught
    // runner was caught without a draw.
    const CASE cases[] = {
        {"slow: 100 / 5 = 20 is no more than the hold", 149, 100, 20, 1, false},
        {"slow against a left-hander: 40 beats 20", 149, 100, 20, 2, true},
        {"fast: speed and stealing count in full", 150, 0, 149, 1, true},
        {"fast but held to nothing", 150, 0, 150, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        steal(2, c.speed, c.stealing);
        // The runner behind shows that the rest of the play is finished either way: he reaches
        // third whether the lead runner scores or is out.
        steal(1, 0, 0);
        game->runner_stealing[1] = 0;  // running with the pitch only
        game->runner[0] = runners[0];  // not going: he stays
        game->pitcher->internal_pitching_ratings_misc.hold = uint8_t(c.hold);
        game->pitcher->throws = uint8_t(c.throws);
        script({FIRST});
        EXPECT_TRUE(game->resolve_runners_going(false));
        if (c.safe) {
            ASSERT_EQ(game->scored_runner_count, 1);
            EXPECT_EQ(game->scored_runners[0], runners[2]);
            EXPECT_EQ(stolen(2), 1);
            EXPECT_EQ(game->outs, 0);
        } else {
            EXPECT_EQ(game->scored_runner_count, 0);
            EXPECT_EQ(caught(2), 1);
            EXPECT_EQ(game->outs, 1);
            // The catcher makes this out himself at the plate, hence a putout and no assist.
            EXPECT_EQ(catcher->game_block.game_fielding_record->po, 1);
            EXPECT_EQ(catcher->game_block.game_fielding_record->a, 0);
        }
        EXPECT_EQ(game->runner[2], runners[1]);
        EXPECT_EQ(game->runner[1], nullptr);
        EXPECT_EQ(game->runner[0], runners[0]);
    }
}

// The free base needs three things at once: the ninth inning or later, an even score and a runner
// on third. Each of the last three rows drops one of them.
TEST_F(Steals, WithTheWinningRunOnThirdLateInATieTheDefenceLetsTheRunnerTakeSecond)
{
    // The runner cannot beat this throw (v below 1), and the catcher's
    // throw goes away whenever it is made: only the tie rule gets him to
    // second without an error.
    struct CASE {
        const char* name;
        int inning, away_runs, home_runs;
        bool on_third;
        bool free_base;
    };
    const CASE cases[] = {
        {"tied in the ninth", 9, 2, 2, true, true},
        {"tied in the twelfth", 12, 0, 0, true, true},
        {"tied in the eighth", 8, 2, 2, true, false},
        {"one run apart", 9, 3, 2, true, false},
        {"third base empty", 9, 2, 2, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        scheduled->innings = uint8_t(c.inning);
        scheduled->runs[0] = uint8_t(c.away_runs);
        scheduled->runs[1] = uint8_t(c.home_runs);
        steal(0, 0, 0);
        if (c.on_third)
            game->runner[2] = runners[2];
        // 410 - 255 = 155, x 0.9 = 140, x 0.3 = 42, - 50 for the
        // left-hander = -8.
        catcher->internal_fielding_ratings.catcher_arm = 255;
        game->defence_intent = DEFENCE_PITCH_OUT;
        game->pitcher->throws = 2;
        // The error comes with the throw whatever the draw says, so an error on the home side's
        // account shows that a throw was made.
        game->force_error = 1;
        script({NEVER, NEVER, NEVER, NEVER});
        EXPECT_TRUE(game->resolve_runners_going(false));
        if (c.free_base) {
            EXPECT_EQ(game->runner[1], runners[0]);
            EXPECT_EQ(game->runner[2], runners[2]);
            EXPECT_EQ(stolen(0), 1);
            EXPECT_EQ(scheduled->errors[1], 0);
            EXPECT_EQ(game->error_on_play, 0);
        } else {
            // The forced throwing error: the runner is credited with the
            // base and the error moved him.
            EXPECT_EQ(scheduled->errors[1], 1);
            EXPECT_EQ(stolen(0), 1);
        }
        EXPECT_EQ(game->outs, 0);
    }
}

// The throw goes to third unless the trailing runner is the easier out. With two out that means
// speed plus stealing below twice the lead's speed: 50 + 50 is below 200, 100 + 100 is not. With
// one out his speed must be below half the lead's, and then a coin decides: 40 is below 50 and
// gets the toss, 50 is not.
TEST_F(Steals, ASlowTrailingRunnerWithTwoOutDrawsTheThrowToSecond)
{
    struct CASE {
        const char* name;
        int16_t outs;
        int trailing_speed, trailing_stealing, lead_speed;
        std::vector<int32_t> coin;
        int32_t receiver;  // 4 or 6 at second, 5 at third
    };
    const CASE cases[] = {
        {"two out, 50 + 50 below twice 100", 2, 50, 50, 100, {}, 4},
        {"one out, the same runners", 1, 50, 50, 100, {}, 5},
        {"two out, the trailing runner fast enough", 2, 100, 100, 100, {}, 5},
        {"below half the lead's speed and heads", 1, 40, 0, 100, {FIRST}, 4},
        {"below half the lead's speed and tails", 1, 40, 0, 100, {NEVER}, 5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        game->outs = c.outs;
        steal(0, c.trailing_speed, c.trailing_stealing);
        steal(1, c.lead_speed, 0);
        // The coin is drawn before the throwing error. Rows without a toss must leave it out, or
        // the later draws would shift by one.
        std::vector<int32_t> draws = c.coin;
        // No throwing error, then a safe steal.
        draws.insert(draws.end(), {NEVER, FIRST, NEVER, NEVER});
        script(draws);
        EXPECT_TRUE(game->resolve_runners_going(false));
        EXPECT_EQ(game->second_fielder, c.receiver);
        if (c.receiver != 5) {
            // Both runners are credited when the trailing one is safe.
            EXPECT_EQ(stolen(0), 1);
            EXPECT_EQ(stolen(1), 1);
            EXPECT_EQ(game->runner[1], runners[0]);
            EXPECT_EQ(game->runner[2], runners[1]);
        }
    }
}

// The strikeout and the caught runner make two outs on one play, so catcher and receiver each get
// a double play. The left-on-base count then drops by one, from 2 to 1, but not below 0. After a
// ball the same throw is one out and the count stays.
TEST_F(Steals, ARunnerCaughtOnStrikeThreeCompletesADoublePlay)
{
    struct CASE {
        const char* name;
        bool strike_three;
        int16_t left_on_base;
        int16_t left_after;
        int dp;
    };
    const CASE cases[] = {
        {"strike three", true, 2, 1, 1},
        {"strike three, nobody left on yet", true, 0, 0, 1},
        {"ball: a plain caught stealing", false, 2, 2, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        steal(0, 0, 0);
        catcher->internal_fielding_ratings.catcher_arm = 255;  // caught by the top draw
        game->inning_left_on_base = c.left_on_base;
        game->outs = c.strike_three ? 1 : 0;  // the strikeout was recorded
        PLAYER* shortstop = game->get_player_at_position(6);
        ASSERT_NE(shortstop, nullptr);
        // This fixture's SetUp adds a fielding line for the catcher only; the receiver needs one
        // for his putout and double play to be checked.
        shortstop->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        // With a left-handed batter the shortstop takes the throw. The double-steal rows above
        // keep the default batter and expect the second baseman.
        game->batter_bats_left = 1;
        script({NEVER, NEVER, NEVER});
        EXPECT_TRUE(game->resolve_runners_going(c.strike_three));
        EXPECT_EQ(game->outs, c.strike_three ? 2 : 1);
        EXPECT_EQ(game->runner[0], nullptr);
        EXPECT_EQ(caught(0), 1);
        EXPECT_EQ(game->second_fielder, 6);
        EXPECT_EQ(shortstop->game_block.game_fielding_record->po, 1);
        EXPECT_EQ(catcher->game_block.game_fielding_record->a, 1);
        EXPECT_EQ(shortstop->game_block.game_fielding_record->dp, c.dp);
        EXPECT_EQ(catcher->game_block.game_fielding_record->dp, c.dp);
        EXPECT_EQ(game->double_plays[1], c.dp);
        EXPECT_EQ(game->double_plays[0], 0);
        EXPECT_EQ(owned_league->double_plays_total, c.dp);
        EXPECT_EQ(game->inning_left_on_base, c.left_after);
    }
}

// The two counts part here: the home side's own double play is still recorded, while the league's
// total stays at 0.
TEST_F(Steals, ADoublePlayOutsideTheRegularSeasonStaysOutOfTheLeagueTotal)
{
    scheduled->game_type = GAME_TYPE_REGULAR_SEASON + 1;
    steal(0, 0, 0);
    catcher->internal_fielding_ratings.catcher_arm = 255;
    game->outs = 1;
    script({NEVER, NEVER});
    EXPECT_TRUE(game->resolve_runners_going(true));
    EXPECT_EQ(game->double_plays[1], 1);
    EXPECT_EQ(owned_league->double_plays_total, 0);
}

// The row at 361 is the one that proves the cap: uncapped, 595 x 0.9 = 536 would let that draw
// through as well.
TEST_F(Steals, ThePitchOutCapsASteal)
{
    // A great thief against a weak arm: 700 + 410 - 9 = 1101, x 2 for the
    // arm = 2202, x 0.9 for the fastball = 1982; the pitch-out makes 595,
    // capped at 400, then x 0.9 = 360. The draw of 361 fails, 360 holds.
    struct CASE {
        int32_t draw;
        bool safe;
    };
    for (const CASE& c : {CASE{360, true}, CASE{361, false}}) {
        SCOPED_TRACE(c.draw);
        TearDown();
        SetUp();
        steal(0, 0, 200);
        catcher->internal_fielding_ratings.catcher_arm = 9;
        game->defence_intent = DEFENCE_PITCH_OUT;
        // The first draw rules out a throwing error; the second is the steal itself, out of 1000.
        script({NEVER, raw_draw(c.draw, 1000), NEVER});
        EXPECT_TRUE(game->resolve_runners_going(false));
        EXPECT_EQ(game->runner[1], c.safe ? runners[0] : nullptr);
        EXPECT_EQ(game->outs, c.safe ? 0 : 1);
    }
}

// The 0.7 applies because the man on first is not stealing. Without it 733 - 50 = 683, x 0.9 =
// 615, and 418 would be safe too. The pitcher's hand counts the other way round from second base:
// here it is the right-hander who costs the runner 50.
TEST_F(Steals, ALoneStealOfThirdCountsAsRunningWithThePitch)
{
    // 4 x 100 + 440 - 100 = 740, x 0.9 fastball = 666, x 1.1 right-handed
    // batter = 733, x 0.7 (no stealing mark on first) = 513, - 50 against a
    // right-hander = 463, x 0.9 = 417.
    struct CASE {
        int32_t draw;
        bool safe;
    };
    for (const CASE& c : {CASE{417, true}, CASE{418, false}}) {
        SCOPED_TRACE(c.draw);
        TearDown();
        SetUp();
        steal(1, 0, 100);
        game->runner[0] = runners[0];
        script({NEVER, raw_draw(c.draw, 1000), NEVER});
        EXPECT_TRUE(game->resolve_runners_going(false));
        EXPECT_EQ(game->second_fielder, 5);
        EXPECT_EQ(game->runner[2], c.safe ? runners[1] : nullptr);
        EXPECT_EQ(game->runner[0], runners[0]);  // not going: he stays
        EXPECT_EQ(game->outs, c.safe ? 0 : 1);
    }
}

// The throw is aimed at the lead runner, so the trailing one reaches second in both rows. His
// stolen base depends on the other man being safe.
TEST_F(Steals, TheRunnerFromFirstFollowsAStealOfThirdButIsCreditedOnlyWhenItSucceeds)
{
    for (const bool safe : {true, false}) {
        SCOPED_TRACE(safe);
        TearDown();
        SetUp();
        steal(1, 0, 100);
        steal(0, 0, 0);
        game->offence_intent = OFFENCE_DOUBLE_STEAL;
        // This must follow steal(), which writes the speed too. At 200 against 100 the trailing
        // runner is not slow enough to draw the throw to second.
        runners[0]->internal_running_ratings.speed = 200;  // the throw goes to third
        runners[1]->internal_running_ratings.speed = 100;
        script({NEVER, safe ? FIRST : NEVER, NEVER});
        EXPECT_TRUE(game->resolve_runners_going(false));
        EXPECT_EQ(game->second_fielder, 5);
        EXPECT_EQ(game->runner[1], runners[0]);
        EXPECT_EQ(stolen(0), safe ? 1 : 0);
        EXPECT_EQ(stolen(1), safe ? 1 : 0);
    }
}

}  // namespace
