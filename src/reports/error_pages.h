#pragma once
// The pages that stand in for a page the in-game view cannot show.

#include "platform/folder.h"
#include "platform/kelm_string.h"

// Writes "file_not_found.html" into the folder, naming the page asked for
// and the folder it was looked for in; the help flag selects the help
// variant. Returns the file name, also when the page could not be written.
KELM_STRING make_file_not_found_page(const FOLDER* folder, bool help, const char* path, const char* file_name);
