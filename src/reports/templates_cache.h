#pragma once
// The two lists of loaded templates: the 39 basic templates every page
// shares (heads, headers, footers, history and box-score pieces), taken by
// index, and the named cache of every other template, taken by file name in
// any letter case. Each file is read once; an engine handed out has its
// values cleared and belongs to its list (callers never delete it). With
// the "cache_templates" setting off each page empties both lists when done.

#include <cstdint>

class TEMPLATES_ENGINE;

enum BASIC_TEMPLATE : int32_t {
    E_TEMPLATE_BOXSCORES_PAGE = 0,
    E_TEMPLATE_HEAD_BITS = 1,
    E_TEMPLATE_PAGE_HEADER_WIDE = 2,
    E_TEMPLATE_PAGE_HEADER_TEAM = 3,
    E_TEMPLATE_PAGE_HEADER_TEAM_DATA1 = 4,
    E_TEMPLATE_PAGE_HEADER_TEAM_DATA2 = 5,
    E_TEMPLATE_PAGE_HEADER_LEAGUE = 6,
    E_TEMPLATE_PAGE_HEADER_PLAYER = 7,
    E_TEMPLATE_PAGE_HEADER_COACH = 8,
    E_TEMPLATE_PAGE_HEADER_HISTORY = 9,
    E_TEMPLATE_PAGE_FOOTER = 10,
    E_TEMPLATE_PAGE_BOTTOM_LINE = 11,
    E_TEMPLATE_HISTORY_PAGE_HEADER = 12,
    E_TEMPLATE_HISTORY_PAGE_FOOTER = 13,
    E_TEMPLATE_HISTORY_FOOTER = 14,
    E_TEMPLATE_HISTORY_BOTTOM_LINE = 15,
    E_TEMPLATE_SCOREBOARD = 16,
    E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_HOME = 17,
    E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_HOME_LEADING = 18,
    E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_VISITOR = 19,
    E_TEMPLATE_SCOREBOARD_COLUMN_TEAM_NAME_VISITOR_LEADING = 20,
    E_TEMPLATE_SCOREBOARD_COLUMN_TITLE = 21,
    E_TEMPLATE_SCOREBOARD_COLUMN_VALUE_HOME = 22,
    E_TEMPLATE_SCOREBOARD_COLUMN_VALUE_VISITOR = 23,
    E_TEMPLATE_RECAP = 24,
    E_TEMPLATE_LINESCORES_BATTING_HEADER = 25,
    E_TEMPLATE_LINESCORES_BATTING_LINE = 26,
    E_TEMPLATE_LINESCORES_BATTING_TOTALS = 27,
    E_TEMPLATE_LINESCORES_BATTING_FOOTER = 28,
    E_TEMPLATE_LINESCORES_SUMMARY_TITLE = 29,
    E_TEMPLATE_LINESCORES_SUMMARY_TEXT = 30,
    E_TEMPLATE_LINESCORES_SUMMARY_PLAYER = 31,
    E_TEMPLATE_LINESCORES_SUMMARY_CAPTION = 32,
    E_TEMPLATE_LINESCORES_PITCHING_HEADER = 33,
    E_TEMPLATE_LINESCORES_PITCHING_LINE = 34,
    E_TEMPLATE_LINESCORES_PITCHING_FOOTER = 35,
    E_TEMPLATE_GAME_NOTES_TEXT = 36,
    E_TEMPLATE_GAME_NOTES_PLAYERNAME = 37,
    E_TEMPLATE_GAME_NOTES_CAPTION = 38,
    BASIC_TEMPLATE_COUNT = 39,
};

// "boxscores_page.tpl" ... by index; null outside 0..38.
const char* basic_template_file_name(int32_t index);

// The named engine: the cached one (values cleared) whose file name equals
// the name in any case, else a new one loaded with the mode and the two
// flags, handed out whatever the load gave (a failed file stands as an empty
// template, its message shown once) and, with add, cached. Without add the
// caller owns a new engine (delete_templates_engine), never the cached one.
// Null only for no name.
TEMPLATES_ENGINE* get_template(const char* name, bool add, int32_t mode, bool collapse, bool carriage_return);
// What report pages ask for: get_template(name, true, TEMPLATE_MODE_REPORT,
// true, false), cached, white space collapsed.
TEMPLATES_ENGINE* report_template(const char* name);

// The cached engine of that name (any case) as it stands, values kept; null
// when the name was never requested for the cache.
TEMPLATES_ENGINE* find_named_template(const char* name);

// Loads the 39 basic templates in index order into an empty list; false,
// with a message, at the first that fails (those before stay).
bool load_templates();

// Deletes every engine of both lists and logs their number and buffer sizes.
bool clear_templates();

// The number of engines each list holds.
int32_t named_template_count();
int32_t basic_template_count();
