#pragma once
// The parts of the team screen's salary report, each built into its
// column of the page's frame (team_salary_report_view.cpp and
// team_attendance_block.cpp).

#include <cstdint>

class LEAGUE;
class PANEL_FRAME;
class TEAM;
class WM_GRID;

// A column of the report: its left edge and width in the frame's holder.
struct SALARY_REPORT_COLUMN {
    int32_t left = 0;
    int32_t width = 0;
};

// The row layouts the report's grids use.
enum SALARY_ROW_LAYOUT : int32_t {
    SALARY_ROW_ONE,
    SALARY_ROW_TWO_EQUAL,
    SALARY_ROW_RANKED,  // label, rank, value
    SALARY_ROW_PLAYER,  // player, value
};
void set_salary_row_layout(WM_GRID* grid, SALARY_ROW_LAYOUT layout);
// A section's heading row, upper-cased.
void add_salary_heading(WM_GRID* grid, int32_t* row, const char* text);

// The third column: the club's attendance, its history and its chart.
void build_attendance_block(PANEL_FRAME* frame, const SALARY_REPORT_COLUMN& column, int32_t height, TEAM& team,
                            const LEAGUE& league);
