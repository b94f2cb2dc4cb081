/*
 * Runs tables of inputs and expected results through the number and label functions, streaming the
 * input in many checks so that a failing row names itself. EXPECT checks are used throughout, so
 * one bad row does not hide the rows after it. Rows sit mainly at the edges where a rule changes:
 * halves, band limits, codes just out of range. Several functions hand out ring buffers, so each
 * text is compared before later calls can reuse its buffer, and the duration test counts its calls
 * to show when that happens.
 */
#include "platform/number_texts.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(NumberHelpers, RoundToIntTakesHalvesAwayFromZero)
{
    struct CASE {
        double x;
        int32_t expected;
    };
    // 2147483646.5 still takes the in-line path: adding 0.5 gives exactly 2147483647, which fits.
    // 2147483647.0 itself goes to the upper limit. Not a number fails all three comparisons and so
    // reaches the final 0.
    const CASE cases[] = {
        {2.5, 3},   {-2.5, -3}, {2.4999, 2}, {-2.4999, -2}, {0.0, 0}, {-0.4, 0}, {0.5, 1}, {-0.5, -1},
        {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), INT32_MAX}, {-std::numeric_limits<double>::infinity(), INT32_MIN},
        {-0.0, 0}, {2147483646.5, INT32_MAX}, {2147483647.0, INT32_MAX}, {2147483646.4, 2147483646},
        {-2147483647.5, INT32_MIN}, {-2147483648.0, INT32_MIN}, {-2147483647.4, -2147483647},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(round_to_int(c.x), c.expected) << c.x;
}

// The managers' passes take it for std::lround: it must answer as the
// library does wherever it rounds in line, and at the edge where it hands
// over to it.
TEST(NumberHelpers, RoundHalfAwayAnswersAsTheLibrary)
{
    // 0.49999999999999994 is the case a plain add of 0.5 gets wrong: that sum rounds to 1.0 and
    // would be cut to 1, while adding the constant under a half gives 0.9999999999999999 and so 0.
    // 4503599627370495.5 is the last value below 2^52, and 0x1p52 the first that goes to the
    // library. The larger values need a 64-bit long.
    const double cases[] = {
        0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
        2.4999, -2.4999, 1e6 + 0.5, -1e6 - 0.5, 2147483647.5, -2147483648.5, 4503599627370495.5,
        -4503599627370495.5, 0x1p52, -0x1p52, 0x1p52 + 1, 1e17, -1e17,
        // Values as the talks scale them: a talent of 0..2500 by 0.6.
        1234 * 0.6, 1235 * 0.6, 2499 * 0.6, 12345.5 * 1.2,
    };
    for (const double x : cases)
        EXPECT_EQ(round_half_away(x), std::lround(x)) << x;
}

// Where a rounding goes wrong is at the halves and the doubles next to them,
// at every size, and in the products the roster runs round: each is asked
// with both signs, as is every working value scaled by factors of the runs.
TEST(NumberHelpers, RoundHalfAwayAnswersAsTheLibraryNextToEveryHalf)
{
    // Counts mismatches over the whole sweep but prints just the first five, so a broken rounding
    // does not flood the log. Hexfloat shows the exact double, which decimal output would blur for
    // neighbours of a half.
    int32_t differ = 0;
    auto ask = [&](double x) {
        for (const double y : {x, -x})
            if (round_half_away(y) != std::lround(y) && ++differ <= 5)
                ADD_FAILURE() << std::hexfloat << y;
    };
    // Covers sizes from an eighth up to 2^52, with three whole parts for each power of two. At e =
    // 51 doubles are 0.5 apart and a half is still exact; at e = 52 they are 1 apart, so the added
    // half is lost and the values lie around the switch to the library.
    for (int32_t e = -3; e <= 52; ++e)
        for (const double whole : {std::ldexp(1.0, e), std::ldexp(1.0, e) + 1, std::ldexp(3.0, e - 1)}) {
            const double half = std::floor(whole) + 0.5;
            double x = half;
            for (int32_t step = 0; step < 3; ++step)
                x = std::nextafter(x, 0.0);
            // The walk starts three doubles below the half, so seven steps ask three below, the
            // half itself and three above.
            for (int32_t step = 0; step < 7; ++step, x = std::nextafter(x, INFINITY))
                ask(x);
            ask(std::floor(whole));
            // The double just under a whole number has the largest fraction possible there and
            // must still come back up to that number; for a whole part of 0 it is 0 again.
            ask(std::nextafter(std::floor(whole), 0.0));
        }
    // 4,682 values by 12 factors, each with both signs. Factors such as 0.25 and 2.5 land on exact
    // halves (14 * 0.25 is 3.5), while 0.05 or 0.35 give products that miss them by a last bit.
    for (int32_t v = 0; v <= 32767; v += 7)
        for (const double m : {0.05, 0.1, 0.15, 0.25, 0.35, 0.45, -0.07, -0.05, -0.03, 0.12, 1.0 / 3, 2.5})
            ask(double(v) * m);
    // The smallest positive double must give 0, and the largest one below 2^52 is the last value
    // rounded in line.
    ask(0x1p-1074);
    ask(std::nextafter(0x1p52, 0.0));
    EXPECT_EQ(differ, 0);
}

TEST(NumberHelpers, MoneyRoundsUpToTheStepOfItsSize)
{
    struct CASE {
        int32_t amount;
        bool fine;
        int32_t expected;
    };
    // Rows come in pairs around a change of step: 500 is still in steps of 10 and gives 510, 501
    // is in steps of 50 and gives 550. -15 gives 0 rather than -10, which fits a division cut
    // toward zero: -15 / 10 is -1, one step more is 0.
    const CASE cases[] = {
        {0, false, 0},
        {500, false, 510},  // an exact multiple rises a whole step
        {501, false, 550},
        {1000, false, 1050},
        {1001, false, 1100},
        {1000, true, 1010},  // the fine step is a fifth
        {7, true, 8},
        {600000000, false, 605000000},  // the smaller step above 500,000,000
        {500000000, false, 510000000},
        {1000000001, false, 1010000000},
        {-15, false, 0},
        {INT32_MAX, false, INT32_MAX},  // the next step would pass the 32-bit range
        {499999999, false, 500000000},
        {5000000, false, 5200000},      // 5,000,000 itself is still in the 200,000 steps
        {5000001, false, 5500000},
        {5000001, true, 5100000},
        {499, true, 500},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(round_up_money_amount(c.amount, c.fine), c.expected) << c.amount << (c.fine ? " fine" : "");
}

TEST(NumberHelpers, StarsOfAGrade)
{
    // Both ends of the inner bands are listed, because the bands differ in width: 60 to 64 is five
    // grades for 3.5 stars, 45 to 54 is ten for 2.5.
    const struct {
        int32_t rating;
        double stars;
    } cases[] = {{80, 5.0}, {78, 5.0}, {77, 4.5}, {72, 4.5}, {71, 4.0}, {65, 4.0}, {64, 3.5}, {60, 3.5},
                 {59, 3.0}, {55, 3.0}, {54, 2.5}, {45, 2.5}, {44, 2.0}, {35, 2.0}, {34, 1.5}, {25, 1.5},
                 {24, 1.0}, {21, 1.0}, {20, 0.5}, {-4, 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rating_to_stars(c.rating), c.stars) << c.rating;
}

// Each kind of label has its own answer to an unknown code, and callers see the difference: "-"
// for positions, coach roles and hands, an empty text for reputations, "All Levels" or "All" for
// league levels.
TEST(NumberHelpers, PositionAndCoachTexts)
{
    EXPECT_STREQ(position_text(1), "P");
    EXPECT_STREQ(position_text(6), "SS");
    EXPECT_STREQ(position_text(10), "DH");
    EXPECT_STREQ(position_text(11), "SP");
    EXPECT_STREQ(position_text(12), "MR");
    EXPECT_STREQ(position_text(13), "CL");
    for (int32_t outside : {0, 14, -1, 255})
        EXPECT_STREQ(position_text(outside), "-") << outside;

    EXPECT_STREQ(coach_role_text(1), "Manager");
    EXPECT_STREQ(coach_role_text(6), "Scouting Director");
    EXPECT_STREQ(coach_role_text(8), "Team Trainer");
    EXPECT_STREQ(coach_role_text(9), "Owner");
    EXPECT_STREQ(coach_role_text(10), "-");

    const struct {
        int32_t grade;
        const char* word;
    } grades[] = {{0, "Greenhorn"}, {3, "Bad GM"}, {5, "Average GM"}, {10, "Living Legend"}, {11, ""}, {-1, ""}};
    for (const auto& g : grades)
        EXPECT_STREQ(manager_reputation_text(g.grade), g.word) << g.grade;

    const struct {
        int32_t level;
        const char* full;
        const char* brief;
    } levels[] = {{1, "Major League Level", "ML"}, {2, "Triple A", "AAA"},     {5, "Short Season A", "S A"},
                  {6, "Rookie League", "R"},       {10, "High School", "HS"},  {0, "All Levels", "All"},
                  {11, "All Levels", "All"},      {-3, "All Levels", "All"}};
    for (const auto& l : levels) {
        EXPECT_STREQ(league_level_text(l.level, true), l.full) << l.level;
        EXPECT_STREQ(league_level_text(l.level, false), l.brief) << l.level;
    }

    const struct {
        uint8_t code;
        const char* full;
        const char* brief;
    } hands[] = {{1, "Right", "R"}, {2, "Left", "L"}, {3, "Switch", "S"}, {0, "-", "-"}, {4, "-", "-"}};
    for (const auto& h : hands) {
        EXPECT_STREQ(throws_text(h.code, true), h.full) << int(h.code);
        EXPECT_STREQ(throws_text(h.code, false), h.brief) << int(h.code);
    }
}

TEST(NumberHelpers, DurationsInDaysWeeksAndMonths)
{
    const struct {
        int32_t days;
        const char* capitalised;
        const char* lower;
    } cases[] = {
        {0, "No Days", "no days"},       {1, "1 Day", "1 day"},           {6, "6 Days", "6 days"},
        {-3, "-3 Days", "-3 days"},      {7, "One Week", "one week"},     {9, "One Week", "one week"},
        {10, "1-2 Weeks", "1-2 weeks"},  {12, "2 Weeks", "2 weeks"},      {13, "2 Weeks", "2 weeks"},
        {14, "2 Weeks", "2 weeks"},      {60, "8-9 Weeks", "8-9 weeks"},  {61, "2 Months", "2 months"},
        {75, "2-3 Months", "2-3 months"}, {85, "3 Months", "3 months"},   {365, "12 Months", "12 months"},
        {30, "4 Weeks", "4 weeks"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(duration_text(c.days), c.capitalised) << c.days;
        EXPECT_STREQ(duration_text(c.days, false), c.lower) << c.days;
    }

    // A ring of three: the fourth text takes the first one's place.
    const char* first = duration_text(1);
    // A copy is needed because first points into the ring; compared with itself it would match
    // even after being overwritten.
    const std::string kept = first;
    duration_text(2);
    duration_text(3);
    EXPECT_STREQ(first, kept.c_str());
    duration_text(4);
    EXPECT_STREQ(first, "4 Days");
}

}  // namespace

TEST(NumberHelpers, OrdinalsTakeTheTeensAsTh)
{
    // The last two digits decide for the teens, so 111 takes "th" although 101 takes "st". The
    // sign plays no part here: -1 ends like 1.
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
        {21, "21st"}, {22, "22nd"}, {101, "101st"}, {102, "102nd"}, {111, "111th"}, {112, "112th"}, {113, "113th"}, {3000, "3000th"}, {0, "0th"}, {-1, "-1st"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_STREQ(ordinal_text(value), text) << value;
}

TEST(NumberHelpers, AveragesDropTheZeroBeforeThePoint)
{
    // The zero goes even behind a minus sign, unlike in decimal_to_text, and with no places there
    // is no point either.
    const struct {
        double value;
        int32_t places;
        const char* text;
    } cases[] = {{0.298, 3, ".298"}, {-0.05, 3, "-.050"}, {1.25, 3, "1.250"}, {0.0, 2, ".00"}, {12.0, 0, "12"}};
    for (const auto& c : cases)
        EXPECT_EQ(average_text(c.value, c.places), c.text) << c.value;
}

TEST(NumberHelpers, DecimalsDropTheLeadingZeroOnlyBeyondTwoPlaces)
{
    struct CASE { int32_t precision; double value; const char* text; };
    // With precision 0 the "0" of 0.4 is the whole text, so it has to stay although the precision
    // is neither 1 nor 2.
    const CASE cases[] = {
        {3, 0.3, ".300"}, {3, 1.25, "1.250"}, {3, -0.3, "-0.300"},
        {1, 0.5, "0.5"}, {2, 0.0, "0.00"}, {1, 3.5, "3.5"},
        {0, 0.4, "0"}, {0, 7.0, "7"}, {4, 0.12345, ".1235"},
        {1, 0.5, "0.5"}, {2, 0.5, "0.50"}, {3, 0.5, ".500"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(decimal_to_text(c.precision, c.value), c.text) << c.precision << " " << c.value;
    // A huge value is cut to the buffer, never written past it.
    EXPECT_FALSE(decimal_to_text(20, 1e300).empty());
}

TEST(NumberHelpers, RatingsOnTheTwentyScaleByKind)
{
    struct CASE {
        int32_t kind, rating, expected;
    };
    // The cap of 20 belongs to the converted kinds alone: 25 of kind 4 and 40 of kind 9 pass
    // through. In kind 5, 21 gives 1 / 3 and so 0, 22 gives 2 / 3 and so 1. A rating of -5 becomes
    // 0 before any scaling, while 10 is scaled and ends below zero.
    const CASE cases[] = {
        {0, 57, 57}, {1, 3, 12},  {1, 6, 20},  {2, 7, 14},   {3, 8, 20},  // (8 - 1) x 3 = 21, capped
        {3, 2, 3},   {4, 17, 17}, {4, 25, 25}, {5, 80, 20},  {5, 50, 10}, {5, 10, -3},  // nothing raises it
        {5, 21, 0},  {5, 22, 1},  {6, 99, 19}, {6, 100, 20}, {9, 40, 40}, {1, -5, 0},
        {5, -5, 0},  {6, 0, 0},
    };
    for (const CASE& c : cases) {
        // The function converts in place, so it gets a copy and the table row stays intact for the
        // message.
        int32_t rating = c.rating;
        rating_to_20_scale(c.kind, &rating);
        EXPECT_EQ(rating, c.expected) << "kind " << c.kind << " rating " << c.rating;
    }
    rating_to_20_scale(1, nullptr);  // nothing to convert, no crash
}

TEST(NumberHelpers, PowersLogarithmsAndPythagoreanRecords)
{
    const std::pair<int32_t, int32_t> powers[] = {{-1, 2}, {0, 2}, {1, 2}, {2, 4}, {3, 8}, {10, 1024}, {40, 1 << 30}};
    for (const auto& [n, power] : powers)
        EXPECT_EQ(power_of_two(n), power) << n;

    const std::pair<int32_t, bool> twos[] = {{1, true}, {2, true}, {64, true}, {0, false}, {-4, false}, {6, false}};
    for (const auto& [n, is] : twos)
        EXPECT_EQ(is_power_of_two(n), is) << n;
    const std::pair<int32_t, int32_t> logs[] = {{1, 0}, {0, 0}, {-8, 0}, {2, 1}, {3, 1}, {1023, 9}, {1024, 10}};
    for (const auto& [n, log] : logs)
        EXPECT_EQ(integer_log2(n), log) << n;

    // Without any runs the formula would be 0 / 0, so this result has to come from a case of its
    // own.
    EXPECT_DOUBLE_EQ(pythagorean_win_pct(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(pythagorean_win_pct(5, 0), 1.0);
    EXPECT_DOUBLE_EQ(pythagorean_win_pct(700, 700), 0.5);
    // The expected value uses the formula divided through by the runs scored, which may differ in
    // the last bits; hence a tolerance.
    EXPECT_NEAR(pythagorean_win_pct(800, 700), 1.0 / (1.0 + std::pow(700.0 / 800.0, 1.83)), 1e-12);
}

TEST(NumberHelpers, MetresAndUtcOffsets)
{
    EXPECT_STREQ(approx_metres_text(3), "~1500 m");
    EXPECT_STREQ(approx_metres_text(-2), "~-1000 m");
    // 127 * 500 is 63,500, too large for 8 or signed 16 bits, so the product has to be formed in a
    // wider type.
    EXPECT_STREQ(approx_metres_text(127), "~63500 m");

    // Negative zero must still read "+0", and both limits of 14 hours belong to the range.
    const std::pair<float, const char*> offsets[] = {
        {1.0f, "UTC+1"},   {5.5f, "UTC+5.50"},  {-3.5f, "UTC-3.50"}, {0.0f, "UTC+0"}, {-0.0f, "UTC+0"},
        {-14.0f, "UTC-14"}, {14.0f, "UTC+14"},  {14.5f, ""},         {-14.5f, ""},
    };
    for (const auto& [hours, text] : offsets)
        EXPECT_STREQ(utc_offset_text(hours), text) << hours;
    // Comparisons with not a number are false, so a range check that merely looked for values
    // outside the limits would let it through.
    EXPECT_STREQ(utc_offset_text(std::numeric_limits<float>::quiet_NaN()), "");
}
