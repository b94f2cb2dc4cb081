// A minor league offer made by hand: a first one is new in the player's and
// the database's lists, one after an answer replaces the answered offer, and
// an offer without a club or of another kind is never made.

#include <gtest/gtest.h>

#include "model/contracts/contract_offer.h"
#include "model/contracts/minor_league_offer.h"
#include "model/team/team_test_world.h"

namespace {

class MinorLeagueOffer : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        club = add_team();
        player = add_player();
    }

    // The player's offers from the club of the kind that are in front of
    // him, and of those the ones he answered.
    int32_t offers(int32_t kind, bool answered) const
    {
        int32_t count = 0;
        for (int32_t i = 0; i < player->contract_offers.count; ++i) {
            const auto* offer = static_cast<const CONTRACT_OFFER*>(player->contract_offers.get(i));
            if (offer->contract_team_id == club->team_id && offer->offer_kind == kind && offer->active &&
                !offer->withdrawn && (offer->answered != 0) == answered)
                ++count;
        }
        return count;
    }

    TEAM* club = nullptr;
    PLAYER* player = nullptr;
};

TEST_F(MinorLeagueOffer, AFirstOfferIsNewInBothLists)
{
    ASSERT_TRUE(offer_minor_league_terms(*player, OFFER_KIND_EXTENSION, club->team_id));
    EXPECT_EQ(offers(OFFER_KIND_EXTENSION, false), 1);
    EXPECT_EQ(offers(OFFER_KIND_FREE_AGENT, false), 0);
    EXPECT_EQ(database->contract_offers.count, 1);
    const auto* offer = static_cast<const CONTRACT_OFFER*>(player->contract_offers.get(0));
    EXPECT_EQ(offer->player_id, player->id);
}

TEST_F(MinorLeagueOffer, AnOfferAfterAnAnswerTakesTheAnsweredOnesPlace)
{
    ASSERT_TRUE(offer_minor_league_terms(*player, OFFER_KIND_FREE_AGENT, club->team_id));
    auto* first = static_cast<CONTRACT_OFFER*>(player->contract_offers.get(0));
    first->answered = 1;
    ASSERT_EQ(offers(OFFER_KIND_FREE_AGENT, true), 1);

    ASSERT_TRUE(offer_minor_league_terms(*player, OFFER_KIND_FREE_AGENT, club->team_id));
    EXPECT_EQ(offers(OFFER_KIND_FREE_AGENT, true), 0) << "the answered offer is withdrawn";
    EXPECT_EQ(offers(OFFER_KIND_FREE_AGENT, false), 1);
}

TEST_F(MinorLeagueOffer, NoClubOrAnotherKindMakesNoOffer)
{
    EXPECT_FALSE(offer_minor_league_terms(*player, OFFER_KIND_FREE_AGENT, 0));
    EXPECT_FALSE(offer_minor_league_terms(*player, 2, club->team_id));
    EXPECT_FALSE(offer_minor_league_terms(*player, -1, club->team_id));
    EXPECT_EQ(player->contract_offers.count, 0);
    EXPECT_EQ(database->contract_offers.count, 0);
}

}  // namespace
