#include "model/player/fielding_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/player/stats_test_league.h"

namespace {

struct LINE_SPEC {
    int16_t year;
    int16_t position;
    uint8_t level_id;
    int16_t g;
};

class FieldingTable : public StatsTestLeague {
protected:
    void SetUp() override
    {
        StatsTestLeague::SetUp();
        player.league_id = LEAGUE_ID;
    }
    BASIC_FIELDING_STATS* add(PTRARRAY& list, const LINE_SPEC& s)
    {
        auto* line = new BASIC_FIELDING_STATS;
        line->year = s.year;
        line->team_id = 1;
        line->league_id = LEAGUE_ID;
        line->level_id = s.level_id;
        line->split_id = 1;
        line->position = s.position;
        line->g = s.g;
        line->ip = int16_t(9 * s.g);
        line->po = s.g;
        line->tc = s.g;
        list.add(line);
        return line;
    }
    // "year pos g" for a line, the label and games for a total, "" for the
    // empty row.
    std::vector<std::string> table(const FIELDING_TABLE_CHOICE& choice)
    {
        std::vector<FIELDING_ROW> rows;
        build_fielding_table(player, choice, &rows);
        std::vector<std::string> out;
        for (const FIELDING_ROW& row : rows) {
            if (row.kind == FIELDING_ROW_BLANK)
                out.emplace_back();
            else if (row.kind == FIELDING_ROW_LINE)
                out.push_back(std::to_string(row.line.year) + " " + std::to_string(row.line.position) + " " +
                              std::to_string(row.line.g));
            else
                out.push_back(row.label + " " + std::to_string(row.line.g));
        }
        return out;
    }

    PLAYER player;
};

// Which lines a tab shows and how they are ordered and totalled: the
// season's lines by position (short stop after third base, totals third
// base first), every season on the career tab, one level when chosen; the
// pitcher roles have rows but no total, "P" totals the pitcher lines.
TEST_F(FieldingTable, ShowsTheChosenLinesInOrderWithPositionTotals)
{
    add(player.fielding_lines, {2013, 6, 1, 10});
    add(player.fielding_lines, {2012, 6, 2, 30});
    add(player.fielding_lines, {2013, 5, 1, 20});
    add(player.fielding_lines, {2013, 11, 1, 4});
    add(player.fielding_lines, {2013, 1, 1, 4});
    add(player.fielding_lines, {2012, 5, 1, 7});
    add(player.real_fielding_lines, {1990, 8, 1, 140});
    add(player.neutralized_fielding_lines, {1990, 8, 1, 139});
    struct CASE {
        const char* name;
        FIELDING_TABLE_CHOICE choice;
        std::vector<std::string> rows;
    } cases[] = {
        {"season",
         {},
         {"2013 1 4", "2013 5 20", "2013 6 10", "2013 11 4", "", "Total P 4", "Total 3B 20", "Total SS 10"}},
        {"career",
         {.career = true},
         {"2012 5 7", "2012 6 30", "2013 1 4", "2013 5 20", "2013 6 10", "2013 11 4", "", "Total P 4",
          "Total 3B 27", "Total SS 40"}},
        {"career at Triple-A", {.career = true, .level_id = 2}, {"2012 6 30", "", "Total SS 30"}},
        {"real life", {.career = true, .real_life = true}, {"1990 8 140", "", "Total CF 140"}},
        {"real life neutralized",
         {.career = true, .real_life = true, .neutralized = true},
         {"1990 8 139", "", "Total CF 139"}},
        // The player page's table has no empty row before its totals.
        {"season without the empty row",
         {.blank_before_totals = false},
         {"2013 1 4", "2013 5 20", "2013 6 10", "2013 11 4", "Total P 4", "Total 3B 20", "Total SS 10"}},
        {"nothing at the level", {.level_id = 7}, {""}},
        {"nothing at the level, without the empty row", {.level_id = 7, .blank_before_totals = false}, {}},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(table(c.choice), c.rows) << c.name;
    EXPECT_EQ(player.fielding_totals.g, 0) << "the work line is left cleared";
}

// Lines of one season, position and level come in league order, and the
// rates of each row are those of its own line: a catcher allowing 2 earned
// runs in 18 innings caught has a catcher's ERA of 1.00.
TEST_F(FieldingTable, EachRowHasTheRatesOfItsLine)
{
    BASIC_FIELDING_STATS* second = add(player.fielding_lines, {2013, 2, 1, 2});
    second->league_id = LEAGUE_ID + 1;
    second->er = 9;
    BASIC_FIELDING_STATS* first = add(player.fielding_lines, {2013, 2, 1, 2});
    first->er = 2;
    std::vector<FIELDING_ROW> rows;
    build_fielding_table(player, {}, &rows);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].line.league_id, LEAGUE_ID);
    EXPECT_DOUBLE_EQ(rows[0].line.cera, 1.0);
    EXPECT_DOUBLE_EQ(rows[1].line.cera, 4.5);
    EXPECT_EQ(rows[3].label, "Total C");
    EXPECT_EQ(rows[3].line.ip, 36);
    EXPECT_DOUBLE_EQ(rows[3].line.cera, 2.75);
}

// The one-season table's year: his league's; a free agent's last
// league's (either of two leagues); the main league's without either.
TEST_F(FieldingTable, TheSeasonIsHisLeaguesElseHisLastLeagues)
{
    auto* other = new LEAGUE;
    other->league_id = 6;
    other->season_year = 2011;
    database.world->leagues.add(other);
    const int32_t main_year = DATABASE::get_main_league(&database)->season_year;
    struct CASE {
        int32_t league_id, last_league_id, year;
    } cases[] = {
        {LEAGUE_ID, 6, CURRENT_YEAR}, {6, LEAGUE_ID, 2011}, {0, 6, 2011},
        {0, LEAGUE_ID, CURRENT_YEAR}, {0, 0, main_year},    {99, 98, main_year},
    };
    for (const CASE& c : cases) {
        player.league_id = c.league_id;
        player.last_league_id = c.last_league_id;
        EXPECT_EQ(fielding_table_season(player), c.year) << c.league_id << " " << c.last_league_id;
    }
}

// A damaged position shows its row and counts in no total.
TEST_F(FieldingTable, ADamagedPositionHasARowAndNoTotal)
{
    add(player.fielding_lines, {2013, -3, 1, 5});
    add(player.fielding_lines, {2013, 400, 1, 5});
    EXPECT_EQ(table({}), (std::vector<std::string>{"2013 -3 5", "2013 400 5", ""}));
}

}  // namespace
