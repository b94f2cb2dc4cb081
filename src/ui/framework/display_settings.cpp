/*
 * Holds the font setting and two grid row heights; both heights return to their defaults before a
 * step raises them, so calls never add up.
 */
#include "ui/framework/display_settings.h"

int32_t gs_font_size_modifier = 0;
int16_t gs_grid_row_height = 20;
int16_t gs_grid_small_row_height = 12;

void set_grid_row_heights(int32_t font_size_modifier)
{
    gs_grid_row_height = 20;
    gs_grid_small_row_height = 12;
    if (font_size_modifier == 1) {
        gs_grid_row_height = 23;
        gs_grid_small_row_height = 15;
    } else if (font_size_modifier == 2) {
        gs_grid_row_height = 26;
        gs_grid_small_row_height = 18;
    }
}
