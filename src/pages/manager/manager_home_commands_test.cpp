// The manager home's commands on the skinned bench: every navigation code
// opens its page and view, the codes that carry an id, the commissioner's
// commands asked again for the rights, and the password prompts with the
// commissioner mode (texts as the user reads them; a typed password in no
// box, log or page text).

#include "pages/manager/manager_home_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "model/database/frame_requests.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "model/world/world_file.h"
#include "pages/team/team_page.h"
#include "platform/data_device.h"
#include "platform/log_file.h"
#include "ui/app/screen_ports.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class ManagerHomeCommands : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_manager_home_page();
        saved_iterations = get_commissioner_hash_iterations();
        set_commissioner_hash_iterations(1000);
        home = add_manager("Ann", "Baxter", montreal, 0, 0);
        database->active_human_manager = home;
        current_league_id = 1;
        current_team_id = montreal->team_id;
    }
    void TearDown() override
    {
        close_popups();
        set_commissioner_hash_iterations(saved_iterations);
        CONTENT_PAGE_BENCH::TearDown();
    }
    MANAGER_HOME_PAGE* open_home(int32_t view = MANAGER_HOME_VIEW_HOME)
    {
        auto* page = show(new MANAGER_HOME_PAGE(view));
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return page;
    }
    // The content page once a navigation's page is current.
    static PAGE_BASE* shown_page()
    {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        return dynamic_cast<PAGE_BASE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }
    static bool is_placeholder(PAGE_BASE* page)
    {
        return std::string(typeid(*page).name()).find("PLACEHOLDER_PAGE") != std::string::npos;
    }
    // The link's values of the opened page: for a page whose class this
    // program builds, none (its tab and club are read from the page); for
    // a placeholder, the arguments it was opened with.
    static std::vector<int32_t> kept_arguments(PAGE_BASE* page)
    {
        std::vector<int32_t> values;
        PAGE_LINK link;
        if (!is_placeholder(page) || !page->write_to_page_link(&link))
            return values;
        link.seek(0, false);
        int32_t value = 0;
        while (read_long(&link, &value))
            values.push_back(value);
        return values;
    }
    // The view asked for: the placeholder's argument that is the view (the
    // second for a club's or a league's page). A page whose class this
    // program builds may show another view than the one asked for (the
    // draft pool outside a draft): -1, its own tests hold it.
    static int32_t view_of(PAGE_BASE* page)
    {
        if (!is_placeholder(page))
            return -1;
        const std::vector<int32_t> values = kept_arguments(page);
        const std::size_t at = page->page_id == TEAM_PAGE_ID || page->page_id == GAME_SETUP_PAGE_ID ? 1 : 0;
        return at < values.size() ? values[at] : -1;
    }
    static int32_t team_of(PAGE_BASE* page)
    {
        if (const auto* team_page = dynamic_cast<const TEAM_PAGE*>(page))
            return team_page->team_id;
        const std::vector<int32_t> values = kept_arguments(page);
        return values.empty() ? -1 : values[0];
    }
    // The message boxes shown, oldest first: "title|text".
    static std::vector<std::string> shown_boxes()
    {
        std::vector<std::string> lines;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (auto* box = dynamic_cast<MESSAGE_BOX*>(wm_state.popups.at(i)))
                lines.push_back(std::string(box->get_title()) + "|" +
                                (box->text_box ? box->text_box->get_text() : ""));
        return lines;
    }
    static void close_popups()
    {
        while (WM_SCREEN_OBJECT* popup = wm_topmost_shown_popup())
            wm_remove_popup(nullptr, popup, true);
    }
    // The prompt shown: "title|label", "" without one.
    static std::string prompt(const MANAGER_HOME_PAGE* page)
    {
        ENTER_TEXT_DIALOG* dialog = page->password_dialog;
        if (!dialog || wm_topmost_shown_popup() != dialog)
            return "";
        return std::string(dialog->get_title()) + "|" + (dialog->label ? dialog->label->get_text() : "");
    }
    // Types into the prompt on top and presses its OK.
    static int32_t answer(MANAGER_HOME_PAGE* page, const char* typed)
    {
        ENTER_TEXT_DIALOG* dialog = page->password_dialog;
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return -1;
        dialog->input->set_text(typed);
        return page->handle_page(dialog, page->password_ok_code, 0);
    }

    HUMAN_MANAGER* home = nullptr;
    int32_t saved_iterations = 0;
};

}  // namespace

// ---- Navigation --------------------------------------------------------------

TEST_F(ManagerHomeCommands, EachNavigationCodeOpensItsPageAndView)
{
    struct CASE {
        int32_t code;
        int32_t value;
        int32_t page_id;
        int32_t view;  // -1: the page keeps no view of its own
    };
    const int32_t own = montreal->team_id;
    home->set_commissioner_mode(true);  // some links are the commissioner's
    const CASE cases[] = {
        {200, 0, TEAM_PAGE_ID, 4},   {201, 0, TEAM_PAGE_ID, 11},  {202, 0, TEAM_PAGE_ID, 16},
        {203, 0, TEAM_PAGE_ID, 18},  {210, 0, TEAM_PAGE_ID, 5},   {211, 0, TEAM_PAGE_ID, 6},
        {221, 0, TEAM_PAGE_ID, 22},  {222, 0, TEAM_PAGE_ID, 24},  {223, 0, TEAM_PAGE_ID, 29},
        {236, 0, TEAM_PAGE_ID, 37},  {230, 35, TEAM_PAGE_ID, 36}, {231, 0, TEAM_PAGE_ID, 30},
        {206, 0, LEAGUE_TRANSACTIONS_PAGE_ID, 1},  {207, 0, LEAGUE_TRANSACTIONS_PAGE_ID, 2},
        {212, 0, LEAGUE_TRANSACTIONS_PAGE_ID, 4},  {204, 0, LEAGUE_TRANSACTIONS_PAGE_ID, 8},
        {209, 0, LEAGUE_TRANSACTIONS_PAGE_ID, 7},  {208, 0, LEAGUE_TRANSACTIONS_PAGE_ID, 14},
        {213, 0, DRAFT_PAGE_ID, 1},  {214, 0, VOTE_PAGE_ID, -1},  {215, 0, VOTE_PAGE_ID, -1},
        {216, 0, SPRING_PAGE_ID, 1}, {217, 0, RULE5_DRAFT_PAGE_ID, 1},
        {218, 0, MANAGER_AVAILABLE_JOBS_PAGE_ID, -1}, {219, 0, MANAGER_PLAYER_SEARCH_PAGE_ID, 2},
        {220, 0, MANAGER_STAFF_SEARCH_PAGE_ID, 2},    {224, 0, MANAGER_HISTORY_PAGE_ID, 1},
        {225, 0, WORLD_PAGE_ID, -1}, {232, 509, LEAGUE_NEWS_PAGE_ID, 5}, {233, 0, LEAGUE_STATS_PAGE_ID, 1},
        {234, 0, LEAGUE_NEWS_PAGE_ID, 2}, {235, 0, LEAGUE_HISTORY_PAGE_ID, 1}, {237, 0, LEAGUE_STANDINGS_PAGE_ID, -1},
        {284, 0, LEAGUE_NEWS_PAGE_ID, 3}, {292, 0, ARBITRATION_PAGE_ID, -1},
        {-1009, 3, MANAGER_NEWS_PAGE_ID, 3}, {297, denver->team_id, TEAM_PAGE_ID, 5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        MANAGER_HOME_PAGE* page = open_home();
        EXPECT_EQ(page->handle_page(nullptr, c.code, c.value), WM_RESULT_SWITCH);
        PAGE_BASE* opened = shown_page();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->page_id, c.page_id);
        if (c.view >= 0 && view_of(opened) >= 0) {
            EXPECT_EQ(view_of(opened), c.view);
        }
        if (c.page_id == TEAM_PAGE_ID) {
            EXPECT_EQ(team_of(opened), c.code == 297 ? c.value : own);
        }
    }
    // The values chose the reports.
    open_home()->handle_page(nullptr, 230, 35);
    EXPECT_EQ(team_screen_selections.selected_team_report, 35);
    open_home()->handle_page(nullptr, 232, 509);
    EXPECT_EQ(page_selections.selected_league_report, 509);
}

// A code that carries a club opens that club's page on its view; a game log
// that was not kept is told and the home stays.
TEST_F(ManagerHomeCommands, CodesCarryingAnIdOpenThatClubOrTellOfTheMissingLog)
{
    struct CASE {
        const char* why;
        int32_t code;
        int32_t page_id;
        int32_t team_id;
        int32_t view;
    };
    const CASE cases[] = {
        {"a club's home", 1000 + denver->team_id, TEAM_PAGE_ID, denver->team_id, 1},
        {"a club's waivers and DFA", 20000 + denver->team_id, TEAM_PAGE_ID, denver->team_id, 8},
        {"his own club's home", 1000 + montreal->team_id, TEAM_PAGE_ID, montreal->team_id, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(open_home()->handle_page(nullptr, c.code, 0), WM_RESULT_SWITCH);
        PAGE_BASE* opened = shown_page();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->page_id, c.page_id);
        if (view_of(opened) >= 0) {
            EXPECT_EQ(view_of(opened), c.view);
        }
        EXPECT_EQ(team_of(opened), c.team_id);
    }
    MANAGER_HOME_PAGE* page = open_home();
    boxes.boxes.clear();
    EXPECT_EQ(page->handle_page(nullptr, 800000 + 4711, 0), WM_RESULT_NONE);
    ASSERT_EQ(boxes.errors().size(), 1u);
    EXPECT_EQ(boxes.errors()[0], "This game log has not been stored.");
    EXPECT_EQ(shown_page(), page);
}

// The commissioner's commands ask for the rights again: without them
// nothing changes and the user is told.
TEST_F(ManagerHomeCommands, TheCommissionersCommandsAskForTheRightsAgain)
{
    const int32_t codes[] = {240, 241, 238, 243, 296, 281, 282, 283, 284, 297, 10000 + denver->team_id};
    home->set_commissioner_mode(false);
    for (int32_t code : codes) {
        SCOPED_TRACE(code);
        MANAGER_HOME_PAGE* page = open_home();
        boxes.boxes.clear();
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE);
        ASSERT_EQ(boxes.errors().size(), 1u);
        EXPECT_EQ(boxes.errors()[0], "Only a commissioner may do this.");
        EXPECT_EQ(page->commish_view, 0);
        EXPECT_EQ(shown_page(), page);
    }
    home->set_commissioner_mode(true);
    // With the rights the view codes choose the commissioner home's view.
    const int32_t views[][2] = {{240, COMMISH_VIEW_DFA_REPORT},
                                {241, COMMISH_VIEW_AUTOMATOR},
                                {238, COMMISH_VIEW_TEAM_EXPORTS},
                                {243, COMMISH_VIEW_TEAM_EXPORTS},
                                {296, COMMISH_VIEW_ROSTER_VIOLATIONS}};
    for (const auto& view : views) {
        MANAGER_HOME_PAGE* page = open_home();
        EXPECT_EQ(page->handle_page(nullptr, view[0], 0), WM_RESULT_REBUILD_PAGE);
        EXPECT_EQ(page->commish_view, view[1]);
    }
}

TEST_F(ManagerHomeCommands, VacationTogglesAndOnlyAManagerWithAClubMayResign)
{
    MANAGER_HOME_PAGE* page = open_home(MANAGER_HOME_VIEW_OPTIONS);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_VACATION, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(home->on_vacation, 1);
    page->handle_page(nullptr, MANAGER_HOME_CODE_VACATION, 0);
    EXPECT_EQ(home->on_vacation, 0);

    page->handle_page(nullptr, MANAGER_HOME_CODE_RESIGN, 0);
    EXPECT_EQ(frame_requests.quit_job, 1);
    frame_requests.quit_job = 0;
    home->team_id = 0;
    page->handle_page(nullptr, MANAGER_HOME_CODE_RESIGN, 0);
    EXPECT_EQ(frame_requests.quit_job, 0);
}

// ---- Passwords ---------------------------------------------------------------

// Turning the login off clears the password at once, without a prompt.
TEST_F(ManagerHomeCommands, LoginOffClearsThePasswordWithoutAPrompt)
{
    home->use_password = 1;
    ASSERT_TRUE(home->set_password("tulip"));
    MANAGER_HOME_PAGE* page = open_home(MANAGER_HOME_VIEW_OPTIONS);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_PASSWORD_LOGIN, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(prompt(page), "");
    EXPECT_EQ(home->use_password, 0);
    EXPECT_TRUE(home->password.is_empty());
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Information|Manager password has been reset."});
}

// The walk through the prompts: each step's prompt and box, and what the
// manager's password is after it. The typed texts show nowhere.
TEST_F(ManagerHomeCommands, TheManagerPasswordPromptsAskTheOldOneFirstAndRefuseEmptyOrWrong)
{
    const bool saved_trace = gs_trace_mode;
    gs_trace_mode = true;  // every log line is written out
    gs_startup_log.set("");
    ASSERT_TRUE(database->world->set_commish_password("mainkey"));
    database->world->commissioner_logged_in = 0;  // as after a load
    MANAGER_HOME_PAGE* page = open_home(MANAGER_HOME_VIEW_OPTIONS);

    // No password yet: the box turned on asks for a new one; empty is refused.
    page->handle_page(nullptr, MANAGER_HOME_CODE_PASSWORD_LOGIN, 1);
    EXPECT_EQ(prompt(page), "Manager password|New password:");
    answer(page, "");
    EXPECT_EQ(shown_boxes(),
              std::vector<std::string>{"Error|You entered an empty password. Manager password not changed!"});
    EXPECT_TRUE(home->password.is_empty());
    close_popups();

    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_PASSWORD, 0);
    answer(page, "tulip");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Manager password|Successfully changed the manager password."});
    EXPECT_TRUE(home->check_password("tulip"));
    close_popups();

    // With one set, the old one comes first: a wrong one changes nothing.
    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_PASSWORD, 0);
    EXPECT_EQ(prompt(page), "Manager password|Password:");
    answer(page, "rose");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error.|Wrong password entered."});
    EXPECT_EQ(prompt(page), "");
    EXPECT_TRUE(home->check_password("tulip"));
    close_popups();

    // The main commissioner password opens it in place of his own.
    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_PASSWORD, 0);
    answer(page, "mainkey");
    EXPECT_EQ(prompt(page), "Manager password|Enter password:");
    answer(page, "violet");
    // The main password entered keeps the commissioner logged in, which
    // opens every login: as after a load again.
    database->world->commissioner_logged_in = 0;
    EXPECT_TRUE(home->check_password("violet"));
    EXPECT_FALSE(home->check_password("tulip"));
    close_popups();

    // An OK of the new-password step sent while the old one is asked for
    // never skips the check.
    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_PASSWORD, 0);
    page->password_dialog->input->set_text("daisy");
    page->handle_page(page->password_dialog, MANAGER_HOME_CODE_NEW_PASSWORD_OK, 0);
    EXPECT_TRUE(home->check_password("violet"));
    close_popups();

    for (const char* typed : {"tulip", "rose", "violet", "daisy", "mainkey"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(std::string(gs_startup_log.c_str()).find(typed), std::string::npos);
        for (const framework_test::SHOWN_BOX& box : boxes.boxes)
            EXPECT_EQ(box.text.find(typed), std::string::npos);
        EXPECT_NE(std::string(home->password.c_str()), typed);
    }
    gs_trace_mode = saved_trace;
    gs_startup_log.set("");
}

TEST_F(ManagerHomeCommands, TheMainCommishPasswordAsksTheOldOneAndRefusesEmpty)
{
    home->set_commissioner_mode(true);
    MANAGER_HOME_PAGE* page = open_home(MANAGER_HOME_VIEW_OPTIONS);
    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_COMMISH_PASSWORD, 0);
    EXPECT_EQ(prompt(page), "Main Commish Password|New Password:");
    answer(page, "");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error|You entered an empty password. Password not changed!"});
    EXPECT_TRUE(database->world->commish_password_is_empty());
    close_popups();

    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_COMMISH_PASSWORD, 0);
    answer(page, "mainkey");
    EXPECT_EQ(shown_boxes(),
              std::vector<std::string>{"Main Commish Password|Successfully changed the main commish password."});
    close_popups();
    database->world->commissioner_logged_in = 0;  // as after a load

    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_COMMISH_PASSWORD, 0);
    EXPECT_EQ(prompt(page), "Main Commish Password|Enter Old Password:");
    answer(page, "wrong");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error|Wrong main commish password entered."});
    EXPECT_TRUE(database->world->check_commish_password("mainkey"));
    close_popups();

    // A manager without the rights is not asked at all.
    home->set_commissioner_mode(false);
    page->handle_page(nullptr, MANAGER_HOME_CODE_SET_COMMISH_PASSWORD, 0);
    EXPECT_EQ(prompt(page), "");
}

// ---- Commissioner mode -------------------------------------------------------

TEST_F(ManagerHomeCommands, TheSoleOnlineCommissionerIsRefusedASecondMayLeave)
{
    database->world->settings.online_league_mode = 1;
    home->set_commissioner_mode(true);
    MANAGER_HOME_PAGE* page = open_home(MANAGER_HOME_VIEW_OPTIONS);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_COMMISSIONER_MODE, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error.|You are the only commish in online league mode."});
    EXPECT_TRUE(home->has_commissioner_rights());
    close_popups();

    HUMAN_MANAGER* second = add_manager("Jean", "Second", denver, 0, 0);
    second->set_commissioner_mode(true);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_COMMISSIONER_MODE, 0), WM_RESULT_REBUILD_PAGES);
    EXPECT_TRUE(shown_boxes().empty());
    EXPECT_FALSE(home->has_commissioner_rights());
    EXPECT_EQ(home->team_id, montreal->team_id);
    // Online, a manager without the rights cannot take them by the box.
    page->handle_page(nullptr, MANAGER_HOME_CODE_COMMISSIONER_MODE, 1);
    EXPECT_FALSE(home->has_commissioner_rights());
    database->world->settings.online_league_mode = 0;
}

// With a main password set the box asks for it: wrong changes nothing,
// right turns the rights over.
TEST_F(ManagerHomeCommands, CommissionerModeBehindTheMainPassword)
{
    ASSERT_TRUE(database->world->set_commish_password("mainkey"));
    database->world->commissioner_logged_in = 0;  // as after a load
    MANAGER_HOME_PAGE* page = open_home(MANAGER_HOME_VIEW_OPTIONS);
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_COMMISSIONER_MODE, 1), WM_RESULT_NONE);
    EXPECT_EQ(prompt(page), "Main Commish Password|Password:");
    EXPECT_EQ(answer(page, "wrong"), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error.|Wrong Commish Password entered."});
    EXPECT_FALSE(home->has_commissioner_rights());
    close_popups();

    page->handle_page(nullptr, MANAGER_HOME_CODE_COMMISSIONER_MODE, 1);
    EXPECT_EQ(answer(page, "mainkey"), WM_RESULT_REBUILD_PAGES);
    EXPECT_TRUE(home->has_commissioner_rights());
    // Cancel leaves the rights as they are.
    database->world->commissioner_logged_in = 0;
    page->handle_page(nullptr, MANAGER_HOME_CODE_COMMISSIONER_MODE, 0);
    EXPECT_EQ(page->handle_page(page->password_dialog, MANAGER_HOME_CODE_COMMISSIONER_MODE_CANCEL, 0),
              WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(prompt(page), "");
    EXPECT_TRUE(home->has_commissioner_rights());
}

// Online with a main password, the game setup waits behind it.
TEST_F(ManagerHomeCommands, TheGameSetupOpensBehindTheMainPasswordOnline)
{
    MANAGER_HOME_PAGE* page = open_home();
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_GAME_SETUP, 0), WM_RESULT_SWITCH);
    PAGE_BASE* opened = shown_page();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->page_id, GAME_SETUP_PAGE_ID);
    if (view_of(opened) >= 0) {
        EXPECT_EQ(view_of(opened), 8);
    }

    database->world->settings.online_league_mode = 1;
    ASSERT_TRUE(database->world->set_commish_password("mainkey"));
    database->world->commissioner_logged_in = 0;  // as after a load
    page = open_home();
    EXPECT_EQ(page->handle_page(nullptr, MANAGER_HOME_CODE_GAME_SETUP, 0), WM_RESULT_NONE);
    EXPECT_EQ(prompt(page), "Main Commish Password|Enter Password:");
    answer(page, "wrong");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error.|You have entered the wrong password."});
    EXPECT_EQ(shown_page(), page);
    close_popups();
    page->handle_page(nullptr, MANAGER_HOME_CODE_GAME_SETUP, 0);
    EXPECT_EQ(answer(page, "mainkey"), WM_RESULT_SWITCH);
    EXPECT_EQ(shown_page()->page_id, GAME_SETUP_PAGE_ID);
    database->world->settings.online_league_mode = 0;
}

// Online, the task column offers his club's export by the league's kind;
// a file that cannot be written is told and nothing is sent.
TEST_F(ManagerHomeCommands, TheTeamExportIsOfferedOnlineAndAFailedFileIsTold)
{
    database->world->settings.online_league_mode = 1;
    const auto offered = [](const MANAGER_HOME_PAGE* page, const char* caption) {
        const std::vector<std::string> rows = rows_of(page->task_grid);
        return std::find(rows.begin(), rows.end(), caption) != rows.end();
    };
    MANAGER_HOME_PAGE* page = open_home();
    EXPECT_TRUE(offered(page, "Export Team via FTP"));
    EXPECT_FALSE(offered(page, "Export Team"));
    database->world->settings.online_registered = 1;
    page = open_home();
    EXPECT_TRUE(offered(page, "Export Team"));
    EXPECT_FALSE(offered(page, "Export Team via FTP"));

    // No league folder to write into: the export fails before any upload.
    ASSERT_EQ(database->league_folder, nullptr);
    for (const int32_t code : {MANAGER_HOME_CODE_EXPORT_TEAM_VIA_FTP, MANAGER_HOME_CODE_EXPORT_TEAM}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE);
        EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Error.|Could not export team."});
        close_popups();
    }
    // Without a club nothing is offered.
    home->team_id = 0;
    page = open_home();
    EXPECT_FALSE(offered(page, "Export Team"));
    database->world->settings.online_league_mode = 0;
    database->world->settings.online_registered = 0;
}
