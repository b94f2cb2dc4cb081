// The end-to-end game after its season dumped live into the test MariaDB
// server with every switch on, and the same dump's .mysql.sql files loaded
// by the mariadb client into a second database: both hold what the game
// holds, byte for byte alike.
#include "model/exchange/db_dump_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/exchange/mariadb_test_support.h"
#include "model/historical/historical_1927_tables.h"
#include "model/historical/historical_import_settings.h"
#include "model/historical/historical_importer.h"
#include "model/exchange/sqldb_table.h"
#include "model/newgame/generated_season_test_support.h"
#include "model/player/player.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "platform/folder.h"
#include "platform/option_list.h"

namespace {

namespace fs = std::filesystem;

// Names a dump must carry as plain text, never as SQL.
const char* const hostile_player = "'); DROP TABLE players; --";
// Latin-1 in the game, UTF-8 in the server.
const char* const hostile_team = "O'Brien \\\" Mu\xF1oz";
// The same name as the server must return it: the single Latin-1 byte F1 becomes the two UTF-8
// bytes C3 B1, while apostrophe, backslash and double quote come back unchanged.
const char* const hostile_team_utf8 = "O'Brien \\\" Mu\xC3\xB1oz";
// The backtick would end a quoted identifier and the # would turn the rest of the statement into a
// comment.
const char* const hostile_city = "`; DROP DATABASE duva_test; #";

// The switch ids of the tables this dump writes, with their tables.
struct DUMPED {
    int32_t switch_id;
    // A list, because one switch can write several tables: 26 writes five.
    std::vector<const char*> tables;
};
// Every entry here is dropped before the dump, searched for columns without values and loaded a
// second time from its file. A table that the dump gains gets none of these checks until it is
// entered. The order has no meaning, and the ids do not rise throughout.
const DUMPED dumped[] = {
    {3, {"leagues"}},
    {4, {"league_events"}},
    {7, {"league_history_batting_stats"}},
    {8, {"league_history_pitching_stats"}},
    {9, {"league_history_fielding_stats"}},
    {15, {"games"}},
    {16, {"games_score"}},
    {17, {"human_managers"}},
    {18, {"human_manager_history"}},
    {19, {"human_manager_history_batting_stats"}},
    {20, {"human_manager_history_pitching_stats"}},
    {21, {"human_manager_history_fielding_stats_stats"}},
    {22, {"human_manager_history_record"}},
    {23, {"human_manager_history_financials"}},
    {24, {"coaches"}},
    {25, {"parks"}},
    {26, {"nations", "states", "continents", "language_data", "languages"}},
    {27, {"cities"}},
    {28, {"players"}},
    {29, {"players_batting"}},
    {30, {"players_pitching"}},
    {31, {"players_fielding"}},
    {32, {"players_roster_status"}},
    {33, {"players_contract"}},
    {34, {"players_contract_extension"}},
    {35, {"players_value"}},
    {71, {"players_scouted_ratings"}},
    {36, {"players_career_batting_stats"}},
    {37, {"players_game_batting"}},
    {38, {"players_individual_batting_stats"}},
    {39, {"players_at_bat_batting_stats"}},
    {40, {"players_career_pitching_stats"}},
    {41, {"players_game_pitching_stats"}},
    {42, {"players_career_fielding_stats"}},
    {43, {"players_awards"}},
    {44, {"players_streak"}},
    {45, {"players_league_leader"}},
    {76, {"trade_history"}},
    {78, {"messages"}},
    {46, {"teams"}},
    {47, {"team_batting_stats"}},
    {48, {"team_pitching_stats"}},
    {49, {"team_bullpen_pitching_stats"}},
    {50, {"team_starting_pitching_stats"}},
    {51, {"team_fielding_stats_stats"}},
    {52, {"team_record"}},
    {53, {"team_financials"}},
    {54, {"team_last_financials"}},
    {55, {"team_affiliations"}},
    {56, {"team_roster"}},
    {57, {"team_roster_staff"}},
    {58, {"team_history"}},
    {59, {"team_history_batting_stats"}},
    {60, {"team_history_pitching_stats"}},
    {61, {"team_history_fielding_stats_stats"}},
    {62, {"team_history_record"}},
    {63, {"team_history_financials"}},
};

// Joins the home of a generated game with the login to the test server. Between them the bases
// supply what the tests use without declaring it, such as root, database, admin and query.
class MariaDbDump : public new_game_test::GeneratedSeasonHome, protected MARIADB_TEST_LOGIN {
protected:
    void SetUp() override
    {
        // Comes first, so that a machine without the server does not pay for setting up a game.
        SKIP_WITHOUT_MARIADB_TEST_SERVER();
        // This override replaces the base's SetUp, which therefore has to be called by hand.
        GeneratedSeasonHome::SetUp();
        admin.open(socket, user, password, database_name, 0);
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests can use
        // admin without checking it again.
        ASSERT_NE(admin.handle, nullptr) << admin.last_message;
    }

    // Rows the game holds for some of the tables, counted as the drivers
    // choose them.
    std::map<std::string, int64_t> engine_rows() const
    {
        // Counts are kept by table name. A name enters the map when something is first added to
        // it, even a zero; a table whose line is never reached, such as games_score without a
        // played game, is absent and not compared.
        std::map<std::string, int64_t> rows;
        const PTRARRAY& games = database->world->scheduled_games;
        for (int32_t i = 0; i < games.count; i++) {
            const auto* game = static_cast<const SCHEDULED_GAME*>(games.get(i));
            if (!game || game->deleted)
                continue;
            rows["games"]++;
            // A played game has one row per side and inning, capped at SCHEDULED_GAME_INNINGS - 1.
            // Nine innings give 2 x 9 = 18 rows as long as the cap is not lower.
            if (game->played)
                rows["games_score"] += 2 * std::min<int64_t>(game->innings, SCHEDULED_GAME_INNINGS - 1);
        }
        for (int32_t i = 0; i < database->players.count; i++) {
            const auto* player = static_cast<const PLAYER*>(database->players.get(i));
            if (!player || player->deleted)
                continue;
            // Being hidden keeps a player out of the players table alone: his batting lines, plate
            // appearances and awards are still counted below.
            if (!player->hidden)
                rows["players"]++;
            // The comparison adds 1 or 0, so a batting line without a game does not count as a
            // row.
            for (int32_t l = 0; l < player->batting_lines.count; l++)
                rows["players_career_batting_stats"] +=
                    static_cast<const BASIC_BATTING_STATS*>(player->batting_lines.get(l))->g != 0;
            rows["players_at_bat_batting_stats"] += player->plate_appearances.count;
            rows["players_awards"] += player->awards.count;
        }
        for (int32_t i = 0; i < database->teams.count; i++) {
            const auto* team = static_cast<const TEAM*>(database->teams.get(i));
            if (!team || team->deleted)
                continue;
            rows["teams"]++;
            rows["team_history"] += team->history.count;
            // One row for each list a player stands on: somebody on both ROSTER_ALL and
            // ROSTER_ACTIVE counts twice. A slot of zero or less is empty.
            for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; slot++)
                for (int list : {ROSTER_ALL, ROSTER_ACTIVE, ROSTER_40_MAN, ROSTER_DL60})
                    rows["team_roster"] += team->rosters[list][slot] > 0;
        }
        // Taken from the whole lists without a filter, which matches the tables only while the
        // dump is told not to limit cities and nations to those in use.
        rows["cities"] = database->world->cities.count;
        rows["nations"] = database->world->nations.count;
        rows["trade_history"] = database->trade_history.count;
        rows["messages"] = database->messages.count;
        rows["league_events"] = database->world->league_events.count;
        return rows;
    }
};

// Plays a season, plants names that would break badly quoted SQL, dumps to the server and to files
// at once, then compares three ways: row counts with the game, selected values with what was
// planted, and table checksums with a second database filled from the files.
TEST_F(MariaDbDump, GeneratedWorldWrittenAndReadBack)
{
    // Asked before the season is played, since without the second database the last part could not
    // run.
    ASSERT_NE(copy_database_name, nullptr) << "tools/mariadb-test-server names a second database";
    std::string failure;
    ASSERT_TRUE(create_and_start(&failure)) << failure;
    ASSERT_TRUE(play_season([] {}, &failure)) << failure;
    ASSERT_NE(database->settings_folder, nullptr);

    // Hostile names first: they must arrive as the texts they are.
    PLAYER* player = nullptr;
    // Takes the first player who is neither deleted nor hidden; a hidden one gets no row in
    // players, and his nickname could not be read back.
    for (int32_t i = 0; i < database->players.count && !player; i++) {
        auto* candidate = static_cast<PLAYER*>(database->players.get(i));
        if (candidate && !candidate->deleted && !candidate->hidden)
            player = candidate;
    }
    ASSERT_NE(player, nullptr);
    player->set_nick_name(hostile_player);
    TEAM* team = clubs_of(*fbl).front();
    team->nickname.set(hostile_team);
    CITY* city = nullptr;
    // Looks up the club's own city by id, as the list position need not equal the id.
    for (int32_t i = 0; i < database->world->cities.count && !city; i++) {
        auto* candidate = static_cast<CITY*>(database->world->cities.get(i));
        if (candidate && candidate->id == team->city_id)
            city = candidate;
    }
    ASSERT_NE(city, nullptr);
    city->name.set(hostile_city);

    // Removes what an earlier run left in either database. Old rows would spoil the counts, and an
    // old copy could hide a file that did not load.
    for (const DUMPED& entry : dumped)
        for (const char* table : entry.tables) {
            admin.run_mysql_query((std::string("DROP TABLE IF EXISTS `") + table + "`").c_str());
            // The second database is reached over the same connection by writing its name before
            // the table's.
            admin.run_mysql_query(
                (std::string("DROP TABLE IF EXISTS `") + copy_database_name + "`.`" + table + "`").c_str());
        }

    FOLDER out;
    const fs::path out_path = root / "dump_out";
    fs::create_directories(out_path);
    ASSERT_TRUE(out.set_path_if_exists(out_path.c_str()));
    {
        DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, true, "live_dump");
        ASSERT_NE(engine.settings, nullptr);
        // Everything is switched on by position first, then single switches are turned off by id.
        // This order is needed, as the loop would turn them on again; and the two calls must not
        // be mixed up, because a position is not an id.
        for (int32_t i = 0; i < engine.settings->count(); i++)
            engine.settings->set_state_at(i, 1, true);
        // One of each excluding set, and the option switches the test
        // wants: DROP first, NULL for empty values.
        engine.settings->set_state(DUMP_SWITCH_QUOTES_IF_EMPTY, 0, true);
        engine.settings->set_state(DUMP_SWITCH_TRUE_RATINGS, 0, true);
        engine.settings->set_state(74, 0, true);
        // The loading step further down opens one file per table, named after the table.
        engine.settings->set_state(DUMP_SWITCH_SPLIT, 0, true);
        // Accents must survive, or the team's name would not come back with its UTF-8 letter.
        engine.settings->set_state(DUMP_SWITCH_REPLACE_ACCENTS, 0, true);
        // Every city and nation, so that the rows equal the world's lists.
        engine.settings->set_state(DUMP_SWITCH_CITIES_IN_USE, 0, true);
        engine.settings->set_state(DUMP_SWITCH_NATIONS_IN_USE, 0, true);
        // The connection has to be in place before dump, which sends its statements while it
        // writes the files.
        connect(&engine);
        const auto began = std::chrono::steady_clock::now();
        engine.dump();  // false: the tables without a driver yet fail the run
        std::printf("dumped live and to files: %d statements in %.1f s\n", engine.sql_succeeded,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        // The run is judged by its statement counters and not by the result of dump; the second
        // check rules out a run without failures that sent nothing.
        EXPECT_EQ(engine.sql_failed, 0) << "no failed statement, no duplicate key";
        EXPECT_GT(engine.sql_succeeded, 0);
    }

    // query gives its answer as text, with '|' between columns and ';' after each row, so a count
    // of 30 is compared as "30;".
    for (const auto& [table, rows] : engine_rows()) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query("SELECT COUNT(*) FROM `" + table + "`"), std::to_string(rows) + ";");
    }
    EXPECT_EQ(query("SELECT name, abbr FROM leagues WHERE league_id = 100"), "Fictional Baseball League|FBL;");
    // Counts the teams whose colour is not a # followed by six hex digits; none may be left over.
    EXPECT_EQ(query("SELECT COUNT(*) FROM teams WHERE background_color_id NOT REGEXP '^#[0-9A-F]{6}$'"), "0;");
    // Asks the server for the column's type, as dates stored as text would look the same in a
    // plain SELECT.
    EXPECT_EQ(query("SELECT DATA_TYPE FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                    "AND TABLE_NAME = 'games' AND COLUMN_NAME = 'date'"),
              "date;");
    // Empty values are written as NULL in this dump, so a date that could not be written would
    // turn up here.
    EXPECT_EQ(query("SELECT COUNT(*) FROM games WHERE `date` IS NULL"), "0;");
    // An exact match shows that the quote, the bracket and the semicolon arrived as text. Had they
    // ended the statement, the name would be cut short or the table gone.
    EXPECT_EQ(query("SELECT nick_name FROM players WHERE player_id = " + std::to_string(player->id)),
              std::string(hostile_player) + ";");
    EXPECT_EQ(query("SELECT nickname FROM teams WHERE team_id = " + std::to_string(team->team_id)),
              std::string(hostile_team_utf8) + ";");
    EXPECT_EQ(query("SELECT name FROM cities WHERE city_id = " + std::to_string(city->id)),
              std::string(hostile_city) + ";");
    EXPECT_EQ(query("SELECT COUNT(*) FROM team_history_financials WHERE development_budget IS NOT NULL "
                    "OR draft_budget IS NOT NULL"),
              "0;");

    // A column no row sets is a value the copier names differently: only
    // the two budgets the history leaves open may be empty throughout, and
    // the birth date of the test's manager, who was given none (a table
    // without rows tells nothing).
    std::vector<std::string> never_set;
    // Searches each table that has rows for columns that are NULL throughout. The server first
    // builds the expressions that count the filled values of each column, then those are run
    // against the table.
    for (const DUMPED& entry : dumped) {
        for (const char* table : entry.tables) {
            // Both lists are sorted by ORDINAL_POSITION, so the nth expression belongs to the nth
            // name. For columns id and note the answer is "SUM(`id` IS NOT NULL),SUM(`note` IS NOT
            // NULL)|id,note;".
            const std::string columns = query(
                std::string("SELECT GROUP_CONCAT(CONCAT('SUM(`', COLUMN_NAME, '` IS NOT NULL)') ORDER BY "
                            "ORDINAL_POSITION), GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION) FROM "
                            "information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '") +
                table + "'");
            const size_t bar = columns.find('|');
            // Without a bar there is no pair of lists to take apart. An empty table is passed over
            // because SUM over no rows is NULL and not 0.
            if (bar == std::string::npos || query(std::string("SELECT COUNT(*) FROM `") + table + "`") == "0;")
                continue;
            const std::string sums = query("SELECT " + columns.substr(0, bar) + " FROM `" + table + "`");
            // Taking off size - bar - 2 drops the bar and the closing semicolon, leaving
            // "id,note". The counts lose their semicolon in the same way.
            std::stringstream names(columns.substr(bar + 1, columns.size() - bar - 2));
            std::stringstream counts(sums.substr(0, sums.size() - 1));
            std::string name, count;
            // Walks names and counts in step: "id,note" with "12|0" pairs note with 0, and the
            // column is recorded as table.note.
            while (std::getline(names, name, ',') && std::getline(counts, count, '|')) {
                if (count == "0")
                    never_set.push_back(std::string(table) + "." + name);
            }
        }
    }
    // The check works in one direction: a column listed here may be empty but does not have to be.
    const std::vector<std::string> may_stay_empty = {"human_managers.date_of_birth",
                                                     "team_history_financials.development_budget",
                                                     "team_history_financials.draft_budget"};
    for (const std::string& column : never_set)
        EXPECT_NE(std::find(may_stay_empty.begin(), may_stay_empty.end(), column), may_stay_empty.end())
            << column << " is set by no row";

    // The same dump's files, through the client, into the second database.
    for (const DUMPED& entry : dumped) {
        // Fills the second database from the files alone, so a difference between what was sent
        // live and what was written shows up as a different checksum.
        for (const char* table : entry.tables) {
            SCOPED_TRACE(table);
            const fs::path file = out_path / "mysql" / (std::string(table) + ".mysql.sql");
            ASSERT_TRUE(fs::exists(file));
            // Fatal, because a checksum taken after a failed load would compare nothing useful.
            ASSERT_EQ(load_with_client(file.string(), copy_database_name), 0);
            // The answer is a row of table name and checksum. The names differ by their database,
            // so the comparison starts at the bar and leaves them out.
            const std::string live = query(std::string("CHECKSUM TABLE `") + database_name + "`.`" + table + "`");
            const std::string loaded =
                query(std::string("CHECKSUM TABLE `") + copy_database_name + "`.`" + table + "`");
            EXPECT_EQ(live.substr(live.find('|')), loaded.substr(loaded.find('|')));
        }
    }
}

// The 1927 league made from the historical tables, with its whole history,
// dumped live with every table on, and the same game dumped to CSV files:
// no statement fails, and every table holds as many rows as its file.
TEST_F(MariaDbDump, ImportedLeagueWrittenAndReadBack)
{
    const fs::path installed = installed_data_path();
    // The game's own home may already hold some of these folders; copying only the absent ones
    // avoids an error from copying onto existing files.
    for (const char* sub : {"pictures", "ballcaps", "templates"})
        if (!fs::exists(root / "custdata" / sub))
            fs::copy(installed / sub, root / "custdata" / sub, fs::copy_options::recursive);
    fs::create_directories(root / "tables");
    ASSERT_TRUE(historical_tables::write_1927_tables((root / "tables").string()));
    // Both are globals that outlive the test, so their values are taken before anything here
    // changes them.
    const int32_t saved_contract_version = contract_record_version;
    const int32_t saved_import_year = last_import_year;
    struct PUT_BACK {
        int32_t contract_version;
        int32_t import_year;
        // Runs on every way out of the test, including the early return of a fatal check, so later
        // tests find the old values.
        ~PUT_BACK()
        {
            contract_record_version = contract_version;
            last_import_year = import_year;
        }
    } put_back{saved_contract_version, saved_import_year};
    contract_record_version = PLAYER_CONTRACT_VERSION;

    auto* game = new DATABASE("History.lg");
    // The new game is made the current one before its folders are set up and its contents
    // constructed, and stays the creation database until the import is over.
    creation_database = game;
    current_database = game;
    ASSERT_TRUE(set_up_database_folders(game));
    ASSERT_TRUE(construct_database(game));
    HISTORICAL_IMPORT_SETTINGS& options = game->historical_import;
    ASSERT_TRUE(options.hist_folder.set_path_if_exists((root / "tables").c_str()));
    // The year and the folder of tables must be set before the importer runs, which is handed
    // nothing but the game.
    options.hist_year = 1927;
    options.hist_complete_history = 1;
    options.hist_import_players = 1;
    {
        // The block ends the importer's life before the game stops being the one under creation.
        HISTORICAL_IMPORTER importer(game);
        ASSERT_TRUE(importer.import());
    }
    creation_database = nullptr;
    game->is_open = 1;
    ASSERT_NE(game->settings_folder, nullptr);

    // The same switches for both dumps: every table and option, one of each
    // excluding set.
    const auto switch_all_on = [](DB_DUMP_ENGINE* engine) {
        // One function for both engines, since the row counts can match only if both dumps choose
        // the same tables and rows. The switches for cities and nations in use stay on here: the
        // server is compared with the CSV files and not with the world's lists.
        for (int32_t i = 0; i < engine->settings->count(); i++)
            engine->settings->set_state_at(i, 1, true);
        engine->settings->set_state(DUMP_SWITCH_QUOTES_IF_EMPTY, 0, true);
        engine->settings->set_state(DUMP_SWITCH_TRUE_RATINGS, 0, true);
        engine->settings->set_state(74, 0, true);
        engine->settings->set_state(DUMP_SWITCH_SPLIT, 0, true);
        engine->settings->set_state(DUMP_SWITCH_REPLACE_ACCENTS, 0, true);
    };
    FOLDER out;
    const fs::path out_path = root / "dump_out";
    fs::create_directories(out_path);
    ASSERT_TRUE(out.set_path_if_exists(out_path.c_str()));
    {
        // Writes files and nothing else, so no connection is made. Its output is the yardstick for
        // the live dump further down.
        DB_DUMP_ENGINE files(DUMP_KIND_CSV, &out, false, "imported_csv");
        ASSERT_NE(files.settings, nullptr);
        switch_all_on(&files);
        ASSERT_TRUE(files.dump());
    }
    std::map<std::string, int64_t> file_rows;
    for (const auto& entry : fs::directory_iterator(out_path / "csv")) {
        // Binary mode keeps carriage returns, so a blank line ending in CR LF is read as "\r" and
        // has to be excluded along with the empty one.
        std::ifstream in(entry.path(), std::ios::binary);
        std::string line;
        int64_t lines = 0;
        while (std::getline(in, line))
            lines += line != "\r" && !line.empty();
        // The key is the file name without its extension, players for players.csv. A file with
        // nothing but the heading counts 1 - 1 = 0 rows, which its table must then have too.
        file_rows[entry.path().stem().string()] = lines - 1;  // the heading
    }
    // Fixes the number of files, as a table missing from the CSV dump would otherwise drop out of
    // the comparison unnoticed. It has to change when the dump gains or loses a table.
    ASSERT_EQ(file_rows.size(), 70u);
    // The files supply the names of the tables to drop, so no second list has to be kept for this
    // test.
    for (const auto& [table, rows] : file_rows)
        admin.run_mysql_query(("DROP TABLE IF EXISTS `" + table + "`").c_str());

    {
        DB_DUMP_ENGINE engine(DUMP_KIND_MYSQL, &out, true, "imported_live");
        ASSERT_NE(engine.settings, nullptr);
        // The same call as for the files; a switch changed for one engine alone would make the
        // counts differ.
        switch_all_on(&engine);
        connect(&engine);
        const auto began = std::chrono::steady_clock::now();
        EXPECT_TRUE(engine.dump());
        std::printf("imported league dumped live: %d statements in %.1f s\n", engine.sql_succeeded,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        EXPECT_EQ(engine.sql_failed, 0) << "no failed statement, no duplicate key";
        EXPECT_GT(engine.sql_succeeded, 0);
    }
    // Indexing the map with a name it lacks yields 0, so a missing file fails this check as well.
    EXPECT_GT(file_rows["league_history"], 50) << "the history came along";
    EXPECT_GT(file_rows["players_career_batting_stats"], 0);
    // Tables without rows are compared too: the query must answer "0;", which also shows that the
    // table was created.
    for (const auto& [table, rows] : file_rows) {
        SCOPED_TRACE(table);
        EXPECT_EQ(query("SELECT COUNT(*) FROM `" + table + "`"), std::to_string(rows) + ";");
    }
    // The whole answer is a single row, so this also proves that the import made exactly one
    // league.
    EXPECT_EQ(query("SELECT name FROM leagues"), "Major League 1927;");
}

}  // namespace
