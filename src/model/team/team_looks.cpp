// Least versions of two steps of a club's new look; they come with the
// club looks (the table of real clubs' colours and the uniform colours).

#include "model/team/team.h"

// Least version: no club is known yet, so every club keeps its colours.
void TEAM::apply_known_team_colors() {}

// Least version: the uniform keeps its texture and colours.
void TEAM::choose_uniform_colors() {}
