#pragma once
// The arithmetic of a pitcher's wins above replacement, apart from the
// lookups that feed it, so each branch can be checked on its own.

#include <cstdint>

class BASIC_PITCHING_STATS;
class PLAYER;

// Starter and relief innings of a line: all starts are starter innings, no
// starts relief innings; a mixed line gives one inning per relief
// appearance to relief and the rest to starting (all relief when the rest
// would be negative).
void split_starter_relief_innings(double innings, int32_t g, int32_t gs, double* starter, double* relief);

// The wins above replacement of one pitching line with the given innings,
// games, starts and fip, in a league scoring c runs per game, in a park of
// factor pf. 0 for a line without games.
double calc_pitching_line_war(double innings, int32_t g, int32_t gs, double fip, double c, double pf);

// The wins above replacement calc_pitching_war counts for one stored line
// (the league's runs per game in the line's year, the park of the line's
// team); 0 for a line without games.
double calc_stored_pitching_line_war(const BASIC_PITCHING_STATS& line, int32_t sub_league_id);

// Whether the player's team in the league has played enough of its schedule
// for a projection of his season to mean anything: a tenth of the league's
// games per team (at least one). Before that one game would count many
// times over; a player without a team in the league has no projection.
bool projection_has_basis(const PLAYER& player, int32_t league_id);
