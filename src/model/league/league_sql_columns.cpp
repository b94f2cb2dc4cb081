// The columns of the leagues' and the league events' dump tables.

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/league_event.h"

namespace {

// The order is the one in which a row's values are set: the event test expects league_id first and
// needs_human_action last, eight cells in all. The event's own event_id has no column, so a row
// names its league but carries no id of its own. The kind decides how a value is written: LONG
// goes through set_long, FLAG through set_byte as 0 or 1, and DATE as text such as 2014-07-15. The
// third value is given for text columns and left out for the other kinds.
constexpr SQL_COLUMN league_event_columns[] = {
    {"league_id", SQL_FIELD_LONG}, {"start_date", SQL_FIELD_DATE}, {"type", SQL_FIELD_LONG},
    {"event_over", SQL_FIELD_FLAG}, {"deleted", SQL_FIELD_FLAG}, {"name", SQL_FIELD_TEXT, 50},
    {"gender", SQL_FIELD_LONG}, {"needs_human_action", SQL_FIELD_FLAG},
};

// Kept apart from league_columns so that the id can be handed over separately from the list that
// the table type picks. A row sets the id before an unknown type is refused: with type 1 the test
// still finds league_id 3 as the one cell. The 0 is written out because the initializers go by
// position and the fourth one, true here, cannot be reached without it.
constexpr SQL_COLUMN league_id_column[] = {
    {"league_id", SQL_FIELD_LONG, 0, true},
};

// The columns of a league row after league_id, which must not be repeated here, as the row test
// wants each column once. An array in LEAGUE is spread over numbered columns counting from 0:
// rules_player_salary[7] goes to rules_player_salary7, the last of eight, and
// avg_rating_fielding[9] to avg_rating_fielding9, the last of ten. The two schedule files count
// from 1 instead. The colours are text of length 8, which holds the seven characters of #336699.
// The row test also checks the order, so a column added, moved or renamed here needs the same
// change where the values are set.
constexpr SQL_COLUMN league_columns[] = {
    {"name", SQL_FIELD_TEXT, 50}, {"abbr", SQL_FIELD_TEXT, 50}, {"nation_id", SQL_FIELD_LONG},
    {"language_id", SQL_FIELD_LONG}, {"gender", SQL_FIELD_LONG}, {"historical_league", SQL_FIELD_FLAG},
    {"logo_file", SQL_FIELD_TEXT, 200}, {"players_path", SQL_FIELD_TEXT, 200}, {"start_date", SQL_FIELD_DATE},
    {"preferred_start_date", SQL_FIELD_DATE}, {"pitcher_award_name", SQL_FIELD_TEXT, 50},
    {"hitter_award_name", SQL_FIELD_TEXT, 50}, {"rookie_award_name", SQL_FIELD_TEXT, 50},
    {"defense_award_name", SQL_FIELD_TEXT, 50}, {"fictional_players", SQL_FIELD_FLAG},
    {"start_fantasy_draft", SQL_FIELD_FLAG}, {"trading_deadline", SQL_FIELD_FLAG},
    {"winter_meetings", SQL_FIELD_FLAG}, {"arbitration_offering", SQL_FIELD_FLAG},
    {"show_draft_pool", SQL_FIELD_FLAG}, {"rosters_expanded", SQL_FIELD_FLAG}, {"draft_date", SQL_FIELD_DATE},
    {"rule_5_draft_date", SQL_FIELD_DATE}, {"roster_expand_date", SQL_FIELD_DATE},
    {"trade_deadline_date", SQL_FIELD_DATE}, {"allstar_date", SQL_FIELD_DATE},
    {"days_until_deadline", SQL_FIELD_LONG}, {"next_draft_type", SQL_FIELD_LONG},
    {"parent_league_id", SQL_FIELD_LONG}, {"league_state", SQL_FIELD_BYTE}, {"season_year", SQL_FIELD_LONG},
    {"historical_year", SQL_FIELD_SHORT}, {"league_level", SQL_FIELD_BYTE}, {"stats_detail", SQL_FIELD_LONG},
    {"historical_import_path", SQL_FIELD_TEXT, 200}, {"foreigner_percentage", SQL_FIELD_SHORT},
    {"was_duva6", SQL_FIELD_FLAG}, {"was_65", SQL_FIELD_FLAG}, {"allstar_game", SQL_FIELD_FLAG},
    {"auto_schedule_allstar", SQL_FIELD_FLAG}, {"allstar_team_id0", SQL_FIELD_LONG},
    {"allstar_team_id1", SQL_FIELD_LONG}, {"schedule_file_1", SQL_FIELD_TEXT, 200},
    {"schedule_file_2", SQL_FIELD_TEXT, 200}, {"rules_rule_5", SQL_FIELD_FLAG},
    {"rules_minor_league_options", SQL_FIELD_FLAG}, {"rules_trading", SQL_FIELD_FLAG},
    {"rules_draft_pick_trading", SQL_FIELD_FLAG}, {"rules_financials", SQL_FIELD_FLAG},
    {"rules_amateur_draft", SQL_FIELD_FLAG}, {"rules_fa_compensation", SQL_FIELD_FLAG},
    {"rules_schedule_balanced", SQL_FIELD_FLAG}, {"rules_schedule_inter_league", SQL_FIELD_FLAG},
    {"rules_schedule_force_start_day", SQL_FIELD_FLAG}, {"rules_trades_other_leagues", SQL_FIELD_FLAG},
    {"rules_free_agents_from_other_leagues", SQL_FIELD_FLAG},
    {"rules_free_agents_leave_other_leagues", SQL_FIELD_FLAG}, {"rules_allstar_game", SQL_FIELD_FLAG},
    {"rules_spring_training", SQL_FIELD_FLAG}, {"rules_active_roster_limit", SQL_FIELD_SHORT},
    {"rules_secondary_roster_limit", SQL_FIELD_SHORT}, {"rules_expanded_roster_limit", SQL_FIELD_SHORT},
    {"rules_min_service_days", SQL_FIELD_SHORT}, {"rules_waiver_period_length", SQL_FIELD_SHORT},
    {"rules_dfa_period_length", SQL_FIELD_SHORT}, {"rules_fa_minimum_years", SQL_FIELD_SHORT},
    {"rules_salary_arbitration_minimum_years", SQL_FIELD_SHORT},
    {"rules_minor_league_fa_minimum_years", SQL_FIELD_SHORT}, {"rules_foreigner_limit", SQL_FIELD_SHORT},
    {"rules_foreigner_pitcher_limit", SQL_FIELD_SHORT}, {"rules_foreigner_hitter_limit", SQL_FIELD_SHORT},
    {"rules_schedule_games_per_team", SQL_FIELD_SHORT}, {"rules_schedule_typical_series", SQL_FIELD_SHORT},
    {"rules_schedule_preferred_start_day", SQL_FIELD_SHORT}, {"rules_amateur_draft_rounds", SQL_FIELD_SHORT},
    {"rules_minimum_salary", SQL_FIELD_LONG}, {"rules_salary_cap", SQL_FIELD_LONG},
    {"rules_player_salary0", SQL_FIELD_LONG}, {"rules_player_salary1", SQL_FIELD_LONG},
    {"rules_player_salary2", SQL_FIELD_LONG}, {"rules_player_salary3", SQL_FIELD_LONG},
    {"rules_player_salary4", SQL_FIELD_LONG}, {"rules_player_salary5", SQL_FIELD_LONG},
    {"rules_player_salary6", SQL_FIELD_LONG}, {"rules_player_salary7", SQL_FIELD_LONG},
    {"rules_average_coach_salary", SQL_FIELD_LONG}, {"rules_average_attendance", SQL_FIELD_LONG},
    {"rules_average_national_media_contract", SQL_FIELD_LONG}, {"rules_cash_maximum", SQL_FIELD_LONG},
    {"rules_average_ticket_price", SQL_FIELD_DOUBLE}, {"rules_revenue_sharing", SQL_FIELD_FLAG},
    {"rules_national_media_contract_fixed", SQL_FIELD_FLAG}, {"rules_owner_decides_budget", SQL_FIELD_FLAG},
    {"rules_schedule_auto_adjust_dates", SQL_FIELD_FLAG}, {"rules_historical_import_rookies", SQL_FIELD_FLAG},
    {"hof_hits", SQL_FIELD_SHORT}, {"hof_homeruns", SQL_FIELD_SHORT}, {"hof_wins", SQL_FIELD_SHORT},
    {"hof_saves", SQL_FIELD_SHORT}, {"hof_vorp", SQL_FIELD_SHORT}, {"hof_era_wins", SQL_FIELD_SHORT},
    {"hof_avg_hits", SQL_FIELD_SHORT}, {"hof_era", SQL_FIELD_DOUBLE}, {"hof_avg", SQL_FIELD_DOUBLE},
    {"avg_rating_contact", SQL_FIELD_LONG}, {"avg_rating_gap", SQL_FIELD_LONG}, {"avg_rating_power", SQL_FIELD_LONG},
    {"avg_rating_eye", SQL_FIELD_LONG}, {"avg_rating_strikeouts", SQL_FIELD_LONG},
    {"avg_rating_stuff", SQL_FIELD_LONG}, {"avg_rating_movement", SQL_FIELD_LONG},
    {"avg_rating_control", SQL_FIELD_LONG}, {"avg_rating_fielding0", SQL_FIELD_LONG},
    {"avg_rating_fielding1", SQL_FIELD_LONG}, {"avg_rating_fielding2", SQL_FIELD_LONG},
    {"avg_rating_fielding3", SQL_FIELD_LONG}, {"avg_rating_fielding4", SQL_FIELD_LONG},
    {"avg_rating_fielding5", SQL_FIELD_LONG}, {"avg_rating_fielding6", SQL_FIELD_LONG},
    {"avg_rating_fielding7", SQL_FIELD_LONG}, {"avg_rating_fielding8", SQL_FIELD_LONG},
    {"avg_rating_fielding9", SQL_FIELD_LONG}, {"avg_rating_overall", SQL_FIELD_LONG},
    {"avg_rating_age", SQL_FIELD_DOUBLE}, {"league_totals_ab", SQL_FIELD_LONG}, {"league_totals_h", SQL_FIELD_LONG},
    {"league_totals_d", SQL_FIELD_LONG}, {"league_totals_t", SQL_FIELD_LONG}, {"league_totals_hr", SQL_FIELD_LONG},
    {"league_totals_bb", SQL_FIELD_LONG}, {"league_totals_hp", SQL_FIELD_LONG}, {"league_totals_k", SQL_FIELD_LONG},
    {"league_totals_pa", SQL_FIELD_LONG}, {"league_totals_babip", SQL_FIELD_DOUBLE},
    {"league_totals_mod_h", SQL_FIELD_DOUBLE}, {"league_totals_mod_d", SQL_FIELD_DOUBLE},
    {"league_totals_mod_t", SQL_FIELD_DOUBLE}, {"league_totals_mod_hr", SQL_FIELD_DOUBLE},
    {"league_totals_mod_bb", SQL_FIELD_DOUBLE}, {"league_totals_mod_hp", SQL_FIELD_DOUBLE},
    {"league_totals_mod_k", SQL_FIELD_DOUBLE}, {"league_totals_mod_babip", SQL_FIELD_DOUBLE},
    {"ml_equivalencies_avg", SQL_FIELD_DOUBLE}, {"ml_equivalencies_hr", SQL_FIELD_DOUBLE},
    {"ml_equivalencies_eb", SQL_FIELD_DOUBLE}, {"ml_equivalencies_bb", SQL_FIELD_DOUBLE},
    {"ml_equivalencies_k", SQL_FIELD_DOUBLE}, {"ml_equivalencies_hp", SQL_FIELD_DOUBLE},
    {"player_creation_modifier_contact", SQL_FIELD_DOUBLE}, {"player_creation_modifier_gap", SQL_FIELD_DOUBLE},
    {"player_creation_modifier_power", SQL_FIELD_DOUBLE}, {"player_creation_modifier_eye", SQL_FIELD_DOUBLE},
    {"player_creation_modifier_strikeouts", SQL_FIELD_DOUBLE}, {"player_creation_modifier_stuff", SQL_FIELD_DOUBLE},
    {"player_creation_modifier_movement", SQL_FIELD_DOUBLE}, {"player_creation_modifier_control", SQL_FIELD_DOUBLE},
    {"player_creation_modifier_speed", SQL_FIELD_DOUBLE}, {"player_creation_modifier_fielding", SQL_FIELD_DOUBLE},
    {"financial_coefficient", SQL_FIELD_DOUBLE}, {"world_start_year", SQL_FIELD_LONG},
    {"current_date", SQL_FIELD_DATE}, {"background_color_id", SQL_FIELD_TEXT, 8},
    {"text_color_id", SQL_FIELD_TEXT, 8}, {"scouting_coach_id", SQL_FIELD_LONG},
};

}  // namespace

// Takes no table type, unlike the league's version, because events have a single layout and no
// separate id list.
bool LEAGUE_EVENT::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    // The array goes over without a count, so a new entry in league_event_columns needs no other
    // edit in this function. The values set by sqldb_copy_values_into_table_object must follow it,
    // though.
    return add_sql_column_list(table, league_event_columns);
}

// The number in table_type must mean the same table here and in
// sqldb_copy_values_into_table_object, which fills the rows. Only 0 has a list; on the row side,
// type 1 returns false and shows an unknown table type message. A further league table therefore
// needs its number in both methods.
bool LEAGUE::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    // The place of a list in this array is its table type, so a new list belongs at the end; put
    // in front, it would turn type 0 into another table. The array can be constexpr because
    // league_columns has static storage, which makes its address a constant.
    static constexpr SQL_COLUMNS by_type[] = {league_columns};
    // With the id list as an argument of its own, a further table type can share the league_id
    // column without listing it again.
    return add_typed_sql_columns(table, "LEAGUE", league_id_column, table_type, by_type);
}
