/*
 * Exercises the questions a player object answers about his own career: rookie status, age, trade
 * rights, usual position, totals, membership and ratings-based batting lines. The fixture adds
 * small stat lines straight to the player's lists, and each test then compares an answer with a
 * number worked out by hand. League, teams and the year constants come from the base fixture; some
 * tests change that league or add teams and leagues to its database. Several tests build up state
 * step by step, so a check often depends on the lines and fields left by the checks above it.
 */
#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

// Holds the one player that a test works on. GoogleTest builds a fresh fixture for each TEST_F, so
// lines added in one test are not seen by the next, but they do pile up within a test unless it
// removes them.
class PlayerQueries : public StatsTestLeague {
protected:
    // The defaults describe a regular line with team 1 at level 1 of the test league, so a call
    // spells out only what its case is about. Every line gets one game, which keeps games from
    // deciding anything unless a test overwrites g.
    void bat(int16_t year, int16_t ab, int32_t league = LEAGUE_ID, int32_t team = 1, uint8_t level = 1)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->team_id = team;
        line->league_id = league;
        line->level_id = level;
        line->split_id = 1;
        line->ab = ab;
        line->g = 1;
        player.batting_lines.add(line);
    }
    // Whole innings go in ip and the leftover thirds in ipf, so 25 and 2 stand for 25 2/3 innings.
    // There is no league parameter: these lines always belong to the test league.
    void pitch(int16_t year, int16_t ip, uint8_t ipf = 0, int32_t team = 1, uint8_t level = 1)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->team_id = team;
        line->league_id = LEAGUE_ID;
        line->level_id = level;
        line->split_id = 1;
        line->ip = ip;
        line->ipf = ipf;
        line->g = 1;
        player.pitching_lines.add(line);
    }
    // Games are a parameter here, unlike in the two helpers above, because the position queries
    // compare positions by games played.
    void field(int16_t year, int16_t position, int16_t g)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = year;
        line->team_id = 1;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = g;
        player.fielding_lines.add(line);
    }
    // A veteran of the given service with his club (organization and team 1).
    void veteran(int32_t years, int32_t days, int32_t days_this_year)
    {
        player.organization_id = 1;
        player.team_id = 1;
        player.league_id = LEAGUE_ID;
        player.mlb_service_years = uint8_t(years);
        // The day count is a career total that already includes this year's days. Queries about
        // past service must subtract the latter, as the rookie test relies on.
        player.mlb_service_days = int16_t(days);
        player.mlb_service_days_this_year = int16_t(days_this_year);
    }

    PLAYER player;
};

TEST_F(PlayerQueries, RookieStatusCountsPastAtBatsAndInningsInTheLeagueOnly)
{
    struct CASE {
        // Each row sits on a limit: 130 earlier at-bats or 25 earlier innings keep the status, 131
        // or 26 end it. The 300 at-bats and 90 innings of the current season show that this season
        // is left out of the count.
        bool pitcher;
        int16_t past, current, elsewhere;
        bool rookie;
    } cases[] = {
        {false, 130, 300, 0, true},
        {false, 131, 0, 0, false},
        {false, 100, 0, 500, true},  // at-bats in another league
        {true, 25, 90, 0, true},
        {true, 26, 0, 0, false},
    };
    for (const CASE& c : cases) {
        PLAYER& p = player;
        // The same player serves all rows, so the lines of the row before must go or their at-bats
        // and innings would add up. The last row's pitching lines stay on purpose: the service
        // check after the loop edits the first of them.
        p.batting_lines.remove_all();
        p.pitching_lines.remove_all();
        p.position = c.pitcher ? 1 : 6;
        // 100 past days is well short of a full service year, so in this loop only the lines can
        // decide the answer.
        p.mlb_service_days = 100;
        p.mlb_service_days_this_year = 0;
        if (c.pitcher) {
            pitch(HISTORY_YEAR, c.past, 2);  // the thirds of a partial inning do not count
            pitch(CURRENT_YEAR, c.current);
        } else {
            bat(HISTORY_YEAR, c.past);
            bat(CURRENT_YEAR, c.current);
            bat(HISTORY_YEAR, c.elsewhere, 6);
        }
        EXPECT_EQ(p.is_rookie(LEAGUE_ID), c.rookie) << c.pitcher << " " << c.past;
    }
    // Past service of a full year makes a veteran whatever the lines say.
    static_cast<BASIC_PITCHING_STATS*>(player.pitching_lines.get(0))->ip = 10;
    // Only the days before this season count: 300 - 128 = 172 is a full year and ends rookie
    // status, while 300 - 129 = 171 falls one day short and keeps it. The innings were lowered to
    // 10 first so that they cannot decide.
    player.mlb_service_days = 300;
    player.mlb_service_days_this_year = 128;
    EXPECT_FALSE(player.is_rookie(LEAGUE_ID));
    player.mlb_service_days_this_year = 129;
    EXPECT_TRUE(player.is_rookie(LEAGUE_ID));
}

TEST_F(PlayerQueries, AgeInASeasonIsTakenOnTheFirstOfJune)
{
    // The arguments run month, year, day, so this is 2 June 1990. On 1 June 2010 he is still 19;
    // born one day earlier he has turned 20.
    player.date_of_birth.set_date(6, 1990, 2);
    EXPECT_EQ(player.get_age_in_season(2010), 19);
    player.date_of_birth.set_date(6, 1990, 1);
    EXPECT_EQ(player.get_age_in_season(2010), 20);
    // A season before his birth gives 0, not a negative age, and a date of birth that was never
    // set gives 0 as well.
    EXPECT_EQ(player.get_age_in_season(1980), 0);
    player.date_of_birth = CALENDAR_DATE();
    EXPECT_EQ(player.get_age_in_season(2010), 0);
}

TEST_F(PlayerQueries, TenAndFiveRightNeedsFiveStraightSeasonsBeforeThisOne)
{
    veteran(10, 1800, 20);
    // Five lines with team 1, ending with last season. The current season has no line, so the
    // right has to come from the earlier ones alone.
    for (int16_t year = CURRENT_YEAR - 5; year < CURRENT_YEAR; ++year)
        bat(year, 300);
    EXPECT_TRUE(player.has_ten_and_five_rights());
    // From here each condition is broken alone and put back before the next, so a failure points
    // to one rule: the league's veto setting, the ten years of service, then retirement.
    league->veteran_trade_veto = 0;
    EXPECT_FALSE(player.has_ten_and_five_rights());
    league->veteran_trade_veto = 1;
    player.mlb_service_years = 9;
    EXPECT_FALSE(player.has_ten_and_five_rights());
    player.mlb_service_years = 10;
    player.retired = 1;
    EXPECT_FALSE(player.has_ten_and_five_rights());
    player.retired = 0;
    // A season missing among the five takes it away.
    static_cast<BASIC_BATTING_STATS*>(player.batting_lines.get(2))->team_id = 2;
    EXPECT_FALSE(player.has_ten_and_five_rights());
}

TEST_F(PlayerQueries, WillReachTenAndFiveWithinTwoWeeksOfTheTenthYear)
{
    for (int16_t year = CURRENT_YEAR - 5; year < CURRENT_YEAR; ++year)
        pitch(year, 100);
    struct CASE {
        // What counts is the remainder of the service days over the league's service year: 1710 =
        // 9 * 172 + 162, which leaves 172 - 162 = 10 days to go. With 1700 the remainder is 152
        // and the 20 days left are too many. A min_days of 0 cannot be divided by, so that row
        // must come out as false before any remainder is taken.
        int32_t years, days, this_year, min_days;
        bool soon;
        int32_t days_left;
    } cases[] = {
        {9, 1710, 100, 172, true, 10},   // r 162, ten days short
        {9, 1710, 162, 172, false, 0},   // already counted this year
        {9, 1700, 100, 172, false, 0},   // r 152: twenty days short
        {10, 1710, 100, 172, false, 0},
        {9, 1710, 100, 0, false, 0},     // a league whose service year has no days: no year to reach
    };
    for (const CASE& c : cases) {
        // Only the service fields change from row to row. The five pitching seasons added above
        // stay, so the five-year half of the rule holds throughout.
        veteran(c.years, c.days, c.this_year);
        league->rules_min_service_days = uint16_t(c.min_days);
        EXPECT_EQ(player.will_reach_ten_and_five_rights(), c.soon) << c.days << " " << c.this_year << " " << c.min_days;
        EXPECT_EQ(player.days_to_ten_and_five_rights(), c.days_left) << c.days << " " << c.this_year;
    }
}

TEST_F(PlayerQueries, MostPlayedPositionAndMainLevel)
{
    field(CURRENT_YEAR, 6, 40);
    field(CURRENT_YEAR, 4, 40);
    field(CURRENT_YEAR, 10, 30);
    player.position = 9;
    // Positions 6 and 4 are level at 40 games. This query answers 4 although 6 was added first,
    // while is_most_played_position below settles the same tie for 6, so one cannot stand in for
    // the other.
    EXPECT_EQ(player.find_most_played_position(CURRENT_YEAR, 0, 0), 4);
    // A year without fielding lines falls back to his listed position, 9. The yes-or-no query
    // further down has no such fallback and matches position 0 for that year.
    EXPECT_EQ(player.find_most_played_position(HISTORY_YEAR, 0, 0), 9);
    // On equal games the line nearer the start of the list is the one kept.
    EXPECT_TRUE(player.is_most_played_position(CURRENT_YEAR, 0, 0, 6));
    EXPECT_FALSE(player.is_most_played_position(CURRENT_YEAR, 0, 0, 4));
    EXPECT_TRUE(player.is_most_played_position(HISTORY_YEAR, 0, 0, 0));

    player.position = 1;
    // The line with the most innings is added in the middle, so taking the first or the last line
    // would give the wrong level. All three have one game, so games cannot pick it either.
    pitch(CURRENT_YEAR, 20, 0, 1, 2);
    pitch(CURRENT_YEAR, 90, 0, 1, 1);
    pitch(CURRENT_YEAR, 50, 0, 1, 3);
    EXPECT_EQ(player.get_main_level_in_year(CURRENT_YEAR), 1);
    // Without a line in the year the level comes from his current league, and 6 is the answer when
    // no league can be found. The steps below show both: a league of level 3 gives 3, an unknown
    // league id gives 6 again.
    EXPECT_EQ(player.get_main_level_in_year(HISTORY_YEAR), 6);
    player.league_id = LEAGUE_ID;
    league->league_level = 3;
    EXPECT_EQ(player.get_main_level_in_year(HISTORY_YEAR), 3);
    player.league_id = 99;  // no such league
    EXPECT_EQ(player.get_main_level_in_year(HISTORY_YEAR), 6);
}

TEST_F(PlayerQueries, CareerTotalsFilterByPositionAndAge)
{
    player.date_of_birth.set_date(1, 1985, 1);
    bat(HISTORY_YEAR, 100);      // age 25
    bat(CURRENT_YEAR - 1, 200);  // age 27
    // This line is in league 6, so it must add nothing to the totals of the test league nor move
    // career_last_year. Only the call with league 0, which takes every league, reaches 100 + 200 +
    // 400 = 700.
    bat(CURRENT_YEAR, 400, 6);
    field(HISTORY_YEAR, 2, 50);
    field(CURRENT_YEAR - 1, 3, 50);
    player.calc_career_batting_stats(LEAGUE_ID, 1, 0, 0, 0);
    EXPECT_EQ(player.batting_totals.ab, 300);
    EXPECT_EQ(player.career_first_year, HISTORY_YEAR);
    EXPECT_EQ(player.career_last_year, CURRENT_YEAR - 1);
    // The third argument is a position. A batting line carries none, so the fielding lines of the
    // same year decide: he played position 2 in HISTORY_YEAR only, which leaves 100. The total
    // also shows that each call starts again from zero.
    player.calc_career_batting_stats(LEAGUE_ID, 1, 2, 0, 0);
    EXPECT_EQ(player.batting_totals.ab, 100);
    // The last argument caps the age: the season at 25 stays and the one at 27 drops out.
    player.calc_career_batting_stats(LEAGUE_ID, 1, 0, 0, 26);
    EXPECT_EQ(player.batting_totals.ab, 100);
    player.calc_career_batting_stats(0, 1, 0, 0, 0);
    EXPECT_EQ(player.batting_totals.ab, 700);
}

TEST_F(PlayerQueries, ImportedFieldingAverages)
{
    // Starts at -1 so that the 0 checked below must have been written by the call. With no records
    // the average is a neutral 1.0 with no weight behind it.
    int32_t weight = -1;
    EXPECT_DOUBLE_EQ(player.average_real_fielding_value(2, 2000, 4, &weight), 1.0);
    EXPECT_EQ(weight, 0);
    auto add = [&](int16_t year, uint8_t code, int16_t count, double base) {
        auto* r = new REAL_FIELDING_RATINGS;
        r->year = year;
        r->line_code = code;
        r->imported_count = count;
        // Each slot holds its base plus its own index, so a result tells which record and which
        // slot were read: 44.0 can only be slot 4 of the record with base 40.
        for (int32_t v = 0; v < 6; ++v)
            r->imported_values[v] = base + v;
        player.real_fielding_ratings.add(r);
    };
    add(2000, 4, 1, 10.0);
    add(1999, 4, 3, 20.0);
    add(2000, 8, 2, 30.0);
    add(2000, 2, 4, 40.0);
    struct CASE {
        double got, expected;
        int32_t weight_got, weight;
    } cases[4];
    int32_t w[6] = {};
    // The average is weighted by imported_count: (1 * 10 + 3 * 20) / 4 = 17.5, where a plain mean
    // would give 15. Reading w[0] in the same braces works because a braced list is evaluated from
    // left to right, so the call has already filled it; function arguments in parentheses give no
    // such order.
    cases[0] = {player.average_real_fielding_value(2, 2000, 4, &w[0]), (10.0 + 3 * 20.0) / 4, w[0], 4};
    cases[1] = {player.average_real_fielding_value(1, 2000, 4, &w[1]), 11.0, w[1], 1};
    cases[2] = {player.average_real_outfield_value(0, 2000, &w[2]), 32.0, w[2], 2};
    cases[3] = {player.average_real_catcher_value_a(2000, 0, &w[3]), 44.0, w[3], 4};
    for (const CASE& c : cases) {
        EXPECT_DOUBLE_EQ(c.got, c.expected);
        EXPECT_EQ(c.weight_got, c.weight);
    }
    EXPECT_DOUBLE_EQ(player.average_real_position_value(0, 2000, 4), 15.0);
    EXPECT_DOUBLE_EQ(player.average_real_catcher_value_b(2000, 0), 43.0);
    EXPECT_DOUBLE_EQ(player.average_real_position_value(1, 2000, 4), 25.0);  // the year before
}

TEST_F(PlayerQueries, MembershipTests)
{
    // The batting line added next names only a team, so the sub-league rows of the table depend on
    // this setting of team 2.
    database.get_team(2)->sub_league_id = 1;
    bat(HISTORY_YEAR, 10, LEAGUE_ID, 2, 3);
    pitch(CURRENT_YEAR - 1, 10, 0, 1, 7);
    // Real lines live in a list of their own. The row for years after 1950 expects false even
    // though the player has a batting line in HISTORY_YEAR, so that query must not look at the
    // ordinary lines.
    auto* real = new BASIC_BATTING_STATS;
    real->year = 1950;
    player.real_batting_lines.add(real);
    LEAGUE* child = new LEAGUE;
    child->league_id = 6;
    child->season_year = CURRENT_YEAR;
    // The parent link lets play in league 6 count for the test league, but only when the caller
    // asks for child leagues with the second argument, as the two checks after the table show.
    child->parent_league_id = LEAGUE_ID;
    database.world->leagues.add(child);
    struct CASE {
        const char* what;
        // The answers are taken while the table is being built, not in the loop. Lines added after
        // the table cannot change them, so a new row sees only the setup above it.
        bool got, expected;
    } cases[] = {
        {"played for 2", player.played_for_team(2), true},
        {"played for 3", player.played_for_team(3), false},
        {"year and team", player.has_line_for_year_and_team(HISTORY_YEAR, 2), true},
        {"year, other team", player.has_line_for_year_and_team(HISTORY_YEAR, 1), false},
        {"this season, no line", player.played_for_team_in_year(0, 1), false},
        {"sub-league 1", player.has_batting_line(HISTORY_YEAR, 1, LEAGUE_ID), true},
        {"sub-league 0", player.has_batting_line(HISTORY_YEAR, 0, LEAGUE_ID), false},
        {"any sub-league", player.has_batting_line(HISTORY_YEAR, -1, LEAGUE_ID), true},
        {"in league", player.has_stats_in_league(LEAGUE_ID), true},
        {"in league 6", player.has_stats_in_league(6), false},
        {"cached without a cache", player.has_stats_in_league_cached(league), true},
        {"cached without a league", player.has_stats_in_league_cached(nullptr), false},
        {"level 3", player.has_line_at_level(0, 3), true},
        {"level 3 this year", player.has_line_at_level(CURRENT_YEAR, 3), false},
        {"major or international", player.has_major_or_international_line(), true},
        {"real after 1949", player.has_line_after_year(1949), true},
        {"real after 1950", player.has_line_after_year(1950), false},
        {"real in 1950", player.has_real_line_in_year(1950), true},
        {"team cached, null", player.played_for_team_in_year_cached(nullptr, HISTORY_YEAR), false},
        {"team cached", player.played_for_team_in_year_cached(database.get_team(2), HISTORY_YEAR), true},
        {"this year", player.played_in_league_this_year(LEAGUE_ID, true), false},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;

    bat(CURRENT_YEAR, 5, 6);
    EXPECT_FALSE(player.played_in_league_this_year(LEAGUE_ID, false));
    EXPECT_TRUE(player.played_in_league_this_year(LEAGUE_ID, true));
    // A game line with the team counts for this season, whatever its year.
    auto* log = new BASIC_BATTING_STATS;
    log->team_id = 1;
    log->year = 1990;
    player.batting_game_logs.add(log);
    EXPECT_TRUE(player.played_for_team_in_year(0, 1));
    EXPECT_FALSE(player.played_spring_training_in_league(LEAGUE_ID));
}

// The market scans ask every free agent this for each club; a player
// with lines of one kind only must still be found through them.
TEST_F(PlayerQueries, PlayedForATeamInAYearReadsEitherKindOfLine)
{
    EXPECT_FALSE(player.played_for_team_in_year(HISTORY_YEAR, 1)) << "no lines";
    pitch(HISTORY_YEAR, 10, 0, 2);
    EXPECT_TRUE(player.played_for_team_in_year(HISTORY_YEAR, 2)) << "a pitching line alone";
    EXPECT_FALSE(player.played_for_team_in_year(HISTORY_YEAR, 1)) << "another team";
    EXPECT_FALSE(player.played_for_team_in_year(HISTORY_YEAR + 1, 2)) << "another year";

    // A second player is needed because the fixture's one already has a pitching line, which would
    // leave it unclear which kind of line was found.
    PLAYER batter;
    auto* line = new BASIC_BATTING_STATS;
    line->year = HISTORY_YEAR;
    line->team_id = 3;
    batter.batting_lines.add(line);
    EXPECT_TRUE(batter.played_for_team_in_year(HISTORY_YEAR, 3)) << "a batting line alone";
}

TEST_F(PlayerQueries, CountsAndLookups)
{
    // No lines: his team, else his last team.
    player.team_id = 0;
    // The last team is used only while team_id is 0; once he has a team again, that one wins.
    player.last_team_id = 2;
    EXPECT_EQ(player.get_career_main_team(), 2);
    player.team_id = 1;
    EXPECT_EQ(player.get_career_main_team(), 1);

    // Only affiliates: the one with the most lines.
    TEAM* a = new TEAM("A", "A", "A");
    a->team_id = 3;
    a->parent_team_id = 1;
    a->league_id = LEAGUE_ID;
    database.teams.add(a);
    TEAM* b = new TEAM("B", "B", "B");
    b->team_id = 4;
    b->parent_team_id = 1;
    b->league_id = LEAGUE_ID;
    database.teams.add(b);
    bat(HISTORY_YEAR, 300, LEAGUE_ID, 3, 2);
    bat(HISTORY_YEAR + 1, 300, LEAGUE_ID, 4, 2);
    bat(HISTORY_YEAR + 2, 300, LEAGUE_ID, 4, 2);
    // Team 3 now has 150 games in one line against two games in two lines for team 4. The answer
    // stays 4, so lines are counted and not games.
    static_cast<BASIC_BATTING_STATS*>(player.batting_lines.get(0))->g = 150;
    EXPECT_EQ(player.get_career_main_team(), 4);

    player.position = 6;
    EXPECT_EQ(player.count_seasons_with_team(4), 2);
    EXPECT_EQ(player.count_regular_season_lines(LEAGUE_ID, HISTORY_YEAR), 1);
    EXPECT_EQ(player.find_team_in_league(LEAGUE_ID, -1), 4);
    EXPECT_EQ(player.find_team_in_league(6, -1), 0);
    EXPECT_EQ(player.get_last_year_at_position(0), HISTORY_YEAR + 2);
    field(HISTORY_YEAR, 2, 10);
    EXPECT_EQ(player.get_last_year_at_position(2), HISTORY_YEAR);
    EXPECT_EQ(player.get_last_year_at_position(3), 0);

    // A pitcher with batting lines in the league: the first batting line decides.
    player.position = 1;
    // This line has two uses: it is earlier than the batting lines yet must not move the debut
    // year, and it is the single line that the full-season checks below rely on.
    pitch(HISTORY_YEAR - 3, 50);
    EXPECT_TRUE(player.is_debut_year_in_league(LEAGUE_ID, HISTORY_YEAR));
    EXPECT_FALSE(player.is_debut_year_in_league(LEAGUE_ID, HISTORY_YEAR - 3));
    EXPECT_FALSE(player.is_debut_year_in_league(6, HISTORY_YEAR));

    // A full season: enough days, and one regular-season line.
    player.mlb_service_days_this_year = 172;
    league->league_state = 2;
    league->season_year = HISTORY_YEAR - 3;
    EXPECT_TRUE(player.had_full_season_with_one_team(LEAGUE_ID));
    pitch(HISTORY_YEAR - 3, 10, 0, 2);
    EXPECT_FALSE(player.had_full_season_with_one_team(LEAGUE_ID));
    EXPECT_FALSE(player.had_full_season_with_one_team(99));
    // With no days this year, only the spare days can make up the full season. The first spring
    // check still fails because the line with team 2 is there; removing it, the last one added,
    // leaves one line and the answer turns true.
    player.mlb_service_days_this_year = 0;
    player.roster_days_spare = 172;
    league->league_state = 1;  // spring: last season, and the spare days count
    league->season_year = HISTORY_YEAR - 2;
    EXPECT_FALSE(player.had_full_season_with_one_team(LEAGUE_ID));
    player.pitching_lines.remove_at(player.pitching_lines.count - 1);
    EXPECT_TRUE(player.had_full_season_with_one_team(LEAGUE_ID));
}

TEST_F(PlayerQueries, BattingLineFromRatingsByKindAndBlend)
{
    const BATTING_RATINGS vsr{100, 80, 60, 90, 4, 70, 120};
    const BATTING_RATINGS vsl{40, 20, 30, 50, 0, 30, 40};
    player.internal_batting_ratings_vsr = vsr;
    player.internal_batting_ratings_vsl = vsl;
    // Overall takes the vs-left numbers and talent the vs-right ones, so kinds 0 and 3 have
    // different groups to find.
    player.internal_batting_ratings_overall = vsl;
    player.internal_batting_ratings_talent = vsr;

    // Each case: the kind and blend asked of the player, and the group a
    // second player holds as his plain vs-right group to give the same line.
    struct CASE {
        int32_t kind;
        // Kind 1 blends three to one and kind 2 evenly. For the third rating, 60 and 30, that
        // gives (3 * 60 + 30) / 4 = 52.5, cut to 52, and (60 + 30) / 2 = 45. Kind 3 ignores the
        // flag and gives the plain talent line.
        bool blend;
        BATTING_RATINGS same_as;
    } cases[] = {
        {0, false, vsl},
        {1, false, vsr},
        {2, false, vsl},
        {3, true, vsr},
        {1, true, {85, 65, 52, 80, 3, 60, 100}},  // three parts vs right, divisions truncate
        {2, true, {70, 50, 45, 70, 2, 50, 80}},   // half and half
    };
    for (const CASE& c : cases) {
        PLAYER reference;
        reference.internal_batting_ratings_vsr = c.same_as;
        reference.calc_batting_stats_from_ratings(1, false);
        // Puts a leftover into the pitching totals on every pass, so the check for 0 proves that
        // the batting calculation clears them too.
        player.totals.write_pitching().k = 9;
        player.calc_batting_stats_from_ratings(c.kind, c.blend);
        EXPECT_EQ(player.batting_totals.ab, 550) << c.kind;
        EXPECT_EQ(player.pitching_totals.k, 0) << "both caches are cleared";
        EXPECT_EQ(player.batting_totals.h, reference.batting_totals.h) << c.kind << " " << c.blend;
        EXPECT_EQ(player.batting_totals.hr, reference.batting_totals.hr) << c.kind << " " << c.blend;
        EXPECT_EQ(player.batting_totals.bb, reference.batting_totals.bb) << c.kind << " " << c.blend;
        EXPECT_EQ(player.batting_totals.k, reference.batting_totals.k) << c.kind << " " << c.blend;
        EXPECT_EQ(player.batting_totals.d, reference.batting_totals.d) << c.kind << " " << c.blend;
        EXPECT_EQ(player.batting_totals.hp, reference.batting_totals.hp) << c.kind << " " << c.blend;
    }
    // The comparisons above would also hold if both players had empty lines; a home run count
    // other than zero rules that out.
    EXPECT_NE(player.batting_totals.hr, 0);

    // Another kind leaves the totals zero.
    player.calc_batting_stats_from_ratings(4, false);
    // The last case left 550 at-bats here, so a 0 shows that an unknown kind still clears the old
    // totals.
    EXPECT_EQ(player.batting_totals.ab, 0);
    EXPECT_EQ(player.batting_totals.pa, 0);

    // A group without a babip is given one for the line, not for good.
    player.internal_batting_ratings_overall.babip = 0;
    player.calc_batting_stats_from_ratings(0, false);
    EXPECT_GT(player.batting_totals.h, 0);
    EXPECT_EQ(player.internal_batting_ratings_overall.babip, 0);
}

}  // namespace
