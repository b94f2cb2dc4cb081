#pragma once
// League pages of the report set that later work writes, and the person
// pictures it may refresh first. Each page generator returns the name its
// page will have; none writes anything yet (written, when given, is false).

#include <cstdint>

#include "platform/kelm_string.h"

KELM_STRING make_league_top_game_performances_page(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_financial_report(int32_t league_id, bool* written = nullptr);
KELM_STRING evaluate_schedule(int32_t league_id, bool* written = nullptr);
KELM_STRING make_league_preseason_prediction_report(int32_t league_id, bool force, bool* written = nullptr);

// Updates or makes the pictures of every player, coach or human manager who
// needs one; false when the user cancelled.
bool generate_player_pictures(int32_t id, int32_t mode);
bool generate_coach_pictures(int32_t id, int32_t mode);
bool generate_manager_pictures(int32_t id, int32_t mode);
