#pragma once
// The league and team text files (transactions, news, injuries, the draft
// log, development notes and their yearly archives) as pages: lines under
// date headings, the newest day first and a day's lines in file order, or
// under draft-round headings in file order; in view mode one month (or ten
// rounds) with a menu of the others, for the report set every line.

#include <cstdint>

#include "platform/kelm_string.h"

// Set when a page of more than 2000 pieces was written; the browser view
// reads and clears it before it shows the page.
extern bool page_too_big;

enum NEWS_FILE_MODE : int16_t {
    NEWS_FILE_VIEW = 1,
    NEWS_FILE_REPORT_SET = 2,
};

// File types 0 to 3 are the yearly archives (league transactions, league
// injuries, team transactions, team injuries); 4 to 13 the text-file kinds
// of the same numbers (platform/txt_file_cache.h).
constexpr int32_t NEWS_FILE_TYPE_LAST = 13;
constexpr int32_t NEWS_FILE_PIECES_MAX = 2000;

// Writes the page of the file of the type and owner (league or team id) and
// returns its file name (no folder): the page argument picks the month
// (with the year) or the round group (-1 the newest), page and year 0 the
// newest month. "" for an unknown type, no page template, a source file
// that cannot be read or a page that could not be written whole (logged).
// A missing source file gives the page with its "nothing yet" text.
KELM_STRING convert_txt_news_file_to_html(int32_t type, int32_t id, int32_t page, int16_t year, int16_t mode);
