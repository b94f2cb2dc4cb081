/*
 * Turns constant column rows into the declared fields of a dump table. The list functions check
 * the table pointer and then leave the appending to add_sql_columns, which uses the pointer
 * unchecked.
 */
#include "model/exchange/sql_columns.h"

#include "model/exchange/sqldb_table.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

void add_sql_columns(SQLDB_TABLE* table, SQL_COLUMNS columns)
{
    for (const SQL_COLUMN& column : columns)
        table->add_field(column.name, column.type, column.size, column.key, false);
}

bool add_sql_column_list(SQLDB_TABLE* table, SQL_COLUMNS columns)
{
    if (!table)
        return false;
    add_sql_columns(table, columns);
    return true;
}

bool refuse_sql_table_type(const char* class_name)
{
    KELM_STRING text(class_name);
    text.append("::sqldb_create_fields_list_in_table_object - unknown table type");
    error_msgbox(text.c_str());
    return false;
}

bool add_typed_sql_columns(SQLDB_TABLE* table, const char* class_name, SQL_COLUMNS shared, int32_t table_type,
                           std::span<const SQL_COLUMNS> by_type)
{
    if (!table)
        return false;
    add_sql_columns(table, shared);
    // Type codes count from 0 and pick the list at that position. With three lists 0 to 2 pass,
    // while -1 becomes 4294967295 and is refused.
    if (static_cast<uint32_t>(table_type) >= by_type.size())
        return refuse_sql_table_type(class_name);
    add_sql_columns(table, by_type[static_cast<uint32_t>(table_type)]);
    return true;
}
