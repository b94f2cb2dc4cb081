/*
 * Builds a club's personnel page by adding one filled line after another to the shared report text
 * and then placing that text in the page as its body. The club's human managers come first, then
 * the owner, then the rest of the staff. The shading flag runs through all of them. The shared
 * text must be emptied after the page is opened and left alone until the body is set.
 */
#include "reports/team/team_personnel_page.h"

#include "model/database/database.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/calendar_date.h"
#include "platform/label_texts.h"
#include "platform/number_texts.h"
#include "platform/ptrarray.h"
#include "reports/games_tables.h"
#include "reports/team/team_page_frame.h"
#include "reports/templates_cache.h"
#include "reports/templates_engine.h"

namespace {

// "g" on every other line, one run across the whole page.
void set_class(TEMPLATES_ENGINE* line, bool* flag)
{
    // Leaves CLASS unset on the other lines, so the caller must have cleared the template or the
    // last "g" would remain.
    if (*flag)
        line->set_token("CLASS", "g");
    *flag = !*flag;
}

// Every human manager is listed as general manager, and his age is counted to the game's current
// date.
void append_manager(TEMPLATES_ENGINE* line, const HUMAN_MANAGER& manager, const CALENDAR_DATE& today, bool* flag)
{
    line->clear_token_values();
    line->set_token("HM_ID", long_to_text(manager.id));
    line->set_text_token("HM_Name", manager.get_full_name(false).c_str());
    line->set_token("Occupation", staff_position_text(STAFF_JOB_GENERAL_MANAGER, true));
    line->set_token("Age", long_to_text(manager.date_of_birth.years_between(today)));
    line->set_token("Exp", uchar_to_text(manager.experience));
    // A human manager's record keeps no contract: salary and years left stay
    // empty.
    set_class(line, flag);
    g_report_box_text.append(line->get_text());
}

void append_coach(TEMPLATES_ENGINE* line, const COACH& coach, bool owner, const CALENDAR_DATE& today, bool* flag)
{
    line->clear_token_values();
    line->set_token("Coach_ID", long_to_text(coach.id));
    line->set_text_token("Coach_Name", coach.get_full_name(false).c_str());
    // The owner is kept as a coach record, so his own occupation is overridden here.
    line->set_token("Occupation", staff_position_text(owner ? STAFF_JOB_OWNER : coach.occupation, true));
    line->set_token("Age", long_to_text(coach.date_of_birth.years_between(today)));
    line->set_token("Exp", uchar_to_text(coach.experience));
    line->set_text_token("Salary", DATABASE::format_money(current_database, coach.contract_salary));
    line->set_token("YearsLeft", long_to_text(coach.contract_years));
    set_class(line, flag);
    g_report_box_text.append(line->get_text());
}

}  // namespace

void make_team_personnel_page(KELM_STRING* out, int32_t team_id, bool* written)
{
    if (written)
        *written = false;
    TEAM_REPORT_FRAME frame;
    frame.file_suffix = "_personnel.html";
    frame.template_name = "team_personnel_page.tpl";
    frame.title = "Team Personnel";
    frame.wrong_id_text = "Wrong Team ID in team roster page";
    if (!open_team_page(&frame, out, team_id))
        return;
    TEMPLATES_ENGINE* coach_line = report_template("team_personnel_line.tpl");
    TEMPLATES_ENGINE* manager_line = report_template("team_personnel_line_hm.tpl");
    const CALENDAR_DATE& today = frame.world->current_date;
    DATABASE* database = frame.database;
    // Emptied right before the lines are added, since other report code writes to the same buffer.
    g_report_box_text.set("");
    bool flag = true;
    PTRARRAY staff;  // the coaches are not owned
    // An owner id of 0 or less means none, and a deleted owner is treated the same way below.
    COACH* owner = frame.team->owner > 0 ? database->get_coach(frame.team->owner) : nullptr;
    if (owner && owner->deleted)
        owner = nullptr;
    // Must be added before the staff are collected: the loop below knows the owner by his place at
    // index 0. Without an owner, the first coach there keeps his own occupation.
    if (owner)
        staff.add(owner);
    for (int32_t i = 0; i < database->human_managers.count; ++i) {
        const auto* manager = static_cast<const HUMAN_MANAGER*>(database->human_managers.get(i));
        // Managers of other clubs share this list, so each is matched by team id.
        if (manager && !manager->deleted && manager->team_id == team_id)
            append_manager(manager_line, *manager, today, &flag);
    }
    frame.team->collect_staff(&staff);
    for (int32_t i = 0; i < staff.count; ++i)
        if (const auto* coach = static_cast<const COACH*>(staff.get(i)))
            append_coach(coach_line, *coach, i == 0 && owner, today, &flag);
    // The text is finished HTML whose names were escaped line by line, so it goes in through
    // set_token and not as plain text.
    frame.page->set_token("CONTENT", g_report_box_text.c_str());
    const bool whole = finish_team_page(&frame, "make_team_personnel_page");
    if (written)
        *written = whole;
}
