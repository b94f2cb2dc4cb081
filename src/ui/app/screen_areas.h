#pragma once
// How the main screen is divided among the window manager's areas (the top
// bar, the icon bar, the content area, the game screen and the start screen)
// from the screen's size, the skin's six layout constants and where the user
// keeps the icon bar; and the screen-sized background canvas the window
// manager draws behind every area.

#include <cstdint>

class IMAGE;

// The icon bar's place is the profile's icon_bar_position (0 right, 1 left,
// 2 along the bottom); this option, when set, keeps the bar hidden whatever
// its place.
extern bool icon_bar_hidden;

// The picture center_background_image centres on the canvas; null (or the
// canvas itself) leaves the canvas as it is.
extern IMAGE* current_background_picture;
// Set while the canvas holds the skin's background scaled to the screen.
extern bool background_scaled;

// Sizes and places every area again from the screen, the skin's constants
// UPPER_AREA_HEIGHT, LOWER_AREA_HEIGHT and MIDDLE_AREA_BORDER_TOP_GAP,
// _BOTTOM_GAP, _LEFT_GAP and _RIGHT_GAP (0 when missing) and the icon bar's
// place, then shows the top bar and the content area. An icon bar place
// other than 0, 1 and 2 leaves the bar and the content area where sizing
// them put them. The result is the content area's width, which is also kept
// for content_column_span. Without the window manager's areas nothing is
// done and the result is 0.
int32_t layout_screen_areas();
// The content width of the last layout.
int32_t content_area_width();

// The pixel width of `columns` columns of the content area's 12-column grid
// (columns 4 pixels apart), as the offset of their last pixel: 78 for one
// column and 991 for twelve in a content area 1000 pixels wide.
int32_t content_column_span(int32_t columns);

// Scales the skin's BACKGROUND_IMAGE to the screen into the background
// canvas, unless it is there already (force scales it again, as after a
// change of the screen's size). A skin without the picture, or a screen too
// large for a canvas, leaves the canvas as it was. Always true.
bool load_background_image(bool force);
// Sizes the canvas to the screen and draws current_background_picture
// centred on it (a picture larger than the screen shows its top-left part);
// the canvas then no longer holds the scaled skin background.
void center_background_image();
