#pragma once
// The small tools every broadcast operation shares: the draws in the form
// the narration reads them, token replacement and the names it says.

#include <cstdint>

#include "platform/kelm_string.h"

class PLAYER;
class TEAM;

namespace broadcast {

// A value from 1 to n.
int32_t draw(int32_t n);
// A percent test: true when the percent value is below the chance.
bool percent_below(int32_t chance);
bool coin();
// One text of a pool by a draw from 1 to its size.
const char* pick(const char* const* pool, int32_t size);

// The token's first occurrence replaced (from the start of the text); a
// missing value replaces it with nothing.
void put(KELM_STRING& text, const char* token, const char* value);
void put_int(KELM_STRING& text, const char* token, int32_t value);

// Empty texts for nobody.
const char* last_name(const PLAYER* player);
const char* full_name(const PLAYER* player);
const char* team_name(const TEAM* team);
const char* team_nickname(const TEAM* team);

// "one" .. "twenty", digits above.
const char* number_word(int32_t value);

}  // namespace broadcast
