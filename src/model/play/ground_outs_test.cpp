/*
 * Plays the ground-ball outs against scripted draws and checks the outs, runners, fielding credits
 * and season statistics they leave. A script hands out its draws in the order the play asks for
 * them, so each list mirrors the sequence of checks in the play; a check added, dropped or moved
 * shifts the later draws. The chance tests work out the threshold from the fielder's actual rating
 * and then draw on either side of it. Table rows start from a rebuilt fixture, because credits and
 * statistics add up within one game.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/play/ground_out_test_support.h"

namespace {

using GroundOutOperations = GroundOutTest;

TEST_F(GroundOutOperations, TheOutAtFirstIsCreditedByWhoFieldedTheBallAndWhoCovered)
{
    // The first baseman's eight-way draw (only at normal depth) comes
    // first; each error check then draws once.
    struct CASE {
        const char* why;
        int fielder, sector, depth, difficulty;
        // Feeds the eight-way draw just in the two rows with the first baseman at sector 9 and
        // depth 2; in the others the first error check takes it. TOP comes out as 9 there, which
        // is not 1, so he keeps the ball.
        int32_t first_draw;
        int assisted, caught;  // assist and putout; 0 none
    };
    const CASE cases[] = {
        {"shortstop throws", 6, 4, 2, 0, ANY, 6, 3},
        {"catcher throws", 2, 5, 0, 0, ANY, 2, 3},
        {"first baseman toward second: pitcher covers", 3, 7, 1, 0, ANY, 3, 1},
        {"first baseman deep: pitcher covers", 3, 9, 3, 0, ANY, 3, 1},
        {"first baseman at the bag, eight-way draw 1", 3, 9, 2, 0, DRAW_ONE, 3, 1},
        {"first baseman at the bag, top of the uncapped draw", 3, 9, 2, 0, TOP, 0, 3},
        {"first baseman near the bag, shallow", 3, 8, 1, 0, ANY, 0, 3},
        {"first baseman near the bag, hardest play", 3, 8, 1, 4, ANY, 3, 1},
    };
    for (const CASE& c : cases) {
        // The pair stays balanced with the calls the test framework makes itself. SetUp alone
        // would save the error percentages it had already set to 0, and the real ones would be
        // lost to later tests.
        TearDown();
        SetUp();
        game->fielder_position = c.fielder;
        game->infield_sector = c.sector;
        game->infield_depth = c.depth;
        game->fielding_difficulty = c.difficulty;
        game->outs = 1;
        script({c.first_draw, ANY, ANY, ANY});
        game->ground_out(1);
        EXPECT_EQ(game->outs, 2) << c.why;
        EXPECT_EQ(total_assists(), c.assisted ? 1 : 0) << c.why;
        // An unassisted putout leaves second_fielder as it was, so it is compared only after a
        // throw.
        if (c.assisted) {
            EXPECT_EQ(assists(c.assisted), 1) << c.why;
            EXPECT_EQ(game->second_fielder, c.caught) << c.why;
        }
        EXPECT_EQ(putouts(c.caught), 1) << c.why;
        EXPECT_EQ(game->runner[0], nullptr) << c.why;
        EXPECT_EQ(batter_at_bats(), 1) << c.why;
        EXPECT_EQ(pitcher_ground_balls(), 1) << c.why;
    }
}

TEST_F(GroundOutOperations, OffThePitcherToAFielderNobodyErrsAndBothGetAnAssist)
{
    // The fixture turned the error frequencies down to 0, which would hide a check made by
    // mistake; with them restored and force_error set, one would show.
    allow_errors();
    game->force_error = 1;  // any error check made would err
    game->fielder_position = 6;
    // Sector and hardness start away from the 5 and 2 that variant 4 writes, so the expectations
    // below prove that the ball's path was rewritten.
    game->infield_sector = 2;
    game->ball_hardness = 0;
    game->ground_out(4);
    EXPECT_EQ(game->error_on_play, 0);
    EXPECT_EQ(game->outs, 1);
    EXPECT_EQ(assists(1), 1);
    EXPECT_EQ(assists(6), 1);
    EXPECT_EQ(putouts(3), 1);
    EXPECT_EQ(game->infield_sector, 5);
    EXPECT_EQ(game->ball_hardness, 2);
    EXPECT_EQ(game->ball_location, 3);
    EXPECT_EQ(game->infielder_passed, 1);
    EXPECT_EQ(pitcher_ground_balls(), 1);
}

TEST_F(GroundOutOperations, AnErrorEndsTheOutWithItsOwnStatistics)
{
    // The fielder boots it: the batter is safe, nobody is out and the
    // error's statistics are the play's only ones (no ground ball).
    struct CASE {
        const char* why;
        int kind;  // 0 the out at first, else the force
    };
    // Kind 14 lies outside 11 to 13 and is not 15, so force_play takes it as a throw to the second
    // baseman. Both rows therefore begin with the shortstop's fielding check, which is where the
    // forced error falls.
    for (const CASE& c : {CASE{"out at first", 0}, CASE{"force at second", 14}}) {
        TearDown();
        SetUp();
        allow_errors();
        game->force_error = 1;
        game->fielder_position = 6;
        game->runner[0] = &on_first;
        script({ANY, ANY, ANY});
        if (c.kind)
            game->force_play(c.kind);
        else
            game->ground_out(1);
        EXPECT_EQ(game->error_on_play, 1) << c.why;
        EXPECT_EQ(game->outs, 0) << c.why;
        EXPECT_EQ(putouts(3) + putouts(4), 0) << c.why;
        // The error has already put the batter on first and moved the runner to second. Had
        // force_play gone on, it would have cleared first and taken the batter off.
        EXPECT_EQ(game->runner[0], game->batter) << c.why;
        EXPECT_EQ(game->runner[1], &on_first) << c.why;
        EXPECT_EQ(line(6).e, 1) << c.why;
        // This at bat was counted by the error. The early return skips record_play_statistics,
        // which would have counted a second one.
        EXPECT_EQ(batter_at_bats(), 1) << c.why;
        EXPECT_EQ(pitcher_ground_balls(), 0) << c.why;
    }
}

TEST_F(GroundOutOperations, TheForcedRunnerLeavesFirstWhoeverMakesTheOut)
{
    struct CASE {
        int kind, fielder;
        int assisted, caught;
    };
    // Kinds 11 to 13 are putouts by the man who fielded the ball and need the fielding check
    // alone; 14 and 15 throw to second and run three checks.
    const CASE cases[] = {
        {11, 4, 0, 4}, {12, 5, 0, 5}, {13, 6, 0, 6}, {14, 6, 6, 4}, {15, 4, 4, 6},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        game->fielder_position = c.fielder;
        game->outs = 1;
        game->runner[0] = &on_first;
        game->runner[2] = &on_third;
        script({ANY, ANY, ANY});
        game->force_play(c.kind);
        EXPECT_EQ(game->outs, 2) << c.kind;
        // Empty, not the batter: force_play clears the bag and does not place him there.
        EXPECT_EQ(game->runner[0], nullptr) << c.kind;
        EXPECT_EQ(game->runner[2], &on_third) << c.kind;
        EXPECT_EQ(putouts(c.caught), 1) << c.kind;
        EXPECT_EQ(total_assists(), c.assisted ? 1 : 0) << c.kind;
        if (c.assisted) {
            EXPECT_EQ(assists(c.assisted), 1) << c.kind;
        }
        EXPECT_EQ(pitcher_ground_balls(), 1) << c.kind;
    }
}

TEST_F(GroundOutOperations, TheRunnerFromSecondIsSafeAtThirdBelowHisChance)
{
    // Chance = 2 x his blended running rating + 200 - the fielder's rating.
    for (const bool with_first : {false, true}) {
        for (const bool safe : {true, false}) {
            TearDown();
            SetUp();
            set_running(&on_second, 90, 120);  // blended 100
            game->runner[1] = &on_second;
            if (with_first)
                game->runner[0] = &on_first;
            game->fielder_position = 6;
            // 2 x 100 + 200 gives the 400. With a rating of 150 the chance would be 250: a draw of
            // 249 is safe and 250 is out, as the comparison is strict.
            const int32_t chance = 400 - game->get_player_at_position(6)->calc_position_rating(false, true, 6);
            // Both draws must exist within 1 to 1000: chance - 1 for the safe case and chance
            // itself for the out.
            ASSERT_GT(chance, 1);
            ASSERT_LE(chance, 1000);
            script({ANY, ANY, ANY, raw_draw(safe ? chance - 1 : chance, 1000)});
            game->play_at_third();
            EXPECT_EQ(game->second_fielder, 5);
            EXPECT_EQ(game->runner[0], game->batter);
            // Second is vacated before the batter is placed, whether the lead runner advances or
            // is out, so a man on first can move up and leave his base to the batter.
            EXPECT_EQ(game->runner[1], with_first ? &on_first : nullptr);
            EXPECT_EQ(game->runner[2], safe ? &on_second : nullptr);
            EXPECT_EQ(game->outs, safe ? 0 : 1);
            EXPECT_EQ(putouts(5), safe ? 0 : 1);
            EXPECT_EQ(assists(6), safe ? 0 : 1);
            // Counted on the safe play too, since the statistics are recorded after both branches.
            EXPECT_EQ(pitcher_ground_balls(), 1);
        }
    }
}

TEST_F(GroundOutOperations, ThePlayAtThePlateByTheFourChances)
{
    // R = the runner's blended running rating (150 here), F = the fielder's
    // position rating; the runner scores when the draw 1..1000 is below
    // the chance r x R - f x F + add.
    struct CASE {
        const char* why;
        bool loaded;
        int positioning, fielder;
        bool going;
        int hardness;
        // add folds the base figure and the adjustments into one number: the medium force with the
        // runner going is 200 - 100 + 400 = 500, the hard tag play 500 - 300 = 200.
        int r, f, add;
    };
    // With the infield in, or the pitcher or catcher fielding, hardness is ignored and a holding
    // runner's rating does not count. His chance is a flat 0 on the force and 10 on the tag, where
    // a draw of 9 scores and 10 does not.
    const CASE cases[] = {
        {"force, infield in, going", true, 2, 6, true, 1, 1, 1, 0},
        {"force, infield in, holding", true, 2, 6, false, 1, 0, 0, 0},
        {"force, pitcher's ball, holding", true, 1, 1, false, 0, 0, 0, 0},
        {"force, soft", true, 1, 6, false, 0, 2, 1, 200},
        {"force, medium, going", true, 1, 5, true, 1, 2, 1, 500},
        {"force, hard", true, 1, 4, false, 2, 2, 1, 50},
        {"tag, infield in, going", false, 2, 6, true, 1, 1, 1, 100},
        {"tag, catcher's ball, holding", false, 1, 2, false, 1, 0, 0, 10},
        {"tag, soft", false, 1, 6, false, 0, 2, 1, 500},
        {"tag, medium, going", false, 1, 5, true, 1, 2, 1, 850},
        {"tag, hard", false, 1, 5, false, 2, 2, 1, 200},
    };
    for (const CASE& c : cases) {
        // Where the chance lies outside 2 to 1000, both passes use the same clamped draw and
        // expect the same result.
        for (const bool just_below : {true, false}) {
            TearDown();
            SetUp();
            set_running(&on_third, 150, 150);
            game->runner[2] = &on_third;
            if (c.loaded) {
                game->runner[0] = &on_first;
                game->runner[1] = &on_second;
            }
            game->runner_going[2] = c.going ? 1 : 0;
            game->infield_positioning = c.positioning;
            game->fielder_position = c.fielder;
            game->ball_hardness = c.hardness;
            game->fielding_difficulty = 3;  // no fielding error check: one draw less
            game->outs = 1;
            const int32_t rating =
                game->get_player_at_position(c.fielder)->calc_position_rating(false, true, c.fielder);
            const int32_t chance = c.r * 150 - c.f * rating + c.add;
            // Below 2 no draw is below it; above 1000 every draw is.
            const int32_t d = chance < 2 ? 1 : chance > 1000 ? 1000 : just_below ? chance - 1 : chance;
            const bool scores = d < chance;
            // The throwing check is made only with two or more runners on. Loaded bases thus draw
            // for the throw, the catch and the play; a lone runner on third skips the throw.
            if (c.loaded)
                script({ANY, ANY, raw_draw(d, 1000)});
            else
                script({ANY, raw_draw(d, 1000)});
            game->play_at_home();
            EXPECT_EQ(game->second_fielder, 2) << c.why;
            EXPECT_EQ(game->runner[2], nullptr) << c.why;
            EXPECT_EQ(game->scored_runner_count, scores ? 1 : 0) << c.why << " chance " << chance;
            EXPECT_EQ(game->outs, scores ? 1 : 2) << c.why;
            EXPECT_EQ(putouts(2), scores ? 0 : 1) << c.why;
            // A catcher who fields the ball makes the out himself: a putout and no assist.
            EXPECT_EQ(total_assists(), scores || c.fielder == 2 ? 0 : 1) << c.why;
            // The caller moves the others.
            EXPECT_EQ(game->runner[0], c.loaded ? &on_first : nullptr) << c.why;
            EXPECT_EQ(pitcher_ground_balls(), 1) << c.why;
        }
    }
}

TEST_F(GroundOutOperations, ADoublePlayTextJoinsLastNamesAndSeparatesDoublePlays)
{
    game->add_double_play_text(4, 6, 3);
    EXPECT_STREQ(game->double_play_text[1].c_str(), "Second-Short-First");
    // The separator depends on double_plays, which add_double_play_text reads but does not raise.
    // The count therefore goes up after the text of one double play and before that of the next.
    game->double_plays[1]++;
    // The 0 means no third man and is skipped without a dash.
    game->add_double_play_text(6, 3, 0);
    EXPECT_STREQ(game->double_play_text[1].c_str(), "Second-Short-First, Short-First");
    EXPECT_STREQ(game->double_play_text[0].c_str(), "");

    // The other side's first double play, with its third baseman gone:
    // his place keeps its "-" and no name.
    game->fielding_side = 0;
    game->batting_side = 1;
    // empty_position works on the side in the field, so the sides have to be swapped first.
    empty_position(5);
    game->get_player_at_position(4)->set_last_name(database, "Visitor");
    game->add_double_play_text(4, 5, 3);
    const std::string first_baseman = game->get_player_at_position(3)->get_last_name().c_str();
    EXPECT_EQ(std::string(game->double_play_text[0].c_str()), "Visitor--" + first_baseman);
    EXPECT_STREQ(game->double_play_text[1].c_str(), "Second-Short-First, Short-First");
}

TEST_F(GroundOutOperations, AnEmptyPositionIsNeitherCreditedNorRated)
{
    // After an ejection nobody could fill, the outs still count and nobody
    // absent is read.
    struct CASE {
        const char* why;
        int empty, fielder;
        // The lambdas capture nothing, which lets them be stored as plain function pointers.
        void (*play)(GAME&);
        int16_t outs_after;
    };
    const CASE cases[] = {
        {"nobody at first", 3, 6, [](GAME& g) { g.ground_out(1); }, 1},
        {"nobody at second on the force", 4, 6, [](GAME& g) { g.force_play(14); }, 1},
        {"the fielder himself gone, at third", 6, 6, [](GAME& g) { g.play_at_third(); }, 1},
        {"nobody catching at the plate", 2, 5, [](GAME& g) { g.play_at_home(); }, 1},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        // Zero running ratings keep the chances well under the top draw of 1000. At third, with
        // the fielder gone and rated 0, the chance is 2 x 0 + 200 - 0 = 200.
        set_running(&on_second, 0, 0);
        set_running(&on_third, 0, 0);
        game->runner[0] = &on_first;
        game->runner[1] = &on_second;
        game->runner[2] = &on_third;
        game->fielder_position = c.fielder;
        empty_position(c.empty);
        script({TOP, TOP, TOP, TOP});  // no error can happen; the top draw is an out
        c.play(*game);
        EXPECT_EQ(game->outs, c.outs_after) << c.why;
        EXPECT_EQ(game->error_on_play, 0) << c.why;
        // The position is still empty afterwards: the play copes with the gap and does not fill
        // it.
        EXPECT_EQ(game->get_player_at_position(c.empty), nullptr) << c.why;
    }
}

}  // namespace
