// The dump rows of a team and of its season records: one copier per table
// kind, setting the columns by name in the dump's order. Team money is shown
// in the world's currency; a season record's money is written as stored.

#include "model/team/team_sql_rows.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/player/stat_fields.h"
#include "model/staff/team_history.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"

namespace {

// Both overloads below show these same two texts, so the box alone does not tell whether a team
// row or a history row was refused. The tests compare them character for character; a change of
// wording has to be made there too.
const char* const EMPTY_TABLE = "TEAM::sqldb_copy_values_into_table_object - empty table object";
const char* const UNKNOWN_TABLE = "TEAM::sqldb_copy_values_into_table_object - unknown table type";

// Kept apart from the year and league columns because the history rows need only these two: their
// year and league are already written by the time a line is copied.
void set_line_kind(SQLDB_TABLE* row, uint8_t level_id, uint8_t split_id)
{
    row->set_byte("level_id", level_id);
    row->set_byte("split_id", split_id);
}

// The line's columns in the team's rows, from the line's field table.
void set_batting(SQLDB_TABLE* row, const BATTING_STATS& line) { stat_fields::set_columns(row, line, false, true); }

void set_pitching(SQLDB_TABLE* row, const PITCHING_STATS& line) { stat_fields::set_columns(row, line, false, true); }

// The position goes in by hand ahead of the columns from the field table, so it directly follows
// split_id in the row.
void set_fielding(SQLDB_TABLE* row, const FIELDING_STATS& line)
{
    row->set_short("position", line.position);
    stat_fields::set_columns(row, line, false, true);
}

// A team line's leading columns: its year, its own league and kind.
template <typename LINE>
void set_team_line_head(SQLDB_TABLE* row, const LINE& line)
{
    // The league comes from the line itself, not from the team's own league_id. The year is a
    // short here, while the history rows write their year as a long.
    row->set_short("year", line.year);
    row->set_long("league_id", line.league_id);
    set_line_kind(row, line.level_id, line.split_id);
}

// A template because the record has two sources: a team's standing, and a TEAM_HISTORY that
// carries the same eight fields directly. A field added here must exist in both.
template <typename RECORD>
void set_record(SQLDB_TABLE* row, const RECORD& record)
{
    row->set_short("g", record.g);
    row->set_short("w", record.w);
    row->set_short("l", record.l);
    row->set_short("pos", record.pos);
    row->set_double("pct", record.pct);
    row->set_double("gb", record.gb);
    row->set_short("streak", record.streak);
    row->set_short("magic_number", record.magic_number);
}

// Without a database or a world the rate is 1.0, so amounts pass through unchanged instead of the
// row failing.
double money_rate()
{
    return current_database && current_database->world ? current_database->world->settings.financial_coefficient
                                                       : 1.0;
}

// An amount at the rate, halves away from zero, kept inside 32 bits.
int32_t at_rate(int32_t amount, double rate)
{
    // The product is formed in double, so a large amount cannot overflow before it is clamped
    // below.
    const double value = amount * rate;
    // Negative amounts are mirrored, rounded and mirrored back, because floor alone would treat
    // the two signs differently. At rate 1.5, 3 gives 4.5 and then floor(5.0) = 5; -3 gives -5; 2
    // gives 3.0 and stays 3.
    const double whole = value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
    // The limits must be tested before the cast, since converting a double outside the range of
    // int32_t is undefined. 2,000,000,000 at 1.5 would be 3,000,000,000 and becomes 2,147,483,647.
    if (whole > INT32_MAX)
        return INT32_MAX;
    if (whole < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(whole);
}

// The financial columns of a team table; rate 1 for stored values. The
// history tables name a subset and add their own columns.
void set_finances_head(SQLDB_TABLE* row, const TEAM_FINANCES& f, double rate)
{
    // Both finance tables begin with these columns in this order. A column added or moved here
    // changes the type 7 and 8 team rows and the type 5 history row together.
    row->set_long("gate_revenue", at_rate(f.gate_revenue, rate));
    row->set_long("media_revenue", at_rate(f.media_revenue, rate));
    row->set_long("merchandising_revenue", at_rate(f.merchandising_revenue, rate));
    row->set_long("other_revenue", at_rate(f.other_revenue, rate));
    row->set_long("revenue_sharing", at_rate(f.revenue_sharing, rate));
    row->set_long("playoff_revenue", at_rate(f.playoff_revenue, rate));
    row->set_long("cash", at_rate(f.cash, rate));
    row->set_long("player_expenses", at_rate(f.player_expenses, rate));
    row->set_long("staff_expenses", at_rate(f.staff_expenses, rate));
    row->set_long("stadium_expenses", at_rate(f.stadium_expenses, rate));
    // Attendance and the three fan values are not amounts of money, so they bypass the rate; the
    // two contract expiry columns further down do the same.
    row->set_long("attendance", f.attendance);
    row->set_short("fan_interest", f.fan_interest);
    row->set_short("fan_loyalty", f.fan_loyalty);
    row->set_short("fan_modifier", f.fan_modifier);
    // The price is a double column and keeps its fraction: 1.25 at 1.5 is written as 1.875, not
    // rounded to a whole amount as the long columns are.
    row->set_double("ticket_price", f.ticket_price * rate);
    row->set_long("local_media_contract", at_rate(f.local_media_contract, rate));
    row->set_long("local_media_contract_expires", f.local_media_contract_expires);
    row->set_long("national_media_contract", at_rate(f.national_media_contract, rate));
    row->set_long("national_media_contract_expires", f.national_media_contract_expires);
}

// These columns stay out of the shared head because the history row has no development or draft
// budget and puts budget, market and owner expectation ahead of the scouting budget.
void set_team_finances(SQLDB_TABLE* row, const TEAM_FINANCES& f, double rate)
{
    set_finances_head(row, f, rate);
    row->set_long("scouting_budget", at_rate(f.scouting_budget, rate));
    row->set_long("development_budget", at_rate(f.development_budget, rate));
    row->set_long("draft_budget", at_rate(f.draft_budget, rate));
    row->set_long("budget", at_rate(f.budget, rate));
    row->set_short("market", f.market);
    row->set_short("owner_expectation", f.owner_expectation);
}

// "#RRGGBB" of the colour's low 24 bits: the top byte is no part of it.
void set_colour(SQLDB_TABLE* row, const char* column, uint32_t colour)
{
    char text[16];
    // The mask is needed because %06X sets only a minimum width: 0x7FFF0000 would print eight
    // digits without it, and gives "#FF0000" with it. Small values are padded, so 0xFF becomes
    // "#0000FF". The text takes eight bytes with its terminator.
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    row->set_text(column, text);
}

}  // namespace

// The overloads differ in argument order as well as in source: here the team comes before the row,
// there the row comes before the history. A null team is reported with the same text as a null
// row.
bool sqldb_copy_values_into_table_object(int32_t table_type, TEAM* team, SQLDB_TABLE* row)
{
    if (!row || !team) {
        error_msgbox(EMPTY_TABLE);
        return false;
    }
    // Types are checked before the first setter runs, so a refused call leaves the row without a
    // single cell. A new type needs both a case below and a place in this condition.
    if (table_type < 0 || table_type > 11 || table_type == 9 || table_type == 10) {
        error_msgbox(UNKNOWN_TABLE);
        return false;
    }
    row->set_long("team_id", team->team_id);
    // Read once for the whole row, so its amounts share one rate; only the finance types 7 and 8
    // use it.
    const double rate = money_rate();
    switch (table_type) {
    case 0:
        row->set_text("name", team->get_team_name_alt(false));
        row->set_text("abbr", team->abbr.c_str());
        row->set_text("nickname", team->nickname.c_str());
        row->set_text("logo_file", team->logo_file.c_str());
        row->set_long("city_id", team->city_id);
        row->set_long("park_id", team->park_id);
        row->set_long("league_id", team->league_id);
        row->set_long("sub_league_id", team->sub_league_id);
        row->set_long("nation_id", team->nation_id);
        row->set_long("parent_team_id", team->parent_team_id);
        row->set_long("level", team->level);
        row->set_byte("prevent_any_moves", team->prevent_any_moves);
        row->set_byte("human_team", team->human_team);
        row->set_long("human_id", team->human_id);
        row->set_long("gender", team->gender);
        // Despite their _id names, these columns hold text. The colours are taken through the
        // team's getters rather than from its fields.
        set_colour(row, "background_color_id", team->get_background_color());
        set_colour(row, "text_color_id", team->get_text_color());
        set_colour(row, "ballcaps_main_color_id", team->get_ballcaps_main_color());
        set_colour(row, "ballcaps_visor_color_id", team->get_ballcaps_visor_color());
        set_colour(row, "jersey_main_color_id", team->get_jersey_main_color());
        set_colour(row, "jersey_away_color_id", team->get_jersey_away_color());
        set_colour(row, "jersey_secondary_color_id", team->get_jersey_secondary_color());
        set_colour(row, "jersey_pin_stripes_color_id", team->get_jersey_pin_stripes_color());
        row->set_byte("allstar_team", team->allstar_team);
        row->set_text("historical_id", team->historical_id.c_str());
        return true;
    case 1:
        set_team_line_head(row, team->season_stats.batting);
        set_batting(row, team->season_stats.batting);
        return true;
    case 2:
    case 3:
    case 4: {
        // The three pitching types differ only in the line they read; the columns are the same.
        // Bound by reference, so the chosen line is not copied.
        const PITCHING_STATS& line = table_type == 2   ? team->season_stats.pitching
                                     : table_type == 3 ? team->season_stats.bullpen_pitching
                                                       : team->season_stats.starting_pitching;
        set_team_line_head(row, line);
        set_pitching(row, line);
        return true;
    }
    case 5:
        set_team_line_head(row, team->season_stats.fielding);
        set_fielding(row, team->season_stats.fielding);
        return true;
    case 6:
        // A record row has no year or league columns: team_id is followed directly by the eight
        // record fields.
        set_record(row, team->standing);
        return true;
    case 7:
        set_team_finances(row, team->finances, rate);
        // The payroll figures are computed from the team at the time of the call, not read from
        // its finances, which is why last season's row below lacks them. They are doubles and are
        // scaled without rounding.
        row->set_double("player_payroll", team->compute_player_payroll() * rate);
        row->set_double("player_payroll_next_season", team->compute_next_year_payroll(false) * rate);
        // Converting the salaries first makes the addition run in double rather than in integers.
        // Salaries of 570 and bonuses of 100 at 1.5 give 1005.
        row->set_double("player_payroll_offered",
                        (double(team->compute_offered_salaries()) + team->compute_offered_bonuses()) * rate);
        return true;
    case 8:
        // Last season's amounts are also shown at the rate in force now.
        set_team_finances(row, team->finances_last_season, rate);
        return true;
    case 11: {
        row->set_long("head_scout", team->head_scout);
        for (int i = 0; i < TEAM_SCOUT_SLOTS; ++i) {
            char column[16];
            // The column names number the slots from zero, scouts0 upwards, so the size of the
            // scout array decides how many columns the row has.
            std::snprintf(column, sizeof column, "scouts%d", i);
            row->set_long(column, team->scouts[i]);
        }
        row->set_long("manager", team->manager);
        row->set_long("general_manager", team->general_manager);
        row->set_long("pitching_coach", team->pitching_coach);
        row->set_long("hitting_coach", team->hitting_coach);
        row->set_long("bench_coach", team->bench_coach);
        row->set_long("owner", team->owner);
        row->set_long("doctor", team->doctor);
        return true;
    }
    default:
        break;
    }
    // The check at the top already turns away the types without a case, so this is reached only if
    // the two fall out of step. By then team_id is in the row.
    error_msgbox(UNKNOWN_TABLE);
    return false;
}

bool sqldb_copy_values_into_table_object(int32_t table_type, SQLDB_TABLE* row, const TEAM_HISTORY& history)
{
    if (!row) {
        error_msgbox(EMPTY_TABLE);
        return false;
    }
    if (table_type < 0 || table_type > 5) {
        error_msgbox(UNKNOWN_TABLE);
        return false;
    }
    // The five key columns lead each history row, whatever its type, and are written only after
    // the type has been accepted.
    row->set_long("team_id", history.team_id);
    row->set_long("year", history.year);
    row->set_long("league_id", history.league_id);
    row->set_long("sub_league_id", history.sub_league_id);
    row->set_long("division_id", history.division_id);
    switch (table_type) {
    case 0:
        row->set_text("name", history.name.c_str());
        row->set_text("abbr", history.abbr.c_str());
        row->set_text("nickname", history.nickname.c_str());
        row->set_long("best_hitter_id", history.best_hitter_id);
        row->set_long("best_pitcher_id", history.best_pitcher_id);
        row->set_long("best_rookie_id", history.best_rookie_id);
        row->set_long("manager_id", history.manager_id);
        row->set_byte("made_playoffs", history.made_playoffs);
        row->set_byte("won_playoffs", history.won_playoffs);
        row->set_byte("fired", history.fired);
        row->set_byte("position_in_division", history.position_in_division);
        return true;
    case 1:
        // Only the line's level and split are added here. The helper for team lines would write
        // year and league_id a second time.
        set_line_kind(row, history.batting_stats.level_id, history.batting_stats.split_id);
        set_batting(row, history.batting_stats);
        return true;
    case 2:
        set_line_kind(row, history.pitching_stats.level_id, history.pitching_stats.split_id);
        set_pitching(row, history.pitching_stats);
        return true;
    case 3:
        set_line_kind(row, history.fielding_stats.level_id, history.fielding_stats.split_id);
        set_fielding(row, history.fielding_stats);
        return true;
    case 4:
        // The history object itself is passed as the record, as it holds those fields directly.
        set_record(row, history);
        return true;
    // This is type 5, the one value the range check leaves over. Widening that range without
    // adding a case would write finance columns for the new type.
    default: {
        const TEAM_FINANCES& f = history.finances;
        // Rate 1.0 gives whole amounts back unchanged: 3 becomes floor(3.5) = 3. The amounts below
        // are set directly for the same result.
        set_finances_head(row, f, 1.0);
        row->set_long("budget", f.budget);
        row->set_short("market", f.market);
        row->set_short("owner_expectation", f.owner_expectation);
        row->set_long("previous_balance", f.previous_balance);
        row->set_long("scouting_budget", f.scouting_budget);
        row->set_long("scouting_amateur", f.scouting_amateur);
        row->set_long("scouting_major", f.scouting_major);
        row->set_long("scouting_minor", f.scouting_minor);
        row->set_long("scouting_international", f.scouting_international);
        return true;
    }
    }
}
