// The transactions screen's commands: the lists' boxes and menus, the trade
// screen's buttons and the completion notice, the scouting questions and
// their answers, the draft lists' Action menu, the commissioner's clearing
// and exports, and the historical player import's dialogs. Every command
// checks again that the user may give it and that the record it names
// still exists: a widget built earlier can send it after either changed.

#include <string>

#include "model/contracts/offer_revocation.h"
#include "model/contracts/trade.h"
#include "model/contracts/trade_completion.h"
#include "model/database/database.h"
#include "model/historical/historical_importer.h"
#include "model/historical/historical_player_import.h"
#include "model/league/league.h"
#include "model/page_ids.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/transactions/commissioner_clearing.h"
#include "model/transactions/draft.h"
#include "model/world/world.h"
#include "model/world/world_settings.h"
#include "pages/team/team_page.h"
#include "pages/setup_dialogs/create_player_dialog.h"
#include "pages/transactions/transactions_page.h"
#include "ui/panels/player_selections.h"
#include "platform/calendar_date.h"
#include "platform/folder.h"
#include "platform/message_boxes.h"
#include "ui/app/favourite_folders.h"
#include "ui/app/team_screen_selections.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/file_chooser.h"
#include "ui/framework/message_box.h"
#include "ui/framework/page_factory.h"
#include "ui/historical/import_historical_dialog.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/screen_object.h"

namespace {

constexpr int32_t HELP_NONE = 0;
constexpr int32_t HELP_ALREADY_SCOUTED = 30000017;
constexpr int32_t HELP_IMPORT_FAILED = 30000016;
constexpr int32_t HELP_HISTORICAL_FOLDER = 1026;
// The team page's positional strength overview among its reports.
constexpr int32_t TEAM_REPORT_POSITIONAL_STRENGTH = 35;
// First argument to the league news page when a message row is clicked on another tab.
constexpr int32_t NEWS_TAB_MESSAGES = 1;
// The draft lists' rounds the Action menu consolidates.
constexpr int32_t LAST_CONSOLIDATED_ROUND = 499;
// The number of rounds Paste All covers while a Rule 5 draft is selected, in place of the draft's
// own count.
constexpr int32_t RULE5_LIST_ROUNDS = 10;

// The player (or coach) a revoke question asks about.
int32_t pending_revoke_id = 0;

// The historical import's dialogs open now (null when closed).
SELECT_FILE_DIALOG* historical_file_dialog = nullptr;
// Both pointers are shared by the whole program, not kept per page. While either is set a new
// import is refused, so each path that closes a dialog has to reset its pointer or the import
// button stops responding.
IMPORT_HISTORICAL_DIALOG* historical_import_dialog = nullptr;

HUMAN_MANAGER* active_manager()
{
    return current_database ? current_database->active_human_manager : nullptr;
}

// False when there is no database or no active manager. The page build makes the same test to
// decide which buttons to show.
bool user_is_commissioner()
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && manager->has_commissioner_rights();
}

// Team id 0 stands for no team and is refused before the manager is asked, so an empty side of a
// trade never counts as the user's.
bool user_controls(int32_t team_id)
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && team_id != 0 && manager->can_control_team(team_id);
}

// A manager without a club gives null. A non-null manager also proves that current_database is
// set, which is why it is used here without a test.
TEAM* user_team()
{
    const HUMAN_MANAGER* manager = active_manager();
    return manager && manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
}

bool in_online_league()
{
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && world->settings.online_league_mode != 0;
}

void inform(int32_t help_topic, const std::string& text)
{
    show_message_box_with_help(help_topic, -1, "Information", text.c_str());
}

// The coach a scout command names, when he exists and works for a club the
// user controls.
COACH* scout_of_user(int32_t coach_id)
{
    COACH* coach = current_database ? current_database->get_coach(coach_id) : nullptr;
    if (!coach || coach->deleted || coach->retired || !user_controls(coach->team_id))
        return nullptr;
    return coach;
}

// The league is compared as well as the kind of task, so a coach scouting one league is not taken
// to be scouting another.
bool is_task(const COACH& coach, int32_t type, int32_t league_id)
{
    return coach.current_task.type == type && coach.current_task.data == league_id;
}

// The coach as the questions name him.
std::string coach_name(const COACH& coach)
{
    return coach.get_full_name(false).c_str();
}

// The draft the draft lists fill: the league's inaugural draft while that
// comes next, else its first-year player draft.
DRAFT* league_draft(const LEAGUE& league)
{
    // Both conditions are needed for the inaugural draft: a next_draft_type of 1 with no such
    // draft still falls back to the amateur draft. That one may be null, so callers test the
    // result.
    return league.next_draft_type == 1 && league.inaugural_draft ? league.inaugural_draft : league.amateur_draft;
}

// Checks the coach and league, refuses if that scouting is already under way, and otherwise asks a
// question giving the days needed. Nothing is assigned here; the Yes button sends a code that
// brings control to send_scout.
int ask_scouting(LEAGUE_TRANSACTIONS_PAGE& page, int32_t coach_id, bool quick)
{
    COACH* coach = scout_of_user(coach_id);
    LEAGUE* league = current_database->get_league(page.user_id);
    // The menu that sent the command may be out of date, so the page is rebuilt instead of showing
    // an error.
    if (!coach || !league) {
        page.request_refresh();
        return WM_RESULT_NONE;
    }
    // Kept on the page because the answer carries only a code, not the coach.
    page.scouting_coach_id = coach->id;
    const std::string name = coach_name(*coach);
    std::string text;
    // A busy coach's present task is stated ahead of the question, so the user sees what he is
    // doing before sending him elsewhere.
    if (coach->current_task.busy)
        text = std::string(coach->get_task_text().c_str()) + " ";
    int32_t days = 0;
    int32_t answer = 0;
    // Quick scouting concerns the league even on the draft pool tab, so it takes the other branch
    // there.
    if (!quick && page.tab_item_id == TRANSACTIONS_TAB_DRAFT_POOL) {
        if (is_task(*coach, COACH_TASK_SCOUT_DRAFT_CLASS, league->league_id) && coach->current_task.days_left > 0) {
            inform(HELP_ALREADY_SCOUTED, std::string(league->name.c_str()) + " draft pool is already being scouted by " +
                                             name + "!");
            return WM_RESULT_NONE;
        }
        text += "Send " + name + " to scout the " + league->abbr.c_str() + " draft pool?";
        days = COACH::get_scouting_task_days(coach->id, COACH_TASK_SCOUT_DRAFT_CLASS, league->league_id);
        answer = TRANSACTIONS_CODE_POOL_SCOUT_YES;
    } else {
        // For a full scout the task must still have days left; for a quick one, having the league
        // task at all is enough. With 0 days left, a full scout is offered again while a quick one
        // is refused.
        const bool scouted = is_task(*coach, COACH_TASK_SCOUT_LEAGUE, league->league_id) &&
                             (quick || coach->current_task.days_left > 0);
        if (scouted) {
            inform(HELP_ALREADY_SCOUTED,
                   std::string(league->name.c_str()) + " is already being scouted by " + name + "!");
            return WM_RESULT_NONE;
        }
        text += "Send " + name + (quick ? " to quick-scout the " : " to scout the ") + league->abbr.c_str() + "?";
        const int32_t task = quick ? COACH_TASK_QUICK_SCOUT_LEAGUE : COACH_TASK_SCOUT_LEAGUE;
        days = COACH::get_scouting_task_days(coach->id, task, league->league_id);
        answer = quick ? TRANSACTIONS_CODE_QUICK_SCOUT_YES : TRANSACTIONS_CODE_LEAGUE_SCOUT_YES;
    }
    // With the abbreviation ABC and 5 days, the pool question ends "to scout the ABC draft pool?
    // This would take 5 day(s)."
    text += " This would take " + std::to_string(days) + " day(s).";
    // Yes sends the answer code chosen above to this page; No sends the dismiss code.
    show_confirm_box("No", -1, &page, answer, PAGE_CODE_DISMISS, "Yes", "Question", text.c_str());
    return WM_RESULT_NONE;
}

// Handles the Yes to any of the three scouting questions; the code tells which task to set. If the
// coach or league has gone, no task is set, but the page is refreshed and the question closed all
// the same.
int send_scout(LEAGUE_TRANSACTIONS_PAGE& page, int32_t code)
{
    // The coach and the league are looked up again: either may have gone
    // while the question was open.
    COACH* coach = scout_of_user(page.scouting_coach_id);
    const LEAGUE* league = current_database->get_league(page.user_id);
    if (coach && league) {
        // The two setters take their ids in opposite order: the draft class one wants the league
        // first, the league one the coach.
        if (code == TRANSACTIONS_CODE_POOL_SCOUT_YES)
            COACH::set_draft_class_scouting_task(league->league_id, coach->id);
        else
            COACH::set_league_scouting_task(coach->id, code == TRANSACTIONS_CODE_QUICK_SCOUT_YES, league->league_id);
    }
    page.request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

int carry_out_trade(LEAGUE_TRANSACTIONS_PAGE& page, int32_t code)
{
    const HUMAN_MANAGER* manager = active_manager();
    // Tested before anything is changed, so a refusal during a real time simulation leaves the
    // trade's players as they were.
    if (current_database->world && current_database->world->rts_running) {
        inform(HELP_NONE, "Transactions are not allowed during an active real time simulation.");
        return WM_RESULT_NONE;
    }
    // Players who left their side since the screen was built are out of
    // the trade before it is judged.
    clear_departed_trade_players(page.trade);
    // Force Trade is the commissioner's; Complete Trade needs the partner's
    // yes, as when the screen enabled it.
    const bool allowed = code == TRANSACTIONS_CODE_FORCE_TRADE ? user_is_commissioner() && page.trade->has_content()
                                                               : trade_may_be_completed(*page.trade);
    // Reached also when departed players left the trade empty or no longer acceptable; the refresh
    // then shows it as it now stands.
    if (!allowed) {
        page.request_refresh();
        return WM_RESULT_NONE;
    }
    const TRADE_COMPLETION completion = complete_trade(page.trade, manager);
    // An empty text means there is nothing to tell the user, and no box is shown.
    if (!completion.text.empty())
        inform(completion.help_topic, completion.text);
    page.request_refresh();
    // The waivers result is the one that also closes a popup; after the others the refreshed page
    // is enough.
    return completion.result == TRADE_COMPLETION_WAIVERS ? WM_RESULT_REMOVE_POPUP : WM_RESULT_NONE;
}

// The first three commands name their own team, player or trade in value and are settled before
// page.trade is looked at, since they come from tabs that may have no trade. Those after them act
// on page.trade and pass a shared check first.
int trade_command(LEAGUE_TRANSACTIONS_PAGE& page, int32_t code, int32_t value)
{
    DATABASE* database = current_database;
    if (code == TRANSACTIONS_CODE_TEAM_REPORT) {
        if (!database->get_team(value))
            return WM_RESULT_NONE;
        // The report is passed through the shared team screen selections, not through the page's
        // arguments, so it has to be set before the team page opens.
        team_screen_selections.selected_team_report = TEAM_REPORT_POSITIONAL_STRENGTH;
        if (!open_page<TEAM_PAGE>(value, int32_t(TEAM_TAB_REPORTS), 0))
            fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create TEAM_PAGE");
        return WM_RESULT_SWITCH;
    }
    if (code == TRANSACTIONS_CODE_SHOP_TRADE) {
        TEAM* team = user_team();
        const PLAYER* wanted = database->get_player(value);
        const PLAYER* shopped = database->get_player(page.shopped_player_id);
        // The shopped player must still belong to the user's club and the wanted one to some other
        // club. Organization 0 means no club, hence nobody to trade with.
        if (!team || !user_controls(team->team_id) || !wanted || wanted->deleted || !shopped ||
            shopped->organization_id != team->team_id || wanted->organization_id == 0 ||
            wanted->organization_id == team->team_id) {
            page.request_refresh();
            return WM_RESULT_NONE;
        }
        TRADE* shop_trade = DATABASE::get_or_create_trade(team->team_id, wanted->organization_id);
        if (!shop_trade) {
            page.request_refresh();
            return WM_RESULT_NONE;
        }
        // The trade between these two clubs may already exist with older content; clearing it
        // leaves just the two players added next.
        shop_trade->clear();
        shop_trade->add_owned_player(shopped->id);
        shop_trade->add_owned_player(wanted->id);
        // The new page gets the trade's id as an argument and looks it up by that, so no pointer
        // passes between the pages.
        if (!open_page<LEAGUE_TRANSACTIONS_PAGE>(int32_t(TRANSACTIONS_TAB_INITIATE_TRADE), shop_trade->trade_id, 0))
            fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page");
        transactions_last_tab = TRANSACTIONS_TAB_INITIATE_TRADE;
        return WM_RESULT_SWITCH;
    }
    if (code == TRANSACTIONS_CODE_DELETE_TRADE) {
        // value is the id of the trade in the clicked row, which may have gone since the list was
        // drawn; a null result is simply not allowed.
        TRADE* listed = database->get_trade(value);
        // Online, only the commissioner deletes trades; elsewhere the user
        // deletes those of his own clubs.
        const bool allowed = listed && (in_online_league() ? user_is_commissioner()
                                                           : user_controls(listed->team_id[0]) ||
                                                                 user_controls(listed->team_id[1]));
        if (allowed)
            withdraw_trade(listed);
        page.request_refresh();
        return WM_RESULT_NONE;
    }
    // The trade screen's own trade: only one of the user's clubs'.
    if (!page.trade || !(user_controls(page.trade->team_id[0]) || user_controls(page.trade->team_id[1]))) {
        // Covers a page without a trade as well as one whose clubs the user no longer controls.
        // Beyond this point page.trade can be used without a test.
        page.request_refresh();
        return WM_RESULT_NONE;
    }
    switch (code) {
    case TRANSACTIONS_CODE_REMOVE_PLAYER:
        page.trade->remove_player(value);
        // The search ends whenever the trade's content changes, here and in the add and clear
        // commands, because its suggestions were made for the earlier content.
        page.trade_search_active = 0;
        page.request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case TRANSACTIONS_CODE_MAKE_THIS_WORK:
    case TRANSACTIONS_CODE_NEVER_MIND:
        // One case serves two buttons: Make This Work turns the search on and Never Mind turns it
        // off, with the trade itself untouched.
        page.trade_search_active = code == TRANSACTIONS_CODE_MAKE_THIS_WORK ? 1 : 0;
        page.request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_ADD_PLAYER:
        // The player is looked up first, so an id that no longer exists, or one marked deleted,
        // adds nothing.
        if (const PLAYER* player = database->get_player(value); player && !player->deleted)
            page.trade->add_owned_player(value);
        page.trade_search_active = 0;
        page.request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_CLEAR_OFFER:
        page.trade->clear();
        page.trade_search_active = 0;
        page.request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_SUBMIT_OFFER:
        // The notice and the reset of shown_trade_id depend on the offer being accepted for
        // sending; when it is not, the page keeps showing the same trade. The popup closes either
        // way.
        if (submit_trade_offer(page.trade)) {
            inform(HELP_NONE, "You have officially submitted the offer, expect to hear from the GM within a few days.");
            page.shown_trade_id = 0;
        }
        page.request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    default:
        // Complete Trade and Force Trade arrive here: they are the remaining trade codes that
        // handle_command passes on.
        return carry_out_trade(page, code);
    }
}

// Changes the draft lists of the user's own club, one round at a time or all together, then
// refreshes the page. Unusable round numbers are skipped without a message.
int draft_list_command(LEAGUE_TRANSACTIONS_PAGE& page, int32_t code, int32_t value)
{
    TEAM* team = user_team();
    if (!team || !user_controls(team->team_id)) {
        page.request_refresh();
        return WM_RESULT_NONE;
    }
    LEAGUE* league = current_database->get_league(team->league_id);
    // A draft picked on the page wins over the one belonging to the club's league. With neither,
    // draft stays null, draft_rounds is 0 and the fill commands do nothing.
    DRAFT* draft = page.selected_draft ? page.selected_draft : league ? league_draft(*league) : nullptr;
    const int32_t draft_rounds = draft ? draft->rounds : 0;
    // Fills one round: asks the draft for the club's strategy and positional need, has it build
    // the same kind of board as for computer clubs, and copies that board into the list.
    auto fill = [&](int32_t round) {
        if (!draft)
            return;
        // The organisation as it stands now: the strategy counts its
        // players.
        if (draft->draft_type != DRAFT_TYPE_FIRST_YEAR)
            team->build_organization_list(false);
        const int32_t strategy = draft->get_pick_strategy(round, team);
        const int32_t focus = draft->get_position_need(round, team);
        PTRARRAY board;
        // The board is built into a local array; emptying it afterwards drops the entries once the
        // round has been filled.
        draft->build_ai_draft_board(team, focus, strategy, round, &board);
        fill_draft_list_round(*team, round, board);
        board.remove_all();
    };
    // draft_list_round is page state that may not hold a usable round, so the single-round
    // commands test this before indexing the list with it. Rounds count from 1 to
    // DRAFT_LIST_LAST_SLOT.
    const bool round_valid = page.draft_list_round >= 1 && page.draft_list_round <= DRAFT_LIST_LAST_SLOT;
    switch (code) {
    case TRANSACTIONS_CODE_DRAFT_LIST_ROUND:
        if (value >= 1 && value <= DRAFT_LIST_LAST_SLOT)
            page.draft_list_round = value;
        break;
    // A value of 7 means pick 3 with "Or" on (7 / 2 = 3, remainder 1), and 6 means pick 3 with it
    // off. Values below 2 would name pick 0 and are ignored.
    case TRANSACTIONS_CODE_OR_WITH_NEXT:
        // The choice names its pick: twice the pick, one more for "Or".
        if (round_valid && value >= 2)
            set_draft_list_or(*team, page.draft_list_round, value / 2, value % 2 == 1);
        break;
    case TRANSACTIONS_CODE_CLEAR_ROUND:
        if (round_valid)
            team->clear_draft_list_round(page.draft_list_round);
        break;
    case TRANSACTIONS_CODE_CLEAR_ALL_ROUNDS:
        // Round 0 asks for the whole list to be cleared, which is why the single-round case
        // insists on a valid round: a stray 0 would wipe everything.
        team->clear_draft_list_round(0);
        break;
    case TRANSACTIONS_CODE_FILL_ROUND:
        if (round_valid)
            fill(page.draft_list_round);
        break;
    case TRANSACTIONS_CODE_FILL_ALL_ROUNDS:
        // Stops at the end of the draft or of the list, whichever is first. A draft of 20 rounds
        // fills rounds 1 to 20.
        for (int32_t round = 1; round <= draft_rounds && round <= DRAFT_LIST_LAST_SLOT; ++round)
            fill(round);
        break;
    case TRANSACTIONS_CODE_CONSOLIDATE_ROUND:
        if (round_valid)
            TEAM::compact_draft_list_round(&team->draft_list, page.draft_list_round);
        break;
    case TRANSACTIONS_CODE_CONSOLIDATE_ALL_ROUNDS:
        // Runs to a fixed limit instead of draft_rounds, so entries beyond the present draft's
        // rounds are closed up too, even when no draft was found.
        for (int32_t round = 1; round <= LAST_CONSOLIDATED_ROUND; ++round)
            TEAM::compact_draft_list_round(&team->draft_list, round);
        break;
    case TRANSACTIONS_CODE_COPY_ROUND:
        // Remembers the round's number, not its picks. A later paste therefore takes the round as
        // it stands then, including changes made after the copy.
        page.copied_draft_list_round = page.draft_list_round;
        break;
    case TRANSACTIONS_CODE_PASTE_ROUND:
        // Until something has been copied the remembered round is below 1, and pasting does
        // nothing.
        if (round_valid && page.copied_draft_list_round >= 1)
            TEAM::copy_draft_list_round(&team->draft_list, page.copied_draft_list_round, page.draft_list_round);
        break;
    case TRANSACTIONS_CODE_PASTE_ALL_ROUNDS: {
        const int32_t last = page.selected_rule5_draft ? RULE5_LIST_ROUNDS : draft_rounds;
        // The copied round is skipped so it is never copied onto itself. With round 3 copied and a
        // Rule 5 draft selected, rounds 1, 2 and 4 to 10 are overwritten.
        for (int32_t round = 1; page.copied_draft_list_round >= 1 && round <= last && round <= DRAFT_LIST_LAST_SLOT;
             ++round)
            if (round != page.copied_draft_list_round)
                TEAM::copy_draft_list_round(&team->draft_list, page.copied_draft_list_round, round);
        break;
    }
    default:
        break;
    }
    // Every command that passed the team check ends here, even one that changed nothing, so the
    // lists are redrawn from the team's data.
    page.request_refresh();
    return WM_RESULT_NONE;
}

// Works in two steps. The first command stores the id and asks; the Yes command comes back without
// the id, reads it from pending_revoke_id and revokes. The question cases return early so that the
// id survives until the answer.
int revoke_command(LEAGUE_TRANSACTIONS_PAGE& page, int32_t code, int32_t value)
{
    DATABASE* database = current_database;
    TEAM* team = user_team();
    switch (code) {
    case TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER:
        // Players and staff share this variable. A new question overwrites the id, so one left
        // over from a question answered with No does no harm.
        pending_revoke_id = value;
        show_confirm_box("No", -1, &page, TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER_YES, PAGE_CODE_DISMISS, "Yes",
                         "Question", "Are you sure you want to revoke your offer? The player will be upset!");
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_REVOKE_STAFF_OFFER:
        pending_revoke_id = value;
        show_confirm_box("No", -1, &page, TRANSACTIONS_CODE_REVOKE_STAFF_OFFER_YES, PAGE_CODE_DISMISS, "Yes",
                         "Question", "Are you sure you want to revoke your offer? The person will be upset!");
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER_YES:
        // The player, the club and the user's control of it are all checked at the answer, not
        // when asked. Without a world a default date is passed.
        if (PLAYER* player = database->get_player(pending_revoke_id); player && team && user_controls(team->team_id))
            revoke_player_offers(*player, team->team_id, database->world ? database->world->current_date
                                                                         : CALENDAR_DATE());
        break;
    case TRANSACTIONS_CODE_REVOKE_STAFF_OFFER_YES: {
        // Online, staff offers are taken back by the commissioner only.
        const bool allowed = team && user_controls(team->team_id) && (!in_online_league() || user_is_commissioner());
        if (COACH* coach = database->get_coach(pending_revoke_id); coach && allowed)
            revoke_staff_offers(*coach, team->team_id);
        break;
    }
    default:
        break;
    }
    // Forgets the id once the answer is handled, so a repeated Yes no longer names the same
    // person.
    pending_revoke_id = 0;
    page.request_refresh();
    return WM_RESULT_REMOVE_POPUP;
}

// The commissioner's right is tested once at the top and holds for every case, including the Yes
// answers to the two delete questions, which arrive later as commands of their own.
int commissioner_command(LEAGUE_TRANSACTIONS_PAGE& page, int32_t code, int32_t value)
{
    DATABASE* database = current_database;
    // Only the commissioner is offered these; a command that arrives
    // otherwise does nothing.
    if (!user_is_commissioner())
        return WM_RESULT_NONE;
    switch (code) {
    case TRANSACTIONS_CODE_CREATE_FICTIONAL_PLAYER:
        if (!open_create_player_dialog(current_league_id))
            fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create dialog");
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_CREATE_FICTIONAL_COACH:
        // value comes from the button and tells what kind of coach to add.
        add_fictional_coach(*database, value, current_league_id);
        page.request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_EXPORT_DRAFT:
        // A league without a draft to export is passed over silently. Otherwise export_csv does
        // the work and returns the text shown to the user.
        if (LEAGUE* league = database->get_league(current_league_id))
            if (DRAFT* draft = league_draft(*league))
                inform(HELP_NONE, draft->export_csv().c_str());
        page.request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_DELETE_FREE_AGENTS:
        // Only asks; the deletion happens when the matching Yes code comes back through this
        // function.
        show_confirm_box("No", -1, &page, TRANSACTIONS_CODE_DELETE_FREE_AGENTS_YES, PAGE_CODE_DISMISS, "Yes",
                         "Question", "Are you sure you want to delete all free agents?");
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_DELETE_PERSONNEL:
        show_confirm_box("No", -1, &page, TRANSACTIONS_CODE_DELETE_PERSONNEL_YES, PAGE_CODE_DISMISS, "Yes",
                         "Question", "Are you sure you want to delete all available personnel?");
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_DELETE_FREE_AGENTS_YES:
        // The league is looked up anew, because it may have gone while the question was open; the
        // popup is closed even if nothing was deleted.
        if (const LEAGUE* league = database->get_league(page.user_id))
            delete_league_free_agents(*database, *league);
        page.request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    case TRANSACTIONS_CODE_DELETE_PERSONNEL_YES:
        delete_available_personnel(*database);
        page.request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    default:
        return WM_RESULT_NONE;
    }
}

// Asks for the historical database's location when none has been chosen yet. Its Confirm button
// leads on to open_historical_options through historical_import_step.
void open_historical_chooser(LEAGUE_TRANSACTIONS_PAGE& page)
{
    // The program's own folder; a start without it (no such macro) opens
    // the chooser where it starts by itself.
    FOLDER start;
    if (path_macro_exists("$MYAPP"))
        start.set_to_macro("$MYAPP", false, nullptr, true);
    init_favourite_folders();
    auto* chooser = new (std::nothrow) SELECT_FILE_DIALOG(
        "Select Master.csv or historical_database.hvx file from database folder...", &start, "Master.csv",
        FILE_CHOOSER_START_AT_RECENT, "", "DATABASE",
        DIALOG_BUTTON_LAYOUT{"Help", 0, TRANSACTIONS_CODE_CHOOSER_HELP, DIALOG_BUTTON_HELP_KIND},
        DIALOG_BUTTON_LAYOUT{"Confirm", 0, TRANSACTIONS_CODE_CHOOSER_CONFIRM, DIALOG_BUTTON_POSITIVE},
        DIALOG_BUTTON_LAYOUT{"Cancel", 0, TRANSACTIONS_CODE_CHOOSER_CANCEL, DIALOG_BUTTON_NEGATIVE}, &LEAGUE_TRANSACTIONS_PAGE::handle_callback);
    if (!chooser)
        fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::handle_callback - unable to create select file dialog");
    // The constructor takes the callback but not the page. handle_callback refuses a null page, so
    // each button made must be given the page here, before the dialog is shown.
    for (DIALOG_BUTTON_SLOT& slot : chooser->buttons)
        if (slot.button)
            slot.button->user_data = &page;
    // Recorded so that Confirm can read the chosen folder from it and a second import is refused
    // while it is open.
    historical_file_dialog = chooser;
    page.add_screen_object(false, chooser);
    chooser->show(true);
}

// Shows the import options, either directly or after the folder was chosen. import_caption labels
// the button that starts the import.
void open_historical_options(LEAGUE_TRANSACTIONS_PAGE& page, const char* import_caption)
{
    auto* dialog = new (std::nothrow) IMPORT_HISTORICAL_DIALOG(
        current_database, HISTORICAL_OPTIONS_PLAYER, "HISTORICAL PLAYER IMPORT OPTIONS", import_caption,
        TRANSACTIONS_CODE_IMPORT_START, "Cancel", TRANSACTIONS_CODE_IMPORT_CANCEL, &LEAGUE_TRANSACTIONS_PAGE::handle_callback);
    if (!dialog)
        fatal_error_exit("LEAGUE_TRANSACTIONS_PAGE::handle_callback - unable to create import historical dialog");
    // Its two buttons report to the page.
    for (DIALOG_BUTTON_SLOT& slot : dialog->buttons)
        if (slot.button && (slot.code == TRANSACTIONS_CODE_IMPORT_START || slot.code == TRANSACTIONS_CODE_IMPORT_CANCEL))
            slot.button->user_data = &page;
    // Import Start reads the list file's name and folder back through this pointer.
    historical_import_dialog = dialog;
    page.add_screen_object(false, dialog);
    dialog->show(true);
}

// Steps through the import: the toolbar button opens the chooser or, if a folder is already known,
// the options; Confirm leads from the first to the second; Import Start does the work. The result
// says whether the popup that sent the code should close.
int32_t historical_import_step(LEAGUE_TRANSACTIONS_PAGE& page, int32_t code)
{
    DATABASE* database = current_database;
    // These codes come through handle_callback, which bypasses the database check in
    // handle_command, so it is made here.
    if (!database)
        return WM_RESULT_NONE;
    switch (code) {
    case TRANSACTIONS_CODE_IMPORT_HISTORICAL:
        // Only the commissioner is offered the import.
        if (!user_is_commissioner() || historical_file_dialog || historical_import_dialog)
            return WM_RESULT_NONE;
        if (historical_folder_chosen(*database))
            open_historical_options(page, "Import Player(s)");
        else
            open_historical_chooser(page);
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_CHOOSER_HELP:
        app_open_help_for_current_screen(HELP_HISTORICAL_FOLDER);
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_CHOOSER_CONFIRM:
        // The chooser's path is remembered and its folder stored before the pointer is dropped,
        // and the pointer is dropped before the options open. A Confirm without a recorded chooser
        // just closes the popup.
        if (SELECT_FILE_DIALOG* chooser = historical_file_dialog) {
            chooser->remember_recent_path();
            choose_historical_folder(*database, chooser->current_folder);
            historical_file_dialog = nullptr;
            open_historical_options(page, "Import Player");
        }
        return WM_RESULT_REMOVE_POPUP;
    case TRANSACTIONS_CODE_CHOOSER_CANCEL:
        // Without this reset the import button would go on treating the chooser as open.
        historical_file_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case TRANSACTIONS_CODE_IMPORT_CANCEL:
        historical_import_dialog = nullptr;
        return WM_RESULT_REMOVE_POPUP;
    case TRANSACTIONS_CODE_IMPORT_START: {
        IMPORT_HISTORICAL_DIALOG* dialog = historical_import_dialog;
        // The pointer is cleared before any test, so the import can be started again whichever way
        // this step ends. The local copy still gives access to the file chosen in the dialog.
        historical_import_dialog = nullptr;
        if (!dialog || !user_is_commissioner())
            return WM_RESULT_REMOVE_POPUP;
        const bool imported =
            import_historical_players(*database, dialog->list_file_name.c_str(), &dialog->list_file_folder);
        // The wording depends on the result and on whether the imported players go into the draft
        // pool.
        const HISTORICAL_IMPORT_MESSAGE message =
            historical_player_import_message(imported, database->historical_import.hist_into_draft_pool != 0);
        show_message_box_with_help(imported ? HELP_NONE : HELP_IMPORT_FAILED, -1, message.title, message.text);
        // A failed import leaves the page as it is, with no rebuild.
        if (imported)
            page.request_refresh();
        return WM_RESULT_REMOVE_POPUP;
    }
    default:
        return WM_RESULT_NONE;
    }
}

}  // namespace

// Entry point for the page's commands. Codes that carry an id or filter within them are taken as
// ranges first; the rest are sent by group to the helpers above or to handle_trade_edit, and codes
// not known here go to PAGE_BASE.
int LEAGUE_TRANSACTIONS_PAGE::handle_command(int code, int value)
{
    DATABASE* database = current_database;
    HUMAN_MANAGER* manager = active_manager();
    // The helpers use current_database without testing it and rely on this check.
    if (!database || !manager)
        return WM_RESULT_NONE;
    // The coach's id is packed into the code: TRANSACTIONS_CODE_SCOUT_BASE + 12 asks about coach
    // 12. The quick-scout range below works the same way from its own base, so neither uses value.
    if (code >= TRANSACTIONS_CODE_SCOUT_FIRST && code <= TRANSACTIONS_CODE_SCOUT_LAST)
        return ask_scouting(*this, code - TRANSACTIONS_CODE_SCOUT_BASE, false);
    if (code >= TRANSACTIONS_CODE_QUICK_SCOUT_FIRST && code <= TRANSACTIONS_CODE_QUICK_SCOUT_LAST)
        return ask_scouting(*this, code - TRANSACTIONS_CODE_QUICK_SCOUT_BASE, true);
    if (code >= TRANSACTIONS_CODE_NEWS_FILTER_FIRST && code <= TRANSACTIONS_CODE_NEWS_FILTER_LAST) {
        // The code itself is stored as the filter. The selected message is dropped because the new
        // filter may not include it.
        message_filter = code;
        selected_message_id = 0;
        request_refresh();
        return WM_RESULT_NONE;
    }
    switch (code) {
    case TRANSACTIONS_CODE_MESSAGE_ROW:
        // On the news tab the message is selected in place; elsewhere the click leaves for the
        // league news page.
        if (tab_item_id == TRANSACTIONS_TAB_NEWS) {
            selected_message_id = value;
            request_refresh();
            return WM_RESULT_NONE;
        } else {
            // If the news page cannot be created the user stays on this page; the switch is
            // reported only on success.
            const int32_t arguments[] = {NEWS_TAB_MESSAGES, value};
            if (create_page_from_arguments(LEAGUE_NEWS_PAGE_ID, arguments, 2) != PAGE_CREATED)
                return WM_RESULT_NONE;
            return WM_RESULT_SWITCH;
        }
    case TRANSACTIONS_CODE_INCLUDE_RETIRED:
        // The box's own state is used when the view made one, so flag and box cannot drift apart.
        // Without a box the command simply flips the flag. The minor leaguers' option follows the
        // same rule.
        include_retired_players = include_retired_box ? include_retired_box->is_checked() : !include_retired_players;
        request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_INCLUDE_MINOR_LEAGUERS:
        include_minor_leaguers =
            include_minor_leaguers_box ? include_minor_leaguers_box->is_checked() : !include_minor_leaguers;
        request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_HIDE_UNAVAILABLE:
        // Kept as 0 or 1 and flipped on each command, with no box consulted.
        hide_unavailable_players = hide_unavailable_players ? 0 : 1;
        request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_EXPAND_TRADE_LOG:
        // A single entry is remembered, so expanding one row replaces the one expanded before.
        expanded_trade_log_entry = value;
        request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_DRAFT_LIST_ROUND:
    case TRANSACTIONS_CODE_OR_WITH_NEXT:
    case TRANSACTIONS_CODE_CLEAR_ROUND:
    case TRANSACTIONS_CODE_CLEAR_ALL_ROUNDS:
    case TRANSACTIONS_CODE_FILL_ROUND:
    case TRANSACTIONS_CODE_FILL_ALL_ROUNDS:
    case TRANSACTIONS_CODE_CONSOLIDATE_ROUND:
    case TRANSACTIONS_CODE_CONSOLIDATE_ALL_ROUNDS:
    case TRANSACTIONS_CODE_COPY_ROUND:
    case TRANSACTIONS_CODE_PASTE_ROUND:
    case TRANSACTIONS_CODE_PASTE_ALL_ROUNDS:
        return draft_list_command(*this, code, value);
    case TRANSACTIONS_CODE_LEAGUE_SCOUT_YES:
    case TRANSACTIONS_CODE_QUICK_SCOUT_YES:
    case TRANSACTIONS_CODE_POOL_SCOUT_YES:
        return send_scout(*this, code);
    case TRANSACTIONS_CODE_REMOVE_PLAYER:
    case TRANSACTIONS_CODE_MAKE_THIS_WORK:
    case TRANSACTIONS_CODE_NEVER_MIND:
    case TRANSACTIONS_CODE_ADD_PLAYER:
    case TRANSACTIONS_CODE_CLEAR_OFFER:
    case TRANSACTIONS_CODE_SUBMIT_OFFER:
    case TRANSACTIONS_CODE_FORCE_TRADE:
    case TRANSACTIONS_CODE_COMPLETE_TRADE:
    case TRANSACTIONS_CODE_SHOP_TRADE:
    case TRANSACTIONS_CODE_TEAM_REPORT:
    case TRANSACTIONS_CODE_DELETE_TRADE:
        return trade_command(*this, code, value);
    case TRANSACTIONS_CODE_SCOUTING_SOURCE:
        // The agency, or a coach who exists: the menu offers no other.
        if (value == -1 || (value > 0 && current_database->get_coach(value)))
            shown_scout = value;
        // Refreshes even when the value was refused, which redraws the menu with the scout still
        // in force.
        request_refresh();
        return WM_RESULT_NONE;
    case TRANSACTIONS_CODE_PARTNER_LEAGUE:
    case TRANSACTIONS_CODE_PARTNER_TEAM:
    case TRANSACTIONS_CODE_CASH_SIDE_0:
    case TRANSACTIONS_CODE_CASH_SIDE_1:
        return handle_trade_edit(code, value);
    case TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER:
    case TRANSACTIONS_CODE_REVOKE_PLAYER_OFFER_YES:
    case TRANSACTIONS_CODE_REVOKE_STAFF_OFFER:
    case TRANSACTIONS_CODE_REVOKE_STAFF_OFFER_YES:
        return revoke_command(*this, code, value);
    case TRANSACTIONS_CODE_CREATE_FICTIONAL_PLAYER:
    case TRANSACTIONS_CODE_CREATE_FICTIONAL_COACH:
    case TRANSACTIONS_CODE_EXPORT_DRAFT:
    case TRANSACTIONS_CODE_DELETE_FREE_AGENTS:
    case TRANSACTIONS_CODE_DELETE_FREE_AGENTS_YES:
    case TRANSACTIONS_CODE_DELETE_PERSONNEL:
    case TRANSACTIONS_CODE_DELETE_PERSONNEL_YES:
        return commissioner_command(*this, code, value);
    default:
        // The draft pick codes span two ranges, one for each side of the trade, and so cannot be
        // listed as cases. Codes lying between the ranges are left to the base page.
        if ((code >= TRANSACTIONS_CODE_PICK_SIDE_0_FIRST && code <= TRANSACTIONS_CODE_PICK_SIDE_0_LAST) ||
            (code >= TRANSACTIONS_CODE_PICK_SIDE_1_FIRST && code <= TRANSACTIONS_CODE_PICK_SIDE_1_LAST))
            return handle_trade_edit(code, value);
        return PAGE_BASE::handle_page(nullptr, code, value);
    }
}

// The import button and the two dialogs call this directly, with the page passed back as user
// data. The cast is valid only if that data really is a LEAGUE_TRANSACTIONS_PAGE, so whoever sets
// user_data for this callback must pass one.
int32_t LEAGUE_TRANSACTIONS_PAGE::handle_callback(WM_SCREEN_OBJECT* sender, void* page, int32_t code)
{
    if (!sender) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::handle_callback - invalid object");
        return WM_RESULT_NONE;
    }
    if (!page) {
        error_msgbox("LEAGUE_TRANSACTIONS_PAGE::handle_callback - invalid bookmarks dialog");
        return WM_RESULT_NONE;
    }
    // The sender is merely tested for null; the steps work from the page and the code.
    return historical_import_step(*static_cast<LEAGUE_TRANSACTIONS_PAGE*>(page), code);
}

int32_t LEAGUE_TRANSACTIONS_PAGE::monitor()
{
    // The grids' scroll positions go into the link, so the page comes back
    // where the user left it.
    if (offers_grid)
        offers_grid_position = offers_grid->scroll_position();
    // Either grid may be null, since not every tab makes one and each build starts by clearing
    // both; the last saved position is then kept.
    if (current_grid)
        saved_grid_position = current_grid->scroll_position();
    return monitor_with_help(tab_item_id);
}
