#pragma once
// The pitching roles and the assigned position a team keeps on its players,
// in the fields of the player record that hold them.

#include <cstdint>

#include "model/player/player.h"

// primary_role: 0 none, 1 rotation, 2 emergency starter, 3 specialist,
// 4 long, 5 middle, 6 setup, 7 stopper, 8 closer.
inline int16_t& primary_role(PLAYER* p) { return p->pitching_role_values[0]; }
inline int16_t& secondary_role(PLAYER* p) { return p->pitching_role_values[1]; }
inline int16_t& usage_option(PLAYER* p) { return p->pitching_role_values[2]; }
inline int16_t primary_role(const PLAYER* p) { return p->pitching_role_values[0]; }
inline int16_t usage_option(const PLAYER* p) { return p->pitching_role_values[2]; }
// What the human organisation assigned him for its farm teams: a position,
// above 10 a pitching role; 0 none.
inline uint8_t& assigned_position(PLAYER* p) { return p->lineup_setting_a; }
inline uint8_t assigned_position(const PLAYER* p) { return p->lineup_setting_a; }

inline void clear_pitching_roles(PLAYER* p)
{
    p->pitching_role_values[0] = p->pitching_role_values[1] = p->pitching_role_values[2] = 0;
}
