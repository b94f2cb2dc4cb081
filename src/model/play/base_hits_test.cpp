/*
 * Plays singles, doubles, triples and home runs on a small test game and checks who ends on which
 * base, which runs wait to be credited, and which statistics change. A typical test places the
 * runners, describes the ball, sets the intent, scripts the raw random draws, calls one play
 * method and then reads the game's fields. The order matters: the script is consumed in the order
 * the play draws, so each list of draws also fixes which chances are taken and when. Two tests
 * work without a play: one asks for the walk-off achievement directly, the other formats a batting
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/play/base_hits.h"
#include "model/narration/narration.h"
#include "model/play/handler_test_support.h"
#include "model/staff/human_manager.h"
#include "model/world/park.h"

namespace {

// The top raw value serves as a miss: the chances tested here come true on low draws, so a script
// filled with it lets a play run without the rare outcomes.
constexpr int32_t NEVER = DUVA_RAND_MAX;

// Counts the batter-runner's injury checks and may hurt him.
class HIT_TEST_GAME : public HANDLER_TEST_GAME {
public:
    // One record for each injury check, kept so that a test can tell who was checked and at which
    // moment of the play.
    struct CHECK {
        PLAYER* player;
        int32_t cause;
        int scored_waiting;  // runs of the play not yet credited
    };
    // The pending-run count is copied at the moment of the call, because the play may credit those
    // runs and clear the count afterwards. The answer is the same for every player: nobody is hurt
    // unless the test sets the flag first.
    bool check_injury_on_play(PLAYER* player, int32_t cause) override
    {
        checks.push_back({player, cause, scored_runner_count});
        return hurt;
    }
    std::vector<CHECK> checks;
    bool hurt = false;
};

// The fixture swaps in the recording game through make_game, so the play methods under test reach
// the overridden injury check by virtual dispatch.
class BaseHits : public HandlerTest {
protected:
    std::unique_ptr<HANDLER_TEST_GAME> make_game() override { return std::make_unique<HIT_TEST_GAME>(); }

    // The unchecked cast relies on make_game building a HIT_TEST_GAME; change one and the other
    // must follow.
    HIT_TEST_GAME& hit_game() { return *static_cast<HIT_TEST_GAME*>(game); }

    // Hardness 1 and depth 2 are defaults written on every call, so a test that needs other values
    // must assign them after this call or they are overwritten. Tests in which an outfielder
    // throws the batter out pass his position last; 0 stands for no outfielder.
    void ball(int32_t type, int32_t location, int32_t sector, int32_t fielder, int32_t outfielder)
    {
        game->ball_type = type;
        game->ball_location = location;
        game->ball_sector = sector;
        game->fielder_position = fielder;
        game->outfielder_on_hit = outfielder;
        game->ball_hardness = 1;
        game->ball_depth = 2;
    }

    // Index 0 is first base and a null pointer leaves the base empty. All three bases are
    // overwritten, so runners from an earlier call do not stay on.
    void place(PLAYER* first, PLAYER* second, PLAYER* third)
    {
        game->runner[0] = first;
        game->runner[1] = second;
        game->runner[2] = third;
    }

    // Gives the player's fielding record for this game, creating it on first use, so that a test
    // can read a count before the play and compare it with the count after. Comparing against that
    // earlier value avoids assuming that the record starts at zero.
    BASIC_FIELDING_STATS& fielding(int position)
    {
        PLAYER* player = game->get_player_at_position(position);
        EXPECT_NE(player, nullptr);
        if (!player->game_block.game_fielding_record)
            player->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        return *player->game_block.game_fielding_record;
    }

    // The next draw is still the scripted marker: nothing drew before it.
    static bool marker_pending() { return rand_1_to_n(100) == 42; }
    static int32_t marker() { return raw_draw(42, 100); }

    // The runners are told apart by address alone. They belong to the fixture object, so the same
    // three players are reused when a test rebuilds its game between cases.
    PLAYER on_first, on_second, on_third;
};

// Both cases are the same ground ball with the runner on second sent; just the location differs.
// Location 4 stays in the infield, so he stops at third; location 20 goes through and he scores.
TEST_F(BaseHits, AGroundSingleInTheInfieldTakesNoExtraBaseAndChecksTheBatter)
{
    struct CASE {
        int32_t location;
        bool infield;
    };
    for (const CASE c : {CASE{4, true}, CASE{20, false}}) {
        // Each case gets a fresh game: without this pair, outs, runners, statistics and injury
        // checks of one case would leak into the next. Everything a case needs must therefore be
        // set after SetUp.
        TearDown();
        SetUp();
        place(nullptr, &on_second, nullptr);
        ball(0, c.location, 3, 3, 0);
        game->offence_intent = OFFENCE_SEND_FORCED;
        game->play_single();
        EXPECT_EQ(game->infield_hit, c.infield ? 1 : 0) << c.location;
        EXPECT_EQ(game->runner[0], game->batter) << c.location;
        if (c.infield) {
            EXPECT_EQ(game->fielding_difficulty, 4);
            EXPECT_EQ(game->second_fielder, 1);  // the first baseman fielded it: the pitcher covers
            EXPECT_EQ(game->runner[2], &on_second);  // sent, but not on an infield hit
            EXPECT_EQ(game->scored_runner_count, 0);
            // A fatal assertion, because the next lines index the first record and would read past
            // an empty vector.
            ASSERT_EQ(hit_game().checks.size(), 1u);
            EXPECT_EQ(hit_game().checks[0].player, game->batter);
            EXPECT_EQ(hit_game().checks[0].cause, 1);
        } else {
            EXPECT_EQ(game->scored_runner_count, 1);
            EXPECT_TRUE(hit_game().checks.empty());
        }
    }
}

// First base is empty in all cases, so the batter pushes nobody along and the runners' choice is
// visible. With one out, a ball to the pitcher (1) or catcher (2) holds the runner on third, and
// he in turn blocks the runner on second.
TEST_F(BaseHits, AnInfieldSingleToThePitcherOrCatcherHoldsTheRunnerOnThird)
{
    struct CASE {
        const char* why;
        int16_t outs;
        int32_t fielder;
        bool second, third;
        PLAYER* want_second;
        PLAYER* want_third;
        int scored;
    };
    PLAYER* const two = &on_second;
    PLAYER* const three = &on_third;
    const CASE cases[] = {
        {"third holds", 1, 1, false, true, nullptr, three, 0},
        {"second holds with him", 1, 1, true, true, two, three, 0},
        {"second moves to an empty third", 1, 2, true, false, nullptr, two, 0},
        {"two out: he runs", 2, 1, false, true, nullptr, nullptr, 1},
        {"the third baseman's hit", 1, 5, false, true, nullptr, nullptr, 1},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        place(nullptr, c.second ? two : nullptr, c.third ? three : nullptr);
        game->outs = c.outs;
        // Location 6 makes it an infield ball; the fielder's position is what separates the last
        // case from the first.
        ball(0, 6, 3, c.fielder, 0);
        game->play_single();
        EXPECT_EQ(game->runner[0], game->batter) << c.why;
        EXPECT_EQ(game->runner[1], c.want_second) << c.why;
        EXPECT_EQ(game->runner[2], c.want_third) << c.why;
        EXPECT_EQ(game->scored_runner_count, c.scored) << c.why;
    }
}

TEST_F(BaseHits, ABatterThrownOutStretchingStillHasHisHitAndTheRunnersScore)
{
    // Baserunning 20: out on a draw out of 5000 below 200.
    struct CASE {
        int32_t draw;
        int32_t sector;
        bool out;
        int32_t tagger;
    };
    // 199 and 200 lie on either side of the limit. The sector picks who takes the throw at second:
    // the second baseman (4) for sector 2, the shortstop (6) for sector 5.
    const CASE cases[] = {{199, 2, true, 4}, {199, 5, true, 6}, {200, 2, false, 0}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        game->batter->internal_running_ratings.baserunning = 20;
        place(nullptr, &on_second, &on_third);
        ball(2, 40, c.sector, 8, 8);
        game->offence_intent = OFFENCE_SEND_FORCED;
        // The earlier counts must be read before the play. The safe case has no tagger, so
        // position 0 is not looked up.
        const int16_t tagger_putouts = c.out ? fielding(c.tagger).po : 0;
        const int16_t assists = fielding(8).a;
        script({raw_draw(c.draw, 5000)});
        game->play_single();
        EXPECT_EQ(game->batting_increments.h, 1) << c.draw;
        EXPECT_EQ(game->batting_increments.ab, 1) << c.draw;
        EXPECT_EQ(scheduled->hits[0], 1) << c.draw;
        // The runner from third and the sent runner from second both score, and the batter's out
        // at second takes neither run away.
        EXPECT_EQ(game->scored_runner_count, 2) << c.draw;
        EXPECT_EQ(game->outs, c.out ? 1 : 0) << c.draw;
        EXPECT_EQ(game->runner[0], c.out ? nullptr : game->batter) << c.draw;
        if (c.out) {
            EXPECT_EQ(game->second_fielder, c.tagger);
            EXPECT_EQ(fielding(c.tagger).po, tagger_putouts + 1);
            EXPECT_EQ(fielding(8).a, assists + 1);
        }
    }
}

// The struck runner is out while the batter still gets first. It takes a draw of 1 in 150 and a
// runner in the ball's path: sector 7 for the runner on first, sector 3 for the one on second. A
// runner on third still scores.
TEST_F(BaseHits, AHardGroundBallThatHitsARunnerPutsHimOut)
{
    struct CASE {
        const char* why;
        bool first, second, third;
        int32_t infield_sector;
        int32_t draw;  // 1..150
        bool hit;
        int scored;
    };
    const CASE cases[] = {
        {"runner on first, sector 7", true, false, false, 7, 1, true, 0},
        {"runner on third moves up", true, false, true, 7, 1, true, 1},
        {"runner on second, sector 3", false, true, false, 3, 1, true, 0},
        {"runner on first, sector 3", true, false, false, 3, 1, false, 0},
        {"draw 2", true, false, false, 7, 2, false, 0},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        place(c.first ? &on_first : nullptr, c.second ? &on_second : nullptr, c.third ? &on_third : nullptr);
        ball(0, 20, 3, 6, 0);
        // Has to follow ball(), which would set the hardness back to 1.
        game->ball_hardness = 2;
        game->infield_sector = c.infield_sector;
        game->offence_intent = OFFENCE_SEND_FORCED;
        script({raw_draw(c.draw, 150)});
        game->play_single();
        EXPECT_EQ(game->outs, c.hit ? 1 : 0) << c.why;
        EXPECT_EQ(game->runner[0], game->batter) << c.why;
        if (c.hit) {
            EXPECT_EQ(game->runner[1], nullptr) << c.why;
            EXPECT_EQ(game->runner[2], nullptr) << c.why;
            EXPECT_EQ(game->scored_runner_count, c.scored) << c.why;
        } else {
            // The plain single, the runner sent to third.
            EXPECT_EQ(game->runner[2], &on_first) << c.why;
        }
    }
}

// Any one of three causes gives the extra base: a hit-and-run or run-and-hit intent, a forced
// send, or a runner already going. With both runners sent, the one from second scores and the one
// from first takes the third base he left free.
TEST_F(BaseHits, TheLeadRunnerTakesTheExtraBaseWhenSentOrRunning)
{
    struct CASE {
        const char* why;
        int32_t intent;
        bool first, second;
        bool first_going, second_going;
        PLAYER* want_third;
        int scored;
    };
    PLAYER* const one = &on_first;
    const CASE cases[] = {
        {"hit and run", OFFENCE_HIT_AND_RUN, true, false, false, false, one, 0},
        {"run and hit", OFFENCE_RUN_AND_HIT, true, false, false, false, one, 0},
        {"runner from first going", OFFENCE_SWING_AWAY, true, false, true, false, one, 0},
        {"runner from second going", OFFENCE_SWING_AWAY, false, true, false, true, nullptr, 1},
        {"both sent", OFFENCE_SEND_FORCED, true, true, false, false, one, 1},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        place(c.first ? &on_first : nullptr, c.second ? &on_second : nullptr, nullptr);
        // The flags use the same index as the runners: 0 for the one who started on first, 1 for
        // the one on second.
        game->runner_going[0] = c.first_going;
        game->runner_going[1] = c.second_going;
        ball(0, 20, 3, 6, 0);
        game->offence_intent = c.intent;
        game->play_single();
        EXPECT_EQ(game->runner[2], c.want_third) << c.why;
        EXPECT_EQ(game->runner[1], nullptr) << c.why;
        EXPECT_EQ(game->runner[0], game->batter) << c.why;
        EXPECT_EQ(game->scored_runner_count, c.scored) << c.why;
    }
}

TEST_F(BaseHits, AQuietSingleOnlyForcesTheRunnersAndCountsTheHit)
{
    place(&on_first, nullptr, nullptr);
    // Logging is switched on so that the number of written lines can be checked below.
    game->write_log = 1;
    game->play_single(true);
    EXPECT_EQ(game->runner[1], &on_first);
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->batting_increments.h, 1);
    EXPECT_EQ(scheduled->hits[0], 1);
    EXPECT_EQ(game->inning_hits, 1);
    EXPECT_EQ(game->log_lines_written, 1);  // the runner's move alone; no close of the at bat
}

TEST_F(BaseHits, AFlyOffALowWallMayBounceOverForAGroundRuleDouble)
{
    struct CASE {
        int16_t wall;
        int32_t raw;
        bool ground_rule;
        bool drawn;
    };
    const CASE cases[] = {
        {9, raw_draw(2, 65), true, true},   // 2 in 65
        {9, raw_draw(3, 65), false, true},
        {10, 0, false, false},              // a 10-ft wall never
        {0, raw_draw(2, 20), true, true},
        {-5, raw_draw(2, 20), true, true},  // a damaged height counts as none
        {-5, raw_draw(3, 20), false, true},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        // The park lives on the stack of this loop, so the game's pointer to it must be cleared
        // before the case ends; otherwise the next TearDown would see a dangling pointer.
        PARK park;
        // Index 3 matches the ball's sector given below; the wall is looked up by the sector the
        // ball goes to.
        park.wall_heights[3] = c.wall;
        game->park = &park;
        game->write_log = 1;
        ball(2, 40, 3, 8, 0);
        game->ball_depth = 3;
        // The marker behind the case's draw shows whether the play drew. For the 10-ft wall the
        // raw 0 must still be waiting and gives 1 out of 100; had the double used it up, the
        // marker's 42 would come instead.
        script({c.raw, marker()});
        game->play_double();
        EXPECT_EQ(game->runner[1], game->batter) << c.wall;
        // One log line, the double's; the ground rule is its detail 2.
        ASSERT_EQ(game->log_lines_written, 1) << c.wall;
        EXPECT_EQ(game->narration->log[0].details[1], c.ground_rule ? 2 : 0) << c.wall;
        if (!c.drawn) {
            EXPECT_EQ(rand_1_to_n(100), 1) << c.wall;
        }
        // Detaches the script, so that draws left over do not reach the next case.
        set_random_script(nullptr, 0);
        game->park = nullptr;
    }
}

// With the bases full, the runners from second and third score and the one from first stops at
// third, although none of them was sent. A draw of 1 in 65 is within the ground-rule chance for a
// 9-ft wall.
TEST_F(BaseHits, AGroundRuleDoubleMovesEveryRunnerTwoBases)
{
    PARK park;
    park.wall_heights[3] = 9;
    game->park = &park;
    place(&on_first, &on_second, &on_third);
    ball(2, 40, 3, 8, 0);
    game->ball_depth = 3;
    script({raw_draw(1, 65)});
    game->play_double();
    EXPECT_EQ(game->scored_runner_count, 2);
    EXPECT_EQ(game->runner[2], &on_first);
    EXPECT_EQ(game->runner[1], game->batter);
    EXPECT_EQ(game->runner[0], nullptr);
    game->park = nullptr;
}

TEST_F(BaseHits, ABatterStretchingADoubleIsOutAtThirdOnlyOnADeepOrRightSideBall)
{
    // Baserunning 100: out on a draw out of 5000 below 120.
    struct CASE {
        int32_t sector, depth, draw;
        bool out;
    };
    // Sector 3 qualifies at depth 2 and sector 2 qualifies once the depth is 3. The third case has
    // neither, so even the draw of 119 leaves him safe; the last shows that 120 is already too
    // high.
    const CASE cases[] = {{3, 2, 119, true}, {2, 3, 119, true}, {2, 2, 119, false}, {3, 2, 120, false}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        game->batter->internal_running_ratings.baserunning = 100;
        ball(1, 40, c.sector, 8, 8);
        game->ball_depth = c.depth;
        const int16_t putouts = fielding(5).po;
        script({raw_draw(c.draw, 5000)});
        game->play_double();
        EXPECT_EQ(game->outs, c.out ? 1 : 0) << c.sector << c.depth << c.draw;
        EXPECT_EQ(game->runner[1], c.out ? nullptr : game->batter) << c.sector << c.depth << c.draw;
        EXPECT_EQ(fielding(5).po, putouts + (c.out ? 1 : 0));
        // The double stays on the batter's record even when he is put out at third.
        EXPECT_EQ(game->batting_increments.d, 1);
        EXPECT_EQ(hit_game().checks.size(), 1u);  // every double checks the runner
    }
}

// The runner from first would otherwise be expected at third, so the test checks that third is
// empty as well. The line flag moves the ball from location 30 to 49.
TEST_F(BaseHits, ARunnerGoingFromFirstScoresOnADoubleAndALineBallEndsInTheCorner)
{
    place(&on_first, nullptr, nullptr);
    game->runner_going[0] = 1;
    ball(0, 30, 0, 7, 7);
    game->down_the_line = 1;
    game->play_double();
    ASSERT_EQ(game->scored_runner_count, 1);
    EXPECT_EQ(game->scored_runners[0], &on_first);
    EXPECT_EQ(game->runner[2], nullptr);
    EXPECT_EQ(game->runner[1], game->batter);
    EXPECT_EQ(game->ball_location, 49);
}

TEST_F(BaseHits, EveryRunnerScoresOnATripleUnlessTheBatterIsTaggedOutOnThird)
{
    // The tag hangs on one exact value, not on a limit: 77 out of 1000 is an out, while its
    // neighbours on both sides are safe. The three runs count either way, and the batter is not
    // among them.
    for (const int32_t draw : {76, 77, 78}) {
        TearDown();
        SetUp();
        place(&on_first, &on_second, &on_third);
        ball(1, 40, 3, 8, 8);
        script({raw_draw(draw, 1000)});
        game->play_triple();
        EXPECT_EQ(game->scored_runner_count, 3) << draw;
        EXPECT_EQ(game->batting_increments.t, 1) << draw;
        EXPECT_EQ(game->outs, draw == 77 ? 1 : 0) << draw;
        EXPECT_EQ(game->runner[2], draw == 77 ? nullptr : game->batter) << draw;
        EXPECT_EQ(game->inning_hits, 1) << draw;
    }
}

// The injury check sees the run still waiting (1), yet after the play it is in the score and
// nothing waits. A substitute then stands on second in the hitter's place.
TEST_F(BaseHits, AHurtBatterRunnerLeavesAfterTheRunsOfHisHitAreIn)
{
    hit_game().hurt = true;
    // Saved before the play, since the substitution may change who the game calls its batter.
    PLAYER* const hitter = game->batter;
    place(nullptr, &on_second, nullptr);
    ball(1, 40, 3, 8, 0);
    game->play_double();
    ASSERT_EQ(hit_game().checks.size(), 1u);
    EXPECT_EQ(hit_game().checks[0].scored_waiting, 1);
    EXPECT_EQ(scheduled->runs[0], 1);
    EXPECT_EQ(game->scored_runner_count, 0);
    EXPECT_FALSE(game->teams[0]->is_in_game_lineup(hitter->id));
    ASSERT_NE(game->runner[1], nullptr);
    EXPECT_NE(game->runner[1], hitter);
}

TEST_F(BaseHits, AFastBatterSometimesRunsOutAHomeRunInsideThePark)
{
    // Over the fence here: 400 ft and a 10-ft wall, carried by the wind,
    // 408 + 2 + a draw out of 5.
    struct CASE {
        const char* why;
        uint8_t speed;
        int16_t innings, side, away_runs, home_runs;
        int runners;
        std::vector<int32_t> draws;
        int32_t distance;
    };
    // A distance of -15 marks a home run inside the park. In the fourth case the two runners
    // already win it, 2 + 2 against 3, so the batter need not run it out, though the first draw is
    // still used up: 408 + 2 + 3 = 413. With the score tied and the bases empty his own run is the
    // winning one, and in the top of the ninth the game goes on.
    const CASE cases[] = {
        {"speed 150, 149", 150, 1, 0, 0, 0, 0, {raw_draw(149, 20000)}, -15},
        {"speed 150, 150", 150, 1, 0, 0, 0, 0, {raw_draw(150, 20000), raw_draw(3, 5)}, 413},
        {"speed 100 never", 100, 1, 0, 0, 0, 0, {raw_draw(3, 5)}, 413},
        {"down one, two on, bottom ninth", 150, 9, 1, 3, 2, 2, {raw_draw(1, 20000), raw_draw(3, 5)}, 413},
        {"tied, bases empty, bottom ninth", 150, 9, 1, 2, 2, 0, {raw_draw(1, 20000)}, -15},
        {"down one, two on, top ninth", 150, 9, 0, 3, 2, 2, {raw_draw(1, 20000)}, -15},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        PARK park;
        park.distances[3] = 400;
        park.wall_heights[3] = 10;
        game->park = &park;
        game->batter->internal_running_ratings.speed = c.speed;
        scheduled->innings = c.innings;
        game->batting_side = c.side;
        game->fielding_side = 1 - c.side;
        scheduled->runs[0] = c.away_runs;
        scheduled->runs[1] = c.home_runs;
        place(c.runners > 0 ? &on_first : nullptr, c.runners > 1 ? &on_second : nullptr, nullptr);
        ball(2, 60, 3, 8, 8);
        game->wind_changed_result = 1;
        script(c.draws);
        game->play_home_run();
        EXPECT_EQ(game->home_run_distance, c.distance) << c.why;
        // The batter counts as one more run and comes last, behind all the runners.
        EXPECT_EQ(game->scored_runner_count, c.runners + 1) << c.why;
        EXPECT_EQ(game->scored_runners[c.runners], game->batter) << c.why;
        game->park = nullptr;
    }
}

TEST_F(BaseHits, AHomeRunOverTheFenceFliesByTheBattersPower)
{
    struct CASE {
        const char* why;
        int32_t type, sector;
        int16_t power, fence;
        std::vector<int32_t> draws;
        int32_t distance;
    };
    // With a 10-ft wall and a 400-ft fence a fly starts from 408 and a liner from 412. A power of
    // 150 makes the long drive on a draw of 49 out of 500 but not on 50, where the distance falls
    // back to 408 + 3 + 10 = 421.
    const CASE cases[] = {
        // A liner's wall counts 1.2 times: 412 + 3 + 10.
        {"no power", 1, 3, 90, 400, {raw_draw(10, 30)}, 425},
        // 415 + 20, no bonus out of 5, out of 3 a 1: + 5.
        {"a long pulled drive", 2, 3, 150, 400,
         {raw_draw(49, 500), raw_draw(20, 40), raw_draw(2, 5), raw_draw(1, 3), raw_draw(5, 30)}, 440},
        {"power short of the draw", 2, 3, 150, 400, {raw_draw(50, 500), raw_draw(10, 30)}, 421},
        // Not pulled: 408 + 3 + 30 is above 440, so 408 + 7.
        {"the opposite field", 2, 4, 150, 400, {raw_draw(30, 30), raw_draw(7, 10)}, 415},
        // Short of the deep fence: 458 + 40 + 5.
        {"a long drive short of the fence", 2, 3, 150, 450,
         {raw_draw(1, 500), raw_draw(1, 40), raw_draw(2, 5), raw_draw(2, 3), raw_draw(5, 20)}, 503},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        PARK park;
        park.distances[c.sector] = c.fence;
        park.wall_heights[c.sector] = 10;
        game->park = &park;
        // Too slow for a run inside the park, so no draw is spent on that chance and the script
        // can begin with the distance draws.
        game->batter->internal_running_ratings.speed = 50;
        game->batter->internal_batting_ratings_overall.power = c.power;
        // The side he bats from decides which sector is pulled: for this batter sector 3 is,
        // sector 4 is not.
        game->batter_bats_left = 0;
        ball(c.type, 60, c.sector, 8, 8);
        script(c.draws);
        game->play_home_run();
        EXPECT_EQ(game->home_run_distance, c.distance) << c.why;
        game->park = nullptr;
    }
}

TEST_F(BaseHits, AWalkOffHomeRunEarnsTheWatchingHumanManagerHisAchievement)
{
    struct CASE {
        const char* why;
        int16_t side, innings, game_type, away_runs, home_runs;
        int runners;
        bool watched, human;
        int32_t achievement;
    };
    // The batter's run counts along with the runners'. Down 5-2 with the bases loaded, 2 + 4 = 6
    // wins; down 6-2 the same swing makes it 6-6, which ends nothing and earns 0.
    const CASE cases[] = {
        {"walk-off grand slam", 1, 9, GAME_TYPE_REGULAR_SEASON, 5, 2, 3, true, true, 17},
        {"grand slam, tied", 1, 9, GAME_TYPE_PLAYOFF, 2, 2, 3, true, true, 17},
        {"tied, bases empty", 1, 11, GAME_TYPE_REGULAR_SEASON, 2, 2, 0, true, true, 16},
        {"down one, one on", 1, 9, GAME_TYPE_REGULAR_SEASON, 3, 2, 1, true, true, 16},
        {"down one, bases empty: only ties", 1, 9, GAME_TYPE_REGULAR_SEASON, 3, 2, 0, true, true, 0},
        {"down four, bases loaded", 1, 9, GAME_TYPE_REGULAR_SEASON, 6, 2, 3, true, true, 0},
        {"played in the background", 1, 9, GAME_TYPE_REGULAR_SEASON, 5, 2, 3, false, true, 0},
        {"no human manager", 1, 9, GAME_TYPE_REGULAR_SEASON, 5, 2, 3, true, false, 0},
        {"the eighth inning", 1, 8, GAME_TYPE_REGULAR_SEASON, 5, 2, 3, true, true, 0},
        {"an exhibition", 1, 9, GAME_TYPE_EXHIBITION, 5, 2, 3, true, true, 0},
        {"the visitors bat", 0, 9, GAME_TYPE_REGULAR_SEASON, 2, 5, 3, true, true, 0},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        HUMAN_MANAGER* manager = new HUMAN_MANAGER();
        database->add_human_manager(manager);
        // The manager is given to the side at bat, so in the visitors' case the 0 comes from
        // batting in the top half and not from the lack of a human manager.
        TEAM* team = game->teams[c.side];
        team->human_team = c.human ? 1 : 0;
        // The id is set in every case; the human_team flag alone makes the case without a human
        // manager.
        team->human_id = manager->id;
        game->batting_side = c.side;
        game->fielding_side = 1 - c.side;
        game->auto_play = c.watched ? 0 : 1;
        scheduled->innings = c.innings;
        scheduled->game_type = c.game_type;
        scheduled->runs[0] = c.away_runs;
        scheduled->runs[1] = c.home_runs;
        place(c.runners > 0 ? &on_first : nullptr, c.runners > 1 ? &on_second : nullptr,
              c.runners > 2 ? &on_third : nullptr);
        // Asked without playing the home run, while the runners are still on base and the score is
        // the one from before it.
        EXPECT_EQ(walk_off_achievement(*game), c.achievement) << c.why;
    }
}

// The same situation as the first achievement case, now played through. The runners score in base
// order from third down, the batter last, and the hit goes to the home side's column.
TEST_F(BaseHits, AWatchedWalkOffGrandSlamScoresEveryRunner)
{
    HUMAN_MANAGER* manager = new HUMAN_MANAGER();
    database->add_human_manager(manager);
    game->teams[1]->human_team = 1;
    game->teams[1]->human_id = manager->id;
    game->batting_side = 1;
    game->fielding_side = 0;
    game->auto_play = 0;
    scheduled->innings = 9;
    scheduled->runs[0] = 5;
    scheduled->runs[1] = 2;
    place(&on_first, &on_second, &on_third);
    ball(2, 60, 3, 8, 8);
    script({NEVER, NEVER, NEVER, NEVER});
    game->play_home_run();
    ASSERT_EQ(game->scored_runner_count, 4);
    EXPECT_EQ(game->scored_runners[0], &on_third);
    EXPECT_EQ(game->scored_runners[3], game->batter);
    EXPECT_EQ(scheduled->hits[1], 1);
    EXPECT_EQ(game->batting_increments.hr, 1);
}

// The name holds the very tokens that the text's template may use, and %h is also the start of
// %hr. Filling in the counts after the name had been inserted would turn parts of the name into
// numbers.
TEST_F(BaseHits, TheBattingLineTextKeepsTokensInANameAsWritten)
{
    PLAYER* hitter = game->batter;
    hitter->set_first_name(database, "Ab%hr");
    hitter->set_last_name(database, "%h");
    BASIC_BATTING_STATS line;
    line.ab = 4;
    line.h = 2;
    line.hr = 1;
    line.rbi = 3;
    // Points at a local object, so the pointer is taken back as soon as the text is built, before
    // the object goes out of scope.
    hitter->game_block.game_batting_line = &line;
    const KELM_STRING text = make_batting_line_text(hitter, game->teams[1]);
    hitter->game_block.game_batting_line = nullptr;
    // The name and the team come from the same link functions rather than from literals, so the
    // comparison is about the tokens and the counts and does not depend on the link format.
    const std::string expected = std::string(hitter->get_link_tag(false).c_str()) + ", 2 for 4, 1 HR, 3 RBI versus "
                                 + game->teams[1]->get_link_text(false, false);
    EXPECT_EQ(std::string(text.c_str()), expected);
}

}  // namespace
