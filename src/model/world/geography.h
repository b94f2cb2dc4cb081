#pragma once
// The world's geography: continents, nations, states, cities and regions.
// They share one base that carries identity, names, population, time zone
// and two weighted mixes (languages and ethnicities). The WORLD owns every
// record; records point at each other at run time and store ids in files.

#include <cstdint>
#include <vector>

#include "platform/data_device.h"
#include "platform/kelm_string.h"
#include "platform/ptrarray.h"

class CITY;
class CONTINENT;
class DATABASE;
class IMAGE;
class NATION;
class SQLDB_TABLE;
class STATE;

// ---- Stored layouts ----------------------------------------------------------

// The layouts the writers produce.
constexpr int32_t GEOGRAPHIC_BASE_VERSION = 4;
constexpr int32_t NATION_VERSION = 7;
constexpr int32_t CITY_VERSION = 3;
constexpr int32_t REGION_VERSION = 3;

// The layouts the readers follow. The world file's reader sets them from its
// class-version table before it reads the lists (every one 1 for a file too
// old to carry the table); they start at the current layouts.
struct GEOGRAPHY_VERSIONS {
    int32_t base = GEOGRAPHIC_BASE_VERSION;
    int32_t nation = NATION_VERSION;
    int32_t city = CITY_VERSION;
    int32_t region = REGION_VERSION;
};
extern GEOGRAPHY_VERSIONS geography_read_versions;

// Time zones outside -14..14 hours mean "not set".
constexpr float TIME_ZONE_NOT_SET = 99.0f;

// Bounds of values read from outside (world.dat, world_default.xml): a
// language weight, one city's population and a nation's baseball quality.
// Weights and populations are summed: each within its bound, the sums taken
// in 64 bits and held within 0..INT32_MAX (add_bounded), no total can wrap
// round and be stored negative.
constexpr int32_t LANGUAGE_WEIGHT_MAX = 1000000;
constexpr int32_t CITY_POPULATION_MAX = 100000000;
constexpr int32_t BASEBALL_QUALITY_MAX = 5;
int32_t add_bounded(int32_t total, int32_t value);

// Distance reported when either city's position is unknown (0, 0).
constexpr int32_t UNKNOWN_DISTANCE_MILES = 1099;

// ---- Mixes ------------------------------------------------------------------

struct LANGUAGE_ENTRY {
    int32_t language_id = 0;
    int32_t weight = 0;
};

// Weighted language ids of the world's language list; weights are relative.
struct LANGUAGE_MIX {
    std::vector<LANGUAGE_ENTRY> items;
    int32_t main_language_id = 0;
    bool auto_main = true;  // while set, the heaviest language is the main one
    int32_t total = 0;
};

// Ethnic categories; a person's ethnicity value is category + 1.
enum ETHNIC_CATEGORY : int32_t {
    ETHNIC_AFRICAN = 0,
    ETHNIC_ASIAN = 1,
    ETHNIC_EAST_INDIAN = 2,
    ETHNIC_CAUCASIAN = 3,
    ETHNIC_HISPANIC = 4,
};

struct ETHNIC_SHARE {
    int32_t category = 0;
    int32_t share = 0;  // per mille
};

// ---- Base -------------------------------------------------------------------

class GEOGRAPHIC_BASE {
public:
    // The columns of "language_data"; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    GEOGRAPHIC_BASE() = default;
    virtual ~GEOGRAPHIC_BASE();
    GEOGRAPHIC_BASE(const GEOGRAPHIC_BASE&) = delete;
    GEOGRAPHIC_BASE& operator=(const GEOGRAPHIC_BASE&) = delete;

    virtual bool get_from_data_device(DATA_DEVICE* device) = 0;
    virtual bool put_to_data_device(DATA_DEVICE* device) = 0;

    // The part every record of the current layout starts with.
    bool get_base_from_data_device(DATA_DEVICE* device);
    bool put_base_to_data_device(DATA_DEVICE* device);

    // An empty abbreviation becomes the first three letters of the name,
    // upper-cased; a shorter name leaves it empty.
    void set_default_abbreviation();

    // Language mix.
    void set_language_weight(int32_t language_id, int32_t weight);
    bool set_main_language(int32_t language_id);
    void change_language_weight(int32_t language_id, int32_t weight);
    void replace_language(int32_t old_id, int32_t new_id);
    bool has_language(int32_t language_id) const;
    int32_t language_count() const;
    int32_t language_at(int32_t index) const;
    int32_t language_weight_at(int32_t index) const;
    // The own main language; 0 without a mix.
    int32_t main_language_id() const;
    int32_t random_language() const;
    void copy_languages_from(const GEOGRAPHIC_BASE* source);
    void delete_languages();

    // Ethnic mix.
    void set_ethnic_share(int32_t category, int32_t share);
    void update_ethnic_share(int32_t category, int32_t share);
    int32_t get_ethnic_share(int32_t category) const;
    void clear_ethnic_mix();
    void copy_ethnic_mix_from(const GEOGRAPHIC_BASE* source);

    // Stores the hours when they lie in -14..14, else "not set".
    void set_time_zone(float hours);
    bool has_valid_time_zone() const;

    KELM_STRING name;
    KELM_STRING abbreviation;
    int32_t population = 0;
    int32_t id = 0;
    float time_zone = TIME_ZONE_NOT_SET;
    uint8_t observes_dst = 0;
    LANGUAGE_MIX* languages = nullptr;  // owned; created on the first entry
    std::vector<ETHNIC_SHARE> ethnic_mix;

private:
    void update_language_totals();
    void choose_heaviest_language();
    LANGUAGE_ENTRY* find_language(int32_t language_id) const;
};

// ---- Kinds ------------------------------------------------------------------

class CONTINENT : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    CONTINENT() = default;
    ~CONTINENT() override;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table);

    KELM_STRING demonym;
};

class STATE : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    STATE() = default;
    ~STATE() override;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table);

    // The own zone when set, else the nation's, else 0; the daylight-saving
    // flag of the record that gave the zone (false when none did).
    float get_time_zone() const;
    bool get_observes_dst() const;

    NATION* nation = nullptr;
};

class CITY : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    CITY() = default;
    ~CITY() override;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table);

    // Great-circle distance in whole miles; an absent first city counts as
    // position 0, 0. UNKNOWN_DISTANCE_MILES when either position is unknown.
    static int32_t get_distance(const CITY* first, const CITY* second);

    // The own zone when set, else the state's, else the nation's, else 0.
    float get_time_zone() const;
    bool get_observes_dst() const;

    // Texts from rings of three: a caller may hold three results of each.
    const char* get_name_with_state() const;
    const char* get_state_name() const;

    double latitude = 0.0;   // degrees, north positive
    double longitude = 0.0;  // degrees, east positive; 0, 0 = unknown
    uint8_t altitude = 0;    // 0 = unknown
    NATION* nation = nullptr;
    STATE* state = nullptr;

    // Set only by the oldest city layout, which names its state instead of
    // giving an id; the oldest nation layout files the city under it.
    KELM_STRING stored_state_name;
};

class NATION : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    NATION();
    ~NATION() override;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table);

    void compute_quality_total();
    // The own main language, else the continent's; -1 when neither has a mix.
    int32_t get_main_language() const;
    CITY* get_capital() const;
    // Negative minimum: every city.
    int32_t count_cities(int32_t minimum_population) const;
    const char* get_continent_name() const;
    const char* get_baseball_quality_text() const;
    // Loads the nation's flag from the database's flags folder; false, after
    // an error box, without a database or folder, and when the file is
    // missing or unreadable.
    static bool import_flag_image(DATABASE* database, NATION* nation);

    void sort_cities_by_name(bool ascending);
    void sort_cities_by_state(bool ascending);
    void sort_cities_by_population(bool ascending);
    void sort_cities_by_latitude(bool ascending);
    void sort_cities_by_longitude(bool ascending);
    void sort_cities_by_population_if_needed();

    // 1..city_population_total; 0 when that total is not positive.
    int32_t random_population_draw() const;
    bool remove_player_id(int32_t player_id);

    // Largest cities first; the id of the first city with that name
    // (without regard to case), 0 when none.
    int32_t get_city_id_by_name(const char* city_name);
    // Appends the cities to the list and sorts the whole list, largest first.
    void append_cities_by_population(PTRARRAY* list) const;

    KELM_STRING short_name;
    KELM_STRING demonym;
    CONTINENT* continent = nullptr;
    IMAGE* flag_image = nullptr;  // owned; not stored
    int32_t gender = 0;
    int32_t quality_total = 0;  // recomputed, never stored
    std::vector<int32_t> player_ids;
    int32_t city_population_total = 0;  // rebuilt as the world adds cities
    uint8_t use_hardcoded_ml_player_origins = 0;
    uint8_t this_is_the_usa = 0;
    int32_t capital_id = 0;
    PTRARRAY cities;  // references; the world owns the cities
    uint8_t cities_sorted_by_population = 0;
    int32_t baseball_quality = 0;  // 0..5
    // Filled by the world page before it sorts by them; never stored.
    int32_t league_count = 0;
    int32_t team_count = 0;
    int32_t player_count = 0;

private:
    bool get_old_layout(DATA_DEVICE* device);
    bool get_current_layout(DATA_DEVICE* device);
    bool get_old_cities(DATA_DEVICE* device);
    bool file_old_city(CITY* city);
};

class REGION : public GEOGRAPHIC_BASE, public DATA_DEVICE_CLIENT {
public:
    REGION() = default;
    ~REGION() override;

    bool get_from_data_device(DATA_DEVICE* device) override;
    bool put_to_data_device(DATA_DEVICE* device) override;

    // Look the id up in the current world; false when it is not there.
    bool add_state_by_id(int32_t state_id);
    bool add_nation_by_id(int32_t nation_id);
    bool has_state(const STATE* state) const;
    bool has_nation(const NATION* nation) const;
    void copy_from(const REGION* other);

    int32_t sort_order = 0;  // from the world XML only; not stored
    PTRARRAY states;         // references
    PTRARRAY nations;        // references
};

// Labels of baseball_quality 0..5; other values have an empty label.
const char* baseball_quality_label(int32_t quality);
