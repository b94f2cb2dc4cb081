#pragma once
// Reads the online-league service's XML answer into the interface's fields.

#include <string>

class ONLINE_LEAGUE_INTERFACE;

// The answer whole, beginning with its declaration; false (after the parse
// error box) when it is not well-formed.
bool read_online_answer(ONLINE_LEAGUE_INTERFACE* service, const std::string& answer);

// A league file name the service gives: one plain component ending ".gz"
// (no "/", "\\", ":", "..", control characters), so that nothing written
// under it leaves its folder.
bool is_plain_league_file_name(const char* name);
