/*
 * Connects the page framework to the application: it fills one FRAMEWORK_APP_HOOKS with the
 * application's functions and hands it over in a single call. Most hooks point straight at an
 * existing function, while the favourites hook goes through a small adapter that turns the global
 * list into path strings.
 */
#include "ui/app/framework_hooks.h"

#include <vector>

#include "platform/kelm_string.h"
#include "ui/app/app_framework.h"
#include "ui/app/app_helpers.h"
#include "ui/app/app_page_links.h"
#include "ui/app/app_services.h"
#include "ui/app/app_settings.h"
#include "ui/app/favourite_folders.h"
#include "ui/app/page_history.h"
#include "ui/app/screen_ports.h"
#include "ui/app/starting_pages.h"
#include "ui/framework/app_hooks.h"
#include "ui/framework/game_screen_opener.h"

namespace {

// Appends to paths without clearing it. Each call deletes and remakes the entries of
// favourite_folders, so a FAVOURITE_FOLDER pointer kept from before the call is no longer valid
// after it.
void standard_favourite_paths(std::vector<KELM_STRING>* paths)
{
    // The standard ones follow the league open now.
    init_favourite_folders();
    for (int32_t i = 0; i < favourite_folders.count; ++i) {
        if (const auto* standard = static_cast<const FAVOURITE_FOLDER*>(favourite_folders.get(i)))
            paths->emplace_back(standard->folder.get_best_macro_path());
    }
}

}  // namespace

void register_framework_hooks()
{
    // A hook left unassigned keeps its default, and the framework's call then does nothing or
    // gives a neutral answer, so a forgotten line shows up as a dead feature and not as a build
    // error.
    FRAMEWORK_APP_HOOKS hooks;
    // global_handle_callback is overloaded, so the cast picks the form that takes the code and its
    // argument directly.
    hooks.global_callback =
        static_cast<int32_t (*)(WM_SCREEN_OBJECT*, int32_t, intptr_t)>(&APP_FRAMEWORK::global_handle_callback);
    // This overload gets the code packed in the void pointer. For codes that take text it passes
    // on the sender's click_argument, otherwise the last parameter, and ends in the overload
    // above.
    hooks.global_event =
        static_cast<int32_t (*)(WM_SCREEN_OBJECT*, void*, int32_t)>(&APP_FRAMEWORK::global_handle_callback);
    hooks.navigate_page_history = &navigate_page_history;

    hooks.add_recent_page_link = &APP_FRAMEWORK::add_recent_page_link;
    hooks.get_recent_page_link = &APP_FRAMEWORK::get_recent_page_link;
    hooks.count_recent_page_links = &APP_FRAMEWORK::count_recent_page_links;
    hooks.clear_recent_page_links = &APP_FRAMEWORK::clear_recent_page_links;
    hooks.get_current_page_link = &APP_FRAMEWORK::get_current_page_link;
    hooks.set_current_page_link = &APP_FRAMEWORK::set_current_page_link;
    hooks.current_page_link = &APP_FRAMEWORK::current_page_link;
    hooks.save_recent_page_links = &APP_FRAMEWORK::save_recent_page_links;
    hooks.count_bookmark_page_links = &count_bookmark_page_links;
    hooks.get_bookmark_page_link = &get_bookmark_page_link;
    hooks.add_bookmark_page_link = &add_bookmark_page_link;
    hooks.clear_bookmark_page_links = &clear_bookmark_page_links;
    hooks.save_bookmark_page_links = &APP_FRAMEWORK::save_bookmark_page_links;
    hooks.get_starting_page_link = &get_starting_page_link;
    hooks.set_starting_page_link = &set_starting_page_link;
    hooks.reset_page_link_slots = &reset_page_link_slots;

    hooks.get_app_setting = &get_app_setting;
    hooks.get_app_setting_int = &get_app_setting_int;
    hooks.default_skin_name = DEFAULT_SKIN_NAME;

    hooks.open_help_for_current_screen = &open_help_for_current_screen;
    hooks.load_background_image = &load_background_image;
    hooks.track_usage = &track_usage;
    hooks.count_test_frame = &count_test_frame;
    hooks.standard_favourite_paths = &standard_favourite_paths;

    hooks.request_quit = &APP_FRAMEWORK::set_request_quit;
    hooks.make_about_text = static_cast<void (*)(KELM_STRING*, KELM_STRING*)>(&make_about_text);
    hooks.load_area_layout_constants = &load_area_layout_constants;
    hooks.open_game_screen = &open_game_screen;
    hooks.open_screen_port = &open_screen_port;
    hooks.create_entry_page = &create_entry_page;
    set_framework_app_hooks(hooks);
}
