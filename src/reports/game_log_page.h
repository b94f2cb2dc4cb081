#pragma once
// A game's play-by-play log ("log_<id>.txt" in the league's text folder,
// one tagged line an entry: "[%T]" title, "[%B]" a batter's block, "[%N]" a
// line of it, "[%F]" a closing line, then a tab and the text) as the page
// "log_<id>.html" in the report tree's game-logs folder.

#include <cstdint>
#include <string>

// The page's file name; empty when the text log cannot be opened. An
// unknown game or league, or a page that cannot be created, writes nothing
// but still gives the name; so does a page whose writing fails (the log says
// so).
std::string make_game_log_page(int32_t game_id);

// A title line's text split at its first "-" (after the first character):
// the part before, trimmed and upper-cased, and the part after, trimmed;
// false (both empty) without such a "-".
bool split_game_log_title(const char* text, std::string* title1, std::string* title2);
