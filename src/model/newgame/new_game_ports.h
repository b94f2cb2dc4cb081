#pragma once
// Least version: the generator steps of a new game that are not built yet,
// each in the least form that lets the start run: they work on the current database,
// change nothing stored and log that they ran.

#include <cstdint>

class DATABASE;

// Players, coaches and staff of the fictional teams.
void generate_fictional_teams();
// An owner for every team without one.
void create_team_owners();
// Pictures of the fictional persons, when the game makes pictures.
void generate_fictional_pictures();
