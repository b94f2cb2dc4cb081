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
    const CASE cases[] = {
        {2.5, 3},   {-2.5, -3}, {2.4999, 2}, {-2.4999, -2}, {0.0, 0}, {-0.4, 0}, {0.5, 1}, {-0.5, -1},
        {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), INT32_MAX},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(round_to_int(c.x), c.expected) << c.x;
}

TEST(NumberHelpers, MoneyRoundsUpToTheStepOfItsSize)
{
    struct CASE {
        int32_t amount;
        bool fine;
        int32_t expected;
    };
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
    };
    for (const CASE& c : cases)
        EXPECT_EQ(round_up_money_amount(c.amount, c.fine), c.expected) << c.amount << (c.fine ? " fine" : "");
}

TEST(NumberHelpers, StarsOfAGrade)
{
    const struct {
        int32_t rating;
        double stars;
    } cases[] = {{80, 5.0}, {78, 5.0}, {77, 4.5}, {72, 4.5}, {71, 4.0}, {65, 4.0}, {64, 3.5}, {60, 3.5},
                 {59, 3.0}, {55, 3.0}, {54, 2.5}, {45, 2.5}, {44, 2.0}, {35, 2.0}, {34, 1.5}, {25, 1.5},
                 {24, 1.0}, {21, 1.0}, {20, 0.5}, {-4, 0.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(rating_to_stars(c.rating), c.stars) << c.rating;
}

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
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(duration_text(c.days), c.capitalised) << c.days;
        EXPECT_STREQ(duration_text(c.days, false), c.lower) << c.days;
    }

    // A ring of three: the fourth text takes the first one's place.
    const char* first = duration_text(1);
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
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {11, "11th"}, {12, "12th"}, {13, "13th"},
        {21, "21st"}, {102, "102nd"}, {111, "111th"}, {112, "112th"}, {3000, "3000th"}, {0, "0th"}, {-1, "-1st"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_STREQ(ordinal_text(value), text) << value;
}

TEST(NumberHelpers, AveragesDropTheZeroBeforeThePoint)
{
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
    const CASE cases[] = {
        {3, 0.3, ".300"}, {3, 1.25, "1.250"}, {3, -0.3, "-0.300"},
        {1, 0.5, "0.5"}, {2, 0.0, "0.00"}, {1, 3.5, "3.5"},
        {0, 0.4, "0"}, {0, 7.0, "7"}, {4, 0.12345, ".1235"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(decimal_to_text(c.precision, c.value), c.text) << c.precision << " " << c.value;
    // A huge value is cut to the buffer, never written past it.
    EXPECT_FALSE(decimal_to_text(20, 1e300).empty());
}
