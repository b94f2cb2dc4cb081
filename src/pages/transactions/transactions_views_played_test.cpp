// The transactions page's other views over a league made through the
// new-game road and played for a few weeks: the draft order of the draft
// the new game made, given its rounds; the international amateurs the
// league brings in, one signed by the user's club; and the offseason
// summary after the first moves of an offseason the calendar opened. Each
// looks as its golden picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_settings.h"
#include "model/world/day_loop.h"
#include "pages/transactions/transactions_played_fixture.h"
#include "ui/wm/grid.h"

namespace {

using transactions_played_test::TRANSACTIONS_PLAYED;

class TransactionsViewsPlayed : public TRANSACTIONS_PLAYED {};

TEST_F(TransactionsViewsPlayed, TheDraftOrderLooksAsItsGolden)
{
    ASSERT_NE(league->amateur_draft, nullptr) << "the new game made no amateur draft";
    // The new game's draft has no rounds yet: the commissioner gives it two
    // on the draft screen; the order follows the standings.
    ASSERT_TRUE(set_draft_rounds_from_text(*league->amateur_draft, "2"));
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_DRAFT_ORDER);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_DRAFT_ORDER);
    const std::vector<std::string> rows = rows_of(page->current_grid);
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[1], "Draft Order in Round 1");
    EXPECT_TRUE(snapshot("transactions_draft_order"));
}

// The league brings its amateurs in and the user's club offers the most
// wanted his demand: a day on, the rules count the offer's money as still
// invested, and every amateur is still to be had.
TEST_F(TransactionsViewsPlayed, TheInternationalAmateursLookAsTheirGolden)
{
    league->create_international_amateur_free_agents();
    PTRARRAY amateurs;
    league->get_international_free_agents(&amateurs);
    ASSERT_GT(amateurs.count, 1);
    refresh_listed_demands(amateurs, club->team_id);
    PLAYER* wanted = static_cast<PLAYER*>(amateurs.get(0));
    for (int32_t i = 1; i < amateurs.count; ++i)
        if (auto* amateur = static_cast<PLAYER*>(amateurs.get(i)); amateur->draft_demand > wanted->draft_demand)
            wanted = amateur;
    ASSERT_NE(offer_contract(*wanted, 1.0), nullptr);
    status_notice = STATUS_NOTICE{};
    ASSERT_TRUE(advance_world(played->world, false));
    clear_frame_requests();
    status_notice = STATUS_NOTICE{};
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_INTERNATIONAL_AMATEURS);
    EXPECT_EQ(page->listed_players.count, amateurs.count) << "a day on, none has signed yet";
    EXPECT_TRUE(snapshot("transactions_international"));
}

// The calendar opens the offseason; on its first day three clubs let a
// player go and two pairs of clubs trade.
TEST_F(TransactionsViewsPlayed, TheOffseasonSummaryLooksAsItsGolden)
{
    played->world->add_event(played->world->current_date, LEAGUE_EVENT_OFFSEASON_STARTS, league->league_id, "");
    played->world->process_season_events();
    ASSERT_EQ(league->league_state, LEAGUE_STATE_OFFSEASON);
    const std::vector<TEAM*> others = other_clubs();
    ASSERT_GE(others.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        ASSERT_NE(release_one(*others[i], i == 1), nullptr);
    ASSERT_NE(trade_with(*club, *others[1], true), nullptr);
    ASSERT_NE(trade_with(*others[2], *others[3], true), nullptr);
    clear_frame_requests();
    status_notice = STATUS_NOTICE{};
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_OFFSEASON_SUMMARY);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_OFFSEASON_SUMMARY);
    EXPECT_TRUE(snapshot("transactions_offseason_summary"));
}

}  // namespace
