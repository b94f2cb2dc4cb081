#pragma once
#include <cstdint>
// The toolkit values the application gives at the first step of start-up:
// the grid's wheel factor (one wheel step scrolls a grid by one row) and the
// highest number of rows of a grid made from then on, and the menu mode of
// app.cfg ("MENU_MODE") every menu built from then on takes.

constexpr float APP_GRID_WHEEL_FACTOR = 2.0f;
constexpr int APP_GRID_ROW_LIMIT = 8192;
constexpr int APP_DEFAULT_MENU_MODE = 1;

void set_toolkit_start_values();

// app.cfg "force_on_screen_keyboard" 1: text fields type through the
// on-screen keyboard, as on a system without a physical one (the system
// always reports a keyboard here; touch screens and tests want this one).
void apply_on_screen_keyboard_setting(int32_t force);
