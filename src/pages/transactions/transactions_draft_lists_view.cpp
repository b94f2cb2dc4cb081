// The Draft List tab of an online league: the draft's eligible players on
// the left, the user's club's list of the shown round on the right, four
// picks a row, players dragged onto the numbered slots and linked "And" or
// "Or", and the round and Action menus in the header.

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/league/league_event.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/transactions/draft.h"
#include "model/transactions/rule5_draft.h"
#include "model/world/world.h"
#include "pages/admin/draft_view_widgets.h"
#include "pages/transactions/transactions_page.h"
#include "pages/transactions/transactions_page_parts.h"
#include "platform/clamp16.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/player_list_panel.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/wm_manager.h"

using namespace draft_views;

namespace {

// Builds the tab in one pass: it checks whether the user may see the lists, chooses the draft,
// fills listed_players from its eligible players and then makes the pool, the grid and the two
// header menus. The grid step records a text cell or a button for each pick it shows, and
// draft_list_drop_cell later searches those arrays to turn a widget into a pick. Menu items and
// link cells only carry a code and a value; nothing here changes the club's lists.
constexpr int32_t GAP = 8;
// Each pick takes three columns, so PICK_WEIGHTS must hold three times this many entries.
constexpr int32_t PICKS_PER_ROW = 4;
constexpr int32_t FIRST_ROWS = 10;
// Rows times four never passes TRANSACTIONS_DRAFT_LIST_PICKS, which keeps every shown pick inside
// the range that the drop search walks.
constexpr int32_t MOST_ROWS = TRANSACTIONS_DRAFT_LIST_PICKS / PICKS_PER_ROW;
constexpr int32_t RULE5_ROUNDS = 10;
constexpr int32_t NEXT_DRAFT_EXPANSION = 2;
constexpr int32_t MENU_HEIGHT = 21;
constexpr int32_t MENU_MARGIN = 16;
// Each pick: its number, the player or an empty slot, "And"/"Or".
constexpr int16_t PICK_WEIGHTS[] = {3, 10, 5, 3, 10, 5, 3, 10, 5, 3, 10, 5};
// The pool takes two fifths of the width, the list the rest.
constexpr int32_t POOL_SHARE_TENTHS = 4;

struct ACTION_ITEM {
    const char* text;
    int32_t code;
    bool separator_before;
};

// The refusal the view shows instead of the lists; null when it shows
// them.
const char* refusal(const LEAGUE& league, const TEAM* team, const WORLD& world)
{
    // The order matters: a missing team is caught before its expansion flag is read, and a caller
    // that gets null back may use the team.
    if (world.settings.online_league_mode == 0)
        return "Draft lists are only available in online leagues!";
    if (!team)
        return "You do not control a team!";
    if (league.next_draft_type == NEXT_DRAFT_EXPANSION && !team->expansion_flag)
        return "You do not control an expansion team!";
    return nullptr;
}

// Null covers every way of having no club: no database, no active manager, a manager without a
// team, a team that is not found and a deleted one.
TEAM* user_team()
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    TEAM* team = manager && manager->team_id != 0 ? current_database->get_team(manager->team_id) : nullptr;
    return team && !team->deleted ? team : nullptr;
}

const char* list_title(bool rule5, const LEAGUE& league)
{
    if (rule5)
        return " Rule 5 Draft List";
    if (league.start_fantasy_draft)
        return " Inaugural Draft List";
    if (league.next_draft_type == NEXT_DRAFT_EXPANSION)
        return " Expansion Draft List";
    return " First-Year Player Draft List";
}

// Returns null also when the menu lacks its popup, so callers can add items without testing popup
// again.
WM_MENU* header_menu(PANEL_FRAME* frame, const std::string& caption)
{
    auto* menu = make_widget<WM_MENU>(
        nullptr, WM_MENU_LAYOUT{.rect = {0, 0, 1, MENU_HEIGHT}, .caption = caption.c_str(), .direction = WM_MENU_BELOW});
    if (!menu || !menu->popup)
        return nullptr;
    menu->set_text(caption.c_str(), true);
    // The margin is added to the width as it stands after set_text, so the text has to be set
    // first.
    menu->resize(clamp16(menu->width + MENU_MARGIN), menu->height, true);
    frame->add_header_object(menu);
    return menu;
}

}  // namespace

int32_t draft_list_row_count(const PTRARRAY& board, int32_t round)
{
    // Ten rows at least; past the tenth, every even row that an entry at
    // its last pick or later reaches brings two more.
    int32_t rows = FIRST_ROWS;
    // With the last entry at pick 48, the test from pick 40 raises rows to 12, the one from 48
    // raises them to 14, and the one from 56 fails. A failed test ends the loop, because r then
    // steps past rows.
    for (int32_t r = FIRST_ROWS; r <= rows && rows < MOST_ROWS; r += 2)
        if (TEAM::draft_list_has_slot_from(&board, round, PICKS_PER_ROW * r))
            rows += 2;
    // Rows grow by two, so an odd limit could be passed by one.
    return std::min(rows, MOST_ROWS);
}

bool LEAGUE_TRANSACTIONS_PAGE::draft_list_drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) const
{
    // A null object must not get through, since pick_buttons can hold a null where a button could
    // not be made.
    if (tab_item_id != TRANSACTIONS_TAB_DRAFT_LIST || !object)
        return false;
    for (int32_t pick = 1; pick <= TRANSACTIONS_DRAFT_LIST_PICKS; ++pick)
        if (object == pick_slots[pick] || object == pick_buttons[pick]) {
            cell->kind = DROP_CELL_DRAFT_LIST_ROW;
            // Drop rows count from 0 and picks from 1: pick 6 gives row 5. The part tells a
            // player's button (1) from an empty slot (0).
            cell->row = pick - 1;
            cell->column = 0;
            cell->part = object == pick_buttons[pick] ? 1 : 0;
            return true;
        }
    return false;
}

void LEAGUE_TRANSACTIONS_PAGE::create_draft_lists_view()
{
    DATABASE* database = current_database;
    LEAGUE* shown = database ? database->get_league(user_id) : nullptr;
    if (!shown || !database->world)
        return;
    WORLD& world = *database->world;
    TEAM* team = user_team();
    // A refusal leaves before a draft is chosen or a list built, so the tab then holds only the
    // message, with neither pool nor menus.
    if (const char* refused = refusal(*shown, team, world)) {
        current_grid = message_grid(panel_frame, refused);
        return;
    }
    LEAGUE* league = transactions_draft_league(shown);
    // Both are cleared so that at most one is set afterwards; the title and the Action menu go by
    // selected_rule5_draft.
    selected_draft = nullptr;
    selected_rule5_draft = nullptr;
    // Emptied first, or building the view again would add the same players twice.
    listed_players.remove_all();
    int32_t rounds = 0;
    // The Rule 5 list needs both the event today and the draft object; with either absent the day
    // is treated like any other.
    if (world.is_event_today(false, user_id, LEAGUE_EVENT_RULE_5_DRAFT) && shown->rule5_draft) {
        selected_rule5_draft = shown->rule5_draft;
        selected_rule5_draft->build_eligible_player_list();
        for (int32_t i = 0; i < selected_rule5_draft->eligible_players.count; ++i)
            listed_players.add(selected_rule5_draft->eligible_players.data[i]);
        rounds = RULE5_ROUNDS;
    } else {
        const bool inaugural = league->start_fantasy_draft || league->next_draft_type == NEXT_DRAFT_EXPANSION;
        selected_draft = inaugural ? league->inaugural_draft : league->amateur_draft;
        // Without a draft the pool stays empty and rounds stays 0, which leaves the round menu
        // without items while the grid is still built.
        if (selected_draft) {
            selected_draft->build_eligible_player_list();
            for (int32_t i = 0; i < selected_draft->eligible_players.count; ++i)
                listed_players.add(selected_draft->eligible_players.data[i]);
            rounds = selected_draft->rounds;
        }
    }
    // The round may not suit the draft that was chosen: 8 falls back to 1 in a draft of three
    // rounds. With rounds at 0 the upper limit is not applied.
    if (draft_list_round < 1 || (rounds > 0 && draft_list_round > rounds))
        draft_list_round = 1;
    build_draft_list_pool(selected_draft && selected_draft->draft_type == DRAFT_TYPE_FIRST_YEAR);
    build_draft_list_grid(*team, std::string(team->get_team_name(true)) + list_title(selected_rule5_draft, *league));
    build_draft_list_menus(*team, rounds);
}

void LEAGUE_TRANSACTIONS_PAGE::build_draft_list_pool(bool first_year)
{
    const WM_MANAGER* holder = panel_frame->content;
    const int32_t pool_width = panel_frame->get_content_width() * POOL_SHARE_TENTHS / 10;
    // Half the gap comes off the pool and half off the grid. With a pool width of 400 the panel's
    // right edge is at 395 from the holder's left and the grid starts at 404, leaving 8 free.
    player_list_panel = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(holder->x), clamp16(holder->y), clamp16(holder->x + pool_width - GAP / 2 - 1),
        clamp16(holder->y + panel_frame->get_content_height() - 1), first_year ? PLAYER_LIST_DRAFT : PLAYER_LIST_ALL,
        listed_players, panel_frame, 0, 0);
    if (!player_list_panel) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    panel_frame->add_child(player_list_panel, false);
}

void LEAGUE_TRANSACTIONS_PAGE::build_draft_list_grid(TEAM& team, const std::string& title)
{
    // The floor of 16 keeps the grid's width positive: the pool takes 6, half the gap 4, and 6
    // remain.
    const int32_t width = std::max<int32_t>(panel_frame->get_content_width(), 2 * GAP);
    const int32_t pool_width = width * POOL_SHARE_TENTHS / 10;
    WM_GRID* grid = background_grid(
        panel_frame, WM_RECT{pool_width + GAP / 2, 0, width - pool_width - GAP / 2, panel_frame->get_content_height()},
        1);
    if (!grid)
        return;
    current_grid = grid;
    text_cell(grid, 0, 0, title.c_str(), STYLE_GRID_TITLE_LEFT);
    grid->set_columns(PICKS_PER_ROW * 3, PICK_WEIGHTS);
    const int32_t rows = draft_list_row_count(team.draft_list, draft_list_round);
    // Declared outside the row loop, so an "Or" on pick 4 still reaches pick 5 in the next row.
    bool previous_or = false;
    for (int32_t r = 1; r <= rows; ++r) {
        for (int32_t k = 0; k < PICKS_PER_ROW; ++k) {
            // Picks count from 1 through the rows: the second place of row 2 is 4 * 1 + 1 + 1 = 6,
            // in columns 3 to 5.
            const int32_t pick = PICKS_PER_ROW * (r - 1) + k + 1;
            const int32_t column = 3 * k;
            text_cell(grid, column, r, std::to_string(pick).c_str());
            const DRAFT_LIST* entry = TEAM::find_draft_list_entry(&team.draft_list, draft_list_round, pick);
            const PLAYER* player = entry ? current_database->get_player(entry->player_id) : nullptr;
            // An entry whose player is not found is shown as an empty slot, and it breaks an "Or"
            // from the pick before.
            if (!player) {
                pick_slots[pick] = text_cell(grid, column + 1, r, "");
                previous_or = false;
                continue;
            }
            const std::string name = std::string(position_text(player->position)) + " " +
                                     player->get_full_name(false).c_str();
            // Both ends of an "Or" are bold: the pick with the flag and the one after it.
            const bool linked = entry->flag != 0 || previous_or;
            WM_BUTTON* button = link_cell(grid, column + 1, r, name.c_str(), LINK_PLAYER, player->id,
                                          linked ? STYLE_GRID_ENTRY_BUTTON_BOLD : STYLE_GRID_ENTRY_BUTTON);
            if (button)
                make_roster_drag_source(button, player->id, pick);
            pick_buttons[pick] = button;
            // The link shows as it stands and a click turns it: the value
            // names the pick (twice the pick) and the new link (one more
            // for "Or").
            page_button_cell(grid, column + 2, r, entry->flag ? "Or" : "And", TRANSACTIONS_CODE_OR_WITH_NEXT,
                             2 * pick + (entry->flag ? 0 : 1));
            previous_or = entry->flag != 0;
        }
    }
    fit_cells(grid);
    // A negative saved position means there is none to restore. Scrolling comes after the loop and
    // fit_cells, when all rows are in place.
    if (saved_grid_position >= 0)
        grid->set_scroll_position(saved_grid_position);
    grid->update_scroll_position();
}

void LEAGUE_TRANSACTIONS_PAGE::build_draft_list_menus(const TEAM& team, int32_t rounds)
{
    if (WM_MENU* round_menu = header_menu(panel_frame, "Round " + std::to_string(draft_list_round))) {
        // Each item carries its round as the value, so one code serves them all.
        for (int32_t round = 1; round <= rounds; ++round)
            round_menu->popup->add_item(&page_event_callback, widget_code(TRANSACTIONS_CODE_DRAFT_LIST_ROUND), round,
                                        false, ("Round " + std::to_string(round)).c_str());
        round_menu->position_popup();
    }
    WM_MENU* actions = header_menu(panel_frame, "Action");
    if (!actions)
        return;
    // A director only changes the wording of the two requests; the codes sent are the same.
    const bool director = team.get_scouting_director() != 0;
    std::vector<ACTION_ITEM> items = {{"Clear this list", TRANSACTIONS_CODE_CLEAR_ROUND, false},
                                      {"Clear ALL lists", TRANSACTIONS_CODE_CLEAR_ALL_ROUNDS, false}};
    if (!selected_rule5_draft) {
        items.push_back({director ? "Ask Scouting Director for this round" : "Ask AI for this round",
                         TRANSACTIONS_CODE_FILL_ROUND, true});
        items.push_back({director ? "Ask Scouting Director for ALL rounds" : "Ask AI for ALL rounds",
                         TRANSACTIONS_CODE_FILL_ALL_ROUNDS, false});
    }
    items.push_back({"Copy list", TRANSACTIONS_CODE_COPY_ROUND, true});
    items.push_back({"Paste list", TRANSACTIONS_CODE_PASTE_ROUND, false});
    items.push_back({"Paste list to all rounds", TRANSACTIONS_CODE_PASTE_ALL_ROUNDS, false});
    items.push_back({"Consolidate list", TRANSACTIONS_CODE_CONSOLIDATE_ROUND, true});
    items.push_back({"Consolidate all lists", TRANSACTIONS_CODE_CONSOLIDATE_ALL_ROUNDS, false});
    for (const ACTION_ITEM& item : items) {
        WM_BUTTON* added =
            actions->popup->add_item(&page_event_callback, widget_code(item.code), 0, item.separator_before, item.text);
        const bool paste = item.code == TRANSACTIONS_CODE_PASTE_ROUND || item.code == TRANSACTIONS_CODE_PASTE_ALL_ROUNDS;
        if (added && paste && copied_draft_list_round <= 0)
            added->set_enabled(false);
    }
    actions->position_popup();
    panel_frame->arrange_header_objects();
}
