#include "model/transactions/playoff_roster.h"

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

// The marks were set when the league's playoff eligibility was settled and
// stay with the players through saves: a player who joined the active
// roster later is left off, unless he was a reserve of the organisation
// then and the team still has additions left.
bool fill_playoff_roster(TEAM* team)
{
    if (!team)
        return false;
    const LEAGUE* rules = team->get_rules_league();
    int32_t limit = rules && rules->rules_active_roster_limit > 0 ? rules->rules_active_roster_limit
                                                                   : TEAM_ROSTER_SLOTS;
    if (limit > TEAM_ROSTER_SLOTS)
        limit = TEAM_ROSTER_SLOTS;
    int32_t* playoff = team->rosters[ROSTER_PLAYOFF];
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS; ++slot)
        playoff[slot] = 0;

    int32_t filled = 0;
    const int32_t* active = team->rosters[ROSTER_ACTIVE];
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS && filled < limit; ++slot) {
        const PLAYER* player = player_of(active[slot]);
        if (player && player->playoff_eligible)
            playoff[filled++] = player->id;
    }
    for (int32_t slot = 0; slot < TEAM_ROSTER_SLOTS && filled < limit && team->playoff_additions > 0; ++slot) {
        PLAYER* player = player_of(active[slot]);
        if (!player || player->playoff_eligible || !player->playoff_reserve)
            continue;
        player->playoff_eligible = 1;
        --team->playoff_additions;
        playoff[filled++] = player->id;
    }
    return filled > 0;
}

void TEAM::apply_morale_event_to_roster(int32_t)
{
    // Will give every player of player_list the morale event of the kind once
    // players keep morale events.
}
