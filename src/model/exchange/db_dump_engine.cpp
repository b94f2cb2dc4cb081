/*
 * Exports the tables of the open game as CSV, MS Access SQL or MySQL SQL files and can also send
 * them to a MySQL server. The constructor prepares the output folder and the settings profile, and
 * dump() then walks the table list and calls dump_entry for each table switched on. begin_table
 * opens a table's file, write_insert adds one row per call, and end_table writes what is still
 * pending and closes the file. They share the open file, the pending INSERT text and the byte
 * count, so that order matters. File failures are counted at closing, while MySQL failures have
 * their own counters.
 */
#include "model/exchange/db_dump_engine.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "model/database/database.h"
#include "model/exchange/mysql_database.h"
#include "model/exchange/sqldb_table.h"
#include "model/world/world.h"
#include "platform/folder_search.h"
#include "platform/log_file.h"
#include "platform/message_boxes.h"
#include "platform/option_list.h"
#include "platform/program_version.h"
#include "platform/progress_dialog.h"
#include "platform/startup_settings.h"
#include "platform/sys/input.h"
#include "platform/sys/pump.h"
#include "platform/text_file.h"

namespace {

// What differs in the output of each kind. The quotes surround table and field names, and the
// comment prefix ends in a blank so that text can be appended directly.
struct DUMP_KIND {
    const char* sub_folder;
    const char* extension;
    const char* quote_before;
    const char* quote_after;
    const char* comment_prefix;
};
// Indexed by the kind value, so the rows must stay in the order MS Access, MySQL, CSV. The
// extensions differ too, which lets the deletion of an earlier dump tell the kinds apart.
constexpr DUMP_KIND dump_kinds[] = {
    {"ms_access", ".access.sql", "[", "]", "# "},
    {"mysql", ".mysql.sql", "`", "`", "# "},
    {"csv", ".csv", "", "", "// "},
};

// The tables a dump writes: a dump deletes the files of these tables only,
// never other files someone keeps in its folder.
constexpr const char* dump_table_names[] = {
    "leagues", "league_events", "league_history", "league_history_all_star", "league_history_batting_stats",
    "league_history_pitching_stats", "league_history_fielding_stats", "league_playoff_fixtures", "league_playoffs",
    "sub_leagues", "divisions", "team_relations", "games", "games_score", "game_logs", "human_managers",
    "human_manager_history", "human_manager_history_batting_stats", "human_manager_history_pitching_stats",
    "human_manager_history_fielding_stats_stats", "human_manager_history_record", "human_manager_history_financials",
    "coaches", "parks", "nations", "states", "continents", "language_data", "languages", "cities", "players",
    "players_batting", "players_pitching", "players_fielding", "players_roster_status", "players_contract",
    "players_contract_extension", "players_value", "players_scouted_ratings", "players_career_batting_stats",
    "players_game_batting", "players_individual_batting_stats", "players_at_bat_batting_stats",
    "players_career_pitching_stats", "players_game_pitching_stats", "players_career_fielding_stats",
    "players_awards", "players_streak", "players_league_leader", "trade_history", "projected_starting_pitchers",
    "messages", "teams", "team_batting_stats", "team_pitching_stats", "team_bullpen_pitching_stats",
    "team_starting_pitching_stats", "team_fielding_stats_stats", "team_record", "team_financials",
    "team_last_financials", "team_affiliations", "team_roster", "team_roster_staff", "team_history",
    "team_history_batting_stats", "team_history_pitching_stats", "team_history_fielding_stats_stats",
    "team_history_record", "team_history_financials",
};

// The option switches, then the table switches in the order of the run.
// kind_mask: 1 MS Access, 2 MySQL, 4 CSV.
struct DUMP_SWITCH {
    // The number by which get_state finds the switch. Id 65 stands in two rows, but their kind
    // masks 3 and 4 share no bit, so one run declares just one of them.
    int32_t id;
    const char* name;
    uint8_t kind_mask;
    // Indexed by kind like dump_kinds: {1, 1, 0} means on for MS Access and MySQL and off for CSV.
    uint16_t defaults[3];  // by kind
    // Ids of the switches that exclude this one, with -1 for an unused place. The rows name each
    // other both ways: 67 lists 68 and 68 lists 67, so a change to one row needs the same change
    // in its partners.
    int32_t excluded[2];
};
// The bits of all three kinds: 1 + 2 + 4.
constexpr uint8_t all_kinds = 7;
// MS Access and MySQL: 1 + 2. A switch with this mask is not offered for CSV.
constexpr uint8_t sql_kinds = 3;
constexpr DUMP_SWITCH dump_switches[] = {
    {0, "Replace accents", all_kinds, {0, 0, 0}, {-1, -1}},
    {1, "Dump only cities in use", all_kinds, {0, 0, 0}, {-1, -1}},
    {2, "Dump only nations in use", all_kinds, {0, 0, 0}, {-1, -1}},
    {64, "Insert DROP TABLE command", sql_kinds, {1, 1, 1}, {-1, -1}},
    {65, "Insert CREATE TABLE command", sql_kinds, {1, 1, 1}, {-1, -1}},
    {65, "Insert column names/CSV headings", 4, {1, 1, 1}, {-1, -1}},
    {69, "Use extended INSERT commands", sql_kinds, {0, 1, 0}, {-1, -1}},
    {70, "Add comments to output", sql_kinds, {0, 1, 0}, {-1, -1}},
    {66, "Include field names in inserts", sql_kinds, {1, 1, 1}, {-1, -1}},
    {67, "Insert single quotes if empty", all_kinds, {0, 0, 1}, {68, -1}},
    {68, "Insert NULL if empty", all_kinds, {1, 1, 0}, {67, -1}},
    {75, "Split big files", all_kinds, {0, 0, 0}, {-1, -1}},
    {72, "Show BREKKA player ratings", all_kinds, {0, 0, 0}, {73, 74}},
    {73, "Show real player ratings", all_kinds, {1, 1, 1}, {72, 74}},
    {74, "Show no player ratings", all_kinds, {0, 0, 0}, {72, 73}},
    {71, "Additional complete scouted ratings", all_kinds, {0, 0, 0}, {-1, -1}},
    {79, "add full message text to messages table", all_kinds, {0, 0, 0}, {-1, -1}},
};
// The tables of a run, in its order: switch id, switch name, progress label.
struct TABLE_SWITCH {
    // Passed to dump_entry to choose the table. dump() counts switches over the ids 0 to 80, so a
    // higher id also needs that loop extended.
    int32_t id;
    const char* name;
    const char* label;
};
// Changing the order here changes the order in which tables are written. Id 71 is the one entry
// that is also an option in dump_switches, and show_options leaves it out of its table pass so
// that it is declared once.
constexpr TABLE_SWITCH table_switches[] = {
    {3, "leagues_basic", ": Leagues 1"},
    {4, "league_events", ": League Events"},
    {5, "league_history", ": League History"},
    {6, "league_history_all_star", ": League History All-Star"},
    {7, "league_history_batting_stats", ": League History Batting Stats"},
    {8, "league_history_pitching_stats", ": League History Pitching Stats"},
    {9, "league_history_fielding_stats", ": League History Fielding Stats"},
    {10, "league_playoff_fixtures", ": League Playoff Fixtures"},
    {11, "league_playoffs", ": League Playoffs"},
    {12, "sub_leagues", ": Sub Leagues"},
    {13, "divisions", ": Divisions"},
    {14, "team_relations", ": Team  Relations"},
    {15, "games_basic", ": Games 1"},
    {16, "games_score", ": Games 2"},
    {80, "game_logs", ": Game Logs"},
    {17, "human_managers_basic", ": Human Managers 1"},
    {18, "human_managers_history_basic", ": Human Managers 2"},
    {19, "human_managers_batting_stats", ": Human Managers 3"},
    {20, "human_managers_pitching_stats", ": Human Managers 4"},
    {21, "human_managers_fielding_stats", ": Human Managers 5"},
    {22, "human_managers_record", ": Human Managers 6"},
    {23, "human_managers_financials", ": Human Managers 7"},
    {24, "coaches", ": Coaches"},
    {25, "parks", ": Parks"},
    {26, "nations", ": Nations"},
    {27, "cities", ": Cities"},
    {28, "players_basic", ": Players Basic"},
    {29, "players_batting", ": Players Batting"},
    {30, "players_pitching", ": Players Pitching"},
    {31, "players_fielding", ": Players Fielding"},
    {32, "players_roster_status", ": Players Roster Status"},
    {33, "players_contract", ": Players Contract"},
    {34, "players_contract_extension", ": Players Contract Extension"},
    {35, "players_player_value", ": Players Value"},
    {71, "Additional complete scouted ratings", ": Players Scouted Ratings"},
    {36, "players_career_batting", ": Players Career Batting"},
    {37, "players_game_batting", ": Players Game Batting"},
    {38, "players_individual_batting_stats", ": Players Individual Batting"},
    {39, "players_at_bat_batting_stats", ": Players At Bat Batting"},
    {40, "players_career_pitching", ": Players Career Pitching"},
    {41, "players_game_pitching", ": Players Game Pitching"},
    {42, "players_career_fielding", ": Players Career Fielding"},
    {43, "players_awards", ": Players Awards"},
    {44, "players_streak", ": Players Streak"},
    {45, "players_league_leader", ": Players League Leader"},
    {76, "teams_trade_history", ": Trade History"},
    {77, "teams_projected_starting_pitchers", ": Projected Starting Pitchers"},
    {78, "messages", ": Messages"},
    {46, "teams_basic", ": Teams 1"},
    {47, "teams_batting_stats", ": Teams 2"},
    {48, "teams_pitching_stats", ": Teams 3"},
    {49, "teams_bullpen_pitching_stats", ": Teams 4"},
    {50, "teams_starting_pitching_stats", ": Teams 5"},
    {51, "teams_fielding_stats", ": Teams 6"},
    {52, "teams_record", ": Teams 7"},
    {53, "teams_financials", ": Teams 8"},
    {54, "teams_last_financials", ": Teams 9"},
    {55, "teams_affiliated_teams", ": Teams 10"},
    {56, "teams_roster", ": Teams 11"},
    {57, "teams_roster_staff", ": Teams 12"},
    {58, "team_history_basic", ": Teams history 1"},
    {59, "team_history_batting_stats", ": Teams history 2"},
    {60, "team_history_pitching_stats", ": Teams history 3"},
    {61, "team_history_fielding_stats", ": Teams history 4"},
    {62, "team_history_record", ": Teams history 5"},
    {63, "team_history_financials", ": Teams history 6"},
};

// CREATE types by code, MS Access then MySQL; null for no valid code.
const char* column_type_name(int32_t type, bool mysql)
{
    // The text types end in an open parenthesis that the caller must complete with the size: a
    // MySQL text field of size 50 becomes VARCHAR(50). A byte becomes SMALLINT in MySQL because a
    // signed TINYINT ends at 127, while an MS Access BYTE reaches 255.
    switch (type) {
    case SQL_FIELD_FLAG:
        return mysql ? "TINYINT" : "BIT";
    case SQL_FIELD_TEXT:
        return mysql ? "VARCHAR(" : "TEXT(";
    case SQL_FIELD_LONG:
        return mysql ? "INT" : "LONG";
    case SQL_FIELD_BYTE:
        return mysql ? "SMALLINT" : "BYTE";
    case SQL_FIELD_SHORT:
        return mysql ? "SMALLINT" : "SHORT";
    case SQL_FIELD_DOUBLE:
        return "DOUBLE";
    case SQL_FIELD_DATE:
        return mysql ? "DATE" : "DATETIME";
    case SQL_FIELD_MEMO:
        return mysql ? "TEXT" : "MEMO";
    default:
        return nullptr;
    }
}

// On a match stem_length receives the length before the ending: "Games.CSV" with ".csv" gives 5.
// Without a match it is left untouched.
bool ends_with_ignore_case(const char* name, const char* ending, size_t* stem_length)
{
    const size_t length = std::strlen(name);
    const size_t ending_length = std::strlen(ending);
    // The length test must come first, as a name shorter than the ending would make the
    // subtraction point before the name.
    if (length < ending_length || strcasecmp(name + length - ending_length, ending) != 0)
        return false;
    *stem_length = length - ending_length;
    return true;
}

// Whether a file name is <table>[_N]<extension> of a dump table.
bool is_dump_table_file(const char* name, const char* extension)
{
    size_t stem = 0;
    if (!ends_with_ignore_case(name, extension, &stem))
        return false;
    std::string table(name, stem);
    const size_t underscore = table.rfind('_');
    // The first pass compares the whole stem, since many table names contain underscores
    // themselves. The second compares it without a numeric tail: "games_score_2" becomes
    // "games_score" and matches. Just one tail is removed, so "games_1_2" is left as "games_1" and
    // is refused.
    for (int pass = 0; pass < 2; pass++) {
        for (const char* known : dump_table_names) {
            if (strcasecmp(table.c_str(), known) == 0)
                return true;
        }
        // A tail that is empty or holds anything but digits is no part number, so "games_old" is
        // refused and that file is kept.
        if (underscore == std::string::npos || underscore + 1 >= table.size() ||
            table.find_first_not_of("0123456789", underscore + 1) != std::string::npos)
            return false;
        table.resize(underscore);
    }
    return false;
}

// The folder still belongs to the database. The result is null when no database is loaded, and
// callers have to test for that.
const FOLDER* game_settings_folder()
{
    return current_database ? current_database->settings_folder : nullptr;
}

}  // namespace

// The prefix is pasted unchanged between the quote characters of table names, so a quote character
// in it would end the name early. An empty prefix passes and means no prefix; 32 characters pass
// and 33 do not. The pointer must not be null.
bool is_valid_dump_prefix(const char* prefix)
{
    size_t length = 0;
    for (const char* c = prefix; *c; c++, length++) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can hold for accented letters.
        if (!std::isalnum(static_cast<unsigned char>(*c)) && *c != '_')
            return false;
    }
    return length <= 32;
}

// Sets up everything a run needs, but also deletes the kind's previous dump files, before dump()
// is even called. If no game is loaded the constructor stops without settings, and dump() then
// refuses to run. The key queue opened here is closed by the destructor.
DB_DUMP_ENGINE::DB_DUMP_ENGINE(int32_t dump_kind, const FOLDER* folder, bool write_to_mysql_flag,
                               const char* settings_name)
{
    open_key_queue();
    // An unknown kind becomes CSV, so that kind can index dump_kinds without a further check.
    kind = dump_kind >= DUMP_KIND_ACCESS && dump_kind <= DUMP_KIND_CSV ? dump_kind : DUMP_KIND_CSV;
    // This is a global, as is the accent switch below: constructing a second engine during a run
    // would change both for the first one.
    gs_dump_kind = kind;
    const DUMP_KIND& shape = dump_kinds[kind];
    if (folder)
        output_folder.copy_path(folder);
    // Moves a copy, so that output_folder keeps its path if the sub-folder cannot be entered. In
    // that case the dump goes into the given folder itself and no earlier files are deleted there.
    FOLDER sub_folder(output_folder);
    if (sub_folder.enter_sub_folder(shape.sub_folder, true)) {
        output_folder.copy_path(&sub_folder);
        delete_previous_dump(shape.extension);
    }
    quote_before = shape.quote_before;
    quote_after = shape.quote_after;
    comment_prefix = shape.comment_prefix;
    write_mysql = write_to_mysql_flag;

    const FOLDER* settings_folder = game_settings_folder();
    const std::string profile = std::string(settings_name ? settings_name : "") + ".cfg";
    if (!settings_folder) {
        add_to_log_file("DB_DUMP_ENGINE", "No game loaded: no settings profile", true);
        return;
    }
    settings = new OPTION_LIST;
    // If set_file reports false, the kind's defaults are written to the profile first, so that the
    // load below has a file to read.
    if (!settings->set_file(settings_folder, profile.c_str()))
        write_default_profile(kind, settings_name ? settings_name : "");
    if (!settings->load())
        add_to_log_file("DB_DUMP_ENGINE", "Could not read the settings profile: the defaults are used", true);
    // Has to follow load(), because it goes through the options already in the list before
    // declaring those of this kind.
    show_options(settings, kind);
    gs_dump_replace_accents = settings->get_state(DUMP_SWITCH_REPLACE_ACCENTS) != 0;
    if (kind != DUMP_KIND_CSV) {
        // Only the SQL kinds write table names into their output, so CSV needs no prefix.
        // Surrounding blanks are trimmed before the check, which would otherwise reject them.
        KELM_STRING prefix(settings->header_texts[0]);
        prefix.trim();
        if (is_valid_dump_prefix(prefix.c_str()))
            table_prefix.set(prefix.c_str());
        else
            add_to_log_file("DB_DUMP_ENGINE",
                            "Error: the table-name prefix of the settings profile may hold only letters, digits "
                            "and '_' (at most 32): no prefix is used",
                            true);
    }
}

DB_DUMP_ENGINE::~DB_DUMP_ENGINE()
{
    // Must come before the settings are deleted, since closing a file reads the comments switch to
    // decide on the closing lines.
    close_table_file();
    delete settings;
    close_key_queue();
    delete mysql;
}

// Removes files of this extension whose names belong to a dump table, including numbered parts
// such as "games_1.csv". Directories and links are passed over even when their names match. If the
// search cannot start, nothing is deleted.
void DB_DUMP_ENGINE::delete_previous_dump(const char* extension)
{
    FOLDER_SEARCH* search = FOLDER_SEARCH::begin(&output_folder, nullptr);
    if (!search)
        return;
    FOLDER_SEARCH_ENTRY entry;
    while (search->get_next(&entry)) {
        if (!entry.is_directory && !entry.is_link && is_dump_table_file(entry.name, extension))
            output_folder.delete_file(entry.name);
    }
    FOLDER_SEARCH::end(search);
}

// Declares the options that apply to a kind, for a loaded profile as well as for a new default
// one. A null list is ignored.
void DB_DUMP_ENGINE::show_options(OPTION_LIST* list, int32_t dump_kind)
{
    if (!list)
        return;
    // Repeats the constructor's fallback to CSV, because write_default_profile hands its kind on
    // unchecked and k indexes the defaults.
    const int32_t k = dump_kind >= DUMP_KIND_ACCESS && dump_kind <= DUMP_KIND_CSV ? dump_kind : DUMP_KIND_CSV;
    // Clears the mark on every option first, so that one in the list which does not apply to this
    // kind is not left marked from before.
    for (int32_t i = 0; i < list->count(); i++)
        list->at(i)->defined = false;
    for (const DUMP_SWITCH& option : dump_switches) {
        // For CSV, k is 2 and the bit is 4: the mask 3 of the extended INSERT switch gives 0, so
        // that option is left out, while mask 7 gives 4 and is kept.
        if (option.kind_mask & (1 << k))
            list->add_option(option.id, option.name, option.defaults[k], option.excluded[0], option.excluded[1]);
    }
    for (const TABLE_SWITCH& table : table_switches) {
        // Tables are on by default except id 80, the game logs.
        if (table.id != 71)  // declared with the options
            list->add_option(table.id, table.name, table.id == 80 ? 0 : 1, -1, -1);
    }
}

// Fills a temporary list with the kind's defaults and saves it under the profile's name. It
// returns false without a settings folder, otherwise the result of the save.
bool DB_DUMP_ENGINE::write_default_profile(int32_t dump_kind, const char* settings_name)
{
    const FOLDER* settings_folder = game_settings_folder();
    if (!settings_folder)
        return false;
    OPTION_LIST list;
    list.set_file(settings_folder, (std::string(settings_name ? settings_name : "") + ".cfg").c_str());
    show_options(&list, dump_kind);
    return list.save();
}

// Copies the switches into members once per run, so that write_insert tests plain flags for each
// row. Only state 1 counts as on. The comments switch is not copied; opening and closing a file
// read it from the settings.
void DB_DUMP_ENGINE::read_statement_switches()
{
    if (!settings)
        return;
    drop_table = settings->get_state(DUMP_SWITCH_DROP) == 1;
    create_table = settings->get_state(DUMP_SWITCH_CREATE) == 1;
    field_names = settings->get_state(DUMP_SWITCH_FIELD_NAMES) == 1;
    quotes_if_empty = settings->get_state(DUMP_SWITCH_QUOTES_IF_EMPTY) == 1;
    null_if_empty = settings->get_state(DUMP_SWITCH_NULL_IF_EMPTY) == 1;
    extended_insert = settings->get_state(DUMP_SWITCH_EXTENDED_INSERT) == 1;
    split_files = settings->get_state(DUMP_SWITCH_SPLIT) == 1;
}

// Returns a pointer into the table's own name, so it is valid only while that table lives and its
// name is unchanged.
const char* DB_DUMP_ENGINE::table_name_of(const SQLDB_TABLE* table)
{
    return table ? table->name.c_str() : "";
}

// Replaces the file pointer without closing what it held, so close_table_file must run first, as
// both callers here ensure. On failure the file is null and file_name is empty.
bool DB_DUMP_ENGINE::open_file(const char* name)
{
    file_name.set(name);
    file = open_text_file(&output_folder, name, TEXT_FILE_WRITE);
    if (file)
        return true;
    std::string message = std::string("Problem during database dump: Could not open file '") + name +
                          "'. Maybe it's write-protected or in use?";
    error_msgbox(message.c_str());
    file_name.set("");
    return false;
}

// Converts a Latin-1 line to UTF-8 and ends it with CR LF. The writers in this file ignore the
// result and leave it to close_table_file to notice a file that could not be written.
bool DB_DUMP_ENGINE::write_line(const std::string& text)
{
    if (!file || !file->file)
        return false;
    // One conversion into a reused text and one write per line: rows are
    // long, and the text file's character-by-character path is too slow.
    latin1_to_utf8(text.c_str(), &utf8_line);
    utf8_line.append("\r\n");
    const bool written = std::fwrite(utf8_line.data(), 1, utf8_line.size(), file->file) == utf8_line.size();
    // Counts the Latin-1 text plus one, not the bytes on disk: a line of 100 plain letters counts
    // 101 but takes 102 bytes, and accented letters take two bytes each. The split limit therefore
    // applies to this count, and a file can be somewhat larger.
    bytes_written += static_cast<uint32_t>(text.size() + 1);
    return written;
}

// Starts a table's first file, after closing any file still open. Later parts of a split table go
// through open_file directly, so they get no comment header and the part number keeps counting.
bool DB_DUMP_ENGINE::open_table_file(const char* name)
{
    close_table_file();
    split_part = 0;
    table_name.set(name);
    const DUMP_KIND& shape = dump_kinds[kind];
    if (!open_file((std::string(name) + shape.extension).c_str()))
        return false;
    comment_prefix = shape.comment_prefix;
    if (kind != DUMP_KIND_ACCESS && settings && settings->get_state(DUMP_SWITCH_COMMENTS) == 1) {
        // The count is put back after the header, so the comment lines do not use up the size
        // allowed before a split.
        const uint32_t bytes_before = bytes_written;
        char today[16];
        const std::time_t now = std::time(nullptr);
        std::strftime(today, sizeof today, "%Y-%m-%d", std::localtime(&now));
        const std::string prefix = comment_prefix;
        write_line(prefix + today + " - Duvanelle Baseball " + get_version_string().c_str());
        write_line(prefix);
        write_line(prefix + "Dumping data for " + file_name.c_str());
        write_line(prefix + "Game name: " + (current_database ? current_database->league_name.c_str() : ""));
        // Stays empty when there is no world, which leaves the game date line without a date.
        char date[16] = {};
        if (current_database && current_database->world) {
            const CALENDAR_DATE& d = current_database->world->current_date;
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
        }
        write_line(prefix + "Game date: " + date);
        write_line(prefix);
        bytes_written = bytes_before;
    }
    return true;
}

// Writes the closing comments while the file is still open, then closes and frees it. A failed
// close is counted, and end_table and dump() compare that count to judge the table and the run.
// With no file open it only resets the state below.
void DB_DUMP_ENGINE::close_table_file()
{
    if (file) {
        if (settings && settings->get_state(DUMP_SWITCH_COMMENTS) == 1) {
            write_line("");
            write_line(comment_prefix);
            write_line(std::string(comment_prefix) + "Dump completed");
        }
        // A failed write (a full disk) must not pass for a written dump.
        if (!file->close(true)) {
            file_write_failures++;
            add_to_log_file("dump", (std::string("Error: could not write the dump file '") + file_name.c_str() +
                                     "': the file is incomplete")
                                        .c_str(),
                            true);
        }
        delete file;
        file = nullptr;
    }
    bytes_written = 0;
    // Forces the next row to prepare its INSERT again. Tables are recognised by address, and a
    // later table object could lie at the address of an earlier one and be taken for it.
    mysql_insert_table = nullptr;
}

// CSV has no such statement, so it returns true without writing. With the prefix "x_", MySQL gets
// DROP TABLE IF EXISTS `x_teams`; and MS Access gets DROP TABLE [x_teams];.
bool DB_DUMP_ENGINE::write_drop_table(SQLDB_TABLE* table)
{
    if (kind == DUMP_KIND_CSV)
        return true;
    if (!table) {
        error_msgbox("DB_DUMP_ENGINE::write_drop_table - empty table object");
        return false;
    }
    line.assign(kind == DUMP_KIND_MYSQL ? "DROP TABLE IF EXISTS " : "DROP TABLE ");
    line.append(quote_before).append(table_prefix.c_str()).append(table->name).append(quote_after).append(";");
    // The server gets the statement only while a file is open. The line is counted in either case.
    if (file) {
        write_line(line);
        if (write_mysql)
            write_to_mysql(line.c_str());
    }
    lines_written++;
    show_progress();
    return true;
}

// For CSV this writes the heading line, the field names joined by the delimiter. For the SQL kinds
// it builds the whole CREATE TABLE statement on one line, with the key fields gathered into a
// primary key at the end.
bool DB_DUMP_ENGINE::write_create_structure(SQLDB_TABLE* table)
{
    if (!table) {
        error_msgbox("DB_DUMP_ENGINE::write_create_structure - empty table object");
        return false;
    }
    const bool csv = kind == DUMP_KIND_CSV;
    // The delimiter is a single character, put into a terminated string so that it can be appended
    // like the ", " of the SQL kinds.
    const char delimiter[2] = {gs_startup_settings.csv_delimiter, 0};
    line.clear();
    if (!csv) {
        line.assign(kind == DUMP_KIND_MYSQL ? "CREATE TABLE IF NOT EXISTS " : "CREATE TABLE ");
        line.append(quote_before).append(table_prefix.c_str()).append(table->name).append(quote_after).append(" (");
    }
    bool has_key = false;
    for (size_t i = 0; i < table->fields.size(); i++) {
        const SQLDB_FIELD& field = table->fields[i];
        if (i > 0)
            line.append(csv ? delimiter : ", ");
        line.append(quote_before).append(field.name).append(quote_after);
        has_key = has_key || field.key;
        if (csv)
            continue;
        const char* type = column_type_name(field.type, kind == DUMP_KIND_MYSQL);
        if (!type) {
            error_msgbox("DB_DUMP_ENGINE::write_create_structure - unknown field type");
            continue;
        }
        line.append(" ").append(type);
        if (field.type == SQL_FIELD_TEXT)
            line.append(std::to_string(field.size)).append(")");
    }
    if (!csv) {
        if (has_key) {
            line.append(",");
            // MS Access gets a named constraint, its name being the key fields joined by "_". Keys
            // player_id and year give CONSTRAINT [player_id_year] PRIMARY KEY ([player_id],
            // [year]).
            if (kind == DUMP_KIND_ACCESS) {
                line.append(" CONSTRAINT ").append(quote_before);
                bool first = true;
                for (const SQLDB_FIELD& field : table->fields) {
                    if (!field.key)
                        continue;
                    line.append(first ? "" : "_").append(field.name);
                    first = false;
                }
                line.append(quote_after);
            }
            line.append(" PRIMARY KEY (");
            bool first = true;
            for (const SQLDB_FIELD& field : table->fields) {
                if (!field.key)
                    continue;
                line.append(first ? "" : ", ").append(quote_before).append(field.name).append(quote_after);
                first = false;
            }
            line.append(")");
        }
        line.append(");");
    }
    if (file) {
        write_line(line);
        // A CSV heading is no SQL statement, so it is kept from the server.
        if (write_mysql && !csv)
            write_to_mysql(line.c_str());
    }
    lines_written++;
    show_progress();
    return true;
}

// Adds the table's current field values as one row. With extended inserts, rows collect in
// pending_insert and reach the file later, so a call with a null table must follow the last row to
// write the rest. That call returns false when nothing was waiting.
bool DB_DUMP_ENGINE::write_insert(SQLDB_TABLE* table)
{
    if (!table) {
        if (!extended_insert || !file || pending_insert.empty())
            return false;
        pending_insert.append(";");
        write_line(pending_insert);
        pending_insert.clear();
        return true;
    }
    const bool csv = kind == DUMP_KIND_CSV;
    const char delimiter[2] = {gs_startup_settings.csv_delimiter, 0};
    names.clear();
    values.clear();
    for (const SQLDB_FIELD& field : table->fields) {
        if (!names.empty())
            names.append(", ");
        if (!csv && field_names)
            names.append(quote_before).append(field.name).append(quote_after);
        if (!values.empty())
            values.append(csv ? delimiter : ", ");
        // A value starting with '#' marks a missing one. In a numeric field it becomes NULL or 0,
        // because an empty string would be no number there. In a text, date or memo field it is
        // handled like an empty value.
        const bool missing = !field.value.empty() && field.value[0] == '#';
        const bool text_like =
            field.type == SQL_FIELD_TEXT || field.type == SQL_FIELD_DATE || field.type == SQL_FIELD_MEMO;
        if (!field.value.empty() && !missing)
            values.append(field.value);
        else if (missing && !text_like)
            values.append(null_if_empty ? "NULL" : "0");
        else if (null_if_empty)
            values.append("NULL");
        else if (quotes_if_empty)
            values.append("''");
    }
    // Without an open file, for example after the next part could not be opened, rows are only
    // counted.
    if (!file) {
        lines_written++;
        show_progress();
        return true;
    }
    if (csv) {
        write_line(values);
    } else {
        // The server gets each row on its own through a prepared statement, whether or not the
        // file collects rows in extended inserts.
        if (write_mysql)
            write_row_to_mysql(table);
        // A following row joins the waiting statement: after "VALUES (1, 2)" comes ", (3, 4)", and
        // the semicolon is added when the statement is written.
        if (extended_insert && !pending_insert.empty()) {
            pending_insert.append(",");
        } else {
            pending_insert.assign("insert into ");
            pending_insert.append(quote_before).append(table_prefix.c_str()).append(table->name).append(quote_after);
            if (field_names)
                pending_insert.append(" (").append(names).append(")");
            pending_insert.append(" VALUES");
        }
        pending_insert.append(" (").append(values).append(")");
        // The length is tested after the row was added, so a statement can exceed the limit by its
        // last row: with a limit of 1000, one of 990 characters still takes another row. The size
        // test writes the waiting rows out before the file is split, so they land in the old file
        // and not in the next part.
        if (!extended_insert || pending_insert.size() > gs_startup_settings.dump_max_insert_length ||
            (split_files && pending_insert.size() + bytes_written > gs_startup_settings.dump_max_file_size)) {
            pending_insert.append(";");
            write_line(pending_insert);
            pending_insert.clear();
        }
    }
    // Continues the table in a new file: "games.csv" is followed by "games_1.csv" and
    // "games_2.csv", names that is_dump_table_file recognises for deletion. Closing also sets the
    // byte count back to 0, without which every further row would split again. The new part begins
    // directly with rows.
    if (split_files && bytes_written > gs_startup_settings.dump_max_file_size) {
        close_table_file();
        split_part++;
        const std::string next =
            std::string(table_name.c_str()) + "_" + std::to_string(split_part) + dump_kinds[kind].extension;
        if (!open_file(next.c_str()))
            return false;
    }
    lines_written++;
    show_progress();
    return true;
}

// Replaces any earlier connection. The MYSQL_DATABASE object exists even after a failed attempt,
// so callers must test its handle and not just the pointer.
bool DB_DUMP_ENGINE::open_mysql_connection()
{
    delete mysql;
    mysql = new MYSQL_DATABASE;
    mysql->allow_plain_connection = mysql_allow_plain_connection;
    char* end = nullptr;
    const long port = std::strtol(mysql_port.c_str(), &end, 10);
    // A port that is unreadable or outside 1 to 65535 is passed as 0: "3307" gives 3307, "70000"
    // gives 0.
    mysql->open(mysql_host.c_str(), mysql_user.c_str(), mysql_password.c_str(), mysql_database.c_str(),
                port > 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0);
    if (mysql->handle) {
        add_to_log_file("write_to_mysql", "Successfully connected to MySQL database", true);
        return true;
    }
    add_to_log_file("write_to_mysql", "Error, could not connect to MySQL database", true);
    return false;
}

// Logs the first 99 failures one by one, writes a single notice at the hundredth and from then on
// only counts, so that a broken table cannot flood the log. It returns false throughout, which
// lets callers return its result directly.
bool DB_DUMP_ENGINE::count_mysql_failure(const char* statement)
{
    sql_failed++;
    if (sql_failed >= 100) {
        if (sql_failed == 100)
            add_to_log_file("write_to_mysql", "Too many SQL errors. DUVA will not log any further SQL errors.", true);
        return false;
    }
    if (!mysql || !mysql->handle)
        add_to_log_file("write_to_mysql", "Error, no connection to MySQL database", true);
    else if (statement && *statement)
        add_to_log_file("write_to_mysql", (std::string("Error running this query: ") + statement).c_str(), true);
    else
        add_to_log_file("write_to_mysql", "Error: empty SQL string", true);
    return false;
}

// Runs one complete statement and connects on first use. A failed connection sets mysql_failed,
// which nothing in this file clears, so later statements return at once and are not counted as
// further errors.
bool DB_DUMP_ENGINE::write_to_mysql(const char* statement)
{
    if (mysql_failed)
        return false;
    if (!statement || !*statement)
        return count_mysql_failure(statement);
    if (!mysql)
        open_mysql_connection();
    if (!mysql || !mysql->handle) {
        mysql_failed = true;
        return count_mysql_failure(statement);
    }
    MYSQL_RESULT result;
    uint64_t affected = 0;
    if (mysql->run_mysql_query(statement, &result, &affected)) {
        sql_succeeded++;
        return true;
    }
    return count_mysql_failure(statement);
}

// Builds an INSERT with one placeholder per field, such as INSERT INTO `teams` (`id`, `name`)
// VALUES (?, ?). Backticks are written directly because this text goes only to MySQL. The
// connection must already be open. The table is remembered before the result is known, so the
// caller has to forget it on failure.
bool DB_DUMP_ENGINE::prepare_mysql_insert(const SQLDB_TABLE* table)
{
    mysql_insert.assign("INSERT INTO `").append(table_prefix.c_str()).append(table->name).append("` (");
    for (size_t i = 0; i < table->fields.size(); i++)
        mysql_insert.append(i ? ", `" : "`").append(table->fields[i].name).append("`");
    mysql_insert.append(") VALUES (");
    for (size_t i = 0; i < table->fields.size(); i++)
        mysql_insert.append(i ? ", ?" : "?");
    mysql_insert.append(")");
    mysql_insert_table = table;
    return mysql->prepare_insert(mysql_insert.c_str(), static_cast<int32_t>(table->fields.size()));
}

// Sends the current row through the prepared INSERT, connecting on first use and preparing again
// when the table changes. A failure is counted but does not stop the file dump, which has no
// result to test here.
void DB_DUMP_ENGINE::write_row_to_mysql(const SQLDB_TABLE* table)
{
    if (mysql_failed)
        return;
    if (!mysql)
        open_mysql_connection();
    if (!mysql || !mysql->handle) {
        mysql_failed = true;
        count_mysql_failure(nullptr);
        return;
    }
    if (mysql_insert_table != table) {
        if (!prepare_mysql_insert(table)) {
            // Forgetting the table makes the next row try to prepare again instead of executing a
            // statement that was not prepared.
            mysql_insert_table = nullptr;
            count_mysql_failure(mysql_insert.c_str());
            return;
        }
    }
    bound_values.resize(table->fields.size());
    for (size_t i = 0; i < table->fields.size(); i++) {
        const SQLDB_FIELD& field = table->fields[i];
        const bool missing = !field.value.empty() && field.value[0] == '#';
        const bool text_like =
            field.type == SQL_FIELD_TEXT || field.type == SQL_FIELD_DATE || field.type == SQL_FIELD_MEMO;
        // Binds the plain text and not field.value, which is the form pasted into SQL statements.
        // A null pointer stands for NULL. The pointers lead into the table's fields, so these must
        // not change before execute_insert has run.
        const char* value = field.null_value ? nullptr : field.plain.c_str();
        // Follows the rules of write_insert, so that missing numbers become NULL or 0 and empty
        // texts become '' under the same switches. A change to one method needs the same change in
        // the other.
        if (missing && !text_like)
            value = null_if_empty ? nullptr : "0";
        else if ((field.value.empty() || missing) && !null_if_empty && quotes_if_empty)
            value = "";
        bound_values[i] = value;
    }
    if (mysql->execute_insert(bound_values.data()))
        sql_succeeded++;
    else
        count_mysql_failure(mysql_insert.c_str());
}

// Returns whether the run may go on. Once cancelled it stays cancelled until dump() starts again.
bool DB_DUMP_ENGINE::poll_cancel()
{
    if (!keep_going)
        return false;
    // The time stamp is the pump's own, so the progress dialog's pumping
    // counts too.
    pump_messages_when_due();
    if (last_key == VK_ESCAPE) {
        keep_going = false;
        // Takes the key out, so that one press of Escape is not read a second time.
        last_key = -1;
    }
    if (progress_dialog_cancelled())
        keep_going = false;
    return keep_going;
}

void DB_DUMP_ENGINE::show_progress()
{
    // The writers ask after every line; building the text and drawing it
    // that often would cost more than the dump.
    const uint32_t now = get_tick_count();
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 5 it
    // gives 21. The flag lets the first text through whatever the counter holds.
    if (progress_shown && now - progress_tick < DUMP_PROGRESS_TEXT_MS)
        return;
    progress_shown = true;
    progress_tick = now;
    std::string text = progress_label.c_str();
    text += " (lines: " + std::to_string(lines_written);
    if (write_mysql)
        text += ", SQL calls: " + std::to_string(sql_succeeded) + ", SQL errors: " + std::to_string(sql_failed);
    text += ")";
    set_progress_bar_text(text.c_str(), false);
}

// Pairs with end_table. It notes the failure count before opening, then writes DROP ahead of
// CREATE, since the old table has to go before the new one can be made. When it returns false,
// neither statement was written.
bool DB_DUMP_ENGINE::begin_table(SQLDB_TABLE* table)
{
    table_failures_before = file_write_failures;
    if (!open_table_file(table_name_of(table)))
        return false;
    if (drop_table)
        write_drop_table(table);
    if (create_table)
        write_create_structure(table);
    return true;
}

bool DB_DUMP_ENGINE::end_table()
{
    // Must come before the close, because rows still waiting from extended inserts would otherwise
    // miss their file.
    write_insert(nullptr);
    close_table_file();
    // Compares with the count taken in begin_table, so a failed close of an earlier part of a
    // split table fails the table as well.
    return file_write_failures == table_failures_before;
}

// Needs an open game with a world and at least one league, and loaded settings; otherwise it
// returns false before any file is opened.
bool DB_DUMP_ENGINE::dump()
{
    empty_stats_records = 0;
    bytes_written = 0;
    if (!current_database || !current_database->is_open || !current_database->world ||
        current_database->world->leagues.count == 0)
        return false;
    if (!settings) {
        error_msgbox("DB_DUMP_ENGINE::dump - Could not load settings profile");
        return false;
    }
    // Rows left waiting by an earlier run must not be written into this run's first table.
    pending_insert.clear();
    keep_going = true;
    // A key pressed before the run does not cancel it.
    last_key = -1;
    read_statement_switches();
    int32_t total = 0;
    for (int32_t id = 0; id <= 80; id++)
        total += settings->get_state(id) != 0 ? 1 : 0;
    open_progress_bar_dialog("Please wait... (Hit ESC to cancel)", "Generating Database Dump...", total, false);
    int32_t n = 0;
    int32_t tables_failed = 0;
    // The counter is not set back for a run, so the result compares it with its value at the
    // start.
    const int32_t failures_before = file_write_failures;
    for (const TABLE_SWITCH& entry : table_switches) {
        // Asked before each table. After a cancel the loop passes over the remaining entries, and
        // the closing steps and log lines below still run.
        poll_cancel();
        if (!keep_going || settings->get_state(entry.id) != 1)
            continue;
        step_progress_bar();
        n++;
        progress_label.set((std::to_string(n) + "/" + std::to_string(total) + entry.label).c_str());
        show_progress();
        if (!dump_entry(entry.id))
            tables_failed++;
    }
    close_progress_bar_dialog();
    close_table_file();
    add_to_log_file("dump", ("empty stats records: " + std::to_string(empty_stats_records)).c_str(), true);
    add_to_log_file("dump", ("Data export completed. Lines written: " + std::to_string(lines_written)).c_str(), true);
    if (write_mysql) {
        add_to_log_file("write_to_mysql", ("Successful SQL queries: " + std::to_string(sql_succeeded)).c_str(), true);
        add_to_log_file("write_to_mysql", ("SQL queries failed: " + std::to_string(sql_failed)).c_str(), true);
    }
    // A table that could not be written fails the run, and so does a file
    // whose last writes were lost when it was closed: it is never reported
    // as a complete export. A cancel is the user's choice, not a failure:
    // the tables written before it are whole.
    return tables_failed == 0 && file_write_failures == failures_before;
}
