#pragma once
// The top bar of the main screen, the page of area 0 for the whole run: the
// title band (main and sub title, the page's pictures over tinted skin
// backgrounds), the menu bar (page back and forward, recent screens,
// bookmarks, manager home and the five drop-down menus), the loaded game's
// and the manager's blocks, the global search field and the help menu.
// Content pages set its title; the simulation locks and unlocks it.
//
// Its screen objects live from one create to the next rebuild of the area;
// the title texts, colours and pictures outlive them.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar_date.h"
#include "platform/image.h"
#include "platform/kelm_string.h"
#include "ui/framework/page_base.h"

class COMPLEX_MENU;
class GAME;
class WM_BUTTON;
class WM_IMAGE;
class WM_LIST_BOX;
class WM_MENU;
class WM_SCRIPT;
class WM_TEXT_EDIT;

// A title colour that was not given: the skin's default applies.
constexpr uint32_t TITLE_COLOUR_UNSET = 0x00FFFFFEu;

// The texts of the bar's blocks, as create writes them.
// The loaded game's name: 19 characters or more are cut to 18 and "...".
std::string top_bar_game_name(const char* name);
// The phase word of a league state: "Preseason", "Spring", "Season",
// "Playoffs", "Offseason"; "" for anything else.
const char* league_phase_text(int32_t state);
// "81-81, .500, 3\xBD GB - 2nd" (the games behind as games_behind_text
// writes them, model/league/standings.h).
std::string top_bar_record_line(int32_t wins, int32_t losses, double percentage, double games_behind,
                                int32_t position);
// The drop-down spans the bar gives the League and Team menus, rounded half
// away from zero: N = (Wm - M - t - 116) / 3 and T = 2 (Wm - o - 108) / 3 - 8,
// Wm the menu bar's width, t and M the Manager menu's left edge and width,
// o the League menu's left edge.
int32_t top_bar_league_span(int32_t bar_width, int32_t manager_x, int32_t manager_width);
int32_t top_bar_team_span(int32_t bar_width, int32_t league_x);

// The bar's safety checks (upper_area_page_commands.cpp).
// A web address the bar hands to the browser: http or https with a host, no
// blanks and no control characters.
bool is_safe_web_address(const char* address);
// The update service's address for the host and platform settings; "" when
// the host is empty (nothing is asked then) or either is not a plain name.
std::string update_check_address(const char* host, const char* platform);
// A world template's name: one file-name component, not "." or "..".
bool is_template_name(const char* name);

// The schedule's "Hide Scores" choice: off when the program starts, never
// saved. The calendar strip shows no result while it is on.
extern uint8_t hide_scores;

// The real-time strip's clock (upper_area_live.cpp). The simulated second:
// the milliseconds since the start tick (an unsigned 32-bit difference, so a
// wrapped tick count still counts forward) / 1000 x the speed factor + the
// base seconds, rounded half away from zero.
int32_t live_clock_second(uint32_t now, uint32_t start_tick, int32_t speed_factor, int32_t base_seconds);
// "1:05:09  PM  GMT ": the hour moved by the manager's zone offset and
// brought into 0..23, in 12-hour form; without a manager no zone is named.
std::string live_clock_text(int32_t second, bool has_manager, float zone_offset);

class WORLD;

// Whether a run to the target date is over: the world stands on the target
// or past it, so the target's own games are never played by the run.
bool auto_play_date_reached(const WORLD& world, const CALENDAR_DATE& target);

// How a run to a date went: nothing played (the target is not ahead, or no
// world), the simulation page took the run over, or the days were played.
enum AUTO_PLAY_OUTCOME : int32_t {
    AUTO_PLAY_NOTHING,
    AUTO_PLAY_HANDED_TO_SIM_PAGE,
    AUTO_PLAY_DAYS_PLAYED,
};

// Plays the world on to the morning of the target date: the one run of the
// calendar's days and of the auto-play dialog. With the standings display
// the simulation page takes the target (the sim argument its second value)
// and the top and bottom bars stay locked until it is done; else, or while
// that page is not built, the days are played here until the date, a typed
// key, a quit request, a notice for the user or a day that cannot pass. The
// open dialogs are left as they are.
AUTO_PLAY_OUTCOME auto_play_to_date(const CALENDAR_DATE& target, int32_t sim_argument);

class UPPER_AREA_PAGE : public WM_PAGE_BASE {
public:
    // Registers in area 0 (kept, stamp 0) when register_page is set, then
    // takes the first title.
    explicit UPPER_AREA_PAGE(bool register_page = true);
    ~UPPER_AREA_PAGE() override;

    // Builds the bar; without a database only the slots are cleared.
    void create() override;
    // The area is cleared: the screen objects go with it.
    void on_leave() override;

    // The title: the sub text may be null (the main text then shows in the
    // centre label); colours may be TITLE_COLOUR_UNSET and every picture
    // null. False, after an error box, for a null main text or when the
    // labels could not take it.
    bool set_title(const char* main, const char* sub, uint32_t text_colour, uint32_t background_colour,
                   const IMAGE* sub_icon, const IMAGE* left_picture, const IMAGE* right_picture,
                   const IMAGE* large_picture);
    // The content pages' form: the skin's colours and no pictures.
    bool set_title(const char* main, const char* sub, const TITLE_DECORATIONS* decorations);
    bool set_title_script_strings();
    bool set_title_script_images();
    // Shows the unread-message count of the active manager on the Manager
    // menu, or hides the badge.
    void refresh_news_count();
    // Locks (false) or unlocks the bar's controls around a simulation.
    void enable_buttons(bool enable);
    // The bar's commands and the answers of the boxes and dialogs it opens:
    // a window manager result code (upper_area_page_commands.cpp).
    int32_t handle(WM_SCREEN_OBJECT* object, int32_t code, int32_t value) override;
    // The requests other parts leave, once a frame; 10 after a bookmark key
    // opened a page.
    int32_t monitor() override;
    // Rebuild the recent-screens and the bookmarks menus from the lists;
    // false after an error box (upper_area_page_bookmarks.cpp). A disabled
    // (locked) menu is left as it is.
    bool refresh_recent_menu();
    bool refresh_bookmark_menu();
    void mark_for_redraw() { ++redraws; }

    // The calendar strip (upper_area_calendar.cpp): rebuilds every day cell
    // from the first shown date on.
    void refresh_calendar();
    // Back to a new start screen (the game menu's command, and the new-game
    // page's Cancel when no game is open): the bars and the content area
    // are hidden; the result is the frame's crossfade, or none when no
    // start screen could be made.
    int32_t open_start_screen();
    // The loaded game's league headline and day from the world.
    void refresh_game_block();
    // The real-time strip (upper_area_live.cpp): the clock label from the
    // last clock second, and the live score boxes and the followed game's
    // box, each rebuilt only when its source changed.
    void refresh_live_clock();
    void refresh_live_scores();
    // The real-time day's refresh of the top bar: the live scores of the
    // bar there is, if any.
    static void refresh_top_bar_live_scores();

    const char* get_main_title() const { return main_title.c_str(); }
    const char* get_sub_title() const { return has_sub_title ? sub_title.c_str() : ""; }

    // The stored title.
    KELM_STRING main_title;
    KELM_STRING sub_title;
    bool has_sub_title = false;
    uint32_t title_text_colour = TITLE_COLOUR_UNSET;
    uint32_t title_background_colour = TITLE_COLOUR_UNSET;
    IMAGE sub_title_icon;
    IMAGE left_picture;
    IMAGE right_picture;
    IMAGE large_picture;
    bool left_is_right = false;
    // The skin backgrounds as built, before the tint.
    IMAGE right_background_copy;
    IMAGE left_background_copy;

    // Requests the monitor carries out.
    bool select_manager_request = false;
    bool online_request_step_1 = false;
    bool online_request_step_2 = false;
    // The game and manager the request check last saw active: a commissioner
    // who becomes the active manager of an online league starts a check.
    const class DATABASE* request_check_database = nullptr;
    const class HUMAN_MANAGER* request_check_manager = nullptr;
    // A commissioner was just chosen as the active manager (the manager
    // selection): the request check runs, even when he was the active one
    // already.
    bool commissioner_chosen = false;
    bool recent_menu_dirty = false;
    bool menu_rehover_request = false;
    bool rebuild_menus_request = false;
    bool ftp_dialog_request = false;
    int16_t manager_menu_x = 0, manager_menu_y = 0;
    int16_t team_menu_x = 0, team_menu_y = 0, team_menu_span = 0;
    KELM_STRING team_menu_text;
    int32_t last_clock_second = 0;
    int32_t live_score_count = -1;
    int32_t followed_game_state = -1;
    int16_t calendar_left = 0, calendar_right = 0, calendar_top = 0, calendar_bottom = 0;
    bool search_shown = false;
    CALENDAR_DATE first_shown_date;
    // Where the last day cell starts in the calendar background.
    int16_t last_day_cell_x = 0;
    // The pointer is over the day cells; the wheel notches seen so far.
    bool mouse_over_calendar = false;
    int32_t wheel_steps_seen = 0;

    // Screen objects; owned by the area's tree, null outside a build.
    std::vector<WM_SCRIPT*> day_cells;
    std::vector<WM_BUTTON*> bar_buttons;
    WM_SCRIPT* title_centre = nullptr;
    WM_SCRIPT* title_main = nullptr;
    WM_SCRIPT* title_sub = nullptr;
    WM_IMAGE* title_left_image = nullptr;
    WM_IMAGE* title_right_image = nullptr;
    WM_IMAGE* title_player_image = nullptr;
    WM_IMAGE* right_background = nullptr;
    WM_IMAGE* left_background = nullptr;
    WM_IMAGE* logo_overlay = nullptr;
    WM_SCRIPT* news_count = nullptr;
    WM_SCRIPT* search_icon = nullptr;
    WM_SCRIPT* search_headline = nullptr;
    WM_SCRIPT* search_separator = nullptr;
    WM_SCRIPT* menu_bar = nullptr;
    WM_SCRIPT* calendar_background = nullptr;
    WM_SCRIPT* game_name_label = nullptr;
    WM_SCRIPT* league_headline = nullptr;
    WM_SCRIPT* date_label = nullptr;
    WM_SCRIPT* manager_headline = nullptr;
    WM_SCRIPT* record_label = nullptr;
    WM_BUTTON* team_button = nullptr;
    WM_BUTTON* get_job_button = nullptr;
    WM_MENU* recent_menu = nullptr;
    WM_MENU* bookmarks_menu = nullptr;
    WM_MENU* help_menu = nullptr;
    WM_MENU* acting_as_menu = nullptr;
    WM_BUTTON* search_button = nullptr;
    WM_BUTTON* back_button = nullptr;
    WM_BUTTON* forward_button = nullptr;
    WM_BUTTON* manager_home_button = nullptr;
    WM_BUTTON* next_day_button = nullptr;
    WM_BUTTON* previous_day_button = nullptr;
    WM_BUTTON* toolbar_button = nullptr;
    WM_TEXT_EDIT* search_field = nullptr;
    COMPLEX_MENU* game_menu = nullptr;
    COMPLEX_MENU* manager_menu = nullptr;
    COMPLEX_MENU* league_menu = nullptr;
    COMPLEX_MENU* team_menu = nullptr;
    COMPLEX_MENU* play_menu = nullptr;
    // The real-time strip.
    WM_SCRIPT* live_strip = nullptr;
    WM_SCRIPT* live_clock = nullptr;
    WM_LIST_BOX* speed_list = nullptr;
    WM_SCRIPT* live_scores_panel = nullptr;
    WM_SCRIPT* followed_game_panel = nullptr;

    // The boxes and dialogs whose answers come back to handle; each lives in
    // the bar's area until it is answered.
    WM_SCREEN_OBJECT* shown_box = nullptr;
    class ENTER_TEXT_DIALOG* text_dialog = nullptr;
    class BOOKMARKS_DIALOG* bookmarks_dialog = nullptr;
    // The replay chooser, from its opening (code 100) to its answer.
    class SELECT_FILE_DIALOG* replay_chooser = nullptr;
    // Where the menu re-hover moved the pointer (window coordinates).
    int16_t pointer_warp_x = -1, pointer_warp_y = -1;

    int32_t bookmark_refreshes = 0;
    int32_t redraws = 0;

    // The scheduled game on the game screen for the user (the park's night
    // picture from 19:00); WM_RESULT_CROSSFADE, or 0 when there is no such
    // game or it could not start. The manager's home plays through it too.
    int32_t play_game(int32_t game_id);

private:
    int32_t handle_bookmark_command(int32_t code, int32_t value);
    int32_t handle_dialog_command(int32_t code, int32_t value);
    // The page on its tab or mode; a team page for the current team, its
    // Reports view on the report (0 keeps the last one).
    int32_t open_content_page(int32_t page_id, int32_t mode, int32_t team_report = 0);
    int32_t open_setup_page(int32_t code);
    int32_t answer_password(int32_t code);
    int32_t save_template();
    int32_t reload_skin();
    void check_for_update();
    void note_active_manager();
    void open_web_page(const char* setting);
    void show_box(const char* title, const char* text, const struct DIALOG_BUTTON_LAYOUT& first,
                  const struct DIALOG_BUTTON_LAYOUT* second, const struct DIALOG_BUTTON_LAYOUT* third);
    void close_shown_box();
    void act_as_team(int32_t team_id);
    void apply_manager_edits();
    int32_t load_selected_game();
    int32_t preferences_action();
    int32_t apply_preferences();
    void open_folder_of_macro(const char* macro);
    int32_t open_replay_chooser();
    int32_t load_replay();
    void hide_areas_for_full_screen();
    void show_game_screen_area();
    void open_almanac(int32_t index);
    void rehover_menu();
    void rebuild_menus();
    void clear_slots();
    void build_game_block(int32_t* next_x);
    void build_manager_block();
    void build_menus();
    void build_search_field();
    void show_search_field();
    void fill_acting_as_menu(bool with_none);
    void tint_backgrounds(uint32_t colour);
    // The calendar strip (upper_area_calendar.cpp).
    void build_calendar(int32_t next_x);
    void fill_day_cell(WM_SCRIPT* cell, const CALENDAR_DATE& date);
    bool handle_calendar_command(int32_t code, int32_t value, int32_t* result);
    int32_t auto_play_days(int32_t days);
    void monitor_calendar_wheel();
    // The real-time strip (upper_area_live.cpp).
    void build_live_strip();
    void refresh_followed_game();
    bool handle_live_command(int32_t code, int32_t value, int32_t* result);
    int32_t follow_game(GAME* game);
    void monitor_live_clock();
};

// The top bar page; null when there is none.
extern UPPER_AREA_PAGE* upper_area_page;

// The game screen's area over the whole window: the top bar, the content
// and the icon bar hidden, the background picture loaded again.
void show_game_screen_in_full_window();
