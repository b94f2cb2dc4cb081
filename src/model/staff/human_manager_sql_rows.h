#pragma once
// The database dump's rows of a human manager: type 0 the manager himself,
// types 1 to 6 one season of his job history (1 its results, 2 batting with
// "tavg" beside "avg", 3 pitching, 4 fielding, 5 the standings line, 6 the
// finances). Every row begins with human_manager_id. No row object (or no
// season for a season type) shows "HUMAN_MANAGER::sqldb_copy_values_into_
// table_object - empty table object", a type outside 0..6 "... - unknown
// table type", in an error box, and gives false.

#include <cstdint>

class HUMAN_MANAGER;
class SQLDB_TABLE;
class TEAM_HISTORY;

bool sqldb_copy_values_into_table_object(int32_t table_type, const HUMAN_MANAGER& manager, SQLDB_TABLE* row,
                                         const TEAM_HISTORY* season = nullptr);
