#pragma once
// The cells the history page's tables share: a name that links to its
// person or team page (the other button opening the player's menu), and a
// grid over part of the frame's content.

#include <cstdint>

class PANEL_FRAME;
class WM_BUTTON;
class WM_GRID;

// A link button in the grid's cell: a click sends link with id to the
// global link handler, the other button secondary_link with secondary_id
// (none when secondary_link is 0). The caption elides when it is wider than
// its cell. Null (logged) when it could not be made.
WM_BUTTON* history_link_cell(WM_GRID* grid, int32_t column, int32_t row, const char* caption, const char* style,
                             int32_t link, int32_t id, int32_t secondary_link, int32_t secondary_id);

// A grid with its background over the frame's content from (left, top) to
// (right, bottom), rows of the standard height; added to the frame by the
// caller once filled. Null when it could not be made.
WM_GRID* history_grid(PANEL_FRAME* frame, int32_t left, int32_t top, int32_t right, int32_t bottom,
                      int32_t column_count, const int16_t* weights, const char* style);
