#pragma once
// The ratings a player shows: those the organisation's scouts report.

#include <cstdint>

// Makes the player's displayed ratings those the team sees (-1: the owner of
// the rating scale, the scouting of the human's organisation).
void load_scouted_ratings(int32_t player_id, int32_t team_id);
