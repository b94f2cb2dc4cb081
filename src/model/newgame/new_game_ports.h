#pragma once
// The generator steps of a new game that are not built yet, each in the
// least form that lets the start run: they work on the current database,
// change nothing stored and log that they ran.

#include <cstdint>

class DATABASE;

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
