// Least version: the webcast view's count panel shows the outs, balls and
// strikes as plain numbers (no lights yet), and its pitch-sequence panel
// only its heading (no strike zone, marks or table yet). Both panels are
// made once per view in their places and refilled at every call, as the
// situation refresh after each pitch expects.

#include <cstdio>

#include "model/game/game.h"
#include "pages/game/game_page.h"
#include "ui/framework/panel_frame.h"
#include "ui/framework/widget_specs.h"
#include "ui/wm/script.h"

namespace {

constexpr int16_t COUNT_LEFT = 420;
constexpr int16_t COUNT_TOP = 58;
constexpr int16_t COUNT_RIGHT = 600;
constexpr int16_t COUNT_BOTTOM = 158;
constexpr int16_t COUNT_ROW_STEP = 20;
constexpr int16_t COUNT_LABEL_TOP = 7;
constexpr int16_t COUNT_LABEL_RIGHT_GAP = 88;
constexpr int16_t COUNT_VALUE_LEFT = 104;
constexpr int16_t SEQUENCE_TOP = 440;
constexpr int16_t SEQUENCE_RIGHT = 219;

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
    *panel = make_widget<WM_SCRIPT>(page.frame, WM_LABEL_SPEC{.rect = place, .style = "BLANK"});
    if (*panel)
        (*panel)->show(false);
    return *panel;
}

}  // namespace

void GAME_PAGE::create_count_lights()
{
    if (!game)
        return;
    WM_SCREEN_OBJECT* panel =
        refilled_panel(*this, &count_lights_panel, WM_RECT::from_corners(COUNT_LEFT, COUNT_TOP, COUNT_RIGHT, COUNT_BOTTOM));
    if (!panel)
        return;
    const struct {
        const char* label;
        int32_t value;
    } rows[] = {{"OUTS", game->outs}, {"BALLS", game->balls}, {"STRIKES", game->strikes}};
    int16_t y = COUNT_LABEL_TOP;
    for (const auto& row : rows) {
        if (auto* label = make_widget<WM_SCRIPT>(panel, WM_LABEL_SPEC{.rect = {0, y, 0, 0},
                                                                      .style = "WIDGET_TITLE",
                                                                      .text = row.label}))
            label->move_to(int16_t(panel->x + panel->width - COUNT_LABEL_RIGHT_GAP - label->width), label->y);
        char text[16];
        std::snprintf(text, sizeof text, "%d", row.value);
        make_widget<WM_SCRIPT>(panel, WM_LABEL_SPEC{.rect = {COUNT_VALUE_LEFT, y, 0, 0},
                                                    .style = "WIDGET_TITLE",
                                                    .text = text});
        y = int16_t(y + COUNT_ROW_STEP);
    }
}

void GAME_PAGE::create_pitch_sequence()
{
    if (!game || !frame)
        return;
    const int16_t bottom = int16_t(frame->get_content_height() - 1);
    WM_SCREEN_OBJECT* panel =
        refilled_panel(*this, &pitch_sequence_panel, WM_RECT::from_corners(0, SEQUENCE_TOP, SEQUENCE_RIGHT, bottom));
    if (!panel)
        return;
    if (auto* title = make_widget<WM_SCRIPT>(panel, WM_LABEL_SPEC{.rect = {4, 4, 0, 0},
                                                                  .style = "WIDGET_TITLE",
                                                                  .text = "PITCH SEQUENCE"}))
        title->label_flags = WM_SCRIPT_LEFT_JUSTIFY;
}
