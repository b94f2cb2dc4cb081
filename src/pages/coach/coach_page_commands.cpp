// The coach page's commands: a tab, the shortlist, the scout's task list,
// the strategy sliders and the editor's team part. Each checks who may act
// again when it runs (a stale widget or a stored link must not edit) and
// changes the coach only through a model operation.

#include <new>
#include <string>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/coach_edits.h"
#include "model/staff/human_manager.h"
#include "pages/coach/coach_page.h"
#include "pages/player/player_page.h"
#include "ui/framework/message_box.h"
#include "ui/framework/widget_choice.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/screen_object.h"

namespace {

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// A move the model refused: the coach stays where he was.
void say_not_moved(const char* reason)
{
    show_message_box_with_help(MESSAGE_BOX_DEFAULT_HELP_TOPIC, -1, "Apply",
                               (std::string(reason) + " The coach was not moved.").c_str());
}

}  // namespace

bool coach_task_list_is_users(const COACH& coach)
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && coach.team_id > 0 && manager->team_id == coach.team_id;
}

int32_t COACH_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    if (frame && object == frame)
        return open_clicked_tab();
    if (code >= COACH_EDITOR_CODE_FIRST && code <= COACH_EDITOR_CODE_LAST)
        return apply_editor_field(object, code);
    if (code >= COACH_CODE_PREFERENCE_FIRST && code <= COACH_CODE_PREFERENCE_LAST)
        return move_preference(code - COACH_CODE_PREFERENCE_FIRST, value);
    switch (code) {
    case COACH_CODE_SHORTLIST:
    case COACH_CODE_UNSHORTLIST:
        if (HUMAN_MANAGER* manager = active_manager(); manager && find_shown_coach(user_id)) {
            if (code == COACH_CODE_SHORTLIST)
                manager->add_shortlisted_coach(user_id);
            else
                manager->remove_shortlisted_coach(user_id);
        }
        return WM_RESULT_REBUILD_PAGE;
    case COACH_CODE_DELETE_TASK:
    case COACH_CODE_MAKE_TASK_CURRENT:
    case COACH_CODE_CLEAR_CURRENT_TASK:
    case COACH_CODE_CLEAR_TASK_LIST:
        return run_task_command(code, value);
    case COACH_CODE_EDITOR_LEAGUE:
    case COACH_CODE_EDITOR_TEAM:
    case COACH_CODE_EDITOR_JOB:
    case COACH_CODE_EDITOR_APPLY:
        return run_editor_team_command(object, code, value);
    default: return run_picture_command(code, value);
    }
}

int32_t COACH_PAGE::open_clicked_tab()
{
    return open_page<COACH_PAGE>(user_id, frame->selected_id) ? WM_RESULT_SWITCH : WM_RESULT_NONE;
}

int32_t COACH_PAGE::run_task_command(int32_t code, int32_t value)
{
    COACH* coach = find_shown_coach(user_id);
    // Only the scouts of the user's own team take his orders.
    if (!coach || !coach_task_list_is_users(*coach))
        return WM_RESULT_NONE;
    switch (code) {
    case COACH_CODE_DELETE_TASK: delete_queued_task(*coach, value); break;
    case COACH_CODE_MAKE_TASK_CURRENT: make_queued_task_current(*coach, value); break;
    case COACH_CODE_CLEAR_CURRENT_TASK: clear_current_task(*coach); break;
    case COACH_CODE_CLEAR_TASK_LIST: coach->clear_task_list(); break;
    default: break;
    }
    return WM_RESULT_REBUILD_PAGE;
}

int32_t COACH_PAGE::move_preference(int32_t preference, int32_t value)
{
    COACH* coach = find_shown_coach(user_id);
    if (!coach || !user_has_commissioner_rights() || !set_coach_preference(*coach, preference, value)) {
        // The slider shows what the coach holds, not the refused value.
        if (coach && preference >= 0 && preference < COACH_PREFERENCES)
            preference_values[preference] = get_coach_preference(*coach, preference);
        return WM_RESULT_NONE;
    }
    preference_values[preference] = value;
    return WM_RESULT_NONE;
}

int32_t COACH_PAGE::run_editor_team_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    COACH* coach = find_shown_coach(user_id);
    if (!coach || !user_has_commissioner_rights())
        return WM_RESULT_NONE;
    const int32_t chosen = widget_choice(object, value);
    switch (code) {
    case COACH_CODE_EDITOR_LEAGUE: editor_league_id = chosen; break;
    case COACH_CODE_EDITOR_TEAM: editor_team_id = chosen; break;
    case COACH_CODE_EDITOR_JOB: editor_job = chosen; break;
    case COACH_CODE_EDITOR_APPLY:
        switch (move_coach_to_job(*current_database, *coach, editor_team_id, editor_job)) {
        case COACH_MOVE_NO_TEAM: say_not_moved("The chosen team no longer exists."); return WM_RESULT_NONE;
        case COACH_MOVE_NO_JOB: say_not_moved("The chosen job cannot be filled at that team."); return WM_RESULT_NONE;
        default: break;
        }
        // His club, job and contract show on many pages.
        mark_all_pages_for_update();
        return WM_RESULT_REBUILD_PAGE;
    default: return WM_RESULT_NONE;
    }
    request_refresh();
    return WM_RESULT_NONE;
}
