#pragma once
// Remaking the drawn pictures of many persons at once: of every player,
// coach or human manager, or of those of one league (-1 for all). A reset
// run deletes the stored pictures and lets every person's picture be
// worked out again before drawing; an update run draws the persons whose
// picture is missing or out of date, or everyone with a face when forced.
// Both show a preparation pass, then a drawing pass Escape can stop.

#include <cstdint>

void generate_faces(int32_t league_id);
void reset_coach_pictures(int32_t league_id);
void reset_manager_pictures(int32_t league_id);
// True when the run did its work or had nothing to do (pictures off), false
// when the user stopped it.
bool generate_player_pictures(int32_t league_id, bool force);
bool generate_coach_pictures(int32_t league_id, bool force);
bool generate_manager_pictures(int32_t league_id, bool force);
