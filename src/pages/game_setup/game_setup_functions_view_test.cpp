// The game setup page's league functions on the bench's small game: which
// rows the view and the "Functions" menu show and enable for a league and
// its phase, deleting a league, and the commands that report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_functions.h"
#include "model/league/league_history.h"
#include "model/player/player.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "pages/setup_dialogs/expansion_dialog.h"
#include "pages/game_setup/game_setup_league_functions.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/setup_dialogs/edit_profile_dialog.h"
#include "model/page_ids.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/message_box.h"
#include "ui/framework/panel_frame.h"
#include "platform/folder.h"
#include "ui/framework/text_box.h"
#include "ui/framework/text_entry_dialog.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Drives the game setup page without a user: a test puts the model into a known state, opens the
// page for a league id, sends command codes to handle_page and checks the returned result, the
// popup on top and the changed model objects. A command that asks first leaves a message box up,
// and the test then sends the follow-up code itself instead of pressing the button. The database,
// the popup stack, the developer tools flag and the remembered export name are shared between
// these steps, so popups are taken down before the next report is read. What the view shows is
// checked on a page opened after the state was set.
class GameSetupFunctions : public CONTENT_PAGE_BENCH {
protected:
    // The base comes first because the database and the bench's club used below come from it. The
    // page is registered here, ahead of the first open() of a test.
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_game_setup_page();
        northern = database->get_league(1);
        // The bench's club in the league's structure, where the league's
        // functions find its teams.
        auto* sub_league = new SUB_LEAGUE();
        auto* division = new DIVISION();
        division->add_team_id(montreal->team_id);
        sub_league->divisions.add(division);
        northern->sub_leagues.add(sub_league);
    }
    // The developer tools flag is a global that outlives the fixture, so a test that turned it on
    // would otherwise hand extra rows and permitted commands to the next one.
    void TearDown() override
    {
        gs_developer_tools = false;
        CONTENT_PAGE_BENCH::TearDown();
    }

    // Puts a new league into the world's own list and returns it so that a test can check it
    // later. The id is taken as given with no check for duplicates, so callers pick one that is
    // free: the fixture's league is 1, the added ones are 2.
    LEAGUE* add_league(int32_t id, const char* league_name, const char* abbreviation)
    {
        auto* league = new LEAGUE();
        league->league_id = id;
        league->name.set(league_name);
        league->abbr.set(abbreviation);
        database->world->leagues.add(league);
        return league;
    }

    // Makes a new page on each call, directly on the league functions view. Tests that open again
    // overwrite their page pointer and go on with the new page alone.
    GAME_SETUP_PAGE* open(int32_t league_id)
    {
        return show(new GAME_SETUP_PAGE(league_id, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS));
    }

    // The shown message box's text, the box removed; "" without one.
    static std::string take_box()
    {
        // With no popup, or with a dialog of another kind on top, the cast gives null, the result
        // is "" and nothing is removed. An input dialog or wizard therefore has to be taken down
        // by the test itself.
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        // The text is copied into a string before the loop below removes the box it belongs to.
        // The loop also takes message boxes lying directly beneath, but only the topmost one's
        // text is returned.
        const std::string text = box && box->text_box ? box->text_box->get_text() : "";
        while (auto* shown = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup()))
            wm_remove_popup(nullptr, shown, true);
        return text;
    }

    // The buttons of a column of the view: caption and whether enabled.
    static std::vector<std::pair<std::string, bool>> buttons_of(const WM_GRID* grid)
    {
        // Rows whose first cell is not a button, such as headings, are skipped, so index 0 of the
        // result is the first button and not the first grid row. A null grid gives an empty list.
        std::vector<std::pair<std::string, bool>> out;
        for (int32_t r = 0; grid && r < grid->row_count; ++r)
            if (const auto* button = dynamic_cast<const WM_BUTTON*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r})))
                out.emplace_back(button->get_text(), button->enabled);
        return out;
    }

    // The page must have a frame: a page that is locked behind the password has a null one, and
    // its header cannot be searched. Header objects that are not menus fail the cast and are
    // passed over.
    static WM_MENU* functions_menu(const GAME_SETUP_PAGE* page)
    {
        for (WM_SCREEN_OBJECT* object : page->frame->header_objects)
            if (auto* menu = dynamic_cast<WM_MENU*>(object); menu && std::string(menu->get_text()) == "Functions")
                return menu;
        return nullptr;
    }
    // The menu entry's text and whether enabled; "" when absent.
    static std::pair<std::string, bool> menu_entry(WM_MENU* menu, const std::string& starts_with)
    {
        // Matching by prefix finds an entry even when a reason follows its name: "Edit League
        // Structure" also finds "Edit League Structure (only available during ...)". The first
        // match wins, and a null menu counts as having no entries.
        for (int32_t i = 0; menu && i < menu->popup->item_count; ++i)
            if (WM_BUTTON* item = menu->popup->get_item(i);
                item && std::string(item->get_text()).starts_with(starts_with))
                return {item->get_text(), item->enabled};
        return {"", false};
    }

    // Points at league 1 inside the database. It is looked up anew for each test and is not freed
    // here.
    LEAGUE* northern = nullptr;
};

// The view's columns for a league's phase and level: what is shown and
// what is greyed out. The developer adjustments come first with the
// developer tools; the fantasy draft is a top-level league's, enabled in
// its preseason; the expansion wizard is offered between seasons to a
// league that does not expand by itself.
TEST_F(GameSetupFunctions, TheViewShowsAndEnablesByPhaseLevelAndDeveloperTools)
{
    // One situation and what the three columns must show for it: the first three buttons of the
    // left column, whether the first button of the middle one is enabled, and the top row of the
    // right one. Later rows are not compared.
    struct CASE {
        const char* what;
        uint8_t state;
        // The second flag is written to two league fields, historical_league and auto_expand, so
        // the table covers both on or both off, not one without the other.
        bool minor, historical_auto_expand, developer;
        std::vector<std::pair<std::string, bool>> left_first;
        bool structure_enabled;
        const char* right_heading;
    };
    // Both cases with state 2 are the same league but for the developer tools. Without them the
    // structure editor is grey; with them it is enabled, and two adjustment rows come first, which
    // moves the expansion row from index 0 to index 2, still grey.
    const CASE cases[] = {
        {"preseason",
         0,
         false,
         false,
         false,
         {{"Expand League & Expansion Draft", true},
          {"Schedule Fantasy Draft", true},
          {"Schedule Free Agent Draft", true}},
         true,
         "FINANCIAL FUNCTIONS"},
        {"regular season",
         2,
         false,
         false,
         false,
         {{"Expand League & Expansion Draft", false},
          {"Schedule Fantasy Draft", false},
          {"Schedule Free Agent Draft", true}},
         false,
         "FINANCIAL FUNCTIONS"},
        {"regular season, developer tools",
         2,
         false,
         false,
         true,
         {{"MLB Adj.", true}, {"Recalc all player ratings", true}, {"Expand League & Expansion Draft", false}},
         true,
         "FINANCIAL FUNCTIONS"},
        {"offseason",
         4,
         false,
         false,
         false,
         {{"Expand League & Expansion Draft", true},
          {"Schedule Fantasy Draft", false},
          {"Schedule Free Agent Draft", true}},
         true,
         "FINANCIAL FUNCTIONS"},
        {"offseason, expanding by itself",
         4,
         false,
         true,
         false,
         {{"Expand League & Expansion Draft", false},
          {"Schedule Fantasy Draft", false},
          {"Schedule Free Agent Draft", true}},
         true,
         "FINANCIAL FUNCTIONS"},
        {"a minor league",
         0,
         true,
         false,
         false,
         {{"Delete this League", true},
          {"Reset all Injuries & DL status", true},
          {"Reset Fatigue of all Players", true}},
         true,
         "IMPORT / EXPORT FUNCTIONS"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round writes every input the table varies, including the flags that are off, so
        // nothing carries over from the case before. The page is opened after that, because the
        // columns are checked on what it builds from these values.
        northern->league_state = c.state;
        // A nonzero parent is what makes the league a minor one here; this test adds no league
        // with id 7. With it the drafts and the expansion give up the top of the left column to
        // "Delete this League".
        northern->parent_league_id = c.minor ? 7 : 0;
        northern->historical_league = c.historical_auto_expand;
        northern->auto_expand = c.historical_auto_expand;
        gs_developer_tools = c.developer;
        GAME_SETUP_PAGE* page = open(1);
        ASSERT_NE(page->function_grids[2], nullptr);
        const auto left = buttons_of(page->function_grids[0]);
        // Guards the begin() + 3 below, which would run past the end of a shorter column.
        ASSERT_GE(left.size(), 3u);
        EXPECT_EQ(std::vector(left.begin(), left.begin() + 3), c.left_first);
        const auto middle = buttons_of(page->function_grids[1]);
        ASSERT_FALSE(middle.empty());
        EXPECT_EQ(middle[0], std::make_pair(std::string("Edit League Structure"), c.structure_enabled));
        // The top row of this column is a heading, which buttons_of would skip, so the rows' texts
        // are read instead.
        EXPECT_EQ(rows_of(page->function_grids[2]).at(0), c.right_heading);
    }
}

// The third erase button names the selected league.
TEST_F(GameSetupFunctions, TheLeagueStatsEraseNamesTheSelectedLeague)
{
    add_league(2, "Southern League", "SL");
    for (const auto& [id, caption] : {std::pair{1, "Erase NL career stats of all players"},
                                      std::pair{2, "Erase SL career stats of all players"}}) {
        SCOPED_TRACE(id);
        GAME_SETUP_PAGE* page = open(id);
        const auto left = buttons_of(page->function_grids[0]);
        // The caption is searched in the whole column, since its row is not what is tested, and
        // the true in the pair also demands that the button is enabled.
        EXPECT_NE(std::find(left.begin(), left.end(), std::make_pair(std::string(caption), true)), left.end());
    }
}

// Outside the preseason and offseason the structure entry says why it is
// grey; the control entries need commissioner rights.
TEST_F(GameSetupFunctions, TheMenuTellsWhyTheStructureEditorIsGreyedOut)
{
    northern->league_state = 2;
    GAME_SETUP_PAGE* page = open(1);
    WM_MENU* menu = functions_menu(page);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu_entry(menu, "Edit League Structure"),
              std::make_pair(std::string("Edit League Structure (only available during preseason or offseason)"),
                             false));
    EXPECT_FALSE(menu_entry(menu, "Fire all human managers").second);
    EXPECT_EQ(menu_entry(menu, "Delete this League"), std::make_pair(std::string("Delete this League"), true));

    // A command sent anyway opens nothing in the season.
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EDIT_STRUCTURE, 0), WM_RESULT_NONE);

    // Moving to state 4 turns both answers round: the entry loses its reason and becomes enabled,
    // and the same command returns WM_RESULT_SWITCH where it returned WM_RESULT_NONE in state 2.
    northern->league_state = 4;
    page = open(1);
    EXPECT_EQ(menu_entry(functions_menu(page), "Edit League Structure"),
              std::make_pair(std::string("Edit League Structure"), true));
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EDIT_STRUCTURE, 0), WM_RESULT_SWITCH);
}

// Only a commissioner takes every club of the league or hands them all back:
// the commands of another manager change nothing.
TEST_F(GameSetupFunctions, OnlyACommissionerTakesOrReleasesEveryClub)
{
    HUMAN_MANAGER* manager = add_manager("Ada", "Ives", nullptr, 0, 0);
    database->active_human_manager = manager;
    TEAM* club = database->get_team(montreal->team_id);
    // The club starts without a human manager, so the 1 and the manager's id found further down
    // can only come from the command.
    club->human_team = 0;
    club->human_id = 0;
    GAME_SETUP_PAGE* page = open(1);
    // Sends the follow-up without the question before it. The rights are thus checked where the
    // change is made and not just where the question is asked.
    page->handle_page(nullptr, SETUP_FUNCTION_CONTROL_ALL_TEAMS_CONFIRMED, 0);
    EXPECT_EQ(club->human_id, 0) << "no rights, no club";

    manager->set_commissioner_mode(true);
    page = open(1);
    // The question returns WM_RESULT_NONE and leaves its box up; the confirmed code returns
    // WM_RESULT_REMOVE_POPUP, so that the asking box goes away, and puts up the report. Taking the
    // box between the two keeps the second text from being read off the first box.
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_CONTROL_ALL_TEAMS, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "ARE YOU SURE?\nThis will put you in the GM spot of every team and fires every other human "
                          "manager controlling a team in this league!");
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_CONTROL_ALL_TEAMS_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(take_box(), "Operation complete! You now control every team in this league!");
    EXPECT_EQ(club->human_team, 1);
    EXPECT_EQ(club->human_id, manager->id);

    // Handing the clubs back has no separate confirmed code in this exchange: the one command
    // acts, returns WM_RESULT_REMOVE_POPUP and reports.
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_ALL_TEAMS_TO_COMPUTER, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(take_box(), "Operation complete! All teams in this league are now computer-controlled again!");
    EXPECT_EQ(club->human_team, 0);
    EXPECT_EQ(club->human_id, 0);
    database->active_human_manager = nullptr;
}

// "Edit Park" is offered and opens the park editor.
TEST_F(GameSetupFunctions, EditParkOpensTheParkPage)
{
    GAME_SETUP_PAGE* page = open(1);
    EXPECT_EQ(menu_entry(functions_menu(page), "Edit Park"), std::make_pair(std::string("Edit Park"), true));
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EDIT_PARK, 0), WM_RESULT_SWITCH);
    // After WM_RESULT_SWITCH the new page is not the content yet; it waits in the content area's
    // pending slot. The slot's user data has no page type, so it is first cast to WM_PAGE_BASE and
    // only then, with a checked cast, to PAGE_BASE, which has the page id.
    auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
    auto* opened = dynamic_cast<PAGE_BASE*>(pending);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->page_id, PARK_PAGE_ID);
}

// The world's last league is refused before any question; with two, the
// question's follow-up deletes the selected one and selects the other.
TEST_F(GameSetupFunctions, DeletingTheOnlyLeagueIsRefusedAndASecondOneGoes)
{
    GAME_SETUP_PAGE* page = open(1);
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_DELETE_LEAGUE, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "Cannot delete the only league!");
    EXPECT_EQ(northern->deleted, 0);

    // With a second league in the world the same command goes on to the question. The new league
    // is the one that must survive and end up selected.
    LEAGUE* southern = add_league(2, "Southern League", "SL");
    TEAM* team = database->get_team(montreal->team_id);
    ASSERT_NE(team, nullptr);
    page = open(1);
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_DELETE_LEAGUE, 0), WM_RESULT_NONE);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->find_button(SETUP_FUNCTION_DELETE_LEAGUE_CONFIRMED), nullptr);
    EXPECT_NE(box->find_button(PAGE_CODE_DISMISS), nullptr);
    take_box();
    EXPECT_EQ(northern->deleted, 0) << "only asked";

    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_DELETE_LEAGUE_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    // Deleting marks the objects instead of freeing them, which is why the league and its club can
    // still be read through the pointers taken earlier.
    EXPECT_NE(northern->deleted, 0);
    // The club goes with its league. It is reached through the division that SetUp built; a league
    // without that structure would have no club to pass the deletion on to.
    EXPECT_NE(team->deleted, 0);
    EXPECT_EQ(southern->deleted, 0);
    // The selection is kept in two places, the page's own id and the global current league id.
    // Both must leave the deleted league 1, or one of them would still name it.
    EXPECT_EQ(page->selected_league_id, 2);
    EXPECT_EQ(current_league_id, 2);
}

// The resets need no question: they run and say so.
TEST_F(GameSetupFunctions, PlayerResetsRunAtOnceAndReport)
{
    PLAYER* player = database->get_player(1);
    ASSERT_NE(player, nullptr);
    // Both values differ from what the resets write, 0 for the injury and 100 for the morale, so
    // an untouched player would fail the checks at the end.
    player->injury_left = 20;
    player->morale = 10;
    GAME_SETUP_PAGE* page = open(1);
    for (const int32_t code : {SETUP_FUNCTION_RESET_INJURIES, SETUP_FUNCTION_RESET_MORALE}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE);
        // Taking the box in each round also makes sure that the second command is judged by its
        // own report and not by the one left from the first.
        EXPECT_EQ(take_box(), "Operation complete!");
    }
    EXPECT_EQ(player->injury_left, 0);
    EXPECT_EQ(player->morale, 100);
}

// Both switches act at once and write the club's prevent_any_moves, 1 for forbidding and 0 for
// allowing. The order matters: allowing starts from the 1 that forbidding left, so the final 0
// shows a real change.
TEST_F(GameSetupFunctions, TheAiRosterSwitchesReportWhatTheyDid)
{
    GAME_SETUP_PAGE* page = open(1);
    TEAM* team = database->get_team(montreal->team_id);
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_FORBID_AI_MOVES, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "Operation complete! No teams in this league allow any AI roster moves.");
    EXPECT_EQ(team->prevent_any_moves, 1);
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_ALLOW_AI_MOVES, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "Operation complete! All computer controlled teams are allowed to make roster changes.");
    EXPECT_EQ(team->prevent_any_moves, 0);
}

// The free-agent draft is only asked for; its follow-up schedules it for
// today and says so.
TEST_F(GameSetupFunctions, AFreeAgentDraftIsAskedForThenScheduledForToday)
{
    GAME_SETUP_PAGE* page = open(1);
    // With no draft to come, expanding opens the wizard for the league.
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EXPAND_LEAGUE, 0), WM_RESULT_NONE);
    auto* wizard = dynamic_cast<EXPANSION_DIALOG*>(wm_topmost_shown_popup());
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->league_id, 1);
    // The wizard is no message box, so take_box would leave it up; it is removed by hand to give
    // the next command an empty popup stack.
    wm_remove_popup(nullptr, wizard, true);
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_FREE_AGENT_DRAFT, 0), WM_RESULT_NONE);
    auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
    ASSERT_NE(box, nullptr);
    EXPECT_NE(box->find_button(SETUP_FUNCTION_FREE_AGENT_DRAFT_CONFIRMED), nullptr);
    take_box();
    // The question alone must schedule nothing. This is checked before the follow-up, since
    // afterwards a draft is pending either way.
    EXPECT_FALSE(league_draft_pending(database->world, 1));

    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_FREE_AGENT_DRAFT_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(take_box(), "Operation complete! The draft takes place today and is available now in the league menu!");
    EXPECT_TRUE(league_draft_pending(database->world, 1));
    // Expansion waits for today's draft.
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EXPAND_LEAGUE, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "Cannot expand the league before the inaugural / FA draft is held!");
}

// The first roster export proposes the league's lower-cased file name; a
// typed name that could leave the export folder is refused, and the name
// typed last is offered next time.
TEST_F(GameSetupFunctions, TheRosterExportProposesItsNameAndRefusesAPath)
{
    // The league's folder and its export folder, which the database owns.
    const char* home = std::getenv("DUVA_HOME");
    // An unset or empty variable falls back to /tmp; the null test has to come before the
    // variable's first character is read. The folder name belongs to this test alone, and whatever
    // an aborted run left in it is deleted first.
    const std::string root = std::string(home && *home ? home : "/tmp") + "/setup_roster_export";
    std::filesystem::remove_all(root);
    // The folders must be on the disk before their paths are set below, because set_path_if_exists
    // is asked to succeed for each.
    std::filesystem::create_directories(root + "/import_export");
    // The pointers are about to be overwritten. A folder already held here would be lost, so the
    // test stops if there is one.
    ASSERT_EQ(database->league_folder, nullptr);
    ASSERT_EQ(database->import_export_folder, nullptr);
    database->league_folder = new FOLDER;
    database->import_export_folder = new FOLDER;
    ASSERT_TRUE(database->league_folder->set_path_if_exists(root.c_str()));
    ASSERT_TRUE(database->import_export_folder->set_path_if_exists((root + "/import_export").c_str()));

    // The name is held by reference outside the page and outlives it. Were it not empty, it would
    // be proposed in place of the one made from the abbreviation.
    remembered_roster_file_name().clear();  // as after the program starts
    // Capitals show the lower-casing: "MIL" has to become "mil_rosters.txt".
    northern->abbr.set("MIL");
    GAME_SETUP_PAGE* page = open(1);
    // The lambda holds the page variable by reference, so after a new page is assigned to it
    // further down the same lambda asks that page. It returns null when the popup on top is not a
    // text dialog.
    const auto ask = [&]() {
        EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EXPORT_ROSTERS, 0), WM_RESULT_NONE);
        return dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
    };
    ENTER_TEXT_DIALOG* dialog = ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_text(), "mil_rosters.txt");

    // The text goes straight into the shown dialog. The follow-up carries no name in its
    // arguments, so the dialog must still be up when the code is sent.
    dialog->input->set_text("../x");
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EXPORT_ROSTERS_NAMED, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "Could not export the rosters: \"../x\" is not a plain file name (at most 28 characters, "
                          "no folder).");
    // take_box removes message boxes only, so an empty popup stack here shows that the refusal
    // closed the name dialog as well.
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
    // From the export folder, "../x" would lead to root/import_export/../x, which is root/x, so
    // that is where a wrongly written file would appear.
    EXPECT_FALSE(std::filesystem::exists(root + "/x"));

    dialog = ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_text(), "mil_rosters.txt") << "a refused name is not remembered";
    dialog->input->set_text("spring.txt");
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EXPORT_ROSTERS_NAMED, 0), WM_RESULT_NONE);
    take_box();
    EXPECT_TRUE(std::filesystem::exists(root + "/import_export/spring.txt"));
    // Remembered also by a new page on another league.
    add_league(2, "Southern League", "SL");
    page = open(2);
    dialog = ask();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->get_text(), "spring.txt");
    // The last question is left unanswered, so its dialog is removed by hand. The remembered name
    // is emptied too, or "spring.txt" would reach whichever test asks for a name next.
    wm_remove_popup(nullptr, dialog, true);
    remembered_roster_file_name().clear();
    std::filesystem::remove_all(root);
}

// Every picture run and stats exchange only asks; its box's "OK" sends
// its own follow-up and "Cancel" dismisses.
TEST_F(GameSetupFunctions, PictureRunsAndStatsExchangesAskAndNameTheirFollowUp)
{
    struct CASE {
        int32_t code, followup;
    };
    // The follow-ups do not run in the order of the rows (5071, 5072, 5074, then 5067), so each
    // pair is spelled out. A box wired to its neighbour's follow-up would run another picture job
    // than the one it asked about.
    const CASE cases[] = {
        {SETUP_PICTURES_NEW_PLAYERS, 5071},       {SETUP_PICTURES_UPDATE_PLAYERS, 5072},
        {SETUP_PICTURES_FORCE_PLAYERS, 5074},     {SETUP_PICTURES_NEW_COACHES, 5067},
        {SETUP_PICTURES_UPDATE_COACHES, 5068},    {SETUP_PICTURES_FORCE_COACHES, 5076},
        {SETUP_PICTURES_NEW_MANAGERS, 5069},      {SETUP_PICTURES_UPDATE_MANAGERS, 5070},
        {SETUP_PICTURES_FORCE_MANAGERS, 5078},    {SETUP_PICTURES_ALL_NEW_PLAYERS, 5057},
        {SETUP_PICTURES_ALL_UPDATE_PLAYERS, 5058}, {SETUP_PICTURES_ALL_FORCE_PLAYERS, 5060},
        {SETUP_PICTURES_ALL_NEW_COACHES, 5051},   {SETUP_PICTURES_ALL_UPDATE_COACHES, 5055},
        {SETUP_PICTURES_ALL_FORCE_COACHES, 5053}, {SETUP_PICTURES_ALL_NEW_MANAGERS, 5054},
        {SETUP_PICTURES_ALL_UPDATE_MANAGERS, 5056}, {SETUP_PICTURES_ALL_FORCE_MANAGERS, 5048},
        {SETUP_FUNCTION_ERASE_SERVICE_TIME, SETUP_FUNCTION_ERASE_SERVICE_TIME_CONFIRMED},
        {SETUP_FUNCTION_IMPORT_STATS, SETUP_FUNCTION_IMPORT_STATS_CONFIRMED},
        {SETUP_FUNCTION_EXPORT_STATS, SETUP_FUNCTION_EXPORT_STATS_CONFIRMED},
    };
    // One page serves all cases, because these commands only ask and each round ends by taking its
    // box down.
    GAME_SETUP_PAGE* page = open(1);
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), WM_RESULT_NONE);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->find_button(c.followup), nullptr);
        EXPECT_NE(box->find_button(PAGE_CODE_DISMISS), nullptr);
        // Taking the text also removes the box, so this comes after the button checks, and the box
        // pointer is not used again in the round.
        EXPECT_TRUE(take_box().starts_with("ARE YOU SURE?"));
    }
}

// Locked out of an online league, a dump asks for the password first: a
// wrong one dumps nothing, the right one writes the dump its command names
// (MySQL, not Access).
TEST_F(GameSetupFunctions, ADumpBehindThePasswordRunsOnlyAfterTheRightOne)
{
    const char* home = std::getenv("DUVA_HOME");
    const std::string root = std::string(home && *home ? home : "/tmp") + "/setup_dump_gate";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/import_export");
    std::filesystem::create_directories(root + "/settings");
    ASSERT_EQ(database->import_export_folder, nullptr);
    ASSERT_EQ(database->settings_folder, nullptr);
    database->import_export_folder = new FOLDER;
    database->settings_folder = new FOLDER;
    ASSERT_TRUE(database->import_export_folder->set_path_if_exists((root + "/import_export").c_str()));
    ASSERT_TRUE(database->settings_folder->set_path_if_exists((root + "/settings").c_str()));

    WORLD* world = database->world;
    world->settings.online_league_mode = 1;
    ASSERT_TRUE(world->set_commish_password("secret"));
    // Called for its effect and not its result: after a failed try the world counts the user as
    // not logged in, and the page opened next has no frame. Online mode without a password does
    // not lock the page.
    world->check_commish_password("not yet");
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_EQ(page->frame, nullptr) << "locked out";
    // The ASSERT macros return from the function they stand in, so the lambda has to return void,
    // and a failed one ends this answer but not the test. The checks after each call therefore
    // still run.
    const auto answer = [&](const char* password) {
        EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_DUMP_MYSQL, 0), WM_RESULT_NONE);
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        // The dialog's button carries a code of its own for this dump. The choice of dump travels
        // in that code, so the page need not remember which command opened the question.
        ASSERT_NE(dialog->find_button(SETUP_FUNCTION_DUMP_MYSQL_PASSWORD), nullptr);
        ASSERT_NE(dialog->find_button(SETUP_FUNCTION_PASSWORD_CANCELLED), nullptr);
        dialog->input->set_text(password);
        // The result is the same for a right and a wrong password: the dialog closes either way.
        // What tells them apart is the box and the files on the disk.
        EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_DUMP_MYSQL_PASSWORD, 0), WM_RESULT_REMOVE_POPUP);
    };
    answer("wrong");
    EXPECT_EQ(take_box(), "Wrong commish password entered!");
    EXPECT_FALSE(std::filesystem::exists(root + "/import_export/mysql"));
    EXPECT_FALSE(world->commissioner_logged_in);

    answer("secret");
    // The mysql folder is there and the ms_access one is not, so the password code led to the dump
    // that was asked for and to no second one.
    EXPECT_TRUE(std::filesystem::exists(root + "/import_export/mysql"));
    EXPECT_FALSE(std::filesystem::exists(root + "/import_export/ms_access"));
    // Removes popups of any kind, where take_box would stop at the first that is not a message
    // box.
    while (wm_topmost_shown_popup())
        wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);
    std::filesystem::remove_all(root);
}

// The inaugural draft and the history eraser only ask: "Cancel" changes
// nothing, "OK" sends the follow-up that acts and says so. A failed save
// after the erasing is told, not taken for done.
TEST_F(GameSetupFunctions, TheDraftAndTheEraserAskAndActOnlyOnTheirFollowUp)
{
    // Puts player 1 into the first slot of the club's full roster. Together with one team season
    // and one league season it is the evidence: the slot must read 1 and both counts 1 until a
    // follow-up is sent.
    montreal->rosters.set(ROSTER_ALL, 0, 1);
    PLAYER* player = database->get_player(1);
    auto* season = new TEAM_HISTORY(montreal->team_id);
    montreal->history.add(season);
    northern->histories.add(new LEAGUE_HISTORY());
    GAME_SETUP_PAGE* page = open(1);
    struct CASE {
        int32_t code, followup;
    };
    for (const CASE& c : {CASE{SETUP_FUNCTION_INAUGURAL_DRAFT, SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED},
                          CASE{SETUP_FUNCTION_ERASE_HISTORY, SETUP_FUNCTION_ERASE_HISTORY_CONFIRMED}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(page->handle_page(nullptr, c.code, 0), WM_RESULT_NONE);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr);
        EXPECT_NE(box->find_button(c.followup), nullptr);
        EXPECT_NE(box->find_button(PAGE_CODE_DISMISS), nullptr);
        // The dismissal goes in through handle and not handle_page. It only returns
        // WM_RESULT_REMOVE_POPUP; the caller has to take the box down, which take_box does here.
        EXPECT_EQ(page->handle(nullptr, PAGE_CODE_DISMISS, 0), WM_RESULT_REMOVE_POPUP);
        take_box();
        EXPECT_EQ(montreal->rosters[ROSTER_ALL][0], 1) << "cancelled";
        EXPECT_EQ(montreal->history.count, 1) << "cancelled";
        EXPECT_EQ(northern->histories.count, 1) << "cancelled";
    }

    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(take_box(), "Operation complete! The draft takes place today and is available now in the league menu!");
    // Scheduling the draft empties the roster slot, from 1 to 0, and makes the released player
    // eligible, so the club's players are there to be drafted again.
    EXPECT_EQ(montreal->rosters[ROSTER_ALL][0], 0);
    EXPECT_TRUE(player->draft_eligible);
    EXPECT_TRUE(league_draft_pending(database->world, 1));

    // The bench's game has no folder to be saved in.
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_ERASE_HISTORY_CONFIRMED, 0), WM_RESULT_REMOVE_POPUP);
    EXPECT_EQ(take_box(), "The history was erased, but the game could not be saved!");
    // The erasing comes before the save and is not undone when the save fails: both counts are 0
    // although the box reports the failure.
    EXPECT_EQ(montreal->history.count, 0);
    EXPECT_EQ(northern->histories.count, 0);
}

// A fantasy draft outside the preseason is refused before any question.
TEST_F(GameSetupFunctions, AFantasyDraftInTheSeasonIsRefusedBeforeTheQuestion)
{
    montreal->rosters.set(ROSTER_ALL, 0, 1);
    northern->league_state = 2;
    GAME_SETUP_PAGE* page = open(1);
    // The follow-up is sent as well as the question, so the phase is checked at both steps. A
    // question opened in the preseason and answered later would be refused too.
    for (const int32_t code : {SETUP_FUNCTION_INAUGURAL_DRAFT, SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED}) {
        SCOPED_TRACE(code);
        page->handle_page(nullptr, code, 0);
        EXPECT_EQ(take_box(), "The inaugural draft can only be scheduled during the preseason!");
        EXPECT_EQ(montreal->rosters[ROSTER_ALL][0], 1);
    }
    EXPECT_FALSE(league_draft_pending(database->world, 1));
}

// The city draw rebuilds the page with the clubs in new cities; a league
// whose nation has none is told so and keeps its clubs where they are.
TEST_F(GameSetupFunctions, RandomizeCitiesMovesTheClubsOrSaysWhyNot)
{
    northern->nation_id = nation_id;
    GAME_SETUP_PAGE* page = open(1);
    // Copied into a string of its own, because the club's name may be rewritten by the draw and a
    // bare pointer would then show the new text.
    const std::string before = montreal->name.c_str();
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_RANDOMIZE_CITIES, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "No cities to choose from: the league's nation (or region) has no cities!");
    EXPECT_EQ(montreal->name.c_str(), before);

    NATION* nation = database->world->get_nation(nation_id);
    ASSERT_NE(nation, nullptr);
    auto* state = new STATE;
    // The state goes into the nation first, since the city is then added with both its nation and
    // its state.
    ASSERT_TRUE(database->world->add_state(state, nation));
    auto* city = new CITY;
    city->name.set("Quebec");
    city->population = 500000;
    ASSERT_TRUE(database->world->add_city(nation, city, state));
    // The nation now has exactly one city to draw from, so the random draw has one possible
    // outcome and the club must become "Quebec". Success shows no box; the rebuild result is the
    // only answer.
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_RANDOMIZE_CITIES, 0), WM_RESULT_REBUILD_PAGE);
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
    EXPECT_STREQ(montreal->name.c_str(), "Quebec");
    EXPECT_EQ(montreal->city_id, city->id);
}

// The developer adjustments run only with the developer tools; without
// them each says so and changes nothing.
TEST_F(GameSetupFunctions, TheDeveloperAdjustmentsRefuseWithoutTheDeveloperTools)
{
    PLAYER* player = database->get_player(1);
    // A nonzero value to watch: the recalculation sets it to 0, so 40 after the refusals shows
    // that nothing ran.
    player->values.stats_mod = 40;
    GAME_SETUP_PAGE* page = open(1);
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_MLB_ADJUSTMENT, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "The season adjustment is a developer tool.");
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_RECALC_RATINGS, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "This is a developer tool: it runs only with the developer tools on.");
    EXPECT_EQ(player->values.stats_mod, 40);

    // The flag is turned on after the page was opened, and the same page then obeys. The commands
    // read it when they run, not when the page is built.
    gs_developer_tools = true;
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_RECALC_RATINGS, 0), WM_RESULT_NONE);
    // Unlike most commands on this page, a successful recalculation shows no box, so the cleared
    // value is the sign that it ran.
    EXPECT_EQ(wm_topmost_shown_popup(), nullptr);
    EXPECT_EQ(player->values.stats_mod, 0);
    // Without a league of id 100 the adjustment changes nothing.
    const int32_t year = database->world->current_date.year;
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_MLB_ADJUSTMENT, 0), WM_RESULT_NONE);
    EXPECT_EQ(take_box(), "The season adjustment needs the major league of id 100: nothing was changed.");
    EXPECT_EQ(database->world->current_date.year, year);
}

// In an online league these functions are the commissioner's: another
// manager's command, whatever view sent it, is refused and changes
// nothing.
TEST_F(GameSetupFunctions, OnlineOnlyTheCommissionerRunsTheGameWideFunctions)
{
    montreal->rosters.set(ROSTER_ALL, 0, 1);
    montreal->history.add(new TEAM_HISTORY(montreal->team_id));
    northern->nation_id = nation_id;
    // With the developer tools on, the two adjustments cannot be refused for lack of them, so the
    // box they show must come from the commissioner check.
    gs_developer_tools = true;
    HUMAN_MANAGER* manager = add_manager("Ada", "Ives", nullptr, 0, 0);
    database->active_human_manager = manager;
    database->world->settings.online_league_mode = 1;
    PLAYER* player = database->get_player(1);
    player->values.stats_mod = 40;
    GAME_SETUP_PAGE* page = open(1);
    ASSERT_NE(page->frame, nullptr) << "no password: not locked out";
    // The list mixes questions with their follow-ups, so the right is checked at both steps.
    // Naming the element type converts the codes to int32_t instead of relying on one type being
    // deduced for all of them.
    for (const int32_t code : std::initializer_list<int32_t>{
             SETUP_FUNCTION_RANDOMIZE_CITIES, SETUP_FUNCTION_INAUGURAL_DRAFT, SETUP_FUNCTION_INAUGURAL_DRAFT_CONFIRMED,
          SETUP_FUNCTION_ERASE_HISTORY, SETUP_FUNCTION_ERASE_HISTORY_CONFIRMED, SETUP_FUNCTION_MLB_ADJUSTMENT,
          SETUP_FUNCTION_RECALC_RATINGS, SETUP_FUNCTION_RELEASE_PLAYERS, SETUP_FUNCTION_RELEASE_PLAYERS_CONFIRMED,
          SETUP_FUNCTION_DELETE_LEAGUE_CONFIRMED, SETUP_FUNCTION_ERASE_LEAGUE_STATS_CONFIRMED,
          SETUP_PICTURES_NEW_PLAYERS}) {
        SCOPED_TRACE(code);
        page->handle_page(nullptr, code, 0);
        EXPECT_EQ(take_box(), "Only the commissioner can do this in an online league!");
    }
    EXPECT_NE(database->world->get_league(1), nullptr);
    EXPECT_EQ(montreal->rosters[ROSTER_ALL][0], 1);
    EXPECT_EQ(montreal->history.count, 1);
    EXPECT_EQ(player->values.stats_mod, 40);

    // The right is granted while the page is already open, and the same page then runs the
    // command, so the check looks at the manager at the moment of the command.
    manager->set_commissioner_mode(true);
    EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_RECALC_RATINGS, 0), WM_RESULT_NONE);
    EXPECT_EQ(player->values.stats_mod, 0);
    database->world->settings.online_league_mode = 0;
    database->active_human_manager = nullptr;
}

// The header's Functions menu ends with the import, export and graphics
// entries in sub-menus (the league tabs' header row has no room for two
// more menus at 1024 pixels), each graphics entry naming the league.
TEST_F(GameSetupFunctions, TheFunctionsMenuOpensTheImportExportAndGraphicsEntries)
{
    northern->abbr.set("NL");
    GAME_SETUP_PAGE* page = open(1);
    WM_MENU* menu = functions_menu(page);
    ASSERT_NE(menu, nullptr);
    // A sub-menu is an entry of the popup that is itself a menu; plain buttons fail the cast. The
    // caption must match in full here, unlike in menu_entry. The return type is written out
    // because a menu pointer and nullptr would not deduce to one type.
    const auto sub_menu = [&](const char* caption) -> WM_MENU* {
        for (int32_t i = 0; i < menu->popup->item_count; ++i)
            if (auto* sub = dynamic_cast<WM_MENU*>(menu->popup->get_item(i));
                sub && std::string(sub->get_text()) == caption)
                return sub;
        return nullptr;
    };
    // A null sub-menu gives an empty list, so an entry that is not found fails at the size check
    // instead of crashing.
    const auto texts = [](WM_MENU* sub) {
        std::vector<std::string> out;
        for (int32_t i = 0; sub && i < sub->popup->item_count; ++i)
            if (WM_BUTTON* item = sub->popup->get_item(i))
                out.push_back(item->get_text());
        return out;
    };
    const std::vector<std::string> exchange = texts(sub_menu("Import/Export"));
    // The exact size also guards the fixed index and the front and back reads below.
    ASSERT_EQ(exchange.size(), 12u);
    EXPECT_EQ(exchange.front(), "Import Rosters");
    EXPECT_EQ(exchange[5], "Export World Data");
    EXPECT_EQ(exchange.back(), "Configure data export to CSV files");
    const std::vector<std::string> graphics = texts(sub_menu("Colors & Graphics"));
    ASSERT_EQ(graphics.size(), 10u);
    EXPECT_EQ(graphics.front(), "Edit League Colors & Logo for NL");
    EXPECT_EQ(graphics.back(), "Generate New Human Manager Pictures for NL");

    // Each team picture reset asks first; its "OK" sends its own rebuild.
    for (int32_t code = SETUP_GRAPHICS_RESET_TEAM_LOGOS; code <= SETUP_GRAPHICS_RESET_JERSEY_TEXTURES; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(page->handle_page(nullptr, code, 0), WM_RESULT_NONE);
        auto* box = dynamic_cast<MESSAGE_BOX*>(wm_topmost_shown_popup());
        ASSERT_NE(box, nullptr);
        // This rests on the numbering of the codes: the resets must be consecutive for the loop,
        // and each rebuild must lie exactly 5 above its reset. A code inserted between them shifts
        // the pairs and breaks the test.
        EXPECT_NE(box->find_button(code + 5), nullptr);
        EXPECT_EQ(take_box(),
                  "ARE YOU SURE?\nThis will delete and rebuild the current picture file for each team in the database!");
    }
}

// The world data export takes a plain name only and says where the file
// went; the standard dumps' settings open behind the password as the dumps
// do, the editor starting from the kind's defaults written to the disk.
TEST_F(GameSetupFunctions, TheWorldExportAndTheDumpSettingsCheckWhatTheyAreGiven)
{
    const char* home = std::getenv("DUVA_HOME");
    const std::string root = std::string(home && *home ? home : "/tmp") + "/setup_world_export";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "/import_export");
    std::filesystem::create_directories(root + "/settings");
    ASSERT_EQ(database->import_export_folder, nullptr);
    ASSERT_EQ(database->settings_folder, nullptr);
    database->import_export_folder = new FOLDER;
    database->settings_folder = new FOLDER;
    ASSERT_TRUE(database->import_export_folder->set_path_if_exists((root + "/import_export").c_str()));
    ASSERT_TRUE(database->settings_folder->set_path_if_exists((root + "/settings").c_str()));
    GAME_SETUP_PAGE* page = open(1);
    const auto export_as = [&](const char* name) {
        EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EXPORT_WORLD, 0), WM_RESULT_NONE);
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
        // This lambda returns a string, and the ASSERT macros work only in functions returning
        // void. A null dialog is therefore reported here and then left through an empty string,
        // which also fails the caller's text comparison.
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return std::string();
        dialog->input->set_text(name);
        // The name follow-up returns WM_RESULT_NONE for a refused name as well as for a written
        // file, so the box's text is what the callers compare.
        EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_EXPORT_WORLD_NAMED, 0), WM_RESULT_NONE);
        return take_box();
    };
    EXPECT_EQ(export_as("../away"),
              "Could not export the world data: \"../away\" is not a plain file name (at most 28 characters, no "
              "folder).");
    // The page adds .xml to the name, as "geography" becoming geography.xml shows below, so
    // "../away" would have ended up as away.xml one level above the export folder.
    EXPECT_FALSE(std::filesystem::exists(root + "/away.xml"));
    EXPECT_EQ(export_as("geography"), "Successfully exported the world data to geography.xml. The file is saved in "
                                      "the import_export folder of your league.");
    EXPECT_TRUE(std::filesystem::exists(root + "/import_export/geography.xml"));

    WORLD* world = database->world;
    world->settings.online_league_mode = 1;
    ASSERT_TRUE(world->set_commish_password("secret"));
    // The page was opened before the world was locked and is not opened again, so the password
    // question below comes from the command's own check and not from a locked page.
    world->check_commish_password("not yet");
    const auto configure = [&](const char* password) {
        EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_CONFIGURE_CSV, 0), WM_RESULT_NONE);
        auto* dialog = dynamic_cast<ENTER_TEXT_DIALOG*>(wm_topmost_shown_popup());
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->find_button(SETUP_FUNCTION_CONFIGURE_CSV_PASSWORD), nullptr);
        dialog->input->set_text(password);
        // This password step returns WM_RESULT_NONE for either password, unlike that of the dump
        // itself, which returns WM_RESULT_REMOVE_POPUP.
        EXPECT_EQ(page->handle_page(nullptr, SETUP_FUNCTION_CONFIGURE_CSV_PASSWORD, 0), WM_RESULT_NONE);
    };
    configure("wrong");
    EXPECT_EQ(take_box(), "Wrong Commish Password entered!");
    // After a wrong password there must be neither an editor nor a settings file: the defaults are
    // written only once the password is accepted.
    EXPECT_EQ(page->dump_editor, nullptr);
    EXPECT_FALSE(std::filesystem::exists(root + "/settings/db_dump_standard_csv.cfg"));
    configure("secret");
    EXPECT_NE(page->dump_editor, nullptr);
    // The file is already there while the editor is still open and nothing has been confirmed in
    // it, so it is written on opening.
    EXPECT_TRUE(std::filesystem::exists(root + "/settings/db_dump_standard_csv.cfg"));
    EXPECT_EQ(page->handle_page(nullptr, EDIT_PROFILE_CODE_CANCEL, 0), WM_RESULT_REMOVE_POPUP);
    while (wm_topmost_shown_popup())
        wm_remove_popup(nullptr, wm_topmost_shown_popup(), true);
    std::filesystem::remove_all(root);
}

}  // namespace
