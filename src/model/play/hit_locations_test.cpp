#include "model/play/hit_locations.h"

#include <gtest/gtest.h>

#include <cstring>

#include "model/game/game.h"
#include "model/play/play_codes.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

// The raw value that makes rand_1_to_n(n) return d.
int32_t raw_for(int32_t d, int32_t n)
{
    for (int32_t r = 0; r <= DUVA_RAND_MAX; r++)
        if (1 + static_cast<int32_t>(static_cast<double>(r) / DUVA_RAND_MAX * n) == d)
            return r;
    return -1;
}

// A value the generator is most unlikely to give next: when the next draw
// returns it, the code under test drew nothing.
constexpr int32_t SENTINEL = 31337;

bool next_draw_is_sentinel() { return duva_rand() == SENTINEL; }

class HitLocations : public ::testing::Test {
protected:
    void SetUp() override
    {
        duva_srand(4242);
        game.park = &park;
        game.auto_play = 0;
    }
    void TearDown() override { set_random_script(nullptr, 0); }
    void place(int32_t location, int16_t x, int16_t y)
    {
        park.day.ball_x[location] = x;
        park.day.ball_y[location] = y;
    }
    PARK park;
    GAME game;
};

// The scorer's code tells the fielder (its first digit) and foul ground
// (a trailing F) of every field square, so the maps are checked against
// the codes rather than against a copy of themselves.
TEST_F(HitLocations, FielderAndFoulGroundFollowTheScorersCode)
{
    for (int32_t l = 0; l <= HIT_LOCATION_LAST_FIELD; l++) {
        SCOPED_TRACE(l);
        const char* code = hit_location_code(l);
        game.ball_location = l;
        EXPECT_EQ(game.default_fielder(), code[0] - '0');
        EXPECT_EQ(game.is_foul_location(), code[std::strlen(code) - 1] == 'F');
    }
    struct CASE {
        int32_t location;
        const char* code;
        int32_t fielder;
    };
    const CASE others[] = {{78, "HP", 0}, {79, "W LL", 0}, {85, "W RL", 0}, {86, "2F", 2},
                           {87, "UNKNOWN", 0}, {90, "UNKNOWN", 0}, {-1, "UNKNOWN", 0}, {1000, "UNKNOWN", 0}};
    for (const CASE& c : others) {
        SCOPED_TRACE(c.location);
        game.ball_location = c.location;
        EXPECT_STREQ(hit_location_code(c.location), c.code);
        EXPECT_EQ(game.default_fielder(), c.fielder);
        // "2F" is foul ground behind the plate but not a foul square.
        EXPECT_FALSE(game.is_foul_location());
    }
}

TEST_F(HitLocations, SectorsAndInfieldSectors)
{
    struct CASE {
        int32_t location;
        int32_t sector, infield_sector, infield_depth;
    };
    const CASE cases[] = {
        {28, 0, 2, 2}, {37, 0, 1, 1}, {54, 0, 0, 2}, {2, 1, 3, 1},   {9, 1, 1, 0},  {30, 1, 3, 4},
        {56, 1, 0, 2}, {44, 2, 0, 2}, {47, 2, 0, 2}, {24, 3, 5, 3},  {41, 3, 5, 4}, {68, 3, 0, 2},
        {57, 4, 0, 2}, {60, 4, 0, 2}, {0, 5, 7, 1},  {1, 5, 7, 0},   {14, 5, 7, 4}, {77, 5, 0, 2},
        {12, 6, 8, 2}, {17, 6, 8, 3}, {19, 6, 9, 2}, {75, 6, 0, 2},  {43, 1, 4, 1}, {38, 1, 4, 2},
        {22, 5, 6, 2}, {23, 5, 6, 3}, {11, 5, 9, 0}, {10, 5, 8, 0},  {78, 3, 0, 2}, {86, 3, 0, 2},
        {90, 3, 0, 2}, {-1, 3, 0, 2},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.location);
        EXPECT_EQ(location_sector(c.location), c.sector);
        game.ball_location = c.location;
        game.set_infield_sector();
        EXPECT_EQ(game.infield_sector, c.infield_sector);
        EXPECT_EQ(game.infield_depth, c.infield_depth);
    }
}

// A game nobody watches and nobody replays never places the ball, and
// draws nothing for it.
TEST_F(HitLocations, NoLandingPointInTheBackground)
{
    game.auto_play = 1;
    game.keep_replay = 0;
    game.ball_location = 48;
    game.landing_point[0] = 7;
    game.landing_point[1] = 8;
    set_random_script(&SENTINEL, 1);
    game.get_location_data(0, 0);
    EXPECT_TRUE(next_draw_is_sentinel());
    EXPECT_EQ(game.landing_point[0], 7);
    EXPECT_EQ(game.landing_point[1], 8);
    EXPECT_EQ(game.ball_start_point[0], 0);

    // A replay is kept: the ball is placed.
    game.keep_replay = 1;
    place(HIT_LOCATION_HOME_PLATE, 320, 400);
    game.get_location_data(0, 0);
    EXPECT_EQ(game.ball_start_point[0], 314);
    EXPECT_EQ(game.ball_start_point[1], 394);
    EXPECT_EQ(game.plate_point[0], 320);
    EXPECT_EQ(game.plate_point[1], 400);
}

// Square 5 reaches halfway to square 11 on x; with 11 to its right the far
// edge lies before the near one and the ball lands on the near edge
// without a draw, while y draws within own .. own+50.
TEST_F(HitLocations, AReversedBoxGivesItsNearEdge)
{
    place(HIT_LOCATION_HOME_PLATE, 320, 400);
    place(5, 100, 200);
    place(11, 140, 260);
    const int32_t script[] = {raw_for(17, 50), SENTINEL};
    set_random_script(script, 2);
    game.get_location_data(1, 5);
    EXPECT_EQ(game.landing_point[0], 120);
    EXPECT_EQ(game.landing_point[1], 217);
    EXPECT_TRUE(next_draw_is_sentinel());
}

TEST_F(HitLocations, BoxEdgesTruncateAndTwoThirdsRoundsDown)
{
    // 48: x halfway to 49 .. two thirds to 44; y a third to 80 .. halfway to 55.
    place(48, 100, 100);
    place(49, 91, 0);    // x0 = 100 + (-9)/2 = 96 (toward zero)
    place(44, 111, 0);   // x1 = int(100 + 11/1.5) = 107
    place(80, 0, 80);    // y0 = 100 + (-20)/3 = 94
    place(55, 0, 131);   // y1 = 100 + 31/2 = 115
    const int32_t script[] = {raw_for(11, 11), raw_for(1, 21)};
    set_random_script(script, 2);
    game.get_location_data(1, 48);
    EXPECT_EQ(game.landing_point[0], 107);
    EXPECT_EQ(game.landing_point[1], 95);

    // 18 reaches 130 below its own point, farther than any point's number.
    place(18, 200, 300);
    place(17, 190, 280);  // x1 = 195, y0 = 290
    place(19, 230, 0);    // x0 = 215: reversed, no draw
    const int32_t low = raw_for(140, 140);
    set_random_script(&low, 1);
    game.get_location_data(1, 18);
    EXPECT_EQ(game.landing_point[0], 215);
    EXPECT_EQ(game.landing_point[1], 430);

    // Behind the plate the box runs halfway to the picture's bottom: 480,
    // or 580 for the diagram.
    game.coordinate_set = 2;
    park.diagram.ball_y[86] = 400;
    const int32_t top = raw_for(90, 90);
    set_random_script(&top, 1);
    game.get_location_data(1, 86);
    EXPECT_EQ(game.landing_point[1], 400 + 90);
}

TEST_F(HitLocations, PointsWithoutABoxLandAtTheOrigin)
{
    for (int32_t l : {78, 79, 85, 87, 90}) {
        SCOPED_TRACE(l);
        game.landing_point[0] = game.landing_point[1] = 5;
        set_random_script(&SENTINEL, 1);
        game.get_location_data(1, l);
        EXPECT_EQ(game.landing_point[0], 0);
        EXPECT_EQ(game.landing_point[1], 0);
        EXPECT_TRUE(next_draw_is_sentinel());
    }
    // Off the table: nothing is placed, the start point is not moved off
    // the plate.
    place(HIT_LOCATION_HOME_PLATE, 320, 400);
    for (int32_t l : {-1, 91, 5000}) {
        game.landing_point[0] = game.landing_point[1] = 5;
        game.get_location_data(1, l);
        EXPECT_EQ(game.landing_point[0], 5);
        EXPECT_EQ(game.ball_start_point[0], 320);
    }
}

// A home run lands on the wall around its sector's wall point and then
// carries beyond it by how far it outflew the fence.
TEST_F(HitLocations, AHomeRunCarriesBeyondTheWall)
{
    place(HIT_LOCATION_HOME_PLATE, 320, 400);
    place(81, 260, 90);
    place(82, 320, 100);
    place(83, 380, 90);
    park.distances[3] = 400;
    game.play_result = RESULT_HOME_RUN;
    game.ball_sector = 3;
    game.home_run_distance = 420;  // h = 20 / 4 + 2 = 7
    const int32_t script[] = {raw_for(1, 60), SENTINEL};
    set_random_script(script, 2);
    game.get_location_data(0, 0);
    // x = 290 + 1 = 291, r = 29 * 7 / 307 = 0.66 -> 1; y = 100 (no draw) - 7.
    EXPECT_EQ(game.landing_point[0], 292);
    EXPECT_EQ(game.landing_point[1], 93);
    EXPECT_TRUE(next_draw_is_sentinel());
    EXPECT_EQ(game.ball_start_point[0], 314);

    // A ball level with the plate once carried does not move sideways.
    place(82, 320, 407);
    set_random_script(script, 1);
    game.get_location_data(0, 0);
    EXPECT_EQ(game.landing_point[0], 291);
    EXPECT_EQ(game.landing_point[1], 400);

    // A fence farther than the ball flew still carries it by h, here 2.
    place(82, 320, 100);
    game.home_run_distance = 400;
    set_random_script(script, 1);
    game.get_location_data(0, 0);
    EXPECT_EQ(game.landing_point[1], 98);

    // The given-location flag places a home-run ball by its square (here a
    // box reversed on both axes, so no draw).
    place(48, 70, 70);
    set_random_script(&SENTINEL, 1);
    game.get_location_data(1, 48);
    EXPECT_EQ(game.landing_point[0], 35);
    EXPECT_EQ(game.landing_point[1], 47);
    EXPECT_TRUE(next_draw_is_sentinel());
}

}  // namespace
