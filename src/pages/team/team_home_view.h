#pragma once
// The columns of the team screen's home view.

#include <cstdint>

constexpr int32_t TEAM_HOME_COLUMNS = 5;

// Columns A to E as inclusive pixel spans of the view's panel. Four columns
// of three twelfths of the content area each, the last reaching the right
// edge; a panel wider than 1200 pixels shows a club with a farm system in
// five equal columns.
struct TEAM_HOME_LAYOUT {
    bool wide = false;
    int32_t columns = 4;
    int32_t column_left[TEAM_HOME_COLUMNS] = {};
    int32_t column_right[TEAM_HOME_COLUMNS] = {};
    int32_t half_height = 0;  // the upper blocks' height; the lower start 4 below
};
TEAM_HOME_LAYOUT team_home_layout(int32_t panel_width, int32_t panel_height, bool has_affiliates);
