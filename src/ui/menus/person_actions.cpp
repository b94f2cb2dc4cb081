#include "ui/menus/person_actions.h"

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/team/team.h"

PERSON_ACTION_RECORD last_person_action;

namespace {

bool record(bool coach, int32_t team_id, int32_t person_id, int32_t page_id, int32_t action_id, int32_t value)
{
    ++last_person_action.count;
    last_person_action.coach = coach;
    last_person_action.team_id = team_id;
    last_person_action.person_id = person_id;
    last_person_action.page_id = page_id;
    last_person_action.action_id = action_id;
    last_person_action.action_value = value;
    // Nothing is changed in the game until the handlers exist.
    return false;
}

}  // namespace

bool PLAYER_ACTION_BASE::run(int32_t action_id, int32_t action_value)
{
    if (action_id < 1 || action_id > 184)
        return false;
    return record(false, team_id, player_id, page_id, action_id, action_value);
}

bool COACH_ACTION_BASE::run(int32_t action_id, int32_t action_value)
{
    if (action_id < 201 || action_id > 301)
        return false;
    return record(true, team_id, coach_id, page_id, action_id, action_value);
}

void COACH_ACTION_BASE::init(int32_t coach_id_value, int32_t team_id_value, int32_t context_value)
{
    coach_id = coach_id_value;
    team_id = team_id_value;
    page_id = context_value;
    coach = nullptr;
    team = nullptr;
    league = nullptr;
    organisation_team_id = 0;
    DATABASE* database = current_database;
    if (!database)
        return;
    coach = database->get_coach(coach_id);
    if (team_id == 0 && coach)
        team_id = coach->team_id;
    team = database->get_team(team_id);
    if (!team)
        return;
    organisation_team_id = team->parent_team_id != 0 ? team->parent_team_id : team_id;
    const TEAM* top = team;
    if (team->parent_team_id > 0)
        top = database->get_team(team->parent_team_id);
    league = top ? database->get_league(top->league_id) : nullptr;
}
