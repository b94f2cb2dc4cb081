#pragma once
// Least version: the generator steps of a new game that are not built yet,
// each in the least form that lets the start run: they work on the current database,
// change nothing stored and log that they ran.

#include <cstdint>

class DATABASE;
class LEAGUE;
struct NEW_GAME_COUNTS;

// Schedules of every league still without one, and the season events.
void create_new_game_schedules();
// The inaugural draft of every league that holds one.
void announce_inaugural_draft();
// Players, coaches and staff of the fictional teams.
void generate_fictional_teams();
// An owner for every team without one.
void create_team_owners();
// Pictures of the fictional persons, when the game makes pictures.
void generate_fictional_pictures();
// One league of invented clubs in the database: a new top league (parent
// 0), a league of the level below the parent, or the template league built
// again with the counts; nation 0 is the world's USA. The new league's id,
// 0 when none was built.
int32_t create_fictional_league(DATABASE* database, const NEW_GAME_COUNTS* counts, int32_t parent_league_id,
                                int32_t level, int32_t nation, LEAGUE* template_league);
