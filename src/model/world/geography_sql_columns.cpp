// The columns of the geography's dump tables; "languages" is the dump's own.

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/world/geography.h"

namespace {

// The entries follow the order in which CONTINENT::sqldb_copy_values_into_table_object sets its
// values, and the names must match it exactly.
constexpr SQL_COLUMN continent_columns[] = {
    {"continent_id", SQL_FIELD_LONG, 0, true}, {"name", SQL_FIELD_TEXT, 50}, {"abbreviation", SQL_FIELD_TEXT, 50},
    {"demonym", SQL_FIELD_TEXT, 50}, {"population", SQL_FIELD_LONG}, {"main_language_id", SQL_FIELD_LONG},
};

// The two flag columns at the end are filled with set_byte, unlike the SQL_FIELD_LONG columns,
// which are filled with set_long.
constexpr SQL_COLUMN nation_columns[] = {
    {"nation_id", SQL_FIELD_LONG, 0, true}, {"name", SQL_FIELD_TEXT, 50}, {"short_name", SQL_FIELD_TEXT, 50},
    {"abbreviation", SQL_FIELD_TEXT, 50}, {"demonym", SQL_FIELD_TEXT, 50}, {"population", SQL_FIELD_LONG},
    {"gender", SQL_FIELD_LONG}, {"baseball_quality", SQL_FIELD_LONG}, {"continent_id", SQL_FIELD_LONG},
    {"main_language_id", SQL_FIELD_LONG}, {"quality_total", SQL_FIELD_LONG}, {"capital_id", SQL_FIELD_LONG},
    {"use_hardcoded_ml_player_origins", SQL_FIELD_FLAG}, {"this_is_the_usa", SQL_FIELD_FLAG},
};

// Both state_id and nation_id carry the true mark here, whereas city_columns marks city_id alone.
constexpr SQL_COLUMN state_columns[] = {
    {"state_id", SQL_FIELD_LONG, 0, true}, {"nation_id", SQL_FIELD_LONG, 0, true}, {"name", SQL_FIELD_TEXT, 50},
    {"abbreviation", SQL_FIELD_TEXT, 50}, {"population", SQL_FIELD_LONG}, {"main_language_id", SQL_FIELD_LONG},
};

// A city's name has room for 80 and its abbreviation for 10, where the other places use 50 for
// both. Latitude and longitude are doubles, matching the set_double calls in CITY.
constexpr SQL_COLUMN city_columns[] = {
    {"city_id", SQL_FIELD_LONG, 0, true}, {"nation_id", SQL_FIELD_LONG}, {"state_id", SQL_FIELD_LONG},
    {"name", SQL_FIELD_TEXT, 80}, {"abbreviation", SQL_FIELD_TEXT, 10}, {"latitude", SQL_FIELD_DOUBLE},
    {"longitude", SQL_FIELD_DOUBLE}, {"population", SQL_FIELD_LONG}, {"main_language_id", SQL_FIELD_LONG},
};

// A row names its owner by parent_table and parent_id together, since an id such as 1 can belong
// to a nation and a state at once.
constexpr SQL_COLUMN language_data_columns[] = {
    {"parent_table", SQL_FIELD_LONG, 0, true}, {"parent_id", SQL_FIELD_LONG, 0, true},
    {"language_id", SQL_FIELD_LONG, 0, true}, {"percentage", SQL_FIELD_LONG, 0, true},
};

}  // namespace

bool CONTINENT::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, continent_columns);
}

bool NATION::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, nation_columns);
}

bool STATE::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, state_columns);
}

bool CITY::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, city_columns);
}

// The base class answers with the columns of the language rows, not of a place. CONTINENT, NATION,
// STATE and CITY each define their own function of this name for their own table.
bool GEOGRAPHIC_BASE::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, language_data_columns);
}
