// One server job: the steps a locked world asks for, each with its status
// written back to `worlds` and its lines in the world's results e-mail.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <new>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "model/database/server_report_root.h"
#include "model/exchange/db_dump_engine.h"
#include "model/staff/human_manager.h"
#include "model/world/simulated_days.h"
#include "online/league_file_download.h"
#include "online/league_file_engine.h"
#include "online/online_league_interface.h"
#include "online/online_server.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/folder_tree.h"
#include "reports/reports_set.h"

namespace {

// Takes one world through its requested work. run_job builds the league folder's name, checks that
// folder and the reports path, fetches new league files where wanted, loads the league, then
// simulates, creates reports, exports to MySQL and saves. The steps share the members league,
// reports_path and steps_succeeded: a failed simulation or report run holds back the later steps,
// but not the save. Around its work a step marks start and end in the worlds table; a failed
// status statement is logged and the job goes on. append collects text for the mail, log writes
// the server's own trace.
std::string now_text()
{
    return get_current_date_string(15).c_str();
}

// The manager's events that stop a running simulation for him.
// The content as the file at path: a temporary file of that mode, synced and
// renamed over it, then the folder synced; false when any step failed (the
// old file then stays).
bool write_file_atomically(const std::string& folder, const std::string& name, const std::string& content,
                           uint32_t mode)
{
    const std::string path = folder + "/" + name, temporary = path + ".tmp";
    // O_NOFOLLOW makes the open fail when the temporary name is a symbolic link, so the content
    // can't land in the link's target. O_TRUNC drops what an interrupted earlier run may have left
    // under that name.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (descriptor < 0)
        return false;
    // open's mode is cut by the process's umask and ignored for a file that already exists. With
    // umask 077 a wanted 0640 would become 0600 and the group could not read the file; fchmod sets
    // the exact bits before any content is written.
    bool ok = ::fchmod(descriptor, mode) == 0;
    // write may take fewer bytes than offered, so the loop goes on from done until the whole
    // content is out. A result of 0 or -1 ends it as a failure. Empty content skips the loop and
    // gives an empty file.
    for (size_t done = 0; ok && done < content.size();) {
        const ssize_t n = ::write(descriptor, content.data() + done, content.size() - done);
        ok = n > 0;
        done += ok ? size_t(n) : 0;
    }
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // incomplete file. The call stands before `&& ok` here and in the close below, so both run
    // after a failed write too and the descriptor is not leaked.
    ok = ::fsync(descriptor) == 0 && ok;
    ok = ::close(descriptor) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself last through a crash. At this point the new
    // content already stands under the final name, also when this returns false.
    return FOLDER::sync_path(folder.c_str());
}

// The absolute folder, made with its missing parents.
bool open_created_folder(const char* path, FOLDER* folder)
{
    std::error_code failure;
    // create_directories returns false for a folder that already exists, so success is read from
    // the error code. That overload also reports file system errors without throwing.
    std::filesystem::create_directories(path, failure);
    return !failure && folder->set_path_if_exists(path);
}

}  // namespace

std::string php_single_quoted(const std::string& text)
{
    std::string quoted;
    for (char c : text) {
        if (c == '\\' || c == '\'')
            quoted += '\\';
        quoted += c;
    }
    return quoted;
}

// Text values go through php_single_quoted; the port is a number and needs no quoting.
// table_prefix has to be the one the export used, or the pages that include this file would look
// for tables that don't exist.
std::string make_dbconfig_php(const SERVER_JOB_ROW& row, const std::string& table_prefix)
{
    return "<?php\n\n"
           "\t$db_host = '" + php_single_quoted(row.dbhost) + "';\n"
           "\t$db_name = '" + php_single_quoted(row.dbname) + "';\n"
           "\t$db_user = '" + php_single_quoted(row.dbuser) + "';\n"
           "\t$db_pwd = '" + php_single_quoted(row.dbpwd) + "';\n"
           "\t$db_port = '" + std::to_string(row.dbport) + "';\n"
           "\t$tabname_prefix = '" + php_single_quoted(table_prefix) + "';\n\n"
           "\tdefine('dbHost', $db_host);\n"
           "\tdefine('dbName', $db_name);\n"
           "\tdefine('dbUser', $db_user);\n"
           "\tdefine('dbPwd', $db_pwd);\n"
           "\tdefine('dbPort', $db_port);\n"
           "\tdefine('dbTabnamePrefix', $tabname_prefix);\n\n"
           "?>\n";
}

bool ONLINE_SERVER::league_folder_exists() const
{
    FOLDER saved_games;
    // Cuts the ".lg" that run_job added, so "Alpha.lg" is checked as "Alpha"; the name must have
    // at least these three characters. The name check comes first in the chain, so a name like
    // "../outside" is turned down before a path is built from it.
    return is_plain_league_name(std::string(league_folder_name.c_str(), league_folder_name.length() - 3)) &&
           saved_games.set_to_macro("$SAVEDGAMES", false, nullptr, true) &&
           FOLDER::is_directory(saved_games.get_file_path(league_folder_name.c_str()));
}

bool ONLINE_SERVER::select_reports_path(const std::string& path)
{
    // Cleared first, so a refused or empty path can't leave the previous world's path in use. An
    // empty reports_path later makes write_report_file and publish_league_html return false.
    reports_path.set("");
    if (path.empty())
        return true;
    if (!is_path_inside_root(path, reports_root)) {
        // The path is the service's; a row that points outside the root
        // must not make this program write there.
        log("Error: reports_path lies outside online_reports_root; no reports are written for this world.");
        return false;
    }
    reports_path.set(path.c_str());
    return true;
}

// Does nothing without a league, so load_league can call it before every load and run_job after a
// failed one. current_database is cleared before the delete, but only if it points to this league;
// otherwise it would be left pointing to freed memory.
void ONLINE_SERVER::close_league()
{
    if (!league)
        return;
    if (current_database == league)
        current_database = nullptr;
    league->close_database();
    delete league;
    league = nullptr;
}

// Closes a step in the worlds table. The flag passed along with done_column is true only for
// JOB_STATUS_DONE, so a failed or still requested step is not reported as done. A failing
// statement is only logged, since the work itself can't be undone.
void ONLINE_SERVER::end_step(const char* step, int32_t status, const char* done_column, int32_t world_id)
{
    if (!run_statement(world_step_end_statement(step, status, done_column, status == JOB_STATUS_DONE, world_id),
                       nullptr, nullptr))
        log((std::string("Error: could not update ") + step + "_status in worlds table - " + error_text()).c_str());
}

void ONLINE_SERVER::run_job(const SERVER_JOB_ROW& job)
{
    // A copy, because run_update_step raises update_attempts in the row it is given while the
    // caller's row is const.
    SERVER_JOB_ROW row = job;
    league_folder_name.set((row.gamename + ".lg").c_str());
    // Appended before the folder check, so a world whose league is missing still has this heading
    // as its mail text, and its requests stay as they were.
    append("The SKARVET server was working on your SKARVET league '" + std::string(league_folder_name.c_str()) +
           "' (ID " + std::to_string(row.world_id) + ") and sends the following message:\n");
    reports_path.set("");
    if (!league_folder_exists())
        return;
    select_reports_path(row.reports_path);
    league_files_address.set(row.leaguefilesurl.c_str());
    steps_succeeded = true;
    // A failed update ends the job before the load, so no simulation runs on old league files. The
    // remaining requests are left untouched in the table.
    if (row.update_activated == 1 && row.update_status > JOB_STATUS_NONE && !run_update_step(&row))
        return;
    log("Loading database...");
    // Set before the load and cleared again on both ways out below, so the next world never works
    // with this one's root. A new early return after this line has to clear it as well.
    gs_server_report_root.set(reports_path.c_str());
    const bool loaded = load_league();
    if (!loaded) {
        log("Error: could not load database.");
        // load_league leaves the object in league even when loading fails, so it has to be freed
        // here.
        close_league();
        gs_server_report_root.set("");
        return;
    }
    log("Database loaded.");
    if (row.sim_status == JOB_STATUS_REQUESTED)
        run_simulation_step(row);
    // A failed simulation skips reports and export without touching their status, so they remain
    // requested in the table.
    if (steps_succeeded && row.reports_status == JOB_STATUS_REQUESTED)
        run_reports_step(row);
    if (steps_succeeded && row.dump_status == JOB_STATUS_REQUESTED)
        run_export_step(row);
    // Not tied to steps_succeeded: save_league also frees the league, which would otherwise stay
    // in memory after the job.
    run_save_step();
    gs_server_report_root.set("");
}

// Ends in one of three ways: done; failed once the attempts reach ONLINE_SERVER_UPDATE_TRIES; or
// requested again for a later job. If the limit were 3, failed attempts 1 and 2 would go back to
// requested and attempt 3 would give up. Only a successful update returns true and lets run_job
// load the league.
bool ONLINE_SERVER::run_update_step(SERVER_JOB_ROW* row)
{
    const int32_t attempts = ++row->update_attempts;
    log(("Update seems to be available, starting update_league_files now (attempt #" + std::to_string(attempts) +
         ")")
            .c_str());
    if (!run_statement(world_step_start_statement("update", row->world_id), nullptr, nullptr))
        log(("Error: could not set update_status in worlds table - " + error_text()).c_str());
    int32_t status = JOB_STATUS_DONE;
    const bool updated = update_league_files();
    if (updated) {
        append("Successfully updated the league file at " + now_text() + ".\n");
        log("update_league_files returned 'ok'.");
    } else if (attempts >= ONLINE_SERVER_UPDATE_TRIES) {
        log("update_league_files failed too often. I'm giving up.");
        append("I tried to download the league file several times but it did not work. I'm giving up. Please make "
               "sure the league settings are okay and upload the file again. Thank you.\n");
        status = JOB_STATUS_FAILED;
    } else {
        log("update_league_files failed. Bail out.");
        status = JOB_STATUS_REQUESTED;
        // A failure that will be tried again sends no mail; the manager hears of it only when the
        // server gives up.
        send_email = false;
    }
    // The count is stored with the status. Without it the next job would read the old number and
    // the limit would never be reached.
    if (!run_statement(world_update_end_statement(status, attempts, row->world_id), nullptr, nullptr))
        log(("Error: could not update update_status in worlds table - " + error_text()).c_str());
    return updated;
}

void ONLINE_SERVER::run_simulation_step(const SERVER_JOB_ROW& row)
{
    append("Started simulation of " + std::to_string(row.sim_number_of_days) + " game days at " + now_text() +
           ".\n");
    log("Starting simulation...");
    if (!run_statement(world_step_start_statement("sim", row.world_id), nullptr, nullptr))
        log(("Error: could not set sim_status in worlds table - " + error_text()).c_str());
    // The days for released players are held to 0 to 255 whatever the row says: 300 becomes 255
    // and -1 becomes 0.
    const bool simulated = simulate_days(row.sim_number_of_days, row.sim_rel_players_on_dfa == 1,
                                         std::clamp(row.sim_rel_players_on_dfa_days, 0, 255));
    if (simulated) {
        append("Simulation successfully completed at " + now_text() + ".\n");
        log("Simulation successful.");
    } else {
        append("Simulation was NOT successful :(\n");
        log("Error: simulation was not successful.");
        steps_succeeded = false;
    }
    end_step("sim", simulated ? JOB_STATUS_DONE : JOB_STATUS_FAILED, "sim_done", row.world_id);
}

void ONLINE_SERVER::run_reports_step(const SERVER_JOB_ROW& row)
{
    append("Started report creation at " + now_text() + ".\n");
    log("Starting report creation...");
    if (!run_statement(world_step_start_statement("reports", row.world_id), nullptr, nullptr))
        log(("Error: could not set reports_status in worlds table - " + error_text()).c_str());
    const bool created = create_reports();
    if (created) {
        append("Report creation successfully completed at " + now_text() + ".\n");
        log("Successfully created reports.");
    } else {
        append("Report creation was NOT successful :(\n");
        log("Error: could not create reports.");
        steps_succeeded = false;
    }
    end_step("reports", created ? JOB_STATUS_DONE : JOB_STATUS_FAILED, "reports_created", row.world_id);
}

void ONLINE_SERVER::run_export_step(const SERVER_JOB_ROW& row)
{
    append("Started export to database at " + now_text() + ".\n");
    log("Starting export...");
    if (!run_statement(world_step_start_statement("dump", row.world_id), nullptr, nullptr))
        log(("Error: could not set dump_status in worlds table - " + error_text()).c_str());
    // World 21 gets the prefix "w21_", which keeps the tables of several worlds apart in one
    // database. The same prefix goes into dbconfig.php below.
    const std::string prefix = "w" + std::to_string(row.world_id) + "_";
    // Incomplete settings leave the step requested, so it isn't marked as failed and can run once
    // the settings are filled in.
    int32_t status = JOB_STATUS_REQUESTED;
    if (row.dbhost.empty() || row.dbuser.empty() || row.dbpwd.empty() || row.dbname.empty() || row.dbport < 1) {
        log("MySQL settings are not complete. Cannot start the dump.");
    } else {
        const SERVER_EXPORT_RESULT result = run_export(row, prefix);
        if (!result.ran)
            log("dump() returned FALSE");
        // Failed until proven otherwise; only the last branch sets done. The order matters: zero
        // successes are tested before the failures, so a run with 0 successes and 0 failures
        // counts as failed. 120 successes with 3 failures are reported as partial and also end as
        // failed.
        status = JOB_STATUS_FAILED;
        const std::string ok = std::to_string(result.succeeded), failed = std::to_string(result.failed);
        if (result.connection_failed) {
            append("Database export was NOT successful :(\n");
            log("Error: The export to the MySQL database failed. DUVA could not connect to the database.");
        } else if (result.succeeded == 0) {
            append("Database export was NOT successful :(\n");
            log("Error: The export to the MySQL database failed. No SQL commands could be executed.");
        } else if (result.failed > 0) {
            append("Database export was only partially successful :(\n");
            log(("Error: The export to the MySQL database is only partially completed. " + ok +
                 " SQL commands were successful, but " + failed + " SQL commands failed.")
                    .c_str());
        } else {
            append("Database export successfully completed at " + now_text() + ".\n");
            log(("The export to the MySQL database is completed. " + ok +
                 " SQL commands were successful and no errors occured.")
                    .c_str());
            status = JOB_STATUS_DONE;
        }
    }
    // The file holds the world's database password: only its owner and the
    // web server's group may read it.
    if (status == JOB_STATUS_DONE &&
        (reports_path.is_empty() || !write_report_file("dbconfig.php", make_dbconfig_php(row, prefix), 0640)))
        log("Error: could not write dbconfig.php into the reports path.");
    // Comes after dbconfig.php is written, but a failure there is only logged and leaves the
    // status done, because the tables themselves are complete.
    end_step("dump", status, "dump_created", row.world_id);
}

void ONLINE_SERVER::run_save_step()
{
    log("Saving the database now...");
    if (save_league())
        log("Successfully saved and closed the database.");
    else
        log("Error: could not save and close the database.");
    append("Closed the database at " + now_text() + ".\n");
}

// ---- The steps' own work.

bool ONLINE_SERVER::update_league_files()
{
    if (league_files_address.is_empty() || !is_web_address(league_files_address.c_str()))
        return false;
    FOLDER league_folder, settings;
    if (!league_folder.set_to_macro("$SAVEDGAMES", false, nullptr, true) ||
        !league_folder.enter_sub_folder(league_folder_name.c_str()))
        return false;
    // settings starts as a copy, so league_folder keeps pointing to the league itself; the import
    // needs both.
    settings = league_folder;
    if (!settings.enter_sub_folder("settings", true))
        return false;
    ONLINE_WORLD_ENTRY world;
    world.worldid = current_world_id;
    world.leaguefilesurl.set(league_files_address.c_str());
    world.gamename.set(league_folder_name.c_str());
    LEAGUE_FILE_LIST list;
    return import_league_files(&list, &world, &settings, &league_folder);
}

// Closes the league of an earlier load first, so at most one is held. After a false return league
// may still point to a partly loaded object, which the caller has to release with close_league.
// The nothrow new turns a lack of memory into a plain false.
bool ONLINE_SERVER::load_league()
{
    close_league();
    league = new (std::nothrow) DATABASE(league_folder_name.c_str());
    if (!league)
        return false;
    current_database = league;
    return load_database(league, true);
}

bool ONLINE_SERVER::simulate_days(int32_t days, bool release_dfa_players, int32_t dfa_day)
{
    if (!league || !league->is_open || !league->world)
        return false;
    SIMULATED_DAYS run;
    run.days = days;
    run.exits = SIMULATED_DAYS_EXIT_EVENTS;
    run.release_dfa = release_dfa_players;
    run.dfa_days = dfa_day;
    run.context = this;
    // after_day is a callback without captures, so the server travels through context and is cast
    // back here. context must therefore be this ONLINE_SERVER and nothing else.
    run.after_day = [](int32_t day, void* server) {
        static_cast<ONLINE_SERVER*>(server)->log(("Simulated day " + std::to_string(day) + "...").c_str());
    };
    // The leading :: picks the free function; without it the name would find this member.
    return ::simulate_days(*league, run);
}

bool ONLINE_SERVER::create_reports()
{
    REPORTS_SET* set = new (std::nothrow) REPORTS_SET;
    if (!set)
        return false;
    REPORTS_SET::load_settings("online_server_reports", set);
    set->select_all_leagues();
    const bool created = set->create_reports(nullptr, "Creating reports...");
    delete set;
    return created;
}

SERVER_EXPORT_RESULT ONLINE_SERVER::run_export(const SERVER_JOB_ROW& row, const std::string& table_prefix)
{
    SERVER_EXPORT_RESULT result;
    if (!league || !league->import_export_folder) {
        // Without a league or its export folder nothing can be sent. Reporting it as a failed
        // connection takes run_export_step into its first failure branch, not into the counts.
        result.connection_failed = true;
        return result;
    }
    DB_DUMP_ENGINE engine(1, league->import_export_folder, true, "db_dump_standard_mysql");
    engine.mysql_host.set(row.dbhost.c_str());
    engine.mysql_port.set(std::to_string(row.dbport).c_str());
    engine.mysql_database.set(row.dbname.c_str());
    engine.mysql_user.set(row.dbuser.c_str());
    engine.mysql_password.set(row.dbpwd.c_str());
    engine.table_prefix.set(table_prefix.c_str());
    result.ran = engine.dump();
    // The engine ends with this function, so its outcome is copied into the result, also when dump
    // returned false.
    result.connection_failed = engine.mysql_failed;
    result.succeeded = engine.sql_succeeded;
    result.failed = engine.sql_failed;
    return result;
}

// Frees the league whether or not the save worked, so league is null afterwards and a second call
// returns false. The result of the save is kept in a local because the object is gone by then.
bool ONLINE_SERVER::save_league()
{
    if (!league)
        return false;
    const bool saved = league->save_database(true);
    if (current_database == league)
        current_database = nullptr;
    delete league;
    league = nullptr;
    return saved;
}

// Makes the reports folder if needed, then replaces the file in one step, so a reader sees either
// the old or the new content. name is joined to the path as it is and must be a plain file name.
bool ONLINE_SERVER::write_report_file(const char* name, const std::string& content, uint32_t mode)
{
    FOLDER folder;
    if (reports_path.is_empty() || !open_created_folder(reports_path.c_str(), &folder))
        return false;
    return write_file_atomically(reports_path.c_str(), name, content, mode);
}

// Removes "html" below the league's news folder. It returns false, with nothing deleted, when no
// world is set or when the league or its news folder can't be entered.
bool ONLINE_SERVER::clear_league_html()
{
    if (current_world_id <= 0 || league_folder_name.is_empty())
        return false;
    FOLDER news;
    if (!news.set_to_macro("$SAVEDGAMES", false, nullptr, true) ||
        !news.enter_sub_folder(league_folder_name.c_str()) || !news.enter_sub_folder("news"))
        return false;
    return delete_folder_tree(news, true, "html");
}

// Copies the league's news/html tree into the reports path. The target is made before the source
// is looked up, so a league without that folder returns false but may leave a new, empty reports
// folder. Any copy result other than COPY_TREE_DONE counts as failure.
bool ONLINE_SERVER::publish_league_html()
{
    if (current_world_id <= 0 || league_folder_name.is_empty() || reports_path.is_empty())
        return false;
    FOLDER target, source;
    if (!open_created_folder(reports_path.c_str(), &target))
        return false;
    if (!source.set_to_macro("$SAVEDGAMES", false, nullptr, true) ||
        !source.enter_sub_folder(league_folder_name.c_str()) || !source.enter_path("news/html"))
        return false;
    return copy_tree(&source, &target, true, true) == COPY_TREE_DONE;
}
