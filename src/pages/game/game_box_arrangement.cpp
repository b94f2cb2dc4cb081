// Where the broadcast view's twelve boxes stand and how big they are: the
// size of a box from its kind and size step, and the automatic
// arrangement that fills the screen area in up to three columns. The
// table itself lives in the user's profile, so a hand-made arrangement
// survives the run.

#include <algorithm>
#include <iterator>

#include "pages/game/game_page.h"
#include "platform/local_user.h"
#include "platform/number_texts.h"
#include "ui/framework/panel_frame.h"
#include "ui/wm/skin.h"

namespace {

constexpr int16_t LEFT_X = 0;
constexpr int16_t MIDDLE_X = 382;
constexpr int16_t COLUMN_WIDTH = 380;
constexpr int16_t GAP = 2;

void place(LOCAL_USER& user, int32_t kind, int32_t x, int32_t y, int32_t step)
{
    user.widget_x[kind - 1] = int16_t(x);
    user.widget_y[kind - 1] = int16_t(y);
    user.widget_state[kind - 1] = int16_t(step);
}

bool valid_kind(int32_t kind)
{
    return kind >= 1 && kind <= GAME_BOX_KINDS && kind <= LOCAL_USER_WIDGETS;
}

}  // namespace

int16_t game_box_width(const GAME_BOX_AREA& area, const LOCAL_USER& user, int32_t kind, int32_t step)
{
    if (kind == GAME_BOX_FIELD || kind == GAME_BOX_CONTROLS) {
        const int32_t width = step <= 1 ? 643 : step == 2 ? 803 : step == 3 ? 1027 : 1283;
        if (area.stretched[1] != GAME_BOX_CONTROLS)
            return int16_t(width);
        const int32_t x1 = user.widget_x[GAME_BOX_FIELD - 1];
        const int32_t room = area.width - x1 - width;
        int32_t adapted = width;
        if (room < 380)
            adapted = area.width - x1;
        else if (room > 384)
            adapted = area.width - x1 - 382;
        else
            return int16_t(width);
        // The 4:3 picture leaves 170 pixels below it for the controls.
        if (area.height - adapted * 3 / 4 < 170)
            adapted = round_to_int((4.0 * area.height - 680.0) / 3.0);
        return int16_t(std::max(adapted, 0));
    }
    if (kind == GAME_BOX_OUT_OF_TOWN && step == 1)
        return 500;
    return COLUMN_WIDTH;
}

int16_t game_box_height(const GAME_BOX_AREA& area, const LOCAL_USER& user, int32_t kind, int32_t step)
{
    if (valid_kind(kind))
        for (const int16_t stretched : area.stretched)
            if (stretched == kind)
                return int16_t(std::max(area.height - user.widget_y[kind - 1] - 3, 0));
    const auto field_height = [&](int32_t field_step) {
        return round_to_int((game_box_width(area, user, GAME_BOX_FIELD, field_step) - 3) * 3 * 0.25) + 24;
    };
    switch (kind) {
    case GAME_BOX_FIELD:
        return int16_t(field_height(step));
    case GAME_BOX_CONTROLS:
        return int16_t(std::max(std::min(37 * step + 133, area.height - field_height(1) + 16), 80));
    case GAME_BOX_SCOREBOARD:
        return 120;
    case GAME_BOX_LINEUP_OFFENSE:
    case GAME_BOX_LINEUP_DEFENSE:
        return 236;
    case GAME_BOX_PITCHER:
    case GAME_BOX_BATTER:
        return step == 0 ? 150 : 330;
    case GAME_BOX_QUICK_HOME:
    case GAME_BOX_QUICK_VISITOR:
        return int16_t(40 * area.font_size_modifier + 160);
    case GAME_BOX_TEAM_INFO:
        return step == 0 ? 160 : 270;
    case GAME_BOX_PITCH_LOCATIONS:
        return 240;
    case GAME_BOX_OUT_OF_TOWN:
        return step == 0 ? 190 : 500;
    default:
        return 0;
    }
}

void game_arrange_boxes(GAME_BOX_AREA* area, LOCAL_USER* user)
{
    if (!area || !user)
        return;
    GAME_BOX_AREA& a = *area;
    LOCAL_USER& u = *user;
    a.stretched[0] = a.stretched[1] = a.stretched[2] = -1;
    u.reset_widget_layout();
    const int32_t H = a.height;
    const int32_t W = a.width;

    // Left column.
    place(u, GAME_BOX_SCOREBOARD, LEFT_X, 0, 0);
    place(u, GAME_BOX_LINEUP_OFFENSE, LEFT_X, 122, 0);
    int32_t y = 360;
    const int32_t card_step = H - 360 > 664 ? 1 : 0;
    place(u, GAME_BOX_PITCHER, LEFT_X, y, card_step);
    y += game_box_height(a, u, GAME_BOX_PITCHER, card_step) + GAP;
    place(u, GAME_BOX_BATTER, LEFT_X, y, card_step);
    y += game_box_height(a, u, GAME_BOX_BATTER, card_step) + GAP;
    bool team_info_left = false;
    a.stretched[0] = GAME_BOX_BATTER;
    if (H - y >= 160) {
        const int32_t step = H - y < 352 && H - y >= 270 ? 1 : 0;
        place(u, GAME_BOX_TEAM_INFO, LEFT_X, y, step);
        y += game_box_height(a, u, GAME_BOX_TEAM_INFO, step) + GAP;
        a.stretched[0] = GAME_BOX_TEAM_INFO;
        team_info_left = true;
    }
    bool out_of_town_left = false;
    if (H - y >= 190) {
        place(u, GAME_BOX_OUT_OF_TOWN, LEFT_X, y, 0);
        a.stretched[0] = GAME_BOX_OUT_OF_TOWN;
        out_of_town_left = true;
    }

    // Middle column: the largest picture that leaves two columns beside it.
    int32_t field_step = 1;
    for (const auto& [step, width] : {std::pair{4, 1283}, std::pair{3, 1027}, std::pair{2, 803}})
        if (W - width >= 766) {
            field_step = step;
            break;
        }
    a.stretched[1] = GAME_BOX_CONTROLS;
    place(u, GAME_BOX_FIELD, MIDDLE_X, 0, field_step);
    place(u, GAME_BOX_CONTROLS, MIDDLE_X, game_box_height(a, u, GAME_BOX_FIELD, field_step) + GAP, field_step);

    // Right column, when the picture leaves room for one.
    const int32_t right = game_box_width(a, u, GAME_BOX_FIELD, field_step) + 384;
    if (W - right < COLUMN_WIDTH)
        return;
    y = 0;
    if (!team_info_left) {
        place(u, GAME_BOX_TEAM_INFO, right, 0, 1);
        y = 272;
    }
    place(u, GAME_BOX_PITCH_LOCATIONS, right, y, 0);
    y += game_box_height(a, u, GAME_BOX_PITCH_LOCATIONS, 0) + GAP;
    int32_t last = GAME_BOX_PITCH_LOCATIONS;
    const int32_t quick = game_box_height(a, u, GAME_BOX_QUICK_HOME, 0);
    if (H - y >= 2 * quick + GAP) {
        place(u, GAME_BOX_QUICK_HOME, right, y, 0);
        y += quick + GAP;
        place(u, GAME_BOX_QUICK_VISITOR, right, y, 0);
        y += quick + GAP;
        last = GAME_BOX_QUICK_VISITOR;
    }
    if (!out_of_town_left && H - y >= 190) {
        place(u, GAME_BOX_OUT_OF_TOWN, right, y, 0);
        y += game_box_height(a, u, GAME_BOX_OUT_OF_TOWN, 0) + GAP;
        last = GAME_BOX_OUT_OF_TOWN;
    }
    if (H - y >= 236) {
        place(u, GAME_BOX_LINEUP_DEFENSE, right, y, 0);
        last = GAME_BOX_LINEUP_DEFENSE;
    }
    a.stretched[2] = int16_t(last);
}

GAME_BOX_AREA GAME_PAGE::box_area()
{
    GAME_BOX_AREA area;
    if (frame) {
        area.width = frame->get_content_width();
        area.height = frame->get_content_height();
    }
    area.font_size_modifier = wm_font_size_modifier;
    std::copy(std::begin(stretched_boxes), std::end(stretched_boxes), area.stretched);
    return area;
}

int16_t GAME_PAGE::get_box_width(int32_t step, int32_t kind)
{
    return game_box_width(box_area(), local_user, kind, step);
}

int16_t GAME_PAGE::get_box_height(int32_t kind, int32_t step)
{
    return game_box_height(box_area(), local_user, kind, step);
}

void GAME_PAGE::arrange_boxes()
{
    GAME_BOX_AREA area = box_area();
    game_arrange_boxes(&area, &local_user);
    std::copy(std::begin(area.stretched), std::end(area.stretched), stretched_boxes);
}

int32_t game_box_position(int32_t stored, int32_t area_size, int32_t kind, int32_t box_size)
{
    // A box left beyond the area (the window grew smaller since) comes back
    // near its edge, each kind a step apart so that they do not cover each
    // other. From the Team Info box on that step is at or past the edge:
    // such a box, and one stored before the area's start, is kept inside.
    if (stored < 0)
        return 0;
    if (stored < area_size)
        return stored;
    const int32_t moved = area_size + (kind - 10) * 16;
    if (moved < area_size)
        return std::max(moved, 0);
    return std::max(area_size - std::max(box_size, 16), 0);
}

GAME_FIELD_FIT game_fullscreen_field(int32_t area_width, int32_t area_height, int32_t alignment)
{
    // The picture keeps 4:3 and fills the area's shorter side; the other
    // side's spare room goes where the user aligned the field.
    GAME_FIELD_FIT fit;
    fit.width = std::max(area_width, 0);
    fit.height = std::max(area_height, 0);
    if (fit.height == 0 || fit.width == 0)
        return fit;
    if (int64_t(fit.width) * 3 > int64_t(fit.height) * 4)
        fit.width = round_to_int(fit.height * 4.0 / 3.0);
    else
        fit.height = round_to_int(fit.width * 3.0 / 4.0);
    if (alignment == 1)
        fit.left = (area_width - fit.width) / 2;
    else if (alignment == 2)
        fit.left = area_width - fit.width - 1;
    fit.left = std::max(fit.left, 0);
    return fit;
}
