// Turning ids and names into the world's records, the caches behind the
// busiest lookups, the sorts of the world's lists and the weighted draws of
// person creation.

#include <strings.h>

#include <cmath>
#include <cstring>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/player/person_ethnicity.h"
#include "model/staff/human_manager.h"
#include "model/team/team.h"
#include "model/world/geography.h"
#include "model/world/geography_comparators.h"
#include "model/world/school.h"
#include "model/world/world.h"
#include "platform/game_random.h"
#include "platform/image.h"
#include "platform/list_order.h"
#include "platform/plain_letters.h"

namespace {

// get_nation and get_state pass the result of a binary search straight in, so a failed search has
// to give an index for which get returns null; their callers test for that.
template <class T>
T* item_at(const PTRARRAY& list, int32_t index)
{
    return static_cast<T*>(list.get(index));
}

// The id one above the highest id of the list; 1 for an empty list.
template <class T>
int32_t next_free_id(const PTRARRAY& list)
{
    // Ids 3, 7 and 5 give 8: gaps are not filled. Starting at 0 means negative ids have no
    // influence on the result.
    int32_t highest = 0;
    for (int32_t i = 0; i < list.count; ++i) {
        const T* record = item_at<T>(list, i);
        if (record && record->id > highest)
            highest = record->id;
    }
    return highest + 1;
}

bool has_name(const KELM_STRING& text, const char* name)
{
    return strcasecmp(text.c_str(), name) == 0;
}

bool is_missing(const char* name)
{
    return !name || !*name;
}

// First record of the list with that name, without regard to case.
template <class T>
T* find_by_name(const PTRARRAY& list, const char* name)
{
    // strcasecmp cannot take a null pointer, and an empty name would match the first record that
    // has no name.
    if (is_missing(name))
        return nullptr;
    for (int32_t i = 0; i < list.count; ++i) {
        T* record = item_at<T>(list, i);
        if (record && has_name(record->name, name))
            return record;
    }
    return nullptr;
}

// Walks the list from the front, so it works in whatever order the list is in; of several records
// with one id the first wins.
template <class T>
T* find_by_id(const PTRARRAY& list, int32_t id)
{
    for (int32_t i = 0; i < list.count; ++i) {
        T* record = item_at<T>(list, i);
        if (record && record->id == id)
            return record;
    }
    return nullptr;
}

// strcasecmp promises only the sign of its result, not its size; this brings it down to -1, 0 or
// 1.
int sign(int value) { return (value > 0) - (value < 0); }

// Compares instead of subtracting, because a difference can overflow, or wrap round for unsigned
// values such as school distances: 3 - 5 would come out as a huge positive number.
template <class N>
int compare_numbers(N a, N b) { return (a > b) - (a < b); }

const NATION* as_nation(const void* item) { return static_cast<const NATION*>(item); }

// The arguments are swapped to put the highest id first. compare_nation_id_key_descending has to
// follow the same order, or the binary search in get_nation goes the wrong way.
int compare_nations_by_id_descending(const void* a, const void* b, void*)
{
    return compare_numbers(as_nation(b)->id, as_nation(a)->id);
}

// For key 5 against a nation with id 9 the result is 1: the key belongs after that nation, as a
// descending list requires.
int compare_nation_id_key_descending(const void* key, const void* item, void*)
{
    return compare_numbers(as_nation(item)->id, *static_cast<const int32_t*>(key));
}

int compare_states_by_id(const void* a, const void* b, void*)
{
    return compare_numbers(static_cast<const STATE*>(a)->id, static_cast<const STATE*>(b)->id);
}

// Ascending, to match compare_states_by_id: key 5 against a state with id 9 gives -1.
int compare_state_id_key(const void* key, const void* item, void*)
{
    return compare_numbers(*static_cast<const int32_t*>(key), static_cast<const STATE*>(item)->id);
}

// The name decides only between regions of equal sort_order, without regard to case.
int compare_regions(const void* a, const void* b, void*)
{
    const REGION* first = static_cast<const REGION*>(a);
    const REGION* second = static_cast<const REGION*>(b);
    int result = compare_numbers(first->sort_order, second->sort_order);
    if (result == 0)
        result = sign(strcasecmp(first->name.c_str(), second->name.c_str()));
    return result;
}

int compare_school_distances(const void* a, const void* b, void*)
{
    return compare_numbers(static_cast<const SCHOOL*>(a)->distance, static_cast<const SCHOOL*>(b)->distance);
}

// A null list counts as an empty one. Nations are compared by id, not by pointer.
bool list_has_nation_id(const PTRARRAY* list, int32_t nation_id)
{
    for (int32_t i = 0; list && i < list->count; ++i) {
        const NATION* nation = item_at<NATION>(*list, i);
        if (nation && nation->id == nation_id)
            return true;
    }
    return false;
}

// A null table excludes nothing, which lets pick_birth_nation leave its second table unset.
bool origin_table_has_nation(const PTRARRAY* table, int32_t nation_id)
{
    for (int32_t i = 0; table && i < table->count; ++i) {
        const PLAYER_ORIGIN* origin = item_at<PLAYER_ORIGIN>(*table, i);
        if (origin && origin->nation_id == nation_id)
            return true;
    }
    return false;
}

// A draw from 1 to total, r scaled; 0 when the total is not positive (and
// then nothing is drawn).
int32_t draw_up_to(int32_t total)
{
    if (total <= 0)
        return 0;
    // With a total of 10, a draw at half the range gives 5 + 1 = 6. A draw at the very top would
    // give 11, which the next line cuts back to 10.
    int32_t value = int32_t(double(duva_rand()) / DUVA_RAND_MAX * total) + 1;
    return value > total ? total : value;
}

// The shared picture of a nation that does not exist.
const IMAGE& empty_flag()
{
    // Static, so the pointer get_nation_flag returns stays valid after the call.
    static const IMAGE image;
    return image;
}

}  // namespace

// ---- Adding ------------------------------------------------------------------

bool WORLD::add_continent(CONTINENT* continent)
{
    if (!continent)
        return false;
    // Only an id of zero or less is replaced. One that is already set is kept without a search for
    // duplicates, so the caller has to see to it that it is unique; the other add methods that
    // assign ids do the same.
    if (continent->id <= 0)
        continent->id = next_free_id<CONTINENT>(continents);
    return continents.add(continent);
}

bool WORLD::add_nation(NATION* nation)
{
    if (!nation)
        return false;
    if (nation->id <= 0)
        nation->id = next_free_id<NATION>(nations);
    // The nation goes in without regard to the id order, so get_nation must stop using its binary
    // search until sort_nations_by_id has run again.
    nations_sorted_by_id = 0;
    return nations.add(nation);
}

// A state needs its nation from the start, as the lookup by name within a nation compares this
// pointer.
bool WORLD::add_state(STATE* state, NATION* nation)
{
    if (!state || !nation)
        return false;
    if (state->id <= 0)
        state->id = next_free_id<STATE>(states);
    state->nation = nation;
    states_sorted_by_id = 0;
    return states.add(state);
}

// Enters the city in the world's list and in its nation's own list, which get_city searches. If
// the world's list does not take it, the nation's list and total stay unchanged.
bool WORLD::add_city(NATION* nation, CITY* city, STATE* state)
{
    if (!nation || !city || !state)
        return false;
    if (city->id <= 0)
        city->id = next_free_id<CITY>(cities);
    city->nation = nation;
    city->state = state;
    if (!cities.add(city))
        return false;
    nation->cities.add(city);
    nation->cities_sorted_by_population = 0;
    // Counts the population the city has at this moment; a later change to the city does not reach
    // the total through this method.
    nation->city_population_total = add_bounded(nation->city_population_total, city->population);
    return true;
}

bool WORLD::add_region(REGION* region)
{
    if (!region)
        return false;
    if (region->id <= 0)
        region->id = next_free_id<REGION>(regions);
    return regions.add(region);
}

bool WORLD::add_ethnicity(PERSON_ETHNICITY* ethnicity)
{
    return ethnicity && ethnicities.add(ethnicity);
}

bool WORLD::add_school(SCHOOL* school)
{
    return school && schools.add(school);
}

void WORLD::delete_ethnicities()
{
    ethnicities.clear();
}

void WORLD::add_default_continents()
{
    static const char* const names[] = {"Africa", "Asia", "Europe", "North America", "Oceania", "South America"};
    // Does nothing once there is a continent. Otherwise the ids follow the order of the names,
    // from 1 for Africa to 6 for South America.
    if (continents.count > 0)
        return;
    int32_t id = 1;
    for (const char* name : names) {
        CONTINENT* continent = new CONTINENT;
        continent->id = id++;
        continent->name.set(name);
        add_continent(continent);
    }
}

// ---- Finding by id -------------------------------------------------------------

CONTINENT* WORLD::get_continent(int32_t id) const
{
    return find_by_id<CONTINENT>(continents, id);
}

// Being const, this cannot sort the list itself. It uses the binary search only while the list is
// known to be in descending id order and scans it otherwise, so a lookup works after any sort,
// only more slowly.
NATION* WORLD::get_nation(int32_t id) const
{
    if (!nations_sorted_by_id)
        return find_by_id<NATION>(nations, id);
    return item_at<NATION>(nations, nations.binary_search(&id, compare_nation_id_key_descending));
}

// The index is a position in the current order and points at another nation after a sort.
NATION* WORLD::get_nation_at(int32_t index) const
{
    return item_at<NATION>(nations, index);
}

// Sorts the states on the first call after an add, which moves records within the list. Code that
// walks states by index must not call this inside its loop.
STATE* WORLD::get_state(int32_t id)
{
    if (!states_sorted_by_id) {
        states.sort(compare_states_by_id);
        states_sorted_by_id = 1;
    }
    return item_at<STATE>(states, states.binary_search(&id, compare_state_id_key));
}

CITY* WORLD::find_city_by_id(int32_t id) const
{
    return find_by_id<CITY>(cities, id);
}

// Searches only the cities of the given nation, so a city id paired with the wrong nation gives
// null.
CITY* WORLD::get_city(int32_t nation_id, int32_t city_id) const
{
    const NATION* nation = get_nation(nation_id);
    return nation ? find_by_id<CITY>(nation->cities, city_id) : nullptr;
}

REGION* WORLD::get_region(int32_t id) const
{
    return find_by_id<REGION>(regions, id);
}

SCHOOL* WORLD::get_school(int32_t school_id) const
{
    for (int32_t i = 0; i < schools.count; ++i) {
        SCHOOL* school = item_at<SCHOOL>(schools, i);
        if (school && school->school_id == school_id)
            return school;
    }
    return nullptr;
}

// A league marked deleted keeps its record; the one that takes a league out
// of the list clears the whole cache, so a cached entry never points at a
// freed league. Misses are not cached: a league added later is found.
LEAGUE* WORLD::find_league(int32_t league_id)
{
    if (league_id < 0)
        return nullptr;
    // Ids from LEAGUE_CACHE_SIZE up have no slot and are found by the scan alone. This method
    // fills the cache but does not read it.
    const bool cacheable = league_id < LEAGUE_CACHE_SIZE;
    for (int32_t i = 0; i < leagues.count; ++i) {
        LEAGUE* league = item_at<LEAGUE>(leagues, i);
        if (league && league->league_id == league_id) {
            if (cacheable)
                league_cache[league_id] = league;
            return league;
        }
    }
    return nullptr;
}

NATION* WORLD::find_usa_nation() const
{
    for (int32_t i = 0; i < nations.count; ++i) {
        NATION* nation = item_at<NATION>(nations, i);
        if (nation && nation->this_is_the_usa)
            return nation;
    }
    return nullptr;
}

int32_t WORLD::get_usa_nation_id() const
{
    const NATION* usa = find_usa_nation();
    return usa ? usa->id : 0;
}

// ---- Finding by name -------------------------------------------------------------

void WORLD::seed_nation_name_cache()
{
    // Set before the search, so the seeding is tried once even when no nation qualifies.
    nation_cache_seeded = 1;
    NATION* usa = find_usa_nation();
    // Three attempts, from strict to loose: the flag, the full name, then the first nation whose
    // name contains "United States" in exactly this case.
    if (!usa)
        usa = find_by_name<NATION>(nations, "The United States");
    for (int32_t i = 0; !usa && i < nations.count; ++i) {
        NATION* nation = item_at<NATION>(nations, i);
        if (nation && !nation->name.is_empty() && strstr(nation->name.c_str(), "United States"))
            usa = nation;
    }
    if (usa) {
        nation_name_cache.add(usa);
        usa_cached = 1;
    }
}

// Looks in the small cache, then seeds it and looks again, and only then scans all nations. The
// cache holds the records themselves, so names are compared as they are now, not as they were when
// the entry was made.
int32_t WORLD::get_nation_id_by_name(const char* name)
{
    if (is_missing(name))
        return 0;
    if (NATION* cached = find_by_name<NATION>(nation_name_cache, name))
        return cached->id;
    if (!nation_cache_seeded) {
        seed_nation_name_cache();
        if (NATION* cached = find_by_name<NATION>(nation_name_cache, name))
            return cached->id;
    }
    NATION* nation = find_by_name<NATION>(nations, name);
    if (!nation)
        return 0;
    // Nothing is evicted: once the cache is full, further nations are found by the scan each time.
    // A nation already in it returned above, so it is not entered twice.
    if (nation_name_cache.count < NATION_NAME_CACHE_SIZE)
        nation_name_cache.add(nation);
    return nation->id;
}

int32_t WORLD::get_continent_id_by_name(const char* name) const
{
    const CONTINENT* continent = find_by_name<CONTINENT>(continents, name);
    return continent ? continent->id : 0;
}

int32_t WORLD::get_region_id_by_name(const char* name) const
{
    const REGION* region = find_region(name);
    return region ? region->id : 0;
}

REGION* WORLD::find_region(const char* name) const
{
    return find_by_name<REGION>(regions, name);
}

// Takes the first match in any nation. Where two nations have a state of the same name, only
// get_state_id_by_name_in_nation can tell them apart.
int32_t WORLD::get_state_id_by_name(const char* name) const
{
    const STATE* state = find_by_name<STATE>(states, name);
    return state ? state->id : 0;
}

int32_t WORLD::get_state_id_by_name_in_nation(const NATION* nation, const char* name) const
{
    if (!nation || is_missing(name))
        return 0;
    for (int32_t i = 0; i < states.count; ++i) {
        const STATE* state = item_at<STATE>(states, i);
        // The nation is compared by pointer, so it has to be this world's own record and not a
        // copy or one from another world.
        if (state && state->nation == nation && has_name(state->name, name))
            return state->id;
    }
    return 0;
}

// Searches the current world, and finds nothing while none is set.
STATE* WORLD::find_state_by_name(const char* name)
{
    return current_world ? find_by_name<STATE>(current_world->states, name) : nullptr;
}

int32_t WORLD::get_city_id_by_name(const char* city_name, int32_t nation_id) const
{
    NATION* nation = get_nation(nation_id);
    return nation && !is_missing(city_name) ? nation->get_city_id_by_name(city_name) : 0;
}

// ---- Texts and pictures of a nation ------------------------------------------------

const KELM_STRING& WORLD::next_nation_text(int which, int32_t id)
{
    // Each kind of text has three slots used in turn, so a returned reference holds for two more
    // calls of that kind. The first three calls fill slots 0, 1 and 2, and the fourth overwrites
    // slot 0. Code that keeps a name longer has to copy it.
    KELM_STRING& slot = nation_text_slots[which][nation_text_next[which]];
    nation_text_next[which] = uint8_t((nation_text_next[which] + 1) % 3);
    const NATION* nation = get_nation(id);
    if (!nation)
        slot.set("");
    else if (which == 0)
        slot.set(nation->name.c_str());
    else if (which == 1)
        slot.set(nation->abbreviation.c_str());
    else
        slot.set(nation->demonym.c_str());
    return slot;
}

const KELM_STRING& WORLD::get_nation_name(int32_t id)
{
    return next_nation_text(0, id);
}

const KELM_STRING& WORLD::get_nation_abbreviation(int32_t id)
{
    return next_nation_text(1, id);
}

const KELM_STRING& WORLD::get_nation_demonym(int32_t id)
{
    return next_nation_text(2, id);
}

// An unknown id gives the shared blank picture, but a world without any nations gives null, so
// callers have to allow for both.
const IMAGE* WORLD::get_nation_flag(int32_t id) const
{
    if (const NATION* nation = get_nation(id))
        return nation->flag_image;
    return nations.count > 0 ? &empty_flag() : nullptr;
}

// ---- Lists --------------------------------------------------------------------------

void WORLD::copy_nations(PTRARRAY* list) const
{
    // The copy refers to the same records, so a caller can sort it without disturbing the world's
    // own order or its sorted flag.
    list->remove_all();
    for (int32_t i = 0; i < nations.count; ++i)
        list->add(nations.get(i));
}

void WORLD::get_states_of_nation(PTRARRAY* list, int32_t nation_id) const
{
    list->remove_all();
    const NATION* nation = get_nation(nation_id);
    if (!nation)
        return;
    for (int32_t i = 0; i < states.count; ++i) {
        STATE* state = item_at<STATE>(states, i);
        if (state && state->nation == nation && state->id > 0)
            list->add(state);
    }
}

// Collects the nations of the region's states first, then those listed directly. The check by id
// keeps a nation that comes in both ways, or through several states, to one entry.
void WORLD::get_nations_of_region(PTRARRAY* list, int32_t region_id) const
{
    list->remove_all();
    const REGION* region = get_region(region_id);
    if (!region)
        return;
    for (int32_t i = 0; i < region->states.count; ++i) {
        const STATE* state = item_at<STATE>(region->states, i);
        if (state && state->nation && !list_has_nation_id(list, state->nation->id))
            list->add(state->nation);
    }
    for (int32_t i = 0; i < region->nations.count; ++i) {
        NATION* nation = item_at<NATION>(region->nations, i);
        if (nation && !list_has_nation_id(list, nation->id))
            list->add(nation);
    }
}

void WORLD::get_cities_of_region(PTRARRAY* list, const REGION* region) const
{
    list->remove_all();
    if (!region)
        return;
    for (int32_t i = 0; i < cities.count; ++i) {
        CITY* city = item_at<CITY>(cities, i);
        // One condition for both ways of belonging, so a city whose state and nation are both in
        // the region is still listed once.
        if (city && (region->has_state(city->state) || region->has_nation(city->nation)))
            list->add(city);
    }
    sort_list(list, compare_cities_by_population, 0);
}

void WORLD::get_region_cities_of_nation(PTRARRAY* list, const NATION* nation, const REGION* region) const
{
    list->remove_all();
    if (!region || !nation)
        return;
    // Walks the nation's own cities instead of the whole world's, which is the shorter list.
    for (int32_t i = 0; i < nation->cities.count; ++i) {
        CITY* city = item_at<CITY>(nation->cities, i);
        if (city && (region->has_nation(city->nation) || region->has_state(city->state)))
            list->add(city);
    }
    sort_list(list, compare_cities_by_population, 0);
}

void WORLD::list_region_cities(PTRARRAY* list, int32_t region_id) const
{
    if (list)
        get_cities_of_region(list, get_region(region_id));
}

void WORLD::list_nation_cities(PTRARRAY* list, int32_t nation_id) const
{
    // Unlike list_region_cities, this does not clear the list first.
    if (const NATION* nation = get_nation(nation_id))
        nation->append_cities_by_population(list);
}

// ---- League summaries -----------------------------------------------------------------

bool WORLD::league_has_human_team(int32_t league_id)
{
    const HUMAN_MANAGER* manager = database ? database->active_human_manager : nullptr;
    // While the active manager is on vacation the answer is false for every league.
    if (manager && manager->on_vacation)
        return false;
    const LEAGUE* league = get_league(league_id);
    if (!league)
        return false;
    PTRARRAY teams;
    league->get_teams(&teams, true);
    for (int32_t i = 0; i < teams.count; ++i)
        if (item_at<TEAM>(teams, i)->human_team)
            return true;
    return false;
}

int32_t WORLD::count_league_affiliates(int32_t league_id)
{
    const LEAGUE* league = get_league(league_id);
    if (!league)
        return 0;
    PTRARRAY teams;
    if (creation_database)
        league->get_teams_from_creation_database(&teams);
    else
        league->get_teams(&teams, true);
    // Guards the division below.
    if (teams.count == 0)
        return 0;
    int32_t affiliates = 0;
    for (int32_t i = 0; i < teams.count; ++i)
        affiliates += item_at<TEAM>(teams, i)->count_affiliates();
    // The average per team, rounded half up: 7 affiliates over 2 teams give 3.5 and so 4, while 10
    // over 3 give 3.
    return int32_t(std::floor(double(affiliates) / teams.count + 0.5));
}

// ---- Random choices ---------------------------------------------------------------------

int32_t WORLD::pick_birth_nation(int32_t kind, int32_t league_id)
{
    LEAGUE* league = get_league(league_id);
    if (!league)
        return get_usa_nation_id();
    // Such a league draws from its parent's tables, and its parent's nation is then also the last
    // resort. When the parent is not found, the league's own values serve.
    if (league->parent_league_id > 0 && league->feeding_league_id == 0)
        if (LEAGUE* parent = get_league(league->parent_league_id))
            league = parent;

    const PTRARRAY* table = nullptr;
    const PTRARRAY* also_excluded = nullptr;
    bool fallback = true;
    // A league with a feeding_league_id uses the default table whatever the kind, so this test has
    // to come before the others.
    if (kind == 0 || kind == 5 || league->feeding_league_id != 0) {
        table = &league->origin_default;
    } else if (kind == 1) {
        table = &league->origin_draft_pool;
    } else if (kind == 2) {
        table = &league->origin_intl;
        also_excluded = &league->origin_draft_pool;
    } else if (kind == 3) {
        table = &league->origin_intl_established;
        also_excluded = &league->origin_draft_pool;
    } else if (kind == 4) {
        // The coin is tossed for every draw of this kind. When it fails and the league has no
        // region, the league's nation is the answer; otherwise the default table is used.
        bool coin = percent_chance(50);
        if (!coin && league->region_id == 0)
            return league->nation_id;
        table = &league->origin_default;
        // What the table leaves uncovered goes to the league's own nation here, not to a draw
        // among the others.
        fallback = false;
    } else {
        return league->nation_id;
    }

    // p runs from 0.0001 to 100 in steps of 0.0001.
    int32_t x = 1 - int32_t(double(duva_rand()) / DUVA_RAND_MAX * -1000000.0);
    if (x > 1000000)
        x = 1000000;
    double p = x / 10000.0;
    double sum = 0.0;
    for (int32_t i = 0; i < table->count; ++i) {
        const PLAYER_ORIGIN* origin = item_at<PLAYER_ORIGIN>(*table, i);
        if (!origin)
            continue;
        // The percentages are added up until they reach p. With entries of 60 and 25, p = 70
        // passes the first and takes the second at 85, while p = 90 runs off the end: the missing
        // 15 percent are the share of the fallback.
        sum += origin->percent;
        if (sum >= p)
            return origin->nation_id;
    }
    if (fallback) {
        // Nations in the tables have had their share, so they are left out here together with the
        // league's own.
        int32_t nation_id = pick_nation_by_quality(league->nation_id, table, also_excluded);
        if (nation_id != 0)
            return nation_id;
    }
    return league->nation_id;
}

// Draws among the remaining nations, weighted by quality_total, and returns 0 when there are none.
int32_t WORLD::pick_nation_by_quality(int32_t excluded_nation_id, const PTRARRAY* excluded_1,
                                      const PTRARRAY* excluded_2) const
{
    PTRARRAY candidates(50, nations.count);
    int32_t total = 0;
    for (int32_t i = 0; i < nations.count; ++i) {
        NATION* nation = item_at<NATION>(nations, i);
        if (!nation || nation->id == excluded_nation_id || origin_table_has_nation(excluded_1, nation->id) ||
            origin_table_has_nation(excluded_2, nation->id))
            continue;
        candidates.add(nation);
        total += nation->quality_total;
    }
    int32_t target = draw_up_to(total);
    int32_t sum = 0;
    for (int32_t i = 0; i < candidates.count; ++i) {
        const NATION* nation = item_at<NATION>(candidates, i);
        // With totals of 3 and 5, targets 1 to 3 take the first nation and 4 to 8 the second. If
        // all totals are zero, the target is 0 and the first candidate is taken.
        if (sum <= target && target <= sum + nation->quality_total)
            return nation->id;
        sum += nation->quality_total;
    }
    return 0;
}

SCHOOL* WORLD::pick_school(int32_t city_id, bool college, int32_t league_id, int32_t nation_id)
{
    const CITY* city = get_city(nation_id, city_id);
    const LEAGUE* league = get_league(league_id);
    uint8_t kind = college ? 1 : 0;
    PTRARRAY taken;

    // The one-in-five draw happens only for a nation other than the league's.
    bool nearby = !league || nation_id == league->nation_id || random_1_to_n(5) == 1;
    // Even then the search near the city is not certain: it runs half the time for a college and
    // seven times in eight for other schools.
    if (nearby && city && (college ? percent_chance(50) : random_1_to_n(8) != 1)) {
        PTRARRAY candidates;
        for (int32_t i = 0; i < schools.count; ++i) {
            SCHOOL* school = item_at<SCHOOL>(schools, i);
            if (school && school->college == kind && school->nation_ID == nation_id) {
                school->distance = uint32_t(school->get_distance(city));
                candidates.add(school);
            }
        }
        candidates.sort(compare_school_distances);
        // At least the ten nearest, and every school within ten miles.
        for (int32_t i = 0; i < candidates.count; ++i) {
            SCHOOL* school = item_at<SCHOOL>(candidates, i);
            // Relies on the sort above. With 12 schools under ten miles all 12 are taken; with 4,
            // the next six nearest fill up to ten.
            if (school->distance >= 10 && taken.count >= 10)
                break;
            taken.add(school);
        }
    }
    // Without a nearby choice, all schools of this kind in the league's nation take part. Without
    // a league the list stays empty and the result is null.
    if (taken.count == 0 && league) {
        for (int32_t i = 0; i < schools.count; ++i) {
            SCHOOL* school = item_at<SCHOOL>(schools, i);
            if (school && school->college == kind && school->nation_ID == league->nation_id)
                taken.add(school);
        }
    }

    int32_t total = 0;
    for (int32_t i = 0; i < taken.count; ++i) {
        SCHOOL* school = item_at<SCHOOL>(taken, i);
        // The field now holds the weight instead of the distance, which is no longer needed.
        // Squaring favours high frequencies: 3 weighs 9 and 1 weighs 1.
        school->distance = uint32_t(school->frequency) * school->frequency;
        total += int32_t(school->distance);
    }
    int32_t target = draw_up_to(total);
    int32_t sum = 0;
    for (int32_t i = 0; i < taken.count; ++i) {
        SCHOOL* school = item_at<SCHOOL>(taken, i);
        // With weights 9, 1 and 4, a target of 10 passes the first school and takes the second.
        // The strict comparison means a weight of zero is never chosen, and a total of zero gives
        // null.
        if (sum < target && target <= sum + int32_t(school->distance))
            return school;
        sum += int32_t(school->distance);
    }
    return nullptr;
}

// ---- Sorts ---------------------------------------------------------------------------------

void WORLD::sort_nations_by_name(bool ascending)
{
    sort_list(&nations, compare_nations_by_short_name, ascending ? 0 : 1);
    // The id order is gone, so get_nation has to fall back to its scan; the other nation sorts
    // clear the flag for the same reason.
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_abbreviation(bool ascending)
{
    sort_list(&nations, compare_nations_by_abbreviation, ascending ? 0 : 1);
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_continent(bool ascending)
{
    sort_list(&nations, compare_nations_by_continent, ascending ? 0 : 1);
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_population(bool ascending)
{
    // The sorts by number pass the flag the other way round from the sorts by text, so the two
    // groups cannot share one pattern.
    sort_list(&nations, compare_nations_by_population, ascending ? 1 : 0);
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_league_count(bool ascending)
{
    sort_list(&nations, compare_nations_by_league_count, ascending ? 1 : 0);
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_team_count(bool ascending)
{
    sort_list(&nations, compare_nations_by_team_count, ascending ? 1 : 0);
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_player_count(bool ascending)
{
    sort_list(&nations, compare_nations_by_player_count, ascending ? 1 : 0);
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_quality(bool ascending)
{
    sort_list(&nations, compare_nations_by_quality, ascending ? 1 : 0);
    nations_sorted_by_id = 0;
}

void WORLD::sort_nations_by_demonym()
{
    sort_list(&nations, compare_nations_by_demonym, 0);
    nations_sorted_by_id = 0;
}

// The one sort that lets get_nation use its binary search again; worth calling after a batch of
// additions or a sort for display.
void WORLD::sort_nations_by_id()
{
    nations.sort(compare_nations_by_id_descending);
    nations_sorted_by_id = 1;
}

void WORLD::sort_cities_by_population()
{
    // No flag to clear: cities are looked up by id with a scan, which works in any order.
    sort_list(&cities, compare_cities_by_population, 0);
}

void WORLD::sort_regions()
{
    regions.sort(compare_regions);
}
