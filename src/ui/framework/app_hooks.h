#pragma once
// What the page framework asks of the application above it: the one handler
// of navigation links, the recent and bookmarked pages, the settings file,
// the help and the usage counts, the frames a test run counts and the screens
// whose classes are not built yet. The framework never includes the
// application: the application registers these at start-up
// (register_application). A hook not registered does nothing and answers
// no (false, 0, null), as a framework without an application would.

#include <cstdint>
#include <vector>

#include "platform/kelm_string.h"

class GAME;
class PAGE_LINK;
class WM_SCREEN_OBJECT;

struct FRAMEWORK_APP_HOOKS {
    // The global link handler in its click form (sender, action code,
    // argument) and its event form (the user data carries the action code).
    int32_t (*global_callback)(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument) = nullptr;
    int32_t (*global_event)(WM_SCREEN_OBJECT* sender, void* user_data, int32_t callback_code) = nullptr;
    // Back or forward over the main page history; 10 when a page was made.
    int32_t (*navigate_page_history)(bool back, bool skip_person_pages) = nullptr;

    // The recent pages and the shown one.
    bool (*add_recent_page_link)(const PAGE_LINK& link) = nullptr;
    PAGE_LINK* (*get_recent_page_link)(int32_t index) = nullptr;
    int32_t (*count_recent_page_links)() = nullptr;
    void (*clear_recent_page_links)() = nullptr;
    bool (*get_current_page_link)(PAGE_LINK* link) = nullptr;
    void (*set_current_page_link)(const PAGE_LINK& link) = nullptr;
    PAGE_LINK* (*current_page_link)() = nullptr;
    bool (*save_recent_page_links)() = nullptr;
    // The bookmarks and the starting page.
    int32_t (*count_bookmark_page_links)() = nullptr;
    bool (*get_bookmark_page_link)(int32_t index, PAGE_LINK* link) = nullptr;
    bool (*add_bookmark_page_link)(const PAGE_LINK& link) = nullptr;
    void (*clear_bookmark_page_links)() = nullptr;
    bool (*save_bookmark_page_links)() = nullptr;
    bool (*get_starting_page_link)(PAGE_LINK* link) = nullptr;
    void (*set_starting_page_link)(const PAGE_LINK& link) = nullptr;
    // Empties the shown, starting and default links.
    void (*reset_page_link_slots)() = nullptr;

    // app.cfg: a value (CONFIG_VALUE_SIZE bytes) or a number of a key.
    bool (*get_app_setting)(const char* key, char* value) = nullptr;
    bool (*get_app_setting_int)(const char* key, int32_t* value) = nullptr;
    // The skin app.cfg names when it names none.
    const char* default_skin_name = nullptr;

    // The help of the shown screen at the topic; a use counted under its
    // kind and id.
    void (*open_help_for_current_screen)(int32_t topic) = nullptr;
    // The screen's background picture, loaded for a page about to be
    // built (force: again even when loaded).
    bool (*load_background_image)(bool force) = nullptr;
    bool (*track_usage)(int32_t kind, int32_t id) = nullptr;
    // A frame run outside the program's own loop counts towards
    // "--test-frames"; true when the run has had its frames.
    bool (*count_test_frame)() = nullptr;
    // The folders the file dialogs offer first, as the paths they show.
    void (*standard_favourite_paths)(std::vector<KELM_STRING>* paths) = nullptr;

    // The top bar's requests of the application: a quit (asked first), the
    // About box's texts, the area layout read again, the game screen opened
    // on a game in a mode (true when its page was made; it owns the game).
    void (*request_quit)(bool on) = nullptr;
    void (*make_about_text)(KELM_STRING* title, KELM_STRING* body) = nullptr;
    void (*load_area_layout_constants)() = nullptr;
    bool (*open_game_screen)(GAME* game, int32_t mode) = nullptr;
    // A screen or dialog whose class is not built yet, opened on a mode
    // (and what it was opened on, or null); true as its construction would.
    bool (*open_screen_port)(const char* class_name, int32_t mode, const char* detail) = nullptr;
    // A new start screen in the start area, replacing the one there; false
    // when none could be made.
    bool (*create_entry_page)() = nullptr;
};

// Takes the hooks; a hook left null does nothing from then on.
void set_framework_app_hooks(const FRAMEWORK_APP_HOOKS& hooks);
const FRAMEWORK_APP_HOOKS& framework_app_hooks();

// The framework's calls of the hooks.
int32_t app_global_callback(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument);
int32_t app_global_event(WM_SCREEN_OBJECT* sender, void* user_data, int32_t callback_code);
int32_t app_navigate_page_history(bool back, bool skip_person_pages);
bool app_add_recent_page_link(const PAGE_LINK& link);
PAGE_LINK* app_get_recent_page_link(int32_t index);
int32_t app_count_recent_page_links();
void app_clear_recent_page_links();
bool app_get_current_page_link(PAGE_LINK* link);
void app_set_current_page_link(const PAGE_LINK& link);
PAGE_LINK* app_current_page_link();
bool app_save_recent_page_links();
int32_t app_count_bookmark_page_links();
bool app_get_bookmark_page_link(int32_t index, PAGE_LINK* link);
bool app_add_bookmark_page_link(const PAGE_LINK& link);
void app_clear_bookmark_page_links();
bool app_save_bookmark_page_links();
bool app_get_starting_page_link(PAGE_LINK* link);
void app_set_starting_page_link(const PAGE_LINK& link);
void app_reset_page_link_slots();
bool app_get_setting(const char* key, char* value);
bool app_get_setting_int(const char* key, int32_t* value);
// "" when the application gives none.
const char* app_default_skin_name();
void app_open_help_for_current_screen(int32_t topic);
// True without a hook: there is no background to load.
bool app_load_background_image(bool force);
bool app_track_usage(int32_t kind, int32_t id);
bool app_count_test_frame();
std::vector<KELM_STRING> app_standard_favourite_paths();
void app_request_quit(bool on);
void app_make_about_text(KELM_STRING* title, KELM_STRING* body);
void app_load_area_layout_constants();
// Ownership passes (with the game's options); without a hook, or when no
// page could be made, the game is released (release_screen_game) and false
// returned.
bool app_open_game_screen(GAME* game, int32_t mode);
bool app_open_screen_port(const char* class_name, int32_t mode, const char* detail = nullptr);
bool app_create_entry_page();
