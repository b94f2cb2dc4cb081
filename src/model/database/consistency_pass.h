#pragma once
// The repair pass over a whole database (DATABASE::check_consistency,
// declared in database.h): rosters that name a player twice or name players
// of other teams, persons pointing at teams that are gone, staff without an
// owner, empty leagues, contract years behind the calendar, scouting reports
// of retired players. It runs after a game is loaded and before it is saved,
// and only repairs; nothing is reported.

class LEAGUE;

// Older games carry the two-sub-league wild-card playoff preset with three
// rounds although the preset names four. A league holding exactly that
// preset with a round count of 3 gets 4; true when it was changed.
bool fix_wildcard_playoff_rounds(LEAGUE* league);
