#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/pricing_test_leagues.h"
#include "model/player/starter_bar_leagues.h"
#include "model/player/stats_test_league.h"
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
    // No game open: a database another test left current would give the
    // starter grade a league to measure against.
    DATABASE* const open = current_database;
    current_database = nullptr;
    struct RESTORE {
        DATABASE* database;
        ~RESTORE() { current_database = database; }
    } restore{open};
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

// The daily pricing is kept and reused while nothing it reads changes. A
// world with a main league and a minor league of its own, where the bar his
// pitches are graded against matters: after each change the kept pricing
// must give what a fresh one gives, and the change must move his values
// (else the case proves nothing).
class PlayerValuePricing : public PricingTestLeagues {
protected:
    // A player of 31 in the minor league with both stats parts worked out,
    // whose views are kept under his id.
    static void make_viewed_player(PLAYER& p, bool pitcher, uint8_t pitch, int32_t id)
    {
        make_test_player(p, hitter_or_starter_profile(pitcher, pitch));
        p.id = id;
        p.age = 31;
        p.league_id = MINOR_ID;
        p.stats_value_computed = 1;
        p.pitching_stats_value_computed = 1;
        p.values.stats_mod = 50;
    }
};

TEST_F(PlayerValuePricing, AKeptPricingNeverOutlivesWhatItWasPricedFrom)
{
    using CHANGE = std::function<void(PLAYER&, LEAGUE& main, LEAGUE& minor)>;
    const struct {
        const char* name;
        bool pitcher;
        CHANGE change;
        uint8_t pitch = 80;  // his three pitches: the bar's cases need ones near it
    } cases[] = {
        {"overall control", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_overall.control += 40; }},
        {"control vs left", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_vsl.control += 40; }},
        {"movement vs right", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_vsr.movement += 40; }},
        {"talent movement", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_talent.movement += 40; }},
        {"stamina", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_misc.stamina = 30; }},
        {"velocity", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_misc.velocity = 16; }},
        {"hold", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_misc.hold = 100; }},
        {"ground/fly", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_misc.ground_fly = 70; }},
        {"a pitch", true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_pitches.curveball = 200; }},
        {"a talent pitch", true,
         [](auto& p, auto&, auto&) { p.internal_pitching_ratings_pitches_talent.sinker = 200; }},
        {"throwing hand", true, [](auto& p, auto&, auto&) { p.throws = 2; }},
        {"main league's stuff", true, [](auto&, auto& main, auto&) { main.avg_rating_stuff = 400; }},
        {"minor league's equivalency", true, [](auto&, auto&, auto& minor) { minor.ml_equivalencies_k = 4.0; }},
        {"minor league's level", true, [](auto&, auto&, auto& minor) { minor.league_level = 6; }, 50},
        {"his league", true, [](auto& p, auto&, auto&) { p.league_id = 0; }, 60},
        {"turned batter", true, [](auto& p, auto&, auto&) { p.position = 6; }},
        {"pitcher's stats part", true, [](auto& p, auto&, auto&) { p.values.pitching_stats_value = 500; }},
        {"overall eye", false, [](auto& p, auto&, auto&) { p.internal_batting_ratings_overall.eye += 40; }},
        {"eye vs left", false, [](auto& p, auto&, auto&) { p.internal_batting_ratings_vsl.eye += 40; }},
        {"power vs right", false, [](auto& p, auto&, auto&) { p.internal_batting_ratings_vsr.power += 40; }},
        {"talent gap", false, [](auto& p, auto&, auto&) { p.internal_batting_ratings_talent.gap += 40; }},
        {"catcher ability", false, [](auto& p, auto&, auto&) { p.internal_fielding_ratings.catcher_ability = 200; }},
        {"infield range", false, [](auto& p, auto&, auto&) { p.internal_fielding_ratings.infield_range = 150; }},
        {"speed", false, [](auto& p, auto&, auto&) { p.internal_running_ratings.speed = 180; }},
        {"stealing", false, [](auto& p, auto&, auto&) { p.internal_running_ratings.stealing = 160; }},
        {"baserunning", false, [](auto& p, auto&, auto&) { p.internal_running_ratings.baserunning = 160; }},
        {"triples share", false, [](auto& p, auto&, auto&) { p.triples_share = 0.4; }},
        {"age", false, [](auto& p, auto&, auto&) { p.age = 34; }},
        {"batter's stats part", false, [](auto& p, auto&, auto&) { p.values.stats_value = 500; }},
    };
    for (const auto& c : cases) {
        league->avg_rating_stuff = 100;
        minor->ml_equivalencies_k = 1.0;
        minor->league_level = 2;
        PLAYER p;
        const TEST_PLAYER_PROFILE profile = hitter_or_starter_profile(c.pitcher, c.pitch);
        make_test_player(p, profile);
        p.age = 27;
        p.league_id = MINOR_ID;
        p.stats_value_computed = 1;
        p.pitching_stats_value_computed = 1;
        p.values.stats_mod = 50;
        p.calc_values();
        const PLAYER_VALUES before = p.values;
        // A coach's pricing in between is priced apart and must not be kept.
        COACH coach;
        coach.favor_pitching_to_hitting = 20;
        coach.favor_speed_to_power = 5;
        PLAYER_VALUES coached;
        p.calc_values(&coach, &coached);

        c.change(p, *league, *minor);
        p.calc_values();
        const PLAYER_VALUES kept = p.values;
        p.value_price_cache.valid = false;
        p.calc_values();
        EXPECT_TRUE(same(kept, p.values)) << c.name << ": overall " << kept.overall_value << " kept, "
                                          << p.values.overall_value << " fresh";
        EXPECT_FALSE(same(before, p.values)) << c.name << " moved nothing";
        // The coach's pricing kept from before the change is not reused.
        PLAYER_VALUES coached_kept, coached_fresh;
        p.calc_values(&coach, &coached_kept);
        p.staff_price_cache.valid = false;
        p.calc_values(&coach, &coached_fresh);
        EXPECT_TRUE(same(coached_kept, coached_fresh)) << c.name << " through the coach: overall "
                                                       << coached_kept.overall_value << " kept, "
                                                       << coached_fresh.overall_value << " fresh";
    }
}

TEST_F(PlayerValuePricing, AStaffPricingIsKeptOnlyForTheSameJudgementAndAge)
{
    using CHANGE = std::function<void(COACH&, PLAYER&)>;
    const struct {
        const char* name;
        bool pitcher;
        CHANGE change;
    } cases[] = {
        {"speed over power", false, [](auto& c, auto&) { c.favor_speed_to_power = -5; }},
        {"average over on-base", false, [](auto& c, auto&) { c.favor_avg_to_obp = 5; }},
        {"defence over offence", false, [](auto& c, auto&) { c.favor_defense_to_offense = 5; }},
        {"pitching over hitting", true, [](auto& c, auto&) { c.favor_pitching_to_hitting = -20; }},
        {"veterans over prospects", true, [](auto& c, auto&) { c.favor_veterans_to_prospects = 10; }},
        {"his age", false, [](auto&, auto& p) { p.age = 34; }},
    };
    for (const auto& c : cases) {
        PLAYER p;
        const TEST_PLAYER_PROFILE profile = hitter_or_starter_profile(c.pitcher, 80);
        make_test_player(p, profile);
        p.age = 31;  // past 27, where the tilt to veterans starts to count
        p.stats_value_computed = 1;
        p.pitching_stats_value_computed = 1;
        COACH coach;
        coach.favor_pitching_to_hitting = 10;
        coach.favor_veterans_to_prospects = 2;
        PLAYER_VALUES before, kept, fresh;
        p.calc_values(&coach, &before);
        c.change(coach, p);
        p.calc_values(&coach, &kept);
        p.staff_price_cache.valid = false;
        p.calc_values(&coach, &fresh);
        EXPECT_TRUE(same(kept, fresh)) << c.name << ": overall " << kept.overall_value << " kept, "
                                       << fresh.overall_value << " fresh";
        EXPECT_FALSE(same(before, fresh)) << c.name << " moved nothing";
    }
}

}  // namespace

namespace {

// The complete scouting view prices the listed ratings and keeps that
// pricing apart from the daily one: after each change, and with the other
// pricings asked in between, the kept listed pricing gives what a fresh one
// gives, and the change moves it (else the case proves nothing).
TEST_F(PlayerValuePricing, AListedPricingIsKeptApartAndNeverOutlivesWhatItWasPricedFrom)
{
    using CHANGE = std::function<void(PLAYER&)>;
    const struct {
        const char* name;
        bool pitcher;
        CHANGE change;
    } cases[] = {
        {"listed control", true, [](auto& p) { p.pitching_ratings_overall.control += 40; }},
        {"listed movement vs right", true, [](auto& p) { p.pitching_ratings_vsr.movement += 40; }},
        {"listed talent control", true, [](auto& p) { p.pitching_ratings_talent.control += 40; }},
        {"a listed pitch", true, [](auto& p) { p.pitching_ratings_pitches.curveball = 200; }},
        {"a listed talent pitch", true, [](auto& p) { p.pitching_ratings_pitches_talent.sinker = 200; }},
        {"the graded pitches", true,
         [](auto& p) {
             p.internal_pitching_ratings_pitches.fastball = 20;
             p.internal_pitching_ratings_pitches.slider = 20;
             p.internal_pitching_ratings_pitches.changeup = 20;
         }},
        {"velocity", true, [](auto& p) { p.internal_pitching_ratings_misc.velocity = 16; }},
        {"listed power", false, [](auto& p) { p.batting_ratings_overall.power += 40; }},
        {"listed power vs left", false, [](auto& p) { p.batting_ratings_vsl.power += 40; }},
        {"listed talent gap", false, [](auto& p) { p.batting_ratings_talent.gap += 40; }},
        {"listed infield range", false, [](auto& p) { p.fielding_ratings.infield_range = 150; }},
        {"speed", false, [](auto& p) { p.internal_running_ratings.speed = 180; }},
    };
    for (const auto& c : cases) {
        PLAYER p;
        const TEST_PLAYER_PROFILE profile = hitter_or_starter_profile(c.pitcher, 80);
        make_test_player(p, profile);
        p.age = 27;
        p.league_id = MINOR_ID;
        p.stats_value_computed = 1;
        p.pitching_stats_value_computed = 1;
        // The listed ratings the scouts report differ from the internal ones.
        for (PITCHING_RATINGS* r : {&p.pitching_ratings_overall, &p.pitching_ratings_vsl, &p.pitching_ratings_vsr,
                                    &p.pitching_ratings_talent})
            r->control = uint8_t(r->control / 2);
        for (BATTING_RATINGS* r :
             {&p.batting_ratings_overall, &p.batting_ratings_vsl, &p.batting_ratings_vsr, &p.batting_ratings_talent})
            r->eye = uint8_t(r->eye / 2);
        PLAYER_VALUES before, internal_before;
        p.calc_values(nullptr, &before, true);
        p.calc_values(nullptr, &internal_before);
        EXPECT_FALSE(same(before, internal_before)) << c.name << ": the listed view priced as the internal one";

        c.change(p);
        PLAYER_VALUES internal, kept, fresh;
        p.calc_values(nullptr, &internal);  // the daily pricing in between
        p.calc_values(nullptr, &kept, true);
        p.listed_price_cache.valid = false;
        p.calc_values(nullptr, &fresh, true);
        EXPECT_TRUE(same(kept, fresh)) << c.name << ": overall " << kept.overall_value << " kept, "
                                       << fresh.overall_value << " fresh";
        EXPECT_FALSE(same(before, fresh)) << c.name << " moved nothing";
        // And the daily pricing was not taken from the listed one.
        PLAYER_VALUES internal_fresh;
        p.value_price_cache.valid = false;
        p.calc_values(nullptr, &internal_fresh);
        EXPECT_TRUE(same(internal, internal_fresh)) << c.name << ": the daily pricing after the listed one";
    }
}

}  // namespace

namespace {

// A block priced for another use than his own (a club's view of him) is
// kept across passes and days: after each change to what it reads, the kept
// block must be what a fresh pricing gives, and the change must move it
// (else the case proves nothing). Both with nobody's judgement and with a
// coach's, and with the two asked in turn.
TEST_F(PlayerValuePricing, AKeptViewNeverOutlivesWhatItWasPricedFrom)
{
    using CHANGE = std::function<void(PLAYER&, LEAGUE& main, LEAGUE& minor, COACH&)>;
    const struct {
        const char* name;
        bool pitcher;
        bool coached;
        CHANGE change;
        uint8_t pitch = 80;
    } cases[] = {
        {"overall control", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_overall.control += 40; }},
        {"movement vs right", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_vsr.movement += 40; }},
        {"control vs left", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_vsl.control += 40; }},
        {"hit batsmen vs left", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_vsl.hp = 250; }},
        {"talent stuff", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_talent.stuff += 40; }},
        {"stamina", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_misc.stamina = 30; }},
        {"velocity", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_misc.velocity = 16; }},
        {"hold", true, false, [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_misc.hold = 100; }},
        {"ground/fly", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_misc.ground_fly = 70; }},
        {"a pitch", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_pitches.curveball = 200; }},
        {"a talent pitch", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_pitches_talent.sinker = 200; }},
        {"throwing hand", true, false, [](auto& p, auto&, auto&, auto&) { p.throws = 2; }},
        {"the last talent pitch", true, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_pitching_ratings_pitches_talent.knucklecurve = 200; }},
        {"main league's stuff", true, false,
         [](auto&, auto& main, auto&, auto&) { main.avg_rating_stuff = 400; }},
        {"main league's control", true, false,
         [](auto&, auto& main, auto&, auto&) { main.avg_rating_control = 20; }, 60},
        {"main league's movement", true, false,
         [](auto&, auto& main, auto&, auto&) { main.avg_rating_movement = 20; }, 60},
        {"main league's level", true, false, [](auto&, auto& main, auto&, auto&) { main.league_level = 6; }, 50},
        {"main league's creation stuff", true, false,
         [](auto&, auto& main, auto&, auto&) {
             main.avg_rating_stuff = 0;
             main.player_creation_modifier_stuff = 4.0;
         }},
        {"minor league's equivalency", true, false,
         [](auto&, auto&, auto& minor, auto&) { minor.ml_equivalencies_k = 4.0; }},
        {"minor league's level", true, false,
         [](auto&, auto&, auto& minor, auto&) { minor.league_level = 6; }, 50},
        {"his league", true, false, [](auto& p, auto&, auto&, auto&) { p.league_id = 0; }, 60},
        {"turned batter", true, false, [](auto& p, auto&, auto&, auto&) { p.position = 6; }},
        {"pitcher's stats part", true, false,
         [](auto& p, auto&, auto&, auto&) { p.values.pitching_stats_value = 500; }},
        {"stats weights", true, false, [](auto& p, auto&, auto&, auto&) { p.values.stats_mod = 80; }},
        {"overall eye", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_batting_ratings_overall.eye += 40; }},
        {"power vs left", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_batting_ratings_vsl.power += 40; }},
        {"power vs right", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_batting_ratings_vsr.power += 40; }},
        {"talent gap", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_batting_ratings_talent.gap += 40; }},
        {"catcher ability", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_fielding_ratings.catcher_ability = 200; }},
        {"infield range", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_fielding_ratings.infield_range = 150; }},
        {"speed", false, false, [](auto& p, auto&, auto&, auto&) { p.internal_running_ratings.speed = 180; }},
        {"stealing", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_running_ratings.stealing = 160; }},
        {"baserunning", false, false,
         [](auto& p, auto&, auto&, auto&) { p.internal_running_ratings.baserunning = 160; }},
        {"triples share", false, false, [](auto& p, auto&, auto&, auto&) { p.triples_share = 0.4; }},
        {"batter's stats part", false, false,
         [](auto& p, auto&, auto&, auto&) { p.values.stats_value = 500; }},
        {"age", false, false, [](auto& p, auto&, auto&, auto&) { p.age = 34; }},
        {"a coach's judgement", false, false,
         [](auto&, auto&, auto&, auto& coach) { coach.favor_defense_to_offense = 5; }},
        {"the coach's speed over power", false, true,
         [](auto&, auto&, auto&, auto& coach) { coach.favor_speed_to_power = -5; }},
        {"the coach's pitching over hitting", true, true,
         [](auto&, auto&, auto&, auto& coach) { coach.favor_pitching_to_hitting = -20; }},
        {"the coach's veterans over prospects", true, true,
         [](auto&, auto&, auto&, auto& coach) { coach.favor_veterans_to_prospects = 10; }},
        {"the coach's defence over offence", false, true,
         [](auto&, auto&, auto&, auto& coach) { coach.favor_defense_to_offense = 5; }},
        {"the coach's average over on-base", false, true,
         [](auto&, auto&, auto&, auto& coach) { coach.favor_avg_to_obp = 5; }},
        {"his age through the coach", false, true, [](auto& p, auto&, auto&, auto&) { p.age = 34; }},
    };
    for (const auto& c : cases) {
        league->league_level = 1;
        league->avg_rating_stuff = 100;
        league->avg_rating_control = 100;
        league->avg_rating_movement = 100;
        league->player_creation_modifier_stuff = 1.0;
        minor->ml_equivalencies_k = 1.0;
        minor->league_level = 2;
        PLAYER p;
        make_viewed_player(p, c.pitcher, c.pitch, 7);
        COACH coach;
        coach.favor_pitching_to_hitting = 10;
        coach.favor_veterans_to_prospects = 2;
        // Nobody's judgement when the case is not coached; a coach in a
        // case that is not brings one in.
        COACH* judge = c.coached ? &coach : nullptr;
        const LEAGUE* main = DATABASE::get_main_league(&database);
        auto view = [&](COACH* by, PLAYER_VALUES& block) { p.calc_values(by, &block, false, false, main); };
        PLAYER_VALUES before, other_before;
        view(judge, before);
        view(c.coached ? nullptr : &coach, other_before);  // the other judgement in between
        view(judge, before);

        c.change(p, *league, *minor, coach);
        if (!c.coached && coach.favor_defense_to_offense != 0)
            judge = &coach;
        PLAYER_VALUES kept, fresh;
        view(judge, kept);
        forget_kept_blocks();
        p.value_price_cache.valid = false;
        p.staff_price_cache.valid = false;
        view(judge, fresh);
        EXPECT_TRUE(same(kept, fresh)) << c.name << ": overall " << kept.overall_value << " kept, "
                                       << fresh.overall_value << " fresh";
        EXPECT_FALSE(same(before, fresh)) << c.name << " moved nothing";
        // His own block is never taken for the view, nor the view for it.
        p.calc_values();
        PLAYER_VALUES again;
        view(judge, again);
        EXPECT_TRUE(same(again, fresh)) << c.name << ": the view after his own pricing";
    }
}

// The check a kept pitcher's pricing makes of the leagues' facts tells what
// reading them afresh tells, after each kind of change to what the bars read
// of the leagues, his league, the main league passed in and the open game,
// for a pitcher of the minor league and one of the main league; a change to
// a league whose facts he is not judged by must not move them. Facts that
// no reading gives never hold.
TEST_F(PlayerValuePricing, TheLeaguesCheckTellsWhatReadingTheLeaguesAfreshTells)
{
    using CHANGE = std::function<void(PLAYER&, LEAGUE& main, LEAGUE& minor, const LEAGUE*& passed)>;
    const struct {
        const char* name;
        int32_t his_league;
        CHANGE change;
        bool seen;
    } cases[] = {
        {"nothing", MINOR_ID, [](auto&, auto&, auto&, auto&) {}, false},
        {"nothing, in the main league", LEAGUE_ID, [](auto&, auto&, auto&, auto&) {}, false},
        {"main league's stuff", MINOR_ID, [](auto&, auto& main, auto&, auto&) { main.avg_rating_stuff = 90; }, true},
        {"main league's control", LEAGUE_ID,
         [](auto&, auto& main, auto&, auto&) { main.avg_rating_control = 90; }, true},
        {"main league's movement", MINOR_ID,
         [](auto&, auto& main, auto&, auto&) { main.avg_rating_movement = 90; }, true},
        {"main league's level", LEAGUE_ID, [](auto&, auto& main, auto&, auto&) { main.league_level = 3; }, true},
        {"main league's creation stuff", MINOR_ID,
         [](auto&, auto& main, auto&, auto&) { main.player_creation_modifier_stuff = 1.5; }, true},
        {"minor league's level", MINOR_ID, [](auto&, auto&, auto& minor, auto&) { minor.league_level = 4; }, true},
        {"minor league's equivalency", MINOR_ID,
         [](auto&, auto&, auto& minor, auto&) { minor.ml_equivalencies_k = 0.8; }, true},
        {"minor league's facts, for a main league pitcher", LEAGUE_ID,
         [](auto&, auto&, auto& minor, auto&) {
             minor.league_level = 4;
             minor.ml_equivalencies_k = 0.8;
         },
         false},
        {"main league's equivalency", LEAGUE_ID,
         [](auto&, auto& main, auto&, auto&) { main.ml_equivalencies_k = 0.8; }, false},
        {"his league to the main one", MINOR_ID, [](auto& p, auto&, auto&, auto&) { p.league_id = LEAGUE_ID; },
         true},
        {"his league to the minor one", LEAGUE_ID, [](auto& p, auto&, auto&, auto&) { p.league_id = MINOR_ID; },
         true},
        {"his league to none found", MINOR_ID, [](auto& p, auto&, auto&, auto&) { p.league_id = 999; }, true},
        {"his league to none", MINOR_ID, [](auto& p, auto&, auto&, auto&) { p.league_id = 0; }, true},
        {"no main league passed", MINOR_ID, [](auto&, auto&, auto&, auto& passed) { passed = nullptr; }, true},
        {"no main league passed, in the main league", LEAGUE_ID,
         [](auto&, auto&, auto&, auto& passed) { passed = nullptr; }, true},
        {"no game open", MINOR_ID, [](auto&, auto&, auto&, auto&) { current_database = nullptr; }, true},
        {"no game open, in the main league", LEAGUE_ID,
         [](auto&, auto&, auto&, auto&) { current_database = nullptr; }, false},
    };
    for (const auto& c : cases) {
        current_database = &database;
        league->league_level = 1;
        league->avg_rating_stuff = 100;
        league->avg_rating_control = 100;
        league->avg_rating_movement = 100;
        league->player_creation_modifier_stuff = 1.0;
        league->ml_equivalencies_k = 1.0;
        minor->league_level = 2;
        minor->ml_equivalencies_k = 1.0;
        PLAYER p;
        make_viewed_player(p, true, 80, 7);
        p.league_id = c.his_league;
        const LEAGUE* main = DATABASE::get_main_league(&database);
        const STARTER_BAR_LEAGUES facts = starter_bar_leagues(p, main);
        ASSERT_TRUE(facts.own_known) << c.name << ": his bars read no league";
        EXPECT_TRUE(starter_bar_leagues_hold(facts, p, main)) << c.name << ": before the change";

        c.change(p, *league, *minor, main);
        const STARTER_BAR_LEAGUES fresh = starter_bar_leagues(p, main);
        const bool moved = std::memcmp(&facts, &fresh, sizeof facts) != 0;
        EXPECT_EQ(moved, c.seen) << c.name;
        EXPECT_EQ(starter_bar_leagues_hold(facts, p, main), !moved) << c.name;
        EXPECT_TRUE(starter_bar_leagues_hold(fresh, p, main)) << c.name << ": the fresh facts";
    }
    current_database = &database;

    // A pitcher whose stamina decides his bars reads no league: all 0 holds
    // whatever the leagues are, and facts no reading gives never hold.
    PLAYER reliever;
    make_viewed_player(reliever, true, 80, 8);
    reliever.internal_pitching_ratings_misc.stamina = 20;
    const LEAGUE* main = DATABASE::get_main_league(&database);
    const STARTER_BAR_LEAGUES unread = starter_bar_leagues(reliever, main);
    const STARTER_BAR_LEAGUES none;
    ASSERT_EQ(std::memcmp(&unread, &none, sizeof none), 0);
    minor->league_level = 5;
    league->avg_rating_stuff = 70;
    EXPECT_TRUE(starter_bar_leagues_hold(unread, reliever, main));
    PLAYER starter;
    make_viewed_player(starter, true, 80, 9);
    const STARTER_BAR_LEAGUES read = starter_bar_leagues(starter, main);
    const struct {
        const char* name;
        std::function<void(STARTER_BAR_LEAGUES&)> spoil;
    } spoiled[] = {
        {"a spare byte", [](auto& f) { f.spare[2] = 1; }},
        {"the spare word", [](auto& f) { f.spare_word = 1; }},
        {"an equivalency for a league not read", [](auto& f) { f.own_equivalency_bits = 1; }},
    };
    for (const auto& s : spoiled) {
        STARTER_BAR_LEAGUES facts = read;
        s.spoil(facts);
        EXPECT_FALSE(starter_bar_leagues_hold(facts, starter, main)) << s.name;
        STARTER_BAR_LEAGUES unread_spoiled = none;
        s.spoil(unread_spoiled);
        EXPECT_FALSE(starter_bar_leagues_hold(unread_spoiled, reliever, main)) << s.name << ", unread";
    }
}

// A kept view serves while nothing it was priced from changes, though much
// around him does: the leagues for a pitcher whose stamina sets his bars
// before they count, or for a batter; the other judgement for a view
// through none or through a coach. Served, it leaves the pricings asked on
// a fresh view untouched, and it is what a fresh view gives.
TEST_F(PlayerValuePricing, AKeptViewServesWhileNothingItWasPricedFromChanges)
{
    using CHANGE = std::function<void(PLAYER&, LEAGUE& main, LEAGUE& minor, COACH&)>;
    const struct {
        const char* name;
        bool pitcher;
        bool coached;
        CHANGE change;
        uint8_t stamina = 80;  // below 25 his bars are set before the leagues count
    } cases[] = {
        {"nothing, a pitcher", true, false, [](auto&, auto&, auto&, auto&) {}},
        {"nothing, through the coach", true, true, [](auto&, auto&, auto&, auto&) {}},
        {"short stamina, the main league's stuff", true, false,
         [](auto&, auto& main, auto&, auto&) { main.avg_rating_stuff = 400; }, 20},
        {"short stamina, the minor league's equivalency", true, true,
         [](auto&, auto&, auto& minor, auto&) { minor.ml_equivalencies_k = 4.0; }, 20},
        {"short stamina, his league", true, false, [](auto& p, auto&, auto&, auto&) { p.league_id = 0; }, 20},
        {"a batter, the main league's stuff", false, false,
         [](auto&, auto& main, auto&, auto&) { main.avg_rating_stuff = 400; }},
        {"a coach's judgement, viewed by nobody's", false, false,
         [](auto&, auto&, auto&, auto& coach) { coach.favor_speed_to_power = -5; }},
        {"his listed ratings", false, true,
         [](auto& p, auto&, auto&, auto&) { p.batting_ratings_overall.contact = 10; }},
        // What lies beside the groups he is priced from in his record.
        {"his listed pitching talent", true, false,
         [](auto& p, auto&, auto&, auto&) { p.pitching_ratings_talent.stuff = 10; }},
        {"his true potential pitches", true, true,
         [](auto& p, auto&, auto&, auto&) { p.true_potential_pitches.fastball = 10; }},
        {"his listed pitching misc", true, false,
         [](auto& p, auto&, auto&, auto&) { p.pitching_ratings_misc.stamina = 10; }},
        {"his listed batting talent", false, false,
         [](auto& p, auto&, auto&, auto&) { p.batting_ratings_talent.contact = 10; }},
        {"his true potential batting", false, true,
         [](auto& p, auto&, auto&, auto&) { p.true_potential_batting.power = 10; }},
        {"his fielding experience", false, false,
         [](auto& p, auto&, auto&, auto&) { p.fielding_experience[3] = 10; }},
        // Of a batter's position the pricing reads only that he does not
        // pitch.
        {"a batter's place in the field", false, false,
         [](auto& p, auto&, auto&, auto&) { p.position = p.position == 8 ? 4 : 8; }},
        {"a batter's place in the field, through the coach", false, true,
         [](auto& p, auto&, auto&, auto&) { p.position = p.position == 2 ? 9 : 2; }},
        {"a batter without a place", false, false, [](auto& p, auto&, auto&, auto&) { p.position = 0; }},
    };
    for (const auto& c : cases) {
        league->avg_rating_stuff = 100;
        minor->ml_equivalencies_k = 1.0;
        forget_kept_blocks();
        PLAYER p;
        make_viewed_player(p, c.pitcher, 80, 11);
        if (c.pitcher)
            p.internal_pitching_ratings_misc.stamina = c.stamina;
        COACH coach;
        coach.favor_pitching_to_hitting = 10;
        COACH* judge = c.coached ? &coach : nullptr;
        const LEAGUE* main = DATABASE::get_main_league(&database);
        auto view = [&](COACH* by, PLAYER_VALUES& block) { p.calc_values(by, &block, false, false, main); };
        PLAYER_VALUES before, other;
        view(judge, before);
        view(c.coached ? nullptr : &coach, other);

        c.change(p, *league, *minor, coach);
        p.value_price_cache.valid = false;
        p.staff_price_cache.valid = false;
        PLAYER_VALUES kept, fresh;
        view(judge, kept);
        EXPECT_FALSE(p.value_price_cache.valid || p.staff_price_cache.valid) << c.name << ": priced afresh";
        EXPECT_TRUE(same(kept, before)) << c.name;
        forget_kept_blocks();
        view(judge, fresh);
        EXPECT_TRUE(same(kept, fresh)) << c.name << ": overall " << kept.overall_value << " kept, "
                                       << fresh.overall_value << " fresh";
    }
}

// A club looks at its players through its manager and its general manager
// in turn, day after day: both views are kept, and asking one does not
// price the other afresh. A third staff member's view takes the place of
// the one kept longest ago; a view priced afresh after his ratings moved
// takes its own old place, not the other one's.
TEST_F(PlayerValuePricing, TwoStaffMembersViewsAreKeptSideBySide)
{
    COACH manager, general_manager, third;
    manager.favor_pitching_to_hitting = 10;
    general_manager.favor_speed_to_power = -2;
    general_manager.favor_veterans_to_prospects = 2;
    third.favor_avg_to_obp = 2;
    for (const bool pitcher : {false, true}) {
        SCOPED_TRACE(pitcher ? "a pitcher" : "a batter");
        forget_kept_blocks();
        PLAYER p;
        make_viewed_player(p, pitcher, 80, 12);
        const LEAGUE* main = DATABASE::get_main_league(&database);
        // Whether his view through the coach was served by a kept one.
        const auto served = [&](COACH* by) {
            p.value_price_cache.valid = false;
            p.staff_price_cache.valid = false;
            PLAYER_VALUES block;
            p.calc_values(by, &block, false, false, main);
            return !p.staff_price_cache.valid && !p.value_price_cache.valid;
        };
        EXPECT_FALSE(served(&manager));
        EXPECT_FALSE(served(&general_manager));
        for (int round = 0; round < 3; ++round) {
            EXPECT_TRUE(served(&manager)) << round;
            EXPECT_TRUE(served(&general_manager)) << round;
        }
        // The third takes the manager's place, the one kept first.
        EXPECT_FALSE(served(&third));
        EXPECT_TRUE(served(&general_manager));
        EXPECT_TRUE(served(&third));
        EXPECT_FALSE(served(&manager));
        // The manager took the general manager's place, kept before the
        // third's.
        EXPECT_TRUE(served(&third));
        EXPECT_FALSE(served(&general_manager));
        // His own view again, priced afresh since (his ratings moved),
        // takes its own old place and leaves the other staff view kept.
        (pitcher ? p.internal_pitching_ratings_overall.control : p.internal_batting_ratings_overall.contact) += 10;
        EXPECT_FALSE(served(&general_manager));
        EXPECT_FALSE(served(&manager));
        EXPECT_TRUE(served(&general_manager));
        EXPECT_TRUE(served(&manager));
        // Each kept view is the one a fresh pricing gives.
        for (COACH* by : {&manager, &general_manager}) {
            PLAYER_VALUES kept, fresh;
            p.calc_values(by, &kept, false, false, main);
            forget_kept_blocks();
            p.value_price_cache.valid = false;
            p.staff_price_cache.valid = false;
            p.calc_values(by, &fresh, false, false, main);
            EXPECT_TRUE(same(kept, fresh));
        }
    }
}

// His own pricing is a view's pricing but for the stats parts, their
// weights and the season performance his block keeps: a kept view serves it
// while nothing the view was priced from changes, and his own pricing
// afresh is kept for the views. After each change, his own block is what a
// fresh pricing of it gives, with his own stats fields, and a view asked
// next is what a fresh view gives.
TEST_F(PlayerValuePricing, HisOwnPricingAndAViewShareTheKeptPricing)
{
    using CHANGE = std::function<void(PLAYER&, LEAGUE& main)>;
    const struct {
        const char* name;
        bool pitcher;
        bool coached;
        CHANGE change;
        bool served;  // the kept view serves his own pricing
    } cases[] = {
        {"nothing, a pitcher", true, false, [](auto&, auto&) {}, true},
        {"nothing, a batter through the coach", false, true, [](auto&, auto&) {}, true},
        {"control", true, false, [](auto& p, auto&) { p.internal_pitching_ratings_overall.control += 40; }, false},
        {"eye through the coach", false, true, [](auto& p, auto&) { p.internal_batting_ratings_overall.eye += 40; },
         false},
        {"the main league's stuff", true, true, [](auto&, auto& main) { main.avg_rating_stuff = 400; }, false},
        {"his stats part", false, false, [](auto& p, auto&) { p.values.stats_value = 500; }, false},
        {"his season performance", true, false, [](auto& p, auto&) { p.values.season_performance = -6.5; }, true},
    };
    for (const auto& c : cases) {
        league->avg_rating_stuff = 100;
        forget_kept_blocks();
        PLAYER p;
        make_viewed_player(p, c.pitcher, 80, 16);
        p.values.season_performance = 4.5;
        COACH coach;
        coach.favor_pitching_to_hitting = 10;
        COACH* judge = c.coached ? &coach : nullptr;
        const LEAGUE* main = DATABASE::get_main_league(&database);
        auto forget = [&] {
            forget_kept_blocks();
            p.value_price_cache.valid = false;
            p.staff_price_cache.valid = false;
        };
        PLAYER_VALUES view;
        p.calc_values(judge, &view, false, false, main);

        c.change(p, *league);
        const PLAYER_VALUES before = p.values;
        p.value_price_cache.valid = false;
        p.staff_price_cache.valid = false;
        p.calc_values(judge, nullptr, false, false, main);
        const PLAYER_VALUES kept = p.values;
        EXPECT_EQ(!(p.value_price_cache.valid || p.staff_price_cache.valid), c.served) << c.name;
        p.values = before;
        forget();
        p.calc_values(judge, nullptr, false, false, main);
        EXPECT_TRUE(same(kept, p.values)) << c.name << ": overall " << kept.overall_value << " kept, "
                                          << p.values.overall_value << " fresh";
        EXPECT_EQ(kept.stats_value, before.stats_value) << c.name;
        EXPECT_EQ(kept.stats_mod, before.stats_mod) << c.name;
        EXPECT_EQ(kept.season_performance, before.season_performance) << c.name;

        // A view after his own pricing afresh takes what it kept.
        p.values = before;
        forget();
        p.calc_values(judge, nullptr, false, false, main);
        p.value_price_cache.valid = false;
        p.staff_price_cache.valid = false;
        PLAYER_VALUES after, fresh;
        p.calc_values(judge, &after, false, false, main);
        EXPECT_FALSE(p.value_price_cache.valid || p.staff_price_cache.valid) << c.name << ": the view priced afresh";
        forget();
        p.calc_values(judge, &fresh, false, false, main);
        EXPECT_TRUE(same(after, fresh)) << c.name << ": the view, overall " << after.overall_value << " kept, "
                                        << fresh.overall_value << " fresh";
    }
}

// A pitcher's pricing reads none of his batting, fielding or running nor his
// triples share, and a batter's none of his pitching, pitches, pitchers'
// ratings or throwing hand: a change to the other side's ratings
// keeps every kept pricing of him (his own, a staff member's, the listed
// one and a club's view), and each is what a fresh pricing gives. The
// changes move a player of the other side (else the case proves nothing).
TEST_F(PlayerValuePricing, AChangeToTheOtherSidesRatingsKeepsHisPricings)
{
    using CHANGE = std::function<void(PLAYER&)>;
    const struct {
        const char* name;
        bool pitcher;  // whom the change leaves priced as he was
        CHANGE change;
    } cases[] = {
        {"batting overall", true, [](auto& p) { p.internal_batting_ratings_overall.eye += 40; }},
        {"batting against left", true, [](auto& p) { p.internal_batting_ratings_vsl.power += 40; }},
        {"batting talent", true, [](auto& p) { p.internal_batting_ratings_talent.gap += 40; }},
        {"listed batting", true, [](auto& p) { p.batting_ratings_overall.eye += 40; }},
        {"fielding", true, [](auto& p) { p.internal_fielding_ratings.infield_range = 150; }},
        {"listed fielding", true, [](auto& p) { p.fielding_ratings.infield_range = 150; }},
        {"speed", true, [](auto& p) { p.internal_running_ratings.speed = 180; }},
        {"triples share", true, [](auto& p) { p.triples_share = 0.4; }},
        {"pitching overall", false, [](auto& p) { p.internal_pitching_ratings_overall.control += 40; }},
        {"pitching talent", false, [](auto& p) { p.internal_pitching_ratings_talent.stuff += 40; }},
        {"listed pitching", false, [](auto& p) { p.pitching_ratings_overall.control += 40; }},
        {"a pitch", false, [](auto& p) { p.internal_pitching_ratings_pitches.curveball = 200; }},
        {"a talent pitch", false, [](auto& p) { p.internal_pitching_ratings_pitches_talent.sinker = 200; }},
        {"velocity", false, [](auto& p) { p.internal_pitching_ratings_misc.velocity = 16; }},
        {"stamina", false, [](auto& p) { p.internal_pitching_ratings_misc.stamina = 30; }},
        {"throwing hand", false, [](auto& p) { p.throws = 2; }},
    };
    const LEAGUE* main = DATABASE::get_main_league(&database);
    COACH coach;
    coach.favor_pitching_to_hitting = 10;
    coach.favor_speed_to_power = 5;
    enum { OWN, STAFF, LISTED, VIEW, PRICINGS };
    auto price = [&](PLAYER& p, int32_t kind, PLAYER_VALUES& block) {
        switch (kind) {
        case OWN:
            p.calc_values(nullptr, nullptr, false, false, main);
            block = p.values;
            break;
        case STAFF:
            p.calc_values(&coach, nullptr, false, false, main);
            block = p.values;
            break;
        case LISTED: p.calc_values(nullptr, &block, true, false, main); break;
        default: p.calc_values(&coach, &block, false, false, main); break;
        }
    };
    auto forget = [](PLAYER& p) {
        forget_kept_blocks();
        p.value_price_cache.valid = false;
        p.staff_price_cache.valid = false;
        p.listed_price_cache.valid = false;
    };
    for (const auto& c : cases) {
        for (int32_t kind = 0; kind < PRICINGS; ++kind) {
            PLAYER p;
            make_viewed_player(p, c.pitcher, 80, 14);
            p.batting_ratings_overall = p.internal_batting_ratings_overall;
            p.pitching_ratings_overall = p.internal_pitching_ratings_overall;
            p.fielding_ratings = p.internal_fielding_ratings;
            forget(p);
            PLAYER_VALUES before, kept, fresh;
            price(p, kind, before);
            c.change(p);
            // A view served kept prices nothing: the daily pricing it would
            // take stays unset.
            if (kind == VIEW)
                p.staff_price_cache.valid = false;
            price(p, kind, kept);
            if (kind == VIEW) {
                EXPECT_FALSE(p.staff_price_cache.valid) << c.name << ": the view priced afresh";
            }
            forget(p);
            price(p, kind, fresh);
            EXPECT_TRUE(same(kept, fresh)) << c.name << ", pricing " << kind << ": overall " << kept.overall_value
                                           << " kept, " << fresh.overall_value << " fresh";
            EXPECT_TRUE(same(before, fresh)) << c.name << ", pricing " << kind;
        }
        // The change moves a player of the other side.
        PLAYER other;
        make_viewed_player(other, !c.pitcher, 80, 15);
        other.batting_ratings_overall = other.internal_batting_ratings_overall;
        other.pitching_ratings_overall = other.internal_pitching_ratings_overall;
        other.fielding_ratings = other.internal_fielding_ratings;
        PLAYER_VALUES before, after;
        forget(other);
        other.calc_values(nullptr, &before, c.name[0] == 'l', false, main);
        c.change(other);
        forget(other);
        other.calc_values(nullptr, &after, c.name[0] == 'l', false, main);
        EXPECT_FALSE(same(before, after)) << c.name << " moved nothing for the other side";
    }
}

// A caller that grades him again by the bars his view was priced with gets
// them whether the view is priced afresh, served kept or never kept (a
// stats part still to be worked out), and after what his bars read changes
// under a kept view (his league, the leagues' values, his stamina or
// pitches): a pitcher's bars are his current ones, a batter has none.
TEST_F(PlayerValuePricing, AViewGivesTheBarsItWasPricedWithHoweverItIsServed)
{
    using CHANGE = std::function<void(PLAYER&, LEAGUE& main, LEAGUE& minor)>;
    const struct {
        const char* name;
        bool pitcher;
        bool worked_out;
        CHANGE change;  // before the last ask (none: nothing changes)
    } cases[] = {
        {"a pitcher", true, true, {}},
        {"a pitcher never kept", true, false, {}},
        {"a pitcher who moved", true, true, [](auto& p, auto&, auto&) { p.league_id = 0; }},
        {"the main league's stuff", true, true, [](auto&, auto& main, auto&) { main.avg_rating_stuff = 160; }},
        {"the minor league's equivalency", true, true,
         [](auto&, auto&, auto& minor) { minor.ml_equivalencies_k = 1.5; }},
        {"the minor league's level", true, true, [](auto&, auto&, auto& minor) { minor.league_level = 4; }},
        {"his stamina", true, true, [](auto& p, auto&, auto&) { p.internal_pitching_ratings_misc.stamina = 40; }},
        {"a pitch gone", true, true,
         [](auto& p, auto&, auto&) { p.internal_pitching_ratings_pitches = PITCH_RATINGS{80}; }},
        {"a batter", false, true, {}},
    };
    const LEAGUE* main = DATABASE::get_main_league(&database);
    for (const auto& c : cases) {
        league->avg_rating_stuff = 100;
        minor->ml_equivalencies_k = 1.0;
        minor->league_level = 2;
        forget_kept_blocks();
        PLAYER p;
        make_viewed_player(p, c.pitcher, 80, 13);
        p.stats_value_computed = c.worked_out;
        p.pitching_stats_value_computed = c.worked_out;
        STARTER_BAR first[2];
        p.starter_bars(main, first);
        for (int ask = 0; ask < 3; ++ask) {
            if (ask == 2 && c.change)
                c.change(p, *league, *minor);
            PRICED_STARTER_BARS priced;
            priced.known = !c.pitcher;  // each ask must set it
            PLAYER_VALUES view;
            p.calc_values(nullptr, &view, false, false, main, &priced);
            EXPECT_EQ(priced.known, c.pitcher) << c.name << ", ask " << ask;
            if (!c.pitcher)
                continue;
            STARTER_BAR bars[2];
            p.starter_bars(main, bars);
            for (int k = 0; k < 2; ++k) {
                EXPECT_EQ(priced.bars[k].grade, bars[k].grade) << c.name << ", ask " << ask << ", bar " << k;
                EXPECT_EQ(priced.bars[k].good, bars[k].good) << c.name << ", ask " << ask << ", bar " << k;
                EXPECT_EQ(priced.bars[k].level, bars[k].level) << c.name << ", ask " << ask << ", bar " << k;
            }
        }
        // A change moves one of his bars, else the case proves nothing.
        if (!c.pitcher || !c.change)
            continue;
        STARTER_BAR now[2];
        p.starter_bars(main, now);
        bool moved = false;
        for (int k = 0; k < 2; ++k)
            moved = moved || now[k].grade != first[k].grade || now[k].good != first[k].good ||
                    now[k].level != first[k].level;
        EXPECT_TRUE(moved) << c.name << " moved no bar";
    }
}

// A block with a stats part still to be worked out blends with the part his
// lines give, so it is never kept; and a player without an id is priced
// afresh every time.
TEST_F(PlayerValuePricing, AViewIsKeptOnlyWithItsStatsPartsWorkedOutAndForAPlayerWithAnId)
{
    PLAYER p;
    make_test_player(p, hitter_or_starter_profile(false, 80));
    p.age = 27;
    p.stats_value_computed = 1;
    p.values.stats_mod = 50;
    p.values.stats_value = 300;
    const LEAGUE* main = DATABASE::get_main_league(&database);
    PLAYER_VALUES first, second;
    p.calc_values(nullptr, &first, false, false, main);  // no id: nothing kept
    p.values.stats_value = 600;
    p.calc_values(nullptr, &second, false, false, main);
    EXPECT_NE(first.overall_value, second.overall_value);

    p.id = 9;
    p.values.stats_value = 300;
    p.calc_values(nullptr, &first, false, false, main);
    p.stats_value_computed = 0;  // worked out afresh from his (empty) lines
    PLAYER_VALUES afresh;
    p.calc_values(nullptr, &afresh, false, false, main);
    EXPECT_EQ(p.stats_value_computed, 0) << "the view left its traces in his own stats part";
    p.stats_value_computed = 1;
    PLAYER_VALUES kept;
    p.calc_values(nullptr, &kept, false, false, main);
    EXPECT_TRUE(same(kept, first));
}

}  // namespace

namespace {

// The grades price only what they read of the listed groups' pricing: after
// each change to what that pricing reads, the grade's fields (every option
// of the grade reads among these six) and the bars must be what the full
// pricing gives, with its kept pricing forgotten. A change to a split group
// keeps them (the grade reads neither split), and the change must move the
// full pricing's fields otherwise (else the case proves nothing).
TEST_F(PlayerValuePricing, TheGradesListedPricingGivesWhatTheFullPricingGives)
{
    using CHANGE = std::function<void(PLAYER&, LEAGUE& main)>;
    const struct {
        const char* name;
        bool pitcher;
        int32_t id;  // 0: none, so nothing is kept
        CHANGE change;
        bool moves = true;
        uint8_t pitch = 80;  // his three pitches: the bar's cases need ones near it
    } cases[] = {
        {"listed control", true, 21, [](auto& p, auto&) { p.pitching_ratings_overall.control += 40; }},
        {"listed talent movement", true, 21, [](auto& p, auto&) { p.pitching_ratings_talent.movement += 40; }},
        {"listed control vs left", true, 21, [](auto& p, auto&) { p.pitching_ratings_vsl.control += 40; }, false},
        {"the graded pitches", true, 21,
         [](auto& p, auto&) {
             p.internal_pitching_ratings_pitches.fastball = 20;
             p.internal_pitching_ratings_pitches.slider = 20;
             p.internal_pitching_ratings_pitches.changeup = 20;
         }},
        {"stamina", true, 21, [](auto& p, auto&) { p.internal_pitching_ratings_misc.stamina = 30; }},
        {"velocity", true, 21, [](auto& p, auto&) { p.internal_pitching_ratings_misc.velocity = 16; }},
        {"main league's stuff", true, 21, [](auto&, auto& main) { main.avg_rating_stuff = 400; }},
        {"his league", true, 21, [](auto& p, auto&) { p.league_id = 0; }, true, 60},
        {"pitcher's stats part", true, 21, [](auto& p, auto&) { p.values.pitching_stats_value = 500; }},
        {"stats weights", true, 21, [](auto& p, auto&) { p.values.stats_mod = 80; }},
        {"turned batter", true, 21, [](auto& p, auto&) { p.position = 6; }},
        {"a pitcher without an id", true, 0, [](auto& p, auto&) { p.pitching_ratings_overall.control += 40; }},
        {"listed power", false, 22, [](auto& p, auto&) { p.batting_ratings_overall.power += 40; }},
        {"listed talent gap", false, 22, [](auto& p, auto&) { p.batting_ratings_talent.gap += 40; }},
        {"listed power vs right", false, 22, [](auto& p, auto&) { p.batting_ratings_vsr.power += 40; }, false},
        {"listed catcher ability", false, 22, [](auto& p, auto&) { p.fielding_ratings.catcher_ability = 200; }},
        {"internal fielding", false, 22, [](auto& p, auto&) { p.internal_fielding_ratings.infield_range = 10; },
         false},
        {"speed", false, 22, [](auto& p, auto&) { p.internal_running_ratings.speed = 180; }},
        {"stealing", false, 22, [](auto& p, auto&) { p.internal_running_ratings.stealing = 60; }},
        {"triples share", false, 22, [](auto& p, auto&) { p.triples_share = 0.4; }},
        {"batter's stats part", false, 22, [](auto& p, auto&) { p.values.stats_value = 500; }},
        {"turned pitcher", false, 22, [](auto& p, auto&) { p.position = 1; }},
        {"a batter without an id", false, 0, [](auto& p, auto&) { p.batting_ratings_overall.power += 40; }},
    };
    struct READ {
        int16_t fields[6];
        bool operator==(const READ&) const = default;
    };
    auto read = [](const PLAYER_VALUES& b) {
        return READ{{b.ratings_value, b.talent_value, b.overall_value, b.pitching_value, b.pitching_value_ratings,
                     b.pitching_value_talent}};
    };
    LEAGUE* main = DATABASE::get_main_league(&database);
    for (const auto& c : cases) {
        league->avg_rating_stuff = 100;
        PLAYER p;
        make_viewed_player(p, c.pitcher, c.pitch, c.id);
        // The listed ratings the scouts report differ from the internal ones.
        for (PITCHING_RATINGS* r : {&p.pitching_ratings_overall, &p.pitching_ratings_talent})
            r->control = uint8_t(r->control / 2);
        for (BATTING_RATINGS* r : {&p.batting_ratings_overall, &p.batting_ratings_talent})
            r->eye = uint8_t(r->eye / 2);
        PLAYER_VALUES full_before, part;
        PRICED_STARTER_BARS full_bars, part_bars;
        p.calc_values(nullptr, &full_before, true, false, main, &full_bars);
        ASSERT_TRUE(price_listed_grade(p, main, part, part_bars)) << c.name;  // kept for the ask after the change
        EXPECT_EQ(read(full_before), read(part)) << c.name << " before the change";

        c.change(p, *main);
        PLAYER_VALUES full;
        p.listed_price_cache.valid = false;
        p.calc_values(nullptr, &full, true, false, main, &full_bars);
        const PLAYER_VALUES own_before = p.values;
        ASSERT_TRUE(price_listed_grade(p, main, part, part_bars)) << c.name;
        EXPECT_EQ(read(full), read(part)) << c.name << ": overall " << full.overall_value << " full, "
                                          << part.overall_value << " graded";
        EXPECT_EQ(full_bars.known, part_bars.known) << c.name;
        if (full_bars.known) {
            EXPECT_EQ(0, std::memcmp(full_bars.bars, part_bars.bars, sizeof full_bars.bars)) << c.name;
        }
        EXPECT_TRUE(same(own_before, p.values)) << c.name << ": the grade's pricing wrote to his own block";
        EXPECT_EQ(c.moves, !(read(full_before) == read(full))) << c.name;
    }
}

// Without his stats parts worked out the blend would work them out: that
// pricing stays with the full one, and the grade's leaves everything as it
// was.
TEST_F(PlayerValuePricing, TheGradesListedPricingLeavesAStatsPartNotWorkedOutToTheFullPricing)
{
    const struct {
        const char* name;
        bool pitcher;
        bool stats;
        bool pitching_stats;
    } cases[] = {
        {"a batter without his stats part", false, false, true},
        {"a pitcher without his stats part", true, false, true},
        {"a pitcher without his pitching stats part", true, true, false},
    };
    LEAGUE* main = DATABASE::get_main_league(&database);
    for (const auto& c : cases) {
        PLAYER p;
        make_viewed_player(p, c.pitcher, 80, 23);
        p.stats_value_computed = c.stats;
        p.pitching_stats_value_computed = c.pitching_stats;
        PLAYER_VALUES block;
        block.overall_value = 1234;
        PRICED_STARTER_BARS bars;
        const PLAYER_VALUES own_before = p.values;
        EXPECT_FALSE(price_listed_grade(p, main, block, bars)) << c.name;
        EXPECT_EQ(1234, block.overall_value) << c.name;
        EXPECT_FALSE(bars.known) << c.name;
        EXPECT_TRUE(same(own_before, p.values)) << c.name;
        EXPECT_EQ(c.stats, p.stats_value_computed != 0) << c.name;
        EXPECT_EQ(c.pitching_stats, p.pitching_stats_value_computed != 0) << c.name;
    }
}

}  // namespace
