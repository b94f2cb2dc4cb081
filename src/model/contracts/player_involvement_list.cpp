/*
 * Keeps distinct pairs of player and season in a pointer array that owns its heap entries; both
 * ways of adding end in the same search and append.
 */
#include "model/contracts/player_involvement_list.h"

#include <new>

#include "model/player/player.h"

namespace {

void delete_entry(void* item) { delete static_cast<PLAYER_INVOLVEMENT_ENTRY*>(item); }

}  // namespace

// Storage for 500 entries comes with the first addition, then 100 at a time.
PLAYER_INVOLVEMENT_LIST::PLAYER_INVOLVEMENT_LIST() : entries(100, 500) { entries.delete_callback = delete_entry; }

PLAYER_INVOLVEMENT_LIST::~PLAYER_INVOLVEMENT_LIST() = default;

bool PLAYER_INVOLVEMENT_LIST::add_unique(int32_t player_id, int16_t year)
{
    for (int32_t i = entries.count - 1; i >= 0; --i) {
        const PLAYER_INVOLVEMENT_ENTRY* entry = get(i);
        if (entry && entry->player_id == player_id && entry->year == year)
            return true;
    }
    // The entry belongs to the array only once add succeeds. On failure it is deleted here, and
    // deleting null after a failed allocation does nothing.
    PLAYER_INVOLVEMENT_ENTRY* entry = new (std::nothrow) PLAYER_INVOLVEMENT_ENTRY{player_id, year};
    if (entry != nullptr && entries.add(entry))
        return true;
    delete entry;
    return false;
}

bool PLAYER_INVOLVEMENT_LIST::add_unique(const PLAYER* player, int16_t year)
{
    return player != nullptr && add_unique(player->id, year);
}
