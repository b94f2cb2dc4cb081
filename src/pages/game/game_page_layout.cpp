#include <cstdio>
#include <new>

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/team/team.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "ui/wm/button.h"
#include "ui/wm/grid.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int32_t CODE_CONTINUE_HINT = 300;
// The play-by-play box: its margins from the area's sides and bottom, its
// height, and the hint's height below it.
constexpr int16_t PBP_SIDE_MARGIN = 112;
constexpr int16_t PBP_BOTTOM_MARGIN = 48;
constexpr int16_t PBP_HEIGHT = 280;
constexpr int16_t PBP_INSET = 4;
constexpr int16_t HINT_GAP = 6;
constexpr int16_t HINT_HEIGHT = 25;
constexpr int16_t TITLE_LEFT = 16;

}  // namespace

void GAME_PAGE::clear_view_pointers()
{
    broadcast_overlay = field_view = controls_box = continue_hint = nullptr;
    inning_cells = total_cells = nullptr;
    inning_label = outs_digit = last_pitch_label = balls_digit = strikes_digit = lineup_title = nullptr;
    for (WM_BUTTON*& button : command_buttons)
        button = nullptr;
    for (WM_BUTTON*& button : quick_play_to_buttons)
        button = nullptr;
    inning_button = risp_button = half_inning_button = at_bat_button = game_button = leave_button = nullptr;
    pitch_mode_button = replay_pbp_button = nullptr;
    pbp_grid = lineup_grid = pitcher_grid = nullptr;
    pbp_box = pitch_sequence_panel = count_lights_panel = ball_marker = nullptr;
    for (WM_SCREEN_OBJECT*& box : full_player_boxes)
        box = nullptr;
    for (WM_SCREEN_OBJECT*& box : compact_player_boxes)
        box = nullptr;
    infield_menu = outfield_menu = defense_label = bench_list = out_of_town_panel = nullptr;
    for (WM_SCREEN_OBJECT*& cell : lineup_placeholders)
        cell = nullptr;
    for (WM_SCREEN_OBJECT*& cell : pitcher_placeholders)
        cell = nullptr;
    for (WM_BUTTON*& button : lineup_buttons)
        button = nullptr;
    for (WM_BUTTON*& button : pitcher_buttons)
        button = nullptr;
    frame = nullptr;
}

// Least version: the views, the frame and its tabs come with the screen's
// layout; until then every mode shows the scoreboard line and the
// play-by-play box with its hint.
void GAME_PAGE::create()
{
    clear_view_pointers();
    // "RETURN TO GAME" goes back to the live view built last.
    if (mode == GAME_MODE_BROADCAST || mode == GAME_MODE_WEBCAST || mode == GAME_MODE_NETWORK)
        last_game_view = mode;
    const int16_t width = get_area_width();
    const int16_t height = get_area_height();
    if (auto* back = new (std::nothrow)
            WM_SCRIPT(skin_style("LIVE_SCRIPT_BACKGROUND"), 0, 0, int16_t(width - 1), int16_t(height - 1), ""))
        add_to_area(back, true);

    const char* title = mode == GAME_MODE_BOX_SCORE ? "Box Score" : mode <= GAME_MODE_WEBCAST ? "DUZ Broadcast" : "";
    if (auto* label = new (std::nothrow) WM_SCRIPT(skin_style("GAME_TITLE_BAR_MAIN"), TITLE_LEFT, 12, int16_t(width - 1 - TITLE_LEFT), 40,
                                                   title))
        add_to_area(label, true);
    if (auto* label = new (std::nothrow)
            WM_SCRIPT(skin_style("GAME_TITLE_BAR_SUB"), TITLE_LEFT, 48, int16_t(width - 1 - TITLE_LEFT), 72, "")) {
        add_to_area(label, true);
        inning_label = label;
    }

    const int16_t box_left = PBP_SIDE_MARGIN;
    const int16_t box_right = int16_t(width - 1 - PBP_SIDE_MARGIN);
    const int16_t box_bottom = int16_t(height - 1 - PBP_BOTTOM_MARGIN);
    const int16_t box_top = int16_t(box_bottom + 1 - PBP_HEIGHT);
    if (auto* box = new (std::nothrow) WM_SCRIPT(skin_style("WIDGET_BACKGROUND"), box_left, box_top, box_right,
                                                 box_bottom, "")) {
        add_to_area(box, true);
        pbp_box = box;
        const int16_t weights[1] = {1};
        if (auto* grid = new (std::nothrow)
                WM_GRID(PBP_INSET, PBP_INSET, int16_t(box->width - 1 - PBP_INSET), int16_t(box->height - 1 - PBP_INSET),
                        0, 1, weights,
                        skin_style("GRID_BLANK"), skin_style("TABLE_SCROLLBAR"), nullptr, nullptr)) {
            box->add_child(grid, true);
            pbp_grid = grid;
        }
        box->hide(false, true);
    }
    const char* hint = local_user.pause_after_each_play ? "Hit any key or click mouse to continue." : "";
    if (auto* button = new (std::nothrow)
            WM_BUTTON(skin_style("DEFAULT"), box_left, int16_t(box_bottom + HINT_GAP), box_right,
                      int16_t(box_bottom + HINT_GAP + HINT_HEIGHT - 1),
                      hint, nullptr, &page_event_callback, reinterpret_cast<void*>(intptr_t(CODE_CONTINUE_HINT)), 0,
                      0)) {
        add_to_area(button, true);
        continue_hint = button;
        button->hide(false, true);
    }
    refresh_situation();
    refresh_strategy_commands();
}
