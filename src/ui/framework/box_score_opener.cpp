/*
 * Builds the file name of a game's box score page from its id, looks it up in the open database's
 * folder and asks the application to show that path in the browser screen.
 */
#include "ui/framework/box_score_opener.h"

#include <string>

#include "model/database/database.h"
#include "platform/folder.h"
#include "platform/log_file.h"
#include "ui/framework/app_hooks.h"
#include "ui/ui_codes.h"

int32_t open_box_score(int32_t game_id)
{
    const DATABASE* database = current_database;
    const FOLDER* folder = database ? database->box_scores_folder : nullptr;
    if (!folder || game_id <= 0)
        return WM_RESULT_NONE;
    // Game 57 gives game_box_57.html.
    const std::string name = "game_box_" + std::to_string(game_id) + ".html";
    const std::string path = folder->get_file_path(name.c_str());
    if (!app_open_screen_port("BROWSER_PAGE", 0, path.c_str())) {
        add_to_log_file("open_box_score", "the box score's browser page could not be opened", true);
        return WM_RESULT_NONE;
    }
    return WM_RESULT_SWITCH;
}
