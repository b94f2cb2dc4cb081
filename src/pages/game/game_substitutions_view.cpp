// The lineup view of one club (modes 4 and 5): the bench list on top, the
// batting order with its position menus, the pitcher with the two bullpen
// slots and the scoreboard below. Every change is a drop or a menu choice
// the model carries out; the view is rebuilt from the game after each one,
// so it holds nothing of its own.

#include <algorithm>
#include <cctype>
#include <string>

#include "model/codes.h"
#include "model/database/database.h"
#include "model/game/game.h"
#include "model/player/batting_stats.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "platform/label_texts.h"
#include "platform/local_user.h"
#include "platform/message_boxes.h"
#include "platform/number_texts.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/upper_text.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/panels/grid_background.h"
#include "ui/panels/player_list_panel.h"
#include "ui/wm/button.h"
#include "ui/wm/check_box.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/menu.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

// Four leading columns (order number, batting side, name, position menu) and eleven figures make
// 15. The ten rows are the title row and one for each slot.
constexpr int32_t LINEUP_COLUMNS = 15;
constexpr int32_t LINEUP_ROWS = 10;
constexpr int16_t LOWER_PART = 275;  // the grids' and scoreboard's band
constexpr int16_t GAP = 4;
// The three filter codes go into the player list's position setting, which is held as a uint8_t.
// The two stats codes are handed to the bench panel as its view slot.
constexpr int32_t FILTER_ALL_PLAYERS = 0;
constexpr int32_t FILTER_ALL_PITCHERS = 1;
constexpr int32_t FILTER_ALL_BATTERS = 14;
constexpr int32_t STATS_VIEW_BATTING = 3;
constexpr int32_t STATS_VIEW_PITCHING = 4;
// Tells a drag's source apart. The current pitcher's button counts as lineup too; only the two
// bullpen rows use the second kind.
constexpr int32_t DRAG_FROM_LINEUP = 1;
constexpr int32_t DRAG_FROM_BULLPEN = 2;

// Returns the cell so that a caller can keep it as a drop target for an empty place. The cast is
// unchecked and relies on add_text_cell making a WM_SCRIPT.
WM_SCRIPT* text(WM_GRID* grid, int32_t column, int32_t row, const char* style, const std::string& value)
{
    return static_cast<WM_SCRIPT*>(grid->add_text_cell(column, row, skin_style(style), value.c_str()));
}

// The player's id serves both uses of the button: it is the value sent with the open-player code
// and the id the drag carries.
WM_BUTTON* name_button(WM_GRID* grid, int32_t column, int32_t row, const PLAYER& player, const std::string& caption,
                       int32_t drag_kind)
{
    auto* button = make_cell_widget<WM_BUTTON>(grid, GRID_COLUMN{column}, GRID_ROW{row},
                                               WM_BUTTON_LAYOUT{.style = "GRID_ENTRY_BUTTON",
                                                              .caption = caption.c_str(),
                                                              .code = GAME_CODE_OPEN_PLAYER,
                                                              .value = player.id});
    enable_roster_drag(button, player.id, drag_kind);
    return button;
}

// Only 2 reads as left; any other value, 0 included, comes out as right.
const char* throws_long(uint8_t throws) { return throws == 2 ? "Left" : "Right"; }
const char* throws_short(uint8_t throws) { return throws == 2 ? "L" : "R"; }

// The club's pitcher: the one in the game, else the one set to start it.
PLAYER* club_pitcher(const GAME& game, int side, const DATABASE* database)
{
    // Before the start the game's own pitcher is ignored even if one is set. After the start an
    // empty entry falls through to the team's assigned pitcher.
    if (!game.awaiting_start && game.side_pitcher[side])
        return game.side_pitcher[side];
    const TEAM* team = game.teams[side];
    // Null when the side has no team or there is no database, so callers must be ready for an
    // empty pitcher row.
    return team && database ? database->get_player(team->position_players[POSITION_PITCHER]) : nullptr;
}

// Compares identity, not ids. The null test matters: without it an empty slot would match an empty
// base.
bool runner_on(const GAME& game, const PLAYER* player, int base)
{
    return player && game.runner[base] == player;
}

}  // namespace

// The bounds are 5 and 15: level 4 is still cold, 5 and 14 are warming up, 15 is ready.
const char* bullpen_warmup_status(int32_t level)
{
    if (level < 5)
        return "Cold";
    return level < 15 ? "Warming up" : "Ready";
}

// Writes the position codes a slot may choose into the caller's buffer and returns how many. A bad
// side, a missing team or a slot out of range gives 0 and leaves the buffer untouched. The longest
// list has 11 entries: the zero code, the eight from 2 to 9, either pitcher or DH (they exclude
// each other), and either 11 or 12. The buffer needs room for that many.
int32_t game_position_menu_offers(const GAME& game, int32_t side, int32_t slot, uint8_t* codes)
{
    // The side is checked before it is used as an index, so a bad one ends as a null team.
    const TEAM* team = side == 0 || side == 1 ? game.teams[side] : nullptr;
    if (!team || slot < 0 || slot >= TEAM_LINEUP_SPOTS)
        return 0;
    const bool started = !game.awaiting_start;
    const bool dh = game.use_dh[side] != 0;
    const int32_t current = team->game_lineup[slot].position;
    int32_t count = 0;
    codes[count++] = 0;
    // The pitcher can be chosen in the batting order only in a started game played without the DH.
    if (started && !dh)
        codes[count++] = POSITION_PITCHER;
    // These eight are offered without regard to who already holds them, so the same position can
    // be picked for two slots.
    for (uint8_t code = 2; code <= 9; ++code)
        codes[count++] = code;
    // Before the start the DH is open to every slot. Afterwards it needs an injured DH, a lineup
    // whose first missing position is the DH, or a slot that already holds it. The last case keeps
    // the slot's own code in its menu, so that it can be shown as chosen.
    const bool dh_open = !started || game.dh_injured || game.first_missing_position(side) == POSITION_DH || current == POSITION_DH;
    if (dh && dh_open)
        codes[count++] = POSITION_DH;
    // Codes 11 and 12 are listed only for a slot that already has them: the menu can show the
    // current state, but no other slot can be given it here.
    if (started && current == 11)
        codes[count++] = 11;
    if (started && current == 12)
        codes[count++] = 12;
    return count;
}

// Makes one slot's menu without a parent; the caller puts it into its grid cell. The items come
// from game_position_menu_offers, and the given code is preselected if it is among them. Both the
// widget's code and its value are 100 plus the slot, so slot 3 gives 103.
WM_LIST_BOX* GAME_PAGE::create_position_menu(GAME_PAGE* page, int32_t slot, int32_t code, int32_t side)
{
    if (!page || !page->game)
        return nullptr;
    uint8_t codes[GAME_POSITION_MENU_MAX] = {};
    const int32_t count = game_position_menu_offers(*page->game, side, slot, codes);
    auto* menu = make_widget<WM_LIST_BOX>(nullptr, WM_LIST_BOX_LAYOUT{.item_style = "DIALOG_LIST_BOX_ITEM",
                                                                     .popup_style = "DIALOG_LIST_BOX_POPUP",
                                                                     .readout_style = "DIALOG_LIST_BOX_READOUT",
                                                                     .alternate_item_style = "DIALOG_LIST_BOX_ITEM_ALTERNATE",
                                                                     .code = 100 + slot,
                                                                     .value = 100 + slot});
    // A menu without a popup is returned as it is, with no items and nothing selected; null also
    // passes through to the caller.
    if (!menu || !menu->popup)
        return menu;
    // The abbreviations share one buffer: each is taken as it comes.
    for (int32_t i = 0; i < count; ++i)
        menu->add_item(game_position_abbreviation(codes[i]), false, codes[i]);
    // A code the menu does not offer leaves nothing chosen.
    for (int32_t i = 0; i < count; ++i)
        if (codes[i] == code)
            menu->select_by_value(code, true);
    return menu;
}

// Builds the view from top to bottom: bench, lineup, pitchers, scoreboard. Along the way it stores
// the name buttons and the empty-place cells in the page, and lineup_drop_cell later looks a drop
// target up in them. It does nothing without a game, a frame, a valid side and a team on that
// side.
void GAME_PAGE::create_substitutions_view(int32_t side)
{
    if (!game || !frame || (side != 0 && side != 1) || !game->teams[side])
        return;
    GAME& g = *game;
    TEAM& team = *g.teams[side];
    // The game's own database takes precedence; the current one is only the fallback, and either
    // may leave this null.
    const DATABASE* database = g.database ? g.database : current_database;
    lineup_team = side;
    const int16_t width = frame->get_content_width();
    const int16_t height = frame->get_content_height();
    // The lower band keeps its full height and the bench gets what is left: a height of 700 puts
    // the band at 425. In a frame shorter than 275 it starts at 0.
    const int16_t band = int16_t(std::max(0, height - LOWER_PART));
    const bool started = !g.awaiting_start;
    const bool batting = started && g.batting_side == side;
    const int32_t league_id = team.league_id;

    // The bench: the whole game roster, filtered to what the moment calls
    // for unless a change is being made (then the user's filter stays).
    PLAYER_LIST_STATE& state = player_list_state();
    int32_t view_slot = 0;
    // The flag is read and cleared at once, so one change spares the user's filter for one build
    // only. The next build without a change sets the filter again.
    const bool changed = game_data_changed != 0;
    game_data_changed = 0;
    if (!changed) {
        // Not started gives all players, batting gives all batters, fielding all pitchers. It has
        // to be set before the panel is made below.
        state.list_settings.position =
            uint8_t(!started ? FILTER_ALL_PLAYERS : batting ? FILTER_ALL_BATTERS : FILTER_ALL_PITCHERS);
        if (started)
            view_slot = batting ? STATS_VIEW_BATTING : STATS_VIEW_PITCHING;
    }
    // The bench is placed from the content's own x and y, while the grids below start from 0 and
    // the band. Its right and bottom edges are inclusive, hence the minus ones. With the band at
    // 425 it covers offsets 0 to 420, leaving four rows free; the lower limit of 1 keeps the
    // bottom from rising above the top when the band is 0.
    const WM_MANAGER* holder = frame->content;
    auto* bench = new (std::nothrow) PLAYER_LIST_PANEL(
        clamp16(holder->x), clamp16(holder->y), clamp16(holder->x + width - 1),
        clamp16(holder->y + std::max<int32_t>(band - GAP, 1) - 1), PLAYER_LIST_TEAM, team.game_roster_list, frame, 0,
        view_slot);
    // The nothrow new reports failure as null, so this test is reached. Nothing further is built
    // then.
    if (!bench) {
        log_failed_widget("PLAYER_LIST_PANEL", "it could not be made");
        return;
    }
    frame->add_child(bench, false);
    bench_list = bench;

    // The lineup: nine slots under their titles.
    static const int16_t weights[LINEUP_COLUMNS] = {1, 1, 5, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The lineup takes two thirds of the view's width, the pitchers and
    // the scoreboard the rest.
    const int16_t right_edge = WM_RECT{0, 0, width, height}.left_share(2, 3).width();
    WM_GRID* lineup = create_styled_grid_with_beige_background(frame, 0, band, int16_t(right_edge - GAP),
                                                               int16_t(height - 1), LINEUP_COLUMNS, weights,
                                                               LINEUP_ROWS, skin_style("GRID_BEIGE_ROW_HIGHLIGHT"),
                                                               skin_style("BLANK"));
    if (!lineup)
        return;
    frame->add_child(lineup, true);
    lineup_grid = lineup;
    // The third title is blank because the loop below puts the lineup heading there. From index 4
    // on, the order must match the figures written for each player.
    const char* heads[LINEUP_COLUMNS] = {"#",   "B",  "",  "Pos", "G",   "AB",  "H", "HR",
                                         "RBI", "R", "AVG", "OBP", "SLG", "OPS", "SB"};
    const std::string lineup_head = upper_text(started ? "Lineup" : "Starting Lineup");
    for (int32_t c = 0; c < LINEUP_COLUMNS; ++c)
        text(lineup, c, 0, c < 4 ? "GRID_TITLE_BEIGE" : "GRID_TITLE_BEIGE_SMALL_RIGHT", c == 2 ? lineup_head : heads[c]);

    // The bench list shows the players in the lineup and the pitcher marked.
    PLAYER* shown_pitcher = club_pitcher(g, side, database);
    // The pitcher marked here is the same pointer the pitcher grid shows further down, so the two
    // agree even when he comes from the team's assignment.
    g.mark_lineup_players(side, shown_pitcher);
    const bool controlled = g.user_may_run_side(side);
    for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot) {
        // Row 0 holds the titles, so slot 0 is row 1 and carries the label "1".
        const int32_t row = slot + 1;
        // A slot whose id names nobody of the database is shown empty.
        PLAYER* player = g.lineup_player(side, slot);
        const char* label_style = "GRID_ENTRY";
        std::string label = std::to_string(row);
        // Before the start every number is in title style. Afterwards only the slot at the side's
        // order index keeps it, and that slot never shows a base.
        if (!started || slot == g.order_index[side]) {
            label_style = "GRID_TITLE";
        } else {
            static const char* bases[3] = {"1st", "2nd", "3rd"};
            // A batting side's runner shows his base in place of his number: the fourth slot's
            // player standing on second reads "2nd", not "4".
            for (int base = 0; base < 3; ++base)
                if (g.batting_side == side && runner_on(g, player, base)) {
                    label = bases[base];
                    label_style = "GRID_TITLE";
                }
        }
        text(lineup, 0, row, label_style, label);
        if (!player) {
            // Column 0 already has its label. The name cell is kept so that a player can be
            // dropped on a slot that has no button.
            for (int32_t c = 1; c < LINEUP_COLUMNS; ++c) {
                WM_SCRIPT* cell = text(lineup, c, row, "GRID_ENTRY", "");
                if (c == 2)
                    lineup_placeholders[slot] = cell;
            }
            continue;
        }
        text(lineup, 1, row, "GRID_ENTRY", bats_text(player->bats, false));
        lineup_buttons[slot] = name_button(lineup, 2, row, *player, player->get_full_name(false).c_str(), DRAG_FROM_LINEUP);
        if (WM_LIST_BOX* menu = create_position_menu(this, slot, team.game_lineup[slot].position, side)) {
            put_in_cell(lineup, GRID_COLUMN{3}, GRID_ROW{row}, menu);
            // A user who may not run this side still sees the position, but cannot change it.
            menu->set_enabled(controlled);
        }
        // Must come before the totals are read. The reference below points into the player itself,
        // so a later calculation for him would change what it shows.
        player->calc_batting_stats(league_id, 0, 0, 1, -1);
        const BATTING_STATS& line = player->batting_totals;
        // Same order as the titles from "G" to "SB": eleven entries for columns 4 to 14, with the
        // four rates at three decimals.
        const std::string numbers[11] = {int_to_text(line.g),  int_to_text(line.ab),  int_to_text(line.h),
                                         int_to_text(line.hr), int_to_text(line.rbi), int_to_text(line.r),
                                         decimal_to_text(3, line.avg), decimal_to_text(3, line.obp),
                                         decimal_to_text(3, line.slg), decimal_to_text(3, line.ops),
                                         int_to_text(line.sb)};
        for (int32_t c = 0; c < 11; ++c)
            text(lineup, 4 + c, row, "GRID_ENTRY_SMALL_RIGHT", numbers[c]);
    }

    // The pitcher, and under the warm-up rule his bullpen.
    const bool bullpen = bullpen_shown();
    // The pitcher grid takes over the lineup's row height, so its rows line up with those on the
    // left.
    const int16_t step = lineup->row_height;
    // Five rows are the title, the pitcher, the bullpen title and two relievers. With the band at
    // 425 and rows of 20 the bottom is 527, or 487 without the bullpen. It is worked out before
    // the grid is made, so the scoreboard has its place even if the grid fails.
    const int16_t pitcher_bottom = int16_t(band + (bullpen ? 5 : 3) * step + 2);
    static const int16_t pitcher_weights[6] = {7, 2, 1, 1, 1, 2};
    WM_GRID* pitchers = create_grid_with_beige_background(frame, right_edge, band, int16_t(width - 1), pitcher_bottom,
                                                          step, 6, pitcher_weights, skin_style("GRID_BEIGE_ONLY_USED"),
                                                          skin_style("BLANK"));
    if (pitchers) {
        frame->add_child(pitchers, true);
        pitcher_grid = pitchers;
        text(pitchers, 0, 0, "GRID_TITLE_BEIGE_LEFT", upper_text(started ? "Current Pitcher" : "Starting Pitcher"));
        text(pitchers, 1, 0, "GRID_TITLE_BEIGE", "Throws");
        const char* pitching_heads[4] = {"GS", "W", "L", "ERA"};
        for (int32_t c = 0; c < 4; ++c)
            text(pitchers, 2 + c, 0, "GRID_TITLE_BEIGE_SMALL_RIGHT", pitching_heads[c]);
        if (PLAYER* pitcher = shown_pitcher) {
            pitcher_buttons[0] = name_button(pitchers, 0, 1, *pitcher, pitcher->get_full_name(false).c_str(), DRAG_FROM_LINEUP);
            text(pitchers, 1, 1, "GRID_ENTRY", throws_long(pitcher->throws));
            pitcher->calc_pitching_stats(league_id, 0, 0, 1, -1);
            const PITCHING_STATS& line = pitcher->pitching_totals;
            text(pitchers, 2, 1, "GRID_ENTRY_SMALL_RIGHT", int_to_text(line.gs));
            text(pitchers, 3, 1, "GRID_ENTRY_SMALL_RIGHT", int_to_text(line.w));
            text(pitchers, 4, 1, "GRID_ENTRY_SMALL_RIGHT", int_to_text(line.l));
            text(pitchers, 5, 1, "GRID_ENTRY_SMALL_RIGHT", decimal_to_text(2, line.era));
        } else {
            for (int32_t c = 0; c < 6; ++c) {
                // Index 0 of both pitcher arrays is the current pitcher's place; the bullpen slots
                // follow at 1 and 2.
                WM_SCRIPT* cell = text(pitchers, c, 1, "GRID_ENTRY", "");
                if (c == 0)
                    pitcher_placeholders[0] = cell;
            }
        }
        // The name's column has room to spare for "Throws" and the
        // figures; the bullpen's rows below keep their own columns.
        wm_fit_columns(*pitchers);
        if (bullpen) {
            static const int16_t bullpen_weights[3] = {1, 7, 5};
            // From here on the column numbers count in three columns, not six. This has to follow
            // the fitting above, which works on the title and pitcher rows.
            pitchers->set_columns(3, bullpen_weights);
            text(pitchers, 0, 2, "GRID_TITLE_BEIGE", "#");
            text(pitchers, 1, 2, "GRID_TITLE_BEIGE_LEFT", "BULLPEN");
            text(pitchers, 2, 2, "GRID_TITLE_BEIGE_RIGHT", "Status");
            for (int32_t j = 0; j < 2; ++j) {
                const int32_t row = 3 + j;
                // A missing database or an id that finds nobody gives an empty row, whose name
                // cell still takes drops.
                PLAYER* reliever = database ? database->get_player(g.bullpen_slots[side][j]) : nullptr;
                if (!reliever) {
                    text(pitchers, 0, row, "GRID_ENTRY", "");
                    pitcher_placeholders[1 + j] = text(pitchers, 1, row, "GRID_ENTRY", "");
                    text(pitchers, 2, row, "GRID_ENTRY", "");
                    continue;
                }
                text(pitchers, 0, row, "GRID_ENTRY_SMALL_RIGHT", std::to_string(j + 1));
                // The hand comes first in the caption, so a left-hander's starts with "LHP " and
                // anyone else's with "RHP ".
                const std::string caption =
                    std::string(throws_short(reliever->throws)) + "HP " + reliever->get_full_name(false).c_str();
                pitcher_buttons[1 + j] = name_button(pitchers, 1, row, *reliever, caption, DRAG_FROM_BULLPEN);
                text(pitchers, 2, row, "GRID_ENTRY_SMALL_RIGHT",
                     bullpen_warmup_status(reliever->game_block.warmup_level));
            }
        }
    }

    // The scoreboard fills the rest of the right-hand column.
    if (WM_SCRIPT* board = create_scoreboard_box(this, right_edge, int16_t(pitcher_bottom + GAP), int16_t(width - 1),
                                                 int16_t(height - 1), game))
        frame->add_child(board, true);
}

// Turns the widget under a drop into the place it stands for, by comparing it with the pointers
// create_substitutions_view stored. A filled place is known by its button, an empty one by its
// placeholder, so both arrays are searched. When nothing matches, the result is false and the cell
// is left as it was.
bool GAME_PAGE::lineup_drop_cell(const WM_SCREEN_OBJECT* object, DROP_CELL* cell) const
{
    for (int32_t slot = 0; slot < TEAM_LINEUP_SPOTS; ++slot)
        if (object == lineup_buttons[slot] || object == lineup_placeholders[slot]) {
            *cell = DROP_CELL{DROP_CELL_GAME_SPOT, 0, slot, 0};
            return true;
        }
    // There is only one such place, so the cell's kind says it all and its numbers stay 0.
    if (object == pitcher_buttons[0] || object == pitcher_placeholders[0]) {
        *cell = DROP_CELL{DROP_CELL_GAME_PITCHER, 0, 0, 0};
        return true;
    }
    // The cell gets the bullpen index, not the array index: pitcher_buttons[2] gives 1, matching
    // the second entry of the side's bullpen_slots.
    for (int32_t j = 0; j < 2; ++j)
        if (object == pitcher_buttons[1 + j] || object == pitcher_placeholders[1 + j]) {
            *cell = DROP_CELL{DROP_CELL_BULLPEN, 0, j, 0};
            return true;
        }
    return false;
}
