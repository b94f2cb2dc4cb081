#pragma once
// Helpers shared by the league's daily passes (free agency, waivers).

#include <cstdint>

class PTRARRAY;
class WORLD;

// While an expansion draft is pending anywhere in the world, or one for all
// leagues falls on today and is not done, no league moves players.
bool expansion_draft_blocks_daily_passes(WORLD* world);

// Draws the next team of the list at random (1 + the integer part of
// r / 32767 times the count, capped), removes it and returns it; null for an
// empty list.
void* take_random_team(PTRARRAY* teams);
