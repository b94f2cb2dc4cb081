/*
 * Compares the generator with the standard library's std::mt19937, then checks its re-seeding and
 * its ranges. A span of 2^31 exposes nearly the raw word, so the draws can be matched exactly
 * against the reference outputs.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

// The state is MT19937's, read from the read index downwards: with the read
// index at 623 the draws are the reference generator's outputs 623, 622, ...
TEST(Random, MatchesTheReferenceTwisterReadDownwards)
{
    // The low 10 bits are zero in each seed, because seeding strips them and the reference must
    // start from the same number.
    const uint32_t seeds[] = {0u, 5489u << 10, 0xFFFFFC00u};
    for (uint32_t seed : seeds) {
        SCOPED_TRACE(seed);
        std::mt19937 reference(seed);
        uint32_t outputs[624];
        for (uint32_t& o : outputs)
            o = reference();

        RANDOM_STATE state;
        seed_random_generator(&state, seed | 1000u);  // low bits above 623 read from 623
        EXPECT_EQ(state.read_index, 623);
        EXPECT_EQ(state.seed, seed);
        for (int i = 623; i >= 0; --i) {
            // A span of 2^31 from -1 gives the tempered word's low 31 bits, minus 1.
            ASSERT_EQ(random_in_range(INT32_MAX, &state, -1), static_cast<int32_t>(outputs[i] & 0x7FFFFFFF) - 1)
                << i;
        }
        // The block is used up, but re-seeding waits for the next draw.
        EXPECT_EQ(state.read_index, -1);
    }
}

TEST(Random, StartupSeedReadsWordZeroThenReseeds)
{
    const uint32_t seed = 1700000000u << 10;
    std::mt19937 reference(seed);
    RANDOM_STATE state;
    seed_random_generator(&state, seed);
    EXPECT_EQ(state.read_index, 0);
    EXPECT_EQ(random_in_range(INT32_MAX, &state, -1), static_cast<int32_t>(reference() & 0x7FFFFFFF) - 1);
    // Worked out before the draw, which overwrites the words it is taken from.
    uint32_t next_seed = (state.words[397] | 0x3FFu) & ~0x3FFu;
    random_in_range(100, &state, 0);
    EXPECT_EQ(state.seed, next_seed);
    // Re-seeding starts at 623 and the draw itself takes one word.
    EXPECT_EQ(state.read_index, 622);

    EXPECT_EQ(global_random_state.seed & 0x3FFu, 0u);
}

TEST(Random, StaysInRange)
{
    RANDOM_STATE state;
    seed_random_generator(&state, 12345u << 10);
    std::set<int32_t> seen;
    for (int i = 0; i < 20000; ++i) {
        int32_t v = random_in_range(256, &state, 0);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 256);
        seen.insert(v);
    }
    // With 20000 draws over 256 values, each value is expected to turn up, both ends included.
    EXPECT_EQ(seen.size(), 256u);
    for (int i = 0; i < 2000; ++i) {
        int32_t v = random_in_range(3, &state, -3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        // The widest span, 2^32 - 1, would overflow in 32-bit arithmetic.
        int32_t wide = random_in_range(INT32_MAX, &state, INT32_MIN);
        ASSERT_LT(wide, INT32_MAX);
    }

    int32_t index = state.read_index;
    EXPECT_EQ(random_in_range(5, &state, 5), 5);
    EXPECT_EQ(random_in_range(2, &state, 9), 9);
    EXPECT_EQ(state.read_index, index);  // no draw was made
}
