#pragma once
// The all-star game's season steps that are not methods of the league, and
// the colour hook the all-star teams are painted through.

#include <cstdint>

class CALENDAR_DATE;
class LEAGUE;

// Makes the all-star teams when missing, plans the game on allstar_date and
// replaces the league's all-star events: the teams' announcement two days
// before the game (type 14) and the game itself (type 20).
void make_allstar_game_events(LEAGUE* league);

// The user's new day for the all-star game: stored in allstar_date, the
// game moved there (planned twice, so the sides stay as they were) and its
// events made anew. False, nothing changed, without a league or for a
// date that is no real day.
bool set_allstar_game_date(LEAGUE* league, const CALENDAR_DATE& date);

// The colour (ARGB) of a named skin colour. The interface registers the
// skin's lookup; without one, or for a colour the skin lacks (0), the
// model's own value of that name stands in.
using SKIN_COLOUR_LOOKUP = uint32_t (*)(const char* name);
void set_skin_colour_lookup(SKIN_COLOUR_LOOKUP lookup);
uint32_t get_team_skin_colour(const char* name);
