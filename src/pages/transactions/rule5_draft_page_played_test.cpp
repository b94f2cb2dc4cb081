// The Rule 5 draft page over a league made through the new-game road and
// played for a few weeks: its order and its board, on the day of the draft,
// look as their golden pictures.

#include <gtest/gtest.h>

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/database/status_notice.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world.h"
#include "pages/testing/page_test_league.h"
#include "pages/transactions/rule5_draft_page.h"
#include "ui/framework/content_page_test_support.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/wm_test_bench.h"

namespace {

using content_page_test::CONTENT_PAGE_BENCH;
using wm_test::WM_TEST_BENCH;

class Rule5DraftPagePlayed : public CONTENT_PAGE_BENCH {
protected:
    void SetUp() override
    {
        CONTENT_PAGE_BENCH::SetUp();
        register_rule5_draft_page();
    }
    void TearDown() override
    {
        current_draft_league_id = 0;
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

TEST_F(Rule5DraftPagePlayed, TheOrderAndTheBoardLookAsTheirGoldens)
{
    auto kit = page_test_league();
    ASSERT_TRUE(kit);
    DATABASE* played = current_database;
    ASSERT_NE(played, nullptr);
    HUMAN_MANAGER* user = played->active_human_manager;
    ASSERT_NE(user, nullptr);
    const TEAM* club = played->get_team(user->team_id > 0 ? user->team_id : 1);
    ASSERT_NE(club, nullptr);
    current_league_id = club->league_id;
    current_draft_league_id = club->league_id;
    clear_frame_requests();
    LEAGUE* league = played->get_league(club->league_id);
    ASSERT_NE(league, nullptr);
    RULE5_DRAFT* draft = league->rule5_draft;
    ASSERT_NE(draft, nullptr);
    draft->league_id = league->league_id;
    draft->create_draft_order();
    draft->current_round = 1;
    draft->current_pick = 1;
    ASSERT_GT(draft->picks.count, 0);
    played->world->add_event(played->world->current_date, LEAGUE_EVENT_RULE_5_DRAFT, league->league_id, "");
    // The played weeks leave a notice whose page would cover this one.
    status_notice = STATUS_NOTICE{};

    auto* order = new RULE5_DRAFT_PAGE(RULE5_TAB_ORDER, 0);
    settle();
    ASSERT_NE(order->rule5_draft, nullptr);
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("rule5_draft_order_played", 0, 160, 1023, 719));

    // The board with a player of the pool placed on it.
    ASSERT_GT(draft->eligible_players.count, 0);
    const auto* chosen = static_cast<const PLAYER*>(draft->eligible_players.get(0));
    new RULE5_DRAFT_PAGE(RULE5_TAB_BOARD, chosen->id);
    settle();
    EXPECT_TRUE(WM_TEST_BENCH::snapshot("rule5_draft_board_played", 0, 160, 1023, 719));
}

}  // namespace
