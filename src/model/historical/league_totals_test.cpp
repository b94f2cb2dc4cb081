/*
 * Checks the statistics baseline of a league, the player ratings rebuilt with it and the yearly
 * step of the players' statistics seasons. The fixture builds a small current database with one
 * league and one team. Tests hang hand-made batting and fielding lines on players and read the
 * results back from the league's baseline, the ratings and the years. Which lines count depends on
 * the player's league and on his historical_stats_year.
 */
#include "model/historical/league_totals.h"

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/database_test_support.h"
#include "model/league/league.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/ptrarray.h"

namespace {

// With 5,500 at-bats the factor is 0.1, so 44 hit batters become 4.4 and then 4, and 999
// strikeouts 99.9 and then 100. Stolen bases are outside the scaling and stay at 77.
TEST(LeagueTotals, BaselineScaledTo550AtBats)
{
    BATTING_STATS line;
    line.ab = 5500;
    line.h = 1375;  // 137.5: half away from zero
    line.bb = 505;  // 50.5
    line.hp = 44;
    line.k = 999;
    line.hr = 0;
    line.sb = 77;  // raw
    scale_baseline_to_550_at_bats(&line);
    EXPECT_EQ(line.ab, 550);
    EXPECT_EQ(line.h, 138);
    EXPECT_EQ(line.bb, 51);
    EXPECT_EQ(line.hp, 4);
    EXPECT_EQ(line.k, 100);
    EXPECT_EQ(line.hr, 0);
    EXPECT_EQ(line.pa, 550 + 51 + 4);  // from the rounded values
    EXPECT_EQ(line.sb, 77);

    BATTING_STATS empty;
    scale_baseline_to_550_at_bats(&empty);
    EXPECT_EQ(empty.ab, 0);
    EXPECT_EQ(empty.pa, 0);
}

// A league of one team and players with real lines of seasons around Y.
class LeagueTotalsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The current database is global state, so the old pointer is kept for TearDown to put
        // back.
        previous = current_database;
        database = make_current_test_database("league_totals");
        database->world->current_date.set_date(10, 2020, 5);
        league = new LEAGUE();
        league->league_id = 1;
        league->season_year = 2020;
        database->world->leagues.add(league);
        team = new TEAM();
        database->add_team(team);
        team->league_id = 1;
    }

    void TearDown() override
    {
        delete database;
        current_database = previous;
    }

    PLAYER* add_player(int32_t league_id, int32_t year)
    {
        PLAYER* player = new PLAYER();
        database->players.add(player);
        player->id = database->players.count;
        player->league_id = league_id;
        player->historical_stats_year = year;
        player->position = 6;
        // 77 is a marker: a test that still finds it knows that this player's ratings were not
        // rebuilt.
        player->prone_overall = 77;
        return player;
    }

    static void add_batting(PTRARRAY* lines, int16_t year, int16_t at_bats, int16_t hits = 0)
    {
        BASIC_BATTING_STATS* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->ab = at_bats;
        line->pa = at_bats;
        line->h = hits;
        line->g = 10;
        lines->add(line);
    }

    // Nine innings, two putouts and one assist a game give round numbers: 10 games are 90 innings,
    // 20 putouts and 10 assists.
    static void add_fielding(PTRARRAY* lines, int16_t year, int16_t position, int16_t games)
    {
        BASIC_FIELDING_STATS* line = new BASIC_FIELDING_STATS();
        line->year = year;
        line->position = position;
        line->g = games;
        line->ip = 9 * games;
        line->po = 2 * games;
        line->a = games;
        lines->add(line);
    }

    DATABASE* previous = nullptr;
    DATABASE* database = nullptr;
    LEAGUE* league = nullptr;
    TEAM* team = nullptr;
};

// The threshold is 1,000 at-bats in the players' own season. At 999 the 1989 line joins in, 999 +
// 1,100 = 2,099 at-bats with 550 hits, and 550 / 2,099 x 550 is 144.1. At 1,000 the 1989 lines
// stay out and no hit is left.
TEST_F(LeagueTotalsTest, FewAtBatsAddTheSeasonBefore)
{
    for (int16_t at_bats : {999, 1000}) {
        // Players of the round before leave the league, or their at-bats would add to this round's
        // sum.
        for (int32_t i = 0; i < database->players.count; ++i)
            static_cast<PLAYER*>(database->players.get(i))->league_id = 0;
        PLAYER* player = add_player(1, 1990);
        add_batting(&player->real_batting_lines, 1990, at_bats);
        add_batting(&player->real_batting_lines, 1989, 1100, 550);
        add_fielding(&player->real_fielding_lines, 1989, 9, 10);  // never in the fallback
        add_fielding(&player->real_fielding_lines, 1989, 8, 10);
        league->calculate_league_totals();
        const BATTING_STATS& baseline = *league->stats_baseline_batting;
        EXPECT_EQ(baseline.ab, 550);
        if (at_bats == 999) {
            EXPECT_EQ(baseline.h, 144) << at_bats;  // 550 of 2,099 at-bats
            EXPECT_EQ(league->stats_baseline_fielding[8]->g, 10);
            EXPECT_EQ(league->stats_baseline_fielding[9]->g, 0);
            // 0.8 x (10 + 20 + 0) / 90 x 9.
            EXPECT_DOUBLE_EQ(league->stats_baseline_fielding[8]->range, 0.8 * 30 / 90 * 9);
        } else {
            EXPECT_EQ(baseline.h, 0) << at_bats;
            EXPECT_EQ(league->stats_baseline_fielding[8]->g, 0);
        }
    }
}

// The games tell the source of the fielding line: 7 can only come from the neutralized line of
// 1991, the year after the batting season. Real batting would have given 600 / 1,200 x 550 = 275
// hits.
TEST_F(LeagueTotalsTest, NeutralizedFieldingOfTheSeasonAfter)
{
    league->ratings_base_neutralized = 1;
    PLAYER* player = add_player(1, 1990);
    add_batting(&player->neutralized_batting_lines, 1990, 1200, 300);
    add_batting(&player->real_batting_lines, 1990, 1200, 600);
    add_fielding(&player->neutralized_fielding_lines, 1990, 6, 5);
    add_fielding(&player->neutralized_fielding_lines, 1991, 6, 7);
    add_fielding(&player->real_fielding_lines, 1990, 6, 9);
    league->calculate_league_totals();
    EXPECT_EQ(league->stats_baseline_batting->h, 138);  // 300 / 1200 x 550 = 137.5
    EXPECT_EQ(league->stats_baseline_fielding[6]->g, 7);
}

TEST_F(LeagueTotalsTest, AGivenListKeepsTheOthersRatingsButCountsTheirLines)
{
    league->avg_rating_power = 61;
    league->avg_rating_movement = 48;
    league->rules_schedule_games_per_team = 162;
    PLAYER* listed = add_player(1, 1990);
    add_batting(&listed->real_batting_lines, 1990, 600, 150);
    PLAYER* other = add_player(0, 1990);
    other->organization_id = team->team_id;  // his organisation's league
    add_batting(&other->real_batting_lines, 1990, 500, 200);
    PLAYER* retired = add_player(1, 1990);  // no line after 1989: keeps his ratings
    add_batting(&retired->real_batting_lines, 1989, 400, 100);
    PLAYER* stranger = add_player(2, 1990);
    add_batting(&stranger->real_batting_lines, 1990, 5000, 5000);

    PTRARRAY list;
    list.add(listed);
    list.add(retired);
    calculate_league_totals_for(league, &list);
    // The listed player and the other one count: 150 + 200 hits in 600 + 500 at-bats, 350 / 1,100
    // x 550 = 175. The sum passes 1,000 at-bats, so the 1989 line is not drawn in, and the player
    // of league 2 stays out.
    EXPECT_EQ(league->stats_baseline_batting->h, 175);  // 350 of 1,100
    EXPECT_EQ(listed->prone_overall, 160);  // 10 games in the season
    EXPECT_EQ(other->prone_overall, 77);
    EXPECT_EQ(retired->prone_overall, 77);
    EXPECT_EQ(league->recalc_avg_power, 61);
    EXPECT_EQ(league->recalc_avg_movement, 48);

    // Without a list the other player is rated too, while the one whose last line is from 1989
    // still keeps his 77.
    league->calculate_league_totals();
    EXPECT_EQ(other->prone_overall, 160);
    EXPECT_EQ(retired->prone_overall, 77);
}

TEST_F(LeagueTotalsTest, DevelopmentSwitchOnlyIn2013)
{
    database->world->settings.development_disabled = 1;
    league->calculate_league_totals();
    EXPECT_EQ(database->world->settings.development_disabled, 1);
    league->season_year = 2013;
    league->calculate_league_totals();
    EXPECT_EQ(database->world->settings.development_disabled, 0);
}

TEST_F(LeagueTotalsTest, PlayersMoveOnOnceADay)
{
    PLAYER* veteran = add_player(1, 1990);
    PLAYER* rookie = add_player(1, 0);
    PLAYER* drafted = add_player(0, 0);
    drafted->draft_league_id = 1;
    PLAYER* retired = add_player(1, 1990);
    retired->retired = 1;
    PLAYER* stranger = add_player(2, 1990);
    league->advance_historical_stats_year();
    // The second call on the same date must change nothing more.
    league->advance_historical_stats_year();
    EXPECT_EQ(veteran->historical_stats_year, 1991);
    EXPECT_EQ(veteran->historical_stats_moved, 2020);
    EXPECT_EQ(rookie->historical_stats_year, 2021);  // season_year + 1
    EXPECT_EQ(drafted->historical_stats_year, 2021);
    EXPECT_EQ(drafted->last_league_id, 1);
    EXPECT_EQ(retired->historical_stats_year, 1990);
    EXPECT_EQ(stranger->historical_stats_year, 1990);

    // The next calendar year moves them on again.
    database->world->current_date.set_date(10, 2021, 5);
    league->advance_historical_stats_year();
    // season_year is still 2020 here, so it is the calendar date that opens the next step.
    EXPECT_EQ(veteran->historical_stats_year, 1992);
}

}  // namespace
