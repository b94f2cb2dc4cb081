// The Automator's run on a small real league: a whole run's log line by
// line, the steps a failure stops, the day checks that stop it before
// anything is saved, the days played with the DFA cut-off keeping pace, and
// the log file that always ends the run. The steps above the model (the
// backup, the transfers) are fakes that count what they were asked.

#include "model/world/automator_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_file.h"
#include "model/world/automator_settings.h"
#include "model/world/season_test_world.h"
#include "model/world/transfer_settings.h"
#include "model/world/world.h"
#include "model/world/sim_emails.h"
#include "model/world/world_settings.h"
#include "platform/message_boxes.h"

namespace {

// What the fake steps were asked and what they answer.
struct FAKES {
    // The defaults describe a run in which every step succeeds; a test changes just the answer it
    // is about, after SetUp has reset the struct.
    bool backup_ok = true;
    bool server_ok = true;
    bool league_file_ok = true;
    bool reports_ok = true;
    // Handed back through the reports step's status pointer whether or not the step succeeds, so a
    // test can pair either result with any upload text.
    std::string reports_status;
    // 0 stands for a finished upload; any other value makes fake_status fill in its error text as
    // well.
    int32_t status_result = 0;
    bool save_ok = true;
    // The step names in the order they were called. The DFA release is not among them: it is
    // recorded in cut_offs, so tests check that list instead.
    std::vector<std::string> asked;
    std::vector<int32_t> cut_offs;
    std::vector<std::string> shown;
    std::string status_page;
    bool server_hosted = false;
    std::vector<std::string> mailed;
    std::string refuse_mail_to;
    std::vector<std::string> boxes;
};
// The steps are plain functions with no fixture to call on, so they reach the running test's state
// through this pointer. It is valid only between SetUp and TearDown.
FAKES* fakes = nullptr;

bool fake_backup(void*)
{
    fakes->asked.push_back("backup");
    return fakes->backup_ok;
}
// Stands in for both kinds of server; the hosted flag is kept so that a test can tell which one
// the run chose.
bool fake_server(AUTOMATOR_LOG* log, bool hosted, void*)
{
    fakes->asked.push_back("server");
    fakes->server_hosted = hosted;
    // This line must turn up between the start and finish lines of the server step, which shows
    // that a step writes into the run's own log at the right place.
    log->add_run_only("Successfully imported team Team1 Owls from server");
    return fakes->server_ok;
}
bool fake_league_file(AUTOMATOR_LOG*, bool, void*)
{
    fakes->asked.push_back("league file");
    return fakes->league_file_ok;
}
bool fake_reports(AUTOMATOR_LOG*, std::string* status, void*)
{
    fakes->asked.push_back("reports");
    *status = fakes->reports_status;
    return fakes->reports_ok;
}
int32_t fake_status(const std::string& log, std::string* error_text, void*)
{
    fakes->asked.push_back("status");
    // A copy of the log as it stood at the moment of upload, so a test can check which lines had
    // been written by then.
    fakes->status_page = log;
    if (fakes->status_result != 0)
        *error_text = "Could not connect to the server.";
    return fakes->status_result;
}
void fake_show(const std::string& log, void*)
{
    // Every showing is kept, not just the last, so that both the number of panel updates and the
    // final text can be checked.
    fakes->shown.push_back(log);
}
bool fake_save(DATABASE*)
{
    fakes->asked.push_back("save");
    return fakes->save_ok;
}
// Keeps the day count itself, because the tests need the sequence of cut-offs and not merely the
// fact of a release.
void fake_release(int32_t day)
{
    fakes->cut_offs.push_back(day);
}
// Moves the date by one day without playing any game. The run's date checks and the e-mail period
// still depend on that move, so it cannot be left out.
bool fake_advance(WORLD* world, bool)
{
    fakes->asked.push_back("day");
    world->current_date.add_days(1);
    return true;
}
// The mail of the result e-mails: every template loads, a club's summary
// is its name, the sender takes every address but the refused one.
bool any_template(const char*)
{
    return true;
}
bool rebuilt(const char*, KELM_STRING* output)
{
    output->set("Results");
    return true;
}
void summary(TEAM* team, bool, const CALENDAR_DATE&, const PTRARRAY*, KELM_STRING* out)
{
    out->set(team->name.c_str());
}
bool fake_send(const char*, int32_t, bool, const char*, const char*, const char*, const char* address, int32_t,
               const char*, const char*, const char*, const char*, KELM_STRING* error)
{
    // The address is recorded before the refusal is decided, so mailed lists attempts, not
    // deliveries.
    fakes->mailed.push_back(address);
    if (fakes->refuse_mail_to == address) {
        error->set("Mailbox unavailable");
        return false;
    }
    return true;
}
// Takes the place of the game's message boxes: the text is stored, null as an empty string, and 0
// is returned at once, so a run cannot wait for a person.
int told_box(const char*, const char* text, int, const char*, const char*, int)
{
    fakes->boxes.push_back(text ? text : "");
    return 0;
}

// A constant time lets the whole log be compared as one exact text, including the two date lines.
std::string fixed_clock()
{
    return "Saturday, 2 January 2027 09:35";
}

// The folder lies under DUVA_HOME when that is set and not empty, otherwise under /tmp. SetUp,
// TearDown and file_text must pass the same name to meet in the same folder.
std::string scratch_root(const char* name)
{
    const char* home = std::getenv("DUVA_HOME");
    return std::string(home && home[0] ? home : "/tmp") + "/" + name;
}

class AutomatorRun : public ::testing::Test {
public:
    // The table-driven tests also call this by hand for each case, so it has to rebuild everything
    // a run changes: the fakes, the world, the dates and the switches.
    void SetUp() override
    {
        // A test that starts over drops its world first: the program's
        // database goes with it.
        game.reset();
        state = FAKES();
        // A notice another test left pending would stop the first day.
        status_notice = STATUS_NOTICE();
        game = std::make_unique<SEASON_TEST_WORLD>(scratch_root("automator_run"), 2013);
        world = game->world;
        world->current_date.set_date(4, 2013, 10);
        league = game->add_league(4, false);
        for (int32_t t = 0; t < game->database->teams.count; ++t) {
            auto* team = static_cast<TEAM*>(game->database->teams.get(t));
            team->nickname.set("Owls");
            // A file date equal to the world's date makes every club count as current, so the
            // check for missing files passes unless a test moves a date back.
            team->team_file_date = world->current_date;
        }
        // Earlier than the current date, so the result e-mails have a period to cover and a test
        // can see the date move on.
        world->last_automation_date.set_date(4, 2013, 3);
        // Both transfers check their own FTP settings before they start, so each needs a host. The
        // report folder also appears in the log's upload line.
        world->ftp_team_file_upload.host.set("ftp.league.test");
        world->ftp_report_upload.host.set("ftp.league.test");
        world->ftp_report_upload.remote_folder.set("/reports");
        // Team1 is run by a general manager with an address.
        auto* club = static_cast<TEAM*>(game->database->teams.get(0));
        // Exactly one club gets a manager with an address, which is why the tests expect one mail,
        // sent or failed, although the league has four clubs.
        club->human_team = 1;
        // Handed to the database below; the fixture keeps no pointer to it and does not delete it.
        auto* manager = new HUMAN_MANAGER;
        manager->team_id = club->team_id;
        manager->email_address.set("gm1@league.test");
        game->database->add_human_manager(manager);
        world->email.sender_address.set("office@league.test");
        // These services and the message box handler are set for the whole program, not for this
        // world, so TearDown has to put them back.
        SIM_EMAIL_SERVICES mail;
        mail.load_template = &any_template;
        mail.rebuild = &rebuilt;
        mail.make_team_sim_email = &summary;
        mail.send_email = &fake_send;
        set_sim_email_services(mail);
        set_game_message_box_handler(&told_box);
        // Must be set before the first run, since the fake steps dereference it without a check.
        fakes = &state;
        steps.backup = &fake_backup;
        steps.retrieve_from_server = &fake_server;
        steps.league_file = &fake_league_file;
        steps.html_reports = &fake_reports;
        steps.upload_status = &fake_status;
        steps.show_log = &fake_show;
        steps.save = &fake_save;
        steps.advance = &fake_advance;
        steps.release = &fake_release;
        steps.date_time = &fixed_clock;
        // No club sends a file from this PC unless a test says so.
        set_automator_switch(world->settings, AUTOMATOR_RETRIEVE_FROM_PC, false);
    }
    void TearDown() override
    {
        // A letter to the general manager sets the program's notice; it
        // belongs to this world and goes with it.
        status_notice = STATUS_NOTICE();
        // The handlers point at functions that use fakes, so they are taken away before the
        // pointer is cleared.
        set_game_message_box_handler(nullptr);
        set_sim_email_services(SIM_EMAIL_SERVICES());
        fakes = nullptr;
        // The folder is shared by all tests here, and a log left behind would be read by the next
        // one. The day checks expect an empty file_text after a refusal.
        std::filesystem::remove(std::filesystem::path(scratch_root("automator_run")) / AUTOMATOR_STATUS_FILE);
        game.reset();
    }
    AUTOMATOR_OUTCOME run(const AUTOMATOR_REQUEST& request = {}) const
    {
        return run_automator(*game->database, steps, request);
    }
    void set(AUTOMATOR_SWITCH which, bool on) const { set_automator_switch(world->settings, which, on); }
    std::string file_text() const
    {
        // A file that cannot be opened gives an empty text, so "no log written" and "empty log"
        // look the same to the caller.
        std::ifstream in(std::filesystem::path(scratch_root("automator_run")) / AUTOMATOR_STATUS_FILE);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool has_line(const std::string& log, const std::string& line)
    {
        // The line break put in front lets the first line match too, and the breaks around the
        // line rule out partial matches: "error messages." is not found in "No error messages.".
        return ("\n" + log).find("\n" + line + "\n") != std::string::npos;
    }
    bool asked(const char* step) const
    {
        return std::find(state.asked.begin(), state.asked.end(), step) != state.asked.end();
    }

    std::unique_ptr<SEASON_TEST_WORLD> game;
    WORLD* world = nullptr;
    LEAGUE* league = nullptr;
    FAKES state;
    AUTOMATOR_STEPS steps;
};

}  // namespace

// Pins the order as well as the texts: the database is saved before anything else and again after
// the days are played, and players are released from DFA before the first day.
TEST_F(AutomatorRun, AWholeRunWritesEveryStepInOrder)
{
    const AUTOMATOR_OUTCOME outcome = run();
    EXPECT_EQ(outcome.refusal, nullptr);
    EXPECT_TRUE(outcome.ok);
    // The closing lines name the file's full path, which depends on the scratch folder, so it is
    // asked from the league folder and not written out.
    const std::string path = game->database->league_folder->get_file_path(AUTOMATOR_STATUS_FILE);
    EXPECT_EQ(outcome.log,
              "Date/time: Saturday, 2 January 2027 09:35\n"
              "Saving the database...\n"
              "Database has been saved\n"
              "Starting backup...\n"
              "Finished backup successfully\n"
              "Starting to retrieve team files from server...\n"
              "Successfully imported team Team1 Owls from server\n"
              "Finished retrieving teams from server\n"
              "Check for missing team files...\n"
              "Team Team1 Owls is current\n"
              "Team Team2 Owls is current\n"
              "Team Team3 Owls is current\n"
              "Team Team4 Owls is current\n"
              "All teams are current.\n"
              "Starting to release players from DFA...3 days\n"
              "Finished release_dfa successfully\n"
              "Starting simulate_days: 3 days\n"
              "Finished simulate_days successfully\n"
              "Saving the database...\n"
              "Database has been saved\n"
              "Starting creation and uploading of the league file...\n"
              "Finished creation and uploading of the league file successfully\n"
              "Starting creation and uploading of the reports...\n"
              "Finished creation and uploading of the reports successfully\n"
              "Starting to upload the online league status report...\n"
              "Successfully uploaded the online league status report to /reports\n"
              "Sent sim emails to GMs. Successfully sent: 1. Sending failed: 0. \n"
              "No error messages.\n"
              "Writing log into file " + path + "...\n"
              "Date/time: Saturday, 2 January 2027 09:35\n"
              "(End of file)\n");
    // The file holds the whole log; the panel and the status page what
    // was there when they were made.
    EXPECT_TRUE(outcome.log_written);
    EXPECT_EQ(file_text(), outcome.log);
    // The status page is made before its own upload has ended, so it can hold the line that starts
    // the upload but not the one that reports success.
    EXPECT_EQ(state.status_page.find("Successfully uploaded"), std::string::npos);
    EXPECT_NE(state.status_page.find("Starting to upload the online league status report...\n"), std::string::npos);
    ASSERT_FALSE(state.shown.empty());
    // The last showing comes after the e-mail line, so the error summary and the closing lines are
    // missing from it.
    EXPECT_EQ(state.shown.back(), outcome.log.substr(0, outcome.log.find("No error messages.")));
    // The log above has eleven steps, from the first save to the e-mails. A step added to or taken
    // from the run may change this count.
    EXPECT_EQ(state.shown.size(), 11u);
    EXPECT_EQ(state.mailed, std::vector<std::string>{"gm1@league.test"});
    EXPECT_TRUE(state.boxes.empty());
}

TEST_F(AutomatorRun, TheDayChecksStopTheRunBeforeAnythingIsSaved)
{
    struct CASE {
        const char* why;
        bool dfa_on;
        const char* dfa_typed;
        bool play_on;
        const char* play_typed;
        const char* refusal;  // null: the run goes on
    };
    // "-5" and "0" are both stored as 0, yet for the DFA days only "-5" is refused, so the check
    // has to look at the typed text. For auto-play the two are alike, since at least one day is
    // needed.
    const CASE cases[] = {
        {"a negative DFA count", true, "-5", true, "3",
         "Please enter the number of days for \"Demote/Release players on DFA\" first."},
        {"no day to play", true, "3", true, "0", "Please enter the number of days for \"Auto-play\" first."},
        {"letters are no days to play", false, "3", true, "abc",
         "Please enter the number of days for \"Auto-play\" first."},
        {"both wrong: the DFA first", true, "-1", true, "0",
         "Please enter the number of days for \"Demote/Release players on DFA\" first."},
        {"no days to play with auto-play off", true, "3", false, "0", nullptr},
        {"a negative DFA count with the box off", false, "-5", true, "2", nullptr},
        {"DFA 0: released with no day left", true, "0", true, "1", nullptr},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        // The test framework sets up once per test, not once per case, so each case builds a fresh
        // world here and takes it down at the end of the loop.
        SetUp();
        set(AUTOMATOR_RELEASE_DFA, c.dfa_on);
        set(AUTOMATOR_AUTO_PLAY, c.play_on);
        const AUTOMATOR_OUTCOME outcome = run({.dfa_days_typed = c.dfa_typed, .auto_play_days_typed = c.play_typed});
        if (c.refusal) {
            EXPECT_STREQ(outcome.refusal, c.refusal);
            // Not even the first save was asked for, so a refused run leaves the database on disk
            // as it was.
            EXPECT_TRUE(state.asked.empty());
            EXPECT_TRUE(outcome.log.empty());
            // A refusal returns before the closing lines, so no log file appears either; it is the
            // one way a run ends without one.
            EXPECT_TRUE(file_text().empty());
        } else {
            EXPECT_EQ(outcome.refusal, nullptr);
            EXPECT_TRUE(outcome.ok);
            EXPECT_TRUE(asked("save"));
        }
        // The typed counts are stored as the panel stores them.
        EXPECT_EQ(get_automator_days(world->settings, AUTOMATOR_DFA_DAYS), parse_automator_days(c.dfa_typed));
        // Nobody may be released on a count that was refused, even though that count has been
        // stored.
        if (c.refusal) {
            EXPECT_TRUE(state.cut_offs.empty());
        }
        TearDown();
    }
    SetUp();
    // DFA 0 with a day to play: released at 0 by the step, then after the day.
    set(AUTOMATOR_RELEASE_DFA, true);
    EXPECT_TRUE(run({.dfa_days_typed = "0", .auto_play_days_typed = "1"}).ok);
    // The first 0 comes from the release step, the second from the one day played. The cut-off
    // stays at 0 and does not turn negative.
    EXPECT_EQ(state.cut_offs, (std::vector<int32_t>{0, 0}));
}

// Each case breaks one step and then checks the last line before the closing lines, the steps that
// must not have run, and whether the date moved.
TEST_F(AutomatorRun, AFailedStepStopsEveryLaterStepButTheClosingLines)
{
    struct CASE {
        const char* why;
        // A plain function pointer, so the lambdas below capture nothing and reach the world
        // through the fixture they are given.
        void (*arrange)(AutomatorRun* test);
        const char* last_line;                 // the last line before the closing lines
        std::vector<std::string> not_asked;    // steps that never ran
    };
    const CASE cases[] = {
        {"a failed backup", [](AutomatorRun*) { fakes->backup_ok = false; }, "Finished backup with ERROR",
         {"server", "day", "league file", "reports", "status"}},
        {"a failed save", [](AutomatorRun*) { fakes->save_ok = false; }, "Error: Could not save the database",
         {"backup", "server", "day", "league file", "reports", "status"}},
        {"a club without a current file",
         [](AutomatorRun* test) {
             // One day behind the world's date is enough to make the third club's file out of
             // date, and one such club stops the run.
             static_cast<TEAM*>(test->game->database->teams.get(2))->team_file_date.subtract_days(1);
         },
         "One or more teams are NOT current. The automator will be stopped.",
         {"day", "league file", "reports", "status"}},
        {"the download could not start", [](AutomatorRun*) { fakes->server_ok = false; },
         "Finished retrieving teams from server", {"day", "league file", "reports", "status"}},
        {"a failed league file", [](AutomatorRun*) { fakes->league_file_ok = false; },
         "Finished creation and uploading of the league file with ERROR", {"reports", "status"}},
        {"no team-file host", [](AutomatorRun* test) { test->world->ftp_team_file_upload.host.set(""); },
         "Finished retrieving teams from server", {"server", "day", "league file", "reports", "status"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        SetUp();
        // Has to follow SetUp, which would otherwise replace the world and reset the answer the
        // case has just arranged.
        c.arrange(this);
        // A copy, because the world's own date moves while the days are played.
        const CALENDAR_DATE today = world->current_date;
        const AUTOMATOR_OUTCOME outcome = run();
        EXPECT_FALSE(outcome.ok);
        for (const std::string& step : c.not_asked)
            EXPECT_FALSE(asked(step.c_str())) << step;
        // Derived from the list so that each case states it once. Only the failed league file
        // comes after the days, so only there do the date and the cut-offs change.
        const bool played = !std::count(c.not_asked.begin(), c.not_asked.end(), "day");
        EXPECT_EQ(state.cut_offs.empty(), !played);
        const std::string closing = "Writing log into file ";
        const std::string before = outcome.log.substr(0, outcome.log.find(closing));
        // Cutting the log at the closing lines leaves the failed step's text at the very end, so a
        // line from any later step would make this fail.
        EXPECT_TRUE(before.ends_with(std::string(c.last_line) + "\n")) << before;
        EXPECT_EQ(before.find("Sent sim emails"), std::string::npos);
        // The result e-mails' period moves on all the same.
        EXPECT_TRUE(world->last_automation_date.equals(world->current_date));
        EXPECT_EQ(world->current_date.equals(today), !played);
        EXPECT_TRUE(outcome.log.ends_with("(End of file)\n"));
        EXPECT_EQ(file_text(), outcome.log);
        TearDown();
    }
    // Gives the framework's own TearDown a complete fixture to take down after the last case has
    // removed its own.
    SetUp();
}

TEST_F(AutomatorRun, FTPSettingsAreCheckedHostUserPortFirstGapOnly)
{
    struct CASE {
        const char* host;
        const char* user;
        int32_t port;
        const char* told;
    };
    // The first row lacks all three values but is told only about the host. Ports run from 1 to
    // 65535, so 0 and 65536 test the values just outside both ends.
    const CASE cases[] = {
        {"", "", 0, "Please enter a host name."},
        {"ftp.league.test", "", 0, "Please enter the FTP user name first."},
        {"ftp.league.test", "gm", 0, "Please enter a valid FTP port first."},
        {"ftp.league.test", "gm", 65536, "Please enter a valid FTP port first."},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.told);
        // The same four gaps are tried on the team files' settings and on the reports' settings,
        // eight runs in all. The other set keeps its working values.
        for (const bool reports : {false, true}) {
            SetUp();
            FTP_SETTINGS* settings = reports ? &world->ftp_report_upload : &world->ftp_team_file_upload;
            settings->host.set(c.host);
            settings->user.set(c.user);
            settings->port = c.port;
            const AUTOMATOR_OUTCOME outcome = run();
            const std::string expected =
                std::string(reports ? "Error: Tried to upload the online league status report, but cannot start FTP "
                                      "upload. "
                                    : "Error: Tried to retrieve teams from server, but cannot start FTP Download. ") +
                c.told + " You'll find the FTP options in the Game Setup screen.";
            EXPECT_TRUE(has_line(outcome.log, expected)) << outcome.log;
            // A gap in the settings fails the run even for the status report, unlike an upload
            // that was started and then failed.
            EXPECT_FALSE(outcome.ok);
            EXPECT_FALSE(asked(reports ? "status" : "server"));
            TearDown();
        }
    }
    SetUp();
}

TEST_F(AutomatorRun, TheReportUploadsLastStatusDecidesItsLine)
{
    struct CASE {
        bool created;
        const char* status;
        bool ok;
        std::vector<std::string> lines;
    };
    // Success needs both the files created and the status "Upload finished". A lost connection is
    // quoted in small letters, a cancelled upload has its own line, and a failed creation adds the
    // last FTP error if there is one.
    const CASE cases[] = {
        {true, "Upload finished", true, {"Finished creation and uploading of the reports successfully"}},
        {true, "Lost connection", false,
         {"Finished creation and uploading of the reports with ERRORS (lost connection)"}},
        {true, "Upload cancelled", false, {"Finished creation of reports, but upload was CANCELLED by user"}},
        {false, "550 No such folder", false,
         {"Finished creation and uploading of the reports with ERROR",
          "Last error during FTP upload: 550 No such folder"}},
        {false, "", false, {"Finished creation and uploading of the reports with ERROR"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.status);
        SetUp();
        state.reports_ok = c.created;
        state.reports_status = c.status;
        const AUTOMATOR_OUTCOME outcome = run();
        EXPECT_EQ(outcome.ok, c.ok);
        for (const std::string& line : c.lines)
            EXPECT_TRUE(has_line(outcome.log, line)) << outcome.log;
        // The status report is the next step, so whether it was asked shows whether the reports
        // stopped the run.
        EXPECT_EQ(asked("status"), c.ok);
        // With an empty status the line about the last FTP error is left out entirely, not printed
        // with nothing behind it.
        EXPECT_EQ(outcome.log.find("Last error during FTP upload: \n"), std::string::npos);
        TearDown();
    }
    SetUp();
}

TEST_F(AutomatorRun, AFailedStatusUploadIsToldAndTheRunGoesOn)
{
    // Any value but 0 would do; the number itself does not reach the log, only the error text
    // does.
    state.status_result = 7;
    const AUTOMATOR_OUTCOME outcome = run();
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(has_line(outcome.log, "Error: could not upload the online league status report to /reports. "
                                      "Could not connect to the server."));
    // The e-mail step follows the status upload, so its line shows that the run carried on.
    EXPECT_TRUE(has_line(outcome.log, "Sent sim emails to GMs. Successfully sent: 1. Sending failed: 0. "));
}

TEST_F(AutomatorRun, FailedEmailsAreCountedWithTheirTexts)
{
    state.refuse_mail_to = "gm1@league.test";
    const AUTOMATOR_OUTCOME outcome = run();
    EXPECT_TRUE(has_line(outcome.log, "Sent sim emails to GMs. Successfully sent: 0. Sending failed: 1. "));
    const std::size_t errors = outcome.log.find("Error messages:\n");
    ASSERT_NE(errors, std::string::npos);
    // The search starts at the heading, so the sender's text must stand in the error list and not
    // just somewhere earlier in the log.
    EXPECT_NE(outcome.log.find("Mailbox unavailable", errors), std::string::npos);
    EXPECT_EQ(outcome.log.find("No error messages."), std::string::npos);
}

// With 3 DFA days the release step uses 3, and the days played then use 3 - 0, 3 - 1 and 3 - 2.
// The limit shrinks as the calendar moves on.
TEST_F(AutomatorRun, ThreeDaysWithThreeDFADaysCutOffThreeTwoOne)
{
    // The league's own days, not the fake's.
    steps.advance = nullptr;
    // The schedule starts tomorrow, so the days the run plays are days of the season.
    CALENDAR_DATE first = world->current_date;
    first.add_days(1);
    game->schedule_season(league, first, 6);
    const CALENDAR_DATE start = world->current_date;
    set_automator_days(world->settings, AUTOMATOR_DFA_DAYS, "3");
    set_automator_days(world->settings, AUTOMATOR_AUTO_PLAY_DAYS, "3");
    const AUTOMATOR_OUTCOME outcome = run();
    EXPECT_TRUE(outcome.ok) << outcome.log;
    // The release step's own cut-off, then one after each day.
    EXPECT_EQ(state.cut_offs, (std::vector<int32_t>{3, 3, 2, 1}));
    CALENDAR_DATE three_on = start;
    three_on.add_days(3);
    EXPECT_TRUE(world->current_date.equals(three_on));
    EXPECT_TRUE(world->last_automation_date.equals(three_on));
}

TEST_F(AutomatorRun, EmailsOffStillMoveTheirPeriodOn)
{
    set(AUTOMATOR_RESULT_EMAILS, false);
    const AUTOMATOR_OUTCOME outcome = run();
    EXPECT_TRUE(outcome.ok);
    EXPECT_EQ(outcome.log.find("Sent sim emails"), std::string::npos);
    // If the date stayed behind, switching the e-mails on later would cover days that were played
    // while they were off.
    EXPECT_TRUE(world->last_automation_date.equals(world->current_date));
}

TEST_F(AutomatorRun, AServiceHostedLeagueUsesTheServiceAndHasNoPCStep)
{
    set(AUTOMATOR_RETRIEVE_FROM_PC, true);
    // The service needs no FTP settings of the team files.
    world->ftp_team_file_upload.host.set("");
    // The empty host would stop a run that is not hosted, as the failed steps' test shows. Here it
    // must not matter, and the PC step is passed over although its switch is on.
    const AUTOMATOR_OUTCOME outcome = run({.service_hosted = true});
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(state.server_hosted);
    EXPECT_EQ(outcome.log.find("from PC"), std::string::npos);
}

TEST_F(AutomatorRun, EachClubsFileFromThePCIsImportedLastClubFirst)
{
    set(AUTOMATOR_RETRIEVE_FROM_PC, true);
    set(AUTOMATOR_BREAK_IF_MISSING, false);
    auto* second = static_cast<TEAM*>(game->database->teams.get(1));
    // Only Team2 has a file to import, so the other three clubs must each report an error.
    ASSERT_TRUE(export_team_file(second));
    const AUTOMATOR_OUTCOME outcome = run();
    const std::size_t from = outcome.log.find("Starting to retrieve team files from PC...\n");
    const std::size_t to = outcome.log.find("Finished retrieving teams from PC\n");
    // These have to stop the test at once: substr throws when its start lies beyond the text.
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(outcome.log.substr(from, to - from),
              "Starting to retrieve team files from PC...\n"
              "Error: Could not import team Team4 Owls from PC\n"
              "Error: Could not import team Team3 Owls from PC\n"
              "Successfully imported team Team2 Owls from PC\n"
              "Error: Could not import team Team1 Owls from PC\n");
    // A failed import does not stop the run.
    EXPECT_TRUE(outcome.ok);
}

TEST_F(AutomatorRun, ALogThatCannotBeWrittenIsToldNotTakenAsWritten)
{
    const std::filesystem::path blocker = std::filesystem::path(scratch_root("automator_run")) / AUTOMATOR_STATUS_FILE;
    // A directory with the log's name keeps a file of that name from being opened for writing,
    // whatever rights the user has.
    std::filesystem::create_directory(blocker);
    const AUTOMATOR_OUTCOME outcome = run();
    EXPECT_FALSE(outcome.log_written);
    // The log in memory is still complete, so the caller can show it even when the disk copy
    // failed.
    EXPECT_TRUE(outcome.log.ends_with("(End of file)\n"));
    std::filesystem::remove(blocker);
}

TEST_F(AutomatorRun, ResultEmailsByHandGoFromTheDateChosenAndEndTheirPeriodToday)
{
    // -1 is no possible count, so the later checks for 1 and 0 prove that both values were
    // written.
    int32_t sent = -1;
    int32_t failed = -1;
    KELM_STRING errors;
    const CALENDAR_DATE before = world->last_automation_date;
    // A date that was not set is refused: no mail goes out and the stored period stays where it
    // was.
    EXPECT_FALSE(send_result_emails_since(*world, CALENDAR_DATE(), &sent, &failed, &errors));
    EXPECT_TRUE(world->last_automation_date.equals(before));
    EXPECT_TRUE(state.mailed.empty());
    CALENDAR_DATE from;
    // Earlier than the stored date, so the call takes a start of the commissioner's choosing; the
    // period still ends today.
    from.set_date(4, 2013, 1);
    EXPECT_TRUE(send_result_emails_since(*world, from, &sent, &failed, &errors));
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(state.mailed, std::vector<std::string>{"gm1@league.test"});
    EXPECT_TRUE(world->last_automation_date.equals(world->current_date));
}
