// Rows of the SQL dump for a league and a league event. Columns are set by
// name in table order; a table that lacks a column simply drops it.

#include <cstdio>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/world/world.h"
#include "platform/log_file.h"

// Fills table objects for the SQL dump with the values of a league or a league event, one setter
// call to a column. Both copy methods report a null table and return false, and the league's also
// turns down a table type other than 0. Nearly all values come from the object's own fields, but a
// few of the league's come from the world of current_database, so its row depends on which
// database is current. league_color_text turns the league's two packed colours into text. The
// copying only reads the league or event.
KELM_STRING league_color_text(uint32_t color)
{
    // Exactly enough room: the "#", six hex digits and the closing zero make eight.
    char text[8];
    // The mask drops the top byte, so 0xFF0A1B2C gives "#0A1B2C"; without it eight digits would be
    // printed and cut to fit the buffer. Small values are padded, so 0xFF gives "#0000FF".
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(color & 0xFFFFFFu));
    return KELM_STRING(text);
}

bool LEAGUE::sqldb_copy_values_into_table_object(SQLDB_TABLE* table, int32_t table_type)
{
    if (table == nullptr) {
        visible_error_msg("LEAGUE::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // Set before the type is checked, so a refusal for the type leaves this one column filled in
    // the table object. A caller should go by the returned value, not by whether the table holds
    // something.
    table->set_long("league_id", league_id);
    if (table_type != 0) {
        visible_error_msg("LEAGUE::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    // A reference is possible only because the null table was turned away above.
    SQLDB_TABLE& t = *table;
    t.set_text("name", name.c_str());
    t.set_text("abbr", abbr.c_str());
    t.set_long("nation_id", nation_id);
    t.set_long("language_id", language_id);
    t.set_long("gender", gender);
    t.set_byte("historical_league", historical_league);
    t.set_text("logo_file", logo_file.c_str());
    t.set_text("players_path", players_path.c_str());
    t.set_date("start_date", start_date);
    t.set_date("preferred_start_date", preferred_start_date);
    t.set_text("pitcher_award_name", pitcher_award_name.c_str());
    t.set_text("hitter_award_name", hitter_award_name.c_str());
    t.set_text("rookie_award_name", rookie_award_name.c_str());
    t.set_text("defense_award_name", defense_award_name.c_str());
    t.set_byte("fictional_players", fictional_players);
    t.set_byte("start_fantasy_draft", start_fantasy_draft);
    t.set_byte("trading_deadline", trading_deadline);
    t.set_byte("winter_meetings", winter_meetings);
    t.set_byte("arbitration_offering", arbitration_offering);
    t.set_byte("show_draft_pool", show_draft_pool);
    t.set_byte("rosters_expanded", rosters_expanded);
    t.set_date("draft_date", draft_date);
    t.set_date("rule_5_draft_date", rule_5_draft_date);
    t.set_date("roster_expand_date", roster_expand_date);
    t.set_date("trade_deadline_date", trade_deadline_date);
    t.set_date("allstar_date", allstar_date);
    t.set_long("days_until_deadline", days_until_deadline);
    // Together with league_state this decides whether the totals modifiers may be worked out
    // again, see may_auto_calculate_league_modifiers.
    t.set_long("next_draft_type", next_draft_type);
    // 0 stands for a league without a parent; the fictional money commands treat any other value
    // as a minor league.
    t.set_long("parent_league_id", parent_league_id);
    t.set_byte("league_state", league_state);
    t.set_long("season_year", season_year);
    // After an era import this depends on the league: a fictional one composed from 1925 shows
    // 1925, while one with historical_league set, or one already running, shows the year it had
    // before.
    t.set_short("historical_year", historical_year);
    t.set_byte("league_level", league_level);
    t.set_long("stats_detail", stats_detail);
    // Written as stored, so a path macro such as "$MYCUSTDATA/stats" appears unexpanded.
    // set_league_historical_import_path holds the text to HISTORICAL_IMPORT_PATH_LIMIT characters
    // to suit this column.
    t.set_text("historical_import_path", historical_import_path.c_str());
    t.set_short("foreigner_percentage", foreigner_percentage);
    t.set_byte("was_duva6", was_duva6);
    t.set_byte("was_65", was_65);
    t.set_byte("allstar_game", allstar_game);
    t.set_byte("auto_schedule_allstar", auto_schedule_allstar);
    t.set_long("allstar_team_id0", allstar_team_id0);
    t.set_long("allstar_team_id1", allstar_team_id1);
    t.set_text("schedule_file_1", schedule_file_1.c_str());
    t.set_text("schedule_file_2", schedule_file_2.c_str());
    t.set_byte("rules_rule_5", rules_rule_5);
    t.set_byte("rules_minor_league_options", rules_minor_league_options);
    t.set_byte("rules_trading", rules_trading);
    t.set_byte("rules_draft_pick_trading", rules_draft_pick_trading);
    // Zero here is what makes the fictional money commands answer NO_FINANCIALS.
    t.set_byte("rules_financials", rules_financials);
    t.set_byte("rules_amateur_draft", rules_amateur_draft);
    t.set_byte("rules_fa_compensation", rules_fa_compensation);
    t.set_byte("rules_schedule_balanced", rules_schedule_balanced);
    t.set_byte("rules_schedule_inter_league", rules_schedule_inter_league);
    t.set_byte("rules_schedule_force_start_day", rules_schedule_force_start_day);
    t.set_byte("rules_trades_other_leagues", rules_trades_other_leagues);
    t.set_byte("rules_free_agents_from_other_leagues", rules_free_agents_from_other_leagues);
    t.set_byte("rules_free_agents_leave_other_leagues", rules_free_agents_leave_other_leagues);
    t.set_byte("rules_allstar_game", allstar_game);
    t.set_byte("rules_spring_training", rules_spring_training);
    t.set_ushort("rules_active_roster_limit", rules_active_roster_limit);
    t.set_ushort("rules_secondary_roster_limit", rules_secondary_roster_limit);
    t.set_ushort("rules_expanded_roster_limit", rules_expanded_roster_limit);
    t.set_ushort("rules_min_service_days", rules_min_service_days);
    t.set_ushort("rules_waiver_period_length", rules_waiver_period_length);
    t.set_ushort("rules_dfa_period_length", rules_dfa_period_length);
    t.set_ushort("rules_fa_minimum_years", rules_fa_minimum_years);
    t.set_ushort("rules_salary_arbitration_minimum_years", rules_salary_arbitration_minimum_years);
    t.set_ushort("rules_minor_league_fa_minimum_years", rules_minor_league_fa_minimum_years);
    // Goes through the signed setter, while the pitcher and hitter limits after it use the
    // unsigned one; keep the difference when editing this block.
    t.set_short("rules_foreigner_limit", rules_foreigner_limit);
    t.set_ushort("rules_foreigner_pitcher_limit", rules_foreigner_pitcher_limit);
    t.set_ushort("rules_foreigner_hitter_limit", rules_foreigner_hitter_limit);
    t.set_ushort("rules_schedule_games_per_team", rules_schedule_games_per_team);
    t.set_ushort("rules_schedule_typical_series", rules_schedule_typical_series);
    t.set_ushort("rules_schedule_preferred_start_day", rules_schedule_preferred_start_day);
    t.set_ushort("rules_amateur_draft_rounds", rules_amateur_draft_rounds);
    t.set_ulong("rules_minimum_salary", rules_minimum_salary);
    t.set_ulong("rules_salary_cap", rules_salary_cap);
    // Column names carry the array index, counted from 0: the fourth entry goes to
    // rules_player_salary3. A change to LEAGUE_PLAYER_SALARIES therefore changes which columns are
    // asked for, and the table needs matching names.
    for (int i = 0; i < LEAGUE_PLAYER_SALARIES; ++i) {
        char column[32];
        // The fixed part is 19 characters, so 32 bytes hold it with any int and the closing zero.
        std::snprintf(column, sizeof column, "rules_player_salary%d", i);
        t.set_ulong(column, rules_player_salary[i]);
    }
    t.set_ulong("rules_average_coach_salary", rules_average_coach_salary);
    t.set_ulong("rules_average_attendance", rules_average_attendance);
    t.set_ulong("rules_average_national_media_contract", rules_average_national_media_contract);
    // A year's financial import replaces this and the average attendance, so the row shows what
    // the latest import or edit left.
    t.set_ulong("rules_cash_maximum", rules_cash_maximum);
    // A double because the price has a fraction, as in 12.50, unlike the whole amounts above.
    t.set_double("rules_average_ticket_price", rules_average_ticket_price);
    t.set_byte("rules_revenue_sharing", rules_revenue_sharing);
    t.set_byte("rules_national_media_contract_fixed", rules_national_media_contract_fixed);
    t.set_byte("rules_owner_decides_budget", rules_owner_decides_budget);
    t.set_byte("rules_schedule_auto_adjust_dates", rules_schedule_auto_adjust_dates);
    t.set_byte("rules_historical_import_rookies", rules_historical_import_rookies);
    t.set_short("hof_hits", hof_hits);
    t.set_short("hof_homeruns", hof_homeruns);
    t.set_short("hof_wins", hof_wins);
    t.set_short("hof_saves", hof_saves);
    t.set_short("hof_vorp", hof_vorp);
    t.set_short("hof_era_wins", hof_era_wins);
    t.set_short("hof_avg_hits", hof_avg_hits);
    // The two rate thresholds are fractions and go out as doubles; the thresholds before them are
    // whole numbers set as shorts.
    t.set_double("hof_era", hof_era);
    t.set_double("hof_avg", hof_avg);
    t.set_long("avg_rating_contact", avg_rating_contact);
    t.set_long("avg_rating_gap", avg_rating_gap);
    t.set_long("avg_rating_power", avg_rating_power);
    t.set_long("avg_rating_eye", avg_rating_eye);
    t.set_long("avg_rating_strikeouts", avg_rating_strikeouts);
    t.set_long("avg_rating_stuff", avg_rating_stuff);
    t.set_long("avg_rating_movement", avg_rating_movement);
    t.set_long("avg_rating_control", avg_rating_control);
    // Numbered in the same way as the salaries, from avg_rating_fielding0 up to
    // LEAGUE_FIELDING_LINES - 1.
    for (int i = 0; i < LEAGUE_FIELDING_LINES; ++i) {
        char column[32];
        std::snprintf(column, sizeof column, "avg_rating_fielding%d", i);
        t.set_long(column, avg_rating_fielding[i]);
    }
    t.set_long("avg_rating_overall", avg_rating_overall);
    t.set_double("avg_rating_age", avg_rating_age);
    // Importing a year's totals overwrites these; a running league that imports only the era
    // settings keeps the ones it had.
    t.set_long("league_totals_ab", league_totals_ab);
    t.set_long("league_totals_h", league_totals_h);
    t.set_long("league_totals_d", league_totals_d);
    t.set_long("league_totals_t", league_totals_t);
    t.set_long("league_totals_hr", league_totals_hr);
    t.set_long("league_totals_bb", league_totals_bb);
    t.set_long("league_totals_hp", league_totals_hp);
    t.set_long("league_totals_k", league_totals_k);
    t.set_long("league_totals_pa", league_totals_pa);
    t.set_double("league_totals_babip", league_totals_babip);
    // These modifiers can lag behind the totals above: when totals are imported during the regular
    // season, the modifiers are not worked out again.
    t.set_double("league_totals_mod_h", league_totals_mod_h);
    t.set_double("league_totals_mod_d", league_totals_mod_d);
    t.set_double("league_totals_mod_t", league_totals_mod_t);
    t.set_double("league_totals_mod_hr", league_totals_mod_hr);
    t.set_double("league_totals_mod_bb", league_totals_mod_bb);
    t.set_double("league_totals_mod_hp", league_totals_mod_hp);
    t.set_double("league_totals_mod_k", league_totals_mod_k);
    t.set_double("league_totals_mod_babip", league_totals_mod_babip);
    t.set_double("ml_equivalencies_avg", ml_equivalencies_avg);
    t.set_double("ml_equivalencies_hr", ml_equivalencies_hr);
    t.set_double("ml_equivalencies_eb", ml_equivalencies_eb);
    t.set_double("ml_equivalencies_bb", ml_equivalencies_bb);
    t.set_double("ml_equivalencies_k", ml_equivalencies_k);
    t.set_double("ml_equivalencies_hp", ml_equivalencies_hp);
    // Era imports rewrite the creation modifiers for running leagues and for those being composed
    // alike, so they may belong to another year than historical_year shows.
    t.set_double("player_creation_modifier_contact", player_creation_modifier_contact);
    t.set_double("player_creation_modifier_gap", player_creation_modifier_gap);
    t.set_double("player_creation_modifier_power", player_creation_modifier_power);
    t.set_double("player_creation_modifier_eye", player_creation_modifier_eye);
    t.set_double("player_creation_modifier_strikeouts", player_creation_modifier_strikeouts);
    t.set_double("player_creation_modifier_stuff", player_creation_modifier_stuff);
    t.set_double("player_creation_modifier_movement", player_creation_modifier_movement);
    t.set_double("player_creation_modifier_control", player_creation_modifier_control);
    t.set_double("player_creation_modifier_speed", player_creation_modifier_speed);
    t.set_double("player_creation_modifier_fielding", player_creation_modifier_fielding);
    // The world is looked up through the current database, not through the league. Either pointer
    // may be null, and the league's own columns are still written in that case.
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world) {
        // Without a world this column and the next are not set at all, rather than being given a
        // zero that would read as a real setting.
        t.set_double("financial_coefficient", world->settings.financial_coefficient);
        t.set_long("world_start_year", world->settings.starting_year);
    }
    // Unlike the two columns above, the date is set in either case; with no world it is a
    // default-made CALENDAR_DATE.
    t.set_date("current_date", world ? world->current_date : CALENDAR_DATE());
    // The column receives the colour itself as "#RRGGBB" text, not a number. The temporary string
    // lives until the end of the statement, so c_str() stays valid during the call.
    t.set_text("background_color_id", league_color_text(background_color).c_str());
    t.set_text("text_color_id", league_color_text(text_color).c_str());
    // Says that the copying ran to its end, not that the table had a place for every column.
    return true;
}

// Takes no table type, so a null table is the one thing it refuses, and no column is set before
// that check.
bool LEAGUE_EVENT::sqldb_copy_values_into_table_object(SQLDB_TABLE* table)
{
    if (table == nullptr) {
        visible_error_msg("LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The same column name as in the league's row, so events can be joined to their league.
    table->set_long("league_id", league_id);
    table->set_date("start_date", start_date);
    table->set_long("type", type);
    table->set_byte("event_over", event_over);
    // Nothing here filters events: a deleted or finished one is still copied, and a reader of the
    // dump has to look at this flag and event_over.
    table->set_byte("deleted", deleted);
    table->set_text("name", name.c_str());
    table->set_long("gender", gender);
    table->set_byte("needs_human_action", needs_human_action);
    return true;
}
