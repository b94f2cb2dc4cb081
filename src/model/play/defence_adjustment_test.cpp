/*
 * Tests GAME::apply_defense at the exact rolls where an outcome flips, by scripting the random
 * draws and then reading the state left on the game. A case usually rates the fielder, describes
 * the ball, scripts the draws and calls apply_defense, in that order. Scripted draws are consumed
 * in the order the code rolls them, so adding, dropping or moving a roll in apply_defense shifts
 * the ones behind it. The rows of a table share one game, so a row must set again whatever an
 * earlier row or call changed and it depends on.
 */
#include <gtest/gtest.h>

#include "model/codes.h"
#include "model/game/engine_settings.h"
#include "model/league/league.h"
#include "model/play/handler_test_support.h"
#include "model/play/play_codes.h"
#include "model/world/park.h"

namespace {

constexpr int32_t LOSE = DUVA_RAND_MAX;  // the top of every draw, and a coin flip lost
constexpr int32_t WIN = 0;               // 1 in every draw, and a coin flip won
// Neither a grounder nor a popup, so a hit taken away becomes an air out and an outfielder out of
// position needs the coin flip.
constexpr int32_t LINER = 1;
// A square of fair territory in left-centre and one in foul ground.
constexpr int32_t FAIR_OUTFIELD = 44;
constexpr int32_t FOUL_GROUND = 50;

class Defence : public HandlerTest {
protected:
    void SetUp() override
    {
        HandlerTest::SetUp();
        // The engine settings outlive the fixture, so the old influence is kept here and put back
        // in TearDown; otherwise later tests would roll different dice.
        saved_influence = engine_settings.percent[GAME_DEFENSE_INFLUENCE];
        engine_settings.percent[GAME_DEFENSE_INFLUENCE] = 100;
        game->league = &league;
        // One foot under the limit of 9, so the wall in the ball's sector can be reached by
        // default. The index has to match ball_sector below.
        park.wall_heights[3] = 8;
        game->park = &park;
        game->fielding_difficulty = 0;
        // At depth 2 a grounder hit past a fielder playing in keeps its difficulty, while a ground
        // out to such a fielder gets 3 added.
        game->infield_depth = 2;
        game->ball_sector = 3;
        game->ball_location = FAIR_OUTFIELD;
    }

    void TearDown() override
    {
        engine_settings.percent[GAME_DEFENSE_INFLUENCE] = saved_influence;
        HandlerTest::TearDown();
    }

    // The fielder at the position rates f once the league's modifier is
    // applied.
    void rate(int position, int32_t f)
    {
        PLAYER* player = game->get_player_at_position(position);
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_NE(player, nullptr);
        give_glove(player, position);
        const int32_t plain = player->calc_position_rating(true, true, position);
        ASSERT_GT(plain, 0) << position;
        // apply_defense multiplies the plain rating by this modifier and rounds, which brings back
        // f: a plain rating of 160 with f 80 stores 0.5. The check above keeps the division away
        // from zero.
        league.mod_position_range[position] = static_cast<double>(f) / plain;
    }

    // A sure fielder at his own position, whatever the generated ratings.
    static void give_glove(PLAYER* player, int position)
    {
        // The exact numbers matter little, because rate divides the plain rating out again; it
        // just has to be above zero.
        FIELDING_RATINGS& f = player->internal_fielding_ratings;
        f.infield_range = f.infield_arm = f.turn_doubleplay = f.infield_error = 150;
        f.outfield_range = f.outfield_arm = f.outfield_error = 150;
        f.catcher_arm = f.catcher_ability = 150;
        player->fielding_experience[position] = 200;
    }

    // Needed before each call, since apply_defense overwrites the result and may also change the
    // fielder and the difficulty.
    void ball(int32_t result, int32_t type, int position, int32_t difficulty)
    {
        game->play_result = result;
        game->ball_type = type;
        game->fielder_position = position;
        game->fielding_difficulty = difficulty;
    }

    // The game holds the addresses of this league and park, so a test can change them after SetUp
    // and the next call sees it.
    LEAGUE league;
    PARK park;
    int32_t saved_influence = 100;
};

// The roll must be strictly below the threshold. For f 100 the thresholds at difficulty 0 to 4 are
// 5 x 100, 3 x 100, 100 / 1, 100 / 3 and 100 / 5, that is 500, 300, 100, 33 and 20, so the rows
// come in pairs on either side of the edge.
TEST_F(Defence, AHitBecomesAnOutBelowTheThresholdOfItsDifficulty)
{
    // Die 1000 at full influence, 1300 against a hit; an average fielder
    // (100) and below it the die grows for the hard chances.
    struct CASE {
        int32_t f, difficulty, type, die, roll;
        int32_t result;
    };
    const CASE cases[] = {
        {100, 0, LINER, 1300, 499, RESULT_AIR_OUT},   {100, 0, LINER, 1300, 500, RESULT_SINGLE},
        {100, 1, BALL_GROUNDBALL, 1300, 299, RESULT_GROUND_OUT}, {100, 1, BALL_GROUNDBALL, 1300, 300, RESULT_SINGLE},
        {100, 2, BALL_FLYBALL, 1300, 99, RESULT_AIR_OUT},      {100, 2, BALL_FLYBALL, 1300, 100, RESULT_SINGLE},
        {100, 3, LINER, 1300, 32, RESULT_AIR_OUT},    {100, 3, LINER, 1300, 33, RESULT_SINGLE},
        {100, 4, LINER, 1300, 19, RESULT_AIR_OUT},    {100, 4, LINER, 1300, 20, RESULT_SINGLE},
        // 80: (19 / 20 + 1) x 1300 = 2535, trunc(80 / 3) = 26.
        {80, 3, LINER, 2535, 25, RESULT_AIR_OUT},     {80, 3, LINER, 2535, 26, RESULT_SINGLE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << " d " << c.difficulty << " roll " << c.roll);
        rate(6, c.f);
        ball(RESULT_SINGLE, c.type, 6, c.difficulty);
        // raw_draw gives the raw value that makes a die of that size show the roll, so a row pins
        // the size of the die as well as the threshold.
        script({raw_draw(c.roll, c.die)});
        EXPECT_EQ(game->apply_defense(), c.result != RESULT_SINGLE);
        EXPECT_EQ(game->play_result, c.result);
        EXPECT_EQ(game->original_play_result, RESULT_SINGLE);
        // The zone chance is set before the roll, so it counts whether or not the hit is taken
        // away.
        EXPECT_EQ(game->zone_chance, 1);
        EXPECT_EQ(game->fielder_position, 6);
    }
}

TEST_F(Defence, TheInfluenceSettingAndAHistoricalLeagueChangeTheOdds)
{
    // Influence 150: die 500, 650 against a hit. An average fielder on a
    // ball at him (threshold 500) now takes most hits away.
    rate(6, 100);
    engine_settings.percent[GAME_DEFENSE_INFLUENCE] = 150;
    ball(RESULT_SINGLE, LINER, 6, 0);
    // The same 499 would also succeed on the usual die of 1300, but there it is 499 chances in
    // 1300 and here 499 in 650.
    script({raw_draw(499, 650)});
    EXPECT_TRUE(game->apply_defense());
    engine_settings.percent[GAME_DEFENSE_INFLUENCE] = 100;

    // A league replaying a season before 2013: (100 + 20) x 1.15 = 138.
    league.historical_league = 1;
    // Both the historical flag and the early year are needed for the boost. At difficulty 2 the
    // threshold is the rating itself, so 137 and 138 bracket the boosted 138.
    league.historical_year = 1990;
    const int32_t cases[][2] = {{137, RESULT_AIR_OUT}, {138, RESULT_SINGLE}};
    for (const auto& c : cases) {
        ball(RESULT_SINGLE, LINER, 6, 2);
        script({raw_draw(c[0], 1300)});
        game->apply_defense();
        EXPECT_EQ(game->play_result, c[1]) << c[0];
    }
    league.historical_year = 2013;
    ball(RESULT_SINGLE, LINER, 6, 2);
    // 2013 itself is not before the limit, so the rating stays 100 and a roll of 100 just misses;
    // with the boost it would have been an out.
    script({raw_draw(100, 1300)});
    EXPECT_FALSE(game->apply_defense());
}

TEST_F(Defence, AGroundBallThatGotPastAnInfielderIsHisToStop)
{
    // Centre field has the ball, but the shortstop it got past rates by
    // his own plain rating and makes the play.
    rate(8, 1);
    PLAYER* shortstop = game->get_player_at_position(6);
    give_glove(shortstop, 6);
    const int32_t plain = shortstop->calc_position_rating(true, true, 6);
    ASSERT_GT(plain, 1);
    // The modifier is left out for an infielder the ball passed. If it were applied, the
    // shortstop's rating would shrink to about a hundredth and the roll below would fail.
    league.mod_position_range[6] = 0.01;
    // Difficulty 2 makes the threshold equal to the plain rating and keeps the die at 1300 even
    // for a rating under 100, so the roll of plain - 1 is the last one that succeeds.
    ball(RESULT_SINGLE, BALL_GROUNDBALL, 8, 2);
    game->infielder_passed = 6;
    script({raw_draw(plain - 1, 1300)});
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->play_result, RESULT_GROUND_OUT);
    // The play is credited to the shortstop and the passed mark is cleared, so the out no longer
    // belongs to the centre fielder.
    EXPECT_EQ(game->fielder_position, 6);
    EXPECT_EQ(game->infielder_passed, 0);
}

TEST_F(Defence, OutfieldersStandingWrongCatchOnACoinAndPopupsAlways)
{
    // Without the catch the fielder still gets his try, scripted to miss.
    struct CASE {
        int32_t type, outfield, depth;
        std::vector<int32_t> draws;
        bool caught;
    };
    // Outfield 3 is deep and 2 is in. The coin is flipped before the popup is checked, so the
    // popup row uses up its lost flip and is caught anyway. The last row stands at normal depth:
    // no coin, and its one draw is the fielder's own try.
    const CASE cases[] = {
        {LINER, 3, 3, {WIN}, true},  {LINER, 3, 3, {LOSE, LOSE}, false}, {BALL_POPUP, 2, 1, {LOSE}, true},
        {BALL_FLYBALL, 2, 1, {WIN}, true},    {BALL_FLYBALL, 1, 3, {LOSE}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " outfield " << c.outfield << " depth " << c.depth);
        rate(8, 100);
        // Starting at difficulty 4 lets the 3 checked below show that the catch lowered it.
        ball(RESULT_SINGLE, c.type, 8, 4);
        game->outfield_positioning = c.outfield;
        game->ball_depth = c.depth;
        script(c.draws);
        EXPECT_EQ(game->apply_defense(), c.caught);
        EXPECT_EQ(game->play_result, c.caught ? RESULT_AIR_OUT : RESULT_SINGLE);
        if (c.caught) {
            EXPECT_EQ(game->fielding_difficulty, 3);
        }
    }
}

TEST_F(Defence, AnOutBecomesAHitBelowItsThreshold)
{
    // f 100 at difficulty 0: die round(1.05 x 1000) = 1050, threshold 10;
    // at 3 the die stays 1000 and the threshold is 125; a fielder rated
    // above 199 still lets one through at 4 (threshold round(1 x 2.5)).
    struct CASE {
        int32_t f, difficulty, die, roll;
        int32_t result;
    };
    // The stretched die uses the full rating while the threshold caps it at 199. So 250 at
    // difficulty 0 rolls (151 / 20 + 1) x 1000 = 8550 against 1 / 10, which truncates to 0, and
    // even a 1 cannot get through.
    const CASE cases[] = {
        {100, 0, 1050, 9, RESULT_SINGLE}, {100, 0, 1050, 10, RESULT_GROUND_OUT},
        {100, 3, 1000, 124, RESULT_SINGLE}, {100, 3, 1000, 125, RESULT_GROUND_OUT},
        {250, 4, 1000, 2, RESULT_SINGLE}, {250, 4, 1000, 3, RESULT_GROUND_OUT},
        {250, 0, 8550, 1, RESULT_GROUND_OUT},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << " d " << c.difficulty << " roll " << c.roll);
        rate(6, c.f);
        ball(RESULT_GROUND_OUT, BALL_GROUNDBALL, 6, c.difficulty);
        // Not one of the locations along the lines (16, 17, 32, 33), so a grounder that gets
        // through is a plain single with no further draws.
        game->ball_location = 38;
        script({raw_draw(c.roll, c.die)});
        EXPECT_EQ(game->apply_defense(), c.result == RESULT_SINGLE);
        EXPECT_EQ(game->play_result, c.result);
        EXPECT_EQ(game->zone_chance, 1);
    }
}

TEST_F(Defence, AnInfielderPlayingInOnADeepGrounderIsBeatenMoreOften)
{
    // Infield in, a deep grounder at difficulty 0 counts as 3: threshold
    // 125 on die 1000, and no zone chance.
    rate(6, 100);
    ball(RESULT_GROUND_OUT, BALL_GROUNDBALL, 6, 0);
    game->infield_positioning = 2;
    game->infield_depth = 2;
    // Without the added 3 the threshold would be 10 on a die of 1050, and this roll would leave
    // the out standing.
    script({raw_draw(124, 1000)});
    EXPECT_TRUE(game->apply_defense());
    EXPECT_EQ(game->play_result, RESULT_SINGLE);
    EXPECT_EQ(game->zone_chance, 0);
}

TEST_F(Defence, ABallThatGetsThroughAlongTheLinesOrDeepRunsForExtraBases)
{
    struct CASE {
        int32_t type, location, depth, speed;
        std::vector<int32_t> draws;
        int32_t result;
    };
    // At f 100 and difficulty 4 the threshold is 250, so the first WIN lets the ball through.
    // Speed must be above 100 for the home run draw to happen at all, so the row with speed 100
    // goes straight to the triple's draw. Location 14 and depth 2 lie just outside the extra-base
    // conditions and give singles.
    const CASE cases[] = {
        // The single's draw, then the inside-the-park draw for a fast man,
        // then the triple's draw against his speed.
        {BALL_FLYBALL, FAIR_OUTFIELD, 3, 150, {WIN, raw_draw(1, 2000)}, RESULT_HOME_RUN},
        {BALL_FLYBALL, FAIR_OUTFIELD, 3, 150, {WIN, LOSE, raw_draw(149, 1500)}, RESULT_TRIPLE},
        {BALL_FLYBALL, FAIR_OUTFIELD, 3, 150, {WIN, LOSE, raw_draw(150, 1500)}, RESULT_DOUBLE},
        {BALL_FLYBALL, FAIR_OUTFIELD, 3, 100, {WIN, raw_draw(1, 1500)}, RESULT_TRIPLE},
        {BALL_GROUNDBALL, 16, 0, 150, {WIN, raw_draw(1, 3000)}, RESULT_HOME_RUN},
        {BALL_GROUNDBALL, 14, 0, 150, {WIN, WIN}, RESULT_SINGLE},
        {BALL_FLYBALL, FAIR_OUTFIELD, 2, 150, {WIN, WIN}, RESULT_SINGLE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "location " << c.location << " depth " << c.depth << " speed " << c.speed);
        rate(8, 100);
        const int32_t result = c.type == BALL_GROUNDBALL ? RESULT_GROUND_OUT : RESULT_AIR_OUT;
        ball(result, c.type, 8, 4);
        game->ball_location = c.location;
        game->ball_depth = c.depth;
        game->batter->internal_running_ratings.speed = static_cast<decltype(game->batter->internal_running_ratings.speed)>(c.speed);
        script(c.draws);
        EXPECT_TRUE(game->apply_defense());
        EXPECT_EQ(game->play_result, c.result);
    }
}

TEST_F(Defence, WhereFieldersStandDecidesSomeBallsBeforeAnyRating)
{
    struct CASE {
        const char* name;
        int32_t result, type, position, infield, outfield, sector, hardness, depth;
        uint8_t going_first, going_second;
        int32_t changed_to;
    };
    // Sector 7 is enough for the man covering second, while sector 6 also needs hardness 2.
    // Covering third and guarding the line need hardness of at least 1. The pitcher counts as
    // playing in whatever the positioning, so a fly at depth 3 goes over him for a double.
    const CASE cases[] = {
        {"covering second, hole at 7", RESULT_GROUND_OUT, BALL_GROUNDBALL, 4, 1, 1, 7, 0, 0, 1, 0, RESULT_SINGLE},
        {"covering second, hard at 6", RESULT_GROUND_OUT, BALL_GROUNDBALL, 4, 1, 1, 6, 2, 0, 1, 0, RESULT_SINGLE},
        {"covering third, hole at 3", RESULT_GROUND_OUT, BALL_GROUNDBALL, 5, 1, 1, 3, 1, 0, 0, 1, RESULT_SINGLE},
        {"guarding the line at first", RESULT_GROUND_OUT, BALL_GROUNDBALL, 3, 6, 1, 7, 1, 0, 0, 0, RESULT_SINGLE},
        {"pitcher on a deep fly", RESULT_AIR_OUT, BALL_FLYBALL, 1, 1, 1, 0, 1, 3, 0, 0, RESULT_DOUBLE},
        {"deep outfield, shallow fly", RESULT_AIR_OUT, BALL_FLYBALL, 8, 1, 3, 0, 1, 1, 0, 0, RESULT_SINGLE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        ball(c.result, c.type, c.position, 0);
        game->infield_positioning = c.infield;
        game->outfield_positioning = c.outfield;
        game->infield_sector = c.sector;
        game->ball_hardness = c.hardness;
        game->ball_depth = c.depth;
        game->runner_going[0] = c.going_first;
        game->runner_going[1] = c.going_second;
        // Nothing is drawn: a scripted miss would otherwise be consumed.
        script({WIN});
        EXPECT_TRUE(game->apply_defense());
        EXPECT_EQ(game->play_result, c.changed_to);
        // These balls are settled before the code that grants a zone chance.
        EXPECT_EQ(game->zone_chance, 0);
        // The scripted WIN should still be waiting, and it shows as a 1 here.
        EXPECT_EQ(rand_1_to_n(1000), 1);
    }
}

TEST_F(Defence, AHomeRunIsCaughtOnlyAtALowWallByAGoodFielder)
{
    // f 150: threshold trunc(100 / 20) = 5 on die 1000.
    struct CASE {
        int32_t f, wall, roll;
        bool caught;
    };
    // The threshold is trunc((f - 50) / 20) and the roll must be below it. Ratings 49 and 69 give
    // 0 and 70 gives 1, which a lowest roll of 1 cannot beat, so the first rating with any chance
    // is 90. A wall of 9 is already too high.
    const CASE cases[] = {{150, 8, 4, true}, {150, 8, 5, false}, {150, 9, 1, false}, {49, 8, 1, false},
                          {69, 0, 1, false}, {70, 0, 1, false}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << " wall " << c.wall << " roll " << c.roll);
        rate(8, c.f);
        park.wall_heights[3] = static_cast<int16_t>(c.wall);
        ball(RESULT_HOME_RUN, BALL_FLYBALL, 8, 4);
        script({raw_draw(c.roll, 1000)});
        EXPECT_EQ(game->apply_defense(), c.caught);
        EXPECT_EQ(game->play_result, c.caught ? RESULT_AIR_OUT : RESULT_HOME_RUN);
        EXPECT_EQ(game->zone_chance, c.caught ? 1 : 0);
    }
    // A ball with no sector of the field reaches no wall.
    rate(8, 150);
    park.wall_heights[3] = 0;
    // Only sectors 0 to 6 have a wall to look up. The rating and the roll would both allow the
    // catch here, so the sector alone refuses it.
    game->ball_sector = 9;
    ball(RESULT_HOME_RUN, BALL_FLYBALL, 8, 4);
    script({WIN});
    EXPECT_FALSE(game->apply_defense());
}

TEST_F(Defence, TheWindKnocksDownOrCarriesOutOnlyAboveThreeMiles)
{
    rate(8, 100);
    struct CASE {
        // For a home run the first draw is the catch at the wall and the second the wind, which
        // needs a roll of at most speed - 3, so 7 at speed 10. For an air out the wind draws
        // first, and the fielder's own roll follows if the ball is not carried out.
        int32_t result, speed, direction, depth;
        std::vector<int32_t> draws;
        int32_t changed_to;
    };
    // Sector 3: 5 blows in from centre, 1 out to centre. The batter's
    // power 0 makes the carry die 200 + 10.
    const CASE cases[] = {
        {RESULT_HOME_RUN, 10, 5, 4, {LOSE, raw_draw(7, 50)}, RESULT_AIR_OUT},
        {RESULT_HOME_RUN, 10, 5, 4, {LOSE, raw_draw(8, 50)}, RESULT_HOME_RUN},
        {RESULT_HOME_RUN, 10, 1, 4, {LOSE, WIN}, RESULT_HOME_RUN},
        {RESULT_HOME_RUN, 3, 5, 4, {LOSE, WIN}, RESULT_HOME_RUN},
        {RESULT_AIR_OUT, 10, 1, 3, {raw_draw(7, 210), LOSE}, RESULT_HOME_RUN},
        {RESULT_AIR_OUT, 10, 1, 2, {raw_draw(7, 210), LOSE}, RESULT_AIR_OUT},
        {RESULT_AIR_OUT, 10, 5, 3, {raw_draw(7, 210), LOSE}, RESULT_AIR_OUT},
        {RESULT_AIR_OUT, 3, 1, 3, {LOSE}, RESULT_AIR_OUT},
    };
    game->batter->internal_batting_ratings_overall.power = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "result " << c.result << " wind " << c.speed << " from " << c.direction);
        ball(c.result, BALL_FLYBALL, 8, 4);
        game->ball_depth = c.depth;
        game->wind_speed = c.speed;
        game->wind_direction = c.direction;
        // apply_defense sets this flag but does not clear it, unlike zone_chance, so a row has to
        // start from 0.
        game->wind_changed_result = 0;
        script(c.draws);
        game->apply_defense();
        EXPECT_EQ(game->play_result, c.changed_to);
        EXPECT_EQ(game->wind_changed_result, c.changed_to != c.result ? 1 : 0);
        if (c.changed_to != c.result) {
            EXPECT_EQ(game->fielding_difficulty, c.result == RESULT_HOME_RUN ? 2 : 4);
        }
    }
}

TEST_F(Defence, SomeBallsAreNeverChanged)
{
    // A foul fly stays an out whoever fields it; no fielder means no say
    // and no zone chance; walks and the like pass untouched.
    struct CASE {
        const char* name;
        int32_t result, position, location;
    };
    const CASE cases[] = {
        {"foul fly to a poor fielder", RESULT_AIR_OUT, 8, FOUL_GROUND},
        {"no fielder", RESULT_SINGLE, 0, FAIR_OUTFIELD},
        {"fielder 10", RESULT_GROUND_OUT, 10, FAIR_OUTFIELD},
        {"in-play out code", RESULT_IN_PLAY_OUT, 8, FAIR_OUTFIELD},
        {"hit by pitch", RESULT_HIT_BY_PITCH, 8, FAIR_OUTFIELD},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // With a rating of 1 the threshold at difficulty 4 is round(199 x 2.5) = 498, so the
        // scripted WIN would turn the foul fly into a hit if a roll were made.
        rate(8, 1);
        ball(c.result, BALL_FLYBALL, c.position, 4);
        game->ball_location = c.location;
        // Set beforehand to show that the chance is cleared even when the call returns early.
        game->zone_chance = 1;
        script({WIN, WIN, WIN});
        EXPECT_FALSE(game->apply_defense());
        EXPECT_EQ(game->play_result, c.result);
        EXPECT_EQ(game->original_play_result, c.result);
        EXPECT_EQ(game->zone_chance, 0);
    }
}

TEST_F(Defence, WhoPlaysInFollowsThePositioning)
{
    struct CASE {
        int position, infield, outfield;
        bool in;
    };
    // Infield 2 brings in all four infielders, 3 both corners, 4 the third baseman and 5 the first
    // baseman, while 6 brings in nobody. Outfield 2 counts for right field alone. The pitcher is
    // false here because apply_defense adds him itself.
    const CASE cases[] = {
        {3, 2, 1, true},  {3, 3, 1, true},  {3, 5, 1, true},  {3, 4, 1, false}, {5, 2, 1, true},
        {5, 3, 1, true},  {5, 4, 1, true},  {5, 5, 1, false}, {4, 2, 1, true},  {4, 3, 1, false},
        {6, 2, 1, true},  {6, 6, 1, false}, {9, 1, 2, true},  {9, 2, 3, false}, {7, 2, 2, false},
        {8, 2, 2, false}, {1, 2, 2, false}, {2, 2, 2, false}, {0, 2, 2, false},
    };
    for (const CASE& c : cases) {
        game->infield_positioning = c.infield;
        game->outfield_positioning = c.outfield;
        EXPECT_EQ(game->fielder_playing_in(c.position), c.in)
            << c.position << " infield " << c.infield << " outfield " << c.outfield;
    }
}

}  // namespace
