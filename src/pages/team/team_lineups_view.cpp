// The lineup views: views 12 to 15 show one lineup kind with its depth chart
// and bench beside it, view 16 the four lineups side by side. They sit in the
// strip under the team's player list and only read the team: their menus,
// position and frequency boxes send the team page's commands, and every
// player button and blank cell goes into the page's drop cells for the drag
// handler.

#include <algorithm>
#include <new>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/player/player.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/team/team_actions.h"
#include "model/world/world.h"
#include "pages/team/team_lineup_texts.h"
#include "pages/team/team_page.h"
#include "pages/team/team_view_cells.h"
#include "platform/label_texts.h"
#include "platform/message_boxes.h"
#include "platform/position_and_ordinal_texts.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_settings.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/panels/grid_background.h"
#include "ui/ui_codes.h"
#include "ui/wm/button.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/grid.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"

namespace {

constexpr int32_t STRIP_GAP = 4;        // between the player list and the grids, and between grids
constexpr int32_t GRID_GAP = 4;
constexpr int32_t LINEUP_RIGHT_INSET = 15;  // the lineup grid ends a quarter of the width less this
// The depth chart ends this far from the right edge, less a further step for each font size. A
// width of 1000 gives 850 at step 0 and 810 at step 1; the bench takes what remains.
constexpr int32_t DEPTH_RIGHT_RESERVE = 150;
constexpr int32_t DEPTH_RIGHT_PER_FONT_STEP = 40;
constexpr int32_t NARROW_COLUMN = 25;   // "#" and "B"
constexpr int32_t NARROW_PER_FONT_STEP = 2;
constexpr int32_t POS_COLUMN = 45;
constexpr int32_t POS_PER_FONT_STEP = 5;
constexpr int32_t DEPTH_POS_COLUMN = 35;
constexpr int32_t BENCH_NUMBER_COLUMN = 30;
constexpr int32_t BENCH_ENTRIES = 4;    // slots 1, 3, 5 and 7 of the bench rows
// Has to stay three times GRID_GAP: create_lineup_menus subtracts this from the width but places
// the grids by GRID_GAP, so a mismatch would push the last grid past the edge or leave a strip
// unused.
constexpr int32_t OVERVIEW_SPACE = 12;  // the three gaps between the four grids
constexpr int16_t STRIP_ROWS = 10;

// The cells of a depth-chart row as the view shows them: the slot read, the
// slot a drop there takes (the team's numbering) and the column.
struct DEPTH_CELL {
    int32_t column;
    int32_t backup;  // -1 the starter, else the backup read
    int32_t drop_slot;
    const char* style;
};
// Columns 3 and 5 are missing because STARTS_CELLS fills them, and column 0 holds the position. In
// each row the drop slot is the backup index plus one, since the starter counts as slot 0: column
// 4 reads backup 1 and takes drops as slot 2.
constexpr DEPTH_CELL DEPTH_CELLS[] = {
    {1, -1, 0, STYLE_GRID_ENTRY_BUTTON},
    {2, 0, 1, STYLE_GRID_ENTRY_BUTTON},
    {4, 1, 2, STYLE_GRID_ENTRY_BUTTON},
    {6, 2, 3, STYLE_GRID_ENTRY_BUTTON_BLUE},  // the defensive substitute
};
// The "Starts" box after a utility player: its column and which backup.
struct STARTS_CELL {
    int32_t column;
    int32_t backup;
};
// Only the two utility players have a frequency box, each in the column right after the player's
// own. The defensive substitute, backup 2, has none.
constexpr STARTS_CELL STARTS_CELLS[] = {{3, 0}, {5, 1}};

int32_t font_step()
{
    // A negative size modifier counts as 0, so smaller fonts keep the base column widths and only
    // larger ones widen the columns: -2 gives 0, 2 gives 2.
    return std::max<int32_t>(gs_font_size_modifier, 0);
}

bool kind_has_dh(int32_t kind)
{
    // The answer decides whether the depth chart gets a row for the designated hitter, and it is
    // passed on to the position boxes of the lineup.
    return kind == TEAM_LINEUP_VS_RHP_DH || kind == TEAM_LINEUP_VS_LHP_DH;
}

// The grids share their height among the strip's ten rows (a header and
// nine), so that every row shows without a scroll bar.
WM_GRID* strip_grid(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t right, int32_t bottom, int16_t columns,
                    const int16_t* weights)
{
    // On a narrow or low frame the computed right or bottom edge can fall before the left or top
    // one. Raising it to at least that edge keeps the grid from getting a negative extent, and the
    // clamp then fits the coordinates into 16 bits.
    WM_GRID* grid = create_styled_grid_with_background(
        frame, clamp16(left), clamp16(top), clamp16(std::max(right, left)), clamp16(std::max(bottom, top)), columns,
        weights, STRIP_ROWS, skin_style(STYLE_GRID_DEFAULT_FIXED_TOP), skin_style(STYLE_TABLE_SCROLLBAR));
    // A grid that cannot be made is logged, not fatal: the builder that asked for it returns early
    // and the rest of the view is still built.
    if (!grid) {
        log_failed_widget("WM_GRID", "it could not be made");
        return nullptr;
    }
    frame->add_child(grid, true);
    return grid;
}

WM_MENU* toolbar_menu(const char* caption)
{
    auto* menu = make_widget<WM_MENU>(nullptr, WM_MENU_LAYOUT{.style = STYLE_PANEL_ACTION_BUTTON,
                                                            .caption = caption,
                                                            .direction = WM_MENU_ABOVE});
    // A menu without its popup ends the program here, which is why add_item and the menu builders
    // use the popup without checking it again.
    if (!menu || !menu->popup)
        fatal_error_exit("TEAM_PAGE::create_lineups_view - unable to create menu");
    return menu;
}

WM_BUTTON* add_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const std::string& text)
{
    return menu->popup->add_item(&page_event_callback, widget_code(code), value, separator_before, text.c_str());
}

}  // namespace

// Decides whether the toolbar menus are built and whether the position and frequency boxes are
// enabled. It is false without a database, a team or an active manager; the grids are then still
// drawn for a loaded team, but their boxes cannot be changed.
bool TEAM_PAGE::may_act_for_team() const
{
    const HUMAN_MANAGER* manager = current_database ? current_database->active_human_manager : nullptr;
    return team && manager && manager->can_control_team(team->team_id);
}

void TEAM_PAGE::create_lineups_view()
{
    // The tab number carries the kind: the first lineup view gives 0 and the third gives 2, versus
    // RHP + DH. Any other tab leaves before the drop cells or the toolbar are touched.
    const int32_t kind = tab_item_id - TEAM_TAB_LINEUP_VS_RHP;
    if (!team || kind < 0 || kind >= TEAM_LINEUP_KINDS)
        return;
    // The grid builders only add to this list, so it has to be emptied before they run; otherwise
    // the targets of an earlier build would stay among the new ones.
    drop_cells.clear();
    if (may_act_for_team())
        build_lineup_action_menus(kind);
    // At a width of 1000 and font step 0 the lineup covers 0 to 235, the depth chart 239 to 850
    // and the bench 854 to 999. Edges are inclusive, hence the -1 on the last column and the last
    // row.
    const int32_t width = frame->get_content_width();
    const int32_t top = usable_view_height + STRIP_GAP;
    const int32_t bottom = frame->get_content_height() - 1;
    const int32_t lineup_right = width / 4 - LINEUP_RIGHT_INSET;
    const int32_t depth_right = width - DEPTH_RIGHT_RESERVE - DEPTH_RIGHT_PER_FONT_STEP * font_step();
    mark_lineup_view_players(*team, kind);
    build_lineup_grid(kind, 0, top, lineup_right, bottom, false);
    build_depth_chart_grid(kind, lineup_right + GRID_GAP, top, depth_right, bottom);
    build_bench_grid(kind, depth_right + GRID_GAP, top, width - 1, bottom);
}

// Calls build_lineup_grid once for each kind in its overview form, without a depth chart or a
// bench. The drop cells are cleared once before the loop, because all the grids add to the same
// list.
void TEAM_PAGE::create_lineup_menus()
{
    if (!team)
        return;
    drop_cells.clear();
    if (may_act_for_team())
        build_overview_action_menu();
    const int32_t width = frame->get_content_width();
    const int32_t top = usable_view_height + STRIP_GAP;
    const int32_t bottom = frame->get_content_height() - 1;
    // A width of 1000 leaves 988 for four grids of 247, starting at 0, 251, 502 and 753 and ending
    // at 999. The floor of 1 keeps a very narrow frame from giving a zero or negative width.
    const int32_t grid_width = std::max((width - OVERVIEW_SPACE) / TEAM_LINEUP_KINDS, 1);
    mark_lineup_view_players(*team, TEAM_EVERY_LINEUP);
    for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind) {
        const int32_t left = kind * (grid_width + GRID_GAP);
        build_lineup_grid(kind, left, top, left + grid_width - 1, bottom, true);
    }
}

// Commands reach the page in two ways. Codes named FIRST have the kind added, so kind 2 sends the
// first code plus 2; the others, such as copy and paste, use one code for all kinds and tell them
// apart by the value alone. New kind-based items need their codes in an unbroken run in the order
// of the kinds.
void TEAM_PAGE::build_lineup_action_menus(int32_t kind)
{
    const std::string kind_text = lineup_kind_text(kind);
    WM_MENU* action = toolbar_menu("Action");
    add_item(action, TEAM_CODE_COPY_LINEUP, kind, false, "Copy lineup");
    // The item is always listed but stays disabled while the team's lineup clipboard is empty. The
    // pointer is tested first because adding an item may give none. The depth chart has a
    // clipboard flag of its own, so one can be ready to paste while the other is not.
    if (WM_BUTTON* paste = add_item(action, TEAM_CODE_PASTE_LINEUP, kind, false, "Paste lineup"))
        paste->set_enabled(team->lineup_clipboard_filled != 0);
    add_item(action, TEAM_CODE_COPY_DEPTH_CHART, kind, true, "Copy depth chart");
    if (WM_BUTTON* paste = add_item(action, TEAM_CODE_PASTE_DEPTH_CHART, kind, false, "Paste depth chart"))
        paste->set_enabled(team->depth_chart_clipboard_filled != 0);
    add_item(action, TEAM_CODE_CHART_FROM_LINEUP, kind, true,
             "Generate depth chart " + kind_text + " based on this lineup");
    add_item(action, TEAM_CODE_ASK_BENCH_COACH_CHART_FIRST + kind, kind, true,
             "Ask bench coach for this depth chart & lineup " + kind_text);
    add_item(action, TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART, kind, false,
             "Ask bench coach for all depth charts & lineups");
    add_item(action, TEAM_CODE_ASK_BENCH_COACH_LINEUP_FIRST + kind, kind, false,
             "Ask bench coach for Lineup " + kind_text);
    add_item(action, TEAM_CODE_ASK_BENCH_COACH_EVERY_LINEUP, kind, false, "Ask bench coach for all lineups");
    // The requests to the manager depend on the team as well as on the user's right to act, so
    // this group can be absent while the bench coach's items are there.
    if (team_view_manager_items_offered(*team)) {
        add_item(action, TEAM_CODE_ASK_MANAGER_CHART_FIRST + kind, kind, true,
                 "Ask manager for this depth chart & lineup " + kind_text);
        add_item(action, TEAM_CODE_ASK_MANAGER_EVERY_CHART, kind, false, "Ask manager for all depth charts & lineups");
        add_item(action, TEAM_CODE_ASK_MANAGER_LINEUP_FIRST + kind, kind, false, "Ask manager for lineup " + kind_text);
        add_item(action, TEAM_CODE_ASK_MANAGER_EVERY_LINEUP, kind, false, "Ask manager for all lineups");
    }
    action->position_popup();
    frame->add_toolbar_button(action);

    WM_MENU* clear = toolbar_menu("Clear");
    add_item(clear, TEAM_CODE_CLEAR_EVERY_LINEUP, kind, false, "Clear all Lineups");
    add_item(clear, TEAM_CODE_CLEAR_EVERY_DEPTH_CHART, kind, false, "Clear all Depth Charts");
    add_item(clear, TEAM_CODE_CLEAR_LINEUP_FIRST + kind, kind, true, "Clear Lineup " + kind_text);
    add_item(clear, TEAM_CODE_CLEAR_DEPTH_CHART_FIRST + kind, kind, false, "Clear Depth Chart " + kind_text);
    clear->position_popup();
    frame->add_toolbar_button(clear);
}

// Offers the same per-kind commands as the single views, one item for each kind, so both views
// share their handlers. Commands for the whole team carry the value 0. Clearing sits in this same
// menu and covers lineups only, as no depth charts are shown here.
void TEAM_PAGE::build_overview_action_menu()
{
    WM_MENU* action = toolbar_menu("Action");
    add_item(action, TEAM_CODE_CHARTS_FROM_LINEUPS, 0, false, "Generate Depth Charts based on these Lineups");
    // Passing kind == 0 as the separator flag draws one line above the group, not one above each
    // of its items. The manager and clear loops below do the same.
    for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
        add_item(action, TEAM_CODE_ASK_BENCH_COACH_LINEUP_FIRST + kind, kind, kind == 0,
                 std::string("Ask Bench Coach for Lineup ") + lineup_kind_text(kind));
    add_item(action, TEAM_CODE_ASK_BENCH_COACH_EVERY_LINEUP, 0, false, "Ask Bench Coach for all Lineups");
    add_item(action, TEAM_CODE_ASK_BENCH_COACH_EVERY_CHART, 0, false, "Ask Bench Coach for all Depth Charts & Lineups");
    if (team_view_manager_items_offered(*team)) {
        for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
            add_item(action, TEAM_CODE_ASK_MANAGER_LINEUP_FIRST + kind, kind, kind == 0,
                     std::string("Ask Manager for Lineup ") + lineup_kind_text(kind));
        add_item(action, TEAM_CODE_ASK_MANAGER_EVERY_LINEUP, 0, false, "Ask Manager for all Lineups");
        add_item(action, TEAM_CODE_ASK_MANAGER_EVERY_CHART, 0, false, "Ask Manager for all Depth Charts & Lineups");
    }
    for (int32_t kind = 0; kind < TEAM_LINEUP_KINDS; ++kind)
        add_item(action, TEAM_CODE_CLEAR_LINEUP_FIRST + kind, kind, kind == 0,
                 std::string("Clear Lineup ") + lineup_kind_text(kind));
    add_item(action, TEAM_CODE_CLEAR_EVERY_LINEUP, 0, false, "Clear all Lineups");
    action->position_popup();
    frame->add_toolbar_button(action);
}

// Rows 1-9 of one lineup: the spot, the batting side, the name and the
// position box; an empty spot shows three blank cells, the middle one its
// drop target.
WM_GRID* TEAM_PAGE::build_lineup_grid(int32_t kind, int32_t left, int32_t top, int32_t right, int32_t bottom,
                                      bool overview)
{
    // Negative weights are fixed widths and positive ones are shares of what is left, so the name
    // column takes up the slack. At font step 2 the narrow columns are 29 wide and the position
    // column 55.
    const int16_t narrow = int16_t(-(NARROW_COLUMN + NARROW_PER_FONT_STEP * font_step()));
    const int16_t fixed_weights[4] = {narrow, narrow, 1, int16_t(-(POS_COLUMN + POS_PER_FONT_STEP * font_step()))};
    // In the overview all four columns scale with the grid instead: of 12 shares the name gets 7
    // and the position box 3.
    const int16_t shared_weights[4] = {1, 1, 7, 3};
    WM_GRID* grid = strip_grid(frame, left, top, right, bottom, 4, overview ? shared_weights : fixed_weights);
    if (!grid)
        return nullptr;
    // The overview spells the kind out and the single view uses the shorter header: kind 2 reads
    // "Lineup versus RHP + DH" in the one and "Lineup vs. RHP+DH" in the other.
    const std::string header =
        std::string("Lineup ") + (overview ? lineup_kind_text(kind) : lineup_kind_header_text(kind));
    team_view_title(grid, 0, 0, "#");
    team_view_title(grid, 1, 0, "B");
    team_view_title(grid, 2, 0, header);
    team_view_title(grid, 3, 0, "POS");
    const bool editable = may_act_for_team();
    for (int32_t spot = 0; spot < TEAM_LINEUP_SPOTS; ++spot) {
        // Row 0 holds the titles, so spot 0 is drawn on row 1, and the row number doubles as the
        // place in the batting order. The drop cell keeps the zero-based spot, which is the index
        // into the team's lineup.
        const int32_t row = spot + 1;
        const LINEUP_SPOT& placed = team->lineups[kind][spot];
        const DROP_CELL cell{DROP_CELL_LINEUP, kind, spot, 0};
        team_view_entry(grid, 0, row, std::to_string(row).c_str());
        const PLAYER* player = team_view_player(placed.player_id);
        if (!player) {
            team_view_entry(grid, 1, row, "");
            // The blank cell is registered with player id 0, so that a player can be dropped into
            // an empty spot. No position box is made for it.
            drop_cells.add(team_view_entry(grid, 2, row, ""), 0, kind + 1, cell);
            team_view_entry(grid, 3, row, "");
            continue;
        }
        team_view_entry(grid, 1, row, bats_text(player->bats, false));
        drop_cells.add(team_view_player_button(grid, 2, row, *player, player->get_full_name(false).c_str(),
                                     STYLE_GRID_ENTRY_BUTTON, kind + 1),
                       player->id, kind + 1, cell);
        if (WM_LIST_BOX* box = create_position_menu(kind, this, spot, placed.position, kind_has_dh(kind))) {
            put_in_cell(grid, GRID_COLUMN{3}, GRID_ROW{row}, box);
            // A user who may not act for the team still sees the position, but the box is
            // disabled.
            box->set_enabled(editable);
        }
    }
    return grid;
}

void TEAM_PAGE::build_depth_chart_grid(int32_t kind, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The position column keeps its width at every font size. The other six split the remainder
    // into 26 shares, with 5 instead of 4 for each frequency box.
    const int16_t weights[7] = {-DEPTH_POS_COLUMN, 4, 4, 5, 4, 5, 4};
    WM_GRID* grid = strip_grid(frame, left, top, right, bottom, 7, weights);
    if (!grid)
        return;
    const char* headers[7] = {"POS", "Depth Starter", "Utility 1", "Starts", "Utility 2", "Starts", "Defense Sub."};
    for (int32_t c = 0; c < 7; ++c)
        team_view_title(grid, c, 0, headers[c]);
    const bool editable = may_act_for_team();
    // Without a designated hitter the rows stop at right field and the bottom row of the strip
    // stays unfilled; the grid keeps its ten rows, so its rows still line up with the lineup
    // beside it.
    const int32_t last_row = kind_has_dh(kind) ? POSITION_DH : POSITION_RIGHT_FIELD;
    for (int32_t position = POSITION_CATCHER; position <= last_row; ++position) {
        const int32_t row = position - POSITION_CATCHER + 1;
        const DEPTH_CHART_ENTRY& chart = team->depth_charts[kind][position];
        team_view_entry(grid, 0, row, position_text(position));
        for (const DEPTH_CELL& place : DEPTH_CELLS) {
            // The starter is stored apart from the backups, so -1 has to be caught before it could
            // be used as an index into them.
            const int32_t id = place.backup < 0 ? chart.starter : chart.backups[place.backup].player_id;
            const DROP_CELL cell{DROP_CELL_DEPTH, position, place.drop_slot, 0};
            const PLAYER* player = team_view_player(id);
            if (!player) {
                drop_cells.add(team_view_entry(grid, place.column, row, ""), 0, position, cell);
                continue;
            }
            drop_cells.add(team_view_player_button(grid, place.column, row, *player, player->get_short_name(true).c_str(),
                                         place.style, position),
                           player->id, position, cell);
        }
        // A frequency belongs to a player, so an empty utility place gets a blank cell rather than
        // a box. This blank is not added to the drop cells: players are dropped on the name
        // columns only.
        for (const STARTS_CELL& starts : STARTS_CELLS) {
            const DEPTH_CHART_BACKUP& backup = chart.backups[starts.backup];
            if (!team_view_player(backup.player_id)) {
                team_view_entry(grid, starts.column, row, "");
                continue;
            }
            // The position is part of the command code and the backup index goes along beside it.
            // Both are needed, as the two boxes in a row share one code: the catcher's are told
            // apart only by 0 and 1.
            team_view_starts_box(grid, starts.column, row, START_FREQUENCY_ITEMS, START_FREQUENCY_COUNT, backup.starts,
                                 TEAM_CODE_START_FREQUENCY_FIRST + position, starts.backup, editable);
        }
    }
}

// The pinch hitters and the pinch runners, four each, under their headers.
void TEAM_PAGE::build_bench_grid(int32_t kind, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    const int16_t weights[2] = {-BENCH_NUMBER_COLUMN, 1};
    WM_GRID* grid = strip_grid(frame, left, top, right, bottom, 2, weights);
    if (!grid)
        return;
    struct BENCH_ROW {
        int32_t position;
        const char* header;
    };
    // Pinch hitters and runners live in the same depth chart array as the fielders, under
    // positions of their own, and only their backups are read here.
    const BENCH_ROW rows[2] = {{POSITION_PINCH_HITTER, "Pinch Hitters"}, {POSITION_PINCH_RUNNER, "Pinch Runners"}};
    // One counter runs through both groups: the hitters' header is on row 0 with entries on 1 to
    // 4, the runners' header on row 5 with entries on 6 to 9. That fills the ten rows exactly, so
    // a fifth entry in each group would not fit.
    int32_t row = 0;
    for (const BENCH_ROW& bench : rows) {
        team_view_title(grid, 0, row, "#");
        team_view_title(grid, 1, row, bench.header);
        ++row;
        const DEPTH_CHART_ENTRY& chart = team->depth_charts[kind][bench.position];
        for (int32_t i = 0; i < BENCH_ENTRIES; ++i, ++row) {
            // The drop slot is the backup index itself, as these rows show no starter: the first
            // pinch hitter is slot 0. In the fielders' rows the same backup index 0 is slot 1.
            const DROP_CELL cell{DROP_CELL_DEPTH, bench.position, i, 0};
            team_view_entry(grid, 0, row, std::to_string(i + 1).c_str());
            const PLAYER* player = team_view_player(chart.backups[i].player_id);
            if (!player) {
                drop_cells.add(team_view_entry(grid, 1, row, ""), 0, bench.position, cell);
                continue;
            }
            drop_cells.add(team_view_player_button(grid, 1, row, *player, player->get_short_name(true).c_str(),
                                         STYLE_GRID_ENTRY_BUTTON, bench.position),
                           player->id, bench.position, cell);
        }
    }
}
