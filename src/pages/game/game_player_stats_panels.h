#pragma once
// What the statistics, splits, log, streak and fielding tabs of the game
// screen and of the player page share: a row of drop-down menus beside the
// details block, then one table (optionally under a line naming what it
// shows) down to the foot of the frame. A menu that cannot be made ends
// the program, as the screen cannot offer its tab without it. The menus'
// items call the host screen's callback, which keeps the choice in the
// panel selections and builds the screen again.

#include <cstdint>
#include <string>
#include <vector>

#include "model/player/season_table.h"
#include "ui/wm/screen_object.h"

class DATABASE;
class GAME_PAGE;
class PANEL_FRAME;
class PLAYER;
class WM_GRID;
class WM_MENU;
struct PANEL_SELECTIONS;

// The split kinds of the splits tabs: a batter's 1 to 74, a pitcher's 1 to
// 32. The previous two seasons and the career (22 to 24) come from stored
// lines, which know no opposing club.
constexpr int32_t BATTING_SPLIT_KINDS = 74;
constexpr int32_t PITCHING_SPLIT_KINDS = 32;
constexpr bool is_stored_line_kind(int32_t kind) { return kind >= 22 && kind <= 24; }

struct MENU_ITEM_LAYOUT {
    const char* text;
    int32_t code;
    bool separator_before = false;
};

class STATS_PANEL_LAYOUT {
public:
    // On the game screen: the items call GAME_PAGE::handle_callback.
    STATS_PANEL_LAYOUT(PANEL_FRAME* frame, int32_t left_column_width);
    // On another host: the items call its callback with the owner each menu
    // is given.
    STATS_PANEL_LAYOUT(PANEL_FRAME* frame, int32_t left_column_width, WM_EVENT_CALLBACK callback);

    // A menu at the cursor whose items call the host's callback with the
    // owner; close it to add it to the frame and move the cursor past it.
    WM_MENU* add_menu(const char* caption, void* owner);
    void add_item(WM_MENU* menu, const char* text, int32_t code, bool separator_before);
    void close_menu(WM_MENU* menu);
    void add_fixed_menu(const char* caption, void* owner, const MENU_ITEM_LAYOUT* items, int32_t count);
    // "All Teams Combined", then after a separator each club he faced this
    // season: the prefix and its name.
    void add_team_menu(const char* caption, void* owner, const PLAYER& player, const char* prefix);
    // "Double Splits": the batting kinds 1 to 74 ("Overall" first, meaning
    // none), or for a pitcher "Overall" (none) and the kinds 4 to 32; the
    // kinds read from stored seasons (22 to 24) are never offered.
    void add_double_split_menu(void* owner, bool pitching);
    // Back to the left edge, under the menus.
    void end_menus();
    // A title line the width of the table, in the beige title style.
    void add_view_line(const char* text);
    // The table from the cursor down to the frame's foot with its header
    // row; null when it cannot be made. The "Split" and "Team" headers
    // stand left in the beige title style, or the first left_count in
    // left_style; the rest stand right.
    WM_GRID* add_grid(int16_t columns, const int16_t* widths, const char* const* headers, int16_t left_count = -1,
                      const char* left_style = nullptr);
    void finish(WM_GRID* grid);

    int16_t left() const { return x0_; }
    int16_t top() const { return y_; }

private:
    PANEL_FRAME* frame_;
    WM_EVENT_CALLBACK callback_;
    void* owner_ = nullptr;
    int16_t x0_;
    int16_t x_;
    int16_t y_ = 0;
    int16_t menus_bottom_ = 0;
    std::vector<WM_MENU*> menus_;
};

// "Selected View : " and "Batting at AAA Levels" or "Batting against "
// and the club, with " - Double Split: " and its name after a second split;
// the pitching splits say "Pitching".
std::string opponents_view_text(const PANEL_SELECTIONS& choice, const char* verb = "Batting");

// The "League Scope" items every statistics tab offers.
extern const MENU_ITEM_LAYOUT LEAGUE_SCOPE_ITEMS[11];
// The career tabs' "View" and "Splits" items, and the opponents tab's "View".
extern const MENU_ITEM_LAYOUT BATTING_VIEW_ITEMS[2];
extern const MENU_ITEM_LAYOUT PITCHING_VIEW_ITEMS[4];
extern const MENU_ITEM_LAYOUT STAT_SPLIT_ITEMS[4];
extern const MENU_ITEM_LAYOUT OPPONENTS_VIEW_ITEMS[2];

// The titles of the career tables, Split and Team first: basic batting (19,
// OPS+ last), expanded batting (18), basic pitching (18, WAR last),
// opponents (18), expanded pitching (18) and the second expanded (19).
extern const char* const BATTING_TITLES[19];
extern const char* const EXPANDED_BATTING_TITLES[18];
extern const char* const PITCHING_TITLES[18];
extern const char* const OPPONENT_TITLES[18];
extern const char* const EXPANDED_PITCHING_TITLES[18];
extern const char* const EXPANDED_PITCHING_2_TITLES[19];

// The titles of the split tables, Split first, no Team: batting (17, the
// row's OPS+ falls off), expanded batting (17), basic pitching (17),
// opponents (17), expanded pitching (15) and the second expanded (17); the
// opponents tab's basic (18, with OPS+) and expanded (15) batting.
extern const char* const BATTING_SPLIT_TITLES[17];
extern const char* const EXPANDED_BATTING_SPLIT_TITLES[17];
extern const char* const PITCHING_SPLIT_TITLES[17];
extern const char* const OPPONENT_SPLIT_TITLES[17];
extern const char* const EXPANDED_PITCHING_SPLIT_TITLES[15];
extern const char* const EXPANDED_PITCHING_2_SPLIT_TITLES[17];
extern const char* const OPPONENTS_BATTING_TITLES[18];
extern const char* const OPPONENTS_EXPANDED_BATTING_TITLES[15];

// The season-by-season rows under the titles, through the row builder of
// the view: expanded or basic batting; pitching view 0 basic, 1 the
// opponents, 2 expanded, 3 (or more) the second expanded.
void write_batting_season_rows(WM_GRID* grid, const std::vector<SEASON_ROW<BATTING_STATS>>& rows, bool expanded);
void write_pitching_season_rows(WM_GRID* grid, const std::vector<SEASON_ROW<PITCHING_STATS>>& rows, int32_t view);

// The split rows under the titles, one per kind with something in it, in
// kind order, at the chosen level or against the chosen club and crossed
// with the chosen second split: a batter's kinds 1 to 74 with a plate
// appearance, a pitcher's 1 to 32 with a game (a club choice leaves out the
// kinds of stored seasons, 22 to 24), and how batters did against a
// pitcher, every kind. The player's summary cache is cleared after.
void write_batting_split_rows(WM_GRID* grid, PLAYER& player, const PANEL_SELECTIONS& choice, bool expanded);
void write_pitching_split_rows(WM_GRID* grid, PLAYER& player, const PANEL_SELECTIONS& choice, int32_t view);
void write_opponent_split_rows(WM_GRID* grid, const DATABASE& database, PLAYER& pitcher,
                               const PANEL_SELECTIONS& choice, bool expanded);

// The widths of a screen's split tables, one per view the tab offers (a
// negative number fixed pixels, a positive one a weight).
struct SPLIT_TABLE_WIDTHS {
    const int16_t* views[4];
};
// The opponents tab's, the same on both screens.
extern const SPLIT_TABLE_WIDTHS OPPONENTS_SPLIT_WIDTHS;

// A splits tab after the details block: its menus (the items call the
// layout's host with the owner), the line naming what it shows and the
// table of the chosen view. The batting tab: "View" (basic, expanded),
// "League Scope", "Batting vs. Team", "Double Splits". The pitching tab:
// "View" (basic, opponents, expanded, second expanded: view 0 to 3),
// "League Scope", and with a player "Pitching vs. Team" and "Double
// Splits"; without one nothing more. The opponents tab: as the batting one,
// the club menu titled "Pitching vs. Team".
void add_batting_splits_table(STATS_PANEL_LAYOUT& layout, void* owner, PLAYER& player, const PANEL_SELECTIONS& choice,
                              const SPLIT_TABLE_WIDTHS& widths);
void add_pitching_splits_table(STATS_PANEL_LAYOUT& layout, void* owner, PLAYER* player,
                               const PANEL_SELECTIONS& choice, int32_t view, const SPLIT_TABLE_WIDTHS& widths);
void add_opponents_splits_table(STATS_PANEL_LAYOUT& layout, void* owner, PLAYER& pitcher,
                                const PANEL_SELECTIONS& choice);
