// The location maps (fielder, foul ground, sectors) and the ball's landing
// point on the park picture.

#include "model/play/hit_locations.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "model/game/game.h"
#include "model/play/play_codes.h"
#include "model/play/square_map.h"
#include "model/world/park.h"
#include "platform/game_random.h"

namespace {

// Playing squares are numbered from 0 to 77, which makes 78 of them. The same number bounds the
// square maps and is the index where the extra landing box is kept.
constexpr int FIELD_SQUARES = HIT_LOCATION_LAST_FIELD + 1;

// Indexed by location number: 0 to 77 are squares, 78 is the plate, 79 to 85 the wall points from
// left to right and 86 the foul ground behind the plate. The order must match the maps, the
// landing boxes and the ranges in default_fielder. With an entry too few the array would still
// compile and end in a null pointer.
constexpr const char* LOCATION_CODES[HIT_LOCATION_BEHIND_PLATE + 1] = {
    "13", "13S", "15", "15S", "23", "23F", "25", "25F", "2L", "2LF", "2R", "2RF", "3", "34", "34D",
    "34S", "3D", "3DF", "3F", "3L", "3S", "3SF", "4", "4D", "4M", "4MD", "4MS", "4S", "5", "56",
    "56D", "56S", "5D", "5DF", "5F", "5L", "5S", "5SF", "6", "6D", "6M", "6MD", "6MS", "6S", "78D",
    "78M", "78S", "78XD", "7D", "7LD", "7LDF", "7LM", "7LMF", "7LS", "7LSF", "7M", "7S", "89D",
    "89M", "89S", "89XD", "8LD", "8LM", "8LS", "8LXD", "8RD", "8RM", "8RS", "8RXD", "9D", "9LD",
    "9LDF", "9LM", "9LMF", "9LS", "9LSF", "9M", "9S", "HP", "W LL", "W L", "W LC", "W C", "W RC",
    "W R", "W RL", "2F",
};

// Sectors run from 0 at the left line to 6 at the right. Squares that are not listed get the
// default 3, the middle of the field: 24 to 26, 40 to 42 and 61 to 68.
constexpr SQUARE_MAP SECTORS = map_of(3, {
                                             {0, {28, 32, 33, 34, 35, 36, 37, 49, 50, 51, 52, 53, 54}},
                                             {1, {2, 3, 6, 7, 8, 9, 29, 30, 31, 38, 39, 43, 48, 55, 56}},
                                             {2, {44, 45, 46, 47}},
                                             {4, {57, 58, 59, 60}},
                                             {5, {0, 1, 4, 5, 10, 11, 13, 14, 15, 22, 23, 27, 69, 76, 77}},
                                             {6, {12, 16, 17, 18, 19, 20, 21, 70, 71, 72, 73, 74, 75}},
                                         });

// These are the squares whose code ends in F, such as 5 (23F) and 75 (9LSF). A change to one table
// needs the same change in the other.
constexpr SQUARE_MAP FOUL_SQUARES = map_of(0, {{1, {5, 7, 9, 11, 17, 18, 21, 33, 34, 37, 50, 52, 54, 71, 73, 75}}});

// Infield sector and depth of the infield squares; the outfield squares
// are sector 0 at depth 2.
constexpr SQUARE_MAP INFIELD_SECTORS = map_of(0, {
                                                     {1, {9, 7, 37, 34, 35, 33}},
                                                     {2, {8, 6, 36, 28, 32}},
                                                     {3, {3, 2, 31, 29, 30}},
                                                     {4, {43, 38, 39}},
                                                     {5, {26, 42, 24, 40, 25, 41}},
                                                     {6, {27, 22, 23}},
                                                     {7, {1, 0, 15, 13, 14}},
                                                     {8, {10, 4, 20, 12, 16, 17}},
                                                     {9, {11, 5, 21, 18, 19}},
                                                 });
// Infield squares missing here, such as 22, also get depth 2. Depth 2 alone therefore does not
// mean the outfield; sector 0 does, since each infield square has a sector from 1 to 9.
constexpr SQUARE_MAP INFIELD_DEPTHS =
    map_of(2, {
                  {0, {9, 8, 3, 1, 10, 11}},
                  {1, {7, 37, 6, 36, 2, 31, 43, 26, 42, 27, 0, 15, 4, 20, 5, 21}},
                  {3, {33, 32, 29, 39, 24, 40, 23, 13, 16, 17}},
                  {4, {30, 25, 41, 14}},
              });

// How one edge of a landing box is found from the location's own
// coordinate c and the same coordinate of a neighbour k.
enum BOX_EDGE_KIND : uint8_t { EDGE_OWN, EDGE_OWN_PLUS, EDGE_HALF, EDGE_THIRD, EDGE_TWO_THIRDS, EDGE_POINT, EDGE_BOTTOM };

// A rule for finding an edge, not a coordinate. The points differ by park and picture size, so one
// table of rules serves them all.
struct BOX_EDGE {
    // Holds a BOX_EDGE_KIND, which decides how the argument is read.
    uint8_t kind;
    int16_t argument;  // the neighbour, or the offset of EDGE_OWN_PLUS
};

constexpr BOX_EDGE OWN() { return {EDGE_OWN, 0}; }
// The offset is in picture pixels and can be larger than any location number, so it must not be
// used as an index.
constexpr BOX_EDGE OWN_PLUS(int16_t d) { return {EDGE_OWN_PLUS, d}; }
constexpr BOX_EDGE HALF(int16_t k) { return {EDGE_HALF, k}; }
constexpr BOX_EDGE THIRD(int16_t k) { return {EDGE_THIRD, k}; }
// Pairs with THIRD to give two squares a common border. Square 44 ends at THIRD(61) and square 61
// begins at TWO_THIRDS(44): with x at 100 and 160, both edges fall on 120.
constexpr BOX_EDGE TWO_THIRDS(int16_t k) { return {EDGE_TWO_THIRDS, k}; }
constexpr BOX_EDGE POINT(int16_t k) { return {EDGE_POINT, k}; }
constexpr BOX_EDGE BOTTOM() { return {EDGE_BOTTOM, 0}; }

// Left, right, top and bottom edges, with y growing downwards. Each edge may refer to a different
// neighbour; x edges read that neighbour's x and y edges its y.
struct LANDING_BOX {
    BOX_EDGE x0, x1, y0, y1;
};

// Squares 0..77, then 86 (foul ground behind the plate).
constexpr LANDING_BOX LANDING_BOXES[FIELD_SQUARES + 1] = {
    {HALF(2), HALF(20), HALF(15), HALF(1)},  // 0
    {HALF(3), HALF(20), HALF(0), HALF(4)},  // 1
    {HALF(36), HALF(0), HALF(31), HALF(3)},  // 2
    {HALF(36), HALF(1), HALF(2), HALF(6)},  // 3
    {HALF(1), OWN_PLUS(10), HALF(1), HALF(10)},  // 4
    {HALF(11), OWN(), OWN(), OWN_PLUS(50)},  // 5
    {THIRD(36), HALF(3), HALF(3), OWN()},  // 6
    {HALF(9), OWN(), OWN(), OWN_PLUS(50)},  // 7
    {HALF(6), HALF(10), HALF(6), HALF(9)},  // 8
    {HALF(7), POINT(78), OWN(), OWN_PLUS(50)},  // 9
    {HALF(8), HALF(4), HALF(4), OWN()},  // 10
    {HALF(10), POINT(78), HALF(5), OWN_PLUS(50)},  // 11
    {HALF(13), HALF(19), HALF(16), HALF(20)},  // 12
    {HALF(22), HALF(12), HALF(14), HALF(15)},  // 13
    {HALF(23), HALF(16), OWN(), HALF(13)},  // 14
    {HALF(27), HALF(20), HALF(13), HALF(0)},  // 15
    {HALF(14), HALF(19), OWN(), HALF(12)},  // 16
    {HALF(18), HALF(75), OWN(), HALF(18)},  // 17
    {HALF(19), HALF(17), HALF(17), OWN_PLUS(130)},  // 18
    {HALF(12), OWN(), HALF(16), OWN()},  // 19
    {HALF(4), OWN(), HALF(15), HALF(21)},  // 20
    {HALF(20), HALF(18), OWN(), OWN_PLUS(90)},  // 21
    {HALF(24), HALF(13), HALF(23), HALF(27)},  // 22
    {HALF(25), HALF(14), OWN(), HALF(22)},  // 23
    {HALF(40), HALF(22), HALF(25), HALF(26)},  // 24
    {HALF(41), HALF(23), OWN(), HALF(24)},  // 25
    {HALF(42), HALF(27), HALF(24), HALF(0)},  // 26
    {HALF(26), HALF(15), HALF(22), HALF(0)},  // 27
    {HALF(35), HALF(29), HALF(32), HALF(36)},  // 28
    {HALF(28), HALF(38), HALF(30), HALF(31)},  // 29
    {HALF(32), HALF(39), OWN(), HALF(28)},  // 30
    {HALF(36), HALF(38), HALF(29), HALF(2)},  // 31
    {HALF(33), HALF(30), OWN(), HALF(28)},  // 32
    {HALF(54), HALF(35), OWN(), OWN_PLUS(100)},  // 33
    {HALF(33), HALF(37), HALF(35), OWN_PLUS(100)},  // 34
    {OWN(), HALF(36), HALF(28), OWN()},  // 35
    {HALF(37), HALF(6), HALF(28), HALF(3)},  // 36
    {HALF(35), OWN(), HALF(34), OWN_PLUS(90)},  // 37
    {HALF(29), HALF(40), HALF(39), HALF(43)},  // 38
    {HALF(30), HALF(41), OWN(), HALF(38)},  // 39
    {HALF(38), HALF(24), HALF(41), HALF(42)},  // 40
    {HALF(39), HALF(25), OWN(), HALF(40)},  // 41
    {HALF(43), HALF(26), HALF(40), HALF(2)},  // 42
    {HALF(31), HALF(42), HALF(38), HALF(2)},  // 43
    {THIRD(48), THIRD(61), HALF(47), HALF(45)},  // 44
    {THIRD(55), THIRD(62), HALF(44), HALF(46)},  // 45
    {THIRD(56), THIRD(62), HALF(45), HALF(39)},  // 46
    {THIRD(48), THIRD(64), OWN(), HALF(44)},  // 47
    {HALF(49), TWO_THIRDS(44), THIRD(80), HALF(55)},  // 48
    {OWN(), HALF(48), HALF(48), HALF(51)},  // 49
    {OWN(), HALF(52), OWN(), OWN_PLUS(30)},  // 50
    {HALF(49), HALF(55), HALF(49), HALF(53)},  // 51
    {OWN(), HALF(54), OWN(), OWN_PLUS(30)},  // 52
    {HALF(51), HALF(56), HALF(51), HALF(32)},  // 53
    {OWN(), HALF(33), OWN(), OWN_PLUS(50)},  // 54
    {HALF(51), TWO_THIRDS(45), HALF(48), HALF(56)},  // 55
    {HALF(53), TWO_THIRDS(46), HALF(55), HALF(30)},  // 56
    {THIRD(65), THIRD(69), HALF(60), HALF(58)},  // 57
    {THIRD(66), THIRD(76), HALF(57), HALF(59)},  // 58
    {THIRD(67), THIRD(77), HALF(58), HALF(23)},  // 59
    {THIRD(83), THIRD(69), HALF(68), HALF(57)},  // 60
    {TWO_THIRDS(44), HALF(65), HALF(64), HALF(62)},  // 61
    {TWO_THIRDS(45), HALF(66), HALF(61), HALF(63)},  // 62
    {TWO_THIRDS(46), HALF(67), HALF(62), HALF(41)},  // 63
    {TWO_THIRDS(47), HALF(68), THIRD(82), HALF(61)},  // 64
    {HALF(61), TWO_THIRDS(57), HALF(68), HALF(66)},  // 65
    {HALF(62), TWO_THIRDS(58), HALF(65), HALF(67)},  // 66
    {HALF(63), TWO_THIRDS(59), HALF(66), HALF(25)},  // 67
    {HALF(64), TWO_THIRDS(60), THIRD(82), HALF(65)},  // 68
    {TWO_THIRDS(57), HALF(70), THIRD(84), HALF(76)},  // 69
    {HALF(69), THIRD(85), HALF(69), HALF(72)},  // 70
    {HALF(72), OWN(), OWN(), OWN_PLUS(120)},  // 71
    {HALF(76), HALF(71), HALF(70), HALF(74)},  // 72
    {HALF(75), OWN(), OWN(), OWN_PLUS(80)},  // 73
    {HALF(77), HALF(72), HALF(72), HALF(73)},  // 74
    {HALF(17), HALF(73), OWN(), OWN_PLUS(50)},  // 75
    {TWO_THIRDS(58), HALF(72), HALF(69), HALF(77)},  // 76
    {TWO_THIRDS(59), HALF(74), HALF(76), HALF(14)},  // 77
    {HALF(9), HALF(11), OWN(), BOTTOM()},  // 86
};

constexpr bool neighbour_in_table(const BOX_EDGE& edge)
{
    // The other kinds hold an offset or 0 in the argument, so the range test must not be applied
    // to them.
    const bool uses_neighbour = edge.kind == EDGE_HALF || edge.kind == EDGE_THIRD || edge.kind == EDGE_TWO_THIRDS ||
                                edge.kind == EDGE_POINT;
    return !uses_neighbour || (edge.argument >= 0 && edge.argument <= HIT_LOCATION_LAST);
}

// Runs at compile time through the assertion below, because edge_value reads the neighbour's
// coordinate without a range check of its own.
constexpr bool every_neighbour_in_table()
{
    for (const LANDING_BOX& box : LANDING_BOXES)
        if (!neighbour_in_table(box.x0) || !neighbour_in_table(box.x1) || !neighbour_in_table(box.y0) ||
            !neighbour_in_table(box.y1))
            return false;
    return true;
}
static_assert(every_neighbour_in_table(), "a landing box names a point outside the park's table");

// Gives null for locations that have no box, which are the plate and the wall points (78 to 85)
// and numbers outside the table. Location 86 is stored straight after the squares, at index 78, so
// its number is not its index.
const LANDING_BOX* landing_box(int32_t location)
{
    if (location >= 0 && location < FIELD_SQUARES)
        return &LANDING_BOXES[location];
    if (location == HIT_LOCATION_BEHIND_PLATE)
        return &LANDING_BOXES[FIELD_SQUARES];
    return nullptr;
}

// The axis is the park's x or y table and own is the location's value on that axis. The height
// matters only for EDGE_BOTTOM.
int32_t edge_value(const BOX_EDGE& edge, const int16_t* axis, int32_t own, int32_t picture_height)
{
    // The kinds without a neighbour are dealt with first, before the argument is used as an index.
    if (edge.kind == EDGE_OWN_PLUS)
        return own + edge.argument;
    // Half of the way down to the picture's lower edge: 400 in a picture 480 high gives 440.
    if (edge.kind == EDGE_BOTTOM)
        return own + (picture_height - own) / 2;
    if (edge.kind == EDGE_OWN)
        return own;
    const int32_t other = axis[edge.argument];
    switch (edge.kind) {
    case EDGE_HALF:
        // Integer division drops the fraction of the distance, so the edge stays nearer to the own
        // point: from 100, a neighbour at 135 gives 117 and one at 65 gives 83.
        return own + (other - own) / 2;
    case EDGE_THIRD:
        return own + (other - own) / 3;
    case EDGE_TWO_THIRDS:
        // Dividing by 1.5 takes two thirds in floating point, and the fraction is cut from the
        // whole sum: from 100 to 150 gives 133, from 100 to 50 gives 66.
        return static_cast<int32_t>(own + (other - own) / 1.5);
    // EDGE_POINT is the one kind left here; the edge lies on the neighbour itself.
    default:
        return other;
    }
}

// The wall's y range around the wall point of each sector.
constexpr int8_t WALL_Y_FROM[7] = {80, 81, 82, 82, 82, 83, 84};
// Both rows hold wall locations whose y is looked up, not y values. Sector 1, for example, runs
// from the y of point 81 to that of point 80, while sectors 0, 3 and 6 name one point twice.
constexpr int8_t WALL_Y_TO[7] = {80, 80, 81, 82, 83, 84, 84};

}  // namespace

// The result is a string constant that the caller must not free. Numbers such as -1 or 87 give a
// readable word instead of reading past the table.
const char* hit_location_code(int32_t location)
{
    if (location < 0 || location > HIT_LOCATION_BEHIND_PLATE)
        return "UNKNOWN";
    return LOCATION_CODES[location];
}

// Locations that are not squares count as the middle sector. That includes the wall points, so 79
// at the left end also gives 3.
int32_t location_sector(int32_t location)
{
    if (location < 0 || location >= FIELD_SQUARES)
        return 3;
    return SECTORS[static_cast<std::size_t>(location)];
}

// Returns the position, 1 to 9, of the fielder whose area holds the ball, or 0 for the plate, the
// wall points and bad numbers. It relies on squares being numbered fielder by fielder, and each
// test relies on the ones before it: 29 fails up to 27, passes at 37 and gives 5.
int32_t GAME::default_fielder() const
{
    const int32_t l = ball_location;
    if (l < 0 || l > HIT_LOCATION_BEHIND_PLATE)
        return 0;
    if (l <= 3)
        return 1;
    // Location 86 lies far outside the catcher's run of squares, so it has to be named here;
    // otherwise it would fall through to 0.
    if (l <= 11 || l == HIT_LOCATION_BEHIND_PLATE)
        return 2;
    if (l <= 21)
        return 3;
    if (l <= 27)
        return 4;
    if (l <= 37)
        return 5;
    if (l <= 43)
        return 6;
    if (l <= 56)
        return 7;
    if (l <= 68)
        return 8;
    if (l <= HIT_LOCATION_LAST_FIELD)
        return 9;
    return 0;
}

// Looks only at the squares 0 to 77; the plate, the wall points and location 86 answer false.
bool GAME::is_foul_location() const
{
    return ball_location >= 0 && ball_location < FIELD_SQUARES &&
           FOUL_SQUARES[static_cast<std::size_t>(ball_location)] != 0;
}

// Sets both fields on each call, so nothing from an earlier ball remains. Square 41, for example,
// gives sector 5 at depth 4.
void GAME::set_infield_sector()
{
    if (ball_location >= 0 && ball_location < HIT_LOCATION_FIRST_OUTFIELD) {
        infield_sector = INFIELD_SECTORS[static_cast<std::size_t>(ball_location)];
        infield_depth = INFIELD_DEPTHS[static_cast<std::size_t>(ball_location)];
    } else {
        // Outfield squares and negative or too large locations end up here alike, with the same
        // values as the defaults of the two maps.
        infield_sector = 0;
        infield_depth = 2;
    }
}

// Works out the start and landing points of the ball's drawn path. A nonzero use_given takes the
// location passed in and also bypasses the home run branch. The early returns leave landing_point
// as it was, and an unwatched game without a replay makes no random draws here.
void GAME::get_location_data(int use_given, int location)
{
    // Only a screen or a replay ever shows the ball's path.
    if (auto_play && !keep_replay)
        return;
    // The park's fence distances are read further down, so a game without a park stops here.
    if (!park)
        return;
    const PARK_COORDINATES& p = *coordinates();
    // The height has to belong to the same picture as the coordinates, since it sets the lower
    // edge of the box behind the plate.
    const int32_t picture_height = coordinate_set == GAME_COORDINATE_SET_WEBCAST ? 580 : 480;
    const int16_t* x = p.ball_x;
    const int16_t* y = p.ball_y;
    // Both begin at the plate; plate_point keeps this value while the start is shifted at the end.
    ball_start_point[0] = plate_point[0] = x[HIT_LOCATION_HOME_PLATE];
    ball_start_point[1] = plate_point[1] = y[HIT_LOCATION_HOME_PLATE];

    // A home run is placed by its sector along the wall, not by the square in ball_location.
    if (play_result == RESULT_HOME_RUN && !use_given) {
        const int32_t s = ball_sector;
        if (s < 0 || s > 6)
            return;
        const int32_t w = HIT_LOCATION_LEFT_WALL + s;
        // The stretch of wall reaches halfway to the point on either side. Sector 0 stops at its
        // own point, because the number before it belongs to the plate.
        const int32_t a = s == 0 ? x[w] : x[w] + (x[w - 1] - x[w]) / 2;
        // Sector 6 likewise stops at its own point, as the next number is the ground behind the
        // plate.
        const int32_t b = s == 6 ? x[w] : x[w] + (x[w + 1] - x[w]) / 2;
        const int32_t c = y[WALL_Y_FROM[s]];
        const int32_t d = y[WALL_Y_TO[s]];
        // Draws start at 1, so the result lies from a + 1 to b.
        int32_t lx = a + rand_1_to_n(b - a);
        int32_t ly = c + rand_1_to_n(d - c);
        // The ball carries beyond the wall by how far it outflew the fence.
        const int32_t per_pixel = coordinate_set == GAME_COORDINATE_SET_WEBCAST ? 2 : 4;
        // Turns the distance beyond the fence into pixels, with 2 added: a ball of 420 over a
        // fence at 400 gives 20 / 4 + 2 = 7, or 20 / 2 + 2 = 12 in the webcast picture.
        const int32_t h = (home_run_distance - park->distances[s]) / per_pixel + 2;
        const int32_t divisor = ball_start_point[1] - ly + h;
        // With no rise from the plate there is no line to follow sideways.
        if (divisor != 0) {
            const double r = static_cast<double>(ball_start_point[0] - lx) * h / divisor;
            lx += static_cast<int32_t>(std::lround(r));
        }
        // Subtracting moves the point up the picture, beyond the wall.
        ly -= h;
        landing_point[0] = static_cast<int16_t>(lx);
        landing_point[1] = static_cast<int16_t>(ly);
    } else {
        const int32_t l = use_given ? location : ball_location;
        // Checked before l is used to index the coordinate tables.
        if (l < 0 || l > HIT_LOCATION_LAST)
            return;
        const LANDING_BOX* box = landing_box(l);
        if (!box) {
            // Reached for the plate and the wall points, which have no box; they get the picture's
            // origin.
            landing_point[0] = landing_point[1] = 0;
        } else {
            const int32_t x0 = edge_value(box->x0, x, x[l], picture_height);
            const int32_t x1 = edge_value(box->x1, x, x[l], picture_height);
            const int32_t y0 = edge_value(box->y0, y, y[l], picture_height);
            const int32_t y1 = edge_value(box->y1, y, y[l], picture_height);
            // With edges at 100 and 120 the ball lands from 101 to 120. The x draw comes before
            // the y draw, an order that matters when the random numbers are scripted.
            landing_point[0] = static_cast<int16_t>(x0 + rand_1_to_n(x1 - x0));
            landing_point[1] = static_cast<int16_t>(y0 + rand_1_to_n(y1 - y0));
        }
    }
    // The drawn path starts just off the plate's point.
    ball_start_point[0] = static_cast<int16_t>(ball_start_point[0] - 6);
    // The shift has to wait until here, because the home run branch measures from the unshifted
    // plate.
    ball_start_point[1] = static_cast<int16_t>(ball_start_point[1] - 6);
}
