/*
 * Runs the dump engine on a small test game and compares the files it leaves, often byte for byte,
 * with the expected SQL or CSV text. A test typically writes a settings profile, builds an engine,
 * which loads the profile and deletes the previous dump, and then drives the table writers by hand
 * or calls dump_table or dump. Switches are public members, so a test may set them directly, but
 * after read_statement_switches, which would overwrite them from the profile. Tests of timing and
 * of ESC replace the clock and the progress dialog through process-wide hooks, which have to be
 * put back when the test ends.
 */
#include "model/exchange/db_dump_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/exchange/db_dump_test_support.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "platform/debug_stream.h"
#include "platform/log_file.h"
#include "model/world/world.h"
#include "platform/file_size_limit_test_support.h"
#include "platform/folder_tree.h"
#include "platform/option_list.h"
#include "platform/startup_settings.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"

namespace {

namespace fs = std::filesystem;

// The clock and the progress dialog as the dump sees them.
namespace watched {
// Milliseconds, moved by the tests alone, so that an interval can be hit exactly (799 against 800)
// without waiting.
uint32_t now = 0;
uint32_t tick() { return now; }
// The texts in the order they were set; comparing the whole list catches a text too many as well
// as a missing one.
std::vector<std::string> texts;
int32_t steps = 0;
int32_t escape_on_step = 0;  // ESC typed while that entry is written
void set_text(const char* text, int32_t) { texts.emplace_back(text); }
// Puts ESC where poll_cancel looks for it, in last_key, once the chosen step is reached. With
// escape_on_step at 0 no step matches, because steps is already 1 at the first comparison.
void step()
{
    steps++;
    if (steps == escape_on_step)
        last_key = VK_ESCAPE;
}
}  // namespace watched

// Installs the watched clock and dialog for one test.
class WATCHED_PROGRESS {
public:
    // The initializers copy the current hooks and pump tick before the body replaces them, which
    // is what lets the destructor restore them.
    WATCHED_PROGRESS() : saved_hooks(registered_progress_dialog_hooks()), saved_pump_tick(last_pump_tick)
    {
        watched::now = 100000;
        watched::texts.clear();
        watched::steps = 0;
        watched::escape_on_step = 0;
        PROGRESS_DIALOG_HOOKS hooks;
        hooks.set_text = &watched::set_text;
        hooks.step = &watched::step;
        set_progress_dialog_hooks(hooks);
        set_clock_source({&watched::tick, nullptr});
        // The pump interval is counted from the watched time. A tick left from the real clock
        // would have no relation to it and would make the first poll unpredictable.
        last_pump_tick = watched::now;
        last_key = -1;
    }
    // The hooks and the pump tick return to their saved values, but the clock is reset to an empty
    // source, so a test must not nest this inside another replaced clock. Clearing last_key keeps
    // a leftover ESC from reaching the next test.
    ~WATCHED_PROGRESS()
    {
        set_clock_source({});
        set_progress_dialog_hooks(saved_hooks);
        last_pump_tick = saved_pump_tick;
        last_key = -1;
    }

private:
    PROGRESS_DIALOG_HOOKS saved_hooks;
    uint32_t saved_pump_tick;
};

class DbDumpEngine : public DUMP_TEST_GAME {
protected:
    // The languages table of two columns, the first the key.
    static void add_language_columns(SQLDB_TABLE* table)
    {
        // The last argument marks the key, which becomes the PRIMARY KEY clause of CREATE. The
        // number before it is the text length: 50 gives TEXT(50) in Access and VARCHAR(50) in
        // MySQL, while 0 goes with a type that has no length.
        table->add_field("language_id", SQL_FIELD_LONG, 0, true);
        table->add_field("name", SQL_FIELD_TEXT, 50, false);
    }
    // The table t of two integer columns a and b with the rows (1, 2), (3, 4).
    std::string two_rows(DB_DUMP_ENGINE* engine) const
    {
        SQLDB_TABLE table("t");
        table.add_field("a", SQL_FIELD_LONG, 0, false);
        table.add_field("b", SQL_FIELD_LONG, 0, false);
        EXPECT_TRUE(engine->open_table_file("t"));
        for (int32_t row = 0; row < 2; row++) {
            table.set_long("a", 1 + 2 * row);
            table.set_long("b", 2 + 2 * row);
            engine->write_insert(&table);
        }
        // With extended_insert on, both rows belong to one statement, and this call ends it. It
        // has to come before the close, or the statement would lack its end in the file.
        engine->write_insert(nullptr);
        engine->close_table_file();
        // The engine keeps file_name after the close, so the path is valid here. Calling this
        // again with the same engine writes the same file anew: the callers expect the latest two
        // rows alone.
        return read(fs::path(engine->output_folder.path) / engine->file_name.c_str());
    }
};

TEST_F(DbDumpEngine, ConstructionDeletesOnlyThePreviousDumpsTablesOfItsKind)
{
    fs::create_directories(root / "out" / "mysql");
    // Two names must go: a table's own file, and a split part in capitals, which shows that case
    // does not matter. Four must stay: "a" is no table, c.access.sql belongs to another kind,
    // notes.txt is no dump, and the "_x" of players_x is no part number.
    const char* names[] = {"leagues.mysql.sql", "PLAYERS_1.MYSQL.SQL", "a.mysql.sql", "c.access.sql", "notes.txt",
                           "players_x.mysql.sql"};
    for (const char* name : names)
        std::ofstream(root / "out" / "mysql" / name) << "old";
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, false, "db_dump_standard_mysql");
    EXPECT_EQ(fs::path(engine.output_folder.path), root / "out" / "mysql");
    EXPECT_FALSE(fs::exists(root / "out" / "mysql" / "leagues.mysql.sql"));
    EXPECT_FALSE(fs::exists(root / "out" / "mysql" / "PLAYERS_1.MYSQL.SQL"));
    for (const char* kept : {"a.mysql.sql", "c.access.sql", "notes.txt", "players_x.mysql.sql"})
        EXPECT_TRUE(fs::exists(root / "out" / "mysql" / kept)) << kept;
}

TEST_F(DbDumpEngine, MissingProfileIsWrittenWithTheKindsDefaults)
{
    {
        DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "db_dump_standard_csv");
        ASSERT_NE(engine.settings, nullptr);
        EXPECT_EQ(engine.settings->get_state(67), 1);
        EXPECT_EQ(engine.settings->get_state(68), 0);
        // A switch the kind does not have is absent from the list, which is different from being
        // present with state 0, so find is asked and not get_state.
        EXPECT_EQ(engine.settings->find(64), nullptr);  // DROP is no CSV switch
        EXPECT_EQ(engine.settings->get_state(80), 0);
        EXPECT_EQ(engine.settings->get_state(3), 1);
    }
    const std::string text = read(settings_file("db_dump_standard_csv"));
    // A profile starts with three lines that begin with "-", the first of which carries the table
    // prefix. Then comes one line per switch: id, state and label, separated by tabs.
    EXPECT_EQ(text.rfind("-\n-\n-\n0\t0\tReplace accents\n", 0), 0u) << text;
    EXPECT_NE(text.find("\n65\t1\tInsert column names/CSV headings\n"), std::string::npos);
    EXPECT_NE(text.find("\n67\t1\tInsert single quotes if empty\n68\t0\tInsert NULL if empty\n"), std::string::npos);
    EXPECT_EQ(text.find("DROP"), std::string::npos);
}

TEST_F(DbDumpEngine, ExistingProfileIsCompletedInMemoryOnly)
{
    // Names two switches only. Accents are set to 1 so that the flag checked below can be seen to
    // come from the file, and 69 is left out so that its default has to be filled in.
    const std::string saved = "-\n-\n-\n0\t1\tReplace accents\n68\t0\tInsert NULL if empty\n";
    write_profile("db_dump_standard_mysql", saved);
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, false, "db_dump_standard_mysql");
    EXPECT_EQ(engine.settings->get_state(69), 1);  // missing: the kind's default
    EXPECT_EQ(engine.settings->get_state(68), 0);  // saved state wins
    EXPECT_TRUE(gs_dump_replace_accents);
    // The filled-in defaults must stay out of the file, so the user's profile remains byte for
    // byte as it was saved.
    EXPECT_EQ(read(settings_file("db_dump_standard_mysql")), saved);
}

TEST_F(DbDumpEngine, PrefixGoesIntoStatementsButNeverIntoFileNames)
{
    struct CASE {
        int32_t kind;
        const char* file;
        const char* create;
    } cases[] = {
        {DUMP_KIND_ACCESS, "ms_access/leagues.access.sql", "CREATE TABLE [x_leagues] ("},
        {DUMP_KIND_MYSQL, "mysql/leagues.mysql.sql", "CREATE TABLE IF NOT EXISTS `x_leagues` ("},
        {DUMP_KIND_CSV, "csv/leagues.csv", "league_id,name\r\n"},
    };
    // The blank after "x_" is not part of the prefix: the engine is expected to hold "x_" without
    // it.
    write_profile("p", "-x_ \n-\n-\n");
    for (const CASE& c : cases) {
        DB_DUMP_ENGINE engine(c.kind, &out, false, "p");
        EXPECT_EQ(engine.table_prefix.c_str(), std::string(c.kind == DUMP_KIND_CSV ? "" : "x_"));
        SQLDB_TABLE table("leagues");
        table.add_field("league_id", SQL_FIELD_LONG, 0, false);
        table.add_field("name", SQL_FIELD_TEXT, 50, false);
        ASSERT_TRUE(engine.open_table_file("leagues"));
        engine.write_drop_table(&table);
        engine.write_create_structure(&table);
        engine.close_table_file();
        const std::string text = read(root / "out" / c.file);
        EXPECT_NE(text.find(c.create), std::string::npos) << text;
        // Checks both directions at once: SQL text must contain the prefix, and CSV text must not,
        // since a CSV file has no statement that names the table. The path read above has no
        // prefix for any kind.
        EXPECT_EQ(text.find("x_") != std::string::npos, c.kind != DUMP_KIND_CSV) << text;
    }
}

TEST_F(DbDumpEngine, HostilePrefixIsRefusedAndLogged)
{
    // One character over the limit of 32; the accepted prefix at the end of the test has exactly
    // 32, so both sides of the limit are covered.
    const std::string too_long(33, 'a');
    // Each text holds something outside letters, digits and "_". A backtick would end a quoted
    // MySQL name and "]" a quoted Access name, so the rest of the prefix would be read as SQL.
    for (const std::string& prefix : {std::string("a`b"), std::string("x]"), std::string("p;"), too_long,
                                      std::string("a b")}) {
        write_profile("p", "-" + prefix + "\n-\n-\n");
        DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, false, "p");
        EXPECT_EQ(engine.table_prefix.c_str(), std::string()) << prefix;
    }
    write_profile("p", "-" + std::string(32, 'b') + "\n");
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, false, "p");
    EXPECT_EQ(engine.table_prefix.c_str(), std::string(32, 'b'));
}

TEST_F(DbDumpEngine, CreateStatementsOfBothDialectsAndTheCsvHeading)
{
    struct CASE {
        int32_t kind;
        const char* line;
    } cases[] = {
        {DUMP_KIND_ACCESS,
         "CREATE TABLE [languages] ([language_id] LONG, [name] TEXT(50), CONSTRAINT [language_id] PRIMARY KEY "
         "([language_id]));\r\n"},
        {DUMP_KIND_MYSQL,
         "CREATE TABLE IF NOT EXISTS `languages` (`language_id` INT, `name` VARCHAR(50), PRIMARY KEY "
         "(`language_id`));\r\n"},
        {DUMP_KIND_CSV, "language_id,name\r\n"},
    };
    // Comments are switched off because the file is compared as a whole below, and header or
    // closing lines would get in the way.
    write_profile("p", "-\n-\n-\n70\t0\tAdd comments to output\n");
    for (const CASE& c : cases) {
        DB_DUMP_ENGINE engine(c.kind, &out, false, "p");
        SQLDB_TABLE table("languages");
        add_language_columns(&table);
        ASSERT_TRUE(engine.open_table_file("languages"));
        // This returns true for CSV too, where there is nothing to drop and nothing is written:
        // having no DROP is no failure.
        EXPECT_TRUE(engine.write_drop_table(&table));
        engine.write_create_structure(&table);
        engine.close_table_file();
        const std::string text = read(fs::path(engine.output_folder.path) / engine.file_name.c_str());
        const std::string drop = c.kind == DUMP_KIND_ACCESS ? "DROP TABLE [languages];\r\n"
                                 : c.kind == DUMP_KIND_MYSQL ? "DROP TABLE IF EXISTS `languages`;\r\n"
                                                             : "";
        EXPECT_EQ(text, drop + c.line);
        // Access and MySQL count DROP and CREATE as a line each; CSV has the heading alone.
        EXPECT_EQ(engine.lines_written, c.kind == DUMP_KIND_CSV ? 1 : 2);
    }
}

TEST_F(DbDumpEngine, InsertFormsBySwitches)
{
    write_profile("p", "-p_\n-\n-\n");
    DB_DUMP_ENGINE access(DUMP_KIND_ACCESS, &out, false, "p");
    access.read_statement_switches();
    // Set after read_statement_switches, which would otherwise replace both values with those of
    // the profile.
    access.field_names = true;
    access.extended_insert = true;
    // Both rows share one statement and one line end. With extended_insert off, each row becomes a
    // complete statement on its own line.
    EXPECT_EQ(two_rows(&access), "insert into [p_t] ([a], [b]) VALUES (1, 2), (3, 4);\r\n");
    access.extended_insert = false;
    EXPECT_EQ(two_rows(&access),
              "insert into [p_t] ([a], [b]) VALUES (1, 2);\r\ninsert into [p_t] ([a], [b]) VALUES (3, 4);\r\n");
    access.field_names = false;
    EXPECT_EQ(two_rows(&access), "insert into [p_t] VALUES (1, 2);\r\ninsert into [p_t] VALUES (3, 4);\r\n");

    DB_DUMP_ENGINE csv(DUMP_KIND_CSV, &out, false, "c");
    csv.read_statement_switches();
    // CSV rows are bare values without blanks after the commas. No heading appears even here,
    // because it is written by write_create_structure, which two_rows does not call.
    EXPECT_EQ(two_rows(&csv), "1,2\r\n3,4\r\n");
}

TEST_F(DbDumpEngine, EmptyAndMissingValues)
{
    // The columns are a = 1, one never set, a number and a text set to "#ERROR", and b = 2. With
    // null on, all three middle values become NULL. With it off, the erroneous number becomes 0,
    // while the unset value and the erroneous text become '' or nothing, depending on the quotes
    // switch.
    struct CASE {
        int32_t kind;
        bool quotes;
        bool null;
        const char* line;
    } cases[] = {
        {DUMP_KIND_MYSQL, false, true, "insert into `e` VALUES (1, NULL, NULL, NULL, 2);\r\n"},
        {DUMP_KIND_MYSQL, true, false, "insert into `e` VALUES (1, '', 0, '', 2);\r\n"},
        {DUMP_KIND_MYSQL, false, false, "insert into `e` VALUES (1, , 0, , 2);\r\n"},
        {DUMP_KIND_CSV, false, false, "1,,0,,2\r\n"},
    };
    write_profile("e", "-\n-\n-\n70\t0\tAdd comments to output\n");
    for (const CASE& c : cases) {
        DB_DUMP_ENGINE engine(c.kind, &out, false, "e");
        engine.read_statement_switches();
        // Without extended inserts a row is complete once written, so no closing
        // write_insert(nullptr) is needed before the file is closed.
        engine.extended_insert = false;
        engine.field_names = false;
        engine.quotes_if_empty = c.quotes;
        engine.null_if_empty = c.null;
        SQLDB_TABLE table("e");
        table.add_field("a", SQL_FIELD_LONG, 0, false);
        table.add_field("empty", SQL_FIELD_LONG, 0, false);
        table.add_field("error_number", SQL_FIELD_LONG, 0, false);
        table.add_field("error_text", SQL_FIELD_TEXT, 10, false);
        table.add_field("b", SQL_FIELD_LONG, 0, false);
        table.set_long("a", 1);
        table.set_field_value("error_number", "#ERROR");
        table.set_field_value("error_text", "#ERROR");
        table.set_long("b", 2);
        ASSERT_TRUE(engine.open_table_file("e"));
        engine.write_insert(&table);
        engine.close_table_file();
        EXPECT_EQ(read(fs::path(engine.output_folder.path) / engine.file_name.c_str()), c.line);
    }
}

TEST_F(DbDumpEngine, BigTablesSplitIntoFilesWithoutHeaders)
{
    // A limit in bytes, small enough for 100 rows to need several files: each row holds a name of
    // 35 characters, so the names alone take about 3500 bytes.
    gs_startup_settings.dump_max_file_size = 1024;
    write_profile("p", "-\n-\n-\n75\t1\tSplit big files\n64\t1\tInsert DROP TABLE command\n");
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, false, "p");
    engine.read_statement_switches();
    SQLDB_TABLE table("players");
    table.add_field("player_id", SQL_FIELD_LONG, 0, true);
    table.add_field("name", SQL_FIELD_TEXT, 50, false);
    int32_t rows = 0;
    engine.dump_table(&table, [&](int32_t i) {
        table.set_long("player_id", i);
        table.set_text("name", "A player with a name of some length");
        // True for the first 100 calls. The 101st call still fills the table's fields, but its
        // false ends the loop in dump_table before that row is written.
        return ++rows <= 100;
    });
    const fs::path folder = root / "out" / "mysql";
    const std::string first = read(folder / "players.mysql.sql");
    const std::string second = read(folder / "players_1.mysql.sql");
    EXPECT_EQ(first.rfind("# ", 0), 0u);
    EXPECT_NE(first.find("DROP TABLE IF EXISTS `players`;"), std::string::npos);
    // A later part starts directly with an insert statement of its own. It must not repeat DROP or
    // CREATE: running the parts in order would then delete the rows of the earlier ones.
    EXPECT_EQ(second.rfind("insert into `players`", 0), 0u) << second.substr(0, 80);
    EXPECT_EQ(second.find("CREATE"), std::string::npos);
    EXPECT_TRUE(fs::exists(folder / "players_2.mysql.sql"));
    // The limit is not a hard one: a file may pass 1024 bytes by what is written last, here by
    // less than 400.
    EXPECT_LT(first.size(), 1024u + 400u);
    // DROP, CREATE and 100 rows. Splitting adds nothing to the count, and neither do the comment
    // lines.
    EXPECT_EQ(engine.lines_written, 102);
}

TEST_F(DbDumpEngine, AccessGetsClosingLinesWithoutAHeader)
{
    write_profile("p", "-\n-\n-\n70\t1\tAdd comments to output\n");
    DB_DUMP_ENGINE engine(DUMP_KIND_ACCESS, &out, false, "p");
    ASSERT_TRUE(engine.open_table_file("t"));
    engine.close_table_file();
    // The comparison is exact, so it also proves that Access gets no header: the file holds the
    // closing lines and nothing before them.
    EXPECT_EQ(read(root / "out" / "ms_access" / "t.access.sql"), "\r\n# \r\n# Dump completed\r\n");

    DB_DUMP_ENGINE mysql(DUMP_KIND_MYSQL, &out, false, "p");
    ASSERT_TRUE(mysql.open_table_file("t"));
    mysql.close_table_file();
    const std::string text = read(root / "out" / "mysql" / "t.mysql.sql");
    // The header names the file with its extension, not the bare table, and takes the league name
    // and the date from the test game.
    EXPECT_NE(text.find("\r\n# \r\n# Dumping data for t.mysql.sql\r\n# Game name: Dump League\r\n"
                        "# Game date: 2014-04-02\r\n# \r\n"),
              std::string::npos)
        << text;
}

TEST_F(DbDumpEngine, AFileWhoseWritesFailIsReported)
{
    { DB_DUMP_ENGINE profile_writer(DUMP_KIND_CSV, &out, false, "db_dump_standard_csv"); }
    // The child's exit code: the failures counted, plus 10 when the table
    // passed for dumped.
    const int failures = run_with_file_size_limit(200, [&] {
        DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "db_dump_standard_csv");
        engine.read_statement_switches();
        SQLDB_TABLE table("cities");
        table.add_field("name", SQL_FIELD_TEXT, 50, false);
        // Forty rows of a 30-character name plus the line end come to at least 1280 bytes, far
        // beyond the 200 allowed. dump_table does not stop at a failed row, so the loop runs on to
        // its end and end_table reports the failure.
        const bool dumped = engine.dump_table(&table, [&](int32_t i) {
            table.set_text("name", "A city with a long enough name");
            return i < 40;
        });
        return engine.file_write_failures + (dumped ? 10 : 0);
    });
    // A table wrongly reported as dumped would give 11 here. The count is 1 although many rows
    // come after the limit, since it is kept per file and not per row.
    EXPECT_EQ(failures, 1);  // one failure, and an incomplete file is no dumped table
}

TEST_F(DbDumpEngine, ProgressTextIsRebuiltAtMostEvery800Ms)
{
    const WATCHED_PROGRESS progress;
    write_profile("p", "-\n-\n-\n70\t0\tAdd comments to output\n");
    DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, false, "p");
    engine.read_statement_switches();
    engine.extended_insert = false;
    engine.progress_label.set("3/9: Parks");
    SQLDB_TABLE table("parks");
    table.add_field("park_id", SQL_FIELD_LONG, 0, true);
    ASSERT_TRUE(engine.open_table_file("parks"));
    // Read before the first line is written, so it is also the time of the first progress text,
    // from which the 800 ms run.
    const uint32_t start = watched::now;
    engine.write_create_structure(&table);  // the first line shows at once
    for (int32_t row = 1; row <= 20; row++) {
        watched::now += 100;  // a line every 100 ms
        table.set_long("park_id", row);
        engine.write_insert(&table);
    }
    engine.close_table_file();
    EXPECT_EQ(engine.lines_written, 21);
    const std::vector<std::string> expected = {"3/9: Parks (lines: 1)", "3/9: Parks (lines: 9)",
                                               "3/9: Parks (lines: 17)"};
    EXPECT_EQ(watched::texts, expected);

    engine.write_mysql = true;
    engine.sql_succeeded = 5;
    engine.sql_failed = 2;
    watched::now = start + 1600 + 799;  // the last text came at 1600 ms
    engine.show_progress();
    // Still three texts at 799 ms; one millisecond later the interval is full and the fourth is
    // set.
    EXPECT_EQ(watched::texts.size(), 3u);
    watched::now += 1;
    engine.show_progress();
    // The SQL counts join the label because write_mysql is now set; the earlier texts had the
    // lines alone.
    EXPECT_EQ(watched::texts.back(), "3/9: Parks (lines: 21, SQL calls: 5, SQL errors: 2)");
}

TEST_F(DbDumpEngine, CancelPollKeepsTheWindowAliveAndStopsOnEscape)
{
    const WATCHED_PROGRESS progress;
    DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "db_dump_standard_csv");
    const uint32_t start = watched::now;
    EXPECT_TRUE(engine.poll_cancel());
    watched::now = start + 300;
    EXPECT_TRUE(engine.poll_cancel());
    // Exactly 300 ms is not enough: the pump needs more than that, as the next poll at 301 shows.
    // last_pump_tick serves as the trace of whether a pump took place.
    EXPECT_EQ(last_pump_tick, start);  // not pumped within 300 ms
    watched::now = start + 301;
    EXPECT_TRUE(engine.poll_cancel());
    EXPECT_EQ(last_pump_tick, start + 301);
    // Another key must not cancel the dump.
    last_key = 'A';
    EXPECT_TRUE(engine.poll_cancel());
    last_key = VK_ESCAPE;
    EXPECT_FALSE(engine.poll_cancel());
    // Taking the key matters because last_key is shared: an ESC left there could be seen again by
    // whatever reads the key next.
    EXPECT_EQ(last_key, -1);  // the ESC is taken
    watched::now = start + 5000;
    EXPECT_FALSE(engine.poll_cancel());  // stopped: no more pumping
    EXPECT_EQ(last_pump_tick, start + 301);
}

TEST_F(DbDumpEngine, EscapeDuringARunSkipsTheRemainingTablesButNotOneTypedBefore)
{
    const WATCHED_PROGRESS progress;
    database->is_open = 1;
    database->world->leagues.add(new LEAGUE());
    testing::internal::CaptureStdout();
    {
        DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "db_dump_standard_csv");
        // This ESC is older than the run. dump must discard it before its first poll, or a key
        // typed earlier would cancel the dump at once.
        last_key = VK_ESCAPE;
        engine.dump();
        EXPECT_TRUE(engine.keep_going);
    }
    // Every table switch of the default profile but game_logs and the
    // scouted ratings.
    EXPECT_EQ(watched::steps, 64);
    ASSERT_FALSE(watched::texts.empty());
    // The total in the label is 67 although 64 entries take a step, so the two numbers must not be
    // expected to agree.
    EXPECT_EQ(watched::texts[0], "1/67: Leagues 1 (lines: 0)");

    watched::steps = 0;
    watched::texts.clear();
    // The third table is still finished, because the dump looks for ESC between tables: three
    // steps are counted, and league_history.csv exists.
    watched::escape_on_step = 3;  // pressed while the third table is written
    DEBUG_STREAM console("dump test console");
    console.flags = DEBUG_WRITE_TO_CONSOLE;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    gs_trace_stream = &console;
    // Building this engine deletes the CSV files of the complete run above. Without that,
    // league_history_all_star.csv would still be there, and its absence below would prove nothing
    // about the cancel.
    DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "db_dump_standard_csv");
    EXPECT_TRUE(engine.dump()) << "a cancelled run is no failed one";
    const std::string log = testing::internal::GetCapturedStdout();
    // The global must stop pointing at console before that local object ends with the test.
    gs_trace_stream = saved_stream;
    EXPECT_FALSE(engine.keep_going);
    EXPECT_EQ(watched::steps, 3);
    for (const char* table : {"leagues", "league_events", "league_history"})
        EXPECT_TRUE(fs::exists(root / "out" / "csv" / (std::string(table) + ".csv"))) << table;
    EXPECT_FALSE(fs::exists(root / "out" / "csv" / "league_history_all_star.csv"));
    // The closing log line is written after a cancel as well.
    EXPECT_NE(log.find("dump: Data export completed. Lines written: "), std::string::npos) << log;
    database->is_open = 0;
}

TEST_F(DbDumpEngine, ARunNeedsAnOpenGameWithALeagueAndASettingsProfile)
{
    DB_DUMP_ENGINE engine(DUMP_KIND_CSV, &out, false, "db_dump_standard_csv");
    // The three conditions are met one after the other, so each false result has a single cause:
    // first no open game, then no league.
    EXPECT_FALSE(engine.dump());  // the game is not open
    database->is_open = 1;
    EXPECT_FALSE(engine.dump());  // no league
    database->world->leagues.add(new LEAGUE());
    DEBUG_STREAM console("dump test console");
    console.flags = DEBUG_WRITE_TO_CONSOLE;
    DEBUG_STREAM* saved_stream = gs_trace_stream;
    gs_trace_stream = &console;
    testing::internal::CaptureStdout();
    // The run goes through every chosen table of the default profile.
    EXPECT_TRUE(engine.dump());
    const std::string log = testing::internal::GetCapturedStdout();
    gs_trace_stream = saved_stream;
    EXPECT_NE(log.find("dump: empty stats records: 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("dump: Data export completed. Lines written: "), std::string::npos) << log;
    for (const char* table : {"leagues", "sub_leagues", "league_playoffs", "projected_starting_pitchers", "teams"})
        EXPECT_TRUE(fs::exists(root / "out" / "csv" / (std::string(table) + ".csv"))) << table;
    EXPECT_FALSE(fs::exists(root / "out" / "csv" / "game_logs.csv")) << "off by default";
    // A missing file cannot produce this state, since the constructor writes the profile, so the
    // list is removed by hand. The pointer is cleared as well, so that neither dump nor the
    // destructor reaches the freed list. Game and league are still in place, which leaves the
    // missing profile as the reason for the false.
    delete engine.settings;
    engine.settings = nullptr;
    EXPECT_FALSE(engine.dump());
    database->is_open = 0;  // nothing to save when the test's game goes
}

}  // namespace
