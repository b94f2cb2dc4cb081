// The commissioner's home on the skinned bench: the link column as the
// league has minor leagues or is one, the Automator panel's greeting by the
// hour and its settings stored at once, and the DFA and team-export
// reports.

#include "pages/manager/manager_home_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/database/database_test_support.h"

#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/automator_settings.h"
#include "model/world/world.h"
#include "model/world/transfer_settings.h"
#include "model/world/world_settings.h"
#include "pages/inplay_dialogs/select_date_dialog.h"
#include "pages/online/ftp_upload_dialog.h"
#include "pages/online/league_files_upload_dialog.h"
#include "pages/online/skarvet_upload_dialog.h"
#include "platform/folder.h"
#include "ui/framework/dialog_base.h"
#include "pages/setup_dialogs/team_files_download_dialog.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/text_box.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/text_edit.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// The hour the page is told. It sits at namespace level because the clock hook is a plain function
// pointer, which cannot carry a captured value.
int32_t test_hour = 9;
int32_t shown_hour()
{
    return test_hour;
}

// Bench with a human manager in commissioner mode as the active one, league 1 as the current
// league and a clock the test controls. The static helpers turn a page's grids into text or find a
// control by its code, so the tests need no fixed row or column numbers.
class CommissionerHome : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        // The bench goes first: montreal and the database used below come from it.
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_home_page();
        // Kept before the hook is replaced, because TearDown puts it back; otherwise later tests
        // in the same program would still read test_hour.
        saved_clock = commissioner_local_hour;
        commissioner_local_hour = &shown_hour;
        test_hour = 9;
        commissioner = add_manager("Ann", "Baxter", montreal, 0, 0);
        commissioner->set_commissioner_mode(true);
        database->active_human_manager = commissioner;
        database->world->settings.online_league_mode = 1;
        current_league_id = 1;
    }
    void TearDown() override
    {
        commissioner_local_hour = saved_clock;
        CONTENT_PAGE_BENCH::TearDown();
    }
    // Builds a new page on each call, so control pointers taken from an earlier page have to be
    // fetched again. The view is set before the page is shown. The default 0 ends up as the
    // Automator view, as the first test checks.
    MANAGER_HOME_PAGE* open_home(int32_t commish_view = 0)
    {
        auto* page = new MANAGER_HOME_PAGE(MANAGER_HOME_VIEW_COMMISSIONER);
        page->commish_view = commish_view;
        show(page);
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    // Each row of the grid as its cells read, joined by "|".
    static std::vector<std::string> lines(const WM_GRID* grid)
    {
        std::vector<std::string> shown;
        // A null grid ends the loop at once and gives an empty list, so a test that expects a row
        // to be absent would also pass without a grid.
        for (int32_t r = 0; grid && r < grid->row_count; ++r) {
            std::string line;
            for (int32_t c = 0; c < grid->rows[r]->cell_count; ++c) {
                const WM_SCREEN_OBJECT* cell = grid->get_cell_object(GRID_COLUMN{c}, GRID_ROW{r});
                std::string text;
                // The first cast that fits decides how the cell is read. An edit field is put in
                // angle brackets, so "4" reads "<4>" and an empty field still leaves "<>" in the
                // line.
                if (const auto* check = dynamic_cast<const WM_CHECK_BOX*>(cell))
                    text = check->label ? check->label->get_text() : "";
                else if (const auto* field = dynamic_cast<const WM_TEXT_EDIT*>(cell))
                    text = std::string("<") + field->get_text() + ">";
                else if (const auto* button = dynamic_cast<const WM_BUTTON*>(cell))
                    text = button->get_text();
                else if (const auto* label = dynamic_cast<const WM_SCRIPT*>(cell))
                    text = label->get_text();
                // Empty cells leave no separator: "A", "" and "B" read "A|B", so a position in the
                // line is not a column number.
                if (!text.empty())
                    line += (line.empty() ? "" : "|") + text;
            }
            // Rows without text are dropped, which means the size of the result counts rows with
            // text and not row_count.
            if (!line.empty())
                shown.push_back(line);
        }
        return shown;
    }
    static bool has(const std::vector<std::string>& shown, const std::string& line)
    {
        // Compares whole lines: "A" is not found in a row that reads "A|B".
        return std::find(shown.begin(), shown.end(), line) != shown.end();
    }
    // Searches row by row for the first cell whose address carries the code. Gives null when the
    // page has no automator grid or the code is not in it, and tests use that to show that a
    // control is absent.
    static WM_SCREEN_OBJECT* control(const MANAGER_HOME_PAGE* page, int32_t code)
    {
        const OPTION_GRID* grid = page->automator_grid.get();
        for (int32_t r = 0; grid && grid->grid() && r < grid->grid()->row_count; ++r)
            for (int32_t column = 0; column < grid->grid()->column_count; ++column) {
                WM_SCREEN_OBJECT* object = grid->grid()->get_cell_object(GRID_COLUMN{column}, GRID_ROW{r});
                // A cell that holds no option control has no address, hence the null test before
                // its code is read.
                if (const OPTION_ADDRESS* address = grid->control_of(object); address && address->code == code)
                    return object;
            }
        return nullptr;
    }

    HUMAN_MANAGER* commissioner = nullptr;
    int32_t (*saved_clock)() = nullptr;
};

}  // namespace

// Hours are picked at the edges: 12 still counts as morning, 13 is afternoon and 18 is evening,
// where the closing word also changes from "today" to "tonight".
TEST_F(CommissionerHome, TheAutomatorPanelOpensFirstAndGreetsByTheHour)
{
    MANAGER_HOME_PAGE* page = open_home();
    EXPECT_EQ(page->commish_view, COMMISH_VIEW_AUTOMATOR);
    ASSERT_NE(page->automator_grid, nullptr);
    struct CASE {
        int32_t hour;
        const char* greeting;
    };
    const CASE cases[] = {
        {12, "Good morning, Commissioner. Welcome to the Automator. What would you like to do today?"},
        {13, "Good afternoon, Commissioner. Welcome to the Automator. What would you like to do today?"},
        {18, "Good evening, Commissioner. Welcome to the Automator. What would you like to do tonight?"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.hour);
        // The hour has to be set before the page opens, as the greeting is read from the new page
        // without any further step.
        test_hour = c.hour;
        page = open_home();
        EXPECT_EQ(page->automator_greeting_shown, c.greeting);
    }
}

// Each setting is stored as it changes; a day field takes zero or more
// days and shows what it stored.
TEST_F(CommissionerHome, TheAutomatorSettingsAreStoredAtOnce)
{
    WORLD_SETTINGS& settings = database->world->settings;
    MANAGER_HOME_PAGE* page = open_home();
    // Code 260 is the backup check box. It starts out checked, so unchecking it is a real change
    // of the stored setting.
    auto* backup = dynamic_cast<WM_CHECK_BOX*>(control(page, 260));
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->is_checked());
    backup->set_checked(false);
    // set_checked changes the control; handle_page is then told of it, as a click would do. A
    // check box needs no rebuild, unlike the day fields below.
    EXPECT_EQ(page->handle_page(backup, 260, 0), WM_RESULT_NONE);
    EXPECT_EQ(settings.automate_backup, 0);

    struct CASE {
        int32_t code;
        const char* typed;
        int32_t stored;
    };
    // Code 258 stores the DFA days and 252 the auto-play days. Negative or unreadable text becomes
    // 0. The cases share one settings object, so 258 goes 0, 0, 4 in turn.
    const CASE cases[] = {{258, "-5", 0}, {258, "abc", 0}, {258, "4", 4}, {252, "abc", 0}, {252, "12", 12}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.typed);
        page = open_home();
        auto* field = dynamic_cast<WM_TEXT_EDIT*>(control(page, c.code));
        ASSERT_NE(field, nullptr);
        field->set_text(c.typed);
        // The rebuild lets the field show the stored number in place of the typed text: after
        // "abc" it has to read "0".
        EXPECT_EQ(page->handle_page(field, c.code, 0), WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(c.code == 258 ? settings.automate_dfa_days : settings.automate_auto_play_days, c.stored);
        // A fresh page has no memory of the typed text, so what its field shows must come from the
        // settings.
        page = open_home();
        field = dynamic_cast<WM_TEXT_EDIT*>(control(page, c.code));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(std::string(field->get_text()), std::to_string(c.stored));
    }
    // Hosted by the service: the retrieval names its database, and no PC row.
    page->service_hosted = 1;
    // A page opened after this counts as hosted by the service; the tests further down set this
    // alone and then find service_hosted at 1.
    database->world->settings.online_registered = 1;
    page = open_home();
    const std::vector<std::string> rows = lines(page->automator_grid->grid());
    EXPECT_TRUE(has(rows, "Retrieve team exports from SKARVET database"));
    EXPECT_FALSE(has(rows, "Retrieve team exports from server"));
    EXPECT_FALSE(has(rows, "Retrieve team exports from your PC"));
    // The control with code 254 must be gone as well, not just the row's text.
    EXPECT_EQ(control(page, 254), nullptr);
}

// Walks one league through three states: without a minor league, with one below it, and then seen
// from the minor league itself. The links are read from a new home each time.
TEST_F(CommissionerHome, TheLinksFollowTheLeaguesPlaceInTheSystem)
{
    LEAGUE* league = database->get_league(1);
    ASSERT_NE(league, nullptr);
    std::vector<std::string> links = lines(open_home()->commish_links);
    EXPECT_TRUE(has(links, "Top Prospects"));
    EXPECT_FALSE(has(links, "Top Minor League Systems"));

    auto* minor = new LEAGUE();
    minor->league_id = 2;
    // The parent id is what ties the new league to league 1, which is still the current one when
    // the links are read next.
    minor->parent_league_id = 1;
    database->world->leagues.add(minor);
    links = lines(open_home()->commish_links);
    EXPECT_TRUE(has(links, "Top Minor League Systems"));

    // This league has a parent, so both links go, including the one the top league showed from the
    // start. SetUp puts the id back to 1 for the next test.
    current_league_id = 2;  // a minor league itself
    links = lines(open_home()->commish_links);
    EXPECT_FALSE(has(links, "Top Prospects"));
    EXPECT_FALSE(has(links, "Top Minor League Systems"));
}

// "Yes" from the day the file was made, "No" before, "None" without one.
TEST_F(CommissionerHome, TheTeamExportsTellWhoseFileIsCurrent)
{
    // The arguments run month, year, day: this is 15 June 2021.
    database->world->current_date.set_date(6, 2021, 15);
    const CALENDAR_DATE today = database->world->current_date;
    montreal->team_file_date = today;
    denver->team_file_date = today;
    // Moves just this team's copy back, to 14 June, one day behind today's date.
    denver->team_file_date.subtract_days(1);
    // This team is given no file date, which is the "None" case. It has to exist before the page
    // is opened.
    TEAM* third = add_team("Halifax", "Gulls", 1);
    MANAGER_HOME_PAGE* page = open_home(COMMISH_VIEW_TEAM_EXPORTS);
    const std::vector<std::string> rows = lines(page->commish_report);
    // The header and one row for each of the three teams.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "Team|ID|Date|Current|Import");
    // Finds a row by its start, "name nickname", so the order of the rows does not matter. When no
    // row fits, the empty string holds none of the texts looked for and the expectation fails.
    const auto row_of = [&](const TEAM* team) {
        for (const std::string& row : rows)
            if (row.rfind(std::string(team->name.c_str()) + " " + team->nickname.c_str(), 0) == 0)
                return row;
        return std::string();
    };
    EXPECT_NE(row_of(montreal).find("|Yes|Import"), std::string::npos) << row_of(montreal);
    EXPECT_NE(row_of(denver).find("|No|Import"), std::string::npos) << row_of(denver);
    // Without a file the Date column reads "None" and the Current column still reads "No", so both
    // are looked for together.
    EXPECT_NE(row_of(third).find("|None|No|Import"), std::string::npos) << row_of(third);
}

// A farm player on DFA is listed under his organisation's name.
TEST_F(CommissionerHome, TheDfaReportListsAFarmPlayerUnderHisOrganisation)
{
    // The tie is set from both sides, the farm team's parent and the parent's first affiliate
    // slot, so the two agree.
    denver->parent_team_id = montreal->team_id;
    montreal->affiliates[0] = denver->team_id;
    PLAYER* farmhand = database->get_player(1);
    ASSERT_NE(farmhand, nullptr);
    // The player's own team id and the farm team's roster slot are likewise set together.
    farmhand->team_id = denver->team_id;
    denver->rosters.set(ROSTER_ALL, 0, farmhand->id);
    farmhand->designated_for_assignment = 1;
    farmhand->days_on_dfa_left = 2;
    MANAGER_HOME_PAGE* page = open_home(COMMISH_VIEW_DFA_REPORT);
    const std::vector<std::string> rows = lines(page->commish_report);
    ASSERT_EQ(rows.size(), 2u);
    // The literal is split after \xE9 because a hex escape takes in all hex digits that follow,
    // and the "a" of "al" would be read as one. The first \xE9 is followed by a space and needs no
    // split.
    EXPECT_EQ(rows[1], "Jos\xE9 Ortega|Montr\xE9" "al Lynx, NL|2 day(s)|Release");
}

// "Import all teams": the first missing FTP setting is named and nothing
// opens; in a league the service hosts, no login is the login box.
TEST_F(CommissionerHome, ImportAllTeamsNamesTheFirstMissingSettingOrOpensTheDownload)
{
    struct CASE {
        const char* why;
        const char* host;
        const char* user;
        int32_t port;
        const char* text;  // null: the dialog opens
    };
    const char* hint = " You'll find the FTP options in the Game Setup screen.";
    // The order of the checks shows in cases with several gaps: with nothing filled in, the host
    // is named, and with neither user nor port, the user is. A port has to lie in the valid range,
    // so both 0 and 70000 are refused.
    const CASE cases[] = {
        {"no host, no user, no port", "", "", 0, "Please enter a host name first."},
        {"the placeholder host", "ftp.example.com", "gm", 21, "Please enter your FTP login data first!"},
        {"no user", "ftp.league.test", "", 0, "Please enter the FTP user name first."},
        {"port 0", "ftp.league.test", "gm", 0, "Please enter a valid FTP port first."},
        {"port too high", "ftp.league.test", "gm", 70000, "Please enter a valid FTP port first."},
        {"all set", "ftp.league.test", "gm", 21, nullptr},
    };
    FTP_SETTINGS& ftp = database->world->ftp_team_file_upload;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        ftp.host.set(c.host);
        ftp.user.set(c.user);
        ftp.port = c.port;
        MANAGER_HOME_PAGE* page = open_home(COMMISH_VIEW_TEAM_EXPORTS);
        // Cleared before each call, so a pointer found afterwards was set by this call and not by
        // an earlier case.
        commissioner_download_dialog = nullptr;
        EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(page->frame, page, MANAGER_HOME_CODE_IMPORT_ALL_TEAMS),
                  WM_RESULT_NONE);
        // Null both when no popup is shown and when the topmost one is of another type, which is
        // why the success case goes on to compare the topmost popup with the dialog.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        if (c.text) {
            ASSERT_NE(box, nullptr);
            EXPECT_STREQ(box->get_title(), "Cannot start FTP Download");
            EXPECT_EQ(std::string(box->text_box->get_text()), std::string(c.text) + hint);
            EXPECT_EQ(commissioner_download_dialog, nullptr);
        } else {
            EXPECT_EQ(box, nullptr);
            ASSERT_NE(commissioner_download_dialog, nullptr);
            EXPECT_EQ(wm_topmost_shown_popup(), commissioner_download_dialog);
            EXPECT_STREQ(commissioner_download_dialog->get_title(), "FTP DOWNLOAD");
            // Let go before the loop below removes the dialog, so the global does not keep
            // pointing at it.
            commissioner_download_dialog = nullptr;
        }
        // Takes down what the case opened; otherwise the next case could find an old popup on top.
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
    }
    // Hosted by the service and not logged in: the login box, no dialog.
    database->world->settings.online_registered = 1;
    // The FTP settings are still the complete ones of the last case, so the box that appears comes
    // from the missing login and not from a missing setting.
    MANAGER_HOME_PAGE* page = open_home(COMMISH_VIEW_TEAM_EXPORTS);
    ASSERT_EQ(page->service_hosted, 1);
    commissioner_download_dialog = nullptr;
    MANAGER_HOME_PAGE::handle_callback(page->frame, page, MANAGER_HOME_CODE_IMPORT_ALL_TEAMS);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->get_title(), "Error");
    EXPECT_EQ(std::string(box->text_box->get_text()), "You have to log in to the online league server first.");
    EXPECT_EQ(commissioner_download_dialog, nullptr);
    while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
        wm_remove_popup(nullptr, popup, true);
    // A missing page is told, not followed.
    boxes.boxes.clear();
    EXPECT_EQ(MANAGER_HOME_PAGE::handle_callback(page->frame, nullptr, MANAGER_HOME_CODE_IMPORT_ALL_TEAMS),
              WM_RESULT_NONE);
    EXPECT_EQ(boxes.errors().size(), 1u);
}

// "Execute" runs the Automator on what the panel shows: the day fields as
// they stand, typed or not; a run shows its log in the panel and leaves it
// in the league folder, and the next home opens on this view.
TEST_F(CommissionerHome, ExecuteRunsTheAutomatorAndShowsItsLog)
{
    const std::filesystem::path root = make_scratch_test_folder("automator_page");
    // The bench starts without a league folder, so setting one below replaces nothing.
    ASSERT_EQ(database->league_folder, nullptr);
    auto* folder = new FOLDER();
    ASSERT_TRUE(folder->set_path_if_exists(root.c_str()));
    database->league_folder = folder;
    WORLD_SETTINGS& settings = database->world->settings;
    // With all switches off the run has little to do, and each part of the test turns on just what
    // it needs.
    for (int32_t which = 0; which < AUTOMATOR_SWITCH_COUNT; ++which)
        set_automator_switch(settings, AUTOMATOR_SWITCH(which), false);
    // The log is global and may hold text from an earlier run in the same program.
    automator_log.clear();

    // A negative DFA count typed but not entered stops the run first.
    set_automator_switch(settings, AUTOMATOR_RELEASE_DFA, true);
    MANAGER_HOME_PAGE* page = open_home();
    auto* dfa = dynamic_cast<WM_TEXT_EDIT*>(control(page, 258));
    ASSERT_NE(dfa, nullptr);
    // The text is set without telling the page, so the stored setting does not know of it. Execute
    // has to read the field itself to find the -5.
    dfa->set_text("-5");
    boxes.boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_EXECUTE, 0), WM_RESULT_REBUILD_PAGE);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Please enter the number of days for \"Demote/Release players on DFA\" first.");
    // The refusal comes before the run leaves a trace: no status file, no log, and no request to
    // open this view next.
    EXPECT_FALSE(std::filesystem::exists(root / "online_league_status.txt"));
    EXPECT_TRUE(automator_log.empty());
    EXPECT_FALSE(open_commissioner_home_next);

    // With the DFA step off, its day count no longer holds up the run.
    set_automator_switch(settings, AUTOMATOR_RELEASE_DFA, false);
    page = open_home();
    boxes.boxes.clear();
    // A finished run answers with the result for rebuilding the pages, where the refused one
    // rebuilt a single page.
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_EXECUTE, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_TRUE(open_commissioner_home_next);
    EXPECT_EQ(automator_log.rfind("Date/time: ", 0), 0u) << automator_log;
    EXPECT_NE(automator_log.find("Saving the database...\n"), std::string::npos) << automator_log;
    std::ifstream written(root / "online_league_status.txt");
    std::stringstream file;
    file << written.rdbuf();
    EXPECT_TRUE(file.str().ends_with("(End of file)\n")) << file.str();
    // The panel shows the log up to its last step, without the closing lines.
    page = open_home(COMMISH_VIEW_TEAM_EXPORTS);
    page = open_home(COMMISH_VIEW_AUTOMATOR);
    ASSERT_NE(page->automator_log_box, nullptr);
    // The box belongs to a new page, so its text can come only from the log kept outside the
    // pages. That log lacks the closing line which the file has.
    EXPECT_EQ(std::string(page->automator_log_box->get_text()), automator_log);
    EXPECT_EQ(automator_log.find("(End of file)"), std::string::npos);

    // Someone without the rights runs nothing.
    commissioner->set_commissioner_mode(false);
    automator_log.clear();
    boxes.boxes.clear();
    // The page was opened while the rights were still there, so this shows that Execute checks
    // them itself and does not rely on the page having been allowed to open.
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_EXECUTE, 0), WM_RESULT_NONE);
    EXPECT_TRUE(automator_log.empty());
    EXPECT_EQ(boxes.errors().size(), 1u);
    // These globals outlive the test and would otherwise carry over into the next one.
    open_commissioner_home_next = false;
    automator_log.clear();
    std::filesystem::remove_all(root);
}

// The report and league-file dialogs open with their titles; their own
// buttons close them, a league-file close telling that the upload stopped;
// a league the service hosts wants its login first.
TEST_F(CommissionerHome, TheUploadDialogsOpenAndAnswerTheirButtons)
{
    struct CASE {
        int32_t code;
        const char* title;
        int32_t close_code;
        int32_t close_result;
    };
    const CASE cases[] = {
        {MANAGER_HOME_CODE_REPORTS_CENTER, "Create Reports & FTP Upload", MANAGER_HOME_CODE_REPORTS_CLOSE,
         WM_RESULT_REMOVE_POPUP},
        {MANAGER_HOME_CODE_REPORTS_SETTINGS, "Create Reports & FTP Upload - Settings",
         MANAGER_HOME_CODE_REPORTS_SETTINGS_CANCEL, WM_RESULT_REMOVE_POPUP},
        {MANAGER_HOME_CODE_LEAGUE_FILE_CENTER, "Archive & Upload League Files", MANAGER_HOME_CODE_LEAGUE_FILES_CLOSE,
         WM_RESULT_REMOVE_POPUP},
        {MANAGER_HOME_CODE_LEAGUE_FILE_SETTINGS, "Archive & Upload League Files - Settings",
         MANAGER_HOME_CODE_LEAGUE_FILES_SETTINGS_CANCEL, WM_RESULT_REMOVE_POPUP},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.title);
        MANAGER_HOME_PAGE* page = open_home();
        EXPECT_EQ(page->handle_page(page->commish_links, c.code, 0), WM_RESULT_NONE);
        auto* dialog = dynamic_cast<DIALOG_BASE*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        EXPECT_STREQ(dialog->get_title(), c.title);
        // The two report dialogs share one global pointer and the two league-file dialogs another.
        // The casts bring both to the common base type that the conditional needs.
        const bool reports = c.code == MANAGER_HOME_CODE_REPORTS_CENTER || c.code == MANAGER_HOME_CODE_REPORTS_SETTINGS;
        EXPECT_EQ(reports ? static_cast<DIALOG_BASE*>(commissioner_report_dialog)
                          : static_cast<DIALOG_BASE*>(commissioner_league_files_dialog),
                  dialog);
        if (c.close_code == MANAGER_HOME_CODE_LEAGUE_FILES_CLOSE) {
            // Taken before the answer, because the answer clears the global; the status text is
            // then read through this pointer.
            LEAGUE_FILES_UPLOAD_DIALOG* files = commissioner_league_files_dialog;
            EXPECT_EQ(MANAGER_HOME_PAGE::upload_dialog_answer(dialog, nullptr, c.close_code), c.close_result);
            EXPECT_EQ(files->status, "Upload canceled.");
        } else {
            EXPECT_EQ(MANAGER_HOME_PAGE::upload_dialog_answer(dialog, nullptr, c.close_code), c.close_result);
        }
        EXPECT_EQ(commissioner_report_dialog, nullptr);
        EXPECT_EQ(commissioner_league_files_dialog, nullptr);
        // A second answer finds no dialog and does nothing.
        EXPECT_EQ(MANAGER_HOME_PAGE::upload_dialog_answer(dialog, nullptr, c.close_code), WM_RESULT_NONE);
        // The answer merely returns the result that asks for removal. Called directly like this,
        // nobody acts on it, so the loop takes the dialog down.
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
    }
    database->world->settings.online_registered = 1;
    MANAGER_HOME_PAGE* page = open_home();
    ASSERT_EQ(page->service_hosted, 1);
    EXPECT_EQ(page->handle_page(page->commish_links, MANAGER_HOME_CODE_LEAGUE_FILE_CENTER, 0), WM_RESULT_NONE);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(std::string(box->text_box->get_text()), "You have to log in to the online league server first.");
    // Leagues hosted by the service have an upload dialog of their own, with its own pointer, and
    // it must not open before the login.
    EXPECT_EQ(commissioner_service_upload_dialog, nullptr);
    while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
        wm_remove_popup(nullptr, popup, true);
}

// "Send sim result e-mails to GMs" asks for the first day of the period;
// its OK sends from that day and the next period begins today, its Cancel
// changes nothing.
TEST_F(CommissionerHome, TheResultEmailsByHandAskForTheirFirstDay)
{
    database->world->current_date.set_date(6, 2021, 15);
    // The period starts on 1 June and today is 15 June, so a changed date can be told from an
    // unchanged one.
    database->world->last_automation_date.set_date(6, 2021, 1);
    MANAGER_HOME_PAGE* page = open_home();
    ASSERT_TRUE(has(lines(page->commish_links), "Send sim result e-mails to GMs"));
    // Cancel comes first, while the date is still 1 June; after OK it would already be 15 June and
    // an unchanged value would prove nothing about the old one.
    for (const int32_t answer : {MANAGER_HOME_CODE_SIM_EMAILS_DATE_CANCEL, MANAGER_HOME_CODE_SIM_EMAILS_DATE_OK}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(page->handle_page(page->commish_links, MANAGER_HOME_CODE_SEND_SIM_EMAILS, 0), WM_RESULT_NONE);
        auto* dialog = dynamic_cast<SELECT_DATE_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(current_select_date_dialog, dialog);
        EXPECT_STREQ(dialog->get_title(), "SEND E-MAILS TO GMS");
        EXPECT_TRUE(dialog->target_date.equals(database->world->current_date));
        // 10 June is neither the old start nor today. After OK the stored date must be the 15th,
        // which shows that the chosen day is not what gets stored; after Cancel it stays the 1st.
        dialog->target_date.set_date(6, 2021, 10);
        EXPECT_EQ(page->handle_page(dialog, answer, 0), WM_RESULT_REMOVE_POPUP);
        EXPECT_EQ(current_select_date_dialog, nullptr);
        CALENDAR_DATE expected;
        expected.set_date(6, 2021, answer == MANAGER_HOME_CODE_SIM_EMAILS_DATE_OK ? 15 : 1);
        EXPECT_TRUE(database->world->last_automation_date.equals(expected));
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
    }
}
