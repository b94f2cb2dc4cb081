#include "model/team/roster_slots.h"

#include <algorithm>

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
    const int32_t* slots = team->rosters[list];
    const int32_t* const end = slots + TEAM_ROSTER_SLOTS;
    // He may stand behind free places, so every slot is read: as a
    // reduction without an early exit, which the compiler compares several
    // at a time. Mostly he is not there, and a free place comes soon.
    int32_t held = 0;
    for (int32_t i = 0; i < TEAM_ROSTER_SLOTS; ++i)
        held |= slots[i] == player_id;
    if (held)
        return int32_t(std::find(slots, end, player_id) - slots);
    const int32_t* free_slot = std::find(slots, end, 0);
    if (free_slot == end)
        return -1;
    team->rosters.set(list, int32_t(free_slot - slots), player_id);
    return int32_t(free_slot - slots);
}
