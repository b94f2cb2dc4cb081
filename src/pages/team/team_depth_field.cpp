/*
 * Works out the sizes of the field picture, the faces and the boxes from the panel's size, the row
 * height and the text size step, and then the corner of each box. A caller first gets a layout
 * from depth_field_layout and hands it to depth_field_box_corner with one row of the place table.
 * Nothing is kept between calls, so a resized panel needs a new layout.
 */
#include "pages/team/team_depth_field.h"

#include <algorithm>
#include <cmath>

#include "model/codes.h"

namespace {

constexpr double FIELD_RATIO = 1.2;
constexpr int32_t BOX_WIDTH = 180;
constexpr int32_t BOX_WIDTH_PER_FONT_STEP = 20;

// Halves away from zero.
int32_t rounded(double v)
{
    return int32_t(std::lround(v));
}

}  // namespace

const DEPTH_FIELD_PLACE DEPTH_FIELD_PLACE_TABLE[DEPTH_FIELD_PLACES] = {
    {POSITION_CATCHER, "C", 0.45, 13.0 / 15.0},
    {POSITION_FIRST_BASE, "1B", 0.7, 37.0 / 60.0},
    {POSITION_SECOND_BASE, "2B", 0.6375, 49.0 / 120.0},
    {POSITION_THIRD_BASE, "3B", 0.20625, 37.0 / 60.0},
    {POSITION_SHORTSTOP, "SS", 0.25625, 49.0 / 120.0},
    {POSITION_LEFT_FIELD, "LF", 0.11875, 0.2},
    {POSITION_CENTER_FIELD, "CF", 0.45, 0.15},
    {POSITION_RIGHT_FIELD, "RF", 0.7775, 0.2},
    {POSITION_DH, "DH", 0.11875, 5.0 / 6.0},
    {POSITION_PINCH_HITTER, "Pinch Hitter", 0.7875, 5.0 / 6.0},
    {POSITION_PINCH_RUNNER, "Pinch Runner", 0.775, 0.905},
};

DEPTH_FIELD_LAYOUT depth_field_layout(int32_t panel_width, int32_t panel_height, int32_t row_height,
                                      int32_t font_step)
{
    DEPTH_FIELD_LAYOUT layout;
    const int32_t room_width = std::max(panel_width - DEPTH_FIELD_SIDE_SPACE, 1);
    const int32_t room_height = std::max(panel_height - DEPTH_FIELD_HEIGHT_SPACE, 1);
    // A room of 1000 x 500 has the ratio 2, so the height decides and the picture is 600 x 500.
    if (double(room_width) / room_height > FIELD_RATIO) {
        layout.height = room_height;
        layout.width = rounded(FIELD_RATIO * room_height);
    } else {
        layout.width = room_width;
        layout.height = rounded(room_width / FIELD_RATIO);
    }
    // At least 1, because the clamps below and in depth_field_box_corner need a lower bound that
    // does not exceed the upper one.
    layout.width = std::max(layout.width, 1);
    layout.height = std::max(layout.height, 1);
    layout.face_size = std::min(rounded(layout.height * 36.0 / 491.0), DEPTH_FIELD_FACE_LIMIT);
    layout.box_width = std::min(BOX_WIDTH + BOX_WIDTH_PER_FONT_STEP * std::max(font_step, 0), layout.width);
    layout.box_height =
        std::clamp(layout.face_size + 3 * std::max(row_height, 1) - 10, 1, layout.height);
    return layout;
}

void depth_field_box_corner(const DEPTH_FIELD_LAYOUT& layout, const DEPTH_FIELD_PLACE& place, int32_t* left,
                            int32_t* top)
{
    const int32_t bw = layout.box_width;
    const int32_t bh = layout.box_height;
    // The rounded share reduces the shift to less than half the box: with a width of 600 and a box
    // of 180 it is (180 - 68) / 2 = 56, not 90.
    const int32_t x = rounded(place.x * layout.width) - (bw - rounded(double(layout.width) * bw / 1600.0)) / 2;
    const int32_t y = rounded(place.y * layout.height) - (bh - rounded(double(bh) * bh / 1200.0)) / 2;
    *left = std::clamp(x, 0, std::max(layout.width - bw, 0));
    *top = std::clamp(y, 0, std::max(layout.height - bh, 0));
}
