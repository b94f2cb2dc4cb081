#pragma once
// Choices of the new-game page that the model reads while it builds the game.

#include <cstdint>

// How many cities the world import keeps: 0 Complete (all), 1 Medium (all
// of the baseball nations), 2 Compact (fewer). 0 for every new game until
// the page sets it.
extern int32_t world_database_complexity;
// The page's choice: 0, 1 or 2; any other value counts as 0.
void set_world_database_complexity(int64_t complexity);
