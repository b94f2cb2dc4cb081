/*
 * Remembers which player, role and drop target belong to an object on the screen, and finds them
 * again by the object's address.
 */
#include "pages/team/team_drop_cells.h"

void TEAM_DROP_CELLS::add(const WM_SCREEN_OBJECT* object, int32_t player_id, int32_t role, const DROP_CELL& cell)
{
    if (!object)
        return;
    entries.push_back(TEAM_DROP_CELL_ENTRY{.object = object,
                                           .player_id = player_id,
                                           .role = role,
                                           .list_filter = TEAM_DROP_NO_LIST_FILTER,
                                           .cell = cell});
}

const TEAM_DROP_CELL_ENTRY* TEAM_DROP_CELLS::find(const WM_SCREEN_OBJECT* object) const
{
    if (!object)
        return nullptr;
    // Entries are searched in the order added, so the first one for an object wins.
    for (const TEAM_DROP_CELL_ENTRY& entry : entries)
        if (entry.object == object)
            return &entry;
    return nullptr;
}
