/*
 * Finds the in-game browser's location from the newest open browser or, with none open, from the
 * page last opened, and logs and counts requests to load the area layout constants.
 */
#include "ui/app/screen_ports.h"

#include <string>

#include "model/database/database.h"
#include "model/database/database_load.h"
#include "platform/debug_stream.h"
#include "platform/kelm_string.h"
#include "ui/html/browser.h"

PAGE_SELECTIONS page_selections;

bool in_game_browser_location(KELM_STRING* folder, KELM_STRING* file_name)
{
    // Emptied before the lookup, so a false result leaves no old location behind; either pointer
    // may be null.
    if (folder)
        folder->empty();
    if (file_name)
        file_name->empty();
    // The newest browser's page; with no browser left, the page the last
    // one opened.
    const BROWSER* newest = find_last_browser();
    const FOLDER* shown_folder = newest ? &newest->folder : &last_opened_folder;
    const KELM_STRING& shown_file = newest ? newest->file : last_opened_file;
    // An open browser without a file gives false even if a last opened file is kept.
    if (shown_file.length() == 0)
        return false;
    if (folder)
        folder->set(shown_folder->path);
    if (file_name)
        file_name->set(shown_file.c_str());
    return true;
}

namespace {
int32_t layout_constant_loads = 0;

}  // namespace

void load_area_layout_constants()
{
    ++layout_constant_loads;
    platform_debug_printf(DEBUG_PLATFORM, "area layout constants: not built yet\n");
}

int32_t area_layout_constant_loads()
{
    return layout_constant_loads;
}
