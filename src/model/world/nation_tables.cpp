// The nation tables built into the program and their one use: bringing the
// nations of a data-version-43 world up to date.

#include "model/world/nation_tables.h"

#include <cstdio>
#include <string>

#include "model/database/database.h"
#include "model/world/geography.h"
#include "model/world/world.h"
#include "platform/folder.h"
#include "platform/log_file.h"

namespace {

// Holds one language of one nation, so a nation with several languages takes several rows.
struct NATION_LANGUAGE_ROW {
    int32_t nation_id;
    int32_t language_id;
    int32_t weight;
};

// One nation's other facts. The continent and the capital are ids that take effect only if the
// world has such a record.
struct NATION_FACTS_ROW {
    int32_t nation_id;
    int32_t population;
    int32_t baseball_quality;
    int32_t continent_id;
    int32_t main_language_id;
    int32_t capital_id;
};

// Room reserved for each table; nothing past it is ever read.
constexpr int32_t LANGUAGE_ROWS_RESERVED = 340;
constexpr int32_t FACTS_ROWS_RESERVED = 260;

// Both end with a row of nation id 0. The rows come from
// tools/gen-nation-tables, which reads data/database/world_default.xml.
#include "model/world/nation_tables_rows.inc"

// Generated rows that outgrow their reserved room stop the build here. The count includes the
// closing row.
static_assert(sizeof nation_language_rows / sizeof nation_language_rows[0] <= LANGUAGE_ROWS_RESERVED);
static_assert(sizeof nation_facts_rows / sizeof nation_facts_rows[0] <= FACTS_ROWS_RESERVED);

}  // namespace

// Clears the languages of all nations, then applies the language rows and after them the facts.
// That order matters, because the facts step looks at whether a nation was given any language.
// Rows for nations the world lacks are skipped.
void WORLD::apply_built_in_nation_tables()
{
    for (int32_t i = 0; i < nations.count; ++i)
        if (NATION* nation = static_cast<NATION*>(nations.get(i)))
            nation->delete_languages();

    const int32_t language_rows = int32_t(sizeof nation_language_rows / sizeof nation_language_rows[0]);
    // Stops at the closing row or at the end of the array, whichever comes first.
    for (int32_t i = 0; i < language_rows && nation_language_rows[i].nation_id != 0; ++i) {
        const NATION_LANGUAGE_ROW& row = nation_language_rows[i];
        if (NATION* nation = get_nation(row.nation_id))
            nation->set_language_weight(row.language_id, row.weight);
    }

    const int32_t facts_rows = int32_t(sizeof nation_facts_rows / sizeof nation_facts_rows[0]);
    for (int32_t i = 0; i < facts_rows && nation_facts_rows[i].nation_id != 0; ++i) {
        const NATION_FACTS_ROW& row = nation_facts_rows[i];
        NATION* nation = get_nation(row.nation_id);
        if (!nation)
            continue;
        nation->population = row.population;
        nation->baseball_quality = row.baseball_quality;
        nation->compute_quality_total();
        if (CONTINENT* continent = get_continent(row.continent_id))
            nation->continent = continent;
        // A nation with no language row was left empty by the clearing above, so it gets its main
        // language at 100 before that language is made the main one.
        if (!nation->languages)
            nation->set_language_weight(row.main_language_id, 100);
        nation->set_main_language(row.main_language_id);
        // The old capital stays when the world has no city with the new id.
        if (find_city_by_id(row.capital_id))
            nation->capital_id = row.capital_id;
    }
}

// Despite the name nothing is erased: the list is renamed to addons.xml.bak. Without a folder or a
// list there is nothing to do, and a failed rename is logged without stopping the caller.
void delete_addons_list()
{
    FOLDER addons;
    if (!select_macro_folder(&addons, "$MYUSERDATA/addons") || !addons.file_exists("addons.xml"))
        return;
    const std::string list = addons.get_file_path("addons.xml");
    const std::string kept = addons.get_file_path("addons.xml.bak");
    if (std::rename(list.c_str(), kept.c_str()) == 0) {
        addons.sync();
        add_to_log_file("delete_addons_list", "Put the add-on list aside as addons.xml.bak");
    } else {
        add_to_log_file("delete_addons_list", "Could not put the add-on list aside", true);
    }
}

void apply_built_in_nation_data(WORLD* world, int32_t data_version)
{
    if (!world || data_version != BUILT_IN_NATION_DATA_VERSION)
        return;
    // Happens for every world of this data version, even if the tables are then not applied.
    delete_addons_list();
    const int32_t usa_id = world->get_usa_nation_id();
    const NATION* usa = usa_id != 0 ? world->get_nation(usa_id) : nullptr;
    // The tables replace the languages of all nations, so they are applied only when the world has
    // its USA nation and that nation has a main language. Otherwise the nations stay as loaded.
    if (usa && usa->get_main_language() >= 0)
        world->apply_built_in_nation_tables();
}
