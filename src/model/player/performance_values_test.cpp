#include <gtest/gtest.h>

#include <initializer_list>

#include "model/database/database.h"
#include "model/player/free_agency_day.h"
#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/world/park.h"

namespace {

// A player of league 5 (162 games, in its regular season of 2013) with
// the default season weights 50/15/5/30.
class PerformanceValues : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        player.league_id = LEAGUE_ID;
        player.position = 6;
    }

    BASIC_BATTING_STATS* batting_line(int16_t year, int16_t pa)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->pa = pa;
        line->ab = int16_t(pa - pa / 10);
        line->h = int16_t(line->ab / 4);
        line->bb = int16_t(pa / 10);
        line->g = 1;
        player.batting_lines.add(line);
        return line;
    }

    // A pitcher's line of 100 innings, 6 wins and no losses, FIP 2.2.
    BASIC_PITCHING_STATS* pitching_line(bool starter)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = CURRENT_YEAR;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->ip = 100;
        line->ab = 330;
        line->bf = 330;
        line->ha = 60;
        line->k = 50;
        line->w = 6;
        line->g = 30;
        line->gs = starter ? 30 : 0;
        player.pitching_lines.add(line);
        return line;
    }

    void make_pitcher()
    {
        player.position = 1;
        player.internal_pitching_ratings_pitches.fastball = 100;
        player.internal_pitching_ratings_pitches.slider = 100;
    }

    PLAYER player;
};

// No lines: every season passes its whole weight on, so only the ratings
// count.
TEST_F(PerformanceValues, RookieWithoutLinesIsHisRatings)
{
    EXPECT_EQ(player.calc_performance_values(1000, true, PLAYER::TOTAL_KIND), 1000);
    EXPECT_EQ(player.values.stats_mod, 0);
    EXPECT_EQ(player.values.stats_value, 0);
    EXPECT_EQ(player.stats_value_computed, 1);
    // Kept: later calls blend the kept part without recomputing.
    player.values.stats_value = 110;
    player.values.stats_mod = 50;
    EXPECT_EQ(player.calc_performance_values(1000, false, PLAYER::TOTAL_KIND), 610);
    EXPECT_EQ(player.pitching_stats_value_computed, 0);
}

// Half of a full season (3 x 162 / 2 plate appearances) keeps half of
// this season's 50; last season and the one before pass theirs on.
TEST_F(PerformanceValues, HalfASeasonKeepsHalfTheWeight)
{
    batting_line(CURRENT_YEAR, 243);
    const int16_t blended = player.calc_performance_values(1000, true, PLAYER::TOTAL_KIND);
    EXPECT_EQ(player.values.stats_mod, 25);
    // The stored part carries 1.1; the fresh blend adds 75 % of the ratings.
    const int32_t stats = blended - 750;
    EXPECT_NEAR(player.values.stats_value, 1.1 * stats, 1.0);
    EXPECT_GT(stats, 0);
}

// A league without games per team falls back to 500 plate appearances for
// a full season instead of dividing by 0.
TEST_F(PerformanceValues, LeagueWithoutGamesUsesTheFigureOfNoLeague)
{
    league->rules_schedule_games_per_team = 0;
    batting_line(CURRENT_YEAR, 250);
    player.calc_performance_values(1000, true, PLAYER::TOTAL_KIND);
    EXPECT_EQ(player.values.stats_mod, 25);
}

// Before the regular season the season counted as this one is last year's.
TEST_F(PerformanceValues, SpringTrainingCountsLastSeason)
{
    batting_line(CURRENT_YEAR - 1, 486);
    player.calc_performance_values(1000, true, PLAYER::TOTAL_KIND);
    EXPECT_EQ(player.values.stats_mod, 65);  // this season's 50 moved to last season's 15
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    player.calc_performance_values(1000, true, PLAYER::TOTAL_KIND);
    EXPECT_EQ(player.values.stats_mod, 50);  // a full season kept
}

TEST(SeasonPerformance, DeadZone)
{
    const struct {
        double in, out;
    } cases[] = {{2.9, 0}, {3.0, 0}, {-3.0, 0}, {4.0, 1.0}, {-4.5, -1.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(season_performance_dead_zone(c.in), c.out) << c.in;
}

// A reliever (no starts) with 100 innings against a full season of 80
// adds G = 6 / 3 + (4.4 - 0.8 - 2.2) x 10 = 16 unscaled; a starter adds
// G = 2 + 22 = 24 scaled by 100 / 211 innings, 200 in a league without
// games.
TEST_F(PerformanceValues, PitcherSeasonByRole)
{
    make_pitcher();
    pitching_line(false);
    EXPECT_NEAR(player.calc_season_performance(CURRENT_YEAR, 0), 16.0, 1e-9);
    static_cast<BASIC_PITCHING_STATS*>(player.pitching_lines.get(0))->gs = 30;
    EXPECT_NEAR(player.calc_season_performance(CURRENT_YEAR, 0), 24.0 * 100 / 211, 1e-9);
    league->rules_schedule_games_per_team = 0;
    EXPECT_NEAR(player.calc_season_performance(CURRENT_YEAR, 0), 12.0, 1e-9);
    league->rules_schedule_games_per_team = 162;
    league->rotation_size = 0;
    EXPECT_NEAR(player.calc_season_performance(CURRENT_YEAR, 0), 12.0, 1e-9);
    EXPECT_EQ(player.calc_season_performance(CURRENT_YEAR - 1, 0), 0.0);
    EXPECT_EQ(player.calc_season_performance(CURRENT_YEAR, 2), 0.0);
}

// A batter: P / C x (OPS - 0.74) x 75 within 25 either way; a catcher's
// full season is 0.8 of it.
TEST_F(PerformanceValues, BatterSeasonAndCatcherShare)
{
    BASIC_BATTING_STATS* line = batting_line(CURRENT_YEAR, 324);
    const double obp = double(line->h + line->bb) / line->pa;
    const double slg = double(line->h) / line->ab;
    const double expected = 324.0 / 648 * (obp + slg - 0.74) * 75;
    EXPECT_NEAR(player.calc_season_performance(CURRENT_YEAR, 0), expected, 1e-9);
    player.position = 2;
    EXPECT_NEAR(player.calc_season_performance(CURRENT_YEAR, 0), expected / 0.8, 1e-9);
    line->h = 0;
    line->bb = 0;
    EXPECT_EQ(player.calc_season_performance(CURRENT_YEAR, 0), -25.0);

    // Two thirds of this season and a third of the last, dead zone 3.
    player.update_season_performance();
    EXPECT_NEAR(player.values.season_performance, 2 * -25.0 / 3 + 3, 1e-9);
}

TEST_F(PerformanceValues, EstimateRunsValue)
{
    BATTING_STATS line;
    line.avg = 1.0;
    line.pa = 600;
    EXPECT_EQ(line.estimate_runs_value(), 0.0);
    line.avg = 0.25;
    line.obp = 0.32;
    line.slg = 0.4;
    line.pa = 650;
    line.sb = 10;
    line.cs = 5;
    const double runs = ((((0.32 + 2.64) / 9) / (6.36 - 0.32)) * (((1 - 0.32) * 0.4) / 0.75 + 3.0628571428571427) -
                         0.18857142857142858) *
                            4131 +
                        20.365388352373227;
    EXPECT_NEAR(line.estimate_runs_value(), runs, 1e-9);
}

TEST_F(PerformanceValues, PricedRole)
{
    make_pitcher();
    EXPECT_EQ(player.update_current_stats_summary(0), 1);  // no league
    BASIC_PITCHING_STATS* line = pitching_line(false);
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 12);
    line->s = 10;
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 13);
    line->gs = 16;
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 11);
    EXPECT_EQ(player.pitching_totals.g, 30);

    // A position player with two pitches and stamina 151 who pitched more
    // than he batted is priced as a pitcher.
    player.position = 6;
    player.best_position_cache = 6;
    player.internal_pitching_ratings_misc.stamina = 150;
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 6);
    player.internal_pitching_ratings_misc.stamina = 151;
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 11);
}

// While the free-agency day is open a pitcher's priced role is kept (his
// lines and ratings stand still while the clubs shop), yet every call still
// fills his totals as outside the day; another role, another league or the
// day's end asks again.
TEST_F(PerformanceValues, TheFreeAgencyDayKeepsAPitchersRoleNotHisTotals)
{
    make_pitcher();
    player.id = 7;
    player.role = 12;
    BASIC_PITCHING_STATS* line = pitching_line(false);
    {
        FREE_AGENCY_DAY day;
        EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 12);
        line->s = 10;  // a closer's line: the day does not see it
        player.totals.write_pitching().g = 0;
        EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 12);
        EXPECT_EQ(player.pitching_totals.g, 30);
        EXPECT_EQ(player.update_current_stats_summary(0), 1);  // no league
        player.role = 13;
        EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 13);
        player.role = 12;
        line->s = 0;
        EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 12);
        line->s = 10;
    }
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 13);
    {
        FREE_AGENCY_DAY next_day;
        EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 13);
    }
}

// The summary leaves his totals holding this season, or the last when he
// has no games this season, with lines or without; the main league handed
// in prices him as the one looked up.
TEST_F(PerformanceValues, TheSummaryHoldsTheSeasonItPricesHimBy)
{
    const LEAGUE* main = DATABASE::get_main_league(current_database);
    ASSERT_NE(main, nullptr);
    struct CASE {
        const char* what;
        int16_t last_pa;  // 0: no line
        int16_t this_pa;
        int32_t expected_pa;
    } cases[] = {
        {"no lines", 0, 0, 0},
        {"last season only", 300, 0, 300},
        {"both seasons", 300, 120, 120},
    };
    for (const CASE& c : cases) {
        for (bool handed_in : {false, true}) {
            player.best_position_cache = 6;
            player.batting_lines.remove_all();
            if (c.last_pa > 0)
                batting_line(int16_t(CURRENT_YEAR - 1), c.last_pa);
            if (c.this_pa > 0)
                batting_line(int16_t(CURRENT_YEAR), c.this_pa);
            player.totals.write_batting().pa = 999;
            player.totals.write_batting().g = 99;
            player.totals.write_pitching().g = 99;
            const int32_t code = handed_in ? player.update_current_stats_summary(LEAGUE_ID, main)
                                           : player.update_current_stats_summary(LEAGUE_ID);
            EXPECT_EQ(code, 6) << c.what;
            EXPECT_EQ(player.batting_totals.pa, c.expected_pa) << c.what;
            EXPECT_EQ(player.batting_totals.g, c.expected_pa > 0 ? 1 : 0) << c.what;
            EXPECT_EQ(player.pitching_totals.g, 0) << c.what;
        }
    }
    // A pitcher without games is priced by his grade, the main league
    // handed in or looked up.
    make_pitcher();
    player.internal_pitching_ratings_misc.stamina = 100;
    player.internal_pitching_ratings_misc.velocity = 10;
    player.internal_pitching_ratings_pitches_talent = {100, 100, 100};
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID), 11);
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID, main), 11);
    EXPECT_EQ(player.update_current_stats_summary(LEAGUE_ID, nullptr), 12);  // no main league: grade 1
}

}  // namespace

namespace {

// The day loop's one-pass recompute of both kinds leaves a player as the
// two separate recomputes do, for a batter and for a reliever whose two
// kinds price him by different roles.
TEST_F(PerformanceValues, OnePassRecomputeMatchesBothKindsApart)
{
    for (const bool pitcher : {false, true}) {
        player.batting_lines.clear();
        player.pitching_lines.clear();
        if (pitcher) {
            make_pitcher();
            pitching_line(false);
        } else {
            player.position = 6;
            batting_line(CURRENT_YEAR, 300);
            batting_line(CURRENT_YEAR - 1, 650);
        }
        player.calc_performance_values(0, true, PLAYER::TOTAL_KIND);
        player.calc_performance_values(0, true, PLAYER::PITCHING_KIND);
        const PLAYER_VALUES apart = player.values;
        player.values = PLAYER_VALUES{};
        player.stats_value_computed = player.pitching_stats_value_computed = 0;
        player.recompute_performance_values();
        EXPECT_EQ(player.values.stats_value, apart.stats_value) << pitcher;
        EXPECT_EQ(player.values.pitching_stats_value, apart.pitching_stats_value) << pitcher;
        EXPECT_EQ(player.values.stats_mod, apart.stats_mod) << pitcher;
        EXPECT_NE(apart.stats_value, 0) << pitcher;
        EXPECT_EQ(player.stats_value_computed, 1);
        EXPECT_EQ(player.pitching_stats_value_computed, 1);
    }
}

}  // namespace

// ---- Seasons, levels and years summed together

namespace {

struct BAT {
    int16_t year;
    uint8_t level;
    uint8_t split;
    int32_t league_id;
    int32_t team_id;
    int16_t pa;
    int16_t ab;
    int16_t h;
    uint8_t hr;
    int16_t bb;
    int16_t k;
    double vorp;
};

struct PITCH {
    int16_t year;
    uint8_t level;
    uint8_t split;
    int32_t league_id;
    int32_t team_id;
    int16_t ip;
    uint8_t ipf;
    uint8_t g;
    uint8_t gs;
    int16_t ha;
    uint8_t hra;
    int16_t bb;
    int16_t k;
    uint8_t w;
    uint8_t l;
};

void add_lines(PLAYER& player, std::initializer_list<BAT> bats, std::initializer_list<PITCH> pitches)
{
    for (const BAT& x : bats) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = x.year;
        line->level_id = x.level;
        line->split_id = x.split;
        line->league_id = x.league_id;
        line->team_id = x.team_id;
        line->pa = x.pa;
        line->ab = x.ab;
        line->h = x.h;
        line->hr = x.hr;
        line->bb = x.bb;
        line->k = x.k;
        line->g = 1;
        line->vorp = x.vorp;
        player.batting_lines.add(line);
    }
    for (const PITCH& x : pitches) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = x.year;
        line->level_id = x.level;
        line->split_id = x.split;
        line->league_id = x.league_id;
        line->team_id = x.team_id;
        line->ip = x.ip;
        line->ipf = x.ipf;
        line->g = x.g;
        line->gs = x.gs;
        line->ha = x.ha;
        line->hra = x.hra;
        line->bb = x.bb;
        line->k = x.k;
        line->w = x.w;
        line->l = x.l;
        line->ab = int16_t(3 * x.ip + x.ha);
        line->bf = int16_t(line->ab + x.bb);
        player.pitching_lines.add(line);
    }
}

struct VALUE_CASE {
    const char* name;
    int32_t position;
    std::initializer_list<BAT> bats;
    std::initializer_list<PITCH> pitches;
    int16_t stats_value;
    int16_t pitching_stats_value;
    int16_t stats_mod;
    int32_t held;  // the season totals left behind: ip, or pa for a batter
};

}  // namespace

// Lines of two levels in one season, of two seasons, of a league that
// names nothing, of a split that does not count, and damaged lines whose
// sums alone cannot tell the rates: the values of the last three seasons
// and the season totals left behind.
TEST_F(PerformanceValues, SeasonsAndLevelsOfManyLines)
{
    league->position_value_avg[6] = 900;
    league->position_value_avg[11] = 1100;
    league->position_value_avg[12] = 650;
    const int16_t y = CURRENT_YEAR;
    const int16_t y1 = int16_t(y - 1), y2 = int16_t(y - 2), y4 = int16_t(y - 4);
    const VALUE_CASE cases[] = {
        {"batter at two levels and last season", 6,
         {{y, 1, 1, LEAGUE_ID, 1, 300, 270, 81, 12, 25, 50, 12.5},
          {y, 2, 1, 99, 2, 200, 180, 40, 3, 18, 40, 0.0},
          {y1, 1, 1, LEAGUE_ID, 1, 500, 450, 120, 20, 45, 90, -3.0},
          {y, 1, 2, LEAGUE_ID, 1, 50, 45, 20, 5, 5, 5, 9.0}},
         {}, 534, 534, 65, 500},
        {"batter whose season holds walks only", 6,
         {{y, 1, 1, LEAGUE_ID, 1, 20, 0, 0, 0, 20, 0, 0.0},
          {y2, 3, 0, LEAGUE_ID, 1, 600, 540, 160, 25, 55, 100, 0.0}},
         {}, 700, 700, 70, 600},
        {"batter without lines of the three seasons", 6,
         {{y4, 1, 1, LEAGUE_ID, 1, 600, 540, 160, 25, 55, 100, 20.0}},
         {}, 0, 0, 0, 0},
        {"starter at two levels, a season without games", 1, {},
         {{y, 1, 1, LEAGUE_ID, 1, 100, 0, 20, 20, 90, 9, 30, 95, 8, 5},
          {y, 2, 1, 99, 2, 40, 2, 8, 8, 35, 3, 12, 40, 3, 2},
          {y2, 1, 1, LEAGUE_ID, 1, 150, 1, 0, 0, 140, 15, 50, 120, 10, 9}},
         612, 991, 70, 150},
        {"reliever with thirds to carry", 1, {},
         {{y, 1, 1, LEAGUE_ID, 1, 30, 2, 40, 0, 25, 2, 10, 35, 3, 1},
          {y, 1, 0, LEAGUE_ID, 1, 20, 2, 30, 0, 18, 1, 8, 22, 2, 2},
          {y1, 1, 1, 99, 1, 55, 1, 50, 0, 50, 6, 20, 60, 4, 4}},
         362, 556, 41, 55},
        {"pitcher whose damaged lines leave no innings", 1, {},
         {{y, 1, 1, LEAGUE_ID, 1, 10, 0, 5, 5, 8, 1, 3, 9, 1, 0},
          {y, 1, 1, LEAGUE_ID, 1, -12, 0, 4, 0, 2, 0, 1, 3, 0, 1}},
         0, 0, -1, -2},
    };
    for (const VALUE_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER p;
        p.league_id = LEAGUE_ID;
        p.position = uint8_t(c.position);
        p.internal_pitching_ratings_pitches.fastball = 100;
        p.internal_pitching_ratings_pitches.slider = 100;
        p.internal_pitching_ratings_misc.stamina = 120;
        p.best_position_cache = 6;
        add_lines(p, c.bats, c.pitches);
        p.recompute_performance_values();
        const int32_t held = c.position == 1 ? p.pitching_totals.ip : p.batting_totals.pa;
        EXPECT_EQ(p.values.stats_value, c.stats_value);
        EXPECT_EQ(p.values.pitching_stats_value, c.pitching_stats_value);
        EXPECT_EQ(p.values.stats_mod, c.stats_mod);
        EXPECT_EQ(held, c.held);
    }
}

// This season and the last, their lines interleaved, of two teams (one
// with a park) and of a league that names nothing.
TEST_F(PerformanceValues, SeasonPerformanceOfBothSeasons)
{
    auto* park = new PARK;
    park->park_id = 3;
    park->avg = park->avg_l = park->avg_r = 1.04;
    park->hr = park->hr_l = park->hr_r = 1.1;
    park->d = park->t = 1.02;
    database.set_park(park);
    static_cast<TEAM*>(database.teams.get(1))->park_id = 3;
    ASSERT_NE(league->season_pitching, nullptr);  // the league's own
    league->season_pitching->bf = 5000;
    league->season_pitching->fip = 4.05;
    const int16_t y = CURRENT_YEAR;
    const int16_t y1 = int16_t(y - 1);
    struct CASE {
        const char* name;
        int32_t position;
        std::initializer_list<BAT> bats;
        std::initializer_list<PITCH> pitches;
        double expected;
    };
    const CASE cases[] = {
        {"batter", 6,
         {{y, 1, 1, LEAGUE_ID, 2, 300, 270, 95, 20, 25, 50, 0.0},
          {y1, 1, 1, LEAGUE_ID, 1, 400, 360, 95, 10, 35, 70, 0.0},
          {y, 2, 1, 99, 1, 150, 135, 45, 8, 12, 30, 0.0},
          {y1, 1, 1, LEAGUE_ID, 2, 100, 90, 20, 1, 9, 25, 0.0},
          {y, 1, 2, LEAGUE_ID, 2, 60, 54, 30, 8, 5, 5, 0.0}},
         {}, 2.3712277091906735},
        {"pitcher", 1, {},
         {{y, 1, 1, LEAGUE_ID, 2, 90, 1, 15, 15, 80, 8, 25, 85, 7, 4},
          {y1, 1, 1, 99, 1, 120, 2, 20, 20, 125, 14, 40, 90, 6, 9},
          {y, 1, 1, LEAGUE_ID, 1, 45, 0, 8, 8, 38, 3, 14, 40, 3, 3},
          {y1, 2, 1, LEAGUE_ID, 2, 60, 1, 10, 10, 50, 4, 20, 55, 4, 3}},
         3.1301475987361735},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        PLAYER p;
        p.league_id = LEAGUE_ID;
        p.position = uint8_t(c.position);
        p.role = 11;
        p.internal_pitching_ratings_pitches.fastball = 100;
        p.internal_pitching_ratings_pitches.slider = 100;
        add_lines(p, c.bats, c.pitches);
        p.update_season_performance();
        EXPECT_EQ(p.values.season_performance, c.expected);
    }
}
