// The server's life and its polls: registration in `servers`, the job query
// over `worlds`, the lock around each job, the trace copy and the results
// e-mail. The job steps themselves are in online_server_job.cpp.

#include "online/online_server.h"

#include <cstdlib>
#include <cstring>

#include "model/database/database.h"
#include "model/exchange/mysql_database.h"
#include "online/online_league_interface.h"
#include "online/server_fonts.h"
#include "platform/date_texts.h"
#include "platform/debug_stream.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"

// Does not own the object: nothing here deletes through it, and the destructor sets it back to
// null when its own object is the one registered.
ONLINE_SERVER* gs_online_server = nullptr;

namespace {

// Must equal the length of the select list in server_job_query_statement, since read_job_row
// refuses a narrower result and reads the cells by position.
constexpr int32_t JOB_COLUMNS = 19;
// The trace channel's output setting while a job traces, and off.
constexpr uint16_t TRACE_CHANNEL_ON = 12;

std::string number(int64_t value)
{
    return std::to_string(value);
}

// A cell as a decimal integer; NULL, empty or non-numeric reads as 0.
int32_t cell_int(const MYSQL_RESULT& result, int32_t row, int32_t column)
{
    const char* text = result.cell(row, column);
    if (!text || !*text)
        return 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    // Leading digits are enough, so "12abc" reads as 12. A value beyond 32 bits, such as
    // "3000000000", becomes 0 instead of wrapping to a negative number.
    if (end == text || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return int32_t(value);
}

// The text is copied, so it outlives the result. NULL and an empty cell look the same to the
// caller.
std::string cell_text(const MYSQL_RESULT& result, int32_t row, int32_t column)
{
    const char* text = result.cell(row, column);
    return text ? text : "";
}

}  // namespace

// ---- The statements.

std::string server_select_statement(int32_t server_id)
{
    return "SELECT serverid FROM servers WHERE serverid=" + number(server_id);
}

std::string server_stamp_start_statement(int32_t server_id)
{
    return "UPDATE servers SET started=NOW() WHERE serverid=" + number(server_id) + " LIMIT 1;";
}

std::string server_insert_statement(int32_t server_id)
{
    return "INSERT INTO servers(serverid, started) VALUES(" + number(server_id) + ", NOW());";
}

std::string server_close_check_statement(int32_t server_id)
{
    return "SELECT serverid FROM servers WHERE serverid=" + number(server_id) + " AND close_server=1;";
}

// Picks active, unlocked worlds with at least one activated step at status 1 or 2. Because 2
// (running) counts too, a step that was started but never ended is found again once the lock is 0.
// The column order is the one read_job_row relies on.
std::string server_job_query_statement()
{
    return std::string("SELECT worldid, gamename, reports_path, sim_status, reports_status, sim_number_of_days, "
                       "sim_rel_players_on_dfa,") +
           " sim_rel_players_on_dfa_days, leaguefilesurl, update_activated, update_status, update_attempts, "
           "trace_mode, dump_status," +
           " dbhost, dbport, dbname, dbuser, dbpwd" + " FROM worlds WHERE active=1 AND locked_by_server=0 AND major=" +
           "14" + " AND ((update_activated=1 AND update_status>0 AND update_status<3) OR " +
           "(sim_activated=1 AND sim_status>0 AND sim_status<3) OR " +
           "(reports_activated=1 AND reports_status>0 AND reports_status<3)) ORDER BY sim_request, reports_request;";
}

// Test and lock are one statement: of two servers that read the same job row, only the first still
// finds locked_by_server=0, and the second matches no row. A separate select before the update
// would let both through.
std::string world_lock_statement(int32_t server_id, int32_t world_id)
{
    return "UPDATE worlds SET locked_by_server=" + number(server_id) + " WHERE worldid=" + number(world_id) +
           " AND locked_by_server=0 LIMIT 1;";
}

// The step name becomes part of a column name, so it must be one of the fixed words and never text
// from a row: "sim" writes sim_status=2.
std::string world_step_start_statement(const char* step, int32_t world_id)
{
    return std::string("UPDATE worlds SET ") + step + "_status=2 WHERE worldid=" + number(world_id) + " LIMIT 1;";
}

// With "sim", status 3, "sim_done", success and world 7 this gives "UPDATE worlds SET
// sim_status=3, sim_done=NOW() WHERE worldid=7 LIMIT 1;". Without success the done column keeps
// its former time.
std::string world_step_end_statement(const char* step, int32_t status, const char* done_column, bool success,
                                     int32_t world_id)
{
    std::string text = std::string("UPDATE worlds SET ") + step + "_status=" + number(status);
    if (success)
        text += std::string(", ") + done_column + "=NOW()";
    return text + " WHERE worldid=" + number(world_id) + " LIMIT 1;";
}

// The attempts are stored as given, not counted up here, so the caller passes the new total.
// Keeping it in the row lets the count last from one poll to the next.
std::string world_update_end_statement(int32_t status, int32_t attempts, int32_t world_id)
{
    return "UPDATE worlds SET update_status=" + number(status) + ", update_attempts=" + number(attempts) +
           " WHERE worldid=" + number(world_id) + " LIMIT 1;";
}

std::string world_release_statement(int32_t world_id)
{
    return "UPDATE worlds SET locked_by_server=0 WHERE worldid=" + number(world_id) + " LIMIT 1;";
}

// Newest version first, because read_world_files walks down from there and stops early. It also
// reads these six columns by position.
std::string world_files_statement(int32_t world_id)
{
    return "SELECT f.worldfileid, f.patchfile, f.filename, f.filesize, f.crc32, f.version FROM worldfiles AS f "
           "WHERE f.worldid=" +
           number(world_id) + " ORDER BY f.version DESC";
}

// Takes back close_server as well; left at 1, it would make the next server started with this id
// quit at its first check_commands.
std::string server_close_statement(int32_t server_id)
{
    return "UPDATE servers SET closed=NOW(), close_server=0 WHERE serverid=" + number(server_id) + " LIMIT 1;";
}

// ---- Checks of what the rows say.

bool is_plain_league_name(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    // A std::string may hold a zero character, at which a C-string call would stop and so use a
    // shorter name than the one checked here.
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

// First refuses relative paths and paths with dot parts or doubled slashes, then compares the text
// with the root. An empty root refuses every path.
bool is_path_inside_root(const std::string& path, const std::string& root)
{
    if (root.empty() || root[0] != '/' || path.empty() || path[0] != '/')
        return false;
    // Every part plain: no ".", "..", or empty part a later "/" could hide.
    size_t start = 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        // An empty part is allowed only at the very end, which is a trailing slash: "/a/b/" passes
        // and "/a//b" does not.
        if (part == "." || part == ".." || (part.empty() && end != path.size()))
            return false;
        start = end + 1;
    }
    // Trailing slashes are cut from the root so that the comparison below can look for the
    // separator itself. A root of "/" is kept and contains every path that got this far.
    std::string base = root;
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base == "/")
        return true;
    // The prefix alone is not enough: with root "/srv/reports" the path "/srv/reports2/x" also
    // begins with it, but the next character is "2" and not "/". The root itself counts as inside.
    return path.compare(0, base.size(), base) == 0 && (path.size() == base.size() || path[base.size()] == '/');
}

bool is_web_address(const std::string& address)
{
    const auto begins = [&](const char* scheme) {
        const size_t n = std::strlen(scheme);
        return address.size() > n && strncasecmp(address.c_str(), scheme, n) == 0;
    };
    return begins("http://") || begins("https://");
}

// ---- Logging.

void log_online_server(const char* text)
{
    if (!text)
        return;
    const KELM_STRING now = get_current_date_string(15);
    write_to_console((std::string(now.c_str()) + " " + text + "\n").c_str());
    if (!gs_trace_mode)
        return;
    if (gs_trace_stream)
        add_to_log_file("online_server", text, true);
    else
        gs_startup_log.append((std::string(now.c_str()) + " online_server: " + text + "\n").c_str());
}

void ONLINE_SERVER::log(const char* text)
{
    log_online_server(text);
}

// ---- The database.

bool ONLINE_SERVER::run_statement(const std::string& statement, MYSQL_RESULT* result, uint64_t* matched)
{
    // Zeroed before anything can fail, so a missing database or a failed statement leaves no old
    // count for the caller to read as a match.
    if (matched)
        *matched = 0;
    return database && database->run_mysql_query(statement.c_str(), result, matched);
}

bool ONLINE_SERVER::insert_email(int32_t world_id, const char* subject, const char* message)
{
    if (!database || !database->prepare_insert(RESULTS_EMAIL_STATEMENT, 3))
        return false;
    // The array below holds only pointers, so this string has to live until execute_insert is
    // done. The values follow the order of the question marks: recipient, subject, message.
    const std::string id = number(world_id);
    const char* values[] = {id.c_str(), subject, message};
    // The mail's texts are ASCII and the league's name as the server's
    // table gave it, in UTF-8: converted again, an accent would come out
    // as two characters.
    const bool written = database->execute_insert(values, INSERT_TEXTS_UTF8);
    // Closes the prepared statement whether or not the insert worked.
    database->close_insert();
    return written;
}

std::string ONLINE_SERVER::error_text() const
{
    return database ? database->error_text() : "";
}

// ---- The server's life.

ONLINE_SERVER::~ONLINE_SERVER()
{
    // The closing time is written first, while the connection is still open. Calls made in a
    // destructor reach this class's own run_statement and log, not the overrides of a derived
    // class.
    if (database) {
        uint64_t matched = 0;
        if (run_statement(server_close_statement(server_id), nullptr, &matched))
            log("Server closed, time logged in servers table.");
        else
            log("Error: could not write closed time to servers table.");
        database->close();
        delete database;
        database = nullptr;
    }
    close_league();
    if (font_count > 0)
        free_server_fonts();
    font_count = 0;
    if (gs_online_server == this)
        gs_online_server = nullptr;
}

bool ONLINE_SERVER::start(const char* new_host, int32_t new_port, const char* new_user_name,
                          const char* new_password, const char* new_database_name)
{
    load_server_fonts();
    font_count = SERVER_FONT_COUNT;
    host.set(new_host ? new_host : "");
    port = new_port;
    user_name.set(new_user_name ? new_user_name : "");
    password.set(new_password ? new_password : "");
    database_name.set(new_database_name ? new_database_name : "");
    if (!database) {
        database = new (std::nothrow) MYSQL_DATABASE;
        if (!database) {
            log("Error: could not create database object.");
            return false;
        }
        // Made once: a second start keeps the existing object and connection. A port outside 1 to
        // 65535 is passed as 0, so that the cast cannot turn 65537 into 1.
        database->open(host.c_str(), user_name.c_str(), password.c_str(), database_name.c_str(),
                       uint16_t(port > 0 && port <= 65535 ? port : 0));
    }
    MYSQL_RESULT rows;
    if (!run_statement(server_select_statement(server_id), &rows, nullptr)) {
        log("Error: could not read from server table.");
        return false;
    }
    if (rows.row_count > 1) {
        log("Invalid number of servers for this server id in servers table.");
        return false;
    }
    // No row yet means a new server id, which is inserted; one row gets a new start time. More
    // than one was refused above.
    const std::string write =
        rows.row_count == 1 ? server_stamp_start_statement(server_id) : server_insert_statement(server_id);
    if (!run_statement(write, nullptr, nullptr)) {
        log("Error: could not write start time to servers table.");
        return false;
    }
    log("Server started, start time logged in servers table.");
    return true;
}

bool ONLINE_SERVER::check_commands()
{
    MYSQL_RESULT rows;
    // Both a failed query and a set flag return false. Only the second sets close_requested, which
    // tells a requested close from an error.
    if (!run_statement(server_close_check_statement(server_id), &rows, nullptr)) {
        log("Error: check_commands() failed. Did you properly set the server_id on the command line?");
        log(error_text().c_str());
        return false;
    }
    if (rows.row_count > 0) {
        log("Found close_server flag in servers table.");
        close_requested = true;
        return false;
    }
    return true;
}

bool ONLINE_SERVER::read_job_row(const MYSQL_RESULT& result, int32_t row, SERVER_JOB_ROW* job) const
{
    // A narrower result is refused before any cell is read, and the job row keeps its defaults.
    if (result.column_count < JOB_COLUMNS)
        return false;
    job->world_id = cell_int(result, row, 0);
    job->gamename = cell_text(result, row, 1);
    job->reports_path = cell_text(result, row, 2);
    job->sim_status = cell_int(result, row, 3);
    job->reports_status = cell_int(result, row, 4);
    job->sim_number_of_days = cell_int(result, row, 5);
    job->sim_rel_players_on_dfa = cell_int(result, row, 6);
    job->sim_rel_players_on_dfa_days = cell_int(result, row, 7);
    job->leaguefilesurl = cell_text(result, row, 8);
    job->update_activated = cell_int(result, row, 9);
    job->update_status = cell_int(result, row, 10);
    job->update_attempts = cell_int(result, row, 11);
    job->trace_mode = cell_int(result, row, 12);
    job->dump_status = cell_int(result, row, 13);
    job->dbhost = cell_text(result, row, 14);
    job->dbport = cell_int(result, row, 15);
    job->dbname = cell_text(result, row, 16);
    job->dbuser = cell_text(result, row, 17);
    job->dbpwd = cell_text(result, row, 18);
    return true;
}

bool ONLINE_SERVER::lock_world(int32_t world_id)
{
    // The statement can succeed without matching a row, which means another server holds the lock,
    // so the count decides and not the return value alone.
    uint64_t matched = 0;
    return run_statement(world_lock_statement(server_id, world_id), nullptr, &matched) && matched == 1;
}

// The statement does not check who holds the lock, so call this only after lock_world succeeded
// for the same world.
void ONLINE_SERVER::release_world(int32_t world_id)
{
    uint64_t matched = 0;
    if (!run_statement(world_release_statement(world_id), nullptr, &matched))
        return;
    if (matched == 1)
        log("Successfully released locking in worlds table.");
    else
        log(("Error: could not release locking in worlds table - " + error_text()).c_str());
}

void ONLINE_SERVER::switch_trace(bool on)
{
    gs_trace_mode = on;
    if (gs_trace_stream)
        gs_trace_stream->flags = on ? TRACE_CHANNEL_ON : 0;
}

bool ONLINE_SERVER::poll_worlds()
{
    log("Running query, looking for jobs...");
    MYSQL_RESULT rows;
    if (!run_statement(server_job_query_statement(), &rows, nullptr)) {
        log(("Error: query failed - " + error_text()).c_str());
        return false;
    }
    // Remembered once for all rows: tracing that was on before the poll stays on, and only tracing
    // switched on for one job is switched off after it.
    const bool traced_before = gs_trace_mode;
    for (int32_t r = 0; r < rows.row_count; ++r) {
        SERVER_JOB_ROW row;
        if (!read_job_row(rows, r, &row))
            break;
        // A world with a failed update can still match the query through its sim or reports
        // status. It is passed over here, so update_status 4 with sim_status 1 runs nothing.
        if (row.world_id <= 0 || (row.update_activated == 1 && row.update_status > JOB_STATUS_DONE))
            continue;
        // Reset for each row; otherwise the mail would carry the text of the job before.
        job_message.clear();
        send_email = true;
        const bool trace_switched = row.trace_mode != 0 && !traced_before;
        if (trace_switched)
            switch_trace(true);
        log(("Found a job: world ID " + number(row.world_id)).c_str());
        // Losing the lock is normal when several servers poll. The trace must be switched back
        // here too, as the continue skips the code at the end of the loop.
        if (!lock_world(row.world_id)) {
            if (trace_switched)
                switch_trace(false);
            continue;
        }
        log("Successfully locked the world record.");
        close_league();
        current_world_id = row.world_id;
        run_job(row);
        // The release comes before the trace copy, so its log line is written while tracing is
        // still on. The copy in turn precedes the mail, because it appends its outcome to
        // job_message.
        release_world(row.world_id);
        if (gs_trace_mode)
            copy_trace_into_reports();
        if (trace_switched)
            switch_trace(false);
        // send_email starts as true for each row, so a mail goes out unless something during the
        // job turns it off.
        if (send_email) {
            const std::string subject =
                std::string("Message from your SKARVET league '") + league_folder_name.c_str() + "'";
            add_results_email(row.world_id, subject.c_str(), job_message.c_str());
        }
        current_world_id = 0;
    }
    return true;
}

void ONLINE_SERVER::copy_trace_into_reports()
{
    // With no reports path there is nowhere to copy to, and the mail says nothing about the trace.
    if (reports_path.is_empty())
        return;
    if (copy_trace_file())
        append("Successfully copied the duva_trace.xt file into your leagues debug folder.\n");
    else
        append("Could not copy the duva_trace.xt file into your leagues debug folder.\n");
}

bool ONLINE_SERVER::copy_trace_file()
{
    // The conditions run left to right and stop at the first failure, so the source folder is not
    // looked up when the target cannot be entered.
    FOLDER target, source;
    // The channel writes into $USERPREFS/debug: the copy reads it there.
    if (!target.set_path_if_exists(reports_path.c_str()) || !target.enter_sub_folder("debug", true) ||
        !source.set_to_macro("$USERPREFS", false, nullptr, true) || !source.enter_sub_folder("debug"))
        return false;
    // The source name carries the server id, which keeps servers sharing one preferences folder
    // apart: server 3 reads duva_trace_3.txt. The copy drops the number.
    const std::string name = "duva_trace_" + number(server_id) + ".txt";
    return source.file_exists(name.c_str()) && source.copy_file(name.c_str(), &target, "duva_trace.txt");
}

bool ONLINE_SERVER::add_results_email(int32_t world_id, const char* subject, const char* message)
{
    // Null texts are stored as empty strings. On failure only the log tells of it; the mail is not
    // tried again here.
    if (!insert_email(world_id, subject ? subject : "", message ? message : "")) {
        log(("Error: could not add results email to database - " + error_text()).c_str());
        return false;
    }
    log("Successfully added results email to database.");
    return true;
}

bool ONLINE_SERVER::read_world_files(int32_t world_id, int32_t local_version)
{
    MYSQL_RESULT rows;
    if (!run_statement(world_files_statement(world_id), &rows, nullptr) || rows.column_count < 6)
        return true;
    if (!online_league_interface)
        return true;
    std::vector<ONLINE_WORLD_FILE_ENTRY>& list = online_league_interface->world_file_list;
    list.clear();
    // Needed beside last_version, which starts at 0: without it a first row of version 0 would
    // look like a repeat and be left out.
    bool taken = false;
    int32_t last_version = 0;
    for (int32_t r = 0; r < rows.row_count; ++r) {
        const int32_t version = cell_int(rows, r, 5);
        // The local copy already has this version, so the rest of the list is older. With local
        // version 5 and patches 8, 7, 6 and 5, the list gets 8, 7 and 6.
        if (version == local_version)
            break;
        const bool patch = cell_int(rows, r, 1) == 1;
        // One entry per version: a further row of the version just added is not listed again.
        if (!taken || version != last_version) {
            ONLINE_WORLD_FILE_ENTRY entry;
            entry.filename.set(cell_text(rows, r, 2).c_str());
            entry.crc32.set(cell_text(rows, r, 4).c_str());
            entry.version = version;
            entry.filesize = cell_int(rows, r, 3);
            entry.patchfile = patch;
            list.push_back(entry);
            taken = true;
            last_version = version;
        }
        // A full archive needs nothing older beneath it. With patches 8 and 7 over a full 6, the
        // walk ends at 6 even when the local version is 2.
        if (!patch)
            break;
    }
    return true;
}
