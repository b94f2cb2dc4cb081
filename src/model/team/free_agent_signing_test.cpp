// The computer's free-agent signings: in season (short rosters, holes and
// upgrades, the affiliates first) and for the ideal roster outside it.

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/contracts/ideal_roster.h"
#include "model/contracts/scouted_working_values.h"
#include "model/player/free_agency_day.h"
#include "model/player/test_player.h"
#include "model/season/playoff_series.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/team_money.h"
#include "model/transactions/organisation_test_world.h"
#include "platform/game_random.h"

namespace {

constexpr int16_t REFERENCE = 1000;

class FreeAgentSigning : public OrganisationTestWorld {
protected:
    void SetUp() override
    {
        OrganisationTestWorld::SetUp();
        for (LEAGUE* l : {league, minors}) {
            l->rules_financials = 0;
            l->rotation_size = 1;
            l->relievers_non_dh = 2;
            l->position_players_non_dh = 9;
            l->league_state = LEAGUE_STATE_REGULAR_SEASON;
            for (int16_t& v : l->position_value_avg)
                v = REFERENCE;
            for (int16_t& v : l->position_potential_avg)
                v = REFERENCE;
        }
        top->rotation_size = 1;
    }

    static void value(PLAYER* p, int16_t v)
    {
        p->values.overall_value = v;
        p->values.offensive_value = v;
        p->values.pitching_value = v;
        p->values.talent_value = v;
        p->values.offensive_value_talent = v;
        p->values.pitching_value_talent = v;
        // Written in place of his pricing, which counts the change.
        SHEET_READS::changed();
    }

    // An active player of the team at the position, valued at v.
    PLAYER* own(TEAM* team, int32_t position, int16_t v)
    {
        PLAYER* p = player_of(team, true);
        p->position = uint8_t(position);
        p->best_position_cache = position == 1 ? 0 : position;
        value(p, v);
        return p;
    }

    // A free agent of the market at the position, valued at v.
    PLAYER* free_agent(int32_t position, int16_t v)
    {
        PLAYER* p = add_player(position);
        p->free_agent = 1;
        p->best_position_cache = position == 1 ? 0 : position;
        value(p, v);
        league->free_agent_players.edit().add(p);
        return p;
    }

    // A second club of the league and the first, both of eleven places and
    // short of a shortstop alone; the second is given back.
    TEAM* two_clubs_short_of_a_shortstop()
    {
        league->rules_active_roster_limit = 11;
        TEAM* other = add_team(1);
        other->rotation_size = 1;
        for (TEAM* club : {top, other}) {
            for (int i = 0; i < 3; ++i)
                own(club, 1, 500);
            for (int position = 2; position <= 9; ++position)
                if (position != 6)
                    own(club, position, 500);
        }
        return other;
    }

    // A full roster of eleven (three pitchers, a catcher and every other
    // position) in a league of eleven places.
    void full_roster(int16_t v)
    {
        league->rules_active_roster_limit = 11;
        for (int i = 0; i < 3; ++i)
            own(top, 1, v);
        for (int position = 2; position <= 9; ++position)
            own(top, position, v);
    }

    // A full roster of eleven valued at 500 in a league with a designated
    // hitter, two relievers and no bench, of thirteen places: two places are
    // left to count.
    void dh_club_of_thirteen()
    {
        auto* sub_league = new SUB_LEAGUE;
        sub_league->designated_hitter = 1;
        sub_league->id = top->sub_league_id;
        league->sub_leagues.add(sub_league);
        league->relievers_dh = 2;
        league->position_players_dh = 10;  // no bench
        full_roster(500);
        league->rules_active_roster_limit = 13;
    }

    // Every scouted block as the player's own: the step's memo holds them.
    template <typename F>
    auto judged_by_own_values(F run)
    {
        SCOUTED_VALUES_STEP step;
        for (int32_t i = 0; i < database->players.count; ++i) {
            auto* p = static_cast<PLAYER*>(database->players.get(i));
            for (int32_t t = 1; t <= database->teams.count; ++t)
                update_scouted_values_for_player(team_viewer_id(*database->get_team(t)), p);
            p->scouted_memo = p->values;
        }
        return run();
    }

    bool sign_in_season(TEAM* team, int32_t flag = 0)
    {
        return judged_by_own_values([&] { return team->ai_sign_free_agents(flag); });
    }

    bool sign_for_roster(TEAM* team)
    {
        return judged_by_own_values([&] { return team->ai_sign_roster_free_agents(); });
    }

    static bool signed_by(const PLAYER* p, const TEAM* team) { return !p->free_agent && p->team_id == team->team_id; }
};

// The market's three judged values move by the same share, rounded half
// away from zero and held inside the range of a value; the talent is left.
TEST(MarketValues, EachJudgedValueMovesByTheShareRoundedAndKeptInRange)
{
    struct CASE {
        int16_t value;
        double share;
        int16_t scaled;
    };
    const CASE cases[] = {
        {100, 0.15, 115},     {10, 0.05, 11},     {10, -0.05, 10},       {-10, 0.05, -11},
        {-10, -0.05, -10},    {0, 0.5, 0},        {1000, -1.0, 0},       {30000, 0.2, 32767},
        {-30000, 0.2, -32768}, {501, 0.1, 551},   {205, 0.1, 226},       {100, -0.155, 85},
    };
    for (const CASE& c : cases) {
        PLAYER p;
        p.scouted_values.overall_value = c.value;
        p.scouted_values.offensive_value = c.value;
        p.scouted_values.pitching_value = c.value;
        p.scouted_values.talent_value = c.value;
        scale_market_values(&p, c.share);
        EXPECT_EQ(p.scouted_values.overall_value, c.scaled) << c.value << " by " << c.share;
        EXPECT_EQ(p.scouted_values.offensive_value, c.scaled) << c.value << " by " << c.share;
        EXPECT_EQ(p.scouted_values.pitching_value, c.scaled) << c.value << " by " << c.share;
        EXPECT_EQ(p.scouted_values.talent_value, c.value) << c.value << " by " << c.share;
    }
}

TEST_F(FreeAgentSigning, WhoShopsWhenInSeason)
{
    // A club with an empty roster is short; whether it may shop depends on
    // its league's state and whether it is an affiliate.
    struct CASE {
        const char* name;
        uint8_t top_state;
        uint8_t minor_state;
        bool top_signs;
        bool affiliate_signs;
    };
    const CASE cases[] = {
        {"the offseason: the club signs nobody, its affiliate still shops", LEAGUE_STATE_OFFSEASON,
         LEAGUE_STATE_REGULAR_SEASON, false, true},
        {"the playoffs: the club signs nobody, its affiliate still shops", LEAGUE_STATE_PLAYOFFS,
         LEAGUE_STATE_REGULAR_SEASON, false, true},
        {"an affiliate in the preseason signs nobody", LEAGUE_STATE_REGULAR_SEASON, LEAGUE_STATE_PRESEASON, true,
         false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        league->league_state = c.top_state;
        minors->league_state = c.minor_state;
        // Weak enough for a minor-league deal at once.
        PLAYER* cheap = free_agent(6, 10);
        ASSERT_EQ(cheap->minor_league_deal_type(top->team_id, true), 2);
        sign_in_season(top);
        EXPECT_EQ(signed_by(cheap, affiliate), c.affiliate_signs);
        EXPECT_EQ(signed_by(cheap, top), c.top_signs && !c.affiliate_signs);
    }
}

TEST_F(FreeAgentSigning, WithoutFinancesEverySelectedFreeAgentSignsAtOnceForOneMinorLeagueYear)
{
    std::vector<PLAYER*> market;
    for (int position = 1; position <= 9; ++position)
        market.push_back(free_agent(position, int16_t(500 + position)));
    EXPECT_TRUE(sign_in_season(top));
    for (PLAYER* p : market) {
        SCOPED_TRACE(p->position);
        EXPECT_TRUE(signed_by(p, top));
        EXPECT_EQ(p->contract.is_major, 0);
        EXPECT_EQ(p->contract.years, 1);
    }
    // A second look finds nobody left to sign.
    EXPECT_FALSE(sign_in_season(top));
}

// Within a free-agency day every look at the market sees it as it stands:
// a free agent who joins the market later that day is found, one signed
// meanwhile is not taken again, and one out for a month or more is left out
// of every look (and left unmarked).
TEST_F(FreeAgentSigning, AFreeAgencyDayWalksTheMarketAsItStandsAtEachLook)
{
    const FREE_AGENCY_DAY day;
    PLAYER* first = free_agent(6, 500);
    PLAYER* hurt[2] = {free_agent(4, 900), free_agent(3, 900)};
    hurt[0]->injury_left = 31;
    hurt[1]->injury_left = 30;
    EXPECT_TRUE(sign_in_season(top));
    EXPECT_TRUE(signed_by(first, top));
    PLAYER* later = free_agent(5, 500);
    EXPECT_TRUE(sign_in_season(top));
    EXPECT_TRUE(signed_by(later, top));
    for (const PLAYER* p : hurt) {
        EXPECT_TRUE(p->free_agent) << p->injury_left;
        EXPECT_EQ(p->ideal_roster_mark, 0) << p->injury_left;
    }
    // The same market again: nobody left to sign.
    EXPECT_FALSE(sign_in_season(top));
}

// The league's market is sorted once for every club of the day and kept
// while its list and values stand: a free agent whose value rose after the
// day's first look is judged by his new value at the next, and one signed
// at the first is not taken again.
TEST_F(FreeAgentSigning, AFreeAgentWhoseValueRoseSinceTheDaysFirstLookIsJudgedByIt)
{
    const FREE_AGENCY_DAY day;
    TEAM* other = two_clubs_short_of_a_shortstop();
    PLAYER* best = free_agent(6, 30);
    PLAYER* next = free_agent(6, 20);
    PLAYER* risen = free_agent(6, 5);
    for (PLAYER* p : {best, next, risen})
        ASSERT_EQ(p->minor_league_deal_type(top->team_id, true), 2);
    EXPECT_TRUE(sign_in_season(top));
    EXPECT_TRUE(signed_by(best, top));
    EXPECT_TRUE(next->free_agent);
    EXPECT_TRUE(risen->free_agent);
    value(risen, 25);
    EXPECT_TRUE(sign_in_season(other));
    EXPECT_TRUE(signed_by(risen, other));
    EXPECT_TRUE(next->free_agent);
}

// The day's sorted market stands while its list is not written and nobody's
// counted values move: a rise no pricing made is not seen then, nor when
// the list was written back to the entries it held, and is seen once the
// list holds other entries (the signed shortstop's place taken out).
TEST_F(FreeAgentSigning, TheDaysSortedMarketIsServedUntilItsListHoldsOtherEntries)
{
    enum WRITE { NONE, AS_IT_STOOD, OTHER_ENTRIES };
    const struct {
        const char* what;
        WRITE write;
        bool served;
    } cases[] = {
        {"the list not written", NONE, true},
        {"the list written as it stood", AS_IT_STOOD, true},
        {"the list written to other entries", OTHER_ENTRIES, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        const FREE_AGENCY_DAY day;
        TEAM* other = two_clubs_short_of_a_shortstop();
        PLAYER* best = free_agent(6, 30);
        PLAYER* next = free_agent(6, 20);
        PLAYER* risen = free_agent(6, 5);
        EXPECT_TRUE(sign_in_season(top));
        ASSERT_TRUE(signed_by(best, top));
        // Risen as no pricing writes: not counted.
        risen->values.overall_value = 25;
        risen->values.offensive_value = 25;
        if (c.write == AS_IT_STOOD)
            league->free_agent_players.edit();
        if (c.write == OTHER_ENTRIES)
            league->free_agent_players.edit().remove_at(0);
        ASSERT_EQ(league->free_agent_players.get(0), c.write == OTHER_ENTRIES ? next : best);
        EXPECT_TRUE(sign_in_season(other));
        EXPECT_EQ(signed_by(next, other), c.served);
        EXPECT_EQ(signed_by(risen, other), !c.served);
    }
}

// In the regular season a club's own player out for a month or more is no
// candidate for its ideal roster: his place goes to a weaker free agent,
// whom a player back within the month keeps out.
TEST_F(FreeAgentSigning, AnOwnPlayerOutForAMonthGivesUpHisPlaceToTheMarket)
{
    for (const int16_t injury_days : {int16_t(30), int16_t(29)}) {
        SCOPED_TRACE(injury_days);
        SetUp();
        full_roster(500);
        PLAYER* shortstop = nullptr;
        for (int32_t i = 0; i < database->players.count; ++i)
            if (auto* p = static_cast<PLAYER*>(database->players.get(i)); p && p->team_id == top->team_id &&
                                                                          p->position == 6)
                shortstop = p;
        ASSERT_NE(shortstop, nullptr);
        shortstop->injury_is_injured = 1;
        shortstop->injury_left = injury_days;
        PLAYER* market_shortstop = free_agent(6, 400);
        sign_in_season(top, 1);
        EXPECT_EQ(signed_by(market_shortstop, top), injury_days >= 30);
        EXPECT_EQ(market_shortstop->ideal_roster_mark, 0);
    }
}

// A free agent in talks with the club is judged with the talks' bonus: he
// takes the place a slightly better free agent of the market would have
// signed for at once. An offer of another club, or the club's offer to
// somebody else, leaves him a plain free agent of the market.
TEST_F(FreeAgentSigning, AFreeAgentInTalksWithTheClubIsJudgedWithTheTalksBonus)
{
    struct CASE {
        const char* name;
        bool offer_to_him;   // else to a third free agent
        bool from_the_club;  // else from a rival club
        bool market_signs;
    };
    const CASE cases[] = {
        {"in talks with the club", true, true, false},
        {"in talks with a rival club", true, false, true},
        {"the club talks to somebody else", false, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        full_roster(500);
        PLAYER* talks = free_agent(4, 560);
        PLAYER* market = free_agent(4, 580);
        PLAYER* third = free_agent(6, 10);
        TEAM* rival = add_team(top->league_id);
        PLAYER* offered = c.offer_to_him ? talks : third;
        offered->submit_offer(
            offered->find_or_create_offer(OFFER_KIND_FREE_AGENT, (c.from_the_club ? top : rival)->team_id, nullptr));
        sign_in_season(top);
        EXPECT_EQ(signed_by(market, top), c.market_signs);
    }
}

// With no open offer of the club on the table, his best offer puts him in
// talks only when it is the club's binding one: an answered offer that is
// his best does, the club's inquiry or withdrawn offer as his best does not,
// nor the club's binding offer that is not his best. An open offer of the
// club to somebody else leaves the answer to his best offer too. With
// finances and without, in talks he is judged with the talks' bonus and
// takes the place of the slightly better free agent.
TEST_F(FreeAgentSigning, AnAnsweredOfferInTalksOnlyAsTheClubsBindingBestOffer)
{
    struct CASE {
        const char* name;
        bool best;
        bool inquiry;
        bool withdrawn;
        bool open_to_a_third;
        bool in_talks;
    };
    const CASE cases[] = {
        {"his best, binding", true, false, false, false, true},
        {"his best, binding, another open offer", true, false, false, true, true},
        {"his best, an inquiry", true, true, false, false, false},
        {"his best, withdrawn", true, false, true, false, false},
        {"binding, not his best", false, false, false, false, false},
        {"binding, not his best, another open offer", false, false, false, true, false},
    };
    for (const bool financials : {false, true})
        for (const CASE& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (financials ? ", with finances" : ""));
            SetUp();
            league->rules_financials = financials ? 1 : 0;
            top->finances.budget = 100'000'000;
            full_roster(500);
            PLAYER* talks = free_agent(4, 560);
            PLAYER* market = free_agent(4, 580);
            PLAYER* third = free_agent(6, 10);
            CONTRACT_OFFER* offer = talks->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr);
            talks->submit_offer(offer);
            offer->answered = 1;
            offer->is_inquiry = c.inquiry ? 1 : 0;
            offer->withdrawn = c.withdrawn ? 1 : 0;
            ASSERT_EQ(DATABASE::get_contract_offer(offer->offer_id), offer);
            talks->best_contract_offer_id = c.best ? offer->offer_id : 0;
            if (c.open_to_a_third)
                third->submit_offer(third->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr));
            sign_in_season(top);
            EXPECT_EQ(talks->scouted_values.overall_value > 560, c.in_talks);
            if (!financials) {
                EXPECT_EQ(signed_by(market, top), !c.in_talks);
            }
        }
}

// With finances the club's open offer puts him in talks whether or not any
// free agent of the market holds a best offer; without one of the club on
// the table his answered offer that is not his best leaves him out, also
// when another free agent's best offer is a rival's.
TEST_F(FreeAgentSigning, WithFinancesAnOpenOfferPutsHimInTalksWhateverBestOffersTheMarketHolds)
{
    struct CASE {
        const char* name;
        bool open;           // else answered, not his best
        bool rivals_best;    // a third free agent's best offer is a rival's
        bool in_talks;
    };
    const CASE cases[] = {
        {"open, no best offer on the market", true, false, true},
        {"open, a rival's best offer on the market", true, true, true},
        {"answered, no best offer on the market", false, false, false},
        {"answered, a rival's best offer on the market", false, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rules_financials = 1;
        top->finances.budget = 100'000'000;
        full_roster(500);
        PLAYER* talks = free_agent(4, 560);
        free_agent(4, 580);
        PLAYER* third = free_agent(6, 10);
        TEAM* rival = add_team(top->league_id);
        CONTRACT_OFFER* offer = talks->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr);
        talks->submit_offer(offer);
        if (!c.open)
            offer->answered = 1;
        talks->best_contract_offer_id = 0;
        if (c.rivals_best) {
            CONTRACT_OFFER* rivals = third->find_or_create_offer(OFFER_KIND_FREE_AGENT, rival->team_id, nullptr);
            third->submit_offer(rivals);
            rivals->answered = 1;
            third->best_contract_offer_id = rivals->offer_id;
        }
        ASSERT_EQ(in_talks_with_team(*talks, top->team_id), c.in_talks);
        sign_in_season(top);
        EXPECT_EQ(talks->scouted_values.overall_value > 560, c.in_talks);
    }
}

// The club's look reads each free agent's best offer as it stands at that
// look, whatever an earlier look of the day read: a best offer that became
// the club's binding one, one that ended, a free agent who joined the market
// with it or who stands at another place of it (nothing else changed: the
// looks' reading of the market must see the list itself).
TEST_F(FreeAgentSigning, EachLookFindsThoseInTalksByTheirBestOffersAsTheyStandThen)
{
    struct CASE {
        const char* name;
        bool best_at_first;
        bool listed_at_first;
        bool moved;  // listed last since the first look
        bool in_talks;
    };
    const CASE cases[] = {
        {"his best offer since the first look", false, true, false, true},
        {"no longer his best", true, true, false, false},
        {"his best at both looks", true, true, false, true},
        {"on the market since the first look", true, false, false, true},
        {"at another place of the market since the first look", true, true, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rules_financials = 1;
        top->finances.budget = 100'000'000;
        full_roster(500);
        PLAYER* talks = add_player(4);
        talks->free_agent = 1;
        talks->best_position_cache = 4;
        value(talks, 560);
        if (c.listed_at_first)
            league->free_agent_players.edit().add(talks);
        for (int i = 0; i < 40; ++i)
            free_agent(6, 10);
        CONTRACT_OFFER* offer = talks->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr);
        talks->submit_offer(offer);
        offer->answered = 1;  // no open offer of the club: only his best offer tells
        talks->best_contract_offer_id = c.best_at_first ? offer->offer_id : 0;
        sign_in_season(top);
        if (c.moved)
            league->free_agent_players.edit().remove_at(0);
        if (!c.listed_at_first || c.moved)
            league->free_agent_players.edit().add(talks);
        talks->best_contract_offer_id = c.in_talks ? offer->offer_id : 0;
        ASSERT_EQ(in_talks_with_team(*talks, top->team_id), c.in_talks);
        sign_in_season(top);
        EXPECT_EQ(talks->scouted_values.overall_value > 560, c.in_talks);
    }
}

// A free agent's offer from a club as the talks tests set it: open, or
// answered as his best offer and binding, withdrawn, an inquiry, or made by
// a rival club.
enum TALKS_OFFER { OPEN, ANSWERED_BEST, WITHDRAWN_BEST, INQUIRY_BEST, RIVALS_BEST };

CONTRACT_OFFER* talks_offer(PLAYER* player, TALKS_OFFER kind, int32_t club, int32_t rival)
{
    CONTRACT_OFFER* offer =
        player->find_or_create_offer(OFFER_KIND_FREE_AGENT, kind == RIVALS_BEST ? rival : club, nullptr);
    player->submit_offer(offer);
    offer->answered = kind == OPEN ? 0 : 1;
    offer->withdrawn = kind == WITHDRAWN_BEST ? 1 : 0;
    offer->is_inquiry = kind == INQUIRY_BEST ? 1 : 0;
    player->best_contract_offer_id = kind == OPEN ? 0 : offer->offer_id;
    return offer;
}

// What the club's own offers tell of those in talks with it is what asking
// each free agent of the market tells: with an open offer of the club on
// the table the walk is needed (open), else those whose best offer is one
// of its binding offers are found, in list order, by the market's reading
// by best offer (an injury changes nobody's talks).
TEST_F(FreeAgentSigning, TheTalksFoundFromTheClubsOffersAreThoseTheMarketsWalkFinds)
{
    struct CASE {
        const char* name;
        TALKS_OFFER kind;
        bool injured;
        bool open;
        bool in_talks;
    };
    const CASE cases[] = {
        {"an open offer", OPEN, false, true, true},
        {"an answered binding best offer", ANSWERED_BEST, false, false, true},
        {"a withdrawn best offer", WITHDRAWN_BEST, false, false, false},
        {"an inquiry as best offer", INQUIRY_BEST, false, false, false},
        {"a best offer of another club", RIVALS_BEST, false, false, false},
        {"an answered binding best offer, injured", ANSWERED_BEST, true, false, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* rival = add_team(top->league_id);
        for (int i = 0; i < 12; ++i)
            free_agent(6, 10);
        PLAYER* talks = free_agent(4, 560);
        for (int i = 0; i < 12; ++i)
            free_agent(6, 10);
        // Another of the club's answered offers, his best elsewhere: binding
        // but at a place no listed best offer lies.
        PLAYER* elsewhere = free_agent(5, 10);
        CONTRACT_OFFER* other = elsewhere->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr);
        elsewhere->submit_offer(other);
        other->answered = 1;
        if (c.injured) {
            talks->injury_is_injured = 1;
            talks->injury_left = 40;
        }
        CONTRACT_OFFER* offer = talks_offer(talks, c.kind, top->team_id, rival->team_id);
        ASSERT_EQ(DATABASE::get_contract_offer(offer->offer_id), offer);

        const PTRARRAY& market = league->free_agent_players;
        std::vector<uint32_t> walked;
        for (int32_t i = 0; i < market.count; ++i)
            if (const auto* p = static_cast<const PLAYER*>(market.get(i)); p && in_talks_with_team(*p, top->team_id))
                walked.push_back(uint32_t(i));
        // Every offer's place, another club's too, backwards: the places
        // need not come rising, and those not of the club are passed over.
        std::vector<int32_t> places(size_t(database->contract_offers.count));
        std::iota(places.rbegin(), places.rend(), 0);
        CLUB_TALKS_OFFERS club_offers;
        club_offers.read(database->contract_offers, places, top->team_id);
        EXPECT_EQ(club_offers.open, c.open);
        EXPECT_EQ(walked.size(), c.in_talks ? 1u : 0u);
        if (club_offers.open)
            continue;
        EXPECT_TRUE(std::is_sorted(club_offers.binding.begin(), club_offers.binding.end()));
        MARKET_BEST_OFFERS best;
        best.make(market, 1);
        std::vector<uint32_t> found;
        best.talks_places(club_offers.binding, found);
        EXPECT_EQ(found, walked);
    }
}

// The market's reading by best offer is served while its key and every best
// offer id stand, whatever else of the market changed; a changed best offer
// id or a new key reads the list again, and the answer is a fresh one's.
TEST_F(FreeAgentSigning, TheMarketsReadingByBestOfferIsServedUntilABestOfferOrItsKeyChanges)
{
    struct CASE {
        const char* name;
        int change;  // 0 his value, 1 his best offer id, 2 the key
        bool served;
    };
    const CASE cases[] = {
        {"his value changed", 0, true},
        {"his best offer id changed", 1, false},
        {"the key moved", 2, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int i = 0; i < 20; ++i)
            free_agent(6, 10);
        PLAYER* talks = free_agent(4, 560);
        CONTRACT_OFFER* offer = talks->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr);
        talks->submit_offer(offer);
        offer->answered = 1;
        PLAYER* later = free_agent(4, 500);
        CONTRACT_OFFER* second = later->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr);
        later->submit_offer(second);
        second->answered = 1;
        talks->best_contract_offer_id = offer->offer_id;
        const std::vector<uint32_t> binding = {uint32_t(offer->offer_id - 1), uint32_t(second->offer_id - 1)};
        const PTRARRAY& market = league->free_agent_players;
        MARKET_BEST_OFFERS kept;
        kept.make(market, 7);
        ASSERT_TRUE(kept.stands(7));
        uint64_t key = 7;
        if (c.change == 0)
            value(talks, 600);
        else if (c.change == 1)
            later->best_contract_offer_id = second->offer_id;
        else
            key = 8;
        EXPECT_EQ(kept.stands(key), c.served);
        if (!kept.stands(key))
            kept.make(market, key);
        MARKET_BEST_OFFERS fresh;
        fresh.make(market, key);
        std::vector<uint32_t> served_places;
        std::vector<uint32_t> fresh_places;
        kept.talks_places(binding, served_places);
        fresh.talks_places(binding, fresh_places);
        EXPECT_EQ(served_places, fresh_places);
        EXPECT_EQ(served_places.size(), c.change == 1 ? 2u : 1u);
    }
}

// A roster test leaves its mark on an outside candidate it takes. Once he is
// in the market the day's pool is collected afresh, and the market walk must
// not take his mark for its own "in the pool already".
TEST_F(FreeAgentSigning, AFreeAgentARosterTestTookIsStillJudgedByTheMarket)
{
    PLAYER* p = free_agent(2, 900);
    ASSERT_TRUE(top->would_make_roster(p, true, false));
    ASSERT_EQ(p->ideal_roster_mark, 1);
    league->get_free_agents(&league->free_agent_players.edit());
    ASSERT_EQ(league->free_agent_players.count(), 1);
    EXPECT_TRUE(sign_in_season(top));
    EXPECT_TRUE(signed_by(p, top));
}

// Money never decides for an affiliate: it takes a free agent only at a
// minor-league deal at once (the day's kept answer, asked before the market)
// and only when he does not refuse it.
TEST_F(FreeAgentSigning, AnAffiliateTakesOnlyAFreeAgentAtADealAtOnceWhoDoesNotRefuseIt)
{
    struct CASE {
        const char* name;
        int16_t value;
        bool refuses;
        bool at_once;
        bool signs;
    };
    const CASE cases[] = {
        {"weak, at a deal at once", 10, false, true, true},
        {"worth more than a deal at once", 2000, false, false, false},
        {"at a deal at once but refusing the club he left", 10, true, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        PLAYER* p = free_agent(6, c.value);
        if (c.refuses) {
            p->last_organization_id = affiliate->team_id;
            p->transaction_flag_a = 1;
        }
        const FREE_AGENCY_DAY day;
        ASSERT_EQ(p->minor_league_deal_type(affiliate->team_id, true) == 2, c.at_once);
        sign_in_season(affiliate);
        EXPECT_EQ(signed_by(p, affiliate), c.signs);
    }
}

// An affiliate is full when the players its roster list names reach its
// league's limit: a slot naming nobody is no player, and a league without
// a limit has no full affiliate. A full one draws its list as any other
// look does and prices nobody.
TEST_F(FreeAgentSigning, AFullAffiliateSignsNobody)
{
    struct CASE {
        const char* name;
        int players;
        bool slot_naming_nobody;
        int32_t limit;
        bool signs;
    };
    const CASE cases[] = {
        {"at the limit", 3, false, 3, false},
        {"above the limit", 4, false, 3, false},
        {"one short", 2, false, 3, true},
        {"one short, with a slot naming nobody", 2, true, 3, true},
        {"no limit", 4, false, 0, true},
    };
    constexpr int16_t UNPRICED = -7;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TEAM* affiliate = add_affiliate(2);
        minors->rules_active_roster_limit = c.limit;
        std::vector<PLAYER*> players;
        for (int i = 0; i < c.players; ++i)
            players.push_back(own(affiliate, 6, 100));
        if (c.slot_naming_nobody)
            put(affiliate, ROSTER_ALL, database->players.count + 50);
        PLAYER* cheap = free_agent(2, 10);
        const FREE_AGENCY_DAY day;
        for (PLAYER* p : players)
            p->scouted_values.overall_value = UNPRICED;
        EXPECT_EQ(affiliate->ai_sign_free_agents(0), c.signs);
        EXPECT_EQ(signed_by(cheap, affiliate), c.signs);
        if (c.signs)
            continue;
        ASSERT_EQ(affiliate->player_list.count, c.players);
        for (int i = 0; i < c.players; ++i) {
            EXPECT_EQ(affiliate->player_list.get(i), players[size_t(i)]);
            EXPECT_EQ(players[size_t(i)]->scouted_values.overall_value, UNPRICED);
        }
    }
}

TEST_F(FreeAgentSigning, AnUpgradeMustBeatTheWeakestPitcherAfterTheTenthIsTakenOff)
{
    full_roster(500);
    // The weakest own pitcher as the club sees him (his value raised for
    // being its own): nobody on the market yet, so nobody signs.
    EXPECT_FALSE(sign_in_season(top));
    int16_t weakest = INT16_MAX;
    for (int32_t id : top->rosters[ROSTER_ACTIVE])
        if (const PLAYER* p = id ? database->get_player(id) : nullptr; p && p->position == 1)
            weakest = std::min(weakest, p->scouted_values.pitching_value);
    // 0.9 x 570 = 513; 0.9 x 571 = 513.9, rounded 514.
    ASSERT_EQ(weakest, 515);
    PLAYER* equal = free_agent(1, 572);  // 514.8 rounds to 515: the same, no upgrade
    EXPECT_FALSE(sign_in_season(top));
    EXPECT_TRUE(equal->free_agent);
    value(equal, 574);  // 516.6 rounds to 517: better
    EXPECT_TRUE(sign_in_season(top));
    EXPECT_TRUE(signed_by(equal, top));
}

// Only the club's active players stand for its weakest: a weak pitcher of
// its list off the active roster joins the pool but sets no bar an upgrade
// must beat. A free agent at 560 (0.9 x 560 = 504, under the actives' 515)
// is no upgrade on the actives, yet the build would take him over them.
// The cases run one after another on the same ids: the last case's active
// roster must not stand for the next one's.
TEST_F(FreeAgentSigning, OnlyAnActivePlayerIsTheWeakestAnUpgradeMustBeat)
{
    struct CASE {
        const char* name;
        bool weak_one_active;
        bool signs;
    };
    const CASE cases[] = {
        {"a weak pitcher off the active roster: no upgrade", false, false},
        {"the same pitcher on the active roster is the bar: an upgrade", true, true},
        {"off the active roster again, after a look that had him on it: no upgrade", false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        full_roster(500);
        PLAYER* weak = own(top, 1, 100);
        if (!c.weak_one_active)
            std::ranges::replace(top->rosters.edit(ROSTER_ACTIVE), weak->id, 0);
        ASSERT_EQ(slots_holding(*top, ROSTER_ALL, weak->id), 1);
        PLAYER* better = free_agent(1, 560);
        EXPECT_EQ(sign_in_season(top), c.signs);
        EXPECT_EQ(signed_by(better, top), c.signs);
    }
}

TEST_F(FreeAgentSigning, TheLowestAffiliateGivesTheNewlyDraftedTime)
{
    TEAM* affiliate = add_affiliate(2);
    ASSERT_TRUE(affiliate->is_lowest_affiliate());
    const int32_t year = database->world->current_date.year;
    struct CASE {
        int32_t drafted_years_ago;
        int16_t judged;  // talent 1000 x (1 + a)
    } cases[] = {{0, 950}, {2, 850}, {5, 1000}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.drafted_years_ago);
        PLAYER* p = own(affiliate, 6, 1000);
        p->draft_year = uint16_t(year - c.drafted_years_ago);
        sign_in_season(affiliate);
        EXPECT_EQ(p->scouted_values.overall_value, c.judged);
    }
}

TEST_F(FreeAgentSigning, AnInjuredPlayerWithATeamKeepsHisPlaceAndUsesItOnlyWithALimit)
{
    auto catcher = [&](int16_t v, int16_t injury_days) {
        PLAYER* p = own(top, 2, v);
        p->scouted_values = p->values;
        p->injury_is_injured = injury_days > 0;
        p->injury_left = injury_days;
        return p;
    };
    PLAYER* injured = catcher(900, 10);
    PLAYER* second = catcher(800, 0);
    PLAYER* third = catcher(700, 0);
    const std::vector<PLAYER*> pool = {injured, second, third};
    for (const bool limit : {false, true}) {
        SCOPED_TRACE(limit ? "a league with a limit" : "a league without one");
        IDEAL_ROSTER_OPTIONS options;
        options.size = 2;
        options.injured_with_team = true;
        options.injured_use_places = limit;
        std::vector<PLAYER*> roster;
        build_ideal_roster(pool, *top, *league, false, &roster, options);
        const std::vector<PLAYER*> expected =
            limit ? std::vector<PLAYER*>{injured, second} : std::vector<PLAYER*>{injured, second, third};
        EXPECT_EQ(roster, expected);
    }
    // Back within the week he uses his place up anyway.
    injured->injury_left = 6;
    IDEAL_ROSTER_OPTIONS options;
    options.size = 2;
    options.injured_with_team = true;
    std::vector<PLAYER*> roster;
    build_ideal_roster(pool, *top, *league, false, &roster, options);
    EXPECT_EQ(roster, (std::vector<PLAYER*>{injured, second}));
}

// The club's actives counted by the places of its ideal roster, its scouts
// seeing every player as he is.
std::array<int32_t, 15> active_counts_by_position(TEAM* team)
{
    team->build_active_list(true);
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* p = static_cast<PLAYER*>(team->player_list.get(i));
        p->scouted_values = p->values;
    }
    std::array<int32_t, 15> counts = {};
    team->count_active_roster_by_position(counts.data(), false);
    return counts;
}

TEST_F(FreeAgentSigning, TheCountsFitTheActivesToTheIdealRoster)
{
    full_roster(500);
    own(top, 6, 400);  // a second shortstop: the bench holds nobody
    const std::array<int32_t, 15> counts = active_counts_by_position(top);
    // No starter grade: the rotation's place goes to the bullpen; the
    // eleventh place to the first left, at his position.
    EXPECT_EQ(counts[11], 0);
    EXPECT_EQ(counts[12], 3);
    for (int position = 2; position <= 5; ++position)
        EXPECT_EQ(counts[position], 1) << position;
    EXPECT_EQ(counts[6], 1);
    EXPECT_EQ(counts[7] + counts[8] + counts[9], 3);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 11);
}

// A player away from his best position counts there only with a fielding
// rating above 20: a first baseman rated exactly 20 as a catcher leaves
// the catcher's place empty and takes the bench's, at 21 he fills it.
TEST_F(FreeAgentSigning, APlayerCountsAwayFromHisBestPositionOnlyAboveARatingOf20)
{
    for (const int16_t rating : {20, 21}) {
        SCOPED_TRACE(rating);
        SetUp();
        league->rules_active_roster_limit = 11;
        for (int i = 0; i < 3; ++i)
            own(top, 1, 500);
        for (int position = 3; position <= 9; ++position)
            own(top, position, 500);
        PLAYER* first_baseman = own(top, 3, 900);
        first_baseman->fielding_experience[2] = 200;
        first_baseman->internal_fielding_ratings.catcher_ability = 60;
        bool found = false;
        for (int32_t arm = 0; arm <= 255 && !found; ++arm) {
            first_baseman->internal_fielding_ratings.catcher_arm = uint8_t(arm);
            found = first_baseman->calc_position_rating(false, true, 2) == rating;
        }
        ASSERT_TRUE(found);
        const std::array<int32_t, 15> counts = active_counts_by_position(top);
        // Not a catcher, he takes the eleventh place at his own position.
        EXPECT_EQ(counts[2], rating > 20 ? 1 : 0);
        EXPECT_EQ(counts[3], rating > 20 ? 1 : 2);
        EXPECT_EQ(counts[12], 3);
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 11);
    }
}

// With a designated hitter the best bat left after the positions takes his
// place, and the places after it go by overall value again: to the better
// player of the two left, not to the better bat, and never to the hitter
// counted already.
TEST_F(FreeAgentSigning, TheCountsTakeTheBestBatAsHitterThenGoByOverallValue)
{
    dh_club_of_thirteen();
    ASSERT_TRUE(top->uses_dh());
    struct EXTRA {
        int32_t position;
        int16_t overall;
        int16_t offensive;
    };
    // Every regular is worth more at his position than any of them.
    for (const EXTRA& extra : {EXTRA{3, 480, 900}, EXTRA{7, 450, 200}, EXTRA{4, 300, 300}}) {
        PLAYER* p = own(top, extra.position, extra.overall);
        p->values.offensive_value = extra.offensive;
    }
    const std::array<int32_t, 15> counts = active_counts_by_position(top);
    EXPECT_EQ(counts[12], 3);
    EXPECT_EQ(counts[10], 1);  // the first baseman with the bat
    EXPECT_EQ(counts[3], 1);
    EXPECT_EQ(counts[4], 1);
    EXPECT_EQ(counts[7], 2);  // the thirteenth place: the left fielder
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 13);
}

// The hitter's place goes to the best bat among the non-pitchers left, where
// he stands in the club's list and however good a bat a pitcher left over
// has; the place after it goes by overall value to whoever the hitter's
// place did not take.
TEST_F(FreeAgentSigning, TheHittersPlaceGoesToTheBestBatOfTheNonPitchersLeft)
{
    struct EXTRA {
        int32_t position;
        int16_t overall;
        int16_t offensive;
    };
    struct CASE {
        const char* name;
        std::vector<EXTRA> extras;
        int32_t first_basemen;
        int32_t left_fielders;
    };
    const CASE cases[] = {
        {"the first baseman's bat", {{3, 480, 900}, {7, 450, 200}, {4, 300, 300}}, 1, 2},
        {"listed last", {{7, 450, 200}, {4, 300, 300}, {3, 480, 900}}, 1, 2},
        // Left over by the pitchers' places, he has the best bat of all.
        {"a pitcher's bat passed over", {{1, 100, 2000}, {3, 480, 900}, {7, 450, 200}}, 1, 2},
        // The left fielder hits, the first baseman takes the last place.
        {"the left fielder's bat", {{3, 480, 900}, {7, 450, 950}, {4, 300, 300}}, 2, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        dh_club_of_thirteen();
        ASSERT_TRUE(top->uses_dh());
        for (const EXTRA& extra : c.extras) {
            PLAYER* p = own(top, extra.position, extra.overall);
            p->values.offensive_value = extra.offensive;
            p->values.pitching_value = extra.position == 1 ? 100 : p->values.pitching_value;
        }
        const std::array<int32_t, 15> counts = active_counts_by_position(top);
        EXPECT_EQ(counts[12], 3);
        EXPECT_EQ(counts[10], 1);
        EXPECT_EQ(counts[3], c.first_basemen);
        EXPECT_EQ(counts[7], c.left_fielders);
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 13);
    }
}

// ---- The ideal roster outside the season ----

// With finances the owner weighs each offer with the club's offers made
// earlier in the same pass, also when they took withdrawn offers' places in
// the database's list (which leaves the list as long as it was).
TEST_F(FreeAgentSigning, TheOwnerWeighsEachOfferWithTheOffersMadeBeforeIt)
{
    for (const bool free_place : {false, true}) {
        SCOPED_TRACE(free_place ? "a withdrawn offer's place is free" : "every offer joins the list's end");
        SetUp();
        league->rules_financials = 1;
        league->rules_salary_cap = 0;
        league->rules_schedule_games_per_team = 0;
        const PLAYER* stars[] = {free_agent(6, 3000), free_agent(4, 3000)};
        int64_t dearest = 0;
        int64_t cheapest = INT32_MAX;
        for (const PLAYER* star : stars) {
            ASSERT_NE(const_cast<PLAYER*>(star)->minor_league_deal_type(top->team_id, true), 2);
            CONTRACT_OFFER demand;
            const_cast<PLAYER*>(star)->get_demanded_offer(&demand, top->team_id, OFFER_KIND_FREE_AGENT, true, false);
            ASSERT_GT(int64_t(demand.salary[0]), int64_t(MINIMUM_SALARY) * 3 / 2);
            dearest = std::max<int64_t>(dearest, demand.salary[0]);
            cheapest = std::min<int64_t>(cheapest, demand.salary[0]);
        }
        // Room for either first year, not for both.
        top->finances.budget = int32_t(dearest + cheapest / 2);
        top->finances.cash = 0;
        // Another club's two offers: withdrawn, their places are free.
        const TEAM* rival = add_team(1);
        CONTRACT_OFFER* rivals[2];
        for (CONTRACT_OFFER*& offer : rivals) {
            offer = new CONTRACT_OFFER;
            offer->contract_team_id = rival->team_id;
            DATABASE::add_contract_offer(offer);
        }
        for (CONTRACT_OFFER* offer : rivals)
            offer->withdrawn = free_place ? 1 : 0;
        const int32_t length = database->contract_offers.count;

        sign_in_season(top);
        int32_t offered = 0;
        for (const PLAYER* star : stars)
            offered += star->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id) ? 1 : 0;
        EXPECT_EQ(offered, 1);
        EXPECT_EQ(database->contract_offers.count, length + (free_place ? 0 : 2)) << "one created for each";
    }
}

class RosterFreeAgentSigning : public FreeAgentSigning {
protected:
    void SetUp() override
    {
        FreeAgentSigning::SetUp();
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->rotation_size = 3;
        league->relievers_non_dh = 0;
        league->position_players_non_dh = 9;
        league->rules_active_roster_limit = 12;
    }

    // A starter of the club (the top club when none is named).
    PLAYER* starter(int16_t v, TEAM* team = nullptr)
    {
        PLAYER* p = player_of(team ? team : top, true);
        TEST_PLAYER_PROFILE profile{1};
        profile.stamina = 120;
        profile.pitches = {100, 100, 100};
        make_test_player(*p, profile);
        p->role = 11;
        value(p, v);
        return p;
    }

    // Three starters, two catchers and every other position of the club (the
    // top club when none is named): nothing is missing.
    void full_roster(int16_t v, TEAM* team = nullptr)
    {
        team = team ? team : top;
        for (int i = 0; i < 3; ++i)
            ASSERT_GE(starter(v, team)->rate_as_starting_pitcher(league->league_id, false), 3);
        own(team, 2, v);
        for (int position = 2; position <= 9; ++position)
            own(team, position, v);
    }
};

// A market of many free agents: a club with no player of its own signs at
// once whom the ideal roster of the whole market holds.
class RosterFromALargeMarket : public RosterFreeAgentSigning {
protected:
    // A free agent who grades as a starter, valued at v.
    PLAYER* free_starter(int16_t v)
    {
        PLAYER* p = add_player(1);
        TEST_PLAYER_PROFILE profile{1};
        profile.stamina = 120;
        profile.pitches = {100, 100, 100};
        make_test_player(*p, profile);
        p->role = 11;
        p->free_agent = 1;
        value(p, v);
        league->free_agent_players.edit().add(p);
        return p;
    }

    // Many strong free agents at every position but catcher (and the one
    // left far down, when one is named) and in the bullpen, none who starts
    // among them: the roster's starters and catchers lie far down the market.
    void crowd_the_top(int32_t far_down_position = 0)
    {
        std::vector<int32_t> positions;
        for (int32_t position = 3; position <= 9; ++position)
            if (position != far_down_position)
                positions.push_back(position);
        for (size_t i = 0; i < 70; ++i) {
            free_agent(positions[i % positions.size()], int16_t(900 + i));
            free_agent(1, int16_t(910 + i));
        }
    }

    // The starters and catchers far down.
    std::vector<PLAYER*> far_down()
    {
        return {free_starter(100), free_starter(101), free_starter(102), free_agent(2, 200), free_agent(2, 201)};
    }

    // The roster the builder gives for the whole market (each of its free
    // agents once), judged by their own values, with their marks cleared
    // again.
    std::vector<PLAYER*> whole_market_roster()
    {
        std::vector<PLAYER*> pool;
        for (int32_t i = 0; i < league->free_agent_players.count(); ++i) {
            auto* p = static_cast<PLAYER*>(league->free_agent_players.get(i));
            if (!p->free_agent || std::find(pool.begin(), pool.end(), p) != pool.end())
                continue;
            p->scouted_values = p->values;
            pool.push_back(p);
        }
        std::vector<PLAYER*> roster;
        build_ideal_roster_plainly(pool, *top, *league, top->uses_dh(), &roster);
        for (PLAYER* p : pool)
            p->ideal_roster_mark = 0;
        return roster;
    }

    void expect_signed_as(const std::vector<PLAYER*>& roster)
    {
        for (int32_t i = 0; i < league->free_agent_players.count(); ++i) {
            const auto* p = static_cast<const PLAYER*>(league->free_agent_players.get(i));
            const bool picked = std::find(roster.begin(), roster.end(), p) != roster.end();
            EXPECT_EQ(signed_by(p, top), picked) << "free agent " << p->id << " valued " << p->values.overall_value;
        }
    }
};

TEST_F(RosterFromALargeMarket, TheClubSignsWhomTheWholeMarketsRosterHoldsHoweverFarDownTheyAre)
{
    // The weak catchers and starters sit below a hundred stronger free
    // agents; a right fielder far down is found only by the walk over the
    // whole market, a third baseman far down through the third basemen's
    // own order; and one listed twice joins once.
    struct CASE {
        const char* name;
        int32_t far_down_position;  // 0: none
        bool twice;
    } cases[] = {
        {"catchers and starters far down", 0, false},
        {"a right fielder far down too", 9, false},
        {"a third baseman far down too", 5, false},
        {"a catcher listed twice", 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top(c.far_down_position);
        std::vector<PLAYER*> deep = far_down();
        if (c.far_down_position != 0)
            deep.push_back(free_agent(c.far_down_position, 150));
        if (c.twice)
            league->free_agent_players.edit().add(deep[3]);
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_EQ(roster.size(), 12u);
        for (PLAYER* p : deep)
            EXPECT_NE(std::find(roster.begin(), roster.end(), p), roster.end()) << "player " << p->id;
        EXPECT_TRUE(sign_for_roster(top));
        expect_signed_as(roster);
    }
}

// The walk over the market steps two places at a time and asks for the
// place six ahead untested: empty places (null) anywhere in the list, at
// the start, among the last six, at every other or every third place, with
// an odd or even count, change nobody's signing.
TEST_F(RosterFromALargeMarket, EmptyPlacesInTheMarketListChangeNobodysSigning)
{
    struct CASE {
        const char* name;
        int every;  // an empty place before every n-th free agent (0: none)
        bool first;
        int last;  // empty places among the last six of the list
        bool one_more_at_the_end;
    } cases[] = {
        {"the first place", 0, true, 0, false},      {"among the last six", 0, false, 3, false},
        {"every other place", 2, false, 0, false},   {"every other place, one more", 2, false, 0, true},
        {"every third place", 3, false, 1, false},   {"every third place, one more", 3, true, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top();
        const std::vector<PLAYER*> deep = far_down();
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_EQ(roster.size(), 12u);
        std::vector<PLAYER*> market;
        for (int32_t i = 0; i < league->free_agent_players.count(); ++i)
            market.push_back(static_cast<PLAYER*>(league->free_agent_players.get(i)));
        league->free_agent_players.edit().remove_all();
        if (c.first)
            league->free_agent_players.edit().add(nullptr);
        for (size_t i = 0; i < market.size(); ++i) {
            if (c.every > 0 && i % size_t(c.every) == 0)
                league->free_agent_players.edit().add(nullptr);
            league->free_agent_players.edit().add(market[i]);
        }
        for (int k = 0; k < c.last; ++k)
            league->free_agent_players.edit().add(nullptr);
        if (c.last > 0)
            league->free_agent_players.edit().add(market.back());
        if (c.one_more_at_the_end)
            league->free_agent_players.edit().add(nullptr);
        EXPECT_TRUE(sign_for_roster(top));
        for (const PLAYER* p : market) {
            const bool picked = std::find(roster.begin(), roster.end(), p) != roster.end();
            EXPECT_EQ(signed_by(p, top), picked) << "free agent " << p->id << " valued " << p->values.overall_value;
        }
        for (PLAYER* p : deep)
            EXPECT_TRUE(signed_by(p, top)) << "player " << p->id;
    }
}

// A roster with every position and a bullpen arm but fewer than three
// starters needs the market: a free starter weaker than all of the club's
// own players takes the rotation's last place. Three starters, wherever the
// arms that grade no starter stand among them, leave him on the market.
TEST_F(RosterFromALargeMarket, AClubShortOfThreeStartersTakesAWeakerStarterFromTheMarket)
{
    struct CASE {
        const char* pitchers;  // the club's own, in order: S a starter, R an arm that grades no starter
        bool signs;
    } cases[] = {
        {"SSS", false}, {"RRSSS", false}, {"SSRS", false}, {"SSR", true}, {"RSRS", true}, {"RRRR", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pitchers);
        SetUp();
        for (const char* k = c.pitchers; *k; ++k) {
            if (*k == 'S') {
                ASSERT_GE(starter(500)->rate_as_starting_pitcher(league->league_id, false), IDEAL_STARTER_GRADE);
            } else {
                ASSERT_LT(own(top, 1, 500)->rate_as_starting_pitcher(league->league_id, false), IDEAL_STARTER_GRADE);
            }
        }
        own(top, 2, 500);
        for (int position = 2; position <= 9; ++position)
            own(top, position, 500);
        PLAYER* weak = free_starter(300);
        EXPECT_EQ(sign_for_roster(top), c.signs);
        EXPECT_EQ(signed_by(weak, top), c.signs);
    }
}

// The near-top pool lends the build a few of each order, the most of the
// bullpen's and the hitters', and the build must show it read no deeper. A
// club with nobody of its own whose rotation or bullpen needs about as many
// free agents of the order as the pool lends, or more, signs whom the
// whole market's roster holds.
TEST_F(RosterFromALargeMarket, AClubNeedingMoreOfAnOrderThanThePoolLendsSignsAsFromTheWholeMarket)
{
    struct CASE {
        int32_t rotation;
        int32_t relievers;
    } cases[] = {
        {7, 0}, {8, 0}, {9, 0}, {16, 0}, {24, 0}, {3, 27}, {3, 28}, {3, 29}, {3, 33}, {3, 40},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << ", bullpen " << c.relievers);
        SetUp();
        league->rotation_size = c.rotation;
        league->relievers_non_dh = c.relievers;
        league->rules_active_roster_limit = c.rotation + c.relievers + 10;
        crowd_the_top();
        std::vector<PLAYER*> starters;
        for (int i = 0; i < 30; ++i)
            starters.push_back(free_starter(int16_t(100 + i)));
        free_agent(2, 200);
        free_agent(2, 201);
        const std::vector<PLAYER*> roster = whole_market_roster();
        const auto taken = [&](const std::vector<PLAYER*>& of) {
            return std::count_if(of.begin(), of.end(),
                                 [&](PLAYER* p) { return std::find(roster.begin(), roster.end(), p) != roster.end(); });
        };
        ASSERT_GE(taken(starters), c.rotation);
        EXPECT_TRUE(sign_for_roster(top));
        expect_signed_as(roster);
    }
}

// In season the count of the club's actives grades its pitchers before the
// build, which grades them again for its rotation of three. Two starters
// counted leave no hole: with four arms or more the club does not shop.
// With three it is short and builds: its last place or a rotation short of
// three starters takes the weaker free starter. Without a starter it has a
// hole, and the free starter takes the rotation's place before its own
// arms, wherever those that grade no starter stand among them.
TEST_F(RosterFromALargeMarket, InSeasonTheRotationsStartersAreJudgedByTheirGrades)
{
    struct CASE {
        const char* pitchers;  // the club's own, in order: S a starter, R an arm that grades no starter
        bool signs;
    } cases[] = {
        {"SSS", true}, {"RRSSS", false}, {"SSRS", false}, {"SSR", true}, {"RSRS", false}, {"RRRR", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.pitchers);
        SetUp();
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        top->rotation_size = 3;
        for (const char* k = c.pitchers; *k; ++k) {
            if (*k == 'S') {
                ASSERT_GE(starter(500)->rate_as_starting_pitcher(league->league_id, false), IDEAL_STARTER_GRADE);
            } else {
                ASSERT_LT(own(top, 1, 500)->rate_as_starting_pitcher(league->league_id, false), IDEAL_STARTER_GRADE);
            }
        }
        for (int position = 2; position <= 9; ++position)
            own(top, position, 500);
        PLAYER* weak = free_starter(300);
        EXPECT_EQ(sign_in_season(top), c.signs);
        EXPECT_EQ(signed_by(weak, top), c.signs);
    }
}

TEST_F(RosterFromALargeMarket, AFreeAgentWhoseValueRoseAfterTheDaysFirstShoppingIsStillJudged)
{
    // The day's first club finds the best of the market; a free agent far
    // down then comes back valued above them all. The next club of the same
    // day signs him, as it would from the whole market: a hitter, a
    // catcher, a starter or a reliever, each found through orders of its
    // own.
    struct CASE {
        const char* name;
        int32_t position;  // 0: a starter
        int16_t first_value;  // below whom the first club takes
    } cases[] = {
        {"a second baseman", 4, 150},
        {"a catcher", 2, 150},
        {"a starter", 0, 50},
        {"a reliever", 1, 150},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top();
        far_down();
        PLAYER* risen = c.position == 0 ? free_starter(c.first_value) : free_agent(c.position, c.first_value);
        TEAM* first = add_team(1);
        first->level = 1;
        FREE_AGENCY_DAY day;
        EXPECT_TRUE(sign_for_roster(first));
        ASSERT_TRUE(risen->free_agent);
        value(risen, 5000);
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_NE(std::find(roster.begin(), roster.end(), risen), roster.end());
        EXPECT_TRUE(sign_for_roster(top));
        EXPECT_TRUE(signed_by(risen, top));
        for (int32_t i = 0; i < league->free_agent_players.count(); ++i) {
            const auto* p = static_cast<const PLAYER*>(league->free_agent_players.get(i));
            if (p->free_agent || p->team_id == top->team_id) {
                EXPECT_EQ(signed_by(p, top), std::find(roster.begin(), roster.end(), p) != roster.end())
                    << "free agent " << p->id;
            }
        }
    }
}

// The bullpen's last place goes to the best arm against left-handers when
// no left-hander was taken. A reliever far below more pitchers (starters
// among them) than the day's sheet keeps of each order comes back with that
// arm alone risen while the list stands: the next club of the same day
// signs him, as it would from the whole market.
TEST_F(RosterFromALargeMarket, AnArmAgainstLeftHandersRisenAloneSinceTheDaysFirstShoppingIsStillJudged)
{
    league->relievers_non_dh = 2;
    league->rules_active_roster_limit = 14;
    crowd_the_top();
    for (int i = 0; i < 70; ++i)
        free_starter(int16_t(700 + i));
    far_down();
    PLAYER* arm = free_agent(1, 150);
    for (int32_t i = 0; i < league->free_agent_players.count(); ++i) {
        auto* p = static_cast<PLAYER*>(league->free_agent_players.get(i));
        if (p->position == 1) {
            p->throws = 1;
            p->values.pitching_value_vsl = p->values.pitching_value;
        }
    }
    arm->values.pitching_value_vsl = 0;
    // The day's first club shops the market and signs nobody: its own
    // roster is full and better than any free agent, and the list stays.
    TEAM* first = add_team(1);
    first->level = 1;
    full_roster(3000, first);
    FREE_AGENCY_DAY day;
    EXPECT_FALSE(sign_for_roster(first));
    ASSERT_TRUE(arm->free_agent);
    arm->values.pitching_value_vsl = 5000;
    // Written in place of his pricing, which counts the change.
    SHEET_READS::changed();
    const std::vector<PLAYER*> roster = whole_market_roster();
    ASSERT_NE(std::find(roster.begin(), roster.end(), arm), roster.end());
    EXPECT_TRUE(sign_for_roster(top));
    EXPECT_TRUE(signed_by(arm, top));
}

// The third basemen's loop passes over every hitter who plays no third
// base: where the strong hitters of the market play elsewhere it reads
// past them all. A third baseman below more third basemen than the pool
// lends rises above them since the day's first shopping (still below the
// strong hitters): the next club of the same day signs him, as it would
// from the whole market.
TEST_F(RosterFromALargeMarket, AThirdBasemanRisenAboveTheOthersSinceTheDaysFirstShoppingIsStillJudged)
{
    crowd_the_top(5);
    far_down();
    for (int i = 0; i < 8; ++i)
        free_agent(5, int16_t(150 + i));
    PLAYER* risen = free_agent(5, 120);
    // The day's first club shops the market and signs nobody: its own
    // roster is full and better than any free agent, and the list stays.
    TEAM* first = add_team(1);
    first->level = 1;
    full_roster(3000, first);
    FREE_AGENCY_DAY day;
    EXPECT_FALSE(sign_for_roster(first));
    ASSERT_TRUE(risen->free_agent);
    value(risen, 400);
    const std::vector<PLAYER*> roster = whole_market_roster();
    ASSERT_NE(std::find(roster.begin(), roster.end(), risen), roster.end());
    EXPECT_TRUE(sign_for_roster(top));
    expect_signed_as(roster);
}

// The day's first club shops the market and signs nobody (its own roster
// is full and better than any free agent), so the list stays. Then one
// strong hitter far from the top of the day's sheet changes in one of the
// ways the sheet read him: he comes back from a long injury, he becomes a
// free agent, or he takes the place of another in the list; or a weak one
// is hurt, who joins the pool wherever he stands and takes a place. The next club
// signs him, as it would from the whole market. Where nothing the sheet
// read changed (another free agent grew older), the next club signs as
// from the whole market too, the strong hitter among them; a rise of his
// values no pricing made (not counted) is not seen: the sheet stands.
TEST_F(RosterFromALargeMarket, AFreeAgentWhoseInjuryFlagOrPlaceChangedSinceTheDaysFirstShoppingIsJudged)
{
    enum CHANGE { NOTHING_READ, UNCOUNTED_RISE, UNCOUNTED_RISE_LIST_REWRITTEN, HEALED, HURT, BECAME_FREE, TOOK_A_PLACE };
    struct CASE {
        const char* name;
        CHANGE change;
    } cases[] = {
        {"nothing the sheet reads", NOTHING_READ},
        {"a rise no pricing made, not counted", UNCOUNTED_RISE},
        {"a rise not counted, the list written as it stood", UNCOUNTED_RISE_LIST_REWRITTEN},
        {"back from a long injury", HEALED},
        {"another hurt since, who joins wherever he stands", HURT},
        {"became a free agent", BECAME_FREE},
        {"took another's place in the list", TOOK_A_PLACE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top();
        far_down();
        const bool uncounted = c.change == UNCOUNTED_RISE || c.change == UNCOUNTED_RISE_LIST_REWRITTEN;
        PLAYER* strong = free_agent(4, uncounted ? 5 : 5000);
        // Left out of every order as the day's sheet is gathered.
        if (c.change == HEALED) {
            strong->injury_is_injured = 1;
            strong->injury_left = 60;
        } else if (c.change == BECAME_FREE) {
            strong->free_agent = 0;
        } else if (c.change == TOOK_A_PLACE) {
            league->free_agent_players.edit().remove_at(league->free_agent_players.count() - 1);
        }
        // The place he takes: a weak free agent's, made before the day.
        PLAYER* weak = free_agent(4, 5);
        PLAYER* older = free_agent(5, 20);
        TEAM* first = add_team(1);
        first->level = 1;
        full_roster(8000, first);
        FREE_AGENCY_DAY day;
        const int32_t listed = league->free_agent_players.count();
        void* const* block = league->free_agent_players.data();
        EXPECT_FALSE(sign_for_roster(first));
        ASSERT_EQ(league->free_agent_players.count(), listed);
        ASSERT_EQ(league->free_agent_players.data(), block);
        switch (c.change) {
        case NOTHING_READ:
            ++older->age;
            break;
        case UNCOUNTED_RISE:
        case UNCOUNTED_RISE_LIST_REWRITTEN:
            strong->values.overall_value = 5000;
            strong->values.offensive_value = 5000;
            if (c.change == UNCOUNTED_RISE_LIST_REWRITTEN)
                league->free_agent_players.edit();
            break;
        case HEALED:
            strong->injury_left = 0;
            strong->injury_is_injured = 0;
            break;
        case HURT:
            // Hurt while on an active roster: the injured pass keeps him a
            // place.
            older->injury_is_injured = 1;
            older->injury_left = 10;
            older->was_on_active = 1;
            break;
        case BECAME_FREE:
            strong->free_agent = 1;
            break;
        case TOOK_A_PLACE:
            for (int32_t i = 0; i < listed; ++i)
                if (league->free_agent_players.data()[i] == weak)
                    league->free_agent_players.edit().data[i] = strong;
            break;
        }
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_NE(std::find(roster.begin(), roster.end(), strong), roster.end());
        if (c.change == HURT) {
            ASSERT_NE(std::find(roster.begin(), roster.end(), older), roster.end());
        }
        EXPECT_TRUE(sign_for_roster(top));
        if (uncounted) {
            // The sheet stood by the counts: the walk never read him again.
            EXPECT_FALSE(signed_by(strong, top));
            continue;
        }
        EXPECT_TRUE(signed_by(strong, top));
        expect_signed_as(roster);
    }
}

// Between two clubs' turns most changes of anyone's id, position, values
// or pool flags are of players on rosters. The day's first club shops the
// market and signs nobody; then a player on its roster is repriced or
// becomes eligible for the draft, or a free agent's talent is repriced
// (which the sheet does not read), and a second club shops: the
// sheet stands for it, and stands on for the next, which does not see a
// strong hitter's rise no pricing made since. Where the strong hitter rose
// before the second club's turn, counted or not, the next club signs him,
// as it would from the whole market.
TEST_F(RosterFromALargeMarket, TheDaysSheetStandsThroughChangesOfPlayersItDoesNotRead)
{
    enum CHANGE { ROSTERED_REPRICED, ROSTERED_FLAG, TALENT_REPRICED, RISE_COUNTED, RISE_WITH_ROSTERED };
    struct CASE {
        const char* name;
        CHANGE change;
    } cases[] = {
        {"a player on a roster repriced", ROSTERED_REPRICED},
        {"a player on a roster eligible for the draft", ROSTERED_FLAG},
        {"a free agent's talent repriced", TALENT_REPRICED},
        {"the strong hitter's rise counted", RISE_COUNTED},
        {"his rise not counted, a player on a roster repriced", RISE_WITH_ROSTERED},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top();
        far_down();
        PLAYER* strong = free_agent(4, 5);
        PLAYER* other = free_agent(5, 20);
        TEAM* first = add_team(1);
        first->level = 1;
        full_roster(8000, first);
        PLAYER* rostered = nullptr;
        for (int32_t i = 0; i < database->players.count && !rostered; ++i) {
            auto* p = static_cast<PLAYER*>(database->players.get(i));
            if (p->team_id == first->team_id && p->position == 4)
                rostered = p;
        }
        ASSERT_NE(rostered, nullptr);
        TEAM* second = add_team(1);
        second->level = 1;
        full_roster(8000, second);
        FREE_AGENCY_DAY day;
        const int32_t listed = league->free_agent_players.count();
        EXPECT_FALSE(sign_for_roster(first));
        ASSERT_EQ(league->free_agent_players.count(), listed);
        const bool served = c.change == ROSTERED_REPRICED || c.change == ROSTERED_FLAG || c.change == TALENT_REPRICED;
        if (!served) {
            strong->values.overall_value = 5000;
            strong->values.offensive_value = 5000;
        }
        if (c.change == RISE_COUNTED)
            SHEET_READS::changed();
        if (c.change == ROSTERED_REPRICED || c.change == RISE_WITH_ROSTERED)
            value(rostered, 8001);
        if (c.change == ROSTERED_FLAG)
            rostered->draft_eligible = 1;
        if (c.change == TALENT_REPRICED) {
            other->values.talent_value = 30;
            SHEET_READS::changed();
        }
        EXPECT_FALSE(sign_for_roster(second));
        if (served) {
            strong->values.overall_value = 5000;
            strong->values.offensive_value = 5000;
        }
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_NE(std::find(roster.begin(), roster.end(), strong), roster.end());
        EXPECT_TRUE(sign_for_roster(top));
        if (served) {
            // The sheet stood: the walk never read him again.
            EXPECT_FALSE(signed_by(strong, top));
            continue;
        }
        EXPECT_TRUE(signed_by(strong, top));
        expect_signed_as(roster);
    }
}

// Two changes of a listed free agent between two clubs' turns leave the
// day's sheet standing: he is signed (and still listed, whatever position
// his club then gives him), or the first club's look mended his position of
// none. The sheet then stands on for the next club, which does not see a
// strong hitter's rise no pricing made since. Any other change of one
// listed the sheet reads (signed with his values moved, moved to another
// position as a free agent, retired) shows the next club the strong
// hitter's rise: it signs him, as it would from the whole market.
TEST_F(RosterFromALargeMarket, TheDaysSheetStandsThroughASigningOrAMendedPositionOfTheListed)
{
    enum CHANGE { SIGNED, SIGNED_AND_MOVED, MENDED, SIGNED_AND_REPRICED, MOVED, RETIRED };
    struct CASE {
        const char* name;
        CHANGE change;
        bool served;
    } cases[] = {
        {"signed, still listed", SIGNED, true},
        {"signed and moved to another position", SIGNED_AND_MOVED, true},
        {"his position of none mended by the first look", MENDED, true},
        {"signed with his values moved", SIGNED_AND_REPRICED, false},
        {"moved to another position", MOVED, false},
        {"retired, still listed", RETIRED, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top();
        far_down();
        PLAYER* strong = free_agent(4, 5);
        PLAYER* other = free_agent(c.change == MENDED ? 0 : 5, 20);
        TEAM* first = add_team(1);
        first->level = 1;
        full_roster(8000, first);
        TEAM* second = add_team(1);
        second->level = 1;
        full_roster(8000, second);
        FREE_AGENCY_DAY day;
        const int32_t listed = league->free_agent_players.count();
        EXPECT_FALSE(sign_for_roster(first));
        ASSERT_EQ(league->free_agent_players.count(), listed);
        switch (c.change) {
        case SIGNED:
            other->free_agent = 0;
            break;
        case SIGNED_AND_MOVED:
            other->free_agent = 0;
            other->position = 4;
            other->best_position_cache = 4;
            break;
        case MENDED:
            ASSERT_NE(other->position, 0);
            break;
        case SIGNED_AND_REPRICED:
            other->free_agent = 0;
            value(other, 21);
            break;
        case MOVED:
            other->position = 4;
            other->best_position_cache = 4;
            break;
        case RETIRED:
            other->retired = 1;
            break;
        }
        EXPECT_FALSE(sign_for_roster(second));
        strong->values.overall_value = 5000;
        strong->values.offensive_value = 5000;
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_NE(std::find(roster.begin(), roster.end(), strong), roster.end());
        EXPECT_TRUE(sign_for_roster(top));
        if (c.served) {
            // The sheet stood: the walk never read him again.
            EXPECT_FALSE(signed_by(strong, top));
            continue;
        }
        EXPECT_TRUE(signed_by(strong, top));
        expect_signed_as(roster);
    }
}

// A second baseman whom the day's first shopping asked whether he catches
// (he does not) becomes a catcher before the next club's turn: the next
// club asks him again and signs him above the catcher far down, as it
// would from the whole market. Left a second baseman, he stays unsigned.
TEST_F(RosterFromALargeMarket, AHitterWhoBecameACatcherSinceTheDaysFirstShoppingIsJudgedAsOne)
{
    struct CASE {
        const char* name;
        bool becomes_catcher;
    } cases[] = {
        {"he becomes a catcher", true},
        {"he stays at second base", false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top();
        far_down();
        PLAYER* hitter = free_agent(4, 300);
        TEAM* first = add_team(1);
        first->level = 1;
        FREE_AGENCY_DAY day;
        EXPECT_TRUE(sign_for_roster(first));
        ASSERT_TRUE(hitter->free_agent);
        if (c.becomes_catcher) {
            hitter->position = 2;
            hitter->best_position_cache = 2;
        }
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_EQ(std::find(roster.begin(), roster.end(), hitter) != roster.end(), c.becomes_catcher);
        EXPECT_TRUE(sign_for_roster(top));
        EXPECT_EQ(signed_by(hitter, top), c.becomes_catcher);
        expect_signed_as(roster);
    }
}

// A free agent in talks with the club counts as its own wherever the list
// holds him, even after one whose value rose since the day's first shopping
// has shown that the best of the market are not enough to judge it. The
// club lacks a first baseman but one is in talks with it (hurt for a while:
// the first club cannot take him): counted, nothing on the market beats the
// club and it signs nobody; left out, the hole sends it to the market.
TEST_F(RosterFromALargeMarket, AFreeAgentInTalksListedAfterOneWhoseValueRoseStillCountsAsTheClubsOwn)
{
    struct CASE {
        const char* name;
        bool risen;       // the free agent far down comes back valued above the market
        bool talks_first;  // the one in talks is listed before him
    } cases[] = {
        {"nobody rose", false, false},
        {"one rose, listed before the one in talks", true, false},
        {"one rose, listed after the one in talks", true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        full_roster(500);
        for (int32_t id : top->rosters[ROSTER_ACTIVE])
            if (PLAYER* p = id ? database->get_player(id) : nullptr; p && p->position == 3) {
                top->remove_player_from_roster_lists(true, p, true);
                p->set_team(0, 0, 0);
            }
        const auto in_talks = [&] {
            PLAYER* p = free_agent(3, 450);
            p->injury_is_injured = 1;
            p->injury_left = 40;
            p->submit_offer(p->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr));
            return p;
        };
        // More hitters than the day's sheet keeps of the order, all below
        // the club's own players.
        for (int i = 0; i < 150; ++i)
            free_agent(3 + i % 7, int16_t(100 + i));
        PLAYER* veteran = c.talks_first ? in_talks() : nullptr;
        PLAYER* far_down = free_agent(4, 10);
        if (!c.talks_first)
            veteran = in_talks();
        ASSERT_TRUE(in_talks_with_team(*veteran, top->team_id));
        TEAM* first = add_team(1);
        first->level = 1;
        FREE_AGENCY_DAY day;
        EXPECT_TRUE(sign_for_roster(first));
        ASSERT_TRUE(far_down->free_agent);
        ASSERT_TRUE(veteran->free_agent);
        if (c.risen)
            value(far_down, 300);
        EXPECT_FALSE(sign_for_roster(top));
        EXPECT_FALSE(signed_by(veteran, top));
        EXPECT_FALSE(signed_by(far_down, top));
    }
}

// Where the day's sheet stands and the club's offers are known, those in
// talks with it are found from its own offers when none of them is open: a
// best offer that is its binding one counts a veteran out for weeks as the
// club's own, filling its hole; one that is not leaves him out, and the
// club fills the hole from the market.
TEST_F(RosterFromALargeMarket, TheClubFindsThoseInTalksFromItsOwnOffersAsTheWalkDoes)
{
    struct CASE {
        const char* name;
        TALKS_OFFER kind;
        bool in_talks;
    } cases[] = {
        {"an open offer", OPEN, true},
        {"an answered binding best offer", ANSWERED_BEST, true},
        {"a withdrawn best offer", WITHDRAWN_BEST, false},
        {"an inquiry as best offer", INQUIRY_BEST, false},
        {"a best offer of another club", RIVALS_BEST, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        full_roster(500);
        for (int32_t id : top->rosters[ROSTER_ACTIVE])
            if (PLAYER* p = id ? database->get_player(id) : nullptr; p && p->position == 3) {
                top->remove_player_from_roster_lists(true, p, true);
                p->set_team(0, 0, 0);
            }
        for (int i = 0; i < 150; ++i)
            free_agent(3 + i % 7, int16_t(100 + i));
        PLAYER* veteran = free_agent(3, 450);
        TEAM* rival = add_team(top->league_id);
        talks_offer(veteran, c.kind, top->team_id, rival->team_id);
        veteran->injury_is_injured = 1;
        veteran->injury_left = 40;
        ASSERT_EQ(in_talks_with_team(*veteran, top->team_id), c.in_talks);
        FREE_AGENCY_DAY day;
        // A money question of the club finds where its offers lie.
        {
            const PAYROLL_HOLD hold(*top);
            ASSERT_NE(held_offer_places(*top), nullptr);
        }
        ASSERT_TRUE(club_offer_places(top->team_id)->known());
        EXPECT_EQ(sign_for_roster(top), !c.in_talks);
        EXPECT_FALSE(signed_by(veteran, top));
    }
}

// Where the day's sheet stands and the club's offers show who is in talks,
// the walk notes the places of the injured, and the next club's walk asks
// only those while nobody's injury flag changed. The day's first club
// (offers known, roster full) walks and signs nobody. Then a weak free agent
// far down is hurt while on an active roster (the injured pass keeps him a
// place), or a strong one out too long at the gathering heals: the next
// club sees it, and signs as from the whole market. Where nothing the walk reads
// changed (another free agent grew older), it signs as from the whole
// market too; an injury flag set past its count (no writer does so) is not
// seen: the noted places serve.
TEST_F(RosterFromALargeMarket, AnInjuryStartedOrHealedSinceTheLastWalkIsSeenByTheNextClub)
{
    enum CHANGE { NOTHING_READ, HURT, HEALED, HURT_UNCOUNTED };
    struct CASE {
        const char* name;
        CHANGE change;
    } cases[] = {
        {"nothing the walk reads", NOTHING_READ},
        {"one hurt since", HURT},
        {"one out too long healed since", HEALED},
        {"one hurt past the count, not counted", HURT_UNCOUNTED},
    };
    const auto know_offers = [](TEAM* team) {
        const PAYROLL_HOLD hold(*team);
        ASSERT_NE(held_offer_places(*team), nullptr);
        ASSERT_TRUE(club_offer_places(team->team_id)->known());
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        crowd_the_top();
        far_down();
        PLAYER* strong = free_agent(4, 5000);
        if (c.change == HEALED) {
            strong->injury_is_injured = 1;
            strong->injury_left = 60;
        }
        PLAYER* weak = free_agent(5, 20);
        PLAYER* hurt_before = free_agent(6, 30);
        hurt_before->injury_is_injured = 1;
        hurt_before->injury_left = 10;
        TEAM* first = add_team(1);
        first->level = 1;
        full_roster(8000, first);
        FREE_AGENCY_DAY day;
        know_offers(first);
        const int32_t listed = league->free_agent_players.count();
        EXPECT_FALSE(sign_for_roster(first));
        ASSERT_EQ(league->free_agent_players.count(), listed);
        switch (c.change) {
        case NOTHING_READ:
            ++weak->age;
            break;
        case HURT:
            weak->injury_is_injured = 1;
            weak->injury_left = 10;
            weak->was_on_active = 1;
            break;
        case HEALED:
            strong->injury_left = 0;
            strong->injury_is_injured = 0;
            break;
        case HURT_UNCOUNTED:
            *reinterpret_cast<uint8_t*>(&weak->injury_is_injured) = 1;
            weak->injury_left = 10;
            weak->was_on_active = 1;
            break;
        }
        const std::vector<PLAYER*> roster = whole_market_roster();
        ASSERT_NE(std::find(roster.begin(), roster.end(), strong), roster.end());
        ASSERT_EQ(std::find(roster.begin(), roster.end(), weak) != roster.end(),
                  c.change == HURT || c.change == HURT_UNCOUNTED);
        know_offers(top);
        EXPECT_TRUE(sign_for_roster(top));
        if (c.change == HURT_UNCOUNTED) {
            EXPECT_FALSE(signed_by(weak, top));
            continue;
        }
        expect_signed_as(roster);
    }
}

// With finances each offer is raised by the money the club has left after
// the offers it made before it in the same pass: money that falls below a
// raise band with the first offer gives the second a smaller raise than
// the second gets from a rich club.
TEST_F(RosterFromALargeMarket, EachOfferIsRaisedByTheMoneyLeftAfterTheOffersBeforeIt)
{
    // A script of zeros: every selected free agent is asked.
    const std::vector<int32_t> zeros(4096, 0);
    struct OUTCOME {
        int64_t first_salary = -1;
        int64_t second_salary = -1;
    };
    const auto run = [&](int64_t money) {
        SetUp();
        league->rules_financials = 1;
        league->rules_salary_cap = 0;
        league->rules_schedule_games_per_team = 162;
        top->finances.budget = 400'000'000;
        top->finances.cash = 0;
        PLAYER* stars[] = {free_starter(3000), free_starter(2900)};
        // The money the pass starts from, set through the cash.
        top->finances.cash = int32_t(money - money_for_free_agents(*top, *league));
        set_random_script(zeros.data(), int(zeros.size()));
        sign_for_roster(top);
        set_random_script(nullptr, 0);
        // The salaries of the club's offers, the earlier offer first.
        std::vector<const CONTRACT_OFFER*> offers;
        for (const PLAYER* star : stars)
            for (int32_t i = 0; i < star->contract_offers.count; ++i) {
                const auto* o = static_cast<const CONTRACT_OFFER*>(star->contract_offers.get(i));
                if (o->contract_team_id == top->team_id && o->active)
                    offers.push_back(o);
            }
        std::sort(offers.begin(), offers.end(),
                  [](const CONTRACT_OFFER* a, const CONTRACT_OFFER* b) { return a->offer_id < b->offer_id; });
        OUTCOME out;
        if (offers.size() == 2) {
            out.first_salary = offers[0]->salary[0];
            out.second_salary = offers[1]->salary[0];
        }
        return out;
    };
    const OUTCOME rich = run(300'000'000);
    ASSERT_GT(rich.second_salary, 0) << "both stars are offered";
    // Just inside the top raise band before the first offer, outside it
    // after.
    const OUTCOME tight = run(70'000'001 + rich.first_salary / 2);
    ASSERT_EQ(tight.first_salary, rich.first_salary);
    ASSERT_GT(tight.second_salary, 0) << "both stars are offered";
    EXPECT_LT(tight.second_salary, rich.second_salary);
}

// With finances the club's offer to a star it picked from near the top of
// the market reads the club's own offers in front of him as the pick found
// them: its draft takes the offer, its answered offer is made again, an
// open offer or his "not interested" stops it. Another club's pass that day
// reads its own, whether or not the first club's offer was made.
TEST_F(RosterFromALargeMarket, TheOfferToAPickedStarReadsTheClubsOwnOffersInFrontOfHim)
{
    // A script of zeros: every selected free agent is asked.
    const std::vector<int32_t> zeros(4096, 0);
    // A script of the highest draw: nobody is asked.
    const std::vector<int32_t> highest(4096, 32767);
    enum OWN { NONE, DRAFT, ANSWERED, OPEN, NOT_INTERESTED };
    struct CASE {
        const char* what;
        OWN own;
        bool first_club_asks;  // the club makes its pass first and asks him
        bool offered;          // the club's one offer in front of him is open after its pass
    } cases[] = {
        {"none", NONE, true, true},
        {"a draft", DRAFT, true, true},
        {"an answered offer", ANSWERED, true, true},
        {"an open offer", OPEN, true, true},
        {"not interested", NOT_INTERESTED, true, false},
        {"a draft, the club not asking", DRAFT, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        league->rules_financials = 1;
        league->rules_salary_cap = 0;
        league->rules_schedule_games_per_team = 162;
        TEAM* rival = add_team(1);
        for (TEAM* club : {top, rival}) {
            club->finances.budget = 400'000'000;
            club->finances.cash = 100'000'000;
        }
        PLAYER* star = free_starter(3000);
        const auto offer_of = [&](const TEAM* club, uint8_t active, uint8_t answered, int16_t response) {
            auto* offer = new CONTRACT_OFFER;
            offer->prepare(OFFER_KIND_FREE_AGENT, club->team_id, star->id, true);
            offer->active = active;
            offer->answered = answered;
            offer->response = response;
            DATABASE::add_contract_offer(offer);
            star->contract_offers.add(offer);
            return offer;
        };
        // Offers in front of him, so that the pick reads his list.
        offer_of(rival, 0, 0, 0);
        const CONTRACT_OFFER* own = nullptr;
        if (c.own == DRAFT)
            own = offer_of(top, 0, 0, 0);
        else if (c.own == ANSWERED)
            own = offer_of(top, 1, 1, 2);
        else if (c.own == OPEN)
            own = offer_of(top, 1, 0, 0);
        else if (c.own == NOT_INTERESTED)
            own = offer_of(top, 1, 1, 8);
        const auto club_offers = [&](const TEAM* club) {
            std::vector<const CONTRACT_OFFER*> found;
            for (int32_t i = 0; i < star->contract_offers.count; ++i) {
                const auto* o = static_cast<const CONTRACT_OFFER*>(star->contract_offers.get(i));
                if (o->contract_team_id == club->team_id && !o->withdrawn)
                    found.push_back(o);
            }
            return found;
        };
        FREE_AGENCY_DAY day;
        const std::vector<int32_t>& first = c.first_club_asks ? zeros : highest;
        set_random_script(first.data(), int(first.size()));
        sign_for_roster(top);
        set_random_script(zeros.data(), int(zeros.size()));
        sign_for_roster(rival);
        set_random_script(nullptr, 0);

        const std::vector<const CONTRACT_OFFER*> mine = club_offers(top);
        ASSERT_EQ(mine.size(), 1u) << "no second offer of the club's";
        if (own) {
            EXPECT_EQ(mine.front(), own);
        }
        EXPECT_EQ(mine.front()->active && !mine.front()->answered, c.offered);
        // The other club offered him on its own offer, its draft, whatever
        // the first club's pass found.
        const std::vector<const CONTRACT_OFFER*> theirs = club_offers(rival);
        ASSERT_EQ(theirs.size(), 1u);
        EXPECT_TRUE(theirs.front()->active && !theirs.front()->answered);
        EXPECT_EQ(theirs.front()->contract_team_id, rival->team_id);
    }
}

// A club's pass reads the offers in front of a free agent as its own pick
// found them, never as another club's pass did: a club of a league with a
// parent league judges its whole market without a pick, and its offer to a
// free agent the top club's pass picked and left unasked goes on its own
// draft, not on the top club's.
TEST_F(RosterFreeAgentSigning, AnOfferNeverReadsTheOffersAnotherClubsPassFound)
{
    const std::vector<int32_t> zeros(4096, 0);
    const std::vector<int32_t> highest(4096, 32767);
    for (LEAGUE* l : {league, minors}) {
        l->rules_financials = 1;
        l->rules_salary_cap = 0;
        l->league_state = LEAGUE_STATE_OFFSEASON;
        l->rules_active_roster_limit = 12;
    }
    TEAM* independent = add_team(2);
    for (TEAM* club : {top, independent}) {
        club->finances.budget = 400'000'000;
        club->finances.cash = 100'000'000;
    }
    PLAYER* p = free_agent(6, 10);
    minors->free_agent_players.edit().add(p);
    auto* draft = new CONTRACT_OFFER;
    draft->prepare(OFFER_KIND_FREE_AGENT, top->team_id, p->id, true);
    DATABASE::add_contract_offer(draft);
    p->contract_offers.add(draft);
    const FREE_AGENCY_DAY day;
    ASSERT_EQ(p->minor_league_deal_type(independent->team_id, true), 2) << "he takes its deal at once";

    set_random_script(highest.data(), int(highest.size()));
    sign_for_roster(top);
    set_random_script(zeros.data(), int(zeros.size()));
    sign_for_roster(independent);
    set_random_script(nullptr, 0);

    EXPECT_EQ(draft->contract_team_id, top->team_id);
    EXPECT_FALSE(draft->active);
    int32_t theirs = 0;
    for (int32_t i = 0; i < p->contract_offers.count; ++i) {
        const auto* o = static_cast<const CONTRACT_OFFER*>(p->contract_offers.get(i));
        theirs += o != draft && o->contract_team_id == independent->team_id && o->active ? 1 : 0;
    }
    EXPECT_EQ(theirs, 1);
}

TEST_F(RosterFreeAgentSigning, NobodyBetterOnTheMarketSignsNobody)
{
    full_roster(500);
    PLAYER* weaker = free_agent(4, 400);
    EXPECT_FALSE(sign_for_roster(top));
    EXPECT_TRUE(weaker->free_agent);
    // A second baseman better than the club's (500 raised by 0.12 to 560).
    PLAYER* better = free_agent(4, 600);
    EXPECT_TRUE(sign_for_roster(top));
    EXPECT_TRUE(signed_by(better, top));
    EXPECT_EQ(better->contract.years, 1);
    EXPECT_EQ(better->contract.is_major, 1);  // the club's league has no parent
    EXPECT_TRUE(weaker->free_agent);
}

TEST_F(RosterFreeAgentSigning, TheMarketIsEveryFreeAgentTheClubMayJudgeAroundTheOneWhoShowsItMayHelp)
{
    // The club's second baseman and shortstop are 500 (560 with the roster's
    // 0.12); the market is listed in the order given. One who refuses the
    // club neither shows that the market may help nor joins it; one listed
    // after the first upgrade joins as well; one listed twice joins once.
    struct CASE {
        const char* name;
        std::vector<std::pair<int32_t, int16_t>> market;  // position, value
        int32_t refusing;                                  // index, -1 none
        bool twice;                                        // the first listed again at the end
        std::vector<bool> signed_now;
    } cases[] = {
        {"only a refusing better one", {{4, 700}}, 0, false, {false}},
        {"a better one after the first", {{4, 600}, {6, 650}}, -1, false, {true, true}},
        {"a refusing better one first", {{4, 700}, {4, 600}}, 0, false, {false, true}},
        {"one listed twice", {{4, 600}}, -1, true, {true}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        full_roster(500);
        std::vector<PLAYER*> market;
        for (const auto& [position, v] : c.market)
            market.push_back(free_agent(position, v));
        if (c.refusing >= 0) {
            market[size_t(c.refusing)]->last_organization_id = top->team_id;
            market[size_t(c.refusing)]->transaction_flag_a = 1;
        }
        if (c.twice)
            league->free_agent_players.edit().add(market[0]);
        const bool any = std::find(c.signed_now.begin(), c.signed_now.end(), true) != c.signed_now.end();
        EXPECT_EQ(sign_for_roster(top), any);
        for (size_t i = 0; i < market.size(); ++i)
            EXPECT_EQ(signed_by(market[i], top), c.signed_now[i]) << "free agent " << i;
        EXPECT_EQ(std::count(top->rosters[ROSTER_ALL], top->rosters[ROSTER_ALL] + TEAM_ROSTER_SLOTS, market[0]->id),
                  c.signed_now[0] ? 1 : 0);
    }
}

TEST_F(RosterFreeAgentSigning, ThePassLeavesNoPlayerMarked)
{
    // The pass marks the players of its pool (the club's, those in talks,
    // the market's); a mark left behind would keep a free agent out of the
    // next club's pool. Whether the market helps and a roster is built or
    // not, with offers or signings at once, every mark is cleared.
    struct CASE {
        const char* name;
        int16_t market_value;  // the club's players are 500
        bool financials;
        bool signed_now;
    } cases[] = {
        {"nobody better: no build", 400, false, false},
        {"a better one signs at once", 600, false, true},
        {"a better one is offered a contract", 600, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        league->rules_financials = c.financials ? 1 : 0;
        full_roster(500);
        PLAYER* market = free_agent(4, c.market_value);
        league->free_agent_players.edit().add(market);  // listed twice
        PLAYER* in_talks = free_agent(6, 450);
        in_talks->submit_offer(in_talks->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr));
        free_agent(1, 100);
        EXPECT_EQ(sign_for_roster(top), c.signed_now);
        EXPECT_EQ(signed_by(market, top), c.signed_now);
        for (int32_t i = 0; i < database->players.count; ++i) {
            if (const auto* p = static_cast<const PLAYER*>(database->players.get(i))) {
                EXPECT_EQ(p->ideal_roster_mark, 0) << "player " << p->id;
            }
        }
    }
}

TEST_F(RosterFreeAgentSigning, AVeteranInTalksWithARebuildingClubIsNotCountedAsItsOwn)
{
    // The club lacks a first baseman; one is in talks with it. Counted as
    // its own he fills the hole and nothing is done; not counted, the hole
    // sends the club to the market, where he is signed.
    struct CASE {
        int32_t age;
        uint8_t focus;
        bool signed_now;
    } cases[] = {{33, 2, false}, {34, 0, false}, {34, 2, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << ", focus " << int(c.focus));
        SetUp();
        full_roster(500);
        for (int32_t id : top->rosters[ROSTER_ACTIVE])
            if (PLAYER* p = id ? database->get_player(id) : nullptr; p && p->position == 3) {
                top->remove_player_from_roster_lists(true, p, true);
                p->set_team(0, 0, 0);
            }
        top->team_focus = c.focus;
        PLAYER* veteran = free_agent(3, 450);
        veteran->age = int16_t(c.age);
        veteran->submit_offer(veteran->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr));
        ASSERT_TRUE(veteran->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id));
        EXPECT_EQ(sign_for_roster(top), c.signed_now);
        EXPECT_EQ(signed_by(veteran, top), c.signed_now);
    }
}

// Whether a free agent is in talks with the club is asked afresh by each of
// its passes: talks that ended since the last pass leave him a plain free
// agent of the market, who fills the club's hole.
TEST_F(RosterFreeAgentSigning, TalksThatEndedSinceTheLastPassNoLongerCountHimAsTheClubsOwn)
{
    full_roster(500);
    for (int32_t id : top->rosters[ROSTER_ACTIVE])
        if (PLAYER* p = id ? database->get_player(id) : nullptr; p && p->position == 3) {
            top->remove_player_from_roster_lists(true, p, true);
            p->set_team(0, 0, 0);
        }
    PLAYER* veteran = free_agent(3, 450);
    CONTRACT_OFFER* offer = veteran->find_or_create_offer(OFFER_KIND_FREE_AGENT, top->team_id, nullptr);
    veteran->submit_offer(offer);
    // In talks he is counted as the club's own and fills the hole.
    EXPECT_FALSE(sign_for_roster(top));
    EXPECT_FALSE(signed_by(veteran, top));
    offer->answered = 1;
    veteran->best_contract_offer_id = 0;
    ASSERT_FALSE(in_talks_with_team(*veteran, top->team_id));
    EXPECT_TRUE(sign_for_roster(top));
    EXPECT_TRUE(signed_by(veteran, top));
}

TEST_F(RosterFreeAgentSigning, TheLastBullpenPlaceGoesToTheBestArmAgainstLeftHandersWhenNoneWasTaken)
{
    for (const bool lefty_among_first : {false, true}) {
        SCOPED_TRACE(lefty_among_first ? "a left-hander among the first eleven" : "no left-hander");
        SetUp();
        league->rotation_size = 0;
        league->relievers_non_dh = 12;
        std::vector<PLAYER*> pool;
        for (int i = 0; i < 12; ++i) {
            PLAYER* p = add_player(1);
            p->throws = lefty_among_first && i == 3 ? 2 : 1;
            p->scouted_values.pitching_value = int16_t(900 - 10 * i);
            p->scouted_values.overall_value = p->scouted_values.pitching_value;
            pool.push_back(p);
        }
        PLAYER* against_lefties = add_player(1);
        against_lefties->throws = 1;
        against_lefties->scouted_values.pitching_value = 100;
        against_lefties->scouted_values.pitching_value_vsl = 999;
        pool.push_back(against_lefties);
        std::vector<PLAYER*> roster;
        build_ideal_roster(pool, *top, *league, false, &roster);
        ASSERT_GE(roster.size(), 12u);
        EXPECT_EQ(roster[11], lefty_among_first ? pool[11] : against_lefties);
    }
}

TEST_F(RosterFreeAgentSigning, AnAffiliateABarredClubOrAnEmptyMarketSignsNobody)
{
    const char* cases[] = {"an affiliate", "prevented moves", "an empty market", "in a playoff series"};
    for (const std::string c : cases) {
        SCOPED_TRACE(c);
        SetUp();
        PLAYER* p = free_agent(4, 600);
        if (c == "an affiliate")
            top->parent_team_id = add_team(1)->team_id;
        else if (c == "prevented moves")
            top->prevent_any_moves = 1;
        else if (c == "an empty market")
            league->free_agent_players.edit().remove_all();
        else {
            league->league_state = LEAGUE_STATE_PLAYOFFS;
            auto* series = new PLAYOFF_SERIES;
            series->team_id0 = top->team_id;
            series->team_id1 = add_team(1)->team_id;
            league->playoff_series.add(series);
        }
        EXPECT_FALSE(sign_for_roster(top));
        EXPECT_TRUE(p->free_agent);
    }
}

TEST_F(RosterFreeAgentSigning, AnExpensiveSigningIsJudgedOnHisCurrentSalaryWhenTheOfferHasNoYears)
{
    league->rules_player_salary[3] = 4'000'000;
    PLAYER* hitter = own(top, 4, 500);
    hitter->contract.is_major = 1;
    hitter->contract.years = 1;
    hitter->contract.salary[0] = 1'000'000;
    // 0: no years; his current salary is below the fourth level.
    EXPECT_TRUE(top->signing_improves_lineup(hitter, 0));
    PLAYER* pitcher = own(top, 1, 500);
    EXPECT_TRUE(top->signing_improves_lineup(pitcher, 90'000'000));
}

}  // namespace
