#pragma once
// Appending the players of one roster list to a working list: the day's
// roster steps draw the lists of every team of an organisation many times,
// so the walk over the 200 slots is kept in one tight loop.

#include <cstdint>
#include <cstring>

#include "model/team/team.h"

class PTRARRAY;

// Calls visit(id) for every filled slot of the list, in slot order. A list
// holds some thirty of its 200 slots: a block of empty slots is passed over
// by one test of the whole block.
template <typename VISIT>
void for_each_listed_id(const int32_t (&slots)[TEAM_ROSTER_SLOTS], VISIT visit)
{
    constexpr int32_t BLOCK = 8;
    static_assert(TEAM_ROSTER_SLOTS % BLOCK == 0);
    for (int32_t block = 0; block < TEAM_ROSTER_SLOTS; block += BLOCK) {
        // The block is read as four words: the compiler does not merge the
        // eight slot tests into one.
        uint64_t words[4];
        static_assert(sizeof(words) == BLOCK * sizeof(int32_t));
        std::memcpy(words, &slots[block], sizeof(words));
        if ((words[0] | words[1] | words[2] | words[3]) == 0)
            continue;
        for (int32_t k = 0; k < BLOCK; ++k)
            if (slots[block + k] != 0)
                visit(slots[block + k]);
    }
}

// Appends the player of every filled slot that names an existing player, in
// slot order; clear_marks also clears each one's lineup mark.
void append_roster_players(PTRARRAY* list, const int32_t (&slots)[TEAM_ROSTER_SLOTS], bool clear_marks);
