// The columns of the human managers' seven dump tables: the managers, then
// six tables of their job history, one row per team and season.

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/staff/human_manager.h"

namespace {

// Kept apart from the other lists because all seven tables start with it, just as the row writer
// sets human_manager_id before anything else.
constexpr SQL_COLUMN manager_id_column[] = {
    {"human_manager_id", SQL_FIELD_LONG},
};

// Names the team and season a history row belongs to. The six history tables share it, so a column
// added here appears in each of them and needs a value in every kind of season row. The manager's
// own table has no use for it: it carries a league_id and team_id of its own.
constexpr SQL_COLUMN manager_history_common_columns[] = {
    {"team_id", SQL_FIELD_LONG}, {"year", SQL_FIELD_SHORT}, {"league_id", SQL_FIELD_LONG},
    {"sub_league_id", SQL_FIELD_LONG}, {"division_id", SQL_FIELD_LONG},
};

// Table type 0. The names and their order are those of the set_ calls in set_manager, so a column
// added, renamed or dropped here needs the same change there. The text columns carry a third
// value, 50; the other entries leave it out and get its default.
constexpr SQL_COLUMN managers_columns[] = {
    {"is_commish", SQL_FIELD_FLAG}, {"first_name", SQL_FIELD_TEXT, 50}, {"last_name", SQL_FIELD_TEXT, 50},
    {"nick_name", SQL_FIELD_TEXT, 50}, {"age", SQL_FIELD_SHORT}, {"date_of_birth", SQL_FIELD_DATE},
    {"city_of_birth_id", SQL_FIELD_LONG}, {"nation_id", SQL_FIELD_LONG}, {"second_nation_id", SQL_FIELD_LONG},
    {"weight", SQL_FIELD_SHORT}, {"height", SQL_FIELD_SHORT}, {"retired", SQL_FIELD_FLAG},
    {"free_agent", SQL_FIELD_FLAG}, {"league_id", SQL_FIELD_LONG}, {"last_league_id", SQL_FIELD_LONG},
    {"team_id", SQL_FIELD_LONG}, {"last_team_id", SQL_FIELD_LONG}, {"organization_id", SQL_FIELD_LONG},
    {"last_organization_id", SQL_FIELD_LONG}, {"language_ids0", SQL_FIELD_LONG}, {"language_ids1", SQL_FIELD_LONG},
    {"uniform_number", SQL_FIELD_BYTE}, {"experience", SQL_FIELD_SHORT}, {"person_type", SQL_FIELD_BYTE},
    {"bats", SQL_FIELD_BYTE}, {"throws", SQL_FIELD_BYTE}, {"personality_greed", SQL_FIELD_BYTE},
    {"personality_loyalty", SQL_FIELD_BYTE}, {"personality_play_for_winner", SQL_FIELD_BYTE},
    {"personality_work_ethic", SQL_FIELD_BYTE}, {"personality_intelligence", SQL_FIELD_BYTE},
    {"personality_leader", SQL_FIELD_BYTE},
};

// Table type 1, the season's results. With the id and the five common columns in front, the
// finished table has 1 + 5 + 8 = 14 columns. The row writer fills these itself, in this order,
// instead of handing the season to the team-season writer.
constexpr SQL_COLUMN manager_history_columns[] = {
    {"best_hitter_id", SQL_FIELD_LONG}, {"best_pitcher_id", SQL_FIELD_LONG}, {"best_rookie_id", SQL_FIELD_LONG},
    {"manager_id", SQL_FIELD_LONG}, {"made_playoffs", SQL_FIELD_FLAG}, {"won_playoffs", SQL_FIELD_FLAG},
    {"fired", SQL_FIELD_FLAG}, {"position_in_division", SQL_FIELD_BYTE},
};

// Table type 2. Counts are longs and rates are doubles. The "tavg" column between "iso" and "woba"
// needs a step of its own in the row writer, which sets it from the season's avg after the
// team-season writer has run.
constexpr SQL_COLUMN manager_batting_columns[] = {
    {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE}, {"pa", SQL_FIELD_LONG}, {"ab", SQL_FIELD_LONG},
    {"h", SQL_FIELD_LONG}, {"k", SQL_FIELD_LONG}, {"tb", SQL_FIELD_LONG}, {"s", SQL_FIELD_LONG},
    {"d", SQL_FIELD_LONG}, {"t", SQL_FIELD_LONG}, {"hr", SQL_FIELD_LONG}, {"sb", SQL_FIELD_LONG},
    {"cs", SQL_FIELD_LONG}, {"rbi", SQL_FIELD_LONG}, {"r", SQL_FIELD_LONG}, {"bb", SQL_FIELD_LONG},
    {"ibb", SQL_FIELD_LONG}, {"hp", SQL_FIELD_LONG}, {"sh", SQL_FIELD_LONG}, {"sf", SQL_FIELD_LONG},
    {"ci", SQL_FIELD_LONG}, {"gdp", SQL_FIELD_LONG}, {"g", SQL_FIELD_LONG}, {"gs", SQL_FIELD_LONG},
    {"ebh", SQL_FIELD_LONG}, {"pitches_seen", SQL_FIELD_LONG}, {"avg", SQL_FIELD_DOUBLE}, {"obp", SQL_FIELD_DOUBLE},
    {"slg", SQL_FIELD_DOUBLE}, {"rc", SQL_FIELD_DOUBLE}, {"rc27", SQL_FIELD_DOUBLE}, {"iso", SQL_FIELD_DOUBLE},
    {"tavg", SQL_FIELD_DOUBLE}, {"woba", SQL_FIELD_DOUBLE}, {"ops", SQL_FIELD_DOUBLE}, {"sbp", SQL_FIELD_DOUBLE},
    {"ws", SQL_FIELD_DOUBLE}, {"vorp", SQL_FIELD_DOUBLE},
};

// Table type 3. Several names recur from the batting list, such as "avg", "obp", "ws" and "vorp";
// they do not clash, because each list goes into a separate table. The same name need not have the
// same type everywhere: "gb" is a long here and a double in the standings list.
constexpr SQL_COLUMN manager_pitching_columns[] = {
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
    {"cgp", SQL_FIELD_DOUBLE}, {"cera", SQL_FIELD_DOUBLE}, {"fip", SQL_FIELD_DOUBLE}, {"qsp", SQL_FIELD_DOUBLE},
    {"winp", SQL_FIELD_DOUBLE}, {"rsg", SQL_FIELD_DOUBLE}, {"svp", SQL_FIELD_DOUBLE}, {"bsvp", SQL_FIELD_DOUBLE},
    {"gfp", SQL_FIELD_DOUBLE}, {"era", SQL_FIELD_DOUBLE}, {"pig", SQL_FIELD_DOUBLE}, {"ws", SQL_FIELD_DOUBLE},
    {"whip", SQL_FIELD_DOUBLE}, {"gbfbp", SQL_FIELD_DOUBLE}, {"kbb", SQL_FIELD_DOUBLE}, {"babip", SQL_FIELD_DOUBLE},
    {"vorp", SQL_FIELD_DOUBLE},
};

// Table type 4. Like batting and pitching it opens with level_id and split_id, and it adds a
// position, so these take part in telling apart rows of the same team and year.
constexpr SQL_COLUMN manager_fielding_columns[] = {
    {"level_id", SQL_FIELD_BYTE}, {"split_id", SQL_FIELD_BYTE}, {"position", SQL_FIELD_SHORT}, {"g", SQL_FIELD_LONG},
    {"gs", SQL_FIELD_LONG}, {"tc", SQL_FIELD_LONG}, {"a", SQL_FIELD_LONG}, {"po", SQL_FIELD_LONG},
    {"e", SQL_FIELD_LONG}, {"dp", SQL_FIELD_LONG}, {"tp", SQL_FIELD_LONG}, {"pb", SQL_FIELD_LONG},
    {"sba", SQL_FIELD_LONG}, {"rto", SQL_FIELD_LONG}, {"er", SQL_FIELD_LONG}, {"ip", SQL_FIELD_LONG},
    {"ipf", SQL_FIELD_LONG}, {"pct", SQL_FIELD_DOUBLE}, {"range", SQL_FIELD_DOUBLE}, {"rtop", SQL_FIELD_DOUBLE},
    {"cera", SQL_FIELD_DOUBLE},
};

// Table type 5, the standings line of the season. It has no level_id or split_id.
constexpr SQL_COLUMN manager_record_columns[] = {
    {"g", SQL_FIELD_SHORT}, {"w", SQL_FIELD_SHORT}, {"l", SQL_FIELD_SHORT}, {"pos", SQL_FIELD_SHORT},
    {"pct", SQL_FIELD_DOUBLE}, {"gb", SQL_FIELD_DOUBLE}, {"streak", SQL_FIELD_SHORT},
    {"magic_number", SQL_FIELD_SHORT},
};

// Table type 6, filled by set_season_finances in the same order. Everything is a whole number
// except ticket_price, which would lose its fraction in a long column: 12.5 has to stay 12.5.
constexpr SQL_COLUMN manager_financials_columns[] = {
    {"gate_revenue", SQL_FIELD_LONG}, {"media_revenue", SQL_FIELD_LONG}, {"merchandising_revenue", SQL_FIELD_LONG},
    {"other_revenue", SQL_FIELD_LONG}, {"revenue_sharing", SQL_FIELD_LONG}, {"playoff_revenue", SQL_FIELD_LONG},
    {"cash", SQL_FIELD_LONG}, {"player_expenses", SQL_FIELD_LONG}, {"staff_expenses", SQL_FIELD_LONG},
    {"stadium_expenses", SQL_FIELD_LONG}, {"attendance", SQL_FIELD_LONG}, {"fan_interest", SQL_FIELD_SHORT},
    {"fan_loyalty", SQL_FIELD_SHORT}, {"fan_modifier", SQL_FIELD_SHORT}, {"ticket_price", SQL_FIELD_DOUBLE},
    {"budget", SQL_FIELD_LONG}, {"market", SQL_FIELD_SHORT}, {"owner_expectation", SQL_FIELD_SHORT},
};

}  // namespace

// Builds a table's column list in up to three steps: the manager id, the team and season for a
// history table, then the columns of the type itself. Gives true only when the last step was
// reached.
bool HUMAN_MANAGER::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    // The index is the table type, so the order here must follow the type numbers used by the row
    // writer; swapping two entries would pair one table's columns with another's values.
    static constexpr SQL_COLUMNS by_type[] = {
        managers_columns,         manager_history_columns, manager_batting_columns, manager_pitching_columns,
        manager_fielding_columns, manager_record_columns,  manager_financials_columns,
    };
    // A missing table is refused without a message here, whereas the row writer shows an error box
    // for a missing row.
    if (!table)
        return false;
    add_sql_columns(table, manager_id_column);
    // The history's team and season come before the type is looked at, so
    // a refused type keeps them too.
    if (table_type != 0)
        add_sql_columns(table, manager_history_common_columns);
    // The cast lets one comparison cover both ends: -1 becomes 4294967295 and is refused just as 7
    // is.
    if (static_cast<uint32_t>(table_type) >= std::size(by_type))
        return refuse_sql_table_type("HUMAN_MANAGER");
    add_sql_columns(table, by_type[table_type]);
    return true;
}
