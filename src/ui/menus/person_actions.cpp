#include "ui/menus/person_actions.h"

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
