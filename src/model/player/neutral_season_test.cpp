/*
 * Checks the neutral-season arithmetic against hand-worked numbers, and its edge cases: lines
 * without at-bats, numbers that are not finite and counts at the 32-bit limits. The pitching cases
 * start from one pitcher whose hit rate is the plain 0.298, so the figures can be followed on
 * paper. The ratings tests go from a typed line to ratings and back to a line, and allow a few
 * counts of drift. Refusals are checked by planting values beforehand and finding them unmoved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "model/codes.h"
#include "model/player/batting_stats.h"
#include "model/player/neutral_season.h"
#include "model/player/pitching_stats.h"
#include "model/player/player.h"
#include "model/player/test_player.h"

namespace {

// A right-handed 183 cm pitcher of ground-ball percentage 54 with a
// fastball: the neutral pitcher of the estimates.
void make_neutral_pitcher(PLAYER& p)
{
    // The profile is applied first and the three values are pinned after it, so that each
    // correction in neutral_pitching_babip comes to 0.
    make_test_player(p, hitter_or_starter_profile(true, 90));
    p.height = 183;
    p.throws = 1;
    p.internal_pitching_ratings_misc.ground_fly = 54;
}

PITCHING_STATS typed_pitching_line(int32_t ab, int32_t k, int32_t hra, int32_t bb, int32_t hp)
{
    PITCHING_STATS line;
    line.ab = ab;
    line.k = k;
    line.hra = hra;
    line.bb = bb;
    line.hp = hp;
    return line;
}

// ---- The hit rate on balls in play ----------------------------------------------------------

TEST(NeutralSeason, HitRateFollowsBuildHandAndGroundBalls)
{
    // Rows after the first move one thing from the neutral pitcher: 10 cm x 0.0002 = 0.002, 10
    // points of ground balls x 0.0005 = 0.005.
    const struct {
        int16_t height;
        uint8_t ground_fly;
        uint8_t throws;
        bool knuckleball_only;
        double babip;
        const char* why;
    } cases[] = {
        {183, 54, 1, false, 0.298, "the neutral pitcher"},
        {183, 54, 2, false, 0.300, "left-handed"},
        {193, 54, 1, false, 0.300, "ten centimetres taller"},
        {183, 64, 1, false, 0.303, "more ground balls"},
        {183, 54, 1, true, 0.288, "a knuckleballer without a fastball"},
    };
    for (const auto& c : cases) {
        PLAYER p;
        make_neutral_pitcher(p);
        p.height = c.height;
        p.internal_pitching_ratings_misc.ground_fly = c.ground_fly;
        p.throws = c.throws;
        // Assigning a whole new set leaves the fastball at 0, which this case needs; a knuckleball
        // added to the profile's pitches would not do.
        if (c.knuckleball_only)
            p.internal_pitching_ratings_pitches = PITCH_RATINGS{.knuckleball = 120};
        EXPECT_NEAR(neutral_pitching_babip(p), c.babip, 1e-12) << c.why;
    }
}

// ---- A typed pitching line ------------------------------------------------------------------

TEST(NeutralSeason, TypedPitchingLineGivesItsFigures)
{
    PLAYER p;
    make_neutral_pitcher(p);
    PITCHING_STATS line = typed_pitching_line(600, 150, 20, 50, 5);
    NEUTRAL_PITCHING_FIGURES f;
    ASSERT_TRUE(derive_neutral_pitching_line(p, line, &f));
    EXPECT_NEAR(f.babip, 0.298, 1e-12);
    EXPECT_EQ(f.batters_faced, 655);
    EXPECT_EQ(f.hits_allowed, 148) << "20 + 430 x 0.298 = 148.14, cut";
    EXPECT_NEAR(f.opponents_average, 148.0 / 600, 1e-12);
    // 150 + (450 - 148) x 1.048 = 466.5 outs; the 0.499 of an inning left over is 1.496 outs,
    // rounded to 1.
    EXPECT_EQ(f.innings, 155) << "155.499 innings";
    EXPECT_EQ(f.extra_outs, 1);
    EXPECT_EQ(f.earned_runs, 68) << "runs 67.68 from a second hit estimate of 144.20";
    ASSERT_TRUE(f.era_known);
    // 68 x 9 over the second estimate's innings, (150 + 305.80 x 1.048) / 3 = 156.83, is 3.902;
    // over the line's own innings it would be 3.94 and fail.
    EXPECT_NEAR(f.era, 3.90, 0.005);
    // The line carries them too.
    EXPECT_EQ(line.bf, 655);
    EXPECT_EQ(line.ha, 148);
    EXPECT_EQ(line.ip, 155);
    EXPECT_EQ(line.ipf, 1);
    EXPECT_EQ(line.er, 68);
    EXPECT_DOUBLE_EQ(line.era, f.era);
}

// Both estimates drop by 0.010 for the knuckleball and rise by 0.002 for the left hand, each in
// its own code, so a change to one alone shows up here.
TEST(NeutralSeason, LeftHandedKnuckleballerUsesBothHitEstimates)
{
    PLAYER p;
    make_neutral_pitcher(p);
    p.throws = 2;
    p.internal_pitching_ratings_pitches = PITCH_RATINGS{.knuckleball = 120};
    PITCHING_STATS line = typed_pitching_line(600, 150, 20, 50, 5);
    NEUTRAL_PITCHING_FIGURES f;
    ASSERT_TRUE(derive_neutral_pitching_line(p, line, &f));
    // B = 0.288 + 0.002; 20 + 430 x 0.290 = 144.7.
    EXPECT_EQ(f.hits_allowed, 144);
    // B2 = 0.294396 + 0.002 - 0.011955 - 0.0035978 = 0.2808432; H2 = 140.7626;
    // runs 65.69; ERA 66 x 9 / ((150 + 309.2374 x 1.048) / 3) = 3.7589.
    EXPECT_EQ(f.earned_runs, 66);
    // With the unrounded 65.69 runs the ERA would be about 3.741, far outside the tolerance, so
    // this also holds the rounding in place.
    EXPECT_NEAR(f.era, 3.7589, 0.0001);
}

TEST(NeutralSeason, LineWithoutAtBatsIsLeftAlone)
{
    PLAYER p;
    make_neutral_pitcher(p);
    for (int32_t ab : {0, -5}) {
        PITCHING_STATS line = typed_pitching_line(ab, 10, 1, 2, 0);
        // Values the function would overwrite if it went on; they must still be there after the
        // refusal.
        line.ha = 77;
        line.era = 1.5;
        NEUTRAL_PITCHING_FIGURES f;
        f.hits_allowed = -9;
        EXPECT_FALSE(derive_neutral_pitching_line(p, line, &f)) << ab;
        EXPECT_EQ(line.ha, 77) << ab;
        EXPECT_DOUBLE_EQ(line.era, 1.5) << ab;
        EXPECT_EQ(f.hits_allowed, -9) << ab;
    }
}

TEST(NeutralSeason, EraWithoutInningsIsUnknownNotDividedByZero)
{
    PLAYER p;
    make_neutral_pitcher(p);
    // Typed strikeouts far below zero push the innings of the second
    // estimate below zero: (-100 + (110 - 86.09) x 1.048) / 3 < 0.
    PITCHING_STATS line = typed_pitching_line(10, -100, 0, 0, 0);
    NEUTRAL_PITCHING_FIGURES f;
    // The 10 at-bats are enough to be accepted; only the ERA is unknown, so the call still
    // succeeds.
    ASSERT_TRUE(derive_neutral_pitching_line(p, line, &f));
    EXPECT_FALSE(f.era_known);
    EXPECT_TRUE(std::isfinite(f.era));
    EXPECT_TRUE(std::isnan(line.era)) << "a copy of the line still tells the ERA is unknown";
    EXPECT_TRUE(std::isfinite(f.opponents_average));
}

TEST(NeutralSeason, HugeTypedCountsSaturateInsteadOfWrapping)
{
    EXPECT_EQ(neutral_line_count(INT64_MAX), INT32_MAX);
    EXPECT_EQ(neutral_line_count(INT64_MIN), INT32_MIN);
    EXPECT_EQ(neutral_line_count(-42), -42);

    PLAYER p;
    make_neutral_pitcher(p);
    // The three counts sum to about 6.4 billion, well past 32 bits. The hits, 0.298 of 2147483647
    // or about 640 million, still fit and must come out positive.
    PITCHING_STATS line = typed_pitching_line(INT32_MAX, 0, 0, INT32_MAX, INT32_MAX);
    NEUTRAL_PITCHING_FIGURES f;
    ASSERT_TRUE(derive_neutral_pitching_line(p, line, &f));
    EXPECT_EQ(f.batters_faced, INT32_MAX);
    EXPECT_GT(f.hits_allowed, 0);

    BATTING_STATS batting;
    batting.ab = INT32_MAX;
    batting.bb = INT32_MAX;
    derive_neutral_batting_line(batting);
    EXPECT_EQ(batting.pa, INT32_MAX);
}

// ---- Typed innings --------------------------------------------------------------------------

TEST(NeutralSeason, TypedInningsCountThirdsAfterThePoint)
{
    // The digit after the point is an out count, not a decimal: 6.2 is 6 innings and 2 outs, 3 x 6
    // + 2 = 20, while 6.3 and 6.5 both roll over to 7.
    const struct {
        double typed;
        int32_t innings;
        int32_t extra_outs;
        int64_t outs;
    } cases[] = {
        {200.1, 200, 1, 601}, {200.5, 201, 0, 603}, {6.2, 6, 2, 20},
        {6.5, 7, 0, 21},      {6.3, 7, 0, 21},      {0.0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        TYPED_INNINGS t;
        ASSERT_TRUE(read_typed_innings(c.typed, &t)) << c.typed;
        EXPECT_EQ(t.innings, c.innings) << c.typed;
        EXPECT_EQ(t.extra_outs, c.extra_outs) << c.typed;
        EXPECT_EQ(t.outs, c.outs) << c.typed;
    }
    TYPED_INNINGS t;
    t.outs = 5;
    EXPECT_FALSE(read_typed_innings(std::numeric_limits<double>::quiet_NaN(), &t));
    EXPECT_FALSE(read_typed_innings(std::numeric_limits<double>::infinity(), &t));
    EXPECT_EQ(t.outs, 5);
    // 1e300 is finite, so it is accepted and brought down to the largest count instead.
    ASSERT_TRUE(read_typed_innings(1e300, &t));
    EXPECT_EQ(t.innings, INT32_MAX) << "saturated, not wrapped";
}

TEST(NeutralSeason, TypedInningsGiveTheAtBatsThatReachThem)
{
    PLAYER p;
    make_neutral_pitcher(p);
    const PITCHING_STATS line = typed_pitching_line(600, 150, 20, 50, 5);
    int32_t ab = 0;
    // 466 outs: 316 in play, 128 hits on them, 148 in all; 614 / 1.0298.
    ASSERT_TRUE(at_bats_for_typed_innings(p, line, 155.1, &ab));
    // The 600 at-bat line gives 155.1 innings, yet 155.1 leads back to 596: rounding and the
    // separate hits-and-outs constant keep the two directions from being exact inverses.
    EXPECT_EQ(ab, 596);
    // 601 outs: 183 hits in play, 203 in all; 804 / 1.0298.
    ASSERT_TRUE(at_bats_for_typed_innings(p, line, 200.1, &ab));
    EXPECT_EQ(ab, 781);
    ab = 7;
    EXPECT_FALSE(at_bats_for_typed_innings(p, line, std::numeric_limits<double>::quiet_NaN(), &ab));
    EXPECT_EQ(ab, 7);
}

// ---- A typed batting line -------------------------------------------------------------------

TEST(NeutralSeason, BattingLineCountsItsPlateAppearancesAndRates)
{
    BATTING_STATS line;
    line.ab = 550;
    line.h = 165;
    line.d = 30;
    line.t = 5;
    line.hr = 20;
    line.bb = 50;
    line.hp = 5;
    derive_neutral_batting_line(line);
    EXPECT_EQ(line.pa, 605);
    EXPECT_NEAR(line.avg, 0.300, 1e-9);
    EXPECT_NEAR(line.obp, 220.0 / 605, 1e-9);
    // Total bases: the 165 hits count one each, then one more per double, two per triple and three
    // per home run, 265 in all.
    EXPECT_NEAR(line.slg, (165 + 30 + 10 + 60) / 550.0, 1e-9);
    EXPECT_NEAR(line.ops, line.obp + line.slg, 1e-12);
}

// ---- Lines from ratings and back ------------------------------------------------------------

BATTING_STATS typed_batting_line()
{
    // At 550 at-bats the scale to the rates is 1, so these counts reach the conversion unchanged.
    BATTING_STATS line;
    line.ab = 550;
    line.h = 160;
    line.d = 32;
    line.t = 4;
    line.hr = 24;
    line.bb = 60;
    line.hp = 6;
    line.k = 110;
    return line;
}

TEST(NeutralSeason, BattingRatingsMadeFromALineGiveTheLineBack)
{
    PLAYER p;
    make_test_player(p, TEST_PLAYER_PROFILE{});
    const BATTING_STATS typed = typed_batting_line();
    ASSERT_TRUE(make_batting_ratings_from_line(p, typed, false));
    // The triples share is triples over doubles and triples together, 4 / (32 + 4).
    EXPECT_NEAR(p.triples_share, 4.0 / 36, 1e-9);

    BATTING_STATS back;
    // The at-bats are the one count the fill takes from the line; the rest is written by it.
    back.ab = 550;
    fill_neutral_batting_line(p, back);
    EXPECT_EQ(back.ab, 550);
    EXPECT_NEAR(back.h, typed.h, 4);
    EXPECT_NEAR(back.hr, typed.hr, 2);
    EXPECT_NEAR(back.bb, typed.bb, 3);
    EXPECT_NEAR(back.k, typed.k, 4);
    EXPECT_NEAR(back.d, typed.d, 3);
}

TEST(NeutralSeason, PotentialBattingRatingsLeaveTheCurrentOnes)
{
    PLAYER p;
    make_test_player(p, TEST_PLAYER_PROFILE{});
    // Taken before the call and compared byte by byte after it, so that a change to any current
    // overall batting rating shows.
    const BATTING_RATINGS current = p.internal_batting_ratings_overall;
    const double share = p.triples_share;
    ASSERT_TRUE(make_batting_ratings_from_line(p, typed_batting_line(), true));
    EXPECT_EQ(std::memcmp(&current, &p.internal_batting_ratings_overall, sizeof current), 0);
    EXPECT_DOUBLE_EQ(p.triples_share, share);
    EXPECT_GT(p.internal_batting_ratings_talent.power, 100) << "24 home runs are more than the profile's";
}

TEST(NeutralSeason, LinesWithoutAtBatsMakeNoRatings)
{
    PLAYER p;
    make_neutral_pitcher(p);
    const BATTING_RATINGS batting = p.internal_batting_ratings_overall;
    const PITCHING_RATINGS pitching = p.internal_pitching_ratings_overall;
    // Full, ordinary counts with only the at-bats spoiled, one at 0 and one below, so the refusal
    // can come from nothing else.
    BATTING_STATS b = typed_batting_line();
    b.ab = 0;
    PITCHING_STATS q = typed_pitching_line(-1, 100, 10, 20, 2);
    for (bool potential : {false, true}) {
        EXPECT_FALSE(make_batting_ratings_from_line(p, b, potential));
        EXPECT_FALSE(make_pitching_ratings_from_line(p, q, potential));
    }
    EXPECT_EQ(std::memcmp(&batting, &p.internal_batting_ratings_overall, sizeof batting), 0);
    EXPECT_EQ(std::memcmp(&pitching, &p.internal_pitching_ratings_overall, sizeof pitching), 0);
}

TEST(NeutralSeason, PitchingRatingsFromALineGiveItsWalksAndHomeRunsBack)
{
    PLAYER p;
    make_neutral_pitcher(p);
    const PITCHING_STATS typed = typed_pitching_line(600, 150, 20, 50, 5);
    ASSERT_TRUE(make_pitching_ratings_from_line(p, typed, false));
    PITCHING_STATS back;
    // 600 differs from the 550 the rates are scaled to, so the scaling is tested both ways. Hits
    // are not compared: the ratings are made without reading them and the way back uses a fixed
    // hit rate.
    back.ab = 600;
    fill_neutral_pitching_line(p, back);
    EXPECT_NEAR(back.bb, 50, 3);
    EXPECT_NEAR(back.hra, 20, 2);
    EXPECT_NEAR(back.k, 150, 8);
}

TEST(NeutralSeason, ShortRepertoiresAreFilledBeforeTheRatings)
{
    // The rows sit on both sides of the limits: a reliever needs two pitches and a starter three,
    // so the same fastball and slider are enough for the closer and too few for the starter.
    const struct {
        int32_t role;
        PITCH_RATINGS pitches;
        bool regenerated;
        const char* why;
    } cases[] = {
        {ROLE_RELIEVER, PITCH_RATINGS{.fastball = 90}, true, "a reliever with one pitch"},
        {ROLE_CLOSER, PITCH_RATINGS{.fastball = 90, .slider = 80}, false, "a closer with two"},
        {ROLE_STARTER, PITCH_RATINGS{.fastball = 90, .slider = 80}, true, "a starter with two"},
        {ROLE_STARTER, PITCH_RATINGS{.fastball = 90, .slider = 80, .changeup = 70}, false, "a starter with three"},
    };
    for (const auto& c : cases) {
        PLAYER p;
        make_neutral_pitcher(p);
        p.role = uint8_t(c.role);
        p.internal_pitching_ratings_pitches = c.pitches;
        const int32_t before = p.count_pitches(false);
        ASSERT_TRUE(make_pitching_ratings_from_line(p, typed_pitching_line(300, 80, 8, 25, 2), false)) << c.why;
        if (c.regenerated) {
            EXPECT_GT(p.count_pitches(false), before) << c.why;
        } else {
            // The ratings are scaled to the strikeouts, the kinds kept.
            EXPECT_EQ(p.count_pitches(false), before) << c.why;
            EXPECT_NE(p.internal_pitching_ratings_pitches.fastball, 0) << c.why;
        }
    }
}

TEST(NeutralSeason, PotentialPitchingRatingsBecomeTheTruePotential)
{
    PLAYER p;
    make_neutral_pitcher(p);
    const PITCHING_RATINGS current = p.internal_pitching_ratings_overall;
    ASSERT_TRUE(make_pitching_ratings_from_line(p, typed_pitching_line(900, 250, 15, 40, 4), true));
    EXPECT_EQ(std::memcmp(&current, &p.internal_pitching_ratings_overall, sizeof current), 0);
    // This holds only if the true potential is copied after the ratings are made; an earlier copy
    // would keep the old numbers.
    EXPECT_EQ(std::memcmp(&p.true_potential_pitching, &p.internal_pitching_ratings_talent,
                          sizeof p.true_potential_pitching),
              0);
    // The potential pitches are compared, not the current ones, since a potential call works on
    // that set.
    EXPECT_EQ(std::memcmp(&p.true_potential_pitches, &p.internal_pitching_ratings_pitches_talent,
                          sizeof p.true_potential_pitches),
              0);
}

}  // namespace
