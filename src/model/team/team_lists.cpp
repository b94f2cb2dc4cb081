// Counts and working lists drawn from a team's roster lists.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/list_redraw.h"
#include "model/team/roster_list_append.h"

int32_t TEAM::count_roster(int32_t list) const
{
    if (list < 0 || list >= TEAM_ROSTER_LISTS)
        return 0;
    // Id 0 marks an empty slot and gaps may stand anywhere, so the whole row is read: 1, 0, 0, 5
    // counts as 2.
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

// Fills the same player_list as the 60-day list below, so either result lasts only until the next
// build.
void TEAM::build_roster_list()
{
    redraw_list(player_list, [&] { append_all_roster_players(player_list); });
}

void TEAM::build_60_day_dl_list()
{
    player_list.remove_all();
    append_roster_players(&player_list, rosters[ROSTER_DL60], false);
}

void TEAM::build_organization_list()
{
    build_organization_list(false);
}
