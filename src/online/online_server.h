#pragma once
// The server-mode object: the program runs headless as a worker of an
// online-league service. It registers itself in the service's `servers`
// table, polls `worlds` for leagues that want work, locks each, brings its
// league files up to date, simulates its days, writes its reports, exports
// it into the league's own MySQL database, saves it, releases the lock and
// leaves a results e-mail in `emails`.
//
// Every row of `worlds` is outside input: the league folder name must be
// one plain name, the reports path must lie inside the configured reports
// root, the league files address must be http or https, and no password is
// ever logged or mailed. Texts reach the database only as bound parameters;
// only numbers are formatted into statements.

#include <cstdint>
#include <string>

#include "platform/kelm_string.h"

class DATABASE;
class MYSQL_DATABASE;
struct MYSQL_RESULT;

constexpr int32_t ONLINE_SERVER_MINIMUM_WAIT = 10;
constexpr int32_t ONLINE_SERVER_DEFAULT_WAIT = 30;
constexpr int32_t ONLINE_SERVER_FONT_COUNT = 10;
// The update is given up after this many failed attempts.
constexpr int32_t ONLINE_SERVER_UPDATE_TRIES = 5;
// The app.cfg key naming the folder every world's reports path must lie in.
constexpr const char* ONLINE_REPORTS_ROOT_KEY = "online_reports_root";

// Job status values of the four steps in `worlds`.
enum : int32_t {
    JOB_STATUS_NONE = 0,
    JOB_STATUS_REQUESTED = 1,
    JOB_STATUS_RUNNING = 2,
    JOB_STATUS_DONE = 3,
    JOB_STATUS_FAILED = 4,
};

// One row of the job query, its 19 columns in their order.
struct SERVER_JOB_ROW {
    int32_t world_id = 0;
    std::string gamename;
    std::string reports_path;
    int32_t sim_status = 0;
    int32_t reports_status = 0;
    int32_t sim_number_of_days = 0;
    int32_t sim_rel_players_on_dfa = 0;
    int32_t sim_rel_players_on_dfa_days = 0;
    std::string leaguefilesurl;
    int32_t update_activated = 0;
    int32_t update_status = 0;
    int32_t update_attempts = 0;
    int32_t trace_mode = 0;
    int32_t dump_status = 0;
    std::string dbhost;
    int32_t dbport = 0;
    std::string dbname;
    std::string dbuser;
    std::string dbpwd;
};

// How an export run went, as the dump engine tells it afterwards.
struct SERVER_EXPORT_RESULT {
    bool ran = false;  // false: the engine's run itself reported failure
    bool connection_failed = false;
    int32_t succeeded = 0;
    int32_t failed = 0;
};

// The statements of the server's tables; only numbers go into them.
std::string server_select_statement(int32_t server_id);
std::string server_stamp_start_statement(int32_t server_id);
std::string server_insert_statement(int32_t server_id);
std::string server_close_check_statement(int32_t server_id);
std::string server_job_query_statement();
std::string world_lock_statement(int32_t server_id, int32_t world_id);
// step: "update", "sim", "reports" or "dump".
std::string world_step_start_statement(const char* step, int32_t world_id);
// The end of the sim, reports and dump steps; done_column ("sim_done", ...)
// is stamped on success.
std::string world_step_end_statement(const char* step, int32_t status, const char* done_column, bool success,
                                     int32_t world_id);
std::string world_update_end_statement(int32_t status, int32_t attempts, int32_t world_id);
std::string world_release_statement(int32_t world_id);
std::string world_files_statement(int32_t world_id);
std::string server_close_statement(int32_t server_id);
// The results e-mail with its two texts as bound parameters.
constexpr const char* RESULTS_EMAIL_STATEMENT =
    "INSERT INTO emails(emailid, recipienttype, recipientid, subject, msg, sent, status) "
    "VALUES(NULL, 2, ?, ?, ?, NULL, 0);";

// The text as the inside of a PHP single-quoted string.
std::string php_single_quoted(const std::string& text);
// The dbconfig.php the report site reads the world's database login from.
std::string make_dbconfig_php(const SERVER_JOB_ROW& row, const std::string& table_prefix);
// Whether the name can be a league folder name: not empty, not "." or
// "..", without a path separator or a drive colon.
bool is_plain_league_name(const std::string& name);
// Whether the path is absolute, has no "." or ".." part and lies inside the
// root (itself absolute, without a trailing "/").
bool is_path_inside_root(const std::string& path, const std::string& root);
// Whether the address is an http or https address.
bool is_web_address(const std::string& address);

class ONLINE_SERVER {
public:
    ONLINE_SERVER() = default;
    virtual ~ONLINE_SERVER();
    ONLINE_SERVER(const ONLINE_SERVER&) = delete;
    ONLINE_SERVER& operator=(const ONLINE_SERVER&) = delete;

    // Loads the fonts, opens the service's database and registers the
    // server in `servers`. `database` exists afterwards also when the
    // connection failed.
    virtual bool start(const char* host, int32_t port, const char* user_name, const char* password,
                       const char* database_name);
    // One poll over the worlds that want work; false only when the job query
    // fails.
    virtual bool poll_worlds();
    // False when the server must quit (its close flag is set or the query
    // fails).
    virtual bool check_commands();

    // The interface's world file list for a league file update: the chain
    // of versions from the newest down to the first full archive or to the
    // one after the local version. Always true.
    bool read_world_files(int32_t world_id, int32_t local_version);
    // The two folder steps around the unpacking of a league archive.
    bool clear_league_html();
    bool publish_league_html();
    bool add_results_email(int32_t world_id, const char* subject, const char* message);

    // ---- The job steps and the database, overridable so that a test can
    // script their answers.
    // Runs one statement; matched receives the rows an UPDATE matched.
    virtual bool run_statement(const std::string& statement, MYSQL_RESULT* result, uint64_t* matched);
    virtual bool insert_email(int32_t world_id, const char* subject, const char* message);
    // The database's last error text.
    virtual std::string error_text() const;
    virtual bool update_league_files();
    virtual bool load_league();
    virtual bool simulate_days(int32_t days, bool release_dfa_players, int32_t dfa_day);
    virtual bool create_reports();
    virtual SERVER_EXPORT_RESULT run_export(const SERVER_JOB_ROW& row, const std::string& table_prefix);
    virtual bool save_league();
    // Copies the trace file into the reports path's debug folder.
    virtual bool copy_trace_file();
    // The server's log line (log_online_server).
    virtual void log(const char* text);
    // Writes the file into the current reports path; false when it failed.
    virtual bool write_report_file(const char* name, const std::string& content, uint32_t mode);

    int32_t server_id = 0;
    // Seconds between database checks; "wait_time=" may set it, never
    // below ONLINE_SERVER_MINIMUM_WAIT.
    int32_t wait_time = ONLINE_SERVER_DEFAULT_WAIT;
    // The connection to the service's database; null until start.
    MYSQL_DATABASE* database = nullptr;
    KELM_STRING reports_path;
    // The report fonts (server_fonts.h): 10 once start loaded them.
    int32_t font_count = 0;
    KELM_STRING host;
    KELM_STRING database_name;
    KELM_STRING user_name;
    KELM_STRING password;
    int32_t port = 0;
    KELM_STRING league_folder_name;
    KELM_STRING league_files_address;
    int32_t current_world_id = 0;
    // Every reports path must lie inside this folder; empty refuses every
    // reports path.
    std::string reports_root;
    // The league of the last job, kept until the next job closes it.
    DATABASE* league = nullptr;

protected:
    // The job of one locked world.
    void run_job(const SERVER_JOB_ROW& row);
    bool run_update_step(SERVER_JOB_ROW* row);
    void run_simulation_step(const SERVER_JOB_ROW& row);
    void run_reports_step(const SERVER_JOB_ROW& row);
    void run_export_step(const SERVER_JOB_ROW& row);
    void run_save_step();
    void close_league();
    void end_step(const char* step, int32_t status, const char* done_column, int32_t world_id);
    void append(const std::string& text) { job_message += text; }
    bool league_folder_exists() const;

    std::string job_message;
    bool send_email = true;
    bool steps_succeeded = true;

private:
    bool read_job_row(const MYSQL_RESULT& result, int32_t row, SERVER_JOB_ROW* job) const;
    bool lock_world(int32_t world_id);
    void release_world(int32_t world_id);
    void switch_trace(bool on);
    void copy_trace_into_reports();
    bool select_reports_path(const std::string& path);
};

// The server's one object while the program runs in server mode.
extern ONLINE_SERVER* gs_online_server;

// "date time text" to the console; in trace mode also to the trace channel
// (or, before it exists, the start-up log). A null text writes nothing.
void log_online_server(const char* text);
