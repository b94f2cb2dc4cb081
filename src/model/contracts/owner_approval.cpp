// The owner's approval of the money of a contract offer: whether the team
// can pay it this season and the next, whether a computer team overpays, and
// the limit on international bonuses after overspending. Money sums run in
// 64 bits.

#include <cstdint>
#include <optional>

#include "model/contracts/contract_offer.h"
#include "model/contracts/owner_approval.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/contract_demands.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_money.h"
#include "model/world/world.h"
#include "platform/number_texts.h"

namespace {

// One contract may take at most this share of a salary cap.
constexpr double CAP_SHARE_LIMIT = 0.35;

bool has_terms(const PLAYER_CONTRACT& contract)
{
    return contract.is_major || contract.major_league_option || contract.signing_bonus > 0;
}

int32_t salary_of_year(const PLAYER_CONTRACT& contract, int32_t year)
{
    return year >= 0 && year < PLAYER_CONTRACT_MAX_YEARS ? contract.salary[year] : 0;
}

// Next season's payroll as the owner weighs it: the contracts that run on,
// less the cash he lets the team spend unless he decides the budget.
int64_t next_year_commitments(const TEAM& team, const LEAGUE& league)
{
    int64_t y = team.compute_next_year_payroll(false);
    if (!league.rules_owner_decides_budget)
        y -= team.finances.cash;
    return y;
}

// The owner's question whether the offer is within the player's worth,
// asked at most once.
class WORTH_ANSWER {
public:
    WORTH_ANSWER(const TEAM& team, const CONTRACT_OFFER* offer) : team_(team), offer_(offer) {}
    WORTH_ANSWER(const WORTH_ANSWER&) = delete;
    WORTH_ANSWER& operator=(const WORTH_ANSWER&) = delete;

    bool within()
    {
        if (!asked_) {
            within_ = team_.offer_within_player_worth(offer_);
            asked_ = true;
        }
        return within_;
    }

private:
    const TEAM& team_;
    const CONTRACT_OFFER* offer_;
    bool asked_ = false;
    bool within_ = false;
};

// The owner's money test of an offer: whether the team can pay it this
// season and the next. With a worth still to be asked (asked after the
// money), it is asked before the one step that may walk the organisation
// afresh, next season's committed salaries, and a refusal for the worth
// ends the test there: nothing before that step walks or draws. A keep
// (given only while the club's sums are held, for an offer that is no
// extension) serves the fixed costs, the payroll and the free budget it
// holds and keeps those this test works out: the moment is taken only for
// a sum it lacks, and with the sums held it reads the same sums whenever
// it is taken.
bool money_allows(const TEAM& team, const CONTRACT_OFFER* offer, WORTH_ANSWER* worth, OWNER_MONEY_KEEP* keep)
{
    const LEAGUE* league = payroll_league(team);
    if (!has_terms(*offer) || !league || !league->rules_financials)
        return true;

    int64_t f = salary_of_year(*offer, offer->current_year);
    if (offer->signing_bonus > 0 && offer->signing_bonus > f)
        f = offer->signing_bonus;
    int64_t s = salary_of_year(*offer, offer->current_year + 1);
    if (s == 0)
        s = f;
    const int64_t cap = league->rules_salary_cap;
    if (cap > 0 && !team.human_team && double(f) / double(cap) > CAP_SHARE_LIMIT)
        return false;
    OWNER_MONEY_KEEP fresh;
    OWNER_MONEY_KEEP& sums = keep ? *keep : fresh;
    if (!sums.fixed_costs)
        sums.fixed_costs = team.compute_misc_expenses();
    const int64_t misc = *sums.fixed_costs;
    const int64_t cash = team.finances.cash;

    if (offer->offer_kind == OFFER_KIND_EXTENSION) {
        int64_t y = next_year_commitments(team, *league);
        if (league->rules_owner_decides_budget && !team.human_team && cash < 0)
            y -= cash;
        const PLAYER* player = current_database->get_player(offer->player_id);
        if (player && league->is_arbitration_eligible(player)) {
            PLAYER_CONTRACT renewal;
            league->create_renewal_contract(player, &renewal, true);
            // It costs no more than his arbitration contract would.
            if (renewal.salary[0] >= offer->salary[0])
                return true;
            y -= renewal.salary[0];
        }
        const int64_t budget = team.project_next_budget();
        if (cap > 0 && f + y > cap)
            return false;
        if (misc + y + f > budget)
            return false;
        return misc + y + s <= budget;
    }

    // Nothing moves while the owner weighs the offer: the payroll and the
    // free budget below are the sums of one moment.
    std::optional<PAYROLL_MOMENT> moment;
    if (!sums.payroll) {
        moment.emplace(team);
        sums.payroll = moment->player_payroll();
    }
    const int64_t payroll = *sums.payroll;
    if (cap > 0 && f + payroll > cap)
        return false;
    if (misc - cash + payroll + f > team.finances.budget)
        return false;
    if (offer->years > 1) {
        if (worth && !payroll_sums_held(team, true) && !worth->within())
            return false;
        int64_t y = team.compute_next_year_payroll(false);
        if (cap > 0 && int64_t(offer->salary[1]) + y > cap)
            return false;
        if (!league->rules_owner_decides_budget)
            y -= cash;
        if (misc + y + s > team.project_next_budget())
            return false;
    }
    if (!sums.free_budget) {
        if (!moment)
            moment.emplace(team);
        sums.free_budget = moment->free_budget();
    }
    const int64_t room = *sums.free_budget + cash;
    const int64_t games = league->rules_schedule_games_per_team;
    const int64_t played = league->league_state == LEAGUE_STATE_OFFSEASON ? 0 : team.standing.g;
    // Without a schedule the whole first-year money counts.
    const int64_t still_owed =
        games > 0 ? round_to_int(double((games - played) * f) / double(games)) : f;
    return room - still_owed >= 0;
}

}  // namespace

bool TEAM::offer_within_player_worth(const PLAYER_CONTRACT* contract) const
{
    if (!contract || !contract->is_major || !current_database)
        return true;
    PLAYER* player = contract->player_id > 0 ? current_database->get_player(contract->player_id) : nullptr;
    if (!player)
        return true;
    CONTRACT_OFFER demand;
    {
        OWN_LEAGUE_DEMANDS own_league;
        player->get_contract_demand(team_id, &demand);
    }
    return round_to_int(2.0 * demand.get_average_salary()) >= int64_t(contract->get_average_salary());
}

bool TEAM::owner_approves_offer(const CONTRACT_OFFER* offer) const
{
    return owner_approves_offer_kept(*this, offer, nullptr);
}

bool owner_approves_offer_kept(const TEAM& team, const CONTRACT_OFFER* offer, OWNER_MONEY_KEEP* keep)
{
    if (!offer || !current_database)
        return false;
    if (team.human_team)
        return money_allows(team, offer, nullptr, nullptr);
    // The player's worth is a demand worked out in full, while the money
    // refuses nearly every offer a computer club makes from sums its payroll
    // hold keeps. When the money's first steps walk nothing (the sums are
    // held) and no demand draws a random value, the money is asked first and
    // the worth only of an offer it allows: the same answer, the same draws.
    // Only there may a keep serve its sums.
    if (offer->offer_kind != OFFER_KIND_EXTENSION && payroll_sums_held(team, false) && !world_demands_may_draw()) {
        WORTH_ANSWER worth(team, offer);
        return money_allows(team, offer, &worth, keep) && worth.within();
    }
    return team.offer_within_player_worth(offer) && money_allows(team, offer, nullptr, nullptr);
}

bool TEAM::owner_approves_contract(const PLAYER_CONTRACT* contract) const
{
    if (!contract || !has_terms(*contract))
        return true;
    CONTRACT_OFFER offer;
    static_cast<PLAYER_CONTRACT&>(offer) = *contract;
    offer.offer_kind = OFFER_KIND_FREE_AGENT;
    offer.set_offer_date_today();
    return owner_approves_offer(&offer);
}

bool TEAM::second_year_fits_budget(const CONTRACT_OFFER* offer, int32_t* shortfall) const
{
    if (!offer || (!offer->is_major && !offer->major_league_option) || !current_database)
        return true;
    const LEAGUE* league = payroll_league(*this);
    if (!league || !league->rules_financials || offer->years < 2)
        return true;
    const int64_t z = salary_of_year(*offer, offer->current_year + 1);
    const int64_t budget = project_next_budget();
    const int64_t needed = int64_t(compute_misc_expenses()) + z + next_year_commitments(*this, *league);
    if (budget < needed) {
        if (shortfall)
            *shortfall = clamp_money(needed - budget);
        return false;
    }
    return true;
}

bool TEAM::may_pay_international_bonus(int32_t bonus, int32_t player_id) const
{
    const LEAGUE* league = current_database ? payroll_league(*this) : nullptr;
    if (!league)
        return true;
    const int64_t k = league->intl_amateur_signing_cap;
    const int64_t spent = intl_signing_spent_last;
    const int64_t a = bonus;
    if (spent > round_to_int(1.15 * k) && a > k / 12)
        return false;
    if (spent > round_to_int(1.10 * k) && a > k / 6)
        return false;
    if (spent > round_to_int(1.05 * k) && a > k / 6) {
        // Between 5 and 10 % over: one such bonus at a time.
        const PTRARRAY& offers = current_database->contract_offers;
        for (int32_t i = 0; i < offers.count; ++i) {
            const auto* other = static_cast<const CONTRACT_OFFER*>(offers.get(i));
            if (!other || other->player_id == player_id || other->signing_bonus <= k / 6)
                continue;
            const PLAYER* holder = open_offer_player(*other, team_id);
            if (holder && holder->international_free_agent)
                return false;
        }
    }
    return true;
}
