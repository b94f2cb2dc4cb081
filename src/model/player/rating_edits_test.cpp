/*
 * Checks the rating setters and getter of the editor through tables of typed values and through
 * walks over the whole rating enum. Apart from the triple-ratio test, the players are built by
 * make_test_player from one starter profile, and each table case gets a fresh one because a write
 * also recomputes other ratings. The follow-up tests make the expected recomputation by hand on a
 * second player and compare the two, so they pin which steps run and in what order, not fixed
 * numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "model/player/player.h"
#include "model/player/rating_edits.h"
#include "model/player/test_player.h"

namespace {

// An edited and an expected player both built from this start out alike, which the comparisons
// between them rely on.
TEST_PLAYER_PROFILE starter_profile()
{
    TEST_PLAYER_PROFILE profile = hitter_or_starter_profile(true, 90);
    profile.batting_split = 1.1;
    profile.pitching_split = 1.05;
    return profile;
}

// ---- Ranges ---------------------------------------------------------------------------------

struct RANGE_CASE {
    PLAYER_RATING rating;
    // As wide as the setter's parameter, so the table can hold 1 << 40 without it being cut down
    // before the call.
    int64_t value;
    bool stored;
    const char* why;
};

// The cases sit on both sides of the range ends, such as 250 and 251 for an arm or 0 and 1 for
// holding runners, so a bound that moves by one fails.
TEST(RatingEdits, ValuesOutsideTheLabelledRangeAreNotStored)
{
    const RANGE_CASE cases[] = {
        {RATING_VSR_BABIP, 256, false, "a rating is a byte"},
        {RATING_STAMINA, 255, true, "the byte's top"},
        {RATING_SPEED, 0, true, "0 is a rating like another"},
        {RATING_VSL_POWER, 256, false, "power is kept in 16 bits, edited as a byte"},
        {RATING_POTENTIAL_EYE, -1, false, "no negative rating"},
        {RATING_GROUND_BALL_PCT, 0, false, "a percentage from 1"},
        {RATING_GROUND_BALL_PCT, 100, true, "to 100"},
        {RATING_GROUND_BALL_PCT, 101, false, "and no more"},
        {RATING_HOLD, 0, false, "holding runners from 1"},
        {RATING_HOLD, 1, true, "holding runners from 1"},
        {RATING_STAMINA, 0, true, "stamina may be 0"},
        {RATING_INFIELD_ARM, 250, true, "fielding to 250"},
        {RATING_INFIELD_ARM, 251, false, "fielding to 250"},
        {RATING_CATCHER_ABILITY, -3, false, "a negative fielding rating would wrap the byte"},
        {RATING_EXPERIENCE_FIRST, 200, true, "200 is full experience"},
        {PLAYER_RATING(RATING_EXPERIENCE_FIRST + 8), 201, false, "beyond full experience"},
        {RATING_VELOCITY, 20, true, "the fastest class"},
        {RATING_VELOCITY, 21, false, "no class beyond 20"},
        {RATING_HITTER_TYPE, 3, false, "normal, spray or pull"},
        {RATING_HIT_BATSMEN, 300, false, "a count per 550 kept in a byte"},
        {RATING_WILD_PITCHES, 255, true, "a count per 550 kept in a byte"},
        {RATING_PITCH_LAST, int64_t(1) << 40, false, "a typed number far beyond the byte"},
    };
    for (const RANGE_CASE& c : cases) {
        PLAYER p;
        make_test_player(p, starter_profile());
        // Read through the getter before the write, as a refused value must leave exactly this
        // behind.
        const int32_t before = get_player_rating(p, c.rating);
        EXPECT_EQ(set_player_rating(p, c.rating, c.value), c.stored) << c.why;
        if (c.stored) {
            // Some stored cases, such as stamina and speed, also pass through the modifiers
            // follow-up and must still read back exactly. A new case for a rating that the rate
            // conversions settle may not.
            EXPECT_EQ(get_player_rating(p, c.rating), c.value) << c.why;
        } else {
            // The follow-up has run even for a refused value, so this also checks that recomputing
            // an otherwise unedited player leaves the rating where it was.
            EXPECT_EQ(get_player_rating(p, c.rating), before) << c.why;
        }
    }
}

TEST(RatingEdits, EveryRatingHasARangeAndARatingBeyondTheListChangesNothing)
{
    // Catches an enumerator added without a table row: its range comes back as 0 to 0 and fails
    // the first check.
    for (int32_t r = 0; r < RATING_COUNT; ++r) {
        const PLAYER_RATING_RANGE range = player_rating_range(PLAYER_RATING(r));
        EXPECT_LT(range.low, range.high) << "rating " << r;
        EXPECT_GE(range.low, 0) << "rating " << r;
        EXPECT_LE(range.high, 255) << "rating " << r;
    }
    PLAYER p;
    make_test_player(p, starter_profile());
    // 10 would fit any of the byte ranges, so the refusal can only come from the rating having no
    // row.
    EXPECT_FALSE(set_player_rating(p, RATING_COUNT, 10));
    EXPECT_EQ(get_player_rating(p, RATING_COUNT), 0);
}

// Ratings whose follow-up leaves the written value alone read back what was
// written; the others are passed through the rate conversions, which may
// settle them by a point.
TEST(RatingEdits, EachRatingReadsBackWhereItWasWritten)
{
    for (int32_t r = 0; r < RATING_COUNT; ++r) {
        const PLAYER_RATING rating = PLAYER_RATING(r);
        PLAYER p;
        make_test_player(p, starter_profile());
        // One above the low end lies inside every range, even the narrow hitter type: 1 in 0 to 2,
        // or 2 where the range starts at 1.
        const int32_t value = player_rating_range(rating).low + 1;
        ASSERT_TRUE(set_player_rating(p, rating, value)) << "rating " << r;
        const RATING_FOLLOW_UP follow_up = player_rating_follow_up(rating);
        // For the modifiers and current-pitch ratings only the accepted write is checked, not the
        // number read back.
        if (follow_up == RATING_FOLLOW_NONE || follow_up == RATING_FOLLOW_VALUES || follow_up == RATING_FOLLOW_STUFF) {
            EXPECT_EQ(get_player_rating(p, rating), value) << "rating " << r;
        }
    }
    // Two places that must not mix up: the vs-left and vs-right groups.
    PLAYER p;
    make_test_player(p, starter_profile());
    // From here the members are read directly. The getter finds its place through the same slot
    // function as the setter, so a row pointing at the wrong field would still agree with itself.
    set_player_rating(p, RATING_VSL_CONTROL, 40);
    EXPECT_EQ(p.internal_pitching_ratings_vsl.control, 40);
    set_player_rating(p, RATING_VSR_MOVEMENT, 150);
    EXPECT_EQ(p.internal_pitching_ratings_vsr.movement, 150);
    set_player_rating(p, RATING_TURN_DOUBLE_PLAY, 77);
    EXPECT_EQ(p.internal_fielding_ratings.turn_doubleplay, 77);
    // First + 5 is position 6, kept in element 6 because element 0 stands for no position.
    set_player_rating(p, PLAYER_RATING(RATING_EXPERIENCE_FIRST + 5), 123);
    EXPECT_EQ(p.fielding_experience[6], 123);
}

// ---- Follow-ups -----------------------------------------------------------------------------

TEST(RatingEdits, AnIgnoredValueStillRecomputesTheDerivedRatings)
{
    PLAYER edited;
    make_test_player(edited, starter_profile());
    // A vs-left value changed behind the editor's back leaves the overall
    // group stale until something recomputes it.
    edited.internal_batting_ratings_vsl.gap = 40;
    // Kept to show that the overall gap really moves; without it, a follow-up that did nothing
    // could only be noticed through the expected player.
    const uint8_t stale_gap = edited.internal_batting_ratings_overall.gap;
    const uint8_t vsr_babip = edited.internal_batting_ratings_vsr.babip;

    // 256 is refused, so any change seen below comes from the follow-up and not from a write.
    EXPECT_FALSE(set_player_rating(edited, RATING_VSR_BABIP, 256));
    EXPECT_EQ(edited.internal_batting_ratings_vsr.babip, vsr_babip);
    EXPECT_NE(edited.internal_batting_ratings_overall.gap, stale_gap);

    PLAYER expected;
    make_test_player(expected, starter_profile());
    expected.internal_batting_ratings_vsl.gap = 40;
    // The same two calls in the same order as the modifiers follow-up.
    expected.derive_platoon_splits(false);
    expected.apply_platoon_splits();
    EXPECT_EQ(edited.internal_batting_ratings_overall.gap, expected.internal_batting_ratings_overall.gap);
    // The ratio is compared as well as the rating, which shows that it was derived again and not
    // merely applied.
    EXPECT_DOUBLE_EQ(edited.split_gap, expected.split_gap);
}

TEST(RatingEdits, PotentialsFollowIntoTheTruePotential)
{
    PLAYER p;
    make_test_player(p, starter_profile());
    // Power goes through the 16-bit slot and its 16-bit copy, the control and slider edits below
    // through the byte ones.
    ASSERT_TRUE(set_player_rating(p, RATING_POTENTIAL_POWER, 180));
    EXPECT_EQ(p.true_potential_batting.power, 180);
    ASSERT_TRUE(set_player_rating(p, RATING_POTENTIAL_CONTROL, 170));
    EXPECT_EQ(p.internal_pitching_ratings_talent.control, 170);
    EXPECT_EQ(p.true_potential_pitching.control, 170);
    // The slider is the second kind.
    ASSERT_TRUE(set_player_rating(p, PLAYER_RATING(RATING_PITCH_POTENTIAL_FIRST + 1), 140));
    EXPECT_EQ(p.internal_pitching_ratings_pitches_talent.slider, 140);
    EXPECT_EQ(p.true_potential_pitches.slider, 140);
    // Current and potential pitches sit in separate rows, so editing one must not reach the other.
    EXPECT_EQ(p.internal_pitching_ratings_pitches.slider, 90) << "the current pitch stays";
}

TEST(RatingEdits, ANewPitchMovesStuffAndTheSplitGroups)
{
    PLAYER p;
    make_test_player(p, starter_profile());
    // Both values are taken before the edit, since the follow-up rewrites the overall and the
    // split groups.
    const uint8_t stuff = p.internal_pitching_ratings_overall.stuff;
    const uint8_t vsr_control = p.internal_pitching_ratings_vsr.control;
    // A sinker (kind 7) of 200 beside three pitches of 90.
    ASSERT_TRUE(set_player_rating(p, PLAYER_RATING(RATING_PITCH_FIRST + 6), 200));
    EXPECT_GT(p.internal_pitching_ratings_overall.stuff, stuff);
    // The sinker's weight moves the arsenal factor, which the vs-right
    // control follows.
    EXPECT_NE(p.internal_pitching_ratings_vsr.control, vsr_control);
    PLAYER expected;
    make_test_player(expected, starter_profile());
    expected.internal_pitching_ratings_pitches.sinker = 200;
    // Stuff first, then the stored ratios, then the overall groups. No ratios are derived here, as
    // the current-pitch follow-up derives none.
    expected.calc_stuff_from_pitches();
    expected.apply_platoon_splits();
    expected.calc_overall_ratings_from_splits();
    EXPECT_EQ(p.internal_pitching_ratings_overall.control, expected.internal_pitching_ratings_overall.control);
    EXPECT_EQ(p.internal_pitching_ratings_vsl.stuff, expected.internal_pitching_ratings_vsl.stuff);
}

// ---- The two decimal ratings ----------------------------------------------------------------

TEST(RatingEdits, TripleRatioIsCappedAndANegativeOrNonNumberIgnored)
{
    const struct {
        double typed;
        bool stored;
        double kept;
    } cases[] = {
        {0.9, true, 0.75},
        {0.75, true, 0.75},
        {0.3, true, 0.3},
        {0.0, true, 0.0},  // the speed rating decides
        {-0.1, false, 0.2},
        {std::numeric_limits<double>::quiet_NaN(), false, 0.2},
        {std::numeric_limits<double>::infinity(), false, 0.2},
    };
    for (const auto& c : cases) {
        // A plain player is enough, because this setter touches nothing but triples_share and runs
        // no follow-up.
        PLAYER p;
        // 0.2 differs from every typed value and from the cap, so finding it afterwards proves
        // that nothing was written.
        p.triples_share = 0.2;
        EXPECT_EQ(set_player_triple_ratio(p, c.typed), c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(p.triples_share, c.kept) << c.typed;
    }
}

// Five itself is outside the range and zero inside it, so the cases cover both ends along with a
// negative value and an ordinary one.
TEST(RatingEdits, StuffSplitBelowFiveIsStoredAndTheSplitGroupsAreRebuiltEitherWay)
{
    const struct {
        double typed;
        bool stored;
    } cases[] = {{5.0, false}, {4.99999, true}, {0.0, true}, {-0.5, false}, {1.2, true}};
    for (const auto& c : cases) {
        PLAYER p;
        make_test_player(p, starter_profile());
        // Read from the built player and not written as a number, so the test does not depend on
        // the split the profile leads to.
        const double before = p.split_stuff;
        // Stale split groups show whether the rebuild ran.
        p.internal_pitching_ratings_vsl.stuff = 3;
        EXPECT_EQ(set_player_stuff_split(p, c.typed), c.stored) << c.typed;
        EXPECT_DOUBLE_EQ(p.split_stuff, c.stored ? c.typed : before) << c.typed;
        // Asked of stored and refused splits alike: the planted 3 must be gone in both. It relies
        // on the rebuilt rating not being 3 itself.
        EXPECT_NE(p.internal_pitching_ratings_vsl.stuff, 3) << c.typed;
    }
}

}  // namespace
