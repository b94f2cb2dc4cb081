#pragma once
// The working copy of a player's values that the computer's general
// managers judge him by: his value block as one of the club's staff sees it.

#include <cstdint>

class PTRARRAY;

// Least version: refreshes the scouted working values
// (PLAYER::scouted_values) of every player of the list (PLAYER references)
// as the evaluator, a coach id, sees them. Every evaluator sees the players'
// own value blocks for now; the staff's judging errors come with the general
// managers' scouting.
void update_scouted_ratings_for_players(int32_t evaluator_id, const PTRARRAY* list);
