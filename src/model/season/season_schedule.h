#pragma once
// The season's schedule and calendar as the league's season code makes them.
// Least version: no ready-made schedule is ever found.

class LEAGUE;

// Replaces the league's regular-season schedule with its default schedule
// file; false when none fits (the league's games are then as they were).
bool load_default_schedule(LEAGUE* league, bool flag);

// Rebuilds the league's season events from its dates and schedule: the
// events of the previous build are deleted, the roster-expansion and trading
// deadline dates are brought inside the season, and spring training,
// opening day, the weekly and monthly awards, the signing period, roster
// expansion, the draft and its pool, the trading deadline, the season's end,
// the all-star events and the playoffs are added. Without keep_draft_year
// the draft date is first moved into this or next year; a draft already
// past goes to next year either way.
void create_season_events(LEAGUE* league, bool keep_draft_year);
