#pragma once
// The dump rows of a player's small records: "players_awards",
// "players_streak" and "players_league_leader". Each copier sets its
// columns, the given player id first, into the table object; a null table
// shows "<CLASS>::sqldb_copy_values_into_table_object - empty table object"
// in an error box and gives false. The player's own nine tables are
// PLAYER::sqldb_copy_values_into_table_object.

#include <cstdint>

class PLAYER_AWARD;
class PLAYER_LEAGUE_LEADER;
class PLAYER_STREAK;
class SQLDB_TABLE;

bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const PLAYER_AWARD& award);
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const PLAYER_STREAK& streak);
// The league column is the given league id, not the entry's.
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const PLAYER_LEAGUE_LEADER& leader,
                                         int32_t league_id);
