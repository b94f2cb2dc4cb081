/*
 * Checks the creation adjustments in two ways. Where the exact result matters, scripted draws
 * force each branch and the expected number is worked out by hand; where a distribution matters, a
 * fixed seed and many repetitions compare ranges or frequencies with wide margins. The players are
 * built with just the fields a case needs, and the script is global state, so a guard object
 * removes it at the end of its scope.
 */
#include "model/creation/creation_adjustments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "model/creation/creation_context.h"
#include "model/league/league.h"
#include "model/player/player.h"
#include "platform/game_random.h"

namespace {

// Installs a script of raw draws for its own lifetime. The destructor takes it out again, even
// when an ASSERT leaves the test early, so later draws do not run on a leftover script.
struct SCRIPTED_DRAWS {
    explicit SCRIPTED_DRAWS(const std::vector<int32_t>& values) { set_random_script(values.data(), int(values.size())); }
    ~SCRIPTED_DRAWS() { set_random_script(nullptr, 0); }
};

constexpr int32_t LOW = 0;       // a draw of 1; a percent test below 50 holds
constexpr int32_t HIGH = 32767;  // a draw of N; a percent test below 50 fails

// Position 6 makes him a fielder, and one rating for all the scaled fields lets a test read a
// factor straight off the result: at 100, a value of 110 means a factor of 1.10.
std::unique_ptr<PLAYER> make_batter(int32_t bats, int32_t rating = 100)
{
    auto p = std::make_unique<PLAYER>();
    p->position = 6;
    p->bats = uint8_t(bats);
    const uint8_t r = uint8_t(rating);
    // The fields run contact, gap, eye, strikeouts, hp, babip, power. hp gets a different value
    // from the rest, so a test can see that it is carried over and not scaled.
    p->internal_batting_ratings_overall = {r, r, r, r, 5, r, int16_t(rating)};
    return p;
}

// A starting pitcher of velocity 12 with three pitches.
std::unique_ptr<PLAYER> make_pitcher()
{
    auto p = std::make_unique<PLAYER>();
    p->position = 1;
    p->throws = 1;
    p->role = 11;
    // At 23 the age terms of development_share vanish, so the shares are the bases plus noise.
    p->age = 23;
    p->fielding_experience[1] = 200;
    p->internal_pitching_ratings_misc.stamina = 80;
    p->internal_pitching_ratings_misc.velocity = 12;
    p->internal_pitching_ratings_misc.ground_fly = 54;
    p->internal_pitching_ratings_pitches.fastball = 120;
    p->internal_pitching_ratings_pitches.slider = 60;
    p->internal_pitching_ratings_pitches.changeup = 60;
    return p;
}

}  // namespace

TEST(PlatoonSplits, WithoutTheRollBothGroupsAreTheOverallOne)
{
    PLAYER p;
    p.bats = 1;
    // The gap of 0 and the eye and power above 250 show that the clamp to 1..250 works even when
    // the factors are 1.0.
    p.internal_batting_ratings_overall = {80, 0, 255, 100, 7, 120, 300};
    SCRIPTED_DRAWS untouched({12345});
    roll_platoon_splits(p, false, false);
    for (const BATTING_RATINGS* g : {&p.internal_batting_ratings_vsr, &p.internal_batting_ratings_vsl}) {
        EXPECT_EQ(g->contact, 80);
        EXPECT_EQ(g->gap, 1);
        EXPECT_EQ(g->eye, 250);
        EXPECT_EQ(g->strikeouts, 100);
        EXPECT_EQ(g->hp, 7);
        EXPECT_EQ(g->babip, 120);
        EXPECT_EQ(g->power, 250);
    }
    // The scripted value is still the next one out, so the call left the generator alone.
    EXPECT_EQ(duva_rand(), 12345);  // no draw was made
}

// With a contact of 100, vs-left contact shows e (the right-handed
// pattern) and vs-right contact shows c (the left-handed one).
TEST(PlatoonSplits, AdvantageRangesByBatsAndHistory)
{
    // The expected range of the better side's contact. For bats 1 the lowest is 101 - 3 = 98 and
    // the highest 114; for bats 2 they are 104 - 2 = 102 and 111. The historical draws replace
    // these and have no deduction, giving 101 to 104 and 104 to 106.
    struct CASE {
        int32_t bats;
        bool historical;
        int32_t low;
        int32_t high;
    };
    const CASE cases[] = {
        {1, false, 98, 114},
        {1, true, 101, 104},
        {2, false, 102, 111},
        {2, true, 104, 106},
    };
    for (const CASE& c : cases) {
        // Seeded afresh for each case, so that adding or reordering cases does not change what the
        // others draw.
        duva_srand(17);
        int32_t low = 1000;
        int32_t high = 0;
        // Both ends must really occur. The rarest, 98, needs one draw in 14, a coin toss and one
        // draw in 3, so it comes up about once in 84 players, some 36 times here.
        for (int i = 0; i < 3000; ++i) {
            auto p = make_batter(c.bats);
            if (c.historical)
                p->historical_id = "smithjo01";
            roll_platoon_splits(*p, true, false);
            const int32_t shown = c.bats == 1 ? p->internal_batting_ratings_vsl.contact
                                              : p->internal_batting_ratings_vsr.contact;
            low = std::min(low, shown);
            high = std::max(high, shown);
        }
        EXPECT_EQ(low, c.low) << "bats " << c.bats << " historical " << c.historical;
        EXPECT_EQ(high, c.high) << "bats " << c.bats << " historical " << c.historical;
    }
}

// Three parts vs-right and one part vs-left keep the overall value within
// rounding, for every rating and both patterns.
TEST(PlatoonSplits, WeightedSplitsKeepTheOverallValue)
{
    duva_srand(5);
    for (int i = 0; i < 2000; ++i) {
        // Ratings from 60 to 179 stay clear of the clamp, which would break the balance: the
        // largest factor, 1.14, takes 179 to 204, and the smallest, 0.67, takes 60 to 40.
        const int32_t rating = 60 + i % 120;
        auto p = make_batter(1 + i % 3, rating);
        roll_platoon_splits(*p, true, false);
        const BATTING_RATINGS& r = p->internal_batting_ratings_vsr;
        const BATTING_RATINGS& l = p->internal_batting_ratings_vsl;
        // Rounding adds at most 0.5 to each value, so the weighted sum can be off by about 2; the
        // tolerance of 4 leaves room for the shortened constant 0.33333.
        for (int32_t sum : {3 * r.contact + l.contact, 3 * r.gap + l.gap, 3 * r.eye + l.eye, 3 * r.power + l.power,
                            3 * r.strikeouts + l.strikeouts, 3 * r.babip + l.babip})
            ASSERT_NEAR(sum, 4 * rating, 4) << "rating " << rating;
        ASSERT_EQ(r.hp, 5);
        ASSERT_EQ(l.hp, 5);
    }
}

TEST(PlatoonSplits, SwitchHittersSplitAboutHalfAndHalf)
{
    duva_srand(2);
    int right_pattern = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        auto p = make_batter(3);
        roll_platoon_splits(*p, true, false);
        // The left-handed pattern leaves vs-left contact at 94 or below.
        right_pattern += p->internal_batting_ratings_vsl.contact >= 98;
    }
    // With 4000 tosses the standard deviation is about 32, and the limits lie 200 from the middle,
    // so only a changed probability would miss them.
    EXPECT_GT(right_pattern, n * 45 / 100);
    EXPECT_LT(right_pattern, n * 55 / 100);
}

TEST(PlatoonSplits, TalentBecomesTheOverallGroupWhenItsBabipIsLow)
{
    // The pair 90 and 91 pins the boundary, where equality still replaces, and the last case shows
    // that a low babip does nothing without the flag. Contact, power and hp are checked because
    // the group is replaced as a whole.
    struct CASE {
        bool talent_flag;
        uint8_t talent_babip;
        bool replaced;
    };
    // Overall babip 100: 0.9 of it is 90.
    const CASE cases[] = {{true, 90, true}, {true, 40, true}, {true, 91, false}, {false, 40, false}};
    for (const CASE& c : cases) {
        auto p = make_batter(1);
        p->internal_batting_ratings_talent = {150, 150, 150, 150, 9, c.talent_babip, 150};
        roll_platoon_splits(*p, false, c.talent_flag);
        const BATTING_RATINGS& t = p->internal_batting_ratings_talent;
        EXPECT_EQ(t.contact, c.replaced ? 100 : 150) << "talent babip " << int(c.talent_babip);
        EXPECT_EQ(t.power, c.replaced ? 100 : 150);
        EXPECT_EQ(t.hp, c.replaced ? 5 : 9);
    }
}

TEST(DevelopmentShare, StaysWithinItsBoundsAtEveryAge)
{
    const double rows[][2] = {{0.6, 0.05}, {0.72, 0.03}, {0.65, 0.04}, {0.5, 0.05}, {0.67, 0.05},
                              {0.9, 0.03}, {0.5, 0.07},  {0.75, 0.04}, {0.56, 0.07}};
    duva_srand(8);
    double low = 1.0;
    double high = 0.0;
    for (int i = 0; i < 10000; ++i) {
        // Ages from 10.0 to 49.9 against nine rows: 400 and 9 share no factor, so 3600 rounds meet
        // every pairing and 10000 meet each at least twice. The extremes are far enough out to
        // reach both limits exactly.
        const double a = 10.0 + (i % 400) * 0.1;
        const double* row = rows[i % 9];
        const double s = development_share(a, row[0], row[1]);
        low = std::min(low, s);
        high = std::max(high, s);
    }
    EXPECT_DOUBLE_EQ(low, 0.15);
    EXPECT_DOUBLE_EQ(high, 0.95);
    // Comparisons with not-a-number are false, so this guards the negated test in
    // development_share; written as s < 0.15 it would let the value through.
    EXPECT_DOUBLE_EQ(development_share(std::numeric_limits<double>::quiet_NaN(), 0.5, 0.05), 0.15);
}

// Noise is (h - 500 step) / 1000 with h a draw from 1 to 1000 step: the
// lowest draw gives the bottom of each range, the highest the top.
TEST(DevelopmentShare, AgeTermsByHand)
{
    struct CASE {
        double a;
        double base;
        double step;
        double lowest;   // at h = 1
        double highest;  // at h = 1000 step
    };
    // The lowest values carry an extra 0.001 because h starts at 1 and not at 0. In the last case
    // the share would be 0.5 + 17 * 0.05 = 1.35, so both draws end at the cap.
    const CASE cases[] = {
        {23.0, 0.5, 0.05, 0.5 - 0.025 + 0.001, 0.5 + 0.025},                // g 22: the age terms vanish
        {21.0, 0.5, 0.05, 0.5 - 0.1 - 0.025 + 0.001, 0.5 - 0.1 + 0.025},    // g 20: one term
        {18.0, 0.9, 0.03, 0.9 - 0.15 - 0.09 - 0.015 + 0.001, 0.9 - 0.24 + 0.015},  // g 17: both
        {30.0, 0.5, 0.05, 0.5 + 0.35 - 0.025 + 0.001, 0.5 + 0.35 + 0.025},  // g 29: above base
        {40.0, 0.5, 0.05, 0.95, 0.95},                                        // g 39: capped
    };
    for (const CASE& c : cases) {
        {
            // The inner block ends the first script before the second is installed, so each call
            // sees exactly the draw meant for it.
            SCRIPTED_DRAWS draws({LOW});
            EXPECT_NEAR(development_share(c.a, c.base, c.step), c.lowest, 1e-9) << "a " << c.a;
        }
        SCRIPTED_DRAWS draws({HIGH});
        EXPECT_NEAR(development_share(c.a, c.base, c.step), c.highest, 1e-9) << "a " << c.a;
    }
}

// Without a world date the age is whole: at 23 each share is its base
// within step / 2, on both split groups.
TEST(DevelopmentStage, BattingAndPitchingShares)
{
    duva_srand(77);
    CREATION_CONTEXT context;
    for (int i = 0; i < 50; ++i) {
        auto p = make_batter(1);
        p->age = 23;
        // The two sides start from different values, so a share applied to the wrong group would
        // fall outside its range.
        p->internal_batting_ratings_vsr = {200, 200, 200, 200, 5, 200, 200};
        p->internal_batting_ratings_vsl = {100, 100, 100, 100, 5, 100, 100};
        p->internal_pitching_ratings_vsr.movement = 200;
        p->internal_pitching_ratings_vsl.control = 100;
        apply_development_stage(context, *p, nullptr);
        struct CHECK {
            int32_t value;
            double base;
            double step;
            int32_t rolled;
        };
        const BATTING_RATINGS& r = p->internal_batting_ratings_vsr;
        const BATTING_RATINGS& l = p->internal_batting_ratings_vsl;
        const CHECK checks[] = {
            {p->internal_pitching_ratings_vsr.movement, 0.65, 0.04, 200},
            {p->internal_pitching_ratings_vsl.control, 0.5, 0.05, 100},
            {r.contact, 0.67, 0.05, 200},   {l.contact, 0.67, 0.05, 100},   {r.babip, 0.9, 0.03, 200},
            {r.strikeouts, 0.5, 0.07, 200}, {l.gap, 0.75, 0.04, 100},       {r.power, 0.56, 0.07, 200},
            {l.power, 0.56, 0.07, 100},     {r.eye, 0.65, 0.05, 200},
        };
        // Rounding down and up at the ends allows for the rounding of the rating itself: a
        // movement of 200 must end between about 126 and 134.
        for (const CHECK& c : checks) {
            ASSERT_GE(c.value, std::floor(c.rolled * (c.base - c.step / 2)));
            ASSERT_LE(c.value, std::ceil(c.rolled * (c.base + c.step / 2)));
        }
        EXPECT_EQ(r.hp, 5);
        // The repertoire is rebuilt during the call, so this also checks that his position
        // survives it.
        EXPECT_EQ(p->position, 6);
    }
}

// A share of a high stuff above the league's average + 10 is pulled down to
// just below it three times in four.
TEST(DevelopmentStage, StuffHeldNearTheLeagueAverage)
{
    LEAGUE league;
    league.avg_rating_stuff = 60;
    CREATION_CONTEXT context;
    duva_srand(21);
    int32_t held = 0;
    int32_t kept = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        auto p = make_pitcher();
        // seed4 decides the second cut of the secondary pitch, so varying it brings in players
        // with and without that cut.
        p->seed4 = 1 + i;
        p->internal_pitching_ratings_overall.stuff = 200;
        apply_development_stage(context, *p, &league);
        const int32_t stuff = p->internal_pitching_ratings_overall.stuff;
        // At 23 even the lowest share, 0.576, leaves 115 of a stuff of 200, well over the
        // threshold of 70. So each player is either held at a target of 65 to 69 or keeps his
        // share, and nothing may land between the two groups.
        ASSERT_TRUE(stuff <= 70 || stuff >= 100) << "stuff " << stuff;
        held += stuff <= 70;
        kept += stuff >= 100;
    }
    // About 300 held and 100 kept are expected of 400; the limits of 260 and 60 leave room for
    // chance.
    EXPECT_GT(held, n * 65 / 100);
    EXPECT_GT(kept, n * 15 / 100);
}

// A league whose averages are not worked out yet (0) holds nothing: a
// 30-year-old keeps nearly all of a stuff of 150.
TEST(DevelopmentStage, StuffIsNotHeldInALeagueWithoutAverages)
{
    LEAGUE league;
    league.avg_rating_stuff = 0;
    CREATION_CONTEXT context;
    duva_srand(21);
    for (int i = 0; i < 200; ++i) {
        auto p = make_pitcher();
        // At 30 the share is about 0.93 with either row open to a stuff of 150, which gives at
        // least 136 before the secondary pitch is weakened. The limit of 100 allows for that loss.
        p->age = 30;
        p->seed4 = 1 + i;
        p->internal_pitching_ratings_overall.stuff = 150;
        apply_development_stage(context, *p, &league);
        ASSERT_GT(p->internal_pitching_ratings_overall.stuff, 100) << "seed4 " << p->seed4;
    }
}

TEST(DevelopmentStage, TwoWayPositionPlayerKeepsHisPosition)
{
    duva_srand(3);
    CREATION_CONTEXT context;
    // Both conditions for the temporary change of position are met here, the flag and a position
    // other than 1, so the 8 expected at the end must have been put back.
    context.two_way = true;
    context.second_position = 8;
    auto p = make_pitcher();
    p->position = 8;
    p->internal_pitching_ratings_overall.stuff = 150;
    apply_development_stage(context, *p, nullptr);
    EXPECT_EQ(p->position, 8);
    EXPECT_GT(p->internal_pitching_ratings_pitches.fastball, 1);
}

// Secondary pitch: with no changeup and an even seed4 the curveball (the
// first of curveball, slider in the pick order) is chosen.
TEST(SecondaryPitch, WeakenedByCountCollegeAndSeed)
{
    // The draws are listed in the order they are used: a coin toss only with two pitches, then the
    // one in four, then a second coin only for a player without college when the one in four comes
    // up. The seed values 50 and 38 lie on either side of the college limit of 40, and both are
    // under the limit of 70 for others.
    struct CASE {
        const char* name;
        bool two_pitches;
        uint8_t college;
        int32_t seed4;
        std::vector<int32_t> draws;
        int32_t curveball;
    };
    const CASE cases[] = {
        {"halved then quartered without college", false, 0, 50, {HIGH}, 60 / 2 / 4},
        {"only halved for a college player", false, 1, 50, {HIGH}, 60 / 2},
        {"quartered for college with a low seed", false, 1, 38, {HIGH}, 60 / 2 / 4},
        {"college keeps it on 1 in 4", false, 1, 50, {LOW}, 60},
        {"others keep it on 1 in 4 and a high test", false, 0, 50, {LOW, HIGH}, 60},
        {"others lose it on 1 in 4 and a low test", false, 0, 50, {LOW, LOW}, 60 / 2 / 4},
        {"two pitches: a failed test keeps it", true, 0, 50, {HIGH}, 60},
        {"two pitches: a passed test goes on", true, 0, 50, {LOW, HIGH}, 60 / 2 / 4},
    };
    for (const CASE& c : cases) {
        auto p = make_pitcher();
        p->internal_pitching_ratings_pitches = {};
        p->internal_pitching_ratings_pitches.fastball = 120;
        p->internal_pitching_ratings_pitches.curveball = 60;
        if (!c.two_pitches)
            p->internal_pitching_ratings_pitches.slider = 70;
        p->college = c.college;
        p->seed4 = c.seed4;
        SCRIPTED_DRAWS draws(c.draws);
        weaken_secondary_pitch(*p);
        EXPECT_EQ(p->internal_pitching_ratings_pitches.curveball, c.curveball) << c.name;
        EXPECT_EQ(p->internal_pitching_ratings_pitches.fastball, 120) << c.name;
    }
    // Never below 1; a pitcher without a secondary pitch keeps everything.
    auto p = make_pitcher();
    p->internal_pitching_ratings_pitches = {};
    p->internal_pitching_ratings_pitches.fastball = 120;
    p->internal_pitching_ratings_pitches.slider = 90;
    // 3 halves to 1 and quarters to 0, so the 1 expected below comes from the lower bound alone.
    p->internal_pitching_ratings_pitches.curveball = 3;
    p->seed4 = 50;
    {
        SCRIPTED_DRAWS draws({HIGH});
        weaken_secondary_pitch(*p);
    }
    EXPECT_EQ(p->internal_pitching_ratings_pitches.curveball, 1);
    p->internal_pitching_ratings_pitches = {};
    p->internal_pitching_ratings_pitches.fastball = 120;
    // With only a fastball there is no pitch to pick and the function returns before drawing, so
    // no script is needed.
    weaken_secondary_pitch(*p);
    EXPECT_EQ(p->internal_pitching_ratings_pitches.fastball, 120);
}

TEST(PitchingCreationModifiers, ScaleClampAndLeaveUnthrownPitches)
{
    struct CASE {
        double stuff;
        double movement;
        double control;
        uint8_t group_stuff, group_movement, group_control;
        uint8_t fastball, slider;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The last two rows go past the limits: 120 * 3.0 is 360 and stops at 255, a modifier of 0
    // still leaves 1, and so does not-a-number. In each row the curveball has to stay 0.
    const CASE cases[] = {
        {1.0, 1.0, 1.0, 100, 90, 80, 120, 60},
        {1.5, 0.5, 1.1, 150, 45, 88, 180, 90},
        {3.0, 0.0, 10.0, 255, 1, 255, 255, 180},
        {nan, nan, nan, 1, 1, 1, 1, 1},
    };
    for (const CASE& c : cases) {
        // The fields run stuff, control, movement, so the 80 is control and the 90 movement.
        PITCHING_RATINGS group = {100, 80, 90, 0, 0, 0};
        PITCH_RATINGS pitches;
        pitches.fastball = 120;
        pitches.slider = 60;
        CREATION_MODIFIERS m;
        m.stuff = c.stuff;
        m.movement = c.movement;
        m.control = c.control;
        apply_pitching_creation_modifiers(group, pitches, m);
        EXPECT_EQ(group.stuff, c.group_stuff) << "stuff modifier " << c.stuff;
        EXPECT_EQ(group.movement, c.group_movement) << "movement modifier " << c.movement;
        EXPECT_EQ(group.control, c.group_control) << "control modifier " << c.control;
        EXPECT_EQ(pitches.fastball, c.fastball);
        EXPECT_EQ(pitches.slider, c.slider);
        EXPECT_EQ(pitches.curveball, 0);
    }
}

TEST(PitchingTargets, LimitsAndARepertoireForALoweredStuff)
{
    struct CASE {
        double avg, hr, bb;
        uint8_t stuff_target, movement_target, control_target;
        uint8_t stuff, movement, control;
        bool regenerated;
    };
    // The limits are rounded products: 0.5 * 255 = 127.5 gives 128, 0.9 * 255 = 229.5 gives 230,
    // and 1.2 * 100 gives 120. In the first row each limit is 255, above what the group holds, so
    // nothing changes.
    const CASE cases[] = {
        // No targets: only an equivalency below 1 limits.
        {1.0, 1.0, 1.0, 255, 255, 255, 230, 240, 250, false},
        {0.5, 0.5, 0.9, 255, 255, 255, 128, 128, 230, true},
        {1.2, 1.0, 1.0, 100, 100, 100, 120, 100, 100, true},
        // An edited league's 0 (or a negative) counts as 1.0.
        {0.0, -1.0, 0.0, 150, 200, 200, 150, 200, 200, true},
    };
    for (const CASE& c : cases) {
        auto p = make_pitcher();
        PITCHING_RATINGS group = {230, 250, 240, 0, 0, 0};
        PITCH_RATINGS pitches = p->internal_pitching_ratings_pitches;
        // Kept to show that a stuff under its limit leaves the repertoire alone.
        const PITCH_RATINGS before = pitches;
        EQUIVALENCIES e;
        e.avg = c.avg;
        e.hr = c.hr;
        e.bb = c.bb;
        RATING_TARGETS t;
        t.stuff = c.stuff_target;
        t.movement = c.movement_target;
        t.control = c.control_target;
        cap_pitching_by_targets(CREATION_CONTEXT{}, *p, pitches, group, e, t);
        EXPECT_EQ(group.stuff, c.stuff) << "avg " << c.avg;
        EXPECT_EQ(group.movement, c.movement) << "hr " << c.hr;
        EXPECT_EQ(group.control, c.control) << "bb " << c.bb;
        if (c.regenerated) {
            // The rebuilt pitches must be worth the lowered stuff; the upper bound allows them to
            // come out one point higher.
            const int32_t block = p->calc_pitch_block_stuff(pitches, false);
            EXPECT_GE(block, c.stuff);
            EXPECT_LE(block, c.stuff + 1);
            // The kinds he throws stay his.
            EXPECT_GT(pitches.slider, 0);
            EXPECT_GT(pitches.changeup, 0);
            // Ratings are not negative, so a sum of 0 means that none of the three was added.
            EXPECT_EQ(pitches.curveball + pitches.sinker + pitches.cutter, 0);
        } else {
            EXPECT_EQ(pitches.fastball, before.fastball);
            EXPECT_EQ(pitches.slider, before.slider);
        }
    }
}
