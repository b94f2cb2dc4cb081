#pragma once
// The texts of a player's move between two teams of an organisation.

#include <cstdint>
#include <string>

class PLAYER;

// Writes the transaction lines of the player's move from one team to the
// other (down: demoted, optioned or assigned; up: promoted, and at the top
// team recalled or purchased; same level: sent), the two digest lines and,
// between two affiliates of one organisation, the organisation's line.
// Changes no roster; a team id that names no team gets no line.
void write_level_move_texts(int32_t to_team_id, PLAYER* player, int32_t from_team_id);

// Moves the player from his club to another of his organisation, off the
// disabled list first when he is on it: the move's lines as
// write_level_move_texts gives them (down from the top club optioned,
// assigned or demoted, down between affiliates demoted), his 40-man place
// kept, and the morale of the move (down from the top club or down a level,
// none for a designated player; up a level a promotion's). False when a
// team is missing or the target's roster list is full, nothing changed but
// the activation.
bool demote_player_to_team(PLAYER* player, int32_t target_team_id);

// His link (PLAYER::get_html_link) and digest tag (PERSON::get_link_tag(true))
// as the move and release lines write them. Kept for each player while his
// kind of person and names stand; a player missing a name record has them
// made afresh, in a buffer valid until the next call of the same function.
const std::string& player_move_link(const PLAYER& player);
const std::string& player_move_tag(const PLAYER& player);
