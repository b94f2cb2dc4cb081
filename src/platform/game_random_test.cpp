#include "platform/game_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <vector>

namespace {

class GameRandom : public ::testing::Test {
protected:
    void TearDown() override
    {
        set_random_script(nullptr, 0);
        duva_srand(1);
    }
};

TEST_F(GameRandom, SeedOneGivesTheClassicSequence)
{
    duva_srand(1);
    const int32_t expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int32_t value : expected)
        EXPECT_EQ(duva_rand(), value);
}

TEST_F(GameRandom, ValuesStayWithinFifteenBits)
{
    duva_srand(0xDEADBEEF);
    int32_t low = DUVA_RAND_MAX, high = 0;
    for (int i = 0; i < 200000; ++i) {
        int32_t value = duva_rand();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, DUVA_RAND_MAX);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, DUVA_RAND_MAX);
}

TEST_F(GameRandom, ScriptedDrawsComeFirstAndTheGeneratorResumesUntouched)
{
    duva_srand(7);
    int32_t first = duva_rand();
    int32_t second = duva_rand();

    duva_srand(7);
    EXPECT_EQ(duva_rand(), first);
    const int32_t scripted[] = {0, 32767, 12};
    set_random_script(scripted, 3);
    EXPECT_EQ(duva_rand(), 0);
    EXPECT_EQ(duva_rand(), 32767);
    EXPECT_EQ(duva_rand(), 12);
    EXPECT_EQ(duva_rand(), second);

    // A new script replaces one still pending; an empty one drops it.
    set_random_script(scripted, 3);
    set_random_script(scripted + 2, 1);
    EXPECT_EQ(duva_rand(), 12);
    set_random_script(scripted, 3);
    set_random_script(nullptr, 0);
    duva_srand(7);
    EXPECT_EQ(duva_rand(), first);
}

TEST_F(GameRandom, OneToNAtTheEdges)
{
    struct CASE {
        int32_t r, n, expected;
    };
    const CASE cases[] = {
        {0, 6, 1},      {32767, 6, 6},  // the top value is capped at n
        {16383, 6, 3},  {16384, 6, 4},  // 2.9998 and 3.0002
        {5461, 6, 1},   {5462, 6, 2},   // around the first step, 32767 / 6
        {32766, 6, 6},  {0, 1, 1},      {32767, 1, 1},
        {32767, 100, 100}, {327, 100, 1}, {328, 100, 2},
    };
    for (const CASE& c : cases) {
        set_random_script(&c.r, 1);
        EXPECT_EQ(random_1_to_n(c.n), c.expected) << "r=" << c.r << " n=" << c.n;
    }
}

TEST_F(GameRandom, PercentChanceAtTheEdges)
{
    struct CASE {
        int32_t r, chance;
        bool expected;
    };
    const CASE cases[] = {
        {0, 0, false},      {0, 1, true},
        {327, 1, true},     {328, 1, false},  // 0.99997% and 1.00027%
        {16383, 50, true},  {16384, 50, false},
        {32766, 100, true},
        // The very top draw counts as 99.
        {32767, 100, true}, {32767, 99, false}, {32767, 101, true},
    };
    for (const CASE& c : cases) {
        set_random_script(&c.r, 1);
        EXPECT_EQ(percent_chance(c.chance), c.expected) << "r=" << c.r << " chance=" << c.chance;
    }
}

TEST_F(GameRandom, AHundredPercentAlwaysHoldsAndNoneNever)
{
    std::vector<int32_t> every_draw(DUVA_RAND_MAX + 1);
    for (int32_t r = 0; r <= DUVA_RAND_MAX; ++r)
        every_draw[size_t(r)] = r;
    for (int32_t chance : {0, 100}) {
        set_random_script(every_draw.data(), int(every_draw.size()));
        int held = 0;
        for (size_t n = 0; n < every_draw.size(); ++n)
            held += percent_chance(chance);
        EXPECT_EQ(held, chance == 100 ? DUVA_RAND_MAX + 1 : 0) << chance;
    }
    // Each call takes one draw whatever the chance: the script is used up.
    duva_srand(3);
    const int32_t next = duva_rand();
    duva_srand(3);
    set_random_script(every_draw.data(), 2);
    percent_chance(0);
    percent_chance(100);
    EXPECT_EQ(duva_rand(), next);
}

// ---- The draws of the game rules

int32_t with_draws(std::initializer_list<int32_t> draws, int32_t (*roll)())
{
    const std::vector<int32_t> values(draws);
    set_random_script(values.data(), int(values.size()));
    const int32_t result = roll();
    set_random_script(nullptr, 0);
    return result;
}

TEST_F(GameRandom, OneToNTheCappedAndTheUncappedDraw)
{
    struct CASE {
        int32_t r, n, capped, uncapped;
    };
    const CASE cases[] = {
        {0, 10, 1, 1},     {3277, 10, 2, 2},    {32767, 10, 10, 11},
        {32766, 10, 10, 10}, {32767, 120, 120, 121}, {16383, 120, 60, 60},
    };
    for (const CASE& c : cases) {
        set_random_script(&c.r, 1);
        EXPECT_EQ(rand_1_to_n(c.n), c.capped) << "r=" << c.r << " n=" << c.n;
        set_random_script(&c.r, 1);
        EXPECT_EQ(rand_1_to_n_uncapped(c.n), c.uncapped) << "r=" << c.r << " n=" << c.n;
    }
}

TEST_F(GameRandom, OneToNOfNothingIsZeroAndTakesNoDraw)
{
    const int32_t scripted[] = {5000};
    for (int32_t n : {0, -3}) {
        set_random_script(scripted, 1);
        EXPECT_EQ(rand_1_to_n(n), 0);
        EXPECT_EQ(rand_1_to_n_uncapped(n), 0);
        EXPECT_EQ(duva_rand(), 5000) << "the scripted value is still there";
    }
}

// The count of draws rises by one for every value drawn, scripted or not,
// and not at all for a call that takes no draw.
TEST_F(GameRandom, TheDrawCountCountsEveryValueDrawn)
{
    const int32_t scripted[] = {100, 200};
    set_random_script(scripted, 2);
    const uint64_t start = duva_draw_count();
    rand_1_to_n(6);
    EXPECT_EQ(duva_draw_count(), start + 1);
    rand_1_to_n(0);
    EXPECT_EQ(duva_draw_count(), start + 1);
    double weights[RAND_TABLE_BANDS] = {1.0};
    rand_pick_from_table(weights);  // the script's last value, then the generator's
    EXPECT_EQ(duva_draw_count(), start + 3);
    duva_srand(7);
    EXPECT_EQ(duva_draw_count(), start + 3);
}

// Draws inside a separate scope leave the game's sequence and its count
// where they stood; the scope's own sequence goes on from one scope to the
// next (two pictures in a row differ), starts from the seed, and nests.
TEST_F(GameRandom, ASeparateScopeLeavesTheGamesSequenceAlone)
{
    duva_srand(3);
    std::vector<int32_t> plain;
    for (int i = 0; i < 6; ++i)
        plain.push_back(duva_rand());

    duva_srand(3);
    const uint64_t start = duva_draw_count();
    std::vector<int32_t> game, aside;
    game.push_back(duva_rand());
    {
        SEPARATE_RANDOM_SCOPE scope;
        aside.push_back(duva_rand());
        {
            SEPARATE_RANDOM_SCOPE nested;
            aside.push_back(duva_rand());
        }
        aside.push_back(duva_rand());
    }
    game.push_back(duva_rand());
    {
        SEPARATE_RANDOM_SCOPE scope;
        aside.push_back(duva_rand());
    }
    for (int i = 0; i < 4; ++i)
        game.push_back(duva_rand());
    EXPECT_EQ(game, plain) << "the game's draws as if nothing else had drawn";
    EXPECT_EQ(duva_draw_count(), start + 6) << "only the game's draws count";
    EXPECT_EQ(aside, std::vector<int32_t>(plain.begin(), plain.begin() + 4)) << "the scope's own sequence from the seed";
}

TEST_F(GameRandom, InRangeCoinFlipAndScaledCheck)
{
    struct RANGE {
        int32_t r, low, high, expected;
    };
    for (const RANGE& c : {RANGE{32767, 5, 9, 9}, RANGE{0, 5, 9, 5}, RANGE{16384, 5, 9, 7}, RANGE{32767, -3, -3, -3},
                           RANGE{32767, -2, 2, 2}}) {
        set_random_script(&c.r, 1);
        EXPECT_EQ(rand_in_range(c.low, c.high), c.expected) << c.r << " " << c.low << ".." << c.high;
    }

    EXPECT_TRUE(with_draws({16383}, [] { return int32_t(rand_coin_flip()); }));   // 49.998
    EXPECT_FALSE(with_draws({16384}, [] { return int32_t(rand_coin_flip()); }));  // 50.001

    // a = 50, p = 40: 20 of a range of 100. Draws 6226 and 6554 give 20 and 21.
    EXPECT_TRUE(with_draws({6226}, [] { return int32_t(rand_check_scaled(50, 100, 40)); }));
    EXPECT_FALSE(with_draws({6554}, [] { return int32_t(rand_check_scaled(50, 100, 40)); }));
    // 2.5 rounds to 3, which a draw of 3 reaches.
    EXPECT_TRUE(with_draws({6554}, [] { return int32_t(rand_check_scaled(5, 10, 50)); }));
    // The draw is made even without a range: the value behind it stays unused.
    const int32_t scripted[] = {100, 200};
    set_random_script(scripted, 2);
    EXPECT_TRUE(rand_check_scaled(0, 0, 50));
    EXPECT_EQ(duva_rand(), 200);
}

TEST_F(GameRandom, PickFromTableTakesTheWeightedBandAndTheEarlierOneOnABoundary)
{
    double only_fifth[RAND_TABLE_BANDS] = {};
    only_fifth[4] = 1.0;
    for (int32_t first : {0, 16000, 32767}) {
        for (int32_t second : {0, 32767}) {
            double weights[RAND_TABLE_BANDS];
            std::copy(std::begin(only_fifth), std::end(only_fifth), weights);
            const int32_t scripted[] = {first, second};
            set_random_script(scripted, 2);
            const int32_t value = rand_pick_from_table(weights);
            EXPECT_GE(value, 41);
            EXPECT_LE(value, 50);
            EXPECT_EQ(value, second == 0 ? 41 : 50);
            EXPECT_DOUBLE_EQ(weights[4], 100.0) << "the caller's weights are scaled in place";
        }
    }

    // Two bands of weight 1 (100 each): a draw of 100 lies on the boundary
    // and belongs to the first, 101 to the second.
    double two[RAND_TABLE_BANDS] = {};
    two[0] = 1.0;
    two[1] = 1.0;
    const int32_t on_boundary[] = {16220, 0};  // trunc(16220 / 32767 * 200) + 1 = 99 + 1 = 100
    set_random_script(on_boundary, 2);
    EXPECT_EQ(rand_pick_from_table(two), 1);
    two[0] = two[1] = 1.0;
    const int32_t past_boundary[] = {16384, 0};  // 101
    set_random_script(past_boundary, 2);
    EXPECT_EQ(rand_pick_from_table(two), 11);

    // All weights zero: the first band.
    double none[RAND_TABLE_BANDS] = {};
    const int32_t last[] = {32767};
    set_random_script(last, 1);
    EXPECT_EQ(rand_pick_from_table(none), 10);
}

TEST_F(GameRandom, PickFromTableFollowsTheWeights)
{
    // The shortstop's infield-range row of player creation.
    const double row[RAND_TABLE_BANDS] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 10, 15, 25, 35, 45, 50, 40, 30, 20, 10};
    double sum = 0;
    for (double weight : row)
        sum += weight;
    duva_srand(20240611);
    constexpr int PICKS = 100000;
    int counts[RAND_TABLE_BANDS] = {};
    for (int i = 0; i < PICKS; i++) {
        double weights[RAND_TABLE_BANDS];
        std::copy(std::begin(row), std::end(row), weights);
        const int32_t value = rand_pick_from_table(weights);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 200);
        counts[(value - 1) / 10]++;
    }
    for (int band = 0; band < RAND_TABLE_BANDS; band++)
        EXPECT_NEAR(100.0 * counts[band] / PICKS, 100.0 * row[band] / sum, 0.5) << "band " << band + 1;
}

// A prepared table draws as the weights it came from draw: the same values
// and the same draws after, over rows with fractions, halves, negatives,
// huge weights, a NaN and no weight at all.
TEST_F(GameRandom, APreparedTableDrawsAsItsWeights)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double rows[][RAND_TABLE_BANDS] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 10, 15, 25, 35, 45, 50, 40, 30, 20, 10},
        {0.005, 0.015, 0.125, 2.5, -0.005, 0.333, 1e-9, 7},
        {3e7, 1, 0, 0, 2},
        {nan, 1, 1},
        {},
        {1.0},
    };
    for (const auto& row : rows) {
        const RAND_TABLE table = prepare_rand_table(row);
        for (uint32_t seed : {1u, 77u, 20240611u}) {
            duva_srand(seed);
            int32_t by_weights[200];
            for (int32_t& value : by_weights) {
                double weights[RAND_TABLE_BANDS];
                std::copy(std::begin(row), std::end(row), weights);
                value = rand_pick_from_table(weights);
            }
            const int32_t after_weights = duva_rand();
            duva_srand(seed);
            for (int i = 0; i < 200; ++i)
                ASSERT_EQ(rand_pick_from_prepared_table(table), by_weights[i]) << "seed " << seed << ", pick " << i;
            EXPECT_EQ(duva_rand(), after_weights) << "seed " << seed;
        }
    }
}

}  // namespace
