// The draft page's commands: the actions its views' widgets send to
// handle_page and the codes of its widget callback. Each command is one
// model operation (or a page to open); the settings commands of an online
// league are the commissioner's alone, the protection commands those of
// whoever controls the team.

#include <string>

#include "model/database/database.h"
#include "model/database/database_lookups.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/draft_settings.h"
#include "model/world/world.h"
#include "pages/admin/draft_page.h"
#include "pages/manager/manager_home_page.h"
#include "platform/message_boxes.h"
#include "ui/framework/message_box.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/menu.h"
#include "ui/wm/page_manager.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/text_edit.h"

namespace {

// Turns what the draft views' widgets send into model calls. Two ways lead in: handle_page sends
// everything but a tab click to run_action, and the static callbacks pass the sender itself to
// run_callback. Both work out the online lock and the draft's leagues afresh at each call, act on
// the page's draft and selection, then ask for a redraw or open another page where the view must
// change. A command that needs a confirmation takes two passes through run_action: the first only
// shows the box, and its answer comes back as a second action code that does the work.
constexpr int32_t HELP_REMAINING_ROUNDS_ADJUSTED = 30000011;
constexpr int32_t NO_HELP = -1;

const char* const TEXT_PICK_REFUSED =
    "This player could not be drafted, drafting him would violate current league rules (i.e. foreigner limits or "
    "age limits). Please pick a different player!";

HUMAN_MANAGER* current_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// Zero and negative ids give null without a lookup, as does having no database, so callers need
// only the one null test.
TEAM* team_of(int32_t team_id)
{
    return current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
}

PLAYER* player_of(int32_t player_id)
{
    return current_database && player_id > 0 ? current_database->get_player(player_id) : nullptr;
}

void show_information(const char* text, int32_t help_topic = 0)
{
    show_message_box_with_help(help_topic, -1, "Information", text);
}

// Returns nothing of the answer: OK makes the page receive the action as a new command. Whatever
// guards the action must therefore be tested again when it arrives, not only before asking.
void ask(WM_PAGE_BASE* page, int32_t action, const char* title, const char* text)
{
    show_confirm_box("Cancel", NO_HELP, page, action, PAGE_CODE_DISMISS, "OK", title, text);
}

// The value of a list box sender; fallback for any other sender.
int32_t menu_value(const WM_SCREEN_OBJECT* sender, int32_t fallback)
{
    // The cast gives null for a null sender as well as for another kind of widget, so both take
    // the fallback. A menu with 3 selected gives 3 whatever value came with the command; a button
    // that sent 5 gives 5.
    const auto* menu = dynamic_cast<const WM_LIST_BOX*>(sender);
    return menu ? menu->selected_value : fallback;
}

// Null means that the sender is no text edit, which is different from an edit with nothing typed
// in it. The money commands leave their setting alone on null.
const char* edit_text(const WM_SCREEN_OBJECT* sender)
{
    const auto* edit = dynamic_cast<const WM_TEXT_EDIT*>(sender);
    return edit ? edit->get_text() : nullptr;
}

// Whether the team's protection list may be changed by the user now: his
// team (or any, for the commissioner), and not handed in yet unless he is
// the commissioner.
bool may_edit_protection(const TEAM* team)
{
    const HUMAN_MANAGER* manager = current_manager();
    // The tests for a team and a manager come first because the line below reads both. A user who
    // may not control the team stops here, before the handed-in flag matters.
    if (!team || !manager || !manager->can_control_team(team->team_id))
        return false;
    return !team->draft_page_flag || manager->is_commissioner();
}

}  // namespace

int32_t DRAFT_PAGE::handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // A tab click is known by its sender, since its code could equal one of the actions. The null
    // test keeps a command with no sender from passing as a tab click while the frame isn't built
    // yet.
    if (frame && object == frame) {
        // Each tab is a fresh page, not a redraw of this one. The selected player is handed over
        // so that he stays selected from tab to tab.
        if (!open_page<DRAFT_PAGE>(frame->selected_id, selected_player_id))
            fatal_error_exit("DRAFT_PAGE::handle_page - unable to create draft page");
        return WM_RESULT_SWITCH;
    }
    return run_action(object, code, value);
}

int32_t DRAFT_PAGE::handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code)
{
    if (!page || !sender) {
        error_msgbox("DRAFT_PAGE::handle_callback - invalid object");
        return 0;
    }
    // The cast from void* is right only if the widget was given a DRAFT_PAGE pointer. The class
    // has two bases, so a pointer to its drop interface stored as void* could carry a different
    // address.
    static_cast<DRAFT_PAGE*>(page)->run_callback(sender, code);
    return 0;
}

int32_t DRAFT_PAGE::handle_list_callback(WM_LIST_BOX* sender, void* page, int32_t code)
{
    // The list box travels on as a plain screen object; menu_value casts it back when a code needs
    // the selected value.
    return handle_callback(sender, page, code);
}

// Run after commands that make picks. The end of the draft is made known to all pages, while a
// pick in a running draft only redraws this one.
void DRAFT_PAGE::finished_test()
{
    if (draft && draft->finished)
        mark_all_pages_for_update();
    else
        request_refresh();
}

bool DRAFT_PAGE::make_user_pick()
{
    // A missing draft is reported in the same way as a refused player. The selection is cleared
    // only after success, so after a refusal the user still sees whom he had chosen.
    if (!draft || !draft->draft_player_by_id(selected_player_id)) {
        show_message_box_with_help(0, -1, "Error!", TEXT_PICK_REFUSED);
        return false;
    }
    selected_player_id = 0;
    return true;
}

int32_t DRAFT_PAGE::run_action(WM_SCREEN_OBJECT* object, int32_t code, int32_t value)
{
    // What changes the draft or the leagues' rules is the commissioner's in
    // an online league, whatever widget sent it.
    const bool locked = is_online_locked();
    const std::vector<LEAGUE*> leagues = draft_leagues();
    // Null when the page has no leagues. The commands that read or change a single league test it;
    // those that take the whole list pass it on even when empty.
    LEAGUE* first = leagues.empty() ? nullptr : leagues.front();
    TEAM* protection_team = team_of(protection_team_id);
    // A list box's choice is its selected value; other widgets send theirs.
    const int32_t chosen = menu_value(object, value);
    switch (code) {
    case DRAFT_ACTION_DRAFT_PLAYER:
        if (locked || !draft)
            return WM_RESULT_NONE;
        // The result isn't needed here: after a refusal finished_test merely redraws the page with
        // the selection kept.
        make_user_pick();
        finished_test();
        return WM_RESULT_NONE;
    // Open to a locked user too, since it changes only this page's selection and makes no pick.
    case DRAFT_ACTION_RECOMMEND:
        if (draft)
            selected_player_id = draft->suggest_player();
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_UNTIL_NEXT_PICK:
        if (locked || !draft)
            return WM_RESULT_NONE;
        draft->run_to_user_pick();
        // The picks just made may have taken the selected player, so the selection isn't kept.
        selected_player_id = 0;
        finished_test();
        return WM_RESULT_NONE;
    // Asking changes nothing, so the lock isn't tested here; the action behind the OK button tests
    // it. The same holds for the question about the whole draft.
    case DRAFT_ACTION_ASK_COMPLETE_ROUND:
        ask(this, DRAFT_ACTION_COMPLETE_ROUND, "Question", "Are you sure? This will finish this round automatically!");
        return WM_RESULT_NONE;
    case DRAFT_ACTION_ASK_COMPLETE_DRAFT:
        ask(this, DRAFT_ACTION_COMPLETE_DRAFT, "Question",
            "Are you sure? This will finish the entire draft automatically!");
        return WM_RESULT_NONE;
    case DRAFT_ACTION_CONTINUE_DRAFT:
        if (!open_page<DRAFT_PAGE>(int32_t(DRAFT_TAB_CONTINUE), selected_player_id))
            fatal_error_exit("DRAFT_PAGE::handle_page - unable to create draft page");
        return WM_RESULT_SWITCH;
    case DRAFT_ACTION_PICK_TEAM:
        if (locked || !draft)
            return WM_RESULT_NONE;
        // This command needs two numbers: value is the pick and the menu's selection is the team.
        // With value 7 and team 12 selected, pick 7 goes to team 12. The fallback is 0 and not
        // value, so that a pick number can't be taken for a team id.
        set_current_round_pick_team(*draft, value, menu_value(object, 0));
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_ORDER_FOR_ALL_ROUNDS:
        if (locked || !draft)
            return WM_RESULT_NONE;
        use_current_order_for_remaining_rounds(*draft);
        show_information("Operation complete! The remaining draft rounds have been adjusted.",
                         HELP_REMAINING_ROUNDS_ADJUSTED);
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_COMPLETE_ROUND:
        if (locked || !draft)
            return WM_RESULT_REMOVE_POPUP;
        draft->run_round_to_end();
        selected_player_id = 0;
        finished_test();
        return WM_RESULT_REMOVE_POPUP;
    case DRAFT_ACTION_COMPLETE_DRAFT:
        if (locked || !draft)
            return WM_RESULT_REMOVE_POPUP;
        draft->run_draft_to_end();
        selected_player_id = 0;
        // The question box is closed here because this command leaves with a page switch, not with
        // the popup result that the other confirmed commands return. The log opens with no
        // selected player, as the draft has been run to its end.
        wm_close_dialogs();
        mark_all_pages_for_update();
        if (!open_page<DRAFT_PAGE>(int32_t(DRAFT_TAB_LOG), 0))
            fatal_error_exit("DRAFT_PAGE::handle_page - unable to create draft page");
        return WM_RESULT_SWITCH;
    case DRAFT_ACTION_SCOUTED_BY:
        // The choice is kept in the player list's state and not in the page, so it isn't lost when
        // a tab click replaces the page.
        player_list_state().scouting_source = chosen;
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_UNPROTECT:
        // The right to edit is judged by the player's own organization, not by the team chosen in
        // the menu, so a player id from another club is tested against that club.
        if (PLAYER* player = player_of(value); player && may_edit_protection(team_of(player->organization_id)))
            unprotect_from_expansion_draft(*player);
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_ASK_SUBMIT_LIST:
        // Tested before asking so that a user without the right never sees the question, and again
        // on submission, because things may have changed while the box was open.
        if (!may_edit_protection(protection_team))
            return WM_RESULT_NONE;
        ask(this, DRAFT_ACTION_SUBMIT_LIST, "Question",
            "Are you sure? This will submit the list to the commissioner. It cannot be edited afterwards! ");
        return WM_RESULT_NONE;
    case DRAFT_ACTION_COMPILE_LIST:
        if (may_edit_protection(protection_team))
            protection_team->ai_make_protection_list();
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_SUBMIT_LIST:
        if (may_edit_protection(protection_team))
            submit_protection_list(*protection_team);
        request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case DRAFT_ACTION_SET_UP_TEAMS: {
        if (locked || !current_database)
            return WM_RESULT_NONE;
        const HUMAN_MANAGER* manager = current_manager();
        // The user's own team is passed along with the leagues; it is null when there is no
        // manager or he has no team.
        set_up_rosters_after_draft(*current_database, leagues, manager ? team_of(manager->team_id) : nullptr);
        wm_close_dialogs();
        mark_all_pages_for_update();
        if (!open_page<MANAGER_HOME_PAGE>(1))
            fatal_error_exit("DRAFT_PAGE::handle_page - unable to create manager home page");
        return WM_RESULT_CROSSFADE;
    }
    case DRAFT_ACTION_RECALCULATE_DEMANDS:
        if (locked)
            return WM_RESULT_NONE;
        recalculate_draftee_salary_demands(leagues);
        show_information("Operation complete!");
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_RECALCULATE_BUDGETS:
        if (locked)
            return WM_RESULT_NONE;
        recalculate_team_draft_budgets(leagues);
        show_information("Operation complete!");
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_TEAM_BUDGET:
        // Here value names the team and the amount comes from the sender's text, so both must be
        // usable before the budget is set.
        if (TEAM* team = team_of(value); team && !locked)
            if (const char* text = edit_text(object))
                set_team_draft_budget(*team, parse_money_text(text, current_database));
        return WM_RESULT_NONE;
    case DRAFT_ACTION_BUDGET_FOR_ALL:
        if (locked)
            return WM_RESULT_NONE;
        apply_team_draft_budget_to_all(leagues);
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_BUDGETS_BY_POPULATION:
        if (locked || !first || !current_database->world)
            return WM_RESULT_NONE;
        // The amount handed over is the first league's team budget, while the teams are those of
        // all the draft's leagues.
        adjust_draft_budgets_by_population(teams_of_draft_leagues(leagues), first->team_draft_budget,
                                           *current_database->world);
        show_information("Operation complete!");
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_ADVANCED_SIGNINGS:
        if (locked)
            return WM_RESULT_NONE;
        // Just 1 turns the setting on, whether it comes from a menu's selection or from another
        // widget's value; 0 or 2 turns it off.
        set_advanced_draftee_signings(leagues, chosen == 1);
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_SLOT_BASELINE:
        if (!locked)
            if (const char* text = edit_text(object))
                set_slot_bonus_baseline(leagues, parse_money_text(text, current_database));
        return WM_RESULT_NONE;
    case DRAFT_ACTION_RECALCULATE_BONUS_DEMANDS:
        if (locked)
            return WM_RESULT_NONE;
        recalculate_draftee_bonus_demands(leagues);
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_DRAFT_AND_OFFER_SLOT: {
        if (locked || !draft)
            return WM_RESULT_NONE;
        // Bonus and player are read before the pick. Afterwards the selection is 0 and the current
        // pick may be the next one, so the offer would have neither the right player nor the right
        // amount.
        const int32_t bonus = draft->get_current_pick_bonus();
        const int32_t player_id = selected_player_id;
        // The offer goes only to a player the pick really took.
        if (make_user_pick())
            if (PLAYER* player = player_of(player_id))
                offer_draftee_slot_bonus(*player, bonus);
        finished_test();
        return WM_RESULT_NONE;
    }
    case DRAFT_ACTION_EXPORT_CSV:
        // Not locked, as the draft is written out and not changed. The returned text lives until
        // the end of this statement, long enough for the box.
        if (draft)
            show_information(draft->export_csv().c_str());
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_ASK_IMPORT_CSV:
        if (locked || !draft)
            return WM_RESULT_NONE;
        ask(this, DRAFT_ACTION_ASK_IMPORT_COMPLETION, "Question",
            "DUVA will now import the draft results from the file draft.csv, please make sure the file has the "
            "proper original format! After the import, the picks will be executed and the draft ends. Proceed?");
        return WM_RESULT_NONE;
    case DRAFT_ACTION_ASK_IMPORT_COMPLETION:
        if (locked || !draft)
            return WM_RESULT_REMOVE_POPUP;
        // Both buttons do something here: Yes sends the action that imports and completes, No the
        // one that only imports. No is thus not a way to cancel; that was possible in the question
        // before.
        show_confirm_box("No", NO_HELP, this, DRAFT_ACTION_IMPORT_AND_COMPLETE, DRAFT_ACTION_IMPORT_ONLY, "Yes",
                         "Question",
                         "Do you want to auto-complete the draft after import (YES) or have the draft finish with "
                         "remaining players being declared free agents (NO)?");
        return WM_RESULT_REMOVE_POPUP;
    case DRAFT_ACTION_IMPORT_AND_COMPLETE:
    case DRAFT_ACTION_IMPORT_ONLY:
        if (locked || !draft)
            return WM_RESULT_CLOSE_DIALOG;
        // The two answers share this branch and differ in one argument: code 46 passes true to
        // complete the draft, 47 passes false.
        show_information(draft->import_results_csv(code == DRAFT_ACTION_IMPORT_AND_COMPLETE).c_str());
        request_refresh();
        return WM_RESULT_CLOSE_DIALOG;
    case DRAFT_ACTION_EXPANSION_PICK_LIMIT:
        // The expansion settings go to the first league alone, unlike the budget commands, which
        // take the whole list.
        if (first && !locked)
            set_expansion_pick_limit(*first, chosen);
        return WM_RESULT_NONE;
    case DRAFT_ACTION_AUTO_PROTECT_YEARS:
        if (first && !locked)
            set_expansion_auto_protect_years(*first, chosen);
        request_refresh();
        return WM_RESULT_NONE;
    case DRAFT_ACTION_PROTECTED_PER_TEAM: {
        if (first && !locked) {
            const HUMAN_MANAGER* manager = current_manager();
            set_expansion_protected_players(*first, chosen, manager ? team_of(manager->team_id) : nullptr);
        }
        request_refresh();
        return WM_RESULT_NONE;
    }
    // The callback codes, such as 29 and 32, have no case here; the two sets of numbers don't
    // overlap.
    default: break;
    }
    return WM_RESULT_NONE;
}

void DRAFT_PAGE::run_callback(WM_SCREEN_OBJECT* sender, int32_t code)
{
    const bool locked = is_online_locked();
    const std::vector<LEAGUE*> leagues = draft_leagues();
    switch (code) {
    case DRAFT_CALLBACK_ROUNDS:
        if (draft && !locked)
            set_draft_rounds_from_text(*draft, edit_text(sender));
        return;
    case DRAFT_CALLBACK_MODE:
        // The draft's present mode is the fallback, so a sender that isn't a menu changes nothing.
        if (draft && !locked)
            set_draft_mode(*draft, menu_value(sender, draft->serpentine));
        request_refresh();
        return;
    case DRAFT_CALLBACK_NEXT_PICK:
        if (!draft || locked)
            return;
        draft->make_computer_pick();
        selected_player_id = 0;
        finished_test();
        return;
    case DRAFT_CALLBACK_RANDOM_ORDER:
        if (draft && !locked)
            draft->create_random_draft_order();
        request_refresh();
        return;
    case DRAFT_CALLBACK_PROTECTION_TEAM:
        // Not locked, since it only chooses whose list is shown; changing that list has its own
        // test.
        protection_team_id = menu_value(sender, protection_team_id);
        request_refresh();
        return;
    case DRAFT_CALLBACK_FIXED_BUDGET:
        // The draft goes along with the leagues and may be null here, unlike in the commands above
        // that test it first.
        if (!locked)
            set_fixed_budget_draft(leagues, draft, menu_value(sender, 0) == 1);
        request_refresh();
        return;
    case DRAFT_CALLBACK_LEAGUE_BUDGET:
        if (!locked)
            if (const char* text = edit_text(sender))
                set_league_team_draft_budget(leagues, parse_money_text(text, current_database));
        return;
    default: return;
    }
}
