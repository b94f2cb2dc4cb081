// The coach page over a league made through the new-game road and played
// for a few weeks: every view builds from real records, lays its texts out
// without cutting them, and looks as its golden picture.

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/coach/coach_page.h"
#include "pages/testing/page_test_league.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class CoachPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_coach_pages();
    }
    void TearDown() override
    {
        register_page_class(COACH_PAGE_ID, nullptr);
        register_page_constructor(COACH_PAGE_ID, nullptr);
        CONTENT_PAGE_BENCH::TearDown();
    }
};

TEST_F(CoachPagePlayed, EveryViewLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    current_league_id = club->league_id;
    // The commissioner sees every view, the editor too.
    user->set_commissioner_mode(true);
    const COACH* manager = played->get_coach(club->manager);
    COACH* director = played->get_coach(club->head_scout);
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(director, nullptr);
    // The league's user runs no club: for the task list he is given the
    // club whose scouting director is sent after two players of another
    // club (the first he starts at once, the second waits in his list).
    user->team_id = club->team_id;
    ASSERT_EQ(director->team_id, user->team_id);
    int32_t sent = 0;
    for (int32_t i = 0; i < played->players.count && sent < 2; ++i)
        if (const auto* player = static_cast<const PLAYER*>(played->players.get(i));
            player && player->team_id > 0 && player->team_id != club->team_id) {
            director->add_scout_player_task(player->id);
            ++sent;
        }
    ASSERT_EQ(sent, 2);
    // The new game left its first screen waiting for the content area.
    clear_frame_requests();
    new COACH_PAGE(manager->id, COACH_TAB_PROFILE);
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    struct CASE {
        const COACH* coach;
        int32_t tab;
        const char* golden;
    };
    const CASE cases[] = {
        {manager, COACH_TAB_PROFILE, "coach_profile_played"},
        {manager, COACH_TAB_STRATEGY, "coach_strategy_played"},
        {manager, COACH_TAB_HISTORY, "coach_history_played"},
        {manager, COACH_TAB_EDITOR, "coach_editor_played"},
        {director, COACH_TAB_SCOUT_TASKS, "coach_scout_tasks_played"},
    };
    for (const CASE& c : cases) {
        COACH_PAGE* page = show(new COACH_PAGE(c.coach->id, c.tab));
        ASSERT_NE(page->frame, nullptr) << c.golden;
        EXPECT_EQ(page->tab_item_id, c.tab) << c.golden;
        EXPECT_FALSE(page->frame->content->children.empty()) << c.golden;
        WM_TEST_BENCH::frame();
        EXPECT_EQ(get_area_page(WM_AREA_CONTENT), page) << c.golden;
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 160 + 559));
    }
}

}  // namespace
