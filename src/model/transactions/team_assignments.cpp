// The organisation's assignments of players to its levels.

#include "model/team/team.h"

// Re-sorting the minor-league assignments comes with the roster
// transactions.
void TEAM::sort_minor_league_assignments() {}
