#pragma once
// What the league configuration page and the schedule editor share: the
// commissioner's lock, the world's live leagues and their "Select League"
// menu.

#include <cstdint>
#include <string>
#include <vector>

class LEAGUE;
class WM_MENU;

// An online league whose commissioner password is set and was not entered
// in this game: neither page builds or changes anything, however it was
// reached (a link, a bookmark).
bool league_pages_commissioner_locked();

// The world's leagues not marked deleted, in its order.
std::vector<LEAGUE*> live_leagues();

// name, " (", the short level text, ")".
std::string league_entry_text(const LEAGUE& league);

// The header's "Select League" menu: every live league in the world's
// order, a separator before each change of level; an entry sends the code
// with the league id. Null when it could not be made.
WM_MENU* make_select_league_menu(int32_t code);

// An entry of a header or cell menu reporting to the page.
void add_page_menu_item(WM_MENU* menu, int32_t code, int32_t value, bool separator_before, const char* text);
