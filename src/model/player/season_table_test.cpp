/*
 * Checks the rows that the two season table builders produce. The fixture's helpers store lines on
 * a player, a builder turns them into rows, and the tests read the rows by position, kind or
 * label. A batting table closes with four rows (blank, career total, 162-game line, highs) and a
 * pitching table with three, which is where the expected row counts come from.
 */
#include "model/player/season_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

// Filled by position in the tests: {2012, 2, 2, 1, 60, 4} is the second stint of 2012, with team 2
// at level 1, 60 games and 4 home runs.
struct LINE_SPEC {
    int16_t year;
    uint8_t stint;
    int32_t team_id;
    uint8_t level_id;
    int32_t g;
    int32_t hr;
};

class SeasonTable : public StatsTestLeague {
protected:
    // The other counts follow from the games: 150 games give 600 at bats and plate appearances and
    // 150 hits, a .250 average on every line. The hits are what gives a line an OPS+ other than 0,
    // which the first test relies on.
    void add_batting(const LINE_SPEC& s, uint8_t split = 1)
    {
        auto* line = new BASIC_BATTING_STATS;
        line->year = s.year;
        line->stint = s.stint;
        line->team_id = s.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = s.level_id;
        line->split_id = split;
        line->g = s.g;
        line->ab = 4 * s.g;
        line->pa = 4 * s.g;
        line->h = s.g;
        line->hr = s.hr;
        player.batting_lines.add(line);
    }
    // Takes the same spec but leaves its last value, the home runs, unused.
    void add_pitching(const LINE_SPEC& s)
    {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = s.year;
        line->stint = s.stint;
        line->team_id = s.team_id;
        line->league_id = LEAGUE_ID;
        line->level_id = s.level_id;
        line->split_id = 1;
        line->g = s.g;
        player.pitching_lines.add(line);
    }
    // A line shows as year/team, such as "2012/2", and the other rows as their own label, so one
    // comparison checks the order, the grouping and the closing rows; the blank row is the empty
    // string.
    static std::vector<std::string> labels(const std::vector<SEASON_ROW<BATTING_STATS>>& rows)
    {
        std::vector<std::string> out;
        for (const auto& row : rows)
            out.push_back(row.kind == SEASON_ROW_LINE ? std::to_string(row.line.year) + "/" +
                                                            std::to_string(row.line.team_id)
                                                      : row.label);
        return out;
    }

    PLAYER player;
};

}  // namespace

// A season with two clubs of one level gets its total after both lines,
// carrying the second club; the total has no OPS+ (shown as "-").
TEST_F(SeasonTable, SeasonWithTwoClubsOfOneLevelGetsItsTotal)
{
    // Stored out of order: the table sorts by year, then stint.
    add_batting({2013, 1, 1, 1, 150, 20});
    add_batting({2012, 2, 2, 1, 60, 4});
    add_batting({2011, 1, 1, 1, 100, 10});
    add_batting({2012, 1, 1, 1, 80, 6});
    std::vector<SEASON_ROW<BATTING_STATS>> rows;
    build_batting_season_table(player, {}, &rows);
    const std::vector<std::string> expected = {"2011/1", "2012/1", "2012/2", "Total 2012", "2013/1",
                                               "",       "TOTAL",  "162 Game AVG", "Career Highs"};
    EXPECT_EQ(labels(rows), expected);
    const auto& season = rows[3];
    EXPECT_EQ(season.kind, SEASON_ROW_SEASON_TOTAL);
    // 80 games with team 1 and 60 with team 2.
    EXPECT_EQ(season.line.g, 140);
    EXPECT_EQ(season.line.team_id, 2);
    EXPECT_EQ(season.line.ops_plus, 0.0);
    EXPECT_NE(rows[0].line.ops_plus, 0.0);
    // 100 + 80 + 60 + 150: each stored line counts once, and the season total of 140 is not added
    // on top.
    EXPECT_EQ(rows[6].line.g, 390);
    EXPECT_EQ(rows[6].line.team_id, 1);  // the last line added
    EXPECT_EQ(rows[7].line.team_id, 0);
    EXPECT_EQ(rows[8].line.team_id, 0);
    // From 2013; the seasons before reach 10 each, 2012 only as the sum of 6 and 4.
    EXPECT_EQ(rows[8].line.hr, 20);

    // The player page's season total names no club; its year and level stay.
    build_batting_season_table(player, {.season_total_without_team = true}, &rows);
    // The same vector is filled again, so equal labels also show that the builder empties it
    // first.
    ASSERT_EQ(labels(rows), expected);
    EXPECT_EQ(rows[3].line.team_id, 0);
    EXPECT_EQ(rows[3].line.year, 2012);
    EXPECT_EQ(rows[3].line.level_id, 1);
    EXPECT_EQ(rows[3].line.g, 140);
    EXPECT_EQ(rows[6].line.team_id, 1) << "the career total still names the last club";
}

// Which lines group: only neighbours of one year and level.
TEST_F(SeasonTable, OnlyNeighboursOfOneYearAndLevelGroup)
{
    struct CASE {
        const char* name;
        std::vector<LINE_SPEC> lines;
        int season_totals;
    };
    // The first row shares a year but not a level, the second a level but not a year. In the third
    // the player returns to team 1 in his third stint: the group grows from two lines to three and
    // still gets a single total.
    const CASE cases[] = {
        {"major league and its Triple-A club", {{2012, 1, 1, 1, 50, 1}, {2012, 2, 2, 2, 40, 1}}, 0},
        {"one club a season", {{2011, 1, 1, 1, 50, 1}, {2012, 1, 1, 1, 40, 1}}, 0},
        {"three clubs in one year", {{2012, 1, 1, 1, 50, 1}, {2012, 2, 2, 1, 40, 1}, {2012, 3, 1, 1, 9, 0}}, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        // The player is shared by the rows of the table, so the lines of the row before have to
        // go.
        player.batting_lines.clear();
        for (const LINE_SPEC& s : c.lines)
            add_batting(s);
        std::vector<SEASON_ROW<BATTING_STATS>> rows;
        build_batting_season_table(player, {}, &rows);
        int totals = 0;
        for (const auto& row : rows)
            totals += row.kind == SEASON_ROW_SEASON_TOTAL;
        EXPECT_EQ(totals, c.season_totals);
        // The 4 are the closing rows: three clubs in one year give 3 + 1 + 4 = 8.
        EXPECT_EQ(rows.size(), c.lines.size() + size_t(totals) + 4);
    }
}

// The level and split choices pick the lines; no line leaves the closing
// rows of a career of nothing.
TEST_F(SeasonTable, ChoicesPickTheLines)
{
    add_batting({2012, 1, 1, 1, 50, 1});
    add_batting({2012, 2, 2, 2, 40, 1});
    add_batting({2012, 1, 1, 1, 5, 1}, 21);
    std::vector<SEASON_ROW<BATTING_STATS>> rows;
    // The split stays at its default of 1 and the level picks the 40-game line, so there is one
    // line and the four closing rows.
    build_batting_season_table(player, {.level_id = 2}, &rows);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].line.level_id, 2);
    // Level 0 stands for every level, so the split alone picks the 5-game line.
    build_batting_season_table(player, {.split_id = 21}, &rows);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].line.split_id, 21);
    build_batting_season_table(player, {.level_id = 9}, &rows);
    // Without lines the blank row comes first, which puts the 162-game line at index 2.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].kind, SEASON_ROW_BLANK);
    EXPECT_EQ(rows[2].line.g, 0);  // the 162-game line of no games stays zero
}

// Pitching: the same grouping, no 162-game line.
TEST_F(SeasonTable, PitchingTableHasNo162GameLine)
{
    add_pitching({2012, 1, 1, 1, 20, 0});
    add_pitching({2012, 2, 2, 1, 10, 0});
    std::vector<SEASON_ROW<PITCHING_STATS>> rows;
    build_pitching_season_table(player, {}, &rows);
    // Two lines, their season total, and the blank, career and highs rows; a batting table would
    // have a seventh.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[2].label, "Total 2012");
    // 20 + 10 games, one line from each club.
    EXPECT_EQ(rows[2].line.g, 30);
    EXPECT_EQ(rows[4].label, "TOTAL");
    EXPECT_EQ(rows[5].label, "Career Highs");
}

// Each table reads the lines of its source only: his own, the imported
// real-life ones, or their neutralized form.
TEST_F(SeasonTable, EachSourceReadsItsOwnLines)
{
    // The list is passed in because each source has its own on the player. The lines agree in
    // year, stint, level and split, so the number of games alone tells which list a table was
    // built from.
    auto batting = [](PTRARRAY* lines, int32_t games) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = 1998;
        line->stint = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = games;
        line->pa = 4 * games;
        line->ab = 4 * games;
        lines->add(line);
    };
    auto pitching = [](PTRARRAY* lines, int32_t games) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = 1998;
        line->stint = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = games;
        lines->add(line);
    };
    batting(&player.batting_lines, 10);
    batting(&player.real_batting_lines, 20);
    batting(&player.neutralized_batting_lines, 30);
    pitching(&player.pitching_lines, 11);
    pitching(&player.real_pitching_lines, 21);
    pitching(&player.neutralized_pitching_lines, 31);
    struct CASE {
        const char* source;
        bool real_life, neutralized;
        int32_t batting_games, pitching_games;
    } cases[] = {
        {"his own", false, false, 10, 11},
        // Neutralized says how real-life lines are shown: alone it changes nothing.
        {"his own, neutralized alone", false, true, 10, 11},
        {"real life", true, false, 20, 21},
        {"neutralized", true, true, 30, 31},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.source);
        std::vector<SEASON_ROW<BATTING_STATS>> bats;
        build_batting_season_table(player, {.real_life = c.real_life, .neutralized = c.neutralized}, &bats);
        ASSERT_FALSE(bats.empty());
        // With one line per source, the first row is that line.
        EXPECT_EQ(bats[0].line.g, c.batting_games);
        std::vector<SEASON_ROW<PITCHING_STATS>> arms;
        build_pitching_season_table(player, {.real_life = c.real_life, .neutralized = c.neutralized}, &arms);
        ASSERT_FALSE(arms.empty());
        EXPECT_EQ(arms[0].line.g, c.pitching_games);
    }
}
