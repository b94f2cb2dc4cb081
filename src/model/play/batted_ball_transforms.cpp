// What a batted ball's location says about it: how deep it is and how hard
// for its fielder, whether a ground-ball single stayed in the infield; and
// the moves of a location to the other side, the pull side, the opposite
// field or in front of a deep square.

#include <array>
#include <initializer_list>
#include <utility>

#include "model/codes.h"
#include "model/game/game.h"
#include "model/play/hit_locations.h"
#include "model/play/square_map.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

// The tables below are indexed by squares 0 to 77, so a location has to pass on_field before it is
// used as an index.
constexpr int FIELD_SQUARES = HIT_LOCATION_LAST_FIELD + 1;
constexpr int FIELDERS = 10;  // 1..9; 0 unused
// Deep squares whose depth is drawn between 3 and 4.
constexpr int8_t DEPTH_DRAWN = -1;

// The first argument fills the squares that no list names, so 0 to 43, around the plate and in the
// infield, have depth 0.
constexpr SQUARE_MAP DEPTHS = map_of(0, {
                                            {1, {46, 53, 54, 56, 59, 63, 67, 74, 75, 77}},
                                            {2, {45, 51, 52, 55, 58, 62, 66, 72, 73, 76}},
                                            {3, {44}},
                                            {4, {47, 60, 64, 68}},
                                            {DEPTH_DRAWN, {48, 49, 50, 57, 61, 65, 69, 70, 71}},
                                        });

// Difficulty 0..3 of the squares each fielder covers; every other square
// is out of his reach (4).
constexpr std::array<SQUARE_MAP, FIELDERS> DIFFICULTIES = {
    map_of(4, {}),
    map_of(4, {{0, {0, 2}}, {1, {1, 3}}, {2, {4, 6}}, {3, {8, 10, 15}}}),
    map_of(4, {{1, {8, 10}}, {2, {9, 11}}, {3, {4, 5, 6, 7}}}),
    map_of(4, {{0, {12}}, {1, {20}}, {2, {18, 19, 21}}, {3, {13, 16, 17}}}),
    map_of(4, {{0, {22}}, {2, {13, 27}}, {3, {15, 23, 24, 26}}}),
    map_of(4, {{0, {28}}, {1, {34, 36}}, {2, {29, 31, 32, 35, 37}}, {3, {33}}}),
    map_of(4, {{0, {38}}, {1, {39, 42, 43}}, {2, {29, 40}}, {3, {31, 41}}}),
    map_of(4, {{0, {55}}, {1, {46, 56}}, {2, {45, 48, 51, 52}}, {3, {49, 53}}}),
    map_of(4, {{0, {62, 66}}, {1, {63, 67}}, {2, {45, 46, 58, 61, 65}}, {3, {44, 57, 59, 64, 68}}}),
    map_of(4, {{0, {76}}, {1, {59, 77}}, {2, {58, 69, 72, 73}}, {3, {70, 74}}}),
};

constexpr auto identity_map()
{
    // Starting from the identity lets each map built on this list only the squares that move.
    std::array<int8_t, FIELD_SQUARES> map{};
    for (int i = 0; i < FIELD_SQUARES; i++)
        map[static_cast<std::size_t>(i)] = static_cast<int8_t>(i);
    return map;
}

// The hole behind the infield a single that got through ends up in.
constexpr auto THROUGH_INFIELD = [] {
    // No hole is itself listed as a source, so a ball sent through twice stays put: 0 goes to 14,
    // and 14 stays 14.
    auto map = identity_map();
    for (int l : {0, 1, 4, 9, 10, 11, 15})
        map[static_cast<std::size_t>(l)] = 14;
    for (int l : {2, 3, 7, 31, 37})
        map[static_cast<std::size_t>(l)] = 30;
    for (int l : {5, 20, 21})
        map[static_cast<std::size_t>(l)] = 16;
    for (int l : {6, 8, 36})
        map[static_cast<std::size_t>(l)] = 32;
    for (int l : {26, 27})
        map[static_cast<std::size_t>(l)] = 25;
    map[42] = 41;
    map[43] = 39;
    return map;
}();

constexpr auto MIRRORS = [] {
    auto map = identity_map();
    // Both directions are written together, which is what makes the map its own inverse.
    const auto swap_runs = [&map](int a, int b, int n) {
        for (int i = 0; i < n; i++) {
            map[static_cast<std::size_t>(a + i)] = static_cast<int8_t>(b + i);
            map[static_cast<std::size_t>(b + i)] = static_cast<int8_t>(a + i);
        }
    };
    // The four runs cover 12 to 77 without overlap, so 12 pairs with 28 and 27 with 43, while 0 to
    // 11 keep the identity. A square placed in two runs would break the inverse.
    swap_runs(12, 28, 16);
    swap_runs(44, 57, 4);
    swap_runs(48, 69, 9);
    swap_runs(61, 65, 4);
    return map;
}();

// The medium-depth square in front of each deep one.
constexpr auto SHORTENED = [] {
    auto map = identity_map();
    // The moves agree with MIRRORS: 48 goes to 55, and its mirror 69 goes to 76, the mirror of 55.
    // Change a move on both sides together, or shortening and mirroring stop giving the same
    // square in either order.
    const std::pair<int, int> moves[] = {{44, 45}, {47, 45}, {48, 55}, {49, 51}, {50, 52}, {57, 58}, {60, 58},
                                         {61, 62}, {64, 62}, {65, 66}, {68, 66}, {69, 76}, {70, 72}, {71, 73}};
    for (const auto& [from, to] : moves)
        map[static_cast<std::size_t>(from)] = static_cast<int8_t>(to);
    return map;
}();

// 1 on the first-base side, 2 on the third-base side.
constexpr SQUARE_MAP FIELD_SIDES = map_of(0, {
                                                 {1, {0,  1,  12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                                      24, 25, 26, 27, 57, 58, 59, 60, 65, 66, 67, 68, 69, 70,
                                                      71, 72, 73, 74, 75, 76, 77}},
                                                 {2, {2,  3,  28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
                                                      40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53,
                                                      54, 55, 56, 61, 62, 63, 64}},
                                             });
// Squares 0 to 3 have a side although MIRRORS leaves them in place, so pulling or pushing a ball
// there changes nothing.
constexpr int8_t FIRST_BASE_SIDE = 1;
constexpr int8_t THIRD_BASE_SIDE = 2;

bool on_field(int32_t location) { return location >= 0 && location < FIELD_SQUARES; }

// The 0 for an off-field location matches neither side, which keeps pull_location and
// push_location from calling mirror_location on it: 86 stays 86 and does not become 38.
int8_t field_side(int32_t location)
{
    return on_field(location) ? FIELD_SIDES[static_cast<std::size_t>(location)] : 0;
}

}  // namespace

// The off-field answer does not invert: 86 gives 38, and 38 gives 22.
int32_t mirror_location(int32_t location)
{
    return on_field(location) ? MIRRORS[static_cast<std::size_t>(location)] : 38;
}

// A random number is used up only on a drawn square, so the location decides whether the random
// sequence moves on.
int32_t GAME::ball_depth_from_location()
{
    if (!on_field(ball_location))
        return 0;
    const int8_t depth = DEPTHS[static_cast<std::size_t>(ball_location)];
    if (depth != DEPTH_DRAWN)
        return depth;
    // A roll of 1 gives depth 3; rolls 2, 3 and 4 give depth 4.
    return rand_1_to_n(4) == 1 ? 3 : 4;
}

// The rules run in a fixed order: shift, pop-up, table, then the line drive's extra step. The
// first two return at once, so a shifted line drive gets exactly 0 or 4.
void GAME::set_fielding_difficulty()
{
    // Only a fly ball escapes the shift; a pop-up on a shifted side takes the shift's value before
    // the pop-up rule is reached.
    const bool in_air = ball_type == BALL_FLYBALL;
    if (fielder_position == 3 && !in_air && ball_location >= 12 && ball_location <= 27) {
        if (infield_positioning == POSITIONING_SHIFT_LEFT) {
            fielding_difficulty = 4;
            return;
        }
        if (infield_positioning == POSITIONING_SHIFT_RIGHT) {
            fielding_difficulty = 0;
            return;
        }
    }
    // The shift replaces the table for all three fielders: fielder 4 at square 38 is out of reach
    // by the table, but "Shift Left" gives him 0.
    if (fielder_position >= 4 && fielder_position <= 6 && !in_air && ball_location >= 28 && ball_location <= 43) {
        if (infield_positioning == POSITIONING_SHIFT_LEFT) {
            fielding_difficulty = 0;
            return;
        }
        if (infield_positioning == POSITIONING_SHIFT_RIGHT) {
            fielding_difficulty = 4;
            return;
        }
    }
    if (ball_type == BALL_POPUP) {
        fielding_difficulty = 0;
        return;
    }
    // For a fielder outside 1 to 9 the previous difficulty is kept, and the line drive step below
    // still applies to it.
    if (fielder_position >= 1 && fielder_position <= 9)
        fielding_difficulty = on_field(ball_location)
                                  ? DIFFICULTIES[static_cast<std::size_t>(fielder_position)]
                                                [static_cast<std::size_t>(ball_location)]
                                  : 4;
    if (ball_type == BALL_LINE_DRIVE && fielding_difficulty < 4)
        fielding_difficulty++;
}

bool GAME::check_infield_hit()
{
    // Without a batter the speed counts as 0, and the minimum below still leaves a small chance.
    int32_t threshold = 2 * (batter ? batter->internal_running_ratings.speed : 0);
    if (batter_bats_left)
        threshold += 40;
    if (threshold < 10)
        threshold = 10;
    // The comparison is strict: speed 100 batting right gives a threshold of 200, so rolls 1 to
    // 199 are hits. The roll comes before the location check, so every call uses one random
    // number.
    infield_hit = rand_1_to_n(2000) < threshold ? 1 : 0;
    // A ball that never left the plate's area has no hole to get through.
    if (ball_location <= 11)
        infield_hit = 1;
    return infield_hit != 0;
}

void GAME::move_ball_through_infield()
{
    if (on_field(ball_location))
        ball_location = THROUGH_INFIELD[static_cast<std::size_t>(ball_location)];
    // This is set for an off-field ball too, whose location does not change.
    fielding_difficulty = 4;
}

// For a right-handed batter a ball at 22 moves to 38, while one already at 38 stays.
void GAME::pull_location()
{
    const int8_t opposite_field = batter_bats_left ? THIRD_BASE_SIDE : FIRST_BASE_SIDE;
    if (field_side(ball_location) == opposite_field)
        ball_location = mirror_location(ball_location);
}

void GAME::push_location()
{
    const int8_t pull_side = batter_bats_left ? FIRST_BASE_SIDE : THIRD_BASE_SIDE;
    if (field_side(ball_location) == pull_side)
        ball_location = mirror_location(ball_location);
}

// The result is only returned; ball_location is left for the caller to set.
int32_t GAME::shorten_location(int32_t location) const
{
    return on_field(location) ? SHORTENED[static_cast<std::size_t>(location)] : location;
}
