/*
 * Reads, writes, generates and exports ballparks, with their fences, hitting factors, weather and
 * the spots where players and balls are drawn on the pictures. A park holds three sets of spots,
 * for day, night and diagram, and the ball tables fit particular default pictures, so surface,
 * picture and spots have to be chosen together. Reading follows the layout given by the shared
 * parks_file_version, which must be set before a record is read, while writing uses a single full
 * layout. Generation draws from the game's random numbers, and some later steps build on earlier
 * ones, such as the overall factors on the left and right ones.
 */
#include "model/world/park.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <strings.h>

#include "model/database/database.h"
#include "model/league/league.h"
#include "model/team/team.h"
#include "model/world/weather.h"
#include "model/world/world.h"
#include "model/exchange/sqldb_table.h"
#include "platform/data_file.h"
#include "platform/folder.h"
#include "platform/image.h"
#include "platform/image_file.h"
#include "platform/log_file.h"
#include "platform/game_random.h"
#include "platform/ptrarray.h"

// Layout version of the records about to be read. Only reading looks at it; writing ignores it.
int32_t parks_file_version = PARKS_FILE_VERSION;

namespace {

// Filler after the two reserved numbers: dropped when read and written as zeros, but it must be
// stepped over or the later fields shift.
constexpr int32_t PARK_RESERVED_BYTES = 92;
// The last of the 87 default locations. The repair spot 332, 448 equals the last entry of the turf
// table.
constexpr int32_t REPAIRED_BALL_LOCATION = 86;
constexpr int16_t REPAIRED_BALL_X = 332;
constexpr int16_t REPAIRED_BALL_Y = 448;
constexpr int32_t DEFAULT_BALL_LOCATIONS = 87;

struct SPOT {
    int16_t x;
    int16_t y;
};

// Where a batted ball is drawn on the shipped default pictures
// (default_turf.jpg, default_grass.jpg and default_diagram.png), by location
// code 0 to 86.
constexpr SPOT TURF_BALLS[DEFAULT_BALL_LOCATIONS] = {
    {356, 342}, {344, 359}, {283, 343}, {221, 340}, {319, 364}, {347, 376},
    {213, 364}, {185, 376}, {245, 387}, {227, 394}, {287, 387}, {305, 394},
    {393, 297}, {342, 271}, {350, 245}, {319, 295}, {418, 277}, {465, 292},
    {442, 319}, {415, 304}, {364, 322}, {399, 340}, {309, 250}, {313, 230},
    {277, 248}, {278, 227}, {276, 272}, {305, 274}, {139, 297}, {190, 271},
    {182, 245}, {213, 295}, {114, 277}, {67, 292}, {90, 319}, {117, 304},
    {168, 322}, {133, 340}, {223, 250}, {219, 230}, {255, 248}, {254, 227},
    {256, 272}, {227, 274}, {158, 152}, {162, 171}, {168, 195}, {156, 142},
    {107, 174}, {46, 191}, {2, 203}, {56, 210}, {16, 222}, {70, 233},
    {34, 244}, {114, 194}, {123, 217}, {374, 152}, {370, 171}, {364, 195},
    {376, 142}, {233, 142}, {234, 160}, {235, 183}, {232, 134}, {299, 142},
    {298, 160}, {297, 183}, {300, 134}, {425, 174}, {486, 191}, {530, 203},
    {476, 210}, {516, 222}, {462, 233}, {498, 244}, {418, 194}, {409, 217},
    {266, 405}, {20, 190}, {113, 156}, {193, 139}, {266, 132}, {339, 139},
    {419, 156}, {512, 190}, {332, 448},
};
// The same codes lie elsewhere on each picture: code 4 is at y 364 on turf but at 342 here, so a
// table is only right with its own picture.
constexpr SPOT GRASS_BALLS[DEFAULT_BALL_LOCATIONS] = {
    {357, 310}, {339, 326}, {276, 313}, {221, 318}, {319, 342}, {347, 354},
    {213, 342}, {185, 354}, {245, 365}, {227, 372}, {287, 365}, {305, 372},
    {393, 275}, {342, 249}, {350, 223}, {319, 273}, {418, 255}, {465, 270},
    {442, 297}, {415, 282}, {364, 300}, {399, 318}, {309, 228}, {313, 208},
    {277, 226}, {278, 205}, {276, 250}, {305, 252}, {139, 275}, {190, 249},
    {182, 223}, {213, 273}, {114, 255}, {67, 270}, {90, 297}, {117, 282},
    {168, 300}, {133, 318}, {223, 228}, {219, 208}, {255, 226}, {254, 205},
    {256, 250}, {227, 252}, {158, 130}, {162, 149}, {168, 173}, {156, 120},
    {107, 152}, {46, 169}, {2, 181}, {56, 188}, {16, 200}, {70, 211},
    {34, 222}, {114, 172}, {123, 195}, {374, 130}, {370, 149}, {364, 173},
    {376, 120}, {233, 120}, {234, 138}, {235, 161}, {232, 112}, {299, 120},
    {298, 138}, {297, 161}, {300, 112}, {425, 152}, {486, 169}, {530, 181},
    {476, 188}, {516, 200}, {462, 211}, {498, 222}, {418, 172}, {409, 195},
    {266, 383}, {20, 168}, {113, 134}, {193, 117}, {266, 110}, {339, 117},
    {419, 134}, {512, 168}, {316, 426},
};
// The diagram has its own layout; its last spot is at y 512, against 448 on turf and 426 on grass.
constexpr SPOT DIAGRAM_BALLS[DEFAULT_BALL_LOCATIONS] = {
    {331, 360}, {320, 387}, {264, 361}, {206, 407}, {280, 426}, {301, 435},
    {200, 426}, {179, 435}, {224, 443}, {211, 448}, {256, 443}, {269, 448},
    {335, 366}, {297, 337}, {303, 305}, {280, 364}, {354, 344}, {389, 361},
    {372, 388}, {352, 373}, {313, 390}, {339, 406}, {273, 312}, {275, 283},
    {248, 309}, {249, 280}, {247, 339}, {269, 341}, {145, 366}, {183, 337},
    {177, 305}, {200, 364}, {126, 344}, {91, 361}, {108, 388}, {128, 373},
    {167, 390}, {141, 406}, {207, 312}, {205, 283}, {232, 309}, {231, 280},
    {233, 339}, {211, 341}, {159, 139}, {162, 182}, {167, 228}, {158, 115},
    {120, 187}, {75, 222}, {42, 242}, {83, 254}, {52, 272}, {93, 289},
    {66, 303}, {126, 226}, {133, 264}, {321, 139}, {318, 182}, {313, 228},
    {322, 115}, {215, 114}, {216, 159}, {217, 207}, {215, 93}, {265, 114},
    {264, 159}, {263, 207}, {265, 93}, {360, 187}, {405, 222}, {438, 242},
    {397, 254}, {428, 272}, {387, 289}, {414, 303}, {354, 226}, {347, 264},
    {240, 455}, {56, 219}, {125, 149}, {185, 108}, {240, 88}, {295, 108},
    {355, 149}, {424, 219}, {298, 512},
};


// The shared readers accept a value of which only some bytes arrived; a
// record cut inside its last value must still fail, so every number of the
// record is read whole here.
template <typename T>
bool read_whole(DATA_DEVICE* device, T* value)
{
    // Reading into a local buffer leaves the target untouched when the data ends early.
    uint8_t bytes[sizeof(T)];
    if (device->read(bytes, int32_t(sizeof(T))) != int32_t(sizeof(T))) {
        device->error = 1;
        return false;
    }
    device->error = 0;
    // Reverses the byte order in place by swapping from both ends: of four bytes, 0 trades with 3
    // and 1 with 2. A single byte needs no swap.
    if (device->swap) {
        for (size_t i = 0; i < sizeof(T) / 2; i++) {
            uint8_t byte = bytes[i];
            bytes[i] = bytes[sizeof(T) - 1 - i];
            bytes[sizeof(T) - 1 - i] = byte;
        }
    }
    std::memcpy(value, bytes, sizeof(T));
    return true;
}

// The table is taken as an array of exactly 87 entries, so one of another length does not compile.
// Entries of the block past 86, if it has them, keep their values.
void set_default_balls(PARK_COORDINATES* block, const SPOT (&table)[DEFAULT_BALL_LOCATIONS])
{
    for (int32_t i = 0; i < DEFAULT_BALL_LOCATIONS; i++) {
        block->ball_x[i] = table[i].x;
        block->ball_y[i] = table[i].y;
    }
}

// Sets the player spots only; picture dimensions and ball spots stay as they are.
void set_spots(PARK_COORDINATES* block, SPOT lefty, SPOT righty, const SPOT (&bases)[3], const SPOT (&fielders)[9])
{
    block->batter_left_x = lefty.x;
    block->batter_left_y = lefty.y;
    block->batter_right_x = righty.x;
    block->batter_right_y = righty.y;
    for (int i = 0; i < 3; i++) {
        block->bases_x[i] = bases[i].x;
        block->bases_y[i] = bases[i].y;
    }
    for (int i = 0; i < 9; i++) {
        // Fielders are stored from index 1, so fielders[0] lands in position 1. Index 0 is not
        // written here, although the record carries all ten.
        block->positions_x[i + 1] = fielders[i].x;
        block->positions_y[i + 1] = fielders[i].y;
    }
}

// Older parks.dat files kept an unset last ball spot.
void repair_ball_location(PARK_COORDINATES* block)
{
    // An x of 0 alone marks the spot as unset; y is not looked at, and a spot with any other x is
    // kept.
    if (block->ball_x[REPAIRED_BALL_LOCATION] == 0) {
        block->ball_x[REPAIRED_BALL_LOCATION] = REPAIRED_BALL_X;
        block->ball_y[REPAIRED_BALL_LOCATION] = REPAIRED_BALL_Y;
    }
}

// Values alternate in the record as x0, y0, x1, y1. Weather months and fence distances with wall
// heights use the same layout. A failure stops at once, and pairs already read stay stored.
bool transfer_pairs(DATA_DEVICE* device, int16_t* xs, int16_t* ys, int32_t count, bool reading)
{
    for (int32_t i = 0; i < count; i++) {
        if (reading) {
            if (!read_whole(device, &xs[i]) || !read_whole(device, &ys[i]))
                return false;
        } else if (!write_short(device, xs[i]) || !write_short(device, ys[i])) {
            return false;
        }
    }
    return true;
}

// The batter, base and fielder spots: items 4 to 6 of the record.
bool transfer_spots(DATA_DEVICE* device, PARK_COORDINATES* block, bool reading)
{
    // The order of this list is the order in the record. Reading and writing walk the same list,
    // so a change to it alters both together and breaks existing files.
    int16_t* head[6] = {&block->dimensions_x,  &block->dimensions_y,   &block->batter_left_x,
                        &block->batter_left_y, &block->batter_right_x, &block->batter_right_y};
    for (int16_t* value : head) {
        if (reading ? !read_whole(device, value) : !write_short(device, *value))
            return false;
    }
    return transfer_pairs(device, block->bases_x, block->bases_y, 3, reading) &&
           transfer_pairs(device, block->positions_x, block->positions_y, 10, reading);
}

bool transfer_balls(DATA_DEVICE* device, PARK_COORDINATES* block, bool reading)
{
    return transfer_pairs(device, block->ball_x, block->ball_y, PARK_BALL_LOCATIONS, reading);
}

// Half away from zero.
double round_nearest(double value)
{
    // For example 2.5 gives 3 and -2.5 gives -3; floor alone would turn -2.5 into -2.
    return value >= 0.0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
}

// A capacity computed from a league's attendance; anything outside the
// 32-bit range counts as unknown.
int32_t to_capacity(double value)
{
    // The test is written as a negated range so that NaN, which fails every comparison, also gives
    // 0. Any fraction is cut off, so callers round first.
    if (!(value >= 0.0 && value <= 2147483647.0))
        return 0;
    return int32_t(value);
}

bool coin()
{
    return percent_chance(50);
}

// Null for team id 0 and when no database is loaded; callers have to be ready for that.
TEAM* find_team(int32_t team_id)
{
    if (team_id == 0 || !current_database)
        return nullptr;
    return current_database->get_team(team_id);
}

// Accepts a null team, so the result of find_team can be passed on unchecked.
LEAGUE* find_league(const TEAM* team)
{
    if (!team || !current_world)
        return nullptr;
    return current_world->get_league(team->league_id);
}

// Without a world the year is 0, which fails the 1970 test in create_random_park and so rules out
// a drawn roof or artificial turf.
int32_t current_year()
{
    return current_world ? current_world->current_date.year : 0;
}

// A text that cannot be read whole also marks the device, like every other
// failed field.
bool read_text(DATA_DEVICE* device, KELM_STRING* text)
{
    if (text->get_from_data_device(device))
        return true;
    device->error = 1;
    return false;
}

// Compares without regard to case. The second text must not be null, which is why assign_weather
// turns missing names into empty ones first.
bool same_text(const KELM_STRING& a, const char* b)
{
    return strcasecmp(a.c_str(), b) == 0;
}

// A park file is data from anywhere (a download, another game): a picture
// name that would reach outside the ballpark picture folder is taken for
// the shipped default. An empty name stays empty (no picture).
void confine_picture_name(KELM_STRING* name, const char* fallback)
{
    if (!name->is_empty() && !is_bare_file_name(*name))
        name->set(fallback);
}

}  // namespace

// Takes the batter, base and fielder spots of the other set but keeps this set's ball spots and
// picture dimensions. It copies everything and then puts the kept values back, so a field added to
// the structure is taken over unless it is restored here too.
bool take_box_points(PARK_COORDINATES& set, const PARK_COORDINATES& points)
{
    // The same object on both sides has nothing to take, and false tells the caller that nothing
    // changed.
    if (&set == &points)
        return false;
    const PARK_COORDINATES kept = set;
    set = points;
    std::copy(std::begin(kept.ball_x), std::end(kept.ball_x), set.ball_x);
    std::copy(std::begin(kept.ball_y), std::end(kept.ball_y), set.ball_y);
    set.dimensions_x = kept.dimensions_x;
    set.dimensions_y = kept.dimensions_y;
    return true;
}

// Accepts "park.jpg" but not an empty name, ".", "..", "../park.jpg" or "a\park.jpg". Both kinds
// of slash are refused whatever the platform.
bool is_bare_file_name(const KELM_STRING& name)
{
    const char* text = name.c_str();
    return text[0] != '\0' && std::strcmp(text, ".") != 0 && std::strcmp(text, "..") != 0 &&
           std::strchr(text, '/') == nullptr && std::strchr(text, '\\') == nullptr;
}

// Fields are read strictly in record order. The first failure returns false and leaves the park
// partly filled, so a park that failed to read should not be used.
bool PARK::get_from_data_device(DATA_DEVICE* device)
{
    const int32_t version = parks_file_version;
    if (!read_whole(device, &park_id) || !read_whole(device, &deleted) || !read_whole(device, &gender) ||
        !transfer_spots(device, &day, true))
        return false;
    // The home run factors are stored with right before left, unlike the averages. Writing repeats
    // this order, and swapping two names would exchange the values unnoticed.
    double* factors[8] = {&avg, &avg_l, &avg_r, &d, &t, &hr, &hr_r, &hr_l};
    for (double* factor : factors) {
        if (!read_whole(device, factor))
            return false;
    }
    if (!transfer_pairs(device, temperature, rain, 12, true) || !read_whole(device, &wind) ||
        !read_whole(device, &wind_direction) || !transfer_pairs(device, distances, wall_heights, 7, true) ||
        !read_text(device, &name) || !read_text(device, &picture) ||
        !read_text(device, &picture_night) || !read_whole(device, &nation_id) ||
        !read_whole(device, &capacity) || !read_whole(device, &type) || !read_whole(device, &foul_ground) ||
        !read_whole(device, &turf))
        return false;
    confine_picture_name(&picture, "default_grass.jpg");
    confine_picture_name(&picture_night, "default_night.jpg");
    // Records from version 3 on carry the day's ball spots at this point; older ones get default
    // spots further down.
    if (version >= 3) {
        if (!transfer_balls(device, &day, true))
            return false;
        repair_ball_location(&day);
    }
    if (!read_whole(device, &reserved[0]) || !read_whole(device, &reserved[1]))
        return false;
    uint8_t skipped[PARK_RESERVED_BYTES];
    if (device->read(skipped, PARK_RESERVED_BYTES) != PARK_RESERVED_BYTES) {
        device->error = 1;
        return false;
    }
    // Has to wait until the surface has been read, since that picks the ball table. Passing true
    // keeps the batter, base and fielder spots just read.
    if (version < 3)
        set_default_coordinates(true);
    // Before version 4 there was one set of spots for both pictures. The copy comes after the
    // day's ball spots were repaired or filled in, so night gets the finished set.
    if (version < 4) {
        night = day;
    } else {
        if (!transfer_spots(device, &night, true) || !transfer_balls(device, &night, true))
            return false;
        repair_ball_location(&night);
    }
    // For versions below 5 the position on the map keeps whatever the object held before.
    if (version >= 5 && (!read_whole(device, &latitude) || !read_whole(device, &longitude)))
        return false;
    // An older record ends here, so the diagram is filled from defaults and nothing more may be
    // read.
    if (version < 6) {
        picture_diagram.set("default_diagram.png");
        set_default_diagram_coordinates();
        return true;
    }
    if (!read_text(device, &picture_diagram))
        return false;
    confine_picture_name(&picture_diagram, "default_diagram.png");
    return transfer_spots(device, &diagram, true) && transfer_balls(device, &diagram, true);
}

// Writes the layout that get_from_data_device expects from version 6 on, whatever
// parks_file_version says. The order of fields has to match that method exactly, and a false
// result can leave part of a record on the device.
bool PARK::put_to_data_device(DATA_DEVICE* device)
{
    if (!write_long(device, park_id) || !write_char(device, deleted) || !write_long(device, gender) ||
        !transfer_spots(device, &day, false))
        return false;
    const double factors[8] = {avg, avg_l, avg_r, d, t, hr, hr_r, hr_l};
    for (double factor : factors) {
        if (!write_double(device, factor))
            return false;
    }
    if (!transfer_pairs(device, temperature, rain, 12, false) || !write_short(device, wind) ||
        !write_short(device, wind_direction) || !transfer_pairs(device, distances, wall_heights, 7, false) ||
        !name.put_to_data_device(device) || !picture.put_to_data_device(device) ||
        !picture_night.put_to_data_device(device) || !write_long(device, nation_id) ||
        !write_long(device, capacity) || !write_short(device, type) || !write_short(device, foul_ground) ||
        !write_char(device, turf) || !transfer_balls(device, &day, false) || !write_long(device, reserved[0]) ||
        !write_long(device, reserved[1]))
        return false;
    // Whatever an earlier file held in this area is not carried over.
    const uint8_t zeros[PARK_RESERVED_BYTES] = {};
    if (device->write(zeros, PARK_RESERVED_BYTES) != PARK_RESERVED_BYTES) {
        device->error = 1;
        return false;
    }
    return transfer_spots(device, &night, false) && transfer_balls(device, &night, false) &&
           write_double(device, latitude) && write_double(device, longitude) &&
           picture_diagram.put_to_data_device(device) && transfer_spots(device, &diagram, false) &&
           transfer_balls(device, &diagram, false);
}

// Replaces the day's ball spots with the table for the surface and then copies the whole day set
// over night, so custom night spots are lost. With keep true the day's batter, base and fielder
// spots survive. The surface has to be decided before the call.
void PARK::set_default_coordinates(bool keep)
{
    if (!keep) {
        set_spots(&day, {337, 355}, {140, 355}, {{443, 315}, {224, 254}, {86, 303}},
                  {{266, 317}, {266, 411}, {420, 278}, {333, 226}, {47, 268}, {150, 217}, {67, 167}, {264, 153},
                   {440, 191}});
    }
    // Only a surface value of exactly 1 counts as turf; any other value takes the grass table.
    set_default_balls(&day, turf == 1 ? TURF_BALLS : GRASS_BALLS);
    night = day;
}

void PARK::set_default_diagram_coordinates()
{
    set_spots(&diagram, {323, 447}, {159, 447}, {{380, 370}, {240, 284}, {102, 370}},
              {{240, 370}, {240, 474}, {372, 312}, {326, 248}, {109, 312}, {152, 249}, {101, 162}, {240, 102},
               {382, 158}});
    set_default_balls(&diagram, DIAGRAM_BALLS);
}

// Fills in a neutral park: factors of 1.0, fixed fences and walls of 8. Team id 0 gives a park of
// no nation with a fixed name; an id that finds no team leaves the name alone.
void PARK::create_default_park(int32_t team_id)
{
    avg = avg_l = avg_r = d = t = hr = hr_r = hr_l = 1.0;
    // Directions run from 1 to 8; 0 is what assign_weather sets for a park of type 1.
    wind_direction = int16_t(random_1_to_n(8));
    const int16_t default_distances[7] = {320, 340, 385, 405, 370, 330, 315};
    // Index 0 is the left field line, 3 is centre and 6 is the right field line.
    for (int i = 0; i < 7; i++) {
        distances[i] = default_distances[i];
        wall_heights[i] = 8;
    }
    TEAM* team = find_team(team_id);
    if (team_id == 0) {
        name.set("Field of Dreams");
        nation_id = 0;
    } else if (team) {
        const char* word = nullptr;
        // Each toss happens only when the one before failed, so the words come up in 50, 25, 12.5
        // and 6.25 percent of cases. In the remaining 6.25 percent the nickname is put before the
        // present name.
        if (coin())
            word = "Ballpark";
        else if (coin())
            word = "Grounds";
        else if (coin())
            word = "Stadium";
        else if (coin())
            word = "Fields";
        KELM_STRING base = team->nickname + " ";
        name = word ? base + word : base + name;
    }
    picture.set("default_grass.jpg");
    picture_night.set("default_night.jpg");
    picture_diagram.set("default_diagram.png");
    if (LEAGUE* league = find_league(team)) {
        // Half as much again as the average attendance, cut down to whole thousands: 25,500 gives
        // 38,250 and then 38,000.
        int32_t seats = to_capacity(round_nearest(double(league->rules_average_attendance) * 1.5));
        capacity = seats / 1000 * 1000;
    }
    // Also catches an attendance so small that cutting to thousands left 0. A capacity set earlier
    // is kept when no league is found.
    if (capacity == 0)
        capacity = PARK_DEFAULT_CAPACITY;
    set_default_coordinates(false);
    set_default_diagram_coordinates();
}

// Draws a park from a few traits: a raises capacity, c raises the factors and pulls most fences
// in, s pushes fences out and favours doubles and triples over home runs, and w raises the walls.
// A park that already has a name keeps its type, surface, pictures and name, and only its numbers
// are redrawn. Reordering the random calls changes which park a given random sequence yields.
void PARK::create_random_park(int32_t team_id, int32_t a, int32_t c, int32_t s, int32_t w, bool reset_coordinates)
{
    TEAM* team = find_team(team_id);
    if (LEAGUE* league = find_league(team)) {
        // Only an unset capacity is computed. With attendance 20,130, a = 2 and g = 1 the
        // multiplier is 1.31, giving 26,370 and, cut to hundreds, 26,300.
        if (capacity == 0) {
            int32_t g = random_1_to_n(3);
            double seats = double(league->rules_average_attendance) * (g / 100.0 + a * 0.15 + 1.0);
            capacity = to_capacity(round_nearest(seats)) / 100 * 100;
        }
        // In a league with neither a parent nor a feeding league, a negative capacity becomes 0
        // and so takes the default below; elsewhere it stays negative.
        if (league->parent_league_id == 0 && league->feeding_league_id == 0 && capacity < 0)
            capacity = 0;
    }
    if (capacity == 0)
        capacity = PARK_DEFAULT_CAPACITY;

    // 0 symmetric, 1 short right field, 2 short left field.
    int32_t q = random_1_to_n(3);
    // Half the parks are symmetric at once and a third of the rest too, so shape 0 comes up in two
    // of three cases and shapes 1 and 2 in one of six each.
    int32_t shape = coin() ? 0 : q - 1;

    static const double left_slope[3] = {0.05, 0.08, 0.02};
    static const double right_slope[3] = {0.05, 0.035, 0.07};
    // With c = 3 a symmetric park gets 1.00 on both sides, while shape 1 gets 1.09 left and 0.955
    // right.
    double left_base = c * left_slope[shape] + 0.85;
    double right_base = c * right_slope[shape] + 0.85;
    // Each factor has its own draw from -0.02 to +0.02, so average and home runs on the same side
    // differ slightly.
    avg_l = left_base + (random_1_to_n(5) - 3) / 100.0;
    avg_r = right_base + (random_1_to_n(5) - 3) / 100.0;
    hr_l = left_base + (random_1_to_n(5) - 3) / 100.0;
    hr_r = right_base + (random_1_to_n(5) - 3) / 100.0;

    // An s of 3 is neutral. At 5, k is 0.05: averages go up by that much and home runs down by it.
    double k = (s - 3) * 0.025;
    avg_l += k;
    avg_r += k;
    hr_l -= k;
    hr_r -= k;

    // Per direction: the base and, for an asymmetric park, how far that side
    // is pushed out (+1) or pulled in (-1) for shape 1, with the spread of the
    // push; shape 2 mirrors the sign.
    struct FENCE {
        int32_t base, per_size, per_hitting, shape1_sign, spread;
    };
    static const FENCE fences[7] = {
        {304, 7, 0, 1, 5},  {335, 10, 3, 1, 7},  {365, 15, 5, 1, 5},   {415, 5, 3, 0, 0},
        {360, 15, 5, -1, 5}, {330, 10, 3, -1, 7}, {299, 7, 0, -1, 5},
    };
    for (int i = 0; i < 7; i++) {
        const FENCE& fence = fences[i];
        // For centre with s = 3, c = 3 and a draw of 5 this is 5 + 15 - 9 + 415 = 426. The lines
        // have no c part, so c does not move them.
        int32_t distance = random_1_to_n(10) + fence.per_size * s - fence.per_hitting * c + fence.base;
        if (shape != 0 && fence.shape1_sign != 0) {
            // The push is at least 6; with a spread of 5 it runs from 6 to 10. Centre has sign 0
            // and is not pushed.
            int32_t push = random_1_to_n(fence.spread) + 5;
            distance += (shape == 1 ? fence.shape1_sign : -fence.shape1_sign) * push;
        }
        distances[i] = int16_t(distance);
    }

    // For example w = 3 gives 4.5, rounded to 5, plus 4, so a wall of 9.
    int16_t wall = int16_t(round_nearest(w * 1.5) + 4);
    for (int16_t& height : wall_heights)
        height = wall;
    if (shape != 0) {
        // Index of the deep side's line, field and gap, then the short side's.
        const int deep_line = shape == 1 ? 0 : 6, deep_field = shape == 1 ? 1 : 5, deep_gap = shape == 1 ? 2 : 4;
        // Sides mirror around centre, index 3, so 6 minus an index is the same place on the other
        // side: 0 pairs with 6, 1 with 5 and 2 with 4.
        const int short_line = 6 - deep_line, short_field = 6 - deep_field, short_gap = 6 - deep_gap;
        wall_heights[deep_line] += 8;
        wall_heights[deep_field] += 8;
        if (coin())
            wall_heights[deep_gap] += 4;
        // Lowering needs w above 2; at w = 3 a wall of 9 drops to 6. The coin stands first so that
        // it is tossed whatever w is.
        if (coin() && w > 2) {
            wall_heights[short_line] -= 3;
            wall_heights[short_field] -= 3;
            if (coin())
                wall_heights[short_gap] -= int16_t(random_1_to_n(3));
        }
    }
    // One park in four gets a centre wall 4 to 6 higher, paid for with fewer home runs and a
    // slightly better average.
    if (random_1_to_n(4) == 1) {
        wall_heights[3] += int16_t(random_1_to_n(3) + 3);
        avg_l += 0.01;
        avg_r += 0.01;
        hr_l -= 0.02;
        hr_r -= 0.02;
    }

    // With s = 3 doubles start at 0.998 and triples at 1.0, each shifted by a draw from -0.05 to
    // +0.04.
    d = s * 0.066 + 0.8 + (random_1_to_n(10) - 6) / 100.0;
    t = s * 0.1 + 0.7 + (random_1_to_n(10) - 6) / 100.0;
    // The overall factors weigh right at 65 percent and left at 35. They have to follow the last
    // change to the side factors, or the totals would not agree with them.
    avg = 0.65 * avg_r + 0.35 * avg_l;
    hr = 0.65 * hr_r + 0.35 * hr_l;

    if (!name.is_empty()) {
        // A named park keeps its surface, but the factors were just redrawn, so the turf bonus is
        // added again.
        if (turf == 1) {
            d += 0.15;
            t += 0.25;
        }
    } else {
        const int32_t year = current_year();
        type = 0;
        // The draw comes first and so happens for small or early parks too. When capacity and year
        // allow it, type 1 results in one case of nine and type 2 in two of nine.
        if (random_1_to_n(3) == 1 && capacity >= 30000 && year >= 1970)
            type = random_1_to_n(3) == 1 ? 1 : 2;
        bool turf_drawn = random_1_to_n(8) == 1 && year >= 1970;
        const char* file = "default_grass.jpg";
        turf = 0;
        // A park of type 1 gets turf even when the one-in-eight draw failed.
        if (turf_drawn || type == 1) {
            turf = 1;
            d += 0.15;
            t += 0.25;
            file = "default_turf.jpg";
        }
        picture.set(file);
        // The night picture is drawn on the grass picture's layout; a turf
        // park's ball spots are the turf picture's, so it keeps that one.
        picture_night.set(turf == 1 ? file : "default_night.jpg");
        picture_diagram.set("default_diagram.png");
        wind_direction = int16_t(random_1_to_n(8));
        if (team_id == 0) {
            name.set("Field of Dreams");
            nation_id = 0;
        } else if (team) {
            // The tosses again run one after another: 50, 25, 12.5 and 6.25 percent, then 3.125
            // percent for each of the last two names.
            if (coin())
                name = team->nickname + " Ballpark";
            else if (coin())
                name = "Ballpark of " + team->name;
            else if (coin())
                name = team->name + " Grounds";
            else if (coin())
                name = team->nickname + " Stadium";
            else if (coin())
                name = "Field of the " + team->nickname;
            else
                name = team->name + " Fields";
        }
    }
    // Comes last because the ball spots depend on the surface chosen above. Without the flag the
    // present spots stay.
    if (reset_coordinates) {
        set_default_coordinates(false);
        set_default_diagram_coordinates();
    }
}

// Copies a year's temperatures, rain and wind from the best matching weather record. Without a
// home or any records only the wind direction changes. A park of type 1 ignores the records and
// gets 75 degrees, no rain and no wind all year.
void PARK::assign_weather(const PTRARRAY* weather_list, const PARK_HOME* home)
{
    if (type == 1) {
        for (int month = 0; month < 12; month++) {
            temperature[month] = 75;
            rain[month] = 0;
        }
        wind = 0;
        wind_direction = 0;
        return;
    }
    // Drawn before the search, since the records supply wind strength but their direction is not
    // used.
    wind_direction = int16_t(random_1_to_n(8));
    if (!home || !weather_list || weather_list->count == 0)
        return;
    const char* city_name = home->city_name ? home->city_name : "";
    const char* state_name = home->state_name ? home->state_name : "";
    const bool city_known = city_name[0] != '\0';

    // Candidates from best to worst are taken, city_record, nation_record and last. The first
    // match for taken stays, while a later city or nation record replaces an earlier one.
    const WEATHER* taken = nullptr;
    const WEATHER* nation_record = nullptr;
    const WEATHER* city_record = nullptr;
    const WEATHER* last = nullptr;
    for (int32_t i = 0; i < weather_list->count; i++) {
        auto* record = static_cast<const WEATHER*>(weather_list->get(i));
        if (!record)
            continue;
        // Set before the nation is compared, so the final fallback may be a record of another
        // country.
        last = record;
        if (taken || record->nation_id != home->nation_id)
            continue;
        if (record->city.is_empty() && record->region.is_empty()) {
            nation_record = record;
        } else if (city_known) {
            // City and region together, or a record for the whole region, both settle the search,
            // so whichever stands first in the list wins. A city of the same name in another
            // region is only a fallback.
            if (same_text(record->city, city_name) && same_text(record->region, state_name))
                taken = record;
            else if (same_text(record->region, state_name) && record->city.is_empty())
                taken = record;
            else if (same_text(record->city, city_name))
                city_record = record;
        }
    }
    if (!taken)
        taken = city_record ? city_record : nation_record ? nation_record : last;
    if (!taken)
        return;
    wind = taken->wind;
    for (int month = 0; month < 12; month++) {
        temperature[month] = taken->temperature[month];
        rain[month] = taken->rain[month];
    }
}

int32_t PARK::get_park_rating() const
{
    double x = (hr + avg) / 2.0;
    if (x > 1.15)
        return 3;
    if (x > 1.08)
        return 2;
    if (x > 1.03)
        return 1;
    if (x < 0.88)
        return -3;
    if (x < 0.93)
        return -2;
    if (x < 0.98)
        return -1;
    return 0;
}

namespace {

// The attribute lets the compiler check the arguments against the format: the format is parameter
// 3 and the values start at 4.
void set_formatted(SQLDB_TABLE* table, const char* column, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

void set_formatted(SQLDB_TABLE* table, const char* column, const char* format, ...)
{
    // Longer results are cut to 63 characters, which is ample for the numbers passed here; free
    // text goes to set_text directly.
    char text[64];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    table->set_text(column, text);
}

// Appends the index to the column name, counting from 0, so "bases_x" with index 2 fills
// "bases_x2".
void set_indexed(SQLDB_TABLE* table, const char* column, int index, int16_t value)
{
    char indexed_column[48];
    std::snprintf(indexed_column, sizeof indexed_column, "%s%hd", column, int16_t(index));
    set_formatted(table, indexed_column, "%hd", value);
}

}  // namespace

// Exports the day set of player spots with the factors, weather, fences and general facts. Ball
// spots, the night and diagram sets, the diagram picture and the map position are not exported. A
// null table is reported and gives false.
bool PARK::sqldb_copy_values_into_table_object(SQLDB_TABLE* table) const
{
    if (!table) {
        visible_error_msg("PARK::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    set_formatted(table, "park_id", "%d", park_id);
    set_formatted(table, "dimensions_x", "%hd", day.dimensions_x);
    set_formatted(table, "dimensions_y", "%hd", day.dimensions_y);
    set_formatted(table, "batter_left_x", "%hd", day.batter_left_x);
    set_formatted(table, "batter_left_y", "%hd", day.batter_left_y);
    set_formatted(table, "batter_right_x", "%hd", day.batter_right_x);
    set_formatted(table, "batter_right_y", "%hd", day.batter_right_y);
    for (int i = 0; i < 3; i++) {
        set_indexed(table, "bases_x", i, day.bases_x[i]);
        set_indexed(table, "bases_y", i, day.bases_y[i]);
    }
    for (int i = 0; i < 10; i++) {
        set_indexed(table, "positions_x", i, day.positions_x[i]);
        set_indexed(table, "positions_y", i, day.positions_y[i]);
    }
    // Names and values are paired by position, so both lists must be changed together.
    const char* factor_names[8] = {"avg", "avg_l", "avg_r", "d", "t", "hr", "hr_r", "hr_l"};
    const double factors[8] = {avg, avg_l, avg_r, d, t, hr, hr_r, hr_l};
    for (int i = 0; i < 8; i++)
        set_formatted(table, factor_names[i], "%.4f", factors[i]);
    for (int i = 0; i < 12; i++) {
        set_indexed(table, "temperature", i, temperature[i]);
        set_indexed(table, "rain", i, rain[i]);
    }
    set_formatted(table, "wind", "%hd", wind);
    set_formatted(table, "wind_direction", "%hd", wind_direction);
    for (int i = 0; i < 7; i++) {
        set_indexed(table, "distances", i, distances[i]);
        set_indexed(table, "wall_heights", i, wall_heights[i]);
    }
    table->set_text("name", name.c_str());
    table->set_text("picture", picture.c_str());
    table->set_text("picture_night", picture_night.c_str());
    set_formatted(table, "nation_id", "%d", nation_id);
    set_formatted(table, "capacity", "%d", capacity);
    set_formatted(table, "type", "%hd", type);
    set_formatted(table, "foul_ground", "%hd", foul_ground);
    set_formatted(table, "turf", "%hu", uint16_t(turf));
    set_formatted(table, "gender", "%d", gender);
    return true;
}

// These are defined here because destroying or replacing a held image needs the full IMAGE type,
// which this file includes.
PARK::PARK() = default;
PARK::PARK(PARK&& other) noexcept = default;
PARK& PARK::operator=(PARK&& other) noexcept = default;
PARK::~PARK() = default;

// Loads the field and diagram pictures from the ballparks folder. When the folder, a file or the
// decoding fails, the image held before stays in place, so one loaded earlier can still be
// showing.
void PARK::load_pictures(bool night)
{
    FOLDER folder;
    if (!path_macro_exists("$MYCUSTDATA") || !folder.set_to_macro("$MYCUSTDATA", false, nullptr, true) ||
        !folder.enter_sub_folder("ballparks", true))
        return;
    // A park whose night picture is not there is shown by its day picture
    // rather than on an empty field.
    const bool night_there = !picture_night.is_empty() && folder.file_exists(picture_night.c_str());
    const KELM_STRING& day_name = night && night_there ? picture_night : picture;
    if (!day_name.is_empty() && folder.file_exists(day_name.c_str())) {
        // Decoding goes into a new image that replaces the old one only on success, so a damaged
        // file does not destroy what is shown.
        auto image = std::make_unique<IMAGE>();
        if (load_jpeg_image_file(image.get(), 0, 0, true, &folder, day_name.c_str())) {
            day_image = std::move(image);
            // Records what was asked for, not which file was used: a night request answered with
            // the day picture still sets it to true.
            day_image_for_night = night;
        }
    }
    if (!picture_diagram.is_empty() && folder.file_exists(picture_diagram.c_str())) {
        auto image = std::make_unique<IMAGE>();
        DATA_FILE* file = open_data_file(&folder, picture_diagram.c_str(), DATA_FILE_READ, 0);
        bool decoded = file && read_png(image.get(), file);
        // Closed before the result is looked at, so a picture that fails to decode does not leave
        // its file open.
        close_data_file(&file);
        if (decoded)
            diagram_image = std::move(image);
    }
}
