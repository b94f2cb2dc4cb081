// The club's changes to its working offer and the putting of it to the
// player: what each change does, and that every change the draft does not
// take is refused with the offer left as it was.

#include "model/contracts/contract_offer_terms.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/player/player.h"
#include "model/player/stats_test_league.h"
#include "platform/data_device.h"
#include "platform/game_random.h"

namespace {

using BYTES = std::vector<uint8_t>;
using CHANGE = std::function<OFFER_CHANGE(CONTRACT_OFFER&)>;

// Every field an offer holds; the all-star bonus is never stored.
BYTES state_of(CONTRACT_OFFER& offer)
{
    // The record that put_to_data_device writes is the base of the comparison, so two states are
    // equal when their stored bytes are. The offer is taken by plain reference because it is
    // passed on to that call.
    MEMORY_DEVICE device;
    EXPECT_TRUE(offer.put_to_data_device(&device));
    BYTES bytes(device.data(), device.data() + device.size());
    // The bonus's own bytes go behind the record. Without them a change of allstar_bonus alone
    // would leave two states equal, and a refused change that still moved it would pass.
    const auto* bonus = reinterpret_cast<const uint8_t*>(&offer.allstar_bonus);
    bytes.insert(bytes.end(), bonus, bonus + sizeof offer.allstar_bonus);
    return bytes;
}

// A three-year major league draft with an option in its last year.
CONTRACT_OFFER draft()
{
    // active and withdrawn keep the values of a new offer, and that is what makes this a draft.
    // The tests set one of them to 1 to get an offer that takes no change.
    CONTRACT_OFFER offer;
    offer.player_id = 40;
    offer.contract_team_id = 1;
    offer.contract_league_id = StatsTestLeague::LEAGUE_ID;
    offer.season_year = 2013;
    // Three years make salary indexes 0 to 2 part of the offer. Index 3 exists in the array but
    // lies past the offer, and several tests rely on that.
    offer.years = 3;
    offer.salary[0] = 1000000;
    offer.salary[1] = 1200000;
    offer.salary[2] = 1400000;
    // Option slots count from the contract's end: slot 1 is the last year, slot 0 the one before
    // it. With three years they stand for the third and the second.
    offer.option_type[1] = CONTRACT_OPTION_TEAM;
    offer.option_buyout[1] = 100000;
    offer.signing_bonus = 50000;
    offer.minimum_pa = 400;
    offer.allstar_bonus = 25000;
    return offer;
}

// Every change the form makes, each with a value it takes.
const std::vector<std::pair<const char*, CHANGE>>& every_change()
{
    // Static storage lets the lambda below name these terms without a capture.
    static const PLAYER_CONTRACT other_terms;
    // Built once and handed out by reference, so the list has to outlive the call. A new change to
    // the offer belongs here with a value the draft takes, as the test below checks both its
    // refusal and its success.
    static const std::vector<std::pair<const char*, CHANGE>> changes = {
        {"copy terms", [](CONTRACT_OFFER& o) { return copy_offer_terms(o, other_terms); }},
        {"kind", [](CONTRACT_OFFER& o) { return set_offer_kind(o, OFFER_KIND_EXTENSION); }},
        {"years", [](CONTRACT_OFFER& o) { return set_offer_years(o, 2); }},
        {"hold years", [](CONTRACT_OFFER& o) { return hold_offer_years(o); }},
        {"fill salaries", [](CONTRACT_OFFER& o) { return fill_empty_offer_salaries(o, nullptr); }},
        {"use for all", [](CONTRACT_OFFER& o) { return use_first_salary_for_all_years(o); }},
        {"type", [](CONTRACT_OFFER& o) { return set_offer_contract_type(o, OFFER_TYPE_MINOR, nullptr); }},
        {"no trade", [](CONTRACT_OFFER& o) { return set_offer_no_trade(o, true); }},
        {"optional", [](CONTRACT_OFFER& o) { return set_offer_optional(o, 1, false); }},
        {"option type", [](CONTRACT_OFFER& o) { return set_offer_option_type(o, 1, CONTRACT_OPTION_VESTING, nullptr); }},
        {"vesting stat", [](CONTRACT_OFFER& o) { return set_offer_vesting_stat(o, 1, VESTING_GAMES_PLAYED); }},
        {"promised role", [](CONTRACT_OFFER& o) { return set_offer_promised_role(o, ROLE_CLOSER); }},
        {"guaranteed", [](CONTRACT_OFFER& o) { return set_offer_guaranteed(o, false); }},
        {"money", [](CONTRACT_OFFER& o) { return set_offer_money(o, OFFER_MONEY::SALARY, 2, 5); }},
        {"step", [](CONTRACT_OFFER& o) { return step_offer_money(o, OFFER_MONEY::SIGNING_BONUS, 0, 10000); }},
        {"count", [](CONTRACT_OFFER& o) { return set_offer_count(o, OFFER_COUNT::MINIMUM_PA, 0, 500); }},
    };
    return changes;
}

TEST(ContractOfferTerms, AnOfferPutToThePlayerOrWithdrawnTakesNoChange)
{
    for (const auto& [what, change] : every_change()) {
        for (const bool withdrawn : {false, true}) {
            CONTRACT_OFFER offer = draft();
            (withdrawn ? offer.withdrawn : offer.active) = 1;
            // Taken after the flag is set, so the flag is part of the expected state and the
            // comparison shows just what the change itself did.
            const BYTES before = state_of(offer);
            EXPECT_EQ(change(offer), OFFER_NOT_A_DRAFT) << what << (withdrawn ? ", withdrawn" : ", active");
            EXPECT_EQ(state_of(offer), before) << what;
        }
        // And the draft takes it.
        CONTRACT_OFFER offer = draft();
        // OFFER_CHANGED means the change was taken, not that a field now differs: holding three
        // years or filling salaries that are all set already gives it too. Without this check a
        // change refused for its value would go unnoticed in the list.
        EXPECT_EQ(change(offer), OFFER_CHANGED) << what;
    }
}

TEST(ContractOfferTerms, ValuesATermDoesNotHaveAreRefused)
{
    // Each case has one argument out of range on an offer that is otherwise a draft, so the answer
    // must be OFFER_VALUE_REFUSED and not OFFER_NOT_A_DRAFT. The salary of index 3 is refused
    // because the draft has three years, though the array has room for it. Option slots end at 1,
    // so 2 and -1 are both outside.
    const std::pair<const char*, CHANGE> cases[] = {
        {"no years", [](CONTRACT_OFFER& o) { return set_offer_years(o, 0); }},
        {"more years than a contract has", [](CONTRACT_OFFER& o) { return set_offer_years(o, 11); }},
        {"no such kind", [](CONTRACT_OFFER& o) { return set_offer_kind(o, 2); }},
        {"no such contract type", [](CONTRACT_OFFER& o) { return set_offer_contract_type(o, 3, nullptr); }},
        {"a negative contract type", [](CONTRACT_OFFER& o) { return set_offer_contract_type(o, -1, nullptr); }},
        {"an option slot past the last", [](CONTRACT_OFFER& o) { return set_offer_optional(o, 2, true); }},
        {"no such option", [](CONTRACT_OFFER& o) { return set_offer_option_type(o, 1, 4, nullptr); }},
        {"no such vesting statistic", [](CONTRACT_OFFER& o) { return set_offer_vesting_stat(o, 1, 5); }},
        {"a reliever's role is never promised", [](CONTRACT_OFFER& o) { return set_offer_promised_role(o, ROLE_RELIEVER); }},
        {"a salary of a year past the offer's",
         [](CONTRACT_OFFER& o) { return set_offer_money(o, OFFER_MONEY::SALARY, 3, 900000); }},
        {"a step of a year before the first",
         [](CONTRACT_OFFER& o) { return step_offer_money(o, OFFER_MONEY::SALARY, -1, 10000); }},
        {"a buyout of no slot", [](CONTRACT_OFFER& o) { return set_offer_money(o, OFFER_MONEY::BUYOUT, 2, 1); }},
        {"a vesting count of no slot",
         [](CONTRACT_OFFER& o) { return set_offer_count(o, OFFER_COUNT::VESTING_NEEDED, -1, 1); }},
    };
    for (const auto& [why, change] : cases) {
        // A new draft for each case keeps one case from reaching the next.
        CONTRACT_OFFER offer = draft();
        const BYTES before = state_of(offer);
        EXPECT_EQ(change(offer), OFFER_VALUE_REFUSED) << why;
        EXPECT_EQ(state_of(offer), before) << why;
    }
}

TEST(ContractOfferTerms, FewerYearsDropTheirSalariesAndTheOptionsThatNoLongerFit)
{
    CONTRACT_OFFER offer = draft();
    // Both slots are now filled, so shortening the offer can show which of them goes first.
    offer.option_type[0] = CONTRACT_OPTION_PLAYER;
    // An option needs a year before it. With two years slot 0 would be the first year and is
    // cleared, while slot 1 is the second year and stays. With one year slot 1 would be the first
    // year and goes as well.
    ASSERT_EQ(set_offer_years(offer, 2), OFFER_CHANGED);
    EXPECT_EQ(offer.years, 2);
    EXPECT_EQ(offer.salary[2], 0);
    EXPECT_EQ(offer.salary[1], 1200000);
    EXPECT_EQ(offer.option_type[0], CONTRACT_OPTION_NONE) << "no second-to-last year with an option after it";
    EXPECT_EQ(offer.option_type[1], CONTRACT_OPTION_TEAM);
    // Goes on from the two-year offer left by the call above.
    ASSERT_EQ(set_offer_years(offer, 1), OFFER_CHANGED);
    EXPECT_EQ(offer.option_type[1], CONTRACT_OPTION_NONE);

    // Taking the last year's option away takes the one before with it.
    offer = draft();
    offer.option_type[0] = CONTRACT_OPTION_TEAM;
    ASSERT_EQ(set_offer_optional(offer, 1, false), OFFER_CHANGED);
    // One sum checks both slots, as CONTRACT_OPTION_NONE is 0.
    EXPECT_EQ(offer.option_type[0] + offer.option_type[1], 0);
    // The call names no type, so the slot switched on again comes back as a team option, also
    // while the last year has none.
    ASSERT_EQ(set_offer_optional(offer, 0, true), OFFER_CHANGED);
    EXPECT_EQ(offer.option_type[0], CONTRACT_OPTION_TEAM);
}

TEST(ContractOfferTerms, SalariesAreFilledFromTheLeaguesMinimumAndTheYearBefore)
{
    LEAGUE league;
    league.rules_minimum_salary = 510000;
    CONTRACT_OFFER offer = draft();
    // The first and third years are emptied and the second keeps its 1,200,000, so each of the two
    // sources of a salary is used once.
    offer.salary[0] = offer.salary[2] = 0;
    // The first year has no year before it and takes the league's 510,000. The third copies the
    // second, 1,200,000. A salary already set is left alone.
    ASSERT_EQ(fill_empty_offer_salaries(offer, &league), OFFER_CHANGED);
    EXPECT_EQ(offer.salary[0], 510000);
    EXPECT_EQ(offer.salary[1], 1200000);
    EXPECT_EQ(offer.salary[2], 1200000);
    EXPECT_EQ(offer.salary[3], 0) << "past the offer's years";

    // A minor league offer names only its first year.
    offer = draft();
    // The flag is set directly, not through set_offer_contract_type, which would start the terms
    // afresh and lose the draft's three years.
    offer.is_major = 0;
    offer.salary[0] = offer.salary[1] = 0;
    ASSERT_EQ(fill_empty_offer_salaries(offer, &league), OFFER_CHANGED);
    EXPECT_EQ(offer.salary[0], 510000);
    EXPECT_EQ(offer.salary[1], 0);

    // A minimum above what an amount holds is held.
    league.rules_minimum_salary = 3000000000u;
    // 3,000,000,000 fits the league's unsigned field but not a signed 32-bit amount, whose largest
    // value is 2,147,483,647. A plain conversion would turn it negative.
    EXPECT_EQ(league_minimum_salary(&league), std::numeric_limits<int32_t>::max());
    // Without a league the minimum is 0, so callers may pass null.
    EXPECT_EQ(league_minimum_salary(nullptr), 0);

    // A major league offer of no years is of one; of too many, the most.
    offer = draft();
    offer.years = 0;
    // Holding corrects a count that set_offer_years would refuse: 0 becomes 1 here, and 14 below
    // becomes the maximum. The test writes the field directly because the setter would not let
    // such a count in.
    ASSERT_EQ(hold_offer_years(offer), OFFER_CHANGED);
    EXPECT_EQ(offer.years, 1);
    offer.years = 14;
    ASSERT_EQ(hold_offer_years(offer), OFFER_CHANGED);
    EXPECT_EQ(offer.years, PLAYER_CONTRACT_MAX_YEARS);

    offer = draft();
    // The first year's 1,000,000 replaces the second and third. The fourth stays 0, as copying
    // stops at the offer's years.
    ASSERT_EQ(use_first_salary_for_all_years(offer), OFFER_CHANGED);
    EXPECT_EQ(offer.salary[2], 1000000);
    EXPECT_EQ(offer.salary[3], 0);
}

TEST(ContractOfferTerms, AMinorLeagueContractStartsAfreshUnderTheOffersLeagueAndSeason)
{
    LEAGUE league;
    league.rules_minimum_salary = 510000;
    CONTRACT_OFFER offer = draft();
    // The minor league types reset the terms to one year, but the player, league and season
    // survive, since they say whose offer it is and when it was made. The variant with an option
    // also starts at the league's minimum salary.
    ASSERT_EQ(set_offer_contract_type(offer, OFFER_TYPE_MINOR_WITH_OPTION, &league), OFFER_CHANGED);
    EXPECT_EQ(offer.is_major, 0);
    EXPECT_EQ(offer.major_league_option, 1);
    EXPECT_EQ(offer.years, 1);
    EXPECT_EQ(offer.salary[0], 510000);
    // The draft had a value above zero in each of these three, so one sum of 0 shows that all were
    // cleared.
    EXPECT_EQ(offer.signing_bonus + offer.minimum_pa + offer.option_type[1], 0);
    EXPECT_EQ(offer.contract_league_id, StatsTestLeague::LEAGUE_ID);
    EXPECT_EQ(offer.season_year, 2013);
    EXPECT_EQ(offer.player_id, 40);

    // The plain minor league type gets no salary even though the same league is passed: the
    // minimum belongs to the variant with the option.
    ASSERT_EQ(set_offer_contract_type(offer, OFFER_TYPE_MINOR, &league), OFFER_CHANGED);
    EXPECT_EQ(offer.major_league_option, 0);
    EXPECT_EQ(offer.salary[0], 0);
    // Set between the two calls, so the check below can tell terms that were kept from terms that
    // were cleared.
    offer.signing_bonus = 70000;
    ASSERT_EQ(set_offer_contract_type(offer, OFFER_TYPE_MAJOR, &league), OFFER_CHANGED);
    EXPECT_EQ(offer.is_major, 1);
    EXPECT_EQ(offer.signing_bonus, 70000) << "a major league contract keeps the terms";
}

TEST(ContractOfferTerms, AmountsAndCountsAreHeldToWhatTheyCanBe)
{
    CONTRACT_OFFER offer = draft();
    // An amount out of range is moved to the nearest limit and reported as changed. That differs
    // from a wrong slot or year, which is refused.
    ASSERT_EQ(set_offer_money(offer, OFFER_MONEY::BUYOUT, 1, -5), OFFER_CHANGED);
    EXPECT_EQ(offer.option_buyout[1], 0);
    // 1,200,000 less 5,000,000 would be -3,800,000 and is held at 0.
    ASSERT_EQ(step_offer_money(offer, OFFER_MONEY::SALARY, 1, -5000000), OFFER_CHANGED);
    EXPECT_EQ(offer.salary[1], 0);
    offer.allstar_bonus = 2147000000;
    // 2,147,000,000 plus 1,000,000 is 2,148,000,000, past the 32-bit limit of 2,147,483,647. The
    // sum has to be held at that limit and must not wrap to a negative bonus.
    ASSERT_EQ(step_offer_money(offer, OFFER_MONEY::ALLSTAR_BONUS, 0, 1000000), OFFER_CHANGED);
    EXPECT_EQ(offer.allstar_bonus, std::numeric_limits<int32_t>::max());
    // Counts are 16 bits wide: 99,999 would wrap to -31,073 if it were simply cast, so it is held
    // at 32,767.
    ASSERT_EQ(set_offer_count(offer, OFFER_COUNT::VESTING_NEEDED, 0, 99999), OFFER_CHANGED);
    EXPECT_EQ(offer.vesting_needed[0], std::numeric_limits<int16_t>::max());
    ASSERT_EQ(set_offer_count(offer, OFFER_COUNT::MINIMUM_IP, 0, -3), OFFER_CHANGED);
    EXPECT_EQ(offer.minimum_ip, 0);
    EXPECT_EQ(add_money_held(5, -6), 0);
}

TEST(ContractOfferTerms, AVestingOptionCountsWhatHisRoleIsJudgedBy)
{
    struct CASE {
        uint8_t position, role, counted;
    };
    // A pitcher is told apart by his role, a fielder gets plate appearances. None of the expected
    // statistics is VESTING_GAMES_PLAYED, the value each offer is given first, so a statistic left
    // unset fails.
    const CASE cases[] = {
        {POSITION_PITCHER, ROLE_STARTER, VESTING_GAMES_STARTED},
        {POSITION_PITCHER, ROLE_CLOSER, VESTING_GAMES_FINISHED},
        {POSITION_PITCHER, ROLE_RELIEVER, VESTING_INNINGS},
        {POSITION_SHORTSTOP, 0, VESTING_PLATE_APPEARANCES},
    };
    PLAYER player;
    for (const CASE& c : cases) {
        player.position = c.position;
        player.role = c.role;
        CONTRACT_OFFER offer = draft();
        offer.vesting_stat[1] = VESTING_GAMES_PLAYED;
        ASSERT_EQ(set_offer_option_type(offer, 1, CONTRACT_OPTION_VESTING, &player), OFFER_CHANGED);
        EXPECT_EQ(offer.vesting_stat[1], c.counted) << int(c.position) << "/" << int(c.role);
    }
    CONTRACT_OFFER offer = draft();
    offer.vesting_stat[1] = VESTING_GAMES_PLAYED;
    // The same player, but an option that is not a vesting one: the statistic set before must
    // stay.
    ASSERT_EQ(set_offer_option_type(offer, 1, CONTRACT_OPTION_PLAYER, &player), OFFER_CHANGED);
    EXPECT_EQ(offer.vesting_stat[1], VESTING_GAMES_PLAYED) << "only a vesting option sets what it counts";
}

// Putting the offer to the player: in online play, where nobody answers
// at once, so that only the putting is seen.
class ContractOfferPutting : public StatsTestLeague {
protected:
    void SetUp() override
    {
        // The base class goes first, since the line after it already writes to the database's
        // world.
        StatsTestLeague::SetUp();
        database.world->settings.online_league_mode = 1;
        // The id is the draft's player_id. An offer that names another player is refused as not
        // negotiable.
        player.id = 40;
        player.free_agent = 1;
        // No news of any offer the test puts to him: one draw each.
        static const int32_t no_news[] = {DUVA_RAND_MAX, DUVA_RAND_MAX, DUVA_RAND_MAX};
        // The three draws cover the three offers the next test puts: one submitted, one asked
        // about, one demand met.
        set_random_script(no_news, 3);
    }
    void TearDown() override
    {
        // Ends the script, so that its fixed draws do not carry over into later tests.
        set_random_script(nullptr, 0);
        player.contract_offers.clear();
        StatsTestLeague::TearDown();
    }

    PLAYER player;
};

TEST_F(ContractOfferPutting, AnOfferGoesToThePlayerAsBindingOrAsAnInquiry)
{
    CONTRACT_OFFER offer = draft();
    // Set the wrong way on purpose: submitting must make the offer binding and clear the flag,
    // whatever it held before.
    offer.is_inquiry = 1;
    ASSERT_EQ(submit_contract_offer(player, offer, OFFER_KIND_FREE_AGENT), OFFER_CHANGED);
    EXPECT_EQ(offer.active, 1);
    EXPECT_EQ(offer.is_inquiry, 0);
    EXPECT_EQ(offer.offer_round, 1);

    // A second offer to the same player, put while the first is still active, is taken too.
    CONTRACT_OFFER inquiry = draft();
    ASSERT_EQ(ask_contract_offer_response(player, inquiry, OFFER_KIND_FREE_AGENT), OFFER_CHANGED);
    EXPECT_EQ(inquiry.active, 1);
    EXPECT_EQ(inquiry.is_inquiry, 1);

    CONTRACT_OFFER demand = draft();
    // put_demand_to_player has no kind argument and goes by the offer's own field.
    demand.offer_kind = OFFER_KIND_EXTENSION;
    // The demand is for an extension, so he must be under contract from here on. The two offers
    // above needed him as a free agent.
    player.free_agent = 0;
    ASSERT_EQ(put_demand_to_player(player, demand), OFFER_CHANGED);
    EXPECT_EQ(demand.active, 1);
    EXPECT_EQ(demand.is_inquiry, 0) << "online, nobody answers it at once";
}

TEST_F(ContractOfferPutting, AnOfferThePlayerCannotTakeIsRefusedAndNothingChanges)
{
    // set_up brings about the reason for the refusal, in the offer or in the fixture's player.
    // kind is what the call is given, and expected tells a spent offer, a player who cannot be
    // dealt with and an unknown kind apart.
    struct CASE {
        const char* why;
        std::function<void(CONTRACT_OFFER&)> set_up;
        int32_t kind;
        OFFER_CHANGE expected;
    };
    const CASE cases[] = {
        {"already in front of him", [](CONTRACT_OFFER& o) { o.active = 1; }, OFFER_KIND_FREE_AGENT, OFFER_NOT_A_DRAFT},
        {"withdrawn", [](CONTRACT_OFFER& o) { o.withdrawn = 1; }, OFFER_KIND_FREE_AGENT, OFFER_NOT_A_DRAFT},
        {"another player's", [](CONTRACT_OFFER& o) { o.player_id = 41; }, OFFER_KIND_FREE_AGENT, OFFER_NOT_NEGOTIABLE},
        {"a new contract for a player under contract", [this](CONTRACT_OFFER&) { player.free_agent = 0; },
         OFFER_KIND_FREE_AGENT, OFFER_NOT_NEGOTIABLE},
        {"no such kind", [](CONTRACT_OFFER&) {}, 2, OFFER_VALUE_REFUSED},
    };
    using PUT = std::function<OFFER_CHANGE(CONTRACT_OFFER&, int32_t)>;
    // The three ways to put an offer are given one signature, so every case runs through each of
    // them and must get the same answer.
    const std::pair<const char*, PUT> puts[] = {
        {"submit", [this](CONTRACT_OFFER& o, int32_t kind) { return submit_contract_offer(player, o, kind); }},
        {"ask", [this](CONTRACT_OFFER& o, int32_t kind) { return ask_contract_offer_response(player, o, kind); }},
        {"meet demand",
         [this](CONTRACT_OFFER& o, int32_t kind) {
             // Here the kind travels in the offer itself, so the adapter writes it there first.
             o.offer_kind = uint8_t(kind);
             return put_demand_to_player(player, o);
         }},
    };
    for (const auto& [how, put] : puts) {
        for (const CASE& c : cases) {
            // One case takes his free agency away. Without this reset the cases after it, and the
            // next way of putting, would start with a player under contract.
            player.free_agent = 1;
            CONTRACT_OFFER offer = draft();
            c.set_up(offer);
            // Set before the state is taken. The adapter for demands writes the same value again,
            // and this way that write does not show up as a change.
            offer.offer_kind = uint8_t(c.kind);
            const BYTES before = state_of(offer);
            EXPECT_EQ(put(offer, c.kind), c.expected) << how << ": " << c.why;
            EXPECT_EQ(state_of(offer), before) << how << ": " << c.why;
        }
    }
}

}  // namespace
