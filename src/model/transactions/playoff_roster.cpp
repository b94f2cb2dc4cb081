#include "model/transactions/playoff_roster.h"

#include <algorithm>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

PLAYER* player_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

}  // namespace

bool TEAM::build_playoff_roster_from_active()
{
    std::ranges::fill(rosters.edit(ROSTER_PLAYOFF), 0);
    const LEAGUE* league = current_database ? current_database->get_league(league_id) : nullptr;
    // A league without an active-roster limit takes every eligible player.
    int32_t limit = league && league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit
                                                                     : TEAM_ROSTER_SLOTS;
    if (limit > TEAM_ROSTER_SLOTS)
        limit = TEAM_ROSTER_SLOTS;
    build_active_list(true);
    int32_t placed = 0;
    for (int32_t i = 0; i < player_list.count; ++i) {
        const auto* player = static_cast<const PLAYER*>(player_list.get(i));
        if (player == nullptr)
            continue;
        if (player->playoff_eligible && placed < limit)
            rosters.set(ROSTER_PLAYOFF, placed++, player->id);
        else
            remove_from_lineup_block(player->id);
    }
    return placed > 0;
}

// The marks were set when the league's playoff eligibility was settled and
// stay with the players through saves: a player who joined the active
// roster later is left off, unless he was a reserve of the organisation
// then and the team still has additions left.
bool fill_playoff_roster(TEAM* team)
{
    if (!team)
        return false;
    bool filled_any = team->build_playoff_roster_from_active();
    const LEAGUE* league = current_database ? current_database->get_league(team->league_id) : nullptr;
    const int32_t limit = league && league->rules_active_roster_limit > 0
                              ? std::min<int32_t>(league->rules_active_roster_limit, TEAM_ROSTER_SLOTS)
                              : TEAM_ROSTER_SLOTS;
    int32_t* playoff = team->rosters.edit(ROSTER_PLAYOFF);
    int32_t filled = int32_t(std::count_if(playoff, playoff + TEAM_ROSTER_SLOTS, [](int32_t id) { return id != 0; }));
    const int32_t* active = team->rosters[ROSTER_ACTIVE];
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS && filled < limit && team->playoff_additions > 0; ++slot) {
        PLAYER* player = player_of(active[slot]);
        if (!player || player->playoff_eligible || !player->playoff_reserve)
            continue;
        player->playoff_eligible = 1;
        --team->playoff_additions;
        playoff[filled++] = player->id;
        filled_any = true;
    }
    return filled_any;
}
