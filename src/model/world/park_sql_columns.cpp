// The columns of the parks' dump table.

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/world/park.h"

namespace {

// Each entry gives a column's name and type; text columns add 100 or 200 as a third value, and
// park_id alone sets the fourth. There are 90 entries, and park_test.cpp expects as many values in
// a row. The order differs from that of the values: here all twelve temperatures precede the rain,
// so temperature7 is entry 48 counted from 0, while the row pairs each month's temperature and
// rain and has it at 55. Values carry their column's name, so the spelling must agree on both
// sides.
constexpr SQL_COLUMN park_columns[] = {
    {"park_id", SQL_FIELD_LONG, 0, true}, {"dimensions_x", SQL_FIELD_SHORT}, {"dimensions_y", SQL_FIELD_SHORT},
    {"batter_left_x", SQL_FIELD_SHORT}, {"batter_left_y", SQL_FIELD_SHORT}, {"batter_right_x", SQL_FIELD_SHORT},
    {"batter_right_y", SQL_FIELD_SHORT}, {"bases_x0", SQL_FIELD_SHORT}, {"bases_x1", SQL_FIELD_SHORT},
    {"bases_x2", SQL_FIELD_SHORT}, {"bases_y0", SQL_FIELD_SHORT}, {"bases_y1", SQL_FIELD_SHORT},
    {"bases_y2", SQL_FIELD_SHORT}, {"positions_x0", SQL_FIELD_SHORT}, {"positions_x1", SQL_FIELD_SHORT},
    {"positions_x2", SQL_FIELD_SHORT}, {"positions_x3", SQL_FIELD_SHORT}, {"positions_x4", SQL_FIELD_SHORT},
    {"positions_x5", SQL_FIELD_SHORT}, {"positions_x6", SQL_FIELD_SHORT}, {"positions_x7", SQL_FIELD_SHORT},
    {"positions_x8", SQL_FIELD_SHORT}, {"positions_x9", SQL_FIELD_SHORT}, {"positions_y0", SQL_FIELD_SHORT},
    {"positions_y1", SQL_FIELD_SHORT}, {"positions_y2", SQL_FIELD_SHORT}, {"positions_y3", SQL_FIELD_SHORT},
    {"positions_y4", SQL_FIELD_SHORT}, {"positions_y5", SQL_FIELD_SHORT}, {"positions_y6", SQL_FIELD_SHORT},
    {"positions_y7", SQL_FIELD_SHORT}, {"positions_y8", SQL_FIELD_SHORT}, {"positions_y9", SQL_FIELD_SHORT},
    {"avg", SQL_FIELD_DOUBLE}, {"avg_l", SQL_FIELD_DOUBLE}, {"avg_r", SQL_FIELD_DOUBLE}, {"d", SQL_FIELD_DOUBLE},
    {"t", SQL_FIELD_DOUBLE}, {"hr", SQL_FIELD_DOUBLE}, {"hr_r", SQL_FIELD_DOUBLE}, {"hr_l", SQL_FIELD_DOUBLE},
    {"temperature0", SQL_FIELD_SHORT}, {"temperature1", SQL_FIELD_SHORT}, {"temperature2", SQL_FIELD_SHORT},
    {"temperature3", SQL_FIELD_SHORT}, {"temperature4", SQL_FIELD_SHORT}, {"temperature5", SQL_FIELD_SHORT},
    {"temperature6", SQL_FIELD_SHORT}, {"temperature7", SQL_FIELD_SHORT}, {"temperature8", SQL_FIELD_SHORT},
    {"temperature9", SQL_FIELD_SHORT}, {"temperature10", SQL_FIELD_SHORT}, {"temperature11", SQL_FIELD_SHORT},
    {"rain0", SQL_FIELD_SHORT}, {"rain1", SQL_FIELD_SHORT}, {"rain2", SQL_FIELD_SHORT}, {"rain3", SQL_FIELD_SHORT},
    {"rain4", SQL_FIELD_SHORT}, {"rain5", SQL_FIELD_SHORT}, {"rain6", SQL_FIELD_SHORT}, {"rain7", SQL_FIELD_SHORT},
    {"rain8", SQL_FIELD_SHORT}, {"rain9", SQL_FIELD_SHORT}, {"rain10", SQL_FIELD_SHORT}, {"rain11", SQL_FIELD_SHORT},
    {"wind", SQL_FIELD_SHORT}, {"wind_direction", SQL_FIELD_SHORT}, {"distances0", SQL_FIELD_SHORT},
    {"distances1", SQL_FIELD_SHORT}, {"distances2", SQL_FIELD_SHORT}, {"distances3", SQL_FIELD_SHORT},
    {"distances4", SQL_FIELD_SHORT}, {"distances5", SQL_FIELD_SHORT}, {"distances6", SQL_FIELD_SHORT},
    {"wall_heights0", SQL_FIELD_SHORT}, {"wall_heights1", SQL_FIELD_SHORT}, {"wall_heights2", SQL_FIELD_SHORT},
    {"wall_heights3", SQL_FIELD_SHORT}, {"wall_heights4", SQL_FIELD_SHORT}, {"wall_heights5", SQL_FIELD_SHORT},
    {"wall_heights6", SQL_FIELD_SHORT}, {"name", SQL_FIELD_TEXT, 100}, {"picture", SQL_FIELD_TEXT, 200},
    {"picture_night", SQL_FIELD_TEXT, 200}, {"nation_id", SQL_FIELD_LONG}, {"capacity", SQL_FIELD_LONG},
    {"type", SQL_FIELD_SHORT}, {"foul_ground", SQL_FIELD_SHORT}, {"turf", SQL_FIELD_FLAG}, {"gender", SQL_FIELD_LONG},
};

}  // namespace

bool PARK::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    // Passes the helper's result on to the caller. A new column needs an entry in the list and a
    // value set under the same name by sqldb_copy_values_into_table_object. The spots in the list
    // are those of the day block; the night and diagram blocks, the ball spots, the diagram
    // picture's name, latitude and longitude have no column.
    return add_sql_column_list(table, park_columns);
}
