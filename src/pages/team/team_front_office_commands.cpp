// The team screen's front office commands: the scouting budget and its
// split, the director's reports and task list, the development budget.
// Each hands what the widget holds to one checked model edit
// (team_budget_edits.h); the page then shows what the team kept.

#include <cstdint>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/page_ids.h"
#include "model/team/team.h"
#include "model/team/team_budget_edits.h"
#include "pages/coach/coach_page.h"
#include "pages/team/team_page.h"
#include "platform/parameter.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/page_factory.h"
#include "ui/ui_codes.h"
#include "ui/wm/check_box.h"
#include "ui/wm/text_edit.h"

namespace {

// The team report of every player's salary.
constexpr int32_t TEAM_REPORT_PLAYER_SALARIES = 39;

// The slider of a share code, in the page's slider order.
int32_t slider_of(int32_t code)
{
    switch (code) {
    case TEAM_CODE_SCOUTING_MAJOR: return TEAM_SCOUTING_MAJOR;
    case TEAM_CODE_SCOUTING_MINOR: return TEAM_SCOUTING_MINOR;
    case TEAM_CODE_SCOUTING_AMATEUR: return TEAM_SCOUTING_AMATEUR;
    case TEAM_CODE_SCOUTING_INTERNATIONAL: return TEAM_SCOUTING_INTERNATIONAL;
    default: return -1;
    }
}

}  // namespace

bool TEAM_PAGE::is_front_office_command(int32_t code)
{
    return (code >= TEAM_CODE_SCOUTING_BUDGET && code <= TEAM_CODE_DEVELOPMENT_BUDGET) ||
           code == TEAM_CODE_SCOUT_TASK_LIST || code == TEAM_CODE_PLAYER_SALARY_REPORT;
}

int32_t TEAM_PAGE::front_office_command(WM_SCREEN_OBJECT* object, int32_t code, int32_t)
{
    // The team is found again by its id: the page's pointer may have been
    // taken before the database changed under it.
    team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    if (!team)
        return WM_RESULT_NONE;
    if (code == TEAM_CODE_PLAYER_SALARY_REPORT) {
        team_screen_selections.selected_team_report = TEAM_REPORT_PLAYER_SALARIES;
        return open_page<TEAM_PAGE>(team_id, TEAM_TAB_REPORTS, strategy_player_id) ? WM_RESULT_SWITCH
                                                                                     : WM_RESULT_NONE;
    }
    if (code == TEAM_CODE_SCOUT_TASK_LIST) {
        const int32_t director = team->get_scouting_director();
        if (director <= 0 || !current_database->get_coach(director))
            return WM_RESULT_NONE;
        const int32_t arguments[] = {director, COACH_TAB_SCOUT_TASKS};
        return create_page_from_arguments(COACH_PAGE_ID, arguments, 2) == PAGE_CREATED ? WM_RESULT_SWITCH
                                                                                        : WM_RESULT_NONE;
    }
    if (!may_change_team())
        return WM_RESULT_NONE;
    if (code == TEAM_CODE_SCOUTING_BUDGET || code == TEAM_CODE_DEVELOPMENT_BUDGET)
        return budget_command(object, code);
    if (code == TEAM_CODE_DIRECTOR_OPPONENT_REPORTS) {
        if (const auto* box = dynamic_cast<const WM_CHECK_BOX*>(object))
            set_director_opponent_reports(*team, box->is_checked());
        return WM_RESULT_NONE;
    }
    const int32_t slider = slider_of(code);
    if (slider < 0)
        return WM_RESULT_NONE;
    set_scouting_share(*team, slider, scouting_sliders[slider].get_int(PARAMETER_VALUE));
    // The sliders snap to what the team kept (a share cut to what the others
    // leave, or nothing stored outside the off-season).
    refresh_scouting_budget_split();
    return WM_RESULT_NONE;
}

int32_t TEAM_PAGE::budget_command(WM_SCREEN_OBJECT* object, int32_t code)
{
    auto* edit = dynamic_cast<WM_TEXT_EDIT*>(object);
    if (!edit)
        return WM_RESULT_NONE;
    const int32_t amount = parse_money_text(edit->get_text(), current_database);
    const BUDGET_EDIT stored =
        code == TEAM_CODE_SCOUTING_BUDGET ? set_scouting_budget(*team, amount) : set_development_budget(*team, amount);
    // Only the maximum rewrites the field: the half-average limit leaves the
    // typed text, which the user may still be typing.
    if (stored.result & BUDGET_EDIT_AT_MAXIMUM)
        edit->set_text(DATABASE::format_money(current_database, stored.maximum));
    if (code == TEAM_CODE_SCOUTING_BUDGET)
        refresh_scouting_budget_split();
    return WM_RESULT_NONE;
}
