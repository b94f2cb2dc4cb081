#pragma once
// The game setup page's league switches and imports that are not rows of
// the settings tables: league evolution and its kinds, and a year's money
// settings.

#include <cstdint>

class LEAGUE;

// On: evolution and every kind of it switched on; off: evolution alone
// off, the kinds as they are for the next time it is switched on.
void set_league_evolution(LEAGUE* league, bool on);
// One kind of evolution; false, nothing changed, for a kind out of range.
bool set_league_evolution_kind(LEAGUE* league, int32_t kind, bool on);

// The money settings of that year (and the clubs' attendance) from the
// calibration files; the league's historical year is that year only for
// the import. A year of 0 or less ("Select Year") imports nothing.
void import_league_financials_of_year(LEAGUE* league, int32_t year);

// The running league may have its totals modifiers worked out again: in
// its preseason or spring training, with no inaugural draft pending.
bool may_auto_calculate_league_modifiers(const LEAGUE& league);
// Its totals modifiers worked out from the totals it keeps (three
// simulated test seasons), its engine no longer steered by the totals.
// False, nothing done, when it may not.
bool auto_calculate_league_modifiers(LEAGUE* league);

// The season totals of that year from the calibration files; before the
// regular season (with no inaugural draft pending) the totals modifiers are
// then worked out for them, the engine no longer steered by the totals.
// The league's historical year is that year only for the import. A year
// of 0 or less ("Select Year") imports nothing.
void import_league_totals_of_year(LEAGUE* league, int32_t year);
