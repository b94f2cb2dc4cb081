/*
 * Checks the text form of league colours and the rows that leagues and league events write into a
 * table object. A recording table stands in for a real one: a set call becomes one string of
 * column, kind and value, and the tests compare those strings. The row tests run in a fixture that
 * catches the game's message boxes in a shared list, so a refusal can be checked by its text. The
 * fixture empties that list before a test and takes its handler away afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "platform/message_boxes.h"
#include "model/exchange/sqldb_text_row_test_support.h"

namespace {

// Keeps "column kind value" per set call, and drops the columns a real
// table would not hold when a filter is given.
class RECORDING_TABLE : public SQLDB_TEXT_SETTERS {
public:
    bool set_byte(const char* column, uint8_t value) override { return add("byte", column, std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return add("long", column, std::to_string(value)); }
    bool set_double(const char* column, double value) override { return add("double", column, std::to_string(value)); }
    // Dates, colours and salary amounts arrive here too, already turned into text. The pointer
    // must not be null, since it becomes a std::string.
    bool set_text(const char* column, const char* text) override { return add("text", column, text); }
    bool set_short(const char* column, int16_t value) override { return add("short", column, std::to_string(value)); }
    bool set_ushort(const char* column, uint16_t value) override { return add("ushort", column, std::to_string(value)); }

    // Null means the column was never set. The result points into cells, so a later set call can
    // leave it dangling.
    const std::string* find(const std::string& column) const
    {
        // The space is part of the compared prefix: a search for hof_avg compares eight characters
        // and so does not stop at hof_avg_hits.
        for (const auto& cell : cells)
            if (cell.compare(0, column.size() + 1, column + " ") == 0)
                return &cell;
        return nullptr;
    }

    std::vector<std::string> cells;
    std::vector<std::string> columns;

private:
    bool add(const char* kind, const char* column, const std::string& value)
    {
        cells.push_back(std::string(column) + " " + kind + " " + value);
        columns.push_back(column);
        // The table never refuses a value, so a false result in these tests comes from the row
        // code.
        return true;
    }
};

std::vector<std::string>* shown_messages()
{
    // The handler set in SetUp captures nothing, so the list has to be reachable through a plain
    // function.
    static std::vector<std::string> shown;
    return &shown;
}

class LeagueSqlRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        shown_messages()->clear();
        set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
            shown_messages()->push_back(text);
            return 0;
        });
    }
    // Without this the handler would stay in place for tests that run later in the same program.
    void TearDown() override { set_game_message_box_handler(nullptr); }
};

// The top byte is dropped whatever it holds and short values are padded with zeros: 0x12000001
// gives #000001.
TEST(LeagueColorText, LowTwentyFourBitsInUpperCaseHex)
{
    const struct {
        uint32_t color;
        const char* text;
    } cases[] = {
        {0xFF336699u, "#336699"},
        {0x00000000u, "#000000"},
        {0xFFFFFFFFu, "#FFFFFF"},
        {0x00abcdefu, "#ABCDEF"},
        {0x12000001u, "#000001"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(league_color_text(c.color).c_str(), c.text) << std::hex << c.color;
}

TEST_F(LeagueSqlRows, LeagueRowKeepsOrderWidthsAndColours)
{
    LEAGUE league;
    league.league_id = 7;
    league.name.set("St. Louis League");
    // A negative year shows that the sign is kept; as an unsigned 16-bit value it would read
    // 65533.
    league.historical_year = -3;
    league.foreigner_percentage = 12;
    // Forced through set_long, this value would come out as -1294967296.
    league.rules_salary_cap = 3000000000u;  // beyond a signed 32-bit column
    // The last element, so that a loop ending one short is noticed.
    league.rules_player_salary[7] = 16000001;
    league.avg_rating_fielding[9] = 55;
    league.allstar_game = 0;
    league.start_date.year = 2013;
    league.start_date.month = 4;
    league.start_date.day = 1;
    league.background_color = 0xFF336699u;
    league.text_color = 0x00FFFFFFu;
    RECORDING_TABLE table;
    ASSERT_TRUE(league.sqldb_copy_values_into_table_object(&table, 0));

    ASSERT_FALSE(table.cells.empty());
    EXPECT_EQ(table.cells.front(), "league_id long 7");
    EXPECT_EQ(table.cells.back(), "text_color_id text #FFFFFF");
    // rules_active_roster_limit is not set above, so its 25 is what a new LEAGUE holds.
    const struct {
        const char* column;
        const char* cell;
    } cells[] = {
        {"name", "name text St. Louis League"},
        {"historical_year", "historical_year short -3"},
        {"foreigner_percentage", "foreigner_percentage short 12"},
        {"rules_salary_cap", "rules_salary_cap text 3000000000"},
        {"rules_player_salary7", "rules_player_salary7 text 16000001"},
        {"avg_rating_fielding9", "avg_rating_fielding9 long 55"},
        {"rules_allstar_game", "rules_allstar_game byte 0"},
        {"rules_active_roster_limit", "rules_active_roster_limit ushort 25"},
        {"start_date", "start_date text 2013-04-01"},
        {"background_color_id", "background_color_id text #336699"},
    };
    for (const auto& c : cells) {
        const std::string* cell = table.find(c.column);
        ASSERT_NE(cell, nullptr) << c.column;
        EXPECT_EQ(*cell, c.cell);
    }
    // Every column once, in list order.
    auto position = [&](const char* column) {
        return std::find(table.columns.begin(), table.columns.end(), column) - table.columns.begin();
    };
    EXPECT_LT(position("schedule_file_2"), position("rules_rule_5"));
    EXPECT_LT(position("rules_player_salary0"), position("rules_player_salary7"));
    EXPECT_LT(position("hof_avg"), position("avg_rating_contact"));
    EXPECT_LT(position("player_creation_modifier_fielding"), position("current_date"));
    // Sorting a copy brings equal names next to each other, where adjacent_find sees them, and
    // leaves the recorded order alone.
    std::vector<std::string> sorted = table.columns;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_TRUE(shown_messages()->empty());
}

TEST_F(LeagueSqlRows, RefusedRows)
{
    LEAGUE league;
    league.league_id = 3;
    RECORDING_TABLE table;
    EXPECT_FALSE(league.sqldb_copy_values_into_table_object(&table, 1));
    // The id is already out when the type is refused, so a false result does not mean an untouched
    // table.
    EXPECT_EQ(table.cells, std::vector<std::string>{"league_id long 3"});
    EXPECT_FALSE(league.sqldb_copy_values_into_table_object(nullptr, 0));
    LEAGUE_EVENT event;
    EXPECT_FALSE(event.sqldb_copy_values_into_table_object(nullptr));
    EXPECT_EQ(*shown_messages(),
              (std::vector<std::string>{
                  "LEAGUE::sqldb_copy_values_into_table_object - unknown table type",
                  "LEAGUE::sqldb_copy_values_into_table_object - empty table object",
                  "LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object"}));
}

TEST_F(LeagueSqlRows, EventRowWithoutItsId)
{
    LEAGUE_EVENT event;
    event.event_id = 99;
    event.league_id = 4;
    event.start_date.year = 2014;
    event.start_date.month = 7;
    event.start_date.day = 15;
    event.type = LEAGUE_EVENT_TRADING_DEADLINE;
    event.event_over = 1;
    event.name.set("Trading Deadline");
    event.gender = 1;
    event.needs_human_action = 1;
    RECORDING_TABLE table;
    ASSERT_TRUE(event.sqldb_copy_values_into_table_object(&table));
    // The whole list is compared, so a cell for event_id 99 would fail the test. The deleted flag
    // is not set above and shows its starting value.
    EXPECT_EQ(table.cells, (std::vector<std::string>{
                               "league_id long 4", "start_date text 2014-07-15", "type long 5",
                               "event_over byte 1", "deleted byte 0", "name text Trading Deadline",
                               "gender long 1", "needs_human_action byte 1"}));
}

}  // namespace
