// The columns of the coaches' dump table.

#include "model/exchange/sql_columns.h"
#include "model/exchange/sqldb_table.h"
#include "model/staff/coach.h"

namespace {

// The names and their order match what COACH::sqldb_copy_values_into_table_object writes, so a
// column added, renamed or dropped here needs the same change there. Text columns carry a length
// of 50, and coach_id alone has the final flag set. The role values are SHORT although the row
// hands them over as bytes: compute_role_values lets them reach 250 or 255, which a signed 8-bit
// column could not hold. The last four columns, from busy on, describe the coach's current task
// and not his task list.
constexpr SQL_COLUMN coach_columns[] = {
    {"coach_id", SQL_FIELD_LONG, 0, true}, {"first_name", SQL_FIELD_TEXT, 50}, {"last_name", SQL_FIELD_TEXT, 50},
    {"nick_name", SQL_FIELD_TEXT, 50}, {"age", SQL_FIELD_SHORT}, {"date_of_birth", SQL_FIELD_DATE},
    {"city_of_birth_id", SQL_FIELD_LONG}, {"nation_id", SQL_FIELD_LONG}, {"weight", SQL_FIELD_SHORT},
    {"height", SQL_FIELD_SHORT}, {"position", SQL_FIELD_SHORT}, {"experience", SQL_FIELD_SHORT},
    {"occupation", SQL_FIELD_SHORT}, {"team_id", SQL_FIELD_LONG}, {"former_player_id", SQL_FIELD_LONG},
    {"quick_left", SQL_FIELD_SHORT}, {"contract_salary", SQL_FIELD_LONG}, {"contract_years", SQL_FIELD_SHORT},
    {"contract_extension_salary", SQL_FIELD_LONG}, {"contract_extension_years", SQL_FIELD_SHORT},
    {"scout_major", SQL_FIELD_SHORT}, {"scout_minor", SQL_FIELD_SHORT}, {"scout_international", SQL_FIELD_SHORT},
    {"scout_amateur", SQL_FIELD_SHORT}, {"scout_amateur_preference", SQL_FIELD_SHORT},
    {"teach_hitting", SQL_FIELD_SHORT}, {"teach_pitching", SQL_FIELD_SHORT}, {"teach_fielding", SQL_FIELD_SHORT},
    {"handle_veterans", SQL_FIELD_SHORT}, {"handle_rookies", SQL_FIELD_SHORT}, {"handle_players", SQL_FIELD_SHORT},
    {"strategy_knowledge", SQL_FIELD_SHORT}, {"heal_legs", SQL_FIELD_SHORT}, {"heal_arms", SQL_FIELD_SHORT},
    {"heal_back", SQL_FIELD_SHORT}, {"heal_other", SQL_FIELD_SHORT}, {"heal_rest", SQL_FIELD_SHORT},
    {"stealing", SQL_FIELD_LONG}, {"running", SQL_FIELD_LONG}, {"pinchrun", SQL_FIELD_LONG},
    {"pinchhit_pos", SQL_FIELD_LONG}, {"pinchhit_pitch", SQL_FIELD_LONG}, {"hook_start", SQL_FIELD_LONG},
    {"hook_relief", SQL_FIELD_LONG}, {"closer", SQL_FIELD_LONG}, {"lr_matchup", SQL_FIELD_LONG},
    {"bunt_hit", SQL_FIELD_LONG}, {"bunt", SQL_FIELD_LONG}, {"hit_run", SQL_FIELD_LONG}, {"run_hit", SQL_FIELD_LONG},
    {"squeeze", SQL_FIELD_LONG}, {"pitch_around", SQL_FIELD_LONG}, {"intentional_walk", SQL_FIELD_LONG},
    {"hold_runner", SQL_FIELD_LONG}, {"guard_lines", SQL_FIELD_LONG}, {"infield_in", SQL_FIELD_LONG},
    {"outfield_in", SQL_FIELD_LONG}, {"corners_in", SQL_FIELD_LONG}, {"shift_if", SQL_FIELD_LONG},
    {"shift_of", SQL_FIELD_LONG}, {"num_pitchers", SQL_FIELD_SHORT}, {"num_hitters", SQL_FIELD_SHORT},
    {"favor_speed_to_power", SQL_FIELD_LONG}, {"favor_avg_to_obp", SQL_FIELD_LONG},
    {"favor_defense_to_offense", SQL_FIELD_LONG}, {"favor_pitching_to_hitting", SQL_FIELD_LONG},
    {"favor_veterans_to_prospects", SQL_FIELD_LONG}, {"manager_value", SQL_FIELD_SHORT},
    {"pitching_coach_value", SQL_FIELD_SHORT}, {"hitting_coach_value", SQL_FIELD_SHORT},
    {"scout_value", SQL_FIELD_SHORT}, {"doctor_value", SQL_FIELD_SHORT}, {"busy", SQL_FIELD_FLAG},
    {"type", SQL_FIELD_LONG}, {"data", SQL_FIELD_LONG}, {"days_left", SQL_FIELD_LONG},
};

}  // namespace

// No field of the coach is read here, so the layout is the same whichever coach it is called on,
// and it has to be in place before rows are filled by name.
bool COACH::sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table)
{
    // The whole array is passed, so a new entry is picked up without a count to adjust, and the
    // helper's result goes straight back to the caller.
    return add_sql_column_list(table, coach_columns);
}
