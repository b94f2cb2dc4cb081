#pragma once
// Appending the players of one roster list to a working list: the day's
// roster steps draw the lists of every team of an organisation many times,
// so the walk over the 200 slots is kept in one tight loop.

#include <cstdint>

#include "model/team/team.h"

class PTRARRAY;

// Appends the player of every filled slot that names an existing player, in
// slot order; clear_marks also clears each one's lineup mark.
void append_roster_players(PTRARRAY* list, const int32_t (&slots)[TEAM_ROSTER_SLOTS], bool clear_marks);
