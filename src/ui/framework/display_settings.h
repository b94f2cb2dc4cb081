#pragma once
// The user's display settings the framework's sizes follow: the font size
// setting and the grid row heights it gives. The start-up (ui/app) fills
// them; the dialogs and pages only read them.

#include <cstdint>

// FONT_SIZE_MODIFIER as stored: the loaded skin keeps the modifier it was
// built with (wm_font_size_modifier) until the next start.
extern int32_t gs_font_size_modifier;

// The row heights of the pages' grids and lists: standard and compact.
extern int16_t gs_grid_row_height;
extern int16_t gs_grid_small_row_height;

// 1 gives 23 and 15, 2 gives 26 and 18, anything else 20 and 12.
void set_grid_row_heights(int32_t font_size_modifier);
