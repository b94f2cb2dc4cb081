#pragma once
// Reading a league's or team's player involvement list once the build has
// sorted it by player, then year: counting and walking its distinct players
// and finding a player or a (player, season) pair by binary search.

#include <cstdint>

class PLAYER_INVOLVEMENT_LIST;

// The sort and search order; -1, 0 or 1. Both receive entries
// (PLAYER_INVOLVEMENT_ENTRY), the user pointer is not used.
int compare_involvement_player(const void* a, const void* b, void* user);
int compare_involvement_player_year(const void* a, const void* b, void* user);

// Distinct non-negative player ids of a sorted list; null entries are
// skipped. 0 for no list.
int32_t count_distinct_player_ids(const PLAYER_INVOLVEMENT_LIST* list);

// One step of a walk over the distinct players: set cursor_index and
// cursor_player_id to -1, take the count from count_distinct_player_ids and
// step that many times. Each step gives the id of the next run of entries;
// false once the walk has passed the end (or met a null entry).
bool next_distinct_player_id(PLAYER_INVOLVEMENT_LIST* list, int32_t* player_id);

// Binary search of a sorted list for any entry of the player, or for the
// (player, year) entry. The index of the entry found goes to index (may be
// null). False for no list.
bool find_player_in_involvement_cache(int32_t player_id, const PLAYER_INVOLVEMENT_LIST* list, int32_t* index);
bool find_player_year_in_involvement_cache(int32_t player_id, int16_t year, const PLAYER_INVOLVEMENT_LIST* list,
                                           int32_t* index);
