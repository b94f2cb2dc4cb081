#include "model/player/player_involvement_caches.h"

#include "model/contracts/player_involvement_list.h"

namespace {

const PLAYER_INVOLVEMENT_ENTRY* entry_of(const void* item) { return static_cast<const PLAYER_INVOLVEMENT_ENTRY*>(item); }

int sign_of_difference(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool search(const PLAYER_INVOLVEMENT_LIST* list, const PLAYER_INVOLVEMENT_ENTRY& key, PTRARRAY_COMPARE compare,
            int32_t* index)
{
    if (!list)
        return false;
    int32_t found = list->entries.binary_search(&key, compare);
    if (index)
        *index = found;
    return found >= 0;
}

}  // namespace

int compare_involvement_player(const void* a, const void* b, void*)
{
    return sign_of_difference(entry_of(a)->player_id, entry_of(b)->player_id);
}

int compare_involvement_player_year(const void* a, const void* b, void*)
{
    int by_player = compare_involvement_player(a, b, nullptr);
    return by_player != 0 ? by_player : sign_of_difference(entry_of(a)->year, entry_of(b)->year);
}

int32_t count_distinct_player_ids(const PLAYER_INVOLVEMENT_LIST* list)
{
    if (!list)
        return 0;
    int32_t count = 0;
    int32_t last_seen = -1;
    for (int32_t i = 0; i < list->entries.count; ++i) {
        const PLAYER_INVOLVEMENT_ENTRY* entry = list->get(i);
        if (!entry || entry->player_id < 0 || entry->player_id == last_seen)
            continue;
        last_seen = entry->player_id;
        ++count;
    }
    return count;
}

bool next_distinct_player_id(PLAYER_INVOLVEMENT_LIST* list, int32_t* player_id)
{
    if (!list)
        return false;
    list->cursor_index = list->cursor_index < 0 ? 0 : list->cursor_index + 1;
    const PLAYER_INVOLVEMENT_ENTRY* entry = list->get(list->cursor_index);
    if (!entry)
        return false;
    if (list->cursor_player_id > -1) {
        // Past the rest of the current player's run.
        while (entry && entry->player_id == list->cursor_player_id)
            entry = list->get(++list->cursor_index);
        if (!entry)
            return false;
    }
    list->cursor_player_id = entry->player_id;
    if (player_id)
        *player_id = entry->player_id;
    return true;
}

bool find_player_in_involvement_cache(int32_t player_id, const PLAYER_INVOLVEMENT_LIST* list, int32_t* index)
{
    PLAYER_INVOLVEMENT_ENTRY key{player_id, 0};
    return search(list, key, compare_involvement_player, index);
}

bool find_player_year_in_involvement_cache(int32_t player_id, int16_t year, const PLAYER_INVOLVEMENT_LIST* list,
                                           int32_t* index)
{
    PLAYER_INVOLVEMENT_ENTRY key{player_id, year};
    return search(list, key, compare_involvement_player_year, index);
}
