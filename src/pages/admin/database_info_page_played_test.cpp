// The database information page over a league made through the new-game
// road and played for a few weeks: its counts are the league's own, its
// notes name the game's folders, and it looks as its golden picture.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/admin/database_info_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "ui/app/app_framework.h"
#include "ui/app/usage_tracker.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Checks the page over a league that was really played, first by its text and then by its picture.
// The fixture registers the page's builder, copies the global switches and usage counters the page
// depends on, and writes them back in TearDown. The test gives those globals fixed values and
// lends the database local folders with fixed paths. It then shows the page, compares the grid's
// first column with the league's own counts and takes the snapshot last. The league kit is
// declared first and so destroyed last, after the lent folders have been taken back.
class DatabaseInfoPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_database_info_page();
        developer_tools = gs_developer_tools;
        play_seconds = gs_total_play_seconds;
        idle = gs_user_idle;
        minutes = usage_minutes;
        sessions = usage_sessions;
        start = usage_start_date;
    }
    void TearDown() override
    {
        gs_developer_tools = developer_tools;
        gs_total_play_seconds = play_seconds;
        gs_user_idle = idle;
        usage_minutes = minutes;
        usage_sessions = sessions;
        usage_start_date = start;
        CONTENT_PAGE_BENCH::TearDown();
    }
    static DATABASE_INFO_PAGE* shown()
    {
        return dynamic_cast<DATABASE_INFO_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }

    bool developer_tools = false;
    int32_t play_seconds = 0;
    bool idle = false;
    uint32_t minutes = 0;
    uint32_t sessions = 0;
    CALENDAR_DATE start;
};

TEST_F(DatabaseInfoPagePlayed, CountsTheLeaguesRecordsAndLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    // The small league is made without a world file: its world takes the
    // installed one, as a game started from the installed data has it.
    FOLDER installed;
    ASSERT_TRUE(installed.set_to_macro("$MYCUSTDATA", false));
    // skip_existing keeps a file that already lies in the custom data folder. Without that option
    // or an overwrite option, the copy would throw on the first name present on both sides.
    std::filesystem::copy(std::filesystem::path(installed_data_path()) / "database",
                          std::filesystem::path(installed.get_file_path("database")),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    ASSERT_TRUE(reload_world_xml(played->world, true));
    gs_developer_tools = true;
    gs_user_idle = false;
    // These 187 seconds are added to the 95 stored minutes: 5,700 + 187 = 5,887 seconds, which the
    // play-time line writes as 1 hours, 38 minutes, 7 seconds.
    gs_total_play_seconds = 3 * 60 + 7;
    usage_minutes = 95;
    usage_sessions = 4;
    usage_start_date.set_date(3, 2026, 14);
    // The scratch folders change from run to run: the picture shows fixed
    // ones of the same kind; the game's own go back before the league does.
    FOLDER shown_league, shown_custom[DATABASE_CUSTOM_FOLDERS];
    std::snprintf(shown_league.path, sizeof shown_league.path, "%s", "/home/player/DUVA/saved_games/New Game.lg/");
    const char* custom[DATABASE_CUSTOM_FOLDERS] = {"/home/player/duva_data/database", "/home/player/duva_data/jerseys",
                                                   "/home/player/duva_data/ballcaps", "/home/player/duva_data/logos",
                                                   "/home/player/duva_data/photos"};
    // The pointers go back in a destructor because a failing ASSERT returns from the test at once.
    // The guard is declared after the local folders it replaces, so it is destroyed before them
    // and the database does not keep pointers to dead locals.
    struct SWAPPED {
        DATABASE* database;
        FOLDER* league;
        FOLDER* custom[DATABASE_CUSTOM_FOLDERS];
        ~SWAPPED()
        {
            database->league_folder = league;
            for (int32_t i = 0; i < DATABASE_CUSTOM_FOLDERS; ++i)
                database->custom_folders[i] = custom[i];
        }
    } swapped{played, played->league_folder, {}};
    played->league_folder = &shown_league;
    for (int32_t i = 0; i < DATABASE_CUSTOM_FOLDERS; ++i) {
        std::snprintf(shown_custom[i].path, sizeof shown_custom[i].path, "%s", custom[i]);
        // The game's own pointer has to be stored before the next line overwrites it, as the guard
        // hands back whatever is in this array.
        swapped.custom[i] = played->custom_folders[i];
        played->custom_folders[i] = &shown_custom[i];
    }

    clear_frame_requests();
    new DATABASE_INFO_PAGE();
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    show(new DATABASE_INFO_PAGE());
    WM_TEST_BENCH::frame();
    const DATABASE_INFO_PAGE* page = shown();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> column;
    for (const std::string& row : rows_of(page->get_info_grid()))
        column.push_back(row.substr(0, row.find('|')));
    ASSERT_GE(column.size(), 4u);
    EXPECT_EQ(column[1], "Database Status: LOADED");
    EXPECT_EQ(column[3], "Number of Leagues: 1");
    EXPECT_EQ(column[4], "Number of Teams: " + std::to_string(SMALL_REPORT_LEAGUE::TEAMS));
    EXPECT_EQ(column[8], "Number of Nations: " + std::to_string(played->world->nations.count));
    // The row above compares two values taken from the same world, so it would also pass with 0
    // nations. This line makes sure the reload really filled the world.
    EXPECT_GT(played->world->nations.count, 0);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("database_info_page", 0, 160, 1023, 719));
}

}  // namespace
