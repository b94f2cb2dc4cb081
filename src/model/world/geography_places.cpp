// Continents, states and cities: the records with short layouts.

#include <algorithm>
#include <cmath>

#include "model/exchange/sqldb_table.h"
#include "model/world/geography.h"
#include "model/world/geography_internal.h"

// ---- CONTINENT -----------------------------------------------------------------

CONTINENT::~CONTINENT() = default;

// The && chain reads in stored order and stops at the first failure, so a cut record returns false
// with the fields read so far already changed. put_to_data_device has to write in the same order.
bool CONTINENT::get_from_data_device(DATA_DEVICE* device)
{
    return get_base_from_data_device(device) && demonym.get_from_data_device(device);
}

bool CONTINENT::put_to_data_device(DATA_DEVICE* device)
{
    return put_base_to_data_device(device) && demonym.put_to_data_device(device);
}

bool CONTINENT::sqldb_copy_values_into_table_object(SQLDB_TABLE* table)
{
    if (!table)
        return refuse_missing_sqldb_table("CONTINENT");
    table->set_long("continent_id", id);
    table->set_text("name", name.c_str());
    table->set_text("abbreviation", abbreviation.c_str());
    table->set_text("demonym", demonym.c_str());
    table->set_long("population", population);
    table->set_long("main_language_id", main_language_id());
    return true;
}

// ---- STATE ---------------------------------------------------------------------

STATE::~STATE() = default;

bool STATE::get_from_data_device(DATA_DEVICE* device)
{
    int32_t nation_id = 0;
    if (!get_base_from_data_device(device) || !read_long(device, &nation_id))
        return false;
    // The record stores only the nation's id, which is looked up in the current world, so nations
    // must be loaded before the states that name them. An id the world does not hold leaves nation
    // null, and the read still succeeds.
    nation = nation_in_current_world(nation_id);
    return true;
}

bool STATE::put_to_data_device(DATA_DEVICE* device)
{
    // A state without a nation is written as id 0, so the field is present in every record and the
    // layout keeps its length.
    return put_base_to_data_device(device) && write_long(device, nation ? nation->id : 0);
}

bool STATE::sqldb_copy_values_into_table_object(SQLDB_TABLE* table)
{
    if (!table)
        return refuse_missing_sqldb_table("STATE");
    // The names and their order match state_columns; a column renamed or moved here has to change
    // there as well.
    table->set_long("state_id", id);
    table->set_long("nation_id", nation ? nation->id : 0);
    table->set_text("name", name.c_str());
    table->set_text("abbreviation", abbreviation.c_str());
    table->set_long("population", population);
    table->set_long("main_language_id", main_language_id());
    return true;
}

float STATE::get_time_zone() const
{
    if (has_valid_time_zone())
        return time_zone;
    if (nation && nation->has_valid_time_zone())
        return nation->time_zone;
    return 0.0f;
}

// The flag comes from the same record that supplies the zone in get_time_zone. A state with no
// valid zone has its own flag ignored even when it is set, and the nation's flag is used with the
// nation's zone.
bool STATE::get_observes_dst() const
{
    if (has_valid_time_zone())
        return observes_dst != 0;
    if (nation && nation->has_valid_time_zone())
        return nation->observes_dst != 0;
    return false;
}

// ---- CITY ----------------------------------------------------------------------

CITY::~CITY() = default;

bool CITY::get_from_data_device(DATA_DEVICE* device)
{
    if (geography_read_versions.city < 2) {
        // The oldest layout names the state and carries no base part.
        if (!read_long(device, &id) || !name.get_from_data_device(device) ||
            !stored_state_name.get_from_data_device(device) || !read_double(device, &latitude) ||
            !read_double(device, &longitude) || !read_long(device, &population))
            return false;
        // This runs before anything adds the population to a total: a stored 2,000,000,000 becomes
        // CITY_POPULATION_MAX and -5 becomes 0.
        population = std::clamp(population, 0, CITY_POPULATION_MAX);
        // This layout stores no abbreviation, so one is made from the name just read: "Dayton"
        // gives "DAY". The state stays a name in stored_state_name; the state pointer is not set
        // here.
        set_default_abbreviation();
        return true;
    }

    int32_t nation_id = 0;
    int32_t state_id = 0;
    if (!get_base_from_data_device(device) || !read_double(device, &latitude) ||
        !read_double(device, &longitude) || !read_long(device, &nation_id) || !read_long(device, &state_id))
        return false;
    // The nation's and state's totals add it up.
    population = std::clamp(population, 0, CITY_POPULATION_MAX);
    // Altitude is the last field and exists only from layout 3. For layout 2 the byte is not read
    // and altitude keeps its earlier value, since reading it would take a byte from the next
    // record.
    if (geography_read_versions.city >= 3 && !read_char(device, &altitude))
        return false;
    nation = nation_in_current_world(nation_id);
    state = state_in_current_world(state_id);
    return true;
}

bool CITY::put_to_data_device(DATA_DEVICE* device)
{
    // The writer has a single layout, the one with altitude, whatever geography_read_versions
    // says. Bytes written here therefore read back correctly only with the city version at 3 or
    // more.
    return put_base_to_data_device(device) && write_double(device, latitude) &&
           write_double(device, longitude) && write_long(device, nation ? nation->id : 0) &&
           write_long(device, state ? state->id : 0) && write_char(device, altitude);
}

bool CITY::sqldb_copy_values_into_table_object(SQLDB_TABLE* table)
{
    if (!table)
        return refuse_missing_sqldb_table("CITY");
    table->set_long("city_id", id);
    table->set_long("nation_id", nation ? nation->id : 0);
    table->set_long("state_id", state ? state->id : 0);
    table->set_text("name", name.c_str());
    table->set_text("abbreviation", abbreviation.c_str());
    table->set_double("latitude", latitude);
    table->set_double("longitude", longitude);
    table->set_long("population", population);
    table->set_long("main_language_id", main_language_id());
    return true;
}

int32_t CITY::get_distance(const CITY* first, const CITY* second)
{
    // Single precision and 3.142 for pi at every step: the miles are part of
    // the game's behaviour (scouting and contracts compare them).
    const float latitude_1 = first ? float(first->latitude) : 0.0f;
    const float longitude_1 = first ? float(first->longitude) : 0.0f;
    const float latitude_2 = second ? float(second->latitude) : 0.0f;
    const float longitude_2 = second ? float(second->longitude) : 0.0f;
    // Only both coordinates at zero count as unknown, so a place on the equator still gets a real
    // distance. From 0, 10 to 0, 20 the angle is 10 * 3.142 / 180 = 0.17456, times 3956 is 690.5,
    // returned as 690.
    if ((latitude_1 == 0.0f && longitude_1 == 0.0f) || (latitude_2 == 0.0f && longitude_2 == 0.0f))
        return UNKNOWN_DISTANCE_MILES;

    const float to_radians = 3.142f;
    const float phi_1 = latitude_1 * to_radians / 180.0f;
    const float phi_2 = latitude_2 * to_radians / 180.0f;
    const float lambda_1 = longitude_1 * to_radians / 180.0f;
    const float lambda_2 = longitude_2 * to_radians / 180.0f;
    const float half_dphi = std::sin((phi_1 - phi_2) / 2.0f);
    const float half_dlambda = std::sin((lambda_1 - lambda_2) / 2.0f);
    float a = half_dphi * half_dphi + std::cos(phi_1) * std::cos(phi_2) * half_dlambda * half_dlambda;
    // Latitudes past the poles (damaged data) can push a below 0 or make it
    // undefined; the arc sine and the integer cast need a number in 0..1.
    if (!(a > 0.0f))
        a = 0.0f;
    // Rounding can lift the square root slightly above 1, where the arc sine has no value. The cap
    // also bounds the result at half the circumference, 3.14159 * 3956, or 12428 miles.
    const float c = 2.0f * std::asin(std::fmin(1.0f, std::sqrt(a)));
    return int32_t(c * 3956.0f);
}

float CITY::get_time_zone() const
{
    if (has_valid_time_zone())
        return time_zone;
    if (state && state->has_valid_time_zone())
        return state->time_zone;
    if (nation && nation->has_valid_time_zone())
        return nation->time_zone;
    return 0.0f;
}

// The order of city, state, nation must stay the same as in get_time_zone, or a place could pair
// one record's zone with another record's daylight saving flag.
bool CITY::get_observes_dst() const
{
    if (has_valid_time_zone())
        return observes_dst != 0;
    if (state && state->has_valid_time_zone())
        return state->observes_dst != 0;
    if (nation && nation->has_valid_time_zone())
        return nation->observes_dst != 0;
    return false;
}

const char* CITY::get_name_with_state() const
{
    // The returned pointer leads into a static ring of texts, so the caller does not free it, and
    // later calls overwrite it. A text that must last has to be copied.
    static TEXT_RING ring;
    KELM_STRING& text = ring.take();
    text.set(name.c_str());
    if (state && !state->name.is_empty()) {
        text.append(", ");
        text.append(state->name.c_str());
    }
    return text.c_str();
}

const char* CITY::get_state_name() const
{
    // This ring is separate from the one in get_name_with_state, so calls to one function do not
    // use up the other's slots.
    static TEXT_RING ring;
    KELM_STRING& text = ring.take();
    text.set(state ? state->name.c_str() : "");
    return text.c_str();
}
