// The team's working lists and records that the season's dates reset.

#include "model/team/team_season_steps.h"

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

void add_roster_players(PTRARRAY* list, const TEAM& team)
{
    for (int32_t player_id : team.rosters[ROSTER_ALL]) {
        PLAYER* player = player_id > 0 ? current_database->get_player(player_id) : nullptr;
        if (player)
            list->add(player);
    }
}

}  // namespace

void TEAM::build_organization_list()
{
    player_list.remove_all();
    if (!current_database)
        return;
    add_roster_players(&player_list, *this);
    for (int32_t affiliate_id : affiliates) {
        const TEAM* affiliate = affiliate_id > 0 ? current_database->get_team(affiliate_id) : nullptr;
        if (affiliate && affiliate != this)
            add_roster_players(&player_list, *affiliate);
    }
}

void empty_team_day_records(TEAM* team)
{
    if (team)
        team->game_results.remove_all();
}
