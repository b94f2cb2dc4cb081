#pragma once
// The new game's picture step: drawn pictures for the players of a new
// world, made at once when the world asks for pictures upon creation.

#include <cstdint>

// Works on the current database: nothing unless the world makes player
// pictures upon creation and for some players at all (all of them, or
// those of a level-1 league). Escape stops it after the current picture.
void generate_fictional_pictures();
