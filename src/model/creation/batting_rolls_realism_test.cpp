// Many rolled lines against the percentile tables they come from: each
// band must turn up as often as its span of percentiles says. Slow beside
// the other tests, so CTest labels it "realism".

#include "model/creation/batting_rolls.h"

#include <gtest/gtest.h>

#include <map>

#include "model/creation/creation_context.h"
#include "model/player/rates.h"
#include "platform/game_random.h"

namespace {

constexpr int ROLLS = 20000;
constexpr double TOLERANCE = 0.01;  // one percentage point

// The share of the percentiles 1..10000 that each band (by its lowest
// value) holds.
std::map<int32_t, double> band_shares(BATTING_TABLE table, int32_t position)
{
    std::map<int32_t, double> shares;
    for (int32_t p = 1; p <= 10000; ++p)
        shares[batting_table_band(table, position, p).low] += 1.0 / 10000;
    return shares;
}

int32_t band_of(int32_t value, int32_t first, int32_t width)
{
    return first + (value - first) / width * width;
}

class CreatedBattingLinesFollowThePercentileTables : public ::testing::Test {
protected:
    void TearDown() override { duva_srand(1); }

    void expect_shares(const std::map<int32_t, double>& expected, const std::map<int32_t, int>& seen, int total,
                       const char* what, int32_t position)
    {
        ASSERT_GT(total, ROLLS / 2) << what << " at " << position;
        for (const auto& [low, share] : expected) {
            const auto found = seen.find(low);
            const double observed = found == seen.end() ? 0.0 : double(found->second) / total;
            EXPECT_NEAR(observed, share, TOLERANCE) << what << " band from " << low << " at " << position;
        }
        for (const auto& [low, count] : seen)
            EXPECT_TRUE(expected.count(low)) << what << ": " << count << " rolls in band " << low
                                            << ", which position " << position << " lacks";
    }
};

// A few spans read off the tables, so a mistyped row shows here too.
TEST_F(CreatedBattingLinesFollowThePercentileTables, SpansOfTheTables)
{
    EXPECT_NEAR(band_shares(BATTING_TABLE_AVERAGE, 2)[200], 0.0855, 1e-9);
    EXPECT_NEAR(band_shares(BATTING_TABLE_AVERAGE, 9)[350], 0.0001, 1e-9);
    EXPECT_NEAR(band_shares(BATTING_TABLE_AVERAGE, 7)[350], 0.0002, 1e-9);
    EXPECT_NEAR(band_shares(BATTING_TABLE_HOME_RUNS, 3)[0], 0.0047, 1e-9);
    EXPECT_NEAR(band_shares(BATTING_TABLE_HOME_RUNS, 4)[36], 0.0016, 1e-9);
    EXPECT_EQ(band_shares(BATTING_TABLE_HOME_RUNS, 4).count(39), 0u);
    EXPECT_EQ(band_shares(BATTING_TABLE_HOME_RUNS, 4).count(42), 0u);
    EXPECT_NEAR(band_shares(BATTING_TABLE_DOUBLES, 6)[34], (7468 - 6110) / 10000.0, 1e-9);
    EXPECT_NEAR(band_shares(BATTING_TABLE_HIT_BY_PITCH, 2)[3], (4566 - 2260) / 10000.0, 1e-9);
}

TEST_F(CreatedBattingLinesFollowThePercentileTables, AverageHomeRunAndHitByPitchBands)
{
    for (int32_t position = 2; position <= 9; ++position) {
        duva_srand(4800u + uint32_t(position));
        std::map<int32_t, int> averages, home_runs, hit_by_pitch;
        int with_average = 0;
        for (int i = 0; i < ROLLS; ++i) {
            BATTING_RATES line;
            roll_batting_line(position, QUALITY_ORDINARY, line);
            const int32_t avg = static_cast<int32_t>(line.avg * 1000 + 0.5);
            ++averages[band_of(avg, 200, 10)];
            // At .240 and above an ordinary power percentile is drawn
            // from the whole range.
            if (avg >= 240) {
                ++with_average;
                ++home_runs[band_of(int32_t(line.home_runs), 0, 3)];
            }
            ++hit_by_pitch[int32_t(line.hit_by_pitch)];
        }
        expect_shares(band_shares(BATTING_TABLE_AVERAGE, position), averages, ROLLS, "average", position);
        expect_shares(band_shares(BATTING_TABLE_HOME_RUNS, position), home_runs, with_average, "home runs",
                      position);
        expect_shares(band_shares(BATTING_TABLE_HIT_BY_PITCH, position), hit_by_pitch, ROLLS, "hit by pitch",
                      position);
    }
}

// Legends draw average and power from the top two hundredths only.
TEST_F(CreatedBattingLinesFollowThePercentileTables, LegendsComeFromTheTop)
{
    duva_srand(4806);
    for (int32_t position = 2; position <= 9; ++position) {
        const int32_t lowest_avg = batting_table_band(BATTING_TABLE_AVERAGE, position, 9801).low;
        const int32_t lowest_hr = batting_table_band(BATTING_TABLE_HOME_RUNS, position, 9801).low;
        for (int i = 0; i < 2000; ++i) {
            BATTING_RATES line;
            roll_batting_line(position, QUALITY_LEGEND, line);
            ASSERT_GE(line.avg * 1000 + 0.5, lowest_avg) << position;
            ASSERT_GE(line.home_runs, lowest_hr) << position;
        }
    }
}

}  // namespace
