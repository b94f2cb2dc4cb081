#pragma once
// The leader boards of the league statistics page: a grid of small boxes,
// each ranking the league's players in one statistic, its leader with his
// picture, big value, name and summary lines, the others one per row with
// rank, name and value. The batting, pitching, fielding and streak views
// differ in their boards, their grid and the lists they ask the league for;
// the filter menus above the grid (sub-league, players kind, position) are
// shared and send their item number to the page's command handler.

#include <cstdint>
#include <string>

#include "pages/team/team_leader_boxes.h"

class LEAGUE;
class LEAGUE_STATS_PAGE;
class PANEL_FRAME;
class PLAYER;
class PTRARRAY;

// One board: its title, the statistic it lists, how its value is written
// and the suffix of the leader's big value.
using LEADER_BOARD = CLUB_LEADER_STAT;

// A board's texts where they differ from the statistic's own value (the
// headline with the board's suffix): the streak boards write the length
// with its running mark or year.
using LEADER_BOARD_TEXT = std::string (*)(const PLAYER& player, const LEADER_BOARD& board, bool headline,
                                         const void* context);
using LEADER_BOARD_RANK_VALUE = double (*)(const PLAYER& player, const LEADER_BOARD& board);

// The grid of a view: boards per row, the first row's top, each board's
// size, where the leader block puts its value and name, where the rows'
// values begin, and the leader's summary lines (null: none).
struct LEADER_GRID {
    int32_t columns = 6;
    int32_t top = 24;
    int32_t width = 0;
    int32_t height = 0;
    int32_t headline_y = 30;
    int32_t name_y = 48;
    int32_t value_left = 48;
    CLUB_LEADER_SUMMARY summary = nullptr;
    LEADER_BOARD_TEXT text = nullptr;
    LEADER_BOARD_RANK_VALUE rank_value = nullptr;
    const void* context = nullptr;  // handed to text
};

// The six-wide grid's board width: (W - 20) / 6 rounded, less one.
int32_t six_board_width(int32_t content_width);
// Rows (the leader block first) a board of this height shows at this line
// height; 0 when not even the leader fits.
int32_t leader_board_rows(int32_t board_height, int32_t line_height);

// The players of the list on the grid's board of that index, at most as
// many as the board has rows.
void build_leader_board(PANEL_FRAME* frame, const LEADER_GRID& grid, int32_t index, const LEADER_BOARD& board,
                        PTRARRAY* list);

// The filter menus of the leader views, 300 pixels wide from the left of
// the content area, 304 apart; each returns the x of the next menu place.
// The sub-league scope is shown only where the league has two or more
// sub-leagues and the view is not projected; the views' common rules for
// the stored scope (projected -1, fewer than two sub-leagues 0, an index
// the league does not have -1) are applied first.
int32_t normalise_leaders_scope(const LEAGUE& league, bool projected);
int32_t add_scope_menu(LEAGUE_STATS_PAGE& page, const LEAGUE& league, int32_t x);
// Items: the label of each kind, value 10 + kind.
int32_t add_players_menu(LEAGUE_STATS_PAGE& page, const char* const* labels, int32_t count, int32_t x);
// "Combined" then P to RF, values 20 to 29.
int32_t add_position_menu(LEAGUE_STATS_PAGE& page, int32_t x);

// The value a scope menu item sends for the sub-league of that index: 1
// and 2 for the first two, 40 + index from the third on, so that none
// reaches "Combined" (3).
int32_t scope_item_value(int32_t index);
// The scope an item's value chooses: -1 "Combined", the index, or -2 for
// a value that names no scope item.
int32_t scope_of_item_value(int32_t value);

// Summary lines: ".312 AVG - 25 HR", "80 RBI - 12 SB"; "12-5, 2.45 - 0 SV",
// "1.05 WHIP - 9.80 K/9", from the player's statistics caches.
std::string batting_leader_summary(const PLAYER& leader, int32_t line);
std::string pitching_leader_summary(const PLAYER& leader, int32_t line);

// A streak's text: the length and suffix, then " *" while it runs on a
// season board, or the year it began in parentheses on an all-time board
// (none when the year is unknown): "23 Gms *", "41 Gms (1998)".
std::string streak_value_text(int32_t length, bool running, bool all_time, int32_t start_year, const char* suffix);
