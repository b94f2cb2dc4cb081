#pragma once
// The icon bar (area 1): one small icon button for each of the most used
// screens, grouped under GAME, MANAGER, LEAGUE and TEAM, a bookmarks menu,
// the news button with its unread-count badge and the "Auto-play until
// tomorrow." button. The local user's icon-bar place chooses a strip along
// the bottom (2) or a column at a side (anything else). Its monitor owns two
// shortcuts: F2 to F10 open the first nine bookmarks, Backspace steps back in
// the page history.

#include <cstdint>

#include "ui/framework/page_base.h"

class WM_BUTTON;
class WM_MENU;
class WM_SCRIPT;

// Set while the icon bar's auto-play runs its day.
extern uint8_t gs_auto_play_running;

class LOWER_AREA_PAGE : public WM_PAGE_BASE {
public:
    // Registers in area 1 (kept, stamp 0) when register_page is set.
    explicit LOWER_AREA_PAGE(bool register_page = true);
    ~LOWER_AREA_PAGE() override;

    // Builds the bar; without a game database nothing is built.
    void create() override;
    void on_leave() override;
    // The buttons' codes: the pages they open (10), auto-play (6), the
    // bookmarks menu's codes through the top bar.
    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // The bookmark keys and Backspace.
    int32_t monitor() override;

    // The badge of the active manager's new messages; shown from 1.
    void refresh_news_button();
    // With enable set and a game loaded the buttons the game allows are
    // enabled; otherwise all of them are disabled.
    void enable_buttons(bool enable);
    // Rebuilds the bookmarks menu; false after an error box.
    bool refresh_bookmark_menu();
    // The bar is built again at the next frame.
    void request_refresh();

    // Screen objects, owned by the area; null outside a build.
    WM_BUTTON* auto_play_button = nullptr;
    WM_BUTTON* current_game_button = nullptr;
    WM_BUTTON* manager_home_button = nullptr;
    WM_BUTTON* news_button = nullptr;
    WM_BUTTON* search_button = nullptr;
    WM_BUTTON* manager_options_button = nullptr;
    WM_BUTTON* commissioner_button = nullptr;
    WM_BUTTON* league_home_button = nullptr;
    WM_BUTTON* league_standings_button = nullptr;
    WM_BUTTON* league_news_button = nullptr;
    WM_BUTTON* league_transactions_button = nullptr;
    WM_BUTTON* league_leaders_button = nullptr;
    WM_BUTTON* league_schedule_button = nullptr;
    WM_BUTTON* league_options_button = nullptr;
    WM_BUTTON* team_home_button = nullptr;
    WM_BUTTON* pitching_staff_button = nullptr;
    WM_BUTTON* lineups_button = nullptr;
    WM_BUTTON* team_slot_28 = nullptr;  // no button carries code 28
    WM_BUTTON* team_transactions_button = nullptr;
    WM_BUTTON* team_slot_30 = nullptr;  // no button carries code 30
    WM_BUTTON* front_office_button = nullptr;
    WM_BUTTON* team_options_button = nullptr;
    WM_MENU* bookmarks_menu = nullptr;
    WM_SCRIPT* news_count = nullptr;

private:
    void clear_slots();
    WM_BUTTON* add_icon(int32_t code, int32_t x, int32_t y);
    void build_strip(bool commissioner);
    void build_column(bool commissioner);
};

// The icon bar page; null when there is none.
extern LOWER_AREA_PAGE* lower_area_page;
