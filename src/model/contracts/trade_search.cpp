// The players of the proposer's organisation who make a proposal work, and
// whether a club would take a player's salary on.

#include "model/contracts/trade_search.h"

#include <algorithm>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/team/team.h"

bool TEAM::would_take_player(const PLAYER* player, int32_t salary)
{
    if (!player)
        return false;
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    if (!league || (league->parent_league_id == 0 && !league->rules_financials))
        return true;
    if (int64_t(compute_free_budget()) >= int64_t(salary))
        return true;
    return player_fills_need(player, 0, 0);
}

std::vector<PLAYER*> find_deal_makers(const TRADE& trade, TRADE_SEARCH_STEP_FN step, void* step_data)
{
    std::vector<PLAYER*> hits;
    DATABASE* database = current_database;
    TEAM* own = database ? database->get_team(trade.team_id[0]) : nullptr;
    TEAM* partner = database ? database->get_team(trade.team_id[1]) : nullptr;
    if (!own || !partner)
        return hits;
    // The working list is the team's: the evaluations below rebuild it, so
    // the candidates are taken out first.
    own->build_organization_list();
    std::vector<PLAYER*> candidates;
    candidates.reserve(size_t(own->player_list.count));
    for (int32_t i = 0; i < own->player_list.count; ++i)
        if (auto* player = static_cast<PLAYER*>(own->player_list.get(i)); player && !player->deleted)
            candidates.push_back(player);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const PLAYER* a, const PLAYER* b) { return a->values.career_value < b->values.career_value; });
    TRADE tried;
    const auto makes_it_work = [&](PLAYER* candidate) {
        if (candidate->trade_status == TRADE_STATUS_UNTOUCHABLE || partner->is_not_interested(candidate->id))
            return false;
        tried = trade;
        if (!tried.add_owned_player(candidate->id))
            return false;
        // Only given by the user: a player of the partner's organisation
        // would have gone to side 1.
        bool on_side_0 = false;
        for (int32_t slot = 0; slot < TRADE_PLAYERS_USED; ++slot)
            on_side_0 = on_side_0 || tried.player_id[0][slot] == candidate->id;
        return on_side_0 && tried.is_valid(false) &&
               partner->would_take_player(candidate, candidate->get_current_salary()) && tried.evaluate_trade(1) >= 1;
    };
    int32_t looked_at = 0;
    for (PLAYER* candidate : candidates) {
        if (makes_it_work(candidate))
            hits.push_back(candidate);
        if (step && ++looked_at % TRADE_SEARCH_STEP == 0)
            step(step_data);
        if (int32_t(hits.size()) >= TRADE_SEARCH_MOST_HITS)
            break;
    }
    return hits;
}
