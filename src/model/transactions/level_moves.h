#pragma once
// The texts of a player's move between two teams of an organisation.

#include <cstdint>

class PLAYER;

// Writes the transaction lines of the player's move from one team to the
// other (down: demoted, optioned or assigned; up: promoted, and at the top
// team recalled or purchased; same level: sent), the two digest lines and,
// between two affiliates of one organisation, the organisation's line.
// Changes no roster; a team id that names no team gets no line.
void write_level_move_texts(int32_t to_team_id, PLAYER* player, int32_t from_team_id);
