#include "platform/game_random.h"

#include <gtest/gtest.h>

#include <algorithm>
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

}  // namespace
