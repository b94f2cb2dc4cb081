// The columns of the messages' dump table: the message, the players, teams
// and leagues it links (numbered slots), then its other fields. The dump
// adds "body" after them when it writes the texts.

#include <cstdio>

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/mail/mail_message.h"

namespace {

constexpr SQL_COLUMN message_head_columns[] = {
    {"message_id", SQL_FIELD_LONG, 0, true},
    {"subject", SQL_FIELD_TEXT, 255},
};

constexpr SQL_COLUMN message_tail_columns[] = {
    {"importance", SQL_FIELD_LONG},   {"message_type", SQL_FIELD_LONG},     {"hype", SQL_FIELD_BYTE},
    {"sender_type", SQL_FIELD_LONG},  {"sender_id", SQL_FIELD_LONG},        {"recipient_id", SQL_FIELD_LONG},
    {"trade_id", SQL_FIELD_LONG},     {"date", SQL_FIELD_DATE},             {"deleted", SQL_FIELD_FLAG},
    {"notify", SQL_FIELD_FLAG},       {"ongoing_story_id", SQL_FIELD_LONG}, {"text_is_modified", SQL_FIELD_FLAG},
};

struct LINK_SLOTS {
    const char* pattern;
    long count;
};
constexpr LINK_SLOTS link_slots[] = {{"player_id_%ld", 5}, {"team_id_%ld", 5}, {"league_id_%ld", 2}};

}  // namespace

bool MAIL_MESSAGE::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    if (!table)
        return false;
    add_sql_columns(table, message_head_columns);
    char name[32];
    for (const LINK_SLOTS& slots : link_slots) {
        for (long i = 0; i < slots.count; i++) {
            std::snprintf(name, sizeof name, slots.pattern, i);
            table->add_field(name, SQL_FIELD_LONG, 0, false, false);
        }
    }
    add_sql_columns(table, message_tail_columns);
    return true;
}
