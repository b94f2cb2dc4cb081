#pragma once
// What the game screen's statistics, splits, log, streak and fielding tabs
// share: a row of drop-down menus beside the details block, then one
// table (optionally under a line naming what it shows) down to the foot
// of the frame. A menu that cannot be made ends the program, as the
// screen cannot offer its tab without it.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/wm/screen_object.h"

class GAME_PAGE;
class PANEL_FRAME;
class PLAYER;
class WM_GRID;
class WM_MENU;
struct PANEL_SELECTIONS;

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
