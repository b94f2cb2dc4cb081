// The start screen's hand-over to a loaded game on the skinned bench: the
// areas it shows, the first page it opens for each kind of stored starting
// page, and the monitor's requests, which wait while the start screen is
// not shown.

#include "pages/start/entry_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/database/database_test_support.h"
#include "pages/new_game/new_game_page.h"
#include "pages/new_game/new_game_page_test_support.h"
#include "platform/local_user.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_startup.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/page_link.h"
#include "ui/wm/debug_tools_dialog.h"
#include "ui/wm/screen_object.h"

namespace {

namespace fs = std::filesystem;
using content_page_test::CONTENT_PAGE_BENCH;

class EntryPage : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        database->is_open = 1;
        page = new ENTRY_PAGE();
        ASSERT_TRUE(page->is_registered());
        set_request_load_game("");
        continue_current_game = false;
    }
    void TearDown() override
    {
        set_request_load_game("");
        continue_current_game = false;
        reset_page_link_slots();
        CONTENT_PAGE_BENCH::TearDown();
    }

    // The areas as "0 1 2" shown, the rest hidden, with the class of the
    // content page on its way.
    static std::string screen()
    {
        std::string shown;
        for (int32_t i = 0; i < wm_area_count; ++i)
            if (wm_areas[i]->shown)
                shown += std::to_string(i) + " ";
        auto* pending = static_cast<WM_PAGE_BASE*>(wm_areas[WM_AREA_CONTENT]->pending_slot().user_data);
        auto* content = dynamic_cast<PAGE_BASE*>(pending);
        const char* name = content ? page_class_name(content->page_id) : nullptr;
        return shown + "| " + (name ? name : "none");
    }
    static void show_start_screen()
    {
        wm_clear_page_slot(true, &wm_areas[WM_AREA_CONTENT]->pending_slot());
        for (int32_t i = 0; i < wm_area_count; ++i) {
            if (i == WM_AREA_START)
                wm_areas[i]->show(true);
            else
                wm_areas[i]->hide(true, true);
        }
    }

    ENTRY_PAGE* page = nullptr;
};

TEST_F(EntryPage, TheHandOverShowsTheBarsAndTheContentOnTheStoredPageOrItsFallbacks)
{
    PAGE_LINK team;
    team.page_id = 3;
    write_long(&team, 1);
    write_long(&team, 1);
    // A page the factory cannot build (a link of a page that is gone).
    PAGE_LINK gone;
    gone.page_id = 29;
    const struct {
        const PAGE_LINK* stored;
        bool online;
        const char* screen;
    } cases[] = {
        {nullptr, false, "0 1 2 | MANAGER_HOME_PAGE"},
        {&team, false, "0 1 2 | TEAM_PAGE"},
        {&gone, false, "0 1 2 | DATABASE_INFO_PAGE"},
        {nullptr, true, "0 1 2 | MANAGER_HOME_PAGE"},
    };
    for (const auto& row : cases) {
        show_start_screen();
        reset_page_link_slots();
        if (row.stored)
            set_starting_page_link(*row.stored);
        database->world->settings.online_league_mode = row.online ? 1 : 0;
        upper_area_page->select_manager_request = false;
        ENTRY_PAGE::open_game_screens_for_request();
        EXPECT_EQ(screen(), row.screen) << row.screen;
        // An online league asks its manager to log in on the next frame.
        EXPECT_EQ(upper_area_page->select_manager_request, row.online) << row.screen;
    }
}

// "Custom League" composes a new game: a fresh creation database, the
// new-game page on its way in the content area, the start
// screen gone; the loaded game is not touched.
TEST_F(EntryPage, CustomLeagueOpensTheNewGamePageOnANewWorld)
{
    new_game_page_test::SCRATCH_SAVED_GAMES saved_games;
    register_new_game_pages();
    const uint8_t wizard_setting = local_user.new_game_option;
    local_user.new_game_option = 0;
    show_start_screen();
    EXPECT_EQ(page->handle(nullptr, ENTRY_PAGE::CODE_CUSTOM, 0), WM_RESULT_CROSSFADE);
    EXPECT_EQ(screen(), "0 1 2 | GAME_CREATE_NEW_GAME_PAGE");
    ASSERT_NE(creation_database, nullptr);
    EXPECT_NE(creation_database, database);
    EXPECT_EQ(creation_database->world->leagues.count, 0);
    EXPECT_EQ(current_database, database);
    local_user.new_game_option = wizard_setting;
}

TEST_F(EntryPage, RequestsWaitForTheStartScreenAndAMissingLeagueLeavesItUp)
{
    fs::path saved = fs::path(std::getenv("DUVA_HOME") ? std::getenv("DUVA_HOME") : "/tmp") / "entry_saved";
    fs::create_directories(saved);
    FOLDER folder;
    ASSERT_TRUE(folder.set_path_if_exists(saved.c_str()));
    SAVED_MACRO saved_games("$SAVEDGAMES");
    add_path_macro("$SAVEDGAMES", &folder);

    // While a game is shown the requests are kept for later.
    show_start_screen();
    wm_areas[WM_AREA_START]->hide(true, true);
    set_request_load_game("Nowhere");
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_STREQ(get_request_load_game().c_str(), "Nowhere.lg");

    // On the start screen the request is taken once; a league that is not
    // there changes nothing else.
    show_start_screen();
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_STREQ(get_request_load_game().c_str(), "");
    EXPECT_EQ(current_database, database);
    EXPECT_EQ(screen(), "4 | none");

    // Continuing a game whose folder is gone stays on the start screen too.
    continue_current_game = true;
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_FALSE(continue_current_game);
    EXPECT_EQ(screen(), "4 | none");
    fs::remove_all(saved);
}

// "show_debug_dialog" opens the debug streams dialog on the start screen,
// once, and only there.
TEST_F(EntryPage, TheDebugSwitchOpensTheDebugStreamsDialogOnce)
{
    auto dialogs = [] {
        int32_t count = 0;
        for (int32_t i = 0; i < wm_state.popups.count(); ++i)
            if (dynamic_cast<WM_DEBUG_TOOLS_DIALOG*>(wm_state.popups.at(i)))
                ++count;
        return count;
    };
    show_start_screen();
    wm_areas[WM_AREA_START]->hide(true, true);
    gs_show_debug_dialog = true;
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(dialogs(), 0);
    EXPECT_TRUE(gs_show_debug_dialog) << "kept for the start screen";
    show_start_screen();
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_FALSE(gs_show_debug_dialog);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(page->monitor(), 0);
    EXPECT_EQ(dialogs(), 1);
    wm_close_dialogs();
}

}  // namespace
