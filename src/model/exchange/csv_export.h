#pragma once
// Pieces of the CSV export (teams.csv ... coaches.csv) that the CSV import
// reads by the same rules.

#include <cstdint>

class PLAYER;
class KELM_STRING;
struct EXPECTED_LINE;

// The factors F1 to F6 by which the expected statistics of a league level
// (1 to 10) are scaled; 1.0 for levels without a row of their own.
void get_level_stat_factors(int32_t level, double factors[6]);
// A rating byte as a grade "0" to "5".
const char* rating_to_grade_text(int32_t rating);
// The expected statistics of players.csv: the player's rates from his
// internal ratings, scaled by the level's factors, converted into ratings
// and back. The player is left as he was.
EXPECTED_LINE expected_line_at_level(const PLAYER& player, int32_t level);
// The data line of players.csv (159 columns) without its line end; with
// special_export the 148 columns of the first league's file and its
// historical id.
void write_players_csv_line(PLAYER* player, bool special_export, KELM_STRING* line);

// The column lines, each without its line end.
extern const char* const TEAMS_CSV_COLUMNS;
extern const char* const LEAGUES_CSV_COLUMNS;
extern const char* const NATIONS_CSV_COLUMNS;
extern const char* const CITIES_CSV_COLUMNS;
extern const char* const SPECIAL_PLAYERS_CSV_COLUMNS;
extern const char* const PLAYERS_CSV_COLUMNS;
extern const char* const COACHES_CSV_COLUMNS;
