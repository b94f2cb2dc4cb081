/*
 * Forwards the framework's calls to the function pointers in one file-local table, which the
 * application fills through set_framework_app_hooks. Each wrapper tests its own pointer at the
 * time of the call, so a partly filled table works and registration can happen at any point.
 * Nothing is queued: a call made before its hook is registered takes the fallback and is not
 * repeated later. Two fallbacks do more than answer no: the background load reports success, and
 * opening a game screen releases the game it was given.
 */
#include "ui/framework/app_hooks.h"

#include "model/game/sim_a_game.h"

namespace {

// The member defaults make every pointer null from the start, so the wrappers can be called before
// any registration.
FRAMEWORK_APP_HOOKS hooks;

}  // namespace

// Replaces the whole table and does not merge: a second registration that sets one hook clears all
// the others. The struct is copied, but default_skin_name is copied only as a pointer, so its text
// must outlive the table.
void set_framework_app_hooks(const FRAMEWORK_APP_HOOKS& registered) { hooks = registered; }

// Refers to the live table, so a reference kept by a caller shows later registrations too.
const FRAMEWORK_APP_HOOKS& framework_app_hooks() { return hooks; }

int32_t app_global_callback(WM_SCREEN_OBJECT* sender, int32_t code, intptr_t argument)
{
    return hooks.global_callback ? hooks.global_callback(sender, code, argument) : 0;
}

int32_t app_global_event(WM_SCREEN_OBJECT* sender, void* user_data, int32_t callback_code)
{
    return hooks.global_event ? hooks.global_event(sender, user_data, callback_code) : 0;
}

int32_t app_navigate_page_history(bool back, bool skip_person_pages)
{
    return hooks.navigate_page_history ? hooks.navigate_page_history(back, skip_person_pages) : 0;
}

bool app_add_recent_page_link(const PAGE_LINK& link)
{
    return hooks.add_recent_page_link ? hooks.add_recent_page_link(link) : false;
}

PAGE_LINK* app_get_recent_page_link(int32_t index)
{
    return hooks.get_recent_page_link ? hooks.get_recent_page_link(index) : nullptr;
}

int32_t app_count_recent_page_links()
{
    return hooks.count_recent_page_links ? hooks.count_recent_page_links() : 0;
}

void app_clear_recent_page_links()
{
    if (hooks.clear_recent_page_links)
        hooks.clear_recent_page_links();
}

// Without a hook the link is left untouched, so check the result before reading it.
bool app_get_current_page_link(PAGE_LINK* link)
{
    return hooks.get_current_page_link ? hooks.get_current_page_link(link) : false;
}

void app_set_current_page_link(const PAGE_LINK& link)
{
    if (hooks.set_current_page_link)
        hooks.set_current_page_link(link);
}

PAGE_LINK* app_current_page_link()
{
    return hooks.current_page_link ? hooks.current_page_link() : nullptr;
}

bool app_save_recent_page_links()
{
    return hooks.save_recent_page_links ? hooks.save_recent_page_links() : false;
}

int32_t app_count_bookmark_page_links()
{
    return hooks.count_bookmark_page_links ? hooks.count_bookmark_page_links() : 0;
}

bool app_get_bookmark_page_link(int32_t index, PAGE_LINK* link)
{
    return hooks.get_bookmark_page_link ? hooks.get_bookmark_page_link(index, link) : false;
}

bool app_add_bookmark_page_link(const PAGE_LINK& link)
{
    return hooks.add_bookmark_page_link ? hooks.add_bookmark_page_link(link) : false;
}

void app_clear_bookmark_page_links()
{
    if (hooks.clear_bookmark_page_links)
        hooks.clear_bookmark_page_links();
}

bool app_save_bookmark_page_links()
{
    return hooks.save_bookmark_page_links ? hooks.save_bookmark_page_links() : false;
}

bool app_get_starting_page_link(PAGE_LINK* link)
{
    return hooks.get_starting_page_link ? hooks.get_starting_page_link(link) : false;
}

void app_set_starting_page_link(const PAGE_LINK& link)
{
    if (hooks.set_starting_page_link)
        hooks.set_starting_page_link(link);
}

void app_reset_page_link_slots()
{
    if (hooks.reset_page_link_slots)
        hooks.reset_page_link_slots();
}

// The value buffer is not written when there is no hook; a caller that wants a default must set it
// beforehand or act on false.
bool app_get_setting(const char* key, char* value)
{
    return hooks.get_app_setting ? hooks.get_app_setting(key, value) : false;
}

bool app_get_setting_int(const char* key, int32_t* value)
{
    return hooks.get_app_setting_int ? hooks.get_app_setting_int(key, value) : false;
}

// This hook is text, not a function, and the result is never null.
const char* app_default_skin_name()
{
    return hooks.default_skin_name ? hooks.default_skin_name : "";
}

void app_open_help_for_current_screen(int32_t topic)
{
    if (hooks.open_help_for_current_screen)
        hooks.open_help_for_current_screen(topic);
}

bool app_load_background_image(bool force)
{
    return hooks.load_background_image ? hooks.load_background_image(force) : true;
}

bool app_track_usage(int32_t kind, int32_t id)
{
    return hooks.track_usage ? hooks.track_usage(kind, id) : false;
}

// Without a hook the answer stays false, so a loop that stops on true needs another way to end.
bool app_count_test_frame()
{
    return hooks.count_test_frame ? hooks.count_test_frame() : false;
}

// The hook fills a local list through the pointer; without one the caller gets an empty list.
std::vector<KELM_STRING> app_standard_favourite_paths()
{
    std::vector<KELM_STRING> paths;
    if (hooks.standard_favourite_paths)
        hooks.standard_favourite_paths(&paths);
    return paths;
}

void app_request_quit(bool on)
{
    if (hooks.request_quit)
        hooks.request_quit(on);
}

// Both strings keep what they held when no hook is set.
void app_make_about_text(KELM_STRING* title, KELM_STRING* body)
{
    if (hooks.make_about_text)
        hooks.make_about_text(title, body);
}

void app_load_area_layout_constants()
{
    if (hooks.load_area_layout_constants)
        hooks.load_area_layout_constants();
}

bool app_open_game_screen(GAME* game, int32_t mode)
{
    // The hook's answer is returned as it is and the release below is not reached, so a hook that
    // returns false must already have released the game. Releasing it here as well would free it
    // twice.
    if (hooks.open_game_screen)
        return hooks.open_game_screen(game, mode);
    release_screen_game(game);
    return false;
}

bool app_open_screen_port(const char* class_name, int32_t mode, const char* detail)
{
    return hooks.open_screen_port ? hooks.open_screen_port(class_name, mode, detail) : false;
}

bool app_create_entry_page() { return hooks.create_entry_page ? hooks.create_entry_page() : false; }
