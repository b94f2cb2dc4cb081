// The user's salary-arbitration offers (see arbitration_offers.h).

#include "model/contracts/arbitration_offers.h"

#include <algorithm>

#include "model/contracts/player_contract.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "platform/number_texts.h"

// Judges who may have an arbitration offer or be offered arbitration, and changes the matching
// fields on the player. Both candidate tests build on the last-year test, and each function that
// changes a player runs one of them before its first write, so a player who fails it keeps his
// fields as they were.
bool is_in_last_major_league_year(const PLAYER& player)
{
    const PLAYER_CONTRACT& contract = player.contract;
    // current_year counts from 0: a two-year contract is in its last year at 1, since 1 + 1 == 2.
    return contract.is_major && contract.years > 0 && contract.current_year + 1 == contract.years &&
           player.contract_extension.years == 0;
}

bool is_arbitration_candidate(const LEAGUE& league, const PLAYER& player)
{
    return !player.retired && !player.free_agent && is_in_last_major_league_year(player) &&
           league.is_arbitration_eligible(&player);
}

bool is_free_agency_candidate(const LEAGUE& league, const PLAYER& player)
{
    return is_in_last_major_league_year(player) && league.is_free_agent_eligible(&player);
}

int64_t lowest_arbitration_offer(const LEAGUE& league, const PLAYER& player)
{
    const int64_t share = round_to_int(0.8 * player.get_current_salary());
    // With a minimum of 400000, a salary of 300000 gives a share of 240000, so 400000 stands.
    return std::max<int64_t>(league.rules_minimum_salary, share);
}

ARBITRATION_OFFER_RESULT submit_arbitration_offer(const LEAGUE& league, PLAYER& player, int64_t amount)
{
    if (!is_arbitration_candidate(league, player))
        return ARBITRATION_OFFER_NOT_CANDIDATE;
    // Tested before the lower bound, which would otherwise report a withdrawal as too low.
    if (amount == 0) {
        player.arbitration_salary = 0;
        return ARBITRATION_OFFER_WITHDRAWN;
    }
    // The upper bound keeps the cast to 32 bits below from changing the amount.
    if (amount < lowest_arbitration_offer(league, player) || amount > INT32_MAX) {
        player.arbitration_salary = 0;
        return ARBITRATION_OFFER_TOO_LOW;
    }
    player.arbitration_salary = static_cast<int32_t>(amount);
    return ARBITRATION_OFFER_SUBMITTED;
}

bool withdraw_arbitration_offer(const LEAGUE& league, PLAYER& player)
{
    if (!is_arbitration_candidate(league, player))
        return false;
    player.arbitration_salary = 0;
    return true;
}

void fill_arbitration_figure(const LEAGUE& league, PLAYER& player)
{
    // A figure already set is kept, so repeated calls are harmless.
    if (player.arbitration_amount_b != 0 || !is_arbitration_candidate(league, player))
        return;
    PLAYER_CONTRACT renewal;
    league.create_renewal_contract(&player, &renewal, true);
    // Only the renewal's first-year salary is kept; the rest goes with the local contract.
    player.arbitration_amount_b = renewal.salary[0];
}

bool toggle_offered_arbitration(const LEAGUE& league, PLAYER& player)
{
    if (!is_free_agency_candidate(league, player))
        return false;
    player.offered_arbitration = player.offered_arbitration ? 0 : 1;
    return true;
}
