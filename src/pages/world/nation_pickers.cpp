/*
 * Fills the nation and city drop-downs from the current database's world and works out which city
 * a search settled on. Both fillers reset the list box through clear_menu, then add entries whose
 * values are nation ids, city ids or the header's placeholder constants. Nations are sorted in a
 * separate vector of borrowed pointers, so the world's own list keeps its order. City names and
 * search texts are folded by plain_upper in the same way before they are compared. The city filler
 * stores nothing in the model, so the caller has to act on the id it returns.
 */
#include "pages/world/nation_pickers.h"

#include <cctype>
#include <string>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/geography_comparators.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "platform/list_order.h"
#include "platform/number_texts.h"
#include "platform/plain_letters.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/text_edit.h"

namespace {

constexpr size_t MATCH_TEXT_LIMIT = 511;
constexpr int32_t EXCELLENT_PROGRAMME = 5;

// The popup is closed before its items are removed. A list box that has no popup yet only gets its
// counters reset, where -1 means that no entry is selected or reported.
void clear_menu(WM_LIST_BOX* menu)
{
    if (menu->popup_open)
        menu->end_popup(false);
    if (menu->popup)
        menu->popup->clear_items();
    menu->item_count = 0;
    menu->selected = -1;
    menu->reported = -1;
    menu->report_pending = 0;
}

// Each character by the first letter of its plain form, upper-cased.
std::string plain_upper(const char* text)
{
    std::string out;
    if (!text)
        return out;
    for (size_t i = 0; text[i] && i < MATCH_TEXT_LIMIT; ++i) {
        char buffer[2] = {};
        const char* plain = get_plain_letters(buffer, static_cast<uint8_t>(text[i]));
        // One character goes out for each one read, and a character without a plain form becomes
        // '?'. Name and search text take the same path, so a substring test between the results is
        // meaningful.
        out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(plain && plain[0] ? plain[0] : '?'))));
    }
    return out;
}

// Byte by byte; a nation without a demonym is equal to every nation.
int compare_demonyms(const void* a, const void* b, void*)
{
    const auto* first = static_cast<const NATION*>(a);
    const auto* second = static_cast<const NATION*>(b);
    if (first->demonym.is_empty() || second->demonym.is_empty())
        return 0;
    return first->demonym.compare_string(second->demonym, false);
}

// A short name missing on either side sees no order.
int compare_short_names(const void* a, const void* b, void* flag)
{
    if (static_cast<const NATION*>(a)->short_name.is_empty() || static_cast<const NATION*>(b)->short_name.is_empty())
        return 0;
    return compare_nations_by_short_name(a, b, flag);
}

void add_nation_item(WM_LIST_BOX* menu, const WORLD& world, const NATION& nation, bool by_name, bool separator)
{
    const char* text = by_name ? nation.name.c_str() : nation.demonym.c_str();
    // The value is the nation's id in both groups of the menu, so picking its upper or its lower
    // entry gives the same result.
    wm_set_entry_line_icon(menu->add_item(text ? text : "", separator, nation.id), world.get_nation_flag(nation.id));
}

void add_city_item(WM_LIST_BOX* menu, const CITY& city)
{
    const char* text = city.get_name_with_state();
    menu->add_item(text ? text : "", false, city.id);
}

}  // namespace

bool city_name_matches(const char* name, const char* search)
{
    // "SAO PAULO" holds "SAO" at position 0, so "sao" matches. An empty or null search text folds
    // to an empty string, which is found in any name.
    return plain_upper(name).find(plain_upper(search)) != std::string::npos;
}

std::vector<const NATION*> nations_in_menu_order(const WORLD& world, bool by_name)
{
    std::vector<const NATION*> nations;
    nations.reserve(static_cast<size_t>(world.nations.count));
    for (int32_t i = 0; i < world.nations.count; ++i)
        if (const auto* nation = static_cast<const NATION*>(world.nations.get(i)))
            nations.push_back(nation);
    sort_list(&nations, by_name ? &compare_short_names : &compare_demonyms, 0);
    return nations;
}

void fill_nation_menu(WM_LIST_BOX* menu, int32_t nation_id, bool by_name)
{
    if (!menu)
        return;
    // Clearing comes before the world check, so a call without a world still drops the entries of
    // an earlier fill.
    clear_menu(menu);
    const WORLD* world = current_database ? current_database->world : nullptr;
    if (!world)
        return;
    menu->add_item("(Unknown)", false, NATION_MENU_UNKNOWN);
    const std::vector<const NATION*> nations = nations_in_menu_order(*world, by_name);
    for (const NATION* nation : nations)
        if (nation->baseball_quality >= EXCELLENT_PROGRAMME)
            add_nation_item(menu, *world, *nation, by_name, false);
    // Only the first entry of the full list asks for the separator. By name, with Japan at quality
    // 5 and Canada at 3, the indexes are 0 unknown, 1 Japan, 2 separator, 3 Canada, 4 Japan.
    bool first = true;
    for (const NATION* nation : nations) {
        add_nation_item(menu, *world, *nation, by_name, first);
        first = false;
    }
    menu->select_by_value(nation_id, true);
    menu->show_item_image = 1;
    menu->show_selected_item();
}

int32_t fill_city_search_menu(KELM_STRING* search_text, int32_t current_city_id, const NATION* nation,
                              WM_LIST_BOX* menu, WM_TEXT_EDIT* search_edit)
{
    if (!menu)
        return current_city_id;
    clear_menu(menu);
    if (!current_database || !current_database->world || !nation || !search_edit || !search_text)
        return current_city_id;
    if (search_text->is_empty()) {
        if (const CITY* city = current_database->world->get_city(nation->id, current_city_id)) {
            menu->add_item("(Clear)", false, CITY_MENU_NO_CITY);
            add_city_item(menu, *city);
            menu->select_index(1, true);
        }
        return current_city_id;
    }
    std::vector<const CITY*> matches;
    // The scan ends at 101 matches, so a longer result holds the first 101 in the nation's present
    // city order, and only those are sorted below.
    for (int32_t i = 0; i < nation->cities.count && int32_t(matches.size()) < CITY_MENU_MATCH_LIMIT; ++i)
        if (const auto* city = static_cast<const CITY*>(nation->cities.get(i)))
            if (city_name_matches(city->name.c_str(), search_text->c_str()))
                matches.push_back(city);
    // The text can be emptied only now, because each comparison in the scan reads it.
    search_text->empty();
    if (matches.empty()) {
        menu->add_item("No matching city found!", false, CITY_MENU_NO_CITY);
        menu->select_index(0, true);
        return current_city_id;
    }
    if (matches.size() == 1) {
        search_edit->set_text(nullptr);
        menu->add_item("Clear", false, CITY_MENU_NO_CITY);
        add_city_item(menu, *matches.front());
        menu->select_index(1, true);
        return matches.front()->id;
    }
    menu->add_item("(Select city)", false, CITY_MENU_NO_CITY);
    sort_list(&matches, &compare_cities_by_name, 0);
    for (const CITY* city : matches)
        add_city_item(menu, *city);
    if (int32_t(matches.size()) >= CITY_MENU_MATCH_LIMIT) {
        // The rest is taken from the nation's whole city count, not from further matches: 150
        // cities give 150 - 101 = 49.
        const int32_t rest = nation->cities.count - CITY_MENU_MATCH_LIMIT;
        const std::string more = std::string("(...and ") + long_to_text(rest) + " other cities)";
        menu->add_item(more.c_str(), false, CITY_MENU_NO_CITY);
    }
    menu->select_index(0, true);
    return current_city_id;
}
