// Counts and working lists drawn from a team's roster lists.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"

int32_t TEAM::count_playoff_roster() const
{
    int32_t count = 0;
    for (int32_t id : rosters[ROSTER_PLAYOFF])
        if (id != 0)
            ++count;
    return count;
}

void TEAM::build_60_day_dl_list()
{
    player_list.remove_all();
    DATABASE* database = current_database;
    if (!database)
        return;
    for (int32_t id : rosters[ROSTER_DL60]) {
        if (id <= 0)
            continue;
        if (PLAYER* player = database->get_player(id))
            player_list.add(player);
    }
}
