// The depth chart of one lineup kind as a table of positions (views 18 to
// 21, reached through links): the starter and four substitutes of each
// position with their start frequencies, in the strip under the team's
// player list. The view only reads the team; its boxes and menu send the
// page's commands and its cells go into the page's drop cells.

#include <algorithm>
#include <string>

#include "model/codes.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "pages/team/team_lineup_texts.h"
#include "pages/team/team_page.h"
#include "pages/team/team_view_cells.h"
#include "platform/message_boxes.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace {

// Pixels left free between usable_view_height, where the player list's area ends, and the top edge
// of the table.
constexpr int32_t STRIP_GAP = 4;
// Position, starter, then a pair of columns for each substitute: the player and his starts. The
// weights and headers below are indexed by the same column numbers, so a column added to one must
// be added to both.
constexpr int32_t TABLE_COLUMNS = 10;
constexpr int16_t TABLE_WEIGHTS[TABLE_COLUMNS] = {3, 4, 4, 4, 4, 4, 4, 4, 4, 4};
constexpr const char* TABLE_HEADERS[TABLE_COLUMNS] = {"Position",     "Starter", "Substitute 1", "Starts",
                                                      "Substitute 2", "Starts",  "Substitute 3", "Starts",
                                                      "Substitute 4", "Starts"};

// The position names of the table's first column.
const char* position_name(int32_t position)
{
    // Indexed directly by position code, so the order of the names must follow the codes. The
    // table asks only for the catcher up to the designated hitter; a code outside the array gives
    // "-" instead of reading past its end.
    static constexpr const char* NAMES[] = {"All Players", "Pitcher",     "Catcher",          "First Base",
                                            "Second Base", "Third Base",  "Shortstop",        "Left Field",
                                            "Center Field", "Right Field", "Designated Hitter", "Starting Pitcher",
                                            "Reliever",    "Closer",      "All Batters"};
    return position >= 0 && position < int32_t(std::size(NAMES)) ? NAMES[position] : "-";
}

// Adds one line to the popup: choosing it reaches the page through page_event_callback with the
// given code and value. Callers must have checked menu->popup first, as it is used here without a
// test.
WM_BUTTON* add_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const std::string& text)
{
    return menu->popup->add_item(&page_event_callback, widget_code(code), value, separator_before, text.c_str());
}

}  // namespace

// Shared with the graphical depth chart, which calls it with its own chosen kind. The commands for
// a single chart are numbered by kind, so kind 2 sends the FIRST code plus 2; the kind must
// already be within 0 to TEAM_LINEUP_KINDS - 1, because it is not checked here. Both callers build
// the menu only when may_act_for_team() allows changes.
void TEAM_PAGE::build_depth_chart_action_menu(int32_t kind, const char* failure)
{
    // Made without a parent; the frame receives it at the end through add_toolbar_button.
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                            .caption = "Action",
                                                            .direction = WM_MENU_ABOVE});
    if (!menu || !menu->popup)
        fatal_error_exit(failure);
    const std::string kind_text = lineup_kind_text(kind);
    add_item(menu, TEAM_CODE_ASK_BENCH_COACH_CHART_FIRST + kind, kind, false,
             "Ask Bench Coach for Depth Chart " + kind_text);
    add_item(menu, TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART, kind, false, "Ask Bench Coach for all Depth Charts");
    // The separator belongs to the first manager item, so it disappears together with the group
    // when these items are not offered.
    if (team_view_manager_items_offered(*team)) {
        add_item(menu, TEAM_CODE_ASK_MANAGER_CHART_FIRST + kind, kind, true, "Ask Manager for Depth Chart " + kind_text);
        add_item(menu, TEAM_CODE_ASK_MANAGER_EVERY_CHART, kind, false, "Ask Manager for all Depth Charts");
    }
    add_item(menu, TEAM_CODE_CLEAR_DEPTH_CHART_FIRST + kind, kind, true, "Clear Depth Chart " + kind_text);
    add_item(menu, TEAM_CODE_CLEAR_EVERY_DEPTH_CHART, kind, false, "Clear all Depth Charts");
    menu->position_popup();
    frame->add_toolbar_button(menu);
}

void TEAM_PAGE::create_additional_holder_area_menus()
{
    // The four tabs follow each other in the order of the lineup kinds, so the distance from the
    // first tab is the kind: view 20 gives 2. For other tabs nothing is built and the drop cells
    // stay as they were.
    const int32_t kind = tab_item_id - TEAM_TAB_DEPTH_CHART_FIRST;
    if (!team || kind < 0 || kind >= TEAM_LINEUP_KINDS)
        return;
    // Emptied before the new grid registers its cells, so that none from an earlier build remains
    // among them.
    drop_cells.clear();
    const bool editable = may_act_for_team();
    if (editable)
        build_depth_chart_action_menu(kind, "TEAM_PAGE::create_depth_chart_positions_view - unable to create menu");
    const bool with_dh = kind == TEAM_LINEUP_VS_RHP_DH || kind == TEAM_LINEUP_VS_LHP_DH;
    const int32_t last = with_dh ? POSITION_DH : POSITION_RIGHT_FIELD;
    // One more for the inclusive range and one for the title row: catcher to right field is 9 - 2
    // + 2 = 9 rows, and the designated hitter makes it 10.
    const int16_t rows = int16_t(last - POSITION_CATCHER + 2);
    const int32_t top = usable_view_height + STRIP_GAP;
    const int32_t right = std::max(frame->get_content_width() - 1, 0);
    // In a frame too short for the strip the bottom stays at the top edge, so the rectangle never
    // turns upside down.
    const int32_t bottom = std::max(frame->get_content_height() - 1, top);
    WM_GRID* grid = create_styled_grid_with_background(
        frame, 0, clamp16(top), clamp16(right), clamp16(bottom), TABLE_COLUMNS, TABLE_WEIGHTS, rows,
        skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    // Unlike a failed menu, which ends the program, a failed grid is only logged and the page goes
    // on without its table.
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return;
    }
    frame->add_child(grid, true);
    for (int32_t c = 0; c < TABLE_COLUMNS; ++c)
        team_view_title(grid, c, 0, TABLE_HEADERS[c]);
    mark_lineup_view_players(*team, kind);
    for (int32_t position = POSITION_CATCHER; position <= last; ++position) {
        const int32_t row = position - POSITION_CATCHER + 1;
        const DEPTH_CHART_ENTRY& chart = team->depth_charts[kind][position];
        // A narrow screen shortens the name with "...".
        if (auto* name = dynamic_cast<WM_SCRIPT*>(
                team_view_entry(grid, 0, row, (std::string(position_name(position)) + " ").c_str())))
            name->elide = true;
        // The third value is the place in the chart that a drop fills: 0 for the starter, 1 and up
        // for the substitutes. An empty place is registered too, with player id 0, so a player can
        // be dropped on it.
        const DROP_CELL starter_cell{DROP_CELL_DEPTH, position, 0, 0};
        if (const PLAYER* starter = team_view_player(chart.starter))
            drop_cells.add(team_view_player_button(grid, 1, row, *starter, starter->get_full_name(false).c_str(),
                                                   STYLE_GRID_ENTRY_BUTTON, position),
                           starter->id, position, starter_cell);
        else
            drop_cells.add(team_view_entry(grid, 1, row, ""), 0, position, starter_cell);
        for (int32_t i = 0; i < TEAM_DEPTH_CHART_BACKUPS; ++i) {
            // Substitute i takes columns 2 + 2 * i and the one after it: i = 2 stands in column 6
            // with his starts in column 7, and a drop on him goes to place 3.
            const int32_t column = 2 + 2 * i;
            const DEPTH_CHART_BACKUP& backup = chart.backups[i];
            const DROP_CELL cell{DROP_CELL_DEPTH, position, i + 1, 0};
            const PLAYER* player = team_view_player(backup.player_id);
            if (!player) {
                drop_cells.add(team_view_entry(grid, column, row, ""), 0, position, cell);
                team_view_entry(grid, column + 1, row, "");
                continue;
            }
            WM_BUTTON* button = team_view_player_button(grid, column, row, *player,
                                                        player->get_full_name(false).c_str(), STYLE_GRID_ENTRY_BUTTON,
                                                        position);
            drop_cells.add(button, player->id, position, cell);
            // The code carries the position and the value carries the backup's index, which counts
            // from 0, unlike the drop place above. The box is also built for a user who may not
            // change the team, with editable false.
            team_view_starts_box(grid, column + 1, row, START_FREQUENCY_ITEMS, START_FREQUENCY_COUNT, backup.starts,
                                 TEAM_CODE_START_FREQUENCY_FIRST + position, i, editable);
        }
    }
}
