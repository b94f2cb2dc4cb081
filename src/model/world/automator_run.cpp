#include "model/world/automator_run.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/commissioner_reports.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/transactions/dfa_release.h"
#include "model/world/automator_settings.h"
#include "model/world/simulated_days.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "platform/date_texts.h"
#include "platform/folder.h"
#include "platform/kelm_string.h"
#include "platform/log_file.h"
#include "platform/tools.h"

namespace {

constexpr const char* LOG_NAME = "execute";
// The local date with the time of day.
constexpr int DATE_TIME_STYLE = 8;

std::string local_date_time()
{
    return get_current_date_string(DATE_TIME_STYLE).c_str();
}

// What the run carries from step to step.
struct RUN {
    RUN(DATABASE& database, const AUTOMATOR_STEPS& steps, const AUTOMATOR_REQUEST& request)
        : database(database), world(*database.world), steps(steps), request(request)
    {
    }
    DATABASE& database;
    WORLD& world;
    const AUTOMATOR_STEPS& steps;
    const AUTOMATOR_REQUEST& request;
    AUTOMATOR_LOG log;
    bool ok = true;
    bool data_changed = false;
    CALENDAR_DATE emails_from;

    bool on(AUTOMATOR_SWITCH which) const { return get_automator_switch(world.settings, which); }
    int32_t days(AUTOMATOR_DAYS which) const { return get_automator_days(world.settings, which); }
    void show() const
    {
        if (steps.show_log)
            steps.show_log(log.text(), steps.context);
    }
    std::string now() const { return steps.date_time ? steps.date_time() : local_date_time(); }
};

// ---- The day checks ---------------------------------------------------------

// A typed count below 0: its number is negative ("-5"), not merely unread.
bool typed_negative(const char* typed)
{
    if (!typed)
        return false;
    while (*typed == ' ')
        ++typed;
    return typed[0] == '-' && typed[1] >= '0' && typed[1] <= '9';
}

const char* day_check(const RUN& run)
{
    const bool dfa_negative = run.request.dfa_days_typed ? typed_negative(run.request.dfa_days_typed)
                                                         : run.days(AUTOMATOR_DFA_DAYS) < 0;
    if (run.on(AUTOMATOR_RELEASE_DFA) && dfa_negative)
        return "Please enter the number of days for \"Demote/Release players on DFA\" first.";
    if (run.on(AUTOMATOR_AUTO_PLAY) && run.days(AUTOMATOR_AUTO_PLAY_DAYS) < 1)
        return "Please enter the number of days for \"Auto-play\" first.";
    return nullptr;
}

// ---- Saving and the backup -----------------------------------------------------

// A save that failed is told and stops the run: what follows would work on
// a league whose files are not what it holds.
void save(RUN& run)
{
    run.log.add("Saving the database...");
    const bool saved = run.steps.save ? run.steps.save(&run.database) : run.database.save_database(false);
    if (saved) {
        run.log.add("Database has been saved");
        run.data_changed = false;
    } else {
        run.log.add("Error: Could not save the database");
        run.ok = false;
    }
}

void backup(RUN& run)
{
    if (!run.on(AUTOMATOR_BACKUP) || !run.ok)
        return;
    run.log.add("Starting backup...");
    run.ok = run.steps.backup && run.steps.backup(run.steps.context);
    run.log.add(run.ok ? "Finished backup successfully" : "Finished backup with ERROR");
}

// ---- Team files ---------------------------------------------------------------

const char* ftp_gap_text(FTP_SETTINGS_GAP gap)
{
    switch (gap) {
    case FTP_SETTINGS_NO_HOST: return "Please enter a host name.";
    case FTP_SETTINGS_NO_USER: return "Please enter the FTP user name first.";
    case FTP_SETTINGS_BAD_PORT: return "Please enter a valid FTP port first.";
    default: return "";
    }
}

// False, with the step's line, when the settings miss something.
bool ftp_settings_usable(RUN& run, const FTP_SETTINGS& settings, const char* attempt)
{
    const FTP_SETTINGS_GAP gap = ftp_settings_gap(settings);
    if (gap == FTP_SETTINGS_COMPLETE)
        return true;
    run.log.add_run_only(std::string(attempt) + ftp_gap_text(gap) +
                         " You'll find the FTP options in the Game Setup screen.");
    run.ok = false;
    return false;
}

void retrieve_from_server(RUN& run)
{
    if (!run.on(AUTOMATOR_RETRIEVE_FROM_SERVER) || !run.ok)
        return;
    run.data_changed = true;
    run.log.add("Starting to retrieve team files from server...");
    const bool hosted = run.request.service_hosted;
    if (hosted || ftp_settings_usable(run, run.world.ftp_team_file_upload,
                                      "Error: Tried to retrieve teams from server, but cannot start FTP Download. ")) {
        if (!run.steps.retrieve_from_server) {
            run.log.add(hosted ? "Error: Could not create download_team_files dialog"
                               : "Error: Could not create download_league_files dialog");
            run.ok = false;
        } else {
            run.ok = run.steps.retrieve_from_server(&run.log, hosted, run.steps.context);
        }
    }
    run.log.add("Finished retrieving teams from server");
}

// The clubs that send team files: of every top league in the world's
// order, its clubs in the league's own order; affiliates, all-star and
// deleted clubs send none.
std::vector<TEAM*> sending_clubs(DATABASE& database)
{
    std::vector<TEAM*> clubs;
    const WORLD* world = database.world;
    for (int32_t l = 0; world && l < world->leagues.count; ++l) {
        const auto* league = static_cast<const LEAGUE*>(world->leagues.get(l));
        if (!league || league->deleted || league->parent_league_id != 0)
            continue;
        for (int32_t t = 0; t < database.teams.count; ++t) {
            auto* team = static_cast<TEAM*>(database.teams.get(t));
            if (team && team->league_id == league->league_id && !team->deleted && !team->allstar_team &&
                team->parent_team_id == 0)
                clubs.push_back(team);
        }
    }
    return clubs;
}

std::string club_name(const TEAM* team)
{
    return std::string(team->name.c_str()) + " " + team->nickname.c_str();
}

// Each club's own file from the league folder, the last club of a league
// first; a club whose file fails is told and the others still come.
void retrieve_from_pc(RUN& run)
{
    if (run.request.service_hosted || !run.on(AUTOMATOR_RETRIEVE_FROM_PC) || !run.ok)
        return;
    run.data_changed = true;
    run.log.add("Starting to retrieve team files from PC...");
    std::vector<TEAM*> clubs = sending_clubs(run.database);
    // Reversed within each league, the leagues kept in order.
    for (auto first = clubs.begin(); first != clubs.end();) {
        auto last = std::find_if(first, clubs.end(),
                                 [league = (*first)->league_id](const TEAM* t) { return t->league_id != league; });
        std::reverse(first, last);
        first = last;
    }
    for (TEAM* team : clubs) {
        const int32_t result = import_team_file_and_settle(team, run.world.settings.team_export_handling);
        run.log.add(result != 0 ? "Error: Could not import team " + club_name(team) + " from PC"
                                : "Successfully imported team " + club_name(team) + " from PC");
    }
    run.log.add("Finished retrieving teams from PC");
}

void check_missing_files(RUN& run)
{
    if (!run.on(AUTOMATOR_BREAK_IF_MISSING) || !run.ok)
        return;
    run.log.add("Check for missing team files...");
    bool all_current = true;
    for (const TEAM* team : sending_clubs(run.database)) {
        const bool current = team_file_state(*team, run.world.current_date) == TEAM_FILE_CURRENT;
        all_current = all_current && current;
        run.log.add("Team " + club_name(team) + (current ? " is current" : " is NOT current"));
    }
    if (all_current) {
        run.log.add("All teams are current.");
    } else {
        run.log.add("One or more teams are NOT current. The automator will be stopped.");
        run.ok = false;
    }
}

// ---- Releases and days ----------------------------------------------------------

void release_dfa_players(RUN& run)
{
    if (!run.on(AUTOMATOR_RELEASE_DFA) || !run.ok)
        return;
    run.data_changed = true;
    const int32_t days = run.days(AUTOMATOR_DFA_DAYS);
    run.log.add("Starting to release players from DFA..." + std::to_string(days) + " days");
    (run.steps.release ? run.steps.release : &release_dfa)(days);
    run.log.add("Finished release_dfa successfully");
}

void auto_play(RUN& run)
{
    if (!run.on(AUTOMATOR_AUTO_PLAY) || !run.ok)
        return;
    run.data_changed = true;
    SIMULATED_DAYS days;
    days.days = run.days(AUTOMATOR_AUTO_PLAY_DAYS);
    days.exits = SIMULATED_DAYS_EXIT_EVENTS_AND_LIMITS;
    days.release_dfa = run.on(AUTOMATOR_RELEASE_DFA);
    days.dfa_days = run.days(AUTOMATOR_DFA_DAYS);
    days.advance = run.steps.advance;
    days.release = run.steps.release;
    run.log.add("Starting simulate_days: " + std::to_string(days.days) + " days");
    run.ok = simulate_days(run.database, days);
    run.log.add(run.ok ? "Finished simulate_days successfully" : "Finished simulate_days with ERROR");
}

// ---- E-mails, part one: the period moves on whatever else happens -------------

void create_emails(RUN& run)
{
    run.emails_from = run.world.last_automation_date;
    run.world.last_automation_date = run.world.current_date;
    if (!run.on(AUTOMATOR_RESULT_EMAILS) || !run.ok)
        return;
    int32_t sent = 0;
    int32_t failed = 0;
    KELM_STRING errors;
    run.world.make_sim_emails(true, false, run.emails_from, &sent, &failed, &errors);
}

// ---- Uploads --------------------------------------------------------------------

void save_if_changed(RUN& run)
{
    if (run.data_changed)
        save(run);
}

void league_file(RUN& run)
{
    if (!run.on(AUTOMATOR_LEAGUE_FILE) || !run.ok)
        return;
    save_if_changed(run);
    if (!run.ok)
        return;
    run.log.add("Starting creation and uploading of the league file...");
    if (!run.steps.league_file) {
        run.log.add("Error: Could not create league_files dialog");
        run.ok = false;
    } else {
        run.ok = run.steps.league_file(&run.log, run.request.service_hosted, run.steps.context);
    }
    run.log.add(run.ok ? "Finished creation and uploading of the league file successfully"
                       : "Finished creation and uploading of the league file with ERROR");
}

void html_reports(RUN& run)
{
    if (!run.on(AUTOMATOR_HTML_REPORTS) || !run.ok)
        return;
    save_if_changed(run);
    if (!run.ok)
        return;
    run.log.add("Starting creation and uploading of the reports...");
    std::string status;
    if (!run.steps.html_reports) {
        run.log.add("Error: Could not create ftp_upload dialog");
        run.ok = false;
    } else {
        run.ok = run.steps.html_reports(&run.log, &status, run.steps.context);
    }
    if (run.ok) {
        if (status == "Lost connection") {
            run.log.add("Finished creation and uploading of the reports with ERRORS (lost connection)");
            run.ok = false;
        } else if (status == "Upload cancelled") {
            run.log.add("Finished creation of reports, but upload was CANCELLED by user");
            run.ok = false;
        } else {
            run.log.add("Finished creation and uploading of the reports successfully");
        }
        return;
    }
    run.log.add("Finished creation and uploading of the reports with ERROR");
    if (!status.empty())
        run.log.add("Last error during FTP upload: " + status);
}

// A failed upload of the status page is told; the league itself is done.
void status_report(RUN& run)
{
    if (!run.on(AUTOMATOR_STATUS_REPORT) || !run.ok)
        return;
    run.log.add("Starting to upload the online league status report...");
    const FTP_SETTINGS& settings = run.world.ftp_report_upload;
    if (!ftp_settings_usable(run, settings,
                             "Error: Tried to upload the online league status report, but cannot start FTP "
                             "upload. "))
        return;
    const std::string folder = settings.remote_folder.c_str();
    std::string error_text = "The upload could not be started.";
    const int32_t result =
        run.steps.upload_status ? run.steps.upload_status(run.log.text(), &error_text, run.steps.context) : -1;
    if (result == 0)
        run.log.add("Successfully uploaded the online league status report to " + folder);
    else
        run.log.add("Error: could not upload the online league status report to " + folder + ". " + error_text);
}

void send_emails(RUN& run)
{
    if (!run.on(AUTOMATOR_RESULT_EMAILS) || !run.ok)
        return;
    int32_t sent = 0;
    int32_t failed = 0;
    KELM_STRING errors;
    run.world.make_sim_emails(false, true, run.emails_from, &sent, &failed, &errors);
    run.log.add("Sent sim emails to GMs. Successfully sent: " + std::to_string(sent) +
                ". Sending failed: " + std::to_string(failed) + ". ");
    run.show();
    run.log.add(errors.is_empty() ? std::string("No error messages.")
                                  : std::string("Error messages:\n") + errors.c_str());
}

// ---- The closing lines and the file --------------------------------------------

void write_log_file(RUN& run, AUTOMATOR_OUTCOME* outcome)
{
    const FOLDER* folder = run.database.league_folder;
    outcome->log_path = folder ? folder->get_file_path(AUTOMATOR_STATUS_FILE) : AUTOMATOR_STATUS_FILE;
    run.log.add_run_only("Writing log into file " + outcome->log_path + "...");
    run.log.add_run_only("Date/time: " + run.now());
    run.log.add_run_only("(End of file)");
    outcome->log = run.log.text();
    outcome->log_written = folder && write_text_file(AUTOMATOR_STATUS_FILE, outcome->log.c_str(), folder);
    if (!outcome->log_written)
        add_to_log_file(LOG_NAME, ("Could not write " + outcome->log_path).c_str());
}

}  // namespace

void AUTOMATOR_LOG::add(const std::string& line)
{
    add_to_log_file(LOG_NAME, line.c_str());
    add_run_only(line);
}

void AUTOMATOR_LOG::add_run_only(const std::string& line)
{
    lines += line;
    lines += '\n';
}

FTP_SETTINGS_GAP ftp_settings_gap(const FTP_SETTINGS& settings)
{
    if (settings.host.is_empty())
        return FTP_SETTINGS_NO_HOST;
    if (settings.user.is_empty())
        return FTP_SETTINGS_NO_USER;
    if (settings.port < 1 || settings.port > 65535)
        return FTP_SETTINGS_BAD_PORT;
    return FTP_SETTINGS_COMPLETE;
}

AUTOMATOR_OUTCOME run_automator(DATABASE& database, const AUTOMATOR_STEPS& steps, const AUTOMATOR_REQUEST& request)
{
    AUTOMATOR_OUTCOME outcome;
    if (!database.world) {
        outcome.refusal = "No league is loaded.";
        return outcome;
    }
    RUN run(database, steps, request);
    WORLD_SETTINGS& settings = run.world.settings;
    // The fields as typed are stored first, as the panel stores them.
    if (request.dfa_days_typed)
        set_automator_days(settings, AUTOMATOR_DFA_DAYS, request.dfa_days_typed);
    if (request.auto_play_days_typed)
        set_automator_days(settings, AUTOMATOR_AUTO_PLAY_DAYS, request.auto_play_days_typed);
    if (const char* refusal = day_check(run)) {
        outcome.refusal = refusal;
        return outcome;
    }
    run.log.add_run_only("Date/time: " + run.now());
    save(run);
    run.show();
    backup(run);
    run.show();
    for (void (*step)(RUN&) : {&retrieve_from_server, &retrieve_from_pc, &check_missing_files, &release_dfa_players,
                               &auto_play}) {
        step(run);
        run.show();
    }
    create_emails(run);
    for (void (*step)(RUN&) : {&league_file, &html_reports, &status_report}) {
        step(run);
        run.show();
    }
    send_emails(run);
    outcome.ok = run.ok;
    write_log_file(run, &outcome);
    return outcome;
}

bool send_result_emails_since(WORLD& world, const CALENDAR_DATE& from, int32_t* sent, int32_t* failed,
                              KELM_STRING* errors)
{
    if (!from.is_set())
        return false;
    world.make_sim_emails(true, true, from, sent, failed, errors);
    world.last_automation_date = world.current_date;
    return true;
}
