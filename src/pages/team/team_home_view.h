#pragma once
// The columns of the team screen's home view.

#include <cstdint>
#include <string>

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

class PANEL_FRAME;
class PLAYER;
class TEAM;
class WM_BUTTON;
class WM_GRID;
class WM_SCREEN_OBJECT;
class WM_SCRIPT;

// A block's rectangle in the panel, corners inclusive.
struct TEAM_HOME_RECT {
    int32_t left, top, right, bottom;
};

// The parts every block is made of (team_home_view.cpp): a grid in its
// framed background (plain or beige), a team's logo in a cell, a player's
// link (a click opens his page, the secondary click his action menu), a
// label and a text-less panel that holds a cell's several lines.
WM_GRID* add_team_home_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, int32_t row_height, int32_t columns,
                             const int16_t* weights, const char* grid_style, bool beige);
void add_team_home_logo(WM_GRID* grid, int32_t column, int32_t row, TEAM& team);
WM_BUTTON* add_team_home_player_cell(WM_GRID* grid, int32_t column, int32_t row, const char* text,
                                     int32_t player_id, const char* style);
WM_BUTTON* add_team_home_player_link(WM_SCREEN_OBJECT* panel, int32_t left, int32_t top, int32_t right,
                                     int32_t bottom, const char* text, int32_t player_id, const char* style);
// right < left sizes the label to its text. justify: WM_SCRIPT_LEFT_JUSTIFY,
// WM_SCRIPT_RIGHT_JUSTIFY or 0 (centred).
WM_SCRIPT* add_team_home_label(WM_SCREEN_OBJECT* panel, int32_t left, int32_t top, int32_t right, int32_t bottom,
                               const char* style, const char* text, uint32_t justify);
WM_SCRIPT* add_team_home_panel(WM_GRID* grid, int32_t column, int32_t row, int32_t width, int32_t height);
// After the last row: the panels of that column take their cells' final
// width (a scroll bar that came in narrows them), their lines with them.
void settle_team_home_panels(WM_GRID* grid, int32_t column);
// The player's picture scaled into a cell's image; an empty cell without one.
void add_team_home_picture(WM_GRID* grid, int32_t column, int32_t row, PLAYER& player);
// Widens the text columns of the rows of that layout (count columns) that
// their shares cut, from the room other text columns spare; the columns
// before first_text keep their width.
void fit_team_home_text_columns(WM_GRID* grid, int16_t count, const int16_t* weights, int32_t first_text);
// A block title as shown: upper-cased.
std::string team_home_title(const char* text);

// The blocks after the races and the schedule, in the order the view builds
// them. Leaders and rankings (team_home_leaders.cpp):
void build_batting_leaders_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);
void build_team_rankings_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);
void build_pitching_leaders_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);
// The roster (team_home_roster_blocks.cpp): injuries, lineup, then the
// rotation, bullpen and hot and cold players stacked down the rectangle.
void build_injuries_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);
void build_lineup_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);
void build_rotation_bullpen_and_streaks_blocks(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);
// The farm system (team_home_farm_blocks.cpp), wide screens only.
void build_minor_league_system_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);
void build_top_prospects_block(PANEL_FRAME* frame, const TEAM_HOME_RECT& rect, TEAM& team);

// The rules of the blocks' sizes and texts, for their tests.
// The distance of a leader panel's name lines: 18 pixels, less when the
// row is shorter than its 72 so that the third name and its value keep
// their whole text height inside the panel.
int32_t leader_line_pitch(int32_t panel_height, int32_t text_height);
// Leader categories a grid of that height shows: (h - 20) / 72, at least 3
// and at most the seven there are.
int32_t leader_category_count(int32_t grid_height);
// Bullpen rows a grid of that height shows: (h - r - 4) / r, at most 9.
int32_t bullpen_row_count(int32_t grid_height, int32_t row_height);
// Prospect rows of the home view's block: (h - 24) / 40.
int32_t home_prospect_row_count(int32_t grid_height);
// "DtD, 3 days; 60-Day DL, 45 Days left.": the injury and the disabled list.
std::string injury_status_text(const PLAYER& player);
// How many hot and cold players a block of limit L shows: hot ones while
// fewer than L - 1 lines are used, then cold ones while fewer than L; the
// "Nobody." line of an empty list counts.
struct HOT_COLD_LINES {
    int32_t hot = 0;
    int32_t cold = 0;
};
HOT_COLD_LINES hot_cold_lines(int32_t limit, int32_t hot, int32_t cold);
