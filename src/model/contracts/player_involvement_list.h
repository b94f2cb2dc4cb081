#pragma once
// One league's or one team's list of (player, season) pairs: which players
// were involved with it in which years. The report creation builds a list
// for every league and team and frees them afterwards; readers that find no
// list walk the whole player list instead. Never stored.

#include <cstdint>

#include "platform/ptrarray.h"

class PLAYER;

struct PLAYER_INVOLVEMENT_ENTRY {
    int32_t player_id = 0;
    int16_t year = 0;  // -1: the player's league was not found
};

class PLAYER_INVOLVEMENT_LIST {
public:
    PLAYER_INVOLVEMENT_LIST();
    ~PLAYER_INVOLVEMENT_LIST();
    PLAYER_INVOLVEMENT_LIST(const PLAYER_INVOLVEMENT_LIST&) = delete;
    PLAYER_INVOLVEMENT_LIST& operator=(const PLAYER_INVOLVEMENT_LIST&) = delete;

    // Adds the pair unless it is there (searched from the newest entry back:
    // the pairs of one player arrive together). True when the pair is in the
    // list afterwards; false, with the list unchanged, when it cannot grow.
    bool add_unique(int32_t player_id, int16_t year);
    // The same for the player's id; false, and nothing added, without one.
    bool add_unique(const PLAYER* player, int16_t year);

    const PLAYER_INVOLVEMENT_ENTRY* get(int32_t index) const
    {
        return static_cast<const PLAYER_INVOLVEMENT_ENTRY*>(entries.get(index));
    }

    PTRARRAY entries;  // PLAYER_INVOLVEMENT_ENTRY, owned
    // A walk over the distinct players; both -1 before the first step.
    int32_t cursor_index = -1;
    int32_t cursor_player_id = -1;
};
