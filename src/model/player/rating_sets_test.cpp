/*
 * Checks that a player's rating sets agree with each other and that the listed ratings follow from
 * the internal ones. The first part rebuilds the overall group from the splits and looks for a
 * state that no longer moves; the second follows the arsenal factor and split ratios in both
 * directions; the last uses a fixture with a loaded world, since the raise of listed potential
 * depends on its settings. Expected numbers are either traced by hand or recomputed from the same
 * formula, so changed weights must be changed here too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

#include "model/database/database.h"
#include "model/player/pitch_repertoire.h"
#include "model/player/player.h"
#include "model/player/test_player.h"
#include "model/world/world.h"

namespace {

// Compares the nine groups that the rebuild can write, byte for byte. That works because the group
// structs consist of bytes plus one aligned 16-bit field and so have no padding that could differ.
bool same_ratings(const PLAYER& a, const PLAYER& b)
{
    auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
    return same(a.internal_batting_ratings_overall, b.internal_batting_ratings_overall) &&
           same(a.internal_batting_ratings_vsl, b.internal_batting_ratings_vsl) &&
           same(a.internal_batting_ratings_vsr, b.internal_batting_ratings_vsr) &&
           same(a.internal_batting_ratings_talent, b.internal_batting_ratings_talent) &&
           same(a.internal_pitching_ratings_overall, b.internal_pitching_ratings_overall) &&
           same(a.internal_pitching_ratings_vsl, b.internal_pitching_ratings_vsl) &&
           same(a.internal_pitching_ratings_vsr, b.internal_pitching_ratings_vsr) &&
           same(a.internal_pitching_ratings_talent, b.internal_pitching_ratings_talent) &&
           same(a.true_potential_pitching, b.true_potential_pitching);
}

// The rating sets of one player, copied so that two states can be compared.
struct RATINGS_COPY {
    PLAYER p;
    // Copies the same nine groups that same_ratings compares; a group added to one must be added
    // to the other, or the comparison would look at a default value.
    explicit RATINGS_COPY(const PLAYER& from)
    {
        p.internal_batting_ratings_overall = from.internal_batting_ratings_overall;
        p.internal_batting_ratings_vsl = from.internal_batting_ratings_vsl;
        p.internal_batting_ratings_vsr = from.internal_batting_ratings_vsr;
        p.internal_batting_ratings_talent = from.internal_batting_ratings_talent;
        p.internal_pitching_ratings_overall = from.internal_pitching_ratings_overall;
        p.internal_pitching_ratings_vsl = from.internal_pitching_ratings_vsl;
        p.internal_pitching_ratings_vsr = from.internal_pitching_ratings_vsr;
        p.internal_pitching_ratings_talent = from.internal_pitching_ratings_talent;
        p.true_potential_pitching = from.true_potential_pitching;
    }
};

// ---- The overall group from the split groups ---------------------------------------------

TEST(RatingSets, FactoryPlayerIsSettled)
{
    TEST_PLAYER_PROFILE profile;
    profile.batting_split = 1.1;
    profile.position = 1;
    profile.throws = 2;
    profile.pitches.fastball = 110;
    profile.pitches.slider = 90;
    profile.pitching_split = 0.9;
    PLAYER a;
    make_test_player(a, profile);
    PLAYER b;
    make_test_player(b, profile);
    // Only the second player gets one more rebuild. If the factory left ratings the rebuild still
    // moves, the two differ and tests that start from such a player would see shifting numbers.
    b.calc_overall_ratings_from_splits();
    EXPECT_TRUE(same_ratings(a, b));
}

// The player reader rebuilds the overall group on every load: whatever a
// file holds, the rebuild must come to rest, or the ratings would drift with
// each save and load. The first pass clamps the split groups' ratings; the
// second lets contact follow the clamped ones; nothing moves after that.
TEST(RatingSets, AnyRatingsSettleWithinTwoPasses)
{
    // The fixed seed gives the same players on each run, so a reported case number can be
    // reproduced.
    std::mt19937 rng(20261217);
    auto byte = [&]() { return uint8_t(rng() % 256); };
    // One ratio in five is 0, the others run from 0.5 to 1.499, so the divisions and the
    // lowest-rating path are both exercised.
    auto ratio = [&]() { return rng() % 5 == 0 ? 0.0 : 0.5 + double(rng() % 1000) / 1000; };
    int moved_on_second_pass = 0;
    for (int n = 0; n < 20000; n++) {
        PLAYER p;
        p.throws = uint8_t(rng() % 3);
        // Power goes up to 399, past what a byte holds, because it is the one 16-bit batting
        // rating.
        for (BATTING_RATINGS* g : {&p.internal_batting_ratings_overall, &p.internal_batting_ratings_vsr,
                                   &p.internal_batting_ratings_vsl, &p.internal_batting_ratings_talent})
            *g = {byte(), byte(), byte(), byte(), byte(), byte(), int16_t(rng() % 400)};
        for (PITCHING_RATINGS* g : {&p.internal_pitching_ratings_overall, &p.internal_pitching_ratings_vsr,
                                    &p.internal_pitching_ratings_vsl, &p.internal_pitching_ratings_talent})
            *g = {byte(), byte(), byte(), byte(), byte(), byte()};
        // Roughly two pitches in three are 0, so the players differ in which pitches they throw
        // and a few may throw none.
        for (PITCH_RATINGS* block : {&p.internal_pitching_ratings_pitches,
                                     &p.internal_pitching_ratings_pitches_talent, &p.true_potential_pitches})
            for (int32_t kind = 1; kind <= PITCH_KINDS; kind++)
                pitch_rating_of(*block, kind) = rng() % 3 == 0 ? byte() : 0;
        p.internal_pitching_ratings_misc.velocity = uint8_t(rng() % 25);
        p.internal_running_ratings.speed = byte();
        p.triples_share = rng() % 2 ? 0.0 : 0.2;
        p.split_stuff = ratio();

        // Three passes with a copy after the first and second: the first may differ from the
        // second, but the second and third must be equal.
        p.calc_overall_ratings_from_splits();
        const RATINGS_COPY once(p);
        p.calc_overall_ratings_from_splits();
        const RATINGS_COPY twice(p);
        p.calc_overall_ratings_from_splits();
        if (!same_ratings(once.p, twice.p))
            moved_on_second_pass++;
        // ASSERT rather than EXPECT, so the first player that drifts ends the run instead of
        // flooding it with failures.
        ASSERT_TRUE(same_ratings(twice.p, p)) << "case " << n;
    }
    EXPECT_GT(moved_on_second_pass, 0);  // the fixture does reach the second pass
}

// The same split ratings go through for each throwing hand, so a difference in the pitching
// results comes from the weights alone.
TEST(RatingSets, OverallGroupWeightsTheSplitsByThrowingHand)
{
    struct CASE {
        int32_t throws;
        int32_t movement;
        int32_t control;
    } const cases[] = {
        {1, 91, 96},  // 0.55 x vs-right + 0.45 x vs-left
        {2, 95, 98},  // 0.75 / 0.25
        {0, 95, 98},  // anything but a right-hander as a left-hander
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.throws);
        PLAYER p;
        p.throws = uint8_t(c.throws);
        p.internal_pitching_ratings_vsr.movement = 100;
        p.internal_pitching_ratings_vsl.movement = 80;
        // Chosen so that rounding shows: 0.55 x 100 + 0.45 x 91 = 95.95 gives 96, and 0.75 x 100 +
        // 0.25 x 91 = 97.75 gives 98.
        p.internal_pitching_ratings_vsr.control = 100;
        p.internal_pitching_ratings_vsl.control = 91;
        p.internal_batting_ratings_vsr = {100, 100, 100, 100, 9, 100, 100};
        // Gap, eye and strikeouts differ from vs-right by -20, -40 and +20. A quarter of each
        // reaches the overall group, giving 95, 90 and 105.
        p.internal_batting_ratings_vsl = {100, 80, 60, 120, 3, 100, 150};
        // Neither split group holds 44, so finding it afterwards proves that hp was not mixed.
        p.internal_batting_ratings_overall.hp = 44;
        p.calc_overall_ratings_from_splits();
        EXPECT_EQ(p.internal_pitching_ratings_overall.movement, c.movement);
        EXPECT_EQ(p.internal_pitching_ratings_overall.control, c.control);
        // Batters weigh 0.75 / 0.25 whichever arm they throw with.
        const BATTING_RATINGS& o = p.internal_batting_ratings_overall;
        EXPECT_EQ(o.gap, 95);
        EXPECT_EQ(o.eye, 90);
        EXPECT_EQ(o.strikeouts, 105);
        EXPECT_EQ(o.power, 113);  // 112.5 rounds up
        EXPECT_EQ(o.hp, 44);      // left as it was
    }
}

// Contact is not free to take any value beside the other batting ratings; the rebuild recomputes
// it through the rates.
TEST(RatingSets, ContactFollowsBabipStrikeoutsAndPower)
{
    PLAYER p;
    // Contact 200 contradicts the babip, strikeouts and power of 100 next to it. The rebuild has
    // to bring it down to 101 while the other fields come back unchanged.
    const BATTING_RATINGS group = {200, 50, 50, 100, 5, 100, 100};
    p.internal_batting_ratings_vsl = p.internal_batting_ratings_vsr = p.internal_batting_ratings_talent = group;
    p.internal_batting_ratings_overall = group;
    p.calc_overall_ratings_from_splits();
    // The overall group is in the list because it gets its 101 by mixing two corrected splits:
    // 0.75 x 101 + 0.25 x 101.
    for (const BATTING_RATINGS* g : {&p.internal_batting_ratings_vsl, &p.internal_batting_ratings_vsr,
                                     &p.internal_batting_ratings_talent, &p.internal_batting_ratings_overall}) {
        EXPECT_EQ(g->contact, 101);
        EXPECT_EQ(g->babip, 100);
        EXPECT_EQ(g->strikeouts, 100);
        EXPECT_EQ(g->power, 100);
        EXPECT_EQ(g->gap, 50);
        EXPECT_EQ(g->eye, 50);
        EXPECT_EQ(g->hp, 5);
    }
}

// ---- The arsenal factor and the split ratios ---------------------------------------------

// A knucklecurve alone weighs 1.2; a left-hander's factor is its inverse,
// in every step that uses it.
TEST(RatingSets, ArsenalFactorTurnsOverForLeftHandersInEveryUse)
{
    PLAYER none;
    none.throws = 2;
    // With no pitches the factor is 1, and its inverse for a left-hander is 1 as well.
    EXPECT_DOUBLE_EQ(none.calc_pitch_arsenal_factor(), 1.0);

    // Movement takes the whole factor and control a third of its distance from 1. From 120, a
    // right-hander gets 120 x 1.2 = 144 and 120 x 1.067 = 128; a left-hander gets 120 / 1.2 = 100
    // and 120 x 0.944 = 113.
    struct CASE {
        int32_t throws;
        double a;
        int32_t vsr_movement, vsr_control;  // from vs-left 120 through ratios of 1
        double stuff_divisor;               // A x 0.55 + 0.45, or A x 0.75 + 0.25
    } const cases[] = {
        {1, 1.2, 144, 128, 1.2 * 0.55 + 0.45},
        {2, 1 / 1.2, 100, 113, 1 / 1.2 * 0.75 + 0.25},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.throws);
        PLAYER p;
        p.throws = uint8_t(c.throws);
        // The knucklecurve is his only pitch, so nothing else dilutes its weight in the factor.
        p.internal_pitching_ratings_pitches.knucklecurve = 100;
        p.internal_pitching_ratings_misc.velocity = 10;
        EXPECT_DOUBLE_EQ(p.calc_pitch_arsenal_factor(), c.a);

        p.internal_pitching_ratings_vsl = {120, 120, 120, 0, 0, 0};
        // Ends with a rebuild of the overall group, which is why the stuff ratings below can be
        // checked without another call.
        p.apply_platoon_splits();
        EXPECT_EQ(p.internal_pitching_ratings_vsr.movement, c.vsr_movement);
        EXPECT_EQ(p.internal_pitching_ratings_vsr.control, c.vsr_control);

        const int32_t stuff = p.calc_pitch_block_stuff(p.internal_pitching_ratings_pitches, false);
        // The divisor is 1.11 for the right-hander and 0.875 for the left-hander, whose vs-left
        // stuff therefore lies above his overall one.
        const int32_t vsl_stuff = int32_t(std::lround(stuff / c.stuff_divisor));
        EXPECT_EQ(p.internal_pitching_ratings_overall.stuff, stuff);
        EXPECT_EQ(p.internal_pitching_ratings_vsl.stuff, vsl_stuff);
        // Starts from the rounded vs-left stuff, as the code does; using the unrounded quotient
        // could be one off.
        EXPECT_EQ(p.internal_pitching_ratings_vsr.stuff, std::lround(vsl_stuff * c.a));

        // Deriving the ratios takes the factor back out.
        p.split_movement = p.split_control = 0;
        // The ratios were set to 0 just before, so the values checked next must come from this
        // call.
        p.derive_platoon_splits(false);
        // Both hands come back to a ratio of 1 here, as 144 / 120 / 1.2 and 100 / 120 x 1.2 are
        // exact. Control keeps the rounding of its vs-right rating: the left-hander's 113 gives
        // about 0.997.
        EXPECT_NEAR(p.split_movement, c.vsr_movement / 120.0 / c.a, 1e-12);
        EXPECT_NEAR(p.split_control, c.vsr_control / 120.0 / ((c.a + 2) / 3), 1e-12);

        // From the overall group back to vs-left.
        p.split_stuff = p.split_movement = p.split_control = 1.0;
        p.internal_pitching_ratings_overall.movement = 105;
        p.internal_pitching_ratings_overall.control = 115;
        // Movement 105 goes back to 105 / 1.11 = 95 for the right-hander and 105 / 0.875 = 120 for
        // the left-hander; control 115 goes back to 111 and 120.
        p.derive_split_ratings_from_overall();
        const double lw = c.throws == 2 ? 0.75 : 0.55;
        EXPECT_EQ(p.internal_pitching_ratings_vsl.movement, std::lround(105 / (c.a * lw + 1 - lw)));
        EXPECT_EQ(p.internal_pitching_ratings_vsl.control, std::lround(115 / ((c.a + 2) / 3 * lw + 1 - lw)));

        // The listed split stuff uses it too.
        p.pitching_ratings_pitches = p.internal_pitching_ratings_pitches;
        // The same pitches and velocity as the internal set, so the listed stuff must equal the
        // internal one and only the split step is under test.
        p.pitching_ratings_misc.velocity = 10;
        p.calc_listed_stuff(false);
        EXPECT_EQ(p.pitching_ratings_vsl.stuff, vsl_stuff);
        EXPECT_EQ(p.pitching_ratings_vsr.stuff, std::lround(vsl_stuff * c.a));
    }
}

// A ratio of 0 means there is nothing to apply, so movement, control and the batting ratings keep
// the vs-right value they had. Stuff differs because it is always rebuilt from the pitches.
TEST(RatingSets, ZeroSplitKeepsItsRatingExceptStuffWhichFollowsThePitches)
{
    PLAYER p;
    p.throws = 1;
    p.internal_pitching_ratings_pitches.fastball = 100;
    p.internal_pitching_ratings_misc.velocity = 10;
    p.internal_pitching_ratings_vsl = {120, 120, 120, 0, 0, 0};
    // 77, like the 66 of the batting group below, cannot result from 120 or 100 times a ratio of
    // 0, so it shows the field was left alone.
    p.internal_pitching_ratings_vsr = {77, 77, 77, 0, 0, 0};
    p.split_stuff = p.split_movement = p.split_control = 0;
    p.internal_batting_ratings_vsl = {100, 100, 100, 100, 0, 100, 100};
    p.internal_batting_ratings_vsr = {100, 66, 66, 100, 0, 100, 66};
    p.split_gap = p.split_eye = p.split_power = 0;

    p.apply_platoon_splits();
    EXPECT_EQ(p.internal_pitching_ratings_vsr.movement, 77);
    EXPECT_EQ(p.internal_pitching_ratings_vsr.control, 77);
    EXPECT_EQ(p.internal_batting_ratings_vsr.gap, 66);
    EXPECT_EQ(p.internal_batting_ratings_vsr.eye, 66);
    EXPECT_EQ(p.internal_batting_ratings_vsr.power, 66);
    // Apply leaves vs-right stuff alone, but the overall rebuild that ends
    // it takes stuff from the pitches, where a ratio of 0 gives 1.
    const int32_t stuff = p.calc_pitch_block_stuff(p.internal_pitching_ratings_pitches, false);
    EXPECT_EQ(p.internal_pitching_ratings_overall.stuff, stuff);
    // With a ratio of 0 the divisor shrinks to 1 - 0.55 = 0.45, which more than doubles the stuff;
    // the limit of 255 is needed for high values.
    EXPECT_EQ(p.internal_pitching_ratings_vsl.stuff, std::min(255L, std::lround(stuff / 0.45)));
    EXPECT_EQ(p.internal_pitching_ratings_vsr.stuff, 1);

    // Put back to 77 to show that calc_stuff_from_pitches alone brings it to 1, without
    // apply_platoon_splits around it.
    p.internal_pitching_ratings_vsr.stuff = 77;
    p.calc_stuff_from_pitches();
    EXPECT_EQ(p.internal_pitching_ratings_vsr.stuff, 1);
}

// Three pitch blocks feed three stuff ratings, and a mix-up between them must not go unnoticed.
TEST(RatingSets, StuffFromPitchesCoversTalentAndTruePotential)
{
    PLAYER p;
    p.internal_pitching_ratings_misc.velocity = 12;
    // The same pitches in each block, rated higher from current to talent to true potential, so
    // the three stuff values come out in strict order.
    p.internal_pitching_ratings_pitches = {100, 80, 0, 0, 0, 70};
    p.internal_pitching_ratings_pitches_talent = {140, 120, 0, 0, 0, 110};
    p.true_potential_pitches = {160, 140, 0, 0, 0, 130};
    p.split_stuff = 1;
    p.calc_stuff_from_pitches();
    EXPECT_EQ(p.internal_pitching_ratings_overall.stuff, p.calc_pitch_block_stuff(p.internal_pitching_ratings_pitches, false));
    EXPECT_EQ(p.internal_pitching_ratings_talent.stuff,
              p.calc_pitch_block_stuff(p.internal_pitching_ratings_pitches_talent, false));
    EXPECT_EQ(p.true_potential_pitching.stuff, p.calc_pitch_block_stuff(p.true_potential_pitches, false));
    // Equality with the block's own stuff would not tell the blocks apart if they were worth the
    // same; the strict order rules that out.
    EXPECT_LT(p.internal_pitching_ratings_overall.stuff, p.internal_pitching_ratings_talent.stuff);
    EXPECT_LT(p.internal_pitching_ratings_talent.stuff, p.true_potential_pitching.stuff);

    // A damaged ratio that is not a number gives the lowest ratings, not
    // whatever the conversion of a NaN to a byte would.
    p.split_stuff = std::nan("");
    // The NaN reaches the vs-left quotient and from there rating_of, which returns 1. The vs-right
    // product is again NaN and also ends at 1.
    p.calc_stuff_from_pitches();
    EXPECT_EQ(p.internal_pitching_ratings_vsl.stuff, 1);
    EXPECT_EQ(p.internal_pitching_ratings_vsr.stuff, 1);
}

TEST(RatingSets, SplitsRebuiltFromTheOverallGroup)
{
    PLAYER p;
    p.throws = 1;
    p.internal_batting_ratings_overall = {110, 90, 80, 100, 4, 100, 120};
    p.split_contact = p.split_gap = p.split_eye = p.split_strikeouts = p.split_babip = p.split_power = 1.2;
    // Fills vs-left first and then vs-right from it, finishing with the overall rebuild, so the
    // input group itself may move by a rounding step.
    p.derive_split_ratings_from_overall();
    // vs-left = overall / (1.2 x 0.75 + 0.25), vs-right = 1.2 x vs-left.
    EXPECT_EQ(p.internal_batting_ratings_vsl.gap, 78);
    // 1.2 x 78 = 93.6, so the rounded vs-left value is the base; 1.2 x 78.26 would be 93.9 and
    // round to the same 94.
    EXPECT_EQ(p.internal_batting_ratings_vsr.gap, 94);
    // 120 / 1.15 = 104.3, and 1.2 x 104 = 124.8 then gives the 125 of vs-right.
    EXPECT_EQ(p.internal_batting_ratings_vsl.power, 104);
    EXPECT_EQ(p.internal_batting_ratings_vsr.power, 125);
    // The round trip closes: 0.75 x 94 + 0.25 x 78 = 90.
    EXPECT_EQ(p.internal_batting_ratings_overall.gap, 90);
}

// ---- Listed ratings -------------------------------------------------------------------------

class ListedRatings : public ::testing::Test {
protected:
    // Gives the player a talent below his current ratings in the batting fields and in the pitches
    // he throws, so a raise shows in each of them. current_database must point at the fixture's
    // world because the option is read from there.
    void SetUp() override
    {
        saved = current_database;
        database.world = new WORLD(&database);
        current_database = &database;

        p.throws = 1;
        // The overall hp and babip also lie above the talent's, 10 to 3 and 100 to 50, which makes
        // it visible that these two are not raised.
        p.internal_batting_ratings_overall = {120, 110, 100, 90, 10, 100, 130};
        p.internal_batting_ratings_talent = {90, 80, 70, 60, 3, 50, 100};
        // Stuff stays 0 on purpose: the listing step computes it from the pitches.
        p.internal_pitching_ratings_overall = {0, 120, 110, 0, 0, 0};
        p.internal_pitching_ratings_talent = {0, 90, 80, 0, 0, 0};
        p.internal_pitching_ratings_pitches = {120, 100, 0, 0, 0, 90};
        p.internal_pitching_ratings_pitches_talent = {100, 60, 0, 0, 0, 50};
        p.internal_pitching_ratings_misc = {11, 80, 54, 40, 0, 0};
        p.internal_pitching_ratings_vsl = p.internal_pitching_ratings_vsr = p.internal_pitching_ratings_overall;
    }
    // Runs before the fixture's members are destroyed, so the pointer does not outlive the
    // database it refers to.
    void TearDown() override { current_database = saved; }

    DATABASE* saved = nullptr;
    DATABASE database{"Listed.lg"};
    PLAYER p;
};

// Lists the same player three times under different settings. Each call copies the internal groups
// afresh, so an earlier raise does not carry over to the next one.
TEST_F(ListedRatings, PotentialBelowActualShownOnlyWithTheOption)
{
    // Option on: the listed talent shows what it is.
    database.world->settings.show_potential_below_actual = 1;
    p.copy_ratings_to_listed();
    EXPECT_EQ(p.batting_ratings_talent.contact, 90);
    EXPECT_EQ(p.batting_ratings_talent.power, 100);
    // Only the order is checked for control and the slider, since the pitch values have already
    // been blended with velocity.
    EXPECT_LT(p.pitching_ratings_talent.control, p.pitching_ratings_overall.control);
    EXPECT_LT(p.pitching_ratings_pitches_talent.slider, p.pitching_ratings_pitches.slider);

    // Option off: raised to the listed current value, but for hp and babip.
    database.world->settings.show_potential_below_actual = 0;
    // The batting expectations below are the internal overall values, because listing does not
    // alter batting ratings other than by the raise.
    p.copy_ratings_to_listed();
    const BATTING_RATINGS& t = p.batting_ratings_talent;
    EXPECT_EQ(t.contact, 120);
    EXPECT_EQ(t.gap, 110);
    EXPECT_EQ(t.eye, 100);
    EXPECT_EQ(t.strikeouts, 90);
    EXPECT_EQ(t.power, 130);
    EXPECT_EQ(t.hp, 3);
    EXPECT_EQ(t.babip, 50);
    // Pitching is compared with the listed overall group rather than with fixed numbers: stuff and
    // movement have been recomputed, and the raise works on those results.
    const PITCHING_RATINGS& pt = p.pitching_ratings_talent;
    const PITCHING_RATINGS& po = p.pitching_ratings_overall;
    EXPECT_EQ(pt.stuff, po.stuff);
    EXPECT_EQ(pt.control, po.control);
    EXPECT_EQ(pt.movement, po.movement);
    for (int32_t kind = 1; kind <= PITCH_KINDS; kind++)
        EXPECT_EQ(pitch_rating_of(p.pitching_ratings_pitches_talent, kind),
                  pitch_rating_of(p.pitching_ratings_pitches, kind))
            << kind;

    // No game loaded: nothing to raise against.
    current_database = nullptr;
    p.copy_ratings_to_listed();
    // Back to 90 from the 120 of the previous call. Without a world the option counts as on.
    EXPECT_EQ(p.batting_ratings_talent.contact, 90);
}

// The listed movement is 200 minus a cost of ((54 - g) x 0.6 + 18 + (200 - m) / 6) x 2.5, with g
// the tendency and m the movement.
TEST_F(ListedRatings, MovementStatesHomeRunsWithTheGroundFlyTendency)
{
    // At 54 the tendency term vanishes and only movement counts.
    p.pitching_ratings_misc.ground_fly = 54;
    p.pitching_ratings_overall.movement = 200;  // 9 home runs at a neutral tendency
    // The four groups get different values, among them both ends of the byte range, so each result
    // can be traced to its own group.
    p.pitching_ratings_vsl.movement = 255;
    p.pitching_ratings_vsr.movement = 0;
    p.pitching_ratings_talent.movement = 20;
    p.fold_listed_movement();
    EXPECT_EQ(p.pitching_ratings_overall.movement, 155);
    EXPECT_EQ(p.pitching_ratings_vsl.movement, 178);  // c = 22.08
    EXPECT_EQ(p.pitching_ratings_vsr.movement, 72);   // c = 128.33
    EXPECT_EQ(p.pitching_ratings_talent.movement, 80);
    // A fly-ball pitcher gives up more.
    p.pitching_ratings_misc.ground_fly = 44;
    // Folding works in place, so movement has to go back to 200. Starting from the folded 155 the
    // second call would give 121.
    p.pitching_ratings_overall.movement = 200;
    p.fold_listed_movement();
    // Ten points below neutral add 6 to the 18, so the cost is 24 x 2.5 = 60 instead of 45.
    EXPECT_EQ(p.pitching_ratings_overall.movement, 140);
}

// The pitch block's stuff reads the internal velocity, so the step swaps the listed one in and
// must put the old value back on each path, including the one that keeps the old stuff.
TEST_F(ListedRatings, ListedStuffUsesTheListedVelocityAndLeavesTheInternalOne)
{
    p.pitching_ratings_pitches = p.internal_pitching_ratings_pitches;
    p.pitching_ratings_pitches_talent = p.internal_pitching_ratings_pitches_talent;
    // Differs from the internal 11, so using the wrong velocity would show in the stuff.
    p.pitching_ratings_misc.velocity = 16;
    p.split_stuff = 1;
    // The highest role that still counts as a starter; 12 below is the first reliever.
    p.role = 11;

    // A second player whose internal velocity is the listed 16. He gives the expected stuff
    // directly, without the temporary swap.
    PLAYER fast;
    fast.internal_pitching_ratings_misc.velocity = 16;
    const int32_t starter = fast.calc_pitch_block_stuff(p.pitching_ratings_pitches, false);
    const int32_t reliever = fast.calc_pitch_block_stuff(p.pitching_ratings_pitches, true);
    // If both roles gave the same stuff, the checks for roles 11 and 12 below would prove nothing.
    ASSERT_NE(starter, reliever);

    p.calc_listed_stuff(false);
    EXPECT_EQ(p.internal_pitching_ratings_misc.velocity, 11);
    EXPECT_EQ(p.pitching_ratings_overall.stuff, starter);
    EXPECT_EQ(p.pitching_ratings_talent.stuff, fast.calc_pitch_block_stuff(p.pitching_ratings_pitches_talent, false));
    p.role = 12;
    p.calc_listed_stuff(true);  // keep holds only for pitches worth 1
    EXPECT_EQ(p.internal_pitching_ratings_misc.velocity, 11);
    EXPECT_EQ(p.pitching_ratings_overall.stuff, reliever);

    // Keep: a listed stuff above 1 stays when the listed pitches are worth 1.
    p.pitching_ratings_pitches = {};
    p.pitching_ratings_overall.stuff = 50;
    p.pitching_ratings_talent.stuff = 60;
    // All listed pitches are 0 and worth 1, and the old stuff of 50 is above 1, so neither the
    // overall nor the talent value is replaced.
    p.calc_listed_stuff(true);
    EXPECT_EQ(p.pitching_ratings_overall.stuff, 50);
    EXPECT_EQ(p.pitching_ratings_talent.stuff, 60);
    EXPECT_EQ(p.internal_pitching_ratings_misc.velocity, 11);
    p.pitching_ratings_overall.stuff = 1;  // at 1 there is nothing to keep
    p.calc_listed_stuff(true);
    // The talent is recomputed from its own pitches, which are still there, and as a reliever
    // because the role is still 12. The 60 kept before is gone.
    EXPECT_EQ(p.pitching_ratings_talent.stuff, fast.calc_pitch_block_stuff(p.pitching_ratings_pitches_talent, true));
    p.pitching_ratings_overall.stuff = 50;
    // Without keep the same empty pitches do replace the 50.
    p.calc_listed_stuff(false);
    EXPECT_EQ(p.pitching_ratings_overall.stuff, 1);
}

// Velocity 10 counts as 100, so it leaves a pitch of 100 alone and pulls one of 150 down; sums can
// be followed by hand.
TEST_F(ListedRatings, BlendTouchesOnlyPitchesHeThrowsCurrentAndTalent)
{
    p.pitching_ratings_misc.velocity = 10;
    // Overall and talent movement lie far apart, 150 and 50, so a blend that takes the movement of
    // the wrong group misses by 40 on the sinker and 20 on the splitter.
    p.pitching_ratings_overall.movement = 150;
    p.pitching_ratings_talent.movement = 50;
    p.pitching_ratings_pitches = {100, 0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    // The slider has a talent of 80 but no current rating. It tests that the current rating
    // decides whether a pitch is blended at all.
    p.pitching_ratings_pitches_talent = {150, 80, 150, 150, 150, 150, 150, 150, 150, 150, 150, 150};
    p.blend_listed_pitches();
    const PITCH_RATINGS& c = p.pitching_ratings_pitches;
    const PITCH_RATINGS& t = p.pitching_ratings_pitches_talent;
    EXPECT_EQ(c.fastball, 100);  // 0.6 x 100 + 0.4 x 100
    // 0.6 x 100 + 0.4 x 150.
    EXPECT_EQ(t.fastball, 120);
    EXPECT_EQ(c.slider, 0);
    EXPECT_EQ(t.slider, 80);  // he does not throw it: untouched
    // Curveball, screwball and knucklecurve share one formula: 0.2 x 100 + 0.8 x 150 = 140.
    EXPECT_EQ(t.curveball, 140);
    EXPECT_EQ(t.screwball, 140);
    EXPECT_EQ(t.knucklecurve, 140);
    EXPECT_EQ(c.sinker, 120);  // 30 + 30 + 0.4 x 150
    EXPECT_EQ(t.sinker, 95);   // 30 + 45 + 0.4 x 50
    // 40 + 40 + 0.2 x 150, with the overall movement; the talent's 50 would give 90.
    EXPECT_EQ(c.splitter, 110);
    EXPECT_EQ(t.cutter, 110);  // 40 + 60 + 0.2 x 50
    EXPECT_EQ(t.forkball, 110);
    EXPECT_EQ(c.changeup, 100);
    // Changeup, circle change and knuckleball return their own rating, so they stay at 150
    // whatever the velocity.
    EXPECT_EQ(t.changeup, 150);
    EXPECT_EQ(t.circlechange, 150);
    EXPECT_EQ(t.knuckleball, 150);
}

}  // namespace
