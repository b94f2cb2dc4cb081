// The dump rows of a human manager and of the seasons of his job history.

#include "model/staff/human_manager_sql_rows.h"

#include "model/database/database.h"
#include "model/exchange/sqldb_table.h"
#include "model/staff/human_manager.h"
#include "model/staff/team_history.h"
#include "model/team/team_sql_rows.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"

namespace {

const char* const EMPTY_TABLE = "HUMAN_MANAGER::sqldb_copy_values_into_table_object - empty table object";
const char* const UNKNOWN_TABLE = "HUMAN_MANAGER::sqldb_copy_values_into_table_object - unknown table type";

// The default branch of the row writer passes table_type - 1 on, so raising this limit without
// adding a case would send type 7 to the team-season writer as type 6.
constexpr int32_t LAST_TABLE_TYPE = 6;

// His age on the world's day; the kept age without one.
int16_t age_today(const HUMAN_MANAGER& manager)
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    // All three dates and records must be there to count the years; an unset birth date or world
    // date also falls back to the kept age.
    if (world && world->current_date.is_set() && manager.date_of_birth.is_set())
        return int16_t(manager.date_of_birth.years_between(world->current_date));
    return manager.age;
}

// Fills the type 0 row after its id. Each name must match an entry of managers_columns, and the
// age is the one value worked out here instead of taken from the manager.
void set_manager(SQLDB_TABLE* row, const HUMAN_MANAGER& m)
{
    row->set_byte("is_commish", m.is_commissioner() ? 1 : 0);
    row->set_text("first_name", m.get_first_name().c_str());
    row->set_text("last_name", m.get_last_name().c_str());
    row->set_text("nick_name", m.get_nick_name().c_str());
    row->set_short("age", age_today(m));
    row->set_date("date_of_birth", m.date_of_birth);
    row->set_long("city_of_birth_id", m.city_of_birth_id);
    row->set_long("nation_id", m.nation_id);
    row->set_long("second_nation_id", m.second_nation_id);
    row->set_short("weight", m.weight);
    row->set_short("height", m.height);
    row->set_byte("retired", m.retired);
    row->set_byte("free_agent", m.free_agent);
    row->set_long("league_id", m.league_id);
    row->set_long("last_league_id", m.last_league_id);
    row->set_long("team_id", m.team_id);
    row->set_long("last_team_id", m.last_team_id);
    row->set_long("organization_id", m.organization_id);
    row->set_long("last_organization_id", m.last_organization_id);
    row->set_long("language_ids0", m.language_ids0);
    row->set_long("language_ids1", m.language_ids1);
    row->set_byte("uniform_number", m.uniform_number);
    row->set_short("experience", m.experience);
    row->set_byte("person_type", m.person_type);
    // These two go through set_char and are cast to a signed byte for it, unlike the byte fields
    // around them.
    row->set_char("bats", int8_t(m.bats));
    row->set_char("throws", int8_t(m.throws));
    row->set_byte("personality_greed", m.personality_greed);
    row->set_byte("personality_loyalty", m.personality_loyalty);
    row->set_byte("personality_play_for_winner", m.personality_play_for_winner);
    row->set_byte("personality_work_ethic", m.personality_work_ethic);
    row->set_byte("personality_intelligence", m.personality_intelligence);
    row->set_byte("personality_leader", m.personality_leader);
}

// The counterpart of manager_history_common_columns, used for types 1 and 6. The other season
// types do not call it because the team-season writer puts the team and year in itself; calling it
// there as well would set them twice.
void set_season_head(SQLDB_TABLE* row, const TEAM_HISTORY& season)
{
    row->set_long("team_id", season.team_id);
    row->set_long("year", season.year);
    row->set_long("league_id", season.league_id);
    row->set_long("sub_league_id", season.sub_league_id);
    row->set_long("division_id", season.division_id);
}

// Written out here instead of delegated because the manager's table holds just a selection of the
// season's finances; scouting_budget, for one, must not appear in it.
void set_season_finances(SQLDB_TABLE* row, const TEAM_FINANCES& f)
{
    row->set_long("gate_revenue", f.gate_revenue);
    row->set_long("media_revenue", f.media_revenue);
    row->set_long("merchandising_revenue", f.merchandising_revenue);
    row->set_long("other_revenue", f.other_revenue);
    row->set_long("revenue_sharing", f.revenue_sharing);
    row->set_long("playoff_revenue", f.playoff_revenue);
    row->set_long("cash", f.cash);
    row->set_long("player_expenses", f.player_expenses);
    row->set_long("staff_expenses", f.staff_expenses);
    row->set_long("stadium_expenses", f.stadium_expenses);
    row->set_long("attendance", f.attendance);
    row->set_short("fan_interest", f.fan_interest);
    row->set_short("fan_loyalty", f.fan_loyalty);
    row->set_short("fan_modifier", f.fan_modifier);
    row->set_double("ticket_price", f.ticket_price);
    row->set_long("budget", f.budget);
    row->set_short("market", f.market);
    row->set_short("owner_expectation", f.owner_expectation);
}

}  // namespace

// All refusals come before the first set_ call, so a refused row is left untouched. The calls
// further down with the row as second argument go to the team-season overload of the same name,
// not back into this function.
bool sqldb_copy_values_into_table_object(int32_t table_type, const HUMAN_MANAGER& manager, SQLDB_TABLE* row,
                                         const TEAM_HISTORY* season)
{
    // Checked first, so a missing row is reported as an empty table even when the type is unknown
    // too.
    if (!row) {
        error_msgbox(EMPTY_TABLE);
        return false;
    }
    if (table_type < 0 || table_type > LAST_TABLE_TYPE) {
        error_msgbox(UNKNOWN_TABLE);
        return false;
    }
    // Type 0 has no season and may leave the argument at its default; every other type
    // dereferences it below.
    if (table_type > 0 && !season) {
        error_msgbox(EMPTY_TABLE);
        return false;
    }
    // Set before any branch, which makes it the first column of every type, including those
    // finished by the team-season writer.
    row->set_long("human_manager_id", manager.id);
    if (table_type == 0) {
        set_manager(row, manager);
        return true;
    }
    switch (table_type) {
    case 1:
        set_season_head(row, *season);
        row->set_long("best_hitter_id", season->best_hitter_id);
        row->set_long("best_pitcher_id", season->best_pitcher_id);
        row->set_long("best_rookie_id", season->best_rookie_id);
        row->set_long("manager_id", season->manager_id);
        row->set_byte("made_playoffs", season->made_playoffs);
        row->set_byte("won_playoffs", season->won_playoffs);
        row->set_byte("fired", season->fired);
        row->set_byte("position_in_division", season->position_in_division);
        return true;
    case 2:
        // A team season's batting row, with "tavg" (shown beside "iso")
        // holding the average.
        sqldb_copy_values_into_table_object(1, row, *season);
        // Comes after the shared batting columns: an average of 0.271 ends up in both "avg" and
        // "tavg".
        row->set_double("tavg", season->batting_stats.avg);
        return true;
    case 6:
        set_season_head(row, *season);
        set_season_finances(row, season->finances);
        return true;
    // The team-season types lie one lower, because the manager's own table takes 0 here: pitching
    // 3 becomes 2, fielding 4 becomes 3, standings 5 becomes 4. The result of that call is passed
    // on as it is.
    default:
        // 3 pitching, 4 fielding, 5 the standings line: as a team season's.
        return sqldb_copy_values_into_table_object(table_type - 1, row, *season);
    }
}
