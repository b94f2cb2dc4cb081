// Every column list of the dump, walked once: its CREATE statement in both
// SQL dialects and its CSV heading against exchange/testdata/
// dump_schemas.txt (DUVA_UPDATE_GOLDEN=1 rewrites it; read the difference
// before committing), its column count, and what a list does with no table
// or a table type it does not serve.
#include "model/exchange/sql_columns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/exchange/db_dump_engine.h"
#include "model/exchange/db_dump_test_support.h"
#include "model/exchange/dump_schemas_test_support.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_sub_records.h"
#include "model/season/scheduled_game.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "platform/message_boxes.h"

namespace {

namespace fs = std::filesystem;
using namespace dump_schemas;

// The message box handler below captures nothing, so it reaches the running test's list through
// this pointer. It is set only between SetUp and TearDown.
std::vector<std::string>* shown_boxes = nullptr;

// Replaces the game's message boxes with a recorder, so a test can check both which errors were
// shown and that none were, without a box waiting for an answer.
class DumpSchemas : public DUMP_TEST_GAME {
protected:
    void SetUp() override
    {
        DUMP_TEST_GAME::SetUp();
        saved_handler = game_message_box_handler();
        shown.clear();
        // Must be set before the handler is installed, because the handler writes through it
        // without a check.
        shown_boxes = &shown;
        set_game_message_box_handler([](const char*, const char* text, int, const char*, const char*, int) {
            shown_boxes->push_back(text);
            return 0;
        });
    }
    void TearDown() override
    {
        // The old handler goes back first; the other way round, a box shown in between would be
        // written through a null pointer.
        set_game_message_box_handler(saved_handler);
        shown_boxes = nullptr;
        DUMP_TEST_GAME::TearDown();
    }

    // The CREATE statement (or the CSV heading) that an engine of the kind
    // writes for the table.
    std::string create_text(DB_DUMP_ENGINE& engine, const char* kind_folder, const char* extension,
                            SQLDB_TABLE* table)
    {
        // The engine writes below the out folder, one subfolder for each kind: players_streak from
        // the Access engine ends up in out/ms_access/players_streak.access.sql. The file is closed
        // before it is read back, so that the text is complete.
        engine.open_table_file(table->name.c_str());
        engine.write_create_structure(table);
        engine.close_table_file();
        std::istringstream lines(read(root / "out" / kind_folder / (table->name + extension)));
        std::string text;
        while (std::getline(lines, text)) {
            // The carriage return goes first, or a line holding nothing else would pass as text.
            // The first line that is neither empty nor starts with '#' is the answer, which skips
            // leading comment lines.
            if (!text.empty() && text.back() == '\r')
                text.pop_back();
            if (!text.empty() && text[0] != '#')
                return text;
        }
        // With no usable line the empty result makes the caller's comparison fail instead of
        // stopping the test here.
        return "";
    }

    std::vector<std::string> shown;
    GAME_MESSAGE_BOX_HANDLER saved_handler = nullptr;
};

// Builds one text from all the lists and compares it with the golden file, so a changed column
// name, type or order shows up as a changed line.
TEST_F(DumpSchemas, EveryListGivesItsGoldenCreateTextsAndCsvHeading)
{
    DB_DUMP_ENGINE access(DUMP_KIND_ACCESS, &out, false, "schemas_access");
    DB_DUMP_ENGINE mysql(DUMP_KIND_MYSQL, &out, false, "schemas_mysql");
    DB_DUMP_ENGINE csv(DUMP_KIND_CSV, &out, false, "schemas_csv");
    std::string text;
    for (const SCHEMA& schema : schemas()) {
        SCOPED_TRACE(schema.table);
        // Each schema gets a fresh table, since the lists append their fields to the table they
        // are given.
        SQLDB_TABLE table(schema.table);
        ASSERT_TRUE(schema.list(&table));
        EXPECT_EQ(table.fields.size(), schema.columns);
        for (const SQLDB_FIELD& field : table.fields)
            EXPECT_FALSE(field.second_flag) << field.name;
        // Each table gives four lines: its name, then, indented by two spaces, the Access
        // statement, the MySQL statement and the CSV heading.
        text += schema.table;
        text += "\n  " + create_text(access, "ms_access", ".access.sql", &table);
        text += "\n  " + create_text(mysql, "mysql", ".mysql.sql", &table);
        text += "\n  " + create_text(csv, "csv", ".csv", &table) + "\n";
    }
    EXPECT_TRUE(shown.empty());

    const char* testdata = std::getenv("DUVA_TESTDATA");
    // Without DUVA_TESTDATA the test fails rather than passing unchecked.
    ASSERT_NE(testdata, nullptr);
    const fs::path golden = fs::path(testdata) / "exchange/testdata/dump_schemas.txt";
    const char* update = std::getenv("DUVA_UPDATE_GOLDEN");
    // Only a value starting with '1' rewrites the file. The temporary stream is closed at the end
    // of the statement, so the read below already sees the new text, and an updating run goes
    // through the same comparison as any other.
    if (update && update[0] == '1')
        std::ofstream(golden, std::ios::binary) << text;
    const std::string expected = read(golden);
    // read gives an empty string for a missing file, which would otherwise surface only as a
    // confusing difference.
    ASSERT_FALSE(expected.empty()) << golden << " is missing (DUVA_UPDATE_GOLDEN=1 writes it)";
    std::istringstream got_lines(text), want_lines(expected);
    std::string got, want;
    // Stops at the first differing line, since one added table would shift all the lines after it.
    // If the built text ends early, got is left empty and differs from the wanted line.
    for (int line = 1; std::getline(want_lines, want); line++) {
        std::getline(got_lines, got);
        ASSERT_EQ(got, want) << "line " << line;
    }
    // The loop above ends with the golden file, so surplus lines in the built text would go
    // unnoticed without this check.
    EXPECT_FALSE(std::getline(got_lines, got)) << "more tables than the golden file: " << got;
}

// Spells out a few expected texts in the code itself, so they hold even when the golden file has
// been rewritten.
TEST_F(DumpSchemas, StreakTypesAndNamedConstraintsInBothDialects)
{
    DB_DUMP_ENGINE access(DUMP_KIND_ACCESS, &out, false, "schemas_access");
    DB_DUMP_ENGINE mysql(DUMP_KIND_MYSQL, &out, false, "schemas_mysql");
    SQLDB_TABLE streak("players_streak");
    ASSERT_TRUE(PLAYER_STREAK::sqldb_create_fields_list_in_table_object(&streak));
    // One table that shows how types differ by dialect: LONG becomes INT, BYTE becomes SMALLINT,
    // BIT becomes TINYINT and DATETIME becomes DATE.
    EXPECT_EQ(create_text(access, "ms_access", ".access.sql", &streak),
              "CREATE TABLE [players_streak] ([player_id] LONG, [league_id] LONG, [streak_id] BYTE, [value] BYTE, "
              "[has_ended] BIT, [started] DATETIME, [ended] DATETIME);");
    EXPECT_EQ(create_text(mysql, "mysql", ".mysql.sql", &streak),
              "CREATE TABLE IF NOT EXISTS `players_streak` (`player_id` INT, `league_id` INT, `streak_id` SMALLINT, "
              "`value` SMALLINT, `has_ended` TINYINT, `started` DATE, `ended` DATE);");
    struct CONSTRAINT {
        const char* table;
        LIST list;
        const char* clause;
    };
    // A constraint's name is its key columns joined by underscores: state_id and nation_id give
    // state_id_nation_id. Each clause includes the closing bracket and semicolon, so it must be
    // the very end of the statement.
    const CONSTRAINT constraints[] = {
        {"states", STATE::sqldb_create_fields_list_in_table_object,
         ", CONSTRAINT [state_id_nation_id] PRIMARY KEY ([state_id], [nation_id]));"},
        {"language_data", GEOGRAPHIC_BASE::sqldb_create_fields_list_in_table_object,
         ", CONSTRAINT [parent_table_parent_id_language_id_percentage] PRIMARY KEY ([parent_table], [parent_id], "
         "[language_id], [percentage]));"},
        {"leagues", typed<LEAGUE::sqldb_create_fields_list_in_table_object>(0),
         ", CONSTRAINT [league_id] PRIMARY KEY ([league_id]));"},
        {"games_score", typed<SCHEDULED_GAME::sqldb_create_fields_list_in_table_object>(1),
         ", CONSTRAINT [game_id_team_inning] PRIMARY KEY ([game_id], [team], [inning]));"},
    };
    for (const CONSTRAINT& c : constraints) {
        SCOPED_TRACE(c.table);
        SQLDB_TABLE table(c.table);
        ASSERT_TRUE(c.list(&table));
        const std::string text = create_text(access, "ms_access", ".access.sql", &table);
        // Sizes are unsigned, so a text shorter than the clause would wrap the subtraction below
        // and make substr throw.
        ASSERT_GE(text.size(), std::string(c.clause).size());
        EXPECT_EQ(text.substr(text.size() - std::string(c.clause).size()), c.clause);
    }
}

// Pins down the two ways a list can refuse: silently for a null table, and with one message box
// for an unknown type.
TEST_F(DumpSchemas, NoTableOrAnUnservedTypeKeepsTheSharedColumns)
{
    for (const SCHEMA& schema : schemas()) {
        SCOPED_TRACE(schema.table);
        EXPECT_FALSE(schema.list(nullptr));
    }
    EXPECT_TRUE(shown.empty()) << "a missing table shows nothing";

    struct REFUSAL {
        const char* class_name;
        // The unbound form with its type argument, because the types tried here are ones that
        // schemas() does not hold.
        bool (*list)(SQLDB_TABLE*, int32_t);
        int32_t type;
        // Columns expected in the table after the refusal, in order. They are added before the
        // type is examined, so a refused table is not empty.
        std::vector<std::string> kept;
    };
    // The positive types are each one past the last type in schemas(): PLAYER serves 0 to 8, so 9
    // is refused, and TEAM serves 0 to 11, so 12 is. The -1 rows check the lower end. A new table
    // type for a class means moving its row here up by one.
    const REFUSAL refusals[] = {
        {"PLAYER", PLAYER::sqldb_create_fields_list_in_table_object, 9, {"player_id", "team_id", "league_id"}},
        {"PLAYER", PLAYER::sqldb_create_fields_list_in_table_object, -1, {"player_id", "team_id", "league_id"}},
        {"TEAM", TEAM::sqldb_create_fields_list_in_table_object, 12, {"team_id"}},
        {"TEAM", TEAM::sqldb_create_fields_list_in_table_object, -1, {"team_id"}},
        {"TEAM_HISTORY",
         TEAM_HISTORY::sqldb_create_fields_list_in_table_object,
         6,
         {"team_id", "year", "league_id", "sub_league_id", "division_id"}},
        {"HUMAN_MANAGER",
         HUMAN_MANAGER::sqldb_create_fields_list_in_table_object,
         7,
         {"human_manager_id", "team_id", "year", "league_id", "sub_league_id", "division_id"}},
        {"SCHEDULED_GAME", SCHEDULED_GAME::sqldb_create_fields_list_in_table_object, 2, {"game_id"}},
        {"SCHEDULED_GAME", SCHEDULED_GAME::sqldb_create_fields_list_in_table_object, -1, {"game_id"}},
        {"LEAGUE", LEAGUE::sqldb_create_fields_list_in_table_object, 1, {"league_id"}},
    };
    for (const REFUSAL& r : refusals) {
        SCOPED_TRACE(std::string(r.class_name) + " " + std::to_string(r.type));
        // Emptied for each row, because exactly one box is expected from each refusal.
        shown.clear();
        SQLDB_TABLE table("refused");
        EXPECT_FALSE(r.list(&table, r.type));
        std::vector<std::string> names;
        for (const SQLDB_FIELD& field : table.fields)
            names.push_back(field.name);
        EXPECT_EQ(names, r.kept);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], std::string(r.class_name) + "::sqldb_create_fields_list_in_table_object - unknown table type");
        // The null table is tested before the type: this call has both faults and still adds no
        // box, so the count stays at the one from the call above.
        EXPECT_FALSE(r.list(nullptr, r.type));
        EXPECT_EQ(shown.size(), 1u) << "no table: no box";
    }
}

}  // namespace
