#include "model/game/combine_rates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct COMBINE_CASE {
    const char* what;
    double b, p, l;
    int32_t expected;
};

TEST(CombineRates, OddsRatioOfBatterPitcherAndLeague)
{
    const COMBINE_CASE cases[] = {
        {"all at the league rate", 0.1, 0.1, 0.1, 10000},
        {"pitcher at the league rate keeps the batter's", 0.3, 0.2, 0.2, 30000},
        // x = 0.3 * 0.3 / 0.2 = 0.45; 0.45 / (0.45 + 0.49 / 0.8) = 0.42353
        {"batter and pitcher both above the league", 0.3, 0.3, 0.2, 42353},
        // x = 0.1 * 0.1 / 0.2 = 0.05; 0.05 / (0.05 + 0.81 / 0.8) = 0.04706
        {"batter and pitcher both below the league", 0.1, 0.1, 0.2, 4706},
        {"a batter who never does it", 0.0, 0.4, 0.2, 0},
        {"a batter who always does it", 1.0, 0.4, 0.2, 100000},
    };
    for (const COMBINE_CASE& c : cases)
        EXPECT_EQ(combine_rates(c.b, c.p, c.l), c.expected) << c.what;
}

// A league without totals has a rate of 0 (or, with no outs, 1): the odds
// ratio would divide by zero, so the batter's own rate stands.
TEST(CombineRates, ALeagueRateOutsideZeroToOneGivesTheBattersRate)
{
    const double leagues[] = {0.0, 1.0, -0.5, 1.5, NAN, INFINITY};
    for (double l : leagues)
        EXPECT_EQ(combine_rates(0.25, 0.4, l), 25000) << l;
}

TEST(CombineRates, UndefinedOddsGiveTheBattersRate)
{
    // Certain against impossible: 0 / 0.
    EXPECT_EQ(combine_rates(1.0, 0.0, 0.3), 100000);
    EXPECT_EQ(combine_rates(0.0, 1.0, 0.3), 0);
}

}  // namespace

namespace {

// Rates at or beyond 0 and 1, or not numbers at all (a record without
// counts), are taken just inside the open interval: every combination is
// a chance from 0 to 100000.
TEST(CombineRates, RatesAtOrBeyondTheEndsNeverGiveNaN)
{
    const double values[] = {-1.0, 0.0, 1e-12, 0.1, 0.5, 1 - 1e-12, 1.0, 2.0, NAN, INFINITY, -INFINITY};
    for (double b : values) {
        for (double p : values) {
            for (double l : values) {
                const int32_t chance = combine_rates(b, p, l);
                EXPECT_GE(chance, 0) << b << " " << p << " " << l;
                EXPECT_LE(chance, 100000) << b << " " << p << " " << l;
            }
        }
    }
}

TEST(CombineRates, TheEndsActAsTheNearestRateInside)
{
    // A pitcher who never allows the event nearly removes it; one who
    // always allows it nearly makes it certain.
    EXPECT_EQ(combine_rates(0.3, 0.0, 0.2), 0);
    EXPECT_EQ(combine_rates(0.3, 1.0, 0.2), 100000);
    EXPECT_EQ(combine_rates(0.3, NAN, 0.2), 0);
    // A league rate just above 0 is taken as 1e-6: x = 0.01 / 1e-6, and
    // 10000 / (10000 + 0.81) out of 100000.
    EXPECT_EQ(combine_rates(0.1, 0.1, 1e-9), 99992);
    EXPECT_EQ(combine_rates(NAN, 0.1, 0.2), 0);
}

}  // namespace
