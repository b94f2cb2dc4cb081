#pragma once
// The schedules of the leagues a new game (or a running game) gained, their
// season events, and the inaugural draft of a new top league.

#include <cstdint>

class DATABASE;
class LEAGUE;

// Every league of the database's world, not deleted and without a scheduled
// game, gets its schedule from its rules and is marked schedule_created;
// leagues that have games are left alone. "Please wait..." / "Creating
// Schedules", one step per league. Nothing without a world.
void create_new_game_schedules(DATABASE* database);

// The rounds of a league's inaugural draft: the largest organisation of its
// clubs (the club and its affiliates) times the active roster limit (25
// when 0), 20 more when that comes to the league's own limit.
int32_t inaugural_draft_rounds(const LEAGUE& league, const DATABASE* database);

// For each league: a season year of 0 becomes the current year; the leagues
// scheduled in this pass (or converted ones) get their season events; a top
// league that holds an inaugural draft and has none announced yet gets its
// draft set up (rounds, random order) and the event "<abbr> Inaugural
// Draft" on today. Nothing without a world.
void announce_inaugural_draft(DATABASE* database);
