// The broadcast view: the ballpark with a box on every player in action,
// the fence distances and the ball's flight, and up to twelve boxes around
// it where the screen arrangement puts them. While the user arranges by
// hand every box is a drag handle with its window buttons; the drop and
// the buttons change the arrangement and ask for a rebuild. After each
// pitch only the pitch locations are built again.

#include <algorithm>
#include <cstdio>

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "model/world/park.h"
#include "model/world/park_fence_labels.h"
#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "platform/number_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/menus/drop_pages.h"
#include "ui/wm/button.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/wm_manager.h"

namespace {

constexpr int32_t DESIGN_WIDTH = 640;
constexpr int32_t DESIGN_HEIGHT = 480;
constexpr int16_t TITLE_HEIGHT = 20;
constexpr int16_t FIELD_FRAME_WIDTH = 3;
constexpr int16_t FIELD_FRAME_HEIGHT = 24;
constexpr int16_t BUTTON_WIDTH = 17;
constexpr int16_t BUTTON_BOTTOM = 17;
constexpr int16_t SHRINK_FROM_RIGHT = 60;
constexpr int16_t ENLARGE_FROM_RIGHT = 41;
constexpr int16_t CLOSE_FROM_RIGHT = 22;
constexpr int16_t FIELD_HANDLE_RIGHT_GAP = 50;
constexpr int16_t CONTROLS_HANDLE_RIGHT_GAP = 60;
constexpr int16_t BALL_MARK_WIDTH = 50;
constexpr int16_t BALL_MARK_HEIGHT = 12;
constexpr int16_t BALL_SIZE = 12;
// The last fence label would stand past the right line: it goes left by
// about its own width.
constexpr int16_t LAST_FENCE_SHIFT = 28;
constexpr int32_t FENCE_LABELS = PARK_FENCE_LABELS;
constexpr int32_t FIRST_FENCE_LABEL = GAME_FULL_PLAYER_BOXES;
// Above this height the pitch locations have room for their table.
constexpr int16_t LOCATIONS_TABLE_ABOVE = 84;
constexpr int16_t LOCATIONS_TABLE_LEFT = 128;
constexpr int16_t LOCATIONS_TABLE_TOP = 4;

WM_SCRIPT* blank_panel(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, bool shown)
{
    auto* panel = make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = rect, .style = "BLANK"});
    // The blank style makes a hidden label: a panel that holds something is
    // shown so that what it holds is.
    if (panel && shown)
        panel->show(false);
    return panel;
}

void add_window_button(WM_SCREEN_OBJECT* box, int16_t from_right, int16_t top, const char* style,
                       const char* caption, int32_t code, int32_t kind)
{
    const int16_t left = int16_t(box->width - from_right);
    make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = WM_RECT::from_corners(left, top, int16_t(left + BUTTON_WIDTH - 1),
                                                                              int16_t(top + BUTTON_BOTTOM)),
                                               .style = style,
                                               .caption = caption,
                                               .code = code,
                                               .value = kind});
}

// The park picture of the game's coordinate set at the field's size; none
// without a park or a picture (the field's ground shows).
void copy_park_picture(const GAME& game, int32_t set, IMAGE* out)
{
    PARK* park = game.park;
    if (!park)
        return;
    // A park shown by day earlier (another game, the replay screen) holds
    // its day picture: a night game loads the night one.
    if (!park->day_image || park->day_image_for_night != (set == 1))
        park->load_pictures(set == 1);
    if (park->day_image)
        out->copy_image(park->day_image.get());
}

}  // namespace

GAME_BOX_BUTTONS game_box_buttons(int32_t kind, int32_t step)
{
    GAME_BOX_BUTTONS buttons;
    switch (kind) {
    case GAME_BOX_FIELD:
        buttons.shrink = step >= 2;
        buttons.enlarge = step <= 3;
        break;
    case GAME_BOX_CONTROLS:
        buttons.shrink = step >= 2;
        buttons.enlarge = step <= 1;
        break;
    case GAME_BOX_LINEUP_OFFENSE:
    case GAME_BOX_LINEUP_DEFENSE:
    case GAME_BOX_QUICK_VISITOR:
    case GAME_BOX_QUICK_HOME:
        buttons.close = true;
        break;
    case GAME_BOX_PITCHER:
    case GAME_BOX_BATTER:
    case GAME_BOX_TEAM_INFO:
        buttons.shrink = step >= 1;
        buttons.enlarge = step == 0;
        buttons.close = true;
        break;
    default:
        break;
    }
    return buttons;
}


WM_SCREEN_OBJECT* GAME_PAGE::create_box_frame(int32_t kind, int16_t x, int16_t y, int16_t width, int16_t height)
{
    if (!frame || width <= 0 || height <= 0)
        return nullptr;
    WM_SCREEN_OBJECT* box = blank_panel(frame, {x, y, width, height}, true);
    if (!box)
        return nullptr;
    const int16_t w = box->width;
    const int16_t h = box->height;
    if (local_user.widget_dialog_flag != 0) {
        make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {0, 0, w, h}, .style = "WIDGET_BACKGROUND"});
        return box;
    }
    // By hand: the handle is a button without a command that the drop
    // moves the box with; the field and the controls keep the rest of their
    // title strip for their own buttons.
    WM_RECT handle = {0, 0, w, h};
    const char* handle_style = "WIDGET_BACKGROUND";
    if (kind == GAME_BOX_FIELD) {
        make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {0, 0, w, h}, .style = "WIDGET_BACKGROUND"});
        handle = WM_RECT::from_corners(1, 1, int16_t(w - FIELD_HANDLE_RIGHT_GAP), TITLE_HEIGHT);
        handle_style = "GREY_BACKGROUND";
    } else if (kind == GAME_BOX_CONTROLS) {
        make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = {0, 0, w, h}, .style = "WIDGET_BACKGROUND"});
        handle = WM_RECT::from_corners(0, 0, int16_t(w - CONTROLS_HANDLE_RIGHT_GAP), TITLE_HEIGHT);
    }
    if (auto* button = make_widget<WM_BUTTON>(box, WM_BUTTON_LAYOUT{.rect = handle, .style = handle_style}))
        enable_roster_drag(button, GAME_BOX_DRAG_CODE + kind, 0);
    return box;
}

void GAME_PAGE::add_box_buttons(WM_SCREEN_OBJECT* box, int32_t kind, int32_t step)
{
    if (!box || local_user.widget_dialog_flag != 0)
        return;
    const GAME_BOX_BUTTONS buttons = game_box_buttons(kind, step);
    if (buttons.shrink)
        add_window_button(box, SHRINK_FROM_RIGHT, 0, "WIDGET_BUTTON_MINIMIZE", "-", GAME_CODE_SHRINK_BOX, kind);
    if (buttons.enlarge)
        add_window_button(box, ENLARGE_FROM_RIGHT, 0, "WIDGET_BUTTON_MAXIMIZE", "+", GAME_CODE_ENLARGE_BOX, kind);
    if (buttons.close) {
        const bool quick = kind == GAME_BOX_QUICK_VISITOR || kind == GAME_BOX_QUICK_HOME;
        add_window_button(box, CLOSE_FROM_RIGHT, quick ? 2 : 0, "WIDGET_BUTTON_CLOSE", "x", GAME_CODE_CLOSE_BOX, kind);
    }
}

void GAME_PAGE::fill_field_view()
{
    if (!field_view || !game)
        return;
    field_scale_x = double(field_width) / DESIGN_WIDTH;
    field_scale_y = double(field_height) / DESIGN_HEIGHT;
    auto* picture_widget =
        make_widget<WM_IMAGE>(field_view, WM_IMAGE_LAYOUT{.rect = {0, 0, int16_t(field_width), int16_t(field_height)}});
    if (picture_widget) {
        copy_park_picture(*game, game->coordinate_set, &picture_widget->picture);
        if (picture_widget->picture.width > 0 &&
            (picture_widget->picture.width != field_width || picture_widget->picture.height != field_height))
            picture_widget->picture.scale_to(field_width, field_height);
        field_picture = picture_widget;
    }
    if (local_user.show_field_header)
        create_field_header(field_view, int16_t(field_width));
    if (!game->game_over) {
        place_player_boxes();
        // The distances stand hidden until a ball flies towards the fence.
        char feet[16];
        const PARK_FENCE_POINT* fence_points = park_fence_label_points(game->park);
        for (int32_t k = 0; k < FENCE_LABELS; ++k) {
            const int16_t distance = game->park ? game->park->distances[k] : int16_t(0);
            std::snprintf(feet, sizeof feet, "%d", int(distance));
            int32_t x = round_to_int(fence_points[k].x * double(field_width) / DESIGN_WIDTH);
            const int32_t y = round_to_int(fence_points[k].y * double(field_height) / DESIGN_HEIGHT);
            if (k == FENCE_LABELS - 1)
                x -= LAST_FENCE_SHIFT;
            auto* label = make_widget<WM_SCRIPT>(field_view, WM_LABEL_LAYOUT{.rect = {int16_t(x), int16_t(y), 0, 0},
                                                                           .style = "VERDANA_WHITE_BP",
                                                                           .text = feet});
            if (label) {
                label->hide(false, true);
                compact_player_boxes[FIRST_FENCE_LABEL + k] = label;
            }
        }
    }
    if (auto* mark = make_widget<WM_SCRIPT>(field_view, WM_LABEL_LAYOUT{.rect = {0, 0, BALL_MARK_WIDTH, BALL_MARK_HEIGHT},
                                                                      .style = "VERDANA_WHITE"})) {
        mark->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        if (auto* ball = make_widget<WM_IMAGE>(mark, WM_IMAGE_LAYOUT{.rect = {0, 0, BALL_SIZE, BALL_SIZE}}))
            if (const IMAGE* source = get_skin_image("BASEBALL", nullptr)) {
                ball->picture.copy_image(source);
                ball->picture.scale_to(BALL_SIZE, BALL_SIZE);
            }
        mark->hide(false, true);
        ball_marker = mark;
    }
}

void GAME_PAGE::create_pitch_locations(WM_SCREEN_OBJECT* box)
{
    if (!box || !game)
        return;
    WM_SCRIPT* inner = blank_panel(box, {0, 0, box->width, box->height}, true);
    if (!inner)
        return;
    if (box == pitch_sequence_panel)
        pitch_locations_inner = inner;
    game_pitch_marks(*game, inner);
    if (inner->height <= LOCATIONS_TABLE_ABOVE)
        return;
    const int16_t small_row = gs_grid_small_row_height > 0 ? gs_grid_small_row_height : int16_t(12);
    game_pitch_table(*game, inner,
                     WM_RECT::from_corners(LOCATIONS_TABLE_LEFT, LOCATIONS_TABLE_TOP, int16_t(box->width - 2),
                                           int16_t(box->height - 1)),
                     int16_t(small_row + 2));
}

void GAME_PAGE::create_broadcast_view(bool refresh)
{
    if (!frame || !game)
        return;
    const int16_t area_width = frame->get_content_width();
    const int16_t area_height = frame->get_content_height();
    const bool automatic = local_user.widget_dialog_flag != 0;
    if (!refresh) {
        const SCHEDULED_GAME* scheduled = game->scheduled_game;
        game->set_option(GAME_OPTION_COORDINATE_SET, game_coordinate_set(scheduled ? scheduled->time : 0));
        if (automatic)
            arrange_boxes();
        else
            std::fill(std::begin(stretched_boxes), std::end(stretched_boxes), int16_t(-1));
    }
    const int16_t field_step = local_user.widget_state[GAME_BOX_FIELD - 1];
    if (!refresh && field_step == 0) {
        const GAME_FIELD_FIT fit = game_fullscreen_field(area_width, area_height, local_user.widget_dialog_value);
        field_width = fit.width;
        field_height = fit.height;
        field_view = blank_panel(frame, {int16_t(fit.left), 0, int16_t(fit.width), int16_t(fit.height)}, true);
        fill_field_view();
        WM_SCREEN_OBJECT* cover = blank_panel(frame, {int16_t(fit.left), 0, int16_t(fit.width), int16_t(fit.height)}, false);
        // The whole field is the background the boxes stand on: what of it
        // they cover, they cover on purpose (the user's own placing). The
        // boxes among themselves are still held apart.
        for (WM_SCREEN_OBJECT* background : {field_view, cover})
            if (background)
                background->floats = 1;
    }

    for (int32_t kind = 1; kind <= GAME_BOX_KINDS; ++kind) {
        const int16_t step = local_user.widget_state[kind - 1];
        if (step < 0 || (kind == GAME_BOX_FIELD && step == 0))
            continue;
        if (refresh) {
            if (kind != GAME_BOX_PITCH_LOCATIONS)
                continue;
            // A box the full build did not make (closed then) waits for the
            // next; an open one keeps its frame, so that a drag of its handle
            // outlives the pitch, and gets its contents anew.
            if (!pitch_sequence_panel)
                continue;
            if (pitch_locations_inner)
                pitch_sequence_panel->remove_child(pitch_locations_inner, true, true);
            pitch_locations_inner = nullptr;
            WM_SCREEN_OBJECT::invalidate(pitch_sequence_panel);
            create_pitch_locations(pitch_sequence_panel);
            continue;
        }
        if (kind == GAME_BOX_OUT_OF_TOWN) {
            // Box 12 makes its own panel and frame, kept for its page turns.
            create_out_of_town_scores(0);
            continue;
        }
        const int16_t width = get_box_width(step, kind);
        const int16_t height = get_box_height(kind, step);
        const auto x = int16_t(game_box_position(local_user.widget_x[kind - 1], area_width, kind, width));
        const auto y = int16_t(game_box_position(local_user.widget_y[kind - 1], area_height, kind, height));
        WM_SCREEN_OBJECT* box = create_box_frame(kind, x, y, width, height);
        if (!box)
            continue;
        switch (kind) {
        case GAME_BOX_FIELD: {
            field_width = std::max(box->width - FIELD_FRAME_WIDTH, 0);
            field_height = std::max(box->height - FIELD_FRAME_HEIGHT, 0);
            KELM_STRING line;
            game_park_line(*game, &line);
            // The park's name is data: it goes in as the label's text only.
            if (auto* title = make_widget<WM_SCRIPT>(box, WM_LABEL_LAYOUT{.rect = WM_RECT::from_corners(
                                                                            0, 1, int16_t(box->width - FIELD_HANDLE_RIGHT_GAP),
                                                                            TITLE_HEIGHT),
                                                                        .style = "WIDGET_TITLE",
                                                                        .text = line.c_str()})) {
                title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
                // A long park name with rain and wind outruns a narrow field.
                title->elide = true;
            }
            field_view = blank_panel(box, WM_RECT::from_corners(1, TITLE_HEIGHT, int16_t(field_width), int16_t(box->height - 2)),
                                     true);
            fill_field_view();
            blank_panel(box, WM_RECT::from_corners(6, 23, int16_t(field_width + 5), int16_t(field_height + 22)), false);
            break;
        }
        case GAME_BOX_CONTROLS:
            create_controls_widget(box, step);
            break;
        case GAME_BOX_SCOREBOARD:
            create_scoreboard_widget(box);
            break;
        case GAME_BOX_LINEUP_OFFENSE:
        case GAME_BOX_LINEUP_DEFENSE:
            create_lineup_widget(box, kind);
            break;
        case GAME_BOX_PITCHER:
            create_pitcher_card(box, step);
            break;
        case GAME_BOX_BATTER:
            create_batter_card(box, step);
            break;
        case GAME_BOX_QUICK_VISITOR:
        case GAME_BOX_QUICK_HOME:
            create_quick_box_widget(box, kind);
            break;
        case GAME_BOX_TEAM_INFO:
            create_team_info_widget(box, step);
            break;
        case GAME_BOX_PITCH_LOCATIONS:
            pitch_sequence_panel = box;
            create_pitch_locations(box);
            break;
        default:
            // The other games' scores fill their box from their own file.
            break;
        }
        add_box_buttons(box, kind, step);
    }

    // The play-by-play comes up over the boxes built after the controls,
    // the big form over most of the screen.
    if (!refresh && pbp_box && frame->content)
        frame->content->raise_child(pbp_box);
    // One transparent panel over everything, kept hidden so that it takes
    // no clicks. A refresh adds nothing to the area (the pitch locations'
    // box keeps its place), so the last one stays on top.
    if (!refresh || !broadcast_overlay)
        broadcast_overlay = blank_panel(frame, {0, 0, area_width, area_height}, false);
}
