#include "model/team/roster_slots.h"

#include "model/team/team.h"

bool roster_list_has_room(const TEAM* team, int32_t list, int32_t player_id)
{
    if (!team || player_id <= 0 || list < 0 || list >= TEAM_ROSTER_LISTS)
        return false;
    for (int32_t id : team->rosters[list])
        if (id == 0 || id == player_id)
            return true;
    return false;
}

int32_t put_in_roster_list(TEAM* team, int32_t list, int32_t player_id)
{
    if (!team || player_id <= 0 || list < 0 || list >= TEAM_ROSTER_LISTS)
        return -1;
    int32_t* slots = team->rosters[list];
    int32_t free_slot = -1;
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i) {
        if (slots[i] == player_id)
            return i;
        if (slots[i] == 0 && free_slot < 0)
            free_slot = i;
    }
    if (free_slot >= 0)
        slots[free_slot] = player_id;
    return free_slot;
}
