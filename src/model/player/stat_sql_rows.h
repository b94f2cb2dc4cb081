#pragma once
// The rows that the database dump writes for statistic lines: each copier
// sets the columns of one line, in the dump's column order, into a table
// object. A null table shows "<CLASS>::sqldb_copy_values_into_table_object -
// empty table object" in an error box and gives false; otherwise true.
//
// Which dump table each fills: a player's batting season lines
// "players_career_batting_stats" and game lines "players_game_batting"; the
// pitching twins "players_career_pitching_stats" and
// "players_game_pitching_stats"; plate appearances
// "players_at_bat_batting_stats"; batter against pitcher
// "players_individual_batting_stats"; a league history's per-sub-league
// lines "league_history_batting_stats", "league_history_pitching_stats" and
// "league_history_fielding_stats".

#include <cstdint>

class BASIC_BATTING_STATS;
class BASIC_PITCHING_STATS;
class BATTING_STATS;
class FIELDING_STATS;
class INDIVIDUAL_BATTING_STATS;
class PITCHING_STATS;
class SHORT_BATTING_STATS;
class SQLDB_TABLE;

// The player's lines carry the given player id as their first column.
// The error box and false of a copier given no table object.
bool refuse_missing_sql_table(const char* kind);

bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const BASIC_BATTING_STATS& line);
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const BASIC_PITCHING_STATS& line);
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const SHORT_BATTING_STATS& record);
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table,
                                         const INDIVIDUAL_BATTING_STATS& record);

// Aggregated lines have no player column.
bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, const BATTING_STATS& line);
bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, const PITCHING_STATS& line);
// Refreshes the line's league-relative values (zr, eff) first; the year,
// league and sub-league columns are the given ones.
bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, FIELDING_STATS& line, int32_t league_id, int32_t year,
                                         int32_t sub_league_index);
