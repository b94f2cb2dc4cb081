// The draft pool and the Draft List tab over a league made through the
// new-game road and played for a few weeks, with past seasons and their
// draft classes: this year's class of amateurs made as the commissioner's
// Create Fictional Player makes them, in the pool but for a hidden one,
// and the user's club's list of them with an "Or" between two picks. Each
// looks as its golden picture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/creation/fictional_players.h"
#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "pages/testing/page_test_league.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TransactionsDraftPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
        kit = std::make_unique<SMALL_REPORT_LEAGUE>(page_league_shape({.past_seasons = 2}));
        std::string why;
        ASSERT_TRUE(kit->build(&why)) << why;
        played = current_database;
        user = played->active_human_manager;
        ASSERT_NE(user, nullptr);
        club = played->get_team(user->team_id > 0 ? user->team_id : 1);
        ASSERT_NE(club, nullptr);
        ASSERT_EQ(assign_manager_to_team(*played, *user, club->team_id), MANAGER_TEAM_ASSIGNED);
        league = played->get_league(club->league_id);
        ASSERT_NE(league, nullptr);
        current_league_id = league->league_id;
        // The new game left its first screen waiting for the content area:
        // it takes the first page offered, which is then left for the tabs.
        clear_frame_requests();
        new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_FREE_AGENTS, 0, 0);
        settle();
    }
    void TearDown() override
    {
        if (played && played->world)
            played->world->settings.online_league_mode = 0;
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        kit.reset();
        CONTENT_PAGE_BENCH::TearDown();
    }
    void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        wm_current_area = WM_AREA_CONTENT;
    }
    // This year's class: amateurs of the league, eligible for its draft.
    std::vector<PLAYER*> make_draft_class(int32_t count)
    {
        FICTIONAL_PLAYER_CHOICES choices;
        choices.player_type = 1;
        choices.development = 0;
        choices.draft_eligible = true;
        choices.league_id = league->league_id;
        choices.count = count;
        const int32_t first = played->players.count;
        std::string report;
        EXPECT_EQ(create_fictional_players(played, choices, &report), FICTIONAL_PLAYERS_RESULT::CREATED) << report;
        std::vector<PLAYER*> prospects;
        for (int32_t i = first; i < played->players.count; ++i)
            if (auto* player = static_cast<PLAYER*>(played->players.get(i)); player && player->draft_eligible)
                prospects.push_back(player);
        return prospects;
    }

    std::unique_ptr<SMALL_REPORT_LEAGUE> kit;
    DATABASE* played = nullptr;
    HUMAN_MANAGER* user = nullptr;
    TEAM* club = nullptr;
    LEAGUE* league = nullptr;
};

TEST_F(TransactionsDraftPlayed, TheDraftPoolAndTheClubsListLookAsTheirGoldens)
{
    const std::vector<PLAYER*> prospects = make_draft_class(13);
    ASSERT_EQ(prospects.size(), 13u);
    ASSERT_NE(league->amateur_draft, nullptr) << "the new game made no amateur draft";
    league->show_draft_pool = 1;
    // A hidden prospect stays out of the pool.
    PLAYER* hidden = prospects.back();
    hidden->hidden = 1;

    auto* pool = new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_DRAFT_POOL, 0, 0);
    settle();
    EXPECT_EQ(pool->tab_item_id, TRANSACTIONS_TAB_DRAFT_POOL);
    EXPECT_EQ(pool->listed_players.count, 12);
    for (int32_t i = 0; i < pool->listed_players.count; ++i)
        EXPECT_NE(pool->listed_players.get(i), hidden);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("transactions_draft_pool_played", 0, 160, 1023, 719));

    // The lists are kept for an online league's clubs. Three picks of the
    // first round, the last "Or" with the next: it alone is highlighted.
    played->world->settings.online_league_mode = 1;
    club->clear_draft_list_round(0);
    const uint8_t or_with_next[] = {1, 0, 1};
    for (int32_t pick = 1; pick <= 3; ++pick) {
        TEAM::set_draft_list_entry(&club->draft_list, prospects[size_t(pick - 1)]->id, 1, pick, 0);
        TEAM::find_draft_list_entry(&club->draft_list, 1, pick)->flag = or_with_next[pick - 1];
    }
    auto* lists = new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_DRAFT_LIST, 0, 0);
    settle();
    EXPECT_EQ(lists->tab_item_id, TRANSACTIONS_TAB_DRAFT_LIST);
    EXPECT_EQ(lists->selected_draft, league->amateur_draft);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("transactions_draft_lists_played", 0, 160, 1023, 719));
}

}  // namespace
