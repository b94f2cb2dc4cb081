#pragma once
// Season steps of a league that are not methods of the league.

class LEAGUE;

// Reloads (reload) or mixes (mix) the league's schedule for the new season;
// with schedule_length_changed set the schedule is made anew and the flag
// cleared once a schedule was made.
void alter_schedule(LEAGUE* league, bool reload, bool mix);
