#pragma once
// Where the next in-game browser goes: the location every browser panel,
// followed report link and page history step leaves for the browser made
// next. Clicks only change it; the active browser panel replaces its
// browser on its next frame when a reload is requested.

#include <cstdint>

#include "platform/folder.h"
#include "platform/kelm_string.h"

// The folder and file (or link) the next browser opens.
extern FOLDER next_browser_folder;
extern KELM_STRING next_browser_file;
// The id the next browser takes; -1 draws a new one.
extern int32_t next_browser_id;
// The scroll position the next browser restores; -1 none.
extern int32_t next_scroll_position;
// The active browser panel must replace its browser on its next frame.
extern bool browser_reload_requested;
// The pending reload is a step back or forward: not recorded again.
extern bool browser_history_step;

// Points the next browser at the file of the folder and requests the
// reload.
void request_browser_location(const FOLDER& folder, const char* file_name);
