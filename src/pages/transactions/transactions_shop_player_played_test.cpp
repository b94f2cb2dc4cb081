// Shop a Player over a league made through the new-game road and played for
// a few weeks: the shopped player's picture stands under his name, and the
// view looks as its golden picture.

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/status_notice.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/transactions/transactions_page.h"
#include "reports/testing/report_test_kit.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/grid.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class TransactionsShopPlayerPlayed : public CONTENT_PAGE_BENCH {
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
    void settle()
    {
        for (int32_t i = 0; i < 2; ++i) {
            wm_apply_area_switch(WM_AREA_CONTENT, wm_page_manager);
            WM_TEST_BENCH::frame();
        }
    }
};

TEST_F(TransactionsShopPlayerPlayed, TheShoppedPlayersPictureStandsUnderHisName)
{
    auto kit = small_report_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    // The small league's user runs no club: he takes the first.
    if (user->team_id <= 0)
        user->team_id = 1;
    TEAM* club = played->get_team(user->team_id);
    ASSERT_NE(club, nullptr);
    current_league_id = club->league_id;
    user->shop_allowance = 3;
    PLAYER* shopped = nullptr;
    for (int32_t i = 0; i < played->players.count && !shopped; ++i)
        if (auto* player = static_cast<PLAYER*>(played->players.get(i));
            player && !player->deleted && player->organization_id == club->team_id && player->team_id == club->team_id)
            shopped = player;
    ASSERT_NE(shopped, nullptr);
    // The played weeks leave a notice whose page would cover this one.
    status_notice = STATUS_NOTICE{};

    auto* page = new LEAGUE_TRANSACTIONS_PAGE(TRANSACTIONS_TAB_SHOP_PLAYER, 0, shopped->id);
    settle();
    ASSERT_EQ(page->shopped_player_id, shopped->id);
    ASSERT_NE(page->panel_frame, nullptr);
    // The first grid is the Selected Player frame: heading, name, picture.
    const WM_IMAGE* picture = nullptr;
    const WM_SCREEN_OBJECT* content = page->panel_frame->content;
    for (int32_t i = 0; i < content->children.count() && !picture; ++i)
        if (auto* grid = dynamic_cast<WM_GRID*>(content->children.at(i)); grid && grid->row_count > 2)
            picture = dynamic_cast<const WM_IMAGE*>(grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{2}));
    ASSERT_NE(picture, nullptr);
    EXPECT_LE(picture->width, 60);
    EXPECT_LE(picture->height, 90);
    EXPECT_TRUE(picture->width == 60 || picture->height == 90) << "the picture fills its frame one way";
    EXPECT_EQ(picture->picture.width, picture->width) << "shown whole, not stretched";
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("transactions_shop_player_played", 0, 160, 1023, 719));
}

}  // namespace
