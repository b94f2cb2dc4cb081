#pragma once
// The parts of the league home page, each built into the page's frame (or
// its tab box's grid) from the model: the news box, the score strip, the
// five tabs and the leaderboards.

#include <cstdint>

#include "ui/wm/rect.h"

class LEAGUE;
class LEAGUE_HOME_PAGE;
class WM_GRID;
class WM_SCREEN_OBJECT;

// The news box over the rectangle of the frame: the chosen article above
// the newest headlines.
void build_home_news_box(LEAGUE_HOME_PAGE& page, LEAGUE& league, const WM_RECT& rect);
// The strip of yesterday's and today's games into the page's strip frame.
void build_home_score_strip(LEAGUE_HOME_PAGE& page, LEAGUE& league);

// The tabs fill the grid from row 1 on; row 0 holds the tab buttons.
void build_home_standings_tab(LEAGUE_HOME_PAGE& page, LEAGUE& league, WM_GRID* grid);
void build_home_events_tab(LEAGUE& league, WM_GRID* grid);
void build_home_transactions_tab(LEAGUE& league, WM_GRID* grid);
void build_home_injuries_tab(LEAGUE& league, WM_GRID* grid);
void build_home_milestones_tab(LEAGUE& league, WM_GRID* grid);

// The four boxes of leaders.
enum HOME_LEADER_BOX : int32_t {
    HOME_BATTING_LEADERS = 0,
    HOME_PITCHING_LEADERS = 1,
    HOME_TEAM_BATTING_LEADERS = 2,
    HOME_TEAM_PITCHING_LEADERS = 3,
};
// The box over the rectangle of the parent, for the sub-league (-1 all).
WM_GRID* build_home_leader_box(WM_SCREEN_OBJECT* parent, LEAGUE& league, HOME_LEADER_BOX box, const WM_RECT& rect,
                               int32_t sub_league_index);

// The current human manager's team and league (0 without one).
int32_t home_user_team_id();
int32_t home_user_league_id();
