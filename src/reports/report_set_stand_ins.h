#pragma once
// The person pictures the report set may refresh before its pages.

#include <cstdint>

// Updates or makes the pictures of every player, coach or human manager who
// needs one; false when the user cancelled.
bool generate_player_pictures(int32_t id, int32_t mode);
bool generate_coach_pictures(int32_t id, int32_t mode);
bool generate_manager_pictures(int32_t id, int32_t mode);
