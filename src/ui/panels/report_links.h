#pragma once
// Following a link inside a generated report page: the page is recognised
// by its file name, written anew from the current game data by the writer
// of that kind of page, and the in-game browser is pointed at the fresh
// file. Box scores are shown as they were stored.

#include "platform/kelm_string.h"

// The link text: "go('" and the target, or a selection list's filled-in
// template. When a page was produced, the next browser's folder and file
// become that page's and a reload is requested; otherwise nothing changes.
void report_file_to_page(KELM_STRING link);
