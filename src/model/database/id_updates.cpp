/*
 * Translates an id by trying the map's pairs first, so a pair outranks a removal mark.
 */
#include "model/database/id_updates.h"

#include "model/exchange/id_change_map.h"

int32_t map_changed_id(int32_t id, int kind, const ID_CHANGE_MAP* map)
{
    if (id == 0 || !map)
        return id;
    int32_t new_id = 0;
    if (map->find_first_pair(kind, id, &new_id))
        return new_id;
    return map->is_removed(kind, id) ? 0 : id;
}
