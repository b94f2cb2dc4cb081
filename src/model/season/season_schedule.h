#pragma once
// The season's schedule and calendar as the league's season code makes them.
// Least versions: no ready-made schedule is ever found and no season events
// are made.

class LEAGUE;

// Replaces the league's regular-season schedule with its default schedule
// file; false when none fits (the league's games are then as they were).
bool load_default_schedule(LEAGUE* league, bool flag);

// Rebuilds the league's season events from its dates and schedule.
void create_season_events(LEAGUE* league, bool keep_draft_year);
