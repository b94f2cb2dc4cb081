/*
 * Builds a box holding an optional roster drop-down, a player grid and an optional statistics
 * drop-down, and fills it from the kind, display choice and scroll position in the caller's
 * settings record. Each build turns the kind into a player list through the team's shared working
 * list, fills the menus, loads the ratings for the chosen scout and then builds the grid. A choice
 * in a menu changes the record or the scout and raises rebuild_pending; the next monitor call then
 * does the rebuild. Row check boxes act on the database's shortlist at once, while the heading's
 * box also asks for a rebuild.
 */
#include "ui/panels/small_player_list_panel.h"

#include <algorithm>
#include <new>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "model/staff/coach.h"
#include "model/staff/scouted_ratings.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/page_base.h"
#include "ui/menus/drop_pages.h"
#include "ui/skin_names.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/screen_areas.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

// Adapts the list box's callback signature to the panel's static handler, which takes the base
// widget type because check boxes use it too.
int32_t list_box_callback(WM_LIST_BOX* box, void* panel, int32_t code)
{
    return SMALL_PLAYER_LIST_PANEL::handle_callback(box, panel, code);
}

// The code comes back in the callback and tells the two drop-downs apart. Returns null when memory
// runs out, so callers test the result before filling it.
WM_LIST_BOX* make_drop_down(SMALL_PLAYER_LIST_PANEL* panel, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                            int32_t code)
{
    return new (std::nothrow) WM_LIST_BOX(skin_style(STYLE_DIALOG_LIST_BOX_ITEM),
                                          skin_style(STYLE_DIALOG_LIST_BOX_POPUP),
                                          skin_style(STYLE_DIALOG_LIST_BOX_READOUT), x1, y1, x2, y2,
                                          &list_box_callback, panel, code,
                                          skin_style(STYLE_DIALOG_LIST_BOX_ITEM_ALTERNATE));
}

// The team's build methods leave their result in player_list, which the next build on that team
// refills, so the entries are copied out straight away. Nothing is cleared here: successive calls
// append, which lets the disabled list gather several teams.
void copy_working_list(const TEAM* team, PTRARRAY* into)
{
    for (int32_t i = 0; i < team->player_list.count; ++i)
        into->add(team->player_list.get(i));
}

// The organisation without the international complex, kept where the test
// holds.
template <typename KEEP>
void copy_organisation(TEAM* team, PTRARRAY* into, KEEP keep)
{
    team->build_organization_list(false);
    for (int32_t i = 0; i < team->player_list.count; ++i) {
        auto* player = static_cast<PLAYER*>(team->player_list.get(i));
        // The test takes a reference, so a null entry has to be dropped before it is called.
        if (player && keep(*player))
            into->add(player);
    }
}

// The team page the content area shows, or null.
TEAM_DROP_PAGE* shown_team_page()
{
    // The reader is a function pointer that may be unset; that counts as no page shown.
    WM_PAGE_BASE* shown = drop_page_reader ? drop_page_reader(WM_AREA_CONTENT) : nullptr;
    if (!shown || shown->page_id != TEAM_PAGE_ID)
        return nullptr;
    // WM_PAGE_BASE and the drop interface are separate bases of the page, so a run-time cast is
    // needed to get from one to the other. It gives null for a page that lacks the interface.
    return dynamic_cast<TEAM_DROP_PAGE*>(shown);
}

// Its view when the content area shows the team page.
int32_t team_page_view()
{
    TEAM_DROP_PAGE* page = shown_team_page();
    // -1 equals neither special view (17 or 43), so without a team page the names keep their
    // normal drag kind.
    return page ? page->drop_view() : -1;
}

// A count of 12 with limit 25 gives " (12/25 Players)"; a negative limit leaves the limit out, as
// in " (12 Players)". A limit of 0 is still printed.
void append_count(KELM_STRING* text, int32_t count, int32_t limit)
{
    text->append(" (");
    text->append(int_to_text(count));
    if (limit >= 0) {
        text->append("/");
        text->append(int_to_text(limit));
    }
    text->append(" Players)");
}

}  // namespace

int16_t clamp_small_list_kind(int32_t kind)
{
    // The range is tested on the 32-bit value before narrowing: 65550 would otherwise wrap to 14
    // and pass as a real kind. The upper bound of 34 also keeps the affiliate slot, kind - 15,
    // within 0-19.
    return kind >= SMALL_LIST_ACTIVE && kind <= SMALL_LIST_LAST_AFFILIATE ? int16_t(kind) : int16_t(SMALL_LIST_ACTIVE);
}

SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL(int16_t left, int16_t top, int16_t right, int16_t bottom,
                                                 TEAM* shown_team, int32_t scout_id,
                                                 SMALL_PLAYER_LIST_SETTINGS* record, bool check_boxes)
    : WM_SCREEN_OBJECT(true, nullptr, nullptr, 0), x1(left), y1(top), x2(right), y2(bottom), team(shown_team),
      scout(scout_id), settings(record), with_check_boxes(check_boxes)
{
    // A record from a damaged or older page state must not pick a list
    // that does not exist.
    if (settings)
        settings->kind = clamp_small_list_kind(settings->kind);
    background = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOX_STATS), x1, y1, x2, y2, "");
    if (background == nullptr) {
        fatal_error_exit("SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL - unable to create background script");
        return;
    }
    // The background is created once and stays for the panel's life; a rebuild replaces its
    // children and not the box itself.
    add_child(background, true);
    if (!create_objects())
        error_msgbox("SMALL_PLAYER_LIST_PANEL::SMALL_PLAYER_LIST_PANEL - unable to create objects");
}

SMALL_PLAYER_LIST_PANEL::~SMALL_PLAYER_LIST_PANEL()
{
    // The scroll value counts down from its maximum at the top, so the distance from the top is
    // maximum minus value: a maximum of 300 and a value of 260 store 40. The clamp keeps the
    // result within the 16-bit field. With no grid the earlier position stays in the record.
    if (grid && settings)
        settings->first_row = int16_t(std::clamp(grid->scroll_maximum() - grid->scroll_value(), 0, 32767));
    players.remove_all();
}

int32_t SMALL_PLAYER_LIST_PANEL::monitor()
{
    if (rebuild_pending) {
        // Cleared before the build, so a request raised while building is kept for the next call.
        // The rebuild waits for this point because it removes the widgets whose callbacks ask for
        // it.
        rebuild_pending = false;
        create_objects();
    }
    return WM_SCREEN_OBJECT::monitor();
}

void SMALL_PLAYER_LIST_PANEL::build_player_list()
{
    players.remove_all();
    // Reset on each build, so it is non-null only while an affiliate's list is shown.
    affiliate = nullptr;
    if (!team || !settings)
        return;
    // The method is public and may run without create_objects, and the default case below uses the
    // kind as an array index, so it is clamped here too.
    const int16_t kind = clamp_small_list_kind(settings->kind);
    switch (kind) {
    case SMALL_LIST_ACTIVE:
    case SMALL_LIST_FIXED_ACTIVE:
        team->build_active_list(true);
        copy_working_list(team, &players);
        break;
    case SMALL_LIST_40_MAN:
        team->build_40_man_list();
        copy_working_list(team, &players);
        break;
    case SMALL_LIST_DISABLED:
        team->build_60_day_dl_list();
        copy_working_list(team, &players);
        // The affiliates' players follow the team's own, and the rows rely on that order. Empty
        // slots and ids the database does not know are skipped.
        for (int32_t id : team->affiliates) {
            TEAM* other = id > 0 && current_database ? current_database->get_team(id) : nullptr;
            if (!other)
                continue;
            other->build_60_day_dl_list();
            copy_working_list(other, &players);
        }
        break;
    case SMALL_LIST_RESERVE:
        team->build_reserve_list();
        copy_working_list(team, &players);
        break;
    case SMALL_LIST_WAIVERS:
        copy_organisation(team, &players, [](const PLAYER& p) { return p.is_on_waivers != 0; });
        break;
    case SMALL_LIST_DESIGNATED:
        copy_organisation(team, &players, [](const PLAYER& p) { return p.designated_for_assignment != 0; });
        break;
    case SMALL_LIST_TRADING_BLOCK:
        copy_organisation(team, &players, [](const PLAYER& p) { return p.trade_status == 2; });
        break;
    case SMALL_LIST_UNTOUCHABLE:
        copy_organisation(team, &players, [](const PLAYER& p) { return p.trade_status == 1; });
        break;
    case SMALL_LIST_PLAYOFF:
        team->build_playoff_list();
        copy_working_list(team, &players);
        break;
    case SMALL_LIST_PLAYOFF_ELIGIBLE:
        team->build_playoff_eligible_list();
        copy_working_list(team, &players);
        break;
    case SMALL_LIST_PROSPECTS:
        // Both conditions must hold: a ranked player of 25 is listed, while one of 26, or one with
        // rank 0, is not.
        copy_organisation(team, &players, [](const PLAYER& p) { return p.age < 26 && p.prospect_rank > 0; });
        break;
    case SMALL_LIST_INTERNATIONAL:
        team->build_international_complex_list();
        copy_working_list(team, &players);
        break;
    case SMALL_LIST_NOT_INTERESTED:
        // Players on this list can belong to other organisations, so the whole database is
        // searched rather than the team's own lists.
        if (current_database)
            for (int32_t i = 0; i < current_database->players.count; ++i) {
                PLAYER* player = static_cast<PLAYER*>(current_database->players.get(i));
                if (player && team->is_not_interested(player->id))
                    players.add(player);
            }
        break;
    default: {
        // After the clamp, only kinds 15 to 34 get here. Kind 20, for example, reads slot 5; an
        // empty slot leaves the list empty and affiliate null.
        const int32_t id = team->affiliates[kind - SMALL_LIST_FIRST_AFFILIATE];
        affiliate = id > 0 && current_database ? current_database->get_team(id) : nullptr;
        if (affiliate) {
            affiliate->build_active_list(false);
            copy_working_list(affiliate, &players);
        }
        break;
    }
    }
    // The name styles depend on status_code, so it is refreshed for the finished list before the
    // grid is built.
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.get(i)))
            player->update_status_code();
}

// Each entry's value is the list kind it selects, with 0 for the blank separators. The team must
// be non-null, which create_objects checks first; if its league is not found the menu stays empty.
void SMALL_PLAYER_LIST_PANEL::fill_roster_menu()
{
    LEAGUE* league = current_database ? current_database->get_league(team->league_id) : nullptr;
    if (!league)
        return;
    // The parent league's rules decide which entries an organisation gets. A league without a
    // parent, or whose parent cannot be found, stands in for it.
    LEAGUE* top = league->parent_league_id > 0 ? current_database->get_league(league->parent_league_id) : league;
    if (!top)
        top = league;
    const char* name = team->name.c_str();
    const bool in_playoffs =
        league->league_state == LEAGUE_STATE_PLAYOFFS && league->team_in_playoffs(team->team_id);
    // Expanded rosters matter twice below: during the regular season they can bring in the playoff
    // entries, and they can raise the limit shown for the active roster.
    const bool expanded = league->rosters_expanded != 0;
    // 1. The playoff roster while it is used.
    if ((in_playoffs || (expanded && league->league_state == LEAGUE_STATE_REGULAR_SEASON)) &&
        league->postseason_roster_rules && league->parent_league_id == 0 &&
        league->rules_expanded_roster_limit > 0 && league->rules_active_roster_limit > 0) {
        KELM_STRING text(name);
        text.append(" Playoff Roster");
        append_count(&text, team->count_playoff_roster(), league->rules_active_roster_limit);
        roster_menu->add_item(text.c_str(), false, SMALL_LIST_PLAYOFF);
        roster_menu->add_item("Players eligible for Playoff Roster", false, SMALL_LIST_PLAYOFF_ELIGIBLE);
    }
    // 2. The active roster.
    {
        KELM_STRING text(name);
        text.append(" Active Roster");
        if (league->rules_active_roster_limit > 0) {
            int32_t limit = league->rules_active_roster_limit;
            // In the playoffs without separate postseason rules the normal limit stays, even while
            // rosters are expanded. Otherwise an expanded limit replaces it only when larger: with
            // 25 and 40 the entry shows 40.
            const bool keeps_active_limit = in_playoffs && !league->postseason_roster_rules;
            if (expanded && league->rules_expanded_roster_limit > limit && !keeps_active_limit)
                limit = league->rules_expanded_roster_limit;
            append_count(&text, team->count_active_roster(), limit);
        }
        roster_menu->add_item(text.c_str(), false, SMALL_LIST_ACTIVE);
    }
    // Teams below the top level stop after the disabled list; the entries further down concern a
    // whole organisation.
    const bool organisation = team->parent_team_id == 0 && league->feeding_league_id == 0;
    // 3. The 40-man or the reserve roster.
    if (organisation) {
        // At most one of the two entries appears: the 40-man roster when the top league limits it,
        // otherwise the reserve roster for a team without affiliates in a league with an active
        // limit.
        if (top->rules_secondary_roster_limit > 0) {
            KELM_STRING text(name);
            text.append(" 40-Man Roster");
            if (league->rules_secondary_roster_limit > 0)
                append_count(&text, team->count_40_man_roster(), league->rules_secondary_roster_limit);
            roster_menu->add_item(text.c_str(), false, SMALL_LIST_40_MAN);
        } else if (top->rules_active_roster_limit > 0 && !team->has_affiliates()) {
            KELM_STRING text(name);
            text.append(" Reserve Roster");
            append_count(&text, team->count_reserve_roster(), -1);
            roster_menu->add_item(text.c_str(), false, SMALL_LIST_RESERVE);
        }
    }
    // 4.
    roster_menu->add_item("Disabled List", false, SMALL_LIST_DISABLED);
    if (!organisation)
        return;
    // 5. Prospects, the affiliates and the international complex.
    const bool transactions_page = get_area_page_id(-1) == LEAGUE_TRANSACTIONS_PAGE_ID;
    // The value 0 marks a separator. handle_callback must catch it before clamping, because the
    // clamp would turn 0 into the active roster.
    roster_menu->add_item(" ", false, 0);
    if (transactions_page)
        roster_menu->add_item("Prospects", false, SMALL_LIST_PROSPECTS);
    if (team->has_affiliates())
        for (int32_t k = 0; k < TEAM_AFFILIATE_SLOTS; ++k) {
            const int32_t id = team->affiliates[k];
            TEAM* other = id > 0 ? current_database->get_team(id) : nullptr;
            LEAGUE* other_league = other ? current_database->get_league(other->league_id) : nullptr;
            // Both are read below, so a slot whose team or league cannot be found gets no entry.
            if (!other || !other_league)
                continue;
            // Builds texts such as "Mill Town (IL, Triple A, 1/25 Players)"; the "/25" is left out
            // when that league has no active limit.
            KELM_STRING text(DATABASE::get_team_name(id, current_database, true));
            text.append(" (");
            text.append(DATABASE::get_league_abbreviation(current_database, other->league_id));
            text.append(", ");
            text.append(league_level_text(other_league->league_level, true));
            text.append(", ");
            text.append(int_to_text(other->count_active_roster()));
            if (other_league->rules_active_roster_limit != 0) {
                text.append("/");
                text.append(int_to_text(other_league->rules_active_roster_limit));
            }
            text.append(" Players)");
            // The value carries the slot and not the team id, because build_player_list turns it
            // back into an index. Skipped slots leave gaps in the values, so slot 3 is kind 18
            // wherever it stands in the menu.
            roster_menu->add_item(text.c_str(), false, SMALL_LIST_FIRST_AFFILIATE + k);
        }
    // Players already in the complex are enough to offer the entry, even when the league's amounts
    // are zero.
    if (!transactions_page &&
        ((top->intl_amateur_fa_amount > 0 && top->intl_discoveries_amount > 0) ||
         team->count_international_complex() > 0)) {
        KELM_STRING text("International Complex");
        append_count(&text, team->count_international_complex(), top->intl_complex_limit);
        roster_menu->add_item(text.c_str(), false, SMALL_LIST_INTERNATIONAL);
    }
    // 6. Waivers, designated players, trade status and the not-interested list.
    if (top->rules_waiver_period_length > 0) {
        roster_menu->add_item(" ", false, 0);
        roster_menu->add_item("Waivers", false, SMALL_LIST_WAIVERS);
    }
    if (top->rules_dfa_period_length > 0)
        roster_menu->add_item("Players Designated for Assignment", false, SMALL_LIST_DESIGNATED);
    roster_menu->add_item(" ", false, 0);
    roster_menu->add_item("Players on the Trading Block", false, SMALL_LIST_TRADING_BLOCK);
    roster_menu->add_item("Untouchable Players", false, SMALL_LIST_UNTOUCHABLE);
    roster_menu->add_item("Players on \"Not interested\" list", false, SMALL_LIST_NOT_INTERESTED);
}

// The values are 1 for statistics, 0 for the scouting director's ratings and -1 for the ratings
// without a scout; handle_callback reads them back by the same scheme.
void SMALL_PLAYER_LIST_PANEL::fill_stats_menu()
{
    stats_menu->add_item("Show Statistics", false, 1);
    const WORLD* world = current_database ? current_database->world : nullptr;
    // The scout is taken from the team of current_team_id, which need not be the team the panel
    // shows.
    const TEAM* own = current_database ? current_database->get_team(current_team_id) : nullptr;
    const int32_t director = world && world->settings.complete_scouting && own ? own->get_scouting_director() : 0;
    const COACH* coach = director > 0 ? current_database->get_coach(director) : nullptr;
    if (coach) {
        KELM_STRING text("Show Ratings (Scout: ");
        text.append(coach->get_full_name(false).c_str());
        text.append(")");
        stats_menu->add_item(text.c_str(), false, 0);
    }
    stats_menu->add_item("Show Ratings (BREKKA)", false, -1);
    // Statistics win over the scout: with show_statistics set, scout 7 still selects 1; with it
    // clear, scout 7 selects 0 and scout -1 selects -1.
    stats_menu->select_by_value(settings->show_statistics ? 1 : scout != -1 ? 0 : -1, true);
}

bool SMALL_PLAYER_LIST_PANEL::create_objects()
{
    if (background == nullptr) {
        error_msgbox("SMALL_PLAYER_LIST_PANEL::create_objects - invalid background script");
        return false;
    }
    // These point at children of the background, so they are cleared before the children go. The
    // early return below then leaves no stale pointers, and the destructor sees that there is no
    // grid.
    roster_menu = nullptr;
    stats_menu = nullptr;
    grid = nullptr;
    // Each removal shortens the list, so the first child is taken until none is left.
    while (background->children.count() > 0)
        background->remove_child(background->children.at(0), true, false);
    // An empty box counts as success here; there is nothing to list.
    if (!settings || !team)
        return true;
    // The record belongs to the caller and may have changed since the last build, so it is clamped
    // again before the menus and the grid use it.
    settings->kind = clamp_small_list_kind(settings->kind);
    build_player_list();

    const int16_t w = background->get_width();
    const int16_t h = background->get_height();
    const int16_t line = gs_grid_row_height;
    const int16_t kind = settings->kind;
    // The fixed form has a title where the drop-down would be, so roster_menu stays null and the
    // user cannot switch to another list.
    if (kind == SMALL_LIST_FIXED_ACTIVE) {
        auto* title = new (std::nothrow) WM_SCRIPT(skin_style(STYLE_BOX_STATS_TITLE), 4, 0, -1, 20, "ACTIVE ROSTER");
        if (title) {
            title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
            background->add_child(title, true);
        }
    } else {
        roster_menu = make_drop_down(this, 2, 2, int16_t(w - 5), int16_t(line - 4), SMALL_LIST_ROSTER_MENU);
        if (roster_menu) {
            fill_roster_menu();
            roster_menu->select_by_value(kind, true);
            background->add_child(roster_menu, true);
        }
    }
    // The disabled, waiver and designated lists have columns of their own, so there is no choice
    // between statistics and ratings and stats_menu stays null.
    if (kind != SMALL_LIST_DISABLED && kind != SMALL_LIST_WAIVERS && kind != SMALL_LIST_DESIGNATED) {
        // Placed up from the bottom edge: with a height of 400 and a row height of 20 it runs from
        // 380 to 395.
        stats_menu = make_drop_down(this, 2, int16_t(h - line), int16_t(w - 5), int16_t(h - 5), SMALL_LIST_STATS_MENU);
        if (stats_menu) {
            fill_stats_menu();
            background->add_child(stats_menu, true);
        }
    }

    const int32_t view = team_page_view();
    drag_kind = view == SMALL_LIST_SEVEN_DAY_VIEW || view == SMALL_LIST_DEPTH_CHART_VIEW ? 0 : kind;
    if (view == SMALL_LIST_DEPTH_CHART_VIEW) {
        // The starters of the chart the depth chart view shows.
        team->build_active_list(false);
        TEAM_DROP_PAGE* page = shown_team_page();
        // The marks must be set before build_grid, because the name styles read them. The
        // build_active_list call above refills the team's working list but leaves players alone,
        // which holds its own copy.
        mark_lineup_starters(*team, page ? page->drop_depth_chart_kind() : 0);
    }
    // Loaded for the current scout before the grid is built, so that its cells show that scout's
    // view after a switch.
    for (int32_t i = 0; i < players.count; ++i)
        if (auto* player = static_cast<PLAYER*>(players.get(i)))
            load_scouted_ratings(player->id, scout);

    build_grid();
    if (grid) {
        background->add_child(grid, true);
        const int32_t maximum = grid->scroll_maximum();
        // Turns the stored distance back into a scroll value: 40 with a maximum of 300 gives 260.
        // If the list has become shorter than the stored distance, the value stops at 0, the
        // bottom end.
        if (settings->first_row >= 0)
            grid->scroll.set_int(PARAMETER_VALUE, std::max(0, maximum - settings->first_row));
        else
            grid->scroll.set_int(PARAMETER_VALUE, grid->scroll.get_int(PARAMETER_VALUE));
        if (grid->shown)
            grid->update_scroll_position();
    }
    return true;
}

// Serves both widget types: the casts yield null for the wrong one, so a code takes effect only
// together with the kind of widget it belongs to.
int32_t SMALL_PLAYER_LIST_PANEL::handle_callback(WM_SCREEN_OBJECT* widget, void* data, int32_t code)
{
    auto* panel = static_cast<SMALL_PLAYER_LIST_PANEL*>(data);
    auto* box = dynamic_cast<WM_LIST_BOX*>(widget);
    if (!panel || !panel->settings)
        return 0;
    if (code == SMALL_LIST_ROSTER_MENU && box) {
        if (box->selected_value != 0) {
            // Only the record changes here. The box that is calling would be removed by a rebuild,
            // so that is left to monitor.
            panel->settings->kind = clamp_small_list_kind(box->selected_value);
            panel->rebuild_pending = true;
        } else {
            // A blank separator keeps the list shown.
            box->select_by_value(panel->settings->kind, true);
        }
    } else if (code == SMALL_LIST_STATS_MENU && box) {
        // Both 0 and -1 mean ratings; which scout they come from is settled below. Choosing
        // statistics leaves the scout as it was.
        const uint8_t statistics = box->selected_value == 1 ? 1 : 0;
        if (statistics != panel->settings->show_statistics)
            panel->settings->show_statistics = statistics;
        if (box->selected_value == -1) {
            panel->scout = -1;
        } else if (box->selected_value == 0) {
            // The director is looked up again at the moment of the choice; without a current team
            // the scout falls back to -1.
            const TEAM* own = current_database ? current_database->get_team(current_team_id) : nullptr;
            panel->scout = own ? own->get_scouting_director() : -1;
        }
        panel->rebuild_pending = true;
    } else if (auto* check = dynamic_cast<WM_CHECK_BOX*>(widget); check && current_database) {
        if (code == SMALL_LIST_SELECT_ALL_BOX) {
            // Unticking clears the whole shortlist, also players marked in
            // other lists; the row boxes follow in the next frame.
            panel->select_all = check->is_checked();
            if (panel->select_all)
                current_database->add_players_to_shortlist(panel->players);
            else
                current_database->clear_shortlist();
            panel->rebuild_pending = true;
        } else if (code > SMALL_LIST_PLAYER_BOX) {
            // The player id is the code less 1000, so 1042 means player 42. An id the database
            // does not know changes nothing. No rebuild is needed, since the ticked box already
            // shows its new state.
            if (PLAYER* player = current_database->get_player(code - SMALL_LIST_PLAYER_BOX)) {
                if (check->is_checked())
                    current_database->add_to_shortlist(player);
                else
                    current_database->remove_from_shortlist(player);
            }
        }
    }
    return 0;
}
