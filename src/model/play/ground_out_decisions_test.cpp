/*
 * Checks the ground-ball decision and its playing out in two layers. The first sets up a
 * situation, scripts the random draws and compares what choose_ground_out_play returns; the second
 * calls play_ground_out and reads outs, bases, runs and fielding credits from the game. Table
 * tests go through DecisionTable, which rebuilds the fixture for each row so that no state leaks
 * between rows. Scripted draws are matched to the code by order, so adding, removing or moving a
 * draw in the decision rules shifts what later rules receive. Many cases sit on either side of a
 * threshold, and changing a comparison from strict to inclusive should fail one of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/play/ground_out_decisions.h"
#include "model/play/ground_out_test_support.h"

namespace {

using GroundOutDecisions = GroundOutTest;
using GroundOutPlays = GroundOutTest;

// The situation of one grounder and the choice it must give. Rows: why;
// on base, going, outs, fielder, sector, depth, hardness, difficulty,
// positioning, the draws; the play, its kind and hold.
struct SITUATION {
    const char* why;
    const char* on_base;  // "13": runners on first and third
    const char* going;    // "1", "3": that runner runs on the ball
    int16_t outs;
    int fielder;
    // Plain numbers stand for what the rules compare: hardness 0 is a soft ball and 2 a hard one,
    // a higher difficulty is a harder play, positioning 2 is the infield in and 8 the shift to the
    // right. Sectors below 3 or above 7 count as wide, and a depth below 2 rules out several plays
    // at a base.
    int sector, depth, hardness, difficulty, positioning;
    // Listed in the order the rules ask for them. An empty list states that the row should be
    // decided without a draw.
    std::vector<int32_t> draws;
    int32_t play, kind;
    bool hold;
};

// Runs rows of SITUATION through the choice alone; no out is played, so a row can describe a
// situation without caring how the play would end.
class DecisionTable : public GroundOutTest {
protected:
    // The runners blend to 150: quick, but not judged slow.
    void set_up(const SITUATION& s)
    {
        // 150 lies just outside the slow-runner test, which is speed < 150, and well above the
        // blended 100 that the play at third asks for. Rows therefore turn on the ball and the
        // fielder, not on the runner.
        set_running(&on_second, 150, 150);
        set_running(&on_third, 150, 150);
        const std::string on_base = s.on_base, going = s.going;
        game->runner[0] = on_base.find('1') != std::string::npos ? &on_first : nullptr;
        game->runner[1] = on_base.find('2') != std::string::npos ? &on_second : nullptr;
        game->runner[2] = on_base.find('3') != std::string::npos ? &on_third : nullptr;
        // There is no flag here for the runner on second, because the decision rules look only at
        // the starts from first and third.
        game->runner_going[0] = going.find('1') != std::string::npos ? 1 : 0;
        game->runner_going[2] = going.find('3') != std::string::npos ? 1 : 0;
        game->outs = s.outs;
        game->fielder_position = s.fielder;
        game->infield_sector = s.sector;
        game->infield_depth = s.depth;
        game->ball_hardness = s.hardness;
        game->fielding_difficulty = s.difficulty;
        game->infield_positioning = s.positioning;
    }

    void check(const std::vector<SITUATION>& cases)
    {
        for (const SITUATION& s : cases) {
            // The framework has already called SetUp once and will call TearDown once more at the
            // end, so tearing down first and setting up again keeps the calls paired while giving
            // each row a fresh game.
            TearDown();
            SetUp();
            set_up(s);
            std::vector<int32_t> draws = s.draws;
            // TOP falls on the far side of the "== 1" and "below the rating" chances, so an extra
            // draw tends to leave the rare play untaken.
            draws.push_back(TOP);  // an unplanned draw is never a random one
            script(draws);
            const GROUND_OUT_CHOICE c = choose_ground_out_play(*game);
            EXPECT_EQ(c.play, s.play) << s.why;
            // These three plays carry a kind of 0 that play_ground_out never passes on, so the
            // row's kind is not compared for them.
            if (s.play != GROUND_OUT_AT_HOME && s.play != GROUND_OUT_TRIPLE_PLAY && s.play != GROUND_OUT_AT_THIRD) {
                EXPECT_EQ(c.kind, s.kind) << s.why;
            }
            EXPECT_EQ(c.hold, s.hold) << s.why;
        }
    }
};

using GroundOutChoices = DecisionTable;

TEST_F(GroundOutDecisions, WithTheBasesEmptyOnlyOneGrounderInAThousandToAFielderBehindThePitcherDeflects)
{
    for (int fielder = 1; fielder <= 9; ++fielder) {
        // 1 is the deflection itself, 2 the nearest miss, and TOP the upper end of a draw that is
        // not capped at 1000.
        for (const int32_t draw : {DRAW_ONE, raw_draw(2, 1000), TOP}) {
            TearDown();
            SetUp();
            game->fielder_position = fielder;
            // The empty bases are tested before the outs, so even with two out the variant can be
            // 4; the two-out rule would give 1 whatever the draw.
            game->outs = 2;
            script({draw});
            const GROUND_OUT_CHOICE c = choose_ground_out_play(*game);
            EXPECT_EQ(c.play, GROUND_OUT_AT_FIRST);
            // The fielder must be numbered above the first baseman (3), so 4 is the lowest that
            // can give the deflection. For 1 to 3 a draw of one still gives variant 1.
            EXPECT_EQ(c.kind, draw == DRAW_ONE && fielder >= 4 ? 4 : 1) << fielder << " " << draw;
        }
    }
}

TEST_F(GroundOutChoices, WithTwoOutTheEasiestOutIsTaken)
{
    const int32_t one = DRAW_ONE, two = raw_draw(2, 3);
    // Difficulty 4 is what keeps a middle infielder with a ball in sector 5 from taking the bag
    // himself, which needs less than 4. The shortstop then skips the 1-in-3 rule, since that needs
    // 3 or less, and reaches the sector 5 rule, where a draw of 2 means the throw (14). The second
    // baseman drawn in uses his draw before the depth is looked at: 2 passes, depth 1 fails, and
    // the out is at first.
    check({
        {"runner going: out at first",
         "1", "1", 2, 6, 5, 2, 2, 0, 1, {}, GROUND_OUT_AT_FIRST, 1, false},
        {"nobody on first",
         "23", "", 2, 6, 5, 2, 2, 0, 1, {}, GROUND_OUT_AT_FIRST, 1, false},
        {"first baseman's ball",
         "1", "", 2, 3, 5, 2, 2, 0, 1, {}, GROUND_OUT_AT_FIRST, 1, false},
        {"shifted third baseman at second",
         "1", "", 2, 5, 5, 2, 1, 0, 8, {}, GROUND_OUT_FORCE, 12, false},
        {"shortstop at the bag",
         "1", "", 2, 6, 5, 2, 1, 3, 1, {}, GROUND_OUT_FORCE, 13, false},
        {"second baseman at the bag",
         "1", "", 2, 4, 5, 2, 1, 0, 1, {}, GROUND_OUT_FORCE, 11, false},
        {"hard ball in the hole to third",
         "1", "", 2, 5, 3, 2, 2, 0, 1, {}, GROUND_OUT_FORCE, 14, false},
        {"soft ball in the hole to third",
         "1", "", 2, 5, 3, 2, 1, 0, 1, {}, GROUND_OUT_AT_FIRST, 1, false},
        {"shortstop throws on a 1 in 3",
         "1", "", 2, 6, 4, 2, 1, 3, 1, {one}, GROUND_OUT_FORCE, 14, false},
        {"shortstop otherwise to first",
         "1", "", 2, 6, 4, 2, 1, 3, 1, {two}, GROUND_OUT_AT_FIRST, 1, false},
        {"shortstop up the middle, hardest play",
         "1", "", 2, 6, 5, 2, 1, 4, 1, {two}, GROUND_OUT_FORCE, 14, false},
        {"second baseman up the middle, hardest play",
         "1", "", 2, 4, 5, 2, 1, 4, 1, {two}, GROUND_OUT_FORCE, 15, false},
        {"second baseman up the middle, 1 in 3",
         "1", "", 2, 4, 5, 2, 1, 4, 1, {one}, GROUND_OUT_AT_FIRST, 1, false},
        {"second baseman drawn in",
         "1", "", 2, 4, 5, 1, 1, 0, 1, {two}, GROUND_OUT_AT_FIRST, 1, false},
    });
}

TEST_F(GroundOutChoices, TheRunnerOnThirdRunsOrHolds)
{
    const int32_t one = DRAW_ONE;
    // The order of the rules shows in the loaded rows: with the infield in, a runner who stays
    // gives the double play home to first, and one who goes gives the play at the plate. Where
    // third alone is occupied, the single draw belongs to the deflection at first. The pitcher's
    // ball that draws a one still has kind 1, because he is not numbered above the first baseman.
    // With first and third, a wide ball of difficulty 0 would hold a lone runner on third but does
    // not hold this one.
    check({
        {"loaded, infield in, holding: home to first",
         "123", "", 1, 6, 5, 2, 1, 0, 2, {}, GROUND_OUT_DOUBLE_PLAY, 17, false},
        {"loaded, pitcher's ball: home to first",
         "123", "", 0, 1, 5, 2, 1, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 17, false},
        {"loaded, runner going, infield in: home",
         "123", "3", 1, 6, 5, 2, 1, 0, 2, {}, GROUND_OUT_AT_HOME, 0, false},
        {"runner going, pitcher's ball: home",
         "3", "3", 0, 1, 5, 2, 1, 0, 1, {}, GROUND_OUT_AT_HOME, 0, false},
        {"third only, pitcher's ball: holds",
         "3", "", 0, 1, 5, 2, 1, 0, 1, {TOP}, GROUND_OUT_NO_FORCE, 1, true},
        {"third only, down the line: holds",
         "3", "", 0, 6, 2, 2, 1, 2, 1, {TOP}, GROUND_OUT_NO_FORCE, 1, true},
        {"third only, catcher's ball: holds",
         "3", "", 0, 2, 5, 0, 1, 0, 1, {TOP}, GROUND_OUT_NO_FORCE, 1, true},
        {"third only, up the middle: runs",
         "3", "", 0, 6, 5, 2, 1, 0, 1, {TOP}, GROUND_OUT_NO_FORCE, 1, false},
        {"third only, pitcher's ball deflects: holds",
         "3", "", 1, 1, 5, 2, 1, 0, 1, {one}, GROUND_OUT_NO_FORCE, 1, true},
        {"first and third: the ball is not judged",
         "13", "", 0, 6, 1, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 18, false},
        {"first and third, pitcher's ball: holds",
         "13", "", 0, 1, 5, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 18, true},
    });
}

TEST_F(GroundOutChoices, TheCatchersBallAndASlowRunnerOnASoftBallHold)
{
    // The catcher's ball holds the runner; a runner below 150 speed holds
    // on a soft ball wide of the middle when the play is hard.
    struct CASE {
        int fielder, sector, hardness, difficulty;
        uint8_t speed;
        bool hold;
    };
    // Sector 1 at difficulty 3 gets past the rule that holds on wide balls of difficulty 2 or
    // less, leaving speed to decide: 149 holds, 150 runs. A medium ball, or one in sector 5, lets
    // even a runner of 100 go. The last case, sector 8 at difficulty 2, holds a runner of 200
    // because speed is not consulted there.
    const CASE cases[] = {
        {2, 5, 1, 0, 200, true},  {6, 1, 0, 3, 149, true},  {6, 1, 0, 3, 150, false},
        {6, 1, 1, 3, 100, false}, {6, 5, 0, 3, 100, false}, {6, 8, 2, 2, 200, true},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        set_running(&on_third, c.speed, 100);
        game->runner[2] = &on_third;
        game->fielder_position = c.fielder;
        game->infield_sector = c.sector;
        game->ball_hardness = c.hardness;
        game->fielding_difficulty = c.difficulty;
        script({TOP});
        const GROUND_OUT_CHOICE choice = choose_ground_out_play(*game);
        EXPECT_EQ(choice.play, GROUND_OUT_NO_FORCE) << c.fielder << " " << c.sector;
        EXPECT_EQ(choice.hold, c.hold) << c.fielder << " " << c.sector << " speed " << int(c.speed);
    }
}

TEST_F(GroundOutDecisions, TiedLateInTheBottomHalfTheBallGoesHome)
{
    scheduled->innings = 9;
    game->batting_side = 1;
    game->fielding_side = 0;
    game->runner[2] = &on_third;
    game->fielder_position = 6;
    // The runner is not going and the bases are not loaded, so the early play-at-the-plate rule
    // does not apply; the later tied-game test sends the ball home. No draw is made on the way,
    // hence no script.
    EXPECT_EQ(choose_ground_out_play(*game).play, GROUND_OUT_AT_HOME);
    // One run up it is the ordinary grounder again.
    scheduled->runs[1] = 1;
    // Now the choice runs on to the out at first, which makes the deflection draw.
    script({TOP});
    EXPECT_EQ(choose_ground_out_play(*game).play, GROUND_OUT_NO_FORCE);
}

TEST_F(GroundOutChoices, WithNobodyOnFirstTheRunnerFromSecondIsRarelyPlayedAtThird)
{
    // The 1-in-200 draw is the last condition, so it is used up only when the others hold. The
    // second row therefore needs two draws, a 2 that misses the play at third and then TOP for the
    // out at first. The third baseman's ball and the drawn-in depth of 1 stop earlier, and their
    // one TOP goes straight to the out at first.
    check({
        {"fast runner, one in 200",
         "2", "", 0, 6, 3, 2, 1, 0, 1, {DRAW_ONE}, GROUND_OUT_AT_THIRD, 0, false},
        {"fast runner, otherwise",
         "2", "", 0, 6, 3, 2, 1, 0, 1, {raw_draw(2, 200), TOP}, GROUND_OUT_NO_FORCE, 1, false},
        {"third baseman's ball",
         "2", "", 0, 5, 3, 2, 1, 0, 1, {TOP}, GROUND_OUT_NO_FORCE, 1, false},
        {"drawn in",
         "2", "", 0, 6, 3, 1, 1, 0, 1, {TOP}, GROUND_OUT_NO_FORCE, 1, false},
    });
    // Blended exactly 100 is not enough.
    TearDown();
    SetUp();
    set_running(&on_second, 90, 120);
    game->runner[1] = &on_second;
    game->fielder_position = 6;
    game->infield_sector = 3;
    // The rating fails first, so the one meant to tempt the play at third is taken by the
    // deflection draw instead. The result is kind 4, which is why only the play is compared below.
    script({DRAW_ONE, TOP});
    EXPECT_EQ(choose_ground_out_play(*game).play, GROUND_OUT_NO_FORCE);
}

TEST_F(GroundOutChoices, TheDoublePlayIsGivenUpForTheOutAtFirst)
{
    const int32_t one = DRAW_ONE;
    // The give-up conditions are tried in order, and the draws depend on that. Difficulty 3 makes
    // one draw, out of 300, against the fielder's position rating; difficulty 4 draws out of 400
    // first and then out of 300, so the hardest play made needs two ones. The drawn-in row and the
    // second baseman's sector 7 row are settled before a draw. In the first row the earlier
    // conditions all pass, and only the closing test for a runner going gives the play up. The
    // catcher is exempt from the soft-ball rule.
    check({
        {"hit and run, hard ball to short, no difficulty",
         "1", "1", 0, 6, 5, 2, 2, 0, 1, {}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"runner going, medium ball",
         "1", "1", 0, 6, 5, 2, 1, 0, 1, {}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"runner going, catcher's ball",
         "1", "1", 0, 2, 5, 2, 2, 0, 1, {}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"soft ball to an infielder",
         "1", "", 0, 6, 5, 2, 0, 0, 1, {}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"hard play, drawn in",
         "1", "", 0, 6, 5, 1, 2, 3, 1, {}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"hardest play, the fielder not up to it",
         "1", "", 0, 6, 5, 2, 2, 4, 1, {TOP}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"second baseman to his right on a hard play",
         "1", "", 0, 4, 7, 2, 2, 3, 1, {}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"hard play, the fielder not up to it",
         "1", "", 0, 6, 5, 2, 2, 3, 1, {TOP}, GROUND_OUT_RUNNERS_MOVING, 1, false},
        {"hard play made",
         "1", "", 0, 6, 5, 2, 2, 3, 1, {one}, GROUND_OUT_DOUBLE_PLAY, 18, false},
        {"hardest play made",
         "1", "", 0, 6, 5, 2, 2, 4, 1, {one, one}, GROUND_OUT_DOUBLE_PLAY, 18, false},
        {"soft ball to the catcher",
         "1", "", 0, 2, 5, 2, 0, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 18, false},
    });
}

TEST_F(GroundOutChoices, TheDoublePlayKindFollowsTheBall)
{
    // Difficulty 0 keeps the rating draws out of these rows. The rundown (24) draws only with a
    // single runner on, so the row with two on has no draw. Kind 21 asks for sector 9 and a depth
    // of exactly 2, and depth 3 falls back to 20. The third baseman's row has one out because with
    // none the triple play would draw first.
    std::vector<SITUATION> cases = {
        {"second baseman to his left, 1 in 50",
         "1", "", 0, 4, 7, 2, 2, 0, 1, {DRAW_ONE}, GROUND_OUT_DOUBLE_PLAY, 24, false},
        {"second baseman to his left, otherwise",
         "1", "", 0, 4, 7, 2, 2, 0, 1, {raw_draw(2, 50)}, GROUND_OUT_DOUBLE_PLAY, 18, false},
        {"second baseman to his left, two on",
         "12", "", 0, 4, 7, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 18, false},
        {"first baseman at the line",
         "1", "", 0, 3, 9, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 21, false},
        {"first baseman at the line, deep",
         "1", "", 0, 3, 9, 3, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 20, false},
        {"first baseman off the line",
         "1", "", 0, 3, 7, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 20, false},
        {"third baseman at the line, one out",
         "12", "", 1, 5, 1, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 22, false},
        {"third baseman at the line, nobody on second",
         "1", "", 0, 5, 1, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 18, false},
        {"shortstop",
         "12", "", 0, 6, 4, 2, 2, 0, 1, {}, GROUND_OUT_DOUBLE_PLAY, 18, false},
    };
    check(cases);
}

TEST_F(GroundOutDecisions, TheThirdBasemanTriesTheTripleBelowHisTurnRating)
{
    // First and second, no out, grounder to third down the line at normal
    // depth: a draw 1..500 below his turn-the-double-play rating.
    for (const int32_t draw : {99, 100}) {
        TearDown();
        SetUp();
        game->get_player_at_position(5)->internal_fielding_ratings.turn_doubleplay = 100;
        game->runner[0] = &on_first;
        game->runner[1] = &on_second;
        game->fielder_position = 5;
        game->infield_sector = 1;
        game->ball_hardness = 2;
        // The comparison is strict: 99 is below the rating of 100 and tries the triple, while 100
        // is not and becomes the double play begun at third. The depth comes from the fixture and
        // must be at least 2 to reach this branch.
        script({raw_draw(draw, 500)});
        const GROUND_OUT_CHOICE c = choose_ground_out_play(*game);
        if (draw < 100) {
            EXPECT_EQ(c.play, GROUND_OUT_TRIPLE_PLAY);
        } else {
            EXPECT_EQ(c.play, GROUND_OUT_DOUBLE_PLAY);
            EXPECT_EQ(c.kind, 22);
        }
    }
}

// ---- The whole grounder, played out.

TEST_F(GroundOutPlays, TheRunnerOnThirdHoldsOnTheBallToThePitcher)
{
    game->runner[2] = &on_third;
    game->fielder_position = 1;
    game->outs = 1;
    // The first draw settles the deflection at first; the others are left for the playing of the
    // out.
    script({TOP, ANY, ANY, ANY});
    game->play_ground_out();
    EXPECT_EQ(game->outs, 2);
    EXPECT_EQ(game->runner[2], &on_third);
    EXPECT_EQ(game->scored_runner_count, 0);
    EXPECT_EQ(putouts(3), 1);
    EXPECT_EQ(assists(1), 1);
    EXPECT_EQ(game->plate_appearance_record.result, RESULT_GROUND_OUT);
}

TEST_F(GroundOutPlays, OnTheHitAndRunTheBatterIsOutAndTheRunnersMoveUp)
{
    game->runner[0] = &on_first;
    game->runner_going[0] = 1;
    game->fielder_position = 6;
    game->ball_hardness = 2;
    // With the runner from first going, the double-play rules reach their answer without a draw of
    // their own, so these serve the playing of the out.
    script({ANY, ANY, ANY});
    game->play_ground_out();
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(game->runner[0], nullptr);
    EXPECT_EQ(game->runner[1], &on_first);
    EXPECT_EQ(assists(6), 1);
    EXPECT_EQ(putouts(3), 1);
}

TEST_F(GroundOutPlays, AHoldingRunnerOnThirdStaysWhileTheOthersMove)
{
    // First and third, one out, the pitcher's ball given up as a double
    // play (the runner on first going): only the runner on first moves.
    for (const bool hold : {true, false}) {
        TearDown();
        SetUp();
        game->runner[0] = &on_first;
        game->runner[2] = &on_third;
        game->runner_going[0] = 1;
        // The fielder alone switches the hold: a ball to the pitcher (1) keeps the runner on
        // third, one to the shortstop (6) does not. The double play is given up in both cases
        // because the runner on first is going.
        game->fielder_position = hold ? 1 : 6;
        game->outs = 1;
        script({ANY, ANY, ANY});
        game->play_ground_out();
        EXPECT_EQ(game->outs, 2) << hold;
        EXPECT_EQ(game->runner[1], &on_first) << hold;
        // When he does not hold, the runners are moved from third backwards, so the man on third
        // scores before the one from first advances.
        EXPECT_EQ(game->runner[2], hold ? &on_third : nullptr) << hold;
        EXPECT_EQ(game->scored_runner_count, hold ? 0 : 1) << hold;
    }
}

TEST_F(GroundOutPlays, WithTwoOutARunnerGoingMakesNoDifferenceButTheOutAtFirst)
{
    game->runner[0] = &on_first;
    game->runner[1] = &on_second;
    game->runner_going[0] = 1;
    game->fielder_position = 6;
    game->outs = 2;
    script({ANY, ANY, ANY});
    game->play_ground_out();
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(putouts(3), 1);
    EXPECT_EQ(putouts(4) + putouts(6), 0);
    // The two-out rule returns the out at first as soon as it sees the runner going, so the force
    // and double-play branches are not reached.
    EXPECT_EQ(line(6).dp + line(4).dp + line(3).dp, 0);
}

TEST_F(GroundOutPlays, AfterThePlayAtThePlateTheOthersMoveAndTheBatterTakesFirst)
{
    // First and third, one out, the runner on third going, infield in:
    // thrown out at the plate (the top draw), the runner from first to
    // second and the batter to first.
    game->runner[0] = &on_first;
    game->runner[2] = &on_third;
    game->runner_going[2] = 1;
    game->infield_positioning = 2;
    game->fielder_position = 6;
    game->outs = 1;
    script({ANY, ANY, ANY, TOP});
    game->play_ground_out();
    EXPECT_EQ(game->outs, 2);
    EXPECT_EQ(game->scored_runner_count, 0);
    // The runner from first is moved before the batter is placed, which leaves the base free.
    // Placing the batter first would have him standing where the other runner still is.
    EXPECT_EQ(game->runner[0], game->batter);
    EXPECT_EQ(game->runner[1], &on_first);
    EXPECT_EQ(game->runner[2], nullptr);
    EXPECT_EQ(putouts(2), 1);
}

TEST_F(GroundOutPlays, TheForceAtSecondEndsTheInningWithTwoOut)
{
    game->runner[0] = &on_first;
    game->fielder_position = 6;
    game->outs = 2;
    script({ANY});
    game->play_ground_out();
    EXPECT_EQ(game->outs, 3);
    EXPECT_EQ(putouts(6), 1);
    EXPECT_EQ(putouts(3), 0);
    // The batter is put on first only while there are fewer than three out, so the force that ends
    // the inning leaves the base empty.
    EXPECT_EQ(game->runner[0], nullptr);
}

TEST_F(GroundOutPlays, WithNobodyOnFirstTheRunnerOnSecondGoesByTheBall)
{
    // After the out at first (the runner on third, if any, scores first):
    // right side always, a hard ball at the middle never, a quick runner
    // at the middle yes, the left side only on a soft ball away from the
    // pitcher.
    struct CASE {
        int sector, hardness, fielder;
        uint8_t speed;
        bool third;
        bool moves;
    };
    // At sector 4 the blended rating must exceed 120: 130 goes on a medium ball and 120 stays.
    // Even 200 stays on a hard one, and 100 goes on a soft one through the general rule. The last
    // case also checks the order, because the runner on second may move only once third has been
    // cleared.
    const CASE cases[] = {
        {6, 2, 4, 50, false, true},  {4, 2, 6, 200, false, false}, {4, 1, 6, 130, false, true},
        {4, 1, 6, 120, false, false}, {4, 0, 6, 100, false, true},  {2, 0, 6, 200, false, true},
        {2, 1, 6, 200, false, false}, {2, 0, 1, 200, false, false}, {6, 1, 4, 50, true, true},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        // Both ratings get the same number, so the blend is that number however the two are
        // weighted.
        set_running(&on_second, c.speed, c.speed);
        set_running(&on_third, 200, 200);
        game->runner[1] = &on_second;
        if (c.third)
            game->runner[2] = &on_third;
        game->infield_sector = c.sector;
        game->ball_hardness = c.hardness;
        game->fielder_position = c.fielder;
        // None of these balls is in sector 3, so the play at third never draws and TOP goes to the
        // deflection.
        script({TOP, ANY, ANY, ANY});
        game->play_ground_out();
        EXPECT_EQ(game->outs, 1);
        EXPECT_EQ(game->scored_runner_count, c.third ? 1 : 0);
        EXPECT_EQ(game->runner[2], c.moves ? &on_second : nullptr) << c.sector << " " << c.hardness << " " << c.fielder;
        EXPECT_EQ(game->runner[1], c.moves ? nullptr : &on_second) << c.sector << " " << c.hardness;
    }
}

TEST_F(GroundOutPlays, AnErrorOnTheOutMovesTheRunnersOnceAndAddsNothing)
{
    allow_errors();
    game->force_error = 1;
    game->runner[1] = &on_second;
    game->runner[2] = &on_third;
    game->fielder_position = 6;
    game->infield_sector = 6;
    script({TOP, ANY});
    game->play_ground_out();
    EXPECT_EQ(game->error_on_play, 1);
    EXPECT_EQ(game->outs, 0);
    // The error has already moved the runners, so play_ground_out returns before its own advances.
    // Without that return the runner now on third would be sent on as well.
    EXPECT_EQ(game->scored_runner_count, 1);
    EXPECT_EQ(game->runner[2], &on_second);
    EXPECT_EQ(game->runner[0], game->batter);
}

TEST_F(GroundOutPlays, ADoublePlayAttemptAlwaysEndsInAnOutOrAnError)
{
    struct CASE {
        bool second;
        int fielder;
    };
    for (const CASE& c : {CASE{false, 6}, CASE{false, 3}, CASE{true, 4}}) {
        TearDown();
        SetUp();
        game->runner[0] = &on_first;
        game->runner[1] = c.second ? &on_second : nullptr;
        game->fielder_position = c.fielder;
        game->ball_hardness = 2;
        game->play_ground_out();
        // Which of the two happens is left open because no draws are scripted here. If an attempt
        // changes neither the outs nor the error flag, play_ground_out falls back on the out at
        // first.
        EXPECT_TRUE(game->outs >= 1 || game->error_on_play) << c.fielder;
    }
}

TEST_F(GroundOutPlays, AGrounderWithoutAKnownFielderIsStillOneOut)
{
    // A damaged play (no fielder, or a number past the field): the throw
    // is nobody's, the first baseman still takes it for the out.
    for (const int fielder : {0, -1, 12}) {
        for (const int16_t outs : {0, 2}) {
            TearDown();
            SetUp();
            game->fielder_position = fielder;
            game->outs = outs;
            // The two values of outs take different routes to the same play: none out goes through
            // the empty-bases rule, and two out with a man on first goes through the two-out rule,
            // which turns away a fielder who is not at second, third or short.
            game->runner[0] = outs == 2 ? &on_first : nullptr;
            game->play_ground_out();
            EXPECT_EQ(game->outs, outs + 1) << fielder;
            EXPECT_EQ(total_assists(), 0) << fielder;
            EXPECT_EQ(putouts(3), 1) << fielder;
        }
    }
}

}  // namespace
