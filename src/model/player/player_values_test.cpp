#include <gtest/gtest.h>

#include <cmath>

#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/test_player.h"
#include "model/staff/coach.h"

namespace {

TEST(PlayerValueScales, PitchValueOfEra)
{
    const struct {
        double era, value;
    } cases[] = {{4.5, 1000}, {0.99, 2400}, {1.0, 1980}, {3.5, 1280}, {5.5, 720}, {9.0, -260}};
    for (const auto& c : cases)
        EXPECT_NEAR(pitch_value_of_era(c.era), c.value, 1e-9) << c.era;
}

TEST(PlayerValueScales, BattingValueOfRate)
{
    const struct {
        double rate, value;
    } cases[] = {{0.10, 0}, {0.13, 0}, {0.35, 1100}, {0.55, 2400}, {0.5654, 2500}, {0.7, 2500}};
    for (const auto& c : cases)
        EXPECT_NEAR(batting_value_of_rate(c.rate), c.value, 0.5) << c.rate;
}

// A pitcher of the given stuff (through his pitches) and stamina, with no
// hold and no velocity so that only the role price moves his total.
void make_pitcher(PLAYER& p, uint8_t pitch_rating, uint8_t stamina)
{
    TEST_PLAYER_PROFILE profile;
    profile.position = 1;
    profile.stamina = stamina;
    profile.velocity = 0;
    profile.pitching = {0, 180, 180, 0, 2, 1};
    profile.pitches = {pitch_rating, pitch_rating, 0, 0, 0, pitch_rating};
    make_test_player(p, profile);
}

// A reliever (stamina 50 or less) is priced at 0.6 of his pitch value and
// never above 1300 before hold and velocity, whatever his pitches.
TEST(PlayerValues, RelieverIsPricedAtSixTenthsAndCappedAt1300)
{
    for (uint8_t stamina : {uint8_t(20), uint8_t(50)}) {
        for (uint8_t rating : {uint8_t(30), uint8_t(120), uint8_t(250)}) {
            PLAYER p;
            make_pitcher(p, rating, stamina);
            ASSERT_LT(p.rate_as_starting_pitcher(0, false), 3);
            const double priced = std::min(0.6 * p.values.pitching_value_ratings, 1300.0);
            EXPECT_NEAR(p.values.ratings_value, priced, 1.0) << int(stamina) << " " << int(rating);
            EXPECT_LE(p.values.ratings_value, 1300);
            // No lines and no world: the blend is the ratings value itself.
            EXPECT_EQ(p.values.overall_value, p.values.ratings_value);
            EXPECT_EQ(p.values.offensive_value, 0);
            EXPECT_EQ(p.values.running_value, 0);
        }
    }
}

TEST(PlayerValues, BattersGetNoPitchingValues)
{
    PLAYER p;
    make_test_player(p, TEST_PLAYER_PROFILE());
    EXPECT_GT(p.values.offensive_value, 0);
    EXPECT_GT(p.values.overall_value, 0);
    EXPECT_EQ(p.values.pitching_value, 0);
    EXPECT_EQ(p.values.relief_value, 0);
    EXPECT_EQ(p.values.pitching_value_ratings, 0);
}

// Equal infield, catcher and outfield scores price him as an infielder
// (1.7 x 100); a better catcher score prices him as a catcher (2 x c + 5).
TEST(PlayerValues, DefenceTiesGoToTheInfield)
{
    PLAYER p;
    make_test_player(p, TEST_PLAYER_PROFILE());  // every fielding rating 100
    EXPECT_NEAR(p.values.talent_value - p.values.offensive_value_talent, 170, 1);
    p.internal_fielding_ratings.catcher_ability = 110;
    p.calc_values();
    EXPECT_NEAR(p.values.talent_value - p.values.offensive_value_talent, 2 * 107 + 5, 1);
}

// Without a world date the exact age is his whole age: at 29 the talent
// value counts in full, at 36 it is gone.
TEST(PlayerValues, CareerValueDiscountsTalentPast29)
{
    PLAYER p;
    TEST_PLAYER_PROFILE profile;
    profile.batting = {90, 90, 90, 90, 5, 90, 90};
    make_test_player(p, profile);
    p.internal_batting_ratings_talent = {180, 180, 180, 180, 5, 180, 180};
    for (int16_t age : {int16_t(29), int16_t(36), int16_t(40)}) {
        p.age = age;
        p.calc_values();
        ASSERT_GT(p.values.talent_value, p.values.overall_value);
        const int32_t talent = age == 29 ? p.values.talent_value : 0;
        EXPECT_EQ(p.values.career_value, std::lround(0.5 * (talent + p.values.overall_value))) << age;
    }
}

TEST(PlayerValues, ANewBlockLeavesHisOwnStatsPartAndTheOwnRebuildKeepsIt)
{
    PLAYER p;
    make_test_player(p, TEST_PLAYER_PROFILE());
    p.values.stats_value = 300;
    p.values.pitching_stats_value = 40;
    p.values.stats_mod = 60;
    p.values.season_performance = 2.5;
    p.values.position_values[3] = 77;
    p.stats_value_computed = 0;
    p.pitching_stats_value_computed = 0;

    PLAYER_VALUES other;
    other.stats_value = 9;
    other.stats_mod = 9;
    other.season_performance = 9;
    p.calc_values(nullptr, &other, true);
    EXPECT_EQ(other.stats_value, 0);
    EXPECT_EQ(other.pitching_stats_value, 0);
    EXPECT_EQ(other.stats_mod, 0);
    EXPECT_EQ(other.season_performance, 0.0);
    EXPECT_GT(other.overall_value, 0);
    EXPECT_EQ(p.values.stats_value, 300);
    EXPECT_EQ(p.values.pitching_stats_value, 40);
    EXPECT_EQ(p.values.stats_mod, 60);
    EXPECT_EQ(p.stats_value_computed, 0);

    // The own block: the stats part stays, position values end 0, and the
    // kept part blends in.
    p.stats_value_computed = 1;
    p.calc_values();
    EXPECT_EQ(p.values.stats_value, 300);
    EXPECT_EQ(p.values.stats_mod, 60);
    EXPECT_EQ(p.values.season_performance, 2.5);
    EXPECT_EQ(p.values.position_values[3], 0);
    EXPECT_EQ(p.values.overall_value, std::lround(300 + p.values.ratings_value * 0.4));
}

// A coach who favours pitching lowers a pitcher's totals.
TEST(PlayerValues, CoachTiltsThePitchingTotal)
{
    PLAYER p;
    make_pitcher(p, 150, 40);
    const int16_t plain = p.values.ratings_value;
    COACH coach;
    coach.favor_pitching_to_hitting = 20;
    p.age = 27;
    p.calc_values(&coach);
    EXPECT_LT(p.values.ratings_value, plain);
}

}  // namespace
