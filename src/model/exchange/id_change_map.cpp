#include "model/exchange/id_change_map.h"

int ID_CHANGE_MAP::list_index(int kind)
{
    if (kind < 1 || kind > ID_KIND_LAST || kind == 7)
        return -1;
    return kind < 7 ? kind - 1 : kind - 2;
}

bool ID_CHANGE_MAP::add_pair(int kind, int32_t new_id, int32_t old_id)
{
    int index = list_index(kind);
    if (index < 0)
        return false;
    lists[index].push_back(ID_PAIR{new_id, old_id});
    return true;
}

const std::vector<ID_PAIR>* ID_CHANGE_MAP::get_pairs(int kind) const
{
    int index = list_index(kind);
    return index < 0 ? nullptr : &lists[index];
}
