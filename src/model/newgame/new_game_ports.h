#pragma once
// Least version: the picture step of a new game, not built yet, in the
// least form that lets the start run: it works on the current database,
// changes nothing stored and logs that it ran.

#include <cstdint>

class DATABASE;

// Pictures of the fictional persons, when the game makes pictures.
void generate_fictional_pictures();
