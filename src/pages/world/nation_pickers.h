#pragma once
// The nation and city drop-downs of the editors of persons and teams (the
// player, coach and team editors). Each fills a list box the editor made;
// what the editor does with a picked entry (storing the nation or city)
// belongs to the editor and its model operation.

#include <cstdint>
#include <vector>

class KELM_STRING;
class NATION;
class WM_LIST_BOX;
class WM_TEXT_EDIT;
class WORLD;

// Entry values that stand for no city, and for the unknown nation.
constexpr int32_t CITY_MENU_NO_CITY = 0;
constexpr int32_t NATION_MENU_UNKNOWN = -1;
// A search lists at most this many matches, then counts the rest.
constexpr int32_t CITY_MENU_MATCH_LIMIT = 101;

// The world's nations in the menus' order, without touching the world's own
// list: by short name (collated, without case) when by_name, else by
// demonym (byte by byte). Nations the key calls equal keep the world's order.
std::vector<const NATION*> nations_in_menu_order(const WORLD& world, bool by_name);

// Fills the list with "(Unknown)" (-1), the nations with an excellent
// baseball programme, then, after a separator, every nation, each with its
// flag; names when by_name, else demonyms. Selects the first entry of the
// nation id. Without a current database or world the list stays empty.
void fill_nation_menu(WM_LIST_BOX* menu, int32_t nation_id, bool by_name);

// Fills the list with the nation's cities: without a search text "(Clear)"
// and the current city when it lies in the nation (else nothing); with one,
// the cities whose plain-letter names hold the text anywhere, sorted by
// name ("No matching city found!" for none; for exactly one, "Clear" and
// that city, selected, and the search edit emptied). A non-empty search
// text is emptied. Answers the city the edited person or team should have
// now: the single match, else the current city unchanged, which the
// caller stores through its own model operation.
int32_t fill_city_search_menu(KELM_STRING* search_text, int32_t current_city_id, const NATION* nation,
                              WM_LIST_BOX* menu, WM_TEXT_EDIT* search_edit);

// A city name holds the search text, compared by plain upper-case letters
// (accents and case ignored), both cut to 511 characters.
bool city_name_matches(const char* name, const char* search);
