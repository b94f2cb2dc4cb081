// The columns of the trade history's dump table: the trade, then one block
// per side (side 0 first): its team, five slots of a player and a pick's
// draft round, interleaved, and its cash.

#include <cstdio>

#include "model/contracts/trade.h"
#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"

namespace {

constexpr SQL_COLUMN trade_head_columns[] = {
    {"date", SQL_FIELD_DATE},
    {"summary", SQL_FIELD_TEXT, 255},
    {"message_id", SQL_FIELD_LONG},
};
constexpr long trade_sides = 2;
constexpr long trade_slots = 5;

}  // namespace

bool TRADE_LOG::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    if (!table)
        return false;
    add_sql_columns(table, trade_head_columns);
    char name[32];
    for (long side = 0; side < trade_sides; side++) {
        std::snprintf(name, sizeof name, "team_id_%ld", side);
        table->add_field(name, SQL_FIELD_LONG, 0, false, false);
        for (long slot = 0; slot < trade_slots; slot++) {
            std::snprintf(name, sizeof name, "player_id_%ld_%ld", side, slot);
            table->add_field(name, SQL_FIELD_LONG, 0, false, false);
            std::snprintf(name, sizeof name, "draft_round_%ld_%ld", side, slot);
            table->add_field(name, SQL_FIELD_LONG, 0, false, false);
        }
        std::snprintf(name, sizeof name, "cash_%ld", side);
        table->add_field(name, SQL_FIELD_LONG, 0, false, false);
    }
    return true;
}
