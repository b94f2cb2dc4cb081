#include <algorithm>
#include <cstdint>

#include "model/contracts/contract_offer.h"
#include "model/contracts/player_contract.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

int64_t TEAM::calc_payroll() const
{
    return finances.player_expenses;
}

namespace {

// What one player is committed to earn next season.
int64_t next_year_salary(const PLAYER& player, bool count_expiring)
{
    const PLAYER_CONTRACT& contract = player.contract;
    const PLAYER_CONTRACT& extension = player.contract_extension;
    const int32_t next = contract.current_year + 1;
    if (contract.is_major && contract.years > 0 && next < contract.years && next < PLAYER_CONTRACT_MAX_YEARS)
        return contract.salary[next];
    const bool last_year = contract.years > 0 && next == contract.years;
    if (last_year && extension.years > 0 && extension.salary[0] > 0)
        return extension.salary[0];
    if (last_year && contract.is_major && count_expiring && contract.current_year < PLAYER_CONTRACT_MAX_YEARS)
        return contract.salary[contract.current_year];
    return 0;
}

void add_roster(const TEAM& team, bool count_expiring, int64_t& sum)
{
    for (int32_t id : team.rosters[ROSTER_ALL]) {
        const PLAYER* player = id > 0 ? current_database->get_player(id) : nullptr;
        if (player && !player->deleted)
            sum += next_year_salary(*player, count_expiring);
    }
}

}  // namespace

// Incomplete: arbitration renewals, default contracts of pre-arbitration
// players and the team's open offers come with the contract rules; an
// expiring contract counts at its present salary when asked for.
int32_t TEAM::compute_next_year_payroll(bool count_expiring) const
{
    if (!current_database)
        return 0;
    int64_t sum = 0;
    add_roster(*this, count_expiring, sum);
    for (int32_t id : affiliates) {
        const TEAM* affiliate = id > 0 ? current_database->get_team(id) : nullptr;
        if (affiliate && affiliate != this)
            add_roster(*affiliate, count_expiring, sum);
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

namespace {

// An offer of the database's list that still binds the team's money: a
// submitted free-agent offer with terms to a free agent, which is his best
// offer or which he has not answered while no other team's is his best.
bool is_open_offer(const CONTRACT_OFFER& offer, int32_t team_id, const PLAYER** player_out)
{
    if (offer.withdrawn || offer.contract_team_id != team_id || !offer.active || offer.is_inquiry
        || offer.offer_kind != OFFER_KIND_FREE_AGENT || offer.years <= 0)
        return false;
    const PLAYER* player = current_database->get_player(offer.player_id);
    if (!player || !player->free_agent)
        return false;
    const CONTRACT_OFFER* best = DATABASE::get_contract_offer(player->best_contract_offer_id);
    const bool is_best = best == &offer;
    const bool other_best = best && !is_best && best->contract_team_id != team_id;
    if (!is_best && !(!offer.answered && (!best || other_best)))
        return false;
    *player_out = player;
    return true;
}

}  // namespace

int32_t TEAM::compute_offered_salaries() const
{
    if (!current_database)
        return 0;
    int64_t sum = 0;
    const PTRARRAY& offers = current_database->contract_offers;
    for (int32_t i = 0; i < offers.count; ++i) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(offers.get(i));
        const PLAYER* player = nullptr;
        if (offer && is_open_offer(*offer, team_id, &player))
            sum += offer->salary[0];
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t TEAM::compute_offered_bonuses() const
{
    if (!current_database)
        return 0;
    int64_t ordinary = 0;
    int64_t international = 0;
    const PTRARRAY& offers = current_database->contract_offers;
    for (int32_t i = 0; i < offers.count; ++i) {
        const auto* offer = static_cast<const CONTRACT_OFFER*>(offers.get(i));
        const PLAYER* player = nullptr;
        if (!offer || offer->signing_bonus <= 0 || !is_open_offer(*offer, team_id, &player))
            continue;
        (player->international_free_agent ? international : ordinary) += offer->signing_bonus;
    }
    int64_t sum = ordinary + international;
    const LEAGUE* rules = get_rules_league();
    if (rules && international > rules->intl_amateur_signing_cap)
        sum += international - rules->intl_amateur_signing_cap;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
