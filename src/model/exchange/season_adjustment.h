#pragma once
// A maintenance command for the makers of the preset real-league world:
// rolls a loaded 2012 preset on to the 2013 season (dates, events, league
// figures), repairs the player records, settles rosters, staff and
// finances, and writes pitches.csv for the major league (id 100).

class KELM_STRING;

// Works on the current database. Refuses, with the reason in refusal and
// nothing changed, without developer tools or without a league of id 100.
bool run_season_adjustment(KELM_STRING* refusal);
