#pragma once
// A dump table's column list as a constant table: each record class lays
// down its tables' columns as rows of name, type code, width and key flag,
// which add_sql_columns appends in order. Nothing in a list depends on the
// data or the dialect.

#include <cstddef>
#include <cstdint>
#include <span>

class SQLDB_TABLE;

struct SQL_COLUMN {
    const char* name;
    int32_t type;
    int16_t size = 0;
    bool key = false;
};

using SQL_COLUMNS = std::span<const SQL_COLUMN>;

// Appends the columns through add_field, the second flag false.
void add_sql_columns(SQLDB_TABLE* table, SQL_COLUMNS columns);
// The list of a table of one kind: false, nothing added or shown, without a
// table.
bool add_sql_column_list(SQLDB_TABLE* table, SQL_COLUMNS columns);

// The list of a class whose records fill several tables: the columns every
// one of them shares, then those of the table type. A type outside the
// table, compared as unsigned so that a negative one is refused too, shows
// "<class_name>::sqldb_create_fields_list_in_table_object - unknown table
// type" and gives false, the shared columns kept. No table: false, nothing
// shown.
bool add_typed_sql_columns(SQLDB_TABLE* table, const char* class_name, SQL_COLUMNS shared, int32_t table_type,
                           std::span<const SQL_COLUMNS> by_type);
// The error box of a table type a list does not serve, and false.
bool refuse_sql_table_type(const char* class_name);
