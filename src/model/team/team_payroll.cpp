#include <algorithm>
#include <cstdint>

#include "model/contracts/player_contract.h"
#include "model/database/database.h"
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
