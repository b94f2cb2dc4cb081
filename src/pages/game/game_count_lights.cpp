// The webcast view's count lights (outs, balls, strikes as rows of lights)
// and the pitch sequence of the plate appearance: the strike zone with a
// numbered mark at each pitch and, when the panel is tall enough, a table
// of the pitches. Both panels are made once per view in their places and
// refilled at every call, as the situation refresh after each pitch expects.

#include <algorithm>
#include <cstdio>

#include "model/game/game.h"
#include "model/play/play_codes.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "platform/label_texts.h"
#include "ui/app/deferred_startup.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_layouts.h"
#include "ui/wm/grid.h"
#include "ui/wm/grid_fit.h"
#include "ui/wm/image_widget.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t COUNT_LEFT = 420;
constexpr int16_t COUNT_TOP = 58;
constexpr int16_t COUNT_RIGHT = 600;
constexpr int16_t COUNT_BOTTOM = 158;
constexpr int16_t COUNT_LABEL_RIGHT_GAP = 88;
constexpr int16_t LIGHTS_LEFT = 104;
constexpr int16_t LIGHT_STEP = 20;
constexpr int16_t LIGHT_SIZE = 16;
constexpr int16_t SEQUENCE_TOP = 440;
constexpr int16_t SEQUENCE_RIGHT = 219;
constexpr int16_t ZONE_WIDTH = 120;
constexpr int16_t ZONE_HEIGHT = 142;
// A pitch's point is in the zone picture's own frame; the marks sit in the
// panel with this offset.
constexpr int16_t MARK_DX = 32;
constexpr int16_t MARK_DY = 18;
// Below this height the panel has room for the strike zone only.
constexpr int16_t TABLE_MIN_HEIGHT = 227;
constexpr int16_t TABLE_TOP = 146;

// The panel of the frame, made on the first call and emptied on the later
// ones; null without a frame.
WM_SCREEN_OBJECT* refilled_panel(GAME_PAGE& page, WM_SCREEN_OBJECT** panel, const WM_RECT& place)
{
    if (!page.frame)
        return nullptr;
    if (*panel) {
        WM_SCREEN_OBJECT::unlink(*panel, false, true);
        WM_SCREEN_OBJECT::invalidate(*panel);
        return *panel;
    }
    // The blank style makes a hidden label: the panel is shown so that what
    // it holds is.
    *panel = make_widget<WM_SCRIPT>(page.frame, WM_LABEL_LAYOUT{.rect = place, .style = "BLANK"});
    if (*panel)
        (*panel)->show(false);
    return *panel;
}

// A picture of the skin at (x, y), sized to the skin image; an empty one
// when the skin lacks it.
WM_IMAGE* skin_picture(WM_SCREEN_OBJECT* parent, int16_t x, int16_t y, int16_t w, int16_t h, const char* name)
{
    auto* image = make_widget<WM_IMAGE>(parent, WM_IMAGE_LAYOUT{.rect = {x, y, w, h}});
    if (!image)
        return nullptr;
    if (const IMAGE* source = get_skin_image(name, nullptr))
        image->picture.copy_image(source);
    return image;
}

const char* result_ball(int32_t result)
{
    switch (result) {
    case PITCH_BALL:
        return "BALL_GREEN";
    case PITCH_SWINGING_STRIKE:
    case PITCH_CALLED_STRIKE:
        return "BALL_RED";
    case PITCH_FOUL:
        return "BALL_ORANGE";
    case PITCH_IN_PLAY:
        return "BALL_BLUE";
    default:
        return nullptr;
    }
}

WM_SCRIPT* add_label(WM_SCREEN_OBJECT* parent, const WM_RECT& rect, const char* style, const char* text)
{
    return make_widget<WM_SCRIPT>(parent, WM_LABEL_LAYOUT{.rect = rect, .style = style, .text = text});
}

}  // namespace

const char* game_pitch_result_text(int32_t result)
{
    switch (result) {
    case PITCH_BALL:
        return "Ball";
    case PITCH_SWINGING_STRIKE:
        return "Swung";
    case PITCH_CALLED_STRIKE:
        return "Called";
    case PITCH_FOUL:
        return "Foul";
    case PITCH_IN_PLAY:
        return "In Play";
    default:
        return "";
    }
}

void game_pitch_counts(const PITCH* pitches, int32_t count, GAME_PITCH_COUNT* out)
{
    // The table counts again from 0-0: a ball adds a ball (ball four shows
    // four), anything else a strike only while below two, since the third
    // strike ends the plate appearance rather than showing as 0-3.
    int32_t balls = 0;
    int32_t strikes = 0;
    for (int32_t k = 0; k < count; ++k) {
        GAME_PITCH_COUNT& row = out[k];
        row.balls_before = balls;
        row.strikes_before = strikes;
        if (pitches[k].pitch_class == PITCH_BALL)
            ++balls;
        else if (strikes < 2)
            ++strikes;
        row.balls_after = balls;
        row.strikes_after = strikes;
        row.has_after = pitches[k].pitch_class != PITCH_IN_PLAY;
    }
}

void game_count_lights(const GAME& game, WM_SCREEN_OBJECT* panel)
{
    if (!panel)
        return;
    const struct {
        const char* label;
        int16_t label_y, lights_y, lights;
        int32_t lit;
        const char* image;
    } rows[] = {
        {"OUTS", 7, 4, 3, game.outs, "BALL_BLUE"},
        {"BALLS", 27, 24, 4, game.balls, "BALL_GREEN"},
        {"STRIKES", 47, 44, 3, game.strikes, "BALL_RED"},
    };
    for (const auto& row : rows) {
        if (auto* label = add_label(panel, {0, row.label_y, 0, 0}, "WIDGET_TITLE", row.label))
            label->move_to(int16_t(panel->x + panel->width - COUNT_LABEL_RIGHT_GAP - label->width), label->y);
        for (int16_t i = 0; i < row.lights; ++i)
            skin_picture(panel, int16_t(LIGHTS_LEFT + i * LIGHT_STEP), row.lights_y, LIGHT_SIZE, LIGHT_SIZE,
                         i < row.lit ? row.image : "BALL_BLACK");
    }
}

void GAME_PAGE::create_count_lights()
{
    if (!game)
        return;
    game_count_lights(*game, refilled_panel(*this, &count_lights_panel,
                                            WM_RECT::from_corners(COUNT_LEFT, COUNT_TOP, COUNT_RIGHT, COUNT_BOTTOM)));
}

void game_pitch_marks(const GAME& game, WM_SCREEN_OBJECT* inner)
{
    if (!inner)
        return;
    skin_picture(inner, 0, 0, ZONE_WIDTH, ZONE_HEIGHT, "STRIKE_ZONE");
    // The bar stands on the batter's side of the plate.
    if (WM_SCRIPT* bar = game.batter_bats_left ? create_yellow_background(112, 18, 2, 107)
                                               : create_yellow_background(8, 18, 2, 107))
        inner->add_child(bar, true);

    // A damaged count shows the pitches that are kept.
    const int32_t shown = std::clamp<int32_t>(game.at_bat_pitch_count, 0, GAME_AT_BAT_PITCHES);
    char number[16];
    for (int32_t k = 0; k < shown; ++k) {
        const PITCH& pitch = game.at_bat_pitches[k];
        const int16_t x = int16_t(std::clamp<int32_t>(pitch.screen_x, -MARK_DX, ZONE_WIDTH) + MARK_DX);
        const int16_t y = int16_t(std::clamp<int32_t>(pitch.screen_y, -MARK_DY, ZONE_HEIGHT) + MARK_DY);
        // A pitch's mark stands where the pitch went, over the marks of
        // the pitches before it that went near it.
        if (const char* ball = result_ball(pitch.pitch_class))
            if (WM_IMAGE* mark = skin_picture(inner, x, y, LIGHT_SIZE, LIGHT_SIZE, ball))
                mark->floats = 1;
        std::snprintf(number, sizeof number, "%d", k + 1);
        if (WM_SCRIPT* label = add_label(inner, WM_RECT::from_corners(x, int16_t(y + 2), int16_t(x + 15), int16_t(y + 16)),
                                         "PITCH_SCRIPT", number))
            label->floats = 1;
    }
}

void game_pitch_table(const GAME& game, WM_SCREEN_OBJECT* inner, const WM_RECT& place, int16_t row_height)
{
    if (!inner || row_height <= 0)
        return;
    const int32_t shown = std::clamp<int32_t>(game.at_bat_pitch_count, 0, GAME_AT_BAT_PITCHES);
    auto* grid = make_widget<WM_GRID>(inner, WM_GRID_LAYOUT{.rect = place,
                                                          .style = "GRID_BLANK",
                                                          .scroll_bar_style = "TABLE_SCROLLBAR",
                                                          .columns = 1,
                                                          .row_height = gs_grid_row_height});
    if (!grid)
        return;
    if (WM_SCREEN_OBJECT* title = grid->add_text_cell(0, 0, skin_style("WIDGET_TITLE"), "PITCH SEQUENCE"))
        if (auto* label = dynamic_cast<WM_SCRIPT*>(title))
            label->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
    const WM_STYLE_SET* style = skin_style("PITCH_SCRIPT");
    // The speed column holds a three-digit speed whole in the skin's font,
    // however narrow the usual width for the font size would be.
    int32_t speed_width = 5 * wm_font_size_modifier + 40;
    if (style) {
        int32_t text_width = 0;
        int32_t text_height = 0;
        style->measure_text("100 Mph", &text_width, &text_height);
        speed_width = std::max(speed_width, text_width);
    }
    const int16_t widths[6] = {int16_t(-(row_height)), 2, 4, 4, int16_t(-speed_width), 2};
    grid->set_columns(6, widths);
    grid->set_row_height(row_height);
    GAME_PITCH_COUNT counts[GAME_AT_BAT_PITCHES];
    game_pitch_counts(game.at_bat_pitches, shown, counts);
    char text[32];
    for (int32_t k = 0; k < shown; ++k) {
        const PITCH& pitch = game.at_bat_pitches[k];
        const int32_t row = k + 1;
        std::snprintf(text, sizeof text, "%d", k + 1);
        // The cell holds the ball with the number over it; a result the
        // table does not know gets the number alone.
        auto* mark = make_widget<WM_IMAGE>(nullptr, WM_IMAGE_LAYOUT{.rect = {0, 0, row_height, row_height}});
        if (mark) {
            if (const char* ball = result_ball(pitch.pitch_class))
                if (const IMAGE* source = get_skin_image(ball, nullptr))
                    source->draw_to(&mark->picture, 1, 1, 0);
            add_label(mark, {0, 0, row_height, row_height}, "PITCH_SCRIPT", text);
            put_in_cell(grid, GRID_COLUMN(0), GRID_ROW(row), mark);
        }
        std::snprintf(text, sizeof text, "%d-%d", counts[k].balls_before, counts[k].strikes_before);
        grid->add_text_cell(1, row, style, text);
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(2, row, style, game_pitch_result_text(pitch.pitch_class))))
            cell->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        if (auto* cell = dynamic_cast<WM_SCRIPT*>(grid->add_text_cell(3, row, style, pitch_name_text(pitch.pitch_type, true))))
            cell->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
        std::snprintf(text, sizeof text, "%d Mph", int(pitch.speed));
        grid->add_text_cell(4, row, style, text);
        if (counts[k].has_after) {
            std::snprintf(text, sizeof text, "%d-%d", counts[k].balls_after, counts[k].strikes_after);
            grid->add_text_cell(5, row, style, text);
        }
    }
    // At the smaller sizes the weights alone cut "Curveball" and "93 Mph";
    // the columns with room to spare give.
    wm_fit_columns(*grid);
}

void game_pitch_sequence(const GAME& game, WM_SCREEN_OBJECT* panel)
{
    if (!panel)
        return;
    auto* inner = make_widget<WM_SCRIPT>(panel, WM_LABEL_LAYOUT{.rect = {0, 0, panel->width, panel->height}, .style = "BLANK"});
    if (!inner)
        return;
    inner->show(false);
    game_pitch_marks(game, inner);
    if (panel->height < TABLE_MIN_HEIGHT)
        return;
    game_pitch_table(game, inner,
                     WM_RECT::from_corners(4, TABLE_TOP, int16_t(panel->width - 2), int16_t(panel->height - 1)),
                     int16_t(LIGHT_SIZE + 2));
}

void GAME_PAGE::create_pitch_sequence()
{
    if (!game || !frame)
        return;
    const int16_t bottom = int16_t(frame->get_content_height() - 1);
    game_pitch_sequence(*game, refilled_panel(*this, &pitch_sequence_panel,
                                              WM_RECT::from_corners(0, SEQUENCE_TOP, SEQUENCE_RIGHT, bottom)));
}
