// Drops on the content pages other than the team page: the ballpark's
// markers, the ballots and all-star rosters, the draft boards, the Rule 5
// pick and the transactions page's trade, draft lists and shopping.

#include <algorithm>
#include <cmath>

#include "model/contracts/trade.h"
#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/staff/manager_actions.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/park.h"
#include "platform/number_texts.h"
#include "platform/sys/input.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/menus/person_actions.h"
#include "ui/wm/button.h"

namespace {

// Turns a finished drag on one of these pages into a change of the model or of the page's
// selection. The entry points take the page, the object under the mouse and the dragged number,
// cast the page to the drop interface they need and give up silently when it is another kind. The
// page itself translates the target into a cell with a kind, row and part, and the helpers decide
// from that cell. Where a source is passed, 0 means the player came from outside the slots or
// list, and a higher number is his 1-based place there. Accepted drops end with
// refresh_after_drop, so the page shows the new state.
constexpr const char* ERROR_TITLE = "Error!";
// Upper bound for the slot count a page reports, see drop_on_ballots.
constexpr int32_t BALLOT_SLOTS = 200;
// Positions count from 1 and rows from 0, so row 998 is the last that can be used.
constexpr int32_t LAST_DRAFT_LIST_POSITION = 999;
// The ball locations' markers: 100 + the location.
constexpr int32_t FIRST_BALL_MARKER = 100;

// Null for zero and negative ids or without a database, so callers need just one null test before
// they act.
PLAYER* player_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

TEAM* team_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_team(id) : nullptr;
}

// A true result means the cell is filled and of the wanted kind. After false its contents must not
// be used: they may be unset or describe a cell of another kind. A null target, a drop on nothing,
// is false as well.
bool cell_of(DROP_PAGE* page, const WM_SCREEN_OBJECT* object, int32_t kind, DROP_CELL* cell)
{
    return object && page->drop_cell(object, cell) && cell->kind == kind;
}

int16_t moved(int16_t value, int32_t by, bool not_below_zero)
{
    // The sum is made in 32 bits and then limited, so a coordinate stops at its end instead of
    // wrapping: 32760 + 50 gives 32767.
    int32_t result = std::clamp<int32_t>(value + by, INT16_MIN, INT16_MAX);
    // With the floor asked for, 10 moved by -30 gives 0, not -20.
    if (not_below_zero && result < 0)
        result = 0;
    return int16_t(result);
}

void move_point(int16_t* x, int16_t* y, int32_t dx, int32_t dy, bool not_below_zero)
{
    *x = moved(*x, dx, not_below_zero);
    *y = moved(*y, dy, not_below_zero);
}

// ---- Ballots ----------------------------------------------------------------------------------

bool holds(const int32_t* list, int32_t id)
{
    return std::find(list, list + TEAM_ROSTER_SLOTS, id) != list + TEAM_ROSTER_SLOTS;
}

int32_t* first_free(int32_t* list)
{
    // A slot holding 0 is free. Null means the list is full.
    int32_t* slot = std::find(list, list + TEAM_ROSTER_SLOTS, 0);
    return slot != list + TEAM_ROSTER_SLOTS ? slot : nullptr;
}

// Onto the all-star team's organisation and active lists; nothing when a
// list he is not on yet is full.
void add_to_allstar_team(TEAM* team, int32_t player_id)
{
    int32_t* all = team->rosters.edit(ROSTER_ALL);
    int32_t* active = team->rosters.edit(ROSTER_ACTIVE);
    // Null here has two meanings, already listed or no room. The test below asks holds again to
    // tell them apart.
    int32_t* all_slot = holds(all, player_id) ? nullptr : first_free(all);
    int32_t* active_slot = first_free(active);
    // Both lists are checked before either is written, so a full active list can't leave him on
    // the organisation list alone.
    if ((!all_slot && !holds(all, player_id)) || !active_slot)
        return;
    if (all_slot)
        *all_slot = player_id;
    *active_slot = player_id;
}

void drop_on_allstar_rosters(VOTE_DROP_PAGE* page, WM_SCREEN_OBJECT* target, int32_t player_id, int32_t source)
{
    DROP_CELL cell;
    const LEAGUE* league = page->drop_league();
    // A player dragged out of a ballot slot has a source above 0 and is not taken here.
    if (source != 0 || !league || !cell_of(page, target, DROP_CELL_ALLSTAR_TEAM, &cell))
        return;
    TEAM* teams[2] = {team_of(league->allstar_team_id0), team_of(league->allstar_team_id1)};
    // Both teams are searched, whichever was the target: a player active for one can neither join
    // the other nor be entered twice. add_to_allstar_team relies on this, as it doesn't look for
    // him on the active list.
    for (const TEAM* team : teams) {
        if (team && team->is_on_active_roster(player_id))
            return;
    }
    // The row picks the team. Another row adds nobody, but the page is still refreshed.
    if (cell.row == 0 || cell.row == 1) {
        if (TEAM* team = teams[cell.row])
            add_to_allstar_team(team, player_id);
    }
    page->refresh_after_drop();
}

void drop_on_ballots(VOTE_DROP_PAGE* page, WM_SCREEN_OBJECT* target, int32_t player_id, int32_t source)
{
    int32_t count = 0;
    int32_t* slots = page->ballot_slots(&count);
    if (!slots)
        return;
    // A reported count of 100000 is cut to 200, so row 250 is refused instead of writing past the
    // slots.
    count = std::min(count, BALLOT_SLOTS);
    DROP_CELL cell;
    const bool on_slot = cell_of(page, target, DROP_CELL_BALLOT_SLOT, &cell) && cell.row >= 0 && cell.row < count;
    if (source == 0) {
        if (!on_slot)
            return;
        slots[cell.row] = player_id;
        page->refresh_after_drop();
        return;
    }
    // Sources are 1-based, slots 0-based: source 1 is slot 0.
    const int32_t from = source - 1;
    if (from < 0 || from >= count)
        return;
    if (on_slot && page->ballot_box_of(from) != page->ballot_box_of(cell.row)) {
        // Another award's slot: he is picked there too and keeps his place.
        slots[cell.row] = player_id;
    } else if (on_slot) {
        // Within one box the two slots are exchanged: with a in slot 0 and b in slot 3, dragging a
        // onto slot 3 leaves b in slot 0. An empty target holds 0, which makes the exchange a
        // plain move.
        const int32_t former = slots[cell.row];
        slots[cell.row] = player_id;
        slots[from] = former;
    } else if (!target || !page->drop_cell(target, &cell)) {
        // Dropped on no cell at all, he leaves all slots that name him, in the other awards' boxes
        // too, not just the one he was dragged from.
        for (int32_t i = 0; i < count; ++i) {
            if (slots[i] == player_id)
                slots[i] = 0;
        }
    } else {
        // A cell of another kind, or a slot outside the ballot, is not a removal: nothing changes.
        return;
    }
    page->refresh_after_drop();
}

// ---- The transactions page -----------------------------------------------------------------

void drop_on_trade(TRANSACTIONS_DROP_PAGE* page, WM_SCREEN_OBJECT* target, int32_t player_id)
{
    TRADE* trade = page->drop_trade();
    if (!trade) {
        show_action_box("Please select a second team first.", ERROR_TITLE, 0);
        return;
    }
    DROP_CELL cell;
    if (!cell_of(page, target, DROP_CELL_TRADE_SIDE, &cell))
        return;
    // A player the trade already lists is not listed twice.
    if ((cell.row == 0 || cell.row == 1) && !trade->has_player(player_id) && trade->add_player(cell.row, player_id))
        page->refresh_after_drop();
    else
        show_action_box("The player could not be added to the trade! Maybe he is already included in this trade or "
                        "one that has been submitted. Also, the maximum number of players in a trade is 5 per team.",
                        ERROR_TITLE, 0);
    // Reached whether or not he was added, but not when the trade is absent or the drop missed
    // both sides' cells.
    page->clear_pending_change();
}

// 0 stands for an empty position. It can't be mistaken for a player, as player_of accepts positive
// ids only.
int32_t player_at(const PTRARRAY* board, int32_t list, int32_t position)
{
    const DRAFT_LIST* entry = TEAM::find_draft_list_entry(board, list, position);
    return entry ? entry->player_id : 0;
}

void drop_on_draft_lists(TRANSACTIONS_DROP_PAGE* page, WM_SCREEN_OBJECT* target, int32_t player_id,
                         int32_t source)
{
    TEAM* team = action_manager_team();
    if (!team)
        return;
    PTRARRAY* board = &team->draft_list;
    const int32_t list = page->shown_draft_list();
    DROP_CELL cell;
    // Kept apart from on_row because missing all cells removes the player further down, while
    // hitting a cell of another kind does nothing.
    const bool hit = target && page->drop_cell(target, &cell);
    const bool on_row = hit && cell.kind == DROP_CELL_DRAFT_LIST_ROW;
    const int32_t position = on_row ? cell.row + 1 : 0;
    // A row that would give no position of the list is none of its rows.
    if (on_row && (position < 1 || position > LAST_DRAFT_LIST_POSITION))
        return;
    if (source == 0) {
        if (!on_row)
            return;
        // The position is emptied before it is filled, so the new player takes the place of
        // whoever held it.
        TEAM::clear_draft_list_slot(board, list, position);
        TEAM::set_draft_list_entry(board, player_id, list, position, 0);
        page->refresh_after_drop();
        return;
    }
    // The dragged row must still hold him: a stale row takes nobody else's
    // entry away.
    if (source < 1 || source > LAST_DRAFT_LIST_POSITION || player_at(board, list, source) != player_id)
        return;
    // Part 1 of an occupied row swaps the two players. On an empty row there is nobody to swap
    // with, so the drop falls through to the move below.
    if (on_row && cell.part == 1 && player_at(board, list, position) != 0) {
        TEAM::swap_draft_list_players(board, player_id, player_at(board, list, position), list);
    } else if (on_row) {
        // A move gives up the old position first: from position 1 onto row 2, he ends at position
        // 3 and position 1 is empty.
        TEAM::clear_draft_list_slot(board, list, source);
        TEAM::set_draft_list_entry(board, player_id, list, position, 0);
    } else if (!hit) {
        TEAM::clear_draft_list_slot(board, list, source);
    } else {
        return;
    }
    page->refresh_after_drop();
}

void drop_on_shop(TRANSACTIONS_DROP_PAGE* page, WM_SCREEN_OBJECT* target, PLAYER* player)
{
    HUMAN_MANAGER* manager = action_manager();
    DROP_CELL cell;
    if (!manager || !cell_of(page, target, DROP_CELL_SHOP, &cell))
        return;
    // Tested before the repeat check below, so with no allowance left even the player already
    // shopped brings up the box.
    if (manager->shop_allowance == 0) {
        show_action_box("You may only shop around three players per day.", ERROR_TITLE, 0);
        return;
    }
    // Dropping the same player again returns before the morale event and costs no allowance.
    if (page->shopped_player() == player->id)
        return;
    page->set_shopped_player(player->id);
    // Being shopped around lowers his morale about team transactions.
    player->add_morale_event(28);
    use_shop_allowance(*manager);
    page->refresh_after_drop();
}

}  // namespace

// Moves the one point the marker names and returns true, or returns false and changes nothing when
// the number names none, such as 0, 15 or 99.
bool move_park_marker(PARK_COORDINATES* points, int32_t marker, double dx, double dy)
{
    if (!points)
        return false;
    const int32_t x = round_to_int(dx);
    const int32_t y = round_to_int(dy);
    // These markers index the arrays directly, from 1, while the bases below subtract 12: marker
    // 13 is bases_x[1].
    if (marker >= 1 && marker <= 9) {
        move_point(&points->positions_x[marker], &points->positions_y[marker], x, y, false);
    } else if (marker == 10) {
        move_point(&points->batter_left_x, &points->batter_left_y, x, y, false);
    } else if (marker == 11) {
        move_point(&points->batter_right_x, &points->batter_right_y, x, y, false);
    } else if (marker >= 12 && marker <= 14) {
        move_point(&points->bases_x[marker - 12], &points->bases_y[marker - 12], x, y, false);
    } else if (marker >= FIRST_BALL_MARKER && marker < FIRST_BALL_MARKER + PARK_NAMED_BALL_LOCATIONS) {
        const int32_t i = marker - FIRST_BALL_MARKER;
        // Ball locations are the one group held at 0 or above: marker 102 moves ball_x[2], and
        // from x 10 a drag of -30 ends at 0.
        move_point(&points->ball_x[i], &points->ball_y[i], x, y, true);
    } else {
        return false;
    }
    return true;
}

void drop_on_park_page(WM_PAGE_BASE* page_base, WM_SCREEN_OBJECT* target, int32_t marker)
{
    auto* page = dynamic_cast<PARK_DROP_PAGE*>(page_base);
    DROP_CELL cell;
    if (!page || !cell_of(page, target, DROP_CELL_PARK_PICTURE, &cell))
        return;
    double scale_x = 1.0, scale_y = 1.0;
    page->drop_scale(&scale_x, &scale_y);
    // The whole distance since the drag began is applied at once, converted from screen pixels to
    // the picture's units: 25 pixels at a scale of 0.8 move the point by 20.
    if (move_park_marker(page->shown_park_points(), marker, (mouse_x - drag_state.start_x) * scale_x,
                         (mouse_y - drag_state.start_y) * scale_y))
        page->refresh_after_drop();
}

void drop_on_vote_page(WM_PAGE_BASE* page_base, WM_BUTTON*, WM_SCREEN_OBJECT* target, int32_t value,
                       int32_t source)
{
    // Set before the checks, so a refused drop asks for the rebuild too.
    page_rebuild_flag = 1;
    auto* page = dynamic_cast<VOTE_DROP_PAGE*>(page_base);
    if (!page || !player_of(value))
        return;
    const int32_t view = page->drop_view();
    if (view == 2)
        drop_on_allstar_rosters(page, target, value, source);
    else if (view == 1)
        drop_on_ballots(page, target, value, source);
}

void drop_on_draft_page(WM_PAGE_BASE* page_base, WM_SCREEN_OBJECT* target, int32_t value)
{
    auto* page = dynamic_cast<DRAFT_DROP_PAGE*>(page_base);
    PLAYER* player = player_of(value);
    HUMAN_MANAGER* manager = action_manager();
    if (!page || !player || !manager)
        return;
    DRAFT* draft = page->drop_draft();
    DROP_CELL cell;
    // Protection comes before the draft checks because it also works with no draft at hand.
    if (page->drop_view() == 4 && cell_of(page, target, DROP_CELL_PROTECTED_LIST, &cell)) {
        // Dragging a member of the current selection protects the whole selection. Dragging anyone
        // else protects him alone.
        const bool group = player_in_selected_group(player);
        const int32_t count = group ? current_database->shortlist.count : 1;
        for (int32_t i = 0; i < count; ++i) {
            PLAYER* member = group ? static_cast<PLAYER*>(current_database->shortlist.get(i)) : player;
            TEAM* organisation = member ? team_of(member->organization_id) : nullptr;
            // A player of a club the manager doesn't control is skipped, and the rest of the
            // selection still gets its turn.
            if (!organisation || !manager->can_control_team(organisation->team_id))
                continue;
            // The draft's league supplies the rules when there is a draft, otherwise the
            // organisation's own league does.
            const LEAGUE* league = current_database->get_league(draft ? draft->league_id : organisation->league_id);
            if (league)
                protect_from_expansion_draft(*organisation, *member, *league);
        }
        page->refresh_after_drop();
        return;
    }
    if (!draft || draft->finished)
        return;
    const TEAM* on_the_clock = draft->get_current_team();
    // Commissioner rights allow a pick for any club on the clock.
    if (!on_the_clock || !(manager->can_control_team(on_the_clock->team_id) || manager->has_commissioner_rights()))
        return;
    if (!cell_of(page, target, DROP_CELL_PICK, &cell))
        return;
    // This marks the player as the chosen pick. The draft itself is not advanced here.
    page->set_selected_pick(value);
    page->refresh_after_drop();
}

void drop_on_rule5_page(WM_PAGE_BASE* page_base, WM_SCREEN_OBJECT* target, int32_t value)
{
    auto* page = dynamic_cast<RULE5_DROP_PAGE*>(page_base);
    const PLAYER* player = player_of(value);
    const HUMAN_MANAGER* manager = action_manager();
    if (!page || !player || !manager)
        return;
    const RULE5_DRAFT* draft = page->drop_draft();
    if (!draft || draft->finished)
        return;
    const TEAM* on_the_clock = draft->get_current_team();
    DROP_CELL cell;
    if (!on_the_clock || !manager->can_control_team(on_the_clock->team_id) ||
        !cell_of(page, target, DROP_CELL_PICK, &cell))
        return;
    // Players carry the id of the top club, so a farm team on the clock is compared through its
    // parent. A parent id of 0 means the team is the top club itself.
    const int32_t organisation =
        on_the_clock->parent_team_id != 0 ? on_the_clock->parent_team_id : on_the_clock->team_id;
    if (player->organization_id == organisation) {
        show_action_box("The player is already part of your organization!", ERROR_TITLE, 0);
        return;
    }
    page->set_selected_pick(value);
    page->refresh_after_drop();
}

void drop_on_transactions_page(WM_PAGE_BASE* page_base, WM_BUTTON*, WM_SCREEN_OBJECT* target, int32_t value,
                               int32_t source)
{
    auto* page = dynamic_cast<TRANSACTIONS_DROP_PAGE*>(page_base);
    PLAYER* player = player_of(value);
    if (!page || !player)
        return;
    // The view shown decides what a drop means. Views not listed ignore it.
    switch (page->drop_view()) {
    case 8: drop_on_trade(page, target, value); break;
    case 5: drop_on_draft_lists(page, target, value, source); break;
    case 9: drop_on_shop(page, target, player); break;
    default: break;
    }
}
