// The draft page's views over a league made through the new-game road and
// played for a few weeks, with the installed world: a first-year draft of
// amateurs made as the game makes them (names, birthplaces, schools,
// ratings) shows its board, order and rules, and an expansion draft the
// protection list of the user's own roster, each as its golden picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/creation/player_creation.h"
#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_settings.h"
#include "model/world/world.h"
#include "model/world/world_geo_xml.h"
#include "pages/admin/draft_page.h"
#include "pages/testing/page_test_league.h"
#include "platform/folder.h"
#include "platform/game_random.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace fs = std::filesystem;

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class DraftViewsPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_draft_page();
        reset_player_lists();
    }
    void TearDown() override
    {
        current_draft_league_id = 0;
        reset_player_lists();
        CONTENT_PAGE_BENCH::TearDown();
    }
    // The list settings all player lists share start as a new run's, so
    // what earlier tests chose (a position filter, a scout) shows nowhere.
    static void reset_player_lists()
    {
        PLAYER_LIST_STATE& lists = player_list_state();
        lists.list_settings = PLAYER_LIST_SETTINGS();
        lists.scouting_source = -1;
        lists.keep_list_settings = 0;
        for (KELM_STRING& name : lists.last_view_names)
            name.set("");
    }
    static void add_event(WORLD* world, int32_t type, int32_t league_id)
    {
        auto* event = new LEAGUE_EVENT;
        event->type = type;
        event->league_id = league_id;
        event->start_date = world->current_date;
        world->league_events.add(event);
        event->event_id = world->league_events.count;
    }
};

TEST_F(DraftViewsPlayed, EveryViewLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    user->team_id = club->team_id;
    LEAGUE* league = played->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    // The small league is made without a world file: its world takes the
    // installed one, as a game started from the installed data has it, so
    // the amateurs are born in its nations.
    FOLDER custom;
    ASSERT_TRUE(custom.set_to_macro("$MYCUSTDATA", false));
    fs::copy(fs::path(installed_data_path()) / "database", fs::path(custom.get_file_path("database")),
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    ASSERT_TRUE(reload_world_xml(played->world, true));

    // A first-year draft of three rounds, today, of amateurs the game makes.
    current_draft_league_id = league->league_id;
    league->next_draft_type = DRAFT_TYPE_FIRST_YEAR;
    league->advanced_draftee_signing = 1;
    DRAFT* draft = league->amateur_draft;
    ASSERT_NE(draft, nullptr);
    draft->league_id = league->league_id;
    draft->draft_type = DRAFT_TYPE_FIRST_YEAR;
    draft->rounds = 3;
    draft->create_draft_order();
    draft->current_round = 1;
    draft->current_pick = 1;
    duva_srand(41);
    std::vector<PLAYER*> draftees;
    for (int32_t i = 0; i < 18; ++i) {
        PLAYER* amateur = create_random_player(0, played, league, CREATED_AMATEUR, 0, 0, 0, false, true);
        ASSERT_NE(amateur, nullptr);
        played->add_player(amateur);
        draftees.push_back(amateur);
    }
    draft->build_eligible_player_list();
    // Their bonus demands, as the rules view's command works them out.
    recalculate_draftee_bonus_demands({league});
    for (const PLAYER* amateur : draftees)
        EXPECT_TRUE(draft->is_in_pool(amateur)) << amateur->get_full_name(false).c_str();
    add_event(played->world, LEAGUE_EVENT_FIRST_YEAR_DRAFT, league->league_id);

    // The new game left its first screen waiting for the content area.
    clear_frame_requests();
    new DRAFT_PAGE(DRAFT_TAB_RULES, 0);
    for (int32_t i = 0; i < 2; ++i) {
        wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
        WM_TEST_BENCH::frame();
    }
    struct CASE {
        int32_t tab;
        int32_t selected;
        const char* golden;
    };
    const CASE cases[] = {
        {DRAFT_TAB_CONTINUE, draftees[3]->id, "draft_board"},
        {DRAFT_TAB_ORDER, 0, "draft_order"},
        {DRAFT_TAB_RULES, 0, "draft_rules"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.golden);
        show(new DRAFT_PAGE(c.tab, c.selected));
        for (int32_t i = 0; i < 2; ++i)
            WM_TEST_BENCH::frame();
        wm_current_area = WM_AREA_CONTENT;
        EXPECT_TRUE(WM_TEST_BENCH::snapshot(c.golden, 0, 160, 1023, 719));
    }

    // An expansion draft: another club joins, and the user's club protects
    // the first two of its own roster.
    league->next_draft_type = DRAFT_TYPE_EXPANSION;
    TEAM* joining = nullptr;
    for (int32_t i = 0; i < played->teams.count && !joining; ++i)
        if (auto* team = static_cast<TEAM*>(played->teams.get(i));
            team && team->league_id == league->league_id && team != club)
            joining = team;
    ASSERT_NE(joining, nullptr);
    joining->expansion_flag = 1;
    add_event(played->world, LEAGUE_EVENT_EXPANSION_DRAFT, league->league_id);
    int32_t protected_players = 0;
    for (const int32_t id : club->rosters[ROSTER_ACTIVE])
        if (PLAYER* p = id > 0 ? played->get_player(id) : nullptr; p && protected_players < 2) {
            p->draft_protected = 1;
            ++protected_players;
        }
    ASSERT_EQ(protected_players, 2);
    auto* page = new DRAFT_PAGE(DRAFT_TAB_PROTECTION, 0);
    page->protection_team_id = club->team_id;
    show(page);
    for (int32_t i = 0; i < 2; ++i)
        WM_TEST_BENCH::frame();
    wm_current_area = WM_AREA_CONTENT;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("draft_protection", 0, 160, 1023, 719));
    // The list's table keeps its state in the league's folder when it goes:
    // it goes while the league is still there.
    show(new DRAFT_PAGE(DRAFT_TAB_RULES, 0));
    for (int32_t i = 0; i < 2; ++i)
        WM_TEST_BENCH::frame();
}

}  // namespace
