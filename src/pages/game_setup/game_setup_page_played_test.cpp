// The game setup page over a league made through the new-game road, with
// one farm league, and played for a few weeks: the functions of the major
// league, those of its farm league in the season with the developer tools,
// and the online view of a commissioner, each with its whole texts and as
// its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/world/world.h"
#include "online/online_league_interface.h"
#include "online/online_league_test_support.h"
#include "pages/game_setup/game_setup_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

// Builds a real played league and photographs the game setup page in three states, while the
// fixture guards the process-wide values the page depends on. SetUp puts a fake online interface
// in the global pointer and remembers the old pointer and the developer tools flag; TearDown puts
// both back. The single test finds one major and one farm league, brings the content area to a
// settled page, then writes the flags for each case before building its page.
class GameSetupPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_game_setup_page();
        saved_client = online_league_interface;
        online_league_interface = &client;
        client.set_logged_in(false);
        developer_tools = gs_developer_tools;
    }
    void TearDown() override
    {
        // Restored here rather than at the end of the test, so a failed ASSERT, which leaves the
        // test early, cannot leak a case's flag into later tests.
        gs_developer_tools = developer_tools;
        // The global must stop pointing at client before the fixture, which owns client as a
        // member, is destroyed.
        online_league_interface = saved_client;
        CONTENT_PAGE_BENCH::TearDown();
    }
    static GAME_SETUP_PAGE* shown()
    {
        // A page of another type comes out as null, which the test checks before it reads any
        // field.
        return dynamic_cast<GAME_SETUP_PAGE*>(static_cast<WM_PAGE_BASE*>(get_area_page(WM_AREA_CONTENT)));
    }

    FAKE_ONLINE_LEAGUE_INTERFACE client;
    ONLINE_LEAGUE_INTERFACE* saved_client = nullptr;
    bool developer_tools = false;
};

TEST_F(GameSetupPagePlayed, EveryViewLooksAsItsGolden)
{
    auto kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.affiliates = 1}));
    std::string why;
    ASSERT_TRUE(kit->build(&why)) << why;
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    user->set_commissioner_mode(true);
    const LEAGUE* major = nullptr;
    const LEAGUE* farm = nullptr;
    for (int32_t i = 0; i < played->world->leagues.count; ++i)
        if (const auto* league = static_cast<const LEAGUE*>(played->world->leagues.get(i)); league && !league->deleted) {
            // A reference to the pointer itself, so the assignment below fills farm or major
            // directly. Only an empty slot is filled, which keeps the first live league of each
            // sort.
            const LEAGUE*& kind = league->parent_league_id > 0 ? farm : major;
            if (!kind)
                kind = league;
        }
    ASSERT_NE(major, nullptr);
    ASSERT_NE(farm, nullptr);
    // The new game left its first screen waiting for the content area.
    clear_frame_requests();
    new GAME_SETUP_PAGE(major->league_id, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS);
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    struct CASE {
        const LEAGUE* league;
        int32_t view;
        bool developer;
        bool online;
        const char* golden;
    };
    const CASE cases[] = {
        {major, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS, false, false, "setup_functions"},
        {farm, GAME_SETUP_VIEW_LEAGUE_FUNCTIONS, true, false, "setup_league_functions"},
        {major, GAME_SETUP_VIEW_ONLINE, false, true, "setup_online"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        gs_developer_tools = c.developer;
        played->world->settings.online_league_mode = c.online;
        if (c.online) {
            // The online view has rows for the name, the sims and the days, so fixed values keep
            // its picture the same from run to run.
            played->world->settings.online_league_name.set(major->name.c_str());
            played->world->settings.online_sims_per_week = 3;
            played->world->settings.online_game_days_per_sim = 2;
        }
        show(new GAME_SETUP_PAGE(c.league->league_id, c.view));
        WM_TEST_BENCH::frame();
        GAME_SETUP_PAGE* page = shown();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->frame, nullptr);
        EXPECT_EQ(page->selected_league_id, c.league->league_id);
        // EXPECT rather than ASSERT, so one differing picture does not stop the remaining cases.
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 719));
    }
    played->world->settings.online_league_mode = 0;
}

}  // namespace
