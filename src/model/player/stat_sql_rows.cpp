/*
 * Copies one statistic line into the current values of a dump table object, addressing each column
 * by name. Every overload first turns away a null table through the shared refusal, which shows a
 * message and yields false; otherwise it fills the columns and returns true. The larger lines
 * leave most or all of their columns to stat_fields::set_columns, while the two small batting
 * records are written out column by column. The compact lines do not supply their player's id, so
 * the caller passes it in.
 */
#include "model/player/stat_sql_rows.h"

#include "model/exchange/sqldb_table.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_fields.h"
#include "model/player/stat_records.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

// Always returns false, so that an overload can report and leave in one statement. For
// "BATTING_STATS" the message reads "BATTING_STATS::sqldb_copy_values_into_table_object - empty
// table object".
bool refuse_missing_sql_table(const char* kind)
{
    KELM_STRING text(kind);
    text.append("::sqldb_copy_values_into_table_object - empty table object");
    error_msgbox(text.c_str());
    return false;
}


// No column is set by hand here, not even year or team_id; the fielding overload does set those
// and passes false where this one passes true.
bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, const BATTING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("BATTING_STATS");
    stat_fields::set_columns(table, line, true, false);
    return true;
}

bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, const PITCHING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("PITCHING_STATS");
    stat_fields::set_columns(table, line, true, false);
    return true;
}

// League, year and sub-league come from the caller, while team, level, split and position are read
// from the line.
bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, FIELDING_STATS& line, int32_t league_id, int32_t year,
                                         int32_t sub_league_index)
{
    if (!table)
        return refuse_missing_sql_table("FIELDING_STATS");
    // This has to run before set_columns, so that the values copied are the fresh ones. It is also
    // why the line is not const: the caller's object may change. A null table is refused earlier
    // and leaves it untouched.
    line.calc_league_relative_values();
    table->set_long("year", year);
    table->set_long("team_id", line.team_id);
    table->set_long("league_id", league_id);
    table->set_long("sub_league_id", sub_league_index);
    table->set_byte("level_id", line.level_id);
    table->set_byte("split_id", line.split_id);
    table->set_short("position", line.position);
    stat_fields::set_columns(table, line, false, false);
    return true;
}

// The id is set separately because the full batting line has no such column, although both go
// through set_columns.
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const BASIC_BATTING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("BASIC_BATTING_STATS");
    table->set_long("player_id", player_id);
    stat_fields::set_columns(table, line, true, false);
    return true;
}

bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const BASIC_PITCHING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("BASIC_PITCHING_STATS");
    table->set_long("player_id", player_id);
    stat_fields::set_columns(table, line, true, false);
    return true;
}

bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const SHORT_BATTING_STATS& record)
{
    if (!table)
        return refuse_missing_sql_table("SHORT_BATTING_STATS");
    table->set_long("player_id", player_id);
    table->set_long("game_id", record.game_id);
    table->set_long("opponent_player_id", record.opponent_player_id);
    table->set_ushort("team_id", record.team_id);
    // The signed flags go out as unsigned bytes, as the column list has them.
    table->set_byte("sac", static_cast<uint8_t>(record.sac));
    table->set_byte("balls", record.balls);
    table->set_byte("strikes", record.strikes);
    // The cast keeps the low eight bits, so a result of -1 would be stored as 255.
    table->set_byte("result", static_cast<uint8_t>(record.result));
    table->set_byte("base1", static_cast<uint8_t>(record.base1));
    table->set_byte("base2", static_cast<uint8_t>(record.base2));
    table->set_byte("base3", static_cast<uint8_t>(record.base3));
    table->set_byte("close", static_cast<uint8_t>(record.close));
    table->set_byte("pinch", static_cast<uint8_t>(record.pinch));
    table->set_byte("inning", record.inning);
    table->set_byte("outs", static_cast<uint8_t>(record.outs));
    table->set_byte("sb", record.sb);
    table->set_byte("cs", record.cs);
    table->set_byte("rbi", record.rbi);
    table->set_byte("r", record.r);
    table->set_byte("spot", record.spot);
    return true;
}

// Every column in this record's list is set here, so a column added there also needs a setter in
// this body.
bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table,
                                         const INDIVIDUAL_BATTING_STATS& record)
{
    if (!table)
        return refuse_missing_sql_table("INDIVIDUAL_BATTING_STATS");
    table->set_long("player_id", player_id);
    table->set_long("opponent_id", record.opponent_id);
    table->set_byte("ab", record.ab);
    table->set_byte("h", record.h);
    table->set_byte("hr", record.hr);
    return true;
}
