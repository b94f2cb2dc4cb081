/*
 * Checks the conversions between rating groups and season rates, the park steps and two
 * seed-driven pitcher ratings against figures worked by hand. Small fixtures supply neutral
 * right-handed players and a park whose factors are all 1, so a test changes just the inputs it is
 * about and the difference belongs to them. The scales are pinned first; the batting and pitching
 * tests then rely on those anchors, and the park tests start from the records these conversions
 * fill. The last test uses the replaced global allocation functions, which count while a
 * thread-local flag is set, to show that the per-pitch steps allocate nothing.
 */
#include "model/player/rates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "model/allocation_count_test.h"
#include "model/player/player.h"
#include "model/player/stat_records.h"
#include "model/world/park.h"

// Counts the allocations of this test program while a test asks for it, so
// a test can show that a step allocates nothing.
thread_local bool counting_allocations = false;
// Both counters are per thread, so allocations on another thread do not disturb a measurement. A
// test resets this one before it raises the flag, because the allocation functions only ever add
// to it.
thread_local long allocations = 0;

// Replaces the allocation function for the whole program, the test framework included, which is
// why counting depends on a flag. The default array form calls this one, so arrays are counted
// too. A replacement has to stand in the global namespace, outside the unnamed one below.
void* operator new(std::size_t size)
{
    if (counting_allocations)
        ++allocations;
    // malloc may answer a request for 0 bytes with null, which would look like a failure here;
    // asking for 1 byte keeps null meaning out of memory.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    // This form may not return null, so exhausted memory ends the test program instead of throwing
    // std::bad_alloc.
    std::abort();
}

// Has to match the malloc above: a replaced new with the library's delete would hand memory to an
// allocator that did not provide it. Frees are not counted.
void operator delete(void* p) noexcept
{
    std::free(p);
}

// The sized form, which compilers may call from C++14 on when the size is known. The size is
// ignored because free finds the block from its pointer alone.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

// std::stable_sort takes its buffer through the nothrow form and gives it
// back through the plain delete above: both must come from one allocator.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (counting_allocations)
        ++allocations;
    // Unlike the throwing form, this one passes null on, since its callers are expected to test
    // for it.
    return std::malloc(size ? size : 1);
}

// Called by the language when a constructor throws inside a nothrow new expression; it must
// release to the same allocator as the others.
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

using namespace rate_scale;

// A right-handed batter of average speed without a triples share.
struct BATTER {
    PLAYER player;
    BATTER()
    {
        // Side codes as the park tests use them: 1 is right, 2 is left and, for batters, 3 is both
        // sides.
        player.bats = 1;
        player.throws = 1;
        // With no triples share, speed decides the triples: at 100 one extra-base hit in 8 is a
        // triple, since 10 - round(2) = 8.
        player.internal_running_ratings.speed = 100;
    }
};

// A right-handed pitcher of neutral build and ground/fly tendency who
// throws a fastball.
struct PITCHER {
    PLAYER player;
    PITCHER()
    {
        player.throws = 1;
        // 183 and the ground/fly 54 below are the points where the hit-rate adjustments are zero,
        // so a test that moves either one sees its effect alone.
        player.height = 183;
        player.position = 1;
        player.internal_pitching_ratings_misc.ground_fly = 54;
        // A fastball keeps this pitcher from counting as a knuckleballer, even when a test adds a
        // knuckleball.
        player.internal_pitching_ratings_pitches.fastball = 100;
    }
};

// Takes plain ints in the order of the parameters and narrows them, so callers must keep the byte
// fields within 0..255 or the value wraps. A babip of 0 is meaningful: it asks the conversion to
// derive one.
BATTING_RATINGS batting_group(int contact, int gap, int eye, int strikeouts, int hp, int babip, int power)
{
    BATTING_RATINGS g;
    g.contact = static_cast<uint8_t>(contact);
    g.gap = static_cast<uint8_t>(gap);
    g.eye = static_cast<uint8_t>(eye);
    g.strikeouts = static_cast<uint8_t>(strikeouts);
    g.hp = static_cast<uint8_t>(hp);
    g.babip = static_cast<uint8_t>(babip);
    // Power is wider than the other fields because its scale runs to 350, beyond a byte.
    g.power = static_cast<int16_t>(power);
    return g;
}

PARK neutral_park()
{
    PARK park;
    // Division or multiplication by 1 leaves a count as it is, so a test can set one factor and
    // attribute the whole change to it.
    park.avg = park.avg_l = park.avg_r = park.d = park.t = park.hr = park.hr_l = park.hr_r = 1.0;
    return park;
}

// ---- The scales ------------------------------------------------------------------------

TEST(RateScales, AnchorsBothWays)
{
    // rate -> rating
    struct TO_RATING {
        // Names the row in the failure message; the conversions themselves run while the table is
        // being built, before the loop compares anything.
        const char* what;
        int32_t rating;
        int32_t expected;
    } to_rating[] = {
        {"avg .265", contact_from_avg(0.265), 100},
        {"avg .415", contact_from_avg(0.415), 250},
        {"avg .100 (low branch)", contact_from_avg(0.100), 18},
        {"avg .600 clamps", contact_from_avg(0.600), 250},
        {"0.5 walks", eye_from_walks(0.5), 1},
        {"0 walks clamps up", eye_from_walks(0.0), 1},
        {"80 walks", eye_from_walks(80), 130},
        {"0 home runs clamps up", power_from_home_runs(0.0), 1},
        {"16 home runs", power_from_home_runs(16), 100},
        {"50 home runs", power_from_home_runs(50), 200},
        {"200 home runs clamps", power_from_home_runs(200), 350},
        {"babip .300", babip_rating_from_babip(0.300), 100},
        {"babip .350", babip_rating_from_babip(0.350), 150},
        {"100 strikeouts", strikeouts_rating_from_strikeouts(100), 100},
        {"20 strikeouts", strikeouts_rating_from_strikeouts(20), 200},
        {"150 strikeouts", strikeouts_rating_from_strikeouts(150), 60},
        {"300 strikeouts", strikeouts_rating_from_strikeouts(300), 10},
        {"0 strikeouts clamps", strikeouts_rating_from_strikeouts(0), 225},
        {"50 walks allowed", control_from_walks(50), 100},
        {"10 walks allowed", control_from_walks(10), 200},
        {"170 walks allowed clamps", control_from_walks(170), 1},
        {"20 home runs allowed at ground/fly 54", movement_from_home_runs(20, 54), 68},
        {"no home runs allowed clamps", movement_from_home_runs(0, 0), 255},
    };
    // The ratings are integers and are compared exactly, so these rows also pin the rounding and
    // both clamps. For contact, .265 gives 100 and .415 gives 250: one point for each .001 of
    // average between them.
    for (const auto& c : to_rating)
        EXPECT_EQ(c.rating, c.expected) << c.what;

    // rating -> rate
    struct TO_RATE {
        const char* what;
        double rate;
        double expected;
    } to_rate[] = {
        {"contact 100", avg_from_contact(100), 0.265},
        {"contact 250", avg_from_contact(250), 0.415},
        {"eye 1", walks_from_eye(1), 0.5},
        {"eye 150", walks_from_eye(150), 100},
        {"power 1", home_runs_from_power(1), 0.05},
        {"power 0", home_runs_from_power(0), 0.05},
        {"power 100", home_runs_from_power(100), 16},
        {"power 350", home_runs_from_power(350), 101},
        {"strikeouts 250 floors at 10", strikeouts_from_strikeouts_rating(250), 10},
        {"strikeouts 100", strikeouts_from_strikeouts_rating(100), 100},
        {"strikeouts 20", strikeouts_from_strikeouts_rating(20), 200},
        {"strikeouts 1", strikeouts_from_strikeouts_rating(1), 390},
        {"babip 100", babip_from_babip_rating(100), 0.3 + 0.00015015015015},
        {"control 100", walks_from_control(100), 50},
        {"control 250 floors at 5", walks_from_control(250), 5},
        {"movement 68 internal", home_runs_from_movement(68, 54, false), 20},
        {"movement 300 reads as 255", home_runs_from_movement(300, 54, false),
         home_runs_from_movement(255, 54, false)},
        {"movement 100 listed", home_runs_from_movement(100, 54, true), 20},
    };
    // The strikeouts rows show a bend at rating 20: from 100 down to 20 the strikeouts rise by 100
    // over 80 points, from 20 down to 1 by 190 over 19 points. The small tolerance allows for
    // floating-point error only.
    for (const auto& c : to_rate)
        EXPECT_NEAR(c.rate, c.expected, 1e-9) << c.what;
}

// Toward the rating the babip scale uses 666.6, back 666: .300 comes back
// as .30015, and 0.15 + 100 / 666 is not the .300 that went in.
TEST(RateScales, BabipScalesDifferByDesign)
{
    // (.300 - .15) * 666.6 = 99.99, which becomes 100 by rounding; cutting the fraction off would
    // give 99.
    const int32_t r = babip_rating_from_babip(0.300);
    EXPECT_EQ(r, 100);
    EXPECT_NEAR(babip_from_babip_rating(r), 0.30015, 1e-5);
    // An input chosen to land on 99.9 before rounding, so it must also become 100.
    EXPECT_EQ(babip_rating_from_babip(0.15 + 99.9 / 666.6), 100);
}

// ---- Batting ---------------------------------------------------------------------------

TEST(BattingRates, RatesToRatingsWritesEverySevenFields)
{
    // The counts agree with one another: 550 at-bats at .265 make 145.75 hits. Contact is read
    // from avg while babip comes from the hits, so both must be set for a consistent group.
    BATTING_RATES rates;
    rates.at_bats = 0;  // taken as 550
    rates.avg = 0.265;
    rates.hits = 145.75;
    rates.doubles = 25;
    rates.triples = 5;
    rates.home_runs = 16;
    rates.walks = 50;
    rates.strikeouts = 100;
    rates.hit_by_pitch = 6.4;
    BATTING_RATINGS g;
    batting_rates_to_ratings(rates, g);
    // The record is changed as well as the group: the missing scale is written back as 550, and
    // babip is stored after being computed from the counts.
    EXPECT_EQ(rates.at_bats, 550);
    EXPECT_NEAR(rates.babip, (145.75 - 16) / (550 - 100 - 16), 1e-12);
    EXPECT_EQ(g.contact, 100);
    // Gap is 3.5 for each double or triple: 25 + 5 = 30 extra-base hits give 105. The split
    // between the two is not kept in the group.
    EXPECT_EQ(g.gap, 105);
    EXPECT_EQ(g.eye, 100);
    EXPECT_EQ(g.strikeouts, 100);
    EXPECT_EQ(g.hp, 6);
    EXPECT_EQ(g.power, 100);
    // The derived babip is 129.75 / 434 = .29896, and .14896 * 666.6 = 99.3 rounds to 99.
    EXPECT_EQ(g.babip, 99);
}

// 60 strikeouts and 40 home runs use up the 100 at-bats, so the divisor is exactly 0 and the
// result must be 0, not an infinity, although the hits are not 0.
TEST(BattingRates, UpdateBabipWithNoBallsInPlayIsZero)
{
    BATTING_RATES rates;
    rates.at_bats = 100;
    rates.strikeouts = 60;
    rates.home_runs = 40;
    rates.hits = 50;
    batting_rates_update_babip(rates);
    EXPECT_EQ(rates.babip, 0.0);
}

// A plain count is not a rating: it is not clamped to 1..250, and only what
// its byte cannot hold is cut (never wrapped round).
TEST(BattingRates, HitByPitchIsAPlainCount)
{
    // The same record is converted twice. The first pass turns at_bats from 0 into 550, and the
    // second changes the hit batsmen alone.
    BATTING_RATES rates;
    BATTING_RATINGS g;
    rates.hit_by_pitch = 0;
    batting_rates_to_ratings(rates, g);
    EXPECT_EQ(g.hp, 0);
    rates.hit_by_pitch = 300;
    batting_rates_to_ratings(rates, g);
    EXPECT_EQ(g.hp, 255);
}

// The group is passed by reference and the derived babip is written into it, so a later conversion
// of the same group finds a value and no longer looks at contact.
TEST(BattingRates, GroupWithoutBabipGetsOneFromContactStrikeoutsAndPower)
{
    BATTER b;
    BATTING_RATINGS g = batting_group(100, 35, 100, 100, 5, 0, 100);
    BATTING_RATES rates;
    batting_ratings_to_rates(b.player, rates, g, 550, false);
    // avg .265: hits 145.75; babip (145.75 - 16) / (550 - 100 - 16) = .29896,
    // rating round(.14896 * 666.6) = 99.
    EXPECT_EQ(g.babip, 99);
    // The rate is read back from the rounded rating 99, giving .29865, and not from the .29896
    // that led to it. Deriving the babip and reading a stored one therefore give the same rates.
    EXPECT_NEAR(rates.babip, 99 / 666.0 + 0.15, 1e-12);

    // A higher contact gives a higher babip byte; strikeouts and power move it
    // too.
    BATTING_RATINGS better = batting_group(150, 35, 100, 100, 5, 0, 100);
    // Contact 150 means .315, or 173.25 hits; less 16 home runs over 434 balls in play that is
    // about .362, hence a higher rating.
    batting_ratings_to_rates(b.player, rates, better, 550, false);
    EXPECT_GT(better.babip, 99);
    BATTING_RATINGS free_swinger = batting_group(100, 35, 100, 20, 5, 0, 100);
    batting_ratings_to_rates(b.player, rates, free_swinger, 550, false);
    // Strikeouts rating 20 means 200 strikeouts, leaving 334 balls in play. The same 129.75 hits
    // over fewer balls in play need a babip of about .388.
    EXPECT_GT(free_swinger.babip, 99);
}

// Contact only matters through a missing babip: the round trip re-derives
// it from babip, strikeouts and power.
TEST(BattingRates, RoundTripDerivesContactFromBabipStrikeoutsAndPower)
{
    // Contact 200 would mean .365, but the group already has a babip of 100, so that contact must
    // leave no trace in the result.
    BATTER b;
    BATTING_RATINGS g = batting_group(200, 35, 100, 100, 5, 100, 100);
    BATTING_RATES rates;
    batting_ratings_to_rates(b.player, rates, g, 550, false);
    // (16 + 434 * .30015) / 550 = .26594
    EXPECT_NEAR(rates.avg, (16 + 434 * (100 / 666.0 + 0.15)) / 550, 1e-12);
    BATTING_RATINGS back;
    batting_rates_to_ratings(rates, back);
    // The average .26594 is .00094 above the .265 anchor, so contact comes back as 101 in place of
    // the 200 that went in. The other fields survive the trip.
    EXPECT_EQ(back.contact, 101);
    EXPECT_EQ(back.babip, 100);
    EXPECT_EQ(back.strikeouts, 100);
    EXPECT_EQ(back.power, 100);
    EXPECT_EQ(back.gap, 35);
    EXPECT_EQ(back.eye, 100);
    EXPECT_EQ(back.hp, 5);
}

// Pins the order of the choices, the fixed tenth first, then a positive share, then speed, and
// both sides of the speed steps at 180/181, 89/90 and 49/50.
TEST(BattingRates, TriplesByFixedShareOrSpeed)
{
    // gap 35: ten extra-base hits.
    struct CASE {
        bool fixed;
        double share;
        int speed;
        double triples;
    } cases[] = {
        {true, 0.3, 200, 1.0},          // fixed: a tenth, share and speed ignored
        {false, 0.2, 200, 2.0},         // the share
        {false, 0.0, 200, 10 / 5.25},   // very fast: 6.5 - 20 * 0.0625
        {false, 0.0, 181, 10 / 6.4375}, //
        {false, 0.0, 180, 10 / 6.0},    // 10 - round(3.6)
        {false, 0.0, 100, 10 / 8.0},    // 10 - round(2)
        {false, 0.0, 90, 10 / 8.0},     // 10 - round(1.8)
        {false, 0.0, 89, 10 / 15.0},
        {false, 0.0, 50, 10 / 15.0},
        {false, 0.0, 49, 10 / 25.0},
    };
    // A new player and group for each row keep one case's share or speed out of the next.
    for (const CASE& c : cases) {
        BATTER b;
        b.player.triples_share = c.share;
        b.player.internal_running_ratings.speed = static_cast<uint8_t>(c.speed);
        BATTING_RATINGS g = batting_group(100, 35, 100, 100, 5, 100, 100);
        BATTING_RATES rates;
        batting_ratings_to_rates(b.player, rates, g, 550, c.fixed);
        EXPECT_NEAR(rates.triples, c.triples, 1e-12) << "speed " << c.speed << " share " << c.share;
        // Doubles take what the triples leave, so whatever rule picks the triples, the ten
        // extra-base hits of gap 35 stay ten.
        EXPECT_NEAR(rates.doubles + rates.triples, 10, 1e-12);
    }
}

// Halving the at-bats must halve the counts and leave the ratios alone. The group has its own
// babip, so the first conversion does not alter it for the second.
TEST(BattingRates, ScaledToAtBatsExceptTheAverage)
{
    BATTER b;
    BATTING_RATINGS g = batting_group(100, 35, 100, 100, 6, 100, 100);
    BATTING_RATES full;
    batting_ratings_to_rates(b.player, full, g, 550, false);
    BATTING_RATES half;
    batting_ratings_to_rates(b.player, half, g, 275, false);

    EXPECT_EQ(half.at_bats, 275);
    EXPECT_DOUBLE_EQ(half.avg, full.avg);
    EXPECT_DOUBLE_EQ(half.babip, full.babip);
    // Pointers to members let one assertion cover the scaled counts; a new count in the record has
    // to be added to this list to be checked.
    for (auto field : {&BATTING_RATES::doubles, &BATTING_RATES::triples, &BATTING_RATES::home_runs,
                       &BATTING_RATES::walks, &BATTING_RATES::hit_by_pitch, &BATTING_RATES::strikeouts,
                       &BATTING_RATES::hits, &BATTING_RATES::plate_appearances})
        EXPECT_DOUBLE_EQ(half.*field * 2, full.*field);

    // The derived figures of the full season, worked from the counts.
    EXPECT_EQ(full.hit_by_pitch, 6);
    EXPECT_DOUBLE_EQ(full.plate_appearances, 550 + 6 + 50);
    EXPECT_DOUBLE_EQ(full.hits, 550 * full.avg);
    // The hits already hold one base for each hit, so a double adds 1 more, a triple 2 and a home
    // run 3.
    EXPECT_DOUBLE_EQ(full.slg, (full.hits + full.doubles + 2 * full.triples + 3 * 16) / 550);
    EXPECT_DOUBLE_EQ(full.obp, (full.hits + 50 + 6) / (550 + 6 + 50.0));

    // No at-bats count as one.
    BATTING_RATES none;
    // A scale of 1 avoids a division by zero and gives the rates for a single at-bat: 50 walks per
    // 550 become 50 / 550.
    batting_ratings_to_rates(b.player, none, g, 0, false);
    EXPECT_EQ(none.at_bats, 1);
    EXPECT_DOUBLE_EQ(none.walks, 50.0 / 550);
    batting_ratings_to_rates(b.player, none, g, -40, false);
    EXPECT_EQ(none.at_bats, 1);
}

// ---- Pitching --------------------------------------------------------------------------

// 550 AB, 100 K, 20 HR, 50 BB, 5 HBP by a right-hander: stuff 100, control
// 100, movement 68 at ground/fly 54.
PITCHING_RATINGS worked_group()
{
    // Shared by most of the pitching tests, whose expected figures depend on these values;
    // changing one means working those figures again.
    PITCHING_RATINGS g;
    g.stuff = 100;
    g.control = 100;
    g.movement = 68;
    g.balk = 1;
    g.hp = 5;
    g.wild_pitch = 7;
    return g;
}

TEST(PitchingRates, WorkedLineByHand)
{
    // The ground/fly 54 of the fixture matters twice: movement 68 reads as 20 home runs only
    // together with it, and it adds nothing to the hit rate.
    PITCHER p;
    PITCHING_RATES r;
    pitching_ratings_to_rates(worked_group(), r, p.player, 550, false, false, 0.298);
    EXPECT_EQ(r.at_bats, 550);
    EXPECT_EQ(r.strikeouts, 100);
    EXPECT_EQ(r.walks, 50);
    EXPECT_DOUBLE_EQ(r.home_runs, 20);
    EXPECT_EQ(r.hit_batsmen, 5);
    EXPECT_EQ(r.balks, 1);
    EXPECT_EQ(r.wild_pitches, 7);
    // 550 at-bats + 50 walks + 5 hit batsmen; the estimate of runs and outs below starts from
    // these 605.
    EXPECT_EQ(r.plate_appearances, 605);
    // m = (100 + 68) / 2 = 84: babip .298 + 16 / 1100; height 183, ground/fly
    // 54 and the right hand adjust nothing.
    const double babip = 0.298 + 16 / 1100.0;
    EXPECT_NEAR(r.babip, babip, 1e-12);
    // 550 at-bats less 100 strikeouts and 20 home runs leave 430 balls in play; the home runs are
    // hits as well and are added back.
    EXPECT_NEAR(r.hits, 430 * babip + 20, 1e-9);
    EXPECT_NEAR(r.avg, (430 * babip + 20) / 550, 1e-12);
    // I = .304396; M = 20 + 430 * (I - .04782 * 100 / 550 - .08095 * 20 / 450)
    //   = 145.6046; N = (100 + 304.3954 * 1.048) / 3 = 139.6688;
    // R = 125.6046 * .49674 + 20 * 1.294375 + 50 * .3325 - 100 * .084691
    //   + 5 * .3077 - 304.3954 * .082927 = 72.7323; ERA = 9 R / N.
    EXPECT_EQ(r.innings, 140);
    // The innings are stored rounded to 140, but the ERA uses the unrounded N: 9 * 72.7323 /
    // 139.6688 = 4.6867, where dividing by 140 would give about 4.6757.
    EXPECT_NEAR(r.era, 4.686724, 1e-6);
}

// The base rate of the run estimate moves for knuckleballers and left-handers
// also without adjustments; the hits then stay.
TEST(PitchingRates, KnuckleballerAndLeftHanderMoveTheBaseRate)
{
    PITCHER right;
    PITCHING_RATES base;
    pitching_ratings_to_rates(worked_group(), base, right.player, 550, true, false, 0.298);
    // Same ERA as in the worked line although the adjustments are off, because this pitcher is
    // neutral in each of them. It is the base for the comparisons below.
    EXPECT_NEAR(base.era, 4.686724, 1e-6);

    PITCHER knuckler;
    knuckler.player.internal_pitching_ratings_pitches.fastball = 0;
    knuckler.player.internal_pitching_ratings_pitches.knuckleball = 120;
    PITCHING_RATES k;
    pitching_ratings_to_rates(worked_group(), k, knuckler.player, 550, true, false, 0.298);
    EXPECT_DOUBLE_EQ(k.hits, base.hits);
    EXPECT_EQ(k.innings, 141);        // I = .294396: N = 141.1709
    EXPECT_NEAR(k.era, 4.477947, 1e-6);

    PITCHER lefty;
    lefty.player.throws = 2;
    PITCHING_RATES l;
    pitching_ratings_to_rates(worked_group(), l, lefty.player, 550, true, false, 0.298);
    EXPECT_DOUBLE_EQ(l.hits, base.hits);
    EXPECT_EQ(l.innings, 139);        // I = .306396: N = 139.3684
    EXPECT_NEAR(l.era, 4.729019, 1e-6);

    // A knuckleball beside a fastball makes no knuckleballer.
    PITCHER both;
    // The fixture's fastball is still there, so the knuckleball must not move I, and the ERA has
    // to equal the base exactly.
    both.player.internal_pitching_ratings_pitches.knuckleball = 120;
    PITCHING_RATES b;
    pitching_ratings_to_rates(worked_group(), b, both.player, 550, true, false, 0.298);
    EXPECT_DOUBLE_EQ(b.era, base.era);
}

TEST(PitchingRates, AdjustmentsMoveTheHitRate)
{
    PITCHER p;
    // All four adjustments act on this one pitcher. Both conversions share his I, and the
    // difference between the two babips isolates the adjustments: -.005 in total.
    p.player.internal_pitching_ratings_pitches.fastball = 0;
    p.player.internal_pitching_ratings_pitches.knuckleball = 120;
    p.player.height = 193;
    p.player.internal_pitching_ratings_misc.ground_fly = 64;
    p.player.throws = 2;
    PITCHING_RATES adjusted;
    pitching_ratings_to_rates(worked_group(), adjusted, p.player, 550, false, false, 0.298);
    PITCHING_RATES plain;
    pitching_ratings_to_rates(worked_group(), plain, p.player, 550, true, false, 0.298);
    // -.01 knuckleball, -10 * .0002 height, +10 * .0005 ground/fly, +.002 left
    EXPECT_NEAR(adjusted.babip - plain.babip, -0.01 - 0.002 + 0.005 + 0.002, 1e-12);

    // Good control and movement lower the hit rate slowly above 100.
    PITCHING_RATINGS fine = worked_group();
    fine.control = 150;
    fine.movement = 150;
    pitching_ratings_to_rates(fine, plain, p.player, 550, true, false, 0.3);
    // Above an average of 100 the slope is 1 / 10000 per point, against 1 / 1100 below it: 50
    // points over take away .005, while the 16 points under in the worked line add .0145.
    EXPECT_NEAR(plain.babip, 0.3 - 50 / 10000.0, 1e-12);
}

TEST(PitchingRates, ScaledToAtBats)
{
    PITCHER p;
    PITCHING_RATES full;
    pitching_ratings_to_rates(worked_group(), full, p.player, 550, false, false, 0.298);
    PITCHING_RATES twice;
    pitching_ratings_to_rates(worked_group(), twice, p.player, 1100, false, false, 0.298);
    // Innings are missing from the list because they are rounded: 139.67 becomes 140, but twice
    // that, 279.34, becomes 279 and not 280.
    for (auto field : {&PITCHING_RATES::balks, &PITCHING_RATES::hit_batsmen, &PITCHING_RATES::wild_pitches,
                       &PITCHING_RATES::strikeouts, &PITCHING_RATES::walks, &PITCHING_RATES::home_runs,
                       &PITCHING_RATES::hits, &PITCHING_RATES::plate_appearances})
        EXPECT_DOUBLE_EQ(twice.*field, 2 * full.*field);
    EXPECT_DOUBLE_EQ(twice.babip, full.babip);
    EXPECT_NEAR(twice.era, full.era, 1e-9);
}

// The listed form takes no account of ground/fly in its anchor: listed 100 stands for the 20 home
// runs that internal 68 gives at 54, and listed 150 for 10.
TEST(PitchingRates, ListedMovementReadsHomeRunsDirectly)
{
    PITCHER p;
    PITCHING_RATINGS g = worked_group();
    g.movement = 150;
    PITCHING_RATES r;
    pitching_ratings_to_rates(g, r, p.player, 550, false, true, 0.298);
    EXPECT_DOUBLE_EQ(r.home_runs, 10);
}

TEST(PitchingRates, RatesToRatingsScalesTheRepertoireToTheStrikeouts)
{
    PITCHER p;
    p.player.internal_pitching_ratings_misc.velocity = 10;
    p.player.internal_pitching_ratings_misc.stamina = 60;
    p.player.fielding_experience[1] = 100;
    // A block separate from the player's own pitches. The conversion rewrites this argument, so it
    // serves as both the starting proportions and the result.
    PITCH_RATINGS pitches;
    pitches.fastball = 80;
    pitches.slider = 40;
    PITCHING_RATES rates;
    rates.walks = 50;
    rates.home_runs = 20;
    rates.strikeouts = 80;
    rates.balks = 1.4;
    rates.hit_batsmen = 5.5;
    rates.wild_pitches = 300;
    PITCHING_RATINGS g;
    pitching_rates_to_ratings(p.player, rates, g, pitches);
    EXPECT_EQ(g.control, 100);
    EXPECT_EQ(g.movement, 68);
    // Balks, hit batsmen and wild pitches are counts rounded to the nearest whole and cut at the
    // byte's limit: 1.4 gives 1, 5.5 gives 6 and 300 gives 255.
    EXPECT_EQ(g.balk, 1);
    EXPECT_EQ(g.hp, 6);
    EXPECT_EQ(g.wild_pitch, 255);
    // The kinds stay, two to one, and the stuff reaches the strikeouts.
    EXPECT_EQ(p.player.calc_pitch_block_stuff(pitches, false), g.stuff);
    // 80 strikeouts ask for a stuff of 80. Pitches are whole numbers, so the scaling may step just
    // past the target, hence a range of 80 to 81.
    EXPECT_GE(g.stuff, 80);
    EXPECT_LE(g.stuff, 81);
    // Rounding each pitch on its own can shift the exact two to one by a little, so the ratio is
    // held to within one point.
    EXPECT_NEAR(pitches.fastball, 2 * pitches.slider, 1.0);
    EXPECT_EQ(pitches.curveball + pitches.changeup + pitches.sinker + pitches.cutter, 0);
}

// ---- Ground/fly and velocity -----------------------------------------------------------

TEST(PitcherRatings, GroundFly)
{
    // One player serves all rows because seed3 is the only field of his that changes between them.
    PLAYER p;
    struct CASE {
        double rate;
        double reference;
        int seed3;
        int expected;
    } cases[] = {
        {18, 18, 10, 54},     // at the reference: 54 + 3 - 3
        {18, 18, 5, 56},      // 54 + 5 - 3
        {18, 18, -1, 50},     // the remainder keeps the seed's sign
        {36, 18, 10, 44},     // twice the reference: 54 + round(10 * (1 - 2))
        {9, 18, 10, 64},      // half: 54 - round(10 * (1 - 2))
        {1, 18, 10, 75},      // very few: clamped before the seed term
        {1, 18, 6, 78},
        {1000, 18, 10, 35},
        {0, 18, 10, 75},      // none at all: the fewest, no division by zero
        {-3, 18, 13, 78},
    };
    for (const CASE& c : cases) {
        p.seed3 = c.seed3;
        // The last step adds seed3 % 7 - 3, after the clamp to 35..75. So a result may leave that
        // range: 75 with seed3 6 becomes 78.
        EXPECT_EQ(p.calc_ground_fly_rating(c.rate, c.reference), c.expected) << c.rate << " seed3 " << c.seed3;
    }
}

// The table follows one class through its steps, and their order matters: the left-hander's cut
// and the seed terms come before the rule that lifts low classes for pitchers, so equal seeds give
// 8 at position 1 and 7 at position 2.
TEST(PitcherRatings, VelocityClass)
{
    struct CASE {
        double strikeouts;
        int throws;
        int position;
        int seed1;
        int seed2;
        int seed3;
        int expected;
        const char* why;
    } cases[] = {
        {140, 1, 1, 0, 50, 10, 20, "16 or more: seed3 % 1000 = 10 gives 20; nothing after moves it"},
        {200, 1, 1, 0, 50, 69, 18, "seed3 % 1000 = 69 gives 19, then seed3 % 3 - 1 = -1"},
        {200, 1, 1, 0, 50, 199, 18, "199 gives 18; 199 % 3 - 1 = 0"},
        {200, 1, 1, 0, 50, 399, 16, "399 gives 17; -1"},
        {200, 1, 1, 0, 50, 999, 15, "999 gives 16; -1"},
        {90, 2, 1, 1, 51, 1000, 8,
         "10; left: -(1 + 1); 51 % 51 < 38: -1; +0 = 7; below 8 as a pitcher: 9 - 1"},
        {90, 2, 2, 1, 51, 1000, 7, "the same as a fielder stays 7"},
        {90, 2, 1, 8, 50, 2, 11, "left but seed1 % 8 = 0: 10 + 2 % 3 - 1"},
        {90, 1, 1, 3, 1, 0, 8, "10 - 1 - 1 = 8; above 7: -1; 7 as a pitcher: 9 - 1"},
        {90, 1, 3, 3, 1, 0, 7, "the same as a fielder"},
        {0, 2, 1, 1, 1, 66, 2, "-4 clamps to 2; 66 % 67 is not below 63"},
        {5000, 1, 1, 0, 50, 14, 20, "an absurd count is still a class"},
        {-1e12, 1, 1, 0, 50, 66, 2, ""},
    };
    for (const CASE& c : cases) {
        // The class depends on hand, position and three seeds, so each row builds its own player
        // and sets all of them. The result is then the same on every run.
        PLAYER p;
        p.throws = static_cast<uint8_t>(c.throws);
        p.position = static_cast<uint8_t>(c.position);
        p.seed1 = c.seed1;
        p.seed2 = c.seed2;
        p.seed3 = c.seed3;
        EXPECT_EQ(p.calc_velocity_rating(c.strikeouts), c.expected) << c.why;
    }
}

// ---- Parks -----------------------------------------------------------------------------

TEST(ParkAdjustments, NeutralParkChangesNoBattingRates)
{
    BATTER b;
    BATTING_RATINGS g = batting_group(120, 60, 110, 90, 6, 110, 130);
    BATTING_RATES rates;
    batting_ratings_to_rates(b.player, rates, g, 550, false);
    const PARK park = neutral_park();
    // Both sides are tried because they read different factors of the park; a neutral park must
    // not show which one was read.
    for (bool left : {false, true}) {
        BATTING_RATES r = rates;
        apply_park_to_batting_rates(r, park, left);
        for (auto field : {&BATTING_RATES::avg, &BATTING_RATES::obp, &BATTING_RATES::slg, &BATTING_RATES::hits,
                           &BATTING_RATES::doubles, &BATTING_RATES::triples, &BATTING_RATES::home_runs})
            EXPECT_DOUBLE_EQ(r.*field, rates.*field);
    }
    BATTING_RATES r = rates;
    // The season factor of 1 is also 1: (1 + (8 - 1) / 7) * 0.5.
    remove_park_from_batting_rates(park, b.player, r);
    EXPECT_DOUBLE_EQ(r.avg, rates.avg);
    EXPECT_DOUBLE_EQ(r.slg, rates.slg);
    EXPECT_DOUBLE_EQ(r.obp, rates.obp);

    PITCHER p;
    PITCHING_RATES pr;
    pitching_ratings_to_rates(worked_group(), pr, p.player, 550, false, false, 0.298);
    PITCHING_RATES applied = pr;
    apply_park_to_pitching_rates(park, applied, true, 0.298);
    // Hits are left unchecked here because this step recomputes them from the league rate even in
    // a neutral park: 20 + 430 * .298 = 148.1, where the pitcher's own rate gave about 154.4.
    EXPECT_DOUBLE_EQ(applied.home_runs, pr.home_runs);
    PITCHING_RATES removed = pr;
    remove_park_from_pitching_rates(park, p.player, removed);
    EXPECT_DOUBLE_EQ(removed.home_runs, pr.home_runs);
    EXPECT_DOUBLE_EQ(removed.hits, pr.hits);
}

TEST(ParkAdjustments, BatterSideChoosesTheFactor)
{
    BATTER b;
    BATTING_RATINGS g = batting_group(120, 60, 110, 90, 6, 110, 130);
    BATTING_RATES rates;
    batting_ratings_to_rates(b.player, rates, g, 550, false);
    PARK park = neutral_park();
    // The left average and right home-run factors are set on opposite sides, so a mix-up of the
    // sides would change a count that must stay still. Doubles and triples have one factor for
    // both sides.
    park.avg_l = 1.1;
    park.hr_r = 0.8;
    park.d = 1.2;
    park.t = 0.5;

    BATTING_RATES left = rates;
    apply_park_to_batting_rates(left, park, true);
    // The batter meets the factor in full, 1.1 and not half of it, and the ratios are then rebuilt
    // from the new counts.
    EXPECT_DOUBLE_EQ(left.hits, rates.hits * 1.1);
    EXPECT_DOUBLE_EQ(left.home_runs, rates.home_runs);
    EXPECT_DOUBLE_EQ(left.avg, left.hits / 550);
    EXPECT_DOUBLE_EQ(left.obp, (left.hits + left.walks + left.hit_by_pitch) / left.plate_appearances);

    BATTING_RATES right = rates;
    apply_park_to_batting_rates(right, park, false);
    EXPECT_DOUBLE_EQ(right.hits, rates.hits);
    EXPECT_DOUBLE_EQ(right.home_runs, rates.home_runs * 0.8);
    EXPECT_DOUBLE_EQ(right.doubles, rates.doubles * 1.2);
    EXPECT_DOUBLE_EQ(right.triples, rates.triples * 0.5);
    EXPECT_DOUBLE_EQ(right.slg,
                     (right.hits + right.doubles + 2 * right.triples + 3 * right.home_runs) / right.at_bats);
}

TEST(ParkAdjustments, PitchingRatesMeetHalfTheHomeRunFactor)
{
    PITCHER p;
    PITCHING_RATES rates;
    pitching_ratings_to_rates(worked_group(), rates, p.player, 550, false, false, 0.298);
    PARK park = neutral_park();
    park.hr_l = 1.2;
    apply_park_to_pitching_rates(park, rates, true, 0.3);
    // The factor is averaged with 1: 20 * (1.2 + 1) / 2 = 22. The hits are then built anew as 22 +
    // 428 * .3 = 150.4.
    EXPECT_DOUBLE_EQ(rates.home_runs, 22);
    EXPECT_DOUBLE_EQ(rates.hits, 22 + (550 - 100 - 22) * 0.3);
    EXPECT_DOUBLE_EQ(rates.avg, rates.hits / 550);
    // The cast cuts the fraction after .5 is added, which rounds to nearest: 409.6 / 3 + .5 =
    // 137.03 gives 137.
    const double innings = static_cast<int>((605 - 5 - 50 - rates.hits + 10) / 3 + 0.5);
    EXPECT_EQ(rates.innings, innings);
    const double era = (((rates.hits - 22) * 1.255 + 88) * 0.89 + 55 * 0.475) * (5 + rates.hits + 50) / 605 * 9 /
                           innings -
                       0.56;
    // Here the ERA divides by the rounded innings, unlike the conversion from ratings: with 137
    // innings it comes to about 4.97.
    EXPECT_NEAR(rates.era, era, 1e-9);
}

TEST(ParkAdjustments, SeasonLinesToANeutralPark)
{
    PARK park = neutral_park();
    park.avg_l = 1.4;
    park.avg_r = 0.7;
    park.hr_l = 1.5;
    park.hr_r = 1.2;
    park.d = 0.6;
    // If the eight factors of a league average 1, the other seven average (8 - f) / 7. Half the
    // games at home with f = 1.4 give (1.4 + .9429) / 2 = 1.1714, so 150 hits become about 128.
    auto season = [](double f) { return (f + (8 - f) / 7) * 0.5; };
    BATTING_RATES line;
    line.at_bats = 500;
    line.plate_appearances = 560;
    line.hits = 150;
    line.home_runs = 20;
    line.doubles = 30;
    line.triples = 4;
    line.walks = 55;
    line.hit_by_pitch = 5;

    struct CASE {
        int bats;
        double hits_factor;
        double home_run_factor;
    } cases[] = {
        {1, season(0.7), season(1.2)},
        {2, season(1.4), season(1.5)},
        {3, ((2 * 0.7 + 1.4) / 3 + 1) * 0.5, ((2 * 1.2 + 1.5) / 3 + 1) * 0.5},
    };
    // A batter of both sides weighs the right factor twice and the left once, then averages with a
    // plain 1 instead of the other seven parks: (.9333 + 1) / 2 = .9667 for hits.
    for (const CASE& c : cases) {
        PLAYER batter;
        batter.bats = static_cast<uint8_t>(c.bats);
        BATTING_RATES r = line;
        remove_park_from_batting_rates(park, batter, r);
        EXPECT_DOUBLE_EQ(r.hits, 150 / c.hits_factor) << "bats " << c.bats;
        EXPECT_DOUBLE_EQ(r.home_runs, 20 / c.home_run_factor);
        EXPECT_DOUBLE_EQ(r.doubles, 30 / season(0.6));
        EXPECT_DOUBLE_EQ(r.triples, 4);
        EXPECT_DOUBLE_EQ(r.avg, r.hits / 500);
        // Walks and hit batsmen, 55 + 5 = 60, have no park factor and pass through unchanged.
        EXPECT_DOUBLE_EQ(r.obp, (r.hits + 60) / 560);
    }

    // A line of no at-bats keeps its rates.
    PLAYER batter;
    BATTING_RATES empty;
    empty.avg = 0.5;
    remove_park_from_batting_rates(park, batter, empty);
    // Without at-bats there is nothing to divide by, so the stored average must survive instead of
    // turning into NaN.
    EXPECT_EQ(empty.avg, 0.5);

    // Pitchers: a left-hander meets right-handed batters four times in five.
    PITCHING_RATES pr;
    pr.at_bats = 550;
    pr.plate_appearances = 605;
    pr.hits = 150;
    pr.home_runs = 20;
    pr.walks = 50;
    pr.hit_batsmen = 5;
    PLAYER lefty;
    lefty.throws = 2;
    PITCHING_RATES l = pr;
    remove_park_from_pitching_rates(park, lefty, l);
    // (1.5 + 4.8) / 5 = 1.26, halved toward 1 is 1.13, so 20 home runs become about 17.7. A
    // right-hander weighs the two sides equally.
    EXPECT_DOUBLE_EQ(l.home_runs, 20 / (((1.5 + 4 * 1.2) / 5 + 1) * 0.5));
    EXPECT_DOUBLE_EQ(l.hits, 150 / (((4 * 0.7 + 1.4) / 5 + 1) * 0.5));
    EXPECT_DOUBLE_EQ(l.avg, l.hits / 550);
    PLAYER righty;
    righty.throws = 1;
    PITCHING_RATES r = pr;
    remove_park_from_pitching_rates(park, righty, r);
    EXPECT_DOUBLE_EQ(r.home_runs, 20 / (((1.5 + 1.2) / 2 + 1) * 0.5));
    EXPECT_DOUBLE_EQ(r.hits, 150 / (((0.7 + 1.4) / 2 + 1) * 0.5));
    EXPECT_GT(r.era, 0);

    // Nothing faced: no innings and no average.
    PITCHING_RATES none;
    remove_park_from_pitching_rates(park, righty, none);
    // Comparison with 0 also catches a NaN from 0 / 0, which equals nothing.
    EXPECT_EQ(none.era, 0);
    EXPECT_EQ(none.avg, 0);
}

TEST(ParkAdjustments, StoredLinesRoundWithinTheirFields)
{
    PARK park = neutral_park();
    // Stored lines use (f + 1) / 2, not the season factor with the other seven parks. The values
    // are picked so that the halves are easy to divide by.
    park.avg_r = 1.2;  // half strength 1.1
    park.hr_r = 1.4;   // 1.2
    park.d = 0.5;      // 0.75
    park.t = 3.0;      // 2.0

    PLAYER batter;
    batter.bats = 1;
    BASIC_BATTING_STATS line;
    line.h = 150;
    line.hr = 30;
    line.d = 30;
    line.t = 5;
    remove_park_from_batting_line(batter, line, park);
    EXPECT_EQ(line.h, 136);   // 136.4
    EXPECT_EQ(line.hr, 25);
    EXPECT_EQ(line.d, 40);
    EXPECT_EQ(line.t, 3);     // 2.5 rounds away from zero

    // A count its byte cannot hold is cut, not wrapped.
    line.d = 250;
    // The step works in place, so the other counts are divided a second time here; the doubles
    // alone are asserted: 250 / .75 = 333, cut to 255.
    remove_park_from_batting_line(batter, line, park);
    EXPECT_EQ(line.d, 255);

    PLAYER switcher;
    switcher.bats = 3;
    BASIC_BATTING_STATS s;
    s.h = 200;
    park.avg_l = 0.9;  // ((2.4 + 0.9) / 3 + 1) * 0.5 = 1.05
    remove_park_from_batting_line(switcher, s, park);
    // Both sides now weigh as they do for season rates, and 200 / 1.05 = 190.48 rounds down.
    EXPECT_EQ(s.h, 190);

    // A left-hander's strikeouts go up with the hit factor, a right-hander's
    // down.
    park.avg_l = 1.0;
    // The left average factor is back at 1 before this line, because the pitcher's weights below
    // use both sides.
    BASIC_PITCHING_STATS pl;
    pl.ha = 108;
    pl.k = 100;
    pl.hra = 20;
    PLAYER lefty;
    lefty.throws = 2;
    remove_park_from_pitching_line(lefty, park, pl);  // hits ((4.8 + 1) / 5 + 1) / 2 = 1.08
    EXPECT_EQ(pl.ha, 100);
    // The strikeouts are multiplied by the same 1.08 that divides the hits: 100 * 1.08 = 108. For
    // the right-hander below, both are divided by 1.05, so 105 becomes 100 twice.
    EXPECT_EQ(pl.k, 108);
    EXPECT_EQ(pl.hra, 17);  // hr_l 1.0, hr_r 1.4: ((1 + 5.6) / 5 + 1) / 2 = 1.16; 17.2
    BASIC_PITCHING_STATS pr;
    pr.ha = 105;
    pr.k = 105;
    pr.hra = 24;
    PLAYER righty;
    righty.throws = 1;
    remove_park_from_pitching_line(righty, park, pr);  // ((1.2 + 1) / 2 + 1) / 2 = 1.05
    EXPECT_EQ(pr.ha, 100);
    EXPECT_EQ(pr.k, 100);
    EXPECT_EQ(pr.hra, 22);  // ((1 + 1.4) / 2 + 1) / 2 = 1.1; 21.8
}

// ---- The per-pitch path ----------------------------------------------------------------

TEST(RatesHotPath, ConvertingAndApplyingTheParkAllocatesNothing)
{
    BATTER b;
    PITCHER p;
    const PARK park = neutral_park();
    // The babip of 0 sends the first round through the path that derives one and stores it in the
    // group; the later rounds read the stored value, so both paths are measured.
    BATTING_RATINGS bg = batting_group(120, 60, 110, 90, 6, 0, 130);
    PITCHING_RATINGS pg = worked_group();
    BATTING_RATES br;
    PITCHING_RATES pr;
    allocations = 0;
    // Raised only after the players, park and records exist, so that building them does not count.
    counting_allocations = true;
    for (int i = 0; i < 100; ++i) {
        batting_ratings_to_rates(b.player, br, bg, 550, false);
        pitching_ratings_to_rates(pg, pr, p.player, 550, false, false, 0.298);
        apply_park_to_batting_rates(br, park, i % 2 == 0);
        apply_park_to_pitching_rates(park, pr, i % 2 == 0, 0.298);
    }
    // Lowered before the assertion, since the test framework may allocate while it evaluates or
    // reports one.
    counting_allocations = false;
    EXPECT_EQ(allocations, 0);

    // The counter works: an allocation is seen (through a volatile pointer,
    // which the compiler may not leave out).
    counting_allocations = true;
    // Without this check a counter that never moved would pass the test above. The count is still
    // 0 from before, so exactly 1 is expected afterwards.
    int* volatile probe = new int(1);
    counting_allocations = false;
    delete probe;
    EXPECT_EQ(allocations, 1);
}

}  // namespace
