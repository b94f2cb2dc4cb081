/*
 * Holds the shared location of the next browser, and one call that sets folder and file before
 * flagging the reload.
 */
#include "ui/html/browser_location.h"

FOLDER next_browser_folder;
KELM_STRING next_browser_file;
int32_t next_browser_id = -1;
int32_t next_scroll_position = -1;
bool browser_reload_requested = false;
bool browser_history_step = false;

void request_browser_location(const FOLDER& folder, const char* file_name)
{
    next_browser_folder = folder;
    next_browser_file.set(file_name);
    browser_reload_requested = true;
}
