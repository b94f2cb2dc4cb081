#pragma once
// The database dump's rows of a team and of a team's season records. Each
// sets its columns by name, team_id first, through the row's typed setters.
// No row object, or a table type without columns here, shows
// "TEAM::sqldb_copy_values_into_table_object - empty table object" or
// "... - unknown table type" in an error box and gives false.

#include <cstdint>

class SQLDB_TABLE;
class TEAM;
class TEAM_HISTORY;

// Types 0 "teams", 1 batting, 2-4 pitching (all, bullpen, starters), 5
// fielding, 6 record, 7 and 8 this and last season's finances, 11 staff;
// 9 and 10 the dump fills itself. Money is shown at the world's currency
// rate, halves away from zero; colours as "#RRGGBB" of their low 24 bits.
bool sqldb_copy_values_into_table_object(int32_t table_type, TEAM* team, SQLDB_TABLE* row);
// Types 0 "team_history", 1 batting, 2 pitching, 3 fielding, 4 record, 5
// finances, the money as stored.
bool sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE* row, const TEAM_HISTORY& history);
