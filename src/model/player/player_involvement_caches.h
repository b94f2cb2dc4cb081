#pragma once
// Reading a league's or team's player involvement list once the build has
// sorted it by player, then year: counting and walking its distinct players
// and finding a player or a (player, season) pair by binary search.

#include <cstdint>
#include <vector>

class PLAYER;
class PLAYER_INVOLVEMENT_LIST;

// The application setting "use_player_involvement_caches": 0 turns the
// building off. On by default; the application sets it at start-up.
extern int32_t use_player_involvement_caches;

// Gives every league and team of the current database the list of the
// players involved with it by year: each player's current league and team
// (year: his league's season year, -1 when that league is gone) when both
// ids are above 0, and the league and team of each of his batting and
// pitching season lines. The lists are sorted at the end. Shows "Building
// caches" in the progress dialog at most once a second and keeps the window
// alive; Escape stops it. True when complete; a build that is off, stopped
// or fails leaves no list anywhere.
bool build_player_involvement_caches();
// Deletes the list of every league and team of the current database.
void clear_player_involvement_caches();
// A new empty list for every league and team that is not deleted (an old
// one is deleted first); false without a database and world, or when one
// cannot be made.
bool allocate_player_involvement_caches();
// Adds (player, year) to the list of the league, made when missing, and to
// the list of the team, made when missing; a league or team that does not
// exist is skipped. False for no player or a list that cannot grow.
bool add_player_year_to_involvement_caches(int32_t year, PLAYER* player, int32_t league_id, int32_t team_id);
// next_distinct_player_id, as the player of the current database; null at
// the end of the walk or for an id that names no player.
PLAYER* next_distinct_player(PLAYER_INVOLVEMENT_LIST* list);

// The players of the current database a sorted list holds for the year
// (every year for INVOLVEMENT_ANY_YEAR), each once, in id order: the order
// of the database's player list (deleted players are in no list). A list
// holds more than a player's lines (his current team too), so the caller
// still tests each one. False, out left alone, without a list or a
// database: the caller then walks every player.
constexpr int32_t INVOLVEMENT_ANY_YEAR = -32768 - 1;
bool list_involved_players(const PLAYER_INVOLVEMENT_LIST* list, int32_t year, std::vector<PLAYER*>* out);
// The players to test for a league's or team's season (or every season):
// list_involved_players while the list is kept (the report run keeps them),
// else every player of the current database; in the database's order.
std::vector<PLAYER*> involved_or_every_player(const PLAYER_INVOLVEMENT_LIST* list, int32_t year);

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
