#pragma once
// The application: its start-up, the per-frame monitor the entry's main loop
// calls, and its shutdown.

#include <cstdint>

class WM_SCREEN_OBJECT;
class PAGE_LINK;
class KELM_STRING;
class ONLINE_SERVER;

class APP_FRAMEWORK {
public:
    static void startup(int16_t count, char** args);
    static bool monitor();
    static void shutdown();
    // The loading screen's step: the start-up work that waits for the first
    // frames (the skin, the busy strip); it works only on its first call.
    static void deferred_startup();
    // The loading screen's finish: the pages the program starts on; the
    // page-switch result that shows them.
    static int32_t create_starting_pages();
    // The deferred start-up's step for the game's basic data: the first-run
    // install or the top-up of the user's data, the start objects.
    static void load_basic_game_data();

    // The one handler of navigation links: (sender, action code, argument),
    // the argument an id, a number or the address of a text. Installed as a
    // click handler in this form.
    static int32_t global_handle_callback(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument);
    // The event-callback form: the user data carries the action code and the
    // callback code the argument. A callback code has 32 bits and cannot hold
    // an address here, so the codes that take a text (-1007 page definition,
    // -1026 help topic, -1029 web address, -1032 document) read it from the
    // sender's click argument.
    static int32_t global_handle_callback(WM_SCREEN_OBJECT* sender, void* user_data, int32_t callback_code);
    // The quit requests the next page monitor acts on: a request alone asks
    // the user first, with the force flag the program ends without asking.
    static void set_request_quit(bool on);
    static void set_force_quit(bool on);

    // Recent pages, newest first, at most 15, each page once
    // (app_page_links.cpp); the new-game and simulation pages are refused.
    // The current (shown) link is the page shown last; the first link (the
    // default page) and the starting link are the first ones shown (the
    // starting one never the new-game page) unless the league's bookmark
    // file sets them.
    static bool add_recent_page_link(const PAGE_LINK& link);
    static PAGE_LINK* get_recent_page_link(int32_t index);
    static int32_t count_recent_page_links();
    static bool get_current_page_link(PAGE_LINK* link);
    static void set_current_page_link(const PAGE_LINK& link);
    static PAGE_LINK* current_page_link();
    static PAGE_LINK* first_page_link();
    static PAGE_LINK* starting_page_link();
    static void clear_recent_page_links();
    // The league's lists: read only with a game loaded (a damaged file keeps
    // the links before the damage and says so), written through a temporary
    // file; a save reports a failed write and returns false.
    static void load_recent_page_links();
    static void load_bookmark_page_links();
    static bool save_recent_page_links();
    static bool save_bookmark_page_links();

    // The settings of app.cfg changed during play (app_settings_setters.cpp):
    // each keeps the new value in its global and writes its key at once; a
    // write that fails shows an error box (not for the font size and window
    // size) and leaves the new value in force until the program ends. True
    // when nothing failed (a value left as it was counts as done).
    //
    // FONT_SIZE_MODIFIER; the skin takes it at the next start.
    static bool set_font_size_modifier(int32_t modifier);
    // WINDOW_SIZE and the user-defined sides, then the window is opened again
    // at the new size and the areas and the background follow it. Nothing
    // when all three are unchanged; a window that cannot be opened ends the
    // program.
    static bool set_window_size(int32_t size, int32_t user_width, int32_t user_height);
    // FULL_SCREEN, written 0 or 1 once the window is opened again (failing
    // that ends the program). The background is scaled to the screen again,
    // also when the flag is unchanged, but not after a failed write.
    static bool set_full_screen(uint8_t on);
    // HEIGHT_UNIT 0 to 3 and WEIGHT_UNIT 0 to 2 of the person texts; another
    // unit is refused with an error box and the unit stays.
    static bool set_height_unit(int32_t unit);
    static bool set_weight_unit(int32_t unit);
    // csv_delimiter: a copy of the text (null: empty); nothing when the
    // setting's own text is passed.
    static bool set_field_delimiter(const KELM_STRING* delimiter);
    // MENU_MODE, into the application's and the menus' value.
    static bool set_menu_mode(int32_t mode);
    // Stored and written even when unchanged: the preferences call them only
    // for changed values.
    static bool set_handle_team_files_after_import(int32_t mode);
    static bool set_facegen_angle(int32_t code);
    static bool set_facegen_zoom(int32_t code);
    static bool set_facegen_pp_zoom(int32_t code);
    static bool set_search_mode(int32_t mode);

    // The preferences' other settings. A value outside the setting's
    // choices is refused with an error box and the setting stays.
    //
    // performance_profiler 0 off, 1 a file in "debug", 2 opened at the end;
    // written when changed.
    static bool set_performance_profiler(int32_t mode);
    // disable_facegen 1 or 0, written when changed; the face generator
    // follows at the next start.
    static bool set_facegen_disabled(bool disabled);
    // help_dialog_mode 0 the in-game browser, 1 the outside one; written
    // every time.
    static bool set_help_dialog_mode(int32_t mode);
    // online_mode 0 none, 1 always download, 2 update old files; written
    // every time.
    static bool set_online_mode(int32_t mode);
    // trace_mode and ftp_trace_mode: when changed the channel is switched
    // and "1" or "0" written; a failed write is not told (false).
    static bool set_trace_mode(bool on);
    static bool set_ftp_trace_mode(bool on);
    // load_news_from_server and confirmed_usage_tracker, written when
    // changed together with news_system_error 0, so that the next start
    // asks the server again.
    static bool set_news_from_server(bool on);
    static bool set_usage_tracker(bool on);
    // The local user's profile, stored with it: the in-game sound 0 off,
    // 1 sound, 2 speech, 3 both; the icon bar 0 right, 1 left, 2 bottom
    // (the areas are laid out again and every page rebuilt when it moves);
    // the rating bars, the auto-play standings and the lists' page
    // selectors.
    static bool set_in_game_sound(int32_t choice);
    static bool set_icon_bar_position(int32_t position);
    static void set_rating_bars(bool shown);
    static void set_auto_play_standings(bool shown);
    static void set_page_selectors(bool on);
};
// What set_in_game_sound stores: 0 off, 1 sound, 2 speech, 3 both.
int32_t in_game_sound_choice();
// load_news_from_server as app.cfg holds it (1 when it holds none).
bool news_from_server_setting();

// The last call of the global handler and how many there were, for the
// trace and the tests.
struct APP_GLOBAL_CALLBACK_CALL {
    WM_SCREEN_OBJECT* sender = nullptr;
    int32_t code = 0;
    intptr_t argument = 0;
    char text[256] = {};  // a copy of the argument text of the text codes
    int32_t count = 0;
};
extern APP_GLOBAL_CALLBACK_CALL app_last_global_callback;

// The window's quit callback: code 0 when the window is closed (the page
// monitor asks first), -1 when the session ends (no question). Never
// consents itself: the page monitor ends the loop.
bool app_quit_callback(int code);

// A quit request as the page monitor answers it, for pages without one of
// their own: with the force flag both flags are cleared, the page links kept
// and -1 returned (the loop ends); a request alone asks "Quit Program" and
// ends the loop only on "Yes". 0 without a request.
int32_t act_on_quit_request();

// The frame monitor's state. A run that only rebuilt a skin ends at the next
// frame through the force-shutdown flag.
extern bool gs_force_shutdown;
// Seconds of active play in this run; idle spans (no input for more than
// 300 seconds) are not counted.
extern int32_t gs_total_play_seconds;
extern bool gs_user_idle;
// The starting pages exist: "--test-frames" counts frames from here on.
extern bool gs_starting_pages_created;
// The server-mode record; null outside server mode.
extern ONLINE_SERVER* gs_online_server;
// Puts the monitor's counters and flags back to a fresh run's (tests).
void reset_frame_monitor();

// Set while the replay screen holds area 3, so that the drag handler knows
// which screen its drop is on; the game screen clears it.
extern uint8_t replay_screen_shown;

// Called by the entry with the final argument list; takes the single-instance
// lock, reads the server options and runs APP_FRAMEWORK::startup.
void init_app(int count, char** args);
// A second copy while one runs: the "already running" text in the system box
// (unless the command line asks for a server), then the process ends with 1.
[[noreturn]] void refuse_second_copy(int count, char** args);

// The two pages of web-server mode (registered with the web server after
// start-up): "index.html" shows the screen picture and turns a click on it
// (the query "x,y") into a left click there; "screen.jpg" is the picture.
// Both answer at once: the click waits for the loop's next turns.
bool web_server_page_handler(const char* const* names, const char* const* values, int32_t count, char* output,
                             int32_t* length);
bool web_server_screen_handler(const char* const* names, const char* const* values, int32_t count, char* output,
                               int32_t* length);
// One turn of web-server mode between two frames, in the main loop and in a
// box's loop alike: presses the oldest waiting remote click (or releases the
// one pressed on the turn before), then serves one waiting request.
void web_server_turn();
// Moves the pointer and stamps the time of the last pointer input.
void set_pointer_position(int16_t x, int16_t y);

// The run-mode options of the command line: "use_opengl_blit", and
// "run_as_server", which makes the server record (and ends the pass), after
// which "server_id=" and "wait_time=" are read. True in server mode.
bool read_init_options(int count, char** args, bool* use_opengl_blit, ONLINE_SERVER** server);

// What the program tells the platform about itself (name, icon, the values
// of the other systems its information option prints).
struct APPLICATION_SETTINGS;
APPLICATION_SETTINGS& set_app_description();

// Wires the application into the platform's entry; main() calls it first.
void register_application();
// The database load's style-sheet step: the report tree gets the style
// sheet and background of the skin in use.
bool install_current_skin_style_sheet(class DATABASE* database);

extern bool gs_web_server_mode;
// "--test-frames N": once the starting pages exist, run N frames, then end
// as a forced quit.
extern int32_t gs_test_frames;
// A frame run outside the program's own loop (a blocking box's) counts
// towards "--test-frames"; true when the run has had its frames.
bool count_test_frame();
// "--screenshot FILE": with --test-frames, the last frame is saved as a PNG.
extern const char* gs_screenshot_file;
// The server number in server mode, -1 otherwise; it names the trace files.
extern int32_t gs_server_id;
// The tab the user last clicked on a tabbed page that opens a new page for
// each tab; 0 before any.
extern int32_t last_selected_tab_id;
