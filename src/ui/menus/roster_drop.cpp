// The drag callback's common part and the team page: a drop between two
// roster lists runs the player menu's action for it (with its rules,
// refusals and questions, and for the whole selection), a drop on a lineup,
// depth-chart, seven-day or pitching-staff cell edits that.

#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/world/world.h"
#include "platform/sys/input.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/menus/person_actions.h"
#include "ui/wm/button.h"
#include "ui/wm/screen_areas.h"

namespace {

constexpr int32_t NOT_INTERESTED_LIST = 14;
// List kinds from 15 upward each stand for one affiliate, so a comparison with this value is
// enough to recognise an affiliate list, and the kind itself tells which affiliate it is.
constexpr int32_t FIRST_AFFILIATE_LIST = 15;
// An upper bound on the panels searched for a drop, whatever count the page reports.
constexpr int32_t MAX_LIST_PANELS = 9;
constexpr int32_t FIRST_AFFILIATE_ACTION_OFFSET = 141;  // list 15 + 141 = action 156

constexpr const char* INFORMATION = "Information";
constexpr const char* INTERNATIONAL_COMPLEX_TEXT =
    "Invalid Transaction involving the international complex. Players can only be sent to a minor league team.";

// The cast is unchecked, so the area asked for must hold a WM_PAGE_BASE; a null page stays null,
// which the callback allows for.
WM_PAGE_BASE* framework_page(int32_t area)
{
    return static_cast<WM_PAGE_BASE*>(get_area_page(area));
}

// Gives null for ids of zero or below and while no database is loaded, so callers need a single
// null test.
PLAYER* player_of(int32_t id)
{
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

// Lists from which a drop outside every list (target -1) becomes action 177. Kinds 2, 5, 7, 8, 9
// and 14 are absent because roster_drop_action gives each its own action for that drop.
bool is_release_source(int32_t s)
{
    return s == 1 || s == 3 || s == 4 || s == 6 || s >= FIRST_AFFILIATE_LIST;
}

// Lists for which the target alone decides the action under rule8. Kind 3 is left out: its moves
// to list 1 and to the affiliates are settled earlier, under rule3.
bool is_move_source(int32_t s)
{
    return s == 1 || s == 4 || s == 6 || s == 12 || s >= FIRST_AFFILIATE_LIST;
}

// ---- Roster views ---------------------------------------------------------------------------

void run_roster_drop(TEAM_DROP_PAGE* page, TEAM* team, int32_t value, int32_t action, int32_t target_kind)
{
    if (current_database && current_database->world && current_database->world->rts_running) {
        show_action_box("Transactions are not allowed when the real time simulation is active.", INFORMATION, 0);
        return;
    }
    // A base of its own: the drop is no menu's, and an action that asks a
    // question stores the ids, not the base.
    PLAYER_ACTION_BASE base;
    // The base starts from the dragged player's id and the page's team; without a player behind
    // that id there is nothing to run.
    base.init(value, team->team_id, TEAM_PAGE_ID);
    if (!base.player)
        return;
    // Only an action that reports success refreshes the page and tidies the team's lists; a
    // refused one leaves both as they are.
    if (run_player_action(&base, action, target_kind)) {
        page->refresh_after_drop();
        team->tidy_roster_lists();
    }
}

void drop_on_roster_view(TEAM_DROP_PAGE* page, TEAM* team, WM_SCREEN_OBJECT* target, int32_t value,
                         int32_t source)
{
    // A source of 0 names no roster list, so such a drag has no meaning here. A drop on no screen
    // object at all is ignored too, which differs from a drop on an object outside the lists.
    if (source == 0 || !target)
        return;
    // Stays -1 when the mouse is over none of the list panels. roster_drop_action reads that as
    // taking the player off his list, for example a release. The hit test uses the mouse position,
    // not the target object, so a drop on a button inside a panel counts for that panel.
    int32_t target_kind = -1;
    const int32_t panels = page->list_panel_count();
    for (int32_t i = 0; i < panels && i < MAX_LIST_PANELS; ++i) {
        if (page->list_panel_hit(i, mouse_x, mouse_y)) {
            target_kind = page->list_panel_kind(i);
            break;
        }
    }
    // Dropping a player back on a list of his own kind changes nothing and must not reach the
    // rules, which would look for an action.
    if (target_kind == source)
        return;
    const int32_t action = roster_drop_action(source, target_kind);
    if (action != 0)
        run_roster_drop(page, team, value, action, target_kind);
}

// ---- Lineup, depth chart, seven-day and pitching cells --------------------------------------

// The staff's role groups and their slots: 1 the rotation, 2 the paired
// relief slots, then the bullpen groups. Placing a player first takes him
// out of his roles, so a cell that names no slot must not get that far.
bool staff_slot_exists(int32_t group, int32_t slot)
{
    constexpr int32_t sizes[] = {6, 2, 2, 4, 4, 2, 1};
    // The group is tested before it is used as an index, so sizes[group - 1] stays inside the
    // table. Group 4 has 4 slots: slot 3 passes, slot 4 does not.
    return group >= 1 && group <= 7 && slot >= 0 && slot < sizes[group - 1];
}

void drop_on_pitching_staff(TEAM_DROP_PAGE* page, TEAM* team, WM_BUTTON* dragged, WM_SCREEN_OBJECT* target,
                            int32_t player_id, int32_t source)
{
    DROP_CELL cell;
    const bool hit = target && page->drop_cell(target, &cell) && cell.kind == DROP_CELL_PITCHING;
    // Leaves before any edit, and before the branches below, which would otherwise take the cell
    // as a valid place or clear the player's role.
    if (hit && !staff_slot_exists(cell.row, cell.column))
        return;
    // With source 0 the player comes from no role, so he can only be placed; a drop elsewhere has
    // nothing to clear.
    if (source == 0) {
        if (!hit)
            return;
        team->place_in_staff_group(cell.row, player_id, cell.column);
        page->refresh_after_drop();
        return;
    }
    // For a player dragged out of a role, source is his group, but his slot is known only from the
    // dragged cell. The swap needs both.
    DROP_CELL from;
    if (!dragged || !page->drop_cell(dragged, &from) || from.kind != DROP_CELL_PITCHING)
        return;
    // Anything that is not a pitching cell counts as outside here, so the player loses his role in
    // the source group.
    if (!hit)
        team->clear_staff_group(source, player_id);
    else if (cell.part == 0)
        team->place_in_staff_group(cell.row, player_id, cell.column);
    else
        // The player takes the cell, its former holder the one he left.
        team->swap_staff_slots(cell.row, cell.column, source, from.column, player_id);
    page->refresh_after_drop();
}

// Guards lineup numbers from cells, views and drag sources before they reach the team's calls.
bool valid_lineup(int32_t kind)
{
    return kind >= 0 && kind < TEAM_LINEUP_KINDS;
}

void drop_on_lineups(TEAM_DROP_PAGE* page, TEAM* team, int32_t view, WM_BUTTON* dragged,
                     WM_SCREEN_OBJECT* target, int32_t player_id, int32_t source)
{
    // Views 12 to 16 give kinds 0 to 4. The kind is checked only where a depth-chart edit uses it,
    // since batting-order cells carry their own lineup in the row.
    const int32_t kind = view - 12;
    DROP_CELL cell;
    const bool hit = target && page->drop_cell(target, &cell);
    const bool on_spot = hit && cell.kind == DROP_CELL_LINEUP && valid_lineup(cell.row);
    const bool on_depth = hit && cell.kind == DROP_CELL_DEPTH;
    if (source == 0) {
        if (on_spot)
            team->set_batting_order_spot(player_id, cell.row, cell.column);
        else if (on_depth && valid_lineup(kind))
            team->set_depth_chart_place(kind, cell.row, player_id, cell.column);
        else
            return;
        page->refresh_after_drop();
        return;
    }
    // A drag from a depth-chart cell must be handled before source is read as a lineup number
    // below: here the dragged cell's row, not source, says where the player came from.
    DROP_CELL from;
    if (dragged && page->drop_cell(dragged, &from) && from.kind == DROP_CELL_DEPTH) {
        if (!valid_lineup(kind))
            return;
        // Only a drop on no cell at all removes the player from the chart. A drop on a cell of
        // another kind, such as a batting-order spot, changes nothing.
        if (on_depth)
            team->move_depth_chart_place(kind, cell.row, cell.column, from.row, player_id);
        else if (!hit)
            team->remove_from_depth_chart(from.row, player_id, kind, true);
        else
            return;
        page->refresh_after_drop();
        return;
    }
    // Batting-order sources are stored one higher so that 0 can mean no lineup: source 3 is lineup
    // 2.
    const int32_t from_lineup = source - 1;
    if (!valid_lineup(from_lineup))
        return;
    // Inside one lineup the two spots change places, so nobody drops out of the order. On a spot
    // of another lineup the player is set there, and the lineup he came from is not passed along.
    if (on_spot && cell.row == from_lineup)
        team->swap_batting_order_spots(from_lineup, player_id, cell.column);
    else if (on_spot)
        team->set_batting_order_spot(player_id, cell.row, cell.column);
    else if (on_depth && valid_lineup(kind))
        team->set_depth_chart_place(kind, cell.row, player_id, cell.column);
    else if (!hit)
        team->remove_from_batting_order(from_lineup, player_id);
    else
        return;
    page->refresh_after_drop();
}

void drop_on_depth_chart(TEAM_DROP_PAGE* page, TEAM* team, int32_t kind, WM_BUTTON* dragged,
                         WM_SCREEN_OBJECT* target, int32_t player_id, int32_t source)
{
    if (!valid_lineup(kind))
        return;
    DROP_CELL cell;
    const bool on_depth = target && page->drop_cell(target, &cell) && cell.kind == DROP_CELL_DEPTH;
    if (source == 0) {
        if (!on_depth)
            return;
        team->set_depth_chart_place(kind, cell.row, player_id, cell.column);
        page->refresh_after_drop();
        return;
    }
    DROP_CELL from;
    if (!dragged || !page->drop_cell(dragged, &from) || from.kind != DROP_CELL_DEPTH)
        return;
    // A false on_depth covers both no cell and a cell of another kind, so the cell is asked for
    // again: only a drop on no cell removes the player.
    if (on_depth)
        team->move_depth_chart_place(kind, cell.row, cell.column, from.row, player_id);
    else if (!target || !page->drop_cell(target, &cell))
        team->remove_from_depth_chart(from.row, player_id, kind, true);
    else
        return;
    page->refresh_after_drop();
}

bool valid_day(int32_t day)
{
    return day >= 0 && day < TEAM_SEVEN_DAYS;
}

void drop_on_seven_days(TEAM_DROP_PAGE* page, TEAM* team, WM_SCREEN_OBJECT* target, int32_t player_id,
                        int32_t source)
{
    DROP_CELL cell;
    const bool hit = target && page->drop_cell(target, &cell);
    const bool on_spot = hit && cell.kind == DROP_CELL_SEVEN_DAY && valid_day(cell.row);
    const bool on_extra = hit && cell.kind == DROP_CELL_SEVEN_DAY_EXTRA && valid_day(cell.row);
    if (source == 0) {
        if (on_spot) {
            team->set_seven_day_lineup_spot(cell.row, player_id, cell.column);
        } else if (on_extra) {
            set_seven_day_starter(*team, cell.row, player_id);
        } else {
            return;
        }
        page->refresh_after_drop();
        return;
    }
    // The day is stored one higher, as with lineups: source 1 is day 0.
    const int32_t from_day = source - 1;
    if (!valid_day(from_day))
        return;
    // The starter is moved by day, from the source day to the target's, so the player id is not
    // needed. The cell's part selects between the two forms of the move.
    if (on_extra) {
        move_seven_day_starter(*team, from_day, cell.row, cell.part != 0);
    } else if (on_spot && cell.row == from_day) {
        team->swap_seven_day_lineup_spots(from_day, player_id, cell.column);
    } else if (on_spot) {
        team->set_seven_day_lineup_spot(cell.row, player_id, cell.column);
    } else if (!hit) {
        team->remove_from_seven_day_lineup(from_day, player_id);
    } else {
        return;
    }
    page->refresh_after_drop();
}

}  // namespace

// All page lookups of the callback go through this pointer, so replacing it changes which pages
// receive drops. A null pointer is allowed and gives no page.
WM_PAGE_BASE* (*drop_page_reader)(int32_t area) = &framework_page;
DRAG_STATE drag_state;

// Turns a source list and a target list (-1 for outside every list) into the player action to run.
// A result of 0 means nothing to run, in some cases after a box has told the user why. The order
// of the rules matters, since an early value in a stands until a later rule replaces it. From list
// 1 to list 7, a becomes 134 and no later rule touches it; from list 16 to list 17, rule8 gives 17
// + 141 = 158.
int32_t roster_drop_action(int32_t s, int32_t t)
{
    int32_t a = 0;
    // The rules jump forward: each label is where a rule continues.
    if (s == NOT_INTERESTED_LIST && t != NOT_INTERESTED_LIST) {
        // Holds for the drop outside and for targets that no later rule claims: a drop on list 16
        // still ends as 128, because 14 is no move source.
        a = 128;
        if (t == -1)
            return a;
        goto rule3;
    }
    if (t == 7)
        a = 134;
    else if (t == 8)
        a = 133;
    if (s == 7) {
        // Replaces the 134 or 133 just set from the target, so leaving list 7 has one action
        // wherever the player lands, apart from the refusal for list 12.
        a = 132;
        goto rule7;
    }
    if (s == 8) {
        a = 132;
        if (t == -1)
            return a;
        goto rule7;
    }
rule3:
    if (s == 2 && t == 1)
        return 146;
    if (s == 2 && t == 5)
        return 136;
    if (s == 2 && t == 6)
        return 135;
    // Only targets 1, 5 and 6, taken above, are open to list 2, and none to list 5. For both, the
    // drop outside every list goes on to the rules below.
    if ((s == 5 || s == 2) && t != -1) {
        show_action_box(s == 5 ? "Move Players to the lower section of this page in order to remove him from waivers."
                               : "Move Players to the lower section of this page in order to remove him from the "
                                 "secondary roster.",
                        INFORMATION, 30000071);
        return 0;
    }
    if (s == 9) {
        a = 148;
        goto rule7;
    }
    if ((s == 1 || s == 10) && t == 9) {
        // Jumps past the test for -1. For source 1 rule8 has no case for target 9, so 147
        // survives.
        a = 147;
        goto rule8;
    }
    if (s == 5) {
        a = 137;
        goto rule7;
    }
    if (s == 2) {
        a = 144;
        goto rule7;
    }
    if (t == 5) {
        a = 136;
        goto rule8;
    }
    if (t == 1) {
        if (s == 3)
            return 146;
        goto rule8;
    }
    // Source 3 is no move source, so its affiliate moves are numbered here: list 15 gives 156.
    if (t >= FIRST_AFFILIATE_LIST && s == 3)
        a = t + FIRST_AFFILIATE_ACTION_OFFSET;
rule7:
    if (t == -1) {
        if (is_release_source(s))
            a = 177;
        if (s == 2)
            return 144;
        if (s == 9)
            return 148;
        // Reached with a still 0 by sources that have no action for leaving their list, such as
        // 10.
        if (a == 0)
            show_action_box("Unable to perform invalid transaction.", INFORMATION, 0);
        goto rule9;
    }
rule8:
    if (is_move_source(s)) {
        if (t == 1) {
            a = 146;
            goto rule9;
        }
        if (t == 2) {
            a = 143;
            goto rule9;
        }
        if (t == 3) {
            a = 149;
            goto rule9;
        }
        if (t == 4) {
            a = 145;
            goto rule9;
        }
        if (t == 6) {
            a = 135;
            goto rule9;
        }
        if (t >= FIRST_AFFILIATE_LIST)
            a = t + FIRST_AFFILIATE_ACTION_OFFSET;
    }
    if (t == 12) {
        show_action_box(INTERNATIONAL_COMPLEX_TEXT, INFORMATION, 0);
        return 0;
    }
rule9:
    // Players of list 12 may go only to affiliate lists. This also overrules actions chosen
    // earlier, such as 146 for target 1.
    if (s == 12 && t < FIRST_AFFILIATE_LIST) {
        show_action_box(INTERNATIONAL_COMPLEX_TEXT, INFORMATION, 0);
        return 0;
    }
    return a;
}

void drop_on_team_page(WM_PAGE_BASE* page_base, WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t value,
                       int32_t source)
{
    // Set before any check, so a refused or ignored drop raises the flag as well.
    page_rebuild_flag = 1;
    auto* page = dynamic_cast<TEAM_DROP_PAGE*>(page_base);
    if (!page)
        return;
    TEAM* team = page->drop_team();
    if (!team)
        return;
    const HUMAN_MANAGER* manager = action_manager();
    // The right to the team is tested before the player and the view, so no branch below has to
    // repeat it.
    if (!manager || !manager->can_control_team(team->team_id)) {
        show_action_box("You are not allowed to control this team.", INFORMATION, 0);
        return;
    }
    // A cell holds a player of the database or nothing the drop may use.
    if (!player_of(value))
        return;
    const int32_t view = page->drop_view();
    if ((view >= 5 && view <= 9) || view == 41) {
        drop_on_roster_view(page, team, target, value, source);
    } else if (view == 23) {
        DROP_CELL cell;
        // Only a drag with source 0 may set the strategy player.
        if (source == 0 && target && page->drop_cell(target, &cell) && cell.kind == DROP_CELL_STRATEGY_PLAYER) {
            page->set_strategy_player(value);
            page->refresh_after_drop();
        }
    } else if (view == 11) {
        drop_on_pitching_staff(page, team, dragged, target, value, source);
    } else if (view >= 12 && view <= 16) {
        drop_on_lineups(page, team, view, dragged, target, value, source);
    } else if (view == 17) {
        drop_on_seven_days(page, team, target, value, source);
    } else if ((view >= 18 && view <= 21) || view == 43) {
        // The graphical view shows the chart of the kind chosen on it.
        drop_on_depth_chart(page, team, view == 43 ? page->drop_depth_chart_kind() : view - 18, dragged, target,
                            value, source);
    }
}

// Source tells the drop handlers where the player came from: a list kind on roster views, a role
// group on the pitching view, a lineup or day plus one elsewhere.
void make_roster_drag_source(WM_BUTTON* button, int32_t value, int32_t source)
{
    if (button == nullptr)
        return;
    button->drag_callback = &roster_drop_callback;
    button->drag_value1 = value;
    button->drag_value2 = source;
    button->drag_event_mask = WM_DRAG_BEGAN | WM_DRAG_DROPPED_ELSEWHERE;
}

// Source 0 marks a player who holds no place yet, so handlers only place him. The mask also asks
// for drops on the button itself, which the callback treats like any other drop.
void make_marker_drag_source(WM_BUTTON* button, int32_t value)
{
    make_roster_drag_source(button, value, 0);
    // The call above returns quietly on a null button, so the test is needed again here.
    if (button)
        button->drag_event_mask |= WM_DRAG_DROPPED_ON_ITSELF;
}

int32_t roster_drop_callback(WM_BUTTON* dragged, WM_SCREEN_OBJECT* target, int32_t, int32_t, int32_t event,
                             int32_t value, int32_t source)
{
    // Runs for the start and the end of a drag, and returns 0 in every case; only the two drop
    // events get as far as a page.
    if (mouse_button_count == 0)
        cache_mouse_button_count();
    if (event == DROP_EVENT_STARTED) {
        // The drag starts where the button was pressed: the button tells of
        // it only once the mouse has moved from there.
        const bool pressed = dragged && dragged->press_x != -1;
        // A press_x of -1 means no recorded press, and the mouse position serves instead.
        drag_state.start_x = pressed ? dragged->press_x : mouse_x;
        drag_state.start_y = pressed ? dragged->press_y : mouse_y;
        drag_state.dragging = true;
    } else {
        drag_state.dragging = false;
    }
    // A dragged button is monitored among the popups, where the current area
    // is the top bar's: the drag belongs to the area the button lives in.
    const int32_t area = dragged && dragged->layer >= 0 && dragged->layer < WM_AREA_COUNT ? dragged->layer
                                                                                            : wm_current_area;
    // The content page is looked up for every event, because its id also decides whether the group
    // label below may be used.
    WM_PAGE_BASE* content = drop_page_reader ? drop_page_reader(WM_AREA_CONTENT) : nullptr;
    const int32_t content_id = content ? content->page_id : 0;
    // A group is dragged as one: the button names how many go.
    if (content_id != PARK_PAGE_ID && area != WM_AREA_GAME && dragged) {
        const PLAYER* player = player_of(value);
        if (player && player_in_selected_group(player)) {
            KELM_STRING label;
            label.set_int(selected_player_count());
            label.append(" Players");
            dragged->set_text(label.c_str(), false);
        }
    }
    if (event != DROP_EVENT_DROPPED && event != DROP_EVENT_DROPPED_ON_ITSELF)
        return 0;
    // The actions' boxes and refreshes go to the current area.
    const int32_t saved_area = wm_current_area;
    // The area is switched only for the handlers and put back afterwards. Keep any new exit from
    // leaving in between, or later code would run with the wrong current area.
    wm_current_area = area;
    // The game screen is served even when there is no content page, and its handler may be given a
    // null page.
    if (area == WM_AREA_GAME) {
        drop_on_game_screen(drop_page_reader ? drop_page_reader(WM_AREA_GAME) : nullptr, dragged, target, value,
                            source);
    } else if (area == WM_AREA_CONTENT && content) {
        switch (content_id) {
        case TEAM_PAGE_ID: drop_on_team_page(content, dragged, target, value, source); break;
        case PARK_PAGE_ID: drop_on_park_page(content, target, value); break;
        case VOTE_PAGE_ID: drop_on_vote_page(content, dragged, target, value, source); break;
        case DRAFT_PAGE_ID: drop_on_draft_page(content, target, value); break;
        case RULE5_DRAFT_PAGE_ID: drop_on_rule5_page(content, target, value); break;
        case LEAGUE_TRANSACTIONS_PAGE_ID: drop_on_transactions_page(content, dragged, target, value, source); break;
        default: break;
        }
    }
    wm_current_area = saved_area;
    return 0;
}
