// A club taking back its offers: only its own active offers to the player
// are revoked, his best offer forgotten when it was one of them, and only
// its staff offers to the coach deleted.

#include "model/contracts/offer_revocation.h"

#include <gtest/gtest.h>

#include "model/contracts/contract_offer.h"
#include "model/staff/coach.h"
#include "model/team/team_test_world.h"

namespace {

class OfferRevocation : public TeamTestWorld {};

}  // namespace

// Of the four cases only the first and last are active offers of club 5, so two are revoked. The
// inactive one and club 6's must keep their response, answered flag and date.
TEST_F(OfferRevocation, OnlyTheClubsActiveOffersAreRevoked)
{
    PLAYER* player = add_player();
    CALENDAR_DATE today;
    today.set_date(11, 2014, 20);
    struct OFFER_CASE {
        int32_t team_id;
        uint8_t active;
        bool revoked;
    } cases[] = {{5, 1, true}, {5, 0, false}, {6, 1, false}, {5, 1, true}};
    CONTRACT_OFFER offers[4];
    for (int32_t i = 0; i < 4; ++i) {
        offers[i].contract_team_id = cases[i].team_id;
        offers[i].active = cases[i].active;
        offers[i].offer_id = i + 1;
        player->contract_offers.add(&offers[i]);
    }
    // Offer 4 is the last one revoked, so the best offer must be cleared.
    player->best_contract_offer_id = 4;
    EXPECT_EQ(revoke_player_offers(*player, 5, today), 2);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(offers[i].response == OFFER_RESPONSE_REVOKED, cases[i].revoked) << i;
        EXPECT_EQ(offers[i].answered == 1, cases[i].revoked) << i;
        EXPECT_EQ(offers[i].offer_date.equals(today), cases[i].revoked) << i;
    }
    EXPECT_EQ(int32_t(player->best_contract_offer_id), 0) << "his best offer was revoked";
    // Offer 3 belongs to club 6, whose own call must revoke it and clear the best offer in turn.
    player->best_contract_offer_id = 3;
    EXPECT_EQ(revoke_player_offers(*player, 6, today), 1);
    EXPECT_EQ(int32_t(player->best_contract_offer_id), 0);
    // Without a club nothing may change, not even the best offer's id.
    player->best_contract_offer_id = 2;
    EXPECT_EQ(revoke_player_offers(*player, 0, today), 0);
    EXPECT_EQ(int32_t(player->best_contract_offer_id), 2);
    // The offers are locals of this test while the player belongs to the fixture, so his list must
    // drop the pointers before they go out of scope.
    player->contract_offers.remove_all();
}

TEST_F(OfferRevocation, OnlyTheClubsStaffOffersAreDeleted)
{
    COACH coach;
    // Club 5's offers stand on both sides of club 6's, so a removal that shifted the indexes
    // wrongly would skip one or delete the wrong one. They are allocated with new because revoking
    // deletes them.
    for (const int32_t team_id : {5, 6, 5}) {
        auto* offer = new COACH_CONTRACT();
        offer->offering_team_id = team_id;
        coach.offer_list.add(offer);
    }
    EXPECT_EQ(revoke_staff_offers(coach, 5), 2);
    ASSERT_EQ(coach.offer_list.count, 1);
    EXPECT_EQ(static_cast<COACH_CONTRACT*>(coach.offer_list.get(0))->offering_team_id, 6);
    EXPECT_EQ(revoke_staff_offers(coach, 0), 0);
    EXPECT_EQ(coach.offer_list.count, 1);
}

// Each case after the second fails one condition of the search for club 5, so the search must pass
// four later entries to reach the second. The first case shows that the newer of two open offers
// wins.
TEST_F(OfferRevocation, ThePendingRowIsTheClubsNewestOpenOffer)
{
    PLAYER* player = add_player();
    struct OFFER_CASE {
        const char* why;
        int32_t team_id;
        uint8_t active, withdrawn;
        int16_t response;
    } cases[] = {
        {"the club's older open offer", 5, 1, 0, 0},
        {"the club's newer open offer: the row", 5, 1, 0, 2},
        {"not in front of him", 5, 0, 0, 0},
        {"a dead slot", 5, 1, 1, 0},
        {"taken back", 5, 1, 0, OFFER_RESPONSE_REVOKED},
        {"another club's", 6, 1, 0, 0},
    };
    CONTRACT_OFFER offers[6];
    for (int32_t i = 0; i < 6; ++i) {
        offers[i].contract_team_id = cases[i].team_id;
        offers[i].active = cases[i].active;
        offers[i].withdrawn = cases[i].withdrawn;
        offers[i].response = cases[i].response;
        offers[i].offer_id = 900 + i;  // in no list: the best offer is found by its own id only
        player->contract_offers.add(&offers[i]);
    }
    EXPECT_EQ(newest_open_offer(*player, 5), &offers[1]);
    EXPECT_EQ(newest_open_offer(*player, 6), &offers[5]);
    EXPECT_EQ(newest_open_offer(*player, 7), nullptr);
    EXPECT_EQ(newest_open_offer(*player, 0), nullptr);
    CALENDAR_DATE today;
    // The date is left unset because only the response matters to the search.
    revoke_player_offers(*player, 5, today);
    EXPECT_EQ(newest_open_offer(*player, 5), nullptr) << "a withdrawn offer leaves the list";

    player->best_contract_offer_id = 0;
    EXPECT_FALSE(favours_club_offer(*player, offers[5], 6));
    // 905 is the id given to offers[5], so the match is made on the offer itself without looking
    // in the database.
    player->best_contract_offer_id = 905;
    EXPECT_TRUE(favours_club_offer(*player, offers[5], 6));
    EXPECT_FALSE(favours_club_offer(*player, offers[0], 5)) << "an id of no stored offer is no club's";
    auto* stored = new CONTRACT_OFFER();
    stored->contract_team_id = 5;
    database->contract_offers.add(stored);
    // The id is the list's count after the add, which lets the lookup by id find this offer.
    stored->offer_id = database->contract_offers.count;
    player->best_contract_offer_id = stored->offer_id;
    EXPECT_TRUE(favours_club_offer(*player, offers[0], 5)) << "his best offer is another of the club's";
    // The best offer is now club 5's and has another id than offers[5], so club 6 is not favoured.
    EXPECT_FALSE(favours_club_offer(*player, offers[5], 6));
    // Lets go of the local offers before they go out of scope. The stored one is in the database's
    // list, not in his.
    player->contract_offers.remove_all();
}
