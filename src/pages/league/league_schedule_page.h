#pragma once
// The league's schedule page (the day's scores, the coming week, the live
// coverage and the webcast of the real-time simulation), with its link
// (the league, the view, the live grids' scroll positions and the day
// shown), its monitor, its commands, the real-time clock, its tabs,
// controls and auto-play menus, the scores view's game boxes with the
// day's best performances, the coming week, the live coverage of the
// league's games and the webcast: the clubs, their chances and the
// weather, the field with the players on it, count, pitches, stadium
// board, the section list with the chosen section, and the other games of
// the league beside it when there is room.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/calendar_date.h"
#include "ui/framework/page_base.h"
#include "ui/framework/page_factory.h"
#include "ui/framework/panel_frame.h"
#include "ui/ui_codes.h"

class PAGE_LINK;
class SCHEDULED_GAME;
class PANEL_FRAME;
class WM_GRID;
class WM_SCRIPT;

// Raised when auto-play hands the screen back: the next time a schedule
// page loads its day list it first returns to the world's date.
extern uint8_t schedule_page_reset_date;

// The tabs of the page: the live views first while a real-time day runs or
// its score updates are kept.
struct SCHEDULE_TAB {
    const char* caption;
    int32_t id;
};
std::vector<SCHEDULE_TAB> schedule_tabs(bool live);

// The "Auto-Play until Event..." entries of the league: its events not done,
// later than today and of a type below 29, latest first.
struct SCHEDULE_EVENT_ITEM {
    std::string text;  // "<date>: <name>"
    int32_t type = 0;
};
std::vector<SCHEDULE_EVENT_ITEM> schedule_event_items(const class WORLD& world, int32_t league_id);

// The scores view's order: games of human-run organisations first, then by
// date and universal start time; games that cannot be told apart keep
// their order.
void sort_schedule_games(std::vector<SCHEDULED_GAME*>* games);

// The page's commands; a game command is its base plus the game's id.
enum : int32_t {
    SCHEDULE_CODE_TAB = 1,
    SCHEDULE_CODE_DATE = 2,
    SCHEDULE_CODE_AUTO_PLAY_TO_DATE = 3,
    SCHEDULE_CODE_HIDE_SCORES = 4,
    SCHEDULE_CODE_NEXT_DAY = 10,
    SCHEDULE_CODE_PREVIOUS_DAY = 11,
    SCHEDULE_CODE_WORLD_DAY = 13,
    SCHEDULE_CODE_RECAP = 14,
    SCHEDULE_CODE_PAUSE = 15,
    SCHEDULE_CODE_SPEED = 16,
    SCHEDULE_CODE_BROADCAST = 17,
    SCHEDULE_CODE_WEBCAST_SECTION = 18,
    SCHEDULE_CODE_WEBCAST_GAME = 19,
    SCHEDULE_CODE_PLAY_TODAY = LINK_ONE_DAY,
    SCHEDULE_GAME_MANAGE = 200000,
    SCHEDULE_GAME_QUICK_PLAY = 400000,
    SCHEDULE_GAME_BOX_SCORE = 600000,
    SCHEDULE_GAME_LOG = 800000,
    SCHEDULE_GAME_WATCH = 1100000,
    SCHEDULE_GAME_REPLAY = 1400000,
    SCHEDULE_GAME_RESUME = 1700000,
    SCHEDULE_GAME_CODE_RANGE = 200000,
    // The live tiles' commands carry the scheduled game's id as their value.
    SCHEDULE_CODE_TAKE_OVER = 2000000,
    SCHEDULE_CODE_LIVE_BOX_SCORE = 2000001,
};

// The live tabs are offered while a real-time day runs or its scoring
// updates are kept.
bool schedule_live_view_showing(const class WORLD& world);

// The webcast header's texts of a side: "Name Nickname (W-L, .PCT)" and
// "Win probability 63.25%".
struct WEBCAST_HEADER_TEXTS {
    std::string team_line;
    std::string win_probability;
};
WEBCAST_HEADER_TEXTS webcast_header_texts(const class GAME& game, int32_t side);
// The weather lines over the webcast's field: the sky and temperature, then
// the wind; one line under a closed roof.
std::vector<std::string> webcast_weather_lines(const class GAME& game);
// The skin picture of the sky; null under a closed roof.
const char* webcast_weather_icon(const class GAME& game);

// The real-time step's refresh: rebuilds the live view of the schedule page
// shown in the content area; false when no such view is shown.
bool refresh_live_schedule_page();

// What the page's day commands play with; the program uses sim_a_game and
// advance_world. Tests put stand-ins here.
extern void (*schedule_page_play_game)(SCHEDULED_GAME* game);
extern bool (*schedule_page_advance_day)(class WORLD* world, bool show_progress);

enum LEAGUE_SCHEDULE_VIEW : int32_t {
    SCHEDULE_VIEW_SCORES = 1,
    SCHEDULE_VIEW_UPCOMING = 2,
    SCHEDULE_VIEW_LIVE_COVERAGE = 3,
    SCHEDULE_VIEW_WEBCAST = 4,
};

class LEAGUE_SCHEDULE_PAGE final : public PAGE_BASE {
public:
    explicit LEAGUE_SCHEDULE_PAGE(int32_t view);
    explicit LEAGUE_SCHEDULE_PAGE(PAGE_LINK* link);

    bool write_to_page_link(PAGE_LINK* link) override;
    void create_page() override;
    // F1 help; then the live grids' scroll positions and the clock.
    int32_t monitor() override;
    // 0 done or not this page's, 5 rebuild, 6 rebuild after the day loop,
    // 10 another page replaces this one, 11 the game screen took over.
    int32_t handle_page(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // The games of the league on the page's date (first back to the
    // world's date when auto-play asked for it).
    void refresh_day_list();
    // The day's games as boxes in two columns.
    void build_scores_view();
    // Up to three boxes right of the grid naming the day's best
    // performances in the league; none with the scores hidden.
    void build_day_performances();
    // Seven days from the world's date with the probable starters; sets
    // every club's rotation turns as it goes.
    void build_upcoming_view(class LEAGUE* league);
    // One game's box: its line score and pitchers when played, else the
    // clubs' records, the probable starters and, today, the buttons that
    // play or watch it. The caller owns the box.
    WM_SCREEN_OBJECT* create_game_box(SCHEDULED_GAME* game);
    // The live views, built anew into the view's holder at each call.
    void update_live_coverage();
    void create_webcast_view();
    // A tile of a game the real-time day plays (its buttons once it has
    // begun) and of one it has finished; the caller owns the tile.
    WM_SCREEN_OBJECT* create_live_game_tile(class GAME* game);
    WM_SCREEN_OBJECT* create_final_game_tile(SCHEDULED_GAME* game);
    // The running game of that scheduled game's id; null when none runs.
    static class GAME* find_live_game(int32_t game_id);
    static class GAME* find_webcast_game(class WORLD& world);

    int32_t league_id = 1;
    int32_t clock_seconds = 0;
    CALENDAR_DATE date;
    uint8_t date_in_link = 1;
    int32_t view = SCHEDULE_VIEW_SCORES;
    int32_t coverage_scroll_1 = -1;
    int32_t coverage_scroll_2 = -1;

    PANEL_FRAME* frame = nullptr;
    WM_GRID* coverage_grid_1 = nullptr;
    WM_GRID* coverage_grid_2 = nullptr;
    WM_SCRIPT* clock_label = nullptr;
    std::vector<SCHEDULED_GAME*> games;  // the world's, not owned
    // The scores view's columns: home club of the first sub-league left.
    std::vector<SCHEDULED_GAME*> left_games;
    std::vector<SCHEDULED_GAME*> right_games;
    class DATE_SELECTOR* date_selector = nullptr;
    WM_SCRIPT* upload_label = nullptr;
    WM_SCRIPT* view_holder = nullptr;  // views 3 and 4
    class WM_MENU* auto_play_menu = nullptr;
    class WM_MENU* event_menu = nullptr;
    std::vector<PANEL_TAB> tabs;
    // By team id, the rotation turns ahead the next probable starter shown
    // for that club is asked for: each starter shown moves its club on.
    std::unordered_map<int32_t, int64_t> starter_turns;

private:
    void prepare_scores_lists();
    void build_live_controls();
    void build_day_controls();
    void build_auto_play_menus(class LEAGUE* league);
    // Plays the listed games not yet played nor running, then the current
    // league's standings are counted again.
    void play_games(bool only_id, int32_t game_id);
    void fill_games(class WORLD* world, const CALENDAR_DATE& day);
    int32_t auto_play_to_date(int32_t value);
    int32_t open_on_game_screen(int32_t game_id, int32_t view, bool report_failure);
    int32_t open_replay(int32_t game_id);
    int32_t open_game_log(int32_t game_id);
    int32_t take_over_live_game(int32_t game_id);
    int32_t open_live_box_score(int32_t game_id);
    void read_link(PAGE_LINK* link);
    // The real-time clock moves on when the world's clock is ahead of it.
    void advance_clock();
    // While an online league broadcasts, the upload label counts the files
    // the upload engine has sent.
    void show_upload_count();
    void show_clock();
};
