// The offseason center over a league made through the new-game road and
// played for a few weeks: the players whose contracts run out, with their
// seasons on their cards, from the first, and the news of the last weeks
// within their rows, look as the golden picture.

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/testing/page_test_league.h"
#include "pages/transactions/transactions_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/panels/trading_card.h"
#include "ui/wm/grid.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TransactionsOffseasonCenterPlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_transactions_page();
    }
    void TearDown() override
    {
        transactions_last_tab = TRANSACTIONS_TAB_FREE_AGENTS;
        status_notice = STATUS_NOTICE{};
        CONTENT_PAGE_BENCH::TearDown();
    }
    LEAGUE_TRANSACTIONS_PAGE* open(int32_t tab)
    {
        auto* page = new LEAGUE_TRANSACTIONS_PAGE(tab, 0, 0);
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
        return page;
    }
    // The user's club of the played league, which becomes the shown league.
    static TEAM* users_club()
    {
        DATABASE* played = current_database;
        HUMAN_MANAGER* user = played ? played->active_human_manager : nullptr;
        if (!user)
            return nullptr;
        // The small league's user runs no club: he takes the first.
        if (user->team_id <= 0)
            user->team_id = 1;
        TEAM* club = played->get_team(user->team_id);
        if (club)
            current_league_id = club->league_id;
        // The played weeks leave a notice whose page would cover the view.
        status_notice = STATUS_NOTICE{};
        return club;
    }
};

TEST_F(TransactionsOffseasonCenterPlayed, TheOffseasonCenterLooksAsItsGolden)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    TEAM* club = users_club();
    ASSERT_NE(club, nullptr);
    LEAGUE* league = current_database->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_OFFSEASON_CENTER);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_OFFSEASON_CENTER);
    EXPECT_GT(page->listed_players.count, 2) << "players whose contracts run out";
    // More cards than the box holds: it opens on the intro and the first
    // card, the highest demand, not scrolled to the last.
    WM_GRID* cards = nullptr;
    const WM_SCREEN_OBJECT* content = page->panel_frame->content;
    for (int32_t i = 0; i < content->children.count() && !cards; ++i)
        if (auto* grid = dynamic_cast<WM_GRID*>(content->children.at(i));
            grid && grid->row_count > 1 && dynamic_cast<TRADING_CARD*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{1})))
            cards = grid;
    ASSERT_NE(cards, nullptr);
    ASSERT_TRUE(cards->is_scrollable());
    EXPECT_TRUE(cards->is_row_visible(0));
    EXPECT_TRUE(cards->is_row_visible(1));
    EXPECT_FALSE(cards->is_row_visible(cards->row_count - 1));
    wm_current_area = WM_AREA_CONTENT;
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("transactions_offseason_center_played", 0, 160, 1023, 719));
}

}  // namespace
