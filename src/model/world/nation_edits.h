#pragma once
// The edits a commissioner makes to the world's geography from the nation
// page: states and cities added to a nation or changed, a nation's basic
// facts and languages, and whole new nations. Each operation checks its
// input first and changes nothing when it refuses, so a typed value can
// never leave a record half changed or a saved world unreadable (the world
// file refuses unnamed nations, states and cities).

#include <cstdint>

class CITY;
class NATION;
class STATE;
class WORLD;

enum GEOGRAPHY_EDIT_RESULT : int32_t {
    GEOGRAPHY_EDIT_DONE = 0,
    GEOGRAPHY_EDIT_NO_NAME,           // the name is empty
    GEOGRAPHY_EDIT_NO_STATE,          // no state of the nation has that name
    GEOGRAPHY_EDIT_BAD_ALTITUDE,      // the step does not fit -128..127
    GEOGRAPHY_EDIT_BAD_POPULATION,    // below 0 or above CITY_POPULATION_MAX
    GEOGRAPHY_EDIT_BAD_COORDINATES,   // latitude outside -90..90, longitude -180..180
    GEOGRAPHY_EDIT_NO_RECORD,         // the city, state or nation is not the world's
};

// A state's typed fields; the time zone as typed (outside -14..14 leaves it
// inherited), an empty abbreviation taken from the name.
struct STATE_FIELDS {
    const char* name = "";
    const char* abbreviation = "";
    float time_zone = 99.0f;
    bool observes_dst = false;
};

// A city's typed fields. The numbers are as wide as typed so that a value
// that does not fit its field is refused rather than cut.
struct CITY_FIELDS {
    const char* name = "";
    const char* state_name = "";  // a state of the city's nation, in any case
    int64_t population = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    int64_t altitude_step = 0;  // units of 500 m
    float time_zone = 99.0f;
    bool observes_dst = false;
};

// A new state of the nation with the next free id; *added (when given) is
// the new state on success.
GEOGRAPHY_EDIT_RESULT add_state_to_nation(WORLD& world, NATION& nation, const STATE_FIELDS& fields,
                                          STATE** added);
GEOGRAPHY_EDIT_RESULT edit_state(STATE& state, const STATE_FIELDS& fields);

// A new city of the nation in one of its states, with the next free id; its
// population joins the nation's total of city populations.
GEOGRAPHY_EDIT_RESULT add_city_to_nation(WORLD& world, NATION& nation, const CITY_FIELDS& fields, CITY** added);
// The city keeps its nation: the state is looked up among the states of the
// city's own nation. The nation's total of city populations follows the
// change of the city's population.
GEOGRAPHY_EDIT_RESULT edit_city(WORLD& world, CITY& city, const CITY_FIELDS& fields);

// The nation's basic facts. An empty name is refused (false, unchanged); a
// population must lie in 0..INT32_MAX and a baseball quality in 0..5, which
// also recomputes the quality total.
bool set_nation_name(NATION& nation, const char* name);
void set_nation_abbreviation(NATION& nation, const char* abbreviation);
void set_nation_demonym(NATION& nation, const char* demonym);
bool set_nation_population(NATION& nation, int64_t population);
bool set_nation_baseball_quality(NATION& nation, int32_t quality);

// The language entry old_id takes the language new_id, its ratio kept.
// False, unchanged, when the nation has no languages, does not list old_id,
// lists new_id already or new_id names no language of the world.
bool replace_nation_language(const WORLD& world, NATION& nation, int32_t old_id, int32_t new_id);
// The ratio of a listed language (0..LANGUAGE_WEIGHT_MAX); false otherwise.
bool set_nation_language_ratio(NATION& nation, int32_t language_id, int64_t ratio);
// Adds, with ratio 0, the lowest id of the world's language list that the
// nation does not list yet: never an id without a name. The id added, or -1
// when the nation lists every language already.
int32_t add_nation_language(const WORLD& world, NATION& nation);

// The lowest nation id in 1..999 no nation uses; 0 when all are used.
int32_t lowest_free_nation_id(const WORLD& world);
// A new nation named "New Nation" ("NN", "Nationals") with language 0 at
// ratio 100 and an all-Hispanic ethnic mix, given the lowest free id (else
// the highest plus one). Null when it could not be added.
NATION* add_new_nation(WORLD& world);
