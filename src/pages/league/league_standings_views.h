#pragma once
// The views of the standings page, each built into the page's frame from
// scratch on every rebuild.

#include <cstdint>
#include <string>
#include <vector>

#include "pages/league/playoff_bracket.h"

class CALENDAR_DATE;
class LEAGUE;
class LEAGUE_STANDINGS_PAGE;
class PLAYOFF_SERIES;
class SCHEDULED_GAME;
class TEAM;
class WM_SCRIPT;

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
// The playoff coverage of one series: round and series tabs, the two teams
// compared beside the series' games.
void build_playoff_coverage_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);
// The round's series with both sides filled, in list order.
std::vector<PLAYOFF_SERIES*> coverage_round_series(const LEAGUE& league, int32_t round);
// Settles the page's choices: round -1 becomes the round in progress, an
// index of -1 the series of the manager's team (0: none) and any index the
// round does not hold the first series; a span of -1 the playoff games once
// one of the shown series has been won, else the season. The round's series
// come back.
std::vector<PLAYOFF_SERIES*> choose_coverage_series(LEAGUE_STANDINGS_PAGE& page, const LEAGUE& league,
                                                    int32_t manager_team_id);
// A team on a series tab of that width: name and nickname from 400 pixels,
// the name from 280, else the abbreviation; the caption adds the sides'
// wins once the series has been played.
std::string coverage_tab_team(const TEAM& team, int32_t tab_width);
std::string coverage_tab_caption(const PLAYOFF_SERIES& series, int32_t tab_width);
// "683 - tied for 2nd in ATL": the team's runs scored (515) or allowed (622)
// and its rank in its sub-league. Leaves the listed teams' sort values set.
std::string coverage_run_rank_text(const LEAGUE& league, TEAM& team, int32_t code);
// The coverage's middle column, a third of the box's width c: the series'
// state, then its games.
void build_coverage_series_games(WM_SCRIPT* box, const LEAGUE& league, const PLAYOFF_SERIES& series, int32_t c,
                                 int32_t h);
// "Game 2, today in Halifax:"; a date of this year shows without its year.
std::string coverage_game_title(const SCHEDULED_GAME& game, int32_t number, const CALENDAR_DATE& today);
// The block under a game's title: result, pitchers of record and home runs
// once played, a note while it runs, else the probable starters.
std::string coverage_game_text(const SCHEDULED_GAME& game, const LEAGUE& league, const PLAYOFF_SERIES& series);

// The tree's bracket over a content area of that size: rounds of equal
// width, the first round's team rows 25 pixels high; no column width for a
// league of no rounds or too many.
PLAYOFF_BRACKET_SHAPE playoff_tree_shape(int32_t width, int32_t height, int32_t rounds, int32_t title_row_height);
void build_playoff_tree_view(LEAGUE_STANDINGS_PAGE& page, LEAGUE& league);

// The pixel width of n layout units of the content area.
int32_t standings_layout_units(int32_t n);
