#pragma once
// One ballpark: its pictures with the pixel spots at which batters, runners,
// fielders and batted balls are drawn, the park factors the simulation and
// the ratings apply, fences, walls, capacity, roof, surface and the average
// climate of every month. The database keeps the list and stores it in
// parks.dat; a team names its home park by id.

#include <cstdint>
#include <memory>

#include "platform/data_device.h"
#include "platform/kelm_string.h"

class IMAGE;
class PTRARRAY;
class SQLDB_TABLE;

// The parks.dat layout every writer produces.
constexpr int32_t PARKS_FILE_VERSION = 6;
// The format version of the parks.dat being read; its loader sets it before
// reading the records, and a record read without a file is taken as newest.
extern int32_t parks_file_version;

constexpr int32_t PARK_BALL_LOCATIONS = 100;
constexpr int32_t PARK_DEFAULT_CAPACITY = 42000;

// Pixel spots on one park picture: x grows to the right, y downwards.
struct PARK_COORDINATES {
    int16_t dimensions_x = 0;
    int16_t dimensions_y = 0;
    int16_t batter_left_x = 0;
    int16_t batter_left_y = 0;
    int16_t batter_right_x = 0;
    int16_t batter_right_y = 0;
    int16_t bases_x[3] = {};
    int16_t bases_y[3] = {};
    int16_t positions_x[10] = {};  // by fielding position 1..9
    int16_t positions_y[10] = {};
    int16_t ball_x[PARK_BALL_LOCATIONS] = {};  // by batted-ball location code
    int16_t ball_y[PARK_BALL_LOCATIONS] = {};
};

// The batter, base and fielder spots of points become the set's; the set's
// own ball locations and picture size stay. False, and nothing changed,
// when points is the set itself.
bool take_box_points(PARK_COORDINATES& set, const PARK_COORDINATES& points);

// Where the home team of a park lives, for the climate look-up. Names are
// compared without regard to case; both empty match nation records only.
struct PARK_HOME {
    int32_t nation_id = 0;
    const char* city_name = "";
    const char* state_name = "";
};

// A picture name a park may carry: a bare file name of the ballpark picture
// folder, never a way into another folder ("..", a path, a separator).
bool is_bare_file_name(const KELM_STRING& name);

class PARK : public DATA_DEVICE_CLIENT {
public:
    // The columns of its dump table; false without a table.
    static bool sqldb_create_fields_list_in_table_object(SQLDB_TABLE* table);
    PARK();
    PARK(PARK&& other) noexcept;
    PARK& operator=(PARK&& other) noexcept;
    ~PARK() override;

    // Reads the layout of parks_file_version and fills what an older record
    // lacks; the first failed field ends the read with false.
    bool get_from_data_device(DATA_DEVICE* device) override;
    // Always the newest layout.
    bool put_to_data_device(DATA_DEVICE* device) override;

    // A neutral park for a team made by an import; team 0 gets "Field of
    // Dreams". Team and league come from the current database and world.
    void create_default_park(int32_t team_id);
    // A generated park from levels 1..5 (3 the middle). A park that already
    // has a name keeps name, pictures, roof, surface and wind direction.
    void create_random_park(int32_t team_id, int32_t attendance_level, int32_t hitting_level, int32_t size_level,
                            int32_t wall_level, bool reset_coordinates);

    // The monthly climate, wind and wind direction. home is null when no team
    // plays in the park; weather_list holds WEATHER records in slot order.
    void assign_weather(const PTRARRAY* weather_list, const PARK_HOME* home);

    // -3 an extreme pitchers' park .. 0 neutral .. +3 a hitters' heaven.
    int32_t get_park_rating() const;

    // One row of the parks table of the SQL/CSV dump, every value as text;
    // only the day block's spots without the ball locations go out.
    bool sqldb_copy_values_into_table_object(SQLDB_TABLE* table) const;

    // keep leaves the stored batter, base and fielder spots of the day block;
    // the day block is then copied into the night block.
    void set_default_coordinates(bool keep);
    void set_default_diagram_coordinates();
    // Loads the day picture (the night one at night) and the diagram from
    // the ballpark picture folder; a missing file leaves its image as it was.
    void load_pictures(bool night);

    PARK_COORDINATES day;
    PARK_COORDINATES night;
    PARK_COORDINATES diagram;
    double avg = 0.0;
    double avg_l = 0.0;
    double avg_r = 0.0;
    double d = 0.0;
    double t = 0.0;
    double hr = 0.0;
    double hr_r = 0.0;
    double hr_l = 0.0;
    int16_t temperature[12] = {};  // degrees Fahrenheit, January first
    int16_t rain[12] = {};         // chance of rain in percent
    int16_t wind = 0;
    int16_t wind_direction = 0;   // 1..8; 0 in a dome
    int16_t distances[7] = {};    // feet: left line .. right line
    int16_t wall_heights[7] = {};
    KELM_STRING name;
    KELM_STRING picture;
    KELM_STRING picture_night;
    KELM_STRING picture_diagram;
    int32_t nation_id = 0;
    int32_t capacity = 0;
    int16_t type = 0;  // 0 open, 1 dome, 2 retractable roof
    int16_t foul_ground = 0;
    uint8_t turf = 0;  // 0 grass, 1 artificial turf
    int32_t gender = 0;
    int32_t reserved[2] = {};
    double latitude = 0.0;
    double longitude = 0.0;
    int32_t park_id = 0;  // 1-based slot in the database's list
    uint8_t deleted = 0;
    // The pictures, loaded on demand by load_pictures; null until then.
    // day_image holds the night picture when day_image_for_night is set (or
    // the day one standing in for a night picture that is missing).
    std::unique_ptr<IMAGE> day_image;
    bool day_image_for_night = false;
    std::unique_ptr<IMAGE> diagram_image;
};

// ---- What the ballpark page changes: each operation checks its input and
// reports, and changes nothing it refuses.

class DATABASE;
class WEATHER;

// The three coordinate sets, each used with one picture of the park.
enum PARK_PICTURE_SET : int32_t {
    PARK_SET_DAY = 0,
    PARK_SET_NIGHT = 1,
    PARK_SET_DIAGRAM = 2,
};
// The park's set of that picture; null for any other value.
PARK_COORDINATES* park_coordinate_set(PARK& park, int32_t set);

// Of a set's room for PARK_BALL_LOCATIONS, the locations the game names
// (the scoresheet codes "13" .. "2F"); the rest are never shown or edited.
constexpr int32_t PARK_NAMED_BALL_LOCATIONS = 87;
// The code of a named location, "" past them.
const char* park_ball_location_code(int32_t location);

// The player entries as the page numbers them: 1-9 the fielders by position,
// 10-12 the runners on first to third, 20 the right-handed and 21 the
// left-handed batter. False, nothing changed, for another entry or set.
bool set_park_player_point(PARK& park, int32_t set, int32_t entry, bool vertical, int32_t value);
// A named location's x or y; false past the named ones or for another set.
bool set_park_ball_point(PARK& park, int32_t set, int32_t location, bool vertical, int32_t value);

// The numbers of the profile and weather views, with the index that picks
// a direction (0-6) or a month (0-11) where the field has several.
enum PARK_VALUE : int32_t {
    PARK_VALUE_TYPE,           // 0 open, 1 dome, 2 retractable roof
    PARK_VALUE_TURF,           // 1 artificial turf, anything else grass
    PARK_VALUE_CAPACITY,
    PARK_VALUE_LATITUDE,
    PARK_VALUE_LONGITUDE,
    PARK_VALUE_AVG_LHB,        // factors: only 0 < v < 5; the two overall
    PARK_VALUE_AVG_RHB,        // factors follow the LHB and RHB ones
    PARK_VALUE_HR_LHB,
    PARK_VALUE_HR_RHB,
    PARK_VALUE_DOUBLES,
    PARK_VALUE_TRIPLES,
    PARK_VALUE_DISTANCE,       // index: direction
    PARK_VALUE_WALL_HEIGHT,    // index: direction
    PARK_VALUE_TEMPERATURE,    // index: month
    PARK_VALUE_RAIN,           // index: month
    PARK_VALUE_WIND,
    PARK_VALUE_WIND_DIRECTION, // 0 "Out to Left" .. 7 "Right to Left"
};
// False, the park unchanged, for a value the field refuses or an index out
// of its range. Whole-number fields take the value clamped to their type.
bool set_park_value(PARK& park, PARK_VALUE field, int32_t index, double value);
// The wind direction as the page's list numbers it (0-7), -1 for none (a
// dome's 0 or a damaged value).
int32_t park_wind_direction_choice(const PARK& park);
// False for an empty name.
bool set_park_name(PARK& park, const char* name);
// A picture name the park stores: 0 day, 1 night, 2 diagram. False for a
// name that is not a bare file name of the ballpark folder.
bool set_park_picture_name(PARK& park, int32_t which, const char* name);

// A generated park without a team named "New Ballpark", with the default
// coordinates, stored in the database; its id, 0 when none could be made.
int32_t add_new_park(DATABASE& database);
// The set of every park of the list, deleted ones too, becomes the given
// park's set of that picture; false for another set.
bool assign_coordinates_to_all_parks(DATABASE& database, const PARK& from, int32_t set);
// The default spots of the day, night and diagram sets.
void reset_park_coordinates(PARK& park);
// False for another set.
bool paste_park_coordinates(PARK& park, int32_t set, const PARK_COORDINATES& points);
// New factors and dimensions from three drawn levels; name, pictures and
// coordinates stay. The draws, in order: offence level, wall level, size
// level, then a coin and a number that are not used.
void randomize_park_factors(PARK& park);
// All eight factors 1.0 in every park of the list, deleted ones too.
void assign_neutral_park_factors(DATABASE& database);
// The record's monthly temperatures, rain and wind speed; the wind
// direction stays. False without a record.
bool take_park_weather(PARK& park, const WEATHER* record);
// Reads the weather table again and gives every park of the list, deleted
// ones too, the climate of its place (a dome 75 degrees and no rain); false
// when the table could not be read (the parks are assigned all the same).
bool reimport_park_weather(DATABASE& database);
