// The transactions page's main lists over a league made through the new-game
// road and played for a few weeks, after the moves of a day: three clubs let
// a player go, the user's club signs a free agent and two pairs of clubs
// trade. The
// free agents, all players and the transaction news look as their golden
// pictures.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league/league_event.h"
#include "model/mail/mail_message.h"
#include "model/world/day_loop.h"
#include "model/transactions/transaction_lists.h"
#include "pages/transactions/transactions_played_fixture.h"
#include "ui/framework/panel_frame.h"

namespace {

using transactions_played_test::TRANSACTIONS_PLAYED;

class TransactionsPagePlayed : public TRANSACTIONS_PLAYED {
protected:
    // The user's club offers the most wanted free agent his demand for
    // three years; in the season he signs a week on, as the day loop lets
    // him weigh it.
    void sign_the_most_wanted()
    {
        const std::vector<PLAYER*> wanted = free_agents_by_demand();
        ASSERT_FALSE(wanted.empty());
        signed_player = wanted.front();
        ASSERT_NE(offer_contract(*signed_player, 1.0, 3), nullptr);
        for (int32_t day = 0; day < 10 && signed_player->team_id != club->team_id; ++day) {
            // The user has read the day's notice, as the kit's days have.
            status_notice = STATUS_NOTICE{};
            ASSERT_TRUE(advance_world(played->world, false));
        }
        ASSERT_EQ(signed_player->team_id, club->team_id) << "he takes his demand";
    }
    // Three clubs let a player go, the user's club trades with another
    // club, and two computer clubs trade.
    void make_the_days_moves()
    {
        const std::vector<TEAM*> others = other_clubs();
        ASSERT_GE(others.size(), 4u);
        for (size_t i = 0; i < 3; ++i) {
            PLAYER* gone = release_one(*others[i], i == 1);
            ASSERT_NE(gone, nullptr);
            released.push_back(gone);
        }
        ASSERT_NE(trade_with(*club, *others[1], true), nullptr);
        ASSERT_NE(trade_with(*others[2], *others[3], true), nullptr);
        // The days' notices are not these pictures' business.
        clear_frame_requests();
        status_notice = STATUS_NOTICE{};
    }

    std::vector<PLAYER*> released;
    PLAYER* signed_player = nullptr;
};

TEST_F(TransactionsPagePlayed, TheSeasonsListsLookAsTheirGoldens)
{
    sign_the_most_wanted();
    make_the_days_moves();
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_FREE_AGENTS);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_FREE_AGENTS);
    for (const PLAYER* gone : released)
        EXPECT_TRUE(holds(page->listed_players, gone)) << gone->id;
    EXPECT_FALSE(holds(page->listed_players, signed_player));
    EXPECT_TRUE(snapshot("transactions_free_agents"));

    page = open(TRANSACTIONS_TAB_ALL_PLAYERS);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_ALL_PLAYERS);
    EXPECT_TRUE(snapshot("transactions_all_players"));

    page = open(TRANSACTIONS_TAB_NEWS);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_NEWS);
    EXPECT_GE(page->listed_messages.count, 2) << "the two trades of the day";
    EXPECT_TRUE(snapshot("transactions_news"));
}

// The offseason as the calendar opens it (the year's end clears the
// season's signings: the box of recent ones is empty); the clubs' moves of
// its first day are its news, the players let go among its free agents.
TEST_F(TransactionsPagePlayed, TheOffseasonCenterLooksAsItsGolden)
{
    played->world->add_event(played->world->current_date, LEAGUE_EVENT_OFFSEASON_STARTS, league->league_id, "");
    played->world->process_season_events();
    ASSERT_EQ(league->league_state, LEAGUE_STATE_OFFSEASON);
    make_the_days_moves();
    LEAGUE_TRANSACTIONS_PAGE* page = open(TRANSACTIONS_TAB_OFFSEASON_CENTER);
    EXPECT_EQ(page->tab_item_id, TRANSACTIONS_TAB_OFFSEASON_CENTER);
    int32_t shown = 0;
    for (const PLAYER* gone : released)
        shown += holds(page->listed_players, gone) ? 1 : 0;
    EXPECT_GT(shown, 0) << "a player let go is among the top free agents";
    EXPECT_TRUE(snapshot("transactions_offseason_center"));
}

}  // namespace
