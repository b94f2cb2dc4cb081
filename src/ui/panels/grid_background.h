#pragma once
// Tables on a framed background: each function adds a background label
// (style set GRID_BACKGROUND) to the parent and makes a WM_GRID over the same
// rectangle, 3 pixels shorter at the bottom, which the caller adds (normally
// to the same parent, after the background, so it is drawn on top). The
// beige ones stand on GRID_BEIGE_BACKGROUND instead.

#include <cstdint>

class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_STYLE_SET;

// Rows of the given height (0: the grid style's own row height). Null when
// the grid cannot be made; the background stays with the parent.
WM_GRID* create_grid_with_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                                     int16_t row_height, int16_t columns, const int16_t* column_weights,
                                     const WM_STYLE_SET* grid_style, const WM_STYLE_SET* scroll_style);
// The given number of rows fills the grid's height (and still does after a
// resize).
WM_GRID* create_styled_grid_with_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2,
                                            int16_t y2, int16_t columns, const int16_t* column_weights,
                                            int16_t visible_rows, const WM_STYLE_SET* grid_style,
                                            const WM_STYLE_SET* scroll_style);
WM_GRID* create_grid_with_beige_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2,
                                           int16_t y2, int16_t row_height, int16_t columns,
                                           const int16_t* column_weights, const WM_STYLE_SET* grid_style,
                                           const WM_STYLE_SET* scroll_style);
WM_GRID* create_styled_grid_with_beige_background(WM_SCREEN_OBJECT* parent, int16_t x1, int16_t y1, int16_t x2,
                                                  int16_t y2, int16_t columns, const int16_t* column_weights,
                                                  int16_t visible_rows, const WM_STYLE_SET* grid_style,
                                                  const WM_STYLE_SET* scroll_style);
