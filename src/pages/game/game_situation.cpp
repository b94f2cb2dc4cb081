// The scoreboard of the live views follows every pitch without a rebuild:
// the half inning, the count, the outs, the last pitch's speed and the line
// score. Each view builds its own subset of these widgets; a missing one is
// skipped.

#include <algorithm>
#include <cstdio>

#include "model/game/game.h"
#include "model/season/scheduled_game.h"
#include "pages/game/game_page.h"
#include "pages/game/game_webcast.h"
#include "platform/image.h"
#include "platform/position_and_ordinal_texts.h"
#include "platform/text_draw.h"
#include "ui/wm/script.h"
#include "ui/wm/skin.h"
#include "ui/wm/style_set.h"

namespace {

constexpr int32_t SHOWN_INNINGS = 9;

void put_text(WM_SCREEN_OBJECT* object, const char* text)
{
    if (auto* label = dynamic_cast<WM_SCRIPT*>(object))
        label->set_text(text, false);
}

void put_number(WM_SCREEN_OBJECT* object, int32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    put_text(object, text);
}

// A total of two or three digits (11 hits, 100 runs) stands whole in its
// cell: its digits are drawn smaller when the style's size would pass the
// cell's edge, and at that size again once they fit.
void put_total(WM_SCREEN_OBJECT* object, int32_t value)
{
    constexpr int16_t SMALLEST_SIZE = 6;
    put_number(object, value);
    auto* label = dynamic_cast<WM_SCRIPT*>(object);
    if (!label)
        return;
    const WM_STYLE_SET* style = skin_style("YELLOW_DIGIT_BIG");
    label->font_x_size = style->font_x_sz;
    label->font_y_size = style->font_y_sz;
    const int32_t room = label->width - std::max<int32_t>(label->left_gap, 0) - std::max<int32_t>(label->right_gap, 0);
    const auto width = [&] {
        return text_width(&screen_image, label->get_text(), label->font_id == 255 ? -1 : label->font_id,
                          label->font_x_size, label->font_y_size);
    };
    while (width() > room && label->font_y_size > SMALLEST_SIZE && label->font_x_size > SMALLEST_SIZE) {
        --label->font_x_size;
        --label->font_y_size;
    }
    WM_SCREEN_OBJECT::invalidate(label);
}

void put_colour(WM_SCREEN_OBJECT* object, uint32_t colour)
{
    if (auto* label = dynamic_cast<WM_SCRIPT*>(object)) {
        label->text_colour = colour;
        WM_SCREEN_OBJECT::invalidate(label);
    }
}

uint32_t style_text_colour(const char* name)
{
    const WM_STYLE_SET* style = skin_style(name);
    return style ? style->fg_colour : 0xFFFFFFFFu;
}

}  // namespace

int32_t game_inning_runs(const SCHEDULED_GAME& scheduled, int32_t side, int32_t inning)
{
    // The line score keeps innings 1 to 39 (index inning - 1); later innings
    // are not kept and read as nothing rather than past the row.
    if (side < 0 || side > 1 || inning < 1 || inning >= SCHEDULED_GAME_INNINGS)
        return -1;
    return scheduled.line_score[side][inning - 1];
}

GAME_LINE_SCORE_WINDOW game_line_score_window(int32_t inning)
{
    const int32_t first = inning > 8 ? inning - 8 : 1;
    return {first, std::max(inning, SHOWN_INNINGS)};
}

void game_fill_line_score(const GAME& g, WM_SCREEN_OBJECT* const* inning_cells, WM_SCREEN_OBJECT* const* total_cells)
{
    const SCHEDULED_GAME* scheduled = g.scheduled_game;
    if (!scheduled || !total_cells)
        return;
    const int32_t inning = scheduled->innings;
    const int32_t batting = g.batting_side == 1 ? 1 : 0;
    const uint32_t normal = style_text_colour("YELLOW_DIGIT_BIG");
    const uint32_t highlight = style_text_colour("BRIGHT_YELLOW_DIGIT_BIG");
    const GAME_LINE_SCORE_WINDOW window = game_line_score_window(inning);
    for (int32_t side = 0; side < 2 && total_cells[side]; ++side) {
        put_colour(total_cells[6 + side], side == batting ? highlight : normal);
        for (int32_t n = window.first; n <= window.last; ++n) {
            WM_SCREEN_OBJECT* cell = inning_cells ? inning_cells[side * 10 + (n - window.first)] : nullptr;
            if (!cell)
                continue;
            put_colour(cell, normal);
            put_text(cell, "");
            const int32_t runs = game_inning_runs(*scheduled, side, n);
            if (runs < 0)
                continue;
            if (n < inning) {
                put_number(cell, runs);
            } else if (g.game_over) {
                // The home side's last half was not needed.
                if (side == 1 && runs == 0 && scheduled->runs[1] > scheduled->runs[0])
                    put_text(cell, "X");
                else
                    put_number(cell, runs);
            } else if (n == inning) {
                if (side == 0 && batting == 1) {
                    put_number(cell, runs);
                } else if (side == batting && runs > 0) {
                    put_number(cell, runs);
                    put_colour(cell, highlight);
                }
            }
        }
        put_total(total_cells[side], scheduled->runs[side]);
        put_total(total_cells[2 + side], scheduled->hits[side]);
        put_total(total_cells[4 + side], scheduled->errors[side]);
    }
}

void GAME_PAGE::refresh_situation()
{
    // The broadcast view's pitch locations follow every pitch, also with
    // the scoreboard closed.
    if (game && mode == GAME_MODE_BROADCAST && player_id == 0)
        create_broadcast_view(true);
    if (!game || !inning_label)
        return;
    const GAME& g = *game;
    const SCHEDULED_GAME* scheduled = g.scheduled_game;
    const int32_t inning = scheduled ? scheduled->innings : 1;
    const int32_t batting = g.batting_side == 1 ? 1 : 0;
    // The webcast view shows the count as lights beside the pitches of the
    // plate appearance; both follow every pitch.
    if (mode == GAME_MODE_WEBCAST) {
        create_count_lights();
        create_pitch_sequence();
    }
    char text[48];
    std::snprintf(text, sizeof text, "%s %s", g.game_over ? "Final" : batting == 0 ? "Top" : "Btm",
                  ordinal_text(std::max(inning, 1)));
    inning_label->set_text(text, false);
    if (outs_digit)
        put_number(outs_digit, g.outs);
    if (balls_digit)
        put_number(balls_digit, g.balls);
    if (strikes_digit)
        put_number(strikes_digit, g.strikes);
    if (last_pitch_label) {
        const int32_t count = std::clamp<int32_t>(g.at_bat_pitch_count, 0, GAME_AT_BAT_PITCHES);
        const int32_t speed = count > 0 ? g.at_bat_pitches[count - 1].speed : g.last_pitch_speed;
        if (speed > 0)
            put_number(last_pitch_label, speed);
        else
            put_text(last_pitch_label, "");
    }
    if (!scheduled || !total_cells || (mode != GAME_MODE_BROADCAST && mode != GAME_MODE_WEBCAST))
        return;
    game_fill_line_score(g, inning_cells, total_cells);
}
