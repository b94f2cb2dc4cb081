// Least version of a step of a club's new look; it comes with the club
// looks (the uniform colours).

#include "model/team/team.h"

// Least version: the uniform keeps its texture and colours.
void TEAM::choose_uniform_colors() {}
