// The ballpark page's operations on parks (see the end of park.h): each
// checks what it is given before it changes anything.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "model/database/database.h"
#include "model/database/database_files.h"
#include "model/world/park.h"
#include "model/world/weather.h"
#include "platform/clamp16.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

namespace {

constexpr const char* NEW_PARK_NAME = "New Ballpark";
// Matches the length of the park's distances and wall_heights arrays, so an index that passes
// in_range with this count can be written.
constexpr int32_t DIRECTIONS = 7;
constexpr int32_t MONTHS = 12;
constexpr int32_t WIND_DIRECTIONS = 8;
// Exclusive upper bound of a factor: 4.99 is taken, 5.0 is refused.
constexpr double HIGHEST_FACTOR = 5.0;

// The scoresheet codes of the named locations, in the sets' index order.
constexpr const char* BALL_LOCATION_CODES[PARK_NAMED_BALL_LOCATIONS] = {
    "13",   "13S",  "15",   "15S",  "23",  "23F",  "25",  "25F",  "2L",   "2LF",  "2R",  "2RF",  "3",   "34",
    "34D",  "34S",  "3D",   "3DF",  "3F",  "3L",   "3S",  "3SF",  "4",    "4D",   "4M",  "4MD",  "4MS", "4S",
    "5",    "56",   "56D",  "56S",  "5D",  "5DF",  "5F",  "5L",   "5S",   "5SF",  "6",   "6D",   "6M",  "6MD",
    "6MS",  "6S",   "78D",  "78M",  "78S", "78XD", "7D",  "7LD",  "7LDF", "7LM",  "7LMF", "7LS", "7LSF", "7M",
    "7S",   "89D",  "89M",  "89S",  "89XD", "8LD", "8LM", "8LS",  "8LXD", "8RD",  "8RM", "8RS",  "8RXD", "9D",
    "9LD",  "9LDF", "9LM",  "9LMF", "9LS", "9LSF", "9M",  "9S",   "HP",   "W LL", "W L", "W LC", "W C", "W RC",
    "W R",  "W RL", "2F",
};

bool in_range(int32_t index, int32_t count)
{
    return index >= 0 && index < count;
}

int16_t whole16(double value)
{
    // The clamp comes before the rounding because llround gives no defined result for a double
    // beyond its range. Halves round away from zero, so 2.5 becomes 3, and 99999 is stored as
    // 32767.
    return clamp16(std::llround(std::clamp(value, double(INT16_MIN), double(INT16_MAX))));
}

bool set_factor(double* factor, double value)
{
    // Written as a negated "inside the range" test, so a NaN, which fails every comparison, is
    // refused as well.
    if (!(value > 0.0 && value < HIGHEST_FACTOR))
        return false;
    *factor = value;
    return true;
}

void recompute_overall_factors(PARK& park)
{
    // The right-handed side weighs 65 percent: avg_r 0.9 and avg_l 1.1 give 0.585 + 0.385 = 0.97.
    // The weights add up to 1, so two equal sides give the same overall factor.
    park.avg = 0.65 * park.avg_r + 0.35 * park.avg_l;
    park.hr = 0.65 * park.hr_r + 0.35 * park.hr_l;
}

// One level of the offence or the wall: a third of the draws spread over
// 1-5 or sit at the middle, the rest lean to 2-4.
int32_t draw_level()
{
    // Uses two draws, or three when the first is 1 and the coin holds. Levels 1 and 5 come only
    // from that three-draw path, as the last line gives 2, 3 or 4.
    if (random_1_to_n(3) == 1)
        return percent_chance(50) ? random_1_to_n(5) : 3;
    return random_1_to_n(3) + 1;
}

PARK* park_in(const DATABASE& database, int32_t slot)
{
    // slot is the 0-based list index, one less than the park's id. Callers test the result for
    // null before they use it.
    return static_cast<PARK*>(database.parks.get(slot));
}

}  // namespace

PARK_COORDINATES* park_coordinate_set(PARK& park, int32_t set)
{
    // set is a plain integer from the page, so any value may arrive; the default case is what lets
    // callers refuse it. The pointer leads into the park itself, and writing through it changes
    // the park.
    switch (set) {
    case PARK_SET_DAY: return &park.day;
    case PARK_SET_NIGHT: return &park.night;
    case PARK_SET_DIAGRAM: return &park.diagram;
    default: return nullptr;
    }
}

const char* park_ball_location_code(int32_t location)
{
    return in_range(location, PARK_NAMED_BALL_LOCATIONS) ? BALL_LOCATION_CODES[location] : "";
}

bool set_park_player_point(PARK& park, int32_t set, int32_t entry, bool vertical, int32_t value)
{
    PARK_COORDINATES* points = park_coordinate_set(park, set);
    if (!points)
        return false;
    // Stays null unless the entry matches one of the four groups, so a gap in the numbering such
    // as 0, 13 or 22 is refused below. Fielders use their position as the index (6 writes slot 6,
    // slot 0 is not reached), while runners are shifted by 10, so 12 writes bases slot 2.
    int16_t* target = nullptr;
    if (entry >= 1 && entry <= 9)
        target = vertical ? &points->positions_y[entry] : &points->positions_x[entry];
    else if (entry >= 10 && entry <= 12)
        target = vertical ? &points->bases_y[entry - 10] : &points->bases_x[entry - 10];
    else if (entry == 20)
        target = vertical ? &points->batter_right_y : &points->batter_right_x;
    else if (entry == 21)
        target = vertical ? &points->batter_left_y : &points->batter_left_x;
    if (!target)
        return false;
    *target = clamp16(value);
    return true;
}

bool set_park_ball_point(PARK& park, int32_t set, int32_t location, bool vertical, int32_t value)
{
    PARK_COORDINATES* points = park_coordinate_set(park, set);
    // The arrays have room for 100 locations, but the limit here is the 87 named ones: 86 is the
    // last index taken.
    if (!points || !in_range(location, PARK_NAMED_BALL_LOCATIONS))
        return false;
    (vertical ? points->ball_y : points->ball_x)[location] = clamp16(value);
    return true;
}

bool set_park_value(PARK& park, PARK_VALUE field, int32_t index, double value)
{
    // Has to come first: clamp passes a NaN through, and the rounding and integer casts below have
    // no defined result for it.
    if (!std::isfinite(value))
        return false;
    switch (field) {
    case PARK_VALUE_TYPE:
        // Compared as doubles before the cast, so 1.5 is refused instead of being cut to 1.
        if (value != 0.0 && value != 1.0 && value != 2.0)
            return false;
        park.type = int16_t(value);
        return true;
    case PARK_VALUE_TURF: park.turf = value == 1.0 ? 1 : 0; return true;
    case PARK_VALUE_CAPACITY:
        // Out-of-range numbers are stored at the nearest limit and not refused: 1e12 becomes
        // 2147483647. The clamp must precede the cast, which is undefined for a double the type
        // can't hold.
        park.capacity = int32_t(std::clamp(std::round(value), double(INT32_MIN), double(INT32_MAX)));
        return true;
    case PARK_VALUE_LATITUDE: park.latitude = value; return true;
    case PARK_VALUE_LONGITUDE: park.longitude = value; return true;
    case PARK_VALUE_AVG_LHB:
    case PARK_VALUE_AVG_RHB:
    case PARK_VALUE_HR_LHB:
    case PARK_VALUE_HR_RHB: {
        double* factor = field == PARK_VALUE_AVG_LHB   ? &park.avg_l
                         : field == PARK_VALUE_AVG_RHB ? &park.avg_r
                         : field == PARK_VALUE_HR_LHB  ? &park.hr_l
                                                       : &park.hr_r;
        // A refused side returns before the recomputation, so the overall factors keep their
        // values too.
        if (!set_factor(factor, value))
            return false;
        // Both overall factors are rebuilt whichever side changed: a new home run side also
        // replaces avg with the weighted sum of avg_l and avg_r.
        recompute_overall_factors(park);
        return true;
    }
    case PARK_VALUE_DOUBLES: return set_factor(&park.d, value);
    case PARK_VALUE_TRIPLES: return set_factor(&park.t, value);
    case PARK_VALUE_DISTANCE:
    case PARK_VALUE_WALL_HEIGHT:
        // The index matters just for the directions and months; the other fields ignore it.
        if (!in_range(index, DIRECTIONS))
            return false;
        (field == PARK_VALUE_DISTANCE ? park.distances : park.wall_heights)[index] = whole16(value);
        return true;
    case PARK_VALUE_TEMPERATURE:
    case PARK_VALUE_RAIN:
        if (!in_range(index, MONTHS))
            return false;
        (field == PARK_VALUE_TEMPERATURE ? park.temperature : park.rain)[index] = whole16(value);
        return true;
    case PARK_VALUE_WIND: park.wind = whole16(value); return true;
    case PARK_VALUE_WIND_DIRECTION:
        // The park keeps 1-8 (0 in a dome); the list shows 0-7.
        if (value != std::floor(value) || !in_range(int32_t(value), WIND_DIRECTIONS))
            return false;
        park.wind_direction = int16_t(value + 1);
        return true;
    }
    // Reached when field holds a number outside the enumeration, since each named field returns
    // inside the switch.
    return false;
}

int32_t park_wind_direction_choice(const PARK& park)
{
    // A stored 0 becomes -1 and a stored 9 becomes 8; both fall outside 0-7 and give -1. A stored
    // 8 gives 7, the reverse of the +1 in set_park_value.
    const int32_t choice = park.wind_direction - 1;
    return in_range(choice, WIND_DIRECTIONS) ? choice : -1;
}

bool set_park_name(PARK& park, const char* name)
{
    if (!name || name[0] == '\0')
        return false;
    park.name.set(name);
    return true;
}

bool set_park_picture_name(PARK& park, int32_t which, const char* name)
{
    KELM_STRING* target = which == 0 ? &park.picture : which == 1 ? &park.picture_night
                          : which == 2                ? &park.picture_diagram
                                                      : nullptr;
    // A null name is turned into an empty one, so both take the same way through the file name
    // check and are refused.
    const KELM_STRING candidate(name ? name : "");
    if (!target || !is_bare_file_name(candidate))
        return false;
    *target = candidate;
    return true;
}

int32_t add_new_park(DATABASE& database)
{
    auto* park = new (std::nothrow) PARK();
    if (!park)
        return 0;
    // The name is set after the generation because create_random_park keeps the pictures, roof,
    // surface and wind direction of a park that already has a name.
    park->create_random_park(0, 0, 0, 0, 0, true);
    park->name.set(NEW_PARK_NAME);
    database.set_park(park);
    // Read after set_park, which gives the park its slot; the database holds the record from then
    // on, so it isn't deleted here.
    return park->park_id;
}

bool assign_coordinates_to_all_parks(DATABASE& database, const PARK& from, int32_t set)
{
    // A copy first: the shown park is one of the list.
    PARK_COORDINATES* source = park_coordinate_set(const_cast<PARK&>(from), set);
    if (!source)
        return false;
    const PARK_COORDINATES points = *source;
    // The set number was checked above and is the same for each park, so the look-up in the loop
    // can't return null. Empty slots are skipped.
    for (int32_t i = 0; i < database.parks.count; ++i)
        if (PARK* park = park_in(database, i))
            *park_coordinate_set(*park, set) = points;
    return true;
}

void reset_park_coordinates(PARK& park)
{
    // false also replaces the batter, base and fielder spots. This call fills the day and night
    // sets; the diagram has its own defaults and needs the second call.
    park.set_default_coordinates(false);
    park.set_default_diagram_coordinates();
}

bool paste_park_coordinates(PARK& park, int32_t set, const PARK_COORDINATES& points)
{
    // The whole set is replaced, ball locations and picture size included, unlike take_box_points,
    // which leaves those two.
    PARK_COORDINATES* target = park_coordinate_set(park, set);
    if (!target)
        return false;
    *target = points;
    return true;
}

void randomize_park_factors(PARK& park)
{
    // The order of these draws is part of the result: swapping two of them gives another park from
    // the same seed.
    const int32_t offence = draw_level();
    const int32_t wall = draw_level();
    // Half the time size mirrors the offence, so offence 5 gives size 1. Otherwise a second coin
    // draws 2-4, and when that fails too size stays 0, which happens in a quarter of the cases.
    int32_t size = 0;
    if (percent_chance(50))
        size = 6 - offence;
    else if (percent_chance(50))
        size = random_1_to_n(3) + 1;
    // Two draws the levels do not use; kept so the sequence after them is
    // the one the game has always had.
    percent_chance(50);
    duva_rand();
    // The arguments run offence, size, wall, although the wall was drawn before the size. The name
    // and pictures stay because the park already has a name; false keeps the coordinates.
    park.create_random_park(0, 0, offence, size, wall, false);
}

void assign_neutral_park_factors(DATABASE& database)
{
    for (int32_t i = 0; i < database.parks.count; ++i)
        if (PARK* park = park_in(database, i))
            park->avg = park->avg_l = park->avg_r = park->d = park->t = park->hr = park->hr_r = park->hr_l = 1.0;
}

bool take_park_weather(PARK& park, const WEATHER* record)
{
    if (!record)
        return false;
    // Both copies rely on the record's arrays having no more than the park's 12 months.
    std::copy(std::begin(record->temperature), std::end(record->temperature), park.temperature);
    std::copy(std::begin(record->rain), std::end(record->rain), park.rain);
    park.wind = record->wind;
    return true;
}

bool reimport_park_weather(DATABASE& database)
{
    // The table is read before the loop so that the parks take their climate from the new records.
    // The result is kept for the caller and doesn't stop the loop.
    const bool read = load_weather_table(&database);
    for (int32_t i = 0; i < database.parks.count; ++i)
        if (PARK* park = park_in(database, i))
            assign_park_weather(&database, park);
    return read;
}
