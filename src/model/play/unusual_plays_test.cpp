/*
 * Drives GAME::check_unusual_play with a scripted random stream and checks the outs, bases and
 * fielding credits that follow. A test puts the game in the state a play asks for, scripts the raw
 * draws in the order the play takes them, then makes the call. Reading the stream afterwards shows
 * whether the play drew anything, since one draw too many or too few shifts whatever is drawn
 * next. Where a loop needs a fresh game for each case, it reruns TearDown and SetUp itself.
 */
#include <gtest/gtest.h>

#include "model/play/handler_test_support.h"

namespace {

// The highest raw draw. As a coin flip it comes up tails, which is the safe branch of the rundown
// at second.
constexpr int32_t NEVER = DUVA_RAND_MAX;
constexpr int32_t HEADS = 0;

class UnusualPlays : public HandlerTest {
protected:
    // Makes the fielding record when the player has none yet, so a test can read a count before
    // the play and compare it afterwards.
    BASIC_FIELDING_STATS& fielding(int position)
    {
        PLAYER* player = game->get_player_at_position(position);
        EXPECT_NE(player, nullptr);
        if (!player->game_block.game_fielding_record)
            player->game_block.game_fielding_record = new BASIC_FIELDING_STATS;
        return *player->game_block.game_fielding_record;
    }

    // A value no play draws for itself follows the scripted draws: when it
    // comes next, nothing drew it away.
    static int32_t marker() { return raw_draw(42, 100); }
    // Takes a draw from the stream to find out, so it can be asked once per script.
    static bool marker_next() { return rand_1_to_n(100) == 42; }

    // The bases hold plain pointers to these. As fixture members they survive the TearDown and
    // SetUp inside a loop, and so do ratings set on them in an earlier pass.
    PLAYER on_first, on_second, on_third;
};

TEST_F(UnusualPlays, NoneHappensOnAPlayWhoseRunsAlreadyEndTheGame)
{
    struct CASE {
        int kind;
        int32_t draw, n;
    };
    // Each draw is the one its kind needs in order to happen, so bad luck cannot explain a
    // refusal.
    const CASE cases[] = {{0, 77, 1000}, {1, 1, 500}, {2, 1, 200}, {3, 1, 50}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        // Bottom of the ninth, tied, the winning run already across.
        scheduled->innings = 9;
        // At 3-3, the runner queued as scored below puts the side at bat ahead, though the score
        // itself does not show it yet.
        scheduled->runs[0] = scheduled->runs[1] = 3;
        game->batting_side = 1;
        game->fielding_side = 0;
        game->add_scored_runner(&on_third);
        game->runner[2] = game->batter;
        game->infield_sector = 9;
        game->infield_depth = 3;
        // Kind 3 asks for the center fielder (8) and kind 2 for the left fielder (7); kinds 0 and
        // 1 do not test the fielder.
        game->fielder_position = c.kind == 3 ? 8 : 7;
        game->ball_sector = 6;
        game->ball_type = 1;
        script({raw_draw(c.draw, c.n), HEADS, marker()});
        EXPECT_FALSE(game->check_unusual_play(c.kind)) << c.kind;
        EXPECT_EQ(game->outs, 0) << c.kind;
        EXPECT_EQ(rand_1_to_n(c.n), c.draw) << c.kind;  // not drawn
    }
}

TEST_F(UnusualPlays, TheBatterIsTaggedOutOnThirdOnlyOnSeventySeven)
{
    // Both neighbours of 77 and both ends of the range, so a comparison other than equality would
    // show.
    for (const int32_t draw : {1, 76, 77, 78, 1000}) {
        TearDown();
        SetUp();
        game->runner[2] = game->batter;
        // Position 5 is third base, which gets the putout. The count must be read before the play
        // adds to it.
        const int16_t putouts = fielding(5).po;
        script({raw_draw(draw, 1000)});
        const bool happened = game->check_unusual_play(0);
        EXPECT_EQ(happened, draw == 77) << draw;
        EXPECT_EQ(game->outs, draw == 77 ? 1 : 0) << draw;
        EXPECT_EQ(game->runner[2], draw == 77 ? nullptr : game->batter) << draw;
        EXPECT_EQ(fielding(5).po, putouts + (draw == 77 ? 1 : 0)) << draw;
    }
    // Nobody on third: nothing is drawn.
    game->runner[2] = nullptr;
    // The empty base is tested ahead of the draw, so 77 must still be the next number in the
    // stream.
    script({raw_draw(77, 1000), marker()});
    EXPECT_FALSE(game->check_unusual_play(0));
    EXPECT_EQ(rand_1_to_n(1000), 77);
}

TEST_F(UnusualPlays, TheBatterMissesFirstOnlyOnABallDownALine)
{
    struct CASE {
        int32_t infield_sector, depth, draw;
        bool happens;
    };
    const CASE cases[] = {
        {9, 2, 1, true}, {1, 4, 1, true}, {5, 2, 1, false}, {9, 1, 1, false}, {1, 2, 2, false},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        game->infield_sector = c.infield_sector;
        game->infield_depth = c.depth;
        game->outfielder_on_hit = 9;
        // Starts at a value other than 2, so the change made by the play can be seen.
        game->ball_hardness = 0;
        game->play_result = RESULT_GROUND_OUT;
        const int16_t assists = fielding(9).a;
        const int16_t putouts = fielding(3).po;
        script({raw_draw(c.draw, 500)});
        EXPECT_EQ(game->check_unusual_play(1), c.happens) << c.infield_sector << c.depth << c.draw;
        EXPECT_EQ(game->outs, c.happens ? 1 : 0);
        EXPECT_EQ(fielding(9).a, assists + (c.happens ? 1 : 0));
        EXPECT_EQ(fielding(3).po, putouts + (c.happens ? 1 : 0));
        if (c.happens) {
            // The play overwrites depth and hardness before its texts are made; the case that
            // starts at depth 2 shows the change to 4.
            EXPECT_EQ(game->infield_depth, 4);
            EXPECT_EQ(game->ball_hardness, 2);
            // Scored as a ground out: at bat, no hit.
            EXPECT_EQ(game->batting_increments.ab, 1);
            EXPECT_EQ(game->batting_increments.pa, 1);
            EXPECT_EQ(game->batting_increments.h, 0);
            EXPECT_EQ(game->pitching_increments.gb, 1);
        }
    }
}

TEST_F(UnusualPlays, ARundownAtSecondNeedsALinerToLeftWithTheBasesEmpty)
{
    // The field drawn tells whether the 1 in 200 draw is reached: the sector and the fielder are
    // tested before it, the bases and the ball type after it.
    struct CASE {
        const char* why;
        int32_t sector, fielder, type;
        bool runner_on;
        int32_t draw;
        bool drawn, happens;
    };
    // Checked in order: sector, fielder, the draw, empty bases, a liner.
    const CASE cases[] = {
        {"all met", 6, 7, 1, false, 1, true, true},
        {"sector 5", 5, 7, 1, false, 1, false, false},
        {"centre fielder", 6, 8, 1, false, 1, false, false},
        {"draw 2", 6, 7, 1, false, 2, true, false},
        {"a runner on", 6, 7, 1, true, 1, true, false},
        {"a fly ball", 6, 7, 2, false, 1, true, false},
        {"a ground ball", 6, 7, 0, false, 1, true, false},
    };
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        game->ball_sector = c.sector;
        game->fielder_position = c.fielder;
        game->ball_type = c.type;
        game->runner[2] = c.runner_on ? &on_third : nullptr;
        script({raw_draw(c.draw, 200), marker()});
        EXPECT_EQ(game->check_unusual_play(2), c.happens) << c.why;
        // Asked just for refusals: a rundown that happens takes the marker as its coin flip.
        if (!c.happens) {
            EXPECT_EQ(marker_next() ? 1 : 0, c.drawn ? 1 : 0) << c.why;
            EXPECT_EQ(game->runner[0], nullptr) << c.why;
        }
    }
}

TEST_F(UnusualPlays, TheRundownAtSecondIsAnOutOrTheSingleStands)
{
    for (const bool out : {true, false}) {
        TearDown();
        SetUp();
        game->ball_sector = 6;
        game->fielder_position = 7;
        game->ball_type = 1;
        const int16_t left_assists = fielding(7).a;
        const int16_t first_assists = fielding(3).a;
        const int16_t second_putouts = fielding(4).po;
        // The first draw starts the rundown, the second is the coin flip that decides it: heads is
        // the out, tails leaves the batter on first.
        script({raw_draw(1, 200), out ? HEADS : NEVER});
        ASSERT_TRUE(game->check_unusual_play(2)) << out;
        EXPECT_EQ(game->outs, out ? 1 : 0) << out;
        EXPECT_EQ(game->runner[0], out ? nullptr : game->batter) << out;
        // One out, one putout; each fielder who threw has one assist.
        EXPECT_EQ(fielding(7).a, left_assists + (out ? 1 : 0)) << out;
        EXPECT_EQ(fielding(3).a, first_assists + (out ? 1 : 0)) << out;
        EXPECT_EQ(fielding(4).po, second_putouts + (out ? 1 : 0)) << out;
    }
}

TEST_F(UnusualPlays, TheRunnerGoingToThirdIsWavedOnByTheBattersBaserunning)
{
    struct CASE {
        int32_t fielder, draw;
        bool happens, safe;
    };
    // The batter on first reads 150; the runner on second only 10.
    const CASE cases[] = {{8, 149, true, true}, {8, 150, true, false}, {7, 1, false, false}};
    for (const CASE& c : cases) {
        TearDown();
        SetUp();
        game->batter->internal_running_ratings.baserunning = 150;
        // Far below the batter's 150, so a play that read the runner's own rating would call him
        // out at 149 and fail the first case.
        on_second.internal_running_ratings.baserunning = 10;
        game->runner[0] = game->batter;
        game->runner[1] = &on_second;
        game->fielder_position = c.fielder;
        const int16_t shortstop_putouts = fielding(6).po;
        // The second draw must be strictly below the rating: 149 < 150 is safe, 150 is out. With
        // the left fielder neither number is drawn.
        script({raw_draw(1, 50), raw_draw(c.draw, 300)});
        EXPECT_EQ(game->check_unusual_play(3), c.happens) << c.fielder << c.draw;
        EXPECT_EQ(game->runner[0], game->batter);
        if (!c.happens) {
            EXPECT_EQ(game->runner[1], &on_second);
            continue;
        }
        // He leaves second either way, for third or for the dugout; the batter on first does not
        // move.
        EXPECT_EQ(game->runner[1], nullptr);
        EXPECT_EQ(game->runner[2], c.safe ? &on_second : nullptr) << c.draw;
        EXPECT_EQ(game->outs, c.safe ? 0 : 1) << c.draw;
        EXPECT_EQ(fielding(6).po, shortstop_putouts + (c.safe ? 0 : 1)) << c.draw;
    }
}

TEST_F(UnusualPlays, NoRundownWouldLoseARunnerOrHappenWithoutOne)
{
    // Third taken, or nobody on second: no place for the play.
    for (const bool third_taken : {true, false}) {
        TearDown();
        SetUp();
        game->runner[0] = game->batter;
        game->runner[1] = third_taken ? &on_second : nullptr;
        game->runner[2] = third_taken ? &on_third : nullptr;
        game->fielder_position = 8;
        // The first draw would start the play, so the refusal has to come from the bases. With
        // third taken, moving him up would overwrite the runner already there.
        script({raw_draw(1, 50), raw_draw(1, 300)});
        EXPECT_FALSE(game->check_unusual_play(3));
        EXPECT_EQ(game->runner[2], third_taken ? &on_third : nullptr);
        EXPECT_EQ(game->runner[1], third_taken ? &on_second : nullptr);
    }
}

TEST_F(UnusualPlays, AnUnknownKindNeverHappens)
{
    game->runner[2] = game->batter;
    // -1 and 4 lie just outside the valid kinds 0 to 3 and fall to the default branch, which draws
    // nothing.
    for (const int kind : {-1, 4, 100}) {
        script({raw_draw(1, 50), marker()});
        EXPECT_FALSE(game->check_unusual_play(kind)) << kind;
        EXPECT_EQ(rand_1_to_n(50), 1) << kind;
        // The marker is still unread, so the script is dropped before the next kind sets its own.
        set_random_script(nullptr, 0);
    }
}

}  // namespace
