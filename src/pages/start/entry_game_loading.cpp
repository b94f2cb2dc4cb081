/*
 * Finds a saved game's folder in two stages, the root and then the name, and stops at the first
 * failure.
 */
#include "pages/start/entry_game_loading.h"

#include "platform/folder.h"
#include "platform/log_file.h"
#include "ui/app/app_startup.h"

bool saved_game_folder_exists(const char* name, bool log)
{
    FOLDER folder;
    if (!path_macro_exists("$SAVEDGAMES") || !folder.set_to_macro("$SAVEDGAMES", false, nullptr, true)) {
        if (log)
            add_to_log_file("entry", "request_load_game: could not open saved game folder");
        return false;
    }
    // A null or refused name ends the test here and never reaches enter_sub_folder.
    if (!name || !is_safe_folder_name(name) || !folder.enter_sub_folder(name, false)) {
        if (log)
            add_to_log_file("entry", "request_load_game: could not open requested game folder");
        return false;
    }
    return true;
}
