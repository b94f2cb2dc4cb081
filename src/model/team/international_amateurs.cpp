// The computer's bids for international amateur free agents and its upkeep
// of the organisation's international complex: who is promoted out of it,
// and how full the computer lets it grow.

#include "model/team/international_amateurs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/codes.h"
#include "model/contracts/contract_offer.h"
#include "model/contracts/ideal_roster.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/season/foreigner_check.h"
#include "model/team/free_agent_pursuit.h"
#include "model/team/market_offers.h"
#include "model/team/roster_list_append.h"
#include "model/team/team.h"
#include "model/team/team_money.h"
#include "model/transactions/team_transactions.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"

namespace {

constexpr int32_t DEFAULT_COMPLEX_LIMIT = 50;
constexpr int32_t AMATEUR_AGE_LIMIT = 20;     // younger than this
constexpr int32_t AMATEUR_INJURY_LIMIT = 30;  // fewer injury days left than this
constexpr int32_t STOCK_CHECK_ABOVE = 20;     // pending players before the stock ratios count
constexpr double STOCKED_TALENT_FACTOR = 1.2;

// Promotion out of the complex.
constexpr int32_t PROMOTION_MIN_AGE = 16;  // older than this
constexpr int32_t PROMOTION_AGE = 20;      // promoted whatever his value
constexpr double PROMOTION_FACTOR_ALONE = 0.5;  // an organisation without affiliates
constexpr double PROMOTION_FACTOR = 0.7;
constexpr int32_t CROWDED_TOP = 3;  // the best of a nearly full complex move up
constexpr double KEPT_SHARE_BY_COMPUTER = 0.8;

// W's addition and the template factor B by money room.
struct TEMPLATE_BAND {
    int64_t above;
    double ceiling;
    double factor;
};
constexpr TEMPLATE_BAND TEMPLATE_BANDS[] = {
    {70'000'000, 1.5, 1.5},  {55'000'000, 1.0, 1.35}, {45'000'000, 0.7, 1.25}, {35'000'000, 0.5, 1.15},
    {25'000'000, 0.3, 1.1},  {15'000'000, 0.2, 1.05}, {-1, 0.0, 1.02},
};
constexpr MONEY_BAND DEMAND_BANDS[] = {
    {70'000'000, 1.2}, {55'000'000, 1.15}, {45'000'000, 1.1}, {35'000'000, 1.07}, {25'000'000, 1.05}, {-1, 1.0},
};

const TEMPLATE_BAND& template_band(int64_t money)
{
    const TEMPLATE_BAND* band = TEMPLATE_BANDS;
    while (band->above >= 0 && money <= band->above)
        ++band;
    return *band;
}

int32_t pending_offer_allowance(uint8_t focus)
{
    if (focus == FOCUS_WIN_NOW)
        return 1;
    return focus == FOCUS_REBUILDING ? 10 : 3;
}

PLAYER* existing_player(int32_t id)
{
    PLAYER* p = id > 0 && current_database ? current_database->get_player(id) : nullptr;
    return p && !p->deleted ? p : nullptr;
}

// Players counted by position 1..10 (index 0 unused).
struct POSITION_COUNTS {
    int32_t at[11] = {};
    void add(int32_t position)
    {
        if (position >= 1 && position <= 10)
            ++at[position];
    }
    // The organisation already holds enough at the position for p players
    // in all.
    bool well_stocked(int32_t position, int32_t p) const
    {
        if (position == 1)
            return at[1] > p / 2;
        if (position == 2)
            return at[2] >= p / 9;
        if (position >= 3 && position <= 6)
            return at[position] >= p / 12;
        if (position >= 7 && position <= 9)
            return at[7] + at[8] + at[9] >= p / 6;
        return false;
    }
};

// The bid for one candidate: from the template when there is one, else from
// his demand. Null when the candidate is passed over; the offer is then left
// as it was.
CONTRACT_OFFER* bid_for(TEAM& team, PLAYER* c, int64_t money, int32_t* bonus)
{
    CONTRACT_OFFER* model = choose_offer_template(team, c, money);
    if (model) {
        *bonus = scaled_signing_bonus(model->signing_bonus, template_band(money).factor);
        const double ceiling = international_bonus_ceiling(team.seed_a, c->seed1, money);
        const int64_t worth = c->calc_international_bonus_demand(false);
        if (!team.may_pay_international_bonus(*bonus, c->id) || *bonus >= std::llround(ceiling * double(worth)))
            return nullptr;
        CONTRACT_OFFER* offer = offer_from_template(c, team.team_id, model);
        offer->is_major = 0;
        offer->signing_bonus = *bonus;
        return offer;
    }
    if (c->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team.team_id))
        return nullptr;
    CONTRACT_OFFER terms;
    demanded_offer_terms(c, team.team_id, &terms);
    terms.signing_bonus = scaled_signing_bonus(terms.signing_bonus, international_demand_factor(money));
    if (!team.owner_approves_offer(&terms) || !team.may_pay_international_bonus(terms.signing_bonus, c->id))
        return nullptr;
    *bonus = terms.signing_bonus;
    CONTRACT_OFFER* offer = c->find_or_create_offer(OFFER_KIND_FREE_AGENT, team.team_id, nullptr);
    offer->copy(terms);
    return offer;
}

// Whether the computer makes the complex moves of the team.
bool computer_runs_complex(const TEAM& team)
{
    if (team.prevent_any_moves && !user_move_override_raised())
        return false;
    if (team.parent_team_id != 0) {
        const TEAM* parent = team.get_parent_team();
        if (parent && !parent->human_team && !parent->ai_may_manage(AI_KIND_MINOR_SIGNINGS))
            return false;
    }
    return !team.human_team || team.ai_may_manage(AI_KIND_MINOR_PROMOTIONS);
}

void complex_members(const TEAM& team, std::vector<PLAYER*>* members)
{
    members->clear();
    for (int32_t id : team.rosters[ROSTER_INTERNATIONAL])
        if (PLAYER* p = existing_player(id))
            members->push_back(p);
}

// Best overall value first, ties by the higher id.
bool better_value(const PLAYER* a, const PLAYER* b)
{
    const int32_t x = a->values.overall_value;
    const int32_t y = b->values.overall_value;
    return x != y ? x > y : a->id > b->id;
}

// The oldest first: by age, then by the earlier birth date, then the lower id.
bool older(const PLAYER* a, const PLAYER* b)
{
    if (a->age != b->age)
        return a->age > b->age;
    if (a->date_of_birth.is_earlier_than(b->date_of_birth) || b->date_of_birth.is_earlier_than(a->date_of_birth))
        return a->date_of_birth.is_earlier_than(b->date_of_birth);
    return a->id < b->id;
}

}  // namespace

int32_t international_complex_capacity(const LEAGUE& league)
{
    return league.intl_complex_limit > 0 ? league.intl_complex_limit : DEFAULT_COMPLEX_LIMIT;
}

double international_bonus_ceiling(int32_t team_seed, int32_t player_seed, int64_t money)
{
    const int64_t sum = int64_t(team_seed) + player_seed;
    const int64_t share = (sum % 100 + 100) % 100;
    return 1.5 + double(share) * 0.5 / 100.0 + template_band(money).ceiling;
}

double international_template_factor(int64_t money)
{
    return template_band(money).factor;
}

double international_demand_factor(int64_t money)
{
    return factor_by_money(DEMAND_BANDS, money);
}

bool TEAM::ai_bid_for_international_amateurs()
{
    // The working list is reused from call to call and starts empty each time.
    static std::vector<PLAYER*> candidates;
    candidates.clear();
    if (parent_team_id != 0 || !ai_may_manage(AI_KIND_TRANSACTIONS))
        return false;
    LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league)
        return false;

    int32_t allowance = pending_offer_allowance(team_focus);
    POSITION_COUNTS counts;
    int32_t p = 0;
    // Every club of the day's bids counts its complex: the list's 200 slots
    // are passed over a block of empty ones at a time.
    for_each_listed_id(rosters[ROSTER_INTERNATIONAL], [&](int32_t id) {
        if (const PLAYER* member = existing_player(id)) {
            counts.add(member->position);
            ++p;
        }
    });

    // The daily step collects the league's international amateurs into its
    // free-agent list before this pass. No bid is made until the market is
    // walked: the club's foreigners are counted once for all of it.
    const FOREIGNER_CHECK foreigner_rules(*league, team_id);
    const PTRARRAY& market = league->free_agent_players;
    for (int32_t i = 0; i < market.count; ++i) {
        auto* c = static_cast<PLAYER*>(market.get(i));
        if (!c || !c->free_agent || !c->international_free_agent || c->injury_left >= AMATEUR_INJURY_LIMIT ||
            c->age >= AMATEUR_AGE_LIMIT || !foreigner_rules.allows(c->id, true, true))
            continue;
        // Stored for pitchers too (1), whom the lookup does not cache.
        const int32_t best_position = c->find_best_position(false);
        c->best_position_cache = best_position;
        c->scouted_values = c->values;
        if (c->has_open_offer_from_team(OFFER_KIND_FREE_AGENT, team_id) || c->best_offer_is_from_team(team_id)) {
            counts.add(best_position);
            ++p;
            if (--allowance <= 0) {
                candidates.clear();
                return false;
            }
            continue;
        }
        candidates.push_back(c);
    }

    const int32_t capacity = international_complex_capacity(*league);
    auto weeded = std::remove_if(candidates.begin(), candidates.end(), [&](PLAYER* c) {
        const bool crowded =
            p >= capacity || (p > STOCK_CHECK_ABOVE && counts.well_stocked(c->best_position_cache, p));
        if (crowded && c->values.talent_value <
                           round_to_int(STOCKED_TALENT_FACTOR * position_table_value(league->position_value_avg, *c)))
            return true;
        c->scouted_values = c->values;
        return false;
    });
    candidates.erase(weeded, candidates.end());
    if (candidates.empty())
        return false;
    sort_by_scouted(&candidates, &PLAYER_VALUES::talent_value);

    // Bids move no player, no contract and no staff member: the club's
    // payroll sums stand while it makes them. A bid may put a new offer in a
    // withdrawn one's place in the database's list, so the hold is told.
    PAYROLL_HOLD money_hold(*this);
    // The club's money is asked once a candidate wins his one-in-four (on
    // many days none does): until then nothing changes but the draws. Only
    // a payroll that projects next year's salaries (the off-season before
    // the renewals, payroll_projects_next_season) may draw while it is summed;
    // that one is asked first, as the draws' order requires.
    std::optional<int64_t> money;
    if (payroll_projects_next_season(league))
        money = money_for_free_agents(*this, *league);
    int64_t spent = int64_t(compute_pending_international_bonuses()) + intl_signing_spent;
    const int64_t cap = league->intl_amateur_signing_cap;  // 0: no cap
    for (PLAYER* c : candidates) {
        if (allowance <= 0 || (cap > 0 && spent > cap))
            break;
        if (rand_1_to_n(4) != 1)
            continue;
        if (!money)
            money = money_for_free_agents(*this, *league);
        int32_t bonus = 0;
        CONTRACT_OFFER* offer = bid_for(*this, c, *money, &bonus);
        if (!offer)
            continue;
        spent += bonus;
        c->submit_offer(offer);
        --allowance;
    }
    candidates.clear();
    return true;
}

void TEAM::manage_international_complex(bool skip_trimming)
{
    static std::vector<PLAYER*> members;
    DATABASE* database = current_database;
    const LEAGUE* league = database ? database->get_league(league_id) : nullptr;
    if (!league)
        return;
    complex_members(*this, &members);
    std::sort(members.begin(), members.end(), better_value);
    const int32_t capacity = international_complex_capacity(*league);
    const TEAM* lowest = get_lowest_affiliate();
    const LEAGUE* reference = lowest ? database->get_league(lowest->league_id) : nullptr;
    if (!reference)
        reference = league;
    const bool by_computer = computer_runs_complex(*this);
    const bool alone = !has_affiliates();

    int32_t promoted = 0;
    int32_t place = 0;  // in the list left after the promotions so far
    for (PLAYER* p : members) {
        const int32_t average = position_table_value(reference->position_value_avg, *p);
        const int32_t value = p->values.overall_value;
        bool promote = false;
        if (p->age > PROMOTION_MIN_AGE && by_computer &&
            ((alone && value > round_to_int(PROMOTION_FACTOR_ALONE * average)) ||
             value > round_to_int(PROMOTION_FACTOR * average)))
            promote = true;
        else if (p->age >= PROMOTION_AGE)
            promote = true;
        else if (place < CROWDED_TOP && by_computer && count_international_complex() >= capacity - CROWDED_TOP)
            promote = true;
        if (promote && promote_from_international_complex(p, nullptr))
            ++promoted;
        else
            ++place;
    }

    if (!skip_trimming) {
        const int32_t kept = round_to_int((by_computer ? KEPT_SHARE_BY_COMPUTER : 1.0) * capacity);
        complex_members(*this, &members);
        std::sort(members.begin(), members.end(), older);
        // Once through the oldest: one whom no list takes stays, so a full
        // organisation cannot hold the loop.
        for (PLAYER* p : members) {
            if (count_international_complex() <= kept)
                break;
            promote_from_international_complex(p, nullptr);
        }
    }
    members.clear();
    if (promoted > 0)
        ai_trim_organization();
}
