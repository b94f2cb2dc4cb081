#pragma once
// The uniform textures a new team is dressed in.

#include <cstdint>

// A random jersey (ballcap) texture id from the loaded lists; -1 while no
// list is loaded. Least versions: the texture lists are not loaded yet, so
// both always give -1 (the standard uniform) and draw nothing.
int16_t pick_random_jersey();
int16_t pick_random_ballcap();
