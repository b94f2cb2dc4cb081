#pragma once
// A leaders box: one sub-league's current leaders in twelve statistics, a
// tall beige table at an edge of a page's content. The simulation page and
// the standings page show one box per sub-league.

#include <cstdint>

#include "ui/wm/rect.h"

class LEAGUE;
class WM_GRID;
class WM_SCREEN_OBJECT;

// How many rows of text fit the box and how many leaders each statistic
// lists: rows = (box height - row_base) / line height, per statistic
// max(4, rows / line height) - 1 leaders below its title.
struct LEADERS_BOX_ROWS {
    int32_t rows = 0;
    int32_t leaders = 0;
};
LEADERS_BOX_ROWS leaders_box_rows(int32_t box_height, int32_t row_base, int32_t line_height);

// The box's layout record: its league, place and line sizes.
struct LEADERS_BOX_LAYOUT {
    LEAGUE* league = nullptr;
    int32_t sub_league_index = 0;
    WM_RECT rect = {};         // in the parent
    int32_t row_base = 20;     // what the box's height loses before its rows are counted
    int32_t line_height = 12;  // the text line height, which sizes the blocks
    bool name_links = false;   // a name opens the player's page
};

// Builds the box into the parent: its title row, then each statistic's
// title and leaders. Null when the grid could not be made (logged).
WM_GRID* build_leaders_box(WM_SCREEN_OBJECT* parent, const LEADERS_BOX_LAYOUT& layout);
