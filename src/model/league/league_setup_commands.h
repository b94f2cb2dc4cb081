#pragma once
// The league switches and imports of the settings pages that are not rows
// of the settings tables: league evolution and its kinds, a year's money,
// totals and era settings, the folder of the historical database, and the
// fictional money a running league's clubs and people are given.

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

// The era settings of that year, as the settings pages' import gives them:
// the computer managers' strategy and roster make-up of the era, the player
// creation modifiers and the money settings (with the attendance). A league
// being composed also takes the year's season totals, and keeps the year as
// its historical year unless it replays a history of its own; a running
// league keeps its historical year and its computer managers set their
// rosters anew. A year of 0 or less ("Select Year"), or one the historical
// year cannot hold, imports nothing: false.
bool import_league_settings_of_year(LEAGUE* league, int32_t year, bool running_game);

// The longest historical database path the league keeps (its SQL column).
constexpr int32_t HISTORICAL_IMPORT_PATH_LIMIT = 200;
// The folder of the league's historical database files: an absolute path or
// one that begins with a path macro ("$MYCUSTDATA/stats"), naming a folder
// that exists, without a ".." step that leaves the place it names, at most
// HISTORICAL_IMPORT_PATH_LIMIT characters. False, the stored path kept,
// otherwise (why says so).
bool set_league_historical_import_path(LEAGUE* league, const char* path, const char** why = nullptr);

// The fictional money of a running league with a financial system: the
// clubs' finances worked out from their payrolls, the players' contracts
// from their value and service time, the coaches' and scouts' contracts.
enum class FICTIONAL_MONEY_RESULT : uint8_t { DONE, NO_LEAGUE, MINOR_LEAGUE, NO_FINANCIALS };
FICTIONAL_MONEY_RESULT assign_fictional_team_finances(LEAGUE* league);
FICTIONAL_MONEY_RESULT assign_fictional_player_contracts(LEAGUE* league);
FICTIONAL_MONEY_RESULT assign_fictional_staff_contracts(LEAGUE* league);
// The user's explanation of a refusal; empty for DONE.
const char* fictional_money_refusal(FICTIONAL_MONEY_RESULT result);
