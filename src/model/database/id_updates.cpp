#include "model/database/id_updates.h"

#include "model/exchange/id_change_map.h"

int32_t map_changed_id(int32_t id, int kind, const ID_CHANGE_MAP* map)
{
    if (id == 0 || !map)
        return id;
    const std::vector<ID_PAIR>* pairs = map->get_pairs(kind);
    if (!pairs)
        return id;
    for (const ID_PAIR& pair : *pairs)
        if (pair.old_id == id)
            return pair.new_id;
    return map->is_removed(kind, id) ? 0 : id;
}
