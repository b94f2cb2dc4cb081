// The column lists of the statistic lines' dump tables and of a player's
// awards, league-leader places and streaks, in the tables' column order.

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/player_league_leader.h"
#include "model/player/batting_stats.h"
#include "model/player/fielding_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player_sub_records.h"
#include "model/player/stat_records.h"

namespace {

// One row holds one batter against one opponent, and both ids are LONG while the three counts are
// one byte wide. The matching row writer sets these five columns by the same names, so a column
// renamed here has to be renamed there too. With one byte a count can reach 255 and no further.
constexpr SQL_COLUMN individual_batting_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"opponent_id", SQL_FIELD_LONG}, {"ab", SQL_FIELD_BYTE}, {"h", SQL_FIELD_BYTE},
    {"hr", SQL_FIELD_BYTE},
};

// A single turn at bat, told by who, in which game and against whom, followed by the situation and
// what came of it. The yes or no columns are FLAG rather than BYTE, though the row writer passes
// them through set_byte like the counts. Unlike the longer batting lists this one has no year,
// league, level or split, so a row depends on game_id for its setting.
constexpr SQL_COLUMN short_batting_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"game_id", SQL_FIELD_LONG}, {"opponent_player_id", SQL_FIELD_LONG},
    {"team_id", SQL_FIELD_LONG}, {"sac", SQL_FIELD_FLAG}, {"balls", SQL_FIELD_BYTE}, {"strikes", SQL_FIELD_BYTE},
    {"result", SQL_FIELD_BYTE}, {"base1", SQL_FIELD_FLAG}, {"base2", SQL_FIELD_FLAG}, {"base3", SQL_FIELD_FLAG},
    {"close", SQL_FIELD_FLAG}, {"pinch", SQL_FIELD_FLAG}, {"inning", SQL_FIELD_BYTE}, {"outs", SQL_FIELD_BYTE},
    {"sb", SQL_FIELD_BYTE}, {"cs", SQL_FIELD_BYTE}, {"rbi", SQL_FIELD_BYTE}, {"r", SQL_FIELD_BYTE},
    {"spot", SQL_FIELD_BYTE},
};

// The compact batting line. Only the five counts from ab to pitches_seen get a SHORT; the other
// counts, g through ci, are bytes and would not hold a total above 255. No rates are listed, so a
// reader of the table has to work them out, for example 30 h in 100 ab as .300. The one DOUBLE is
// vorp, and stint comes after it, at the very end.
constexpr SQL_COLUMN basic_batting_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"year", SQL_FIELD_SHORT}, {"team_id", SQL_FIELD_LONG},
    {"game_id", SQL_FIELD_LONG}, {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE},
    {"split_id", SQL_FIELD_BYTE}, {"position", SQL_FIELD_BYTE}, {"ab", SQL_FIELD_SHORT}, {"h", SQL_FIELD_SHORT},
    {"k", SQL_FIELD_SHORT}, {"pa", SQL_FIELD_SHORT}, {"pitches_seen", SQL_FIELD_SHORT}, {"g", SQL_FIELD_BYTE},
    {"gs", SQL_FIELD_BYTE}, {"d", SQL_FIELD_BYTE}, {"t", SQL_FIELD_BYTE}, {"hr", SQL_FIELD_BYTE},
    {"r", SQL_FIELD_BYTE}, {"rbi", SQL_FIELD_BYTE}, {"sb", SQL_FIELD_BYTE}, {"cs", SQL_FIELD_BYTE},
    {"bb", SQL_FIELD_BYTE}, {"ibb", SQL_FIELD_BYTE}, {"gdp", SQL_FIELD_BYTE}, {"sh", SQL_FIELD_BYTE},
    {"sf", SQL_FIELD_BYTE}, {"hp", SQL_FIELD_BYTE}, {"ci", SQL_FIELD_BYTE}, {"vorp", SQL_FIELD_DOUBLE},
    {"stint", SQL_FIELD_BYTE},
};

// The full batting line. There is no player_id, position or stint here, in contrast to the compact
// list, and the counts run in another order, with pa ahead of ab, so the two lists cannot share a
// common part. Counts are LONG, which leaves room for sums over many games. Columns from avg
// onwards are DOUBLE because they hold fractions: an average of .300 would become 0 in a whole
// number column.
constexpr SQL_COLUMN batting_columns[] = {
    {"year", SQL_FIELD_SHORT}, {"team_id", SQL_FIELD_LONG}, {"game_id", SQL_FIELD_LONG},
    {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE}, {"pa", SQL_FIELD_LONG},
    {"ab", SQL_FIELD_LONG}, {"h", SQL_FIELD_LONG}, {"k", SQL_FIELD_LONG}, {"tb", SQL_FIELD_LONG},
    {"s", SQL_FIELD_LONG}, {"d", SQL_FIELD_LONG}, {"t", SQL_FIELD_LONG}, {"hr", SQL_FIELD_LONG},
    {"sb", SQL_FIELD_LONG}, {"cs", SQL_FIELD_LONG}, {"rbi", SQL_FIELD_LONG}, {"r", SQL_FIELD_LONG},
    {"bb", SQL_FIELD_LONG}, {"ibb", SQL_FIELD_LONG}, {"hp", SQL_FIELD_LONG}, {"sh", SQL_FIELD_LONG},
    {"sf", SQL_FIELD_LONG}, {"ci", SQL_FIELD_LONG}, {"gdp", SQL_FIELD_LONG}, {"g", SQL_FIELD_LONG},
    {"gs", SQL_FIELD_LONG}, {"ebh", SQL_FIELD_LONG}, {"pitches_seen", SQL_FIELD_LONG}, {"avg", SQL_FIELD_DOUBLE},
    {"obp", SQL_FIELD_DOUBLE}, {"slg", SQL_FIELD_DOUBLE}, {"rc", SQL_FIELD_DOUBLE}, {"rc27", SQL_FIELD_DOUBLE},
    {"iso", SQL_FIELD_DOUBLE}, {"woba", SQL_FIELD_DOUBLE}, {"ops", SQL_FIELD_DOUBLE}, {"sbp", SQL_FIELD_DOUBLE},
    {"ws", SQL_FIELD_DOUBLE}, {"vorp", SQL_FIELD_DOUBLE},
};

// The compact pitching line, built like the compact batting one: ids first, then thirteen SHORT
// counts from ip to pi, then byte counts, with vorp and stint closing the list. Innings take two
// columns, ip as SHORT and ipf as BYTE, and they do not stand side by side, so code that reads
// innings by position must pick up both.
constexpr SQL_COLUMN basic_pitching_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"year", SQL_FIELD_SHORT}, {"team_id", SQL_FIELD_LONG},
    {"game_id", SQL_FIELD_LONG}, {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE},
    {"split_id", SQL_FIELD_BYTE}, {"ip", SQL_FIELD_SHORT}, {"ab", SQL_FIELD_SHORT}, {"tb", SQL_FIELD_SHORT},
    {"ha", SQL_FIELD_SHORT}, {"k", SQL_FIELD_SHORT}, {"bf", SQL_FIELD_SHORT}, {"rs", SQL_FIELD_SHORT},
    {"bb", SQL_FIELD_SHORT}, {"r", SQL_FIELD_SHORT}, {"er", SQL_FIELD_SHORT}, {"gb", SQL_FIELD_SHORT},
    {"fb", SQL_FIELD_SHORT}, {"pi", SQL_FIELD_SHORT}, {"ipf", SQL_FIELD_BYTE}, {"g", SQL_FIELD_BYTE},
    {"gs", SQL_FIELD_BYTE}, {"w", SQL_FIELD_BYTE}, {"l", SQL_FIELD_BYTE}, {"s", SQL_FIELD_BYTE},
    {"sa", SQL_FIELD_BYTE}, {"da", SQL_FIELD_BYTE}, {"sh", SQL_FIELD_BYTE}, {"sf", SQL_FIELD_BYTE},
    {"ta", SQL_FIELD_BYTE}, {"hra", SQL_FIELD_BYTE}, {"bk", SQL_FIELD_BYTE}, {"ci", SQL_FIELD_BYTE},
    {"iw", SQL_FIELD_BYTE}, {"wp", SQL_FIELD_BYTE}, {"hp", SQL_FIELD_BYTE}, {"gf", SQL_FIELD_BYTE},
    {"dp", SQL_FIELD_BYTE}, {"qs", SQL_FIELD_BYTE}, {"svo", SQL_FIELD_BYTE}, {"bs", SQL_FIELD_BYTE},
    {"ra", SQL_FIELD_BYTE}, {"cg", SQL_FIELD_BYTE}, {"sho", SQL_FIELD_BYTE}, {"sb", SQL_FIELD_BYTE},
    {"cs", SQL_FIELD_BYTE}, {"hld", SQL_FIELD_BYTE}, {"vorp", SQL_FIELD_DOUBLE}, {"stint", SQL_FIELD_BYTE},
};

// The full pitching line, again without player_id and stint. The counts are LONG and mostly follow
// the compact list, but ab comes before ip and bf moves up behind it, so positions from one table
// do not fit the other. The block from r9 to vorp is DOUBLE and holds values such as an era of
// 3.25. Names like s, sb and vorp also occur in the batting tables, so a name identifies a column
// only within its own table.
constexpr SQL_COLUMN pitching_columns[] = {
    {"year", SQL_FIELD_SHORT}, {"team_id", SQL_FIELD_LONG}, {"game_id", SQL_FIELD_LONG},
    {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE}, {"ab", SQL_FIELD_LONG},
    {"ip", SQL_FIELD_LONG}, {"bf", SQL_FIELD_LONG}, {"tb", SQL_FIELD_LONG}, {"ha", SQL_FIELD_LONG},
    {"k", SQL_FIELD_LONG}, {"rs", SQL_FIELD_LONG}, {"bb", SQL_FIELD_LONG}, {"r", SQL_FIELD_LONG},
    {"er", SQL_FIELD_LONG}, {"gb", SQL_FIELD_LONG}, {"fb", SQL_FIELD_LONG}, {"pi", SQL_FIELD_LONG},
    {"ipf", SQL_FIELD_LONG}, {"g", SQL_FIELD_LONG}, {"gs", SQL_FIELD_LONG}, {"w", SQL_FIELD_LONG},
    {"l", SQL_FIELD_LONG}, {"s", SQL_FIELD_LONG}, {"sa", SQL_FIELD_LONG}, {"da", SQL_FIELD_LONG},
    {"sh", SQL_FIELD_LONG}, {"sf", SQL_FIELD_LONG}, {"ta", SQL_FIELD_LONG}, {"hra", SQL_FIELD_LONG},
    {"bk", SQL_FIELD_LONG}, {"ci", SQL_FIELD_LONG}, {"iw", SQL_FIELD_LONG}, {"wp", SQL_FIELD_LONG},
    {"hp", SQL_FIELD_LONG}, {"gf", SQL_FIELD_LONG}, {"dp", SQL_FIELD_LONG}, {"qs", SQL_FIELD_LONG},
    {"svo", SQL_FIELD_LONG}, {"bs", SQL_FIELD_LONG}, {"ra", SQL_FIELD_LONG}, {"cg", SQL_FIELD_LONG},
    {"sho", SQL_FIELD_LONG}, {"sb", SQL_FIELD_LONG}, {"cs", SQL_FIELD_LONG}, {"hld", SQL_FIELD_LONG},
    {"r9", SQL_FIELD_DOUBLE}, {"avg", SQL_FIELD_DOUBLE}, {"obp", SQL_FIELD_DOUBLE}, {"slg", SQL_FIELD_DOUBLE},
    {"ops", SQL_FIELD_DOUBLE}, {"h9", SQL_FIELD_DOUBLE}, {"k9", SQL_FIELD_DOUBLE}, {"hr9", SQL_FIELD_DOUBLE},
    {"bb9", SQL_FIELD_DOUBLE}, {"cgp", SQL_FIELD_DOUBLE}, {"fip", SQL_FIELD_DOUBLE}, {"qsp", SQL_FIELD_DOUBLE},
    {"winp", SQL_FIELD_DOUBLE}, {"rsg", SQL_FIELD_DOUBLE}, {"svp", SQL_FIELD_DOUBLE}, {"bsvp", SQL_FIELD_DOUBLE},
    {"gfp", SQL_FIELD_DOUBLE}, {"era", SQL_FIELD_DOUBLE}, {"pig", SQL_FIELD_DOUBLE}, {"ws", SQL_FIELD_DOUBLE},
    {"whip", SQL_FIELD_DOUBLE}, {"gbfbp", SQL_FIELD_DOUBLE}, {"kbb", SQL_FIELD_DOUBLE}, {"babip", SQL_FIELD_DOUBLE},
    {"vorp", SQL_FIELD_DOUBLE},
};

// The compact fielding line. It has no game_id, unlike the compact batting and pitching lists, so
// a row cannot be traced to one game. Position is SHORT here although the compact batting list
// stores it as a byte, and all the counts are SHORT as well.
constexpr SQL_COLUMN basic_fielding_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"year", SQL_FIELD_SHORT}, {"team_id", SQL_FIELD_LONG},
    {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE},
    {"position", SQL_FIELD_SHORT}, {"tc", SQL_FIELD_SHORT}, {"a", SQL_FIELD_SHORT}, {"po", SQL_FIELD_SHORT},
    {"er", SQL_FIELD_SHORT}, {"ip", SQL_FIELD_SHORT}, {"g", SQL_FIELD_SHORT}, {"gs", SQL_FIELD_SHORT},
    {"e", SQL_FIELD_SHORT}, {"dp", SQL_FIELD_SHORT}, {"tp", SQL_FIELD_SHORT}, {"pb", SQL_FIELD_SHORT},
    {"sba", SQL_FIELD_SHORT}, {"rto", SQL_FIELD_SHORT}, {"ipf", SQL_FIELD_SHORT}, {"plays", SQL_FIELD_SHORT},
    {"plays_base", SQL_FIELD_SHORT}, {"roe", SQL_FIELD_SHORT},
};

// The full fielding line. The first seven columns, year to position, are the ones its row writer
// fills by hand, with setters of these same widths; the rest are left to the shared field code.
// Here sub_league_id is LONG, whereas the award and leader lists use a byte. The DOUBLE block from
// pct to zr sits in the middle, with four more LONG columns behind it.
constexpr SQL_COLUMN fielding_columns[] = {
    {"year", SQL_FIELD_SHORT}, {"team_id", SQL_FIELD_LONG}, {"league_id", SQL_FIELD_LONG},
    {"sub_league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE},
    {"position", SQL_FIELD_SHORT}, {"g", SQL_FIELD_LONG}, {"gs", SQL_FIELD_LONG}, {"tc", SQL_FIELD_LONG},
    {"a", SQL_FIELD_LONG}, {"po", SQL_FIELD_LONG}, {"e", SQL_FIELD_LONG}, {"dp", SQL_FIELD_LONG},
    {"tp", SQL_FIELD_LONG}, {"pb", SQL_FIELD_LONG}, {"sba", SQL_FIELD_LONG}, {"rto", SQL_FIELD_LONG},
    {"er", SQL_FIELD_LONG}, {"ip", SQL_FIELD_LONG}, {"ipf", SQL_FIELD_LONG}, {"pct", SQL_FIELD_DOUBLE},
    {"range", SQL_FIELD_DOUBLE}, {"rtop", SQL_FIELD_DOUBLE}, {"cera", SQL_FIELD_DOUBLE}, {"zr", SQL_FIELD_DOUBLE},
    {"plays", SQL_FIELD_LONG}, {"plays_base", SQL_FIELD_LONG}, {"roe", SQL_FIELD_LONG}, {"eff", SQL_FIELD_LONG},
};

// An award carries its date in separate day, month and year columns, and season besides, so the
// year of the date and the season are stored independently and need not be taken as equal.
constexpr SQL_COLUMN award_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"league_id", SQL_FIELD_LONG}, {"team_id", SQL_FIELD_LONG},
    {"sub_league_id", SQL_FIELD_BYTE}, {"award_id", SQL_FIELD_BYTE}, {"year", SQL_FIELD_SHORT},
    {"season", SQL_FIELD_SHORT}, {"position", SQL_FIELD_BYTE}, {"day", SQL_FIELD_BYTE}, {"month", SQL_FIELD_BYTE},
};

// The amount is DOUBLE so that one column can serve every category, a count such as 45 as well as
// an average such as .331. It can only be read together with category.
constexpr SQL_COLUMN league_leader_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"league_id", SQL_FIELD_LONG}, {"sub_league_id", SQL_FIELD_BYTE},
    {"year", SQL_FIELD_SHORT}, {"category", SQL_FIELD_BYTE}, {"place", SQL_FIELD_BYTE}, {"amount", SQL_FIELD_DOUBLE},
};

// Whether a streak is over has its own flag, so a reader need not judge it from the ended date.
// The value is one byte, which caps a stored streak at 255.
constexpr SQL_COLUMN streak_columns[] = {
    {"player_id", SQL_FIELD_LONG}, {"league_id", SQL_FIELD_LONG}, {"streak_id", SQL_FIELD_BYTE},
    {"value", SQL_FIELD_BYTE}, {"has_ended", SQL_FIELD_FLAG}, {"started", SQL_FIELD_DATE}, {"ended", SQL_FIELD_DATE},
};

}  // namespace

// The array goes in without a count and has no end marker, so its length comes from its type and a
// new entry needs no other change here. The result is handed straight back to the caller, as in
// the methods below.
bool INDIVIDUAL_BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, individual_batting_columns);
}

bool SHORT_BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, short_batting_columns);
}

bool BASIC_BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, basic_batting_columns);
}

bool BATTING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, batting_columns);
}

bool BASIC_PITCHING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, basic_pitching_columns);
}

bool PITCHING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, pitching_columns);
}

bool BASIC_FIELDING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, basic_fielding_columns);
}

// This takes the full list with sub_league_id and the rates, not the compact one above; the two
// classes differ in name only by the prefix.
bool FIELDING_STATS::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, fielding_columns);
}

bool PLAYER_AWARD::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, award_columns);
}

bool PLAYER_LEAGUE_LEADER::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, league_leader_columns);
}

bool PLAYER_STREAK::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    return add_sql_column_list(table, streak_columns);
}
