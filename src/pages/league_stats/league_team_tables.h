#pragma once
// The team tables of the league statistics page: the sub-league menu above
// them and a grid of the sub-league's teams, division by division in
// standings order, each team row with its logo and a name that opens its
// page. The team statistics views close the grid with the league's total;
// the finances view has none.

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class LEAGUE_STATS_PAGE;
class TEAM;
class WM_GRID;
class WM_STYLE_SET;

// The sub-league the team views show: the stored scope when it names one of
// the league's sub-leagues, else the first ("Combined" included). The
// setting itself is left as it is.
int32_t team_view_sub_league(const LEAGUE& league);

// "Select Sub-League" sized to its caption at the content's top left, one
// item per sub-league sending the scope value of that sub-league; kept in
// the page's scope_menu. Its width comes back.
int32_t add_sub_league_menu(LEAGUE_STATS_PAGE& page, const LEAGUE& league);

// The grid's rows stand this much below the top of the content area.
constexpr int32_t TEAM_TABLE_TOP = 28;

class TEAM_TABLE {
public:
    // A grid on its background over the content's width, from
    // TEAM_TABLE_TOP to the content's bottom, with those column weights
    // (negative: fixed pixels) and rows of that height. grid is null when
    // it could not be made.
    TEAM_TABLE(LEAGUE_STATS_PAGE& page, const std::vector<int16_t>& columns, int32_t row_height);

    // The division's heading: an empty cell, "<sub-league abbr> <division>"
    // on the left, then the headings small on the right.
    void add_heading(const std::string& title, const std::vector<const char*>& headings);
    // The logo, the name button, then the values, each in its style set,
    // else in the style of its name (null: small, right-aligned).
    struct CELL {
        std::string text;
        const char* style = nullptr;
        WM_STYLE_SET* style_set = nullptr;
    };
    void add_team_row(TEAM* team, const std::vector<CELL>& values);
    // A blank spacer row, then "TOTAL" and the values.
    void add_total_row(const std::vector<CELL>& values);
    // Adds the grid to the frame.
    void finish();

    WM_GRID* grid = nullptr;
    int32_t row = 0;

private:
    LEAGUE_STATS_PAGE& page_;
};

// The teams of each division of the sub-league, in standings order (fewest
// games behind, then the higher percentage and the standings tie-break).
struct TEAM_TABLE_DIVISION {
    std::string title;
    std::vector<TEAM*> teams;
};
std::vector<TEAM_TABLE_DIVISION> team_table_divisions(const LEAGUE& league, int32_t sub_league_index);

// The finances' colours: the budget room red below 0, plain at 0, green
// above; the fans' interest (held within 1..100) graded by its tens rounded
// half up, so 24 is 2 and 25 is 3.
const char* budget_room_style_name(int64_t room);
int32_t fan_interest_level(int32_t interest);

// The standard row height R of this moment: the logo column is R + 5
// pixels wide; team rows stand R + 7 high.
int32_t team_table_logo_width();
int32_t team_table_row_height();
