// The user's structure changes of a running league (the configuration page).

#include "model/league/league_configuration.h"

#include "model/codes.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "model/world/world.h"

namespace {

// These factors leave the sub-league index one decimal digit and the division index three, so a
// division index of 1000 or more would spill over into the sub-league's digit.
constexpr int32_t MOVE_LEAGUE_FACTOR = 10000;
constexpr int32_t MOVE_SUB_LEAGUE_FACTOR = 1000;

// The season start asks for a new schedule while this is set.
bool changed(LEAGUE* league)
{
    // The result is true in every case, so a caller can set the mark and report success in one
    // return statement.
    league->structure_changed = 1;
    return true;
}

// An unknown id, a deleted club and a club of another league all count as not the league's own,
// and so does every id while no database is loaded.
bool is_own_team(const LEAGUE& league, int32_t team_id)
{
    const TEAM* team = current_database ? current_database->get_team(team_id) : nullptr;
    return team && !team->deleted && team->league_id == league.league_id;
}

}  // namespace

bool league_structure_editable_now(const LEAGUE& league)
{
    return gs_developer_tools || league.league_state == LEAGUE_STATE_PRESEASON ||
           league.league_state == LEAGUE_STATE_OFFSEASON;
}

bool configure_add_sub_league(LEAGUE* league)
{
    if (!league || league->sub_leagues.count >= MAX_SUB_LEAGUES)
        return false;
    league->add_sub_league();
    return changed(league);
}

bool configure_add_division(LEAGUE* league, int32_t sub_league_index)
{
    if (!league || !league->get_sub_league(sub_league_index))
        return false;
    league->add_division(sub_league_index);
    return changed(league);
}

TEAM* configure_add_team(LEAGUE* league, int32_t sub_league_index, int32_t division_index)
{
    if (!league || !league->get_division(sub_league_index, division_index))
        return nullptr;
    // add_team can still come back empty after the place was found; the structure is then left
    // unmarked and the caller gets the null.
    TEAM* team = league->add_team(sub_league_index, division_index, 0);
    if (team)
        changed(league);
    return team;
}

bool configure_remove_team(LEAGUE* league, int32_t team_id)
{
    if (!league || !is_own_team(*league, team_id))
        return false;
    league->remove_team(team_id);
    return changed(league);
}

bool configure_delete_division(LEAGUE* league, int32_t sub_league_index, int32_t division_index)
{
    if (!league || !league->get_division(sub_league_index, division_index))
        return false;
    league->remove_division(sub_league_index, division_index);
    return changed(league);
}

bool configure_delete_sub_league(LEAGUE* league, int32_t sub_league_index)
{
    if (!league || !league->get_sub_league(sub_league_index))
        return false;
    league->remove_sub_league(sub_league_index);
    return changed(league);
}

int32_t team_move_value(const TEAM_MOVE_TARGET& target)
{
    return target.league_id * MOVE_LEAGUE_FACTOR + target.sub_league_index * MOVE_SUB_LEAGUE_FACTOR +
           target.division_index;
}

bool read_team_move_value(int32_t value, TEAM_MOVE_TARGET* target)
{
    if (value < 0 || !target)
        return false;
    const int32_t league_id = value / MOVE_LEAGUE_FACTOR;
    // For 31002 the remainder by 10000 is 1002, which gives sub-league 1; the remainder by 1000
    // then gives division 2.
    const int32_t sub_league = value % MOVE_LEAGUE_FACTOR / MOVE_SUB_LEAGUE_FACTOR;
    // 999 gives league 0 and is refused here. The division index is not checked, so 120999 reads
    // as division 999 and it is left to the move itself to turn such a place down.
    if (league_id < 1 || sub_league >= MAX_SUB_LEAGUES)
        return false;
    *target = {league_id, sub_league, value % MOVE_SUB_LEAGUE_FACTOR};
    return true;
}

bool configure_move_team(LEAGUE* league, int32_t team_id, int32_t move_value)
{
    TEAM_MOVE_TARGET target;
    if (!league || !is_own_team(*league, team_id) || !read_team_move_value(move_value, &target))
        return false;
    // The destination is looked up before the move because it has to be marked afterwards. A
    // failed move returns before either league is marked; for a move within one league both marks
    // fall on the same object.
    LEAGUE* destination = current_database ? current_database->get_league(target.league_id) : nullptr;
    if (!destination || destination->deleted)
        return false;
    if (!league->move_team(team_id, target.league_id, target.sub_league_index, target.division_index))
        return false;
    changed(destination);
    return changed(league);
}

bool configure_rebuild_schedule(LEAGUE* league)
{
    WORLD* world = current_database ? current_database->world : nullptr;
    if (!league || !world)
        return false;
    if (!world->generate_league_schedule(league->league_id, league->rules_schedule_games_per_team, league->start_date,
                                         league->rules_schedule_typical_series, league->rules_schedule_balanced != 0,
                                         league->rules_schedule_inter_league != 0, GAME_TYPE_REGULAR_SEASON, false))
        return false;
    // The mark is cleared only after the schedule was made, so a failed attempt leaves the season
    // start still asking for one.
    league->structure_changed = 0;
    return true;
}
