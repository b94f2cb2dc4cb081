// What the player and coach actions share: the base records filled from the
// open game, the manager acting, the boxes, the selection and the second
// run of an answered question.

#include "ui/menus/person_actions.h"

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "ui/framework/message_box.h"
#include "ui/wm/screen_areas.h"

// Holds the state shared by the player and coach menus and runs a stored action again once its
// question is answered. Both init methods turn plain ids into records of the open game, and both
// run methods check the action number, note the call in last_person_action, repeat init and only
// then act. Pointers are looked up afresh because only the ids are carried over from the question.
int32_t team_page_view = 0;
int32_t transactions_page_view = 0;
PLAYER_ACTION_PAGE_HOOKS player_action_page_hooks;
ACTION_BOX_FUNCTION action_box_function = &show_message_box_with_help;
PERSON_ACTION_RECORD last_person_action;

void show_action_box(const char* text, const char* title, int32_t help_topic)
{
    // A null function turns the boxes off. The arguments change order here: the text comes first
    // in this call but last in the box function.
    if (action_box_function)
        action_box_function(help_topic, WM_AREA_CONTENT, title, text);
}

HUMAN_MANAGER* action_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

int32_t action_manager_team_id()
{
    const HUMAN_MANAGER* manager = action_manager();
    return manager ? manager->team_id : 0;
}

TEAM* action_manager_team()
{
    const int32_t id = action_manager_team_id();
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

void refresh_action_area()
{
    // Only sets a flag, so the caller's own page is not rebuilt while its action is still running.
    if (WM_SCREEN_AREA* area = wm_current_screen_area())
        area->rebuild_now = 1;
}

bool player_in_selected_group(const PLAYER* player)
{
    // A selection of one does not count as a group, so its player is handled like an unselected
    // one.
    if (!player || !current_database || current_database->shortlist.count < 2)
        return false;
    const PTRARRAY& selection = current_database->shortlist;
    for (int32_t i = 0; i < selection.count; ++i) {
        if (selection.data[i] == player)
            return true;
    }
    return false;
}

int32_t selected_player_count()
{
    return current_database ? current_database->shortlist.count : 0;
}

namespace {

void record(bool coach, int32_t team_id, int32_t person_id, int32_t page_id, int32_t action_id, int32_t value)
{
    // The count rises on every call, so two identical actions in a row can still be told apart.
    ++last_person_action.count;
    last_person_action.coach = coach;
    last_person_action.team_id = team_id;
    last_person_action.person_id = person_id;
    last_person_action.page_id = page_id;
    last_person_action.action_id = action_id;
    last_person_action.action_value = value;
}

}  // namespace

void PLAYER_ACTION_BASE::init(int32_t player_id_value, int32_t team_id_value, int32_t context_value)
{
    player_id = player_id_value;
    team_id = team_id_value;
    context_page_id = context_value;
    // Cleared first, so that an early return cannot leave records from a previous init behind.
    player = nullptr;
    team = nullptr;
    league = nullptr;
    DATABASE* database = current_database;
    if (!database)
        return;
    player = database->get_player(player_id);
    // The resolved id is written back to the member, so a later run uses this team even if the
    // player has since changed teams.
    if (team_id == 0 && player)
        team_id = player->team_id;
    team = database->get_team(team_id);
    if (!team)
        return;
    // For a team 12 with parent 3 this gives 3, and the league below is read from team 3; a team
    // without a parent gives its own id.
    organization_id = team->parent_team_id != 0 ? team->parent_team_id : team_id;
    const TEAM* top = team;
    if (team->parent_team_id != 0)
        top = database->get_team(team->parent_team_id);
    if (top && database->world)
        league = database->world->get_league(top->league_id);
}

bool PLAYER_ACTION_BASE::run(int32_t action_id, int32_t action_value)
{
    if (action_id < PLAYER_ACTION_FIRST || action_id > PLAYER_ACTION_LAST)
        return false;
    // Recorded before the lookup, so an action refused below still counts.
    record(false, team_id, player_id, context_page_id, action_id, action_value);
    // The ids come from the stored question: the player and team are looked
    // up again, and a player gone since the question was asked is refused.
    init(player_id, team_id, context_page_id);
    if (!player)
        return false;
    // Only roster moves are repeated here; an action such as 100 passes the range check but ends
    // in false.
    if (action_id >= 132 && action_id <= 177) {
        // The final true leaves the questions out; otherwise the answered question would be asked
        // again.
        if (!perform_roster_move(this, action_id, action_value, true))
            return false;
        if (team)
            team->tidy_roster_lists();
        refresh_action_area();
        return true;
    }
    return false;
}

void COACH_ACTION_BASE::init(int32_t coach_id_value, int32_t team_id_value, int32_t context_value)
{
    coach_id = coach_id_value;
    team_id = team_id_value;
    page_id = context_value;
    coach = nullptr;
    team = nullptr;
    league = nullptr;
    // Reset here, unlike the player's organization_id, so a failed lookup leaves 0.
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

bool COACH_ACTION_BASE::run(int32_t action_id, int32_t action_value)
{
    if (action_id < COACH_ACTION_FIRST || action_id > COACH_ACTION_LAST)
        return false;
    record(true, team_id, coach_id, page_id, action_id, action_value);
    init(coach_id, team_id, page_id);
    if (!coach)
        return false;
    // Passing true marks the question as answered, and the result is handed back unchanged.
    return confirm_action(action_id, action_value, true);
}
