/*
 * Keeps pairs in a list for walking in order and, beside it, a hash map for lookups; add_pair is
 * what keeps the two in step. Removed ids are stored apart, so marking one leaves its pairs in
 * place.
 */
#include "model/exchange/id_change_map.h"

#include <algorithm>

// Closes the gap at kind 7: kinds 1 to 6 give 0 to 5, and 8 to 14 give 6 to 12, filling the 13
// slots.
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
    // emplace leaves an existing key alone: after {10, 5} and {20, 5}, old id 5 still finds 10.
    first_pairs[index].emplace(old_id, new_id);
    return true;
}

const std::vector<ID_PAIR>* ID_CHANGE_MAP::get_pairs(int kind) const
{
    int index = list_index(kind);
    return index < 0 ? nullptr : &lists[index];
}

// On false, new_id is left untouched.
bool ID_CHANGE_MAP::find_first_pair(int kind, int32_t old_id, int32_t* new_id) const
{
    int index = list_index(kind);
    if (index < 0)
        return false;
    auto found = first_pairs[index].find(old_id);
    if (found == first_pairs[index].end())
        return false;
    *new_id = found->second;
    return true;
}

bool ID_CHANGE_MAP::add_removed(int kind, int32_t old_id)
{
    int index = list_index(kind);
    if (index < 0)
        return false;
    removed[index].push_back(old_id);
    return true;
}

bool ID_CHANGE_MAP::is_removed(int kind, int32_t old_id) const
{
    int index = list_index(kind);
    if (index < 0)
        return false;
    const std::vector<int32_t>& ids = removed[index];
    return std::find(ids.begin(), ids.end(), old_id) != ids.end();
}
