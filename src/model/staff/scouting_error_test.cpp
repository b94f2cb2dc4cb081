#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "model/staff/scouting_test_world.h"

namespace {

int32_t rating_after(int32_t truth, double error)
{
    return std::clamp(int32_t(std::lround(truth + error)), 1, 255);
}

bool same_ratings(const SCOUTED_RATINGS& a, const SCOUTED_RATINGS& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

class ScoutingError : public ScoutingWorld {
protected:
    // The scout's contact reading of the player: the truth and the one error
    // of the contact group at that accuracy (bias S1, noise S0).
    int32_t expected_contact(const PLAYER& p, int32_t accuracy, bool agency) const
    {
        const int64_t s1 = agency ? p.seed_list[1] : int64_t(p.seed_list[1]) + scout->coach_random_values[1];
        const int64_t s0 = agency ? p.seed_list[0] : int64_t(p.seed_list[0]) + scout->coach_random_values[0];
        const double error = get_scouting_error(100, int32_t(s1), int32_t(s0), &p, accuracy, 1);
        return rating_after(p.internal_batting_ratings_overall.contact, error);
    }

    SCOUTING_REPORT scouted(PLAYER* p, int32_t scout_id)
    {
        SCOUTING_REPORT report;
        SCOUTING_REPORT::scout_player(p->id, &report, scout_id, false);
        return report;
    }
};

// A veteran's spread falls back on the scout's accuracy alone, from 6 for
// the worst to 3 for the best; the error (no bias after ten years, the
// noise at its low end, kind 1, average 100) is minus the spread times
// (300 - accuracy) / 200.
TEST_F(ScoutingError, AVeteransSpreadFallsFromSixToThreeWithAccuracy)
{
    PLAYER* veteran = add_player(6, -1, 32);
    veteran->pro_service_years = 20;
    world->settings.scouting_accuracy = 0;
    const struct {
        int32_t accuracy;
        double error;
    } cases[] = {{0, -6 * 1.5}, {100, -4.5 * 1.0}, {200, -3 * 0.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(get_scouting_error(100, 0, 0, veteran, c.accuracy, 1), c.error, 1e-9) << c.accuracy;
}

TEST_F(ScoutingError, TheSameScoutSeesAGrownPlayerTheSameWayOnAnyDayButAYoungsterNot)
{
    PLAYER* grown = add_player(6, -1, 24);
    PLAYER* young = add_player(6, -1, 18);
    const SCOUTING_REPORT grown_first = scouted(grown, scout->id);
    const SCOUTING_REPORT young_first = scouted(young, scout->id);
    world->current_date.set_date(7, 2030, 20);
    const SCOUTING_REPORT grown_later = scouted(grown, scout->id);
    const SCOUTING_REPORT young_later = scouted(young, scout->id);
    EXPECT_TRUE(same_ratings(grown_first.ratings, grown_later.ratings));
    EXPECT_EQ(grown_first.rating_20_80, grown_later.rating_20_80);
    EXPECT_FALSE(same_ratings(young_first.ratings, young_later.ratings));
    // Another scout errs in his own way.
    for (int i = 0; i < COACH_RANDOM_VALUES; ++i)
        scout->coach_random_values[i] += 977 * (i + 3);
    EXPECT_FALSE(same_ratings(grown_first.ratings, scouted(grown, scout->id).ratings));
}

TEST_F(ScoutingError, TheAgencyScoutsAtEightyWithoutBlendWhateverTheBudgets)
{
    PLAYER* p = add_player(6, -1, 19);
    team->finances.scouting_budget = 0;
    const SCOUTING_REPORT report = scouted(p, SCOUT_ID_AGENCY);
    EXPECT_EQ(report.times_scouted, -15);
    EXPECT_EQ(report.team_id, 0);
    EXPECT_EQ(report.ratings.batting_overall.contact, expected_contact(*p, 80, true));
    // No blend: the potential is the true potential with the same error.
    const double error = get_scouting_error(100, p->seed_list[1], p->seed_list[0], p, 80, 1);
    EXPECT_EQ(report.ratings.batting_talent.contact,
              std::max(rating_after(150, error), int32_t(report.ratings.batting_overall.contact)));
}

TEST_F(ScoutingError, AccuracyFollowsAbilityBudgetAndCategory)
{
    PLAYER* major_player = add_player(6, -1, 27);
    PLAYER* minor_player = add_player(6, affiliate->team_id, 27);
    struct CASE {
        const char* what;
        uint8_t financials;
        int32_t budget;
        uint32_t league_average;
        PLAYER* player;
        int32_t accuracy;
    };
    const CASE cases[] = {
        // A budget of 0: (1.5 x ability) / 4.
        {"no budget, major", 1, 0, 4000000, major_player, 60},   // 1.5 x 160 / 4
        {"no budget, minor", 1, 0, 4000000, minor_player, 45},   // 1.5 x 120 / 4
        // Financials off: the major category at (1.5 x scout_major) / 4,
        // every other one at the scout's full ability.
        {"financials off, major", 0, 4000000, 4000000, major_player, 60},
        {"financials off, minor", 0, 4000000, 4000000, minor_player, 120},
        // An average budget of 0 gives the factor 180.
        {"league average 0", 1, 4000000, 0, major_player, 173},  // (450 + 240) / 4 = 172.5
        // Share 35 % of 4,000,000 against 0.35 x 4,000,000: r = 1, B = 100.
        {"average budget", 1, 4000000, 4000000, major_player, 123},  // (250 + 240) / 4 = 122.5
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        major->rules_financials = c.financials;
        major->average_scouting_budget = c.league_average;
        team->finances.scouting_budget = c.budget;
        const SCOUTING_REPORT report = scouted(c.player, scout->id);
        EXPECT_EQ(report.times_scouted, 1);
        EXPECT_EQ(report.team_id, team->team_id);
        EXPECT_EQ(report.ratings.batting_overall.contact, expected_contact(*c.player, c.accuracy, false));
    }
}

TEST_F(ScoutingError, TheErrorOfOneGroup)
{
    PLAYER* p = add_player(6, -1, 27);
    // Bias seed 7: 7 % 6 = 1, not a multiple of 17: +T. Noise 50: no noise.
    // T = (100 / (3 + 9 - 2)) x (10 - y) / 10.
    p->pro_service_years = 5;
    EXPECT_DOUBLE_EQ(get_scouting_error(100, 7, 50, p, 80, 1), 5.0);
    EXPECT_DOUBLE_EQ(get_scouting_error(100, 8, 50, p, 80, 1), -5.0);  // 8 % 6 = 2
    EXPECT_DOUBLE_EQ(get_scouting_error(100, 85, 50, p, 80, 1), 0.0);  // 85 % 6 = 1 but 85 % 17 = 0
    // Noise 100: n % 4 = 0, so T = int(100 / 12) x 7 / 10 = 8 x 0.7, which
    // keeps its fraction. Seeds five apart share the spread and the noise:
    // the errors differ by the bias alone (12 % 6 = 0 and 3 % 6 = 3: none).
    p->pro_service_years = 3;
    EXPECT_NEAR(get_scouting_error(100, 7, 100, p, 80, 1) - get_scouting_error(100, 12, 100, p, 80, 1), 5.6, 1e-9);
    EXPECT_NEAR(get_scouting_error(100, 8, 100, p, 80, 1) - get_scouting_error(100, 3, 100, p, 80, 1), -5.6, 1e-9);
    p->pro_service_years = 10;
    EXPECT_DOUBLE_EQ(get_scouting_error(100, 7, 50, p, 80, 1), 0.0);  // ten years: no bias
    // Fifteen years: the spread starts from the fallback, (200 - 80) / 200
    // x 3 + 3 = 4.8; E = 4.8 x 220 / 200 = 5.28; noise 0 gives -1; the
    // average is taken as at least 80.
    p->pro_service_years = 15;
    EXPECT_NEAR(get_scouting_error(100, 5, 0, p, 80, 1), -5.28, 1e-9);
    EXPECT_NEAR(get_scouting_error(40, 5, 0, p, 80, 1), -5.28 * 0.8, 1e-9);
    // Kind 2 (stamina, fielding) scales by 1.33 - 0.66.
    EXPECT_NEAR(get_scouting_error(100, 5, 0, p, 80, 2), -5.28 * 0.67, 1e-9);
    // The world's accuracy narrows it.
    world->settings.scouting_accuracy = 2;
    EXPECT_NEAR(get_scouting_error(100, 5, 0, p, 80, 1), -5.28 * 0.5, 1e-9);
}

TEST_F(ScoutingError, PerfectScoutingShowsTheTruthWithPotentialsRaised)
{
    PLAYER* p = add_player(1, -1, 22);
    p->internal_batting_ratings_talent.gap = 10;  // below the current 100
    p->internal_pitching_ratings_pitches_talent.slider = 40;  // below 90
    for (uint8_t complete : {uint8_t(1), uint8_t(0)}) {
        world->settings.complete_scouting = complete;
        world->settings.scouting_accuracy = complete ? 3 : 0;
        const SCOUTING_REPORT report = scouted(p, scout->id);
        EXPECT_EQ(report.ratings.batting_overall.contact, p->internal_batting_ratings_overall.contact);
        EXPECT_EQ(report.ratings.batting_talent.contact, 150);
        EXPECT_EQ(report.ratings.batting_talent.gap, report.ratings.batting_overall.gap);
        EXPECT_EQ(report.ratings.pitches[SCOUTED_RATINGS::SLIDER], 90);
        EXPECT_EQ(report.ratings.pitches_talent[SCOUTED_RATINGS::SLIDER], 90);
        EXPECT_EQ(report.ratings.fielding.infield_range, p->internal_fielding_ratings.infield_range);
        EXPECT_EQ(report.ratings.stamina, 120);
    }
}

TEST_F(ScoutingError, CurrentPitchesAreExactAndPotentialsNeverBelowThem)
{
    PLAYER* p = add_player(1, -1, 27);
    const SCOUTING_REPORT report = scouted(p, scout->id);
    EXPECT_EQ(report.ratings.pitches[SCOUTED_RATINGS::FASTBALL], 120);
    EXPECT_EQ(report.ratings.pitches[SCOUTED_RATINGS::SLIDER], 90);
    EXPECT_EQ(report.ratings.pitches[SCOUTED_RATINGS::CURVEBALL], 0);
    EXPECT_EQ(report.ratings.pitches_talent[SCOUTED_RATINGS::CURVEBALL], 0);  // not thrown: untouched
    for (int k = 0; k < SCOUTED_RATINGS::PITCH_KINDS; ++k)
        EXPECT_GE(report.ratings.pitches_talent[k], report.ratings.pitches[k]) << k;
    EXPECT_EQ(report.ratings.pitching_overall.stuff, p->calc_pitch_block_stuff(p->internal_pitching_ratings_pitches, false));
    EXPECT_GE(report.ratings.pitching_talent.control, report.ratings.pitching_overall.control);
    EXPECT_EQ(report.position, 11);  // graded as a starter, or his role
    // Every scouted byte lies in 1..255, also ratings he does not have.
    EXPECT_GE(report.ratings.fielding.catcher_arm, 1);
}

TEST_F(ScoutingError, TheYoungBlendStopsAfterThirty)
{
    PLAYER* p = add_player(6, -1, 31);
    p->internal_batting_ratings_talent.contact = 220;
    const int64_t s1 = int64_t(p->seed_list[1]) + scout->coach_random_values[1];
    const int64_t s0 = int64_t(p->seed_list[0]) + scout->coach_random_values[0];
    const double error = get_scouting_error(100, int32_t(s1), int32_t(s0), p, 123, 1);
    const SCOUTING_REPORT at_31 = scouted(p, scout->id);
    EXPECT_EQ(at_31.ratings.batting_talent.contact,
              std::max(rating_after(220, error), int32_t(at_31.ratings.batting_overall.contact)));
    // At 30 (a = 14) the blend keeps 2 % of the mix and adds 0.98 x O: the
    // potential sits at the scouted current value, far from the truth.
    p->age = 30;
    const SCOUTING_REPORT at_30 = scouted(p, scout->id);
    const int32_t O = at_30.ratings.batting_overall.contact;
    EXPECT_LE(std::abs(at_30.ratings.batting_talent.contact - O), 5);
    EXPECT_GT(at_31.ratings.batting_talent.contact, at_30.ratings.batting_talent.contact + 40);
}

TEST_F(ScoutingError, LookupsThatFindNothingLeaveOnlyIdsAndDate)
{
    PLAYER* p = add_player();
    struct CASE {
        const char* what;
        int32_t player_id;
        int32_t scout_id;
    };
    const CASE cases[] = {
        {"no such player", 999, scout->id},
        {"no such coach", p->id, 999},
        {"scout id 0", p->id, 0},
        {"negative player id", -5, SCOUT_ID_AGENCY},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SCOUTING_REPORT report;
        SCOUTING_REPORT::scout_player(c.player_id, &report, c.scout_id, true);
        EXPECT_EQ(report.player_id, c.player_id);
        EXPECT_EQ(report.scout_id, c.scout_id);
        EXPECT_TRUE(report.date.equals(world->current_date));
        EXPECT_EQ(report.ratings.batting_overall.contact, 0);
        EXPECT_EQ(report.times_scouted, 0);
    }
    // A scout without a team uses up a quick scout but scouts nothing.
    scout->team_id = 0;
    scout->quick_left = 3;
    SCOUTING_REPORT report;
    SCOUTING_REPORT::scout_player(p->id, &report, scout->id, true);
    EXPECT_EQ(scout->quick_left, 2);
    EXPECT_EQ(report.ratings.batting_overall.contact, 0);
}

}  // namespace
