#pragma once
// Season steps of a league that are not methods of the league.

class LEAGUE;

// Renews the league's schedule for a new season: a historical league
// before 1901 gets a generated one (unless skip_early_rule); otherwise,
// when allow_file, another schedule file is looked for; failing that, a
// league with schedule_length_changed gets a generated schedule, and any
// other has the teams of each division mixed over last season's games,
// moved to the new opening day.
void alter_schedule(LEAGUE* league, bool allow_file, bool skip_early_rule);
