#include <gtest/gtest.h>

#include <vector>

#include "model/allocation_count_test.h"
#include "model/play/foul_balls.h"
#include "model/play/handler_test_support.h"
#include "model/play/hit_locations.h"

namespace {

constexpr int32_t NEVER = DUVA_RAND_MAX;  // the top of every draw (n + 1 uncapped)
constexpr int32_t FIRST = 0;              // 1 in every draw
constexpr int32_t MARK = 12345;           // a value to find again after the play

TEST(FoulWords, TheFirstRowWhoseWordsAppearAnywhereGivesTheSquare)
{
    const struct {
        std::vector<const char*> lines;
        int32_t location;
    } cases[] = {
        {{"Fouled back, Left of the plate", "and down the LINE"}, 54},  // case and line boundaries ignored
        {{"right down the line"}, 75},
        {{"into the left-field seats"}, 52},
        {{"left", "into the infield stands"}, 52},  // "infield" holds "field"
        {{"toward right field"}, 73},
        {{"up the third-base line"}, 34},
        {{"along the first base line"}, 18},
        {{"first", "right"}, 18},  // "first" outranks "right"
        {{"third", "left"}, 34},
        {{"just past first"}, 18},
        {{"left"}, 7},
        {{"right"}, 5},
        {{"back into the stands"}, 86},
        {{"", nullptr}, 86},
        {{}, 86},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foul_location_from_words(c.lines.data(), static_cast<int>(c.lines.size())), c.location)
            << (c.lines.empty() || !c.lines[0] ? "(none)" : c.lines[0]);
    }
    EXPECT_EQ(foul_location_from_words(nullptr, 3), 86);
}

class FoulBalls : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        game->play_result = RESULT_SINGLE;
        game->ball_location = -1;
        game->ball_type = 2;
        game->fielding_difficulty = 1;
    }

    // The next raw value the generator hands out: the scripted mark when
    // the play made exactly the draws scripted before it.
    int32_t next_raw() { return duva_rand(); }
};

TEST_F(FoulBalls, ABackgroundFoulIsPlainWithOneDrawAndPutsTheBallFieldsBack)
{
    // Even the top draw (a chased foul on the screen) stays plain.
    for (const int32_t draw : {FIRST, NEVER}) {
        game->auto_play = 1;
        game->screen_step = 0;
        game->ball_in_foul_territory = 0;
        game->recompute_ball_path = 0;
        game->ball_sector = 0;  // the foul's square sets these and leaves them
        game->infield_sector = 5;
        script({draw, MARK});
        game->play_foul_ball();
        EXPECT_EQ(next_raw(), MARK) << draw;
        EXPECT_EQ(game->ball_location, -1);  // no pending ball: nothing drawn anew
        EXPECT_EQ(game->ball_type, 2);
        EXPECT_EQ(game->fielding_difficulty, 1);
        EXPECT_EQ(game->ball_in_foul_territory, 1);
        EXPECT_EQ(game->recompute_ball_path, 1);
        EXPECT_EQ(game->ball_sector, location_sector(HIT_LOCATION_BEHIND_PLATE));
        EXPECT_EQ(game->infield_sector, 0);
    }
}

TEST_F(FoulBalls, ABackgroundFoulAllocatesNothingEvenWhenItDrawsThePendingBallAnew)
{
    game->auto_play = 1;
    game->ball_location = 45;
    game->play_foul_ball();  // warm whatever the first call sets up
    allocations = 0;
    counting_allocations = true;
    for (int i = 0; i < 50; ++i) {
        game->ball_location = 45;
        game->play_foul_ball();
    }
    counting_allocations = false;
    EXPECT_EQ(allocations, 0);
}

TEST_F(FoulBalls, APendingBallIsDrawnAnewAndADecidedOneIsNeverLeftAtTheFoul)
{
    game->auto_play = 1;
    game->ball_location = 88;  // no field square: any fresh draw replaces it
    game->fielder_position = 0;
    game->play_foul_ball();
    EXPECT_GE(game->ball_location, 0);
    EXPECT_LE(game->ball_location, HIT_LOCATION_LAST_FIELD);
    EXPECT_GE(game->fielder_position, 1);
    EXPECT_LE(game->fielder_position, 9);
    EXPECT_EQ(game->ball_in_foul_territory, 1);
}

TEST_F(FoulBalls, AChasedFoulInTheAirFollowsTheSideOfThePitchAndTheBatter)
{
    // Chased (101), in the air (1), a pop-up (percent 0), depth 1: the deep
    // square along the foul line of the side.
    const struct {
        bool bats_left;
        int32_t zone_x;
        int32_t location;
    } cases[] = {{true, 3, 50}, {false, 3, 71}, {true, 4, 71}, {false, 2, 50}, {true, 0, 50}, {false, 6, 71}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        game->auto_play = 0;
        game->batter_bats_left = c.bats_left;
        game->current_pitch.zone_x = c.zone_x;
        script({NEVER, FIRST, FIRST, FIRST});
        game->play_foul_ball();
        EXPECT_EQ(game->ball_sector, location_sector(c.location)) << c.bats_left << " " << c.zone_x;
        EXPECT_EQ(game->ball_location, -1);
        EXPECT_EQ(game->ball_type, 2);
        EXPECT_EQ(game->fielding_difficulty, 1);
    }
}

TEST_F(FoulBalls, AChasedGroundFoulLandsAtAnInfieldFoulSquareWhateverTheSide)
{
    // Chased (101), on the ground (101), the square draw 1..10 with 11 as 10.
    const struct {
        int32_t square_draw;
        int32_t location;
    } cases[] = {{FIRST, 5}, {NEVER, 37}};
    for (const auto& c : cases) {
        for (const bool bats_left : {false, true}) {
            TearDown();
            SetUp();
            game->screen_step = 1;  // a watched step of the game screen
            game->batter_bats_left = bats_left;
            game->current_pitch.zone_x = 0;
            script({NEVER, NEVER, c.square_draw});
            game->play_foul_ball();
            GAME expected;
            expected.ball_location = c.location;
            expected.set_infield_sector();
            EXPECT_EQ(game->infield_sector, expected.infield_sector) << c.location;
            EXPECT_EQ(game->infield_depth, expected.infield_depth) << c.location;
            EXPECT_EQ(game->ball_sector, location_sector(c.location));
        }
    }
}

TEST_F(FoulBalls, AWatchedFoulBelowEightyIsPlainAndWithoutWordsStaysBehindThePlate)
{
    game->auto_play = 0;
    game->ball_sector = 0;
    game->infield_sector = 5;
    script({raw_draw(79, 100), MARK});
    game->play_foul_ball();
    EXPECT_EQ(next_raw(), MARK);
    EXPECT_EQ(game->ball_sector, location_sector(HIT_LOCATION_BEHIND_PLATE));
    EXPECT_EQ(game->infield_sector, 0);
}

}  // namespace
