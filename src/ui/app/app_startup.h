#pragma once
// The first steps of the program: the two passes over the start-up switches,
// the folders the game names by macro, the two settings files app.cfg and
// engine.cfg, the crash guard, the window and the background picture.
// APP_FRAMEWORK::startup runs them in order; each is its own function so the
// tests can run it against scratch folders.

#include <cstdint>

#include "platform/kelm_string.h"

struct WINDOW_SETTINGS;
class FOLDER;

// ---- Start-up state (live until shutdown) ----

// Argument 0, and every non-empty argument joined with single blanks.
extern KELM_STRING gs_program_path;
extern KELM_STRING gs_command_line;
// Folder overrides from "path_cust_data=", "path_user_data=", "path_app_data="
// and the skin "build_skin=" names for a rebuild; empty when not given.
extern KELM_STRING gs_path_cust_data;
extern KELM_STRING gs_path_user_data;
extern KELM_STRING gs_path_app_data;
extern KELM_STRING gs_skin_to_rebuild;
// The league folder to load ("NAME.lg"; empty: none) and the request to
// continue the last game instead. A load request clears the continue flag.
extern KELM_STRING request_load_game;
extern bool continue_current_game;

extern bool gs_verify_access;       // cleared by "skip_access_verification"
extern bool gs_crash_to_desktop;
extern bool gs_show_debug_dialog;
extern bool gs_facegen_off;
extern bool gs_patches_off;
extern bool gs_facegen_debug;
extern bool gs_skarvet_sandbox;
extern bool gs_skarvet_enabled;     // cleared by "disable_skarvet"
extern int32_t gs_test_mode;        // 0 to 9
extern bool gs_request_install_basic_user_data;
extern bool gs_use_opengl_blit;     // set by init_app

// The online league's service connection values (program_keys.cfg).
extern KELM_STRING gs_service_connection[2];

// Empty clears the request; otherwise the name (".lg" appended unless it
// ends so) becomes the request and the continue flag is cleared.
void set_request_load_game(const char* name);
KELM_STRING get_request_load_game();

// A name the switches turn into a folder name: not empty, not ".", no "/",
// "\\", "..", nor control characters.
bool is_safe_folder_name(const char* name);

// Sets every start-up switch and flag above back to its default (tests).
void reset_startup_switches();

// First pass: each argument against the switch table, the first matching
// row only; every non-empty argument joins the command-line text.
void read_startup_switches(int count, char** args);
// Second pass: the words found anywhere in the command-line text.
void read_command_line_switches();

// ---- Fatal start-up errors ----

// An "Error" box with the leading text, "\n", the message and "\n"; the
// window closed; the process ended with the same text. The texts are shown
// as they are, never used as a format.
[[noreturn]] void fatal_startup_error(const char* leading, const char* message);
// The same with the start-up log in front, as every start-up step ends.
[[noreturn]] void fatal_startup_error(const char* message);

// ---- Folders and settings files ----

// The folder and settings steps of start-up: the program, data, preference,
// custom and user data folders registered as macros, app.cfg and engine.cfg
// made when missing, the crash guard, the skins and fonts, the install
// request, the trace channels and the shared folders. Ends the process
// through fatal_startup_error when a folder the game needs is missing.
void register_startup_folders();
void create_trace_channels();
bool set_trace_channel_enabled(class DEBUG_STREAM* channel, bool on);

// Writes a new app.cfg with its default keys (the owner alone may read it:
// it holds the web-server token and the online database password). False
// when it could not be written; an existing file is never touched.
bool create_default_app_settings(const FOLDER* folder);
// The crash guard: a set "crashed_on_startup" shows the box and puts the
// graphics settings back; then the flag is set for this start.
void check_crashed_on_startup(const FOLDER* folder);

// ---- Window and pictures ----

extern uint8_t gs_full_screen;
extern int32_t gs_window_size;
extern int32_t gs_window_udf_width;
extern int32_t gs_window_udf_height;
extern int32_t gs_table_sub_sort_key;
extern int32_t gs_menu_mode;

// Reads FULL_SCREEN, WINDOW_SIZE and the user-defined sides from app.cfg.
void read_window_settings();
// Reads HEIGHT_UNIT (default 0) and WEIGHT_UNIT (default 2) from app.cfg into
// the units of the person texts (platform/utility_functions.h); a unit the
// texts do not know is logged and the default used.
void read_unit_settings();
// The size of a WINDOW_SIZE choice with the user-defined sides; -1, -1 for
// 99 (as large as the desktop allows).
void window_size_of(int32_t choice, int32_t udf_width, int32_t udf_height, int16_t* width, int16_t* height);
// Opens the main window at the chosen size; a screen under 660 pixels high
// is replaced by a full-screen one. True when a window is open.
bool open_graphics();
// What open_graphics opens the window with (the real window by default):
// true when a window is open, with its client size.
using OPEN_WINDOW_FUNCTION = bool (*)(const WINDOW_SETTINGS* settings, int16_t* width, int16_t* height);
extern OPEN_WINDOW_FUNCTION open_window_function;

// Loads the picture "background" into the screen's background canvas,
// scaled to the screen; fatal when none can be read.
void load_background_picture();
