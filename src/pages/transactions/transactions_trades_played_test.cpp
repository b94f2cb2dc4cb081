// The trade views over a league made through the new-game road and played
// for a few weeks: the trade log after the clubs' trades of the day, one
// entry opened; a player of the user's club shopped; the trade screen with
// a proposal the user builds and its "Make This Work" search; and the
// pending offers to free agents and staff. Each looks as its golden
// picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/staff/coach.h"
#include "model/staff/coach_contract_terms.h"
#include "model/world/day_loop.h"
#include "model/world/world_settings.h"
#include "pages/transactions/transactions_played_fixture.h"
#include "ui/framework/hyper_text.h"
#include "ui/wm/grid.h"

namespace {

using transactions_played_test::TRANSACTIONS_PLAYED;

class TransactionsTradesPlayed : public TRANSACTIONS_PLAYED {};

TEST_F(TransactionsTradesPlayed, TheTradeLogAndShopAPlayerLookAsTheirGoldens)
{
    const std::vector<TEAM*> others = other_clubs();
    ASSERT_GE(others.size(), 3u);
    const int32_t logged = played->trade_history.count;
    ASSERT_NE(trade_with(*club, *others[0], true), nullptr);
    ASSERT_NE(trade_with(*others[1], *others[2], true), nullptr);
    ASSERT_EQ(played->trade_history.count, logged + 2);
    clear_frame_requests();
    status_notice = STATUS_NOTICE{};

    // The newest first; the user's trade, the earlier, opened.
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_TRADE_LOG);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_TRADE_LOG);
    page->handle_command(TRANSACTIONS_CODE_EXPAND_TRADE_LOG, 1);
    settle();
    int32_t summaries = 0;
    for (int32_t r = 0; r < page->current_grid->row_count; ++r)
        summaries += dynamic_cast<const HYPER_TEXT*>(page->current_grid->get_cell_object(GRID_COLUMN{0}, GRID_ROW{r}))
                         ? 1
                         : 0;
    EXPECT_EQ(summaries, 1) << "the opened entry's summary";
    EXPECT_TRUE(snapshot("transactions_trade_log"));

    // His most used pitcher shopped: the clubs' answers under him.
    user->shop_allowance = 3;
    const std::vector<PLAYER*> pitchers = used_players(*club, true);
    ASSERT_FALSE(pitchers.empty());
    page = open(TRANSACTIONS_TAB_SHOP_PLAYER, 0, pitchers.front()->id);
    EXPECT_EQ(page->shopped_player_id, pitchers.front()->id);
    EXPECT_TRUE(snapshot("transactions_shop_player"));
}

// The user asks the partner's most used batter for his own least used
// one: the offer, then the partner's search for what would make it work.
TEST_F(TransactionsTradesPlayed, TheTradeScreenLooksAsItsGoldens)
{
    const std::vector<TEAM*> others = other_clubs();
    ASSERT_FALSE(others.empty());
    TRADE* trade = DATABASE::get_or_create_trade(club->team_id, others[0]->team_id);
    ASSERT_NE(trade, nullptr);
    const std::vector<PLAYER*> ours = used_players(*club, false);
    const std::vector<PLAYER*> theirs = used_players(*others[0], false);
    ASSERT_FALSE(ours.empty());
    ASSERT_FALSE(theirs.empty());
    ASSERT_TRUE(trade->add_owned_player(ours.back()->id));
    ASSERT_TRUE(trade->add_owned_player(theirs.front()->id));

    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_INITIATE_TRADE, trade->trade_id);
    EXPECT_EQ(page->trade, trade);
    EXPECT_TRUE(snapshot("trade_screen_offer"));
    page->handle_command(TRANSACTIONS_CODE_MAKE_THIS_WORK, 0);
    settle();
    EXPECT_EQ(page->trade_search_active, 1);
    EXPECT_TRUE(snapshot("trade_screen_search"));
}

// Three offers of the user's club to free agents, answered two days on:
// the first one's demand for two years, two thirds and half of the others';
// and two staff extensions. The tabs list them with the answers.
TEST_F(TransactionsTradesPlayed, ThePendingOffersLookAsTheirGoldens)
{
    const std::vector<PLAYER*> wanted = free_agents_by_demand();
    ASSERT_GE(wanted.size(), 3u);
    ASSERT_NE(offer_contract(*wanted[0], 1.0, 2), nullptr);
    ASSERT_NE(offer_contract(*wanted[1], 2.0 / 3.0), nullptr);
    ASSERT_NE(offer_contract(*wanted[2], 0.5), nullptr);
    for (int32_t day = 0; day < 2; ++day) {
        status_notice = STATUS_NOTICE{};
        ASSERT_TRUE(advance_world(played->world, false));
    }
    clear_frame_requests();
    status_notice = STATUS_NOTICE{};
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_PLAYER_OFFERS);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_PLAYER_OFFERS);
    EXPECT_EQ(rows_of(page->current_grid).size(), 4u) << "a heading and the three offers";
    EXPECT_TRUE(snapshot("transactions_player_offers"));

    // Every job of the club is filled: the staff offers are two of its
    // coaches' extensions, on their demands (the user is the manager).
    int32_t made = 0;
    for (int32_t i = 0; i < played->coaches.count && made < 2; ++i) {
        auto* coach = static_cast<COACH*>(played->coaches.get(i));
        if (!coach || coach->deleted || coach->team_id != club->team_id || coach->occupation == 0 ||
            coach->occupation == STAFF_JOB_MANAGER)
            continue;
        const COACH_CONTRACT_TERMS terms = propose_coach_contract(*coach, club->team_id, true, club->team_id);
        made += submit_coach_offer(coach, club->team_id, club->team_id, coach->occupation, terms.salary,
                                   std::max(terms.years, 1), true, false) == COACH_CONTRACT_RESULT::DONE;
    }
    ASSERT_EQ(made, 2);
    page = open(TRANSACTIONS_TAB_STAFF_OFFERS);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_STAFF_OFFERS);
    EXPECT_EQ(rows_of(page->current_grid).size(), 3u) << "a heading and the two offers";
    EXPECT_TRUE(snapshot("transactions_staff_offers"));
}

}  // namespace
