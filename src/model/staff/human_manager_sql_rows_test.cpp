// The dump rows of a human manager: the columns of each table type, the
// commissioner column by the code test, and the refusals.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "model/staff/human_manager_sql_rows.h"

#include "model/exchange/sqldb_table.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "platform/message_boxes.h"
#include "platform/game_random.h"

namespace {

// Texts of the error boxes raised so far. It sits at namespace scope so that the handler, a lambda
// without captures, can reach it.
std::vector<std::string> shown;

// Stands in for a real table and keeps every recorded value as text, so one string comparison
// serves all column types. Just four setters are overridden; owner_expectation is written with
// set_short, so its case also relies on that setter ending up in one of them.
class RECORDING_TABLE : public SQLDB_TABLE {
public:
    bool set_byte(const char* column, uint8_t value) override { return add(column, std::to_string(value)); }
    bool set_long(const char* column, int32_t value) override { return add(column, std::to_string(value)); }
    bool set_double(const char* column, double value) override
    {
        // Three fixed decimals make the expected texts exact: 12.5 is recorded as "12.500".
        char text[32];
        std::snprintf(text, sizeof text, "%.3f", value);
        return add(column, text);
    }
    bool set_text(const char* column, const char* text) override { return add(column, text); }

    // Gives the first cell of that name, or "missing", which the tests use to prove that a column
    // was not written.
    std::string value_of(const std::string& column) const
    {
        for (const auto& cell : cells)
            if (cell.first == column)
                return cell.second;
        return "missing";
    }
    std::vector<std::string> columns() const
    {
        std::vector<std::string> out;
        for (const auto& cell : cells)
            out.push_back(cell.first);
        return out;
    }
    // A vector of pairs instead of a map, because the tests also check the order of writing and a
    // map would lose it.
    std::vector<std::pair<std::string, std::string>> cells;

private:
    // Reports success each time, so no refusal seen in these tests can come from the table.
    bool add(const char* column, const std::string& text)
    {
        cells.emplace_back(column, text);
        return true;
    }
};

class HumanManagerRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to precede the construction on the next line, which already draws from the
        // generator.
        duva_srand(7);  // the manager's key and values are drawn
        manager_record = std::make_unique<HUMAN_MANAGER>();
        shown.clear();
        // Replaces the real message box: it keeps the text, drops the title and buttons, and
        // answers 0 so that nothing waits for a user.
        set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
            shown.push_back(text);
            return 0;
        });
        manager().id = 3;
        season.team_id = 12;
        season.year = 2015;
        season.league_id = 2;
        season.sub_league_id = 1;
        season.division_id = 1;
        season.best_hitter_id = 77;
        season.fired = 1;
        // The average and iso differ on purpose of the check: a "tavg" taken from the neighbouring
        // value would read 0.150 instead of 0.271.
        season.batting_stats.avg = 0.271;
        season.batting_stats.iso = 0.150;
        season.pitching_stats.era = 3.5;
        season.fielding_stats.cera = 4.25;
        season.w = 90;
        season.finances.gate_revenue = 5000;
        season.finances.ticket_price = 12.5;
        season.finances.owner_expectation = 4;
    }
    // Removes the recording handler so that it does not stay installed for tests outside this
    // fixture.
    void TearDown() override { set_game_message_box_handler(nullptr); }

    std::unique_ptr<HUMAN_MANAGER> manager_record;
    HUMAN_MANAGER& manager() { return *manager_record; }
    TEAM_HISTORY season{0};
};

// Runs one or more telling columns per season type through the writer and checks that each row
// opens with the manager id, the team and the year, whichever writer filled it.
TEST_F(HumanManagerRows, EachTypeWritesItsColumnsAfterTheManagerId)
{
    struct CASE {
        int32_t type;
        const char* column;
        const char* value;
    };
    const CASE cases[] = {
        {1, "best_hitter_id", "77"}, {1, "fired", "1"},          {2, "avg", "0.271"},
        {2, "tavg", "0.271"},        {3, "era", "3.500"},        {4, "cera", "4.250"},
        {5, "w", "90"},              {6, "gate_revenue", "5000"}, {6, "ticket_price", "12.500"},
        {6, "owner_expectation", "4"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        // A fresh row for each case, as cells pile up and value_of would otherwise find those of
        // an earlier type.
        RECORDING_TABLE row;
        ASSERT_TRUE(sqldb_copy_values_into_table_object(c.type, manager(), &row, &season));
        const std::vector<std::string> columns = row.columns();
        // Six is the id plus the five team and season columns. Asserting it first also keeps the
        // indexing below within the vector.
        ASSERT_GE(columns.size(), 6u);
        EXPECT_EQ(columns[0], "human_manager_id");
        EXPECT_EQ(columns[1], "team_id");
        EXPECT_EQ(columns[2], "year");
        EXPECT_EQ(row.value_of("year"), "2015");
        EXPECT_EQ(row.value_of(c.column), c.value) << c.column;
    }
    // The season's names and the finances the manager's table leaves out.
    RECORDING_TABLE results;
    sqldb_copy_values_into_table_object(1, manager(), &results, &season);
    EXPECT_EQ(results.value_of("name"), "missing");
    RECORDING_TABLE money;
    sqldb_copy_values_into_table_object(6, manager(), &money, &season);
    EXPECT_EQ(money.value_of("scouting_budget"), "missing");
    // "tavg" follows "iso" in the table; the row carries both.
    RECORDING_TABLE batting;
    sqldb_copy_values_into_table_object(2, manager(), &batting, &season);
    EXPECT_EQ(batting.value_of("iso"), "0.150");
    // The accepted types must not raise a box along the way.
    EXPECT_TRUE(shown.empty());
}

TEST_F(HumanManagerRows, TheManagerRowTellsACommissionerByHisCode)
{
    // Trying both modes rules out a column that is constant.
    for (bool commissioner : {false, true}) {
        SCOPED_TRACE(commissioner);
        manager().set_commissioner_mode(commissioner);
        RECORDING_TABLE row;
        // The season argument is left out, which only type 0 allows.
        ASSERT_TRUE(sqldb_copy_values_into_table_object(0, manager(), &row));
        EXPECT_EQ(row.value_of("is_commish"), commissioner ? "1" : "0");
        EXPECT_EQ(row.columns().front(), "human_manager_id");
        EXPECT_EQ(row.columns().back(), "personality_leader");
        EXPECT_EQ(row.value_of("person_type"), std::to_string(manager().person_type));
        // The team and season head belongs to the history tables and must not slip into the
        // manager's own row.
        EXPECT_EQ(row.value_of("year"), "missing");
    }
}

// Every refusal has to give false, show exactly one box and leave the row without a cell.
TEST_F(HumanManagerRows, UnknownTypesAndMissingRowsAreRefused)
{
    struct CASE {
        int32_t type;
        bool with_row;
        bool with_season;
        const char* message;
    };
    // Covers both ends of the type range, then the two ways to get the empty-table message: no row
    // at all, and a row without the season its type needs.
    const CASE cases[] = {
        {7, true, true, "HUMAN_MANAGER::sqldb_copy_values_into_table_object - unknown table type"},
        {-1, true, true, "HUMAN_MANAGER::sqldb_copy_values_into_table_object - unknown table type"},
        {0, false, false, "HUMAN_MANAGER::sqldb_copy_values_into_table_object - empty table object"},
        {3, true, false, "HUMAN_MANAGER::sqldb_copy_values_into_table_object - empty table object"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.type);
        // SetUp runs once for the whole test, so the texts of the previous case have to be cleared
        // here for the count of one to hold.
        shown.clear();
        RECORDING_TABLE row;
        EXPECT_FALSE(sqldb_copy_values_into_table_object(c.type, manager(), c.with_row ? &row : nullptr,
                                                          c.with_season ? &season : nullptr));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.message);
        EXPECT_TRUE(row.cells.empty());
    }
}

}  // namespace
