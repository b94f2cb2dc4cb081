#include "model/player/pitch_repertoire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "model/player/player.h"
#include "platform/game_random.h"
#include "platform/number_texts.h"

namespace {

// A pitcher (enough pitching experience and stamina) of the given velocity.
struct PITCHER {
    PLAYER player;
    explicit PITCHER(int velocity = 10)
    {
        player.position = 1;
        player.throws = 1;
        player.role = 11;
        player.fielding_experience[1] = 200;
        player.internal_pitching_ratings_misc.stamina = 80;
        player.internal_pitching_ratings_misc.velocity = static_cast<uint8_t>(velocity);
        player.internal_pitching_ratings_misc.ground_fly = 54;
    }
};

// Scripted draws for one test; whatever is left is dropped afterwards.
struct SCRIPTED_DRAWS {
    SCRIPTED_DRAWS(const int32_t* values, int count) { set_random_script(values, count); }
    ~SCRIPTED_DRAWS() { set_random_script(nullptr, 0); }
};

std::string block_text(const PITCH_RATINGS& b)
{
    std::string text;
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind) {
        if (kind > 1)
            text += ' ';
        text += std::to_string(pitch_rating_of(b, kind));
    }
    return text;
}

// ---- Stuff -----------------------------------------------------------------------------

TEST(PitchBlockStuff, LoneChangeupOfAStarter)
{
    PITCHER p(10);
    PITCH_RATINGS b;
    b.changeup = 100;
    // round(100 * 0.38 * 0.7)
    EXPECT_EQ(p.player.calc_pitch_block_stuff(b, false), 27);
    // A reliever: 100 * 0.46 * 0.7; his velocity bonus does not touch a
    // changeup.
    EXPECT_EQ(p.player.calc_pitch_block_stuff(b, true), 32);
    // A lone knuckleball counts in full.
    PITCH_RATINGS k;
    k.knuckleball = 100;
    EXPECT_EQ(p.player.calc_pitch_block_stuff(k, false), 38);
    PITCH_RATINGS none;
    EXPECT_EQ(p.player.calc_pitch_block_stuff(none, false), 1);
}

TEST(PitchBlockStuff, BlendsWithVelocityAndBoostsTopRatings)
{
    PITCHER p(10);
    struct CASE {
        int kind;
        int rating;
        double blended;  // before 0.38 * 0.7
    } cases[] = {
        {PITCH_FASTBALL, 100, 0.4 * 100 + 0.6 * 100},
        {PITCH_SLIDER, 150, 0.7 * 150 + 0.3 * 100},
        {PITCH_SINKER, 170, 0.5 * 180 + 0.5 * 100},       // 170 + (170 - 160)
        {PITCH_CUTTER, 190, 0.5 * 225 + 0.5 * 100},       // 190 + 10 * 1.5 + 20
        {PITCH_SPLITTER, 220, 0.6 * 320 + 0.4 * 100},     // 220 + 20 * 2.5 + 50
        {PITCH_CURVEBALL, 180, 0.8 * 200 + 0.2 * 100},
        {PITCH_CIRCLECHANGE, 200, 250},                   // 200 + 20 * 1.5 + 20
    };
    for (const CASE& c : cases) {
        PITCH_RATINGS b;
        pitch_rating_of(b, c.kind) = static_cast<uint8_t>(c.rating);
        EXPECT_EQ(p.player.calc_pitch_block_stuff(b, false), static_cast<int>(c.blended * 0.38 * 0.7 + 0.5))
            << "kind " << c.kind;
    }
}

// Two pitches that ignore velocity: 120 * 0.38 + 120 * 0.8 * 0.38 = 82.08.
TEST(PitchBlockStuff, VelocityMovesTheCountFactor)
{
    struct CASE {
        int velocity;
        bool knuckleball;
        int expected;
    } cases[] = {
        {10, false, 82}, {6, false, 82},  {5, false, 74},  // -0.1
        {3, false, 57},                                    // -0.3
        {5, true, 82},                                     // no loss with a knuckleball
        {15, false, 82}, {16, false, 86},                  // +0.05
        {20, false, 103},                                  // +0.25
    };
    for (const CASE& c : cases) {
        PITCHER p(c.velocity);
        PITCH_RATINGS b;
        b.changeup = 120;
        if (c.knuckleball)
            b.knuckleball = 120;
        else
            b.circlechange = 120;
        EXPECT_EQ(p.player.calc_pitch_block_stuff(b, false), c.expected) << "velocity " << c.velocity;
    }
}

TEST(PitchBlockStuff, CountFactorAndRanks)
{
    PITCHER p(10);
    // Equal changeups and circle changes of 100 give 38 per unit weight.
    PITCH_RATINGS b;
    b.changeup = 100;
    b.circlechange = 100;
    EXPECT_EQ(p.player.calc_pitch_block_stuff(b, false), 68);  // 38 * 1.8 * 1.0
    b.knuckleball = 100;
    EXPECT_EQ(p.player.calc_pitch_block_stuff(b, false), 85);  // 38 * 2.2 * 1.02 = 85.27
    // The best pitches take the biggest weights, whatever their kind order.
    PITCH_RATINGS c;
    c.changeup = 50;
    c.knuckleball = 100;
    EXPECT_EQ(p.player.calc_pitch_block_stuff(c, false), 53);  // (100 + 0.8 * 50) * 0.38
}

TEST(PitchBlockStuff, RelieverCountsOnlyHisFourBest)
{
    PITCHER p(10);
    PITCH_RATINGS four;
    four.fastball = 150;
    four.slider = 140;
    four.curveball = 120;
    four.changeup = 110;
    PITCH_RATINGS five = four;
    five.splitter = 100;
    EXPECT_EQ(p.player.calc_pitch_block_stuff(five, true), p.player.calc_pitch_block_stuff(four, true));
    EXPECT_GT(p.player.calc_pitch_block_stuff(five, false), p.player.calc_pitch_block_stuff(four, false));
    // A reliever throws a mile faster: the fastball blend rises.
    PITCH_RATINGS fastball;
    fastball.fastball = 100;
    EXPECT_EQ(p.player.calc_pitch_block_stuff(fastball, true), 34);  // (40 + 66) * 0.46 * 0.7 = 34.1
    // A knuckleball left out of the four still keeps his slow velocity from
    // costing him.
    PITCHER slow(4);
    PITCH_RATINGS k = five;
    k.knuckleball = 50;
    PITCH_RATINGS no_k = five;
    no_k.screwball = 50;
    EXPECT_GT(slow.player.calc_pitch_block_stuff(k, true), slow.player.calc_pitch_block_stuff(no_k, true));
}

// ---- Generation ------------------------------------------------------------------------

TEST(PitchRepertoire, NonPitcherGetsAFastballOfOne)
{
    PITCHER p;
    p.player.fielding_experience[1] = 50;
    p.player.internal_pitching_ratings_misc.stamina = 10;
    PITCH_RATINGS b;
    b.slider = 90;
    p.player.generate_pitch_repertoire(b, true, 0, false, false, 100);
    EXPECT_EQ(block_text(b), "1 0 0 0 0 0 0 0 0 0 0 0");
    // Either enough experience or enough stamina makes a pitcher.
    p.player.internal_pitching_ratings_misc.stamina = 11;
    b = PITCH_RATINGS{};
    b.slider = 90;
    p.player.generate_pitch_repertoire(b, false, 0, false, false, 30);
    EXPECT_EQ(b.fastball, 0);
    EXPECT_GT(b.slider, 1);
}

TEST(PitchRepertoire, TargetZeroStopsAfterOneRound)
{
    PITCHER p;
    PITCH_RATINGS b;
    b.fastball = 200;  // weight 2 * 200 / 210: round(0.5 * 1.905) = 1, a second round gives 2
    b.changeup = 10;
    p.player.generate_pitch_repertoire(b, false, 0, false, false, 0);
    EXPECT_EQ(b.fastball, 1);
    EXPECT_EQ(b.changeup, 1);

    const int32_t draws[] = {20000};
    SCRIPTED_DRAWS scripted(draws, 1);
    PITCH_RATINGS chosen;
    p.player.generate_pitch_repertoire(chosen, true, 0, false, false, 0);
    int thrown = 0;
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind) {
        EXPECT_LE(pitch_rating_of(chosen, kind), 1) << kind;
        thrown += pitch_rating_of(chosen, kind);
    }
    EXPECT_GE(thrown, 3);
    EXPECT_EQ(chosen.fastball, 1);
}

TEST(PitchRepertoire, KeptKindsGrowInProportionToTheTarget)
{
    PITCHER p(12);
    PITCH_RATINGS b;
    b.fastball = 60;
    b.slider = 30;
    b.changeup = 30;
    p.player.generate_pitch_repertoire(b, false, 0, false, false, 90);
    const int stuff = p.player.calc_pitch_block_stuff(b, false);
    EXPECT_GE(stuff, 90);
    EXPECT_LE(stuff, 91);
    EXPECT_NEAR(b.fastball, 2 * b.slider, 1);
    EXPECT_EQ(b.slider, b.changeup);
    EXPECT_EQ(b.curveball + b.sinker + b.cutter + b.knuckleball, 0);

    // An empty block stays empty.
    PITCH_RATINGS empty;
    p.player.generate_pitch_repertoire(empty, false, 0, false, false, 90);
    EXPECT_EQ(block_text(empty), "0 0 0 0 0 0 0 0 0 0 0 0");

    // A target beyond reach ends at stuff 255 or with every rating at 255.
    PITCH_RATINGS top;
    top.changeup = 10;
    p.player.generate_pitch_repertoire(top, false, 0, false, false, 1000);
    EXPECT_EQ(top.changeup, 255);
}

// The growth as plainly written: every round worked out, its block's stuff
// read back from the block itself.
PITCH_RATINGS grown_round_by_round(const PLAYER& player, const PITCH_RATINGS& kept, double target)
{
    double sum = 0.0;
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind)
        sum += pitch_rating_of(kept, kind);
    PITCH_RATINGS trial;
    for (int round = 0; round < 1000; ++round) {
        const double scale = 0.5 * (round + 1);
        bool any_below_256 = false;
        for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind) {
            const int32_t rating = pitch_rating_of(kept, kind);
            if (rating == 0)
                continue;
            const int32_t raw = round_to_int(scale * (2 * rating / sum));
            any_below_256 = any_below_256 || raw < 256;
            pitch_rating_of(trial, kind) = static_cast<uint8_t>(std::clamp(raw, 1, 255));
        }
        const int32_t stuff = player.calc_pitch_block_stuff(trial, false);
        if (stuff >= target || stuff == 255 || !any_below_256)
            break;
    }
    return trial;
}

// Rounds that cannot end the growth are passed over: the block it ends on
// is still the one the first ending round writes, for every kind mix
// (blends that rank otherwise than ratings, the knuckleball, a lone pitch),
// velocity (the count factor's ends) and target (none, at 1, past 255, not
// a number).
TEST(PitchRepertoire, PassedRoundsEndOnTheSameBlock)
{
    std::mt19937 draw(119);
    const double targets[] = {-5, 0, 1, 1.5, 2, 60, 120.5, 180, 254, 255, 256, 1000, std::nan("")};
    int checked = 0;
    for (int velocity : {0, 3, 5, 6, 10, 15, 16, 20, 40}) {
        PITCHER p(velocity);
        for (double target : targets) {
            for (int trial = 0; trial < 40; ++trial) {
                PITCH_RATINGS kept;
                const int pitches = 1 + int(draw() % 6);
                for (int i = 0; i < pitches; ++i)
                    pitch_rating_of(kept, 1 + int(draw() % PITCH_KINDS)) = static_cast<uint8_t>(1 + draw() % 255);
                const double aim = trial % 2 == 0 ? target : double(draw() % 300);
                const PITCH_RATINGS expected = grown_round_by_round(p.player, kept, aim);
                PITCH_RATINGS grown = kept;
                p.player.generate_pitch_repertoire(grown, false, 0, false, false, aim);
                ASSERT_EQ(block_text(grown), block_text(expected))
                    << "velocity " << velocity << ", target " << aim << ", kept " << block_text(kept);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 9 * 13 * 40);
}

// Worked by hand: a reliever whose seeds give two pitches.
// g 1000, h 2000, l 3060, born 1990, ground/fly 54, velocity 12:
// t 4060, v 5060, m 1070, w 4060. l % 100 = 60: two pitches. m % 13 = 4 is
// not below -3 and v % 5 = 0: a fastball. t % 81 = 10: a curveball.
// l % 22 = 2 < 2 * 12 - 20: q = (t % 15) * 0.01 + 0.1 = 0.2.
// Fastball: (3060 % 200) * 0.001 - 0.1 + 1.2 = 1.16. Curveball (seed t):
// 4060 % 19 = 13: 1.0 - 0.2 + 0.06 - 0.1 = 0.76.
// Starter stuff 0.38 * (0.4 F + 72 + 0.8 * (0.8 C + 24)) reaches 60 at
// scale 69.5: F = round(80.62) = 81, C = round(52.82) = 53.
TEST(PitchRepertoire, WorkedRelieverByHand)
{
    PITCHER p(12);
    p.player.role = 12;
    p.player.seed1 = 1000;
    p.player.seed2 = 2000;
    p.player.seed3 = 3060;
    p.player.date_of_birth.year = 1990;
    const int32_t draws[] = {16000};
    SCRIPTED_DRAWS scripted(draws, 1);
    PITCH_RATINGS b;
    p.player.generate_pitch_repertoire(b, true, 0, false, false, 60);
    EXPECT_EQ(block_text(b), "81 0 53 0 0 0 0 0 0 0 0 0");
}

// Ten seed sets across starters and relievers, short and random
// repertoires, knuckleballers, sinker and cutter primaries. The draws are
// scripted; the ratings are the regression record of the generator.
TEST(PitchRepertoire, GoldenRepertoires)
{
    struct CASE {
        int32_t seed1, seed2, seed3;
        int16_t year;
        int gf, velocity, role;
        bool short_repertoire, random_kinds;
        double target;
        int32_t draws[10];
        const char* expected;
        int velocity_after;
    } cases[] = {
        // starter, four pitches by the seeds
        {1234567, 7654321, 2345678, 1990, 54, 12, 11, false, false, 80, {30000}, "74 0 71 0 75 22 0 0 0 0 0 0", 12},
        // cutter primary (v % 5 = 1), five pitches
        {8100000, 1202, 3456789, 1988, 60, 14, 11, false, false, 95, {30000}, "0 17 82 0 63 77 0 0 0 82 0 0", 14},
        // knuckleballer (v % 321 = 1): velocity h % 3 + 2, a sinker at ground/fly 72
        {5000001, 4321, 9882480, 1992, 72, 11, 11, false, false, 85, {30000}, "0 0 0 0 0 100 20 0 129 0 0 0", 3},
        // cutter first (draw 1, velocity 16) on a won coin flip, six pitches
        {4444, 5555, 99999, 1985, 50, 16, 11, false, false, 110, {100, 100}, "0 57 46 0 49 39 0 44 0 100 0 0", 16},
        // reliever cutter first (draw 10 of 20), two pitches
        {100, 200, 1000094, 1995, 54, 16, 12, false, false, 70, {3000, 100}, "0 0 43 0 0 0 0 0 0 84 0 0", 16},
        // short reliever: sinker primary at ground/fly 66, two pitches
        {777, 1234, 5678, 1991, 66, 9, 12, true, false, 65, {30000}, "0 98 0 0 0 0 96 0 0 0 0 0", 9},
        // short starter: no cutter first, three pitches
        {31, 42, 1000, 1987, 54, 13, 11, true, false, 75, {30000}, "67 76 0 0 0 77 0 0 0 0 0 0", 13},
        // random kinds starter: the slider wins the second flip, then a changeup
        {2468, 1357, 9753, 1990, 54, 12, 11, false, true, 85, {30000, 20000, 1000, 30000},
         "116 115 0 0 0 17 0 0 0 0 0 0", 12},
        // random kinds reliever: no flip wins, a screwball, then a curveball
        {98765, 12345, 6739, 1993, 54, 10, 12, false, true, 60, {30000, 20000, 20000, 20000, 20000, 20000, 0, 0, 30000},
         "56 0 59 59 0 0 0 0 0 0 0 0", 10},
        // starter of four pitches with a weak one
        {100, 2000, 3060, 1990, 54, 12, 11, false, false, 60, {30000}, "39 29 0 0 26 6 0 0 0 0 0 0", 12},
    };
    for (const CASE& c : cases) {
        PITCHER p(c.velocity);
        p.player.seed1 = c.seed1;
        p.player.seed2 = c.seed2;
        p.player.seed3 = c.seed3;
        p.player.date_of_birth.year = c.year;
        p.player.internal_pitching_ratings_misc.ground_fly = static_cast<uint8_t>(c.gf);
        p.player.role = static_cast<uint8_t>(c.role);
        p.player.development_seed1 = 345;
        SCRIPTED_DRAWS scripted(c.draws, 10);
        PITCH_RATINGS b;
        p.player.generate_pitch_repertoire(b, true, 0, c.short_repertoire, c.random_kinds, c.target);
        EXPECT_EQ(block_text(b), c.expected) << "seed3 " << c.seed3;
        EXPECT_EQ(p.player.internal_pitching_ratings_misc.velocity, c.velocity_after) << "seed3 " << c.seed3;
    }
}

// Seeds from a damaged file (extreme or negative) still give a repertoire
// whose stuff reaches the target, without overflow in the derived numbers.
TEST(PitchRepertoire, DamagedSeedsStillGiveARepertoire)
{
    const int32_t extremes[] = {INT32_MIN, -1, 0, INT32_MAX};
    for (int32_t s1 : extremes) {
        for (int32_t s3 : extremes) {
            for (bool random_kinds : {false, true}) {
                PITCHER p(14);
                p.player.seed1 = s1;
                p.player.seed2 = -s3 / 2;
                p.player.seed3 = s3;
                p.player.seed4 = s1;
                p.player.development_seed1 = s3;
                p.player.date_of_birth.year = -32768;
                const int32_t draws[] = {0, 30000, 30000, 30000, 30000, 30000, 30000, 0, 0, 0};
                SCRIPTED_DRAWS scripted(draws, 10);
                PITCH_RATINGS b;
                p.player.generate_pitch_repertoire(b, true, 0, false, random_kinds, 70);
                p.player.internal_pitching_ratings_pitches = b;
                EXPECT_GE(p.player.count_pitches(false), 1) << s1 << " " << s3;
                const int stuff = p.player.calc_pitch_block_stuff(b, false);
                EXPECT_GE(stuff, 70) << s1 << " " << s3;
                uint8_t* pick = p.player.pick_secondary_pitch();
                if (pick != nullptr) {
                    const uint8_t* block = &p.player.internal_pitching_ratings_pitches.fastball;
                    EXPECT_TRUE(pick >= block && pick < block + PITCH_KINDS);
                }
            }
        }
    }
}

// ---- Counts, picks and text ------------------------------------------------------------

TEST(PitchRepertoire, SecondaryPitch)
{
    PITCHER p;
    PITCH_RATINGS& b = p.player.internal_pitching_ratings_pitches;
    b.fastball = 100;
    b.changeup = 80;
    b.slider = 70;
    p.player.seed4 = 31;  // 31 % 104 > 30: the changeup is his, and no other
    EXPECT_EQ(p.player.pick_secondary_pitch(), nullptr);

    p.player.seed4 = 30;  // the breaking pitches: slider only
    EXPECT_EQ(p.player.pick_secondary_pitch(), &b.slider);

    b.curveball = 60;
    b.cutter = 90;
    // curveball, slider, cutter in that order; 104 + 30 = 134 % 3 = 2
    p.player.seed4 = 134;
    EXPECT_EQ(p.player.pick_secondary_pitch(), &b.cutter);
    p.player.seed4 = 105;  // 1 % 104 <= 30; 105 % 3 = 0
    EXPECT_EQ(p.player.pick_secondary_pitch(), &b.curveball);
    p.player.seed4 = -4;  // a negative seed still picks within the list
    EXPECT_EQ(p.player.pick_secondary_pitch(), &b.slider);

    b.circlechange = 75;
    p.player.seed4 = 50;
    p.player.seed2 = 3;
    EXPECT_EQ(p.player.pick_secondary_pitch(), &b.circlechange);
    p.player.seed2 = 4;
    EXPECT_EQ(p.player.pick_secondary_pitch(), &b.changeup);

    // Without off-speed pitches the seed does not matter.
    PITCHER q;
    q.player.internal_pitching_ratings_pitches.fastball = 100;
    q.player.seed4 = 90;
    EXPECT_EQ(q.player.pick_secondary_pitch(), nullptr);
    q.player.internal_pitching_ratings_pitches.sinker = 40;
    EXPECT_EQ(q.player.pick_secondary_pitch(), &q.player.internal_pitching_ratings_pitches.sinker);
}

// Every kind counts wherever it lies in the block, whatever its rating
// (1, 127, 128 and 255 test each bit of a byte), and a zero between two
// pitches is not one.
TEST(PitchRepertoire, EveryKindAndRatingCounts)
{
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind)
        for (int32_t rating : {1, 127, 128, 255}) {
            PITCHER p;
            pitch_rating_of(p.player.internal_pitching_ratings_pitches, kind) = uint8_t(rating);
            EXPECT_EQ(p.player.count_pitches(false), 1) << "kind " << kind << " rating " << rating;
            pitch_rating_of(p.player.internal_pitching_ratings_pitches, kind % PITCH_KINDS + 1) = 200;
            EXPECT_EQ(p.player.count_pitches(false), 2) << "kind " << kind << " rating " << rating;
        }
    PITCHER all;
    for (int32_t kind = 1; kind <= PITCH_KINDS; ++kind)
        pitch_rating_of(all.player.internal_pitching_ratings_pitches_talent, kind) = uint8_t(kind * 21);
    EXPECT_EQ(all.player.count_pitches(true), PITCH_KINDS);
    pitch_rating_of(all.player.internal_pitching_ratings_pitches_talent, 7) = 0;
    EXPECT_EQ(all.player.count_pitches(true), PITCH_KINDS - 1);
    EXPECT_EQ(all.player.count_pitches(false), 0);
}

TEST(PitchRepertoire, CountsAndAverage)
{
    PITCHER p;
    p.player.internal_pitching_ratings_pitches.fastball = 100;
    p.player.internal_pitching_ratings_pitches.slider = 51;
    p.player.internal_pitching_ratings_pitches_talent.knucklecurve = 90;
    p.player.true_potential_pitches.forkball = 7;
    EXPECT_EQ(p.player.count_pitches(false), 2);
    EXPECT_EQ(p.player.count_pitches(true), 1);
    EXPECT_EQ(PLAYER::average_pitch_rating(p.player, false), 76);  // 75.5
    EXPECT_EQ(PLAYER::average_pitch_rating(p.player, true), 7);
    PITCHER none;
    EXPECT_EQ(PLAYER::average_pitch_rating(none.player, false), 0);
}

TEST(PitchRepertoire, PitchListText)
{
    PITCHER p;
    PITCH_RATINGS& b = p.player.internal_pitching_ratings_pitches;
    EXPECT_STREQ(pitch_list_text(p.player, false).c_str(), "");
    EXPECT_STREQ(pitch_list_text(p.player, true).c_str(), "");
    b.changeup = 90;
    EXPECT_STREQ(pitch_list_text(p.player, false).c_str(), "change up");
    b.fastball = 120;
    EXPECT_STREQ(pitch_list_text(p.player, false).c_str(), "fastball and change up");
    b.circlechange = 100;
    b.knucklecurve = 100;
    b.slider = 130;
    EXPECT_STREQ(pitch_list_text(p.player, false).c_str(),
                 "slider fastball circle change knucklecurve and change up");
    EXPECT_STREQ(pitch_list_text(p.player, true).c_str(), "slider");
}

}  // namespace
