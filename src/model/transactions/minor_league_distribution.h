#pragma once
// Which minor-league level a player belongs at, and the working-list helper
// of the distribution over an organisation's affiliates
// (TEAM::distribute_minor_leaguers).

#include <cstdint>

class CALENDAR_DATE;
class LEAGUE;
class PLAYER;
class PTRARRAY;

// The level (1..6) the player's value suggests against the league's
// reference values; *borderline (may be null) is set when he lies just
// short of it. In a league that allows incomplete minor-league rosters the
// answer is absolute; otherwise one level up, down or none from the level
// of the player's own league, and 50 when he has none.
int suggest_player_level(const LEAGUE* league, const PLAYER* player, bool* borderline);

// Whether the player is good enough for the league's level: a level-6
// league takes everybody; otherwise his level is suggested against the
// parent league, one lower when borderline or when his season goes badly.
bool player_fits_level(const LEAGUE* league, PLAYER* player);

// The places a level of the distribution fills from the pool: its league's
// active-roster limit; without one 25, or, when the players left cannot give
// each of the levels still to fill (this one among them) 25, an even share of
// them rounded up, so that the lowest level, which takes whoever is left, is
// not the one left without a team to field.
int32_t level_roster_places(int32_t own_limit, int32_t pool_left, int32_t levels_left);

// Removes every entry of the player from the list (PLAYER references).
void remove_player_from_list(PTRARRAY* list, const PLAYER* player);

// Days since the last birthday of a player born on the month's day, as of
// now, from 0 to 365: 0 when the birthday or now is not a date.
int32_t days_since_birthday_on(int32_t month, int32_t day, const CALENDAR_DATE& now);
