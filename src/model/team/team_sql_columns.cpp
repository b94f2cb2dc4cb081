// The columns of a team's twelve dump tables and of its history's six.

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"

namespace {

// Shared by the team's twelve tables: it is handed to the helper beside the list picked by type,
// so the team lists below leave team_id out. The third value of an entry is the width of a text
// column and 0 here; the fourth flags a column that identifies a row.
constexpr SQL_COLUMN team_id_column[] = {
    {"team_id", SQL_FIELD_LONG, 0, true},
};

// Nothing here is flagged, so team_id alone identifies a team's row. Only text columns give a
// width. The colour columns are text of width 8 although their names end in _id, so they can't be
// read as numeric keys the way city_id or park_id can.
constexpr SQL_COLUMN teams_columns[] = {
    {"name", SQL_FIELD_TEXT, 50}, {"abbr", SQL_FIELD_TEXT, 50}, {"nickname", SQL_FIELD_TEXT, 50},
    {"logo_file", SQL_FIELD_TEXT, 200}, {"city_id", SQL_FIELD_LONG}, {"park_id", SQL_FIELD_LONG},
    {"league_id", SQL_FIELD_LONG}, {"sub_league_id", SQL_FIELD_LONG}, {"nation_id", SQL_FIELD_LONG},
    {"parent_team_id", SQL_FIELD_LONG}, {"level", SQL_FIELD_LONG}, {"prevent_any_moves", SQL_FIELD_FLAG},
    {"human_team", SQL_FIELD_FLAG}, {"human_id", SQL_FIELD_LONG}, {"gender", SQL_FIELD_LONG},
    {"background_color_id", SQL_FIELD_TEXT, 8}, {"text_color_id", SQL_FIELD_TEXT, 8},
    {"ballcaps_main_color_id", SQL_FIELD_TEXT, 8}, {"ballcaps_visor_color_id", SQL_FIELD_TEXT, 8},
    {"jersey_main_color_id", SQL_FIELD_TEXT, 8}, {"jersey_away_color_id", SQL_FIELD_TEXT, 8},
    {"jersey_secondary_color_id", SQL_FIELD_TEXT, 8}, {"jersey_pin_stripes_color_id", SQL_FIELD_TEXT, 8},
    {"allstar_team", SQL_FIELD_FLAG}, {"historical_id", SQL_FIELD_TEXT, 50},
};

// Counts are LONG and derived rates DOUBLE, a split the other statistics lists follow too. From
// level_id on, the names, types and order match history_batting_columns, so a statistic added to
// one list has to be added to the other if the two are to stay alike.
constexpr SQL_COLUMN team_batting_columns[] = {
    {"year", SQL_FIELD_SHORT}, {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE},
    {"split_id", SQL_FIELD_BYTE}, {"pa", SQL_FIELD_LONG}, {"ab", SQL_FIELD_LONG}, {"h", SQL_FIELD_LONG},
    {"k", SQL_FIELD_LONG}, {"tb", SQL_FIELD_LONG}, {"s", SQL_FIELD_LONG}, {"d", SQL_FIELD_LONG},
    {"t", SQL_FIELD_LONG}, {"hr", SQL_FIELD_LONG}, {"sb", SQL_FIELD_LONG}, {"cs", SQL_FIELD_LONG},
    {"rbi", SQL_FIELD_LONG}, {"r", SQL_FIELD_LONG}, {"bb", SQL_FIELD_LONG}, {"ibb", SQL_FIELD_LONG},
    {"hp", SQL_FIELD_LONG}, {"sh", SQL_FIELD_LONG}, {"sf", SQL_FIELD_LONG}, {"ci", SQL_FIELD_LONG},
    {"gdp", SQL_FIELD_LONG}, {"g", SQL_FIELD_LONG}, {"gs", SQL_FIELD_LONG}, {"ebh", SQL_FIELD_LONG},
    {"pitches_seen", SQL_FIELD_LONG}, {"avg", SQL_FIELD_DOUBLE}, {"obp", SQL_FIELD_DOUBLE}, {"slg", SQL_FIELD_DOUBLE},
    {"rc", SQL_FIELD_DOUBLE}, {"rc27", SQL_FIELD_DOUBLE}, {"iso", SQL_FIELD_DOUBLE}, {"woba", SQL_FIELD_DOUBLE},
    {"ops", SQL_FIELD_DOUBLE}, {"sbp", SQL_FIELD_DOUBLE}, {"ws", SQL_FIELD_DOUBLE}, {"vorp", SQL_FIELD_DOUBLE},
};

// One list serves three entries of the team's type table, so adding, removing or moving a column
// changes three tables at once. ip is an integer like ipf, so a fraction of an inning can't be
// held in ip itself.
constexpr SQL_COLUMN team_pitching_columns[] = {
    {"year", SQL_FIELD_SHORT}, {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE},
    {"split_id", SQL_FIELD_BYTE}, {"ab", SQL_FIELD_LONG}, {"ip", SQL_FIELD_LONG}, {"bf", SQL_FIELD_LONG},
    {"tb", SQL_FIELD_LONG}, {"ha", SQL_FIELD_LONG}, {"k", SQL_FIELD_LONG}, {"rs", SQL_FIELD_LONG},
    {"bb", SQL_FIELD_LONG}, {"r", SQL_FIELD_LONG}, {"er", SQL_FIELD_LONG}, {"gb", SQL_FIELD_LONG},
    {"fb", SQL_FIELD_LONG}, {"pi", SQL_FIELD_LONG}, {"ipf", SQL_FIELD_LONG}, {"g", SQL_FIELD_LONG},
    {"gs", SQL_FIELD_LONG}, {"w", SQL_FIELD_LONG}, {"l", SQL_FIELD_LONG}, {"s", SQL_FIELD_LONG},
    {"sa", SQL_FIELD_LONG}, {"da", SQL_FIELD_LONG}, {"sh", SQL_FIELD_LONG}, {"sf", SQL_FIELD_LONG},
    {"ta", SQL_FIELD_LONG}, {"hra", SQL_FIELD_LONG}, {"bk", SQL_FIELD_LONG}, {"ci", SQL_FIELD_LONG},
    {"iw", SQL_FIELD_LONG}, {"wp", SQL_FIELD_LONG}, {"hp", SQL_FIELD_LONG}, {"gf", SQL_FIELD_LONG},
    {"dp", SQL_FIELD_LONG}, {"qs", SQL_FIELD_LONG}, {"svo", SQL_FIELD_LONG}, {"bs", SQL_FIELD_LONG},
    {"ra", SQL_FIELD_LONG}, {"cg", SQL_FIELD_LONG}, {"sho", SQL_FIELD_LONG}, {"sb", SQL_FIELD_LONG},
    {"cs", SQL_FIELD_LONG}, {"hld", SQL_FIELD_LONG}, {"r9", SQL_FIELD_DOUBLE}, {"avg", SQL_FIELD_DOUBLE},
    {"obp", SQL_FIELD_DOUBLE}, {"slg", SQL_FIELD_DOUBLE}, {"ops", SQL_FIELD_DOUBLE}, {"h9", SQL_FIELD_DOUBLE},
    {"k9", SQL_FIELD_DOUBLE}, {"hr9", SQL_FIELD_DOUBLE}, {"bb9", SQL_FIELD_DOUBLE}, {"cgp", SQL_FIELD_DOUBLE},
    {"fip", SQL_FIELD_DOUBLE}, {"qsp", SQL_FIELD_DOUBLE}, {"winp", SQL_FIELD_DOUBLE}, {"rsg", SQL_FIELD_DOUBLE},
    {"svp", SQL_FIELD_DOUBLE}, {"bsvp", SQL_FIELD_DOUBLE}, {"gfp", SQL_FIELD_DOUBLE}, {"era", SQL_FIELD_DOUBLE},
    {"pig", SQL_FIELD_DOUBLE}, {"ws", SQL_FIELD_DOUBLE}, {"whip", SQL_FIELD_DOUBLE}, {"gbfbp", SQL_FIELD_DOUBLE},
    {"kbb", SQL_FIELD_DOUBLE}, {"babip", SQL_FIELD_DOUBLE}, {"vorp", SQL_FIELD_DOUBLE},
};

// Has a position column that the batting and pitching lists lack, so figures can be kept apart by
// position within a year, level and split. It is a SHORT, while the level and split ids are BYTE.
constexpr SQL_COLUMN team_fielding_columns[] = {
    {"year", SQL_FIELD_SHORT}, {"league_id", SQL_FIELD_LONG}, {"level_id", SQL_FIELD_BYTE},
    {"split_id", SQL_FIELD_BYTE}, {"position", SQL_FIELD_SHORT}, {"g", SQL_FIELD_LONG}, {"gs", SQL_FIELD_LONG},
    {"tc", SQL_FIELD_LONG}, {"a", SQL_FIELD_LONG}, {"po", SQL_FIELD_LONG}, {"e", SQL_FIELD_LONG},
    {"dp", SQL_FIELD_LONG}, {"tp", SQL_FIELD_LONG}, {"pb", SQL_FIELD_LONG}, {"sba", SQL_FIELD_LONG},
    {"rto", SQL_FIELD_LONG}, {"er", SQL_FIELD_LONG}, {"ip", SQL_FIELD_LONG}, {"ipf", SQL_FIELD_LONG},
    {"pct", SQL_FIELD_DOUBLE}, {"range", SQL_FIELD_DOUBLE}, {"rtop", SQL_FIELD_DOUBLE}, {"cera", SQL_FIELD_DOUBLE},
};

// Without a year or league column a row describes a team's one current record, found by team_id.
// pct and gb are DOUBLE because both take fractions: a team can be half a game behind.
constexpr SQL_COLUMN team_record_columns[] = {
    {"g", SQL_FIELD_SHORT}, {"w", SQL_FIELD_SHORT}, {"l", SQL_FIELD_SHORT}, {"pos", SQL_FIELD_SHORT},
    {"pct", SQL_FIELD_DOUBLE}, {"gb", SQL_FIELD_DOUBLE}, {"streak", SQL_FIELD_SHORT},
    {"magic_number", SQL_FIELD_SHORT},
};

// Used twice: whole for the current season, and without its tail for the last one. The cut is made
// by count and not by name, so the three player_payroll columns must stay at the end. A column
// added after them would push player_payroll into last season's table and drop out of it itself.
constexpr SQL_COLUMN team_financials_columns[] = {
    {"gate_revenue", SQL_FIELD_LONG}, {"media_revenue", SQL_FIELD_LONG}, {"merchandising_revenue", SQL_FIELD_LONG},
    {"other_revenue", SQL_FIELD_LONG}, {"revenue_sharing", SQL_FIELD_LONG}, {"playoff_revenue", SQL_FIELD_LONG},
    {"cash", SQL_FIELD_LONG}, {"player_expenses", SQL_FIELD_LONG}, {"staff_expenses", SQL_FIELD_LONG},
    {"stadium_expenses", SQL_FIELD_LONG}, {"attendance", SQL_FIELD_LONG}, {"fan_interest", SQL_FIELD_SHORT},
    {"fan_loyalty", SQL_FIELD_SHORT}, {"fan_modifier", SQL_FIELD_SHORT}, {"ticket_price", SQL_FIELD_DOUBLE},
    {"local_media_contract", SQL_FIELD_LONG}, {"local_media_contract_expires", SQL_FIELD_LONG},
    {"national_media_contract", SQL_FIELD_LONG}, {"national_media_contract_expires", SQL_FIELD_LONG},
    {"scouting_budget", SQL_FIELD_LONG}, {"development_budget", SQL_FIELD_LONG}, {"draft_budget", SQL_FIELD_LONG},
    {"budget", SQL_FIELD_LONG}, {"market", SQL_FIELD_SHORT}, {"owner_expectation", SQL_FIELD_SHORT},
    {"player_payroll", SQL_FIELD_LONG}, {"player_payroll_next_season", SQL_FIELD_LONG},
    {"player_payroll_offered", SQL_FIELD_LONG},
};

// Both columns are flagged, and with team_id they identify a row: one player on one list of one
// team. The same player can so appear several times for a team, under different list_id values.
constexpr SQL_COLUMN team_roster_columns[] = {
    {"player_id", SQL_FIELD_LONG, 0, true}, {"list_id", SQL_FIELD_BYTE, 0, true},
};

// Last season's finances are this season's without the three payroll
// columns.
constexpr size_t payroll_columns = 3;

// Each row links two teams, and the pair identifies it. A team with four affiliates takes four
// rows, and one with none takes no row, so the number of affiliates needs no fixed set of columns.
constexpr SQL_COLUMN team_affiliation_columns[] = {
    {"affiliated_team_id", SQL_FIELD_LONG, 0, true},
};

// One row per team with a column for each post, unlike the roster, which takes a row per entry.
// The scouts have five numbered columns beside head_scout, so room for a sixth means a new column
// here.
constexpr SQL_COLUMN team_staff_columns[] = {
    {"head_scout", SQL_FIELD_LONG},      {"scouts0", SQL_FIELD_LONG},         {"scouts1", SQL_FIELD_LONG},
    {"scouts2", SQL_FIELD_LONG},         {"scouts3", SQL_FIELD_LONG},         {"scouts4", SQL_FIELD_LONG},
    {"manager", SQL_FIELD_LONG},         {"general_manager", SQL_FIELD_LONG}, {"pitching_coach", SQL_FIELD_LONG},
    {"hitting_coach", SQL_FIELD_LONG},   {"bench_coach", SQL_FIELD_LONG},     {"owner", SQL_FIELD_LONG},
    {"doctor", SQL_FIELD_LONG},
};

// The history's counterpart of team_id_column, shared by its six tables. team_id and year are both
// flagged, since a team has a row for each past season. League, sub-league and division are stored
// with the season but don't identify it.
constexpr SQL_COLUMN history_common_columns[] = {
    {"team_id", SQL_FIELD_LONG, 0, true}, {"year", SQL_FIELD_SHORT, 0, true}, {"league_id", SQL_FIELD_LONG},
    {"sub_league_id", SQL_FIELD_LONG}, {"division_id", SQL_FIELD_LONG},
};

// The names are repeated with the widths they have in teams_columns, so a past season carries its
// own and needn't match the team's present name. The playoff flags bear the names of the
// TEAM_HISTORY members that get_last_season_result reads.
constexpr SQL_COLUMN history_basic_columns[] = {
    {"name", SQL_FIELD_TEXT, 50}, {"abbr", SQL_FIELD_TEXT, 50}, {"nickname", SQL_FIELD_TEXT, 50},
    {"best_hitter_id", SQL_FIELD_LONG}, {"best_pitcher_id", SQL_FIELD_LONG}, {"best_rookie_id", SQL_FIELD_LONG},
    {"manager_id", SQL_FIELD_LONG}, {"made_playoffs", SQL_FIELD_FLAG}, {"won_playoffs", SQL_FIELD_FLAG},
    {"fired", SQL_FIELD_FLAG}, {"position_in_division", SQL_FIELD_BYTE},
};

// team_batting_columns without year and league_id, which history_common_columns already supplies:
// 39 columns there, 37 here. Listing either again would put the same name into the table twice.
constexpr SQL_COLUMN history_batting_columns[] = {
    {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE}, {"pa", SQL_FIELD_LONG}, {"ab", SQL_FIELD_LONG},
    {"h", SQL_FIELD_LONG}, {"k", SQL_FIELD_LONG}, {"tb", SQL_FIELD_LONG}, {"s", SQL_FIELD_LONG},
    {"d", SQL_FIELD_LONG}, {"t", SQL_FIELD_LONG}, {"hr", SQL_FIELD_LONG}, {"sb", SQL_FIELD_LONG},
    {"cs", SQL_FIELD_LONG}, {"rbi", SQL_FIELD_LONG}, {"r", SQL_FIELD_LONG}, {"bb", SQL_FIELD_LONG},
    {"ibb", SQL_FIELD_LONG}, {"hp", SQL_FIELD_LONG}, {"sh", SQL_FIELD_LONG}, {"sf", SQL_FIELD_LONG},
    {"ci", SQL_FIELD_LONG}, {"gdp", SQL_FIELD_LONG}, {"g", SQL_FIELD_LONG}, {"gs", SQL_FIELD_LONG},
    {"ebh", SQL_FIELD_LONG}, {"pitches_seen", SQL_FIELD_LONG}, {"avg", SQL_FIELD_DOUBLE}, {"obp", SQL_FIELD_DOUBLE},
    {"slg", SQL_FIELD_DOUBLE}, {"rc", SQL_FIELD_DOUBLE}, {"rc27", SQL_FIELD_DOUBLE}, {"iso", SQL_FIELD_DOUBLE},
    {"woba", SQL_FIELD_DOUBLE}, {"ops", SQL_FIELD_DOUBLE}, {"sbp", SQL_FIELD_DOUBLE}, {"ws", SQL_FIELD_DOUBLE},
    {"vorp", SQL_FIELD_DOUBLE},
};

// The 70 columns of team_pitching_columns less year and league_id, which leaves 68 in the same
// order. The history has a single pitching table, where the team has three.
constexpr SQL_COLUMN history_pitching_columns[] = {
    {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE}, {"ab", SQL_FIELD_LONG}, {"ip", SQL_FIELD_LONG},
    {"bf", SQL_FIELD_LONG}, {"tb", SQL_FIELD_LONG}, {"ha", SQL_FIELD_LONG}, {"k", SQL_FIELD_LONG},
    {"rs", SQL_FIELD_LONG}, {"bb", SQL_FIELD_LONG}, {"r", SQL_FIELD_LONG}, {"er", SQL_FIELD_LONG},
    {"gb", SQL_FIELD_LONG}, {"fb", SQL_FIELD_LONG}, {"pi", SQL_FIELD_LONG}, {"ipf", SQL_FIELD_LONG},
    {"g", SQL_FIELD_LONG}, {"gs", SQL_FIELD_LONG}, {"w", SQL_FIELD_LONG}, {"l", SQL_FIELD_LONG},
    {"s", SQL_FIELD_LONG}, {"sa", SQL_FIELD_LONG}, {"da", SQL_FIELD_LONG}, {"sh", SQL_FIELD_LONG},
    {"sf", SQL_FIELD_LONG}, {"ta", SQL_FIELD_LONG}, {"hra", SQL_FIELD_LONG}, {"bk", SQL_FIELD_LONG},
    {"ci", SQL_FIELD_LONG}, {"iw", SQL_FIELD_LONG}, {"wp", SQL_FIELD_LONG}, {"hp", SQL_FIELD_LONG},
    {"gf", SQL_FIELD_LONG}, {"dp", SQL_FIELD_LONG}, {"qs", SQL_FIELD_LONG}, {"svo", SQL_FIELD_LONG},
    {"bs", SQL_FIELD_LONG}, {"ra", SQL_FIELD_LONG}, {"cg", SQL_FIELD_LONG}, {"sho", SQL_FIELD_LONG},
    {"sb", SQL_FIELD_LONG}, {"cs", SQL_FIELD_LONG}, {"hld", SQL_FIELD_LONG}, {"r9", SQL_FIELD_DOUBLE},
    {"avg", SQL_FIELD_DOUBLE}, {"obp", SQL_FIELD_DOUBLE}, {"slg", SQL_FIELD_DOUBLE}, {"ops", SQL_FIELD_DOUBLE},
    {"h9", SQL_FIELD_DOUBLE}, {"k9", SQL_FIELD_DOUBLE}, {"hr9", SQL_FIELD_DOUBLE}, {"bb9", SQL_FIELD_DOUBLE},
    {"cgp", SQL_FIELD_DOUBLE}, {"fip", SQL_FIELD_DOUBLE}, {"qsp", SQL_FIELD_DOUBLE}, {"winp", SQL_FIELD_DOUBLE},
    {"rsg", SQL_FIELD_DOUBLE}, {"svp", SQL_FIELD_DOUBLE}, {"bsvp", SQL_FIELD_DOUBLE}, {"gfp", SQL_FIELD_DOUBLE},
    {"era", SQL_FIELD_DOUBLE}, {"pig", SQL_FIELD_DOUBLE}, {"ws", SQL_FIELD_DOUBLE}, {"whip", SQL_FIELD_DOUBLE},
    {"gbfbp", SQL_FIELD_DOUBLE}, {"kbb", SQL_FIELD_DOUBLE}, {"babip", SQL_FIELD_DOUBLE}, {"vorp", SQL_FIELD_DOUBLE},
};

// Again the team's list without the two columns that come from the common ones, 21 in place of 23.
// position stays, as it is not among the common columns.
constexpr SQL_COLUMN history_fielding_columns[] = {
    {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE}, {"position", SQL_FIELD_SHORT}, {"g", SQL_FIELD_LONG},
    {"gs", SQL_FIELD_LONG}, {"tc", SQL_FIELD_LONG}, {"a", SQL_FIELD_LONG}, {"po", SQL_FIELD_LONG},
    {"e", SQL_FIELD_LONG}, {"dp", SQL_FIELD_LONG}, {"tp", SQL_FIELD_LONG}, {"pb", SQL_FIELD_LONG},
    {"sba", SQL_FIELD_LONG}, {"rto", SQL_FIELD_LONG}, {"er", SQL_FIELD_LONG}, {"ip", SQL_FIELD_LONG},
    {"ipf", SQL_FIELD_LONG}, {"pct", SQL_FIELD_DOUBLE}, {"range", SQL_FIELD_DOUBLE}, {"rtop", SQL_FIELD_DOUBLE},
    {"cera", SQL_FIELD_DOUBLE},
};

// Equal to team_record_columns column for column, but a separate array: a change to one doesn't
// reach the other. The season comes from the common columns, so the list needs no year.
constexpr SQL_COLUMN history_record_columns[] = {
    {"g", SQL_FIELD_SHORT}, {"w", SQL_FIELD_SHORT}, {"l", SQL_FIELD_SHORT}, {"pos", SQL_FIELD_SHORT},
    {"pct", SQL_FIELD_DOUBLE}, {"gb", SQL_FIELD_DOUBLE}, {"streak", SQL_FIELD_SHORT},
    {"magic_number", SQL_FIELD_SHORT},
};

// Not a cut of team_financials_columns, so neither can stand in for the other. The payroll columns
// are absent, scouting_budget comes after previous_balance instead of before development_budget,
// and four scouting columns follow it. That makes 30 columns: the 25 of last season's table and
// five more. Values written by position must follow this order.
constexpr SQL_COLUMN history_financials_columns[] = {
    {"gate_revenue", SQL_FIELD_LONG}, {"media_revenue", SQL_FIELD_LONG}, {"merchandising_revenue", SQL_FIELD_LONG},
    {"other_revenue", SQL_FIELD_LONG}, {"revenue_sharing", SQL_FIELD_LONG}, {"playoff_revenue", SQL_FIELD_LONG},
    {"cash", SQL_FIELD_LONG}, {"player_expenses", SQL_FIELD_LONG}, {"staff_expenses", SQL_FIELD_LONG},
    {"stadium_expenses", SQL_FIELD_LONG}, {"attendance", SQL_FIELD_LONG}, {"fan_interest", SQL_FIELD_SHORT},
    {"fan_loyalty", SQL_FIELD_SHORT}, {"fan_modifier", SQL_FIELD_SHORT}, {"ticket_price", SQL_FIELD_DOUBLE},
    {"local_media_contract", SQL_FIELD_LONG}, {"local_media_contract_expires", SQL_FIELD_LONG},
    {"national_media_contract", SQL_FIELD_LONG}, {"national_media_contract_expires", SQL_FIELD_LONG},
    {"development_budget", SQL_FIELD_LONG}, {"draft_budget", SQL_FIELD_LONG}, {"budget", SQL_FIELD_LONG},
    {"market", SQL_FIELD_SHORT}, {"owner_expectation", SQL_FIELD_SHORT}, {"previous_balance", SQL_FIELD_LONG},
    {"scouting_budget", SQL_FIELD_LONG}, {"scouting_amateur", SQL_FIELD_LONG}, {"scouting_major", SQL_FIELD_LONG},
    {"scouting_minor", SQL_FIELD_LONG}, {"scouting_international", SQL_FIELD_LONG},
};

}  // namespace

// Describes the columns of one of the team's tables, chosen by table_type; it deals with columns
// only and reads no member of the team. The type isn't checked here but passed on to the helper as
// it came.
bool TEAM::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    // The order is the meaning: an entry's place stands for its table type, so a new type goes at
    // the end and swapping two entries would give both tables the wrong columns. Repeated pitching
    // entries are intended. The ninth entry is last season's finances: 28 columns less 3 leaves
    // the first 25, ending with owner_expectation.
    static constexpr SQL_COLUMNS by_type[] = {
        teams_columns,
        team_batting_columns,
        team_pitching_columns,
        team_pitching_columns,
        team_pitching_columns,
        team_fielding_columns,
        team_record_columns,
        team_financials_columns,
        SQL_COLUMNS(team_financials_columns).first(std::size(team_financials_columns) - payroll_columns),
        team_affiliation_columns,
        team_roster_columns,
        team_staff_columns,
    };
    // The helper gets the common column and the whole type list, and its result is returned
    // unchanged, so a caller learns of a failure only through this bool.
    return add_typed_sql_columns(table, "TEAM", team_id_column, table_type, by_type);
}

// Works as TEAM's method of the same name does, but with its own numbering of types: the same
// table_type value means a different table here, so the two must not be mixed up.
bool TEAM_HISTORY::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    // Six entries, one for each history table and none repeated. The order differs from TEAM's
    // list after the pitching entry, as fielding follows at once here.
    static constexpr SQL_COLUMNS by_type[] = {
        history_basic_columns,    history_batting_columns, history_pitching_columns,
        history_fielding_columns, history_record_columns,  history_financials_columns,
    };
    // Passes five common columns where the team passes one, which is why the lists above start at
    // level_id or at the figures themselves.
    return add_typed_sql_columns(table, "TEAM_HISTORY", history_common_columns, table_type, by_type);
}
