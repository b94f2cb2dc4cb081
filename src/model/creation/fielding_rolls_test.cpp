/*
 * Drives the two creation rolls with seeded or scripted random draws and checks the ratings and
 * experience they leave on a player. A test seeds the generator, builds a fresh context and
 * player, rolls the fielding ratings and, where experience is checked, rolls that second with the
 * same context, because it depends on the ratings and the utility flag. The weight rows are
 * checked directly, without rolling. Bounds are tested over many rolls, exact values by fixing the
 * modifier, the seed or the draws.
 */
#include "model/creation/fielding_rolls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

// The script is global state, so the destructor removes it on every way out of a scope, including
// a continue. Otherwise later rolls would still read scripted draws.
struct SCRIPTED_DRAWS {
    explicit SCRIPTED_DRAWS(const std::vector<int32_t>& values) { set_random_script(values.data(), int(values.size())); }
    ~SCRIPTED_DRAWS() { set_random_script(nullptr, 0); }
};

// The defaults give a right-handed thrower (throws 2 is left-handed) who is past the age of 21, up
// to which experience is scaled.
std::unique_ptr<PLAYER> make_player(int32_t position, int32_t age = 25, int32_t throws = 1)
{
    auto p = std::make_unique<PLAYER>();
    p->position = uint8_t(position);
    p->age = int16_t(age);
    p->throws = uint8_t(throws);
    p->seed3 = 5;  // neither the young nor the veteran exception
    return p;
}

// The values double as the rating argument of fielding_weight_row and as the index in rating()
// below, so the order must match both.
enum { IR, IA, DP, OR, OA, CA, CAB, IE, OE };

int32_t rating(const PLAYER& p, int32_t which)
{
    const FIELDING_RATINGS& f = p.internal_fielding_ratings;
    // Listed in the enum's order; swapping two entries would make the tests check the wrong rating
    // without failing to compile. The index is not checked, so it must be 0..8.
    const uint8_t values[] = {f.infield_range,   f.infield_arm,     f.turn_doubleplay,
                              f.outfield_range,  f.outfield_arm,    f.catcher_arm,
                              f.catcher_ability, f.infield_error,   f.outfield_error};
    return values[which];
}

}  // namespace

TEST(FieldingRolls, WeightRowsAreWholeAndShared)
{
    struct CASE {
        int32_t position;
        std::vector<int32_t> rows;  // ratings rolled from a row at that position
    };
    // Each list is exact: a rating left out must have no row. The catcher, for example, has no IA
    // or OA row, and he alone has rows for CA and CAB.
    const CASE cases[] = {
        {1, {IR, IE, IA, DP, OR, OA, OE}}, {2, {IR, IE, DP, OR, OE, CA, CAB}},
        {3, {IR, IE, IA, DP, OR, OA, OE}}, {4, {IR, IE, IA, DP, OR, OE}},
        {5, {IR, IE, IA, DP, OR, OE}},     {6, {IR, IE, IA, DP, OR, OE}},
        {7, {IR, OR, OA, OE}},             {8, {IR, OR, OA, OE}},
        {9, {IR, OR, OA, OE}},
    };
    for (const CASE& c : cases) {
        for (int32_t r = 0; r < 9; ++r) {
            const double* row = fielding_weight_row(c.position, r);
            const bool expected = std::find(c.rows.begin(), c.rows.end(), r) != c.rows.end();
            // Compares both ways, so a missing row and an unexpected one both fail. It is an
            // ASSERT because the rest of the test relies on the table being right.
            ASSERT_EQ(row != nullptr, expected) << "position " << c.position << " rating " << r;
            if (row != nullptr) {
                double sum = 0;
                for (int b = 0; b < RAND_TABLE_BANDS; ++b) {
                    EXPECT_GE(row[b], 0.0);
                    sum += row[b];
                }
                // The weights need only a positive sum, not a fixed total; a row of zeros would
                // leave no band to pick.
                EXPECT_GT(sum, 0.0) << "position " << c.position << " rating " << r;
            }
        }
    }
    // The corners share their rows; a designated hitter takes first base's;
    // no other code has rows.
    EXPECT_EQ(fielding_weight_row(7, OA), fielding_weight_row(9, OA));
    EXPECT_NE(fielding_weight_row(7, OA), fielding_weight_row(8, OA));
    EXPECT_EQ(fielding_weight_row(10, IA), fielding_weight_row(3, IA));
    for (int32_t position : {0, 11, -1, 255})
        EXPECT_EQ(fielding_weight_row(position, IR), nullptr);
}

// Ten thousand rolls per case, each rating kept within its bound.
TEST(FieldingRolls, FloorsAndCapsOverManyRolls)
{
    struct CASE {
        int32_t position;
        int32_t throws;
        int32_t which;
        int32_t low;
        int32_t high;
    };
    // Bounds are inclusive. A high of 255 or a low of 0 leaves that side open, since the ratings
    // are bytes: shortstop IR is tested only for staying at 80 or more, a left-hander's DP only
    // for staying at 5 or less.
    const CASE cases[] = {
        {6, 1, IR, 80, 255}, {8, 1, OR, 90, 255}, {9, 1, OA, 60, 255}, {5, 1, IA, 80, 255},
        {2, 1, CA, 40, 255},
        // Left-handers: the caps come before the modifier, which leaves DP and CAB alone.
        {3, 2, DP, 0, 5},    {3, 2, CAB, 0, 20}, {7, 2, DP, 0, 5},     {2, 2, CAB, 0, 20},
    };
    CREATION_MODIFIERS modifiers;
    for (const CASE& c : cases) {
        // Seeding per case keeps a case's rolls the same when others are added, removed or
        // reordered.
        duva_srand(4711);
        // The extremes start inverted so that the first roll replaces both.
        int32_t low = 255;
        int32_t high = 0;
        for (int i = 0; i < 10000; ++i) {
            CREATION_CONTEXT context;
            // Ages run from 17 to 36, so the bounds are tested on young and older players alike.
            auto p = make_player(c.position, 17 + i % 20, c.throws);
            roll_fielding_ratings(context, *p, modifiers);
            low = std::min(low, rating(*p, c.which));
            high = std::max(high, rating(*p, c.which));
        }
        EXPECT_GE(low, c.low) << "position " << c.position << " rating " << c.which;
        EXPECT_LE(high, c.high) << "position " << c.position << " rating " << c.which;
    }
}

// A modifier of 0 scales by 0.1, so every floored rating falls below its
// floor and is lifted to the floor plus 1..5.
TEST(FieldingRolls, RatingBelowTheFloorIsLiftedJustAboveIt)
{
    struct CASE {
        int32_t position;
        int32_t which;
        int32_t floor;
    };
    const CASE cases[] = {
        {4, IR, 40}, {5, IR, 40}, {6, IR, 80}, {4, IE, 50}, {6, IE, 50}, {5, IE, 40},
        {5, IA, 80}, {6, IA, 60}, {7, OR, 30}, {8, OR, 90}, {9, OR, 40}, {7, OE, 30}, {8, OE, 40},
        {9, OE, 40}, {7, OA, 30}, {8, OA, 40}, {9, OA, 60}, {2, CA, 40},
    };
    CREATION_MODIFIERS tiny;
    // Even a rating of 255 scaled by 0.1 stays under 30, the lowest floor in the table, so the
    // lift happens on every roll.
    tiny.fielding = 0.0;
    for (const CASE& c : cases) {
        duva_srand(99);
        int32_t low = 255;
        int32_t high = 0;
        for (int i = 0; i < 2000; ++i) {
            CREATION_CONTEXT context;
            auto p = make_player(c.position, 16 + i % 10);
            roll_fielding_ratings(context, *p, tiny);
            low = std::min(low, rating(*p, c.which));
            high = std::max(high, rating(*p, c.which));
        }
        // Equality on both ends shows that the whole lift is used: over 2000 rolls shortstop IR
        // must reach both 81 and 85 and never leave that range.
        EXPECT_EQ(low, c.floor + 1) << "position " << c.position << " rating " << c.which;
        EXPECT_EQ(high, c.floor + 5) << "position " << c.position << " rating " << c.which;
    }
    // No floor for a first baseman: his infield range stays scaled down.
    duva_srand(99);
    CREATION_CONTEXT context;
    auto p = make_player(3);
    roll_fielding_ratings(context, *p, tiny);
    EXPECT_LE(rating(*p, IR), 25);
}

// A first baseman has no floors, so the seven scaled ratings show the
// modifier alone: 0.9 scales by 1.0, the default 1.0 by 1.1.
TEST(FieldingRolls, FieldingModifierScalesSevenRatings)
{
    for (uint32_t seed : {1u, 2u, 3u, 77u, 1234u}) {
        auto plain = make_player(3);
        auto scaled = make_player(3);
        // One context can serve both rolls because each roll clears the utility flag before
        // setting it.
        CREATION_CONTEXT context;
        CREATION_MODIFIERS unit;
        unit.fielding = 0.9;
        duva_srand(seed);
        roll_fielding_ratings(context, *plain, unit);
        // The same seed repeats the same draws, leaving the modifier as the only difference. This
        // needs a position without floors, as a lift takes a draw of its own and would shift those
        // after it.
        duva_srand(seed);
        roll_fielding_ratings(context, *scaled, CREATION_MODIFIERS{});
        for (int32_t r : {IR, IE, IA, OR, OE, OA, CA}) {
            // Rounds to nearest, then clamps: 43 gives 47.3 and so 47, while 240 gives 264 and is
            // held at 255.
            const int32_t expected = std::clamp(int32_t(rating(*plain, r) * 1.1 + 0.5), 1, 255);
            EXPECT_EQ(rating(*scaled, r), expected) << "seed " << seed << " rating " << r;
        }
        EXPECT_EQ(rating(*scaled, DP), rating(*plain, DP));
        EXPECT_EQ(rating(*scaled, CAB), rating(*plain, CAB));
    }
}

TEST(FieldingRolls, PitcherGetsOnlyASingleBandOfCatching)
{
    CREATION_MODIFIERS unit;
    // Scaling by 1.0 keeps the band visible; with the default modifier a CA of 10 would become 11
    // and break the bound.
    unit.fielding = 0.9;
    duva_srand(8);
    for (int i = 0; i < 2000; ++i) {
        CREATION_CONTEXT context;
        auto p = make_player(1);
        roll_fielding_ratings(context, *p, unit);
        ASSERT_GE(rating(*p, CA), 1);
        ASSERT_LE(rating(*p, CA), 10);
        ASSERT_GE(rating(*p, CAB), 1);
        ASSERT_LE(rating(*p, CAB), 10);
    }
}

// The lowest draw everywhere: the pitcher's step gives IR 11, IE 1, IA 31
// and DP 1 (the first band each row reaches), where a left fielder's own step
// would give IR 1 and IA 1. The later steps run on the generator.
TEST(FieldingRolls, TwoWayOutfielderKeepsThePitchersInfieldRatings)
{
    CREATION_MODIFIERS unit;
    unit.fielding = 0.9;
    int checked = 0;
    for (uint32_t seed = 1; seed <= 40 && checked < 8; ++seed) {
        for (int32_t second : {7, 8, 9}) {
            CREATION_CONTEXT context;
            context.two_way = true;
            context.second_position = second;
            auto p = make_player(1);
            // The seed still matters with a script in place: it decides the draws after the 28
            // zeros run out, among them whether the player becomes a utility man.
            duva_srand(seed);
            SCRIPTED_DRAWS zeros(std::vector<int32_t>(28, 0));
            roll_fielding_ratings(context, *p, unit);
            if (context.utility)
                continue;  // the utility step moves the infield ratings on purpose
            EXPECT_EQ(rating(*p, IA), 31) << "second position " << second;
            // The 1.1 here is not the modifier, which scales by 1.0 in this test and leaves IA at
            // 31. It works out as 11 * 1.1 + 0.5 = 12.6, cut to 12.
            EXPECT_EQ(rating(*p, IR), 12) << "second position " << second;  // 11 lifted by 1.1
            EXPECT_LE(rating(*p, IE), 1);
            EXPECT_LE(rating(*p, DP), 1);
            ++checked;
        }
    }
    // Guards against an empty pass in which nearly every roll was skipped as a utility player.
    EXPECT_GE(checked, 8);
}

TEST(PositionExperience, OwnPositionAndPitchers)
{
    struct CASE {
        int32_t position;
        bool two_way;
        int32_t second;
        int32_t age;
        int32_t entry1;
        int32_t own;    // working position
        int32_t entry;  // its value
    };
    // Up to 21 the working position's value drops by 30 a year: 230 at 21, 200 at 20, 80 at 16.
    // Age 5 would fall below zero and gets 20 instead. A two-way player's 150 as a pitcher is the
    // same at 16, 21 and 25, so age does not scale it.
    const CASE cases[] = {
        {1, false, 0, 25, 200, 1, 200}, {1, true, 6, 25, 150, 6, 200}, {1, true, 2, 16, 150, 2, 80},
        {6, false, 0, 21, 0, 6, 230},   {6, false, 0, 20, 0, 6, 200},  {6, false, 0, 19, 0, 6, 170},
        {6, false, 0, 16, 0, 6, 80},    {8, true, 8, 21, 150, 8, 230}, {4, false, 0, 5, 0, 4, 20},
        // A designated hitter's working position is first base.
        {10, false, 0, 25, 0, 3, 200},
    };
    for (const CASE& c : cases) {
        duva_srand(31);
        CREATION_CONTEXT context;
        context.two_way = c.two_way;
        context.second_position = c.second;
        auto p = make_player(c.position, c.age);
        roll_fielding_ratings(context, *p, CREATION_MODIFIERS{});
        roll_position_experience(context, *p);
        EXPECT_EQ(p->fielding_experience[1], c.entry1) << "position " << c.position << " age " << c.age;
        EXPECT_EQ(p->fielding_experience[c.own], c.entry) << "position " << c.position << " age " << c.age;
        // The roll may treat a designated hitter as a first baseman, but his stored position must
        // stay 10.
        EXPECT_EQ(p->position, c.position);
    }
}

TEST(PositionExperience, PitcherWithoutTwoWayFieldsNowhereElse)
{
    duva_srand(5);
    for (int i = 0; i < 500; ++i) {
        CREATION_CONTEXT context;
        auto p = make_player(1, 18 + i % 20);
        roll_fielding_ratings(context, *p, CREATION_MODIFIERS{});
        roll_position_experience(context, *p);
        // Ages here run from 18 to 37, so this also shows that a pitcher's own 200 is not scaled
        // down for the young.
        ASSERT_EQ(p->fielding_experience[1], 200);
        for (int32_t q = 2; q <= 9; ++q)
            ASSERT_EQ(p->fielding_experience[q], 0) << "position " << q;
    }
}

// A left-handed thrower is never given the middle infield or third base;
// a corner outfielder who can field the other corner always gets it.
TEST(PositionExperience, ThrowingHandAndTheOtherCorner)
{
    duva_srand(2024);
    int32_t right_handed_infield = 0;
    for (int i = 0; i < 3000; ++i) {
        const int32_t position = i % 2 == 0 ? 7 : 9;
        for (int32_t throws : {1, 2}) {
            CREATION_CONTEXT context;
            auto p = make_player(position, 25, throws);
            roll_fielding_ratings(context, *p, CREATION_MODIFIERS{});
            roll_position_experience(context, *p);
            const int32_t other = position == 7 ? 9 : 7;
            // A position rating above 10 is what counts as being able to field the other corner.
            if (p->calc_position_rating(false, false, other) > 10) {
                ASSERT_GT(p->fielding_experience[other], 0);
            }
            for (int32_t q = 4; q <= 6; ++q) {
                if (throws == 2) {
                    ASSERT_EQ(p->fielding_experience[q], 0) << "position " << q;
                } else {
                    right_handed_infield += p->fielding_experience[q] > 0;
                }
            }
        }
    }
    // Without this, the zeros required of left-handers would also pass if no outfielder ever got
    // infield experience.
    EXPECT_GT(right_handed_infield, 0);
}

// Positions outside the codes a creation passes: defined ratings, nothing
// written outside the experience entries 1..9.
TEST(PositionExperience, PositionsOutsideTheCodes)
{
    for (int32_t position : {0, 11, 200}) {
        for (bool two_way : {false, true}) {
            duva_srand(3);
            CREATION_CONTEXT context;
            context.two_way = two_way;
            // The second position is out of range too, so a two-way player has no valid working
            // position to fall back on.
            context.second_position = position;
            auto p = make_player(position, 0);
            roll_fielding_ratings(context, *p, CREATION_MODIFIERS{});
            roll_position_experience(context, *p);
            EXPECT_EQ(p->position, position);
            // Starts at 2 because a two-way player does get experience at entry 1, as a pitcher.
            for (int32_t q = 2; q <= 9; ++q)
                EXPECT_EQ(p->fielding_experience[q], 0);
            EXPECT_GE(rating(*p, IR), 1);
        }
    }
}

// A damaged or edited league's fielding modifier still gives ratings of
// 1..255 with every floor kept.
TEST(FieldingRolls, UnusableModifiersGiveDefinedRatings)
{
    // Each value breaks plain scaling differently: NaN fails every comparison, so an ordinary
    // range check can miss it; -5.0 makes the scale negative; infinity and 1e300 give products too
    // large to convert to an integer, which is undefined in C++.
    const double modifiers[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                -5.0, 1e300};
    for (double value : modifiers) {
        CREATION_MODIFIERS m;
        m.fielding = value;
        duva_srand(12);
        for (int i = 0; i < 200; ++i) {
            CREATION_CONTEXT context;
            auto p = make_player(6);
            roll_fielding_ratings(context, *p, m);
            // DP and CAB are left out because the modifier does not touch them. The upper limit
            // needs no check, as the ratings are stored in bytes.
            for (int32_t r : {IR, IE, IA, OR, OE, OA, CA}) {
                ASSERT_GE(rating(*p, r), 1) << "modifier " << value;
            }
            ASSERT_GE(rating(*p, IR), 80) << "modifier " << value;
        }
    }
}
