#pragma once
// The player members of the list comparator family (platform/list_order.h):
// one comparator per sortable key of a player, and the bindings that turn a
// player list column id (1..814) or a statistic code (501..720) into its
// comparator and flag. Every member is a strict weak order, so any list
// sorted by it comes out the same whatever order it went in.

#include <cstdint>

#include "platform/ptrarray.h"

class PLAYER;

// The comparator of a player list column id; null for an id without one
// (39 Tag Controls, the gaps between the catalogue's groups). Id 40 gives
// its own comparator: the binding below swaps in the names when injuries
// are hidden.
PTRARRAY_COMPARE get_player_column_comparator(int32_t column_id);

// Sorts the list of PLAYER by a column of the player list and that
// column's direction byte. The name columns (1 to 5) take the negated byte,
// so byte 0 lists names Z to A and numbers highest first. Ids outside
// 1..814 and ids without a comparator leave the list as it was (false).
bool sort_players_by_column(PTRARRAY* list, uint8_t direction, int32_t column_id);

// The comparator of a statistic code and the flag its lists use: 1 where a
// lower value is the better one (ERA, opponents' rates, WHIP, FIP, CERA).
// Null for a code without a comparator.
PTRARRAY_COMPARE get_player_stat_comparator(int32_t code, int32_t* flag);
bool stat_code_lowest_first(int32_t code);
// Leader lists: the list sorted by the code's comparator and flag; false
// (list unchanged) for a code without one.
bool sort_players_by_stat_code(PTRARRAY* list, int32_t code);

// Members the model's routines name directly. Pattern: highest first for
// flag 0; equal values fall to the person ids (higher first) unless noted.
int compare_players_by_overall_value(const void* a, const void* b, void* flag);
int compare_players_by_overall_value_only(const void* a, const void* b, void* flag);  // no tie-break
int compare_players_by_talent_value(const void* a, const void* b, void* flag);
int compare_players_by_career_value(const void* a, const void* b, void* flag);
int compare_players_by_overall_value_vsr(const void* a, const void* b, void* flag);
int compare_players_by_overall_value_vsl(const void* a, const void* b, void* flag);
int compare_players_by_offensive_value(const void* a, const void* b, void* flag);
int compare_players_by_offensive_value_talent(const void* a, const void* b, void* flag);
int compare_players_by_offensive_value_vsr(const void* a, const void* b, void* flag);
int compare_players_by_offensive_value_vsl(const void* a, const void* b, void* flag);
int compare_players_by_pitching_value(const void* a, const void* b, void* flag);
int compare_players_by_pitching_value_talent(const void* a, const void* b, void* flag);
int compare_players_by_pitching_value_vsr(const void* a, const void* b, void* flag);
int compare_players_by_pitching_value_vsl(const void* a, const void* b, void* flag);
// The pitching-staff slots (pitching_role_values 0, then 1), then
// pitching_value; each tie is asked with the two players swapped.
int compare_players_by_pitching_staff_slot(const void* a, const void* b, void* flag);
int compare_players_by_prospect_rank(const void* a, const void* b, void* flag);        // no tie-break
int compare_players_by_id(const void* a, const void* b, void* flag);                   // no tie-break
// The scratch key a routine filled in sort_value (a ranking it works out
// for one sort); ties by ids.
int compare_players_by_sort_value(const void* a, const void* b, void* flag);
int compare_players_by_organization(const void* a, const void* b, void* flag);         // no tie-break
int compare_players_by_last_organization(const void* a, const void* b, void* flag);    // ties by names
// Round 1 first, then supplemental picks, then the later rounds, then the
// pick; flag 0 puts the latest pick first; ties by names.
int compare_players_by_draft_position(const void* a, const void* b, void* flag);
// The rankings' value (rank_value), then their level (rank_level), then
// compare_players_by_talent_value: leaders, arbitration, amateurs.
int compare_players_by_rank_value(const void* a, const void* b, void* flag);
// The current-year salary of a major-league contract (0 else), highest
// first for flag 0; two players without one by free-agent type; then names.
int compare_players_by_salary(const void* a, const void* b, void* flag);
// Position number, then the pitcher's role (none first with flag 1), then
// names A to Z whatever the flag; flag 1 lists the lowest position first.
int compare_players_by_position(const void* a, const void* b, void* flag);
// The league of the player's team (0 without a team), highest first; no
// tie-break.
int compare_players_by_team_league(const void* a, const void* b, void* flag);

// Opponent entries of a player's pages: each item points at a player id (an
// int32_t, the entry's first field). By the players' names as
// compare_persons_by_name orders them; an id naming nobody goes last
// whatever the flag, so the order stays consistent.
int compare_opponents_by_name(const void* a, const void* b, void* flag);

// The contract totals the list shows and sorts by.
int32_t get_player_contract_value(const PLAYER* player);
int32_t get_player_extension_value(const PLAYER* player);
