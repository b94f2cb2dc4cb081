// The team's money sums: the payroll and its offseason projection, the
// offers, the staff payroll, the budget room, next season's budget and the
// room for one more contract.

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/contracts/contract_offer.h"
#include "model/database/database_files.h"
#include "model/staff/coach.h"
#include "model/team/team_money.h"
#include "model/team/team_test_world.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

constexpr int32_t MINIMUM = 500000;

class TeamPayroll : public TeamTestWorld {
protected:
    void SetUp() override
    {
        TeamTestWorld::SetUp();
        league->rules_minimum_salary = MINIMUM;
        league->rules_fa_minimum_years = 6;
        league->rules_salary_arbitration_minimum_years = 3;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->advanced_draftee_signing = 0;
        league->average_development_budget = 0;
        database->world->settings.complete_coaching = 0;
        database->world->settings.complete_scouting = 0;
        team = add_team();
    }

    // A major leaguer on the roster list with the yearly salaries.
    PLAYER* signed_player(std::initializer_list<int32_t> salaries, int32_t current_year = 0)
    {
        PLAYER* p = add_player();
        p->contract.is_major = 1;
        p->contract.years = uint8_t(salaries.size());
        p->contract.current_year = uint8_t(current_year);
        int32_t i = 0;
        for (int32_t s : salaries)
            p->contract.salary[i++] = s;
        p->mlb_service_years = 10;
        put(team, ROSTER_ALL, p->id);
        return p;
    }

    CONTRACT_OFFER* offer_to(PLAYER* p, const TEAM* from, int32_t salary, int32_t bonus)
    {
        p->free_agent = 1;
        auto* offer = new CONTRACT_OFFER;
        offer->player_id = p->id;
        offer->contract_team_id = from->team_id;
        offer->active = 1;
        offer->years = 1;
        offer->salary[0] = salary;
        offer->signing_bonus = bonus;
        DATABASE::add_contract_offer(offer);
        return offer;
    }

    COACH* add_coach(int32_t salary)
    {
        auto* coach = new COACH;
        database->coaches.add(coach);
        coach->id = database->coaches.count;
        coach->contract_salary = salary;
        return coach;
    }

    TEAM* team = nullptr;
};

// In the offseason before the renewals the payroll is next season's: a
// veteran in his last year is expected to leave, a multi-year contract
// counts its next salary. Once the renewals ran it is this season's again.
TEST_F(TeamPayroll, OffseasonProjectionBeforeTheRenewals)
{
    signed_player({2000000});                       // last year, free to leave
    signed_player({1000000, 1500000});              // next year 1.5 million
    PLAYER* extended = signed_player({800000});
    extended->contract_extension.years = 2;
    extended->contract_extension.salary[0] = 900000;
    league->league_state = LEAGUE_STATE_OFFSEASON;

    league->contracts_renewed = 0;
    EXPECT_EQ(team->compute_player_payroll(), 1500000 + 900000);
    league->contracts_renewed = 1;
    EXPECT_EQ(team->compute_player_payroll(), 2000000 + 1000000 + 800000);
}

// Without free agency in the league the projection asks the player what he
// would want for a year.
TEST_F(TeamPayroll, OffseasonProjectionWithoutFreeAgencyAsksTheDemand)
{
    PLAYER* veteran = signed_player({2000000});
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->rules_fa_minimum_years = 0;
    int32_t salary = 0;
    int32_t years = 0;
    veteran->compute_contract_demand(league->league_id, false, &salary, &years);
    EXPECT_EQ(team->compute_player_payroll(), salary);
}

// A minimum-salary major leaguer in the minors is paid 16.5 % only when
// the discount is asked for; on the active roster or the 60-day list he
// counts fully. A minor leaguer on the active roster costs the minimum from
// the regular season on.
TEST_F(TeamPayroll, MinorLeagueDiscountOfMinimumSalaries)
{
    signed_player({MINIMUM});  // in the minors
    PLAYER* active = signed_player({MINIMUM});
    put(team, ROSTER_ACTIVE, active->id);
    PLAYER* injured = signed_player({MINIMUM});
    put(team, ROSTER_DL60, injured->id);
    const int32_t share = round_to_int(0.165 * MINIMUM);
    EXPECT_EQ(team->compute_player_payroll(false, true), share + 2 * MINIMUM);
    EXPECT_EQ(team->compute_player_payroll(false, false), 3 * MINIMUM);

    PLAYER* minor_contract = add_player();
    minor_contract->contract.is_major = 0;
    put(team, ROSTER_ALL, minor_contract->id);
    put(team, ROSTER_ACTIVE, minor_contract->id);
    EXPECT_EQ(team->compute_player_payroll(), 4 * MINIMUM);
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    EXPECT_EQ(team->compute_player_payroll(), 3 * MINIMUM);
}

// The discount reads the organisation's top club's active and 60-day lists
// as they stand at each sum: an affiliate's active player at the minimum is
// in the minors for it, and a move between two sums is seen by the second.
TEST_F(TeamPayroll, TheMinorLeagueDiscountReadsTheClubsListsAsTheyStandAtEachSum)
{
    TEAM* affiliate = add_team();
    affiliate->parent_team_id = team->team_id;
    team->affiliates[0] = affiliate->team_id;
    const int32_t share = round_to_int(0.165 * MINIMUM);
    // A full active list of 26 at the minimum, and one more in the minors.
    for (int i = 0; i < 26; ++i)
        put(team, ROSTER_ACTIVE, signed_player({MINIMUM})->id);
    PLAYER* moving = signed_player({MINIMUM});
    PLAYER* down = add_player();
    down->contract.is_major = 1;
    down->contract.years = 1;
    down->contract.salary[0] = MINIMUM;
    put(affiliate, ROSTER_ALL, down->id);
    put(affiliate, ROSTER_ACTIVE, down->id);
    const int32_t base = 26 * MINIMUM + share;  // the actives and the affiliate's
    EXPECT_EQ(team->compute_player_payroll(false, true), base + share);
    put(team, ROSTER_ACTIVE, moving->id);
    EXPECT_EQ(team->compute_player_payroll(false, true), base + MINIMUM);
    for (int32_t& id : team->rosters.edit(ROSTER_ACTIVE))
        if (id == moving->id)
            id = 0;
    put(team, ROSTER_DL60, moving->id);
    EXPECT_EQ(team->compute_player_payroll(false, true), base + MINIMUM);
    for (int32_t& id : team->rosters.edit(ROSTER_DL60))
        if (id == moving->id)
            id = 0;
    EXPECT_EQ(team->compute_player_payroll(false, true), base + share);
}

// In season a minor-league deal earns the minimum only on the club's active
// list: two such players whose ids share their last ten bits are each paid
// by whether the list names him, not the other.
TEST_F(TeamPayroll, AMinorLeagueDealIsPaidOnlyWhenTheActiveListNamesHim)
{
    auto minor_deal = [&] {
        PLAYER* p = add_player();
        p->contract.is_major = 0;
        p->contract.years = 1;
        put(team, ROSTER_ALL, p->id);
        return p;
    };
    PLAYER* first = minor_deal();
    while (database->players.count < first->id + 1023)
        add_player();
    PLAYER* second = minor_deal();
    ASSERT_EQ(second->id, first->id + 1024);
    struct CASE {
        bool first_active;
        bool second_active;
    };
    for (const CASE& c : {CASE{false, false}, CASE{true, false}, CASE{false, true}, CASE{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.first_active << c.second_active);
        for (int32_t& id : team->rosters.edit(ROSTER_ACTIVE))
            id = 0;
        if (c.first_active)
            put(team, ROSTER_ACTIVE, first->id);
        if (c.second_active)
            put(team, ROSTER_ACTIVE, second->id);
        EXPECT_EQ(team->compute_player_payroll(), (int32_t(c.first_active) + int32_t(c.second_active)) * MINIMUM);
    }
}

// The walk passes over empty slots a block at a time: players wherever they
// stand in the list, to its last slot, are paid, an affiliate's as well.
TEST_F(TeamPayroll, EveryFilledSlotOfTheRosterListsIsPaid)
{
    TEAM* affiliate = add_team();
    affiliate->parent_team_id = team->team_id;
    team->affiliates[1] = affiliate->team_id;
    int64_t expected = 0;
    int32_t salary = 1000000;
    for (const auto& [club, slot] : {std::pair{team, 0}, {team, 7}, {team, 8}, {team, 199}, {affiliate, 100}}) {
        PLAYER* p = signed_player({salary});
        for (int32_t& id : team->rosters.edit(ROSTER_ALL))
            if (id == p->id)
                id = 0;
        club->rosters.set(ROSTER_ALL, slot, p->id);
        expected += salary;
        salary += 100000;
    }
    EXPECT_EQ(team->compute_player_payroll(false), expected);
}

// Lists filled in all 200 slots, the team's and an affiliate's, are paid
// in full, this season's and next season's sums alike: the walk finds
// every player of a list before it sums them.
TEST_F(TeamPayroll, RosterListsFilledInEverySlotArePaidInFull)
{
    TEAM* affiliate = add_team();
    affiliate->parent_team_id = team->team_id;
    team->affiliates[0] = affiliate->team_id;
    int64_t this_season = 0;
    int64_t next_season = 0;
    int32_t salary = MINIMUM;
    for (TEAM* club : {team, affiliate})
        for (int32_t& slot : club->rosters.edit(ROSTER_ALL)) {
            PLAYER* p = signed_player({salary, salary + 1});
            for (int32_t& id : team->rosters.edit(ROSTER_ALL))
                if (id == p->id)
                    id = 0;
            slot = p->id;
            this_season += salary;
            next_season += salary + 1;
            salary += 1000;
        }
    EXPECT_EQ(team->compute_player_payroll(false), this_season);
    EXPECT_EQ(team->compute_next_year_payroll(false), next_season);
    EXPECT_EQ(team->compute_average_salary(), round_to_int(double(this_season) / 400.0));
}

// A slot that names no living player (an id past the database's list, a
// negative one, a deleted player, a hole in the list) is paid nothing,
// asked afresh or under a hold; the players around it are paid.
TEST_F(TeamPayroll, SlotsThatNameNoLivingPlayerArePaidNothing)
{
    signed_player({1000000});
    PLAYER* deleted = signed_player({2000000});
    deleted->deleted = 1;
    PLAYER* hole = signed_player({3000000});
    const int32_t hole_id = hole->id;
    database->players.data[hole_id - 1] = nullptr;
    signed_player({400000});
    team->rosters.set(ROSTER_ALL, 150, database->players.count + 1);
    team->rosters.set(ROSTER_ALL, 151, -3);
    EXPECT_EQ(team->compute_player_payroll(false), 1400000);
    {
        PAYROLL_HOLD hold(*team);
        EXPECT_EQ(team->compute_player_payroll(false), 1400000);
        EXPECT_EQ(team->compute_player_payroll(false), 1400000);
    }
    EXPECT_EQ(team->compute_average_salary(), 700000);
    database->players.data[hole_id - 1] = hole;  // the database frees it
}

// International bonuses of 3.3 million against a 3-million cap count 3.6
// million among the offered bonuses; the pending sum is untaxed.
TEST_F(TeamPayroll, InternationalBonusTaxAboveTheCap)
{
    league->intl_amateur_signing_cap = 3000000;
    for (int32_t bonus : {2000000, 1300000}) {
        PLAYER* amateur = add_player();
        amateur->international_free_agent = 1;
        offer_to(amateur, team, 0, bonus)->is_major = 0;
    }
    EXPECT_EQ(team->compute_offered_bonuses(), 3600000);
    EXPECT_EQ(team->compute_pending_international_bonuses(), 3300000);
}

// An offer without terms (a minor league offer with no bonus) binds no
// money; neither does an answered one that is not the best.
TEST_F(TeamPayroll, OnlyOpenOffersWithTermsCount)
{
    PLAYER* courted = add_player();
    offer_to(courted, team, 700000, 0);
    offer_to(add_player(), team, 600000, 0)->is_major = 0;  // no terms
    PLAYER* under_contract = add_player();
    offer_to(under_contract, team, 400000, 0);
    under_contract->free_agent = 0;
    offer_to(add_player(), team, 300000, 0)->offer_kind = OFFER_KIND_EXTENSION;
    EXPECT_EQ(team->compute_offered_salaries(), 700000);
    EXPECT_EQ(team->compute_player_payroll(true), 700000);
}

// The club's offers count wherever they lie in the database's list: at each
// place of a run of four slots and of a shorter last run, side by side,
// between other clubs' offers and empty slots. T: an open offer of the
// club, w: a withdrawn one of the club, o: another club's, _: an empty slot.
TEST_F(TeamPayroll, TheClubsOffersCountWhereverTheyLieInTheList)
{
    const TEAM* other = add_team();
    for (const char* layout : {"T", "oT", "_oT", "o_oT", "T___", "oooo_T", "o_o_oT", "oo_ooo_T", "TT", "_TT_o",
                               "ooTToooT", "oo_o_oo_oT", "owTw_T", "ooooooo"}) {
        SCOPED_TRACE(layout);
        PTRARRAY& offers = database->contract_offers;
        offers.remove_all();
        int64_t salaries = 0;
        int64_t bonuses = 0;
        std::vector<int32_t> places;
        for (int32_t i = 0; layout[i] != 0; ++i) {
            if (layout[i] == '_') {
                offers.add(nullptr);
                continue;
            }
            PLAYER* amateur = add_player();
            amateur->free_agent = 1;
            amateur->international_free_agent = 1;
            auto* offer = new CONTRACT_OFFER;
            offer->player_id = amateur->id;
            offer->contract_team_id = layout[i] == 'o' ? other->team_id : team->team_id;
            offer->active = 1;
            offer->withdrawn = layout[i] == 'w' ? 1 : 0;
            offer->years = 1;
            offer->salary[0] = 100000 * (i + 1);
            offer->signing_bonus = 1000 * (i + 1);
            offers.add(offer);
            offer->offer_id = offers.count;
            if (layout[i] != 'o')
                places.push_back(i);
            if (layout[i] == 'T') {
                salaries += offer->salary[0];
                bonuses += offer->signing_bonus;
            }
        }
        // Laid out by hand, past the writers that keep the clubs' places
        // in the list.
        forget_every_club_offer_places();
        EXPECT_EQ(team->compute_offered_salaries(), salaries);
        EXPECT_EQ(team->compute_pending_international_bonuses(), bonuses);
        PAYROLL_HOLD hold(*team);
        const std::vector<int32_t>* held = held_offer_places(*team);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(*held, places);
        EXPECT_EQ(team->compute_offered_salaries(), salaries);
        EXPECT_EQ(team->compute_pending_international_bonuses(), bonuses);
    }
}

// Staff cost nothing unless coaches or scouts are in use; the owner is
// never paid and the affiliates' staff join in.
TEST_F(TeamPayroll, StaffPayrollBySwitches)
{
    team->manager = add_coach(300000)->id;
    team->head_scout = add_coach(100000)->id;
    team->owner = add_coach(9000000)->id;
    TEAM* affiliate = add_team();
    affiliate->parent_team_id = team->team_id;
    affiliate->manager = add_coach(50000)->id;
    team->affiliates[0] = affiliate->team_id;
    team->scouts[0] = 999;  // names nobody

    EXPECT_EQ(team->compute_staff_payroll(), 0);
    database->world->settings.complete_coaching = 1;
    EXPECT_EQ(team->compute_staff_payroll(), 350000);
    database->world->settings.complete_scouting = 1;
    EXPECT_EQ(team->compute_staff_payroll(), 450000);
    database->world->settings.complete_coaching = 0;
    EXPECT_EQ(team->compute_staff_payroll(), 100000);
}

// The staff of every club down the organisation are paid, an affiliate's
// own affiliate in whichever of its slots it stands.
TEST_F(TeamPayroll, StaffDownTheOrganisationArePaidFromEverySlot)
{
    database->world->settings.complete_coaching = 1;
    team->manager = add_coach(300000)->id;
    TEAM* affiliate = add_team();
    affiliate->manager = add_coach(50000)->id;
    team->affiliates[TEAM_AFFILIATE_SLOTS - 1] = affiliate->team_id;
    TEAM* below = add_team();
    below->manager = add_coach(7000)->id;
    for (int32_t slot : {0, 1, 2, TEAM_AFFILIATE_SLOTS / 2, TEAM_AFFILIATE_SLOTS - 2, TEAM_AFFILIATE_SLOTS - 1}) {
        SCOPED_TRACE(slot);
        std::fill(std::begin(affiliate->affiliates), std::end(affiliate->affiliates), 0);
        EXPECT_EQ(team->compute_staff_payroll(), 350000);
        affiliate->affiliates[slot] = below->team_id;
        EXPECT_EQ(team->compute_staff_payroll(), 357000);
    }
}

// The budget room takes off what is still owed for the games left; with
// no games left (or none in the offseason) nothing is taken.
TEST_F(TeamPayroll, FreeBudgetDeductsOnlyTheGamesLeft)
{
    league->rules_schedule_games_per_team = 100;
    signed_player({1000000});
    team->finances.budget = 5000000;
    team->finances.player_expenses = 400000;
    struct CASE {
        int16_t played;
        uint8_t state;
        int32_t room;
        const char* why;
    } cases[] = {
        {40, LEAGUE_STATE_REGULAR_SEASON, 5000000 - 400000 - 600000, "60 of 100 games left"},
        {100, LEAGUE_STATE_REGULAR_SEASON, 4600000, "no games left: no deduction"},
        {120, LEAGUE_STATE_PLAYOFFS, 4600000, "more games than scheduled: no deduction"},
        {0, LEAGUE_STATE_PRESEASON, 5000000 - 400000 - 1000000, "the whole season ahead"},
    };
    for (const CASE& c : cases) {
        team->standing.g = c.played;
        league->league_state = c.state;
        EXPECT_EQ(team->compute_free_budget(), c.room) << c.why;
    }
}

// The owner who decides the budget: with a projected profit a spender
// (fiscal 9) hands back half the unspent room of 1,000 before it is
// halved; an owner of fiscal 4 keeps all of it. Budget 4,000, player
// expenses 3,000: the room is 1,000, the season ends 400 up.
TEST_F(TeamPayroll, NextBudgetByTheOwnersFiscalPersonality)
{
    team->finances.budget = 4000;
    team->finances.player_expenses = 3000;
    team->finances_last_season.gate_revenue = 3400;
    team->finances_last_season.media_revenue = 10000;
    ASSERT_EQ(team->compute_free_budget(), 1000);
    ASSERT_EQ(team->project_season_end_balance(), 400);
    COACH* owner = add_coach(0);
    team->owner = owner->id;
    struct CASE {
        int16_t fiscal;
        int32_t target;
    } cases[] = {
        {9, 4000 + (400 - 1000 / 2 / 2) / 2},  // 4,075
        {4, 4000 + (400 - 1000 / 2) / 2},      // 3,950
    };
    for (const CASE& c : cases) {
        owner->owner_value_1 = c.fiscal;
        EXPECT_EQ(team->project_next_budget(), round_up_money_amount(c.target, true)) << c.fiscal;
    }
    // A budget set by hand is the answer.
    team->projected_budget_override = 123456;
    EXPECT_EQ(team->project_next_budget(), 123456);
}

// The room for one more contract is never negative and never more than
// the cap leaves.
TEST_F(TeamPayroll, RoomForAContractStaysWithinBudgetAndCap)
{
    league->rules_schedule_games_per_team = 100;
    signed_player({3000000});
    team->finances.budget = 20000000;
    EXPECT_EQ(team->compute_room_for_contract(false), 20000000 - 3000000);
    league->rules_salary_cap = 5000000;
    EXPECT_EQ(team->compute_room_for_contract(false), 2000000) << "the cap room, below the budget's";
    league->rules_salary_cap = 2000000;
    EXPECT_EQ(team->compute_room_for_contract(false), 0) << "over the cap";
    league->rules_salary_cap = 0;
    team->finances.budget = 1000000;
    EXPECT_EQ(team->compute_room_for_contract(false), 0) << "over the budget";
    team->finances.cash = 50000000;
    EXPECT_EQ(team->compute_room_for_contract(false), 1000000 - 3000000 + 50000000) << "cash pays";
    // Next season: nothing is committed, the expected budget is far above
    // a cap of 500,000.
    league->rules_salary_cap = 500000;
    EXPECT_EQ(team->compute_room_for_contract(true), 500000);
}

// Next season's commitments: the next salaries, the extensions that take
// over, and with count_expiring the contracts ending now at their salary.
TEST_F(TeamPayroll, NextYearPayrollCommitments)
{
    signed_player({1000000, 1200000});
    PLAYER* extended = signed_player({700000});
    extended->contract_extension.years = 3;
    extended->contract_extension.salary[0] = 900000;
    signed_player({2000000});  // ends now, free to leave
    EXPECT_EQ(team->compute_next_year_payroll(false), 1200000 + 900000);
    EXPECT_EQ(team->compute_next_year_payroll(true), 1200000 + 900000 + 2000000);
}

// No sum disturbs a caller walking the team's working list.
TEST_F(TeamPayroll, SumsLeaveTheWorkingListAlone)
{
    PLAYER* a = signed_player({1000000, 1000000});
    PLAYER* b = signed_player({2000000});
    TEAM* affiliate = add_team();
    team->affiliates[0] = affiliate->team_id;
    put(affiliate, ROSTER_ALL, add_player()->id);
    team->player_list.remove_all();
    team->player_list.add(b);
    PTRARRAY only_a;
    only_a.add(a);

    EXPECT_EQ(team->compute_player_payroll(true, true, &only_a), 1000000);
    team->compute_next_year_payroll(true);
    team->compute_average_salary();
    team->compute_free_budget(&only_a, true);
    team->project_next_budget();
    team->compute_room_for_contract(true, a);
    ASSERT_EQ(team->player_list.count, 1);
    EXPECT_EQ(team->player_list.get(0), b);
    EXPECT_EQ(team->compute_average_salary(), 1500000);
}

// The money questions a club asks while it makes its offers.
struct MONEY_ANSWERS {
    int32_t payroll = 0;
    int32_t discounted = 0;
    int32_t free_budget = 0;
    int32_t next_year = 0;
    int32_t next_year_expiring = 0;
    int32_t staff = 0;
    int32_t offered = 0;

    static MONEY_ANSWERS of(const TEAM& team)
    {
        return {team.compute_player_payroll(true),       team.compute_player_payroll(false, true),
                team.compute_free_budget(nullptr, true), team.compute_next_year_payroll(false),
                team.compute_next_year_payroll(true),    team.compute_staff_payroll(),
                team.compute_offered_salaries()};
    }
    bool operator==(const MONEY_ANSWERS&) const = default;
};

class TeamPayrollHold : public TeamPayroll {
protected:
    void SetUp() override
    {
        TeamPayroll::SetUp();
        league->rules_schedule_games_per_team = 162;
        database->world->settings.complete_coaching = 1;
        team->finances.budget = 90000000;
        team->manager = add_coach(300000)->id;
        veteran = signed_player({2000000, 2500000});
        signed_player({MINIMUM});
        courted = add_player();
        open_offer = offer_to(courted, team, 700000, 0);
        open_offer->is_major = 1;
        open_offer->years = 2;
        open_offer->salary[1] = 800000;
        // Another club's withdrawn offer: its place is free for a new one.
        withdrawn = offer_to(add_player(), add_team(), 400000, 0);
        withdrawn->withdrawn = 1;
    }

public:
    // The cases of a table change the world through these.
    using TeamPayroll::offer_to;
    using TeamPayroll::signed_player;
    using TeamPayroll::team;
    using TeamTestWorld::add_player;
    using TeamTestWorld::add_team;
    using TeamTestWorld::database;

    PLAYER* veteran = nullptr;
    PLAYER* courted = nullptr;
    CONTRACT_OFFER* open_offer = nullptr;
    CONTRACT_OFFER* withdrawn = nullptr;
};

void forget(PAYROLL_HOLD& hold)
{
    hold.forget();
}

void tell_nothing(PAYROLL_HOLD&) {}

// Whatever changes while a club's money is held, once the hold is told of
// it (the offers themselves are always read afresh) every answer is the
// one a fresh walk gives after the hold.
TEST_F(TeamPayrollHold, EveryChangeItIsToldOfGivesTheFreshAnswers)
{
    struct CASE {
        const char* change;
        void (*make)(TeamPayrollHold&);
        void (*tell)(PAYROLL_HOLD&);
        bool moves = true;  // another club's offer is none of the club's business
    };
    const CASE cases[] = {
        {"a raise", [](TeamPayrollHold& t) { t.veteran->contract.salary[0] = 3000000; }, forget},
        {"next year's salary", [](TeamPayrollHold& t) { t.veteran->contract.salary[1] = 100000; }, forget},
        {"a new player", [](TeamPayrollHold& t) { t.signed_player({1100000, 1200000}); }, forget},
        {"a dearer manager",
         [](TeamPayrollHold& t) { t.database->get_coach(t.team->manager)->contract_salary = 900000; }, forget},
        {"an offer's terms", [](TeamPayrollHold& t) { t.open_offer->salary[0] = 1700000; }, tell_nothing},
        {"an offer answered", [](TeamPayrollHold& t) { t.open_offer->answered = 1; }, tell_nothing},
        {"the courted player signs elsewhere", [](TeamPayrollHold& t) { t.courted->free_agent = 0; }, tell_nothing},
        {"a new offer at the end of the list",
         [](TeamPayrollHold& t) {
             t.withdrawn->withdrawn = 0;  // no free place left
             const int32_t length = t.database->contract_offers.count;
             t.offer_to(t.add_player(), t.team, 650000, 0)->is_major = 1;
             EXPECT_EQ(t.database->contract_offers.count, length + 1);
         },
         tell_nothing},
        {"a new offer in a withdrawn one's place",
         [](TeamPayrollHold& t) {
             // The list keeps its length: the club's offers' mark finds the
             // new one.
             const int32_t place = t.withdrawn->offer_id;
             const int32_t length = t.database->contract_offers.count;
             CONTRACT_OFFER* added = t.offer_to(t.add_player(), t.team, 650000, 0);
             added->is_major = 1;
             EXPECT_EQ(added->offer_id, place);
             EXPECT_EQ(t.database->contract_offers.count, length);
         },
         tell_nothing},
        {"another club's new offer",
         [](TeamPayrollHold& t) { t.offer_to(t.add_player(), t.add_team(), 650000, 0)->is_major = 1; }, tell_nothing,
         false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.change);
        SetUp();
        const MONEY_ANSWERS before = MONEY_ANSWERS::of(*team);
        MONEY_ANSWERS held;
        {
            PAYROLL_HOLD hold(*team);
            EXPECT_EQ(MONEY_ANSWERS::of(*team), before);
            c.make(*this);
            c.tell(hold);
            held = MONEY_ANSWERS::of(*team);
        }
        const MONEY_ANSWERS fresh = MONEY_ANSWERS::of(*team);
        EXPECT_EQ(held, fresh);
        EXPECT_EQ(fresh == before, !c.moves);
    }
}

// What the hold keeps it keeps until told, for its club alone; a free
// agent among the club's players keeps his walk from being kept, and a
// second hold opened meanwhile keeps nothing.
TEST_F(TeamPayrollHold, KeepsTheOrganisationsSumsOnlyWhereNothingCanMoveThem)
{
    TEAM* other = add_team();
    PLAYER* others = add_player();
    others->contract.is_major = 1;
    others->contract.years = 1;
    others->contract.salary[0] = 1000000;
    put(other, ROSTER_ALL, others->id);
    {
        PAYROLL_HOLD hold(*team);
        EXPECT_FALSE(payroll_sums_held(*team, false));
        const int32_t payroll = team->compute_player_payroll(false);
        const int32_t staff = team->compute_staff_payroll();
        // Both kept: the money questions of this moment walk nothing, but
        // next season's commitments have not been asked yet.
        EXPECT_TRUE(payroll_sums_held(*team, false));
        EXPECT_FALSE(payroll_sums_held(*team, true));
        team->compute_next_year_payroll(false);
        EXPECT_TRUE(payroll_sums_held(*team, true));
        veteran->contract.salary[0] = 3000000;
        database->get_coach(team->manager)->contract_salary = 900000;
        others->contract.salary[0] = 1500000;
        EXPECT_EQ(team->compute_player_payroll(false), payroll);
        EXPECT_EQ(team->compute_staff_payroll(), staff);
        EXPECT_EQ(other->compute_player_payroll(false), 1500000);
        {
            PAYROLL_HOLD second(*other);
            EXPECT_EQ(other->compute_player_payroll(false), 1500000);
            others->contract.salary[0] = 1600000;
            EXPECT_EQ(other->compute_player_payroll(false), 1600000);
        }
        EXPECT_EQ(team->compute_player_payroll(false), payroll);
    }
    EXPECT_EQ(team->compute_player_payroll(false), 3000000 + MINIMUM);

    PLAYER* loose = signed_player({600000});
    loose->free_agent = 1;
    PAYROLL_HOLD hold(*team);
    EXPECT_EQ(team->compute_player_payroll(false), 3000000 + MINIMUM + 600000);
    loose->contract.salary[0] = 650000;
    EXPECT_EQ(team->compute_player_payroll(false), 3000000 + MINIMUM + 650000);
    team->compute_staff_payroll();
    EXPECT_FALSE(payroll_sums_held(*team, false));
}

// Each player of the organisation is paid as the lists name him, the plain
// and the discounted sums alike, asked afresh, under a hold or at one
// moment with the offers; a free agent among them (whatever his flag's
// byte) keeps the hold from keeping the sum.
TEST_F(TeamPayrollHold, EachPlayerIsPaidAsTheListsNameHimWhateverAsksIt)
{
    struct CASE {
        const char* what;
        void (*make)(TeamPayrollHold&);
        int32_t plain;       // what he adds to the payroll
        int32_t discounted;  // the same with the minor-league discount
        bool kept = true;
    };
    const CASE cases[] = {
        {"a player on two lists",
         [](TeamPayrollHold& t) {
             TEAM* affiliate = t.add_team();
             affiliate->parent_team_id = t.team->team_id;
             t.team->affiliates[0] = affiliate->team_id;
             put(affiliate, ROSTER_ALL, t.signed_player({1000000})->id);
         },
         2000000, 2000000},
        {"an extension from next year",
         [](TeamPayrollHold& t) {
             PLAYER* p = t.signed_player({900000});
             p->contract_extension.years = 3;
             p->contract_extension.salary[0] = 1500000;
         },
         900000, 900000},
        {"a contract of no years", [](TeamPayrollHold& t) { t.signed_player({800000})->contract.years = 0; }, 0, 0},
        {"a minimum salary in the minors", [](TeamPayrollHold& t) { t.signed_player({MINIMUM}); }, MINIMUM,
         round_to_int(0.165 * MINIMUM)},
        {"a minimum salary on the 60-day list",
         [](TeamPayrollHold& t) { put(t.team, ROSTER_DL60, t.signed_player({MINIMUM})->id); }, MINIMUM, MINIMUM},
        {"a minor-league deal on the active list",
         [](TeamPayrollHold& t) {
             PLAYER* p = t.signed_player({0});
             p->contract.is_major = 0;
             put(t.team, ROSTER_ACTIVE, p->id);
         },
         MINIMUM, MINIMUM},
        {"a minor-league deal on the 60-day list",
         [](TeamPayrollHold& t) {
             PLAYER* p = t.signed_player({0});
             p->contract.is_major = 0;
             put(t.team, ROSTER_DL60, p->id);
         },
         0, 0},
        {"a minor-league deal on the active list, a minimum salary on the 60-day list",
         [](TeamPayrollHold& t) {
             PLAYER* p = t.signed_player({0});
             p->contract.is_major = 0;
             put(t.team, ROSTER_ACTIVE, p->id);
             put(t.team, ROSTER_DL60, t.signed_player({MINIMUM})->id);
         },
         2 * MINIMUM, 2 * MINIMUM},
        {"a free agent", [](TeamPayrollHold& t) { t.signed_player({600000})->free_agent = 2; }, 600000, 600000, false},
        {"another club's offer to the courted player",
         [](TeamPayrollHold& t) { t.offer_to(t.courted, t.add_team(), 900000, 0)->is_major = 1; }, 0, 0},
    };
    const int32_t base = 2000000 + MINIMUM;
    const int32_t base_discounted = 2000000 + round_to_int(0.165 * MINIMUM);
    const int32_t offered = 700000;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.make(*this);
        EXPECT_EQ(team->compute_player_payroll(false), base + c.plain);
        EXPECT_EQ(team->compute_player_payroll(false, true), base_discounted + c.discounted);
        EXPECT_EQ(PAYROLL_MOMENT(*team).player_payroll(), base + c.plain + offered);
        PAYROLL_HOLD hold(*team);
        for (int32_t asked = 0; asked < 2; ++asked) {
            EXPECT_EQ(team->compute_player_payroll(false), base + c.plain);
            EXPECT_EQ(team->compute_player_payroll(false, true), base_discounted + c.discounted);
            EXPECT_EQ(PAYROLL_MOMENT(*team).player_payroll(), base + c.plain + offered);
        }
        team->compute_staff_payroll();
        EXPECT_EQ(payroll_sums_held(*team, false), c.kept);
    }
}

// In the offseason before the renewals an arbitration case is projected
// at his renewal, which in a reserve-clause league draws: the hold walks
// again every time, so the draws stay those of a game without it.
TEST_F(TeamPayrollHold, AWalkThatDrawsIsWalkedEveryTime)
{
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->contracts_renewed = 0;
    league->reserve_clause_era = 1;
    league->guaranteed_contracts = 2;
    league->multi_year_contracts = 2;
    league->season_year = 2020;
    PLAYER* arbitration = signed_player({900000});
    arbitration->mlb_service_years = 4;
    const uint64_t start = duva_draw_count();
    team->compute_player_payroll(false);
    const uint64_t per_walk = duva_draw_count() - start;
    ASSERT_GT(per_walk, 0u);
    PAYROLL_HOLD hold(*team);
    const uint64_t held_start = duva_draw_count();
    team->compute_player_payroll(false);
    team->compute_player_payroll(false);
    EXPECT_EQ(duva_draw_count() - held_start, 2 * per_walk);
}

// The sums of one moment answer as the fresh questions, in either order,
// whatever the world they are made in; a walk that draws is walked (and
// draws) again for the second question, as a fresh one would.
TEST_F(TeamPayrollHold, TheSumsOfOneMomentAnswerAsFreshQuestionsAndDrawAsTheyWould)
{
    const char* worlds[] = {"the season", "the offseason projection", "a projection that draws", "a hold"};
    for (const std::string world : worlds) {
        SCOPED_TRACE(world);
        SetUp();
        if (world != "the season") {
            league->league_state = LEAGUE_STATE_OFFSEASON;
            league->contracts_renewed = 0;
        }
        if (world == "a projection that draws") {
            league->reserve_clause_era = 1;
            league->guaranteed_contracts = 2;
            league->multi_year_contracts = 2;
            league->season_year = 2020;
            signed_player({900000})->mlb_service_years = 4;
        }
        std::optional<PAYROLL_HOLD> hold;
        if (world == "a hold")
            hold.emplace(*team);
        for (const bool payroll_first : {true, false}) {
            const uint64_t fresh_start = duva_draw_count();
            const int32_t payroll = team->compute_player_payroll(true);
            const int32_t budget = team->compute_free_budget(nullptr, true);
            const uint64_t fresh_draws = duva_draw_count() - fresh_start;
            if (world == "a projection that draws") {
                ASSERT_GT(fresh_draws, 0u);
            }
            const uint64_t start = duva_draw_count();
            PAYROLL_MOMENT moment(*team);
            if (payroll_first) {
                EXPECT_EQ(moment.player_payroll(), payroll);
                EXPECT_EQ(moment.free_budget(), budget);
            } else {
                EXPECT_EQ(moment.free_budget(), budget);
                EXPECT_EQ(moment.player_payroll(), payroll);
            }
            EXPECT_EQ(duva_draw_count() - start, fresh_draws);
        }
    }
}


// An organisation whose sums are kept between questions: a veteran, a
// player at the minimum in the minors and one on the 60-day list, a
// minor-league deal on the active list, and an affiliate's player.
// What a club's offers bind of its money.
struct OFFER_ANSWERS {
    int32_t salaries = 0;
    int32_t bonuses = 0;
    int32_t international = 0;
    int32_t next_year = 0;

    static OFFER_ANSWERS of(const TEAM& team)
    {
        return {team.compute_offered_salaries(), team.compute_offered_bonuses(),
                team.compute_pending_international_bonuses(), team.compute_next_year_payroll(false)};
    }
    bool operator==(const OFFER_ANSWERS&) const = default;
};

class TeamPayrollOfferPlaces : public TeamPayroll {
protected:
    void SetUp() override
    {
        TeamPayroll::SetUp();
        rival = add_team();
        courted = add_player();
        own = offer_to(courted, team, 700000, 0);
        own->is_major = 1;
        own->years = 2;
        own->salary[1] = 800000;
        amateur = add_player();
        amateur->international_free_agent = 1;
        offer_to(amateur, team, 0, 250000)->is_major = 0;
        target = add_player();
        rivals = offer_to(target, rival, 900000, 50000);
        rivals->is_major = 1;
        // The club's draft, never put to the player: it binds nothing
        // until it goes live.
        drafted = add_player();
        draft = offer_to(drafted, team, 600000, 0);
        draft->is_major = 1;
        draft->active = 0;
        // Another club's withdrawn offer: its place is free for a new one.
        withdrawn = offer_to(add_player(), rival, 400000, 0);
        withdrawn->withdrawn = 1;
    }

public:
    using TeamPayroll::offer_to;
    using TeamPayroll::team;
    using TeamTestWorld::add_player;
    using TeamTestWorld::add_team;
    using TeamTestWorld::database;

    TEAM* rival = nullptr;
    PLAYER* courted = nullptr;
    PLAYER* amateur = nullptr;
    PLAYER* target = nullptr;  // courted by the rival
    PLAYER* drafted = nullptr;  // the draft's
    CONTRACT_OFFER* own = nullptr;
    CONTRACT_OFFER* withdrawn = nullptr;
    CONTRACT_OFFER* rivals = nullptr;
    CONTRACT_OFFER* draft = nullptr;
};

// Where the club's offers stand, as a money hold sees them.
std::vector<int32_t> held_places(const TEAM& team)
{
    PAYROLL_HOLD hold(team);
    const std::vector<int32_t>* places = held_offer_places(team);
    return places ? *places : std::vector<int32_t>();
}

// Each change of which offers of the list are the club's, through each of
// their writers, moves the kept places with it, and a change to what the
// offers say is read afresh: every answer is the one a walk of the whole
// list gives. Only the list cleared (or loaded, or remapped) has the places
// found again.
TEST_F(TeamPayrollOfferPlaces, EveryAnswerIsTheFreshOneWhicheverWriterMovedTheClubsOffers)
{
    struct CASE {
        const char* change;
        void (*make)(TeamPayrollOfferPlaces&);
        bool kept = true;  // the places are served after the change
        bool moves = true;  // the answers change
    };
    const CASE cases[] = {
        {"the club's new offer at the end of the list",
         [](TeamPayrollOfferPlaces& t) {
             t.withdrawn->withdrawn = 0;  // no free place left
             const int32_t length = t.database->contract_offers.count;
             t.offer_to(t.add_player(), t.team, 650000, 0)->is_major = 1;
             EXPECT_EQ(t.database->contract_offers.count, length + 1);
         }},
        {"the club's new offer in a withdrawn one's place",
         [](TeamPayrollOfferPlaces& t) {
             const int32_t place = t.withdrawn->offer_id;
             CONTRACT_OFFER* added = t.offer_to(t.add_player(), t.team, 650000, 0);
             added->is_major = 1;
             EXPECT_EQ(added->offer_id, place);
         }},
        {"another club's new offer in the club's withdrawn one's place",
         [](TeamPayrollOfferPlaces& t) {
             t.own->withdrawn = 1;
             const int32_t place = t.own->offer_id;
             EXPECT_EQ(t.offer_to(t.add_player(), t.rival, 650000, 0)->offer_id, place);
         }},
        {"another club's offer copied over from the club's",
         [](TeamPayrollOfferPlaces& t) {
             t.rivals->copy(*t.own);
             t.rivals->player_id = t.target->id;
         }},
        {"another club's offer prepared for the club",
         [](TeamPayrollOfferPlaces& t) {
             t.rivals->prepare(OFFER_KIND_FREE_AGENT, t.team->team_id, t.target->id, true);
         }},
        {"another club's offer addressed to the club",
         [](TeamPayrollOfferPlaces& t) { readdress_offer(*t.rivals, t.team->team_id); }},
        {"the club's offer addressed to another club",
         [](TeamPayrollOfferPlaces& t) { readdress_offer(*t.own, t.rival->team_id); }},
        {"the club's offer cleared", [](TeamPayrollOfferPlaces& t) { t.own->clear(); }},
        {"the list cleared", [](TeamPayrollOfferPlaces& t) { clear_contract_offers(t.database); }, false},
        {"an offer's terms", [](TeamPayrollOfferPlaces& t) { t.own->salary[0] = 1700000; }},
        {"next year's terms", [](TeamPayrollOfferPlaces& t) { t.own->salary[1] = 100000; }},
        {"an offer answered", [](TeamPayrollOfferPlaces& t) { t.own->answered = 1; }},
        {"an offer withdrawn", [](TeamPayrollOfferPlaces& t) { t.own->withdrawn = 1; }},
        {"the courted player signs elsewhere", [](TeamPayrollOfferPlaces& t) { t.courted->free_agent = 0; }},
        {"the courted player's best offer is another club's",
         [](TeamPayrollOfferPlaces& t) {
             t.own->answered = 1;
             t.courted->best_contract_offer_id = t.rivals->offer_id;
         }},
        {"the amateur no longer international",
         [](TeamPayrollOfferPlaces& t) { t.amateur->international_free_agent = 0; }},
        {"another club's new offer",
         [](TeamPayrollOfferPlaces& t) { t.offer_to(t.add_player(), t.rival, 650000, 0)->is_major = 1; }, true,
         false},
        {"another club's offer addressed to a third club",
         [](TeamPayrollOfferPlaces& t) { readdress_offer(*t.rivals, t.add_team()->team_id); }, true, false},
        // An offer that is not live (a draft, a withdrawn one) is passed
        // over by the questions that read only live ones, and a walk of
        // them drops its place: each writer that makes it live again (or
        // puts a live offer in its slot) has it found.
        {"the club's draft submitted", [](TeamPayrollOfferPlaces& t) { t.drafted->submit_offer(t.draft); }},
        {"the club's draft copied over from a live offer",
         [](TeamPayrollOfferPlaces& t) {
             const CONTRACT_OFFER live = *t.own;
             t.draft->copy(live);
             t.draft->player_id = t.drafted->id;
         }},
        {"the club's draft's terms", [](TeamPayrollOfferPlaces& t) { t.draft->salary[0] = 1900000; }, true, false},
        {"the club's offer withdrawn, its place dropped, and copied over live again",
         [](TeamPayrollOfferPlaces& t) {
             t.own->withdrawn = 1;
             OFFER_ANSWERS::of(*t.team);
             CONTRACT_OFFER live = *t.own;
             live.withdrawn = 0;
             t.own->copy(live);
         },
         true, false},
        {"the club's offer withdrawn, its place dropped, and taken by the club's new offer",
         [](TeamPayrollOfferPlaces& t) {
             t.own->withdrawn = 1;
             OFFER_ANSWERS::of(*t.team);
             const int32_t place = t.own->offer_id;
             CONTRACT_OFFER* added = t.offer_to(t.add_player(), t.team, 650000, 0);
             added->is_major = 1;
             EXPECT_EQ(added->offer_id, place);
         }},
        {"the club's draft, its place dropped, addressed away and back live",
         [](TeamPayrollOfferPlaces& t) {
             OFFER_ANSWERS::of(*t.team);
             readdress_offer(*t.draft, t.rival->team_id);
             t.draft->active = 1;
             readdress_offer(*t.draft, t.team->team_id);
         }},
        {"a copy of the club's offer addressed and copied over",
         [](TeamPayrollOfferPlaces& t) {
             CONTRACT_OFFER copy = *t.own;
             readdress_offer(copy, t.rival->team_id);
             copy.copy(*t.rivals);
             copy.clear();
             copy.prepare(OFFER_KIND_FREE_AGENT, t.add_team()->team_id, t.target->id, true);
         },
         true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.change);
        SetUp();
        const OFFER_ANSWERS before = OFFER_ANSWERS::of(*team);
        ASSERT_TRUE(offer_places_kept(*team));
        c.make(*this);
        EXPECT_EQ(offer_places_kept(*team), c.kept);
        const OFFER_ANSWERS answered = OFFER_ANSWERS::of(*team);
        EXPECT_TRUE(offer_places_kept(*team));
        const std::vector<int32_t> places = held_places(*team);
        forget_every_club_offer_places();
        EXPECT_FALSE(offer_places_kept(*team));
        const OFFER_ANSWERS fresh = OFFER_ANSWERS::of(*team);
        EXPECT_EQ(answered, fresh);
        EXPECT_EQ(places, held_places(*team));
        EXPECT_EQ(fresh == before, !c.moves);
    }
}

// The places are known only by the offers' writers, which tell an offer of
// the list by the place its id names: a list where an id names another
// place (a damaged file) keeps none, and a club out of any world's range
// keeps none either; both are still answered in full.
TEST_F(TeamPayrollOfferPlaces, AListOfMisplacedIdsOrADamagedClubIdKeepsNothing)
{
    const OFFER_ANSWERS whole = OFFER_ANSWERS::of(*team);
    const int32_t id = rivals->offer_id;
    // As a list is loaded: every club's places are found again.
    rivals->offer_id = own->offer_id;
    forget_every_club_offer_places();
    EXPECT_EQ(OFFER_ANSWERS::of(*team), whole);
    EXPECT_FALSE(offer_places_kept(*team));
    EXPECT_EQ(OFFER_ANSWERS::of(*team), whole);
    rivals->offer_id = id;
    EXPECT_EQ(OFFER_ANSWERS::of(*team), whole);
    EXPECT_TRUE(offer_places_kept(*team));

    team->team_id = 1 << 30;
    for (int32_t i = 0; i < database->contract_offers.count; ++i)
        if (auto* offer = static_cast<CONTRACT_OFFER*>(database->contract_offers.get(i)); offer && offer != rivals)
            offer->contract_team_id = team->team_id;
    forget_every_club_offer_places();
    EXPECT_EQ(OFFER_ANSWERS::of(*team), whole);
    EXPECT_FALSE(offer_places_kept(*team));
}

class TeamPayrollKept : public TeamPayroll {
protected:
    void SetUp() override
    {
        TeamPayroll::SetUp();
        affiliate = add_team();
        affiliate->parent_team_id = team->team_id;
        team->affiliates[2] = affiliate->team_id;
        veteran = signed_player({2000000, 2500000});
        in_minors = signed_player({MINIMUM});
        injured = signed_player({MINIMUM});
        put(team, ROSTER_DL60, injured->id);
        deal = add_player();
        deal->contract.is_major = 0;
        put(team, ROSTER_ALL, deal->id);
        put(team, ROSTER_ACTIVE, deal->id);
        down = add_player();
        down->contract.is_major = 1;
        down->contract.years = 1;
        down->contract.salary[0] = 700000;
        put(affiliate, ROSTER_ALL, down->id);
        outsider = add_player();
        outsider->contract.is_major = 1;
        outsider->contract.years = 1;
        outsider->contract.salary[0] = 4000000;
    }

public:
    using TeamPayroll::signed_player;
    using TeamPayroll::team;
    using TeamTestWorld::add_player;
    using TeamTestWorld::add_team;
    using TeamTestWorld::database;
    using TeamTestWorld::league;
    using TeamTestWorld::put;

    static void take_off(TEAM* club, int roster, int32_t id)
    {
        for (int32_t& slot : club->rosters.edit(roster))
            if (slot == id)
                slot = 0;
    }

    TEAM* affiliate = nullptr;
    PLAYER* veteran = nullptr;
    PLAYER* in_minors = nullptr;
    PLAYER* injured = nullptr;
    PLAYER* deal = nullptr;
    PLAYER* down = nullptr;
    PLAYER* outsider = nullptr;  // no club's
};

const int32_t SHARE = round_to_int(0.165 * MINIMUM);
// The organisation's sums as the fixture starts: plain and discounted.
const int32_t PLAIN = 2000000 + 2 * MINIMUM + MINIMUM + 700000;
const int32_t DISCOUNTED = 2000000 + SHARE + MINIMUM + MINIMUM + 700000;

// Each thing the organisation's walk reads, changed after both sums were
// kept, gives the answers the sums of the changed world give; the changed
// world's sums are kept in turn.
TEST_F(TeamPayrollKept, EveryChangeToWhatTheWalkReadsGivesTheFreshAnswers)
{
    struct CASE {
        const char* change;
        void (*make)(TeamPayrollKept&);
        int32_t plain;
        int32_t discounted;
        bool kept = true;  // the changed world's sums are kept
    };
    const CASE cases[] = {
        {"a raise", [](TeamPayrollKept& t) { t.veteran->contract.salary[0] = 3000000; }, PLAIN + 1000000,
         DISCOUNTED + 1000000},
        {"the contract's next year begins", [](TeamPayrollKept& t) { t.veteran->contract.current_year = 1; },
         PLAIN + 500000, DISCOUNTED + 500000},
        {"a contract run out", [](TeamPayrollKept& t) { t.veteran->contract.years = 0; }, PLAIN - 2000000,
         DISCOUNTED - 2000000},
        {"a major contract turned a minor-league deal",
         [](TeamPayrollKept& t) { t.veteran->contract.is_major = 0; }, PLAIN - 2000000, DISCOUNTED - 2000000},
        {"the contract's current year past its last",
         [](TeamPayrollKept& t) { t.veteran->contract.current_year = PLAYER_CONTRACT_MAX_YEARS; }, PLAIN - 2000000,
         DISCOUNTED - 2000000},
        {"a player deleted", [](TeamPayrollKept& t) { t.down->deleted = 1; }, PLAIN - 700000, DISCOUNTED - 700000},
        // Read with the fields the sum needs, these change no sum; the
        // walk is taken again all the same.
        {"the record's own id no longer the slot's",
         [](TeamPayrollKept& t) { t.down->id = t.down->id + 1000; }, PLAIN, DISCOUNTED},
        {"a neighbour of the contract's kind bytes",
         [](TeamPayrollKept& t) { t.veteran->contract.non_guaranteed = 1; }, PLAIN, DISCOUNTED},
        {"a free agent among the players", [](TeamPayrollKept& t) { t.down->free_agent = 1; }, PLAIN, DISCOUNTED,
         false},
        {"a slot names another player",
         [](TeamPayrollKept& t) {
             t.take_off(t.affiliate, ROSTER_ALL, t.down->id);
             t.put(t.affiliate, ROSTER_ALL, t.outsider->id);
         },
         PLAIN + 3300000, DISCOUNTED + 3300000},
        {"a new player on the affiliate's list",
         [](TeamPayrollKept& t) { t.put(t.affiliate, ROSTER_ALL, t.outsider->id); }, PLAIN + 4000000,
         DISCOUNTED + 4000000},
        {"the database gives another record for a listed id",
         [](TeamPayrollKept& t) {
             std::swap(t.database->players.data[t.down->id - 1], t.database->players.data[t.outsider->id - 1]);
         },
         PLAIN + 3300000, DISCOUNTED + 3300000},
        {"an affiliate slot emptied", [](TeamPayrollKept& t) { t.team->affiliates[2] = 0; }, PLAIN - 700000,
         DISCOUNTED - 700000},
        {"the affiliate deleted", [](TeamPayrollKept& t) { t.affiliate->deleted = 1; }, PLAIN - 700000,
         DISCOUNTED - 700000},
        {"the minor-league deal off the active list",
         [](TeamPayrollKept& t) { t.take_off(t.team, ROSTER_ACTIVE, t.deal->id); }, PLAIN - MINIMUM,
         DISCOUNTED - MINIMUM},
        {"a player at the minimum off the 60-day list",
         [](TeamPayrollKept& t) { t.take_off(t.team, ROSTER_DL60, t.injured->id); }, PLAIN,
         DISCOUNTED - MINIMUM + SHARE},
        {"a higher minimum", [](TeamPayrollKept& t) { t.league->rules_minimum_salary = 2000000; },
         PLAIN - MINIMUM + 2000000,
         // the veteran now earns the minimum, in the minors for the discount,
         // and the other two at the old minimum no longer do
         round_to_int(0.165 * 2000000) + 2 * MINIMUM + 2000000 + 700000},
        {"the season not yet under way",
         [](TeamPayrollKept& t) { t.league->league_state = LEAGUE_STATE_SPRING_TRAINING; }, PLAIN - MINIMUM,
         DISCOUNTED - MINIMUM},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.change);
        SetUp();
        ASSERT_EQ(team->compute_player_payroll(false, false), PLAIN);
        ASSERT_EQ(team->compute_player_payroll(false, true), DISCOUNTED);
        ASSERT_TRUE(player_salaries_kept(*team, false));
        ASSERT_TRUE(player_salaries_kept(*team, true));
        c.make(*this);
        EXPECT_FALSE(player_salaries_kept(*team, false));
        EXPECT_FALSE(player_salaries_kept(*team, true));
        EXPECT_EQ(team->compute_player_payroll(false, false), c.plain);
        EXPECT_EQ(team->compute_player_payroll(false, true), c.discounted);
        EXPECT_EQ(player_salaries_kept(*team, false), c.kept);
        EXPECT_EQ(player_salaries_kept(*team, true), c.kept);
        EXPECT_EQ(team->compute_player_payroll(false, false), c.plain);
        EXPECT_EQ(team->compute_player_payroll(false, true), c.discounted);
    }
}

// The walk that keeps the sums pays each listed player once, passes over a
// deleted one and keeps nothing while it meets a free agent; when he is
// signed away the next walk is paid and kept as a fresh one.
TEST_F(TeamPayrollKept, TheWalkThatKeepsPaysAsAFreshWalk)
{
    down->deleted = 1;
    PLAYER* walker = signed_player({1500000});
    walker->free_agent = 1;
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN - 700000 + 1500000);
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, true), DISCOUNTED - 700000 + 1500000);
    EXPECT_FALSE(player_salaries_kept(*team, true));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN - 700000 + 1500000);

    walker->free_agent = 0;
    down->deleted = 0;
    EXPECT_EQ(team->compute_player_payroll(false, true), DISCOUNTED + 1500000);
    EXPECT_TRUE(player_salaries_kept(*team, true));
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN + 1500000);
    EXPECT_TRUE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN + 1500000);
    EXPECT_EQ(team->compute_player_payroll(false, true), DISCOUNTED + 1500000);
}

// Lists the walk does not read, and slots written as they stood, leave the
// kept sums standing, and they answer as a fresh walk does.
TEST_F(TeamPayrollKept, WritesThatLeaveTheWalkedListsAsTheyStoodKeepTheSums)
{
    struct CASE {
        const char* change;
        void (*make)(TeamPayrollKept&);
    };
    const CASE cases[] = {
        {"a listed slot written as it stood",
         [](TeamPayrollKept& t) {
             const auto& slots = t.affiliate->rosters[ROSTER_ALL];
             const int32_t at = int32_t(std::find(std::begin(slots), std::end(slots), t.down->id) - slots);
             t.affiliate->rosters.set(ROSTER_ALL, at, t.down->id);
         }},
        {"the club's 40-man list", [](TeamPayrollKept& t) { t.put(t.team, ROSTER_40_MAN, t.outsider->id); }},
        {"the club's playoff list", [](TeamPayrollKept& t) { t.put(t.team, ROSTER_PLAYOFF, t.outsider->id); }},
        {"the affiliate's active list", [](TeamPayrollKept& t) { t.put(t.affiliate, ROSTER_ACTIVE, t.deal->id); }},
        {"the active list taken off and given back in its slot",
         [](TeamPayrollKept& t) {
             TEAM_ROSTER_TABLE::REWRITE rewrite(t.team->rosters, ROSTER_ACTIVE);
             t.take_off(t.team, ROSTER_ACTIVE, t.deal->id);
             t.put(t.team, ROSTER_ACTIVE, t.deal->id);
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.change);
        SetUp();
        ASSERT_EQ(team->compute_player_payroll(false, false), PLAIN);
        ASSERT_EQ(team->compute_player_payroll(false, true), DISCOUNTED);
        c.make(*this);
        EXPECT_TRUE(player_salaries_kept(*team, false));
        EXPECT_TRUE(player_salaries_kept(*team, true));
        EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN);
        EXPECT_EQ(team->compute_player_payroll(false, true), DISCOUNTED);
    }
}

// A listed id names no record until the table of players grows to it; so
// do ids below 1. The record then made, and a raise of the contract the
// sum found past its years, are paid as a fresh walk pays them.
TEST_F(TeamPayrollKept, IdsBeyondTheTableArePaidOnceTheyNameARecord)
{
    const int32_t next_id = database->players.count + 1;
    put(affiliate, ROSTER_ALL, next_id);
    put(affiliate, ROSTER_ALL, -3);
    veteran->contract.current_year = PLAYER_CONTRACT_MAX_YEARS;
    ASSERT_EQ(team->compute_player_payroll(false, false), PLAIN - 2000000);
    ASSERT_TRUE(player_salaries_kept(*team, false));

    // Beyond the contract's years nothing is read of its salaries.
    veteran->contract.salary[PLAYER_CONTRACT_MAX_YEARS - 1] = 100;
    EXPECT_TRUE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN - 2000000);

    PLAYER* newcomer = add_player();
    ASSERT_EQ(newcomer->id, next_id);
    newcomer->contract.is_major = 1;
    newcomer->contract.years = 1;
    newcomer->contract.salary[0] = 900000;
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN - 2000000 + 900000);
    EXPECT_TRUE(player_salaries_kept(*team, false));
    veteran->contract.current_year = 0;
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN + 900000);
}

// A table of players cut short of a listed record's place names no record
// there: the sum pays him nothing until the table reaches him again.
TEST_F(TeamPayrollKept, ARecordPastTheEndOfAShortenedTableIsPaidNothing)
{
    ASSERT_EQ(team->compute_player_payroll(false, false), PLAIN);
    ASSERT_TRUE(player_salaries_kept(*team, false));
    const int32_t count = database->players.count;
    ASSERT_EQ(down->id, outsider->id - 1);  // the highest listed id
    database->players.count = down->id - 1;
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN - 700000);
    EXPECT_TRUE(player_salaries_kept(*team, false));
    database->players.count = count;
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN);
}

// What the walk does not read leaves the kept sums serving, and the
// organisation's sum is not kept where it is not walked in this season's
// terms: for a list of its players, or in the off-season's projection.
TEST_F(TeamPayrollKept, ServesWhileOnlyWhatItDoesNotReadChanges)
{
    struct CASE {
        const char* change;
        void (*make)(TeamPayrollKept&);
    };
    const CASE cases[] = {
        {"next year's salary", [](TeamPayrollKept& t) { t.veteran->contract.salary[1] = 100000; }},
        {"an extension's terms",
         [](TeamPayrollKept& t) {
             t.veteran->contract_extension.years = 2;
             t.veteran->contract_extension.salary[0] = 5000000;
         }},
        {"a signing bonus", [](TeamPayrollKept& t) { t.veteran->contract.signing_bonus = 900000; }},
        {"an outsider's contract and lists",
         [](TeamPayrollKept& t) {
             t.outsider->contract.salary[0] = 100;
             TEAM* other = t.add_team();
             t.put(other, ROSTER_ALL, t.outsider->id);
             t.put(other, ROSTER_ACTIVE, t.outsider->id);
         }},
        {"the affiliate's active list", [](TeamPayrollKept& t) { t.put(t.affiliate, ROSTER_ACTIVE, t.down->id); }},
        {"an open offer",
         [](TeamPayrollKept& t) {
             auto* offer = new CONTRACT_OFFER;
             offer->player_id = t.outsider->id;
             offer->contract_team_id = t.team->team_id;
             offer->active = 1;
             offer->years = 1;
             offer->salary[0] = 800000;
             t.outsider->free_agent = 1;
             DATABASE::add_contract_offer(offer);
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.change);
        SetUp();
        team->compute_player_payroll(false, false);
        team->compute_player_payroll(false, true);
        c.make(*this);
        EXPECT_TRUE(player_salaries_kept(*team, false));
        EXPECT_TRUE(player_salaries_kept(*team, true));
        EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN);
        EXPECT_EQ(team->compute_player_payroll(false, true), DISCOUNTED);
    }

    SetUp();
    PTRARRAY list;
    list.add(veteran);
    EXPECT_EQ(team->compute_player_payroll(false, false, &list), 2000000);
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, true), DISCOUNTED);
    EXPECT_FALSE(player_salaries_kept(*team, false));  // each discount's own sum
    EXPECT_TRUE(player_salaries_kept(*team, true));
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->contracts_renewed = 0;
    EXPECT_EQ(team->compute_player_payroll(false, false), 2500000);
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_FALSE(player_salaries_kept(*team, true));
    veteran->contract.salary[1] = 2600000;
    EXPECT_EQ(team->compute_player_payroll(false, false), 2600000);
}

// A club whose id lies past any world's range is walked every time and
// claims no table that long.
TEST_F(TeamPayrollKept, AClubWithADamagedIdKeepsNothing)
{
    team->team_id = 1 << 30;
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN);
    EXPECT_EQ(team->compute_player_payroll(false, true), DISCOUNTED);
    EXPECT_FALSE(player_salaries_kept(*team, false));
    EXPECT_EQ(team->compute_player_payroll(false, false), PLAIN);
}

}  // namespace
