#pragma once
// Where the graphical depth chart puts its picture of the field and the
// boxes of the positions on it: the picture keeps its 1.2 : 1 shape inside
// the room it is given, and each box is centred on its place of the field,
// drawn in towards the picture's middle a little as the boxes grow, and kept
// inside the picture.

#include <cstdint>

// The room under the view's chooser: inset 4 pixels at the sides, 20 at the
// top and 8 below.
constexpr int32_t DEPTH_FIELD_LEFT = 4;
constexpr int32_t DEPTH_FIELD_TOP = 20;
constexpr int32_t DEPTH_FIELD_SIDE_SPACE = 8;
constexpr int32_t DEPTH_FIELD_HEIGHT_SPACE = 28;
constexpr int32_t DEPTH_FIELD_FACE_LIMIT = 72;

struct DEPTH_FIELD_LAYOUT {
    int32_t width = 0;   // the picture's size, at least 1 x 1
    int32_t height = 0;
    int32_t face_size = 0;  // the starters' faces, square
    int32_t box_width = 0;  // never wider or higher than the picture
    int32_t box_height = 0;
};

// The layout in a panel of that size, for the grids' row height and the
// user's text size step.
DEPTH_FIELD_LAYOUT depth_field_layout(int32_t panel_width, int32_t panel_height, int32_t row_height,
                                      int32_t font_step);

// One position's box on the field: its position code, its label and its
// centre as parts of the picture's width and height.
struct DEPTH_FIELD_PLACE {
    int32_t position;
    const char* label;
    double x;
    double y;
};
// Catcher to right field, the designated hitter, the pinch hitters and the
// pinch runners.
constexpr int32_t DEPTH_FIELD_PLACES = 11;
extern const DEPTH_FIELD_PLACE DEPTH_FIELD_PLACE_TABLE[DEPTH_FIELD_PLACES];

// The box's top left corner in the picture.
void depth_field_box_corner(const DEPTH_FIELD_LAYOUT& layout, const DEPTH_FIELD_PLACE& place, int32_t* left,
                            int32_t* top);
