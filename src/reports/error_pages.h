#pragma once
// The pages that stand in for a page the in-game view cannot show, and the
// online league run's status page.

#include "platform/folder.h"
#include "platform/kelm_string.h"

// Writes "file_not_found.html" into the folder, naming the page asked for
// and the folder it was looked for in; the help flag alone selects the help
// variant. Returns the file name, also when the page could not be written.
KELM_STRING make_file_not_found_page(const FOLDER* folder, bool help, const char* path, const char* file_name);

// Writes the notice that the page was too big under the page's own name;
// the real page was moved to "toolong_" + name in the same folder, which the
// notice links as a file URL. True, as the browser view expects, also when
// the notice could not be written (logged).
bool make_page_too_big_page(const FOLDER* folder, const char* name);
// "file://localhost/" and the full path of "toolong_" + name in the folder,
// in forward slashes.
KELM_STRING page_too_big_url(const FOLDER& folder, const char* name);

// Writes the run's log as "online_league_status.html" into the league's
// import and export folder, its lines broken with "<br>". Returns the file
// name, also when the page could not be written (logged); written tells.
KELM_STRING make_online_league_status_page(const char* content, bool* written = nullptr);
