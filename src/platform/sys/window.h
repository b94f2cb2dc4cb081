#pragma once
// The one top-level window and the desktop services that need it: the mouse
// cursor, the clipboard, opening files and addresses, the program's folder.

#include <cstdint>

struct SDL_Window;
class FOLDER;

struct WINDOW_SETTINGS {
    const char* title;     // null: empty
    int16_t width;         // -1: the available width
    int16_t height;        // -1: the available height
    uint8_t full_screen;
    int16_t min_width;     // limits: -1 = none
    int16_t max_width;
    int16_t min_height;
    int16_t max_height;
    uint8_t borderless;
    int16_t x;             // -1: centred
    int16_t y;
};

// A display-mode change made by create_main_window is in force.
extern bool full_screen_active;
// The area the last create_main_window measured (the desktop in full-screen
// mode, else the work area); -1 before.
extern int16_t available_width;
extern int16_t available_height;
// Border sizes of the window style. The window manager decorates outside the
// client area here, so they stay 0.
extern int16_t frame_width;
extern int16_t frame_height;
extern int16_t caption_height;
// A shutdown-block reason is registered; the desktop offers none, so never.
extern bool shutdown_blocked;
// Set by the application when it runs as a server without a display: no
// window is ever opened.
extern bool server_mode_no_display;

// The screen image follows the window's size: called with the new client size
// after a window is made, and with -1 x -1 when it is closed.
extern void (*screen_resize_hook)(int16_t width, int16_t height);
// Called when the window's contents must be shown again.
extern void (*window_paint_hook)();

bool create_main_window(const WINDOW_SETTINGS* settings);
void close_main_window();
SDL_Window* main_window_handle();  // null when no window exists

// Where create_main_window puts the window, worked out from the settings and
// the measured area without touching the display.
struct WINDOW_PLACEMENT {
    int16_t x, y, width, height;
};
bool place_main_window(const WINDOW_SETTINGS& settings, int16_t area_width, int16_t area_height,
                       int16_t frame_w, int16_t frame_h, int16_t caption_h,
                       WINDOW_PLACEMENT* placement);

// Kinds 0 arrow, 1 and 2 hand, 3 and 4 four-way size, 5 text beam, 6 wait;
// 255 restores the cursor the program found and frees the loaded ones.
bool set_mouse_cursor(uint8_t kind, bool load_only);

// The clipboard's text as 8-bit text (characters above 255 become '?'), at
// most size - 1 characters, always terminated.
bool get_clipboard_text(int32_t size, char* buffer);
void set_clipboard_text(const char* text);

// Opens a file or an address with the desktop's default application.
void shell_open(const char* target);
void shell_open_file(const FOLDER* folder, const char* file_name);
// The same for a file a program wrote from outside data (a name built from
// editable text): only a plain name of a regular file in the folder, not a
// link and not a folder, is opened. False when refused.
bool shell_open_regular_file(const FOLDER* folder, const char* file_name);

// The desktop gives no way to hold a logout; kept so saving reads the same.
void set_shutdown_block_reason(const char* reason);

// Sets the folder to the program file's folder and writes the program file's
// name (at most name_size - 1 characters) to the buffer.
void get_module_folder(char* name, int32_t name_size, FOLDER* folder);
