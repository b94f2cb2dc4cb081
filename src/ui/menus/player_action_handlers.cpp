// What the player menu's entries do: the pages they open, the actions for
// one player or for each player of a selection, and the hand-over of the
// roster transactions to the roster moves.

#include <new>

#include "model/contracts/minor_league_offer.h"
#include "model/contracts/trade.h"
#include "model/creation/random_coaches.h"
#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/mail/award_news.h"
#include "model/player/player.h"
#include "model/player/player_actions.h"
#include "model/staff/coach.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/transactions/release_and_waivers.h"
#include "model/world/world.h"
#include "platform/message_boxes.h"
#include "platform/progress_dialog.h"
#include "ui/framework/page_factory.h"
#include "ui/menus/person_actions.h"
#include "ui/ui_codes.h"
#include "ui/wm/screen_areas.h"

namespace {

constexpr const char* CONTRACT_PAGE_FAILED = "PLAYER_ACTION_BASE::handle - unable to create page";
constexpr const char* TRANSACTIONS_PAGE_FAILED =
    "LEAGUE_TRANSACTIONS_PAGE::handle_page - unable to create LEAGUE_TRANSACTIONS page";

// Opens the page; one that cannot even be allocated ends the program.
int32_t open_page(int32_t page_id, std::initializer_list<int32_t> arguments, const char* fatal_text)
{
    // Only a page that could not be allocated is fatal; any other outcome still reports the
    // switch. The argument array lives just until the caller's statement ends.
    if (create_page_from_arguments(page_id, arguments.begin(), int32_t(arguments.size())) == PAGE_NOT_ALLOCATED)
        fatal_error_exit(fatal_text);
    return WM_RESULT_SWITCH;
}

const PLAYER* selected_player(int32_t index)
{
    return current_database ? static_cast<const PLAYER*>(current_database->shortlist.get(index)) : nullptr;
}

TEAM* team_by_id(int32_t id)
{
    // Id 0 means no club and is not looked up.
    return id != 0 && current_database ? current_database->get_team(id) : nullptr;
}

int32_t current_year()
{
    return current_database && current_database->world ? current_database->world->current_date.year : 0;
}

// A side of the trade holds the player's organisation; the other side
// otherwise.
int trade_side_of(const TRADE& trade, const PLAYER& player)
{
    // Compares the organisation, not the club, so a farm player counts for his parent club. With
    // sides 5 and 9 a player of organisation 9 is on side 1; so is one whose organisation is
    // neither.
    return trade.team_id[0] == player.organization_id ? 0 : 1;
}

int32_t trade_for_player(PLAYER_ACTION_BASE* base)
{
    // The two clubs may already have a trade, so clear() empties it before the player goes in.
    TRADE* trade = DATABASE::get_or_create_trade(action_manager_team_id(), base->player->organization_id);
    if (!trade)
        return 0;
    trade->clear();
    trade->add_player(trade_side_of(*trade, *base->player), base->player_id);
    transactions_page_view = 8;
    return open_page(LEAGUE_TRANSACTIONS_PAGE_ID, {8, trade->trade_id, 0}, TRANSACTIONS_PAGE_FAILED);
}

int32_t trade_away_player(PLAYER_ACTION_BASE* base)
{
    if (!current_database || !base->team)
        return 0;
    // The menu entry names no club, so the other side is picked here; without a partner nothing
    // opens.
    const TEAM* partner = first_trade_partner(*current_database, *base->team);
    if (!partner)
        return 0;
    TRADE* trade = DATABASE::get_or_create_trade(action_manager_team_id(), partner->team_id);
    if (!trade)
        return 0;
    trade->clear();
    trade->add_player(trade_side_of(*trade, *base->player), base->player_id);
    transactions_page_view = 8;
    return open_page(LEAGUE_TRANSACTIONS_PAGE_ID, {8, trade->trade_id, 0}, TRANSACTIONS_PAGE_FAILED);
}

int32_t create_note(PLAYER_ACTION_BASE* base)
{
    HUMAN_MANAGER* manager = action_manager();
    if (!manager)
        return 0;
    const CALENDAR_DATE* today = current_database->world ? &current_database->world->current_date : nullptr;
    // The new note is the last one, so count - 1 in the page arguments is its index. A note that
    // was not added opens no page.
    if (!add_player_note(*manager, base->player_id, today, DATABASE::get_player_name(base->player_id, true)))
        return 0;
    return open_page(MANAGER_NEWS_PAGE_ID, {2, manager->notes.count - 1, 0}, CONTRACT_PAGE_FAILED);
}

int32_t compare_players(PLAYER_ACTION_BASE* base)
{
    // With exactly two players selected and this one among them, the two are compared in the order
    // of selection. Otherwise he is put up alone, with 0 in the second place.
    if (selected_player_count() == 2 && player_in_selected_group(base->player)) {
        const PLAYER* first = selected_player(0);
        const PLAYER* second = selected_player(1);
        return open_page(MANAGER_PLAYER_SEARCH_PAGE_ID, {3, first ? first->id : 0, second ? second->id : 0},
                         CONTRACT_PAGE_FAILED);
    }
    return open_page(MANAGER_PLAYER_SEARCH_PAGE_ID, {3, base->player_id, 0}, CONTRACT_PAGE_FAILED);
}

int32_t shop_player(PLAYER_ACTION_BASE* base)
{
    const int32_t shopped =
        player_action_page_hooks.shopped_player_id ? player_action_page_hooks.shopped_player_id() : 0;
    // The morale event and the allowance apply only when the shopped player changes: opening the
    // page again for the same man costs nothing more. Without a hook the id is 0, so both apply.
    if (shopped != base->player_id) {
        base->player->add_morale_event(28);
        if (HUMAN_MANAGER* manager = action_manager())
            use_shop_allowance(*manager);
    }
    transactions_page_view = 8;
    return open_page(LEAGUE_TRANSACTIONS_PAGE_ID, {9, 0, base->player_id}, TRANSACTIONS_PAGE_FAILED);
}

// The done of an action: the area's page is rebuilt.
bool done()
{
    // Returning true lets a handler end with "return done()".
    refresh_action_area();
    return true;
}

bool offer_minor_contract(PLAYER_ACTION_BASE* base, int32_t kind)
{
    return offer_minor_league_terms(*base->player, kind, action_manager_team_id());
}

bool put_in_rotation(PLAYER_ACTION_BASE* base, int32_t slot)
{
    if (!base->team || !base->player || !set_rotation_slot(*base->team, *base->player, slot))
        return false;
    return done();
}

void save_players_with_progress()
{
    open_progress_bar_dialog("Please wait...", "Saving Players", 2, false);
    // Without a database nothing is saved and no error is shown. The dialog is closed on every
    // path, a failed save included.
    if (current_database && !save_players(current_database))
        error_msgbox("The players could not be saved.");
    close_progress_bar_dialog();
}

bool retire_player(PLAYER_ACTION_BASE* base, bool several)
{
    // The database is not tested here, because perform_player_action has done so before it comes
    // to this call.
    if (!retire_player_by_hand(*current_database, *base->player, current_year()))
        return false;
    // For a group the box would open once per player, so it is kept for single actions.
    if (!several)
        show_action_box("The player is now retired. You can find him in the list of retired players, under the "
                        "league history section.",
                        "Information", 30000042);
    return done();
}

bool unretire_player(PLAYER_ACTION_BASE* base, bool several)
{
    const CALENDAR_DATE* today = current_database->world ? &current_database->world->current_date : nullptr;
    // Calls the model's three-argument function, not itself. The local function of the same name
    // hides it from ordinary lookup, so it is found through the types of the database and player
    // passed in.
    if (!unretire_player(*current_database, *base->player, today))
        return false;
    if (!several)
        show_action_box("The player is now unretired. You can find him in the free agents list.", "Information",
                        30000041);
    refresh_action_area();
    return true;
}

bool turn_into_coach(PLAYER_ACTION_BASE* base)
{
    PLAYER* player = base->player;
    COACH* coach = create_random_coach(current_database, 2, current_league_id, false, false, player);
    if (!coach)
        return false;
    current_database->set_coach(coach);
    player->add_history_line("Started a coaching career.", 0);
    // There is no flag for a group here, so the size of the selection decides whether the box is
    // shown.
    if (selected_player_count() <= 1)
        show_action_box("The player is now available as a bench coach in the available personnel screen.",
                        "Information", 0);
    mark_all_pages_for_update();
    return true;
}

bool put_on_trading_block(PLAYER_ACTION_BASE* base, uint8_t status)
{
    if (!set_trade_status(*base->player, base->team, status))
        return false;
    return done();
}

}  // namespace

// Codes that open a page are handled here and return the switch; the rest go to run_player_action,
// which also covers a selection. The user data must really be a PLAYER_ACTION_BASE, as the cast
// cannot check it.
int32_t PLAYER_ACTION_BASE::handle_callback(WM_SCREEN_OBJECT*, void* user_data, int32_t code)
{
    auto* base = static_cast<PLAYER_ACTION_BASE*>(user_data);
    if (!base) {
        error_msgbox("PLAYER_ACTION_BASE::handle_callback - invalid player action base");
        return 0;
    }
    switch (code) {
    case 1:
        return open_page(PLAYER_PAGE_ID, {base->player_id, 1},
                         "PLAYER_ACTION_BASE::handle_callback - unable to create player page");
    case 13:
        return open_page(TEAM_PAGE_ID, {base->team_id, 23, base->player_id},
                         "PLAYER_ACTION_BASE::handle_callback - unable to create team page");
    case 6:
        return open_page(PLAYER_CONTRACT_PAGE_ID, {base->player_id, 0, 1}, CONTRACT_PAGE_FAILED);
    case 10:
        return open_page(PLAYER_CONTRACT_PAGE_ID, {base->player_id, 1, 1}, CONTRACT_PAGE_FAILED);
    case 5:
        return base->player ? create_note(base) : 0;
    case 4:
        return compare_players(base);
    case 129:
        // The trade and shop helpers read the player without a test of their own, so a missing one
        // has to end here with 0.
        return base->player ? trade_for_player(base) : 0;
    case 130:
        return base->player ? trade_away_player(base) : 0;
    case 131:
        return base->player ? shop_player(base) : 0;
    default:
        // The action's result is not passed on: the menu gets 0, not the page switch.
        run_player_action(base, code, 0);
        return 0;
    }
}

// Runs the action for the player of the base or, when he belongs to the selection, for each
// selected player. False means a null base, a failed allocation or, for one player, a failed
// action; a group returns true even when some members failed.
bool run_player_action(PLAYER_ACTION_BASE* base, int32_t action, int32_t extra)
{
    if (!base)
        return false;
    if (!player_in_selected_group(base->player))
        return perform_player_action(action, base, false, extra);
    // The selection is copied first: an action may change the lists the
    // selection's players are on, never the selection itself.
    const int32_t count = current_database->shortlist.count;
    PLAYER** members = new (std::nothrow) PLAYER*[size_t(count)];
    if (!members)
        return false;
    for (int32_t i = 0; i < count; ++i)
        members[i] = static_cast<PLAYER*>(current_database->shortlist.data[i]);
    KELM_STRING failures;
    const int32_t context = base->context_page_id;
    for (int32_t i = 0; i < count; ++i) {
        PLAYER* member = members[i];
        if (!member)
            continue;
        // The base is aimed at each member in turn, with his own club, so after the loop it
        // describes the last one and not the player it came with. The page id is the same for all.
        base->init(member->id, member->team_id, context);
        // The true marks a group: it mutes the boxes of handlers that look at it and adds the
        // check that the action is offered.
        if (!perform_player_action(action, base, true, 0)) {
            // The comma goes before each name but the first, so two failures give "A, B".
            if (!failures.is_empty())
                failures.append(", ");
            failures.append(member->get_full_name(false).c_str());
        }
    }
    delete[] members;
    if (!failures.is_empty() && wm_current_area == WM_AREA_CONTENT) {
        KELM_STRING text("There was a problem handling the action for the following player(s): ");
        text.append(failures.c_str());
        show_action_box(text.c_str(), "Information", 0);
    }
    return true;
}

// Performs one action number for the player of the base. Single numbers are handled in the switch;
// blocks of numbers that encode a slot, spot or place are decoded after it. In a group, false puts
// the player's name on the list of failures.
bool perform_player_action(int32_t action, PLAYER_ACTION_BASE* base, bool several, int32_t extra)
{
    if (!base || !base->player || !current_database)
        return false;
    PLAYER* player = base->player;
    // The mark comes before the action, so the player counts as changed even when the action is
    // then refused.
    mark_changed(*player);
    // A group's members can differ in what is open to them, so each is tested again; one for whom
    // the action is not offered fails and is named.
    if (several && !player_action_is_offered(action, base))
        return false;
    HUMAN_MANAGER* manager = action_manager();
    // The manager's club and the club in the player's context can differ: signings, claims and
    // draft lists go to the first, rotation, line-ups and depth charts to the second.
    TEAM* own = action_manager_team();
    TEAM* team = base->team;
    switch (action) {
    case 2:
        if (manager)
            manager->add_scouted_player(player->id);
        return done();
    case 3:
        if (manager)
            manager->remove_scouted_player(player->id);
        return done();
    case 7:
        return offer_minor_contract(base, 0);
    case 8:
        return offer_minor_contract(base, 1);
    case 9:
        if (own && own->sign_player(player)) {
            if (!several)
                show_action_box("You have signed the player!", "Information", 0);
            mark_all_pages_for_update();
            return true;
        }
        if (!several)
            show_action_box("Your roster is full!", "Attention!", 30000045);
        // A signing that did not happen is a failure, so a group names him.
        return false;
    case 11:
        // Drafting waits for the running draft's pick order.
        return false;
    case 12: {
        TRADE* trade = player_action_page_hooks.shown_trade ? player_action_page_hooks.shown_trade() : nullptr;
        if (!trade)
            return false;
        // A refusal is told in the box and still counts as handled, so a group does not list the
        // player again at the end.
        if (!trade->add_player(trade_side_of(*trade, *player), player->id))
            show_action_box("The player could not be added to the trade! Maybe he is already included in this "
                            "trade or one that has been submitted. Also, the maximum number of players in a "
                            "trade is 5 per team.",
                            "Error!", 30000043);
        return done();
    }
    case 14:
        player->induct_into_hall_of_fame(current_year());
        player->calc_career_pitching_stats(current_league_id, 0, 1, 0);
        player->calc_career_batting_stats(current_league_id, 0, 0, 1, 0);
        send_hall_of_fame_message(player, current_database->get_league(current_league_id));
        // The save follows the induction and the career totals, so that it comes after all changes
        // to the player.
        save_players_with_progress();
        return done();
    case 15:
        remove_from_hall_of_fame(*player);
        save_players_with_progress();
        return done();
    case 36:
        if (team)
            team->remove_from_pitching_roles(player->id);
        return done();
    case 113:
        if (team) {
            // The chart is that of the team page's current view: view 18 gives chart 0. Actions 77
            // to 112 choose it the same way, so both depend on the view still being the one the
            // action is meant for.
            for (int32_t position = 2; position <= 12; ++position)
                team->remove_from_depth_chart(position, player->id, team_page_view - 18, true);
        }
        return done();
    case 120: {
        // The task goes to the head scout of the manager's club. Without one nothing is added, and
        // the action still counts as done.
        COACH* scout = own ? current_database->get_coach(own->head_scout) : nullptr;
        if (scout) {
            scout->add_scout_player_task(player->id);
            show_action_box("The player has been added to your scout's task list. You can edit the list in the "
                            "scouts profile screen under the 'Scout Task List'-tab.",
                            "Information", 0);
        }
        return true;
    }
    case 126:
        // Both outcomes show a box, for a group too, and return true, so a rejected claim is not
        // listed among the failures. A manager without a club takes the rejected path.
        if (own && own->claim_player_off_waivers(player))
            show_action_box("Your claim has been accepted! However, the player will remain on waivers until the end "
                            "of his waiver period, during which time the waiving team might pull him back, or "
                            "another team might claim him. If your claim is approved by the Commissioner's Office "
                            "after that time, you will receive a notification to that effect.",
                            "Information", 30000072);
        else
            show_action_box("Your claim was rejected! This is because you either cannot afford the player "
                            "contract, a team with a higher priority claimed the player, or the original team "
                            "pulled the player back from waivers.",
                            "Attention!", 30000044);
        return true;
    case 127:
        // Tested first, so that a player already listed is not added twice.
        if (own && !own->is_not_interested(player->id))
            own->add_not_interested(player->id);
        return true;
    case 128:
        if (own)
            own->remove_from_not_interested(player->id);
        return true;
    case 132:
    case 133:
    case 134:
        // 132, 133 and 134 become status 0, 1 and 2.
        return put_on_trading_block(base, uint8_t(action - 132));
    case 178:
        if (own)
            TEAM::remove_player_from_draft_lists(&own->draft_list, player->id);
        return done();
    case 179:
        if (own) {
            const int32_t count =
                player_action_page_hooks.draft_list_count ? player_action_page_hooks.draft_list_count() : 10;
            TEAM::set_draft_list_entry(&own->draft_list, player->id, 0, 0, count);
        }
        return done();
    case 180:
        if (!DATABASE::clone_player(player))
            return false;
        if (!several)
            show_action_box("The player has been cloned. You can find the clone in the free agent list.",
                            "Information", 30000041);
        return done();
    case 181:
        return retire_player(base, several);
    case 182:
        return unretire_player(base, several);
    case 183:
        return turn_into_coach(base);
    case 184:
        // The player leaves his club before he is deleted, while his record can still be used;
        // with team 0 he goes straight to the deletion.
        if (TEAM* former = team_by_id(player->team_id))
            become_free_agent(former, player, false);
        DATABASE::delete_player(player);
        mark_all_pages_for_update();
        return true;
    default:
        break;
    }
    // 16 to 21 stand for slots 0 to 5, so 18 is slot 2.
    if (action >= 16 && action <= 21)
        return put_in_rotation(base, action - 16);
    // Blocks of ten, one per kind of batting order: nine spots, then a number ending in 6 that
    // removes the player and is handled below. 37 is kind 0, spot 0; 45 is kind 0, spot 8; 58
    // gives 21, so kind 2, spot 1.
    if (action >= 37 && action <= 75 && action % 10 != 6) {
        const int32_t kind = (action - 37) / 10;
        if (team)
            team->set_batting_order_spot(player->id, kind, (action - 37) % 10);
        return done();
    }
    // The last number of each block: 46 clears the player from order 0 and 76 from order 3.
    if (action == 46 || action == 56 || action == 66 || action == 76) {
        if (team)
            team->remove_from_batting_order((action - 46) / 10, player->id);
        return done();
    }
    if (action >= 77 && action <= 112) {
        // Four places for each of nine positions, counted from position 2. Action 90 gives k = 13,
        // so position 5, place 1; the last, 112, gives position 10, place 3.
        const int32_t k = action - 77;
        if (team)
            team->set_depth_chart_place(team_page_view - 18, 2 + k / 4, player->id, k % 4);
        return done();
    }
    if (action >= 135 && action <= 177) {
        if (!perform_roster_move(base, action, extra, several))
            return false;
        // The lists are tidied only after a move that succeeded. The club was read before the
        // move, so it is the one the player's context had when the action began.
        if (team)
            team->tidy_roster_lists();
        return done();
    }
    // Numbers without a handler, 114 for one, do nothing beyond the mark at the top and count as
    // done.
    return true;
}
