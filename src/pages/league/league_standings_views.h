#pragma once
// The views of the standings page, each built into the page's frame from
// scratch on every rebuild.

#include <cstdint>

#include "pages/league/playoff_bracket.h"

class LEAGUE;
class LEAGUE_STANDINGS_PAGE;

// How the division standings are laid out, from what the page knows.
struct STANDINGS_VIEW_INPUT {
    bool show_leaderboards = false;
    bool today = true;   // the date of the standings is the world's date
    bool spring = false;
    int32_t screen_width = 0;
    int32_t two_units = 0;  // the widths of 2, 4 and 6 layout units
    int32_t four_units = 0;
    int32_t six_units = 0;
};
struct STANDINGS_VIEW_LAYOUT {
    bool leaders_shown = false;
    bool compact = false;  // seven columns
    int32_t box_width = 0;
    int32_t table_width = 0;
    int32_t tables_left = 0;
};
STANDINGS_VIEW_LAYOUT plan_standings_view(const STANDINGS_VIEW_INPUT& input);

// The widest leaders box; a wider one gives 30 pixels to the tables.
constexpr int32_t LEADERS_BOX_WIDEST = 190;
constexpr int32_t LEADERS_BOX_GIVES = 30;
// Below this screen width the tables beside the leaders boxes are compact.
constexpr int32_t FULL_TABLES_SCREEN_WIDTH = 1200;

void build_standings_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);
void build_by_subleague_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);
void build_expanded_standings_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);
void build_wild_card_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);
// Least version: the playoff coverage is built with its own work; for now
// it shows the frame alone.
void build_playoff_coverage_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);

// The tree's bracket over a content area of that size: rounds of equal
// width, the first round's team rows 25 pixels high; no column width for a
// league of no rounds or too many.
PLAYOFF_BRACKET_SPEC playoff_tree_spec(int32_t width, int32_t height, int32_t rounds, int32_t title_row_height);
void build_playoff_tree_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);

// The pixel width of n layout units of the content area.
int32_t standings_layout_units(int32_t n);
