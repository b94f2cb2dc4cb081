#pragma once
// What the two readers of the historical Teams table share: the league step
// that builds a season's major league and the yearly import that follows its
// real clubs. A club's name is split into city and nickname
// (split_real_club_name, real_teams_import.h), it plays in the USA unless it
// is Toronto's or Montreal's, its park factors come from one column, the
// sub-leagues' divisions are built from three lists the same way, and the
// first playoff round's length follows the era.

#include <cstdint>
#include <vector>

class FOLDER;
class LEAGUE;
class PARK;
class SUB_LEAGUE;
class TEAM;
class WORLD;
struct HISTORICAL_CSV_ROWS;

// Division slots of a sub-league: East (the Teams table's "E" and
// anything unknown), Central ("C"), West ("W").
constexpr int32_t HISTORICAL_DIVISION_SLOTS = 3;

// The slot of a division code.
int32_t historical_division_slot(const char* code);

// The team's nation (the USA, Canada for "Toronto" and "Montreal") and the
// city of its name in that nation (0 when none, for an empty name or
// without a world).
void set_historical_club_home(TEAM* team, WORLD* world);

// All eight factors of the park from the Teams table's park factor text
// (100 neutral): (v + 100) / 200, 0.5 for an empty text.
void set_historical_park_factors(PARK* park, const char* factor_text);

// Appends one division per non-empty slot list, ids counted from 0 in slot
// order, holding the teams' ids in list order. The slot lists name the
// division ("Central Division", "Western Division"); the eastern one is
// named only when the same sub-league has a central or western one. Each
// slot's division id goes into division_ids (-1 for an empty slot).
void add_historical_divisions(SUB_LEAGUE* sub_league, const std::vector<TEAM*> (&slots)[HISTORICAL_DIVISION_SLOTS],
                              int32_t (&division_ids)[HISTORICAL_DIVISION_SLOTS]);

// The playoff mode of the league's structure (the preset leagues' rule),
// the default format it gives, then the first round's length: 7 with at
// most two rounds, 5 for 1969 to 1983, 9 for 1903 and 1919 to 1921 (later
// rules win).
void set_historical_playoffs(LEAGUE* league, int32_t year);

// The AL and NL lines of the year in the folder's Teams.csv, as field lists.
// False when the file does not open, or when a line of the year has no
// second field (the file is then not taken as the season's table).
bool read_teams_csv(const FOLDER* folder, int32_t year, HISTORICAL_CSV_ROWS* out);
