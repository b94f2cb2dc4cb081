#pragma once
// Casting a storyline: the actors an event brought are tested against the
// storyline's data objects, every missing role is filled by a random choice
// among the people, teams or leagues that fit, and the data-source table is
// written from the cast.

class DATABASE;
class STORYLINE;
struct STORYLINE_DATA_SOURCE;

// The engine's fetch callback: true for a storyline without data objects
// (the table stays as the start left it), false without a database, else
// fetch_storyline_actors.
bool storyline_fetch_callback(DATABASE* database, STORYLINE* storyline, STORYLINE_DATA_SOURCE* sources,
                              bool relaxed);
// Casts the storyline's roles; relaxed tests no condition. On success the
// table holds the cast (the league first, then the listed roles in
// storyline order, then what else was found); on failure it is unchanged.
bool fetch_storyline_actors(DATABASE* database, STORYLINE* storyline, STORYLINE_DATA_SOURCE* sources,
                            bool relaxed);
