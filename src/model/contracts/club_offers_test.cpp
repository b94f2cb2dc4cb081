#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/contracts/club_offers.h"
#include "model/contracts/contract_offer.h"
#include "model/player/player.h"
#include "model/player/stats_test_league.h"

namespace {

class ClubOffers : public StatsTestLeague {};

// The one walk's answers against the questions asked alone, for lists that
// change each thing they read: the club, the kind, whether an offer is
// submitted, answered or withdrawn, his answer, and which of two alike is
// the later.
TEST_F(ClubOffers, OneWalkAnswersAsTheQuestionsAskedAlone)
{
    constexpr int32_t CLUB = 1;
    constexpr int32_t OTHER = 2;
    constexpr uint8_t FA = OFFER_KIND_FREE_AGENT;
    constexpr uint8_t EXT = OFFER_KIND_EXTENSION;
    constexpr int16_t NO = 8;  // "not interested"
    constexpr int16_t LOW = 2;  // "too low"
    struct OFFER_SHAPE {
        int32_t team;
        uint8_t kind, active, answered, withdrawn;
        int16_t response = 0;
    };
    struct CASE {
        const char* what;
        std::vector<OFFER_SHAPE> offers;
    } cases[] = {
        {"none", {}},
        {"another club's only", {{OTHER, FA, 1, 0, 0}, {OTHER, FA, 1, 1, 0}, {OTHER, FA, 0, 0, 0}}},
        {"an extension only", {{CLUB, EXT, 1, 0, 0}, {CLUB, EXT, 1, 1, 0}, {CLUB, EXT, 0, 0, 0}}},
        {"an open one", {{OTHER, FA, 1, 0, 0}, {CLUB, FA, 1, 0, 0}}},
        {"an answered one", {{CLUB, FA, 1, 1, 0}, {OTHER, FA, 1, 1, 0}}},
        {"a withdrawn answered one", {{CLUB, FA, 1, 1, 1}}},
        {"a draft", {{CLUB, FA, 0, 0, 0}}},
        {"a withdrawn draft", {{CLUB, FA, 0, 0, 1}}},
        {"an answered draft", {{CLUB, FA, 0, 1, 0}}},
        {"two answered and two drafts",
         {{CLUB, FA, 1, 1, 0}, {CLUB, FA, 0, 0, 0}, {OTHER, FA, 0, 0, 0}, {CLUB, FA, 1, 1, 0}, {CLUB, FA, 0, 0, 0}}},
        {"all of them", {{CLUB, FA, 0, 0, 0}, {CLUB, FA, 1, 1, 0}, {CLUB, FA, 1, 0, 0}, {CLUB, FA, 0, 0, 1}}},
        {"not interested in the club", {{CLUB, FA, 1, 1, 0, NO}}},
        {"not interested in its extension", {{CLUB, EXT, 1, 1, 0, NO}}},
        {"not interested in a withdrawn one", {{CLUB, FA, 0, 1, 1, NO}}},
        {"not interested in another club", {{OTHER, FA, 1, 1, 0, NO}, {CLUB, FA, 1, 1, 0, LOW}}},
        {"not interested before an open one", {{CLUB, FA, 1, 1, 0, NO}, {CLUB, FA, 1, 0, 0}}},
        {"an unanswered offer's code", {{CLUB, FA, 1, 0, 0, NO}}},
        // Long lists: the club's offers within and after whole rounds of
        // the walk.
        {"a draft after eight others",
         {{OTHER, FA, 1, 0, 0}, {OTHER, FA, 1, 1, 0}, {OTHER, FA, 0, 0, 0}, {OTHER, FA, 1, 0, 0},
          {OTHER, FA, 1, 0, 0}, {OTHER, FA, 1, 1, 0}, {OTHER, FA, 0, 0, 0}, {OTHER, FA, 1, 0, 0},
          {CLUB, FA, 0, 0, 0}}},
        {"open and not interested among others",
         {{OTHER, FA, 1, 0, 0}, {OTHER, FA, 1, 1, 0}, {CLUB, FA, 1, 1, 0, NO}, {OTHER, FA, 1, 0, 0},
          {OTHER, FA, 1, 0, 0}, {OTHER, FA, 1, 1, 0}, {CLUB, FA, 1, 0, 0}, {OTHER, FA, 1, 0, 0},
          {OTHER, FA, 1, 0, 0}, {OTHER, FA, 1, 1, 0}}},
    };
    for (const CASE& c : cases) {
        auto* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
        player->contract_offers.add(nullptr);
        for (const OFFER_SHAPE& shape : c.offers) {
            auto* offer = new CONTRACT_OFFER;
            offer->prepare(shape.kind, shape.team, player->id, true);
            offer->active = shape.active;
            offer->answered = shape.answered;
            offer->withdrawn = shape.withdrawn;
            offer->response = shape.response;
            DATABASE::add_contract_offer(offer);
            player->contract_offers.add(offer);
        }
        const CLUB_OFFERS own = club_offers_of(*player, FA, CLUB);
        EXPECT_EQ(own.open, player->has_open_offer_from_team(FA, CLUB)) << c.what;
        EXPECT_EQ(own.answered, player->find_answered_offer(FA, CLUB)) << c.what;
        const int32_t marks = player->offer_marks_of_team(CLUB);
        EXPECT_EQ(own.open, (marks & PLAYER::OPEN_FREE_AGENT_OFFER) != 0) << c.what;
        EXPECT_EQ(own.said_not_interested, (marks & PLAYER::SAID_NOT_INTERESTED) != 0) << c.what;
        bool created = false;
        CONTRACT_OFFER* draft = player->find_or_create_offer(FA, CLUB, &created);
        EXPECT_EQ(own.draft, created ? nullptr : draft) << c.what;
    }
}

}  // namespace
