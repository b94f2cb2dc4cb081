// The search for the players who make a proposal work: cheapest first, at
// most twenty, never a protected or unwanted player, the proposal itself
// untouched.

#include "model/contracts/trade_search.h"

#include <vector>

#include "model/contracts/trade.h"
#include "model/player/player_actions.h"
#include "model/transactions/organisation_test_world.h"

namespace {

class TradeSearch : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        league->set_roster_composition_targets();
        // The proposer is a second club of the league; the organisation's
        // top club, whose strengths the fixture sets up, judges.
        proposer = add_team(1);
        proposer->level = 1;
        partner = top;
        trade.team_id[0] = proposer->team_id;
        trade.team_id[1] = partner->team_id;
        // The partner gives a player of no ability for the proposer's
        // first-round pick, which it values (the league's pick base is
        // 1.75 x 400): the deal works with any player added who costs it
        // nothing, and without the pick it is an even trade refused.
        trade.add_player(1, player_of(partner, false)->id);
        trade.draft_round[0][0] = 1;
        league->position_value_avg[0] = 400;
        league->position_value_avg[5] = 0;
    }

    // A player of the organisation with that career value.
    PLAYER* candidate(TEAM* team, int16_t career_value)
    {
        PLAYER* p = player_of(team, false);
        p->values.career_value = career_value;
        return p;
    }

    static void count_step(void* data) { ++*static_cast<int32_t*>(data); }

    TEAM* proposer = nullptr;
    TEAM* partner = nullptr;
    TRADE trade;
};

TEST_F(TradeSearch, CheapestFirstAtMostTwentyAndNeverProtectedOrUnwanted)
{
    std::vector<PLAYER*> made;
    // Career values out of order, an affiliate's player among them.
    for (int16_t i = 0; i < 30; ++i)
        made.push_back(candidate(proposer, int16_t((i * 17) % 30 + 1)));
    // An affiliate of the proposer.
    TEAM* farm = add_team(2);
    farm->level = 2;
    farm->parent_team_id = proposer->team_id;
    proposer->add_affiliate(farm->team_id, false);
    PLAYER* farmhand = candidate(farm, 0);
    PLAYER* protected_player = made[0];  // career value 1
    protected_player->trade_status = TRADE_STATUS_UNTOUCHABLE;
    PLAYER* unwanted = made[13];  // career value 12
    ASSERT_EQ(unwanted->values.career_value, 12);
    partner->add_not_interested(unwanted->id);
    const TRADE before = trade;

    int32_t steps = 0;
    const std::vector<PLAYER*> hits = find_deal_makers(trade, &count_step, &steps);

    ASSERT_EQ(hits.size(), size_t(TRADE_SEARCH_MOST_HITS));
    EXPECT_EQ(hits.front(), farmhand);
    for (size_t i = 1; i < hits.size(); ++i)
        EXPECT_LE(hits[i - 1]->values.career_value, hits[i]->values.career_value) << i;
    for (const PLAYER* hit : hits) {
        EXPECT_NE(hit, protected_player);
        EXPECT_NE(hit, unwanted);
    }
    // 0 (the farmhand), 2..11, 13..21: the twentieth hit is the 22nd
    // candidate looked at, after four steps.
    EXPECT_EQ(hits.back()->values.career_value, 21);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(std::vector<int32_t>(std::begin(trade.player_id[0]), std::end(trade.player_id[0])),
              std::vector<int32_t>(std::begin(before.player_id[0]), std::end(before.player_id[0])));
}

TEST_F(TradeSearch, NoHitWhereTheDealFailsOrNoPlayerCanBeAdded)
{
    candidate(proposer, 4);
    trade.draft_round[0][0] = 0;
    EXPECT_TRUE(find_deal_makers(trade).empty());  // an even trade is refused
    trade.draft_round[0][0] = 1;
    EXPECT_EQ(find_deal_makers(trade).size(), 1u);

    // A hurt player makes the trade invalid: he is passed over.
    PLAYER* hurt = candidate(proposer, 1);
    hurt->injury_is_injured = 1;
    hurt->injury_left = 100;
    const std::vector<PLAYER*> hits = find_deal_makers(trade);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->values.career_value, 4);

    // The user's side is full: nobody fits in.
    for (int32_t slot = 0; slot < TRADE_PLAYERS_USED; ++slot)
        trade.player_id[0][slot] = candidate(proposer, 50)->id;
    EXPECT_TRUE(find_deal_makers(trade).empty());

    trade.team_id[1] = 999;
    EXPECT_TRUE(find_deal_makers(trade).empty());
}

}  // namespace
