// The dump row of a coach.

#include <cmath>
#include <cstdint>

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/staff/coach.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"

namespace {

// His age on the world's day; the kept age without one.
int16_t age_today(const COACH& coach)
{
    // Without a database, a world, a set world date or a set birth date there is nothing to count
    // from, and the stored age is used.
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (world && world->current_date.is_set() && coach.date_of_birth.is_set())
        return int16_t(coach.date_of_birth.years_between(world->current_date));
    return coach.age;
}

// Money as the world shows it, halves away from zero, inside 32 bits. Both
// salaries go out in the same unit, so a row never mixes two.
int32_t shown_money(int32_t amount)
{
    // Without a world the rate is 1.0, so the stored amount goes out unchanged.
    const double rate =
        current_database && current_database->world ? current_database->world->settings.financial_coefficient : 1.0;
    const double value = amount * rate;
    // The rounding works on the magnitude, so -2.5 becomes -3 just as 2.5 becomes 3; a plain
    // floor(value + 0.5) would turn -2.5 into -2.
    const double whole = value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
    // The limits are tested while the value is still a double, since casting one that does not fit
    // to int32_t is undefined. An amount of 2,000,000,000 at a rate of 1.5 would be 3,000,000,000
    // and goes out as 2,147,483,647.
    if (whole > INT32_MAX)
        return INT32_MAX;
    if (whole < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(whole);
}

}  // namespace

bool COACH::sqldb_copy_values_into_table_object(SQLDB_TABLE* row) const
{
    // A missing row is the one failure reported here, and nothing has been written by then.
    if (!row) {
        error_msgbox("COACH::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    // The column names are plain strings that must match coach_columns letter for letter; the
    // compiler cannot catch a difference between the two.
    row->set_long("coach_id", id);
    row->set_text("first_name", get_first_name().c_str());
    row->set_text("last_name", get_last_name().c_str());
    row->set_text("nick_name", get_nick_name().c_str());
    // The age is worked out for the world's date, so the dumped value can differ from the stored
    // age field.
    row->set_short("age", age_today(*this));
    row->set_date("date_of_birth", date_of_birth);
    row->set_long("city_of_birth_id", city_of_birth_id);
    row->set_long("nation_id", nation_id);
    row->set_short("weight", weight);
    row->set_short("height", height);
    row->set_byte("position", position);
    row->set_byte("experience", experience);
    row->set_byte("occupation", occupation);
    row->set_long("team_id", team_id);
    row->set_long("former_player_id", former_player_id);
    row->set_short("quick_left", quick_left);
    row->set_long("contract_salary", shown_money(contract_salary));
    row->set_byte("contract_years", uint8_t(contract_years));
    row->set_long("contract_extension_salary", shown_money(contract_extension_salary));
    row->set_byte("contract_extension_years", uint8_t(contract_extension_years));

    // These columns share one setter, so a name and value pair is all a new ability needs. The
    // braces refuse a narrowing conversion: a field made wider than int16_t stops compiling here
    // instead of losing its upper bits.
    const struct {
        const char* column;
        int16_t value;
    } abilities[] = {
        {"scout_major", scout_major},
        {"scout_minor", scout_minor},
        {"scout_international", scout_international},
        {"scout_amateur", scout_amateur},
        {"scout_amateur_preference", scout_amateur_preference},
        {"teach_hitting", teach_hitting},
        {"teach_pitching", teach_pitching},
        {"teach_fielding", teach_fielding},
        {"handle_veterans", handle_veterans},
        {"handle_rookies", handle_rookies},
        {"handle_players", handle_players},
        {"strategy_knowledge", strategy_knowledge},
        {"heal_legs", heal_legs},
        {"heal_arms", heal_arms},
        {"heal_back", heal_back},
        {"heal_other", heal_other},
        {"heal_rest", heal_rest},
    };
    for (const auto& ability : abilities)
        row->set_short(ability.column, ability.value);

    // The tendencies have a table of their own because their columns are LONG and go through
    // set_long with 32-bit values.
    const struct {
        const char* column;
        int32_t value;
    } tendencies[] = {
        {"stealing", stealing},         {"running", running},
        {"pinchrun", pinchrun},         {"pinchhit_pos", pinchhit_pos},
        {"pinchhit_pitch", pinchhit_pitch}, {"hook_start", hook_start},
        {"hook_relief", hook_relief},   {"closer", closer},
        {"lr_matchup", lr_matchup},     {"bunt_hit", bunt_hit},
        {"bunt", bunt},                 {"hit_run", hit_run},
        {"run_hit", run_hit},           {"squeeze", squeeze},
        {"pitch_around", pitch_around}, {"intentional_walk", intentional_walk},
        {"hold_runner", hold_runner},   {"guard_lines", guard_lines},
        {"infield_in", infield_in},     {"outfield_in", outfield_in},
        {"corners_in", corners_in},     {"shift_if", shift_if},
        {"shift_of", shift_of},
    };
    for (const auto& tendency : tendencies)
        row->set_long(tendency.column, tendency.value);

    row->set_byte("num_pitchers", num_pitchers);
    row->set_byte("num_hitters", num_hitters);
    row->set_long("favor_speed_to_power", favor_speed_to_power);
    row->set_long("favor_avg_to_obp", favor_avg_to_obp);
    row->set_long("favor_defense_to_offense", favor_defense_to_offense);
    row->set_long("favor_pitching_to_hitting", favor_pitching_to_hitting);
    row->set_long("favor_veterans_to_prospects", favor_veterans_to_prospects);
    // The five role values go out as stored and are not recomputed, so compute_role_values has to
    // run first if abilities or histories have changed.
    row->set_byte("manager_value", manager_value);
    row->set_byte("pitching_coach_value", pitching_coach_value);
    row->set_byte("hitting_coach_value", hitting_coach_value);
    row->set_byte("scout_value", scout_value);
    row->set_byte("doctor_value", doctor_value);
    // Only the current task is written; queued tasks in task_list do not appear in the dump. What
    // data refers to depends on type: it can be the id of a player, a team, a league or a nation.
    row->set_byte("busy", current_task.busy);
    row->set_long("type", current_task.type);
    row->set_long("data", current_task.data);
    row->set_long("days_left", current_task.days_left);
    return true;
}
