/*
 * Reads, writes and queries a nation, and keeps the order of its city list. Reading picks one of
 * two record layouts, then runs shared steps that fill gaps, read the player ids, bound the
 * baseball quality and derive the quality total. The older layout carries its cities inside the
 * nation, so reading it also creates cities and states and hands them to the current world, which
 * must exist by then. The city list holds references only, and a mark records whether it is sorted
 * largest first, so that name lookups can skip a sort.
 */
#include <algorithm>

#include "model/exchange/sqldb_table.h"
#include "model/world/geography.h"
#include "model/world/geography_comparators.h"
#include "model/world/geography_internal.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/log_file.h"
#include "platform/list_order.h"
#include "platform/plain_letters.h"

namespace {

// Indexed by baseball_quality, so the position of a label is its meaning; the range test in
// baseball_quality_label has to change with the number of entries.
constexpr const char* BASEBALL_QUALITY_LABELS[] = {
    "Non-Existent", "Poor", "Fair", "Average", "Good", "Excellent",
};

// The oldest nation layouts hold exactly five language pairs.
constexpr int32_t OLD_LAYOUT_LANGUAGES = 5;

// The smallest stored city of each layout, to bound a city count by what is
// left: the oldest layout is id, two empty texts, two doubles and the
// population; later ones at least the base part, two doubles and two ids.
int32_t smallest_city_bytes(int32_t city_version)
{
    // The oldest layout adds up as 4 for the id, 4 for each empty text, 16 for the doubles and 4
    // for the population, which gives 32.
    return city_version < 2 ? 32 : 52;
}


}  // namespace

const char* baseball_quality_label(int32_t quality)
{
    if (quality < 0 || quality > 5)
        return "";
    return BASEBALL_QUALITY_LABELS[quality];
}

NATION::NATION() : flag_image(new IMAGE), cities(50) {}

NATION::~NATION()
{
    // Only the flag image belongs to the nation. The cities belong to the world and must not be
    // deleted here.
    delete flag_image;
}

// ---- Stored record -------------------------------------------------------------

bool NATION::get_from_data_device(DATA_DEVICE* device)
{
    // The world rebuilds the total as it adds the nation's cities.
    city_population_total = 0;
    // The reset above has to come first: the old layout adds its cities to the world during this
    // call, and clearing the total afterwards would lose them.
    const bool read = geography_read_versions.nation >= 3 ? get_current_layout(device) : get_old_layout(device);
    if (!read)
        return false;

    // A record without languages gets language 0 as its whole mix, so a nation read from a file
    // does not depend on its continent for one.
    if (language_count() == 0)
        set_language_weight(0, 100);
    if (short_name.is_empty())
        short_name = name;

    int32_t count = 0;
    // Each id takes 4 bytes, so with 40 bytes left a count above 10 is refused before reserve can
    // ask for memory the file cannot fill.
    if (!read_long(device, &count) || count < 0 || count > device->remaining() / 4)
        return false;
    player_ids.clear();
    player_ids.reserve(std::size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t player_id = 0;
        if (!read_long(device, &player_id))
            return false;
        player_ids.push_back(player_id);
    }
    if (baseball_quality < 0 || baseball_quality > BASEBALL_QUALITY_MAX) {
        KELM_STRING text("Baseball quality outside 0..5 held within it for nation ID ");
        text.append_int(id);
        add_to_log_file("NATION::get_from_data_device", text.c_str());
        // This has to precede compute_quality_total, which multiplies qualities from 5 up: a
        // stored 7 would give 1400 instead of the 1000 of quality 5.
        baseball_quality = std::clamp(baseball_quality, 0, BASEBALL_QUALITY_MAX);
    }
    compute_quality_total();
    return true;
}

// The fields follow the order put_to_data_device writes them in, and each version test covers what
// that layout added at the end. A new field needs a higher NATION_VERSION, a test here and a
// matching write, or everything after it is read from the wrong position.
bool NATION::get_current_layout(DATA_DEVICE* device)
{
    const int32_t version = geography_read_versions.nation;
    int32_t continent_id = 0;
    if (!get_base_from_data_device(device) || !short_name.get_from_data_device(device) ||
        !demonym.get_from_data_device(device) || !read_long(device, &continent_id) ||
        !read_long(device, &gender) || !read_long(device, &baseball_quality))
        return false;
    // The id is resolved at once, so the continents must already be in the current world;
    // otherwise the nation is left without one.
    continent = continent_in_current_world(continent_id);

    if (version >= 4 && !read_long(device, &capital_id))
        return false;
    if (version >= 5) {
        // Only a size hint: the cities come from the world's own list.
        int32_t city_count = 0;
        if (!read_long(device, &city_count))
            return false;
        if (city_count > 0)
            cities.set_initial_size(city_count);
    }
    if (version >= 6) {
        // The writer puts city_population_total here. It is read only to move past it, because the
        // total is counted again from the cities.
        int32_t discarded = 0;
        if (!read_long(device, &discarded))
            return false;
    }
    if (version >= 7 &&
        (!read_char(device, &use_hardcoded_ml_player_origins) || !read_char(device, &this_is_the_usa)))
        return false;
    return true;
}

// This layout has no common base part: id, names and languages are read one by one, and the
// nation's population is not stored but summed from its cities.
bool NATION::get_old_layout(DATA_DEVICE* device)
{
    int32_t main_id = 0;
    int32_t continent_id = 0;
    if (!read_long(device, &id) || !read_long(device, &main_id) || !name.get_from_data_device(device) ||
        !short_name.get_from_data_device(device) || !abbreviation.get_from_data_device(device) ||
        !demonym.get_from_data_device(device) || !read_long(device, &continent_id) ||
        !read_long(device, &gender) || !read_long(device, &baseball_quality))
        return false;
    continent = continent_in_current_world(continent_id);

    delete_languages();
    // All five pairs are read even when unused, since skipping one would shift every later field.
    // A pair with a negative id or a weight below 1 is read and dropped.
    for (int32_t i = 0; i < OLD_LAYOUT_LANGUAGES; ++i) {
        LANGUAGE_ENTRY entry;
        if (!read_long(device, &entry.language_id) || !read_long(device, &entry.weight))
            return false;
        if (entry.language_id >= 0 && entry.weight >= 1)
            set_language_weight(entry.language_id, entry.weight);
    }
    int32_t ignored = 0;
    if (!read_long(device, &ignored))
        return false;
    if (!set_main_language(main_id))
        set_main_language(-1);
    return get_old_cities(device);
}

bool NATION::get_old_cities(DATA_DEVICE* device)
{
    int32_t count = 0;
    // Dividing what is left by the smallest city bounds the count: 320 bytes admit 10 cities of
    // the oldest layout, or 6 of a later one at 52 bytes each.
    if (!read_long(device, &count) || count < 0 ||
        count > device->remaining() / smallest_city_bytes(geography_read_versions.city))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        // The city belongs to this loop until file_old_city succeeds, so each failure path deletes
        // it; after success the world owns it. Cities filed before a failure stay in the world.
        CITY* city = new CITY;
        // A city that cannot be read leaves the file position unknown, so
        // nothing after it can be trusted: the nation fails with it.
        if (!city->get_from_data_device(device)) {
            delete city;
            return false;
        }
        if (city->name.is_empty()) {
            KELM_STRING text("WORLD::get_from_data_device - invalid city record ");
            text.append_int(city->id);
            visible_error_msg(text.c_str());
            delete city;
            return false;
        }
        if (!file_old_city(city)) {
            delete city;
            return false;
        }
    }
    return true;
}

// Puts one city under its state, creating the state when the world has none of that name, and adds
// its population to both nation and state. Two cities of 30000 and 20000 in one state leave 50000
// in it.
bool NATION::file_old_city(CITY* city)
{
    // The cities of these layouts can only live in a world being read.
    if (!current_world)
        return false;
    city->set_default_abbreviation();
    population = add_bounded(population, city->population);

    // A city that names no state goes under one named after the nation. The pointer refers to the
    // buffer of one of these strings, so neither may change while it is in use.
    const char* state_name = city->stored_state_name.is_empty() ? name.c_str() : city->stored_state_name.c_str();
    STATE* state = WORLD::find_state_by_name(state_name);
    if (!state) {
        state = new STATE;
        state->name.set(state_name);
        if (!current_world->add_state(state, this)) {
            // A refused state was not taken over by the world, so it is still this function's to
            // delete.
            delete state;
            return false;
        }
    }
    if (!state->nation)
        state->nation = this;
    state->population = add_bounded(state->population, city->population);
    // Freed only here because state_name may point into this buffer; it must not be used after
    // this line.
    city->stored_state_name.free_buffer();
    return current_world->add_city(this, city, state);
}

// Writes the layout of NATION_VERSION whatever version was read, so a nation loaded from an old
// file is saved in the current form. Its cities go out only as a count and a population total, and
// a missing continent as id 0.
bool NATION::put_to_data_device(DATA_DEVICE* device)
{
    if (!put_base_to_data_device(device) || !short_name.put_to_data_device(device) ||
        !demonym.put_to_data_device(device) || !write_long(device, continent ? continent->id : 0) ||
        !write_long(device, gender) || !write_long(device, baseball_quality) || !write_long(device, capital_id) ||
        !write_long(device, cities.count) || !write_long(device, city_population_total) ||
        !write_char(device, use_hardcoded_ml_player_origins) || !write_char(device, this_is_the_usa))
        return false;
    if (!write_long(device, int32_t(player_ids.size())))
        return false;
    for (int32_t player_id : player_ids)
        if (!write_long(device, player_id))
            return false;
    return true;
}

bool NATION::sqldb_copy_values_into_table_object(SQLDB_TABLE* table)
{
    if (!table)
        return refuse_missing_sqldb_table("NATION");
    table->set_long("nation_id", id);
    table->set_text("name", name.c_str());
    table->set_text("short_name", short_name.c_str());
    table->set_text("abbreviation", abbreviation.c_str());
    table->set_text("demonym", demonym.c_str());
    table->set_long("population", population);
    table->set_long("gender", gender);
    table->set_long("baseball_quality", baseball_quality);
    table->set_long("continent_id", continent ? continent->id : 0);
    // This is the nation's own language, 0 without a mix, and not the continent's that
    // get_main_language would fall back to.
    table->set_long("main_language_id", main_language_id());
    table->set_long("quality_total", quality_total);
    table->set_long("capital_id", capital_id);
    table->set_byte("use_hardcoded_ml_player_origins", use_hardcoded_ml_player_origins);
    table->set_byte("this_is_the_usa", this_is_the_usa);
    return true;
}

// ---- Rules ---------------------------------------------------------------------

void NATION::compute_quality_total()
{
    // The steps are far from even: qualities 1 to 5 give 1, 2, 60, 200 and 1000. Quality 0 draws a
    // random number, so calling this again can change the total of such a nation.
    const int32_t q = baseball_quality;
    if (q >= 5)
        quality_total = q * 200;
    else if (q == 4)
        quality_total = 200;
    else if (q == 3)
        quality_total = 60;
    else if (q >= 1)
        quality_total = q;
    else
        // A nation without baseball is still drawn, once in a thousand loads.
        quality_total = random_1_to_n(1000) == 1 ? 1 : 0;
}

int32_t NATION::get_main_language() const
{
    // An existing mix decides even if its main language is 0; the continent is asked only when the
    // nation has no mix object at all.
    if (languages)
        return languages->main_language_id;
    if (continent && continent->languages)
        return continent->languages->main_language_id;
    return -1;
}

CITY* NATION::get_capital() const
{
    // Id 0 stands for no capital. An id that is not among the nation's cities also ends in null,
    // so callers must check the result.
    if (capital_id == 0)
        return nullptr;
    for (int32_t i = 0; i < cities.count; ++i) {
        CITY* city = static_cast<CITY*>(cities.get(i));
        if (city && city->id == capital_id)
            return city;
    }
    return nullptr;
}

int32_t NATION::count_cities(int32_t minimum_population) const
{
    if (minimum_population < 0)
        return cities.count;
    int32_t count = 0;
    for (int32_t i = 0; i < cities.count; ++i) {
        const CITY* city = static_cast<const CITY*>(cities.get(i));
        // The minimum is inclusive: 50000 counts a city of exactly 50000.
        if (city && city->population >= minimum_population)
            ++count;
    }
    return count;
}

const char* NATION::get_continent_name() const
{
    // The ring is shared by all nations, so a fourth call, for whichever nation, overwrites the
    // text of the first.
    static TEXT_RING ring;
    KELM_STRING& text = ring.take();
    text.set(continent ? continent->name.c_str() : "");
    return text.c_str();
}

const char* NATION::get_baseball_quality_text() const
{
    return baseball_quality_label(baseball_quality);
}

int32_t NATION::random_population_draw() const
{
    return city_population_total > 0 ? random_1_to_n(city_population_total) : 0;
}

bool NATION::remove_player_id(int32_t player_id)
{
    const size_t before = player_ids.size();
    // Removes each occurrence of the id and keeps the order of the rest; the size comparison then
    // tells whether there was one.
    player_ids.erase(std::remove(player_ids.begin(), player_ids.end(), player_id), player_ids.end());
    return player_ids.size() != before;
}

// ---- City order ------------------------------------------------------------------

void NATION::sort_cities_by_name(bool ascending)
{
    // Name orders run A to Z for flag 0, so ascending passes 0 here, whereas the number orders
    // below need 1 for ascending.
    sort_list(&cities, compare_cities_by_name, ascending ? 0 : 1);
    cities_sorted_by_population = 0;
}

void NATION::sort_cities_by_state(bool ascending)
{
    sort_list(&cities, compare_cities_by_state, ascending ? 0 : 1);
    cities_sorted_by_population = 0;
}

void NATION::sort_cities_by_population(bool ascending)
{
    sort_list(&cities, compare_cities_by_population, ascending ? 1 : 0);
    // The mark stands for largest first only, so an ascending sort clears it like the sorts by
    // other keys.
    cities_sorted_by_population = ascending ? 0 : 1;
}

void NATION::sort_cities_by_latitude(bool ascending)
{
    sort_list(&cities, compare_cities_by_latitude, ascending ? 1 : 0);
    cities_sorted_by_population = 0;
}

void NATION::sort_cities_by_longitude(bool ascending)
{
    sort_list(&cities, compare_cities_by_longitude, ascending ? 1 : 0);
    cities_sorted_by_population = 0;
}

void NATION::sort_cities_by_population_if_needed()
{
    // Goes by the mark alone and does not look at the list. Code that adds a city, changes a
    // population or reorders the list must clear the mark, or the old order is kept.
    if (!cities_sorted_by_population)
        sort_cities_by_population(false);
}

int32_t NATION::get_city_id_by_name(const char* city_name)
{
    if (!city_name || !*city_name)
        return 0;
    // Of two cities with the same name, 150000 and 60000 people, the larger is met first and its
    // id returned. The lookup may therefore reorder the nation's city list.
    sort_cities_by_population_if_needed();
    for (int32_t i = 0; i < cities.count; ++i) {
        const CITY* city = static_cast<const CITY*>(cities.get(i));
        if (city && city->name.compare(city_name, true) == 0)
            return city->id;
    }
    return 0;
}

void NATION::append_cities_by_population(PTRARRAY* list) const
{
    if (!list)
        return;
    for (int32_t i = 0; i < cities.count; ++i)
        list->add(cities.get(i));
    // Entries already in the list are sorted along with the new ones, so they must be cities too.
    // The nation's own list keeps its order.
    sort_list(list, compare_cities_by_population, 0);
}
