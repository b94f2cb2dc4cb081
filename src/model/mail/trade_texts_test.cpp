// One side of a trade as every trade text lists it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/contracts/trade.h"
#include "model/mail/message_frame.h"
#include "model/mail/trade_texts.h"
#include "model/player/player.h"
#include "model/team/team_test_world.h"

namespace {

class TradeSideList : public TeamTestWorld {};

// Runs the list through none, one and several items, always on side 1, so that side 0 can show in
// each row that it stays empty.
TEST_F(TradeSideList, ItemsJoinedWithAndAnEmptySideIsNothing)
{
    const std::string cash = money_text(1500000) + " in cash";
    struct CASE {
        std::vector<int32_t> rounds;
        int32_t cash;
        std::string expected;
    };
    // The last row has three items: one comma between the picks, " and" before the cash, and the
    // amount's own commas untouched.
    const CASE cases[] = {
        {{}, 0, "nothing"},
        {{2}, 0, "a 2nd round draft pick"},
        {{}, 1500000, cash},
        {{1, 3}, 1500000, "a 1st round draft pick, a 3rd round draft pick and " + cash},
    };
    for (const CASE& c : cases) {
        TRADE trade;
        // Only the first places are filled; the others keep their 0, which the list skips.
        for (size_t i = 0; i < c.rounds.size(); ++i)
            trade.draft_round[1][i] = c.rounds[i];
        trade.cash[1] = c.cash;
        EXPECT_EQ(c.expected, trade_side_list(trade, 1, TRADE_ITEM_STYLE(), TRADE_PLAYER_SLOTS)) << c.expected;
        EXPECT_EQ("nothing", trade_side_list(trade, 0, TRADE_ITEM_STYLE(), TRADE_PLAYER_SLOTS));
    }
    EXPECT_EQ("nothing", trade_side_list(TRADE(), 2, TRADE_ITEM_STYLE(), TRADE_PLAYER_SLOTS)) << "no such side";
}

// Slot 1 holds a known player, slot 3 an id without a player, and a second known player stands
// just past the slots asked for first.
TEST_F(TradeSideList, OnlyTheGivenSlotsAndKnownPlayersAreListedAndVisited)
{
    PLAYER* first = add_player();
    PLAYER* late = add_player();
    TRADE trade;
    trade.player_id[0][1] = first->id;
    trade.player_id[0][3] = 9999;  // names nobody
    trade.player_id[0][TRADE_PLAYERS_USED] = late->id;
    std::vector<int> visited;
    const std::string text = trade_side_list(trade, 0, TRADE_ITEM_STYLE(), TRADE_PLAYERS_USED,
                                             [&](int slot, PLAYER& p) {
                                                 EXPECT_EQ(&p, first);
                                                 visited.push_back(slot);
                                             });
    EXPECT_EQ(trade_player_item(*first, TRADE_ITEM_STYLE()), text);
    // The callback gets the slot in the trade, 1, and not the player's place in the list, which
    // would be 0.
    EXPECT_EQ(std::vector<int>{1}, visited);
    // With all slots asked for, the late player joins as a second item, hence the " and ".
    EXPECT_NE(trade_side_list(trade, 0, TRADE_ITEM_STYLE(), TRADE_PLAYER_SLOTS).find(" and "), std::string::npos);
}

}  // namespace
