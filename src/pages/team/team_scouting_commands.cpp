// Sending a scout to the shown team or its organisation: the question
// with the task's length, then the task given on the answer. The team
// scouted may be anyone's; the scout must work for a club the user may
// control, so that nobody sets another club's staff to work.

#include <string>

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "pages/team/team_page.h"
#include "ui/framework/message_box.h"
#include "ui/ui_codes.h"

namespace {

constexpr int32_t HELP_DEFAULT = 0;
constexpr int32_t HELP_TEAM_ALREADY_SCOUTED = 30000030;  // "team_already_scouted_by_x"
constexpr int32_t SCOUT_CODE_RANGE = 1000000;

// One kind of assignment: its code range, the full task it is checked
// against, the task it gives and the question's answer.
struct SCOUT_ASSIGNMENT {
    int32_t first_code;
    int32_t full_task;
    int32_t task;
    int32_t answer;
    bool organisation;
    bool quick;
};
constexpr SCOUT_ASSIGNMENT SCOUT_ASSIGNMENTS[] = {
    {TEAM_CODE_SCOUT_TEAM_FIRST, COACH_TASK_SCOUT_TEAM, COACH_TASK_SCOUT_TEAM, TEAM_CODE_SEND_SCOUT_TO_TEAM, false,
     false},
    {TEAM_CODE_QUICK_SCOUT_TEAM_FIRST, COACH_TASK_SCOUT_TEAM, COACH_TASK_QUICK_SCOUT_TEAM,
     TEAM_CODE_SEND_QUICK_SCOUT_TO_TEAM, false, true},
    {TEAM_CODE_SCOUT_ORGANISATION_FIRST, COACH_TASK_SCOUT_ORGANIZATION, COACH_TASK_SCOUT_ORGANIZATION,
     TEAM_CODE_SEND_SCOUT_TO_ORGANISATION, true, false},
    {TEAM_CODE_QUICK_SCOUT_ORGANISATION_FIRST, COACH_TASK_SCOUT_ORGANIZATION, COACH_TASK_QUICK_SCOUT_ORGANIZATION,
     TEAM_CODE_SEND_QUICK_SCOUT_TO_ORGANISATION, true, true},
};

const SCOUT_ASSIGNMENT* assignment_of_code(int32_t code)
{
    for (const SCOUT_ASSIGNMENT& assignment : SCOUT_ASSIGNMENTS)
        if (code >= assignment.first_code && code < assignment.first_code + SCOUT_CODE_RANGE)
            return &assignment;
    return nullptr;
}

const SCOUT_ASSIGNMENT* assignment_of_answer(int32_t code)
{
    for (const SCOUT_ASSIGNMENT& assignment : SCOUT_ASSIGNMENTS)
        if (code == assignment.answer)
            return &assignment;
    return nullptr;
}

// A coach of a club the user may control (any coach of a club for a
// commissioner); null otherwise.
COACH* own_scout(int32_t coach_id)
{
    DATABASE* database = current_database;
    COACH* coach = database && coach_id > 0 ? database->get_coach(coach_id) : nullptr;
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    if (!coach || !manager || coach->team_id <= 0 || !manager->can_control_team(coach->team_id))
        return nullptr;
    return coach;
}

std::string replaced(std::string text, const std::string& mark, const std::string& by)
{
    if (const size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), by);
    return text;
}

}  // namespace

int32_t TEAM_PAGE::scouting_assignment_command(int32_t code)
{
    if (const SCOUT_ASSIGNMENT* answered = assignment_of_answer(code)) {
        if (!own_scout(pending_scout_id))
            return WM_RESULT_REMOVE_POPUP;
        if (answered->organisation)
            COACH::set_organization_scouting_task(pending_scout_id, answered->quick, team->team_id);
        else
            COACH::set_team_scouting_task(pending_scout_id, team->team_id, answered->quick);
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    const SCOUT_ASSIGNMENT* assignment = assignment_of_code(code);
    if (!assignment)
        return -1;
    COACH* coach = own_scout(code - assignment->first_code);
    if (!coach)
        return WM_RESULT_NONE;
    pending_scout_id = coach->id;
    const std::string coach_name = coach->get_full_name(false).c_str();
    const COACH_TASK& task = coach->current_task;
    if (task.type == assignment->full_task && task.data == team->team_id && task.busy) {
        show_message_box_with_help(HELP_TEAM_ALREADY_SCOUTED, -1, "Information",
                                   (std::string(team->get_team_name(false)) + " is already being scouted by " +
                                    coach_name + "!")
                                       .c_str());
        return WM_RESULT_NONE;
    }
    std::string question;
    if (task.busy)
        question = std::string(coach->get_task_text().c_str()) + " ";
    question += "Send " + coach_name + (assignment->quick ? " to quick-scout the " : " to scout the ") +
                team->get_team_name(true) + (assignment->organisation ? " organization?" : "?");
    const int32_t days = COACH::get_scouting_task_days(coach->id, assignment->task, team->team_id);
    question += replaced(" This would take %n day(s).", "%n", std::to_string(days));
    show_confirm_box(nullptr, HELP_DEFAULT, this, assignment->answer, PAGE_CODE_DISMISS, nullptr, "Question",
                     question.c_str());
    return WM_RESULT_NONE;
}
