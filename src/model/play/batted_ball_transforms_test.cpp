/*
 * Checks the location tables and the GAME methods that use them, mostly by running rows of inputs
 * against expected squares, depths and difficulties. Random results are made exact by scripting
 * the generator: raw_for finds a raw value that produces a wanted roll, and set_random_script
 * queues it. A marker value in the script then shows how many numbers a call consumed. The tests
 * share one fixture layout, and their loops reuse a single GAME, so each row sets the fields its
 * call reads.
 */
#include <gtest/gtest.h>

#include "model/game/game.h"
#include "model/play/hit_locations.h"
#include "model/play/play_codes.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

// Searches upward for the smallest raw value that scales to d on a roll of 1 to n, so a roll of 1
// is found at raw 0. The result is -1 when no raw value fits.
int32_t raw_for(int32_t d, int32_t n)
{
    for (int32_t r = 0; r <= DUVA_RAND_MAX; r++)
        if (1 + static_cast<int32_t>(static_cast<double>(r) / DUVA_RAND_MAX * n) == d)
            return r;
    return -1;
}

// Queued where the next unused number should be: if duva_rand returns it afterwards, the code
// under test drew nothing beyond what the script allowed for.
constexpr int32_t SENTINEL = 31337;

class BattedBallTransforms : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seed makes any draw that is not scripted repeatable from run to run.
        duva_srand(777);
        game.auto_play = 1;
        game.batter = &hitter;
    }
    // The script is set outside the fixture object, so it is cleared here to keep it from reaching
    // the next test.
    void TearDown() override { set_random_script(nullptr, 0); }
    // The depth with the drawn squares given their roll(4).
    int32_t depth_of(int32_t location, int32_t roll)
    {
        const int32_t raw = raw_for(roll, 4);
        set_random_script(&raw, 1);
        game.ball_location = location;
        const int32_t depth = game.ball_depth_from_location();
        // A square of fixed depth leaves the scripted number unused; clearing it stops a later
        // draw from picking it up.
        set_random_script(nullptr, 0);
        return depth;
    }
    // The game keeps a pointer to hitter, so hitter is declared first and is destroyed after the
    // game.
    PLAYER hitter;
    GAME game;
};

TEST_F(BattedBallTransforms, MirrorIsItsOwnInverse)
{
    for (int32_t l = 0; l <= HIT_LOCATION_LAST_FIELD; l++) {
        SCOPED_TRACE(l);
        const int32_t m = mirror_location(l);
        ASSERT_GE(m, 0);
        ASSERT_LE(m, HIT_LOCATION_LAST_FIELD);
        EXPECT_EQ(mirror_location(m), l);
        // The plate's squares stay; every other square changes side.
        EXPECT_EQ(m == l, l <= 11);
    }
    // These are the first and last squares of each swapped run. The inverse check alone would also
    // accept a map that paired the wrong squares.
    const int32_t pairs[][2] = {{12, 28}, {27, 43}, {44, 57}, {47, 60}, {48, 69}, {56, 77}, {61, 65}, {64, 68}};
    for (const auto& p : pairs)
        EXPECT_EQ(mirror_location(p[0]), p[1]);
    // Here -1 and 78 lie just outside the two ends of the field.
    for (int32_t l : {-1, 78, 86, 90})
        EXPECT_EQ(mirror_location(l), 38);
}

TEST_F(BattedBallTransforms, DepthOfEverySquare)
{
    struct CASE {
        int32_t location;
        int32_t depth;
    };
    const CASE fixed[] = {{0, 0},  {43, 0}, {46, 1}, {77, 1}, {45, 2}, {76, 2}, {44, 3},
                          {47, 4}, {68, 4}, {78, 0}, {86, 0}, {-1, 0}};
    for (const CASE& c : fixed) {
        SCOPED_TRACE(c.location);
        game.ball_location = c.location;
        // The script is renewed for each row because the check below consumes the marker.
        set_random_script(&SENTINEL, 1);
        EXPECT_EQ(game.ball_depth_from_location(), c.depth);
        EXPECT_EQ(duva_rand(), SENTINEL);  // no draw
    }
    // Rolls 1 and 2 stand on either side of the change from depth 3 to 4, and 4 is the highest
    // roll.
    for (int32_t l : {48, 49, 50, 57, 61, 65, 69, 70, 71}) {
        SCOPED_TRACE(l);
        EXPECT_EQ(depth_of(l, 1), 3);
        EXPECT_EQ(depth_of(l, 2), 4);
        EXPECT_EQ(depth_of(l, 4), 4);
    }
}

// Every square shortened is deep (3 or 4) and lands on a medium one (2);
// every other square stays.
TEST_F(BattedBallTransforms, ShortenedSquaresHaveDepthTwo)
{
    int moved = 0;
    // The range runs past both ends so that off-field locations are also seen to come back
    // unchanged.
    for (int32_t l = -1; l <= HIT_LOCATION_LAST + 1; l++) {
        SCOPED_TRACE(l);
        const int32_t s = game.shorten_location(l);
        if (s == l)
            continue;
        moved++;
        // Rolls 2 and 1 take a drawn square to 4 and to 3, so both possible depths are checked as
        // deep.
        EXPECT_GE(depth_of(l, 2), 3);
        EXPECT_GE(depth_of(l, 1), 3);
        EXPECT_EQ(depth_of(s, 1), 2);
    }
    // The 14 are one square of depth 3, four of depth 4 and nine drawn ones, so no deep square is
    // left unmoved.
    EXPECT_EQ(moved, 14);
    EXPECT_EQ(game.shorten_location(48), 55);
    EXPECT_EQ(game.shorten_location(69), 76);
}

TEST_F(BattedBallTransforms, PullAndPushMirrorByTheBattersSide)
{
    struct CASE {
        bool left;
        int32_t location;
        int32_t pulled, pushed;
    };
    const CASE cases[] = {
        {false, 22, 38, 22},  // right-handed: the first-base side is his opposite field
        {false, 38, 38, 22},
        {true, 38, 22, 38},
        {true, 22, 22, 38},
        {true, 57, 57, 44},
        {false, 57, 44, 57},
        {false, 5, 5, 5},  // neither side
        {true, 86, 86, 86},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.location);
        game.batter_bats_left = c.left;
        game.ball_location = c.location;
        game.pull_location();
        EXPECT_EQ(game.ball_location, c.pulled);
        // The pull may have moved the ball, so the location is put back before the push is tried.
        game.ball_location = c.location;
        game.push_location();
        EXPECT_EQ(game.ball_location, c.pushed);
    }
}

TEST_F(BattedBallTransforms, FieldingDifficulty)
{
    struct CASE {
        int32_t fielder, location, type, positioning;
        int32_t difficulty;
    };
    // In the positioning column 7 is "Shift Left", 8 is "Shift Right" and 1 leaves the table in
    // force. Fielder 8 at 44 has 3 in the table, and the line drive makes it 4.
    const CASE cases[] = {
        {3, 12, 0, 1, 0},   // the table
        {3, 12, 0, 7, 4},   // "Shift Left" puts the first baseman out of reach
        {3, 13, 0, 8, 0},   // "Shift Right" puts him on the ball
        {3, 12, 2, 7, 0},   // a fly ball is not shifted
        {3, 12, 1, 8, 0},   // the shift rules skip the line drive's step
        {6, 38, 0, 8, 4},
        {3, 13, 3, 7, 4},   // the shift comes before the pop-up rule
        {6, 44, 3, 1, 0},   // a pop-up is at the fielder whoever he is
        {9, 30, 3, 8, 0},
        {8, 44, 1, 1, 4},   // a line drive adds 1 ...
        {2, 44, 1, 1, 4},   // ... up to 4
        {1, 0, 1, 1, 1},
        {7, 55, 2, 1, 0},
        {8, 66, 0, 1, 0},
        {9, 74, 2, 1, 3},
        {4, 14, 0, 1, 4},   // a square he does not cover
        {4, 86, 0, 1, 4},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fielder << " at " << c.location);
        game.fielder_position = c.fielder;
        game.ball_location = c.location;
        game.ball_type = c.type;
        game.infield_positioning = c.positioning;
        // No row expects 2, so a call that failed to write the difficulty would be noticed.
        game.fielding_difficulty = 2;
        game.set_fielding_difficulty();
        EXPECT_EQ(game.fielding_difficulty, c.difficulty);
    }
    // No fielder: the old value stays, a line drive still adds 1.
    game.fielder_position = 0;
    game.ball_type = 1;
    game.fielding_difficulty = 2;
    game.set_fielding_difficulty();
    EXPECT_EQ(game.fielding_difficulty, 3);
    // The 3 from the step before carries over; with ball type 0 nothing is added, so it must still
    // be 3.
    game.fielder_position = 12;
    game.ball_type = 0;
    game.set_fielding_difficulty();
    EXPECT_EQ(game.fielding_difficulty, 3);
}

TEST_F(BattedBallTransforms, InfieldHitThresholdAndTheAlwaysDrawnRoll)
{
    struct CASE {
        int32_t speed;
        bool left;
        int32_t location;
        int32_t roll;
        bool hit;
    };
    // The rows come in pairs around the strict comparison: with a threshold of 40, roll 39 is a
    // hit and roll 40 is not. Squares 11 and 12 mark the edge of the plate's area, where even roll
    // 2000 is a hit.
    const CASE cases[] = {
        {0, false, 30, 9, true},     // threshold at least 10
        {0, false, 30, 10, false},
        {3, false, 30, 9, true},     // 6 is raised to 10
        {0, true, 30, 39, true},     // batting left adds 40
        {0, true, 30, 40, false},
        {100, false, 30, 199, true},
        {100, false, 30, 200, false},
        {0, false, 11, 2000, true},  // at the plate's squares always
        {0, false, 12, 2000, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " " << c.left << " " << c.location << " " << c.roll);
        hitter.internal_running_ratings.speed = static_cast<uint8_t>(c.speed);
        game.batter_bats_left = c.left;
        game.ball_location = c.location;
        // The first number feeds the roll and the second must be left over, even at square 11,
        // where the roll does not affect the result.
        const int32_t script[] = {raw_for(c.roll, 2000), SENTINEL};
        set_random_script(script, 2);
        EXPECT_EQ(game.check_infield_hit(), c.hit);
        EXPECT_EQ(game.infield_hit, c.hit ? 1 : 0);
        EXPECT_EQ(duva_rand(), SENTINEL);  // exactly one draw
    }
}

TEST_F(BattedBallTransforms, ThroughTheInfieldIntoAHole)
{
    // The last three rows stay put for different reasons: 30 is already a hole, 22 is not in the
    // map's lists, and 90 is off the field.
    const int32_t moves[][2] = {{0, 14},  {15, 14}, {2, 30}, {37, 30}, {5, 16},  {21, 16},
                                {6, 32},  {36, 32}, {26, 25}, {27, 25}, {42, 41}, {43, 39},
                                {30, 30}, {22, 22}, {90, 90}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m[0]);
        game.ball_location = m[0];
        // Starting from 0 shows that the 4 is written on every row, including those where the ball
        // does not move.
        game.fielding_difficulty = 0;
        game.move_ball_through_infield();
        EXPECT_EQ(game.ball_location, m[1]);
        EXPECT_EQ(game.fielding_difficulty, 4);
    }
}

}  // namespace
