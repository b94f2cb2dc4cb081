// The coach action menu: what a right click on a staff member offers the
// manager (profile, shortlist, offers, firing, appointments, deletion) and
// what each entry does.

#include "model/database/database.h"
#include "model/database/frame_requests.h"
#include "model/player/player_actions.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/framework/page_factory.h"
#include "ui/menus/person_actions.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/menu.h"
#include "ui/wm/skin.h"

namespace {

// Id 0 stands for no team, so an empty affiliate slot or a coach without an organisation gives
// null here, as does a missing database.
TEAM* team_by_id(int32_t id)
{
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

bool can_control(int32_t team_id)
{
    const HUMAN_MANAGER* manager = action_manager();
    return manager && manager->can_control_team(team_id);
}

bool commissioner()
{
    const HUMAN_MANAGER* manager = action_manager();
    return manager && manager->has_commissioner_rights();
}

// Null when no database or world is loaded; both staff options then read as off, and the entries
// that depend on them are not offered.
const WORLD_SETTINGS* settings()
{
    return current_database && current_database->world ? &current_database->world->settings : nullptr;
}

bool coaching_staff_option()
{
    const WORLD_SETTINGS* s = settings();
    return s && s->complete_coaching;
}

bool scouting_staff_option()
{
    const WORLD_SETTINGS* s = settings();
    return s && s->complete_scouting;
}

// The manager's team has made no offer to the coach, or only one he has
// turned down.
bool no_open_offer(const COACH* coach)
{
    const COACH_CONTRACT* offer = coach->find_offer_from_team(action_manager_team_id());
    return !offer || offer->declined == -1;
}

// The number of a menu entry encodes the job: 213 gives index 3, "... Hitting Coach in ". Numbers
// 210 to 220 are jobs at the organisation's top club, and the three blocks of twenty from 221 are
// jobs at its affiliates. Null means the number is no appointment.
const char* appointment_text(int32_t action)
{
    static const char* const in_texts[] = {"... Manager in ",   "... Bench Coach in ",    "... Pitching Coach in ",
                                           "... Hitting Coach in ", "... Scouting Director in ", "... Scout 1 in ",
                                           "... Scout 2 in ",   "... Scout 3 in ",        "... Scout 4 in ",
                                           "... Scout 5 in ",   "... Team Trainer in "};
    if (action >= 210 && action <= 220)
        return in_texts[action - 210];
    if (action >= 221 && action <= 240)
        return "... Manager for ";
    if (action >= 241 && action <= 260)
        return "... Pitching Coach for ";
    if (action >= 261 && action <= 280)
        return "... Hitting Coach for ";
    return nullptr;
}

// Expects an action from 221 to 280. The results use the same job numbers as action - 208 does for
// the top club: 210 is job 2, 212 is job 4 and 213 is job 5.
int32_t affiliate_job(int32_t action)
{
    if (action <= 240)
        return 2;
    return action <= 260 ? 4 : 5;
}

}  // namespace

// Finds the club an appointment leads to, for the label, the offer check and the callback alike,
// so all three agree on the team.
TEAM* COACH_ACTION_BASE::affiliate_team(int32_t action) const
{
    TEAM* organisation = team_by_id(organisation_team_id);
    if (!organisation)
        return nullptr;
    if (action <= 220)
        return organisation;
    if (action > 280)
        return nullptr;
    // The blocks for manager, pitching coach and hitting coach share the slots through the
    // remainder: 241 gives 20, which is slot 0 again as long as TEAM_AFFILIATE_SLOTS divides 20.
    return team_by_id(organisation->affiliates[(action - 221) % TEAM_AFFILIATE_SLOTS]);
}

const char* coach_action_submenu_title(int32_t action)
{
    // The menu constructor uses the same range, 209 to 300, to decide what goes into the submenu;
    // change both together.
    return action >= 209 && action <= 300 ? "Appoint as..." : "-";
}

KELM_STRING coach_action_label(const COACH_ACTION_BASE* base, int32_t action)
{
    switch (action) {
    case 201:
        return KELM_STRING("Open Person Profile");
    case 202:
        return KELM_STRING("Shortlist Person");
    case 203:
        return KELM_STRING("Unshortlist Person");
    case 204:
        return KELM_STRING("Offer Contract");
    case 205:
        return KELM_STRING("Offer Extension");
    case 207:
        return KELM_STRING("Fire Person");
    case 301:
        return KELM_STRING("DELETE Person");
    default:
        break;
    }
    const char* text = appointment_text(action);
    // Only appointments need the base; the fixed labels above work with a null one. An appointment
    // whose team cannot be found gets "-".
    const TEAM* team = base && text ? base->affiliate_team(action) : nullptr;
    if (!team)
        return KELM_STRING("-");
    KELM_STRING label(text);
    if (action <= 220) {
        label.append(DATABASE::get_team_name(team->team_id, current_database, false));
        return label;
    }
    // The appointment text already ends in a blank, so two stand after "for". The menu test
    // expects exactly that.
    label.append(" ");
    label.append(league_level_text(team->level, true));
    label.append(" ");
    label.append(team->name.c_str());
    return label;
}

// Decides which entries the menu gets. Owners get none, and neither does a base whose coach was
// not found.
bool coach_action_is_offered(int32_t action, const COACH_ACTION_BASE* base)
{
    const COACH* coach = base ? base->coach : nullptr;
    if (!coach || coach->position == COACH_ROLE_OWNER)
        return false;
    const HUMAN_MANAGER* manager = action_manager();
    const int32_t own_id = action_manager_team_id();
    const TEAM* own = action_manager_team();
    // Without the test for 0, a manager who has no team would match a coach whose team id is 0 as
    // one of his own.
    const bool of_this_club = own_id != 0 && (own_id == base->team_id || own_id == base->organisation_team_id);
    switch (action) {
    case 201:
        return true;
    case 202:
        return manager && !manager->is_staff_shortlisted(coach);
    case 203:
        return manager && manager->is_staff_shortlisted(coach);
    case 204:
        // A contract offer needs a manager with a team, a free agent who is neither retired nor
        // deleted, at least one of the two staff options, and no offer still open.
        return own_id != 0 && coach->free_agent && !coach->retired && !coach->deleted &&
               (coaching_staff_option() || scouting_staff_option()) && no_open_offer(coach);
    case 205:
        return of_this_club && coach->contract_extension_years == 0 && base->team && no_open_offer(coach);
    case 207:
        return of_this_club && base->team;
    case 301:
        return commissioner() && coach->free_agent;
    default:
        break;
    }
    if (action >= 210 && action <= 220) {
        const int32_t job = action - 208;
        // Jobs 6 to 11 are the scouting director and the five scouts (actions 214 to 219). The
        // trainer, action 220, is job 12 and so falls under the coaching option.
        const bool option = job >= 6 && job <= 11 ? scouting_staff_option() : coaching_staff_option();
        const TEAM* organisation = base->affiliate_team(action);
        // A manager whose own club has a parent cannot fill jobs at the top club. He must also
        // control the coach's present club, and the organisation must allow the job.
        return can_control(base->team_id) && own_id > 0 && own && own->parent_team_id == 0 && option &&
               organisation && organisation->staff_job_allowed(job);
    }
    if (action >= 221 && action <= 280) {
        const TEAM* affiliate = base->affiliate_team(action);
        // Here control over the receiving affiliate counts, not over the club the coach is at now.
        return affiliate && coaching_staff_option() && can_control(affiliate->team_id);
    }
    return false;
}

// Works in two steps. The first call, with confirmed false, only stores the request and raises the
// question in frame_requests; a later call with confirmed true does the firing. True is returned
// only when the coach has been fired.
bool COACH_ACTION_BASE::confirm_action(int32_t action, int32_t value, bool confirmed)
{
    switch (action) {
    case 207: {
        if (!league)
            return false;
        const TEAM* own = action_manager_team();
        // Commissioner rights lift the ban, so a commissioner who runs a minor league club is
        // still asked the question.
        if (!commissioner() && own && own->parent_team_id != 0) {
            show_action_box("You cannot fire coaches as a minor league GM!", "Information", 30000040);
            return false;
        }
        if (confirmed) {
            if (!team || !coach)
                return false;
            team->fire_coach(coach_id, true);
            return true;
        }
        KELM_STRING question("Do you really want to fire ");
        question.append(coach ? coach->get_full_name(false).c_str() : "");
        question.append("?");
        // Ids are stored, not pointers, so the answer can build a fresh COACH_ACTION_BASE in a
        // later step, as the menu test does.
        set_pending_person_action(team_id, coach_id, 207, value);
        set_pending_question(question.c_str());
        frame_requests.question = 207;
        return false;
    }
    case 204:
    case 205:
        set_pending_person_action(team_id, coach_id, action, value);
        set_pending_question("");
        // The action is 204 or 205 here, so it fits the byte; a number above 255, such as 301,
        // would not.
        frame_requests.question = uint8_t(action);
        return false;
    default:
        return false;
    }
}

// Receives each click on the menu, with the menu's COACH_ACTION_BASE as user data. Opening the
// profile returns WM_RESULT_SWITCH; every other path returns 0, and those that carried out an
// action refresh the action area first.
int32_t COACH_ACTION_BASE::handle_callback(WM_SCREEN_OBJECT*, void* user_data, int32_t code)
{
    auto* base = static_cast<COACH_ACTION_BASE*>(user_data);
    if (!base) {
        error_msgbox("COACH_ACTION_BASE::handle_callback - invalid coach action base");
        return 0;
    }
    COACH* coach = base->coach;
    if (!coach)
        return 0;
    // Comes before the switch, so the record is not touched here once delete_coach has run. It
    // also marks the coach when the click merely opens his profile or raises a question.
    mark_changed(*coach);
    HUMAN_MANAGER* manager = action_manager();
    switch (code) {
    case 201: {
        const int32_t arguments[] = {base->coach_id, 1};
        if (create_page_from_arguments(COACH_PAGE_ID, arguments, 2) == PAGE_NOT_ALLOCATED)
            fatal_error_exit("COACH_ACTION_BASE::handle_callback - unable to create coach page");
        return WM_RESULT_SWITCH;
    }
    case 202:
        if (manager)
            manager->add_to_staff_shortlist(coach);
        break;
    case 203:
        if (manager)
            manager->remove_from_staff_shortlist(coach);
        break;
    case 204:
    case 205:
    case 207:
        // Passing false means a click never fires anyone by itself; it leaves the question pending
        // and returns without a refresh.
        if (!base->confirm_action(code, 0, false))
            return 0;
        break;
    case 301:
        delete_coach(*coach);
        break;
    default:
        if (code >= 210 && code <= 220) {
            TEAM* organisation = base->affiliate_team(code);
            const int32_t job = code - 208;
            if (!organisation || !base->team)
                return 0;
            // A coach already at the top club just changes jobs there. One from an affiliate has
            // to be promoted, for which the organisation needs the slot of his present club.
            if (base->team_id == base->organisation_team_id) {
                base->team->appoint_staff(base->coach_id, job);
                break;
            }
            int32_t slot = -1;
            for (int32_t i = 0; i < TEAM_AFFILIATE_SLOTS && slot < 0; ++i) {
                if (organisation->affiliates[i] == base->team_id)
                    slot = i;
            }
            // With the club in no slot, slot stays -1 and nobody is moved. The box appears only
            // when the promotion itself is refused.
            if (slot >= 0 && !organisation->promote_staff_from_affiliate(slot, base->coach_id, job))
                show_action_box("The person who holds the big league job refuses to being demoted!", "Information",
                                30000039);
            break;
        }
        if (code >= 221 && code <= 280) {
            TEAM* affiliate = base->affiliate_team(code);
            if (!affiliate || !base->team)
                return 0;
            // The coach's present club carries out the move, so it must exist as well as the
            // receiving affiliate.
            if (!base->team->assign_staff_to_affiliate(affiliate->team_id, base->coach_id, affiliate_job(code)))
                show_action_box("The person refuses to being demoted!", "Information", 30000039);
            break;
        }
        return 0;
    }
    refresh_action_area();
    return 0;
}

COACH_ACTION_MENU::COACH_ACTION_MENU(int16_t x, int16_t y, int32_t coach_id, int32_t context_value)
    : WM_FLOATING_MENU(skin_style("FLOATING_MENU_TITLE"), "", x, y, skin_style("FLOATING_MENU_POPUP"),
                       skin_style("FLOATING_MENU_ITEM"), skin_style("FLOATING_MENU_ITEM_ALTERNATE"), false, false,
                       skin_style("FLOATING_MENU_SEPARATOR"), nullptr, nullptr, nullptr)
{
    // Must run before the loop, since the offer checks and labels read it. The entries keep its
    // address as their user data, so it has to live as long as they do.
    base.init(coach_id, 0, context_value);
    int32_t cached = -1;
    const IMAGE* arrow = get_skin_image("MENU_ARROW_RIGHT", &cached);
    WM_MENU* appointments = nullptr;
    bool separator = true;
    // Entries appear in the order of their numbers, which puts the appointments (210 to 280)
    // between "Fire Person" (207) and "DELETE Person" (301).
    for (int32_t action = COACH_ACTION_FIRST; action <= COACH_ACTION_LAST; ++action) {
        if (!coach_action_is_offered(action, &base))
            continue;
        const KELM_STRING label = coach_action_label(&base, action);
        if (action >= 209 && action <= 300) {
            // The submenu is made when the first appointment is offered, so a menu without
            // appointments shows no empty "Appoint as..." line.
            if (!appointments) {
                appointments = add_submenu(coach_action_submenu_title(action), false);
                if (appointments) {
                    appointments->button_flags |= WM_BUTTON_ICON_RIGHT;
                    if (arrow)
                        appointments->set_image(arrow);
                }
            }
            if (appointments && appointments->popup) {
                appointments->popup->add_item(&COACH_ACTION_BASE::handle_callback, &base, action, false,
                                              label.c_str());
                appointments->position_popup();
            }
        } else {
            add_item(&COACH_ACTION_BASE::handle_callback, &base, action, separator, label.c_str());
        }
        // Only the first entry offered is added with the flag set.
        separator = false;
    }
    // Set outside the loop, so an owner's menu, which has no entries, still shows his name.
    if (base.coach)
        set_title(base.coach->get_full_name(false).c_str());
    layout_items();
}
