#include "model/player/stat_sql_rows.h"

#include <cstddef>

#include "model/exchange/sqldb_table.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/stat_records.h"
#include "platform/kelm_string.h"
#include "platform/message_boxes.h"

bool refuse_missing_sql_table(const char* kind)
{
    KELM_STRING text(kind);
    text.append("::sqldb_copy_values_into_table_object - empty table object");
    error_msgbox(text.c_str());
    return false;
}

namespace {

// Columns that are one member each, in the dump's order.
template <typename RECORD, typename VALUE>
struct COLUMN {
    const char* name;
    VALUE RECORD::*member;
};

template <typename RECORD, std::size_t N>
void set_longs(SQLDB_TABLE* table, const RECORD& record, const COLUMN<RECORD, int32_t> (&columns)[N])
{
    for (const auto& column : columns)
        table->set_long(column.name, record.*column.member);
}

template <typename RECORD, std::size_t N>
void set_doubles(SQLDB_TABLE* table, const RECORD& record, const COLUMN<RECORD, double> (&columns)[N])
{
    for (const auto& column : columns)
        table->set_double(column.name, record.*column.member);
}

template <typename RECORD, std::size_t N>
void set_shorts(SQLDB_TABLE* table, const RECORD& record, const COLUMN<RECORD, int16_t> (&columns)[N])
{
    for (const auto& column : columns)
        table->set_short(column.name, record.*column.member);
}

template <typename RECORD, std::size_t N>
void set_bytes(SQLDB_TABLE* table, const RECORD& record, const COLUMN<RECORD, uint8_t> (&columns)[N])
{
    for (const auto& column : columns)
        table->set_byte(column.name, record.*column.member);
}

// ---- Aggregated lines ---------------------------------------------------------

using BATTING_LONG = COLUMN<BATTING_STATS, int32_t>;
const BATTING_LONG BATTING_COUNT_COLUMNS[] = {
    {"pa", &BATTING_STATS::pa},   {"ab", &BATTING_STATS::ab},   {"h", &BATTING_STATS::h},
    {"k", &BATTING_STATS::k},     {"tb", &BATTING_STATS::tb},   {"s", &BATTING_STATS::s},
    {"d", &BATTING_STATS::d},     {"t", &BATTING_STATS::t},     {"hr", &BATTING_STATS::hr},
    {"sb", &BATTING_STATS::sb},   {"cs", &BATTING_STATS::cs},   {"rbi", &BATTING_STATS::rbi},
    {"r", &BATTING_STATS::r},     {"bb", &BATTING_STATS::bb},   {"ibb", &BATTING_STATS::ibb},
    {"hp", &BATTING_STATS::hp},   {"sh", &BATTING_STATS::sh},   {"sf", &BATTING_STATS::sf},
    {"ci", &BATTING_STATS::ci},   {"gdp", &BATTING_STATS::gdp}, {"g", &BATTING_STATS::g},
    {"gs", &BATTING_STATS::gs},   {"ebh", &BATTING_STATS::ebh}, {"pitches_seen", &BATTING_STATS::pitches_seen},
};
using BATTING_DOUBLE = COLUMN<BATTING_STATS, double>;
const BATTING_DOUBLE BATTING_RATE_COLUMNS[] = {
    {"avg", &BATTING_STATS::avg},   {"obp", &BATTING_STATS::obp}, {"slg", &BATTING_STATS::slg},
    {"rc", &BATTING_STATS::rc},     {"rc27", &BATTING_STATS::rc27}, {"iso", &BATTING_STATS::iso},
    {"woba", &BATTING_STATS::woba}, {"ops", &BATTING_STATS::ops}, {"sbp", &BATTING_STATS::sbp},
    {"ws", &BATTING_STATS::ws},     {"vorp", &BATTING_STATS::vorp},
};

using PITCHING_LONG = COLUMN<PITCHING_STATS, int32_t>;
const PITCHING_LONG PITCHING_COUNT_COLUMNS[] = {
    {"ab", &PITCHING_STATS::ab},   {"ip", &PITCHING_STATS::ip},   {"bf", &PITCHING_STATS::bf},
    {"tb", &PITCHING_STATS::tb},   {"ha", &PITCHING_STATS::ha},   {"k", &PITCHING_STATS::k},
    {"rs", &PITCHING_STATS::rs},   {"bb", &PITCHING_STATS::bb},   {"r", &PITCHING_STATS::r},
    {"er", &PITCHING_STATS::er},   {"gb", &PITCHING_STATS::gb},   {"fb", &PITCHING_STATS::fb},
    {"pi", &PITCHING_STATS::pi},   {"ipf", &PITCHING_STATS::ipf}, {"g", &PITCHING_STATS::g},
    {"gs", &PITCHING_STATS::gs},   {"w", &PITCHING_STATS::w},     {"l", &PITCHING_STATS::l},
    {"s", &PITCHING_STATS::s},     {"sa", &PITCHING_STATS::sa},   {"da", &PITCHING_STATS::da},
    {"sh", &PITCHING_STATS::sh},   {"sf", &PITCHING_STATS::sf},   {"ta", &PITCHING_STATS::ta},
    {"hra", &PITCHING_STATS::hra}, {"bk", &PITCHING_STATS::bk},   {"ci", &PITCHING_STATS::ci},
    {"iw", &PITCHING_STATS::iw},   {"wp", &PITCHING_STATS::wp},   {"hp", &PITCHING_STATS::hp},
    {"gf", &PITCHING_STATS::gf},   {"dp", &PITCHING_STATS::dp},   {"qs", &PITCHING_STATS::qs},
    {"svo", &PITCHING_STATS::svo}, {"bs", &PITCHING_STATS::bs},   {"ra", &PITCHING_STATS::ra},
    {"cg", &PITCHING_STATS::cg},   {"sho", &PITCHING_STATS::sho}, {"sb", &PITCHING_STATS::sb},
    {"cs", &PITCHING_STATS::cs},   {"hld", &PITCHING_STATS::hld},
};
using PITCHING_DOUBLE = COLUMN<PITCHING_STATS, double>;
const PITCHING_DOUBLE PITCHING_RATE_COLUMNS[] = {
    {"r9", &PITCHING_STATS::r9},       {"avg", &PITCHING_STATS::avg},   {"obp", &PITCHING_STATS::obp},
    {"slg", &PITCHING_STATS::slg},     {"ops", &PITCHING_STATS::ops},   {"h9", &PITCHING_STATS::h9},
    {"k9", &PITCHING_STATS::k9},       {"hr9", &PITCHING_STATS::hr9},   {"bb9", &PITCHING_STATS::bb9},
    {"cgp", &PITCHING_STATS::cgp},     {"fip", &PITCHING_STATS::fip},   {"qsp", &PITCHING_STATS::qsp},
    {"winp", &PITCHING_STATS::winp},   {"rsg", &PITCHING_STATS::rsg},   {"svp", &PITCHING_STATS::svp},
    {"bsvp", &PITCHING_STATS::bsvp},   {"gfp", &PITCHING_STATS::gfp},   {"era", &PITCHING_STATS::era},
    {"pig", &PITCHING_STATS::pig},     {"ws", &PITCHING_STATS::ws},     {"whip", &PITCHING_STATS::whip},
    {"gbfbp", &PITCHING_STATS::gbfbp}, {"kbb", &PITCHING_STATS::kbb},   {"babip", &PITCHING_STATS::babip},
    {"vorp", &PITCHING_STATS::vorp},
};

using FIELDING_LONG = COLUMN<FIELDING_STATS, int32_t>;
const FIELDING_LONG FIELDING_COUNT_COLUMNS[] = {
    {"g", &FIELDING_STATS::g},     {"gs", &FIELDING_STATS::gs},   {"tc", &FIELDING_STATS::tc},
    {"a", &FIELDING_STATS::a},     {"po", &FIELDING_STATS::po},   {"e", &FIELDING_STATS::e},
    {"dp", &FIELDING_STATS::dp},   {"tp", &FIELDING_STATS::tp},   {"pb", &FIELDING_STATS::pb},
    {"sba", &FIELDING_STATS::sba}, {"rto", &FIELDING_STATS::rto}, {"er", &FIELDING_STATS::er},
    {"ip", &FIELDING_STATS::ip},   {"ipf", &FIELDING_STATS::ipf},
};
using FIELDING_DOUBLE = COLUMN<FIELDING_STATS, double>;
const FIELDING_DOUBLE FIELDING_RATE_COLUMNS[] = {
    {"pct", &FIELDING_STATS::pct},   {"range", &FIELDING_STATS::range}, {"rtop", &FIELDING_STATS::rtop},
    {"cera", &FIELDING_STATS::cera}, {"zr", &FIELDING_STATS::zr},
};
const FIELDING_LONG FIELDING_PLAYS[] = {
    {"plays", &FIELDING_STATS::plays},
    {"plays_base", &FIELDING_STATS::plays_base},
    {"roe", &FIELDING_STATS::roe},
};

// ---- A player's compact lines -------------------------------------------------

using BASIC_BATTING_SHORT = COLUMN<BASIC_BATTING_STATS, int16_t>;
using BASIC_BATTING_BYTE = COLUMN<BASIC_BATTING_STATS, uint8_t>;
const BASIC_BATTING_BYTE BASIC_BATTING_KIND[] = {
    {"level_id", &BASIC_BATTING_STATS::level_id},
    {"split_id", &BASIC_BATTING_STATS::split_id},
    {"position", &BASIC_BATTING_STATS::position},
};
const BASIC_BATTING_SHORT BASIC_BATTING_COUNTS[] = {
    {"ab", &BASIC_BATTING_STATS::ab},  {"h", &BASIC_BATTING_STATS::h},
    {"k", &BASIC_BATTING_STATS::k},    {"pa", &BASIC_BATTING_STATS::pa},
    {"pitches_seen", &BASIC_BATTING_STATS::pitches_seen}, {"g", &BASIC_BATTING_STATS::g},
    {"gs", &BASIC_BATTING_STATS::gs},
};
const BASIC_BATTING_BYTE BASIC_BATTING_EXTRA_BASES[] = {
    {"d", &BASIC_BATTING_STATS::d},
    {"t", &BASIC_BATTING_STATS::t},
    {"hr", &BASIC_BATTING_STATS::hr},
};
const BASIC_BATTING_SHORT BASIC_BATTING_RUNS[] = {
    {"r", &BASIC_BATTING_STATS::r},
    {"rbi", &BASIC_BATTING_STATS::rbi},
    {"sb", &BASIC_BATTING_STATS::sb},
};
const BASIC_BATTING_BYTE BASIC_BATTING_RARE[] = {
    {"ibb", &BASIC_BATTING_STATS::ibb}, {"gdp", &BASIC_BATTING_STATS::gdp}, {"sh", &BASIC_BATTING_STATS::sh},
    {"sf", &BASIC_BATTING_STATS::sf},   {"hp", &BASIC_BATTING_STATS::hp},   {"ci", &BASIC_BATTING_STATS::ci},
};

using BASIC_PITCHING_SHORT = COLUMN<BASIC_PITCHING_STATS, int16_t>;
using BASIC_PITCHING_BYTE = COLUMN<BASIC_PITCHING_STATS, uint8_t>;
const BASIC_PITCHING_SHORT BASIC_PITCHING_COUNTS[] = {
    {"ip", &BASIC_PITCHING_STATS::ip}, {"ab", &BASIC_PITCHING_STATS::ab}, {"tb", &BASIC_PITCHING_STATS::tb},
    {"ha", &BASIC_PITCHING_STATS::ha}, {"k", &BASIC_PITCHING_STATS::k},   {"bf", &BASIC_PITCHING_STATS::bf},
    {"rs", &BASIC_PITCHING_STATS::rs}, {"bb", &BASIC_PITCHING_STATS::bb}, {"r", &BASIC_PITCHING_STATS::r},
    {"er", &BASIC_PITCHING_STATS::er}, {"gb", &BASIC_PITCHING_STATS::gb}, {"fb", &BASIC_PITCHING_STATS::fb},
    {"pi", &BASIC_PITCHING_STATS::pi},
};
const BASIC_PITCHING_BYTE BASIC_PITCHING_EVENTS[] = {
    {"ipf", &BASIC_PITCHING_STATS::ipf}, {"g", &BASIC_PITCHING_STATS::g},     {"gs", &BASIC_PITCHING_STATS::gs},
    {"w", &BASIC_PITCHING_STATS::w},     {"l", &BASIC_PITCHING_STATS::l},     {"s", &BASIC_PITCHING_STATS::s},
    {"sa", &BASIC_PITCHING_STATS::sa},   {"da", &BASIC_PITCHING_STATS::da},   {"sh", &BASIC_PITCHING_STATS::sh},
    {"sf", &BASIC_PITCHING_STATS::sf},   {"ta", &BASIC_PITCHING_STATS::ta},   {"hra", &BASIC_PITCHING_STATS::hra},
    {"bk", &BASIC_PITCHING_STATS::bk},   {"ci", &BASIC_PITCHING_STATS::ci},   {"iw", &BASIC_PITCHING_STATS::iw},
    {"wp", &BASIC_PITCHING_STATS::wp},   {"hp", &BASIC_PITCHING_STATS::hp},   {"gf", &BASIC_PITCHING_STATS::gf},
    {"dp", &BASIC_PITCHING_STATS::dp},   {"qs", &BASIC_PITCHING_STATS::qs},   {"svo", &BASIC_PITCHING_STATS::svo},
    {"bs", &BASIC_PITCHING_STATS::bs},   {"ra", &BASIC_PITCHING_STATS::ra},   {"cg", &BASIC_PITCHING_STATS::cg},
    {"sho", &BASIC_PITCHING_STATS::sho}, {"sb", &BASIC_PITCHING_STATS::sb},   {"cs", &BASIC_PITCHING_STATS::cs},
    {"hld", &BASIC_PITCHING_STATS::hld},
};

}  // namespace

bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, const BATTING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("BATTING_STATS");
    table->set_short("year", line.year);
    table->set_long("team_id", line.team_id);
    table->set_long("game_id", line.game_id);
    table->set_long("league_id", line.league_id);
    table->set_byte("level_id", line.level_id);
    table->set_byte("split_id", line.split_id);
    set_longs(table, line, BATTING_COUNT_COLUMNS);
    set_doubles(table, line, BATTING_RATE_COLUMNS);
    return true;
}

bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, const PITCHING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("PITCHING_STATS");
    table->set_short("year", line.year);
    table->set_long("team_id", line.team_id);
    table->set_long("game_id", line.game_id);
    table->set_long("league_id", line.league_id);
    table->set_byte("level_id", line.level_id);
    table->set_byte("split_id", line.split_id);
    set_longs(table, line, PITCHING_COUNT_COLUMNS);
    set_doubles(table, line, PITCHING_RATE_COLUMNS);
    return true;
}

bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table, FIELDING_STATS& line, int32_t league_id, int32_t year,
                                         int32_t sub_league_index)
{
    if (!table)
        return refuse_missing_sql_table("FIELDING_STATS");
    line.calc_league_relative_values();
    table->set_long("year", year);
    table->set_long("team_id", line.team_id);
    table->set_long("league_id", league_id);
    table->set_long("sub_league_id", sub_league_index);
    table->set_byte("level_id", line.level_id);
    table->set_byte("split_id", line.split_id);
    table->set_short("position", line.position);
    set_longs(table, line, FIELDING_COUNT_COLUMNS);
    set_doubles(table, line, FIELDING_RATE_COLUMNS);
    set_longs(table, line, FIELDING_PLAYS);
    table->set_double("eff", line.eff);
    return true;
}

bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const BASIC_BATTING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("BASIC_BATTING_STATS");
    table->set_long("player_id", player_id);
    table->set_short("year", line.year);
    table->set_long("team_id", line.team_id);
    table->set_long("game_id", line.game_id);
    table->set_long("league_id", line.league_id);
    set_bytes(table, line, BASIC_BATTING_KIND);
    set_shorts(table, line, BASIC_BATTING_COUNTS);
    set_bytes(table, line, BASIC_BATTING_EXTRA_BASES);
    set_shorts(table, line, BASIC_BATTING_RUNS);
    table->set_byte("cs", line.cs);
    table->set_short("bb", line.bb);
    set_bytes(table, line, BASIC_BATTING_RARE);
    table->set_double("vorp", line.vorp);
    table->set_byte("stint", line.stint);
    return true;
}

bool sqldb_copy_values_into_table_object(int32_t player_id, SQLDB_TABLE* table, const BASIC_PITCHING_STATS& line)
{
    if (!table)
        return refuse_missing_sql_table("BASIC_PITCHING_STATS");
    table->set_long("player_id", player_id);
    table->set_short("year", line.year);
    table->set_long("team_id", line.team_id);
    table->set_long("game_id", line.game_id);
    table->set_long("league_id", line.league_id);
    table->set_byte("level_id", line.level_id);
    table->set_byte("split_id", line.split_id);
    set_shorts(table, line, BASIC_PITCHING_COUNTS);
    set_bytes(table, line, BASIC_PITCHING_EVENTS);
    table->set_double("vorp", line.vorp);
    table->set_byte("stint", line.stint);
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
