#pragma once
// Reads the online-league service's XML answer into the interface's fields.

#include <string>

class ONLINE_LEAGUE_INTERFACE;

// The answer whole, beginning with its declaration; false (after the parse
// error box) when it is not well-formed.
bool read_online_answer(ONLINE_LEAGUE_INTERFACE* service, const std::string& answer);
