/*
 * Checks the nation and city drop-downs against a small world built in memory. The fixture makes a
 * database, a world, a list box and a search edit for each test and points current_database at
 * that database, which the fillers read. Tests add nations and cities through the helpers, call a
 * filler and compare the list's texts and values with the expected pairs. Separators are left out
 * of those pairs and are checked by menu index where they matter.
 */
#include "pages/world/nation_pickers.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/kelm_string.h"
#include "ui/wm/floating_menu.h"
#include "ui/wm/menu.h"
#include "ui/wm/style_set.h"
#include "ui/wm/text_edit.h"

namespace {

using ITEMS = std::vector<std::pair<std::string, int32_t>>;

class NationPickers : public ::testing::Test {
protected:
    void SetUp() override
    {
        database = new DATABASE("Test.lg");
        database->world = new WORLD(database);
        current_database = database;
        menu = new WM_LIST_BOX(&style, &style, &style, 0, 0, 199, 19, nullptr, nullptr, 0, nullptr);
        edit = new WM_TEXT_EDIT(&style, 0, 0, 100, 40, "typed", nullptr, nullptr, 0);
    }
    void TearDown() override
    {
        // The widgets go first, and current_database is reset before the database is deleted, so
        // the global never points at a deleted object.
        delete menu;
        delete edit;
        current_database = nullptr;
        delete database;
    }

    // The name also serves as the short name, so the order by short name can be read off the names
    // a test passes in.
    NATION* nation(int32_t id, const char* name, const char* demonym, int32_t quality)
    {
        auto* made = new NATION;
        made->id = id;
        made->name.set(name);
        made->short_name.set(name);
        made->demonym.set(demonym);
        made->baseball_quality = quality;
        database->world->add_nation(made);
        return made;
    }
    CITY* city(NATION* in, int32_t id, const char* name)
    {
        auto* made = new CITY;
        made->id = id;
        made->name.set(name);
        // A state without a name: the entries show the city's name alone.
        if (!state) {
            state = new STATE;
            database->world->add_state(state, in);
        }
        database->world->add_city(in, made, state);
        return made;
    }
    ITEMS items() const
    {
        ITEMS out;
        // Skipping separators shifts the positions: an entry behind a separator has a smaller
        // index in the result than in the menu.
        for (int32_t i = 0; i < menu->item_count; ++i)
            if (!menu->popup->is_separator(i))
                if (const WM_BUTTON* item = menu->popup->get_item(i))
                    out.emplace_back(item->get_text(), item->callback_code);
        return out;
    }
    int32_t selected_value() const
    {
        const WM_BUTTON* item = menu->popup->get_item(menu->selected);
        // -999 stands for no selected item, a value that no test uses as an id.
        return item ? item->callback_code : -999;
    }

    WM_STYLE_SET style;
    STATE* state = nullptr;
    DATABASE* database = nullptr;
    WM_LIST_BOX* menu = nullptr;
    WM_TEXT_EDIT* edit = nullptr;
};

TEST_F(NationPickers, ExcellentNationsLeadAndAppearAgainAfterTheSeparator)
{
    // Only Japan reaches the quality of 5 that the top group asks for, so it is the one nation
    // expected twice.
    nation(1, "Japan", "Japanese", 5);
    nation(2, "Canada", "Canadian", 3);
    nation(3, "Aruba", "Aruban", 2);
    fill_nation_menu(menu, 1, false);
    const ITEMS expected = {{"(Unknown)", -1}, {"Japanese", 1}, {"Aruban", 3}, {"Canadian", 2}, {"Japanese", 1}};
    EXPECT_EQ(items(), expected);
    // The top group's entry is the one chosen, and the separator stands
    // before the full list.
    EXPECT_EQ(menu->selected, 1);
    EXPECT_TRUE(menu->popup->is_separator(2));
    // By name the names show, in short-name order; the world keeps its order.
    fill_nation_menu(menu, NATION_MENU_UNKNOWN, true);
    const ITEMS by_name = {{"(Unknown)", -1}, {"Japan", 1}, {"Aruba", 3}, {"Canada", 2}, {"Japan", 1}};
    EXPECT_EQ(items(), by_name);
    EXPECT_EQ(menu->selected, 0);
    EXPECT_EQ(database->world->get_nation(2)->id, 2);
}

TEST_F(NationPickers, WithoutAWorldTheNationMenuIsEmptied)
{
    nation(1, "Japan", "Japanese", 5);
    // This first fill puts entries into the list, so the emptiness checked at the end comes from
    // the second call and not from a fresh list box.
    fill_nation_menu(menu, 1, false);
    current_database = nullptr;
    fill_nation_menu(menu, 1, false);
    EXPECT_TRUE(items().empty());
}

TEST_F(NationPickers, CityNamesMatchByPlainUpperCaseLetters)
{
    // "Osasco" folds to "OSASCO" and holds "SAS" from its second letter on, while "SANTOS" has an
    // N where "SAO" needs an O.
    struct CASE {
        const char* name;
        const char* search;
        bool matches;
    };
    const CASE cases[] = {
        {"S\xE3o Paulo", "sao", true},   // accent and case ignored
        {"SAO TOM\xC9", "tome", true},
        {"Osasco", "sas", true},         // anywhere in the name
        {"Santos", "sao", false},
        {"Lima", "", true},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(city_name_matches(c.name, c.search), c.matches) << c.name << " / " << c.search;
}

TEST_F(NationPickers, CitySearchOutcomes)
{
    NATION* brazil = nation(1, "Brazil", "Brazilian", 2);
    city(brazil, 10, "Santos");
    city(brazil, 11, "Recife");
    city(brazil, 12, "Recife");
    city(brazil, 13, "Rio Branco");
    struct CASE {
        const char* why;
        const char* search;
        int32_t current;
        ITEMS expected;
        int32_t selected;
        int32_t answer;
    };
    // The cases share one list box, so each also shows that the entries of the case before it were
    // cleared. "san" is found in Santos alone; "r" is found in both Recifes and in Rio Branco.
    const std::vector<CASE> cases = {
        {"no text: the current city", "", 10, {{"(Clear)", 0}, {"Santos", 10}}, 10, 10},
        {"no text, a city of another nation: empty", "", 99, {}, -999, 99},
        {"one match is taken at once", "san", 11, {{"Clear", 0}, {"Santos", 10}}, 10, 10},
        {"several: sorted, equal names higher id first", "r", 10,
         {{"(Select city)", 0}, {"Recife", 12}, {"Recife", 11}, {"Rio Branco", 13}}, 0, 10},
        {"none", "xyz", 13, {{"No matching city found!", 0}}, 0, 13},
    };
    for (const CASE& c : cases) {
        KELM_STRING search(c.search);
        // The edit is filled again for each case, since the single match empties it and would
        // spoil the check for the cases after it.
        edit->set_text("typed");
        EXPECT_EQ(fill_city_search_menu(&search, c.current, brazil, menu, edit), c.answer) << c.why;
        EXPECT_EQ(items(), c.expected) << c.why;
        if (c.selected != -999) {
            EXPECT_EQ(selected_value(), c.selected) << c.why;
        }
        EXPECT_TRUE(search.is_empty()) << c.why;
        // The search edit is emptied only when one city was taken.
        EXPECT_EQ(edit->text.is_empty(), std::string(c.why).rfind("one match", 0) == 0) << c.why;
    }
}

TEST_F(NationPickers, ALongMatchListCountsTheCitiesLeftOut)
{
    NATION* big = nation(1, "Big", "Bigger", 1);
    // The numbers run from 1000 to 1149, all with four digits, so sorting by name gives the same
    // order as sorting by number.
    for (int32_t i = 0; i < 150; ++i)
        city(big, 100 + i, ("Town " + std::to_string(1000 + i)).c_str());
    KELM_STRING search("town");
    fill_city_search_menu(&search, 0, big, menu, edit);
    const ITEMS shown = items();
    // The list holds the heading, 101 cities and the closing line, 103 entries in all.
    ASSERT_EQ(shown.size(), size_t(1 + CITY_MENU_MATCH_LIMIT + 1));
    EXPECT_EQ(shown.back(), (std::pair<std::string, int32_t>{"(...and 49 other cities)", 0}));
    EXPECT_EQ(shown[1].first, "Town 1000");
}

}  // namespace
