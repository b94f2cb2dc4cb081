// The columns of the scheduled games' two dump tables: 0 "games", 1
// "games_score" (one row per side and inning).

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/season/scheduled_game.h"

namespace {

// Shared by both table types, so that a row of either can be traced to its game.
constexpr SQL_COLUMN game_id_column[] = {
    {"game_id", SQL_FIELD_LONG, 0, true},
};

// Same order as the row that sqldb_copy_values_into_table_object fills, so a column moved here
// must move there too. In the paired names 0 is the visiting side and 1 the home side.
constexpr SQL_COLUMN games_columns[] = {
    {"league_id", SQL_FIELD_LONG}, {"home_team", SQL_FIELD_LONG}, {"away_team", SQL_FIELD_LONG},
    {"attendance", SQL_FIELD_LONG}, {"date", SQL_FIELD_DATE}, {"time", SQL_FIELD_SHORT},
    {"game_type", SQL_FIELD_BYTE}, {"played", SQL_FIELD_FLAG}, {"dh", SQL_FIELD_FLAG}, {"innings", SQL_FIELD_BYTE},
    {"runs0", SQL_FIELD_BYTE}, {"runs1", SQL_FIELD_BYTE}, {"hits0", SQL_FIELD_BYTE}, {"hits1", SQL_FIELD_BYTE},
    {"errors0", SQL_FIELD_BYTE}, {"errors1", SQL_FIELD_BYTE}, {"winning_pitcher", SQL_FIELD_LONG},
    {"losing_pitcher", SQL_FIELD_LONG}, {"save_pitcher", SQL_FIELD_LONG}, {"starter0", SQL_FIELD_LONG},
    {"starter1", SQL_FIELD_LONG},
};

// With game_id in front, team and inning tell the rows of one game apart; score is the value they
// carry.
constexpr SQL_COLUMN games_score_columns[] = {
    {"team", SQL_FIELD_BYTE, 0, true}, {"inning", SQL_FIELD_BYTE, 0, true}, {"score", SQL_FIELD_BYTE},
};

}  // namespace

bool SCHEDULED_GAME::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    // The position in this array is the table type, so the order must stay games, then
    // games_score.
    static constexpr SQL_COLUMNS by_type[] = {games_columns, games_score_columns};
    return add_typed_sql_columns(table, "SCHEDULED_GAME", game_id_column, table_type, by_type);
}
