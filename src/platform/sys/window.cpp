/*
 * Owns the program's single SDL window and offers cursor, clipboard, file opening and program
 * folder services beside it. create_main_window starts video on demand, measures the display, lets
 * place_main_window do the arithmetic, then makes the window or changes the existing one and
 * reports its size through screen_resize_hook. main_window is the shared state: showing a cursor
 * and shell_open need it, while the clipboard needs just the video subsystem. close_main_window
 * clears it and reports -1 by -1 through the same hook.
 */
#include "platform/sys/window.h"

#include <SDL.h>

#include <cstring>
#include <spawn.h>
#include <sys/stat.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/clamp16.h"
#include "platform/debug_stream.h"
#include "platform/file_helpers.h"
#include "platform/folder.h"
#include "platform/sys/input.h"
#include "platform/sys/presentation.h"
#include "platform/sys/pump.h"

extern char** environ;

bool full_screen_active = false;
int16_t available_width = -1;
int16_t available_height = -1;
int16_t frame_width = 0;
int16_t frame_height = 0;
int16_t caption_height = 0;
bool shutdown_blocked = false;
bool server_mode_no_display = false;
void (*screen_resize_hook)(int16_t width, int16_t height) = nullptr;
void (*window_paint_hook)() = nullptr;

namespace {

SDL_Window* main_window = nullptr;

constexpr int CURSOR_KINDS = 7;
constexpr SDL_SystemCursor system_cursor_for_kind[CURSOR_KINDS] = {
    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_HAND,  SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_IBEAM,
    SDL_SYSTEM_CURSOR_WAIT,
};
SDL_Cursor* loaded_cursors[CURSOR_KINDS] = {};
SDL_Cursor* original_cursor = nullptr;
// A flag of its own, because SDL_GetCursor may return null, and a null original_cursor would not
// tell whether it was saved.
bool original_cursor_saved = false;

std::vector<pid_t> opener_processes;

bool video_ready()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // Closing the window is a request the application may refuse, not a quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A management game has no business keeping the screen saver away.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL reads the screen saver hint while video starts, so the hint has to be set before this
    // call.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Desktop in full-screen mode, else the work area (the desktop less panels).
bool measure_area(bool full_screen, SDL_Rect* area)
{
    int display = main_window ? SDL_GetWindowDisplayIndex(main_window) : 0;
    if (display < 0)
        display = 0;
    int result = full_screen ? SDL_GetDisplayBounds(display, area)
                             : SDL_GetDisplayUsableBounds(display, area);
    return result == 0 && area->w > 0 && area->h > 0;
}

bool within_limits(int value, int16_t minimum, int16_t maximum)
{
    return (minimum == -1 || value >= minimum) && (maximum == -1 || value <= maximum);
}

// The maximum is applied last: 500 with minimum 600 and maximum 550 gives 550, which within_limits
// then refuses.
int clamp_to_limits(int value, int16_t minimum, int16_t maximum)
{
    if (minimum != -1 && value < minimum)
        value = minimum;
    if (maximum != -1 && value > maximum)
        value = maximum;
    return value;
}

// With WNOHANG, waitpid returns 0 for a child still running; a finished child and an error both
// drop the entry. The last entry fills the gap and i stays put, so the moved one is tested next.
void reap_finished_openers()
{
    for (size_t i = 0; i < opener_processes.size();) {
        if (waitpid(opener_processes[i], nullptr, WNOHANG) != 0) {
            opener_processes[i] = opener_processes.back();
            opener_processes.pop_back();
        } else {
            ++i;
        }
    }
}

}  // namespace

SDL_Window* main_window_handle()
{
    return main_window;
}

// Turns -1 into the area's size, applies the limits, cuts a bordered window to the room inside its
// frame, then checks the limits again. In a 1024 by 768 area with frame 3 and caption 20, 1200 by
// 700 becomes 1018 by 700 at x = 0, y = (768 - 700 - 3 - 20) / 2 = 22. The placement is written
// only on success.
bool place_main_window(const WINDOW_SETTINGS& settings, int16_t area_width, int16_t area_height,
                       int16_t frame_w, int16_t frame_h, int16_t caption_h,
                       WINDOW_PLACEMENT* placement)
{
    const bool full_screen = settings.full_screen != 0;
    const bool borderless = settings.borderless || full_screen;
    int width = settings.width < 0 ? area_width : settings.width;
    int height = settings.height < 0 ? area_height : settings.height;
    width = clamp_to_limits(width, settings.min_width, settings.max_width);
    height = clamp_to_limits(height, settings.min_height, settings.max_height);

    if (borderless) {
        frame_w = frame_h = caption_h = 0;
        if (full_screen) {
            width = area_width;
            height = area_height;
        }
    } else {
        if (width > area_width - 2 * frame_w)
            width = area_width - 2 * frame_w;
        if (height > area_height - caption_h - frame_h)
            height = area_height - caption_h - frame_h;
    }

    int x = (area_width - width - 2 * frame_w) / 2;
    int y = (area_height - height - frame_h - caption_h) / 2;
    if (!full_screen) {
        if (settings.x != -1)
            x = settings.x;
        if (settings.y != -1)
            y = settings.y;
    }

    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return false;
    // The cut can push a size below its minimum: 1200 cut to 1024 with minimum 1100 is refused.
    // Full screen can break a maximum the same way, as it replaces the limited size.
    if (!within_limits(width, settings.min_width, settings.max_width) ||
        !within_limits(height, settings.min_height, settings.max_height))
        return false;
    placement->x = clamp16(x);
    placement->y = clamp16(y);
    placement->width = int16_t(width);
    placement->height = int16_t(height);
    return true;
}

bool create_main_window(const WINDOW_SETTINGS* settings)
{
    if (!settings || server_mode_no_display)
        return false;
    if (!video_ready()) {
        platform_debug_printf(DEBUG_PLATFORM, "Unable to open window!\n");
        return false;
    }
    const bool full_screen = settings->full_screen != 0;
    const bool borderless = settings->borderless || full_screen;

    // Full screen is left first, so that the position and size set below apply to a normal window.
    if (full_screen_active) {
        SDL_SetWindowFullscreen(main_window, 0);
        full_screen_active = false;
    }

    SDL_Rect area{};
    if (!measure_area(full_screen, &area)) {
        platform_debug_printf(DEBUG_PLATFORM, "Unable to open window!\n");
        return false;
    }
    available_width = clamp16(area.w);
    available_height = clamp16(area.h);
    frame_width = frame_height = caption_height = 0;

    WINDOW_PLACEMENT place{};
    if (!place_main_window(*settings, available_width, available_height, frame_width,
                           frame_height, caption_height, &place))
        return false;
    // A centred window is centred on the area, which need not start at 0, 0.
    const int x = (full_screen || settings->x == -1) ? area.x + place.x : place.x;
    // With a work area starting at y = 30, a centred place.y of 34 becomes 64; a y given in the
    // settings is used as it is.
    const int y = (full_screen || settings->y == -1) ? area.y + place.y : place.y;
    const char* title = settings->title ? settings->title : "";

    // The existing window is changed in place, so a handle taken from main_window_handle stays
    // valid. It is hidden meanwhile, so the separate changes do not show one by one.
    if (main_window) {
        SDL_HideWindow(main_window);
        SDL_SetWindowBordered(main_window, borderless ? SDL_FALSE : SDL_TRUE);
        SDL_SetWindowPosition(main_window, x, y);
        SDL_SetWindowSize(main_window, place.width, place.height);
        SDL_SetWindowTitle(main_window, title);
    } else {
        Uint32 flags = SDL_WINDOW_HIDDEN | (borderless ? SDL_WINDOW_BORDERLESS : 0);
        main_window = create_sdl_main_window(title, x, y, place.width, place.height, flags);
        if (!main_window) {
            platform_debug_printf(DEBUG_PLATFORM, "Unable to open window!\n");
            return false;
        }
    }
    SDL_ShowWindow(main_window);

    if (full_screen) {
        if (SDL_SetWindowFullscreen(main_window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            platform_debug_printf(DEBUG_PLATFORM, "Unable to open screen mode!\n");
            return false;
        }
        full_screen_active = true;
    }

    if (screen_resize_hook)
        screen_resize_hook(place.width, place.height);
    return true;
}

void close_main_window()
{
    if (!main_window)
        return;
    release_opengl_blit();
    if (full_screen_active) {
        SDL_SetWindowFullscreen(main_window, 0);
        full_screen_active = false;
    }
    SDL_HideWindow(main_window);
    SDL_DestroyWindow(main_window);
    // Cleared before the hook runs, so main_window_handle already returns null inside it.
    main_window = nullptr;
    if (screen_resize_hook)
        screen_resize_hook(-1, -1);
}

// A kind is loaded at its first use; load_only stops there and leaves cursor_kind and the shown
// cursor alone. Kind 255 works without a window, so cursors can still be freed after it has
// closed.
bool set_mouse_cursor(uint8_t kind, bool load_only)
{
    if (kind == 255) {
        if (main_window && original_cursor_saved) {
            SDL_SetCursor(original_cursor);
            pump_messages();
        }
        // The arrow stays loaded for the next window.
        for (int k = 1; k < CURSOR_KINDS; ++k) {
            if (loaded_cursors[k]) {
                SDL_FreeCursor(loaded_cursors[k]);
                loaded_cursors[k] = nullptr;
            }
        }
        cursor_kind = 255;
        return true;
    }
    if (!main_window || kind >= CURSOR_KINDS)
        return false;
    if (!loaded_cursors[kind]) {
        loaded_cursors[kind] = SDL_CreateSystemCursor(system_cursor_for_kind[kind]);
        if (!loaded_cursors[kind])
            return false;
    }
    if (load_only)
        return true;
    // Taken once, before the first SDL_SetCursor here; a later call would save one of the
    // program's own cursors instead.
    if (!original_cursor_saved) {
        original_cursor = SDL_GetCursor();
        original_cursor_saved = true;
    }
    SDL_SetCursor(loaded_cursors[kind]);
    cursor_kind = kind;
    pump_messages();
    return true;
}

bool get_clipboard_text(int32_t size, char* buffer)
{
    if (!buffer || size <= 0)
        return false;
    // Emptied before the video check, so a failed call with a usable buffer leaves an empty
    // string.
    buffer[0] = 0;
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText())
        return false;
    char* text = SDL_GetClipboardText();
    if (!text)
        return false;
    const char* p = text;
    int32_t length = 0;
    // One place is kept for the terminator: size 5 takes 4 characters. A decoded character fills
    // one byte whatever its UTF-8 length.
    while (length < size - 1) {
        int32_t code = next_utf8_char(&p);
        if (code == 0)
            break;
        buffer[length++] = char(code <= 255 ? code : '?');
    }
    buffer[length] = 0;
    SDL_free(text);
    return true;
}

void set_clipboard_text(const char* text)
{
    if (!text || !SDL_WasInit(SDL_INIT_VIDEO))
        return;
    std::string utf8;
    // Each byte is taken as a character code up to 255, which needs at most two UTF-8 bytes: 0xe9
    // becomes 0xc3 0xa9.
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p < 0x80) {
            utf8 += char(*p);
        } else {
            utf8 += char(0xc0 | (*p >> 6));
            utf8 += char(0x80 | (*p & 0x3f));
        }
    }
    SDL_SetClipboardText(utf8.c_str());
}

void shell_open(const char* target)
{
    if (!target || !*target || !main_window)
        return;
    reap_finished_openers();
    char opener[] = "xdg-open";
    // argv wants writable strings, hence the copy. No shell comes between, so blanks and quotes in
    // the target reach xdg-open as one argument.
    std::string argument(target);
    char* argv[] = {opener, argument.data(), nullptr};
    pid_t pid = 0;
    // The child is not waited for here; its process id is kept so that a later shell_open can
    // collect it once it has ended.
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) == 0)
        opener_processes.push_back(pid);
    else
        platform_debug_printf(DEBUG_PLATFORM, "Unable to start xdg-open for %s\n", target);
}

void shell_open_file(const FOLDER* folder, const char* file_name)
{
    if (!folder || !file_name)
        return;
    std::string path(folder->get_file_path(file_name));
    shell_open(path.c_str());
}

// True means that the checks passed; shell_open reports nothing back, so a failed start still
// gives true.
bool shell_open_regular_file(const FOLDER* folder, const char* file_name)
{
    if (!folder || !file_name || !is_plain_file_name(file_name))
        return false;
    const std::string path(folder->get_file_path(file_name));
    struct stat seen {};
    // lstat looks at the link itself where stat would follow it, so a link to a regular file fails
    // S_ISREG.
    if (lstat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode))
        return false;
    shell_open(path.c_str());
    return true;
}

void set_shutdown_block_reason(const char*)
{
    shutdown_blocked = false;
}

void get_module_folder(char* name, int32_t name_size, FOLDER* folder)
{
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    const char* file_name = "KELM Application";
    bool folder_set = false;
    if (length > 0) {
        path[length] = 0;
        char* slash = std::strrchr(path, '/');
        if (slash) {
            file_name = slash + 1;
            // For /opt/game/play the folder is /opt/game and the name play. Directly under / the
            // slash is kept, as the path would otherwise be empty.
            std::string directory(path, slash == path ? 1 : size_t(slash - path));
            if (folder)
                folder_set = folder->set_path_if_exists(directory.c_str());
        }
    }
    if (folder && !folder_set)
        folder->set_path_if_exists("/");
    if (name && name_size > 0) {
        // strncpy adds no zero when the name fills the space, so the last byte is set by hand.
        std::strncpy(name, file_name, size_t(name_size) - 1);
        name[name_size - 1] = 0;
    }
}
