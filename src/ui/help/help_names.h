#pragma once
// The names of help pages and their templates: the help name of a page a
// browser shows, the table-of-contents template of a help index view, and
// the check that keeps every name from outside (a link text, a download)
// one plain file name of the help folders.

#include <cstdint>
#include <string>

// "helpb_" + the browser's file with every digit removed, every "__" then
// made "_" until none is left and every ".html" removed
// (league_123_home.html gives helpb_league_home). The history folder's
// index.html gives "helpb_history_index".
std::string help_name_for_browser_file(const char* file, bool in_history_folder);

// "toc.tpl" for view 0, "toc_" + the view in at least five digits + ".tpl"
// for a positive view, empty for a negative one.
std::string toc_template_name(int32_t view_id);

// One basename of letters, digits, ".", "_" and "-", at most 200 bytes;
// empty, ".", ".." and any name holding ".." are refused.
bool help_file_name_allowed(const std::string& name);

// Every occurrence of the part removed.
void erase_every(std::string* text, const char* part);
// Every occurrence of the part replaced, again until none is left.
void replace_until_none(std::string* text, const char* part, const char* replacement);
