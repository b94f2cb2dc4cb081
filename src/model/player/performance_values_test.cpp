#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/player_values.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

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
