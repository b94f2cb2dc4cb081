#pragma once
// The database dump: writes the open game's tables as SQL for MS Access, SQL
// for MySQL or CSV, one file per table in the kind's sub-folder of the
// caller's folder, chosen and shaped by a settings profile (an OPTION_LIST
// of switches in the league's settings folder). With its MySQL flag every
// statement also goes to a MySQL server: DROP and CREATE as text (they hold
// only our names and the checked prefix), rows through one prepared INSERT
// per table with their values bound.
//
// One engine serves one dump; the kind, the replace-accents flag and the
// limits are process-wide, so one engine runs at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/folder.h"
#include "platform/kelm_string.h"

class MYSQL_DATABASE;
class OPTION_LIST;
class SQLDB_TABLE;
class TEXT_FILE;

// The progress text is rebuilt at most this often.
constexpr uint32_t DUMP_PROGRESS_TEXT_MS = 800;

// Switch ids of the dump's settings profile that the writers read.
enum : int32_t {
    DUMP_SWITCH_REPLACE_ACCENTS = 0,
    DUMP_SWITCH_DROP = 64,
    DUMP_SWITCH_CREATE = 65,
    DUMP_SWITCH_FIELD_NAMES = 66,
    DUMP_SWITCH_QUOTES_IF_EMPTY = 67,
    DUMP_SWITCH_NULL_IF_EMPTY = 68,
    DUMP_SWITCH_EXTENDED_INSERT = 69,
    DUMP_SWITCH_COMMENTS = 70,
    DUMP_SWITCH_SPLIT = 75,
    DUMP_SWITCH_CITIES_IN_USE = 1,
    DUMP_SWITCH_NATIONS_IN_USE = 2,
    DUMP_SWITCH_AGENCY_RATINGS = 72,
    DUMP_SWITCH_TRUE_RATINGS = 73,
    DUMP_SWITCH_MESSAGE_BODY = 79,
};

class DB_DUMP_ENGINE {
public:
    // kind 0 MS Access, 1 MySQL, 2 CSV. Moves into the kind's sub-folder of
    // the folder (creating it) and there deletes the previous dump's files
    // of this kind; loads <settings_name>.cfg from the game's settings
    // folder, writing it with the kind's defaults when missing.
    DB_DUMP_ENGINE(int32_t kind, const FOLDER* folder, bool write_to_mysql_flag, const char* settings_name);
    ~DB_DUMP_ENGINE();
    DB_DUMP_ENGINE(const DB_DUMP_ENGINE&) = delete;
    DB_DUMP_ENGINE& operator=(const DB_DUMP_ENGINE&) = delete;

    // Adds the dump's switch set for the kind: present switches keep their
    // states, missing ones get the kind's defaults.
    static void show_options(OPTION_LIST* list, int32_t kind);
    // Writes <name>.cfg in the game's settings folder with the kind's
    // defaults; false when it cannot be written.
    static bool write_default_profile(int32_t kind, const char* settings_name);

    // Runs the dump: every table whose switch is on, behind the progress
    // dialog, ESC cancelling between tables. False when nothing could be
    // done (no open game, no league, no settings profile) or when a table
    // could not be written whole; true otherwise, also after a cancel.
    bool dump();
    // The continue flag after keeping the window alive (a pump at most
    // every 300 ms) and looking for ESC, which clears it.
    bool poll_cancel();
    // The progress label with the lines written (and the SQL counts when
    // writing to MySQL) as the progress dialog's text, at most every 800 ms;
    // the first call always shows it.
    void show_progress();

    // Copies the profile's statement switches into the engine (the run does
    // it first; tests and single-table callers may call it themselves).
    void read_statement_switches();

    // The writers of one table, in this order: open, DROP and CREATE as the
    // switches ask, one write_insert per row, write_insert(nullptr) to end
    // the table, close.
    bool open_table_file(const char* table_name);
    bool write_drop_table(SQLDB_TABLE* table);
    bool write_create_structure(SQLDB_TABLE* table);
    bool write_insert(SQLDB_TABLE* table);
    void close_table_file();
    // The whole procedure for a table whose rows a callback sets: row(i)
    // fills row i and returns false after the last. False too when a file of
    // the table could not be written: an incomplete file is no dump.
    template <class ROWS>
    bool dump_table(SQLDB_TABLE* table, ROWS&& row)
    {
        if (!begin_table(table))
            return false;
        for (int32_t i = 0; row(i); i++)
            write_insert(table);
        return end_table();
    }
    // The two ends of dump_table for a driver that walks its rows itself:
    // open, DROP and CREATE as the switches ask; then the last extended
    // insert and the close, false when a write of the table failed.
    bool begin_table(SQLDB_TABLE* table);
    bool end_table();

    // The drivers of the tables (db_dump_tables.cpp). Each names its table,
    // has the record class lay down the columns, and writes one row per
    // record as its table wants; false when its file could not be written
    // or the table type is unknown (an error box).
    bool dump_players(int32_t table_type);
    bool dump_statistics(int32_t switch_id);
    bool dump_coaches();
    bool dump_parks();
    bool dump_games(int32_t table_type);
    bool dump_teams(int32_t table_type);
    bool dump_team_history(int32_t table_type);
    bool dump_human_managers(int32_t table_type);
    bool dump_leagues(int32_t table_type);
    bool dump_league_events();
    bool dump_messages();
    bool dump_trade_history();
    bool dump_nations();
    bool dump_cities();
    bool dump_sub_leagues();
    bool dump_divisions();
    bool dump_team_relations();
    bool dump_league_playoff_fixtures();
    bool dump_league_playoffs();
    bool dump_league_history();
    bool dump_league_history_all_star();
    bool dump_game_logs();
    bool dump_projected_starting_pitchers();

    // Sends one statement to the server (opening the connection first);
    // counts and logs failures, the hundredth once and later ones silently.
    bool write_to_mysql(const char* statement);
    bool open_mysql_connection();

    // MySQL connection texts, filled by the caller before the dump.
    KELM_STRING mysql_host;
    KELM_STRING mysql_port;
    KELM_STRING mysql_database;
    KELM_STRING mysql_user;
    KELM_STRING mysql_password;
    // A host that is not local gets TLS unless this is set.
    bool mysql_allow_plain_connection = false;

    int32_t lines_written = 0;
    int32_t sql_failed = 0;
    int32_t sql_succeeded = 0;
    bool mysql_failed = false;
    // Writes to a file that failed, counted per table file.
    int32_t file_write_failures = 0;
    KELM_STRING table_prefix;
    FOLDER output_folder;
    KELM_STRING file_name;
    KELM_STRING table_name;
    TEXT_FILE* file = nullptr;
    KELM_STRING progress_label;
    const char* quote_before = "[";
    const char* quote_after = "]";
    OPTION_LIST* settings = nullptr;
    const char* comment_prefix = "# ";
    bool keep_going = true;
    bool field_names = false;
    bool drop_table = false;
    bool create_table = true;
    bool quotes_if_empty = true;
    bool null_if_empty = false;
    bool extended_insert = false;
    bool split_files = false;
    MYSQL_DATABASE* mysql = nullptr;
    bool write_mysql = false;
    int32_t empty_stats_records = 0;
    uint32_t bytes_written = 0;
    int32_t split_part = 0;
    // When show_progress last set the text.
    uint32_t progress_tick = 0;
    bool progress_shown = false;

private:
    // The dumper of one table switch.
    bool dump_entry(int32_t switch_id);
    static const char* table_name_of(const SQLDB_TABLE* table);
    bool open_file(const char* name);
    bool write_line(const std::string& text);
    void delete_previous_dump(const char* extension);
    bool prepare_mysql_insert(const SQLDB_TABLE* table);
    void write_row_to_mysql(const SQLDB_TABLE* table);
    bool count_mysql_failure(const char* statement);

    bool switch_on(int32_t switch_id) const;
    bool dump_player_lines(SQLDB_TABLE* table, int32_t switch_id);
    bool dump_league_history_lines(SQLDB_TABLE* table, int32_t switch_id);

    int32_t kind = 0;
    int32_t table_failures_before = 0;
    std::string line;
    std::string names;
    std::string values;
    std::string pending_insert;
    std::string mysql_insert;
    std::string utf8_line;
    const SQLDB_TABLE* mysql_insert_table = nullptr;
    std::vector<const char*> bound_values;
};

// The table-name prefix a profile may give: letters, digits and "_", at most
// 32; anything else gives an empty prefix (the caller logs it).
bool is_valid_dump_prefix(const char* prefix);
