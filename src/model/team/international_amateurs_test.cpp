// The computer's bids for international amateurs and the upkeep of the
// international complex: when it bids at all, what it may bid, and who
// leaves the complex.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "model/team/international_amateurs.h"
#include "model/team/market_offers.h"
#include "model/team/market_test_world.h"
#include "platform/game_random.h"

namespace {

// A money band applies only when the room is strictly above its limit. 16 million fails 25 million
// and passes 15 million, so it adds 0.2 to the ceiling and gives factor 1.05.
TEST(InternationalBidFactors, TheCeilingAndTheTemplateFactorFollowSeedsAndMoney)
{
    struct CASE {
        const char* why;
        int32_t team_seed, player_seed;
        int64_t money;
        double ceiling, factor;
    };
    // Seeds 30 and 7 sum to 37, and 37 x 0.5 / 100 is 0.185. For the sum -3 the C++ remainder is
    // -3, so adding 100 before the second remainder gives share 97, or 0.485.
    const CASE cases[] = {
        {"seed sum 37 with 16 million: 1.5 + 0.185 + 0.2", 30, 7, 16'000'000, 1.885, 1.05},
        {"only the last two digits of the sum count", 1'000'030, 107, 16'000'000, 1.885, 1.05},
        {"15 million is not above 15 million", 30, 7, 15'000'000, 1.685, 1.02},
        {"no money, seed sum 99", 50, 49, 0, 1.995, 1.02},
        {"just above 25 million", 0, 0, 25'000'001, 1.8, 1.1},
        {"above 70 million", 0, 0, 70'000'001, 3.0, 1.5},
        {"a damaged negative seed still gives a share of 0 to 99", -3, 0, 0, 1.5 + 97 * 0.005, 1.02},
    };
    for (const CASE& c : cases) {
        // The ceiling is a sum of decimal fractions, so it is compared with a tolerance. The
        // factor comes straight from the table and can be compared as it stands.
        EXPECT_NEAR(international_bonus_ceiling(c.team_seed, c.player_seed, c.money), c.ceiling, 1e-9) << c.why;
        EXPECT_DOUBLE_EQ(international_template_factor(c.money), c.factor) << c.why;
    }
    // The demand bands are a table of their own with the same strict limits: exactly 25 million
    // falls through to the last band, while one unit above 35 million already reaches 1.07.
    EXPECT_DOUBLE_EQ(international_demand_factor(25'000'000), 1.0);
    EXPECT_DOUBLE_EQ(international_demand_factor(35'000'001), 1.07);
    EXPECT_DOUBLE_EQ(international_demand_factor(70'000'001), 1.2);
}

// Sets up a top team with a league market and an international complex. Several tests call SetUp
// again inside a loop so that each case starts without the players and offers of the one before.
class InternationalAmateurs : public MarketTestWorld {
protected:
    void SetUp() override
    {
        MarketTestWorld::SetUp();
        // The crowding and trimming tests rest on this limit: the complex counts as crowded from
        // 50 - 3 = 47 members, and the computer trims it to 0.8 x 50 = 40.
        league->intl_complex_limit = 50;
    }

    // An international amateur free agent of the league's market.
    PLAYER* amateur(int16_t age = 17, int16_t talent = 200)
    {
        PLAYER* p = add_player(6);
        // The bid pass skips a listed player unless both this flag and the international one are
        // set.
        p->free_agent = 1;
        p->international_free_agent = 1;
        p->age = age;
        p->values.talent_value = talent;
        // The pass reads candidates from this list alone. The daily step that normally fills it
        // does not run here, so the player is added by hand.
        league->free_agent_players.edit().add(p);
        return p;
    }

    // A complex member of the top team, promising enough that the
    // organisation's trimming keeps him once he is promoted.
    PLAYER* member(int16_t age, int16_t value, int32_t position = 6)
    {
        PLAYER* p = add_player(position);
        put(top, ROSTER_INTERNATIONAL, p->id);
        p->set_team(top->team_id, top->league_id, top->team_id);
        p->age = age;
        // The overall value decides both the order of promotion and whether he clears the bar.
        // Talent plays no part there, which is why it can be set high for all members.
        p->values.overall_value = value;
        p->values.talent_value = 10 * AVERAGE;
        return p;
    }

    // Counts the top team's active, unanswered offers over the whole database list. Offers a test
    // plants for the top team itself may be included, so such a test compares with a count taken
    // beforehand.
    int32_t submitted_offers() const
    {
        int32_t n = 0;
        for (int32_t i = 0; i < database->contract_offers.count; ++i) {
            const auto* o = static_cast<const CONTRACT_OFFER*>(database->contract_offers.get(i));
            if (o && o->active && !o->answered && o->contract_team_id == top->team_id)
                ++n;
        }
        return n;
    }
};

TEST_F(InternationalAmateurs, AWinNowClubWithOnePendingOfferMakesNoOther)
{
    // This focus allows one pending offer. The planted one uses it up during the market walk, so
    // the pass returns false before it draws or bids.
    top->team_focus = 1;
    PLAYER* pending = amateur();
    offer_from(pending, top, false);
    // These two would be valid candidates, so the false result cannot come from an empty market.
    amateur();
    amateur();
    const int32_t before = submitted_offers();
    // A scripted draw of 0 becomes 1 + int(4 x 0 / 32767) = 1, the one result in four that lets
    // the club bid.
    const std::vector<int32_t> every_day_a_bid(40, 0);
    set_random_script(every_day_a_bid.data(), int(every_day_a_bid.size()));
    EXPECT_FALSE(top->ai_bid_for_international_amateurs());
    set_random_script(nullptr, 0);
    EXPECT_EQ(submitted_offers(), before);
}

TEST_F(InternationalAmateurs, SpendingOverTheCapStopsEveryBid)
{
    league->intl_amateur_signing_cap = 1'000'000;
    // One unit over the cap is enough, because the loop stops when the sum is strictly above it.
    // The check comes before the draw, so not even the first candidate is tried.
    top->intl_signing_spent = 1'000'001;
    amateur();
    amateur();
    const std::vector<int32_t> every_day_a_bid(40, 0);
    set_random_script(every_day_a_bid.data(), int(every_day_a_bid.size()));
    // The result says that candidates were left after the weeding, not that an offer was made.
    EXPECT_TRUE(top->ai_bid_for_international_amateurs()) << "it had candidates";
    set_random_script(nullptr, 0);
    EXPECT_EQ(submitted_offers(), 0);
}

TEST_F(InternationalAmateurs, ANeutralClubBidsTheDemandsOfItsThreeBestCandidates)
{
    league->rules_financials = 0;  // the owner approves any bonus
    std::vector<PLAYER*> market;
    for (int16_t talent : {150, 300, 200, 250, 120})
        market.push_back(amateur(17, talent));
    const std::vector<int32_t> every_day_a_bid(200, 0);
    set_random_script(every_day_a_bid.data(), int(every_day_a_bid.size()));
    EXPECT_TRUE(top->ai_bid_for_international_amateurs());
    set_random_script(nullptr, 0);
    // All five are candidates, since an empty complex is never crowded. They are tried by falling
    // talent, so 300, 250 and 200 use up the allowance of three, and 150 and 120 get nothing.
    EXPECT_EQ(submitted_offers(), 3);
    for (size_t i = 0; i < market.size(); ++i) {
        PLAYER* p = market[i];
        const bool among_best = p->values.talent_value >= 200;
        EXPECT_EQ(p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id), among_best) << i;
        if (!among_best)
            continue;
        const CONTRACT_OFFER* offer = latest_offer(p);
        EXPECT_EQ(offer->is_major, 0);
        CONTRACT_OFFER demand;
        demanded_offer_terms(p, top->team_id, &demand);
        // Nobody else has bid, so there is no template and the bonus comes from the player's own
        // demand. Factor 1.0 is the band for a money room of 25 million or less.
        EXPECT_EQ(offer->signing_bonus, scaled_signing_bonus(demand.signing_bonus, 1.0)) << i;
    }
}

// The owner weighs each bid with the bonuses the club has already bid in
// the same pass, also when a bid's offer took a withdrawn offer's place in
// the database's list (which leaves the list as long as it was).
TEST_F(InternationalAmateurs, TheOwnerCountsTheBonusesBidEarlierInThePass)
{
    for (const bool free_place : {false, true}) {
        SCOPED_TRACE(free_place ? "the first bid takes a withdrawn offer's place" : "every bid joins the list's end");
        SetUp();
        // Turns on the owner's money check, which the tests that set 0 here switch off. The
        // signing cap below is 0, meaning none, so that it cannot be what stops the second bid.
        league->rules_financials = 1;
        league->rules_salary_cap = 0;
        league->intl_amateur_signing_cap = 0;
        PLAYER* first = amateur(17, 300);
        PLAYER* second = amateur(17, 200);
        CONTRACT_OFFER demand;
        demanded_offer_terms(first, top->team_id, &demand);
        // With a demand of zero the budget below would be zero too, and the test could not tell
        // one bid from two.
        ASSERT_GT(demand.signing_bonus, 0);
        // Room for one such bonus and half of another.
        top->finances.budget = demand.signing_bonus * 3 / 2;
        top->finances.cash = 0;
        // The planted offer joins another club and a player outside the market, so it neither
        // serves as a template nor uses up the top team's allowance.
        CONTRACT_OFFER* withdrawn = offer_from(add_player(), add_team(1), false);
        withdrawn->withdrawn = free_place ? 1 : 0;
        const int32_t length = database->contract_offers.count;

        // Both players win their draw, so only the owner's refusal can keep the second one without
        // an offer.
        const std::vector<int32_t> every_day_a_bid(200, 0);
        set_random_script(every_day_a_bid.data(), int(every_day_a_bid.size()));
        EXPECT_TRUE(top->ai_bid_for_international_amateurs());
        set_random_script(nullptr, 0);

        ASSERT_TRUE(first->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id));
        // A bid that reuses the withdrawn offer's place carries the same offer_id, and the list
        // keeps its length. Otherwise the list grows by one.
        EXPECT_EQ(latest_offer(first)->offer_id == withdrawn->offer_id, free_place);
        EXPECT_EQ(database->contract_offers.count, free_place ? length : length + 1);
        EXPECT_FALSE(second->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id));
        EXPECT_EQ(submitted_offers(), 1);
    }
}

TEST_F(InternationalAmateurs, ItBidsForACandidateOnOneDayInFour)
{
    league->rules_financials = 0;
    PLAYER* p = amateur();
    const int32_t not_today[] = {DUVA_RAND_MAX};  // 1 + int(4 x 32767 / 32767), capped: 4
    set_random_script(not_today, 1);
    EXPECT_TRUE(top->ai_bid_for_international_amateurs());
    set_random_script(nullptr, 0);
    EXPECT_FALSE(p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id));
}

TEST_F(InternationalAmateurs, AWellStockedComplexTakesOnlyTalentAtThatPosition)
{
    struct CASE {
        const char* why;
        int32_t pitchers, others;
        int16_t talent;
        bool candidate;
    };
    // Integer division sets the bar: 21 / 2 is 10, so 11 pitchers are too many and 10 are not. A
    // stocked position then asks for talent of at least 1.2 x 100 = 120.
    const CASE cases[] = {
        {"21 held, 11 pitchers: more than 21 / 2, a weak pitcher is left", 11, 10, 119, false},
        {"the same complex takes a pitcher of 1.2 x the average", 11, 10, 120, true},
        {"20 held is not yet above 20: no ratio counts", 11, 9, 119, true},
        {"21 held, 10 pitchers: not more than 21 / 2", 10, 11, 119, true},
    };
    for (const CASE& c : cases) {
        SetUp();
        for (int i = 0; i < c.pitchers; ++i)
            member(17, 0, 1);
        for (int i = 0; i < c.others; ++i)
            member(17, 0, 6);
        PLAYER* arm = amateur(17, c.talent);
        // The helper makes a player of position 6, but the stock ratio is looked up by his best
        // position, so he has to be turned into a pitcher.
        arm->position = 1;
        arm->role = 11;
        // The draw is made to fail, so no offer is written. The return value alone shows whether
        // the weeding left the pitcher in.
        const int32_t never_today[] = {DUVA_RAND_MAX};
        set_random_script(never_today, 1);
        EXPECT_EQ(top->ai_bid_for_international_amateurs(), c.candidate) << c.why;
        set_random_script(nullptr, 0);
    }
}

TEST_F(InternationalAmateurs, TheComplexIsCountedOverItsWholeListAndADeletedMemberIsNot)
{
    // The stocked test of the case above with the members spread over the
    // list's slots (the last one too) and one more pitcher who was deleted.
    struct CASE {
        const char* why;
        int32_t pitchers;
        bool candidate;
    };
    const CASE cases[] = {
        {"21 held with 11 pitchers: the weak pitcher is left", 11, false},
        {"20 held and the deleted one: no ratio counts", 10, true},
    };
    for (const CASE& c : cases) {
        SetUp();
        std::vector<PLAYER*> members;
        for (int i = 0; i < c.pitchers; ++i)
            members.push_back(member(17, 0, 1));
        for (int i = 0; i < 10; ++i)
            members.push_back(member(17, 0, 6));
        PLAYER* deleted = member(17, 0, 1);
        // Were he counted, the second case would hold 21 with 11 pitchers and the weak pitcher
        // would be weeded out.
        deleted->deleted = 1;
        members.push_back(deleted);
        int32_t(&slots)[TEAM_ROSTER_SLOTS] = top->rosters.edit(ROSTER_INTERNATIONAL);
        std::fill(std::begin(slots), std::end(slots), 0);
        // Fills from the last slot downwards with eight empty slots between members. With 22
        // entries and 200 slots they run from index 199 to 199 - 9 x 21 = 10.
        for (size_t i = 0; i < members.size(); ++i)
            slots[TEAM_ROSTER_SLOTS - 1 - 9 * i] = members[i]->id;
        PLAYER* arm = amateur(17, 119);
        arm->position = 1;
        arm->role = 11;
        const int32_t never_today[] = {DUVA_RAND_MAX};
        set_random_script(never_today, 1);
        EXPECT_EQ(top->ai_bid_for_international_amateurs(), c.candidate) << c.why;
        set_random_script(nullptr, 0);
    }
}

TEST_F(InternationalAmateurs, ARivalsOfferIsMatchedOnlyBelowTheCeilingOfHisWorth)
{
    // The rival's offer is the template. A bonus of 1,000 raised by 1.02 stays below the ceiling
    // times the player's worth, while 100 million does not, and the candidate is then passed over.
    for (const int32_t rival_bonus : {1'000, 100'000'000}) {
        SetUp();
        TEAM* rival = add_team(1);
        PLAYER* p = amateur();
        CONTRACT_OFFER* theirs = offer_from(p, rival, true);
        theirs->signing_bonus = rival_bonus;
        const std::vector<int32_t> draws(40, 0);
        set_random_script(draws.data(), int(draws.size()));
        EXPECT_TRUE(top->ai_bid_for_international_amateurs());
        set_random_script(nullptr, 0);
        const bool matched = rival_bonus == 1'000;
        ASSERT_EQ(p->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, top->team_id), matched) << rival_bonus;
        EXPECT_EQ(theirs->signing_bonus, rival_bonus) << "the rival's offer is left as it was";
        if (!matched)
            continue;
        const CONTRACT_OFFER* ours = latest_offer(p);
        EXPECT_EQ(ours->contract_team_id, top->team_id);
        EXPECT_EQ(ours->is_major, 0);
        EXPECT_EQ(ours->signing_bonus, scaled_signing_bonus(1'000, 1.02));
    }
}

TEST_F(InternationalAmateurs, NobodyOldEnoughOrOfferedIsACandidate)
{
    // Both limits are exclusive: age must be under 20 and injury days under 30, so a value exactly
    // at the limit already fails.
    amateur(20);  // too old
    PLAYER* hurt = amateur();
    hurt->injury_left = 30;
    PLAYER* rival_target = amateur();
    // He stays in the market list, so it is the flag that rules him out.
    rival_target->free_agent = 0;
    EXPECT_FALSE(top->ai_bid_for_international_amateurs());
    EXPECT_FALSE(add_affiliate(2)->ai_bid_for_international_amateurs()) << "an affiliate never bids";
}

TEST_F(InternationalAmateurs, PromotionsOutOfTheComplexWithoutAffiliates)
{
    struct CASE {
        const char* why;
        int16_t age, value;
        bool promoted;
    };
    // The average is 100 and a club without affiliates asks for more than half of it, so 51 passes
    // and 50 does not. With one member the crowding rule stays out of play.
    const CASE cases[] = {
        {"17 and above half the average", 17, 51, true},
        {"17 at exactly half the average", 17, 50, false},
        {"16 is too young whatever his value", 16, 90, false},
        {"20 goes up whatever his value", 20, 0, true},
    };
    for (const CASE& c : cases) {
        SetUp();
        PLAYER* p = member(c.age, c.value);
        top->manage_international_complex(true);
        EXPECT_EQ(top->is_in_international_complex(p->id), !c.promoted) << c.why;
        EXPECT_EQ(slots_holding(*top, ROSTER_ALL, p->id), c.promoted ? 1 : 0) << c.why << ": the reserve roster";
    }
}

TEST_F(InternationalAmateurs, WithAnAffiliateTheBarIsSevenTenthsOfItsLeaguesAverage)
{
    TEAM* low = add_affiliate(6);
    // The bar uses the average of the lowest affiliate's league, here 0.7 x 200 = 140. With the
    // top league's 100 the bar would be 70 and both players would go up.
    minors->position_value_avg[6] = 200;
    PLAYER* middling = member(18, 139);  // above 0.5 x 200, not above 0.7 x 200
    PLAYER* good = member(18, 141);
    top->manage_international_complex(true);
    EXPECT_TRUE(top->is_in_international_complex(middling->id));
    EXPECT_FALSE(top->is_in_international_complex(good->id));
    EXPECT_EQ(slots_holding(*low, ROSTER_ACTIVE, good->id), 1);
}

TEST_F(InternationalAmateurs, AManagerWhoKeepsHisMinorMovesKeepsHisProspects)
{
    top->human_team = 1;
    // This flag takes the complex out of the computer's hands, which switches off the value and
    // crowding rules. The value 90 would otherwise clear the bar. The age rule does not ask who is
    // in charge.
    top->prevent_any_moves = 1;
    PLAYER* prospect = member(18, 90);
    PLAYER* grown = member(20, 0);
    top->manage_international_complex(true);
    EXPECT_TRUE(top->is_in_international_complex(prospect->id));
    EXPECT_FALSE(top->is_in_international_complex(grown->id)) << "age 20 moves up in any case";
}

TEST_F(InternationalAmateurs, TrimmingANearlyFullComplexPromotesTheOldestFive)
{
    std::vector<PLAYER*> members;
    // Value 0 never clears the bar and 45 members are below the crowding mark of 47, so any move
    // here comes from trimming.
    for (int i = 0; i < 45; ++i)
        members.push_back(member(int16_t(i < 5 ? 19 : 17), 0));
    // The dates only order the five among themselves. Age is compared first, so all five come
    // before the younger members.
    for (int i = 0; i < 5; ++i)
        members[size_t(i)]->date_of_birth.set_date(1, 1995, 1 + i);
    top->manage_international_complex(true);
    EXPECT_EQ(top->count_international_complex(), 45) << "no trimming when skipped";

    top->manage_international_complex(false);
    EXPECT_EQ(top->count_international_complex(), 40) << "0.8 x 50";
    for (int i = 0; i < 45; ++i)
        EXPECT_EQ(top->is_in_international_complex(members[size_t(i)]->id), i >= 5) << i;
}

TEST_F(InternationalAmateurs, TrimmingWithNoRoomAnywhereLeavesTheComplexAsItIs)
{
    // Without affiliates this list is where a promoted member goes, so filling it makes every
    // promotion fail. Trimming tries each member once, where repeating until 40 were left would
    // never end.
    fill(top, ROSTER_ALL, TEAM_ROSTER_SLOTS);  // the reserve roster is full
    for (int i = 0; i < 45; ++i)
        member(17, 0);
    top->manage_international_complex(false);
    EXPECT_EQ(top->count_international_complex(), 45) << "nobody could be promoted, and the step ended";
}

TEST_F(InternationalAmateurs, ACrowdedComplexSendsItsBestThreeUp)
{
    // Each promotion makes the complex less crowded: from 49 places the
    // best three go, from 47 only the best one.
    for (const int32_t held : {49, 47}) {
        SetUp();
        std::vector<PLAYER*> members;
        // Values run from 40 down to 30, all below the value bar of 50, so only the crowding rule
        // can promote. The first four are distinct, which fixes who goes first.
        for (int i = 0; i < held; ++i)
            members.push_back(member(17, int16_t(40 - (i < 10 ? i : 10))));
        top->manage_international_complex(true);
        // The count is taken afresh for each member: 49, 48 and 47 each send one up, and 46 ends
        // it. A promoted member does not use up a place among the best three.
        const int32_t up = held == 49 ? 3 : 1;
        EXPECT_EQ(top->count_international_complex(), held - up) << held;
        // The range runs one past the last promoted member, to check that the next best stayed.
        for (int i = 0; i <= up; ++i)
            EXPECT_EQ(top->is_in_international_complex(members[size_t(i)]->id), i == up) << held << " " << i;
    }
}

}  // namespace
