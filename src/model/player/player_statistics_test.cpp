/*
 * Checks how a player's stored lines become totals, wins above replacement, projections, line
 * lists and team names. The fixture tests put lines on one player, call one of his members, and
 * read the result from his shared batting, pitching or fielding totals, or from the list or text
 * passed in. Those totals hold the last call's result only, so each check must come before the
 * next calculation. The free functions for splitting innings and valuing a pitching line are
 * checked with plain numbers and then reused to build expectations for stored lines. Counters are
 * often powers of two, so a sum tells exactly which lines went into it.
 */
#include "model/player/player_statistics.h"

#include <gtest/gtest.h>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"
#include "model/season/scheduled_game.h"

#include <utility>
#include <vector>

namespace {

// Two teams in two sub-leagues (team 2 in sub-league 1), lines of this
// season and of 2010, split 0 and split 1, and one line of another league.
class PlayerTotals : public StatsTestLeague {
protected:
    // The base set-up has to run first: it provides the database in which team 2 is then moved to
    // sub-league 1. Team 1 is the one the tests find in sub-league 0, which lets a sub-league
    // filter tell the two teams apart.
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        database.get_team(2)->sub_league_id = 1;
    }

    // Adds one batting line to the player, who holds it by pointer from then on. Every line gets
    // one game, and the counters not set here keep their defaults, so a test that needs hits or
    // walks sets them on the stored line afterwards.
    void bat(int16_t year, int32_t team, uint8_t split, int16_t ab, int32_t league = LEAGUE_ID, uint8_t level = 1,
             double vorp = 0.0)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->team_id = team;
        line->league_id = league;
        line->level_id = level;
        line->split_id = split;
        line->ab = ab;
        line->g = 1;
        line->vorp = vorp;
        player.batting_lines.add(line);
    }
    // Level is fixed at 1 and starts are not set, so a line counts as pure relief until the test
    // gives it starts.
    void pitch(int16_t year, int32_t team, uint8_t split, int16_t ip, int32_t league = LEAGUE_ID)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->team_id = team;
        line->league_id = league;
        line->level_id = 1;
        line->split_id = split;
        line->ip = ip;
        line->g = 1;
        player.pitching_lines.add(line);
    }
    // Level and split are both fixed at 1; position and games are what the fielding tests vary.
    void field(int16_t year, int32_t team, int16_t position, int16_t g)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = year;
        line->team_id = team;
        line->league_id = LEAGUE_ID;
        line->level_id = 1;
        line->split_id = 1;
        line->position = position;
        line->g = g;
        player.fielding_lines.add(line);
    }

    // The framework builds a new fixture for each test, so the player starts without lines and the
    // index of a line is simply the order in which it was added.
    PLAYER player;
};

// The at-bats of this season's lines are distinct powers of two, and the 2010 line's 1000 is more
// than their sum of 127. A wrong total therefore names the line wrongly taken or left out: 99 is 1
// + 2 + 32 + 64 and nothing else.
TEST_F(PlayerTotals, SeasonAndYearFiltersSelectTheirLines)
{
    bat(HISTORY_YEAR, 1, 1, 1000);
    bat(CURRENT_YEAR, 1, 1, 1);
    bat(CURRENT_YEAR, 2, 1, 2);
    bat(CURRENT_YEAR, 1, 0, 4);
    bat(CURRENT_YEAR, 2, 2, 8);
    bat(CURRENT_YEAR, 1, 1, 16, 6);
    bat(CURRENT_YEAR, 1, 1, 32, LEAGUE_ID, 2);
    bat(CURRENT_YEAR, 7, 1, 64);  // a team that does not exist
    // In a case, level 0 and team 0 mean no filter and sub-league -1 means both. The split is
    // matched exactly here: the unsplit line of 4 at-bats appears only when split 0 is asked for.
    struct CASE {
        int32_t league, level, team, split, sub_league, ab;
    } cases[] = {
        {LEAGUE_ID, 0, 0, 1, -1, 1 + 2 + 32 + 64},
        {LEAGUE_ID, 1, 0, 1, -1, 1 + 2 + 64},
        {LEAGUE_ID, 0, 0, 1, 0, 1 + 32},  // the missing team never passes a sub-league
        {LEAGUE_ID, 0, 0, 1, 1, 2},
        {0, 0, 2, 1, -1, 2},  // league 0 with a team: the team's league
        {LEAGUE_ID, 0, 1, 0, -1, 4},
        {LEAGUE_ID, 0, 0, 2, -1, 8},
        {6, 0, 0, 1, -1, 16},
    };
    // The filters are streamed into the failure message because the loop shares one expectation,
    // and the total alone would not show which case failed.
    for (const CASE& c : cases) {
        player.calc_batting_stats(c.league, c.level, c.team, c.split, c.sub_league);
        EXPECT_EQ(player.batting_totals.ab, c.ab)
            << c.league << " " << c.level << " " << c.team << " " << c.split << " " << c.sub_league;
    }
    // The year members take split 1 and unsplit lines of the exact year.
    player.calc_batting_stats_for_year(CURRENT_YEAR, LEAGUE_ID, 0, -1, 0);
    // The total is 103. Compared with the season call for split 1 it gains the unsplit line's 4;
    // split 2's 8 and the other league's 16 stay out.
    EXPECT_EQ(player.batting_totals.ab, 1 + 2 + 4 + 32 + 64);
    // Only team 2's split 1 line remains. The line of team 7 drops out here too, since a team that
    // cannot be found belongs to no sub-league.
    player.calc_batting_stats_for_year(CURRENT_YEAR, LEAGUE_ID, 0, 1, 0);
    EXPECT_EQ(player.batting_totals.ab, 2);
    player.calc_batting_stats_for_year(HISTORY_YEAR, 0, 0, -1, 0);
    EXPECT_EQ(player.batting_totals.ab, 1000);
    // Each call starts from a cleared cache.
    player.calc_batting_stats(LEAGUE_ID, 0, 0, 9, -1);
    // No line has split 9. The call before left 1000 at-bats in the totals, so a call that added
    // to them without clearing would show 1000 instead of 0.
    EXPECT_EQ(player.batting_totals.ab, 0);
}

// Innings are powers of two again. Unlike the batting season totals, a pitching request for a
// split also picks up the unsplit line: split 1 gives 1 + 2 = 3.
TEST_F(PlayerTotals, PitchingSplitOneAlsoTakesUnsplitLines)
{
    pitch(CURRENT_YEAR, 1, 1, 1);
    pitch(CURRENT_YEAR, 1, 0, 2);
    pitch(CURRENT_YEAR, 2, 2, 4);
    pitch(HISTORY_YEAR, 2, 1, 8);
    player.calc_pitching_stats(LEAGUE_ID, 0, 0, 1, -1);
    EXPECT_EQ(player.pitching_totals.ip, 3);
    player.calc_pitching_stats(LEAGUE_ID, 0, 0, 2, -1);
    // The unsplit line counts under split 2 as well: 4 + 2 = 6.
    EXPECT_EQ(player.pitching_totals.ip, 6);
    player.calc_pitching_stats(LEAGUE_ID, 0, 0, 2, 0);
    // Sub-league 0 removes team 2's 4 innings and leaves team 1's unsplit 2.
    EXPECT_EQ(player.pitching_totals.ip, 2);
    player.calc_pitching_stats_for_year(HISTORY_YEAR, LEAGUE_ID, 0, -1, 0);
    EXPECT_EQ(player.pitching_totals.ip, 8);
    player.calc_pitching_stats_for_year(CURRENT_YEAR, LEAGUE_ID, 0, -1, 0);
    // The year member takes split 1 and the unsplit line, 1 + 2, and leaves out the 4 innings of
    // split 2.
    EXPECT_EQ(player.pitching_totals.ip, 3);
}

// Asking for position 10 by name also yields nothing, although a line with 4 games exists there.
// Positions 0 and 11 both give 1 + 2 = 3, and the 2010 line's 8 games never enter a season total.
TEST_F(PlayerTotals, FieldingPositionZeroOrAboveTenTakesAllButPositionTen)
{
    field(CURRENT_YEAR, 1, 4, 1);
    field(CURRENT_YEAR, 2, 6, 2);
    field(CURRENT_YEAR, 1, 10, 4);
    field(HISTORY_YEAR, 1, 4, 8);
    struct CASE {
        int32_t position, sub_league, g;
    } cases[] = {{0, -1, 3}, {11, -1, 3}, {10, -1, 0}, {4, -1, 1}, {6, -1, 2}, {0, 1, 2}};
    // The last case combines all positions with sub-league 1, which leaves only team 2's two games
    // at position 6.
    for (const CASE& c : cases) {
        player.calc_fielding_stats(LEAGUE_ID, 0, 0, c.position, c.sub_league);
        EXPECT_EQ(player.fielding_totals.g, c.g) << c.position << " " << c.sub_league;
    }
    player.calc_fielding_stats_for_year(HISTORY_YEAR, 0, 0, 0, -1);
    EXPECT_EQ(player.fielding_totals.g, 8);
}

// The value is the sum of batting vorp and fielding zone rating, divided by ten, so ten runs make
// one win.
TEST_F(PlayerTotals, BattingWarIsVorpAndZoneRatingInTens)
{
    bat(CURRENT_YEAR, 1, 1, 100, LEAGUE_ID, 1, 25.0);
    bat(CURRENT_YEAR, 1, 0, 100, LEAGUE_ID, 1, 90.0);  // only regular-season lines count
    field(CURRENT_YEAR, 1, 4, 10);
    // A line's zone rating is measured against the league; give it one directly.
    static_cast<BASIC_FIELDING_STATS*>(player.fielding_lines.get(0))->g = 10;
    player.calc_fielding_stats_for_year(CURRENT_YEAR, LEAGUE_ID, 1, 0, -1);
    // The zone rating comes from the code's own fielding calculation, so this test pins how the
    // two parts are combined and not how the rating is reached. It is copied to a local before the
    // next call can refill the totals.
    const double zr = player.fielding_totals.zr;
    EXPECT_NEAR(player.calc_batting_war(CURRENT_YEAR, LEAGUE_ID, 0, 0, -1), (25.0 + zr) / 10.0, 1e-9);
    // A year without any line gives exactly zero, not a leftover of the call before.
    EXPECT_DOUBLE_EQ(player.calc_batting_war(HISTORY_YEAR, LEAGUE_ID, 0, 0, -1), 0.0);
}

// With 20 innings, 10 games and 2 starts there are 8 relief appearances, so 8 innings go to relief
// and 12 to starting. With 5 innings the same 8 appearances would leave -3 for starting, so all 5
// become relief.
TEST(PitchingWar, StarterAndReliefInnings)
{
    struct CASE {
        double innings;
        int32_t g, gs;
        double starter, relief;
    } cases[] = {
        {36, 6, 6, 36, 0},
        {20, 10, 2, 12, 8},
        {5, 10, 2, 0, 5},
        {7, 4, 0, 0, 7},
    };
    for (const CASE& c : cases) {
        // Both outputs start at -1, a value no case expects, so an output that is not written
        // fails even where the answer is 0.
        double s = -1, r = -1;
        split_starter_relief_innings(c.innings, c.g, c.gs, &s, &r);
        EXPECT_DOUBLE_EQ(s, c.starter) << c.innings << " " << c.g << " " << c.gs;
        EXPECT_DOUBLE_EQ(r, c.relief) << c.innings << " " << c.g << " " << c.gs;
    }
}

// The margin over replacement is 0.12 wins per nine starter innings and 0.03 per nine relief
// innings. For 20 innings in 10 games with 2 starts, the split of 12 and 8 gives 0.16 + 0.0267 =
// 0.1867.
TEST(PitchingWar, AnAveragePitcherIsWorthTheReplacementMargins)
{
    // fip equal to c scaled to 4.4 makes him a .500 pitcher.
    EXPECT_NEAR(calc_pitching_line_war(20, 10, 2, 4.4, 4.4, 1.0), 0.12 * 12 / 9 + 0.03 * 8 / 9, 1e-12);
    // All starts, so the whole line earns the starter margin: 0.12 x 36 / 9 = 0.48.
    EXPECT_NEAR(calc_pitching_line_war(36, 6, 6, 4.4, 4.4, 1.0), 0.12 * 36 / 9, 1e-12);
    // Without games the result is 0 even though the line has 36 innings.
    EXPECT_DOUBLE_EQ(calc_pitching_line_war(36, 0, 0, 4.4, 4.4, 1.0), 0.0);
    // A better fip is worth more; a hitters' park lowers his adjusted fip.
    EXPECT_GT(calc_pitching_line_war(36, 6, 6, 3.0, 4.4, 1.0), calc_pitching_line_war(36, 6, 6, 4.4, 4.4, 1.0));
    // The same fip is worth more in a park of factor 1.2, because the park is taken out before he
    // is compared with the league.
    EXPECT_GT(calc_pitching_line_war(36, 6, 6, 4.4, 4.4, 1.2), calc_pitching_line_war(36, 6, 6, 4.4, 4.4, 1.0));
}

// One stored line is moved from year to year through its pointer, and each year sends the
// calculation to a different source for the league's runs per game.
TEST_F(PlayerTotals, PitchingWarFallsBackToFourPointEightRunsPerGame)
{
    auto* line = new BASIC_PITCHING_STATS;
    line->year = 2020;  // a later year than the league's
    line->team_id = 1;
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->split_id = 1;
    line->g = 6;
    line->gs = 6;
    line->ip = 36;
    line->k = 30;
    line->bb = 10;
    line->hra = 3;
    player.pitching_lines.add(line);
    // The expected fip comes from the same adding and rating steps the totals use. calc_rates has
    // to follow add_game_stats, as the rates are worked out from the summed counters. Later only
    // the line's year changes, so this fip serves every check below.
    PITCHING_STATS one;
    one.add_game_stats(*line);
    one.calc_rates();
    const double expected = calc_pitching_line_war(36 + 0 * 0.333, 6, 6, one.fip, 4.8, 1.0);
    EXPECT_NEAR(player.calc_pitching_war(0, LEAGUE_ID, 0, 0, -1), expected, 1e-12);

    // This season: the league's era x r / er; a past season: runs per start
    // of the sub-league asked, or of both.
    league->season_pitching->era = 4.0;
    league->season_pitching->r = 10;
    league->season_pitching->er = 8;
    // With this season's figures the league value is 4.0 x 10 / 8 = 5.0, which replaces the 4.8
    // used above.
    line->year = CURRENT_YEAR;
    EXPECT_NEAR(player.calc_pitching_war(0, LEAGUE_ID, 0, 0, -1),
                calc_pitching_line_war(36, 6, 6, one.fip, 5.0, 1.0), 1e-12);
    // Both sub-leagues together give (30 + 50) / (10 + 10) = 4.0 runs per start; sub-league 0
    // alone gives 30 / 10 = 3.0.
    history->pitching[0].r = 30;
    history->pitching[0].gs = 10;
    history->pitching[1].r = 50;
    history->pitching[1].gs = 10;
    line->year = HISTORY_YEAR;
    EXPECT_NEAR(player.calc_pitching_war(0, LEAGUE_ID, 0, 0, -1),
                calc_pitching_line_war(36, 6, 6, one.fip, 4.0, 1.0), 1e-12);
    EXPECT_NEAR(player.calc_pitching_war(0, LEAGUE_ID, 0, 0, 0),
                calc_pitching_line_war(36, 6, 6, one.fip, 3.0, 1.0), 1e-12);
}

// The designated-hitter step moves the league's own figure; a league without
// earned runs yet falls back to 4.8 on both sides.
TEST_F(PlayerTotals, TheDesignatedHitterStepMovesOnlyALeagueFigure)
{
    // The flag sits on the sub-league, so the line's team decides which side applies; team 2 was
    // moved to the other sub-league in the set-up.
    league->get_sub_league(0)->designated_hitter = 1;  // team 1 bats a DH, team 2 does not
    auto* line = new BASIC_PITCHING_STATS;
    line->year = CURRENT_YEAR;
    line->team_id = 1;
    line->league_id = LEAGUE_ID;
    line->level_id = 1;
    line->split_id = 1;
    line->g = 6;
    line->gs = 6;
    line->ip = 36;
    line->k = 30;
    line->bb = 10;
    line->hra = 3;
    player.pitching_lines.add(line);
    PITCHING_STATS one;
    one.add_game_stats(*line);
    one.calc_rates();
    struct CASE {
        const char* why;
        int32_t team_id;
        int32_t er;
        double runs_per_game;
    };
    // The league's own figure is 4.0 x 10 / 8 = 5.0, and the step is a quarter run: up to 5.25
    // with the designated hitter, down to 4.75 without. With no earned runs the division is
    // impossible, and the 4.8 is used without any step.
    const CASE cases[] = {
        {"no earned runs, DH side", 1, 0, 4.8},
        {"no earned runs, pitchers bat", 2, 0, 4.8},
        {"4.0 x 10 / 8 on the DH side", 1, 8, 5.25},
        {"4.0 x 10 / 8 where pitchers bat", 2, 8, 4.75},
    };
    league->season_pitching->era = 4.0;
    league->season_pitching->r = 10;
    // Each case changes the stored line's team and the league's earned runs in place. The counters
    // behind the fip stay as they are, so the fip worked out once above holds for all of them.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        line->team_id = c.team_id;
        league->season_pitching->er = c.er;
        EXPECT_NEAR(player.calc_pitching_war(0, LEAGUE_ID, 0, 0, -1),
                    calc_pitching_line_war(36, 6, 6, one.fip, c.runs_per_game, 1.0), 1e-12);
    }
}

// The team has played 81 games, half of a 162-game season, so every counter doubles: 200 at-bats
// become 400 and 80 games become 160.
TEST_F(PlayerTotals, ProjectionScalesToAFullSeason)
{
    bat(CURRENT_YEAR, 1, 1, 200);
    // The pointer reaches the line the player holds, so the values set here are what the
    // projection sums.
    auto* line = static_cast<BASIC_BATTING_STATS*>(player.batting_lines.get(0));
    line->g = 80;
    line->pa = 230;
    line->h = 61;
    line->hr = 9;
    line->bb = 20;
    line->vorp = 4.0;
    TEAM* team = database.get_team(1);
    // Without a team, or before his team has played, the totals stay as summed.
    player.calc_batting_projection(LEAGUE_ID);
    EXPECT_EQ(player.batting_totals.ab, 200);
    player.team_id = 1;
    player.calc_batting_projection(LEAGUE_ID);
    // The player has a team now, but it has no games in its standing, so there is no pace to scale
    // by and the 200 at-bats stay.
    EXPECT_EQ(player.batting_totals.ab, 200);
    team->standing.g = 81;
    player.calc_batting_projection(LEAGUE_ID);
    // This is a reference to the player's own totals, so it shows whatever the latest calculation
    // left there.
    const BATTING_STATS& b = player.batting_totals;
    EXPECT_EQ(b.ab, 400);
    EXPECT_EQ(b.pa, 460);
    EXPECT_EQ(b.h, 122);
    EXPECT_EQ(b.hr, 18);
    EXPECT_EQ(b.bb, 40);
    EXPECT_EQ(b.g, 160);
    EXPECT_DOUBLE_EQ(b.vorp, 8.0);
    // Hits and at-bats grow together, so the average stays at 0.305, the same as 61 / 200.
    EXPECT_NEAR(b.avg, 122.0 / 400.0, 1e-9);
    // A team in another league is no ground for a projection in this one.
    team->league_id = 6;
    player.calc_batting_projection(LEAGUE_ID);
    // The team still has 81 games played; the other league alone is enough to stop the scaling and
    // leave the plain sum.
    EXPECT_EQ(player.batting_totals.ab, 200);
}

// Traded in the season: whatever the order of his lines, the projection is
// of his season with the club he plays for now.
TEST_F(PlayerTotals, TheProjectionIsWithHisCurrentClub)
{
    // Each club has a batting and a pitching line, team 1's always added first. Running both clubs
    // makes the current one once the first line and once the last, so taking the team from either
    // fixed end would fail.
    bat(CURRENT_YEAR, 1, 1, 100);
    bat(CURRENT_YEAR, 2, 1, 60);
    pitch(CURRENT_YEAR, 1, 1, 30);
    pitch(CURRENT_YEAR, 2, 1, 20);
    for (int32_t club : {1, 2}) {
        SCOPED_TRACE(club);
        player.team_id = club;
        // The club he plays for needs games in its standing, or the projection would stop at the
        // plain sum. At 81 games the factor is 2, so (100 + 60) x 2 = 320.
        database.get_team(club)->standing.g = 81;
        player.calc_batting_projection(LEAGUE_ID);
        EXPECT_EQ(player.batting_totals.ab, 320) << "both clubs' at-bats, scaled";
        EXPECT_EQ(player.batting_totals.team_id, club);
        player.calc_pitching_projection(LEAGUE_ID);
        EXPECT_EQ(player.pitching_totals.team_id, club);
    }
}

// The cap on starts sets the scale for the whole line. Doubling 20 starts would give 40, but the
// rotation allows 36, so all counters are multiplied by 36 / 20 = 1.8 and strikeouts go from 100
// to 180.
TEST_F(PlayerTotals, ProjectedStartsStopAtWhatTheRotationGives)
{
    pitch(CURRENT_YEAR, 1, 1, 120);
    auto* line = static_cast<BASIC_PITCHING_STATS*>(player.pitching_lines.get(0));
    line->g = 20;
    line->gs = 20;
    // One third of an inning beyond the 120. It must be scaled together with the full innings, or
    // the part left over after scaling would be lost.
    line->ipf = 1;
    line->k = 100;
    player.team_id = 1;
    TEAM* team = database.get_team(1);
    team->standing.g = 81;
    // Five filled slots make a five-man rotation; the number of filled slots decides the divisor
    // of the cap.
    for (int32_t i = 0; i < 5; ++i)
        team->pitching_slots[i] = 100 + i;
    player.calc_pitching_projection(LEAGUE_ID);
    const PITCHING_STATS& p = player.pitching_totals;
    // 162 / 4.5 = 36 starts, not 40: the factor is 1.8.
    EXPECT_EQ(p.gs, 36);
    EXPECT_EQ(p.g, 36);
    EXPECT_EQ(p.k, 180);
    // (120 + 0.3333) x 1.8 = 216.59994: 216 innings and two thirds.
    EXPECT_EQ(p.ip, 216);
    EXPECT_EQ(p.ipf, 2);
    // With a six-man rotation the doubled 40 starts fit under 162 / 5.5.
    team->pitching_slots[5] = 106;
    // With 10 starts in the line, doubling gives 20, which is below 162 / 5.5 = 29.4. The cap does
    // not bite and the factor stays 2: (120 + 0.3333) x 2 = 240.67, or 240 innings and two thirds.
    line->gs = 10;
    line->g = 10;
    player.calc_pitching_projection(LEAGUE_ID);
    EXPECT_EQ(p.gs, 20);
    EXPECT_EQ(p.ip, 240);
    EXPECT_EQ(p.ipf, 2);
}

// Half a season doubles every counter of a reliever's line, the at-bats
// against with the hits, so his average against stays.
TEST_F(PlayerTotals, APitchingProjectionKeepsTheAverageAgainst)
{
    // The line has no starts, so the rotation cap plays no part and the factor is the plain 162 /
    // 81 = 2.
    pitch(CURRENT_YEAR, 1, 1, 40);
    auto* line = static_cast<BASIC_PITCHING_STATS*>(player.pitching_lines.get(0));
    line->g = 40;
    line->ab = 330;
    line->ha = 80;
    line->bf = 360;
    line->bb = 25;
    line->k = 50;
    line->r = 20;
    line->er = 18;
    line->s = 15;
    line->svo = 17;
    line->hld = 3;
    line->gf = 30;
    player.team_id = 1;
    database.get_team(1)->standing.g = 81;
    player.calc_pitching_projection(LEAGUE_ID);
    const PITCHING_STATS& p = player.pitching_totals;
    EXPECT_EQ(p.ab, 660);
    EXPECT_EQ(p.ha, 160);
    // Scaling the hits but not the at-bats would give 160 / 330 = 0.485 instead of 0.242.
    EXPECT_NEAR(p.avg, 80.0 / 330.0, 1e-9);
    EXPECT_NEAR(p.avg, 0.242, 0.0005);
    EXPECT_EQ(p.bf, 720);
    EXPECT_EQ(p.ip, 80);
    EXPECT_EQ(p.g, 80);
    EXPECT_EQ(p.s, 30);
    EXPECT_EQ(p.svo, 34);
    EXPECT_EQ(p.hld, 6);
    EXPECT_EQ(p.gf, 60);
    EXPECT_EQ(p.er, 36);
}

// Team 1's total spans all years and levels and takes split 1 and unsplit lines: 1 + 2 + 8 + 32 =
// 43. Team 2's 4 and the split 2 line's 16 stay out.
TEST_F(PlayerTotals, TeamAndMinorLeagueTotalsAndLineLists)
{
    bat(HISTORY_YEAR, 1, 1, 1);
    bat(HISTORY_YEAR, 1, 0, 2);
    bat(HISTORY_YEAR + 1, 2, 1, 4, LEAGUE_ID, 3);
    bat(CURRENT_YEAR, 1, 1, 8, LEAGUE_ID, 7);
    bat(CURRENT_YEAR, 1, 2, 16);
    bat(CURRENT_YEAR - 1, 1, 1, 32, LEAGUE_ID, 2);
    player.calc_batting_stats_for_team(1);
    EXPECT_EQ(player.batting_totals.ab, 1 + 2 + 8 + 32);
    EXPECT_EQ(player.career_first_year, HISTORY_YEAR);
    EXPECT_EQ(player.career_last_year, CURRENT_YEAR);
    // Seasons are distinct years, not lines: the two lines of 2010 count once.
    EXPECT_EQ(player.career_seasons, 3);
    player.calc_minor_league_batting_stats();
    // Levels 2 and 3 are minor league; the lines at levels 1 and 7 are not counted.
    EXPECT_EQ(player.batting_totals.ab, 4 + 32);

    PTRARRAY list{10};
    // Each list member refills the list it is given. The next call also ends with two entries, not
    // four, so one list can serve all the checks.
    player.get_minor_batting_lines(&list);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(list.get(0))->year, HISTORY_YEAR + 1);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(list.get(1))->year, CURRENT_YEAR - 1);
    player.get_major_batting_lines(&list);
    ASSERT_EQ(list.count, 2);
    // The second major league line is the one at level 7, which is grouped with level 1 here. The
    // unsplit line of 2010 is not listed.
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(list.get(1))->ab, 8);
    // Year 0 and level 0 leave those filters open, while split 1 is matched exactly: four of the
    // six lines qualify.
    player.get_batting_lines(&list, 0, 0, 1);
    EXPECT_EQ(list.count, 4);
    player.get_batting_lines(&list, CURRENT_YEAR, 0, 2);
    EXPECT_EQ(list.count, 1);

    // The years are added out of order on purpose: the list must come back sorted by year.
    for (int16_t year : {1952, 1950, 1951}) {
        auto* real = new BASIC_BATTING_STATS;
        real->year = year;
        real->level_id = 1;
        real->split_id = 1;
        player.real_batting_lines.add(real);
    }
    // Index 2 is the line of 1951, the last one added, as the stored array keeps the order of
    // adding. Taking it out of split 1 leaves 1950 and 1952.
    static_cast<BASIC_BATTING_STATS*>(player.real_batting_lines.get(2))->split_id = 0;
    player.get_real_batting_lines(&list, 1, 1);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(list.get(0))->year, 1950);
    EXPECT_EQ(static_cast<BASIC_BATTING_STATS*>(list.get(1))->year, 1952);
    // Level 0 is every level, as for his own lines ("All Levels Combined").
    player.get_real_batting_lines(&list, 0, 1);
    EXPECT_EQ(list.count, 2);
    player.get_real_batting_lines(&list, 2, 1);
    EXPECT_EQ(list.count, 0);
    player.get_neutralized_batting_lines(&list, 1, 1);
    // Neutralized lines are a separate set, so the real lines stored above do not show up here.
    EXPECT_EQ(list.count, 0);
}

TEST_F(PlayerTotals, TeamsTextNamesEachTeamOnce)
{
    // One name is the beginning of the other, because the check for names already listed searches
    // the text built so far and does not compare teams.
    database.get_team(1)->name.set("Springfield");
    database.get_team(2)->name.set("Spring");
    bat(CURRENT_YEAR, 1, 1, 1);
    bat(CURRENT_YEAR, 2, 1, 1);
    bat(CURRENT_YEAR, 1, 1, 1);
    bat(CURRENT_YEAR, 7, 1, 1);  // a missing team adds nothing
    KELM_STRING text;
    player.get_batting_teams_text(&text, CURRENT_YEAR, LEAGUE_ID);
    // Newest first: Springfield; "Spring" is already found inside it.
    EXPECT_STREQ(text.c_str(), "Springfield");
    database.get_team(2)->name.set("Shelbyville");
    player.get_batting_teams_text(&text, CURRENT_YEAR, LEAGUE_ID);
    EXPECT_STREQ(text.c_str(), "Springfield, Shelbyville");
    // The text still holds both names from the call before, so a year without lines must empty it.
    player.get_batting_teams_text(&text, HISTORY_YEAR, LEAGUE_ID);
    EXPECT_STREQ(text.c_str(), "");
}

TEST_F(PlayerTotals, GameLinesUpToAGameAndSinceADay)
{
    // Games 1..4 on 1, 2, 3 and 4 May: 1 and 2 against team 2, 3 against
    // team 1's other opponent, 4 an exhibition.
    struct GAME {
        int32_t home, away;
        int16_t type;
    } games[] = {{1, 2, GAME_TYPE_REGULAR_SEASON}, {2, 1, GAME_TYPE_REGULAR_SEASON},
                 {1, 3, GAME_TYPE_REGULAR_SEASON}, {1, 2, 99}};
    // Game number i + 1 is played on day i + 1, and its line has 1, 2, 4 or 8 at-bats, so a sum
    // shows which games were counted.
    for (int32_t i = 0; i < 4; ++i) {
        auto* game = new SCHEDULED_GAME;
        game->game_id = i + 1;
        game->league_id = LEAGUE_ID;
        game->home_team = games[i].home;
        game->away_team = games[i].away;
        game->game_type = games[i].type;
        game->year = CURRENT_YEAR;
        game->month = 5;
        game->day = uint8_t(i + 1);
        database.world->scheduled_games.add(game);
        auto* log = new BASIC_BATTING_STATS;
        log->game_id = i + 1;
        log->team_id = 1;
        log->league_id = LEAGUE_ID;
        log->split_id = 1;
        log->ab = int16_t(1 << i);
        player.batting_game_logs.add(log);
    }
    // The lines of 100 and 200 at-bats must never show in a total; either one would be seen at
    // once beside a largest genuine sum of 12.
    auto* orphan = new BASIC_BATTING_STATS;  // its game is gone
    orphan->game_id = 40;
    orphan->league_id = LEAGUE_ID;
    orphan->ab = 100;
    player.batting_game_logs.add(orphan);
    // A game of 2 May deleted from the schedule: its line is gone too.
    auto* deleted = new SCHEDULED_GAME;
    deleted->game_id = 5;
    deleted->league_id = LEAGUE_ID;
    deleted->home_team = 1;
    deleted->away_team = 2;
    deleted->year = CURRENT_YEAR;
    deleted->month = 5;
    // This day is before the 3 May asked for below, and the line is stored last. The backward walk
    // must skip it and not take it as the first older game, or it would stop before reaching the
    // lines of games 3 and 4.
    deleted->day = 2;
    deleted->deleted = 1;
    database.world->scheduled_games.add(deleted);
    auto* of_deleted = new BASIC_BATTING_STATS;
    of_deleted->game_id = 5;
    of_deleted->team_id = 1;
    of_deleted->league_id = LEAGUE_ID;
    of_deleted->split_id = 1;
    of_deleted->ab = 200;
    player.batting_game_logs.add(of_deleted);

    // The game named is included, and its type picks the lines: game 3 brings in regular season
    // games 1 to 3, while game 4 below counts only the exhibition's 8.
    player.calc_batting_stats_to_game(3, LEAGUE_ID, 0);
    EXPECT_EQ(player.batting_totals.ab, 1 + 2 + 4);
    player.calc_batting_stats_to_game(2, LEAGUE_ID, 0);
    EXPECT_EQ(player.batting_totals.ab, 1 + 2);
    // The last argument limits the opponent. Game 3 was against team 3, so only the first two
    // games remain even though game 3 sets the end.
    player.calc_batting_stats_to_game(3, LEAGUE_ID, 2);
    EXPECT_EQ(player.batting_totals.ab, 1 + 2);
    player.calc_batting_stats_to_game(4, LEAGUE_ID, 0);
    EXPECT_EQ(player.batting_totals.ab, 8);
    player.calc_batting_stats_to_game(3, 0, 0);  // no league: nothing
    EXPECT_EQ(player.batting_totals.ab, 0);
    // No game has number 77, so there is neither a date nor a type to go by and the total is
    // empty.
    player.calc_batting_stats_to_game(77, LEAGUE_ID, 0);
    EXPECT_EQ(player.batting_totals.ab, 0);

    CALENDAR_DATE since;
    // The arguments are month, year and day, so this is 3 May. The day itself counts, and so does
    // the exhibition: 4 + 8.
    since.set_date(5, CURRENT_YEAR, 3);
    player.calc_batting_stats_since(since, LEAGUE_ID);
    EXPECT_EQ(player.batting_totals.ab, 4 + 8);
    // The walk stops at the first older game: with the 1 May line moved to
    // the end, the later lines before it are never reached.
    std::swap(player.batting_game_logs.data[0], player.batting_game_logs.data[3]);
    // Read from the end, the 1 May line now comes before those of games 3 and 2, so the walk stops
    // there with nothing added. The game logs therefore have to be kept in date order.
    player.calc_batting_stats_since(since, LEAGUE_ID);
    EXPECT_EQ(player.batting_totals.ab, 0);
}

TEST_F(PlayerTotals, CareerFieldingTakesTheLeaguePositionAndAge)
{
    // A birthday on 1 January makes his age in any year that year minus 1985, whatever day it is
    // measured on.
    player.date_of_birth.set_date(1, 1985, 1);
    field(HISTORY_YEAR, 1, 6, 1);         // age 25
    field(HISTORY_YEAR, 1, 4, 2);
    field(CURRENT_YEAR - 1, 2, 6, 4);     // age 27
    field(CURRENT_YEAR, 1, 10, 8);        // position 10 never counts
    field(CURRENT_YEAR, 1, 6, 16);
    // Index 4 is the fifth line added, the one with 16 games; it separates a request for one
    // league from league 0, which takes every league.
    static_cast<BASIC_FIELDING_STATS*>(player.fielding_lines.get(4))->league_id = 6;
    // An age limit of 0 means none, and a limit of 26 keeps the lines of age 25 but drops that of
    // age 27. The years cover only lines that count: position 10 does not stretch the range, and
    // with nothing counted both years are 0.
    struct CASE {
        int32_t league, position, max_age, g, first, last;
    } cases[] = {
        {LEAGUE_ID, 0, 0, 1 + 2 + 4, HISTORY_YEAR, CURRENT_YEAR - 1},
        {0, 0, 0, 1 + 2 + 4 + 16, HISTORY_YEAR, CURRENT_YEAR},
        {0, 11, 0, 1 + 2 + 4 + 16, HISTORY_YEAR, CURRENT_YEAR},
        {0, 6, 0, 1 + 4 + 16, HISTORY_YEAR, CURRENT_YEAR},
        {0, 10, 0, 0, 0, 0},
        {LEAGUE_ID, 0, 26, 1 + 2, HISTORY_YEAR, HISTORY_YEAR},
    };
    for (const CASE& c : cases) {
        player.calc_career_fielding_stats(c.league, c.position, c.max_age);
        EXPECT_EQ(player.fielding_totals.g, c.g) << c.league << " " << c.position << " " << c.max_age;
        EXPECT_EQ(player.career_first_year, c.first);
        EXPECT_EQ(player.career_last_year, c.last);
    }
}

TEST_F(PlayerTotals, OpponentsOfThisSeasonInOrderOfTheFirstMeeting)
{
    // Both new teams start in the fixture's league; team 4 is moved to another one below.
    for (int32_t id = 3; id <= 4; ++id) {
        TEAM* team = new TEAM("Town", "TWN", "Nicks");
        team->team_id = id;
        team->league_id = LEAGUE_ID;
        database.teams.add(team);
    }
    // Team 4's league is a year ahead.
    LEAGUE* ahead = new LEAGUE;
    ahead->league_id = 6;
    // A meeting is judged by the season year of the opponent's league, so the same pairing with
    // team 4 is rejected for this year and accepted for the next.
    ahead->season_year = CURRENT_YEAR + 1;
    database.world->leagues.add(ahead);
    database.get_team(4)->league_id = 6;
    struct GAME {
        int32_t home, away;
        int16_t year;
        bool batting;
    } games[] = {
        {2, 1, CURRENT_YEAR, true},       // team 2
        {1, 3, CURRENT_YEAR, false},      // team 3, as a pitcher
        {1, 2, CURRENT_YEAR, true},       // team 2 again
        {3, 1, HISTORY_YEAR, true},       // an earlier season
        {4, 1, CURRENT_YEAR, true},       // not team 4's league's year
        {4, 1, CURRENT_YEAR + 1, false},  // team 4
        {2, 3, CURRENT_YEAR, true},       // he was with neither
    };
    for (const GAME& g : games) {
        auto* game = new SCHEDULED_GAME;
        // The number is taken from the count before the game is added, so it grows by one with
        // each game and the log below can refer to it.
        game->game_id = database.world->scheduled_games.count + 1;
        game->home_team = g.home;
        game->away_team = g.away;
        game->year = g.year;
        database.world->scheduled_games.add(game);
        if (g.batting) {
            auto* log = new BASIC_BATTING_STATS;
            log->game_id = game->game_id;
            // He is on team 1 in every log, and the opponent is the other side of the game. The
            // game between teams 2 and 3 has no side of his and gives no opponent.
            log->team_id = 1;
            player.batting_game_logs.add(log);
        } else {
            auto* log = new BASIC_PITCHING_STATS;
            log->game_id = game->game_id;
            log->team_id = 1;
            player.pitching_game_logs.add(log);
        }
    }
    auto* orphan = new BASIC_BATTING_STATS;
    orphan->game_id = 50;
    orphan->team_id = 1;
    player.batting_game_logs.add(orphan);

    // The two entries put in beforehand must be gone afterwards, which shows the list is replaced
    // and not extended. Team 2 is met twice but listed once.
    std::vector<int32_t> opponents{9, 9};
    player.get_opponent_teams(&opponents);
    EXPECT_EQ(opponents, (std::vector<int32_t>{2, 3, 4}));
}

TEST(StatLines, AssignCopiesEveryMemberAndTheText)
{
    BATTING_STATS batting;
    batting.year = 2012;
    batting.team_id = 3;
    batting.pa = 600;
    batting.pitches_seen = 2400;
    batting.war = 4.5;
    batting.historical_team_id.set("NYA");
    BATTING_STATS batting_copy;
    // A value only the target has must be overwritten with the source's 0; a copy that skipped
    // zeros would leave 7 home runs.
    batting_copy.hr = 7;
    batting_copy.assign(batting);
    EXPECT_EQ(batting_copy.year, 2012);
    EXPECT_EQ(batting_copy.team_id, 3);
    EXPECT_EQ(batting_copy.pa, 600);
    EXPECT_EQ(batting_copy.hr, 0);
    EXPECT_EQ(batting_copy.pitches_seen, 2400);
    EXPECT_EQ(batting_copy.war, 4.5);
    EXPECT_STREQ(batting_copy.historical_team_id.c_str(), "NYA");
    batting.historical_team_id.set("BOS");
    EXPECT_STREQ(batting_copy.historical_team_id.c_str(), "NYA") << "the text is a copy of its own";
    // Assigning a line to itself must keep its values; clearing the target before reading the
    // source would leave 0 plate appearances.
    batting_copy.assign(batting_copy);
    EXPECT_EQ(batting_copy.pa, 600);

    PITCHING_STATS pitching;
    pitching.ip = 200;
    pitching.hld = 3;
    pitching.era_plus = 120.0;
    pitching.historical_team_id.set("CHN");
    PITCHING_STATS pitching_copy;
    // The pitching line has its own copy, so the check for a leftover value is repeated with wins.
    pitching_copy.w = 5;
    pitching_copy.assign(pitching);
    EXPECT_EQ(pitching_copy.ip, 200);
    EXPECT_EQ(pitching_copy.hld, 3);
    EXPECT_EQ(pitching_copy.w, 0);
    EXPECT_EQ(pitching_copy.era_plus, 120.0);
    EXPECT_STREQ(pitching_copy.historical_team_id.c_str(), "CHN");
}

}  // namespace
