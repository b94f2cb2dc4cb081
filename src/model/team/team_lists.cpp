// Counts and working lists drawn from a team's roster lists.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"

namespace {

void add_roster_players(PTRARRAY* list, const TEAM& team, int roster)
{
    for (int32_t player_id : team.rosters[roster]) {
        PLAYER* player = player_id > 0 ? current_database->get_player(player_id) : nullptr;
        if (player)
            list->add(player);
    }
}

}  // namespace

int32_t TEAM::count_roster(int32_t list) const
{
    if (list < 0 || list >= TEAM_ROSTER_LISTS)
        return 0;
    int32_t count = 0;
    for (int32_t id : rosters[list])
        if (id != 0)
            ++count;
    return count;
}

int32_t TEAM::count_playoff_roster() const
{
    return count_roster(ROSTER_PLAYOFF);
}

void TEAM::build_roster_list()
{
    player_list.remove_all();
    if (current_database)
        add_roster_players(&player_list, *this, ROSTER_ALL);
}

void TEAM::build_60_day_dl_list()
{
    player_list.remove_all();
    if (current_database)
        add_roster_players(&player_list, *this, ROSTER_DL60);
}

void TEAM::build_organization_list()
{
    build_organization_list(false);
}
