#pragma once
// The last school season of a newly made amateur, so that draft pages and
// scouts have numbers to show: a college line (level 9) or a high-school
// line (level 10), worked out from his talent ratings and shaped by the
// strength of his school.

#include <cstdint>

#include "model/codes.h"

class PLAYER;
struct CREATION_CONTEXT;

constexpr int32_t AMATEUR_COLLEGE_LEVEL = LEVEL_COLLEGE;
constexpr int32_t AMATEUR_HIGH_SCHOOL_LEVEL = LEVEL_HIGH_SCHOOL;

// Pitchers (and two-way players) get a pitching line, everyone else a
// batting line; two-way players and most high-school pitchers get both.
// The lines carry the world's year, split 1 and no team or league, and are
// appended to his season lines; amateur_year takes the school strength.
// Call right after his school is chosen.
void create_amateur_stat_lines(PLAYER& player, const CREATION_CONTEXT& context);

// The school strength (1..5) for the player: his school's competition level
// when the world knows the school, else a roll. Makes its draws either way.
int32_t roll_school_strength(const PLAYER& player);
