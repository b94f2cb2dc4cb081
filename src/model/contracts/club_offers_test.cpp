#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "model/contracts/club_offers.h"
#include "model/contracts/contract_offer.h"
#include "model/player/player.h"
#include "model/player/stats_test_league.h"
#include "model/team/team.h"
#include "model/team/team_money.h"

namespace {

class ClubOffers : public StatsTestLeague {};

// The clubs, kinds and answers the lists are made of, and an offer's shape.
constexpr int32_t CLUB = 1;
constexpr int32_t OTHER = 2;
constexpr uint8_t FA = OFFER_KIND_FREE_AGENT;
constexpr uint8_t EXT = OFFER_KIND_EXTENSION;
constexpr int16_t NO = 8;   // "not interested"
constexpr int16_t LOW = 2;  // "too low"
struct OFFER_SHAPE {
    int32_t team;
    uint8_t kind, active, answered, withdrawn;
    int16_t response = 0;
};

// The one walk's answers against the questions asked alone, for lists that
// change each thing they read: the club, the kind, whether an offer is
// submitted, answered or withdrawn, his answer, and which of two alike is
// the later.
TEST_F(ClubOffers, OneWalkAnswersAsTheQuestionsAskedAlone)
{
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

// Whom the club's offers open of a kind, or turned away, name, against the
// walk of each list, for every player of a database whose lists hold each
// form of the club's offers (open, answered "not interested" of either
// kind, answered, drafts, withdrawn, extensions) among other clubs', and
// after each change of what the read must see: an offer made to one who
// held none, one readdressed to the club, one withdrawn, one answered "not
// interested". One not named is answered without his list: an open offer
// of the club outside the database's list (no writer puts one in a list)
// is not seen there, but is by the walk wherever the club's places are not
// known or such an offer names no player id.
TEST_F(ClubOffers, OnlyThoseNamedHoldAnOpenOfferOrTurnedTheClubAway)
{
    const std::vector<std::vector<OFFER_SHAPE>> lists = {
        {},
        {{OTHER, FA, 1, 0, 0}, {OTHER, FA, 1, 1, 0, NO}, {OTHER, FA, 0, 0, 0}},
        {{CLUB, FA, 1, 0, 0}},
        {{OTHER, FA, 1, 0, 0}, {CLUB, FA, 1, 1, 0, NO}, {OTHER, FA, 1, 1, 0}},
        {{CLUB, FA, 0, 0, 0}, {OTHER, FA, 1, 0, 0}},
        {{CLUB, FA, 1, 1, 1}, {CLUB, FA, 0, 0, 1}},
        {{CLUB, EXT, 1, 1, 0, NO}},
        {{CLUB, EXT, 1, 0, 0}, {CLUB, FA, 1, 1, 0, LOW}},
        {{CLUB, FA, 1, 1, 0}, {CLUB, FA, 0, 0, 0}, {OTHER, FA, 0, 0, 0}, {CLUB, FA, 1, 0, 0}, {CLUB, EXT, 1, 0, 0}},
        {{OTHER, EXT, 1, 0, 0}, {OTHER, FA, 1, 1, 0}},
    };
    std::vector<PLAYER*> players;
    std::vector<CONTRACT_OFFER*> others;  // another club's, one a list
    // Withdrawn only once every offer is in the database's list: a new
    // offer takes a withdrawn one's slot.
    std::vector<std::pair<CONTRACT_OFFER*, uint8_t>> withdrawn;
    for (const auto& shapes : lists) {
        auto* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
        player->free_agent = 1;
        for (const OFFER_SHAPE& shape : shapes) {
            auto* offer = new CONTRACT_OFFER;
            offer->prepare(shape.kind, shape.team, player->id, true);
            offer->active = shape.active;
            offer->answered = shape.answered;
            offer->response = shape.response;
            DATABASE::add_contract_offer(offer);
            player->contract_offers.add(offer);
            withdrawn.emplace_back(offer, shape.withdrawn);
            if (shape.team == OTHER)
                others.push_back(offer);
        }
        players.push_back(player);
    }
    for (const auto& [offer, flag] : withdrawn)
        offer->withdrawn = flag;
    const TEAM* club = database.get_team(CLUB);
    ASSERT_NE(club, nullptr);
    // The club's places are found by a money question, as the market's
    // passes find them known.
    const auto read = [&](CLUB_OFFER_HOLDERS& holders, int32_t kind) {
        sum_open_offers(*club);
        ASSERT_TRUE(offer_places_kept(*club));
        holders.read(CLUB, kind);
    };
    // Each kind's answers; the named exactly those with either.
    const auto expect_as_walk = [&](const char* what) {
        for (const int32_t kind : {FA, EXT}) {
            CLUB_OFFER_HOLDERS holders;
            read(holders, kind);
            for (const PLAYER* player : players) {
                const CLUB_OFFERS walked = club_offers_of(*player, kind, CLUB);
                EXPECT_EQ(holders.named(*player), walked.open || walked.said_not_interested)
                    << what << ", player " << player->id << ", kind " << kind;
            }
        }
    };
    expect_as_walk("as made");
    // As withdrawing does, before any slot is taken again.
    for (PLAYER* player : players)
        for (int32_t i = player->contract_offers.count - 1; i >= 0; --i)
            if (static_cast<const CONTRACT_OFFER*>(player->contract_offers.get(i))->withdrawn)
                player->contract_offers.remove_at(i);
    expect_as_walk("the withdrawn out of the lists");

    PLAYER* none = players[0];
    CONTRACT_OFFER* made = none->find_or_create_offer(FA, CLUB, nullptr);
    expect_as_walk("a draft made to one who held none");
    none->submit_offer(made);
    expect_as_walk("the draft submitted");
    others.front()->answered = 0;
    readdress_offer(*others.front(), CLUB);
    expect_as_walk("another club's open offer readdressed to the club");
    none->submit_offer(none->find_or_create_offer(FA, CLUB, nullptr));
    ASSERT_TRUE(made->withdrawn);
    expect_as_walk("the club's offer withdrawn for its next one");
    CONTRACT_OFFER* low = static_cast<CONTRACT_OFFER*>(players[7]->contract_offers.get(1));
    low->response = NO;
    expect_as_walk("an answer turned to not interested");

    // An open offer of the club in a list of one no offer of the club
    // names, kept out of the database's list.
    PLAYER* stray_holder = players.back();
    CONTRACT_OFFER stray;
    stray.prepare(FA, CLUB, stray_holder->id, true);
    stray.active = 1;
    stray_holder->contract_offers.add(&stray);
    ASSERT_TRUE(club_offers_of(*stray_holder, FA, CLUB).open);
    CLUB_OFFER_HOLDERS holders;
    read(holders, FA);
    EXPECT_FALSE(holders.named(*stray_holder)) << "served without his list";

    forget_every_club_offer_places();
    ASSERT_FALSE(offer_places_kept(*club));
    holders.read(CLUB, FA);
    EXPECT_TRUE(holders.named(*stray_holder)) << "places not known";

    read(holders, FA);
    EXPECT_FALSE(holders.named(*stray_holder));
    CONTRACT_OFFER* open = none->find_or_create_offer(FA, CLUB, nullptr);
    ASSERT_FALSE(open->withdrawn);
    open->player_id = -1;  // a damaged file's id, at one of the club's places
    holders.read(CLUB, FA);
    EXPECT_FALSE(holders.named(*stray_holder)) << "a draft tells neither answer";
    open->active = 1;
    holders.read(CLUB, FA);
    EXPECT_TRUE(holders.named(*stray_holder)) << "an open offer naming no player id";
    open->player_id = none->id;
    stray_holder->contract_offers.remove_at(stray_holder->contract_offers.count - 1);
}

// Withdrawing a club's offers to a player takes every one of them, drafts
// and extensions too, and his best offer when it is the club's; another
// club's offers and best offer stay.
TEST_F(ClubOffers, WithdrawingAClubsOffersLeavesTheOtherClubs)
{
    for (const int32_t best_club : {CLUB, OTHER}) {
        auto* player = new PLAYER;
        database.players.add(player);
        player->id = database.players.count;
        std::vector<CONTRACT_OFFER*> made;
        for (const OFFER_SHAPE& shape : {OFFER_SHAPE{CLUB, FA, 1, 1, 0}, OFFER_SHAPE{OTHER, FA, 1, 0, 0},
                                         OFFER_SHAPE{CLUB, EXT, 0, 0, 0}, OFFER_SHAPE{CLUB, FA, 0, 0, 0}}) {
            auto* offer = new CONTRACT_OFFER;
            offer->prepare(shape.kind, shape.team, player->id, true);
            offer->active = shape.active;
            offer->answered = shape.answered;
            DATABASE::add_contract_offer(offer);
            player->contract_offers.add(offer);
            made.push_back(offer);
        }
        CONTRACT_OFFER* best = best_club == CLUB ? made[0] : made[1];
        player->best_contract_offer_id = best->offer_id;
        player->withdraw_team_offers(CLUB);
        ASSERT_EQ(player->contract_offers.count, 1) << best_club;
        EXPECT_EQ(player->contract_offers.get(0), made[1]);
        EXPECT_FALSE(made[1]->withdrawn);
        EXPECT_TRUE(made[0]->withdrawn && made[2]->withdrawn && made[3]->withdrawn);
        EXPECT_EQ(int32_t(player->best_contract_offer_id), best_club == CLUB ? 0 : made[1]->offer_id);
        EXPECT_FALSE(player->has_open_offer_from_team(FA, CLUB));
    }
}

}  // namespace
