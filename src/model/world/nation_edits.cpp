/*
 * Applies typed edits to nations, states and cities in one order: test the input, look up what it
 * refers to, and only then write. New records are allocated here and handed to the world; if the
 * world refuses one, it is deleted here and the caller gets no pointer to it. Values derived from
 * an edited one, such as the quality total or the sum of city populations, are brought up to date
 * in the same call.
 */
#include "model/world/nation_edits.h"

#include <climits>

#include "model/world/geography.h"
#include "model/world/world.h"

namespace {

// Bounds the search for a free id and sizes its table, so the two stay in step.
constexpr int32_t HIGHEST_CHOSEN_NATION_ID = 999;
constexpr int32_t NEW_NATION_LANGUAGE = 0;
constexpr int32_t NEW_NATION_LANGUAGE_RATIO = 100;
constexpr int32_t NEW_NATION_HISPANIC_SHARE = 1000;

// A null pointer and "" both count as empty; a single blank counts as text.
bool is_empty_text(const char* text)
{
    return !text || !*text;
}

// The abbreviation typed, else the first three letters of the name.
void set_abbreviation(GEOGRAPHIC_BASE& place, const char* abbreviation)
{
    // Storing the typed text first, even when it is empty, drops the old abbreviation. A state
    // renamed with the field left blank thus takes its default from the new name, while a typed
    // "TX" stays.
    place.abbreviation.set(abbreviation ? abbreviation : "");
    place.set_default_abbreviation();
}

// Reports the first test that fails, so a city with several bad fields gets one result. The
// state's name is not looked at here because finding it needs the nation.
GEOGRAPHY_EDIT_RESULT check_city_fields(const CITY_FIELDS& fields)
{
    if (is_empty_text(fields.name))
        return GEOGRAPHY_EDIT_NO_NAME;
    // Compared at 64 bits, before store_city_fields narrows the number to 32.
    if (fields.population < 0 || fields.population > CITY_POPULATION_MAX)
        return GEOGRAPHY_EDIT_BAD_POPULATION;
    // Written as "not inside the range" so that NaN is refused: every comparison with NaN is
    // false, and a plain "below or above" test would let it through.
    if (!(fields.latitude >= -90.0 && fields.latitude <= 90.0) ||
        !(fields.longitude >= -180.0 && fields.longitude <= 180.0))
        return GEOGRAPHY_EDIT_BAD_COORDINATES;
    // The step is stored in a signed byte: a larger one would come back as
    // another altitude (200 as -56).
    if (fields.altitude_step < INT8_MIN || fields.altitude_step > INT8_MAX)
        return GEOGRAPHY_EDIT_BAD_ALTITUDE;
    return GEOGRAPHY_EDIT_DONE;
}

// Null when the nation has no state of that name; an id of 0 or below counts as not found. A state
// of another nation does not match.
STATE* state_of_nation(WORLD& world, const NATION& nation, const char* name)
{
    const int32_t id = world.get_state_id_by_name_in_nation(&nation, name);
    return id > 0 ? world.get_state(id) : nullptr;
}

// Expects fields that have passed check_city_fields, since the casts below would cut larger
// values. It leaves the city's nation and the nation's population total to the caller.
void store_city_fields(CITY& city, const CITY_FIELDS& fields, STATE* state)
{
    city.name.set(fields.name);
    city.state = state;
    city.population = int32_t(fields.population);
    city.latitude = fields.latitude;
    city.longitude = fields.longitude;
    // The signed step is kept in an unsigned byte: -3 is stored as 253 and must be read back
    // through int8_t to give -3 again.
    city.altitude = uint8_t(int8_t(fields.altitude_step));
    city.set_time_zone(fields.time_zone);
    city.observes_dst = fields.observes_dst ? 1 : 0;
}

// An entry without a name does not count, so a nation cannot be switched to a language that has
// none to show.
bool world_lists_language(const WORLD& world, int32_t language_id)
{
    for (int32_t i = 0; i < world.languages.count; ++i) {
        const auto* language = static_cast<const WORLD_LANGUAGE*>(world.languages.get(i));
        if (language && language->id == language_id && !language->name.is_empty())
            return true;
    }
    return false;
}

}  // namespace

GEOGRAPHY_EDIT_RESULT add_state_to_nation(WORLD& world, NATION& nation, const STATE_FIELDS& fields, STATE** added)
{
    if (is_empty_text(fields.name))
        return GEOGRAPHY_EDIT_NO_NAME;
    auto* state = new STATE;
    state->name.set(fields.name);
    set_abbreviation(*state, fields.abbreviation);
    state->set_time_zone(fields.time_zone);
    state->observes_dst = fields.observes_dst ? 1 : 0;
    // Until the world accepts the state it belongs to this function, hence the delete on refusal.
    if (!world.add_state(state, &nation)) {
        delete state;
        return GEOGRAPHY_EDIT_NO_RECORD;
    }
    if (added)
        *added = state;
    return GEOGRAPHY_EDIT_DONE;
}

// Needs no world: the state keeps its id and its nation, and only its typed fields are replaced.
GEOGRAPHY_EDIT_RESULT edit_state(STATE& state, const STATE_FIELDS& fields)
{
    if (is_empty_text(fields.name))
        return GEOGRAPHY_EDIT_NO_NAME;
    state.name.set(fields.name);
    set_abbreviation(state, fields.abbreviation);
    state.set_time_zone(fields.time_zone);
    state.observes_dst = fields.observes_dst ? 1 : 0;
    return GEOGRAPHY_EDIT_DONE;
}

GEOGRAPHY_EDIT_RESULT add_city_to_nation(WORLD& world, NATION& nation, const CITY_FIELDS& fields, CITY** added)
{
    if (const GEOGRAPHY_EDIT_RESULT refused = check_city_fields(fields); refused != GEOGRAPHY_EDIT_DONE)
        return refused;
    // Field errors are reported before a missing state, and both are settled before anything is
    // allocated.
    STATE* state = state_of_nation(world, nation, fields.state_name);
    if (!state)
        return GEOGRAPHY_EDIT_NO_STATE;
    auto* city = new CITY;
    store_city_fields(*city, fields, state);
    // The city is filled before it is handed over: nothing here adds its population to the
    // nation's total, so add_city has to find the number in place.
    if (!world.add_city(&nation, city, state)) {
        delete city;
        return GEOGRAPHY_EDIT_NO_RECORD;
    }
    if (added)
        *added = city;
    return GEOGRAPHY_EDIT_DONE;
}

GEOGRAPHY_EDIT_RESULT edit_city(WORLD& world, CITY& city, const CITY_FIELDS& fields)
{
    // Without a nation there are no states to search and no total to adjust.
    if (!city.nation)
        return GEOGRAPHY_EDIT_NO_RECORD;
    if (const GEOGRAPHY_EDIT_RESULT refused = check_city_fields(fields); refused != GEOGRAPHY_EDIT_DONE)
        return refused;
    STATE* state = state_of_nation(world, *city.nation, fields.state_name);
    if (!state)
        return GEOGRAPHY_EDIT_NO_STATE;
    NATION& nation = *city.nation;
    // Must be taken before store_city_fields overwrites the old population. Going from 1000 to
    // 1500 gives +500 for the total, and from 1500 to 200 gives -1300.
    const int32_t difference = int32_t(fields.population) - city.population;
    nation.city_population_total = add_bounded(nation.city_population_total, difference);
    // The new population may change the city's place in an order by size, so the sorted mark is
    // dropped.
    nation.cities_sorted_by_population = 0;
    store_city_fields(city, fields, state);
    return GEOGRAPHY_EDIT_DONE;
}

bool set_nation_name(NATION& nation, const char* name)
{
    if (is_empty_text(name))
        return false;
    nation.name.set(name);
    return true;
}

// Unlike a state's, an empty abbreviation stays empty here; no default is taken from the name.
void set_nation_abbreviation(NATION& nation, const char* abbreviation)
{
    nation.abbreviation.set(abbreviation ? abbreviation : "");
}

void set_nation_demonym(NATION& nation, const char* demonym)
{
    nation.demonym.set(demonym ? demonym : "");
}

bool set_nation_population(NATION& nation, int64_t population)
{
    if (population < 0 || population > INT32_MAX)
        return false;
    nation.population = int32_t(population);
    return true;
}

bool set_nation_baseball_quality(NATION& nation, int32_t quality)
{
    if (quality < 0 || quality > BASEBALL_QUALITY_MAX)
        return false;
    nation.baseball_quality = quality;
    // The total depends on the quality, so it is recomputed after the new value is stored.
    nation.compute_quality_total();
    return true;
}

bool replace_nation_language(const WORLD& world, NATION& nation, int32_t old_id, int32_t new_id)
{
    // Replacing a language by itself is refused too, because new_id is then listed already.
    if (!nation.languages || !nation.has_language(old_id) || nation.has_language(new_id) ||
        !world_lists_language(world, new_id))
        return false;
    nation.replace_language(old_id, new_id);
    return true;
}

bool set_nation_language_ratio(NATION& nation, int32_t language_id, int64_t ratio)
{
    // The listing test comes first because set_language_weight adds a language the nation does not
    // have, which is how add_nation_language uses it.
    if (!nation.has_language(language_id) || ratio < 0 || ratio > LANGUAGE_WEIGHT_MAX)
        return false;
    nation.set_language_weight(language_id, int32_t(ratio));
    return true;
}

int32_t add_nation_language(const WORLD& world, NATION& nation)
{
    int32_t chosen = -1;
    for (int32_t i = 0; i < world.languages.count; ++i) {
        const auto* language = static_cast<const WORLD_LANGUAGE*>(world.languages.get(i));
        if (!language || language->name.is_empty() || nation.has_language(language->id))
            continue;
        // Compares ids rather than taking the first match, so the world's list need not be sorted.
        // -1 means nothing found yet and is also the result when nothing is left.
        if (chosen < 0 || language->id < chosen)
            chosen = language->id;
    }
    if (chosen >= 0)
        nation.set_language_weight(chosen, 0);
    return chosen;
}

int32_t lowest_free_nation_id(const WORLD& world)
{
    bool used[HIGHEST_CHOSEN_NATION_ID + 1] = {};
    for (int32_t i = 0; i < world.nations.count; ++i) {
        const auto* nation = static_cast<const NATION*>(world.nations.get(i));
        // Ids outside 1..999 cannot be chosen here, and skipping them also keeps the index inside
        // the table.
        if (nation && nation->id >= 1 && nation->id <= HIGHEST_CHOSEN_NATION_ID)
            used[nation->id] = true;
    }
    for (int32_t id = 1; id <= HIGHEST_CHOSEN_NATION_ID; ++id)
        if (!used[id])
            return id;
    return 0;
}

NATION* add_new_nation(WORLD& world)
{
    const int32_t free_id = lowest_free_nation_id(world);
    auto* nation = new NATION;
    nation->id = free_id;  // 0: the world gives the highest id plus one
    nation->name.set("New Nation");
    nation->abbreviation.set("NN");
    nation->demonym.set("Nationals");
    nation->set_language_weight(NEW_NATION_LANGUAGE, NEW_NATION_LANGUAGE_RATIO);
    nation->set_ethnic_share(ETHNIC_HISPANIC, NEW_NATION_HISPANIC_SHARE);
    // No quality is set above, so the total is worked out from the value the constructor left.
    nation->compute_quality_total();
    if (!world.add_nation(nation)) {
        delete nation;
        return nullptr;
    }
    return nation;
}
